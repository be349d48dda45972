// Ownership of GDI's fonts and bitmaps.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace hostservices {

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

}  // namespace hostservices
