#pragma once
// Reading back what the capture produced: base64 to bytes, PNG to pixels.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zarn::testing {

std::optional<std::vector<std::uint8_t>> base64_decode(const std::string& text);

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // height rows of width * 3 bytes

    struct Pixel {
        int r, g, b;
        bool operator==(const Pixel&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Pixel& p) {
            return out << "rgb(" << p.r << ", " << p.g << ", " << p.b << ")";
        }
    };
    Pixel at(int x, int y) const {
        const auto i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// The size as the IHDR chunk states it, read without a PNG library.
struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};
std::optional<PngHeader> png_header(const std::vector<std::uint8_t>& bytes);

std::optional<DecodedPng> decode_png(const std::vector<std::uint8_t>& bytes);

} // namespace zarn::testing
