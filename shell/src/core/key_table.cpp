// press_key's name table. Named keys first (exact, case-sensitive); otherwise
// the name must be exactly one Unicode code point in well-formed UTF-8.
#include "core/key_table.hpp"

#include <array>
#include <utility>

namespace zarn {
namespace {

constexpr std::array<std::pair<std::string_view, NamedKey>, 17> kNamedKeys{{
    {"Return", NamedKey::Return},
    {"Enter", NamedKey::Return},
    {"Tab", NamedKey::Tab},
    {"Space", NamedKey::Space},
    {"space", NamedKey::Space},
    {"Backspace", NamedKey::Backspace},
    {"Escape", NamedKey::Escape},
    {"Esc", NamedKey::Escape},
    {"Delete", NamedKey::ForwardDelete},
    {"ArrowLeft", NamedKey::Left},
    {"Left", NamedKey::Left},
    {"ArrowRight", NamedKey::Right},
    {"Right", NamedKey::Right},
    {"ArrowDown", NamedKey::Down},
    {"Down", NamedKey::Down},
    {"ArrowUp", NamedKey::Up},
    {"Up", NamedKey::Up},
}};

} // namespace

Result<KeyChoice> resolve_key(std::string_view name) {
    for (const auto& [accepted, key] : kNamedKeys) {
        if (name == accepted) return KeyChoice{key};
    }
    // Exactly one code point: "é" precomposed is a key, "e" + U+0301 is not.
    if (const auto characters = decode_utf8(name); characters && characters->size() == 1) {
        return KeyChoice{characters->front()};
    }
    return make_error("unknown key " + std::string(name));
}

std::optional<std::u32string> decode_utf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t value = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1, value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, value = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, value = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, value = lead & 0x07, smallest = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if ((byte & 0xC0) != 0x80) return std::nullopt;
            value = (value << 6) | (byte & 0x3F);
        }
        if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
        out.push_back(value);
        i += length;
    }
    return out;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace zarn
