// A set file's text as the checker and its --fix read it, on the loader's decoder: UTF-16 decoded,
// the text cut at its first Ctrl-Z, a byte-order mark left out.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/SetText.h"

namespace {

// Utf16 is 'L' or 'B' for the byte order and 0 for other text. BytesAfterCtrlZ counts bytes of the
// file, not characters, and leaves out the Ctrl-Z itself: two UTF-16 letters after it count as 4.
struct TTextCase {
  const char* Name;
  std::string Bytes;
  std::string Text;
  char Utf16;
  bool Bom;
  bool CtrlZ;
  std::uint64_t BytesAfterCtrlZ;
};

void PrintTo(const TTextCase& c, std::ostream* out) {
  *out << c.Name;
}

class SetTexts : public testing::TestWithParam<TTextCase> {};

TEST_P(SetTexts, AreReadAsTheLoaderReadsThem) {
  const TTextCase& c = GetParam();
  const TSetText text = SetTextOf(c.Bytes);
  EXPECT_EQ(text.Text, c.Text);
  EXPECT_EQ(text.Utf16, c.Utf16);
  EXPECT_EQ(text.Bom, c.Bom);
  EXPECT_EQ(text.CtrlZ, c.CtrlZ);
  EXPECT_EQ(text.BytesAfterCtrlZ, c.BytesAfterCtrlZ);
}

// The length is given because the text contains zero bytes, at which the constructor from a plain
// literal would stop. It must change with the bytes.
const std::string kUtf16Le(
    "\xFF\xFE"
    "\x1F\x04\x40\x04\r\0\n\0\x1A\0x\0y\0",
    16);
const std::string kUtf16Be("\xFE\xFF\x04\x1F\x04\x40\x00\x1A\x00z", 10);

// Eight-bit text comes back as its own bytes, not converted to UTF-8. Only the first Ctrl-Z cuts:
// a second one and " tail" make 6 bytes after it. A high surrogate without its partner becomes
// U+FFFD and does not swallow the Ctrl-Z behind it.
INSTANTIATE_TEST_SUITE_P(
    Sets, SetTexts,
    testing::Values(TTextCase{"Utf8", "Да?\r\n1\r\n", "Да?\r\n1\r\n", 0, false, false, 0},
                    TTextCase{"Utf8Bom", "\xEF\xBB\xBFДа?\n", "Да?\n", 0, true, false, 0},
                    TTextCase{"EightBitWithCtrlZ", "\xc4\xe0?\r\n\x1A\x1A tail", "\xc4\xe0?\r\n", 0,
                              false, true, 6},
                    TTextCase{"CtrlZFirst", "\x1A", "", 0, false, true, 0},
                    TTextCase{"Utf16LittleEndianWithCtrlZ", kUtf16Le, "Пр\r\n", 'L', true, true, 4},
                    TTextCase{"Utf16BigEndianWithCtrlZ", kUtf16Be, "Пр", 'B', true, true, 2},
                    TTextCase{"Utf16LoneHighSurrogateBeforeCtrlZ",
                              std::string("\xFF\xFE\x3D\xD8\x1A\x00", 6), "\xEF\xBF\xBD", 'L', true,
                              true, 0},
                    TTextCase{"Utf16OddLastByte", std::string("\xFF\xFEx\0y", 5), "x\xEF\xBF\xBD",
                              'L', true, false, 0},
                    TTextCase{"Empty", "", "", 0, false, false, 0}),
    [](const testing::TestParamInfo<TTextCase>& info) { return std::string(info.param.Name); });

}  // namespace
