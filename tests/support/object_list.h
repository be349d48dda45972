// Builds the object lists that the Object Processor walks. Fields have their hardware names, but `data` and `link` are
// byte addresses. An object without a link is linked to the one that follows it.
#pragma once

#include <cstdint>
#include <optional>

#include "support/bytes.h"

struct BitmapObject {
    uint32_t data = 0;
    int xpos = 0;
    int ypos = 0;  // In half-lines.
    int height = 1;
    int depth = 4;  // A pixel has 2 to this power bits.
    int iwidth = 1;
    int dwidth = iwidth;
    int pitch = 1;
    int index = 0;
    int firstpix = 0;
    bool reflect = false;
    bool rmw = false;
    bool trans = false;
    std::optional<uint32_t> link = std::nullopt;
};

// The three numbers count 32nds.
struct ScaledObject {
    BitmapObject bitmap;
    int hscale = 32;
    int vscale = 32;
    int remainder = 0;
};

struct BranchObject {
    enum Condition { ypos_equal, ypos_greater, ypos_less, flag_set };

    Condition condition = ypos_equal;
    int ypos = 0x7FF;  // With ypos_equal, this one is always taken.
    uint32_t link = 0;
};

struct StopObject {
    uint32_t data = 0;  // The 13 bits above the type.
};

class ObjectList {
public:
    explicit ObjectList(uint32_t origin) : origin_(origin) {}

    uint32_t origin() const { return origin_; }
    uint32_t here() const { return origin_ + bytes_.size(); }
    const Bytes& bytes() const { return bytes_; }

    ObjectList& bitmap(const BitmapObject& object);
    ObjectList& scaled(const ScaledObject& object);
    ObjectList& gpu();
    ObjectList& branch(const BranchObject& object);
    ObjectList& stop(const StopObject& object = {});
    ObjectList& phrase(uint64_t value);

private:
    ObjectList& bitmap_phrases(uint32_t type, const BitmapObject& object, uint32_t next);

    uint32_t origin_;
    Bytes bytes_;
};
