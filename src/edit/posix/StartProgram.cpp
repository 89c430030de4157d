#include "edit/StartProgram.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>

#include "core/FileAccess.h"

extern char** environ;

std::string StartProgram(const std::string& path, const std::vector<std::string>& arguments) {
  // The game goes its own way when it ends: nobody waits for it, so the system reaps it.
  static const bool reaped = (std::signal(SIGCHLD, SIG_IGN), true);
  (void)reaped;
  std::vector<std::string> words{path};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawn(&child, path.c_str(), nullptr, nullptr, argv.data(), environ);
  return error == 0 ? std::string() : SystemErrorWords(error);
}

const char* GameProgramName() {
  return "sotnelov";
}
