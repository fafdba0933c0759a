// Input synthesis through XTest. Each command is one short-lived "synthesiser":
// its own connection, opened, used and closed within the call.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "x11/display.hpp"
#include "x11/keyboard.hpp"
#include "x11/x11_native.hpp"

namespace zarn::x11 {
namespace {

constexpr unsigned int kLeftButton = 1;
constexpr unsigned int kWheelUp = 4;
constexpr unsigned int kWheelDown = 5;

// X has no wheel delta: a wheel "line" is one press and release of button 4 or
// 5. Posting billions of them for an absurd amount would freeze the shell and
// flood the server, while far fewer already reach the end of any content.
constexpr std::int64_t kMaxWheelClicks = 10000;

// One command's synthesiser: a connection with XTest and an error trap.
class Synthesiser {
public:
    Synthesiser(Synthesiser&&) = default;

    static Result<Synthesiser> create() {
        auto display = open_display();
        if (!display) return display.error();
        int event_base = 0, error_base = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(display.value().get(), &event_base, &error_base, &major, &minor)) {
            return make_error("the X server does not offer the XTEST extension");
        }
        return Synthesiser(std::move(display).value());
    }

    Display* display() const { return display_.get(); }

    // Points to root-window pixels: the primary monitor's origin is the
    // origin of the coordinate space page script uses. X coordinates are
    // 16-bit on the wire, so clamp instead of letting them wrap around.
    Result<void> move_to(int x, int y, int scale) {
        const Rect monitor = primary_monitor_rect(display());
        const auto to_wire = [](std::int64_t value) {
            return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                             std::numeric_limits<std::int16_t>::max()));
        };
        const std::int64_t factor = std::max(scale, 1);
        XTestFakeMotionEvent(display(), DefaultScreen(display()), to_wire(monitor.x + std::int64_t{x} * factor),
                             to_wire(monitor.y + std::int64_t{y} * factor), CurrentTime);
        return trap_->sync();
    }

    Result<void> click(unsigned int button) {
        XTestFakeButtonEvent(display(), button, True, CurrentTime);
        XTestFakeButtonEvent(display(), button, False, CurrentTime);
        return trap_->sync();
    }

    Result<void> stroke(const KeyStroke& key, KeyCode shift) {
        if (key.with_shift) XTestFakeKeyEvent(display(), shift, True, CurrentTime);
        XTestFakeKeyEvent(display(), key.code, True, CurrentTime);
        XTestFakeKeyEvent(display(), key.code, False, CurrentTime);
        if (key.with_shift) XTestFakeKeyEvent(display(), shift, False, CurrentTime);
        return trap_->sync();
    }

private:
    explicit Synthesiser(DisplayPtr display)
        : display_(std::move(display)), trap_(std::make_unique<ErrorTrap>(display_.get())) {}

    DisplayPtr display_;
    // Behind a pointer so the synthesiser can move while the trap keeps its
    // address; declared after the display so it is destroyed first.
    std::unique_ptr<ErrorTrap> trap_;
};

Result<Synthesiser> synthesiser_at(int x, int y, int scale) {
    auto synthesiser = Synthesiser::create();
    if (!synthesiser) return synthesiser;
    if (auto moved = synthesiser.value().move_to(x, y, scale); !moved) return moved.error();
    return synthesiser;
}

// What typing one code point means. Line breaks and tabs are the keys a
// person would press; other control characters have no key and are skipped.
std::optional<KeyTarget> target_for_text(char32_t character, char32_t next) {
    if (character == U'\r') return next == U'\n' ? std::nullopt : std::optional(KeyTarget::symbol(XK_Return));
    if (character == U'\n') return KeyTarget::symbol(XK_Return);
    if (character == U'\t') return KeyTarget::symbol(XK_Tab);
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return std::nullopt;
    return KeyTarget::of_character(character);
}

KeySym keysym_of(NamedKey key) {
    switch (key) {
    case NamedKey::Return: return XK_Return;
    case NamedKey::Tab: return XK_Tab;
    case NamedKey::Space: return XK_space;
    case NamedKey::Backspace: return XK_BackSpace;
    case NamedKey::Escape: return XK_Escape;
    case NamedKey::ForwardDelete: return XK_Delete;
    case NamedKey::Left: return XK_Left;
    case NamedKey::Right: return XK_Right;
    case NamedKey::Down: return XK_Down;
    case NamedKey::Up: return XK_Up;
    }
    return NoSymbol;
}

std::string utf8_of(char32_t c) {
    std::string out;
    append_utf8(out, c);
    return out;
}

std::string no_key_error(const KeyTarget& target) {
    // Same wording as a name the key table refuses: no key means no such key.
    if (target.keysym == NoSymbol) return "unknown key " + utf8_of(target.character);
    if (const char* name = XKeysymToString(target.keysym)) {
        return std::string("no keycode is free to type ") + name;
    }
    return "no keycode is free to type this key";
}

} // namespace

