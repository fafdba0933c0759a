#pragma once
// Native commands on X11. Every input function opens its own connection to the
// X server (a fresh synthesiser), posts its events through XTest, flushes and
// closes the connection before returning.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/key_table.hpp"
#include "core/result.hpp"

namespace zarn::x11 {

// Coordinates are logical points from the primary monitor's top-left corner;
// `scale` converts them to device pixels.
Result<void> move_mouse(int x, int y, int scale = 1);
Result<void> click_at(int x, int y, int scale = 1);
Result<void> double_click_at(int x, int y, int scale = 1);
// X has no wheel deltas: each line is one click of wheel button 5 (down, for
// positive amounts) or 4 (up); zero posts nothing.
Result<void> scroll(int amount);
// Unicode text whatever the layout: characters no key produces are typed
// through spare keycodes lent for the purpose and given back afterwards.
Result<void> type_text(const std::string& utf8);
// One key, never with a modifier.
Result<void> press_key(const KeyChoice& key);

// Grabs the primary monitor (first monitor when none is primary) at device
// pixels and writes it as a PNG file.
Result<void> write_primary_monitor_png(const std::filesystem::path& file);

// Grab plus PNG encoding into memory, for benchmarks and tests.
Result<std::vector<std::uint8_t>> primary_monitor_png();

// "App||Title" from EWMH ("Unknown" as the name of a window without WM_CLASS);
// "Unknown||" when the display cannot be opened or queried; "" when there is
// no active window, also when the one the window manager names is gone.
std::string frontmost();

} // namespace zarn::x11
