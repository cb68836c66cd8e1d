/*
 * Checks the marks and comments kept as text lines that are looked up by key. Pre-draw files have
 * one file per race and set, with lines of an 8-character horse key and the mark; comments have a
 * file of their own per race. Special registration files hold a whole meeting day, so their lines
 * start with a longer key that also describes the race. A setter reads the file, replaces the
 * matching lines or appends one, and announces the change, so it must give up if the old lines
 * cannot be read.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_paths.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::WriteAll;

class LineMarkTest : public test::UserDataTest {
 protected:
  // The suffix is the set number and is left empty for set 1.
  std::filesystem::path VdumFile(const std::string& suffix = "") {
    return DataPath("RT_DATA/TEMP_VDUM/05243103" + suffix + ".DAT");
  }
  // Here the set number belongs to the folder, not the file name, and is left out for set 1. The
  // name ends with the first six characters of the race key, so races of one day share the file.
  std::filesystem::path TkFile(int set = 1) {
    return DataPath("MY_DATA/TK_MARK" + std::string(set >= 2 ? std::to_string(set) : "") +
                    "/2024/TM052431.DAT");
  }
};

TEST_F(LineMarkTest, FileNames) {
  EXPECT_EQ(VdumMarkFileName("05243103", 1), DataName("RT_DATA/TEMP_VDUM/05243103.DAT"));
  EXPECT_EQ(VdumMarkFileName("05243103", 0), DataName("RT_DATA/TEMP_VDUM/05243103.DAT"));
  // The set number follows the race key without a separator: set 2 gives 052431032 and set 10
  // gives 0524310310.
  EXPECT_EQ(VdumMarkFileName("05243103", 2), DataName("RT_DATA/TEMP_VDUM/052431032.DAT"));
  EXPECT_EQ(VdumMarkFileName("05243103", 10), DataName("RT_DATA/TEMP_VDUM/0524310310.DAT"));
  EXPECT_EQ(VdumMarkFileName("0524310", 1), "");
  EXPECT_EQ(VdumCommentFileName("05243103"), DataName("RT_DATA/TEMP_VDUM/DC05243103.DAT"));
  EXPECT_EQ(TkMarkFileName("05243103", 1), DataName("MY_DATA/TK_MARK/2024/TM052431.DAT"));
  EXPECT_EQ(TkMarkFileName("05243103" "21000123", 4), DataName("MY_DATA/TK_MARK4/2024/TM052431.DAT"));
}

// A replaced line keeps its place, so the first horse stays on top after its second mark. A single
// character is filled up to two. A horse without a line, or a set without a file, reads as an
// empty string, and a missing file counts 0 lines.
TEST_F(LineMarkTest, PreDrawMarksReplaceTheirHorsesLineAndAppendNewHorses) {
  ASSERT_TRUE(SetVdumUmaMark("05243103", "21000123", SJ(u8"◎"), 1));
  ASSERT_TRUE(SetVdumUmaMark("05243103", "21000456", "A", 1));
  ASSERT_TRUE(SetVdumUmaMark("05243103", "21000123", SJ(u8"△"), 1));
  EXPECT_EQ(ReadAll(VdumFile()),
            "21000123" + SJ(u8"△") + "\r\n" + "21000456A \r\n");
  EXPECT_EQ(GetVdumUmaMark("05243103", "21000123", 1), SJ(u8"△"));
  EXPECT_EQ(GetVdumUmaMark("05243103", "21000456", 1), "A ");
  EXPECT_EQ(GetVdumUmaMark("05243103", "21000789", 1), "");
  EXPECT_EQ(GetVdumUmaMark("05243103", "21000123", 2), "");
  EXPECT_EQ(CountVdumLines("05243103", 1), 2);
  EXPECT_EQ(CountVdumLines("05243104", 1), 0);
  ASSERT_EQ(log_.notices.size(), 3u);
  EXPECT_EQ(log_.notices[2], (test::Notice{0x201, 0, "05243103", 1, "", ""}));
}

// Changing just one of the lines would leave two different marks for the same horse.
TEST_F(LineMarkTest, AHorseListedTwiceHasBothLinesReplaced) {
  WriteAll(VdumFile("2"), "21000123A \r\n21000999B \r\n21000123C \r\n");
  ASSERT_TRUE(SetVdumUmaMark("05243103", "21000123", "Z", 2));
  EXPECT_EQ(ReadAll(VdumFile("2")), "21000123Z \r\n21000999B \r\n21000123Z \r\n");
}

// Two blanks mean that the horse has a line with a blank mark; an empty string means that it has
// no line. The full-width blank is turned into two plain ones on reading.
TEST_F(LineMarkTest, BlankMarksAreStoredAndReadAsBlanks) {
  WriteAll(VdumFile(), "21000123" + SJ(u8"　") + "\r\n");
  EXPECT_EQ(GetVdumUmaMark("05243103", "21000123", 1), "  ");
  ASSERT_TRUE(SetVdumUmaMark("05243103", "21000456", "  ", 1));
  EXPECT_EQ(GetVdumUmaMark("05243103", "21000456", 1), "  ");
}

TEST_F(LineMarkTest, RefusedPreDrawMarks) {
  struct Case {
    const char* race;
    const char* horse;
    std::string mark;
    bool shown;
  };
  const Case cases[] = {
      {"05/43103", "21000123", "A", true},   // IsRaceKeyMsg says why
      {"052431", "21000123", "A", false},    // not 8 characters
      {"05243103", "21000000", "A", false},  // serial 0: not a registered horse
      {"05243103", "2100012", "A", false},
      {"05243103", "21000123", "", false},
      {"05243103", "21000123", "ABC", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.race + std::string(" ") + c.horse);
    const size_t before = messenger().texts().size();
    EXPECT_FALSE(SetVdumUmaMark(c.race, c.horse, c.mark, 1));
    EXPECT_EQ(messenger().texts().size() > before, c.shown);
  }
  EXPECT_EQ(GetVdumUmaMark("05243103", "21000000", 1), "");
  EXPECT_FALSE(std::filesystem::exists(VdumFile()));
  EXPECT_TRUE(log_.notices.empty());
}

// Going on after a failed read would rewrite the file without its old lines. Each of the two
// setters fails with one message and no notice, and the bytes on disk stay the same.
TEST_F(LineMarkTest, AnUnreadableFileIsNeverWrittenOver) {
  WriteAll(VdumFile(), "21000123A \r\n");
  WriteAll(TkFile(), "kept\r\n");
  test::FaultyFileSystem faulty;
  faulty.refuseOpenForRead = true;
  vlm().set_files(&faulty);
  EXPECT_FALSE(SetVdumUmaMark("05243103", "21000456", "B", 1));
  EXPECT_FALSE(SetTkUmaMark(BuildUmaMarkEntry("05243103", "21000123", 0, 1, 0, 1200), "B", 1));
  vlm().set_files(nullptr);
  EXPECT_EQ(ReadAll(VdumFile()), "21000123A \r\n");
  EXPECT_EQ(ReadAll(TkFile()), "kept\r\n");
  EXPECT_EQ(messenger().texts().size(), 2u);
  EXPECT_TRUE(log_.notices.empty());
}

// Comments vary in length, so the line break is what ends them. Three blanks are stored as given
// although they read back empty.
TEST_F(LineMarkTest, PreDrawComments) {
  ASSERT_TRUE(SetVdumComment("05243103", "21000123", SJ(u8"調子良い")));
  ASSERT_TRUE(SetVdumComment("05243103", "21000456", "   "));
  EXPECT_EQ(GetVdumComment("05243103", "21000123"), SJ(u8"調子良い"));
  EXPECT_EQ(GetVdumComment("05243103", "21000456"), "");  // blank reads empty
  EXPECT_EQ(ReadAll(DataPath("RT_DATA/TEMP_VDUM/DC05243103.DAT")),
            "21000123" + SJ(u8"調子良い") + "\r\n21000456   \r\n");
  ASSERT_EQ(log_.notices.size(), 2u);
  EXPECT_EQ(log_.notices[0], (test::Notice{0x206, 0, "", 0, "05243103", ""}));
  // A line break would make lines of its own.
  EXPECT_FALSE(SetVdumComment("05243103", "21000123", "a\r\n21000999b"));
  // The refused text left neither a changed comment nor a third notice.
  EXPECT_EQ(GetVdumComment("05243103", "21000123"), SJ(u8"調子良い"));
  EXPECT_EQ(log_.notices.size(), 2u);
}

// The key joins the race key (8), horse key (8), meeting day (6), class (2), weight type (1),
// course (2) and distance (4), 31 characters in total. The class loses its two lowest bits: 0x4F
// becomes 4C and 0xFF becomes FC. A value too wide for its field gives an empty key, since it
// would shift what follows. Only the unregistered horse brings a message.
TEST_F(LineMarkTest, RegistrationKeys) {
  const TkRaceFields race{0x4F, 2, 0x05, 1600};
  EXPECT_EQ(MakeTkMarkKey("05243103", "21000123", race), "0524310321000123052431" "4C" "2" "05" "1600");
  EXPECT_EQ(BuildUmaMarkEntry("05243103", "21000120", 0xFF, 4, 0xAB, 800),
            "0524310321000120052431" "FC" "4" "AB" "0800");
  EXPECT_EQ(MakeTkMarkKey("05243103", "21000123", race).size(), kTkMarkKeySize);
  EXPECT_EQ(MakeTkMarkKey("0524310", "21000123", race), "");
  EXPECT_EQ(BuildUmaMarkEntry("05243103", "21000123", 0, 10, 0, 1600), "");   // weight type 10
  EXPECT_EQ(BuildUmaMarkEntry("05243103", "21000123", 0, 1, 0, 10000), "");   // 5 digits
  EXPECT_TRUE(messenger().texts().empty());
  EXPECT_EQ(MakeTkMarkKey("05243103", "21000000", race), "");
  ASSERT_EQ(messenger().texts().size(), 1u);
  EXPECT_EQ(messenger().texts()[0], SJ(u8"馬データが未登録です"));
}

TEST_F(LineMarkTest, SpecialRegistrationMarksAreFoundByRaceOrByRegistration) {
  const std::string key = BuildUmaMarkEntry("05243103", "21000123", 0x4C, 2, 0x05, 1600);
  ASSERT_TRUE(SetTkUmaMark(key, SJ(u8"○"), 1));
  ASSERT_TRUE(SetTkUmaMark(key, SJ(u8"▲"), 1));
  EXPECT_EQ(ReadAll(TkFile()), key + SJ(u8"▲") + "\r\n");
  EXPECT_EQ(GetTkUmaMark("05243103", "21000123", 1), SJ(u8"▲"));
  EXPECT_EQ(GetTkUmaMark("05243104", "21000123", 1), "");
  // The race was renumbered: found by horse, meeting day, class, weight,
  // course and distance.
  const std::string moved = BuildUmaMarkEntry("05243107", "21000123", 0x4C, 2, 0x05, 1600);
  EXPECT_EQ(GetTkUmaMarkByKey(moved, 1), SJ(u8"▲"));
  EXPECT_EQ(GetTkUmaMarkByKey(BuildUmaMarkEntry("05243107", "21000123", 0x4C, 2, 0x05, 1800), 1),
            "");
  EXPECT_EQ(GetTkUmaMark("05243103", "21000123", 2), "");
  ASSERT_EQ(log_.notices.size(), 2u);
  EXPECT_EQ(log_.notices[1], (test::Notice{0x201, 0, "05243103", 1, "", ""}));
  // With 30 characters the key is one short of the fixed size.
  EXPECT_FALSE(SetTkUmaMark(key.substr(0, 30), "A", 1));
  EXPECT_FALSE(SetTkUmaMark(key, "", 1));
}

}  // namespace
}  // namespace zelq
