/*
 * Tests resolve_key, which turns a key name into either a NamedKey from a fixed table or one
 * Unicode character, and decode_utf8, which decodes a whole text. Table names match exactly as
 * written. Anything else, including malformed UTF-8, is an error whose message is "unknown key "
 * followed by the raw name.
 */
#include <gtest/gtest.h>

#include "core/key_table.hpp"

namespace zarn {
namespace {

// Several names lead to one key: Enter and Return, Esc and Escape, and each arrow with or without
// the Arrow prefix. Space is the only one that also has a lower-case spelling.
TEST(KeyTable, NamedKeysMatchExactly) {
    const std::pair<const char*, NamedKey> cases[] = {
        {"Return", NamedKey::Return},   {"Enter", NamedKey::Return},     {"Tab", NamedKey::Tab},
        {"Space", NamedKey::Space},     {"space", NamedKey::Space},      {"Backspace", NamedKey::Backspace},
        {"Escape", NamedKey::Escape},   {"Esc", NamedKey::Escape},       {"Delete", NamedKey::ForwardDelete},
        {"ArrowLeft", NamedKey::Left},  {"Left", NamedKey::Left},        {"ArrowRight", NamedKey::Right},
        {"Right", NamedKey::Right},     {"ArrowDown", NamedKey::Down},   {"Down", NamedKey::Down},
        {"ArrowUp", NamedKey::Up},      {"Up", NamedKey::Up},
    };
    for (const auto& [name, key] : cases) {
        const auto resolved = resolve_key(name);
        ASSERT_TRUE(resolved.ok()) << name;
        ASSERT_TRUE(std::holds_alternative<NamedKey>(resolved.value())) << name;
        EXPECT_EQ(std::get<NamedKey>(resolved.value()), key) << name;
    }
}

// A name of exactly one code point resolves to that character, whatever its UTF-8 length, from one
// byte for "a" to four for "😀".
TEST(KeyTable, OneCodePointIsThatCharacter) {
    const std::pair<const char*, char32_t> cases[] = {
        {"a", U'a'}, {"A", U'A'}, {" ", U' '}, {"é", U'é'}, {"→", U'→'}, {"😀", U'😀'}, {"1", U'1'},
    };
    for (const auto& [name, character] : cases) {
        const auto resolved = resolve_key(name);
        ASSERT_TRUE(resolved.ok()) << name;
        ASSERT_TRUE(std::holds_alternative<char32_t>(resolved.value())) << name;
        EXPECT_EQ(std::get<char32_t>(resolved.value()), character) << name;
    }
}

TEST(KeyTable, EverythingElseIsAnUnknownKey) {
    const std::string cases[] = {
        "",               // the empty name
        "enter", "left", "ESC", "SPACE", "Return ",  // the table's names, in another case or padded
        "ab", "F1", "Shift",                         // more than one character
        "e\xCC\x81",      // e + combining acute: one glyph, two code points
        "\xC3",           // a truncated sequence
        "\xC0\xAF",       // an overlong '/'
        "\xED\xA0\x80",   // a UTF-16 surrogate
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\x80",           // a lone continuation byte
    };
    // Each failure message repeats the name's bytes unchanged, including the invalid ones and the
    // empty name.
    for (const auto& name : cases) {
        const auto resolved = resolve_key(name);
        ASSERT_FALSE(resolved.ok()) << name;
        EXPECT_EQ(resolved.error().message, "unknown key " + name);
    }
}

// decode_utf8 answers an optional. The empty text decodes to an empty string rather than failing,
// and a sequence cut short anywhere fails the whole text.
TEST(Utf8, DecodesWholeTextsAndRefusesAnyBrokenSequence) {
    EXPECT_EQ(decode_utf8("a\xC3\xA9\xE2\x86\x92\xF0\x9F\x98\x80"), std::u32string(U"aé→😀"));
    EXPECT_EQ(decode_utf8(""), std::u32string());
    EXPECT_FALSE(decode_utf8("ok\xE2\x86 then more"));  // cut short in the middle
}

} // namespace
} // namespace zarn