Result<void> move_mouse(int x, int y, int scale) {
    auto synthesiser = synthesiser_at(x, y, scale);
    if (!synthesiser) return synthesiser.error();
    return {};
}

Result<void> click_at(int x, int y, int scale) {
    auto synthesiser = synthesiser_at(x, y, scale);
    if (!synthesiser) return synthesiser.error();
    return synthesiser.value().click(kLeftButton);
}

// X11 has no click count: applications recognise a double-click by two presses
// close in time and place, so the two clicks go out back to back.
Result<void> double_click_at(int x, int y, int scale) {
    auto synthesiser = synthesiser_at(x, y, scale);
    if (!synthesiser) return synthesiser.error();
    if (auto first = synthesiser.value().click(kLeftButton); !first) return first;
    return synthesiser.value().click(kLeftButton);
}

Result<void> scroll(int amount) {
    auto synthesiser = Synthesiser::create();
    if (!synthesiser) return synthesiser.error();
    const unsigned int button = amount > 0 ? kWheelDown : kWheelUp;
    const std::int64_t clicks = std::min(kMaxWheelClicks, amount < 0 ? -std::int64_t{amount} : std::int64_t{amount});
    for (std::int64_t i = 0; i < clicks; ++i) {
        if (auto clicked = synthesiser.value().click(button); !clicked) return clicked;
    }
    return {};
}

Result<void> type_text(const std::string& utf8) {
    // Text that is not UTF-8 is refused before anything is typed.
    const auto characters = decode_utf8(utf8);
    if (!characters) return make_error("text is not valid UTF-8");
    const std::u32string& text = *characters;

    // Like every input command, an empty text still needs a synthesiser: a
    // display that cannot be reached is reported whatever the text.
    auto synthesiser = Synthesiser::create();
    if (!synthesiser) return synthesiser.error();
    if (text.empty()) return {};
    Keyboard keyboard(synthesiser.value().display());

    // Plan every key first, so a text that cannot be typed types nothing.
    // Searching the keymap is the costly part of planning, and long texts
    // repeat few distinct characters: each is looked up once.
    std::vector<KeyTarget> targets;
    std::vector<std::optional<KeyStroke>> strokes;
    std::map<KeySym, std::optional<KeyStroke>> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto target = target_for_text(text[i], i + 1 < text.size() ? text[i + 1] : U'\0');
        if (!target) continue;
        targets.push_back(*target);
        auto known = found.find(target->keysym);
        if (known == found.end()) known = found.emplace(target->keysym, keyboard.find(*target, AllowShift::Yes)).first;
        strokes.push_back(known->second);
        if (!strokes.back() && keyboard.spare_keycodes() == 0) return make_error(no_key_error(*target));
    }

    // Rounds: as many keys as the spare keycodes can cover, lent all at once,
    // typed, then given back.
    for (std::size_t begin = 0; begin < targets.size();) {
        std::vector<KeySym> round;
        std::size_t end = begin;
        for (; end < targets.size(); ++end) {
            if (strokes[end]) continue;
            const KeySym keysym = targets[end].keysym;
            if (std::find(round.begin(), round.end(), keysym) != round.end()) continue;
            if (round.size() == keyboard.spare_keycodes()) break;
            round.push_back(keysym);
        }
        keyboard.lend(round);
        for (std::size_t i = begin; i < end; ++i) {
            const auto stroke = strokes[i] ? strokes[i] : keyboard.lent(targets[i].keysym);
            // The round lent every keysym it covers; a gap would be a fault of
            // the planning above, reported rather than typed with a wrong key.
            if (!stroke) return make_error(no_key_error(targets[i]));
            if (auto typed = synthesiser.value().stroke(*stroke, keyboard.shift_keycode()); !typed) return typed;
        }
        keyboard.give_back();
        begin = end;
    }
    return {};
}

Result<void> press_key(const KeyChoice& key) {
    KeyTarget target;
    if (std::holds_alternative<NamedKey>(key)) {
        target = KeyTarget::symbol(keysym_of(std::get<NamedKey>(key)));
    } else {
        const char32_t character = std::get<char32_t>(key);
        const auto typed = target_for_text(character, U'\0');
        // A control character is a key only where the layout has one for it
        // (Escape, BackSpace); it is never worth borrowing a keycode for.
        target = typed ? *typed : KeyTarget{NoSymbol, character};
    }
    auto synthesiser = Synthesiser::create();
    if (!synthesiser) return synthesiser.error();
    Keyboard keyboard(synthesiser.value().display());
    // No modifier is ever pressed: a character the layout only gives with Shift
    // is typed through a borrowed keycode instead.
    auto stroke = keyboard.find(target, AllowShift::No);
    if (!stroke && target.keysym != NoSymbol && keyboard.spare_keycodes() > 0) {
        keyboard.lend({target.keysym});
        stroke = keyboard.lent(target.keysym);
    }
    if (!stroke) return make_error(no_key_error(target));
    return synthesiser.value().stroke(*stroke, keyboard.shift_keycode());
}

} // namespace zarn::x11
