#pragma once
// Who the program is. Fixed at build time; the desktop shell has no
// configuration file of its own.
#include <array>
#include <string_view>

namespace zarn {

struct AppIdentity {
    std::string_view product_name;
    std::string_view version;
    std::string_view bundle_id;
    std::array<std::string_view, 4> icons;
};

inline constexpr AppIdentity kIdentity{
    "Zarn",
    "0.1.0",
    "ai.zarnhq.desktop",
    {"icons/32x32.png", "icons/128x128.png", "icons/512x512.png", "icons/128x128@2x.png"},
};

} // namespace zarn
