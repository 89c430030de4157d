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
