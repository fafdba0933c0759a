// Argument decoding of every native command: a bad argument fails the call with
// the dispatcher's own error and the command does not run.
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/commands.hpp"
#include "fake/fake_platform.hpp"

namespace zarn {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

struct Fixture {
    FakePlatform desktop;
    App app{desktop, AppOptions{1h}};
    Fixture() {
        EXPECT_TRUE(app.start().ok());
        desktop.clear_log();
    }
};

enum class Expect { Runs, ArgumentError };

struct Case {
    const char* command;
    const char* args;  // JSON
    Expect expect;
    const char* logged = "";  // first log line when it runs
};

// clang-format off
const Case kCases[] = {
    // Pointer commands: x and y, whole numbers in the signed 32-bit range.
    {"move_mouse", R"({"x":10,"y":20})", Expect::Runs, "move_mouse 10 20"},
    {"move_mouse", R"({"x":10,"y":20,"extra":"ignored"})", Expect::Runs, "move_mouse 10 20"},
    {"move_mouse", R"({"x":10.0,"y":-20})", Expect::Runs, "move_mouse 10 -20"},
    {"move_mouse", R"({"x":2147483647,"y":-2147483648})", Expect::Runs, "move_mouse 2147483647 -2147483648"},
    {"move_mouse", R"({"y":20})", Expect::ArgumentError},
    {"move_mouse", R"({"x":10})", Expect::ArgumentError},
    {"move_mouse", R"({"x":"10","y":20})", Expect::ArgumentError},
    {"move_mouse", R"({"x":10.5,"y":20})", Expect::ArgumentError},
    {"move_mouse", R"({"x":2147483648,"y":20})", Expect::ArgumentError},
    {"move_mouse", R"({"x":-2147483649,"y":20})", Expect::ArgumentError},
    {"move_mouse", R"({"x":1e300,"y":20})", Expect::ArgumentError},
    {"move_mouse", R"({"x":null,"y":20})", Expect::ArgumentError},
    {"move_mouse", R"([10,20])", Expect::ArgumentError},
    {"click_at", R"({"x":1,"y":2})", Expect::Runs, "click_at 1 2"},
    {"click_at", R"({"x":10.5,"y":2})", Expect::ArgumentError},
    {"click_at", R"({"x":1,"y":2147483648})", Expect::ArgumentError},
    {"click_at", R"({"x":1,"y":-2147483649})", Expect::ArgumentError},
    {"click_at", R"({"x":1,"y":true})", Expect::ArgumentError},
    {"click_at", R"({"x":1})", Expect::ArgumentError},
    {"double_click_at", R"({"x":3,"y":4})", Expect::Runs, "double_click_at 3 4"},
    {"double_click_at", R"({"x":3,"y":4.25})", Expect::ArgumentError},
    {"double_click_at", R"({"x":[3],"y":4})", Expect::ArgumentError},
    {"double_click_at", R"({"x":2147483648,"y":4})", Expect::ArgumentError},
    {"double_click_at", R"({"x":-2147483649,"y":4})", Expect::ArgumentError},
    {"double_click_at", R"({})", Expect::ArgumentError},
    // scroll: amount.
    {"scroll", R"({"amount":-3})", Expect::Runs, "scroll -3"},
    {"scroll", R"({})", Expect::ArgumentError},
    {"scroll", R"({"amount":"3"})", Expect::ArgumentError},
    {"scroll", R"({"amount":10.5})", Expect::ArgumentError},
    {"scroll", R"({"amount":2147483648})", Expect::ArgumentError},
    {"scroll", R"({"amount":-2147483649})", Expect::ArgumentError},
    // type_text: text.
    {"type_text", R"({"text":"héllo","more":1})", Expect::Runs, "type_text héllo"},
    {"type_text", R"({"text":""})", Expect::Runs, "type_text "},
    {"type_text", R"({})", Expect::ArgumentError},
    {"type_text", R"({"text":10})", Expect::ArgumentError},
    {"type_text", R"({"text":10.5})", Expect::ArgumentError},
    {"type_text", R"({"text":2147483648})", Expect::ArgumentError},
    {"type_text", R"({"text":-2147483649})", Expect::ArgumentError},
    // press_key: key.
    {"press_key", R"({"key":"Enter"})", Expect::Runs, "press_key named 0"},
    {"press_key", R"({"key":"a"})", Expect::Runs, "press_key char 97"},
    {"press_key", R"({})", Expect::ArgumentError},
    {"press_key", R"({"key":false})", Expect::ArgumentError},
    {"press_key", R"({"key":10.5})", Expect::ArgumentError},
    {"press_key", R"({"key":2147483648})", Expect::ArgumentError},
    {"press_key", R"({"key":-2147483649})", Expect::ArgumentError},
    // draw_overlay: shapes, any JSON value, passed on unchanged.
    {"draw_overlay", R"({"shapes":[]})", Expect::Runs, "click-through draw"},
    {"draw_overlay", R"({"shapes":null})", Expect::Runs, "click-through draw"},
    {"draw_overlay", R"({})", Expect::ArgumentError},
    {"draw_overlay", R"({"shape":[]})", Expect::ArgumentError},
    // Commands without arguments ignore extra keys.
    {"capture_screen", R"({"x":10.5})", Expect::Runs, "capture_screen"},
    {"clear_overlay", R"({"unused":2147483648})", Expect::Runs, "emit annotate []"},
    {"app_ready", R"({"unused":-2147483649})", Expect::Runs, "show main"},
};
// clang-format on

TEST(Dispatcher, DecodesArgumentsOrRunsNothing) {
    for (const Case& c : kCases) {
        Fixture f;
        SCOPED_TRACE(std::string(c.command) + " " + c.args);
        auto answer = dispatch_command(f.app, c.command, json::parse(c.args));
        if (c.expect == Expect::ArgumentError) {
            ASSERT_FALSE(answer.ok());
            EXPECT_EQ(answer.error().message.rfind("invalid args `", 0), 0u) << answer.error().message;
            EXPECT_EQ(f.desktop.log(), std::vector<std::string>{});
        } else {
            ASSERT_TRUE(answer.ok()) << answer.error().message;
            ASSERT_FALSE(f.desktop.log().empty());
            EXPECT_EQ(f.desktop.log().front(), c.logged);
        }
    }
}

TEST(Dispatcher, ResultsAndErrorsOfTheCommandsThemselves) {
    Fixture f;
    EXPECT_EQ(dispatch_command(f.app, "screen_size", json::object()).value(), json::array({1440, 900}));
    EXPECT_EQ(dispatch_command(f.app, "frontmost", json::object()).value(), "Editor||notes.txt");
    EXPECT_EQ(dispatch_command(f.app, "capture_screen", json::object()).value(), "iVBORw0KGgo=");
    EXPECT_EQ(dispatch_command(f.app, "move_mouse", {{"x", 1}, {"y", 2}}).value(), nullptr);

    auto unknown_key = dispatch_command(f.app, "press_key", {{"key", "enter"}});
    ASSERT_FALSE(unknown_key.ok());
    EXPECT_EQ(unknown_key.error().message, "unknown key enter");

    f.desktop.fail_input = true;
    auto failed = dispatch_command(f.app, "click_at", {{"x", 1}, {"y", 2}});
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().message, "no input synthesiser");
}

TEST(Dispatcher, UnknownNamesAndShortcutActionsAreNotCommands) {
    for (const char* name : {"toggle_overlay", "run_test_drive", "Move_mouse", "move_mouse ", ""}) {
        Fixture f;
        auto answer = dispatch_command(f.app, name, json::object());
        ASSERT_FALSE(answer.ok()) << name;
        EXPECT_EQ(answer.error().message, command_not_found_error(name));
        EXPECT_EQ(f.desktop.log(), std::vector<std::string>{}) << name;
    }
}

}  // namespace
}  // namespace zarn
