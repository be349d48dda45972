#include "support/object_list.h"

#include "console/bits.h"

namespace {

constexpr uint32_t PHRASE = 8;

enum Type : uint32_t { bitmap_type, scaled_type, gpu_type, branch_type, stop_type };

// The value, cut to fit, in bits `low` to `high` of a phrase.
uint64_t field(uint32_t value, int low, int high) { return uint64_t{bits(value, 0, high - low)} << low; }

}  // namespace

ObjectList& ObjectList::bitmap(const BitmapObject& object) {
    return bitmap_phrases(bitmap_type, object, here() + 2 * PHRASE);
}

ObjectList& ObjectList::scaled(const ScaledObject& object) {
    bitmap_phrases(scaled_type, object.bitmap, here() + 3 * PHRASE);
    return phrase(field(object.hscale, 0, 7) | field(object.vscale, 8, 15) | field(object.remainder, 16, 23));
}

ObjectList& ObjectList::gpu() { return phrase(gpu_type); }

ObjectList& ObjectList::branch(const BranchObject& object) {
    return phrase(branch_type | field(object.ypos, 3, 13) | field(object.condition, 14, 15) |
                  field(object.link / PHRASE, 24, 42));
}

ObjectList& ObjectList::stop(const StopObject& object) { return phrase(stop_type | field(object.data, 3, 15)); }

ObjectList& ObjectList::phrase(uint64_t value) {
    append_be32(bytes_, bits(value, 32, 63));
    append_be32(bytes_, bits(value, 0, 31));
    return *this;
}

ObjectList& ObjectList::bitmap_phrases(uint32_t type, const BitmapObject& object, uint32_t next) {
    phrase(type | field(object.ypos, 3, 13) | field(object.height, 14, 23) |
           field(object.link.value_or(next) / PHRASE, 24, 42) | field(object.data / PHRASE, 43, 63));
    return phrase(field(object.xpos, 0, 11) | field(object.depth, 12, 14) | field(object.pitch, 15, 17) |
                  field(object.dwidth, 18, 27) | field(object.iwidth, 28, 37) | field(object.index, 38, 44) |
                  field(object.reflect, 45, 45) | field(object.rmw, 46, 46) | field(object.trans, 47, 47) |
                  field(object.firstpix, 49, 54));
}
