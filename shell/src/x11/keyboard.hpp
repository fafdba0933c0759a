#pragma once
// Finds the key strokes that produce a character or key symbol on the keyboard
// as it is right now (layout, group, locked modifiers), and borrows spare
// keycodes for what no key produces.
#include <X11/Xlib.h>
#include <X11/XKBlib.h>

#include <map>
#include <optional>
#include <vector>

#include "core/result.hpp"

namespace zarn::x11 {

// What is wanted: a key symbol (Return, Left, ...) or the character it types.
struct KeyTarget {
    KeySym keysym = NoSymbol;  // matched exactly when `character` is 0
    char32_t character = 0;    // matched through the layout's keysym-to-Unicode meaning

    static KeyTarget symbol(KeySym keysym) { return {keysym, 0}; }
    static KeyTarget of_character(char32_t character);
};

struct KeyStroke {
    KeyCode code = 0;
    bool with_shift = false;
};

enum class AllowShift { No, Yes };

class Keyboard {
public:
    explicit Keyboard(Display* display);
    ~Keyboard();  // gives every borrowed keycode back
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // A key of the current layout, if pressing it (with Shift when allowed)
    // produces the target under the keyboard's present state.
    std::optional<KeyStroke> find(const KeyTarget& target, AllowShift allow_shift) const;

    // How many keysyms one round of lending can cover.
    std::size_t spare_keycodes() const { return spare_.size(); }

    // Maps one spare keycode to each keysym (at most spare_keycodes() of them)
    // before any of them is typed: a client that sees the first key of the
    // round then fetches a mapping that already holds the whole round.
    // Keysyms lent earlier in the round keep their keycode.
    void lend(const std::vector<KeySym>& keysyms);
    std::optional<KeyStroke> lent(KeySym keysym) const;

    // Waits for clients to decode the keys typed with borrowed keycodes, then
    // restores those keycodes to their empty mapping.
    void give_back();

    KeyCode shift_keycode() const { return shift_; }

private:
    Display* display_;
    XkbDescPtr xkb_ = nullptr;
    unsigned int core_state_ = 0;        // modifiers and group as the server has them now
    std::vector<KeyCode> spare_;         // keycodes that no key symbol is bound to
    std::map<KeySym, KeyCode> lent_;     // this round's borrowed keycodes
    KeyCode shift_ = 0;
};

} // namespace zarn::x11
