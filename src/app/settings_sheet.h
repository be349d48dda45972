// The "Settings" sheet: the General, Video and Sound pages, on which the player edits host_config.
#pragma once

// True when changes were written to host_config, for the caller to apply and save.
bool settings_sheet_run();
