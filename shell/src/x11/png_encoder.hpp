#pragma once
// PNG encoding of an 8-bit RGB image with libpng, into memory.
#include <cstdint>
#include <vector>

#include "core/result.hpp"

namespace zarn::x11 {

// `rgb` holds `height` rows of `width` * 3 bytes, top row first.
Result<std::vector<std::uint8_t>> encode_png_rgb(const std::uint8_t* rgb, int width, int height);

} // namespace zarn::x11
