#include "support/console_test.h"
