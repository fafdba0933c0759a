#pragma once
// The shell's lifecycle rules: start-up, the set-up step, shortcuts, the
// hand-over from the splash window, the start-up fallback, the quick-ask toggle
// and the screen overlay. Runs on the UI thread except the fallback's sleep.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/platform.hpp"
#include "core/result.hpp"

namespace zarn {

inline constexpr std::chrono::milliseconds kStartupFallbackDelay{6000};
inline constexpr int kTestDrivePauseMs = 550;

struct AppOptions {
    std::chrono::milliseconds fallback_delay = kStartupFallbackDelay;
};

class App {
public:
    explicit App(Platform& platform, AppOptions options = {});
    ~App();  // stops a fallback that is still sleeping
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Creates the windows in table order, then runs the set-up step. A failure
    // is fatal for the launch; the caller reports it.
    Result<void> start();
    Result<void> setup();

    void on_shortcut(const ShortcutEvent& event);
    void toggle_overlay();
    void run_test_drive();

    // Native commands owned by the lifecycle and the overlay.
    void app_ready();
    Result<void> draw_overlay(const nlohmann::json& shapes);
    void clear_overlay();

    Platform& platform() { return platform_; }

private:
    void start_fallback();
    void run_fallback();  // on the UI thread, after the delay
    void place_draw_over_primary_monitor();
    void paint_only(const nlohmann::json& shapes);
    void start_test_drive();
    void tour_step(std::size_t stop);

    Platform& platform_;
    AppOptions options_;
    std::mutex stop_mutex_;
    std::condition_variable stop_signal_;
    bool stopping_ = false;
    std::thread fallback_;
    // Presses of the test-drive shortcut that arrive during a tour run after it.
    bool touring_ = false;
    int queued_tours_ = 0;
};

// The two shapes of the test drive.
nlohmann::json test_drive_shapes();

}  // namespace zarn
