// The input commands against a real X server: what a window of our own
// receives is what an application in front would receive.
// GoogleTest comes before Xlib, whose macros (None, Bool) clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <limits>

#include "event_recorder.hpp"
#include "x11/x11_native.hpp"
#include "xvfb_server.hpp"

namespace zarn::x11 {
namespace {

using testing::EventRecorder;
using testing::RecordedEvent;

// Keeps only the events of one X type, in arrival order. The scroll tests use it to count wheel
// presses among the press and release pairs each step produces.
std::vector<RecordedEvent> of_type(const std::vector<RecordedEvent>& events, int type) {
    std::vector<RecordedEvent> out;
    std::copy_if(events.begin(), events.end(), std::back_inserter(out), [&](const auto& e) { return e.type == type; });
    return out;
}

// Reads the whole core keymap over a connection of its own: one row of per_code keysyms for each
// keycode from min_code to max_code, flattened into a vector that is filled before XFree. With
// keycodes 8 to 255 and 7 keysyms each, that makes 248 rows and 1736 entries. Comparing two such
// snapshots shows whether any lent keycode was left changed.
std::vector<KeySym> core_keyboard_mapping() {
    Display* display = XOpenDisplay(nullptr);
    int min_code = 0, max_code = 0, per_code = 0;
    XDisplayKeycodes(display, &min_code, &max_code);
    KeySym* symbols = XGetKeyboardMapping(display, static_cast<KeyCode>(min_code), max_code - min_code + 1, &per_code);
    std::vector<KeySym> mapping(symbols, symbols + (max_code - min_code + 1) * per_code);
    XFree(symbols);
    XCloseDisplay(display);
    return mapping;
}

// Each test gets its own EventRecorder, and wait_for(n) is given the number of events a command
// should produce.
class InputTest : public ::testing::Test {
protected:
    EventRecorder recorder_;
};

// The cases include the last pixel of the 1440x900 screen the test main starts, 1439 by 899, so
// the edge itself is reachable.
TEST_F(InputTest, MoveMouseMovesThePointerThere) {
    for (const auto [x, y] : {std::pair{10, 20}, std::pair{1439, 899}, std::pair{720, 450}}) {
        ASSERT_TRUE(move_mouse(x, y).ok());
        const auto position = testing::pointer_position();
        EXPECT_EQ(position.x, x);
        EXPECT_EQ(position.y, y);
    }
}

// The third argument is a scale: the point 100, 70 at scale 2 lands on device pixel 200, 140.
TEST_F(InputTest, MoveMouseScalesPointsToDevicePixels) {
    ASSERT_TRUE(move_mouse(100, 70, 2).ok());
    const auto position = testing::pointer_position();
    EXPECT_EQ(position.x, 200);
    EXPECT_EQ(position.y, 140);
}

TEST_F(InputTest, FarAwayCoordinatesStopAtTheScreenEdgeInsteadOfWrapping) {
    // 70000 does not fit X's 16-bit coordinates; wrapped, it would land at 4464.
    ASSERT_TRUE(move_mouse(70000, -70000).ok());
    // x stops at the last column and the negative y at the first row.
    const auto position = testing::pointer_position();
    EXPECT_EQ(position.x, 1439);
    EXPECT_EQ(position.y, 0);
}

TEST_F(InputTest, ClickAtMovesThenPressesAndReleasesTheLeftButtonThere) {
    ASSERT_TRUE(click_at(300, 200).ok());
    // Both events carry the root position asked for, which shows the pointer was moved before the
    // press and not after it.
    const auto events = recorder_.wait_for(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, ButtonPress);
    EXPECT_EQ(events[1].type, ButtonRelease);
    for (const auto& event : events) {
        EXPECT_EQ(event.button, 1u);
        EXPECT_EQ(event.x_root, 300);
        EXPECT_EQ(event.y_root, 200);
    }
}

TEST_F(InputTest, DoubleClickAtSendsTwoClicksBackToBack) {
    ASSERT_TRUE(double_click_at(50, 60).ok());
    // Two clicks make four events, all at one spot and all with button 1.
    const auto events = recorder_.wait_for(4);
    ASSERT_EQ(events.size(), 4u);
    const int expected[] = {ButtonPress, ButtonRelease, ButtonPress, ButtonRelease};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(events[i].type, expected[i]);
        EXPECT_EQ(events[i].button, 1u);
        EXPECT_EQ(events[i].x_root, 50);
        EXPECT_EQ(events[i].y_root, 60);
    }
    // Toolkits take two presses as a double-click only within their interval
    // (GTK: 400 ms); the second press must not wait for anything.
    EXPECT_LT(events[2].time - events[0].time, 250u);
}

// A positive amount scrolls with button 5 and a negative one with button 4. Each step is a press
// and a release, so the test waits for twice the clicks and then keeps only the presses.
TEST_F(InputTest, ScrollSendsOneWheelClickPerLineInTheRightDirection) {
    struct Case {
        int amount;
        unsigned int button;
        std::size_t clicks;
    };
    for (const Case c : {Case{3, 5, 3}, Case{-2, 4, 2}}) {
        // The recorder is cleared for each case so the steps of the first case are not counted in
        // the second.
        recorder_.clear();
        ASSERT_TRUE(move_mouse(400, 400).ok());
        ASSERT_TRUE(scroll(c.amount).ok());
        const auto presses = of_type(recorder_.wait_for(2 * c.clicks), ButtonPress);
        ASSERT_EQ(presses.size(), c.clicks) << "amount " << c.amount;
        for (const auto& press : presses) EXPECT_EQ(press.button, c.button) << "amount " << c.amount;
    }
}

TEST_F(InputTest, ScrollOfAnAbsurdAmountStopsAtTenThousandLines) {
    // -2^31 cannot even be negated as an int; it must neither overflow nor
    // keep the shell busy posting two billion clicks.
    ASSERT_TRUE(scroll(std::numeric_limits<int>::min()).ok());
    // Ten thousand steps make twenty thousand events, and the first press is button 4 because the
    // amount is negative.
    const auto presses = of_type(recorder_.wait_for(20000), ButtonPress);
    ASSERT_EQ(presses.size(), 10000u);
    EXPECT_EQ(presses.front().button, 4u);
}

TEST_F(InputTest, ScrollByZeroPostsNothing) {
    ASSERT_TRUE(scroll(0).ok());
    ASSERT_TRUE(click_at(5, 5).ok());  // a marker: it must be the first thing seen
    const auto events = recorder_.wait_for(2);
    ASSERT_EQ(events.size(), 2u);
    // Had scroll(0) posted a step, the first event would carry button 4 or 5 instead of the
    // click's button 1.
    EXPECT_EQ(events[0].button, 1u);
}

TEST_F(InputTest, TypeTextTypesExactlyTheGivenCharacters) {
    // The texts cover ASCII punctuation, accented Latin letters, symbols within the Basic
    // Multilingual Plane, a character outside it, and a line feed and a tab.
    const std::string texts[] = {
        "Hello, World! 123 ~`@#$%^&*()_+-=[]{}|;':\",./<>?",
        "café naïve Ümlaut ß",
        "→ ← ↑ ↓ “quoted” …",
        "emoji 😀 and ✓",
        "two\nlines\tand a tab",
    };
    for (const auto& text : texts) {
        recorder_.clear();
        ASSERT_TRUE(type_text(text).ok()) << text;
        std::size_t characters = 0;
        // Counts characters by skipping UTF-8 continuation bytes (10xxxxxx). For example, "ß" is
        // C3 9F and only C3 counts, so it is one character and two events.
        for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
        const auto events = recorder_.wait_for(2 * characters);
        EXPECT_EQ(EventRecorder::typed_text(events), text);
    }
}

TEST_F(InputTest, TypeTextGivesBorrowedKeycodesBack) {
    const auto before = core_keyboard_mapping();
    ASSERT_TRUE(type_text("é→😀 ÆØÅ").ok());
    // Seven characters make fourteen events.
    ASSERT_EQ(EventRecorder::typed_text(recorder_.wait_for(14)), "é→😀 ÆØÅ");
    // Every keycode lent for a character that has no key must be back to its former row.
    EXPECT_EQ(core_keyboard_mapping(), before);
}

// Counts the keycodes whose whole row is NoSymbol, which are the ones free to lend. Rows are
// indexed from zero, so row 0 is min_code.
std::size_t empty_keycodes() {
    Display* display = XOpenDisplay(nullptr);
    int min_code = 0, max_code = 0, per_code = 0;
    XDisplayKeycodes(display, &min_code, &max_code);
    KeySym* symbols = XGetKeyboardMapping(display, static_cast<KeyCode>(min_code), max_code - min_code + 1, &per_code);
    std::size_t empty = 0;
    for (int code = 0; code <= max_code - min_code; ++code) {
        empty += std::all_of(symbols + code * per_code, symbols + (code + 1) * per_code,
                             [](KeySym s) { return s == NoSymbol; });
    }
    XFree(symbols);
    XCloseDisplay(display);
    return empty;
}

TEST_F(InputTest, TypeTextWithMoreRareCharactersThanSpareKeycodes) {
    // Distinct CJK characters, three times as many as the keymap has free
    // keycodes: the synthesiser has to give keycodes back and lend them again.
    const std::size_t count = 3 * empty_keycodes() + 1;
    // With 8 free keycodes the count is 25 characters, more than can be lent at once.
    std::string text;
    // Each code point from U+4E00 on is written as three UTF-8 bytes: 1110 plus its top four bits,
    // then two continuation bytes of six bits each. U+4E00 becomes E4 B8 80.
    for (char32_t c = 0x4E00; c < 0x4E00 + count; ++c) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    ASSERT_TRUE(type_text(text).ok());
    EXPECT_EQ(EventRecorder::typed_text(recorder_.wait_for(2 * count)), text);
}

// Every empty keycode taken (as by another program lending keys) for the
// lifetime of the object, given back afterwards.
class NoSpareKeycodes {
public:
    // Puts XK_VoidSymbol on every keycode with an empty row, so none counts as free any more.
    // XSync makes the server apply this before the test types, and the connection stays open for
    // the destructor.
    NoSpareKeycodes() : display_(XOpenDisplay(nullptr)) {
        int min_code = 0, max_code = 0, per_code = 0;
        XDisplayKeycodes(display_, &min_code, &max_code);
        KeySym* symbols =
            XGetKeyboardMapping(display_, static_cast<KeyCode>(min_code), max_code - min_code + 1, &per_code);
        for (int code = min_code; code <= max_code; ++code) {
            const KeySym* row = symbols + (code - min_code) * per_code;
            if (std::all_of(row, row + per_code, [](KeySym s) { return s == NoSymbol; })) taken_.push_back(code);
        }
        XFree(symbols);
        for (const KeyCode code : taken_) {
            KeySym occupied[1] = {XK_VoidSymbol};
            XChangeKeyboardMapping(display_, code, 1, occupied, 1);
        }
        XSync(display_, False);
    }
    // Puts NoSymbol back only on the keycodes the constructor took, leaving keycodes that had
    // symbols untouched.
    ~NoSpareKeycodes() {
        for (const KeyCode code : taken_) {
            KeySym nothing[1] = {NoSymbol};
            XChangeKeyboardMapping(display_, code, 1, nothing, 1);
        }
        XCloseDisplay(display_);
    }
    // False when the keymap had no empty keycode at all, in which case the test would prove
    // nothing.
    bool any_taken() const { return !taken_.empty(); }

private:
    Display* display_;
    std::vector<KeyCode> taken_;
};

TEST_F(InputTest, WithoutSpareKeycodesATextNoKeyCanTypeTypesNothingAtAll) {
    NoSpareKeycodes keymap_full;
    ASSERT_TRUE(keymap_full.any_taken());
    // "a" has a key; "é" has none and none can be lent: not even "a" goes out.
    const auto typed = type_text("a\u00e9");
    ASSERT_FALSE(typed.ok());
    // The message names the character by its keysym name.
    EXPECT_EQ(typed.error().message, "no keycode is free to type eacute");
    const auto pressed = press_key(KeyChoice{U'\u00e9'});
    ASSERT_FALSE(pressed.ok());
    EXPECT_EQ(pressed.error().message, "no keycode is free to type eacute");
    // quiet() returned nothing, so both refusals happened before any event was sent.
    EXPECT_TRUE(recorder_.quiet().empty());
    // Keys of the layout still work.
    ASSERT_TRUE(type_text("ab").ok());
    EXPECT_EQ(EventRecorder::typed_text(recorder_.wait_for(4)), "ab");
}

TEST_F(InputTest, TypeTextOfNothingAndOfBrokenUtf8TypesNothing) {
    // An empty text is no error. Broken UTF-8 is refused as a whole, so the valid "ab" before the
    // cut byte is not typed either.
    EXPECT_TRUE(type_text("").ok());
    const auto broken = type_text("ab\xC3");
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error().message, "text is not valid UTF-8");
    EXPECT_TRUE(recorder_.quiet().empty());
}

