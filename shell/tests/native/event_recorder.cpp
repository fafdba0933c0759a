/*
 * Opens its own X connection and covers the screen with a mapped, focused, override-redirect
 * window. A reader thread copies button and key events from that window into a list guarded by a
 * mutex, and wakes waiters through a condition variable. wait_for, quiet and clear take the same
 * mutex, so tests read snapshots while events still come in. The destructor stops and joins the
 * thread before it closes the display, because the thread uses that connection until it returns.
 */
#include "event_recorder.hpp"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>
#include <xkbcommon/xkbcommon.h>

#include <stdexcept>

#include "core/key_table.hpp"

namespace zarn::testing {

EventRecorder::EventRecorder() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) throw std::runtime_error("event recorder: cannot open the display");
    const int screen = DefaultScreen(display_);
    XSetWindowAttributes attributes{};
    // StructureNotifyMask is there only so the constructor can wait for MapNotify below; the
    // reader drops such events.
    attributes.event_mask = ButtonPressMask | ButtonReleaseMask | KeyPressMask | KeyReleaseMask | StructureNotifyMask;
    attributes.override_redirect = True;
    window_ = XCreateWindow(display_, RootWindow(display_, screen), 0, 0, DisplayWidth(display_, screen),
                            DisplayHeight(display_, screen), 0, CopyFromParent, InputOutput, CopyFromParent,
                            CWEventMask | CWOverrideRedirect, &attributes);
    XMapRaised(display_, window_);
    // Blocks until the window is mapped, because the X server refuses to focus a window that is
    // not yet viewable.
    for (XEvent event; XWindowEvent(display_, window_, StructureNotifyMask, &event), event.type != MapNotify;) {
    }
    XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
    // The thread starts only once setup is done. From then on it is the only user of display_
    // until the destructor joins it.
    reader_ = std::thread([this] { run(); });
}

EventRecorder::~EventRecorder() {
    // The reader sees the flag within one 10 ms poll timeout, so join returns promptly.
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

void EventRecorder::run() {
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    while (!stop_) {
        // Polling with a short timeout, instead of blocking in XNextEvent, is what lets the loop
        // notice stop_.
        if (XPending(display_) == 0) {
            poll(&connection, 1, 10);
            continue;
        }
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == MappingNotify) {
            // Updating Xlib's copy of the key mapping here means the key that follows is decoded
            // with the new layout.
            XRefreshKeyboardMapping(&event.xmapping);
            continue;
        }
        RecordedEvent recorded;
        recorded.type = event.type;
        if (event.type == ButtonPress || event.type == ButtonRelease) {
            recorded.button = event.xbutton.button;
            recorded.x_root = event.xbutton.x_root;
            recorded.y_root = event.xbutton.y_root;
            recorded.state = event.xbutton.state;
            recorded.time = event.xbutton.time;
        } else if (event.type == KeyPress || event.type == KeyRelease) {
            char ignored[32];
            // Decoded now, against the mapping the server has at this moment.
            XLookupString(&event.xkey, ignored, sizeof ignored, &recorded.keysym, nullptr);
            recorded.keycode = event.xkey.keycode;
            recorded.state = event.xkey.state;
            recorded.time = event.xkey.time;
        } else {
            // Anything else, such as structure events, is not recorded and wakes no waiter.
            continue;
        }
        {
            std::lock_guard lock(mutex_);
            events_.push_back(recorded);
        }
        arrived_.notify_all();
    }
}

std::vector<RecordedEvent> EventRecorder::wait_for(std::size_t count) {
    std::unique_lock lock(mutex_);
    // The predicate covers events that came in before the wait. On timeout the events so far are
    // returned, possibly fewer than count.
    arrived_.wait_for(lock, std::chrono::seconds(5), [&] { return events_.size() >= count; });
    lock.unlock();
    // Give events beyond the expected ones a chance to arrive and be seen.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    lock.lock();
    return events_;
}

std::vector<RecordedEvent> EventRecorder::quiet() {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::lock_guard lock(mutex_);
    return events_;
}

void EventRecorder::clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

std::string EventRecorder::typed_text(const std::vector<RecordedEvent>& events) {
    std::string text;
    for (const auto& event : events) {
        if (event.type != KeyPress) continue;
        // Return and Tab are written out by hand so they type as "\n" and "\t". Keysyms with no
        // character, such as modifiers, convert to 0 and add nothing.
        if (event.keysym == XK_Return) {
            text += '\n';
        } else if (event.keysym == XK_Tab) {
            text += '\t';
        } else if (const char32_t c = xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(event.keysym))) {
            append_utf8(text, c);
        }
    }
    return text;
}

PointerPosition pointer_position() {
    Display* display = XOpenDisplay(nullptr);
    // (-1, -1) means the display could not be opened; it is never a real position from the query.
    if (!display) return {-1, -1};
    Window root = 0, child = 0;
    int x = 0, y = 0, window_x = 0, window_y = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &window_x, &window_y, &mask);
    XCloseDisplay(display);
    return {x, y};
}

} // namespace zarn::testing
