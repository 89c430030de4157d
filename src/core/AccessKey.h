#pragma once
#include <string>
#include <string_view>

// A caption as it reads on screen: a single "&" marks the next character as the access key and
// is not shown; "&&" shows one ampersand.
std::string WithoutAccessKeys(std::string_view caption);
