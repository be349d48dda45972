// What the items of the menu do. The main window's procedure calls this, for the keys as well.
#pragma once

// Takes one of the IDM_ ids, and ignores any other.
void command_run(int command);
