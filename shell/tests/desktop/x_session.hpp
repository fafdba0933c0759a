#pragma once
// A private X server (Xvfb on a display between :20 and :29) with an optional
// window manager, and the Xlib reads and XTest input the tests check with.
#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zarn::testing {

enum class WindowManager { Bare, Openbox };

class XSession {
public:
    explicit XSession(WindowManager wm);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool ok() const { return display_ != nullptr; }
    const std::string& name() const { return name_; }  // ":23"
    Display* display() const { return display_; }

    struct Frame {
        int x = 0, y = 0, width = 0, height = 0;
        bool mapped = false;
    };
    // The shell's top-level window with this exact title, if it exists.
    std::optional<Window> find_by_title(const std::string& title);
    std::optional<Frame> frame(Window window);
    std::optional<Frame> frame_of(const std::string& title);
    // "Zarn" names both the splash and the main window.
    std::vector<Frame> frames_titled(const std::string& title);
    std::vector<Window> windows_titled(const std::string& title);

    unsigned long pixel(int x, int y);
    void close_window(Window window);
    std::optional<Window> active_window();  // _NET_ACTIVE_WINDOW
    bool has_state(Window window, const char* state);  // _NET_WM_STATE_ABOVE…
    std::optional<std::pair<int, int>> min_size(Window window);  // WM_DELETE_WINDOW, as a close button sends  // what the screen shows there
    std::pair<int, int> pointer();
    void move_pointer(int x, int y);
    void click(int x, int y);
    void super_shift(const char* keysym);  // Super+Shift+<key>, pressed and released

private:
    pid_t xvfb_ = -1;
    pid_t wm_ = -1;
    std::string name_;
    Display* display_ = nullptr;
};

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env, int keep_fd = -1,
            int stderr_fd = -1);
void stop(pid_t pid);

// Polls `condition` until it holds or `timeout` passes.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

}  // namespace zarn::testing
