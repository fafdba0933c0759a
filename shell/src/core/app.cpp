#include "core/app.hpp"

#include <iterator>
#include <utility>

#include "core/overlay_region.hpp"
#include "core/shortcut_table.hpp"
#include "core/window_table.hpp"

namespace zarn {

App::App(Platform& platform, AppOptions options) : platform_(platform), options_(options) {}

App::~App() {
    {
        std::lock_guard lock(stop_mutex_);
        stopping_ = true;
    }
    stop_signal_.notify_all();
    if (fallback_.joinable()) fallback_.join();
}

Result<void> App::start() {
    platform_.set_shortcut_handler([this](const ShortcutEvent& event) { on_shortcut(event); });
    for (const WindowSpec& spec : kWindowTable) {
        if (auto created = platform_.create_window(spec); !created)
            return make_error("could not create the window \"" + std::string(spec.label) +
                              "\": " + created.error().message);
    }
    return setup();
}

Result<void> App::setup() {
    for (const ShortcutBinding& binding : kShortcutTable) {
        if (auto registered = platform_.register_shortcut(binding.shortcut); !registered)
            return registered;
    }
    if (platform_.has_window(labels::kOverlay)) {
        platform_.on_focus_lost(labels::kOverlay, [this] {
            if (platform_.has_window(labels::kOverlay)) (void)platform_.hide(labels::kOverlay);
        });
    }
    start_fallback();
    if (platform_.has_window(labels::kDraw)) {
        (void)platform_.set_click_through(labels::kDraw);
        place_draw_over_primary_monitor();
    }
    return {};
}

void App::on_shortcut(const ShortcutEvent& event) {
    if (event.state == KeyState::Released) return;
    for (const ShortcutBinding& binding : kShortcutTable) {
        if (binding.shortcut != event.shortcut) continue;
        switch (binding.action) {
        case ShortcutAction::ToggleOverlay: toggle_overlay(); break;
        case ShortcutAction::RunTestDrive: run_test_drive(); break;
        }
        return;
    }
}

void App::toggle_overlay() {
    if (!platform_.has_window(labels::kOverlay)) return;
    Result<bool> visible = platform_.is_visible(labels::kOverlay);
    // A failed query counts as hidden: showing a panel the person asked for is
    // the better mistake.
    if (visible.ok() && visible.value()) {
        (void)platform_.hide(labels::kOverlay);
        return;
    }
    (void)platform_.centre(labels::kOverlay);
    (void)platform_.show(labels::kOverlay);
    (void)platform_.focus(labels::kOverlay);
}

void App::app_ready() {
    if (platform_.has_window(labels::kMain)) {
        (void)platform_.show(labels::kMain);
        (void)platform_.focus(labels::kMain);
    }
    if (platform_.has_window(labels::kSplash)) (void)platform_.close(labels::kSplash);
}

void App::start_fallback() {
    if (fallback_.joinable()) return;  // once per launch
    fallback_ = std::thread([this] {
        std::unique_lock lock(stop_mutex_);
        if (stop_signal_.wait_for(lock, options_.fallback_delay, [this] { return stopping_; })) return;
        lock.unlock();
        // Window operations belong to the UI thread.
        platform_.post_to_ui([this] { run_fallback(); });
    });
}

void App::run_fallback() {
    if (platform_.has_window(labels::kMain)) {
        Result<bool> visible = platform_.is_visible(labels::kMain);
        // Unlike the quick-ask toggle, an unanswered query leaves the window
        // alone: the main window must never be shown twice over a hand-over.
        if (visible.ok() && !visible.value()) (void)platform_.show(labels::kMain);
    }
    if (platform_.has_window(labels::kSplash)) (void)platform_.close(labels::kSplash);
}

void App::place_draw_over_primary_monitor() {
    std::optional<MonitorGeometry> monitor = platform_.primary_monitor();
    if (!monitor) return;  // keeps its configured size
    // The backends' move and resize take the same logical units the monitor is
    // reported in and apply the scale factor themselves, so the window covers
    // exactly the monitor's device pixels on a high-density screen as well.
    (void)platform_.move(labels::kDraw, monitor->x, monitor->y);
    (void)platform_.resize(labels::kDraw, monitor->width, monitor->height);
}

void App::paint_only(const nlohmann::json& shapes) {
    platform_.limit_painting(labels::kDraw, shape_bounds(shapes));
}

Result<void> App::draw_overlay(const nlohmann::json& shapes) {
    if (!platform_.has_window(labels::kDraw)) return {};
    (void)platform_.set_click_through(labels::kDraw);
    paint_only(shapes);
    (void)platform_.show(labels::kDraw);
    return platform_.emit("annotate", shapes);
}

void App::clear_overlay() {
    if (!platform_.has_window(labels::kDraw)) return;
    const nlohmann::json empty = nlohmann::json::array();
    (void)platform_.emit("annotate", empty);
    (void)platform_.hide(labels::kDraw);
    paint_only(empty);
}

nlohmann::json test_drive_shapes() {
    return nlohmann::json::array({
        {{"kind", "arrow"}, {"x", 720}, {"y", 430}, {"text", "Zarn: real overlay"}, {"color", "#9ea64c"}},
        {{"kind", "box"},
         {"x", 560},
         {"y", 300},
         {"w", 320},
         {"h", 110},
         {"text", "drawn on your screen"},
         {"color", "#c9603f"}},
    });
}

void App::run_test_drive() {
    if (touring_) {
        ++queued_tours_;
        return;
    }
    start_test_drive();
}

void App::start_test_drive() {
    touring_ = true;
    if (platform_.has_window(labels::kDraw)) {
        (void)platform_.set_click_through(labels::kDraw);
        place_draw_over_primary_monitor();
        const nlohmann::json shapes = test_drive_shapes();
        paint_only(shapes);
        (void)platform_.show(labels::kDraw);
        (void)platform_.emit("annotate", shapes);
    }
    tour_step(0);
}

// The pauses are timers rather than sleeps: a sleeping UI thread would keep
// the overlay from painting until the tour was over. Each move makes its own
// short-lived synthesiser, so a desktop that refuses one makes every move fail
// quietly: the same outcome as giving up before the first move.
void App::tour_step(std::size_t stop) {
    // Fixed points whatever the screen size; a failed move does not end the tour.
    static constexpr std::pair<int, int> kTour[] = {{720, 430}, {430, 620}, {1040, 520}, {720, 430}};
    if (stop == std::size(kTour)) {
        touring_ = false;
        if (queued_tours_ > 0) {
            --queued_tours_;
            start_test_drive();
        }
        return;
    }
    (void)platform_.move_mouse(kTour[stop].first, kTour[stop].second);
    platform_.run_later(kTestDrivePauseMs, [this, stop] { tour_step(stop + 1); });
}

}  // namespace zarn
