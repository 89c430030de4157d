#include <gtest/gtest.h>
#include <iconv.h>

#include "core/TextEncoding.h"

namespace {

TEST(TextEncoding, Utf8Validity) {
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

// Every byte of the code page reads as the system's converter reads it.
TEST(TextEncoding, Cp1251AgreesWithIconv) {
  iconv_t cd = iconv_open("UTF-8", "CP1251");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 1; b < 256; ++b) {
    if (b == 0x98) continue;  // undefined in the code page
    char in[1] = {static_cast<char>(b)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    ASSERT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1)) << b;
    EXPECT_EQ(Cp1251ToUtf8(std::string(1, static_cast<char>(b))),
              std::string(out, sizeof out - outLeft))
        << "byte " << b;
  }
  iconv_close(cd);
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xEF\xBF\xBD");
}

}  // namespace
