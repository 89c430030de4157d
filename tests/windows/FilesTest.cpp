// How the core meets Windows' file system: UTF-8 paths in UTF-16 calls, both separators, devices
// and pipes, files that others hold, and GetLastError() codes in the loader's words.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/DataFolder.h"
#include "core/FileAccess.h"
#include "core/InOutError.h"
#include "core/SetBytes.h"
#include "core/SetFile.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const char kSet[] = "Столица?\r\n2\r\nКиев\r\nМосква\r\nМинск\r\nРига\r\n";

std::wstring Wide(const std::string& utf8) {
  return fs::u8path(utf8).wstring();
}

// The error code and message of loading the file at the path; 0 and "" when it loads.
std::pair<int, std::string> LoadError(const std::string& path) {
  TQuestionStore store;
  try {
    LoadQuestionSetFile(store, path);
  } catch (const EInOutError& e) {
    return {e.ErrorCode, e.what()};
  }
  return {0, ""};
}

class WindowsFiles : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(scratch_.Path().empty()); }
  // A folder named in Cyrillic, as a player's own documents are: "Пётр\Документы".
  std::string CyrillicFolder() const {
    const std::string folder = scratch_.Path() + "\\Пётр\\Документы";
    fs::create_directories(fs::u8path(folder));
    return folder;
  }
  TTempFolder scratch_{"windows"};
};

TEST_F(WindowsFiles, SetInACyrillicFolderLoads) {
  const std::string folder = CyrillicFolder();
  std::ofstream(fs::u8path(folder + "\\1.txt"), std::ios::binary) << kSet;
  TQuestionStore store;
  LoadQuestionSet(store, 1, folder);
  EXPECT_EQ(store.Questions[1], "Столица?");
  EXPECT_EQ(store.RightAnswers[1], 2);
  EXPECT_EQ(store.AnswersB[1], "Москва");
  EXPECT_TRUE(FolderHoldsASet(folder));
}

// Sets deep in a pupil's folders: nothing of the game's own cuts a path at MAX_PATH (260). (The
// programs' manifest lets a Windows with long paths switched on open them; Wine has no such limit.)
TEST_F(WindowsFiles, SetPastMaxPathLoads) {
  std::string folder = CyrillicFolder();
  while (fs::u8path(folder).wstring().size() < 300) folder += "\\Папка с наборами";
  fs::create_directories(fs::u8path(folder));
  std::ofstream(fs::u8path(folder + "\\1.txt"), std::ios::binary) << kSet;
  EXPECT_TRUE(FolderHoldsASet(folder));
  TQuestionStore store;
  LoadQuestionSet(store, 1, folder);
  EXPECT_EQ(store.AnswersB[1], "Москва");
}

// However the player writes the folder, "/" or "\" or both, doubled or at the end, the set is
// found. Windows reads a "\\?\" path only with "\" (Wine takes "/" there too), which is why the
// loader's paths get "\".
TEST_F(WindowsFiles, EitherSeparatorFindsTheSet) {
  const std::string folder = CyrillicFolder();
  std::ofstream(fs::u8path(folder + "\\1.txt"), std::ios::binary) << kSet;
  std::string slashed = folder;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  for (const std::string& spelling :
       {folder, slashed, folder + "\\", slashed + "/", scratch_.Path() + "/Пётр\\Документы",
        "\\\\?\\" + fs::absolute(fs::u8path(folder)).u8string()}) {
    TQuestionStore store;
    try {
      LoadQuestionSet(store, 1, spelling);
    } catch (const EInOutError& e) {
      ADD_FAILURE() << spelling << ": " << e.what();
    }
    EXPECT_EQ(store.AnswersB[1], "Москва") << spelling;
  }
}

