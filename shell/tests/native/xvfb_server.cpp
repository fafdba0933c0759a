#include "xvfb_server.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace zarn::testing {
namespace {

bool display_taken(int number) {
    struct stat info {};
    const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    return stat(lock.c_str(), &info) == 0 || stat(socket.c_str(), &info) == 0;
}

// Starts Xvfb on `name`; it writes the display number to `ready_fd` once it
// accepts clients, and the descriptor reads end-of-file if it dies first (the
// number taken by a server that was not ours included).
pid_t spawn_xvfb(const std::string& name, const std::string& geometry, const std::vector<std::string>& extra,
                 int ready_fd) {
    std::vector<std::string> args = {"Xvfb", name, "-screen", "0", geometry, "-nolisten", "tcp", "-br", "-noreset",
                                     "-displayfd", std::to_string(ready_fd)};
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

// True once the server reported itself ready (its number and a line feed);
// false when it died or stayed silent for `patience`. The whole line is read:
// a server whose pipe closes before its line feed is written gives up.
bool wait_ready(int ready_fd, std::chrono::milliseconds patience) {
    pollfd ready{ready_fd, POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return false;
        char byte = 0;
        const ssize_t got = read(ready_fd, &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        if (byte == '\n') return true;
    }
}

} // namespace

XvfbServer::XvfbServer(std::string geometry, std::vector<std::string> extra_args) {
    for (int number = 30; number <= 39; ++number) {
        if (display_taken(number)) continue;
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) return;
        const std::string name = ":" + std::to_string(number);
        // The server's end must survive exec; the pipe is made close-on-exec so
        // that no other child of this process inherits it and keeps it open.
        const int server_end = dup(ready[1]);
        const pid_t pid = spawn_xvfb(name, geometry, extra_args, server_end);
        close(server_end);
        close(ready[1]);
        const bool up = pid > 0 && wait_ready(ready[0], std::chrono::seconds(10));
        close(ready[0]);
        if (up) {
            pid_ = pid;
            name_ = name;
            return;
        }
        if (pid < 0) return;
        // Lost a race for this number, or never came up: try the next.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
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
