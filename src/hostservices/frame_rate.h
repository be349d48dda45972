// The console makes sixty frames a second. The host paces, shows and counts them, and hands sound over by them.
#pragma once

inline constexpr int FRAMES_PER_SECOND = 60;
