#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "check/Findings.h"

// What sotnelov-edit does from the command line, with no window:
//   sotnelov-edit --import FILE FOLDER [--replace]   questions of another format into sets
//   sotnelov-edit --export aiken|gift SETFILE        a set for Moodle, on standard output
struct TEditorCommand {
  // Wrong: a command asked for in a way it cannot be (UsageError says why).
  enum class TKind { Window, Import, Export, Help, Wrong };
  TKind Kind = TKind::Window;
  std::string File;    // the file imported, or the set exported
  std::string Folder;  // where imported sets are written
  std::string Format;  // "aiken" or "gift"
  bool Replace = false;
  std::string UsageError;
};

// The command the arguments ask for; Window where they name no command (a folder, a set, none).
TEditorCommand ReadEditorCommand(const std::vector<std::string>& arguments);

extern const char* const kEditorUsage;

// Each returns the program's exit status. Import: 1 where a question was left out, has an error,
// or the sets could not be written; 0 otherwise. Findings are measured with `gauge`, as the
// checker measures them.
int RunImport(const TEditorCommand& command, const TScreenGauge& gauge, std::ostream& out);
// Export: 1 where the set cannot be read or a question cannot be written in the format. What is
// said goes to `err`, the export alone to `out`.
int RunExport(const TEditorCommand& command, std::ostream& out, std::ostream& err);
