// The real program on a private X server with openbox: windows, hand-over,
// shortcuts, the screen overlay, a native command and the bridge's origin rule.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "shell_process.hpp"
#include "x_session.hpp"
#include "x_suite.hpp"

namespace zarn::testing {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// These helpers pick the program's windows by title and size, because several windows share a
// title: the splash (440x320) and the main window (1200x800) are both titled Zarn.
class ShellOnX : public OpenboxSuite {
protected:
    // The window titled `title` whose size is `width` x `height`.
    static std::optional<XSession::Frame> window(const std::string& title, int width, int height) {
        for (const auto& f : x_->frames_titled(title))
            if (f.width == width && f.height == height) return f;
        return std::nullopt;
    }
    // Matches on width only; the first such window in depth-first tree order wins.
    static std::optional<Window> window_id(const std::string& title, int width) {
        for (Window w : x_->windows_titled(title))
            if (auto f = x_->frame(w); f && f->width == width) return w;
        return std::nullopt;
    }
    // False both when no such window exists and when it exists but is not viewable.
    static bool mapped(const std::string& title, int width, int height) {
        auto f = window(title, width, height);
        return f && f->mapped;
    }
};

// A window of the test's own, an ordinary managed one, that counts the clicks it
// gets. The overlay stays above it, since the overlay is kept above all others.
class ClickTarget {
public:
    // Created as a child of the root at 0,0 with a white background. The window manager decides
    // the final place, so tests read the position through frame().
    ClickTarget(XSession& x, int w, int h) : x_(x), d_(x.display()) {
        window_ = XCreateSimpleWindow(d_, DefaultRootWindow(d_), 0, 0, w, h, 0, 0, 0xffffff);
        // Only button presses are selected, so clicked() sees just those.
        XSelectInput(d_, window_, ButtonPressMask);
        XMapRaised(d_, window_);
        // XSync makes the map request reach the server before the test starts waiting on it.
        XSync(d_, False);
    }
    ~ClickTarget() {
        XDestroyWindow(d_, window_);
        XSync(d_, False);
    }
    std::optional<XSession::Frame> frame() { return x_.frame(window_); }
    Window id() const { return window_; }
    // Non-blocking: takes one queued ButtonPress for this window off the queue if there is one, so
    // each press is reported once.
    bool clicked() {
        XEvent event;
        return XCheckTypedWindowEvent(d_, window_, ButtonPress, &event);
    }

private:
    XSession& x_;
    Display* d_;
    Window window_;
};

TEST_F(ShellOnX, LaunchShowsOnlyTheSplashThenTheFallbackShowsMainAfterSixSeconds) {
    auto launched = std::chrono::steady_clock::now();
    ShellProcess shell(*x_);
    ASSERT_TRUE(eventually([] { return mapped("Zarn", 440, 320); }, 10s));
    auto splash = window("Zarn", 440, 320);
    // Centred on the 1440x900 Xvfb screen: (1440-440)/2 = 500 and (900-320)/2 = 290.
    EXPECT_EQ(splash->x, (1440 - 440) / 2);
    EXPECT_EQ(splash->y, (900 - 320) / 2);
    Window splash_id = *window_id("Zarn", 440);
    EXPECT_TRUE(eventually([&] { return x_->has_state(splash_id, "_NET_WM_STATE_ABOVE"); }, 3s));
    EXPECT_TRUE(x_->has_state(splash_id, "_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_TRUE(eventually([&] { return x_->active_window() == splash_id; }, 3s)) << "the splash has no focus at creation";

    // The other windows exist from the start but stay unmapped while the splash shows.
    std::optional<XSession::Frame> main, quick_ask, draw;
    ASSERT_TRUE(eventually(
        [&] {
            main = window("Zarn", 1200, 800);
            quick_ask = window("Zarn Overlay", 640, 420);
            draw = window("Zarn Draw", 1440, 900);  // stretched over the primary monitor at set-up
            return main && quick_ask && draw;
        },
        5s));
    EXPECT_FALSE(main->mapped);
    EXPECT_FALSE(quick_ask->mapped);
    EXPECT_FALSE(draw->mapped);

    // The person turns to another program while the splash shows.
    ClickTarget elsewhere(*x_, 200, 150);
    // Another program being active sets up the focus check after the fallback.
    ASSERT_TRUE(eventually([&] { return x_->active_window() == elsewhere.id(); }, 3s));

    // Sleeps relative to launch, not to now, so the checks fall at a fixed point in the program's
    // life: at 4.5 s the splash still shows and the main window does not.
    std::this_thread::sleep_until(launched + 4500ms);
    EXPECT_FALSE(mapped("Zarn", 1200, 800)) << "shown before the fallback's delay";
    EXPECT_TRUE(mapped("Zarn", 440, 320));

    // Within 8 more seconds the main window must be mapped and the splash gone from the tree, not
    // just unmapped.
    ASSERT_TRUE(eventually([] { return mapped("Zarn", 1200, 800) && !window("Zarn", 440, 320); }, 8s));
    // At least 5.5 s after launch: together with the 4.5 s check this brackets when the fallback
    // may act.
    EXPECT_GE(std::chrono::steady_clock::now() - launched, 5500ms);
    // Gives the program a moment to take the focus, should it try, before the focus check.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(x_->active_window(), elsewhere.id()) << "the fallback took the focus from the person's program";
    // The main window's minimum size hint must be 900x600.
    EXPECT_EQ(x_->min_size(*window_id("Zarn", 1200)), std::make_pair(900, 600));
    EXPECT_TRUE(shell.running());
}

TEST_F(ShellOnX, AppReadyFromThePageHandsOverAtOnce) {
    ShellProcess shell(*x_);
    ASSERT_TRUE(shell.wait_ready());
    Reply ready = shell.eval("main", "return await window.__ZARN_SHELL__.invoke('app_ready');");
    ASSERT_TRUE(ready.ok) << ready.error;
    // The invoke resolves with no value, which arrives here as JSON null.
    EXPECT_EQ(ready.value, nullptr);
    EXPECT_TRUE(eventually([] { return mapped("Zarn", 1200, 800) && !window("Zarn", 440, 320); }, 3s));
    // active_window() must hold a value first, so "no active window" never matches an absent
    // window_id.
    EXPECT_TRUE(eventually([] { return x_->active_window() && x_->active_window() == window_id("Zarn", 1200); }, 3s));
    // The second call finds no splash and fails nothing.
    EXPECT_TRUE(shell.eval("main", "return await window.__ZARN_SHELL__.invoke('app_ready');").ok);
}

TEST_F(ShellOnX, SuperShiftSpaceShowsTheQuickAskCentredAndASecondPressHidesIt) {
    ShellProcess shell(*x_, {"ZARN_STARTUP_FALLBACK_MS=100"});
    ASSERT_TRUE(shell.wait_ready());
    x_->super_shift("space");
    ASSERT_TRUE(eventually([] { return mapped("Zarn Overlay", 640, 420); }, 5s));
    auto panel = x_->frame_of("Zarn Overlay");
    // (1440-640)/2 = 400 and (900-420)/2 = 240.
    EXPECT_EQ(panel->x, (1440 - 640) / 2);
    EXPECT_EQ(panel->y, (900 - 420) / 2);
    std::this_thread::sleep_for(300ms);
    x_->super_shift("space");
    EXPECT_TRUE(eventually([] { return !mapped("Zarn Overlay", 640, 420); }, 5s));
    ClickTarget other(*x_, 200, 150);
    ASSERT_TRUE(eventually([&] { return other.frame() && other.frame()->mapped; }, 5s));
    // The other window's position is copied before the panel shows again, for the click below.
    auto spot = *other.frame();
    x_->super_shift("space");
    EXPECT_TRUE(eventually([] { return mapped("Zarn Overlay", 640, 420); }, 5s)) << "toggles again";

    // Clicking into another window takes the focus away: the panel hides.
    std::this_thread::sleep_for(300ms);
    // 20 px inside the other window.
    x_->click(spot.x + 20, spot.y + 20);
    EXPECT_TRUE(eventually([] { return !mapped("Zarn Overlay", 640, 420); }, 5s)) << "kept after losing focus";
}

TEST_F(ShellOnX, ClosingTheMainWindowKeepsTheProgramAndItsShortcuts) {
    ShellProcess shell(*x_, {"ZARN_STARTUP_FALLBACK_MS=100"});
    ASSERT_TRUE(shell.wait_ready());
    ASSERT_TRUE(eventually([] { return mapped("Zarn", 1200, 800); }, 5s));
    // Sends WM_DELETE_WINDOW only to the 1200-wide Zarn window, leaving the others alone.
    for (Window w : x_->windows_titled("Zarn"))
        if (auto f = x_->frame(w); f && f->width == 1200) x_->close_window(w);  // as the close button does
    ASSERT_TRUE(eventually([] { return !window("Zarn", 1200, 800); }, 5s));
    // Gives the program time to exit, were closing the window to end it, before running() is
    // checked.
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(shell.running());
    x_->super_shift("space");
    EXPECT_TRUE(eventually([] { return mapped("Zarn Overlay", 640, 420); }, 5s));
}

TEST_F(ShellOnX, SuperShiftDRunsTheTestDrive) {
    ShellProcess shell(*x_, {"ZARN_STARTUP_FALLBACK_MS=100"});
    ASSERT_TRUE(shell.wait_ready());
    // Records each annotate payload in the draw page before the shortcut fires, so none is missed.
    ASSERT_TRUE(shell.eval("draw", "window.__got = []; window.__ZARN_SHELL__.listen('annotate', (p) => "
                                   "window.__got.push(p)); return true;")
                    .ok);
    // A known start point, so leaving it shows the tour has begun.
    x_->move_pointer(5, 5);
    x_->super_shift("d");
    ASSERT_TRUE(eventually([] { return mapped("Zarn Draw", 1440, 900); }, 5s));
    // The tour passes (430, 620) and (1040, 520) and ends where it began.
    bool left_start = eventually([&] { return x_->pointer() != std::make_pair(5, 5); }, 3s);
    EXPECT_TRUE(left_start);
    EXPECT_TRUE(eventually([&] { return x_->pointer() == std::make_pair(430, 620); }, 3s));
    // The longer 5 s wait covers the rest of the tour to its final point.
    EXPECT_TRUE(eventually([&] { return x_->pointer() == std::make_pair(720, 430); }, 5s));
    Reply got = shell.eval("draw", "return window.__got.map((list) => list.map((s) => [s.kind, s.x, s.y, s.text]));");
    // Exactly one annotate event carrying two shapes: an arrow at 720,430 and a box at 560,300.
    EXPECT_EQ(got.value, json::array({json::array({json::array({"arrow", 720, 430, "Zarn: real overlay"}),
                                                   json::array({"box", 560, 300, "drawn on your screen"})})}));
    EXPECT_TRUE(mapped("Zarn Draw", 1440, 900)) << "the overlay stays until cleared";
}

TEST_F(ShellOnX, DrawAndClearFromPageScriptReachTheDrawingPageAndClicksPassThrough) {
    ShellProcess shell(*x_, {"ZARN_STARTUP_FALLBACK_MS=100"});
    ASSERT_TRUE(shell.wait_ready());
    ASSERT_TRUE(shell.eval("draw", "window.__got = []; window.__ZARN_SHELL__.listen('annotate', (p) => "
                                   "window.__got.push(p)); return true;")
                    .ok);
    // Held in a unique_ptr so the window can be destroyed before the overlay is cleared.
    auto beneath = std::make_unique<ClickTarget>(*x_, 240, 200);
    ASSERT_TRUE(eventually([&] { return beneath->frame() && beneath->frame()->mapped; }, 5s));
    auto spot = *beneath->frame();
    // A box drawn right over the middle of the test's window.
    const json box = {{"kind", "box"}, {"x", spot.x + 60}, {"y", spot.y + 50}, {"w", 120}, {"h", 100}, {"text", "here"}};
    // This X server has no compositor: the overlay may cover only its shapes.
    const std::pair<int, int> outside[] = {{1430, 10}, {10, 890}, {spot.x + 2, spot.y + 2}};
    std::vector<unsigned long> before;
    // Sampled before drawing, to compare after the page paints.
    for (auto [px, py] : outside) before.push_back(x_->pixel(px, py));
    Reply drawn = shell.eval("main", "return await window.__ZARN_SHELL__.invoke('draw_overlay', {shapes: [" +
                                         box.dump() + "]});");
    ASSERT_TRUE(drawn.ok) << drawn.error;
    EXPECT_EQ(drawn.value, nullptr);
    ASSERT_TRUE(eventually([] { return mapped("Zarn Draw", 1440, 900); }, 5s));
    auto draw = x_->frame_of("Zarn Draw");
    EXPECT_EQ(draw->x, 0);
    EXPECT_EQ(draw->y, 0);
    // The draw page must get one annotate event holding the box exactly as sent.
    EXPECT_TRUE(eventually([&] { return shell.eval("draw", "return window.__got;").value == json::array({json::array({box})}); }, 3s));

    std::this_thread::sleep_for(500ms);  // let the page paint
    // Each sample point must keep its colour: only the box may be covered.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(x_->pixel(outside[i].first, outside[i].second), before[i]) << "the overlay blacked out the screen at point " << i;

    // (spot.x + 120, spot.y + 100) is the box's centre, so the click must pass through the drawn
    // shape to the window below.
    x_->click(spot.x + 120, spot.y + 100);  // inside the drawn box
    EXPECT_TRUE(eventually([&] { return beneath->clicked(); }, 2s)) << "the overlay swallowed the click";
    beneath.reset();

    Reply cleared = shell.eval("main", "return await window.__ZARN_SHELL__.invoke('clear_overlay');");
    ASSERT_TRUE(cleared.ok) << cleared.error;
    EXPECT_TRUE(eventually([] { return !mapped("Zarn Draw", 1440, 900); }, 5s));
    // clear_overlay must deliver a second annotate event with an empty list.
    EXPECT_TRUE(eventually([&] { return shell.eval("draw", "return window.__got;").value == json::array({json::array({box}), json::array()}); }, 3s));
}

TEST_F(ShellOnX, NativeCommandsFromPageScriptActOnTheXServer) {
    // The API base holds a quote and a closing script tag; the config check at the end expects it
    // unchanged, character for character.
    ShellProcess shell(*x_, {"ZARN_STARTUP_FALLBACK_MS=100", "ZARN_API_BASE=https://api.example/\"</script>",
                             "ZARN_OPERATOR_BASE=http://127.0.0.1:8787"});
    ASSERT_TRUE(shell.wait_ready());
    x_->move_pointer(10, 10);
    Reply moved = shell.eval("main", "return await window.__ZARN_SHELL__.invoke('move_mouse', {x: 321, y: 123});");
    ASSERT_TRUE(moved.ok) << moved.error;
    EXPECT_EQ(x_->pointer(), std::make_pair(321, 123));

    // x is 10.5 where move_mouse took whole numbers; the promise must reject with an Error naming
    // `x`, and the pointer must stay put.
    Reply bad = shell.eval("main", "try { await window.__ZARN_SHELL__.invoke('click_at', {x: 10.5, y: 5}); return 'ran'; }"
                                   " catch (e) { return [e instanceof Error, e.message]; }");
    ASSERT_TRUE(bad.ok) << bad.error;
    EXPECT_EQ(bad.value[0], true);
    EXPECT_NE(bad.value[1].get<std::string>().find("invalid args `x`"), std::string::npos) << bad.value;
    EXPECT_EQ(x_->pointer(), std::make_pair(321, 123)) << "a rejected call moved the pointer";

    Reply size = shell.eval("main", "return await window.__ZARN_SHELL__.invoke('screen_size');");
    // The size of the Xvfb screen.
    EXPECT_EQ(size.value, json::array({1440, 900}));

    // Read from the draw page, so the config must reach windows other than main too.
    Reply config = shell.eval("draw", "return window.__ZARN_CONFIG__;");
    EXPECT_EQ(config.value, (json{{"apiBase", "https://api.example/\"</script>"}, {"operatorBase", "http://127.0.0.1:8787"}}));
}

TEST_F(ShellOnX, PagesOfOtherOriginsHaveNoBridgeAndTheirMessagesAreRefused) {
    ShellProcess shell(*x_, {"ZARN_STARTUP_FALLBACK_MS=100", "ZARN_API_BASE=https://api.example"});
    ASSERT_TRUE(shell.wait_ready());
    // The probe calls the message handler directly, without __ZARN_SHELL__, and reports the typeof
    // of both globals and how the post settled.
    const std::string probe =
        "const post = window.webkit.messageHandlers.zarn.postMessage({command: 'move_mouse', args: {x: 7, y: 7}});"
        "const outcome = await post.then(() => 'ran', (e) => String(e && e.message || e));"
        "return [typeof window.__ZARN_SHELL__, typeof window.__ZARN_CONFIG__, outcome];";
    const char* look_alikes[] = {
        "zarn://app.evil/", "zarn://ap/", "zarn://app:8080/", "http://localhost:51750/", "http://localhost.evil:5175/",
        "https://localhost:5175/", "http://localhost:5175/", "file:///tmp/zarn/index.html", "about:blank",
    };
    for (const char* base : look_alikes) {
        SCOPED_TRACE(base);
        // Reset before each case, so a move to 7,7 would show.
        x_->move_pointer(600, 600);
        // load_html with a base_uri makes the page commit under that address.
        ASSERT_TRUE(shell.request({{"op", "load_html"}, {"window", "main"}, {"html", "<p>look-alike</p>"}, {"base_uri", base}}).ok);
        // The committed URI must equal the base exactly before probing, so the probe runs in the
        // look-alike page and not in the previous one.
        ASSERT_TRUE(eventually([&] { return shell.committed("main") == base; }, 5s)) << shell.committed("main");
        Reply r = shell.eval("main", probe);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.value[0], "undefined");
        EXPECT_EQ(r.value[1], "undefined");
        EXPECT_NE(r.value[2].get<std::string>().find("refused"), std::string::npos) << r.value;
        EXPECT_EQ(x_->pointer(), std::make_pair(600, 600));
    }

    // Pages the application's own page navigates to: a data: URL and a
    // look-alike host served by nobody.
    const char* navigated[] = {"data:text/html,<p>elsewhere</p>", "zarn://app.evil/companion"};
    for (const char* target : navigated) {
        SCOPED_TRACE(target);
        // Each case starts from the application's own page, so the navigation is made from there.
        ASSERT_TRUE(shell.request({{"op", "load_uri"}, {"window", "main"}, {"uri", "zarn://app/companion"}}).ok);
        ASSERT_TRUE(eventually([&] { return shell.committed("main").rfind("zarn://app/", 0) == 0; }, 5s));
        ASSERT_TRUE(shell.request({{"op", "load_uri"}, {"window", "main"}, {"uri", target}}).ok);
        ASSERT_TRUE(eventually([&] { return shell.committed("main") == target; }, 5s)) << shell.committed("main");
        x_->move_pointer(600, 600);
        Reply r = shell.eval("main", probe);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.value[0], "undefined");
        EXPECT_NE(r.value[2].get<std::string>().find("refused"), std::string::npos) << r.value;
        EXPECT_EQ(x_->pointer(), std::make_pair(600, 600));
    }

    // A frame of another origin inside one of our pages shares the window's
    // committed URI, but not the bridge's key.
    ASSERT_TRUE(shell.request({{"op", "load_uri"}, {"window", "main"}, {"uri", "zarn://app/companion"}}).ok);
    // Waits for the bridge before building the frame.
    ASSERT_TRUE(eventually([&] { return shell.eval("main", "return !!window.__ZARN_SHELL__;").value == true; }, 5s));
    // The data: frame posts through the handler and reports the outcome to the parent with
    // postMessage; the parent's listener turns it into the return value.
    Reply framed = shell.eval("main", R"JS(
        const frame = document.createElement('iframe');
        const answer = new Promise((resolve) => addEventListener('message', (e) => resolve(e.data)));
        frame.src = 'data:text/html,<script>window.webkit.messageHandlers.zarn.postMessage(' +
            '{command: "move_mouse", args: {x: 7, y: 7}}).then(() => parent.postMessage("ran", "*"), ' +
            '(e) => parent.postMessage(String(e && e.message || e), "*"));</script>';
        document.body.appendChild(frame);
        return await answer;
    )JS");
    ASSERT_TRUE(framed.ok) << framed.error;
    EXPECT_NE(framed.value.get<std::string>().find("refused"), std::string::npos) << framed.value;
    // Still 600,600 from the last loop case: the frame's move was refused.
    EXPECT_EQ(x_->pointer(), std::make_pair(600, 600));

    // Back home after the navigations above, the window has its bridge again.
    Reply home = shell.eval("main", "return await window.__ZARN_SHELL__.invoke('move_mouse', {x: 7, y: 7});");
    // The same 7,7 move refused above must now succeed and resolve to null.
    EXPECT_TRUE(home.ok && home.value == nullptr) << home.error << home.value;
    EXPECT_EQ(x_->pointer(), std::make_pair(7, 7));
}

// Writes every address the "system browser" is asked to open into a file.
void install_recording_browser(const std::string& home) {
    namespace fs = std::filesystem;
    // These paths are the XDG_DATA_HOME and XDG_CONFIG_HOME that ShellProcess sets under the home.
    fs::create_directories(home + "/data/applications");
    fs::create_directories(home + "/config");
    {
        std::ofstream script(home + "/browser.sh");
        // The script appends its first argument, as one line, to home/opened.
        script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" << home << "/opened\"\n";
    }
    // owner_all makes the script executable for the desktop entry's Exec line.
    fs::permissions(home + "/browser.sh", fs::perms::owner_all);
    // %u passes the address as the script's one argument.
    std::ofstream(home + "/data/applications/recording-browser.desktop")
        << "[Desktop Entry]\nType=Application\nName=Recording browser\nExec=" << home << "/browser.sh %u\n"
        << "MimeType=x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/file;x-scheme-handler/ftp;\n";
    // The recording browser becomes the default for all four schemes, so a file: or ftp: address
    // handed to the system browser would appear in the record too.
    std::ofstream(home + "/config/mimeapps.list")
        << "[Default Applications]\n"
        << "x-scheme-handler/http=recording-browser.desktop\nx-scheme-handler/https=recording-browser.desktop\n"
        << "x-scheme-handler/file=recording-browser.desktop\nx-scheme-handler/ftp=recording-browser.desktop\n";
}

// An absent file reads as an empty string.
std::string read_all(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ShellOnX, NewWindowRequestsOpenOnlyWebAddressesInTheSystemBrowser) {
    std::string home;
    // GIO_USE_PORTALS=0 keeps GIO from handing the open to a portal, so the fresh home's
    // mimeapps.list decides.
    ShellProcess shell(*x_, {"ZARN_STARTUP_FALLBACK_MS=100", "GIO_USE_PORTALS=0"}, [&](const std::string& h) {
        home = h;
        install_recording_browser(h);
    });
    ASSERT_TRUE(shell.wait_ready());
    Reply r = shell.eval("main", R"JS(
        for (const url of ['file:///etc/passwd', 'zarn://app/companion', 'ftp://example.test/', 'https://example.test/a?b=1',
                           'javascript:void(0)', 'data:text/html,<p>x</p>', 'http://example.test/b']) {
          window.open(url, '_blank');
        }
        return true;
    )JS");
    ASSERT_TRUE(r.ok) << r.error;
    // Only the two web addresses, in the order opened; the file, zarn, ftp, javascript and data
    // addresses must never reach the browser.
    const std::string expected = "https://example.test/a?b=1\nhttp://example.test/b\n";
    EXPECT_TRUE(eventually([&] { return read_all(home + "/opened") == expected; }, 5s)) << read_all(home + "/opened");
    // A further wait, so a late extra open is still caught.
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(read_all(home + "/opened"), expected) << "opened more than web addresses";
}

TEST_F(ShellOnX, ARefusedShortcutEndsTheLaunchWithTheError) {
    // The first instance is running before the second launch.
    ShellProcess first(*x_, {"ZARN_STARTUP_FALLBACK_MS=100"});
    ASSERT_TRUE(first.wait_ready());
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    char home[] = "/tmp/zarn-shell-test-XXXXXX";
    ASSERT_TRUE(mkdtemp(home));
    // No control channel (keep_fd -1), and stderr goes into the pipe for the message check.
    pid_t second = spawn({ZARN_EXECUTABLE}, {"DISPLAY=" + x_->name(), "HOME=" + std::string(home),
                                             "XDG_DATA_HOME=" + std::string(home) + "/data",
                                             "XDG_CACHE_HOME=" + std::string(home) + "/cache"},
                         -1, pipe_fds[1]);
    // Closing the parent's write end lets the reads below reach end of file once the child's
    // copies are gone.
    close(pipe_fds[1]);
    int status = 0;
    bool ended = eventually([&] { return waitpid(second, &status, WNOHANG) == second; }, 15s);
    // Either path ends the whole group, so no helper keeps the pipe open.
    if (!ended) stop(second);
    else kill(-second, SIGKILL);
    std::string err;
    // Non-blocking, so the loop stops on an empty pipe (-1) as well as at end of file (0).
    fcntl(pipe_fds[0], F_SETFL, O_NONBLOCK);
    char buffer[4096];
    for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) err.append(buffer, static_cast<std::size_t>(n));
    close(pipe_fds[0]);
    std::filesystem::remove_all(home);
    ASSERT_TRUE(ended) << "the second launch kept running";
    // A normal exit with status 1, not death by a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_NE(err.find("error while running Zarn desktop"), std::string::npos) << err;
    EXPECT_TRUE(first.running());
}

}  // namespace
}  // namespace zarn::testing

