#pragma once
// The names press_key accepts, resolved without touching any platform API.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/result.hpp"

namespace zarn {

enum class NamedKey { Return, Tab, Space, Backspace, Escape, ForwardDelete, Left, Right, Down, Up };

// Either a key of the fixed table or one Unicode code point to be found in the
// current keyboard layout.
using KeyChoice = std::variant<NamedKey, char32_t>;

// Fails with "unknown key " followed by the name for anything the table does not
// accept (the empty name included). Matching is exact and case-sensitive.
Result<KeyChoice> resolve_key(std::string_view name);

// Strict UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
// Nothing for malformed text. Shared by key names and typed text.
std::optional<std::u32string> decode_utf8(std::string_view text);

// Appends one code point as UTF-8 (the caller passes a valid code point).
void append_utf8(std::string& out, char32_t c);

} // namespace zarn
