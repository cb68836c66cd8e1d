// The horse list written as name lists, comments, the search CSV and the
// image of a tab. Expected lines are written from the formats' description.
#include "screens/horse/search/suma_list_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/jv_record_builder.h"
#include "foundation/html_pieces.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/suma_layout.h"
#include "screens/horse/search/suma_list.h"
#include "suma_records.h"
#include "support/test_vlm.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Takes a pointer, so a name can be passed in as a parameter, as Horse() does; SJ(...) serves
// literals written in place.
std::string Sj(const char8_t* text) { return detail::SjisFromU8(text); }
// Padding for the expected lines, counted in bytes: a kana takes two bytes in Shift_JIS, so a
// six-kana name fills 12 columns. A negative n would turn into a huge size_t.
std::string B(int n) { return std::string(static_cast<size_t>(n), ' '); }

// A registered horse born 2021 (aged 3 on the test date), trained at
// (美) タナカ, with nothing read on first use left to read.
TXuma Horse(const char* key, const char8_t* name, uint8_t status) {
  TXuma h;
  h.UXCode = key;
  h.UXName = Sj(name);
  h.UXMark = ' ';
  h.UXSex = 1;
  h.Status = status;
  h.UXChokCode = 1001;
  h.Chok.KCName = SJ(u8"タナカ");
  // Printed as 美 in the expected lines; the foal's 0 is printed as 無.
  h.Chok.KCArea = 1;
  h.FatherName = SJ(u8"チチウマ");
  h.MotherName = SJ(u8"ハハウマ");
  h.MFatherName = SJ(u8"ハハチチ");
  h.OwnerName = SJ(u8"オーナー");
  h.BreederName = SJ(u8"ボクジョウ");
  h.UXKeiro = 1;
  // Birth and entry dates are held with eight digits but written with six, 20210405 as 210405.
  // MakeDate already has six here and is written as it stands.
  h.BirthDate = "20210405";
  h.MakeDate = "240510";
  h.EntryDate = "20230601";
  h.Honsho = 1200;
  h.Shutoku = 900;
  // Rows 0, 2 and 3 are the all, turf and dirt groups of the search CSV, four counts each. Their
  // numbers differ from one another, so a swapped row shows up in the expected line.
  h.Dosu[0] = {2, 1, 0, 3};
  h.Dosu[2] = {1, 1, 0, 1};
  h.Dosu[3] = {1, 0, 0, 2};
  h.RaceCount = -999;
  h.SiblingCache.clear();
  h.SiblingValue = 0;
  return h;
}

class SumaListOutputTest : public test::VlmTest {
 protected:
  // The list: a registered horse, an unregistered one, one deregistered,
  // one of status 3 and one whose name is longer than 18 bytes.
  void SetUp() override {
    // The tests address horses by their place in this order (lines[3] is the status 3 horse,
    // Horses[4] the long name), so a new horse belongs at the end, and the size checks of five and
    // six lines change with it.
    list_.Horses.push_back(Horse("21100001", u8"ゼルクスター", kSumaAtCentre));
    TXuma foal = Horse("22100001", u8"", kSumaFoal);
    // With an empty UXName, what is printed as the name comes from NameRest alone.
    foal.NameRest = "(22100001)";
    foal.UXMark = 'x';
    foal.UXSex = 2;
    foal.UXChokCode = 0;
    foal.Chok.KCName = "";
    foal.Chok.KCArea = 0;
    foal.BirthDate = "20220301";
    foal.EntryDate.clear();
    foal.Honsho = foal.Shutoku = 0;
    foal.Dosu = {};
    list_.Horses.push_back(foal);
    TXuma gone = Horse("19100002", u8"マッショウ", kSumaDeleted);
    gone.DeleteDate = "20240315";
    gone.BirthDate = "20190201";
    list_.Horses.push_back(gone);
    list_.Horses.push_back(Horse("20100003", u8"イジョウ", kSumaOther));
    // Nine kana fill the 18 bytes exactly and the other two go into NameRest; the outputs join
    // both parts into one name of 22 bytes.
    TXuma longName = Horse("21100004", u8"アイウエオカキクケ", kSumaAway);
    longName.NameRest = SJ(u8"コサ");
    longName.UXMark = '*';
    list_.Horses.push_back(longName);
    for (size_t i = 0; i < list_.Horses.size(); ++i) list_.Horses[i].LoadNo = static_cast<int>(i + 1);
  }

