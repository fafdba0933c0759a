// The frontmost query reads what a window manager publishes; the tests play
// the window manager by setting _NET_ACTIVE_WINDOW on the root themselves.
// GoogleTest comes before Xlib, whose macros (None, Bool) clash with it.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

#include "x11/x11_native.hpp"
#include "xvfb_server.hpp"

namespace zarn::x11 {
namespace {

class Frontmost : public ::testing::Test {
protected:
    void SetUp() override { display_ = XOpenDisplay(nullptr); }
    void TearDown() override {
        XDeleteProperty(display_, DefaultRootWindow(display_), atom("_NET_ACTIVE_WINDOW"));
        XCloseDisplay(display_);
    }

    Atom atom(const char* name) { return XInternAtom(display_, name, False); }

    Window window(const char* instance, const char* app_class) {
        const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 10, 10, 0, 0, 0);
        if (app_class) {
            XClassHint hint{const_cast<char*>(instance), const_cast<char*>(app_class)};
            XSetClassHint(display_, window, &hint);
        }
        return window;
    }

    void set_text(Window window, const char* property, Atom type, const std::string& text) {
        XChangeProperty(display_, window, atom(property), type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    }

    void activate(Window window) {
        const long id = static_cast<long>(window);
        XChangeProperty(display_, DefaultRootWindow(display_), atom("_NET_ACTIVE_WINDOW"), XA_WINDOW, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&id), 1);
        XSync(display_, False);
    }

    Display* display_ = nullptr;
};

TEST_F(Frontmost, NamesTheClassAndTheUtf8TitleOfTheActiveWindow) {
    const Window editor = window("gedit", "Gedit");
    set_text(editor, "_NET_WM_NAME", atom("UTF8_STRING"), "Notes — ünïcode →");
    set_text(editor, "WM_NAME", XA_STRING, "Notes (legacy)");
    activate(editor);
    EXPECT_EQ(frontmost(), "Gedit||Notes — ünïcode →");
}

TEST_F(Frontmost, FallsBackToTheLatin1WindowName) {
    const Window editor = window("term", "XTerm");
    set_text(editor, "WM_NAME", XA_STRING, "caf\xE9");
    activate(editor);
    EXPECT_EQ(frontmost(), "XTerm||café");
}

TEST_F(Frontmost, BrokenUtf8InTheTitleBecomesReplacementCharacters) {
    const Window editor = window("ed", "Ed");
    set_text(editor, "_NET_WM_NAME", atom("UTF8_STRING"), "bad \xC3( end");
    activate(editor);
    EXPECT_EQ(frontmost(), "Ed||bad \xEF\xBF\xBD( end");
}

TEST_F(Frontmost, AWindowWithoutTitleGivesTheNameAlone) {
    activate(window("files", "Files"));
    EXPECT_EQ(frontmost(), "Files||");
}

TEST_F(Frontmost, AWindowWithoutClassIsNamedUnknown) {
    const Window anonymous = window("ignored", nullptr);
    set_text(anonymous, "_NET_WM_NAME", atom("UTF8_STRING"), "  Untitled  ");
    activate(anonymous);
    // The answer is trimmed as a whole, like the query tool's output.
    EXPECT_EQ(frontmost(), "Unknown||  Untitled");
}

TEST_F(Frontmost, AnswersEmptyWithoutAnActiveWindow) {
    EXPECT_EQ(frontmost(), "");  // no property at all: no window manager
    activate(None);
    EXPECT_EQ(frontmost(), "");  // the manager says nothing is active
}

// Stands in for the toolkit's own X error handler.
int errors_seen_by_the_toolkit = 0;
int toolkit_error_handler(Display*, XErrorEvent*) {
    ++errors_seen_by_the_toolkit;
    return 0;
}

TEST_F(Frontmost, AWindowThatIsGoneIsNoAnswerAndDoesNotEndTheProcess) {
    const Window gone = window("gone", "Gone");
    activate(gone);
    XDestroyWindow(display_, gone);
    XSync(display_, False);
    const XErrorHandler original = XSetErrorHandler(toolkit_error_handler);
    errors_seen_by_the_toolkit = 0;
    EXPECT_EQ(frontmost(), "");
    // The query's own errors stayed with it, and the handler that was
    // installed before is installed again.
    EXPECT_EQ(errors_seen_by_the_toolkit, 0);
    EXPECT_EQ(XSetErrorHandler(original), &toolkit_error_handler);
    // The process is still here and later queries work.
    const Window next = window("next", "Next");
    activate(next);
    EXPECT_EQ(frontmost(), "Next||");
}

TEST(FrontmostErrors, AnswersUnknownWhenTheDisplayCannotBeOpened) {
    testing::ScopedDisplay nowhere(":29999");
    EXPECT_EQ(frontmost(), "Unknown||");
}

} // namespace
} // namespace zarn::x11
