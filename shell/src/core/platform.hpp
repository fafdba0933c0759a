#pragma once
// What the core needs from a desktop: windows addressed by label, events to
// page script, the UI thread, the primary monitor, system-wide shortcuts and
// the native input and screen operations. The GTK backend and the fake backend
// implement it; every rule about when to call what lives in the core.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/key_table.hpp"
#include "core/result.hpp"
#include "core/window_table.hpp"

namespace zarn {

// Logical pixels (points); `scale` converts to device pixels.
struct MonitorGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int scale = 1;
    friend bool operator==(const MonitorGeometry&, const MonitorGeometry&) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class Modifier : unsigned { Shift = 1u << 0, Super = 1u << 1 };
enum class ShortcutKey { Space, D };

struct Shortcut {
    unsigned modifiers = 0;  // Modifier bits
    ShortcutKey key = ShortcutKey::Space;
    friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

constexpr unsigned operator|(Modifier a, Modifier b) {
    return static_cast<unsigned>(a) | static_cast<unsigned>(b);
}

enum class KeyState { Pressed, Released };

struct ShortcutEvent {
    Shortcut shortcut;
    KeyState state = KeyState::Pressed;
};

using ShortcutHandler = std::function<void(const ShortcutEvent&)>;

class Platform {
public:
    virtual ~Platform() = default;

    // Windows. Operations on a label the platform does not know fail.
    virtual Result<void> create_window(const WindowSpec& spec) = 0;
    virtual bool has_window(std::string_view label) const = 0;
    virtual Result<void> show(std::string_view label) = 0;
    virtual Result<void> hide(std::string_view label) = 0;
    virtual Result<void> close(std::string_view label) = 0;  // destroys it
    virtual Result<void> focus(std::string_view label) = 0;
    virtual Result<void> centre(std::string_view label) = 0;
    virtual Result<void> move(std::string_view label, int x, int y) = 0;
    virtual Result<void> resize(std::string_view label, int width, int height) = 0;
    virtual Result<bool> is_visible(std::string_view label) = 0;
    virtual Result<void> set_click_through(std::string_view label) = 0;
    // Where the window may paint when the screen cannot show transparency
    // (no compositor); nullopt lifts the limit.
    virtual void limit_painting(std::string_view label, std::optional<std::vector<Rect>> region) = 0;
    virtual void on_focus_lost(std::string_view label, std::function<void()> handler) = 0;

    // Delivered to every page of the application.
    virtual Result<void> emit(std::string_view event, const nlohmann::json& payload) = 0;

    // Thread-safe: runs `task` later on the UI thread.
    virtual void post_to_ui(std::function<void()> task) = 0;

    virtual std::optional<MonitorGeometry> primary_monitor() = 0;

    // The handler is called for presses and releases of every registered shortcut.
    virtual void set_shortcut_handler(ShortcutHandler handler) = 0;
    virtual Result<void> register_shortcut(const Shortcut& shortcut) = 0;

    // Native input and screen operations; coordinates are points.
    virtual Result<void> move_mouse(int x, int y) = 0;
    virtual Result<void> click_at(int x, int y) = 0;
    virtual Result<void> double_click_at(int x, int y) = 0;
    virtual Result<void> scroll(int amount) = 0;
    virtual Result<void> type_text(const std::string& text) = 0;
    virtual Result<void> press_key(const KeyChoice& key) = 0;
    virtual Result<std::string> capture_screen() = 0;
    virtual std::string frontmost() = 0;

    // Runs `task` on the UI thread after `milliseconds`; the test drive's
    // pauses, during which the overlay must keep painting.
    virtual void run_later(int milliseconds, std::function<void()> task) = 0;
};

}  // namespace zarn
