#include "console/cpu_interface.h"
