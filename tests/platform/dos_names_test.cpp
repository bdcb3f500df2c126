/*
 * Pins down the text rules for DOS names: splitting a name into drive, start and parts, matching
 * wildcards, and joining a file name to a directory. Each test walks a table of inputs and
 * expected results and traces the current row, so a failure names the case. The tests create no
 * files and share no state, so rows can be added in any order.
 */
#include "platform/dos_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/errors.h"

namespace kes::platform {
namespace {

// An upper-case `drive` is expected even for "a:/DATA", and '\0' when the name gives none.
struct SplitCase {
  std::string name;
  char drive;
  NameStart start;
  std::vector<std::string> parts;
  // True after a closing separator and for a bare drive such as "A:", but false when the last part
  // is ".", which stays in `parts`.
  bool ends_at_folder;
};

TEST(SplitName, SeparatesDriveRootAndParts) {
  const std::vector<SplitCase> cases = {
      {"C:\\DATA\\SP_U.DC", 'C', NameStart::DriveRoot, {"DATA", "SP_U.DC"}, false},
      {"data\\sp_u.dc", '\0', NameStart::Relative, {"data", "sp_u.dc"}, false},
      {"data/sp_u.dc", '\0', NameStart::Relative, {"data", "sp_u.dc"}, false},
      {"\\ASC\\X.PRN", '\0', NameStart::DriveRoot, {"ASC", "X.PRN"}, false},
      {"/home/u/x", '\0', NameStart::LinuxRoot, {"home", "u", "x"}, false},
      {"a:/DATA", 'A', NameStart::DriveRoot, {"DATA"}, false},
      {"A:", 'A', NameStart::Relative, {}, true},
      {"b:FILE", 'B', NameStart::Relative, {"FILE"}, false},
      {"\\", '\0', NameStart::DriveRoot, {}, true},
      {"DATA\\\\X\\", '\0', NameStart::Relative, {"DATA", "X"}, true},
      {"..\\ASC\\.", '\0', NameStart::Relative, {"..", "ASC", "."}, false},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const NameParts split = SplitName(c.name);
    EXPECT_EQ(split.drive, c.drive);
    EXPECT_EQ(split.start, c.start);
    EXPECT_EQ(split.parts, c.parts);
    EXPECT_EQ(split.ends_at_folder, c.ends_at_folder);
  }
}

TEST(SplitName, RejectsMalformedNamesWithError64) {
  // The explicit length keeps the NUL byte; without it the string would end at "AB", a well-formed
  // name.
  const std::vector<std::string> names = {
      "", std::string("AB\0C", 4), "DATA:X", "C:\\DATA:X", "1:X", ":X", "C::X", "CC:X",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    try {
      SplitName(name);
      ADD_FAILURE() << "no error";
    } catch (const Error& error) {
      EXPECT_EQ(error.code(), ErrorCode::BadFileName);
    }
  }
}

struct PatternCase {
  std::string pattern;
  std::string name;
  bool matches;
};

TEST(MatchesPattern, FollowsWildcardsWithoutRegardToCase) {
  // "*.*" also takes names without a dot, and "SP_U.*" takes "SP_U". "*A*A" must try later stops
  // for its first star to reach the end of BANANA. The last row shows that case is folded for
  // ASCII letters only: 0xC4 and 0xE4 differ by 0x20, as 'A' and 'a' do, yet don't match.
  const std::vector<PatternCase> cases = {
      {"*.*", "SP_U.DC", true},
      {"*.*", "README", true},
      {"*.*", ".profile", true},
      {"*", "a.b.c", true},
      {"*", "", true},
      {"SP_U.DC", "sp_u.dc", true},
      {"sp_?.dc", "SP_U.DC", true},
      {"SP_?.DC", "SP_.DC", false},
      {"SP_?.DC", "SP_UU.DC", false},
      {"*.DC", "SP_U.DC", true},
      {"*.DC", "SP_U.DCX", false},
      {"*.DC", "DC", false},
      {"SP_U.*", "SP_U", true},
      {"SP_U.*", "SP_UX", false},
      {"S*U*.D?", "SP_XU.DC", true},
      {"S*U*.D?", "SP_XU.CD", false},
      {"*A*A", "BANANA", true},
      {"*A*A", "BANANAS", false},
      {"??", "A", false},
      {"A", "AB", false},
      {"\xC4*", "\xE4X", false},
  };
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(c.pattern + " vs " + c.name);
    EXPECT_EQ(MatchesPattern(c.pattern, c.name), c.matches);
  }
}

// The readers name the files of a data directory "A:" as "A:\MASTER", the
// utilities the files of a disk in drive A as "A:NAME"; both resolve to the
// drive's folder.
TEST(InDirectory, JoinsWithOneSeparatorAndABareDriveAsAsked) {
  // The two expected columns differ only for the bare "A:".
  const struct {
    std::string directory;
    std::string root;
    std::string current_directory;
  } cases[] = {
      {"", "F1.DAT", "F1.DAT"},
      {"DATA", "DATA\\F1.DAT", "DATA\\F1.DAT"},
      {"C:\\DATA\\", "C:\\DATA\\F1.DAT", "C:\\DATA\\F1.DAT"},
      {"\\", "\\F1.DAT", "\\F1.DAT"},
      {"A:", "A:\\F1.DAT", "A:F1.DAT"},
      {"A:\\", "A:\\F1.DAT", "A:\\F1.DAT"},
      {"A:OLD", "A:OLD\\F1.DAT", "A:OLD\\F1.DAT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("directory \"" + c.directory + "\"");
    EXPECT_EQ(InDirectory(c.directory, "F1.DAT", BareDrive::Root), c.root);
    EXPECT_EQ(InDirectory(c.directory, "F1.DAT", BareDrive::CurrentDirectory), c.current_directory);
  }
}

}  // namespace
}  // namespace kes::platform
