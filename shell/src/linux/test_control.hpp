#pragma once
// A control channel for the shell's own end-to-end tests: they drive page
// script in the real program and read back what happened. It is opened only
// when the test that starts the program hands it one end of a socket pair in
// ZARN_TEST_CONTROL_FD; nobody else can reach it. It only loads pages and runs
// page script, so every native command still goes through the bridge and its
// origin check.
#include "linux/gtk_platform.hpp"

namespace zarn::gtk {

// Reads and clears ZARN_TEST_CONTROL_FD; does nothing when it is not set.
void open_test_control(GtkPlatform& platform);

}  // namespace zarn::gtk
