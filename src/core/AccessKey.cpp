/*
 * Adds and strips the "&" marks of captions: WithoutAccessKeys undoes what LiteralCaption does.
 */
#include "core/AccessKey.h"

std::string WithoutAccessKeys(std::string_view caption) {
  std::string shown;
  shown.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      // A lone "&" at the end is dropped; in "&&" the second is kept.
      if (++i == caption.size()) break;
    }
    shown += caption[i];
  }
  return shown;
}

std::string LiteralCaption(std::string_view text) {
  std::string caption;
  caption.reserve(text.size());
  for (const char c : text) {
    caption += c;
    if (c == '&') caption += '&';
  }
  return caption;
}
