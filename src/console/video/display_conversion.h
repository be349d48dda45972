// The last step of a frame: from console pixels in the frame buffer to host colours in the display's texture.
#pragma once

void video_present_frame();
