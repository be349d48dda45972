// The names under which the controller pages show keys.
#pragma once

#include <cstdint>
#include <string_view>

namespace hostservices {

// Takes a DirectInput key code. A key without a name is "?".
std::string_view key_name(uint8_t code);

}  // namespace hostservices
