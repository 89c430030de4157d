/*
 * Cuts a program path down to its bare name and changes its case byte by byte.
 */
#include "platform/ProgramTitle.h"

#include <cctype>

std::string TitleFromProgramPath(const std::string& path) {
  // Without a separator npos + 1 wraps to 0, which keeps the whole path.
  std::string name = path.substr(path.find_last_of("/\\") + 1);
  name = name.substr(0, name.find('.'));
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    name[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  return name;
}
