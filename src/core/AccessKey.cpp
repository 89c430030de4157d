#include "core/AccessKey.h"

std::string WithoutAccessKeys(std::string_view caption) {
  std::string shown;
  shown.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (++i == caption.size()) break;
    }
    shown += caption[i];
  }
  return shown;
}
