#include "x11/display.hpp"

#include <X11/extensions/Xrandr.h>

#include <algorithm>

namespace zarn::x11 {
namespace {

ErrorTrap* innermost_trap = nullptr;

std::string describe_error(Display* display, const XErrorEvent& event) {
    char text[256] = {};
    XGetErrorText(display, event.error_code, text, sizeof text);
    return std::string(text) + " (request " + std::to_string(event.request_code) + "." +
           std::to_string(event.minor_code) + ")";
}

bool randr_at_least(Display* display, int major, int minor) {
    // Asked through the core protocol first: libXrandr keeps a per-connection
    // record it never frees when the server lacks the extension, and every
    // command opens a connection of its own.
    int opcode = 0, event_base = 0, error_base = 0;
    if (!XQueryExtension(display, "RANDR", &opcode, &event_base, &error_base)) return false;
    if (!XRRQueryExtension(display, &event_base, &error_base)) return false;
    int have_major = 0, have_minor = 0;
    if (!XRRQueryVersion(display, &have_major, &have_minor)) return false;
    return have_major > major || (have_major == major && have_minor >= minor);
}

// RandR 1.5 monitors: what desktops and GDK call monitors.
bool monitor_from_randr15(Display* display, Window root, Rect& out) {
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, root, True, &count);
    if (!monitors) return false;
    int chosen = -1;
    for (int i = 0; i < count && chosen < 0; ++i) {
        if (monitors[i].primary) chosen = i;
    }
    if (chosen < 0 && count > 0) chosen = 0;
    if (chosen >= 0) {
        out = {monitors[chosen].x, monitors[chosen].y, monitors[chosen].width, monitors[chosen].height};
    }
    XRRFreeMonitors(monitors);
    return chosen >= 0 && out.width > 0 && out.height > 0;
}

// Older servers: the primary output's CRTC, else the first active CRTC.
bool monitor_from_crtcs(Display* display, Window root, Rect& out) {
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
    if (!resources) return false;
    RRCrtc crtc = None;
    if (RROutput primary = XRRGetOutputPrimary(display, root)) {
        if (XRROutputInfo* output = XRRGetOutputInfo(display, resources, primary)) {
            crtc = output->crtc;
            XRRFreeOutputInfo(output);
        }
    }
    bool found = false;
    for (int i = -1; i < resources->ncrtc && !found; ++i) {
        const RRCrtc candidate = i < 0 ? crtc : resources->crtcs[i];
        if (candidate == None) continue;
        XRRCrtcInfo* info = XRRGetCrtcInfo(display, resources, candidate);
        if (!info) continue;
        if (info->mode != None && info->width > 0 && info->height > 0) {
            out = {info->x, info->y, static_cast<int>(info->width), static_cast<int>(info->height)};
            found = true;
        }
        XRRFreeCrtcInfo(info);
    }
    XRRFreeScreenResources(resources);
    return found;
}

} // namespace

Result<DisplayPtr> open_display() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return make_error(std::string("cannot open X display \"") + XDisplayName(nullptr) + "\"");
    }
    return DisplayPtr(display);
}

ErrorTrap::ErrorTrap(Display* display)
    : display_(display), outer_(innermost_trap), previous_(XSetErrorHandler(&ErrorTrap::on_error)) {
    innermost_trap = this;
}

ErrorTrap::~ErrorTrap() {
    // Requests still in flight must report to this trap, not to whoever is next.
    XSync(display_, False);
    innermost_trap = outer_;
    XSetErrorHandler(previous_);
}

Result<void> ErrorTrap::sync() {
    XSync(display_, False);
    if (failed()) return make_error(first_error_);
    return {};
}

int ErrorTrap::on_error(Display* display, XErrorEvent* event) {
    for (ErrorTrap* trap = innermost_trap; trap; trap = trap->outer_) {
        if (trap->display_ != display) continue;
        if (trap->first_error_.empty()) trap->first_error_ = describe_error(display, *event);
        return 0;
    }
    // Someone else's connection: hand it to the handler that was there first.
    ErrorTrap* outermost = innermost_trap;
    while (outermost && outermost->outer_) outermost = outermost->outer_;
    if (outermost && outermost->previous_) return outermost->previous_(display, event);
    return 0;
}

Rect primary_monitor_rect(Display* display) {
    const Window root = DefaultRootWindow(display);
    const int screen = DefaultScreen(display);
    const Rect whole_root{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
    Rect rect;
    ErrorTrap trap(display);
    const bool found = (randr_at_least(display, 1, 5) && monitor_from_randr15(display, root, rect) && !trap.failed()) ||
                       (randr_at_least(display, 1, 3) && monitor_from_crtcs(display, root, rect) && !trap.failed());
    if (!found) return whole_root;
    // A monitor may reach past the root window (declared so, or while a
    // resize is under way); only the part that has pixels can be grabbed.
    const int left = std::max(rect.x, 0), top = std::max(rect.y, 0);
    const int right = std::min(rect.x + rect.width, whole_root.width);
    const int bottom = std::min(rect.y + rect.height, whole_root.height);
    if (right <= left || bottom <= top) return whole_root;
    return {left, top, right - left, bottom - top};
}

} // namespace zarn::x11
