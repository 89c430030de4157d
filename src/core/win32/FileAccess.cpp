// The file system as Windows offers it. The game's paths are UTF-8; Windows takes them in UTF-16
// through its W calls, since its narrow calls read the ANSI code page.
#include "core/FileAccess.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "core/InOutError.h"
#include "core/PathCase.h"
#include "core/SetBytes.h"

namespace {

// The UTF-16 form of a UTF-8 path; false for bytes that are no UTF-8, which name no file.
bool Widen(const std::string& text, std::wstring& wide) {
  wide.clear();
  if (text.empty()) return true;
  if (text.size() > INT_MAX) return false;
  const int size = static_cast<int>(text.size());
  const int count =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (count <= 0) return false;
  wide.resize(static_cast<std::size_t>(count));
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(),
                             count) == count;
}

std::wstring WidePath(const std::string& path) {
  std::wstring wide;
  if (!Widen(path, wide)) throw EInOutError(ioInvalidFilename);
  return wide;
}

std::string Narrow(const wchar_t* wide, std::size_t length) {
  if (length == 0 || length > INT_MAX) return {};
  const int size = static_cast<int>(length);
  const int count = WideCharToMultiByte(CP_UTF8, 0, wide, size, nullptr, 0, nullptr, nullptr);
  if (count <= 0) return {};
  std::string text(static_cast<std::size_t>(count), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, size, text.data(), count, nullptr, nullptr);
  return text;
}

[[noreturn]] void ThrowLastError() {
  throw EInOutError(InOutCodeFromSystemError(static_cast<int>(GetLastError())));
}

[[noreturn]] void CloseAndThrow(HANDLE file, int code) {
  CloseHandle(file);
  throw EInOutError(code);
}

HANDLE HandleOf(std::intptr_t file) {
  return reinterpret_cast<HANDLE>(file);
}

}  // namespace

// The same situations as the errno codes on Linux: a missing folder on the way is as missing as
// the file, and a file that another program holds shut is no more readable than a forbidden one.
int InOutCodeFromSystemError(int error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return ioFileNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return ioAccessDenied;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
    case ERROR_CANT_RESOLVE_FILENAME:
      return ioInvalidFilename;
    case ERROR_TOO_MANY_OPEN_FILES:
      return ioTooManyOpenFiles;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ioDiskFull;
    default:
      // GetLastError() is a DWORD: one past int's range keeps no number of its own.
      return error > 0 && error <= INT_MAX - ioSystemError ? ioSystemError + error : ioSystemError;
  }
}

std::string SystemErrorWords(int error) {
  wchar_t words[512];
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                     static_cast<DWORD>(error), 0, words, sizeof words / sizeof words[0], nullptr);
  std::string text = Narrow(words, length);
  // Windows ends its sentences in a full stop and a line break; strerror() has neither.
  while (!text.empty() &&
         (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.')) {
    text.pop_back();
  }
  return text.empty() ? "Unknown error " + std::to_string(error) : text;
}

TFileSource::TFileSource(const std::string& path) {
  // Others may go on reading, writing, renaming and deleting the file, as on Linux. Should the
  // path name a named pipe, its server may learn who opened it, but never act as them.
  const HANDLE file =
      CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_ATTRIBUTE_NORMAL | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
  if (file == INVALID_HANDLE_VALUE) ThrowLastError();
  // Only a file on a disk has an end; a console, a pipe or a device is no set file. A folder
  // does not even open, as it would need FILE_FLAG_BACKUP_SEMANTICS.
  if (GetFileType(file) != FILE_TYPE_DISK) CloseAndThrow(file, ioAccessDenied);
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info)) {
    CloseAndThrow(file, InOutCodeFromSystemError(static_cast<int>(GetLastError())));
  }
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) CloseAndThrow(file, ioAccessDenied);
  file_ = reinterpret_cast<std::intptr_t>(file);
  size_ = std::uint64_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow;
}

TFileSource::~TFileSource() {
  if (file_ != -1) CloseHandle(HandleOf(file_));
}

std::size_t TFileSource::Read(char* buffer, std::size_t size) {
  DWORD got = 0;
  const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
  if (!ReadFile(HandleOf(file_), buffer, asked, &got, nullptr)) ThrowLastError();
  return got;
}

// NTFS holes exist only in files marked sparse, which no editor makes; their zeros are read.
std::uint64_t TFileSource::SkipHole() {
  return 0;
}

bool TFileSource::SeekTo(std::uint64_t offset) {
  if (offset > static_cast<std::uint64_t>(std::numeric_limits<LONGLONG>::max())) return false;
  LARGE_INTEGER at;
  at.QuadPart = static_cast<LONGLONG>(offset);
  if (!SetFilePointerEx(HandleOf(file_), at, nullptr, FILE_BEGIN)) ThrowLastError();
  return true;
}

void TFileSource::Close() {
  const HANDLE file = HandleOf(file_);
  file_ = -1;
  if (!CloseHandle(file)) ThrowLastError();
}

std::string ResolvePathIgnoringCase(const std::string& path) {
  std::string separated = path;
  std::replace(separated.begin(), separated.end(), '/', '\\');
  return separated;
}

bool PathExists(const std::string& path) {
  std::wstring wide;
  return Widen(path, wide) && GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A path that filled the buffer may have been cut short.
    if (length < path.size()) return Narrow(path.data(), length);
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

std::vector<std::string> ProgramArguments(int /*argc*/, char** /*argv*/) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return {};
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Narrow(wide[i], wcslen(wide[i])));
  LocalFree(wide);
  return arguments;
}

bool EnterFolder(const std::string& folder) {
  std::wstring wide;
  return Widen(folder, wide) && SetCurrentDirectoryW(wide.c_str());
}

std::string SaveFileByRename(const std::string& path, std::string_view bytes) {
  std::wstring target;
  if (!Widen(path, target) || target.empty()) return SystemErrorWords(ERROR_INVALID_NAME);
  // Short whatever the target's name, which may already be as long as a name can be.
  const std::wstring folder = target.substr(0, target.find_last_of(L"\\/") + 1);
  std::wstring temporary;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = folder + L".sotnelov-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(attempt) + L".tmp";
    file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION,
                       nullptr);
    const DWORD error = GetLastError();
    if (file == INVALID_HANDLE_VALUE &&
        ((error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) || attempt == 100)) {
      return SystemErrorWords(static_cast<int>(error));
    }
  }
  DWORD error = 0;
  for (std::size_t done = 0; done < bytes.size() && error == 0;) {
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD put = 0;
    if (!WriteFile(file, bytes.data() + done, asked, &put, nullptr)) {
      error = GetLastError();
    } else if (put == 0) {
      error = ERROR_WRITE_FAULT;  // a file that takes nothing more would loop for ever
    } else {
      done += put;
    }
  }
  // On the disk before it takes the name, so that a power cut leaves the old file or the new one.
  if (error == 0 && !FlushFileBuffers(file)) error = GetLastError();
  if (!CloseHandle(file) && error == 0) error = GetLastError();
  // Renaming over the path replaces a link there rather than the file it leads to.
  if (error == 0 && !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    error = GetLastError();
  }
  if (error == 0) return {};
  DeleteFileW(temporary.c_str());
  return SystemErrorWords(static_cast<int>(error));
}
