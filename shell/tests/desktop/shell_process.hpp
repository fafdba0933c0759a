#pragma once
// The real zarn program on the test's X server, with the test end of its
// control channel: load pages and run page script in its windows.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/types.h>

#include "x_session.hpp"

namespace zarn::testing {

struct Reply {
    bool ok = false;
    nlohmann::json value;
    std::string error;
};

class ShellProcess {
public:
    // `extra_env` adds to the program's environment (ZARN_STARTUP_FALLBACK_MS…).
    // `prepare` may fill the fresh home folder before the program starts.
    // `arguments` follow the program's name on its command line.
    ShellProcess(const XSession& x, std::vector<std::string> extra_env = {},
                 const std::function<void(const std::string& home)>& prepare = {},
                 const std::vector<std::string>& arguments = {});
    ~ShellProcess();

    // Waits until every window has loaded a page of ours.
    bool wait_ready(std::chrono::milliseconds timeout = std::chrono::seconds(20));

    Reply request(nlohmann::json request, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Runs the body of an async function in the window's page.
    Reply eval(const std::string& window, const std::string& body);
    std::string committed(const std::string& window);
    bool running();

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    int next_id_ = 0;
    std::string buffer_;
    std::string home_;
};

}  // namespace zarn::testing
