/*
 * Passes a byte source through, turning it into UTF-8 when it begins with a UTF-16 mark. The first
 * Read takes a block and settles the byte order for good. Without a mark that block is handed out
 * as it is and later reads go straight to the inner source; with one, Fill and Decode take turns
 * until there is output or the end.
 */
#include "core/Utf16Source.h"

#include <algorithm>
#include <cstring>

#include "core/TextEncoding.h"

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

// Keeps the bytes not yet decoded, so a code unit split between two blocks is joined again.
bool TUtf16Source::Fill() {
  raw_.erase(0, rawPos_);
  rawPos_ = 0;
  const std::size_t kept = raw_.size();
  raw_.resize(kept + kBlockBytes);
  const std::size_t got = inner_.Read(raw_.data() + kept, kBlockBytes);
  raw_.resize(kept + got);
  return got > 0;
}

void TUtf16Source::Decode() {
  for (; rawPos_ + 1 < raw_.size(); rawPos_ += 2) {
    const auto first = static_cast<unsigned char>(raw_[rawPos_]);
    const auto second = static_cast<unsigned char>(raw_[rawPos_ + 1]);
    const char16_t unit = order_ == 'L' ? static_cast<char16_t>(first | second << 8)
                                        : static_cast<char16_t>(first << 8 | second);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (highSurrogate_) AppendUtf8(out_, kReplacement);
      // Held in a member because its partner may only come with the next block.
      highSurrogate_ = unit;
      continue;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      if (highSurrogate_) {
        // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        AppendUtf8(out_, 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00));
      } else {
        AppendUtf8(out_, kReplacement);
      }
      highSurrogate_ = 0;
      continue;
    }
    if (highSurrogate_) AppendUtf8(out_, kReplacement);
    highSurrogate_ = 0;
    AppendUtf8(out_, unit);
  }
}

std::size_t TUtf16Source::Read(char* buffer, std::size_t size) {
  if (!started_) {
    started_ = true;
    Fill();
    // The mark stays in the raw bytes and is decoded like any character, so the output begins with
    // the UTF-8 mark.
    if (raw_.size() >= 2 && raw_[0] == '\xFF' && raw_[1] == '\xFE') order_ = 'L';
    if (raw_.size() >= 2 && raw_[0] == '\xFE' && raw_[1] == '\xFF') order_ = 'B';
    if (!order_) {
      out_.swap(raw_);
      raw_.clear();
    }
  }
  if (order_) {
    while (outPos_ == out_.size() && !ended_) {
      out_.clear();
      outPos_ = 0;
      Decode();
      if (out_.empty() && !Fill()) {
        ended_ = true;
        // A last odd byte or a lone high surrogate is no character.
        if (rawPos_ < raw_.size() || highSurrogate_) AppendUtf8(out_, kReplacement);
        highSurrogate_ = 0;
      }
    }
  }
  if (outPos_ == out_.size()) return order_ || ended_ ? 0 : inner_.Read(buffer, size);
  const std::size_t count = std::min(size, out_.size() - outPos_);
  std::memcpy(buffer, out_.data() + outPos_, count);
  outPos_ += count;
  return count;
}

std::uint64_t TUtf16Source::SkipHole() {
  // Only between blocks: what was read and not handed out must go first.
  if (outPos_ != out_.size()) return 0;
  // Before the first Read nothing may be skipped, as the mark has not been looked for.
  if (!order_) return started_ ? inner_.SkipHole() : 0;
  // An undecoded byte or a waiting high surrogate belongs before the hole.
  if (rawPos_ != raw_.size() || highSurrogate_) return 0;
  const std::uint64_t skipped = inner_.SkipHole();
  // A hole is zeros: in UTF-16, NUL characters, one byte each in UTF-8. An odd zero left over
  // begins the next code unit.
  if (skipped % 2 == 1) {
    raw_.assign(1, '\0');
    rawPos_ = 0;
  }
  // Counted in output bytes: a hole of 5 bytes reports 2 and leaves one zero in raw_.
  return skipped / 2;
}
