/*
 * Checks which file a comment key leads to for each kind of comment, and how a comment text is
 * encoded for its one-line record. A valid key gives a path below the personal data folder, the
 * word FOLDER gives the folder of that kind, and a key that does not fit gives an empty name.
 * Encoding and decoding are tested as a pair, since a stored text has to come back unchanged.
 */
#include "userdata/comment_files.h"

#include <gtest/gtest.h>

#include "comment_test_env.h"
#include "userdata/comment_lines.h"

namespace zelq {
namespace {

class CommentFilesTest : public test::CommentTest {
 protected:
  // The name below the personal data folder, "" for an empty result.
  std::string Rel(const std::string& name) {
    const std::string base = Name("");
    if (name.empty()) return "";
    // Checks that the path starts with the base folder before that part is cut off, so the tables
    // can list names relative to it.
    EXPECT_EQ(name.substr(0, base.size()), base);
    return name.substr(base.size());
  }
};

TEST_F(CommentFilesTest, FileNames) {
  // A horse is filed by its year and last digit: 12345678 is year 2012 and digit 8, and a
  // two-digit year of 98 or 99 belongs to the 1900s. Forecast files take racecourse, year, meeting
  // and day, with 00 for the last two on local courses, so 3098420112 gives YC309800. Race comment
  // files take racecourse, year and meeting. Jockeys and trainers are filed by the last digit of a
  // code of at most five digits.
  struct Case {
    std::string got, want;
  } cases[] = {
      {UmaCommentFileName("12345678"), "UMA_COM/2012/UC20128.DAT"},
      {UmaCommentFileName(" 1998765431 "), "UMA_COM/1998/UC19981.DAT"},
      {UmaCommentFileName("99123456"), "UMA_COM/1999/UC19996.DAT"},
      {UmaCommentFileName("1234567"), ""},
      {UmaCommentFileName("12ab5678"), ""},
      {UmaCommentFileName("FOLDER"), "UMA_COM"},
      {YosKekCommentFileName("0524130112", 0), "YOS_COM/2024/YC052413.DAT"},
      {YosKekCommentFileName("0524130112", 1), "KEK_COM/2024/KC052413.DAT"},
      {YosKekCommentFileName("3098420112", 0), "YOS_COM/1998/YC309800.DAT"},
      {YosKekCommentFileName("A524130112", 0), ""},  // no file for a foreign course
      {YosKekCommentFileName("05241301", 0), ""},
      {YosKekCommentFileName("0524130199", 0), ""},  // horse number 99
      {YosKekCommentFileName("FOLDER", 1), "KEK_COM"},
      {YosKekCommentFileName("0524130112", 2), ""},
      {RaceCommentFileName("05241301"), "RACE_COM/2024/RC05241.DAT"},
      {RaceCommentFileName("30241301"), "RACE_COM/2024/RC30241.DAT"},
      {RaceCommentFileName("0524130112"), ""},
      {RaceCommentFileName("FOLDER"), "RACE_COM"},
      {KisiChokCommentFileName(0, 123), "KISI_COM/KICM3.DAT"},
      {KisiChokCommentFileName(1, 123), "CHOK_COM/CKCM3.DAT"},
      {KisiChokCommentFileName(1, 99999), "CHOK_COM/CKCM9.DAT"},
      {KisiChokCommentFileName(0, 100000), ""},
      {KisiChokCommentFileName(0, -3), ""},
      {KisiChokCommentFileName(2, 5), ""},
      {KolCommentFileName("0524130112", 0), "KOL1_COM/2024/K1052413.DAT"},
      {KolCommentFileName("4424130112", 1), "KOL2_COM/2024/K2442400.DAT"},
      {KolCommentFileName("A524130112", 0), "KOL1_COM/2024/K1A52400.DAT"},
      {KolCommentFileName("FOLDER", 1), "KOL2_COM"},
      {KolCommentFileName("../../0112", 0), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Rel(c.got), c.want);
}

TEST_F(CommentFilesTest, StoredTextEncoding) {
  // A control character is written as the byte 0x10 followed by its code plus 0x40: CR is 0x0D and
  // becomes M, LF is 0x0A and becomes J, and NUL becomes @. The byte 0x10 is encoded the same way,
  // as P, because a typed 0x10 followed by M would otherwise be read back as a CR.
  struct Case {
    std::string text, stored;
  } cases[] = {
      {"plain", "plain"},
      {"a\r\nb", "a\x10M\x10Jb"},
      {std::string("nul\0x", 5), "nul\x10@x"},
      {"\x10", "\x10P"},
      {"\x10M", "\x10PM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeCommentText(c.text), c.stored);
    EXPECT_EQ(DecodeCommentText(c.stored), c.text);
  }
  EXPECT_EQ(DecodeCommentText("odd\x10Z end\x10"), "odd\x10Z end\x10");  // kept as it is
}

}  // namespace
}  // namespace zelq