// Each thing that is no set file fails as it does on Linux, with the loader's own words.
TEST_F(WindowsFiles, WhatIsNoSetFileFailsWithItsMessage) {
  const std::string folder = CyrillicFolder();
  const std::string pipeName = "\\\\.\\pipe\\sotnelov-" + std::to_string(GetCurrentProcessId());
  const HANDLE pipe = CreateNamedPipeW(Wide(pipeName).c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE,
                                       1, 4096, 4096, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  const struct {
    std::string Path;
    int Code;
    const char* Message;
  } cases[] = {
      {folder + "\\1.txt", ioFileNotFound, "File not found"},
      {folder + "\\Нет\\1.txt", ioFileNotFound, "File not found"},
      {folder, ioAccessDenied, "File access denied"},
      {folder + "\\", ioAccessDenied, "File access denied"},
      {"NUL", ioAccessDenied, "File access denied"},
      {pipeName, ioAccessDenied, "File access denied"},
      {folder + "\\a<b>.txt", ioInvalidFilename, "Invalid filename"},
      {folder + "\\\xFF.txt", ioInvalidFilename, "Invalid filename"},
  };
  for (const auto& c : cases) {
    const auto [code, message] = LoadError(c.Path);
    EXPECT_EQ(code, c.Code) << c.Path << ": " << message;
    EXPECT_EQ(message, c.Message) << c.Path;
  }
  CloseHandle(pipe);
}

// A set that another program keeps to itself is as unreadable as a forbidden one; the game
// itself keeps no one else from a set it reads.
TEST_F(WindowsFiles, SharingDecidesWhoReads) {
  const std::string path = scratch_.Write("1.txt", kSet);
  const HANDLE held = CreateFileW(Wide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(LoadError(path),
            std::make_pair(int{ioAccessDenied}, std::string("File access denied")));
  CloseHandle(held);

  TFileSource reading(path);
  const HANDLE writer =
      CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(writer, INVALID_HANDLE_VALUE) << GetLastError();
  if (writer != INVALID_HANDLE_VALUE) CloseHandle(writer);
  EXPECT_EQ(reading.Size(), sizeof kSet - 1);
}

// The installed data is found beside a program whose folders are named in Cyrillic.
TEST_F(WindowsFiles, DataFolderBesideACyrillicProgramFolder) {
  const std::string root = CyrillicFolder();
  fs::create_directories(fs::u8path(root + "\\Игра"));
  fs::create_directories(fs::u8path(root + "\\Данные"));
  fs::create_directories(fs::u8path(root + "\\Работа"));
  std::ofstream(fs::u8path(root + "\\Данные\\3.TXT"), std::ios::binary) << kSet;
  const std::string chosen =
      ChooseDataFolder(root + "\\Работа", root + "\\Игра\\sotnelov.exe", "..\\Данные");
  EXPECT_EQ(chosen, fs::canonical(fs::u8path(root + "\\Данные")).u8string());
}

TEST_F(WindowsFiles, ProgramPathAndWorkingFolderTakeUnicode) {
  const std::string program = ProgramPath();
  EXPECT_TRUE(PathExists(program)) << program;
  EXPECT_EQ(fs::u8path(program).filename(), "core_tests.exe");

  const std::string folder = CyrillicFolder();
  std::ofstream(fs::u8path(folder + "\\6.txt"), std::ios::binary) << kSet;
  const fs::path before = fs::current_path();
  ASSERT_TRUE(EnterFolder(folder));
  TQuestionStore store;
  const int error = [&] {
    try {
      LoadQuestionSet(store, 6);
    } catch (const EInOutError& e) {
      return e.ErrorCode;
    }
    return 0;
  }();
  fs::current_path(before);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(store.Questions[1], "Столица?");
  EXPECT_FALSE(EnterFolder(folder + "\\Нет"));
}

// A file saved by rename replaces the old one whole; where the rename fails (a folder of that
// name, a folder that is missing) the old one stays and nothing of the save is left.
TEST_F(WindowsFiles, SaveFileByRenameReplacesOrLeavesAllAsItWas) {
  const std::string folder = CyrillicFolder();
  const auto read = [](const std::string& path) {
    std::ifstream in(fs::u8path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const auto names = [&folder] {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(fs::u8path(folder))) {
      found.push_back(entry.path().filename().u8string());
    }
    std::sort(found.begin(), found.end());
    return found;
  };
  EXPECT_EQ(SaveFileByRename(folder + "\\1.fixed.txt", "первая"), "");
  EXPECT_EQ(SaveFileByRename(folder + "/1.fixed.txt", kSet), "");
  EXPECT_EQ(read(folder + "\\1.fixed.txt"), kSet);

  fs::create_directory(fs::u8path(folder + "\\Картинка.png"));
  EXPECT_NE(SaveFileByRename(folder + "\\Картинка.png", "png"), "");
  EXPECT_NE(SaveFileByRename(folder + "\\Нет\\1.fixed.txt", "text"), "");
  EXPECT_EQ(names(), (std::vector<std::string>{"1.fixed.txt", "Картинка.png"}));
  EXPECT_EQ(read(folder + "\\1.fixed.txt"), kSet);
}

// ERROR_PATH_NOT_FOUND is 3, the number of "Invalid filename"; a missing folder on the way is
// "File not found", as on Linux.
TEST(InOutError, SystemErrorsMapToTheCodeThatMeansTheSame) {
  const std::pair<DWORD, int> cases[] = {{ERROR_FILE_NOT_FOUND, ioFileNotFound},
                                         {ERROR_PATH_NOT_FOUND, ioFileNotFound},
                                         {ERROR_ACCESS_DENIED, ioAccessDenied},
                                         {ERROR_SHARING_VIOLATION, ioAccessDenied},
                                         {ERROR_INVALID_NAME, ioInvalidFilename},
                                         {ERROR_FILENAME_EXCED_RANGE, ioInvalidFilename},
                                         {ERROR_TOO_MANY_OPEN_FILES, ioTooManyOpenFiles},
                                         {ERROR_DISK_FULL, ioDiskFull},
                                         {ERROR_HANDLE_DISK_FULL, ioDiskFull}};
  for (const auto& [error, code] : cases) {
    EXPECT_EQ(InOutCodeFromSystemError(static_cast<int>(error)), code) << error;
  }
}

// A failing disk's ERROR_CRC (23) is no "File access denied", nor is ERROR_SEM_USER_LIMIT (106) a
// bad number: each keeps its own number and Windows' words, in one line.
TEST(InOutError, OtherSystemErrorsKeepTheirOwnNumberAndWords) {
  for (const DWORD error : {ERROR_CRC, ERROR_IO_DEVICE, ERROR_NOT_READY, ERROR_SEM_USER_LIMIT}) {
    const int code = InOutCodeFromSystemError(static_cast<int>(error));
    EXPECT_EQ(code, ioSystemError + static_cast<int>(error));
    const std::string message = InOutErrorMessage(code);
    const std::string start = "I/O error " + std::to_string(error) + " (";
    EXPECT_EQ(message.substr(0, start.size()), start);
    EXPECT_GT(message.size(), start.size() + 1) << "no words: " << message;
    EXPECT_EQ(message.back(), ')') << message;
    EXPECT_EQ(message.find_first_of("\r\n"), std::string::npos) << message;
    EXPECT_NE(message[message.size() - 2], '.') << message;
  }
  // A code beyond int's range cannot be added to; it stays a system error without a number.
  EXPECT_EQ(InOutCodeFromSystemError(INT_MAX), ioSystemError);
  EXPECT_EQ(InOutCodeFromSystemError(static_cast<int>(0xE0000001u)), ioSystemError);
}

}  // namespace
