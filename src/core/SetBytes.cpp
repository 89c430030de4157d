/*
 * Serves bytes from memory and reads text from a byte source in blocks, by line, by word or as a
 * check for trailing blanks. TSetReader does its reading through Ready(), which refills the buffer
 * and must return true before buffer_[pos_] is used. An empty read or a Ctrl-Z sets ended_ for
 * good. ReadWord leaves the byte that stopped it unread, so a ReadLine after it continues on the
 * same line.
 */
#include "core/SetBytes.h"

#include <algorithm>
#include <cstring>

#include "core/SetFile.h"

namespace {

constexpr char kCtrlZ = 26;
constexpr std::size_t kBlockBytes = 64 * 1024;

bool IsBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::size_t TMemorySource::Read(char* buffer, std::size_t size) {
  const std::size_t count = std::min(size, bytes_.size() - pos_);
  if (count == 0) return 0;  // empty bytes may have no address at all
  std::memcpy(buffer, bytes_.data() + pos_, count);
  pos_ += count;
  return count;
}

bool TMemorySource::SeekTo(std::uint64_t offset) {
  // The very end is a valid place; the next Read there gives 0.
  if (offset > bytes_.size()) return false;
  pos_ = static_cast<std::size_t>(offset);
  return true;
}

TSetReader::TSetReader(TByteSource& source, TSetTrace* trace)
    : source_(source), trace_(trace), buffer_(new char[kBlockBytes]) {}

TSetReader::~TSetReader() = default;

bool TSetReader::Ready(bool zerosPassed) {
  if (ended_) return false;
  if (pos_ == end_) {
    // offset_ is where the buffer starts in the source, so offset_ + pos_ is the current place.
    offset_ += end_;
    if (zerosPassed) {
      const std::uint64_t skipped = source_.SkipHole();
      offset_ += skipped;
      // Skipped bytes part a CR before them from an LF after them, so the two must not count as
      // one line end.
      if (skipped > 0) previous_ = 0;
    }
    pos_ = 0;
    end_ = source_.Read(buffer_.get(), kBlockBytes);
    if (end_ == 0) {
      ended_ = true;
      return false;
    }
  }
  if (buffer_[pos_] == kCtrlZ) {
    ended_ = true;
    if (trace_) {
      trace_->CtrlZLine = line_;
      // The min() keeps the unsigned subtraction from wrapping if the place lies past the reported
      // size.
      trace_->BytesAfterCtrlZ = source_.Size() - std::min(source_.Size(), offset_ + pos_ + 1);
    }
    return false;
  }
  return true;
}

bool TSetReader::AtEnd() {
  return !Ready();
}

void TSetReader::EndOfLine(bool afterCr) {
  ++line_;
  if (trace_) ++(afterCr ? trace_->CrLfEnds : trace_->LfEnds);
}

std::string TSetReader::ReadLine() {
  const int line = line_;
  std::string raw;
  bool cut = false;
  char firstDropped = 0;
  bool ended = false;
  // Only a full line lets Ready() skip: whatever follows would be dropped anyway.
  while (!ended && Ready(raw.size() == kMaxLineBytes)) {
    const char* begin = buffer_.get() + pos_;
    const std::size_t available = end_ - pos_;
    const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', available));
    std::size_t span = lf ? static_cast<std::size_t>(lf - begin) : available;
    // A Ctrl-Z inside the line ends the file there; the next Ready() meets it.
    if (const void* stop = std::memchr(begin, kCtrlZ, span)) {
      span = static_cast<std::size_t>(static_cast<const char*>(stop) - begin);
      ended = true;
    }
    const std::size_t room = kMaxLineBytes - raw.size();
    if (span > room && !cut) {
      cut = true;
      firstDropped = begin[room];
    }
    raw.append(begin, std::min(span, room));
    // Dropped bytes count too, so a CR is still recognised when its LF comes in the next block or
    // the line was cut.
    if (span > 0) previous_ = begin[span - 1];
    pos_ += span;
    // With a Ctrl-Z found first, the LF lies beyond the end of the text and must not be consumed.
    if (lf && !ended) {
      ++pos_;
      EndOfLine(previous_ == '\r');
      previous_ = '\n';
      break;
    }
  }
  if (ended) Ready();  // meets the Ctrl-Z
  // A character that the cut split in two goes altogether.
  if (cut && IsUtf8Continuation(firstDropped)) {
    // If a two-byte letter loses its second byte, its lead byte, 0xC0 or above, is removed as
    // well.
    for (int i = 0; i < 3 && !raw.empty() && IsUtf8Continuation(raw.back()); ++i) raw.pop_back();
    if (!raw.empty() && static_cast<unsigned char>(raw.back()) >= 0xC0) raw.pop_back();
  }
  if (trace_) {
    if (cut) trace_->CutLines.push_back(line);
    // A CR that ends the line is not counted, and a run of CRs counts once. Erasing them below
    // turns "a\rb" into "ab".
    for (std::size_t i = 0; i + 1 < raw.size(); ++i) {
      if (raw[i] == '\r' && raw[i + 1] != '\r' && trace_->JoiningCrs++ == 0) {
        trace_->FirstJoiningCrLine = line;
      }
    }
  }
  raw.erase(std::remove(raw.begin(), raw.end(), '\r'), raw.end());
  return raw;
}

std::string TSetReader::ReadWord(std::size_t maxLength, std::string* lineStart) {
  // A caller that collects lineStart needs the blanks themselves, so skipping waits until that
  // string is full.
  while (Ready(!lineStart || lineStart->size() >= kMaxLineBytes) &&
         IsBlankOrControl(buffer_[pos_])) {
    const char c = buffer_[pos_++];
    if (c == '\n') {
      EndOfLine(previous_ == '\r');
      // Leaves lineStart with only the blanks on the word's own line.
      if (lineStart) lineStart->clear();
    } else if (lineStart && lineStart->size() < kMaxLineBytes) {
      *lineStart += c;
    }
    previous_ = c;
  }
  std::string word;
  // A word longer than maxLength is split, and its rest stays for the next read.
  while (word.size() < maxLength && Ready() && !IsBlankOrControl(buffer_[pos_])) {
    word += buffer_[pos_++];
  }
  if (!word.empty()) previous_ = word.back();
  return word;
}

bool TSetReader::OnlyBlanksLeft() {
  while (Ready(true)) {
    const char* begin = buffer_.get() + pos_;
    const char* end = buffer_.get() + end_;
    const char* stop =
        std::find_if(begin, end, [](char c) { return c == kCtrlZ || !IsBlankOrControl(c); });
    pos_ += static_cast<std::size_t>(stop - begin);
    // At a Ctrl-Z the loop goes round once more, so that Ready() records it and ends the reading.
    if (stop != end && *stop != kCtrlZ) return false;
  }
  return true;
}
