#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct TSetTrace;

// The longest line a set file keeps: more than any label can show. The rest of a longer line is
// read past and dropped.
constexpr std::size_t kMaxLineBytes = 4096;

// The bytes of a set file, handed out block by block, so that only what is used is ever read.
class TByteSource {
 public:
  virtual ~TByteSource() = default;
  // Fills the buffer with the next bytes and returns how many; 0 at the end. Throws EInOutError
  // when reading fails.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
  // The size of the whole file in bytes.
  virtual std::uint64_t Size() const = 0;
  // Moves past the zero bytes that the file holds as a hole (a sparse file's unwritten run) from
  // the next byte on, without reading them, and returns how many it passed. A sparse file of a
  // terabyte then costs no more than its written parts.
  virtual std::uint64_t SkipHole() { return 0; }
  // Moves to the byte at `offset` for the next read; false where the source cannot go there.
  // Throws EInOutError when the system fails to.
  virtual bool SeekTo(std::uint64_t) { return false; }
};

class TMemorySource : public TByteSource {
 public:
  explicit TMemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Read(char* buffer, std::size_t size) override;
  std::uint64_t Size() const override { return bytes_.size(); }
  bool SeekTo(std::uint64_t offset) override;

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// A regular file, open for reading until Close() or the end of its object. Its members are in
// core/posix/FileAccess.cpp and core/win32/FileAccess.cpp.
class TFileSource : public TByteSource {
 public:
  // Throws EInOutError when the path cannot be opened or is no regular file.
  explicit TFileSource(const std::string& path);
  ~TFileSource() override;
  TFileSource(const TFileSource&) = delete;
  TFileSource& operator=(const TFileSource&) = delete;
  std::size_t Read(char* buffer, std::size_t size) override;
  std::uint64_t Size() const override { return size_; }
  std::uint64_t SkipHole() override;
  bool SeekTo(std::uint64_t offset) override;
  // Closes now and reports a failed close like any other failed step.
  void Close();

 private:
  // The descriptor, or on Windows the HANDLE; -1 (INVALID_HANDLE_VALUE there) when closed.
  std::intptr_t file_ = -1;
  std::uint64_t size_ = 0;
};

// Reads a set file's bytes as lines and words, as the set format says: a line ends at an LF and
// its CRs are left out; a Ctrl-Z ends the file wherever it stands. Texts stay bytes.
class TSetReader {
 public:
  TSetReader(TByteSource& source, TSetTrace* trace);
  ~TSetReader();

  // No byte left, or a Ctrl-Z next.
  bool AtEnd();
  // The number of the line the next byte is on, counting from 1.
  int Line() const { return line_; }
  // The number of the last line that holds anything read so far.
  int LastLineRead() const { return previous_ == '\n' && line_ > 1 ? line_ - 1 : line_; }

  // The rest of the line, at most kMaxLineBytes of it and never a character cut in two; moves
  // past the line's LF.
  std::string ReadLine();
  // Skips blanks, control characters and line breaks, then takes the next word of at most
  // `maxLength` bytes above 32. `lineStart` receives the blanks before the word on its line.
  std::string ReadWord(std::size_t maxLength, std::string* lineStart);
  // Whether anything but blanks and line breaks is left before the end (reads on to find out).
  bool OnlyBlanksLeft();

 private:
  // Makes a next byte ready; false at the end of the file or at a Ctrl-Z. Where zero bytes would
  // be passed over anyway, a hole in the file is skipped without reading it.
  bool Ready(bool zerosPassed = false);
  void EndOfLine(bool afterCr);

  TByteSource& source_;
  TSetTrace* trace_;
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::uint64_t offset_ = 0;  // of the buffer's first byte in the file
  bool ended_ = false;
  int line_ = 1;
  char previous_ = 0;  // the byte before the next one
};
