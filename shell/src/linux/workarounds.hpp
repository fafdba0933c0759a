#pragma once
// Platform quirks, each with its reason, in one place.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <cstdlib>

#include "core/platform.hpp"

namespace zarn::gtk::workarounds {

inline void before_gtk_init() {
    // The shell's input synthesis, capture, click-through and global shortcuts
    // are X11 facilities; under Wayland the windows go through XWayland.
    gdk_set_allowed_backends("x11");
    // WebKitGTK's DMA-BUF renderer shows blank pages on X servers without
    // GPU buffer sharing (Xvfb, some remote desktops, older NVIDIA drivers).
    // Remove once WebKitGTK falls back to shared-memory rendering by itself.
    setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 0);
}

// keybinder 0.3 grabs Super+Shift+D correctly but then compares the key's
// shifted keyval ("D") with the bound one ("d") and drops the press, so a
// shortcut of Shift and a letter never fires. Its grab stays; the press is
// recognised here by key code and modifiers. Remove once keybinder matches
// shifted letters.
inline bool keybinder_misses_shifted_letters(const Shortcut& shortcut) {
    return shortcut.key == ShortcutKey::D && (shortcut.modifiers & static_cast<unsigned>(Modifier::Shift));
}

inline bool is_shifted_letter_press(const XKeyEvent& key, const Shortcut& shortcut) {
    Display* display = key.display;
    if (key.keycode != XKeysymToKeycode(display, XK_d)) return false;
    // Caps Lock and Num Lock do not change which shortcut was meant.
    unsigned state = key.state & (ShiftMask | ControlMask | Mod1Mask | Mod4Mask);
    unsigned wanted = 0;
    if (shortcut.modifiers & static_cast<unsigned>(Modifier::Shift)) wanted |= ShiftMask;
    if (shortcut.modifiers & static_cast<unsigned>(Modifier::Super)) wanted |= Mod4Mask;
    return state == wanted;
}

}  // namespace zarn::gtk::workarounds
