/*
 * Reads back what a capture returns: base64 text becomes bytes, and the bytes become either the
 * size a PNG states or its RGB pixels. png_header only checks the fixed layout of the signature
 * and the first chunk, while decode_png goes through libpng's simplified API. Each function
 * answers nullopt for input it cannot read.
 */
#include "png_probe.hpp"

#include <png.h>

#include <array>
#include <cstring>

namespace zarn::testing {

// Decoding is strict: the length must be a multiple of four, and '=' may appear only in the last
// group at its third or fourth place, with no data character after it. For example, "QQ==" gives
// the group 0x410000 and so the single byte 0x41.
std::optional<std::vector<std::uint8_t>> base64_decode(const std::string& text) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t group = 0;
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            const auto index = alphabet.find(c);
            if (index == std::string::npos || padding) return std::nullopt;
            group = (group << 6) | static_cast<std::uint32_t>(index);
        }
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(group));
    }
    return out;
}

std::optional<PngHeader> png_header(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::array<std::uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Bytes 8 to 11 hold the first chunk's length, 12 to 15 its type, 16 to 19 the width and 20 to
    // 23 the height, all big-endian, which is why at least 24 bytes are needed.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), signature.data(), 8) != 0) return std::nullopt;
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const auto big_endian = [&](std::size_t at) {
        return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
               (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
    };
    return PngHeader{big_endian(16), big_endian(20)};
}

std::optional<DecodedPng> decode_png(const std::vector<std::uint8_t>& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    // The format is set after begin_read, so libpng converts any colour type to three bytes per
    // pixel. A stride of 0 means rows are packed, matching the width times 3 that at() assumes.
    image.format = PNG_FORMAT_RGB;
    DecodedPng decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return decoded;
}

} // namespace zarn::testing
