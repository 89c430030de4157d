/*
 * Checks which byte strings count as valid UTF-8 and how single Windows-1251 bytes turn into
 * UTF-8. The second check has no table of its own: it asks the system's converter for each byte
 * and compares the answers.
 */
#include <gtest/gtest.h>

#include "core/TextEncoding.h"
#include "support/ThisSystem.h"

namespace {

TEST(TextEncoding, Utf8Validity) {
  // The refused strings each break one rule: C2 lacks its second byte, C0 AF and E0 80 AF are
  // overlong forms of "/", ED A0 80 is the surrogate U+D800, F4 90 80 80 is U+110000, past the
  // last code point. A leading byte order mark is accepted.
  const std::pair<const char*, bool> cases[] = {{"plain", true},
                                                {"Вопрос", true},
                                                {"\xEF\xBB\xBFok", true},
                                                {"\xF0\x9F\x98\x80", true},
                                                {"\xC2", false},
                                                {"\xC0\xAF", false},
                                                {"\xE0\x80\xAF", false},
                                                {"\xED\xA0\x80", false},
                                                {"\xF4\x90\x80\x80", false},
                                                {"\xC2\xEE", false},
                                                {"\xFF", false},
                                                {"\x80", false}};
  for (const auto& [bytes, valid] : cases) EXPECT_EQ(IsValidUtf8(bytes), valid) << bytes;
}

// Every byte of the code page reads as the system's own converter reads it.
TEST(TextEncoding, Cp1251AgreesWithTheSystemsConverter) {
  for (int b = 1; b < 256; ++b) {
    if (b == 0x98) continue;  // undefined in the code page
    const std::optional<std::string> system = SystemCp1251ToUtf8(static_cast<char>(b));
    // Stops here on failure, because the next line dereferences the result.
    ASSERT_TRUE(system) << "byte " << b;
    EXPECT_EQ(Cp1251ToUtf8(std::string(1, static_cast<char>(b))), *system) << "byte " << b;
  }
  // The undefined byte must become U+FFFD, the replacement character, not vanish.
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xEF\xBF\xBD");
}

}  // namespace