  // The last row comes before the first in this parameter list, as in WriteHorseList. With the
  // defaults the whole list is written. A false result from WriteHorseList fails the calling test,
  // but the lines collected so far are still returned.
  std::vector<std::string> Write(int kind, bool markedOnly = false, int lastRow = 0, int firstRow = 0,
                                 int lastCol = -1, int firstCol = -1) {
    std::vector<std::string> lines;
    EXPECT_TRUE(WriteHorseList(list_, options_, kind, markedOnly, lastRow, firstRow, lastCol, firstCol,
                               [&](std::string_view line) {
                                 // The line is copied because the callback only gets a view of it.
                                 // Returning true asks for the next line.
                                 lines.emplace_back(line);
                                 return true;
                               }));
    return lines;
  }

  SumaList list_;
  SumaWriteOptions options_;
};

// After the mark, the name is padded to 19 bytes: 12 + 7, 10 + 9 and 8 + 11 in the first four
// horses. The 22-byte name is not cut; it gets a single space and pushes the rest of its line to
// the right.
TEST_F(SumaListOutputTest, NameListOneIsOneFixedLineAHorse) {
  const std::vector<std::string> want = {
      " " + SJ(u8"ゼルクスター") + B(7) + SJ(u8"牡 3 チチウマ") + B(11) + SJ(u8"ハハウマ") + B(11) +
          SJ(u8"(美)タナカ"),
      "x(22100001)" + B(9) + SJ(u8"牝 2 チチウマ") + B(11) + SJ(u8"ハハウマ") + B(11) + SJ(u8"(無)"),
      " " + SJ(u8"マッショウ") + B(9) + SJ(u8"牡 5 チチウマ") + B(11) + SJ(u8"ハハウマ") + B(11) +
          SJ(u8"(美)タナカ"),
      " " + SJ(u8"イジョウ") + B(11) + SJ(u8"牡 4 チチウマ") + B(11) + SJ(u8"ハハウマ") + B(11) +
          SJ(u8"(美)タナカ"),
      SJ(u8"*アイウエオカキクケコサ ") + SJ(u8"牡 3 チチウマ") + B(11) + SJ(u8"ハハウマ") + B(11) +
          SJ(u8"(美)タナカ"),
  };
  EXPECT_EQ(Write(kSumaOutNames1), want);
}

TEST_F(SumaListOutputTest, NameListTwoAddsTrainerOwnerBreederAndStatus) {
  // Each horse takes two printed lines but arrives as one callback line with a CR LF inside, hence
  // five entries and not ten.
  const std::vector<std::string> lines = Write(kSumaOutNames2);
  ASSERT_EQ(lines.size(), 5u);
  // The trainer is padded to 13 bytes, the owner to 19 and the breeder to 18. The status word
  // follows with its own leading space.
  const std::string second = B(19) + SJ(u8"(美)タナカ") + B(3) + SJ(u8"オーナー") + B(11) + SJ(u8"ボクジョウ") +
                             B(8);
  EXPECT_EQ(lines[0], " " + SJ(u8"ゼルクスター") + B(7) + SJ(u8"牡 3 チチウマ") + B(11) + SJ(u8"ハハウマ") +
                          B(11) + SJ(u8"栗毛 210405") + "\r\n" + second + SJ(u8" 在厩"));
  EXPECT_TRUE(lines[1].ends_with(SJ(u8" 未登"))) << lines[1];
  EXPECT_TRUE(lines[2].ends_with(second + SJ(u8" 抹消")));
  // Ending on the bare padding proves that neither the word nor its leading space is written.
  EXPECT_TRUE(lines[3].ends_with(second)) << "status 3 has no status word";
  EXPECT_TRUE(lines[4].ends_with(second + SJ(u8" 不在")));
}

TEST_F(SumaListOutputTest, NamesOnlyAndTheMarkOption) {
  // This kind has neither mark nor padding, and the long name is written whole.
  EXPECT_EQ(Write(kSumaOutNameOnly),
            (std::vector<std::string>{SJ(u8"ゼルクスター"), "(22100001)", SJ(u8"マッショウ"), SJ(u8"イジョウ"),
                                      SJ(u8"アイウエオカキクケコサ")}));
  // The option removes the mark's column altogether instead of leaving a blank, so the name starts
  // at the first byte.
  options_.notOutUMark = true;
  const std::vector<std::string> lines = Write(kSumaOutNames1);
  EXPECT_TRUE(lines[0].starts_with(SJ(u8"ゼルクスター") + B(7) + SJ(u8"牡 3"))) << lines[0];
  EXPECT_TRUE(lines[4].starts_with(SJ(u8"アイウエオカキクケコサ 牡 3"))) << lines[4];
}

