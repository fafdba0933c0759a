#pragma once
// Plumbing shared by the X11 native commands: one short-lived connection per
// command, a scoped trap that turns X errors into error values instead of the
// default handler's exit(), and the primary monitor's geometry.
#include <X11/Xlib.h>

#include <memory>
#include <string>

#include "core/result.hpp"

namespace zarn::x11 {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// Opens $DISPLAY. The error names the display, as Xlib itself gives no text.
Result<DisplayPtr> open_display();

// While alive, X protocol errors on `display` are recorded rather than sent to
// the process-wide handler (which, under Xlib's default, ends the process).
// Errors on other connections (GDK's own) still reach the previous handler.
// Not thread-safe: Xlib's error handler is global, and the native commands run
// on the UI thread one at a time.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Round-trips to the server so every request sent so far has been answered,
    // then reports the first error seen, if any.
    Result<void> sync();
    bool failed() const { return !first_error_.empty(); }
    const std::string& first_error() const { return first_error_; }

private:
    static int on_error(Display* display, XErrorEvent* event);

    Display* display_;
    ErrorTrap* outer_;
    XErrorHandler previous_;
    std::string first_error_;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// RandR's primary monitor, else its first monitor, else the whole root window
// (no RandR, or a server that reports no monitor). Device pixels, root space,
// cut to the root window so that every pixel of it can be grabbed.
Rect primary_monitor_rect(Display* display);

} // namespace zarn::x11
