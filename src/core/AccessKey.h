#pragma once
#include <string>
#include <string_view>

// A caption as it reads on screen: a single "&" marks the next character as the access key and
// is not shown; "&&" shows one ampersand.
std::string WithoutAccessKeys(std::string_view caption);

// The caption that shows the text as it is: each "&" doubled, so that none marks a key. For
// texts from a file shown outside the game's own window.
std::string LiteralCaption(std::string_view text);
