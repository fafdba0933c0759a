#include "x11/keyboard.hpp"

#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <set>
#include <thread>

namespace zarn::x11 {
namespace {

// Clients decode a key event with the mapping they fetch when they read it, not
// the one current when it was sent. If a borrowed keycode were restored right
// away, a busy client could fetch the restored (empty) mapping and drop the
// character. Giving clients this long to catch up before restoring is the
// usual remedy; it is only paid by texts that needed a borrowed keycode.
constexpr std::chrono::milliseconds kClientCatchUp{250};

bool is_keypad(KeySym keysym) { return IsKeypadKey(keysym) || IsPrivateKeypadKey(keysym); }

} // namespace

KeyTarget KeyTarget::of_character(char32_t character) {
    // Latin-1 characters have keysyms of the same value; everything else uses
    // the Unicode keysym range, which every toolkit decodes.
    const bool latin1 = (character >= 0x20 && character <= 0x7E) || (character >= 0xA0 && character <= 0xFF);
    const KeySym keysym = latin1 ? static_cast<KeySym>(character) : static_cast<KeySym>(0x01000000 + character);
    return {keysym, character};
}

Keyboard::Keyboard(Display* display) : display_(display) {
    int opcode = 0, event_base = 0, error_base = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (XkbQueryExtension(display_, &opcode, &event_base, &error_base, &major, &minor)) {
        xkb_ = XkbGetMap(display_, XkbAllClientInfoMask, XkbUseCoreKbd);
        XkbStateRec state{};
        if (XkbGetState(display_, XkbUseCoreKbd, &state) == Success) {
            core_state_ = XkbBuildCoreState(state.mods, state.group);
        }
    }

    int min_code = 0, max_code = 0;
    XDisplayKeycodes(display_, &min_code, &max_code);
    int per_code = 0;
    KeySym* symbols = XGetKeyboardMapping(display_, static_cast<KeyCode>(min_code), max_code - min_code + 1, &per_code);
    std::set<KeyCode> modifier_keys;
    if (XModifierKeymap* modifiers = XGetModifierMapping(display_)) {
        for (int i = 0; i < 8 * modifiers->max_keypermod; ++i) modifier_keys.insert(modifiers->modifiermap[i]);
        XFreeModifiermap(modifiers);
    }
    if (symbols) {
        // Highest first: the top of the range is where no physical key sits.
        for (int code = max_code; code >= min_code; --code) {
            const KeySym* row = symbols + (code - min_code) * per_code;
            bool empty = true;
            for (int i = 0; i < per_code && empty; ++i) empty = row[i] == NoSymbol;
            if (empty && !modifier_keys.contains(static_cast<KeyCode>(code))) {
                spare_.push_back(static_cast<KeyCode>(code));
            }
        }
        XFree(symbols);
    }
    shift_ = XKeysymToKeycode(display_, XK_Shift_L);
    if (!shift_) shift_ = XKeysymToKeycode(display_, XK_Shift_R);
}

Keyboard::~Keyboard() {
    give_back();
    if (xkb_) XkbFreeKeyboard(xkb_, 0, True);
}

std::optional<KeyStroke> Keyboard::find(const KeyTarget& target, AllowShift allow_shift) const {
    if (!xkb_) return std::nullopt;
    const auto produces = [&](KeyCode code, unsigned int state) {
        unsigned int consumed = 0;
        KeySym produced = NoSymbol;
        if (!XkbTranslateKeyCode(xkb_, code, state, &consumed, &produced) || produced == NoSymbol) return false;
        if (target.character == 0) return produced == target.keysym;
        // Keypad keys change meaning with NumLock and some programs treat them
        // apart from text; characters are typed on the main block or borrowed.
        return !is_keypad(produced) && xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(produced)) == target.character;
    };
    // Plain presses win over shifted ones anywhere on the keyboard.
    for (int code = xkb_->min_key_code; code <= xkb_->max_key_code; ++code) {
        if (produces(static_cast<KeyCode>(code), core_state_)) return KeyStroke{static_cast<KeyCode>(code), false};
    }
    if (allow_shift == AllowShift::Yes && shift_ && !(core_state_ & ShiftMask)) {
        for (int code = xkb_->min_key_code; code <= xkb_->max_key_code; ++code) {
            if (produces(static_cast<KeyCode>(code), core_state_ | ShiftMask)) {
                return KeyStroke{static_cast<KeyCode>(code), true};
            }
        }
    }
    return std::nullopt;
}

void Keyboard::lend(const std::vector<KeySym>& keysyms) {
    for (const KeySym keysym : keysyms) {
        if (lent_.contains(keysym) || lent_.size() >= spare_.size()) continue;
        const KeyCode code = spare_[lent_.size()];
        // Both levels carry the symbol, so a held or locked Shift changes nothing.
        KeySym symbols[2] = {keysym, keysym};
        XChangeKeyboardMapping(display_, code, 2, symbols, 1);
        lent_.emplace(keysym, code);
    }
    XSync(display_, False);
}

std::optional<KeyStroke> Keyboard::lent(KeySym keysym) const {
    if (auto found = lent_.find(keysym); found != lent_.end()) return KeyStroke{found->second, false};
    return std::nullopt;
}

void Keyboard::give_back() {
    if (lent_.empty()) return;
    XSync(display_, False);
    std::this_thread::sleep_for(kClientCatchUp);
    for (const auto& [keysym, code] : lent_) {
        KeySym nothing[2] = {NoSymbol, NoSymbol};
        XChangeKeyboardMapping(display_, code, 2, nothing, 1);
    }
    lent_.clear();
    XSync(display_, False);
}

} // namespace zarn::x11
