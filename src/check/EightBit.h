#pragma once
#include <string>
#include <string_view>
#include <vector>

// The 8-bit Cyrillic code pages a set file may come in. The game reads only Windows-1251; the
// other two turn Russian into strings like «лБЛПК ЗПТПД».
enum class TCodePage { Windows1251, Koi8R, Cp866 };

// The code page the lines were most likely written in, judged by how Russian the letters they
// give read: how often each letter comes in Russian text.
TCodePage GuessCodePage(const std::vector<std::string>& lines);

const char* CodePageName(TCodePage page);

// The bytes as the code page means them, every byte its own character: in KOI8-R and CP866 the
// bytes that are no letters are lines and blocks for drawing frames, and a few signs.
std::u32string CodePageText(TCodePage page, std::string_view bytes);

// The bytes as the code page means them, in UTF-8; what is no letter or ASCII shows as "?".
std::string CodePageToUtf8(TCodePage page, std::string_view bytes);
