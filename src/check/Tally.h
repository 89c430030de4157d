#pragma once
#include <iostream>
#include <string>

#include "check/Findings.h"

// The findings printed so far, by severity, for the summary line and the exit status.
struct TTally {
  int Sets = 0;
  int Errors = 0;
  int Warnings = 0;
  int Notes = 0;
  std::ostream* Out = &std::cout;

  // Prints the finding's line and counts it.
  void Report(const std::string& file, const TFinding& finding) {
    *Out << FormatFinding(file, finding) << '\n';
    ++(finding.Severity == TSeverity::Error     ? Errors
       : finding.Severity == TSeverity::Warning ? Warnings
                                                : Notes);
  }
};