namespace zarn::testing {
namespace {

TEST_F(ShellOnX, TheSchemeServesBundleFilesWithTheirTypesAndTheEntryPageForRoutes) {
    ShellProcess shell(*x_, {"ZARN_STARTUP_FALLBACK_MS=100"});
    ASSERT_TRUE(shell.wait_ready());
    // fetch resolves against the page's own origin, so /companion/deep/route is a route with no
    // file behind it and must return the entry page.
    Reply r = shell.eval("main", R"JS(
        const route = await fetch('/companion/deep/route');
        const script = document.querySelector('script[type=module]');
        const code = await fetch(script.getAttribute('src'));
        // ".." and "%2e%2e" never get here: the URL parser folds them first.
        const hostile = await fetch('/index.html%00.png').then((x) => x.status, () => 'failed');
        return [route.status, route.headers.get('content-type'), (await route.text()).includes('id="root"'),
                code.status, code.headers.get('content-type'), hostile];
    )JS");
    ASSERT_TRUE(r.ok) << r.error;
    // The route gives 200 with the HTML entry page containing id="root", the module script 200
    // with a JavaScript type, and the NUL-encoded path 400.
    EXPECT_EQ(r.value, (json{200, "text/html; charset=utf-8", true, 200, "text/javascript; charset=utf-8", 400}));
}

}  // namespace
}  // namespace zarn::testing
