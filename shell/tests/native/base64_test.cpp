/*
 * Checks base64_encode against fixed input/output pairs and against a long input, through a helper
 * that views a string's bytes as the encoder's byte span. Both tests expect the padded alphabet
 * with "+" and "/", and no line breaks however long the output.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/base64.hpp"

namespace zarn {
namespace {

std::string encode(std::string_view text) {
    return base64_encode({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

TEST(Base64, StandardVectorsWithPadding) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "+/8="}, {"\xFF\xFE\xFD", "//79"}, {std::string_view("\0\0\0", 3), "AAAA"},
    };
    // Streaming the expected text names the failing row, since the loop runs every case under one
    // test.
    for (const auto& [input, expected] : cases) EXPECT_EQ(encode(input), expected) << expected;
}

TEST(Base64, LongInputHasNoLineBreaks) {
    std::vector<std::uint8_t> bytes(1000);
    // The byte values wrap modulo 256; 7 shares no factor with 256, so each run of 256 indices
    // gives every byte value once.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    const std::string text = base64_encode(bytes);
    // 1000 bytes fill 334 groups of three, the last one partial, and each group gives four
    // characters: 334 * 4 = 1336.
    EXPECT_EQ(text.size(), 1336u);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), "UQ==");  // 1000 = 3 * 333 + 1: two padding characters
}

} // namespace
} // namespace zarn
