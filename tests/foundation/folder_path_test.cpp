/*
 * Exercises the helpers that join and split folder and file names, and the one that turns
 * arbitrary text into a single path component. They work on Shift_JIS bytes, where the second byte
 * of a character can equal a backslash, so the tables include such characters.
 */
#include "foundation/folder_path.h"

#include <gtest/gtest.h>

#include "foundation/safe_name.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(FolderPath, TrailingSeparator) {
  struct Case {
    std::string in, add, remove, removeAlways;
  } cases[] = {
      {"", "", "", ""},
      {"/", "/", "/", ""},
      {"abc", "abc/", "abc", "abc"},
      {"/home/u/DATA/", "/home/u/DATA/", "/home/u/DATA", "/home/u/DATA"},
      {"/home/u/DATA", "/home/u/DATA/", "/home/u/DATA", "/home/u/DATA"},
      // A double-byte name whose second byte is 0x5C ends with no separator.
      {SJ(u8"/データ/ソ"), SJ(u8"/データ/ソ/"), SJ(u8"/データ/ソ"), SJ(u8"/データ/ソ")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddBackslash(c.in), c.add) << c.in;
    EXPECT_EQ(RemoveBackslash(c.in), c.remove) << c.in;
    // The two removers differ on the root: RemoveBackslash keeps "/" whole, while this one makes
    // it empty.
    EXPECT_EQ(RemoveBackslashAlways(c.in), c.removeAlways) << c.in;
  }
}

TEST(FolderPath, DefaultFolderAndParts) {
  EXPECT_EQ(WithDefaultFolder("a.txt", "/out"), "/out/a.txt");
  EXPECT_EQ(WithDefaultFolder("a.txt", "/out/"), "/out/a.txt");
  // A name that already has a folder part, even a relative one, ignores the default folder.
  EXPECT_EQ(WithDefaultFolder("sub/a.txt", "/out/"), "sub/a.txt");
  EXPECT_EQ(WithDefaultFolder("/x/a.txt", "/out/"), "/x/a.txt");
  EXPECT_EQ(FolderPart("/a/b/c.txt"), "/a/b/");
  EXPECT_EQ(FolderPart("c.txt"), "");
  EXPECT_EQ(NamePart("/a/b/c.txt"), "c.txt");
  EXPECT_EQ(NamePart("c.txt"), "c.txt");
}

// "." and ".." alone become underscores dot by dot, while dots in a longer name stay, so
// "../../etc/passwd" loses just its slashes. Empty text still yields a usable name, "_".
TEST(SafePathComponent, ReducesToOneHarmlessName) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"Deep Impact", "Deep Impact"},
      {"../../etc/passwd", ".._.._etc_passwd"},
      {"..", "__"},
      {".", "_"},
      {"", "_"},
      {"a\\b", "a_b"},
      {std::string("a\0b\r\n\x7f", 6), "a_b___"},
      {".hidden", ".hidden"},
      // Double-byte characters pass whole, also with a second byte of 0x5C.
      {SJ(u8"ソダシ/白毛"), SJ(u8"ソダシ_白毛")},
      {SJ(u8"表"), SJ(u8"表")},
  };
  for (const Case& c : cases) EXPECT_EQ(SafePathComponent(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace zelq
