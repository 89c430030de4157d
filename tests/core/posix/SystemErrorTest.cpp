/*
 * Checks how errno values become the program's own I/O error codes, and the codes messages. Errors
 * with an equivalent get its small number; others get a code above ioSystemError, from which the
 * message recovers the errno value.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/InOutError.h"

namespace {

TEST(InOutError, SystemErrorsMapToTheCodeThatMeansTheSame) {
  const std::pair<int, int> cases[] = {{ENOENT, 2},       {EACCES, 5}, {EISDIR, 5},
                                       {ENAMETOOLONG, 3}, {EMFILE, 4}, {ENOSPC, 101}};
  for (const auto& [error, code] : cases) EXPECT_EQ(InOutCodeFromSystemError(error), code) << error;
}

// A failing USB stick (EIO, 5) is not "File access denied", nor is EISCONN (106) a bad number.
TEST(InOutError, OtherSystemErrorsKeepTheirOwnNumberAndWords) {
  for (const int error : {EIO, EISCONN, ENXIO, ENOMEM}) {
    const int code = InOutCodeFromSystemError(error);
    EXPECT_GT(code, ioSystemError) << error;
    // The message shows errno itself, not the shifted code.
    EXPECT_EQ(InOutErrorMessage(code),
              "I/O error " + std::to_string(error) + " (" + std::strerror(error) + ")");
  }
  EXPECT_EQ(InOutErrorMessage(InOutCodeFromSystemError(EIO)), "I/O error 5 (Input/output error)");
}

}  // namespace
