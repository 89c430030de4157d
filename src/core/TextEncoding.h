#pragma once
#include <string>
#include <string_view>

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The length of the longest start of the bytes that is well-formed UTF-8.
std::size_t ValidUtf8Prefix(std::string_view bytes);

// Appends a code point (at most U+10FFFF) as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// Windows-1251 (8-bit Cyrillic) to UTF-8. The one byte the code page leaves undefined (0x98)
// becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);

// The Windows-1251 byte of a character, or -1 where the code page has none (a minus sign "−",
// "≈", an emoji).
int ToCp1251(char32_t c);
// The character a Windows-1251 byte stands for, as the game decodes it.
char32_t Cp1251Character(unsigned char byte);
