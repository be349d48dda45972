// Which instruction each word is. The cores' power-on has their tables filled here.
#pragma once

#include "console/risc/core.h"

namespace risc {

// For Gpu and Dsp.
template <class Chip>
void decode_all_words(DecodedWords& decoded);

}  // namespace risc