TEST_F(InputTest, PressKeyPressesEachKeyOfTheTableWithoutModifiers) {
    struct Case {
        KeyChoice key;
        KeySym expected;
    };
    // For "→" the expected keysym is the Unicode form, 0x1000000 plus the code point, and not a
    // legacy named keysym.
    const Case cases[] = {
        {NamedKey::Return, XK_Return}, {NamedKey::Tab, XK_Tab},         {NamedKey::Space, XK_space},
        {NamedKey::Backspace, XK_BackSpace}, {NamedKey::Escape, XK_Escape}, {NamedKey::ForwardDelete, XK_Delete},
        {NamedKey::Left, XK_Left},     {NamedKey::Right, XK_Right},     {NamedKey::Down, XK_Down},
        {NamedKey::Up, XK_Up},
        {U'a', XK_a},                  // a key of the layout
        {U'A', XK_A},                  // needs Shift on the layout: borrowed instead
        {U'!', XK_exclam},
        {U'é', XK_eacute},             // no key on the layout
        {U'→', 0x1002192},
    };
    const auto keymap_before = core_keyboard_mapping();
    for (const auto& c : cases) {
        recorder_.clear();
        ASSERT_TRUE(press_key(c.key).ok()) << XKeysymToString(c.expected);
        const auto events = recorder_.wait_for(2);
        ASSERT_EQ(events.size(), 2u) << XKeysymToString(c.expected);
        EXPECT_EQ(events[0].type, KeyPress);
        EXPECT_EQ(events[1].type, KeyRelease);
        EXPECT_EQ(events[0].keysym, c.expected) << XKeysymToString(events[0].keysym);
        // Only Shift, Control, Mod1 and Mod4 are masked, so a lock state such as Caps Lock or Num
        // Lock does not fail the check.
        EXPECT_EQ(events[0].state & (ShiftMask | ControlMask | Mod1Mask | Mod4Mask), 0u);
    }
    // Keycodes lent for "A", "é" and "→" are back to empty.
    EXPECT_EQ(core_keyboard_mapping(), keymap_before);
}

