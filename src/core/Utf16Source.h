#pragma once
#include <cstdint>
#include <string>

#include "core/SetBytes.h"

// The bytes of a set file as the loader reads them. A file that begins with a UTF-16 byte-order
// mark (FF FE or FE FF, as Notepad saves "Unicode") is handed out as UTF-8, mark included; any
// other passes unchanged. No 8-bit set can begin with those two bytes and mean them ("яю").
class TUtf16Source : public TByteSource {
 public:
  explicit TUtf16Source(TByteSource& inner) : inner_(inner) {}
  std::size_t Read(char* buffer, std::size_t size) override;
  std::uint64_t Size() const override { return inner_.Size(); }
  std::uint64_t SkipHole() override;

  // 0 for a file that is no UTF-16, else 'L' (little-endian) or 'B' (big-endian).
  char Order() const { return order_; }

 private:
  // Reads the inner source's next block into raw_; false at its end.
  bool Fill();
  // Decodes whole code units from raw_ into out_.
  void Decode();

  TByteSource& inner_;
  bool started_ = false;
  char order_ = 0;
  std::string raw_;  // bytes read and not yet decoded
  std::size_t rawPos_ = 0;
  std::string out_;  // bytes ready to hand out
  std::size_t outPos_ = 0;
  char16_t highSurrogate_ = 0;
  bool ended_ = false;
};
