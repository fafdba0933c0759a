#include "core/capture_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "core/base64.hpp"

namespace zarn {
namespace {

constexpr const char* kBundleId = "ai.zarnhq.desktop";
constexpr const char* kCaptureFileName = "zarn-screen.png";

std::string system_error_text(int error_number) {
    return std::generic_category().message(error_number);
}

// The base-directory convention ignores empty and relative values.
const char* absolute_env(const char* name) {
    const char* value = std::getenv(name);
    return (value && value[0] == '/') ? value : nullptr;
}

// Reads the whole file through one descriptor so the bytes and the error both
// come from the same open.
Result<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return make_error(system_error_text(errno));
    std::vector<std::uint8_t> bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error_number = errno;
            ::close(fd);
            return make_error(system_error_text(error_number));
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ::close(fd);
    return bytes;
}

} // namespace

Result<std::filesystem::path> capture_directory() {
    if (const char* cache = absolute_env("XDG_CACHE_HOME")) {
        return std::filesystem::path(cache) / kBundleId;
    }
    if (const char* home = absolute_env("HOME")) {
        return std::filesystem::path(home) / ".cache" / kBundleId;
    }
    return make_error("cannot locate the user's cache folder: neither XDG_CACHE_HOME nor HOME is set");
}

Result<std::string> capture_to_base64(const std::filesystem::path& directory,
                                      const CaptureWriter& write_capture) {
    std::error_code error;
    // std::filesystem creates folders with mode 0777, leaving the rest to the umask.
    std::filesystem::create_directories(directory, error);
    if (error) return make_error(error.message());

    const std::filesystem::path file = directory / kCaptureFileName;
    // The previous capture's file goes first, so whatever is read below can only
    // have been written by this run's writer.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        return make_error(system_error_text(errno));
    }
    if (auto written = write_capture(file); !written) return written.error();

    auto bytes = read_whole_file(file);
    if (!bytes) return bytes.error();
    return base64_encode(bytes.value());
}

} // namespace zarn
