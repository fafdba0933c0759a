#include "core/overlay_region.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace zarn {
namespace {

// Shadow blur and the pulse's scale-up reach this far past a shape's outline.
constexpr double kMargin = 16;
constexpr double kPillHeight = 26;

double number_or(const nlohmann::json& record, const char* key, double fallback) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_number()) return fallback;
    double value = it->get<double>();
    return value == 0 ? fallback : value;
}

std::string text_of(const nlohmann::json& record) {
    auto it = record.find("text");
    return (it != record.end() && it->is_string()) ? it->get<std::string>() : std::string{};
}

// Counted in characters (code points), as the page counts them.
double pill_width(const std::string& text) {
    std::size_t chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    return std::max(44.0, static_cast<double>(chars) * 8.2 + 20);
}

struct Box {
    double left, top, right, bottom;
    void include(double l, double t, double r, double b) {
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    }
};

// Shapes come from page script unchecked: 1e300 is a valid JSON number. Far
// beyond any screen, yet small enough that the int arithmetic cannot overflow.
constexpr double kFarthest = 1 << 24;

int to_int(double value) { return static_cast<int>(std::clamp(value, -kFarthest, kFarthest)); }

Rect to_rect(const Box& b) {
    int x = to_int(std::floor(b.left - kMargin));
    int y = to_int(std::floor(b.top - kMargin));
    int r = to_int(std::ceil(b.right + kMargin));
    int bt = to_int(std::ceil(b.bottom + kMargin));
    return {x, y, r - x, bt - y};
}

}  // namespace

std::vector<Rect> shape_bounds(const nlohmann::json& shapes) {
    std::vector<Rect> rects;
    if (!shapes.is_array()) return rects;
    for (const auto& record : shapes) {
        if (!record.is_object()) continue;
        auto xi = record.find("x");
        auto yi = record.find("y");
        if (xi == record.end() || yi == record.end() || !xi->is_number() || !yi->is_number()) continue;
        double x = xi->get<double>();
        double y = yi->get<double>();
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        std::string kind = record.contains("kind") && record["kind"].is_string()
                               ? record["kind"].get<std::string>()
                               : std::string{};
        std::string text = text_of(record);
        Box box{x, y, x, y};
        if (kind == "box") {
            double w = number_or(record, "w", 200);
            double h = number_or(record, "h", 60);
            box.include(x, y, x + w, y + h);
            if (!text.empty()) box.include(x, y - 10, x + pill_width(text), y - 10 + kPillHeight);
        } else if (kind == "dot") {
            box = {x - 10, y - 10, x + 10, y + 10};
        } else if (kind == "label") {
            box.include(x, y, x + pill_width(text), y + kPillHeight);
        } else {  // arrow: tail up-left of the tip, ring around the tip
            box = {x - 90, y - 70, x + 7, y + 7};
            if (!text.empty()) box.include(x - 96, y - 92, x - 96 + pill_width(text), y - 92 + kPillHeight);
        }
        rects.push_back(to_rect(box));
    }
    return rects;
}

}  // namespace zarn
