#pragma once
// An in-memory desktop: a fixed 1440 x 900 screen and a log of every operation
// in the order it happened. Lets the core's rules run without a display.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "core/platform.hpp"

namespace zarn {

struct FakeWindow {
    WindowSpec spec;
    bool visible = false;
    bool focused = false;
    bool click_through = false;
    Rect frame;
    std::optional<std::vector<Rect>> painting_limit;
};

class FakePlatform : public Platform {
public:
    FakePlatform();

    // What happened, one line per operation ("show main", "emit annotate []").
    std::vector<std::string> log() const;
    void clear_log();

    std::map<std::string, FakeWindow, std::less<>> windows;
    std::optional<MonitorGeometry> monitor = MonitorGeometry{0, 0, 1440, 900, 1};

    // Injected failures.
    std::set<std::string, std::less<>> failing_visibility;
    std::set<std::string, std::less<>> failing_operations;  // show, hide, focus, ...
    std::optional<Shortcut> refused_shortcut;
    bool fail_emit = false;
    bool fail_input = false;

    // Runs what was posted to the "UI thread"; waits up to `timeout` for the
    // first task. Answers how many tasks ran.
    int run_posted(std::chrono::milliseconds timeout);

    void fire_shortcut(const ShortcutEvent& event) { shortcut_handler_(event); }
    void lose_focus(std::string_view label);

    Result<void> create_window(const WindowSpec& spec) override;
    bool has_window(std::string_view label) const override;
    Result<void> show(std::string_view label) override;
    Result<void> hide(std::string_view label) override;
    Result<void> close(std::string_view label) override;
    Result<void> focus(std::string_view label) override;
    Result<void> centre(std::string_view label) override;
    Result<void> move(std::string_view label, int x, int y) override;
    Result<void> resize(std::string_view label, int width, int height) override;
    Result<bool> is_visible(std::string_view label) override;
    Result<void> set_click_through(std::string_view label) override;
    void limit_painting(std::string_view label, std::optional<std::vector<Rect>> region) override;
    void on_focus_lost(std::string_view label, std::function<void()> handler) override;
    Result<void> emit(std::string_view event, const nlohmann::json& payload) override;
    void post_to_ui(std::function<void()> task) override;
    std::optional<MonitorGeometry> primary_monitor() override;
    void set_shortcut_handler(ShortcutHandler handler) override;
    Result<void> register_shortcut(const Shortcut& shortcut) override;
    Result<void> move_mouse(int x, int y) override;
    Result<void> click_at(int x, int y) override;
    Result<void> double_click_at(int x, int y) override;
    Result<void> scroll(int amount) override;
    Result<void> type_text(const std::string& text) override;
    Result<void> press_key(const KeyChoice& key) override;
    Result<std::string> capture_screen() override;
    std::string frontmost() override;
    void run_later(int milliseconds, std::function<void()> task) override;

    // Runs timers in order until none is left; answers how many ran.
    int run_timers();

private:
    Result<void> operate(std::string_view operation, std::string_view label);
    Result<void> input(std::string line);
    void record(std::string line);

    mutable std::mutex mutex_;
    std::condition_variable posted_signal_;
    std::deque<std::function<void()>> posted_;
    std::deque<std::function<void()>> timers_;
    std::vector<std::string> log_;
    std::map<std::string, std::function<void()>, std::less<>> focus_lost_;
    ShortcutHandler shortcut_handler_;
};

}  // namespace zarn
