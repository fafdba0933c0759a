#pragma once
// System-wide shortcuts. Super stands in for the Command key on Linux.
#include <array>

#include "core/platform.hpp"

namespace zarn {

enum class ShortcutAction { ToggleOverlay, RunTestDrive };

struct ShortcutBinding {
    Shortcut shortcut;
    ShortcutAction action;
};

// Registered in this order at set-up.
inline constexpr std::array<ShortcutBinding, 2> kShortcutTable{{
    {{Modifier::Super | Modifier::Shift, ShortcutKey::Space}, ShortcutAction::ToggleOverlay},
    {{Modifier::Super | Modifier::Shift, ShortcutKey::D}, ShortcutAction::RunTestDrive},
}};

}  // namespace zarn
