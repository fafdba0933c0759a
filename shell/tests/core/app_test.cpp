// Start-up, hand-over, fallback, shortcuts and the screen overlay against the
// in-memory desktop.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/app.hpp"
#include "core/commands.hpp"
#include "fake/fake_platform.hpp"

namespace zarn {
namespace {

using namespace std::chrono_literals;
using Log = std::vector<std::string>;

constexpr Shortcut kQuickAsk{Modifier::Super | Modifier::Shift, ShortcutKey::Space};
constexpr Shortcut kTestDrive{Modifier::Super | Modifier::Shift, ShortcutKey::D};

struct Started {
    FakePlatform desktop;
    App app;
    explicit Started(std::chrono::milliseconds delay = 1h) : app(desktop, AppOptions{delay}) {}
    Result<void> start() {
        auto started = app.start();
        desktop.clear_log();
        return started;
    }
    // Lets the fallback's posted task run on this "UI thread".
    int run_fallback() { return desktop.run_posted(2s); }
};

TEST(Startup, CreatesTheFourWindowsInOrderOnlySplashVisibleThenSetsUp) {
    FakePlatform desktop;
    App app(desktop, AppOptions{1h});
    ASSERT_TRUE(app.start().ok());
    Log log = desktop.log();
    Log expected{"create splash", "create main",  "create overlay",         "create draw", "register space",
                 "register d",    "watch focus overlay", "click-through draw", "move draw",   "resize draw"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(desktop.windows.at("splash").visible);
    for (auto label : {"main", "overlay", "draw"}) EXPECT_FALSE(desktop.windows.at(label).visible) << label;
    EXPECT_EQ(desktop.windows.at("draw").frame, (Rect{0, 0, 1440, 900}));
}

TEST(Startup, DrawKeepsItsConfiguredSizeWithoutAPrimaryMonitor) {
    Started s;
    s.desktop.monitor.reset();
    ASSERT_TRUE(s.start().ok());
    EXPECT_EQ(s.desktop.windows.at("draw").frame, (Rect{0, 0, 1440, 900}));
    EXPECT_TRUE(s.desktop.windows.at("draw").click_through);
}

TEST(Startup, ARefusedShortcutFailsSetUpAndNothingAfterItRuns) {
    for (Shortcut refused : {kQuickAsk, kTestDrive}) {
        FakePlatform desktop;
        desktop.refused_shortcut = refused;
        {
            App app(desktop, AppOptions{0ms});
            auto started = app.start();
            ASSERT_FALSE(started.ok());
            EXPECT_NE(started.error().message.find("is taken"), std::string::npos);
            Log log = desktop.log();
            EXPECT_EQ(std::count(log.begin(), log.end(), "watch focus overlay"), 0);
            EXPECT_EQ(std::count(log.begin(), log.end(), "click-through draw"), 0);
        }
        EXPECT_EQ(desktop.run_posted(50ms), 0) << "no fallback was started";
    }
}

TEST(HandOver, AppReadyShowsFocusesMainAndClosesSplash) {
    Started s;
    ASSERT_TRUE(s.start().ok());
    s.app.app_ready();
    EXPECT_EQ(s.desktop.log(), (Log{"show main", "focus main", "close splash"}));
    s.desktop.clear_log();
    s.app.app_ready();  // the second call only shows and focuses again
    EXPECT_EQ(s.desktop.log(), (Log{"show main", "focus main"}));
}

TEST(HandOver, FallbackAfterAppReadyChangesNothing) {
    Started s(10ms);
    ASSERT_TRUE(s.start().ok());
    s.app.app_ready();
    s.desktop.clear_log();
    ASSERT_EQ(s.run_fallback(), 1);
    EXPECT_EQ(s.desktop.log(), Log{});
    EXPECT_TRUE(s.desktop.windows.at("main").focused);
}

TEST(HandOver, FallbackWithoutAppReadyShowsMainUnfocusedAndClosesSplash) {
    Started s(10ms);
    ASSERT_TRUE(s.start().ok());
    ASSERT_EQ(s.run_fallback(), 1);
    EXPECT_EQ(s.desktop.log(), (Log{"show main", "close splash"}));
    EXPECT_TRUE(s.desktop.windows.at("main").visible);
    EXPECT_FALSE(s.desktop.windows.at("main").focused);
}

TEST(HandOver, FallbackWaitsForItsDelay) {
    Started s(300ms);
    ASSERT_TRUE(s.start().ok());
    EXPECT_EQ(s.desktop.run_posted(100ms), 0);
    EXPECT_EQ(s.desktop.run_posted(2s), 1);
}

TEST(HandOver, FailedVisibilityQueryLeavesMainHiddenInFallbackButShowsQuickAsk) {
    Started s(10ms);
    ASSERT_TRUE(s.start().ok());
    s.desktop.failing_visibility = {"main", "overlay"};
    ASSERT_EQ(s.run_fallback(), 1);
    EXPECT_EQ(s.desktop.log(), (Log{"close splash"}));
    s.desktop.clear_log();
    s.app.toggle_overlay();
    EXPECT_EQ(s.desktop.log(), (Log{"centre overlay", "show overlay", "focus overlay"}));
}

TEST(HandOver, MissingWindowsAreSkipped) {
    Started s(10ms);
    ASSERT_TRUE(s.start().ok());
    s.desktop.windows.erase("main");
    s.desktop.windows.erase("overlay");
    s.app.app_ready();
    s.app.toggle_overlay();
    EXPECT_EQ(s.desktop.log(), (Log{"close splash"}));
    s.desktop.clear_log();
    ASSERT_EQ(s.run_fallback(), 1);  // splash is gone too: nothing left to do
    EXPECT_EQ(s.desktop.log(), Log{});
}

TEST(HandOver, FailingWindowOperationsDoNotStopTheRest) {
    Started s;
    ASSERT_TRUE(s.start().ok());
    s.desktop.failing_operations = {"show", "focus"};
    s.app.app_ready();
    EXPECT_EQ(s.desktop.log(), (Log{"show main failed", "focus main failed", "close splash"}));
}

TEST(Shortcuts, PressTogglesQuickAskReleaseDoesNothing) {
    Started s;
    ASSERT_TRUE(s.start().ok());
    s.desktop.fire_shortcut({kQuickAsk, KeyState::Pressed});
    s.desktop.fire_shortcut({kQuickAsk, KeyState::Released});
    EXPECT_EQ(s.desktop.log(), (Log{"centre overlay", "show overlay", "focus overlay"}));
    EXPECT_EQ(s.desktop.windows.at("overlay").frame, (Rect{400, 240, 640, 420}));
    s.desktop.clear_log();
    s.desktop.fire_shortcut({kQuickAsk, KeyState::Pressed});
    EXPECT_EQ(s.desktop.log(), (Log{"hide overlay"}));
}

TEST(Shortcuts, ModifiersAndKeyMustBothMatch) {
    Started s;
    ASSERT_TRUE(s.start().ok());
    const Shortcut others[] = {
        {static_cast<unsigned>(Modifier::Super), ShortcutKey::Space},
        {static_cast<unsigned>(Modifier::Shift), ShortcutKey::D},
        {0, ShortcutKey::Space},
    };
    for (const Shortcut& shortcut : others) s.desktop.fire_shortcut({shortcut, KeyState::Pressed});
    EXPECT_EQ(s.desktop.log(), Log{});
}

TEST(Shortcuts, QuickAskHidesWhenItLosesFocus) {
    Started s;
    ASSERT_TRUE(s.start().ok());
    s.app.toggle_overlay();
    s.desktop.lose_focus("overlay");
    EXPECT_FALSE(s.desktop.windows.at("overlay").visible);
}

TEST(Overlay, DrawShowsClickThroughWindowAndEmitsShapesAsReceived) {
    Started s;
    ASSERT_TRUE(s.start().ok());
    auto shapes = nlohmann::json::parse(R"([{"kind":"dot","x":5,"y":6,"extra":{"kept":true}}])");
    ASSERT_TRUE(s.app.draw_overlay(shapes).ok());
    EXPECT_EQ(s.desktop.log(), (Log{"click-through draw", "show draw",
                                    R"(emit annotate [{"extra":{"kept":true},"kind":"dot","x":5,"y":6}])"}));
    EXPECT_EQ(s.desktop.windows.at("draw").painting_limit, (std::vector<Rect>{{-21, -20, 52, 52}}));
    s.desktop.clear_log();
    s.app.clear_overlay();
    EXPECT_EQ(s.desktop.log(), (Log{"emit annotate []", "hide draw"}));
    EXPECT_EQ(s.desktop.windows.at("draw").painting_limit, std::vector<Rect>{});
}

TEST(Overlay, OnlyAFailedEmissionIsReported) {
    Started s;
    ASSERT_TRUE(s.start().ok());
    s.desktop.fail_emit = true;
    auto drawn = dispatch_command(s.app, "draw_overlay", {{"shapes", nlohmann::json::array()}});
    ASSERT_FALSE(drawn.ok());
    EXPECT_EQ(drawn.error().message, "event delivery failed");
    EXPECT_TRUE(dispatch_command(s.app, "clear_overlay", nlohmann::json::object()).ok());
}

TEST(Overlay, WithoutTheDrawWindowBothCommandsAreQuietNoOps) {
    Started s;
    ASSERT_TRUE(s.start().ok());
    s.desktop.windows.erase("draw");
    EXPECT_TRUE(s.app.draw_overlay(nlohmann::json::array({1})).ok());
    s.app.clear_overlay();
    EXPECT_EQ(s.desktop.log(), Log{});
}

TEST(Overlay, TestDriveDrawsTwoShapesAndToursFourPoints) {
    Started s;
    ASSERT_TRUE(s.start().ok());
    s.desktop.fire_shortcut({kTestDrive, KeyState::Pressed});
    EXPECT_EQ(s.desktop.run_timers(), 4);
    Log expected{
        "click-through draw",
        "move draw",
        "resize draw",
        "show draw",
        R"(emit annotate [{"color":"#9ea64c","kind":"arrow","text":"Zarn: real overlay","x":720,"y":430},)"
        R"({"color":"#c9603f","h":110,"kind":"box","text":"drawn on your screen","w":320,"x":560,"y":300}])",
        "move_mouse 720 430",  "pause 550", "move_mouse 430 620", "pause 550",
        "move_mouse 1040 520", "pause 550", "move_mouse 720 430", "pause 550",
    };
    EXPECT_EQ(s.desktop.log(), expected);
}

TEST(Overlay, TestDriveContinuesPastFailedMoves) {
    Started s;
    ASSERT_TRUE(s.start().ok());
    s.desktop.fail_input = true;
    s.app.run_test_drive();
    s.desktop.run_timers();
    Log log = s.desktop.log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "pause 550"), 4);
}

TEST(Overlay, APressDuringATourStartsTheNextTourAfterIt) {
    Started s;
    ASSERT_TRUE(s.start().ok());
    s.app.run_test_drive();
    s.app.run_test_drive();  // arrives during the first tour's first pause
    Log first = s.desktop.log();
    EXPECT_EQ(std::count(first.begin(), first.end(), "show draw"), 1);
    EXPECT_EQ(s.desktop.run_timers(), 8);
    Log log = s.desktop.log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "show draw"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "move_mouse 1040 520"), 2);
    EXPECT_EQ(s.desktop.run_timers(), 0) << "a third tour was started";
}

}  // namespace
}  // namespace zarn