TEST_F(InputTest, PressKeyUsesTheLayoutsOwnKeyWhenThereIsOne) {
    Display* display = XOpenDisplay(nullptr);
    // The keycode is looked up on a separate connection before the press, and the press must use
    // it rather than a keycode lent for the occasion.
    const KeyCode layout_a = XKeysymToKeycode(display, XK_a);
    XCloseDisplay(display);
    ASSERT_TRUE(press_key(KeyChoice{U'a'}).ok());
    const auto events = recorder_.wait_for(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].keycode, layout_a);
}

TEST_F(InputTest, PressKeyRefusesAControlCharacterThatNoKeyProduces) {
    // U+0001 has no keysym, and the message carries the raw character after "unknown key ".
    const auto result = press_key(KeyChoice{U'\x01'});
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message, "unknown key \x01");
    EXPECT_TRUE(recorder_.quiet().empty());
}

TEST(InputErrors, EveryCommandReportsADisplayThatCannotBeOpened) {
    testing::ScopedDisplay nowhere(":29999");
    // Scrolling by nothing and typing nothing still start a synthesiser.
    const Result<void> results[] = {move_mouse(1, 1), click_at(1, 1),  double_click_at(1, 1),
                                    scroll(1),        scroll(0),       type_text("x"),
                                    type_text(""),    press_key(KeyChoice{NamedKey::Tab})};
    // Every command fails with the same message, which quotes the display name.
    for (const auto& result : results) {
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().message, "cannot open X display \":29999\"");
    }
}

TEST(InputErrors, AServerWithoutXTestIsReportedAsSuch) {
    // A second server runs with XTEST turned off. display is declared after it, so DISPLAY is
    // restored before the server is killed.
    testing::XvfbServer server("800x600x24", {"-extension", "XTEST"});
    ASSERT_TRUE(server.running());
    testing::ScopedDisplay display(server.name());
    const auto result = click_at(10, 10);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message, "the X server does not offer the XTEST extension");
}

} // namespace
} // namespace zarn::x11
