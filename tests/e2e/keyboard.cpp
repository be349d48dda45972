#include "e2e/keyboard.h"

namespace {

// The arrows share their scan codes with the numeric keys.
void send_key(BYTE key, DWORD flags) {
    if (key >= VK_LEFT && key <= VK_DOWN) flags |= KEYEVENTF_EXTENDEDKEY;
    keybd_event(key, MapVirtualKeyA(key, MAPVK_VK_TO_VSC), flags, 0);
}

}  // namespace

HeldKey::HeldKey(BYTE key) : key_(key) { send_key(key_, 0); }

HeldKey::~HeldKey() { send_key(key_, KEYEVENTF_KEYUP); }

void press(BYTE key) { const HeldKey held(key); }