TEST_F(SumaListOutputTest, CommentsAsTextAndCsv) {
  // The comma in the comment is deliberate: the text kind writes it as it is, while the CSV kinds
  // have to put the field in quotes.
  ASSERT_TRUE(SetUmaComment("21100001", SJ(u8"よく走る,大物"), false));
  const std::vector<std::string> text = Write(kSumaOutComments);
  ASSERT_EQ(text.size(), 5u);
  EXPECT_EQ(text[0], " " + SJ(u8"ゼルクスター") + B(7) + SJ(u8"牡 3 よく走る,大物"));
  EXPECT_EQ(text[1], "x(22100001)" + B(9) + SJ(u8"牝 2 "));

  // Only the one horse with a comment is written. The key gets its century back, 21100001 becoming
  // 2021100001.
  EXPECT_EQ(Write(kSumaOutCommentCsvSome),
            (std::vector<std::string>{SJ(u8"ゼルクスター,2021100001,\"よく走る,大物\"")}));
  const std::vector<std::string> all = Write(kSumaOutCommentCsvAll + kSumaOutTabbed);
  ASSERT_EQ(all.size(), 5u);
  // A horse without a comment keeps its line and ends in an empty, unquoted field.
  EXPECT_EQ(all[1], "(22100001),2022100001,") << "kinds 10 and 11 keep commas";
  EXPECT_EQ(all[4], SJ(u8"アイウエオカキクケコサ,2021100004,"));
}

TEST_F(SumaListOutputTest, SearchCsvHasThirtyOneFieldsAndItsTitle) {
  const std::vector<std::string> lines = Write(kSumaOutSearchCsvTitled);
  // Five horses and the title line.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], SJ(u8"馬名,血統登録番号,性別,所属,調教師名,種牡馬名,母名,母の父名,馬主名,生産者名,毛色,生年月日,"
                         u8"本賞金,収得賞金,前走馬体重,全成績1着数,全成績2着数,全成績3着数,全成績着外数,芝成績1着数,"
                         u8"芝成績2着数,芝成績3着数,芝成績着外数,ダート成績1着数,ダート成績2着数,ダート成績3着数,"
                         u8"ダート成績着外数,データ作成日,抹消,登録日,抹消日"));
  // The weight field is padded to four characters even in the CSV, giving "   0". The line ends in
  // a comma because the horse has no deregistration date, the 31st field.
  EXPECT_EQ(lines[1], SJ(u8"ゼルクスター,2021100001,牡,美,タナカ,チチウマ,ハハウマ,ハハチチ,オーナー,ボクジョウ,栗毛,"
                         u8"210405,1200,900,   0,2,1,0,3,1,1,0,1,1,0,0,2,240510,在厩,230601,"));
  // Without a trainer the area reads 無 and the name field is empty. The status is the full 未登録
  // here, where name list two writes 未登. Both dates at the end are empty.
  EXPECT_EQ(lines[2], SJ(u8"(22100001),2022100001,牝,無,,チチウマ,ハハウマ,ハハチチ,オーナー,ボクジョウ,栗毛,"
                         u8"220301,0,0,   0,0,0,0,0,0,0,0,0,0,0,0,0,240510,未登録,,"));
  EXPECT_TRUE(lines[3].ends_with(SJ(u8",抹消,230601,240315"))) << lines[3];
  EXPECT_TRUE(lines[4].ends_with(",240510,,230601,")) << "status 3 leaves the status empty";

  // Adding kSumaOutTabbed to the kind exchanges the commas for tabs and leaves the fields
  // themselves alone, padding included.
  const std::vector<std::string> tabbed = Write(kSumaOutSearchCsv + kSumaOutTabbed);
  ASSERT_EQ(tabbed.size(), 5u);
  EXPECT_TRUE(tabbed[0].starts_with(SJ(u8"ゼルクスター\t2021100001\t牡\t美\t"))) << tabbed[0];
  EXPECT_NE(tabbed[0].find("\t   0\t"), std::string::npos);
}

