#include "fake/fake_platform.hpp"

namespace zarn {

FakePlatform::FakePlatform() = default;

std::vector<std::string> FakePlatform::log() const {
    std::lock_guard lock(mutex_);
    return log_;
}

void FakePlatform::clear_log() {
    std::lock_guard lock(mutex_);
    log_.clear();
}

void FakePlatform::record(std::string line) {
    std::lock_guard lock(mutex_);
    log_.push_back(std::move(line));
}

int FakePlatform::run_posted(std::chrono::milliseconds timeout) {
    std::deque<std::function<void()>> tasks;
    {
        std::unique_lock lock(mutex_);
        posted_signal_.wait_for(lock, timeout, [this] { return !posted_.empty(); });
        tasks.swap(posted_);
    }
    for (auto& task : tasks) task();
    return static_cast<int>(tasks.size());
}

void FakePlatform::lose_focus(std::string_view label) {
    auto it = focus_lost_.find(label);
    if (it != focus_lost_.end()) it->second();
}

Result<void> FakePlatform::operate(std::string_view operation, std::string_view label) {
    if (!windows.contains(label)) return make_error("no window " + std::string(label));
    if (failing_operations.contains(operation)) {
        record(std::string(operation) + " " + std::string(label) + " failed");
        return make_error(std::string(operation) + " failed");
    }
    record(std::string(operation) + " " + std::string(label));
    return {};
}

Result<void> FakePlatform::create_window(const WindowSpec& spec) {
    FakeWindow window{spec};
    window.visible = spec.visible_at_launch == VisibleAtLaunch::Yes;
    window.frame = {0, 0, spec.size.width, spec.size.height};
    windows.emplace(std::string(spec.label), window);
    record("create " + std::string(spec.label));
    return {};
}

bool FakePlatform::has_window(std::string_view label) const { return windows.contains(label); }

Result<void> FakePlatform::show(std::string_view label) {
    auto done = operate("show", label);
    if (done) windows.find(label)->second.visible = true;
    return done;
}

Result<void> FakePlatform::hide(std::string_view label) {
    auto done = operate("hide", label);
    if (done) {
        auto& w = windows.find(label)->second;
        w.visible = false;
        w.focused = false;
    }
    return done;
}

Result<void> FakePlatform::close(std::string_view label) {
    auto done = operate("close", label);
    if (done) windows.erase(windows.find(label));
    return done;
}

Result<void> FakePlatform::focus(std::string_view label) {
    auto done = operate("focus", label);
    if (done) {
        for (auto& [name, w] : windows) w.focused = false;
        windows.find(label)->second.focused = true;
    }
    return done;
}

Result<void> FakePlatform::centre(std::string_view label) {
    auto done = operate("centre", label);
    if (done && monitor) {
        auto& f = windows.find(label)->second.frame;
        f.x = monitor->x + (monitor->width - f.width) / 2;
        f.y = monitor->y + (monitor->height - f.height) / 2;
    }
    return done;
}

Result<void> FakePlatform::move(std::string_view label, int x, int y) {
    auto done = operate("move", label);
    if (done) {
        auto& f = windows.find(label)->second.frame;
        f.x = x;
        f.y = y;
    }
    return done;
}

Result<void> FakePlatform::resize(std::string_view label, int width, int height) {
    auto done = operate("resize", label);
    if (done) {
        auto& f = windows.find(label)->second.frame;
        f.width = width;
        f.height = height;
    }
    return done;
}

Result<bool> FakePlatform::is_visible(std::string_view label) {
    if (!windows.contains(label)) return make_error("no window " + std::string(label));
    if (failing_visibility.contains(label)) return make_error("visibility unknown");
    return windows.find(label)->second.visible;
}

Result<void> FakePlatform::set_click_through(std::string_view label) {
    auto done = operate("click-through", label);
    if (done) windows.find(label)->second.click_through = true;
    return done;
}

void FakePlatform::limit_painting(std::string_view label, std::optional<std::vector<Rect>> region) {
    auto it = windows.find(label);
    if (it != windows.end()) it->second.painting_limit = std::move(region);
}

void FakePlatform::on_focus_lost(std::string_view label, std::function<void()> handler) {
    focus_lost_[std::string(label)] = std::move(handler);
    record("watch focus " + std::string(label));
}

Result<void> FakePlatform::emit(std::string_view event, const nlohmann::json& payload) {
    if (fail_emit) return make_error("event delivery failed");
    record("emit " + std::string(event) + " " + payload.dump());
    return {};
}

void FakePlatform::post_to_ui(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(task));
    }
    posted_signal_.notify_all();
}

std::optional<MonitorGeometry> FakePlatform::primary_monitor() { return monitor; }

void FakePlatform::set_shortcut_handler(ShortcutHandler handler) { shortcut_handler_ = std::move(handler); }

Result<void> FakePlatform::register_shortcut(const Shortcut& shortcut) {
    std::string name = std::string(shortcut.key == ShortcutKey::Space ? "space" : "d");
    if (refused_shortcut && *refused_shortcut == shortcut) return make_error("shortcut " + name + " is taken");
    record("register " + name);
    return {};
}

Result<void> FakePlatform::input(std::string line) {
    if (fail_input) return make_error("no input synthesiser");
    record(std::move(line));
    return {};
}

Result<void> FakePlatform::move_mouse(int x, int y) {
    return input("move_mouse " + std::to_string(x) + " " + std::to_string(y));
}
Result<void> FakePlatform::click_at(int x, int y) {
    return input("click_at " + std::to_string(x) + " " + std::to_string(y));
}
Result<void> FakePlatform::double_click_at(int x, int y) {
    return input("double_click_at " + std::to_string(x) + " " + std::to_string(y));
}
Result<void> FakePlatform::scroll(int amount) { return input("scroll " + std::to_string(amount)); }
Result<void> FakePlatform::type_text(const std::string& text) { return input("type_text " + text); }
Result<void> FakePlatform::press_key(const KeyChoice& key) {
    if (auto* named = std::get_if<NamedKey>(&key))
        return input("press_key named " + std::to_string(static_cast<int>(*named)));
    return input("press_key char " + std::to_string(static_cast<unsigned>(std::get<char32_t>(key))));
}
Result<std::string> FakePlatform::capture_screen() {
    if (fail_input) return make_error("capture failed");
    record("capture_screen");
    return std::string("iVBORw0KGgo=");
}
std::string FakePlatform::frontmost() { return "Editor||notes.txt"; }
void FakePlatform::run_later(int milliseconds, std::function<void()> task) {
    record("pause " + std::to_string(milliseconds));
    timers_.push_back(std::move(task));
}

int FakePlatform::run_timers() {
    int ran = 0;
    while (!timers_.empty()) {
        auto task = std::move(timers_.front());
        timers_.pop_front();
        task();
        ++ran;
    }
    return ran;
}

}  // namespace zarn
