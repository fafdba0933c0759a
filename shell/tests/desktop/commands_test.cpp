// Every native command called from page script in the real program, end to end:
// the page's invoke() goes through the bridge, the dispatcher and the X11
// backend, and the effect is read back from the X server.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <glib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "shell_process.hpp"
#include "x_session.hpp"
#include "x_suite.hpp"

namespace zarn::testing {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// An ordinary application window of the test's own, with a class and a title,
// activated through the window manager as a person's click would. It records
// the pointer and key events it receives.
class ProbeWindow {
public:
    ProbeWindow(XSession& x, int width, int height) : x_(x), d_(x.display()) {
        window_ = XCreateSimpleWindow(d_, DefaultRootWindow(d_), 0, 0, width, height, 0, 0, 0xffffff);
        XClassHint hint{const_cast<char*>("probe"), const_cast<char*>("Probe")};
        XSetClassHint(d_, window_, &hint);
        const std::string title = "Probe — notes";
        XChangeProperty(d_, window_, XInternAtom(d_, "_NET_WM_NAME", False), XInternAtom(d_, "UTF8_STRING", False),
                        8, PropModeReplace, reinterpret_cast<const unsigned char*>(title.data()),
                        static_cast<int>(title.size()));
        XSelectInput(d_, window_, ButtonPressMask | KeyPressMask);
        XMapRaised(d_, window_);
        XSync(d_, False);
    }
    ~ProbeWindow() {
        XDestroyWindow(d_, window_);
        XSync(d_, False);
    }

    Window id() const { return window_; }
    std::optional<XSession::Frame> frame() { return x_.frame(window_); }