TEST_F(SumaListOutputTest, MarkedOnlyAndRangesFollowTheGrid) {
  // Marks go on indexes 2 and 4, so the marked lines come out in list order with the unmarked
  // horse between them skipped.
  list_.Horses[2].Mark = 1;
  list_.Horses[4].Mark = 1;
  EXPECT_EQ(Write(kSumaOutNameOnly, true),
            (std::vector<std::string>{SJ(u8"マッショウ"), SJ(u8"アイウエオカキクケコサ")}));
  // Row 0 is the title row: the range starts at row 1; a last row past the
  // list is the last row.
  EXPECT_EQ(Write(kSumaOutNameOnly, false, 2, 0).size(), 2u);
  // Rows count from 1, so row 4 is index 3, and 99 is cut back to row 5.
  EXPECT_EQ(Write(kSumaOutNameOnly, false, 99, 4),
            (std::vector<std::string>{SJ(u8"イジョウ"), SJ(u8"アイウエオカキクケコサ")}));
  // Rows follow the display direction.
  list_.SortAscending = false;
  // Descending, row 1 of five horses is index 4, the horse added last.
  EXPECT_EQ(Write(kSumaOutNameOnly, false, 1, 1), (std::vector<std::string>{SJ(u8"アイウエオカキクケコサ")}));
}

TEST_F(SumaListOutputTest, NameListThreeReadsBackAsTheSameHorses) {
  // This test works on stored records instead of the hand-built list_, because the written lines
  // are loaded back into a second list by their keys.
  test::SumaHorse a;
  a.key = "21100001";
  ASSERT_TRUE(Vlm().StoreUmaRecord(test::SumaUmRecord(a)));
  test::SumaHorse b;
  b.key = "20100003";
  b.name = SJ(u8"イジョウ");
  ASSERT_TRUE(Vlm().StoreUmaRecord(test::SumaUmRecord(b)));
  test::SumaFoal f;
  f.key = "22100001";
  ASSERT_TRUE(Vlm().EntJvSK(test::SumaSkRecord(f)));

  SumaList stored;
  // Set before the keys are added, since one of them belongs to an unregistered foal. The list
  // that reads the lines back is left at its default and still has to return the foal.
  stored.IncludeUnregistered = 1;
  for (const char* key : {"21100001", "22100001", "20100003"}) ASSERT_TRUE(stored.AddHorseByKey(key));
  std::vector<std::string> lines;
  // Called directly because Write() is tied to list_.
  ASSERT_TRUE(WriteHorseList(stored, options_, kSumaOutNames3, false, 0, 0, -1, -1, [&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  }));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].starts_with("UX2021100001," + std::string(stored.Horses[0].UXName.view()))) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("UX2022100001,")) << lines[1];
  EXPECT_TRUE(lines[1].ends_with(SJ(u8" 未登録"))) << lines[1];

  SumaList back;
  std::string said;
  ASSERT_TRUE(back.LoadNameList(lines, nullptr, &said));
  ASSERT_EQ(back.count(), 3);
  // Comparing index by index checks the order as well as the set of horses.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(back.Horses[static_cast<size_t>(i)].UXCode, stored.Horses[static_cast<size_t>(i)].UXCode);
  EXPECT_EQ(back.Horses[1].Status, kSumaFoal);
}

TEST_F(SumaListOutputTest, NameListThreeLayout) {
  const std::vector<std::string> lines = Write(kSumaOutNames3);
  // The name is padded to 24 bytes (12 + 12, 10 + 14, 8 + 16) and one space follows. The mark is
  // not written, as the foal's 'x' shows by its absence.
  EXPECT_EQ(lines[0], "UX2021100001," + SJ(u8"ゼルクスター") + B(12) + " " + SJ(u8"牡 3  在厩"));
  EXPECT_EQ(lines[1], "UX2022100001,(22100001)" + B(14) + " " + SJ(u8"牝 2  未登録"));
  // Without a status word the line stops after the single space behind the age; the second space
  // belongs to the word.
  EXPECT_EQ(lines[3], "UX2020100003," + SJ(u8"イジョウ") + B(16) + " " + SJ(u8"牡 4 "));
}

TEST_F(SumaListOutputTest, AFailedWriteEndsTheOutput) {
  int written = 0;
  // The title is accepted and the first horse's line refused, so the callback runs twice out of
  // six possible lines.
  const bool ok = WriteHorseList(list_, options_, kSumaOutSearchCsvTitled, false, 0, 0, -1, -1,
                                 [&](std::string_view) { return ++written < 2; });
  EXPECT_FALSE(ok);
  EXPECT_EQ(written, 2) << "no line after the failed one";
}

}  // namespace
}  // namespace zelq
