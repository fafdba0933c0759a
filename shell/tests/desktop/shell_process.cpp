/*
 * Starts the program under test as a child process with a fresh temporary home and a Unix socket
 * pair as its control channel, then talks to it in newline-delimited JSON. The constructor keeps
 * one socket end in fd_ and passes the number of the other through ZARN_TEST_CONTROL_FD. request()
 * stamps each message with a rising id and reads lines into buffer_ until the reply with that id
 * shows up; eval(), committed() and wait_ready() are built on it. The destructor closes the
 * channel first, gives the program three seconds to exit, then ends its process group and deletes
 * the home folder.
 */
#include "shell_process.hpp"

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace zarn::testing {

using namespace std::chrono_literals;

ShellProcess::ShellProcess(const XSession& x, std::vector<std::string> extra_env,
                           const std::function<void(const std::string& home)>& prepare,
                           const std::vector<std::string>& arguments) {
    int pair[2];
    // On failure fd_ and pid_ stay -1, so running() is false and request() fails at its send.
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) return;
    fd_ = pair[0];
    char home_template[] = "/tmp/zarn-shell-test-XXXXXX";
    home_ = mkdtemp(home_template);
    // A fresh profile per run: no stored token, no leftovers of other tests.
    std::vector<std::string> env{"DISPLAY=" + x.name(),
                                 "ZARN_TEST_CONTROL_FD=" + std::to_string(pair[1]),
                                 "HOME=" + home_,
                                 "XDG_DATA_HOME=" + home_ + "/data",
                                 "XDG_CACHE_HOME=" + home_ + "/cache",
                                 "XDG_CONFIG_HOME=" + home_ + "/config",
                                 "GDK_BACKEND=x11",
                                 "NO_AT_BRIDGE=1"};
    // Extra entries come last, and spawn() lets a later entry replace an earlier one with the same
    // name, so a test can override these defaults.
    env.insert(env.end(), extra_env.begin(), extra_env.end());
    // Runs before spawning, so whatever prepare writes into the home is in place when the program
    // first reads it.
    if (prepare) prepare(home_);
    std::vector<std::string> argv{ZARN_EXECUTABLE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // pair[1] is the one descriptor spawn() leaves open in the child, matching the number given in
    // ZARN_TEST_CONTROL_FD.
    pid_ = spawn(argv, env, pair[1]);
    // Closing the parent's copy leaves the child holding the only other end, so a read on fd_
    // returns 0 once the program exits.
    close(pair[1]);
}

ShellProcess::~ShellProcess() {
    if (fd_ >= 0) close(fd_);  // the program quits when its channel closes
    if (pid_ > 0) {
        bool gone = eventually([&] { return waitpid(pid_, nullptr, WNOHANG) == pid_; }, 3s);
        // Still alive after three seconds: stop() sends SIGTERM, then SIGKILL, to the whole group
        // and reaps the program.
        if (!gone) stop(pid_);
        else kill(-pid_, SIGKILL);  // WebKit helpers left in the group
    }
    if (!home_.empty()) std::filesystem::remove_all(home_);
}

// waitpid with WNOHANG returns 0 while the child lives; once it has been reaped, later calls
// return -1 and this stays false.
bool ShellProcess::running() { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

Reply ShellProcess::request(nlohmann::json request, std::chrono::milliseconds timeout) {
    // Ids start at 1 and only rise, so a late reply to an earlier request that timed out carries a
    // smaller id and is dropped below.
    request["id"] = ++next_id_;
    std::string line = request.dump() + "\n";
    // MSG_NOSIGNAL: a program that died must fail this test, not end the
    // whole test run with SIGPIPE.
    if (send(fd_, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
        return {false, {}, "the program is gone"};
    auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        std::size_t newline;
        while ((newline = buffer_.find('\n')) != std::string::npos) {
            // Parsing without exceptions gives a discarded value for a malformed line; is_object()
            // rejects it, so such a line is skipped rather than thrown.
            auto reply = nlohmann::json::parse(buffer_.substr(0, newline), nullptr, false);
            buffer_.erase(0, newline + 1);
            if (!reply.is_object() || reply.value("id", -1) != next_id_) continue;
            // Missing fields fall back to ok=false, a null value and an empty error.
            return {reply.value("ok", false), reply.value("value", nlohmann::json()), reply.value("error", "")};
        }
        pollfd p{fd_, POLLIN, 0};
        // The 100 ms poll bounds each wait so the deadline is checked again; with a 10 s timeout
        // that is at most about a hundred idle rounds.
        if (poll(&p, 1, 100) <= 0) continue;
        char chunk[4096];
        ssize_t n = read(fd_, chunk, sizeof chunk);
        // 0 means the program closed its end, -1 a read error.
        if (n <= 0) return {false, {}, "the program closed its channel"};
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
    return {false, {}, "timed out"};
}

Reply ShellProcess::eval(const std::string& window, const std::string& body) {
    return request({{"op", "eval"}, {"window", window}, {"script", body}});
}

std::string ShellProcess::committed(const std::string& window) {
    Reply r = request({{"op", "committed"}, {"window", window}});
    // A failed request or a non-string value gives an empty string.
    return r.ok && r.value.is_string() ? r.value.get<std::string>() : std::string{};
}

// Each round asks all three windows; one that is not complete or lacks __ZARN_SHELL__ fails the
// round, and eventually() retries after 50 ms until the timeout. A single eval may itself take up
// to its 10 s request timeout.
bool ShellProcess::wait_ready(std::chrono::milliseconds timeout) {
    return eventually(
        [&] {
            for (const char* label : {"main", "overlay", "draw"}) {
                Reply r = eval(label, "return document.readyState === 'complete' && !!window.__ZARN_SHELL__;");
                if (!r.ok || r.value != true) return false;
            }
            return true;
        },
        timeout);
}

}  // namespace zarn::testing
