#include "xvfb_server.hpp"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace zarn::testing {
namespace {

bool display_taken(int number) {
    struct stat info {};
    const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    return stat(lock.c_str(), &info) == 0 || stat(socket.c_str(), &info) == 0;
}

bool answers(const std::string& name) {
    Display* display = XOpenDisplay(name.c_str());
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

pid_t spawn_xvfb(const std::string& name, const std::string& geometry, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"Xvfb", name, "-screen", "0", geometry, "-nolisten", "tcp", "-br", "-noreset"};
    args.insert(args.end(), extra.begin(), extra.end());
    const pid_t pid = fork();
    if (pid == 0) {
        // A test binary that dies (a crash, a closed pipe) takes its server along.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // Xvfb's own chatter would drown the test output.
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execvp("Xvfb", argv.data());
        _exit(127);
    }
    return pid;
}

} // namespace

XvfbServer::XvfbServer(std::string geometry, std::vector<std::string> extra_args) {
    for (int number = 30; number <= 39; ++number) {
        if (display_taken(number)) continue;
        const std::string name = ":" + std::to_string(number);
        const pid_t pid = spawn_xvfb(name, geometry, extra_args);
        if (pid < 0) return;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool exited = false;
        while (std::chrono::steady_clock::now() < deadline) {
            if (answers(name)) {
                pid_ = pid;
                name_ = name;
                return;
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                exited = true;  // lost a race for this number: try the next
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!exited) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
}

XvfbServer::~XvfbServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

ScopedDisplay::ScopedDisplay(const std::string& name) {
    if (const char* current = std::getenv("DISPLAY")) {
        previous_ = current;
        had_previous_ = true;
    }
    setenv("DISPLAY", name.c_str(), 1);
}

ScopedDisplay::~ScopedDisplay() {
    if (had_previous_) {
        setenv("DISPLAY", previous_.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

} // namespace zarn::testing
