// The main window. Its procedure turns the menu and the keys into commands, which always run between two frames.
#pragma once

#include <windows.h>

#include <string>

inline HINSTANCE app_instance = nullptr;
inline HWND main_window = nullptr;

bool win_register_class();

// Creates the main window, still hidden.
bool win_create_window(int client_width, int client_height);

// Shows an "Error" box for something that the program outlives.
void win_show_error(const std::string& text);
