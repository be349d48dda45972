// What the console's tests share: a console that has just been switched on, and ways to look at it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/bus.h"
#include "console/system.h"
#include "hostservices/formatted.h"
#include "support/bytes.h"
#include "support/fake_host.h"
#include "support/m68k_program.h"

class ConsoleTest : public testing::Test {
protected:
    ConsoleTest() { power_on_console(); }
};

// The text of the fatal report that the action ends in; empty if it ends in none.
std::string fatal_text(const std::function<void()>& action);

// What the action writes to standard output.
std::string printed_text(const std::function<void()>& action);

void run_frames(int count);
