#pragma once
// The web client compiled into the program, served to the windows. A request
// becomes plain data (status, MIME type, bytes) without touching WebKit, and no
// request path ever reaches the file system: the bundle is only memory.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

struct BundleEntry {
    std::string_view path;  // "/index.html", "/assets/index-XXXX.js"
    const std::uint8_t* compressed;  // brotli
    std::size_t compressed_size;
    std::size_t size;  // decoded
};

// Generated at build time from the built web client.
std::span<const BundleEntry> bundled_web_client();

enum class BundleStatus {
    Ok,
    HostilePath,  // "..", ".", NUL, backslash or a broken escape: refused
    Missing,      // no entry page in this build
    Corrupt,      // stored bytes do not decode
};

struct BundleResponse {
    BundleStatus status = BundleStatus::Ok;
    std::string served_path;  // the bundle file answered
    std::string mime;
    std::vector<std::uint8_t> data;
};

inline constexpr std::string_view kEntryPage = "/index.html";

// `request_path` is the path of the request URI as sent (percent-encoded).
// A path that names no bundle file is answered with the entry page, so the
// web client's router picks the screen.
BundleResponse lookup_bundle(std::span<const BundleEntry> bundle, std::string_view request_path);

std::string_view mime_type_for(std::string_view path);

}  // namespace zarn
