// The About box: the program's picture and its version.
#pragma once

void about_box_run();
