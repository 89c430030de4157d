/*
 * Starts a program from a UTF-8 path and arguments, joined into one quoted wide command line, and
 * returns without waiting for it to end.
 */
#include "edit/StartProgram.h"

#include <windows.h>

#include "core/FileAccess.h"

namespace {

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  // This call just measures. The length is passed explicitly, so size counts no terminator.
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

// One word of a command line as the C runtime splits it: in quotes, with the backslashes before
// a quote doubled.
std::wstring Quoted(const std::wstring& word) {
  std::wstring out = L"\"";
  std::size_t slashes = 0;
  for (const wchar_t c : word) {
    if (c == L'\\') {
      ++slashes;
      continue;
    }
    // Backslashes are held back until the next character shows their role: one before a quote
    // becomes three, one before a letter stays one.
    out.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
    slashes = 0;
    out += c;
  }
  out.append(slashes * 2, L'\\');
  return out + L"\"";
}

}  // namespace

std::string StartProgram(const std::string& path, const std::vector<std::string>& arguments) {
  const std::wstring program = Wide(path);
  std::wstring line = Quoted(program);
  for (const std::string& argument : arguments) line += L" " + Quoted(Wide(argument));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, so it gets the string's own buffer.
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return SystemErrorWords(static_cast<int>(GetLastError()));
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return {};
}

const char* GameProgramName() {
  return "sotnelov.exe";
}
