// The dialog that asks where an image without a header goes and where it starts.
#pragma once

#include <optional>

#include "app/addresses.h"

// Gives nothing when the player cancels.
std::optional<ImageAddresses> address_dialog_run();
