/*
 * Two scope guards for tests. TempDir makes a unique directory and removes it with its contents
 * when destroyed. ScopedEnv changes one environment variable and then restores its earlier value,
 * or its absence. Both refuse copies, so each cleanup runs only once.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zarn::testing {

// A fresh folder under /tmp, removed with everything in it afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarn-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer itself, which is why the pattern is a writable
        // std::string rather than a literal.
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ignored;
        // Owner permissions are added back first so that a test which made the directory read-only
        // can still have it removed. Errors go into ignored, so the destructor never throws.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sets (or, with nullptr, removes) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // had_ records whether the variable existed, since an absent variable and an empty one
        // differ and the destructor must restore whichever it was.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { had_ ? setenv(name_.c_str(), old_.c_str(), 1) : unsetenv(name_.c_str()); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::string old_;
    bool had_ = false;
};

} // namespace zarn::testing
