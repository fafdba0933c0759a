/*
 * Serves the web client compiled into the program: it turns a request path into the bytes of one
 * bundle file. lookup_bundle passes the raw path to clean_path, which cuts off the query,
 * percent-decodes the rest and refuses unsafe segments. It then maps "/" to the entry page,
 * searches the entries linearly and falls back to the entry page when nothing matches. Finally it
 * brotli-decodes the entry into a buffer of the recorded size. mime_type_for chooses the content
 * type from the served file's extension.
 */
#include "core/bundle.hpp"

#include <algorithm>
#include <optional>

#include <brotli/decode.h>

namespace zarn {
namespace {

// Returns -1 for any character that is not a hex digit, in either case.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> percent_decode(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out.push_back(in[i]);
            continue;
        }
        // A '%' needs two more characters: "%4" at the end is refused, while "%41" decodes to 'A'.
        if (i + 2 >= in.size()) return std::nullopt;
        int hi = hex_value(in[i + 1]);
        int lo = hex_value(in[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Decoding can produce any byte, including NUL or '/', which is why clean_path checks the
        // decoded text; "%2e%2e" becomes "..".
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return out;
}

// Decoded once, then checked segment by segment: nothing that a file system
// would read as "up", "here" or a separator of another platform gets through.
std::optional<std::string> clean_path(std::string_view raw) {
    // The query and fragment are cut off before decoding, so an encoded "%3F" stays part of the
    // path.
    raw = raw.substr(0, std::min(raw.find_first_of("?#"), raw.size()));
    std::optional<std::string> decoded = percent_decode(raw);
    if (!decoded) return std::nullopt;
    const std::string& path = *decoded;
    if (path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) return std::nullopt;
    std::size_t start = 0;
    // The `<=` also checks the segment after the last slash. Empty segments from "//" pass, but
    // "/a/../b" is refused at "..".
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string_view segment(path.data() + start, end - start);
        if (segment == ".." || segment == ".") return std::nullopt;
        start = end + 1;
    }
    // A path without a leading slash gets one: "index.html" becomes "/index.html".
    if (path.empty() || path.front() != '/') return "/" + path;
    return path;
}

const BundleEntry* find(std::span<const BundleEntry> bundle, std::string_view path) {
    // An exact, case-sensitive comparison of paths; the first match wins.
    auto it = std::find_if(bundle.begin(), bundle.end(), [&](const BundleEntry& e) { return e.path == path; });
    return it == bundle.end() ? nullptr : &*it;
}

bool ends_with(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

std::string_view mime_type_for(std::string_view path) {
    struct Type {
        std::string_view extension;
        std::string_view mime;
    };
    static constexpr Type kTypes[] = {
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".map", "application/json"},
        {".webmanifest", "application/manifest+json"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".gif", "image/gif"},
        {".webp", "image/webp"},
        {".ico", "image/x-icon"},
        {".woff2", "font/woff2"},
        {".woff", "font/woff"},
        {".ttf", "font/ttf"},
        {".otf", "font/otf"},
        {".txt", "text/plain; charset=utf-8"},
        {".wasm", "application/wasm"},
    };
    // The extension is matched as a suffix in table order and case-sensitively: "app.js.map" gets
    // JSON, while "logo.PNG" falls through to octet-stream.
    for (const Type& type : kTypes)
        if (ends_with(path, type.extension)) return type.mime;
    return "application/octet-stream";
}

BundleResponse lookup_bundle(std::span<const BundleEntry> bundle, std::string_view request_path) {
    BundleResponse response;
    std::optional<std::string> path = clean_path(request_path);
    if (!path) {
        response.status = BundleStatus::HostilePath;
        return response;
    }
    // The bare root is answered with the entry page.
    if (*path == "/") path = std::string(kEntryPage);
    const BundleEntry* entry = find(bundle, *path);
    // Any unknown path gets the entry page; served_path tells the caller which file was actually
    // answered.
    if (!entry) entry = find(bundle, kEntryPage);
    if (!entry) {
        response.status = BundleStatus::Missing;
        return response;
    }
    response.served_path = std::string(entry->path);
    response.mime = std::string(mime_type_for(entry->path));
    // The output buffer gets the recorded decoded size. An entry of size zero skips decoding and
    // returns Ok with no bytes.
    response.data.resize(entry->size);
    std::size_t decoded_size = entry->size;
    if (entry->size > 0) {
        BrotliDecoderResult result = BrotliDecoderDecompress(entry->compressed_size, entry->compressed,
                                                             &decoded_size, response.data.data());
        // If the decoder fails or the length differs from the recorded size, the whole response is
        // reset, so a Corrupt result carries no partial data.
        if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded_size != entry->size) {
            response = {};
            response.status = BundleStatus::Corrupt;
        }
    }
    return response;
}

}  // namespace zarn
