/*
 * Test plumbing for running programs on a private X display. spawn() and stop() start and end
 * children in their own process groups, and eventually() polls a condition until a deadline.
 * XSession starts Xvfb at 1440x900 on the first free display from :20 to :29, can start openbox
 * and wait until it announces itself, then answers questions about windows, their state, focus,
 * the pointer and pixels, and fakes input through the XTest extension. Title lookups walk the
 * whole tree from the root on each call, so they see windows that come and go between calls.
 */
#include "x_session.hpp"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace zarn::testing {

using namespace std::chrono_literals;

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env, int keep_fd,
            int stderr_fd) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const std::string& e : extra_env) {
        // The key keeps its '=': for "DISPLAY=:20" it is "DISPLAY=", which removes an inherited
        // DISPLAY but not a DISPLAYX. An entry without '=' gives npos+1 = 0, an empty key that
        // matches and drops every earlier variable.
        std::string key = e.substr(0, e.find('=') + 1);
        std::erase_if(env, [&](const std::string& old) { return old.rfind(key, 0) == 0; });
        env.push_back(e);
    }
    pid_t pid = fork();
    // The parent returns the child's pid, or -1 if fork failed.
    if (pid != 0) return pid;
    // Child: its own process group, so stop() ends it and its helpers together,
    // and ended with the test process should that one crash.
    setpgid(0, 0);
    // The child gets SIGTERM when its parent dies.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    int null_fd = open("/dev/null", O_RDWR);
    dup2(null_fd, 0);
    dup2(null_fd, 1);
    // stderr goes to the given descriptor when one is passed, else to /dev/null like stdin and
    // stdout.
    dup2(stderr_fd >= 0 ? stderr_fd : null_fd, 2);
    // Closes every inherited descriptor from 3 to 1023 except keep_fd, so the child keeps only the
    // one it was given; this also drops its copy of null_fd.
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keep_fd) close(fd);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // execvpe searches PATH for argv[0] and uses only the environment built above.
    execvpe(args[0], args.data(), envp.data());
    // Reached only if exec failed; 127 is the shell's usual status for a command that could not
    // run.
    _exit(127);
}

// Waits at most 50 × 50 ms = 2.5 s after SIGTERM, then kills the whole group and blocks until the
// child is reaped.
void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(-pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            kill(-pid, SIGKILL);  // helpers left in the group
            return;
        }
        std::this_thread::sleep_for(50ms);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Polls every 50 ms and checks once more after the deadline, so a zero timeout still checks once
// and a condition met right at the end counts.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return condition();
}

XSession::XSession(WindowManager wm) {
    // Windows of the program under test come and go while the tests walk the
    // tree; a vanished window is an answer, not a reason to exit.
    XSetErrorHandler(+[](Display*, XErrorEvent*) { return 0; });
    for (int n = 20; n <= 29 && !display_; ++n) {
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        struct stat st;
        // A socket or lock file means the number is taken.
        if (stat(socket.c_str(), &st) == 0 || stat(lock.c_str(), &st) == 0) continue;
        name_ = ":" + std::to_string(n);
        // -nolisten tcp keeps the server on its Unix socket only.
        xvfb_ = spawn({"Xvfb", name_, "-screen", "0", "1440x900x24", "-nolisten", "tcp"}, {});
        eventually([&] { return stat(socket.c_str(), &st) == 0; }, 5s);
        if (waitpid(xvfb_, nullptr, WNOHANG) == xvfb_) {  // lost a race for this number
            xvfb_ = -1;
            continue;
        }
        eventually([&] { return (display_ = XOpenDisplay(name_.c_str())) != nullptr; }, 5s);
        if (!display_) {
            stop(xvfb_);
            xvfb_ = -1;
        }
    }
    // No free display: the session stays without a connection.
    if (!display_) return;
    if (wm == WindowManager::Openbox) {
        wm_ = spawn({"openbox", "--sm-disable"}, {"DISPLAY=" + name_});
        // openbox counts as ready once the root's _NET_SUPPORTING_WM_CHECK holds one window; the
        // wait gives up quietly after 5 s.
        Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
        eventually(
            [&] {
                Atom type;
                int format;
                unsigned long items, after;
                unsigned char* data = nullptr;
                bool found = XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False,
                                                XA_WINDOW, &type, &format, &items, &after, &data) == Success &&
                             items == 1;
                if (data) XFree(data);
                return found;
            },
            5s);
    }
}

XSession::~XSession() {
    if (display_) XCloseDisplay(display_);
    // stop() does nothing for a pid of zero or less.
    stop(wm_);
    stop(xvfb_);
}

