#pragma once
// A private X server for one test binary: Xvfb on the first free display
// between :30 and :39, killed when the binary ends. Tests then do not depend
// on (or disturb) whatever DISPLAY the caller had.
#include <sys/types.h>

#include <string>
#include <vector>

namespace zarn::testing {

class XvfbServer {
public:
    // Extra arguments go to Xvfb (for example "-extension", "XTEST").
    explicit XvfbServer(std::string geometry = "1440x900x24", std::vector<std::string> extra_args = {});
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool running() const { return pid_ > 0; }
    const std::string& name() const { return name_; }  // ":3N"

private:
    pid_t pid_ = -1;
    std::string name_;
};

// Points DISPLAY at another server for the lifetime of the object.
class ScopedDisplay {
public:
    explicit ScopedDisplay(const std::string& name);
    ~ScopedDisplay();

private:
    std::string previous_;
    bool had_previous_ = false;
};

} // namespace zarn::testing
