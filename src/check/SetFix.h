#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A corrected copy of a set file for its author: only what can be put right without guessing what
// the author meant. Texts are in Russian, the authors' language.
//
// Lines count as an editor shows them: CR LF, LF and a CR alone each end a line, except that a run
// of CRs just before an LF ends a single line, as the game reads it.

struct TFixChange {
  int Line;  // of the file as given; 0 for the file as a whole
  std::string Text;
};

struct TSetFix {
  bool Refused = false;
  std::string Reason;  // why no copy is written, when refused
  // Every change made, in line order; empty when there is nothing to fix or the fix is refused.
  // A run of blank lines removed together is one change at its first line.
  std::vector<TFixChange> Changes;
  // The corrected file, when there are changes: Windows-1251 with CR LF line ends, or UTF-8
  // without a byte-order mark where some character has no Windows-1251 form.
  std::string Bytes;
};

// A file bigger than this is refused unread: fifteen records fill a small part of it. A caller
// need hand over no more than kMaxFixBytes + 1 bytes of a file.
constexpr std::size_t kMaxFixBytes = 4 << 20;

// `editing`: for the editor, a set of fewer or more than fifteen questions is put right as far as
// it goes, rather than refused as a copy for the game.
TSetFix FixSet(std::string_view fileBytes, bool editing = false);
