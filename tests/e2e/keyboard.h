// The player's keyboard. Its keys take the way that real ones do: to DirectInput, and to the window with the focus.
#pragma once

#include <windows.h>

// Holds a key, given by its virtual-key code, for as long as the object lives.
class HeldKey {
public:
    explicit HeldKey(BYTE key);
    ~HeldKey();
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    BYTE key_;
};

// Too briefly for a game to be sure of seeing it.
void press(BYTE key);