namespace {

// Prefers the UTF-8 _NET_WM_NAME, read up to 1024 32-bit units, and falls back to WM_NAME; a
// window with neither has an empty title.
std::string title_of(Display* d, Window w) {
    Atom net_name = XInternAtom(d, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(d, w, net_name, 0, 1024, False, utf8, &type, &format, &items, &after, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), items);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// Matches on the class part of WM_CLASS only; both strings are freed whatever the result.
bool is_zarn(Display* d, Window w) {
    XClassHint hint{};
    if (!XGetClassHint(d, w, &hint)) return false;
    bool ours = hint.res_class && std::strcmp(hint.res_class, "Zarn") == 0;
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return ours;
}

// Depth-first from w: a match must also be InputOutput and wider than 10 px, and its children are
// not visited.
void collect(Display* d, Window w, const std::string& title, std::vector<Window>& found) {
    if (is_zarn(d, w) && title_of(d, w) == title) {
        XWindowAttributes attributes;
        // GTK's hidden leader window carries the class too; ours are InputOutput.
        if (XGetWindowAttributes(d, w, &attributes) && attributes.c_class == InputOutput && attributes.width > 10) {
            found.push_back(w);
            return;
        }
    }
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    // A window destroyed meanwhile makes XQueryTree fail, and its branch is skipped.
    if (!XQueryTree(d, w, &root, &parent, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) collect(d, children[i], title, found);
    if (children) XFree(children);
}

}  // namespace

std::optional<Window> XSession::find_by_title(const std::string& title) {
    std::vector<Window> found;
    collect(display_, DefaultRootWindow(display_), title, found);
    if (found.empty()) return std::nullopt;
    // The first match in depth-first tree order.
    return found.front();
}

std::vector<Window> XSession::windows_titled(const std::string& title) {
    std::vector<Window> found;
    collect(display_, DefaultRootWindow(display_), title, found);
    return found;
}

std::vector<XSession::Frame> XSession::frames_titled(const std::string& title) {
    std::vector<Window> found;
    collect(display_, DefaultRootWindow(display_), title, found);
    std::vector<Frame> frames;
    for (Window w : found)
        if (auto f = frame(w)) frames.push_back(*f);
    return frames;
}

// The position is the window's own origin translated to root coordinates, so it is the client
// area, not any frame the window manager adds around it.
std::optional<XSession::Frame> XSession::frame(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return std::nullopt;
    Frame f;
    Window child;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &f.x, &f.y, &child);
    f.width = attributes.width;
    f.height = attributes.height;
    // IsViewable needs the window and all its ancestors mapped.
    f.mapped = attributes.map_state == IsViewable;
    return f;
}

std::optional<XSession::Frame> XSession::frame_of(const std::string& title) {
    auto window = find_by_title(title);
    if (!window) return std::nullopt;
    return frame(*window);
}

unsigned long XSession::pixel(int x, int y) {
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
    // ~0ul marks a failed read and differs from any pixel value of the 24-bit screen.
    if (!image) return ~0ul;
    unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return value;
}

// Sends the WM_DELETE_WINDOW request a window manager's close button sends, straight to the
// window.
void XSession::close_window(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

bool XSession::has_state(Window window, const char* state) {
    Atom property = XInternAtom(display_, "_NET_WM_STATE", False);
    Atom wanted = XInternAtom(display_, state, False);
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    bool found = false;
    // Reads at most 64 atoms of the state list.
    if (XGetWindowProperty(display_, window, property, 0, 64, False, XA_ATOM, &type, &format, &items, &after, &data) ==
            Success && data) {
        auto* atoms = reinterpret_cast<Atom*>(data);
        for (unsigned long i = 0; i < items; ++i) found = found || atoms[i] == wanted;
    }
    if (data) XFree(data);
    return found;
}

std::optional<std::pair<int, int>> XSession::min_size(Window window) {
    XSizeHints hints{};
    long supplied = 0;
    // nullopt when the window has no normal hints or they set no minimum size.
    if (!XGetWMNormalHints(display_, window, &hints, &supplied) || !(hints.flags & PMinSize)) return std::nullopt;
    return std::make_pair(hints.min_width, hints.min_height);
}

std::optional<Window> XSession::active_window() {
    Atom active = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    std::optional<Window> found;
    // A zero window id counts as no active window.
    if (XGetWindowProperty(display_, DefaultRootWindow(display_), active, 0, 1, False, XA_WINDOW, &type, &format,
                           &items, &after, &data) == Success && data && items == 1 && *reinterpret_cast<Window*>(data))
        found = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    return found;
}

std::pair<int, int> XSession::pointer() {
    Window root, child;
    int x = -1, y = -1, wx, wy;
    unsigned int mask;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &x, &y, &wx, &wy, &mask);
    return {x, y};
}

void XSession::move_pointer(int x, int y) {
    // Screen -1 means the current screen; coordinates are absolute on the root.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
}

void XSession::click(int x, int y) {
    move_pointer(x, y);
    // Button 1 down then up at the new position.
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

// Presses Super, Shift and the key, then releases them in reverse order, like a person holding the
// modifiers; an unknown keysym name maps to keycode 0.
void XSession::super_shift(const char* keysym) {
    KeyCode super = XKeysymToKeycode(display_, XStringToKeysym("Super_L"));
    KeyCode shift = XKeysymToKeycode(display_, XStringToKeysym("Shift_L"));
    KeyCode key = XKeysymToKeycode(display_, XStringToKeysym(keysym));
    XTestFakeKeyEvent(display_, super, True, CurrentTime);
    XTestFakeKeyEvent(display_, shift, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
    XTestFakeKeyEvent(display_, shift, False, CurrentTime);
    XTestFakeKeyEvent(display_, super, False, CurrentTime);
    XSync(display_, False);
}

}  // namespace zarn::testing
