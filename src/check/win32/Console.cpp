#include "check/Console.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>

#include <windows.h>

namespace {

// Hands the program's UTF-8 to a console window as UTF-16: the console's own code page is the
// OEM one (866 on a Russian Windows), and its UTF-8 code page tears letters cut between writes.
class TConsoleBuffer : public std::streambuf {
 public:
  explicit TConsoleBuffer(HANDLE console) : console_(console) { setp(bytes_, bytes_ + kSize); }
  ~TConsoleBuffer() override { Write(true); }

  // Writes all that is held, also an unfinished letter.
  void Drain() { Write(true); }

 protected:
  int_type overflow(int_type c) override {
    Write(false);
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }
  int sync() override {
    Write(false);
    return 0;
  }

 private:
  static constexpr int kSize = 4096;

  // Writes what is held up to the last whole letter; the bytes of a letter begun stay.
  void Write(bool all) {
    const int held = static_cast<int>(pptr() - pbase());
    int whole = held;
    if (!all) {
      // A lead byte among the last three whose letter is longer than what follows it.
      for (int back = 1; back <= 3 && back <= held; ++back) {
        const auto byte = static_cast<unsigned char>(bytes_[held - back]);
        if ((byte & 0xC0) == 0x80) continue;
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (length > back) whole = held - back;
        break;
      }
    }
    if (whole > 0) {
      std::wstring text(static_cast<std::size_t>(whole), L'\0');
      const int length = MultiByteToWideChar(CP_UTF8, 0, bytes_, whole, text.data(), whole);
      for (int at = 0; at < length;) {
        DWORD written = 0;
        if (!WriteConsoleW(console_, text.data() + at, static_cast<DWORD>(length - at), &written,
                           nullptr) ||
            written == 0) {
          break;
        }
        at += static_cast<int>(written);
      }
    }
    std::char_traits<char>::move(bytes_, bytes_ + whole, static_cast<std::size_t>(held - whole));
    setp(bytes_, bytes_ + kSize);
    pbump(held - whole);
  }

  HANDLE console_;
  char bytes_[kSize];
};

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode);
}

// The checker's console window is its own when Explorer started it (a set dropped onto it): no
// other program shares it, and it closes as the checker ends.
bool OwnsConsoleWindow() {
  DWORD processes[2];
  return GetConsoleProcessList(processes, 2) == 1;
}

void WaitForKey(HANDLE input) {
  FlushConsoleInputBuffer(input);
  for (;;) {
    INPUT_RECORD record;
    DWORD read = 0;
    if (!ReadConsoleInputW(input, &record, 1, &read) || read == 0) return;
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) {
      // Shift, Ctrl and Alt alone are no answer, as in a "press any key".
      const WORD key = record.Event.KeyEvent.wVirtualKeyCode;
      if (key != VK_SHIFT && key != VK_CONTROL && key != VK_MENU) return;
    }
  }
}

}  // namespace

struct TConsole::TState {
  struct TStream {
    std::ostream& Stream;
    std::streambuf* Before;
    std::unique_ptr<TConsoleBuffer> Buffer;
  };
  TStream Out{std::cout, nullptr, nullptr};
  TStream Error{std::cerr, nullptr, nullptr};
  bool OwnWindow = false;
};

TConsole::TConsole() : state_(std::make_unique<TState>()) {
  const DWORD handles[] = {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  FILE* files[] = {stdout, stderr};
  TState::TStream* streams[] = {&state_->Out, &state_->Error};
  for (int i = 0; i < 2; ++i) {
    HANDLE handle = GetStdHandle(handles[i]);
    if (IsConsole(handle)) {
      streams[i]->Buffer = std::make_unique<TConsoleBuffer>(handle);
      streams[i]->Before = streams[i]->Stream.rdbuf(streams[i]->Buffer.get());
    } else {
      // A file or a pipe gets the bytes as on Linux: UTF-8 with LF line ends.
      std::fflush(files[i]);
      _setmode(_fileno(files[i]), _O_BINARY);
    }
  }
  state_->OwnWindow = IsConsole(GetStdHandle(STD_OUTPUT_HANDLE)) && OwnsConsoleWindow();
}

TConsole::~TConsole() {
  for (TState::TStream* stream : {&state_->Out, &state_->Error}) {
    stream->Stream.flush();
    if (stream->Buffer) {
      stream->Buffer->Drain();
      stream->Stream.rdbuf(stream->Before);
    }
  }
}

void TConsole::Finish() {
  std::cout.flush();
  std::cerr.flush();
  if (state_->Out.Buffer) state_->Out.Buffer->Drain();
  if (state_->Error.Buffer) state_->Error.Buffer->Drain();
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (!state_->OwnWindow || !IsConsole(input)) return;
  const std::wstring prompt = L"\nНажмите любую клавишу, чтобы закрыть окно…";
  DWORD written = 0;
  WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), prompt.data(), static_cast<DWORD>(prompt.size()),
                &written, nullptr);
  WaitForKey(input);
}
