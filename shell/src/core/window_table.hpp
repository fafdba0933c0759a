#pragma once
// The four windows the shell creates at launch, in creation order. Every column
// is data so that each backend honours the same table.
//
// Settings shared by all four and therefore not columns: maximizable,
// minimizable and closable; neither full-screen nor maximised at launch; no
// fixed position; not on all workspaces; not hidden from screen capture;
// standard title bar with the title shown; no forced colour scheme; dropping
// files onto the page allowed.
#include <array>
#include <optional>
#include <string_view>

namespace zarn {

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

enum class Centred { No, Yes };
enum class Resizable { No, Yes };
enum class Decorations { No, Yes };
enum class Transparent { No, Yes };
enum class AlwaysOnTop { No, Yes };
enum class SkipTaskbar { No, Yes };
enum class VisibleAtLaunch { No, Yes };
enum class FocusAtCreation { No, Yes };
enum class Shadow { No, Yes };

struct WindowSpec {
    std::string_view label;
    std::string_view title;
    std::string_view route;
    Size size;  // logical points
    std::optional<Size> min_size;
    Centred centred;
    Resizable resizable;
    Decorations decorations;
    Transparent transparent;
    AlwaysOnTop always_on_top;
    SkipTaskbar skip_taskbar;
    VisibleAtLaunch visible_at_launch;
    FocusAtCreation focus_at_creation;
    Shadow shadow;
};

namespace labels {
inline constexpr std::string_view kSplash = "splash";
inline constexpr std::string_view kMain = "main";
inline constexpr std::string_view kOverlay = "overlay";  // the quick-ask panel
inline constexpr std::string_view kDraw = "draw";        // the screen overlay
}  // namespace labels

// clang-format off
inline constexpr std::array<WindowSpec, 4> kWindowTable{{
    {labels::kSplash, "Zarn", "/splash", {440, 320}, std::nullopt,
     Centred::Yes, Resizable::No, Decorations::No, Transparent::Yes, AlwaysOnTop::Yes,
     SkipTaskbar::Yes, VisibleAtLaunch::Yes, FocusAtCreation::Yes, Shadow::Yes},
    {labels::kMain, "Zarn", "/companion", {1200, 800}, Size{900, 600},
     Centred::No, Resizable::Yes, Decorations::Yes, Transparent::No, AlwaysOnTop::No,
     SkipTaskbar::No, VisibleAtLaunch::No, FocusAtCreation::Yes, Shadow::Yes},
    {labels::kOverlay, "Zarn Overlay", "/overlay", {640, 420}, std::nullopt,
     Centred::Yes, Resizable::Yes, Decorations::No, Transparent::Yes, AlwaysOnTop::Yes,
     SkipTaskbar::Yes, VisibleAtLaunch::No, FocusAtCreation::Yes, Shadow::Yes},
    {labels::kDraw, "Zarn Draw", "/draw", {1440, 900}, std::nullopt,
     Centred::No, Resizable::No, Decorations::No, Transparent::Yes, AlwaysOnTop::Yes,
     SkipTaskbar::Yes, VisibleAtLaunch::No, FocusAtCreation::No, Shadow::No},
}};
// clang-format on

}  // namespace zarn
