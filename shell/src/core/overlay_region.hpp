#pragma once
// Where the drawing page paints each shape, with room for shadow, stroke and the
// pulse animation. Used to limit the screen overlay to its shapes when the
// screen cannot show a transparent window, so the rest of the desktop stays
// visible instead of turning black.
#include <vector>

#include <nlohmann/json.hpp>

#include "core/platform.hpp"

namespace zarn {

// A payload that is not an array, or records without numeric x and y, paint
// nothing the shell can place and yield no rectangle.
std::vector<Rect> shape_bounds(const nlohmann::json& shapes);

}  // namespace zarn