    // Asks the window manager to make it the active window (EWMH).
    void activate() {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.message_type = XInternAtom(d_, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;  // from a pager: honoured at once
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(d_, DefaultRootWindow(d_), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSync(d_, False);
    }

    // Button numbers of the presses received since the last call.
    std::vector<unsigned> buttons() {
        std::vector<unsigned> out;
        XSync(d_, False);
        XEvent event;
        while (XCheckTypedWindowEvent(d_, window_, ButtonPress, &event)) out.push_back(event.xbutton.button);
        return out;
    }

    // Keysyms of the key presses received since the last call, as the layout
    // at the moment of reading names them.
    std::vector<KeySym> keys() {
        std::vector<KeySym> out;
        XSync(d_, False);
        XEvent event;
        while (XCheckTypedWindowEvent(d_, window_, KeyPress, &event)) {
            char text[16];
            KeySym sym = NoSymbol;
            XLookupString(&event.xkey, text, sizeof text, &sym, nullptr);
            out.push_back(sym);
        }
        return out;
    }

private:
    XSession& x_;
    Display* d_;
    Window window_;
};

class CommandsOnX : public OpenboxSuite {};

// Width and height from the IHDR chunk of a PNG file.
std::optional<std::pair<int, int>> png_size(const std::string& bytes) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    auto be32 = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return std::make_pair(be32(16), be32(20));
}

std::string base64_decode(const std::string& text) {
    gsize length = 0;
    guchar* data = g_base64_decode(text.c_str(), &length);
    std::string out(reinterpret_cast<const char*>(data), length);
    g_free(data);
    return out;
}

// Each read drains what has arrived so far, so a poll that sees only the first
// of several events must keep it for the next poll.
template <class Read, class T>
bool receives(Read read, const std::vector<T>& expected) {
    std::vector<T> seen;
    return eventually(
        [&] {
            for (T item : read()) seen.push_back(item);
            return seen.size() >= expected.size();
        },
        2s) && seen == expected;
}

TEST_F(CommandsOnX, EveryNativeCommandWorksFromPageScript) {
    ShellProcess shell(*x_, {"ZARN_STARTUP_FALLBACK_MS=100"});
    ASSERT_TRUE(shell.wait_ready());
    ProbeWindow probe(*x_, 400, 300);
    ASSERT_TRUE(eventually([&] { return probe.frame() && probe.frame()->mapped; }, 5s));
    probe.activate();
    ASSERT_TRUE(eventually([&] { return x_->active_window() == probe.id(); }, 5s)) << "the window manager did not activate it";
    const auto spot = *probe.frame();
    const int cx = spot.x + 200;
    const int cy = spot.y + 150;
    (void)probe.buttons();
    (void)probe.keys();

    struct Case {
        const char* command;
        json args;
        std::optional<json> expected;  // the resolved value, when it is fixed
        std::function<void(const json&)> check;
    };
    const Case cases[] = {
        {"move_mouse", {{"x", cx - 5}, {"y", cy - 5}}, nullptr,
         [&](const json&) { EXPECT_EQ(x_->pointer(), std::make_pair(cx - 5, cy - 5)); }},
        {"click_at", {{"x", cx}, {"y", cy}}, nullptr,
         [&](const json&) {
             EXPECT_EQ(x_->pointer(), std::make_pair(cx, cy));
             EXPECT_TRUE(receives([&] { return probe.buttons(); }, std::vector<unsigned>{1}));
         }},
        {"double_click_at", {{"x", cx}, {"y", cy}}, nullptr,
         [&](const json&) { EXPECT_TRUE(receives([&] { return probe.buttons(); }, std::vector<unsigned>{1, 1})); }},
        {"scroll", {{"amount", 3}}, nullptr,
         [&](const json&) { EXPECT_TRUE(receives([&] { return probe.buttons(); }, std::vector<unsigned>{5, 5, 5})); }},
        {"scroll", {{"amount", -2}}, nullptr,
         [&](const json&) { EXPECT_TRUE(receives([&] { return probe.buttons(); }, std::vector<unsigned>{4, 4})); }},
        {"type_text", {{"text", "ok"}}, nullptr,
         [&](const json&) { EXPECT_TRUE(receives([&] { return probe.keys(); }, std::vector<KeySym>{XK_o, XK_k})); }},
        {"press_key", {{"key", "Return"}}, nullptr,
         [&](const json&) { EXPECT_TRUE(receives([&] { return probe.keys(); }, std::vector<KeySym>{XK_Return})); }},
        {"screen_size", json::object(), json::array({1440, 900}), nullptr},
        {"frontmost", json::object(), "Probe||Probe — notes", nullptr},
        {"capture_screen", json::object(), std::nullopt,
         [&](const json& value) {
             ASSERT_TRUE(value.is_string());
             auto size = png_size(base64_decode(value.get<std::string>()));
             ASSERT_TRUE(size) << "not a PNG";
             EXPECT_EQ(*size, std::make_pair(1440, 900));
         }},
        {"draw_overlay", {{"shapes", json::array({{{"kind", "dot"}, {"x", 20}, {"y", 20}}})}}, nullptr,
         [&](const json&) { EXPECT_TRUE(eventually([] { auto f = x_->frame_of("Zarn Draw"); return f && f->mapped; }, 3s)); }},
        {"clear_overlay", json::object(), nullptr,
         [&](const json&) { EXPECT_TRUE(eventually([] { auto f = x_->frame_of("Zarn Draw"); return f && !f->mapped; }, 3s)); }},
        {"app_ready", json::object(), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Reply r = shell.eval("main", "return await window.__ZARN_SHELL__.invoke(" + json(c.command).dump() + ", " +
                                         c.args.dump() + ");");
        ASSERT_TRUE(r.ok) << r.error;
        if (c.expected) EXPECT_EQ(r.value, *c.expected);
        if (c.check) c.check(r.value);
    }
}

TEST_F(CommandsOnX, FrontmostNamesTheShellsOwnWindowWhenItIsActive) {
    ShellProcess shell(*x_, {"ZARN_STARTUP_FALLBACK_MS=100"});
    ASSERT_TRUE(shell.wait_ready());
    ASSERT_TRUE(shell.eval("main", "return await window.__ZARN_SHELL__.invoke('app_ready');").ok);
    ASSERT_TRUE(eventually(
        [&] {
            auto active = x_->active_window();
            auto ours = x_->windows_titled("Zarn");
            return active && std::find(ours.begin(), ours.end(), *active) != ours.end();
        },
        5s));
    // Asked repeatedly, as the companion's recorder does: never "Unknown||".
    for (int i = 0; i < 5; ++i) {
        Reply r = shell.eval("main", "return await window.__ZARN_SHELL__.invoke('frontmost');");
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.value, "Zarn||Zarn");
    }
}

TEST_F(CommandsOnX, ADisplayChosenOnTheCommandLineIsTheOneTheCommandsReach) {
    // No $DISPLAY at all: only --display names the X server.
    ShellProcess shell(*x_, {"ZARN_STARTUP_FALLBACK_MS=100", "DISPLAY="}, {}, {"--display", x_->name()});
    ASSERT_TRUE(shell.wait_ready());
    x_->move_pointer(10, 10);
    Reply moved = shell.eval("main", "return await window.__ZARN_SHELL__.invoke('move_mouse', {x: 222, y: 111});");
    ASSERT_TRUE(moved.ok) << moved.error;
    EXPECT_EQ(x_->pointer(), std::make_pair(222, 111));
    Reply captured = shell.eval("main", "return (await window.__ZARN_SHELL__.invoke('capture_screen')).length > 0;");
    EXPECT_TRUE(captured.ok && captured.value == true) << captured.error;
}

}  // namespace
}  // namespace zarn::testing
