// The owner and breeder windows without widgets: result lines, the labels'
// texts, the clipboard text, the code and silks inputs, missing records and
// the horse lists, over hand-made BN and BR records.
#include "screens/owners/person_window.h"

#include <gtest/gtest.h>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// An owner with this year's and the total block.
std::string Owner(int code, std::string_view name, std::string_view shortName) {
  JvRecordBuilder b("BN");
  // Block 0 is this year and block 1 the total. The prize 1234567 counts hundreds of yen. Block 1
  // gets year 0 and no runs, so a test that reads it expects the line of a default block.
  b.Header('1', "20240315").Set("BanusiCode", code).Set("BanusiNameCo", name).Set("BanusiName", shortName)
      .Set("BanusiNameKana", "ｾﾞﾙｸ").Set("BanusiNameEng", "Zelq & Co.").Set("Fukusyoku", SJ(u8"赤，白襷"))
      .SetAt("SetYear", 0, 2024).SetAt("HonSyokinTotal", 0, 1234567)  // 123,456,700 yen: 12345 x 10,000 yen
      .SetAt("ChakuKaisu", 0, 0, 1).SetAt("ChakuKaisu", 0, 1, 2).SetAt("ChakuKaisu", 0, 5, 7)
      .SetAt("SetYear", 1, 0);
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot stand
  // in a function that returns a string.
  EXPECT_TRUE(b.ok()) << b.error();
  return b.record();
}

// Only the year of block 0 is set, so both result lines of a breeder made here show zero runs.
std::string Breeder(int code, std::string_view name) {
  JvRecordBuilder b("BR");
  b.Header('1', "20240315").Set("BreederCode", code).Set("BreederNameCo", name).Set("BreederName", name)
      .Set("Address", SJ(u8"日高町")).SetAt("SetYear", 0, 2024);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.record();
}

TEST(PersonRecordsTest, ResultLines) {
  struct Case {
    PersonResultBlock block;
    const char8_t* line;
  };
  // The first case has no runs and must print 0.0% and 0 without dividing by zero. The third has
  // year 0, which plays no part in the line, and 123456789 / 3 = 41152263, which is wider than its
  // four-character field: the field grows and no digit is cut. Its one win in three runs gives
  // 33.3% in all three rates, since each rate adds the places before it.
  const Case cases[] = {
      {{2024, 0, {0, 0, 0, 0, 0, 0}},
       u8"    0-    0-    0-    0-    0-    0/    0(  0.0%/  0.0%/  0.0%)        0万円 (   0万円)"},
      // 10 runs: 2 wins, 3 in the top two, 6 in the top three; 1999 / 10 = 199.
      {{2024, 1999, {2, 1, 3, 0, 1, 3}},
       u8"    2-    1-    3-    0-    1-    3/   10( 20.0%/ 30.0%/ 60.0%)     1999万円 ( 199万円)"},
      {{0, 123456789, {1, 0, 0, 0, 0, 2}},
       u8"    1-    0-    0-    0-    0-    2/    3( 33.3%/ 33.3%/ 33.3%)123456789万円 (41152263万円)"},
  };
  for (const Case& c : cases) EXPECT_EQ(PersonResultLine(c.block), detail::SjisFromU8(c.line));
}

TEST(PersonRecordsTest, OwnerFieldsReadByName) {
  const std::string r = Owner(123, SJ(u8"ゼルク＆Ｂ　商事"), SJ(u8"ゼルク商事"));
  const PersonResultBlock year = OwnerResultBlock(r, kThisYearBlock);
  EXPECT_EQ(year.year, 2024);
  // 1234567 is stored as 0001234567, and its first eight digits 00012345 read as 12345.
  EXPECT_EQ(year.prize, 12345);  // the first eight of ten digits
  EXPECT_EQ(year.counts, (Dosu{1, 2, 0, 0, 0, 7}));
  const PersonTexts t = OwnerTexts(r, 123);
  EXPECT_EQ(t.date, SJ(u8"データ作成日 2024年 3月15日"));
  // The full-width space of the stored name comes out as two half-width blanks, while the
  // full-width ＆ stays.
  EXPECT_EQ(t.name, SJ(u8"ゼルク＆Ｂ  商事"));
  EXPECT_EQ(t.listName, SJ(u8"ゼルク商事"));
  EXPECT_EQ(t.latin, "(Zelq & Co.)");
  EXPECT_EQ(t.extra, SJ(u8"赤，白襷"));
  EXPECT_EQ(t.codeText, SJ(u8"馬主コード :000123"));
  // The caption takes the short name, not the longer company name shown in t.name.
  EXPECT_EQ(t.caption, SJ(u8"馬主データ 【ゼルク商事】"));
  // Seven bytes are four digits, the two bytes of 年 in Shift-JIS and one blank.
  EXPECT_EQ(t.thisYear.substr(0, 7), SJ(u8"2024年 "));
  EXPECT_EQ(t.total, SJ(u8"全成績 ") + PersonResultLine({}));
  EXPECT_EQ(OwnerSilks(r), SJ(u8"赤，白襷"));
}

TEST(PersonRecordsTest, BreederFieldsReadByName) {
  const PersonTexts t = BreederTexts(Breeder(4567, SJ(u8"北の牧場")), 4567);
  EXPECT_EQ(t.name, SJ(u8"北の牧場"));
  EXPECT_EQ(t.extra, SJ(u8"(所在地)  日高町"));
  EXPECT_EQ(t.codeText, SJ(u8"生産者コード :004567"));
  EXPECT_EQ(t.caption, SJ(u8"生産者データ 【北の牧場】"));
  EXPECT_EQ(t.thisYear, SJ(u8"2024年 ") + PersonResultLine({}));
}

// The name goes out with its single '&' as it is, the total line comes before this year's, and
// each line ends with CR LF, the last one too.
TEST(PersonRecordsTest, ClipboardTextHasHeaderAndBothLines) {
  PersonTexts t;
  t.name = "A&B";
  t.total = "T";
  t.thisYear = "Y";
  EXPECT_EQ(OwnerClipboardText(t), SJ(u8"馬主 : ") + "A&B\r\n" + SJ(u8"　　　 ") +
                                       SJ(u8" １着- ２着- ３着- ４着- ５着- 着外/ 合計(  勝率/連対率/複勝率)     賞金    (1走あたり)") +
                                       "\r\nT\r\nY\r\n");
}

TEST(PersonRecordsTest, Inputs) {
  // Both the half-width comma and the ideographic comma become the full-width comma that the
  // stored silks texts use.
  EXPECT_EQ(SilksInputText(SJ(u8"赤,白")), SJ(u8"赤，白"));
  EXPECT_EQ(SilksInputText(SJ(u8"赤、白")), SJ(u8"赤，白"));
  struct Case {
    const char* text;
    int code;
  };
  // 0 stands for an entry that is no code. The accepted range is 1 to 999999, both ends included,
  // and blanks around the digits do not matter.
  for (const Case& c : {Case{"0", 0}, Case{"1000000", 0}, Case{"abc", 0}, Case{"", 0}, Case{" 123 ", 123},
                        Case{"999999", 999999}, Case{"-5", 0}}) {
    EXPECT_EQ(EnteredPersonCode(c.text), c.code) << c.text;
  }
}

// The fixture is itself the view that the windows call back, so each test passes `this` to the
// PersonWindow.
class PersonWindowTest : public test::VlmTest, public PersonWindowView {
 protected:
  void CheckShown() override { ++checks_; }
  TVLM& v() { return env_.vlm(); }
  int checks_ = 0;
};

TEST_F(PersonWindowTest, CodeEntryKeepsTheOwnerWhenMissing) {
  ASSERT_TRUE(v().EntJvBN(Owner(123, SJ(u8"ゼルク"), SJ(u8"ゼルク"))));
  ASSERT_TRUE(v().EntJvBN(Owner(456, SJ(u8"ヴェルモ"), SJ(u8"ヴェルモ"))));
  PersonWindow w(PersonKind::kOwner, this);
  ASSERT_TRUE(w.Open(123, v().GeneralRoot, nullptr));
  // EnterCode has three answers: 0 for text that is no code, -1 for a valid code without a record,
  // 1 when the new person is shown. Only the last may change code() and texts().
  for (const char* bad : {"0", "1000000", "abc"}) {
    EXPECT_EQ(w.EnterCode(bad), 0);
    EXPECT_EQ(w.code(), 123);
  }
  // Counted after the bad entries, so that exactly one new message belongs to the missing code
  // 124.
  const size_t said = env_.messenger().texts().size();
  EXPECT_EQ(w.EnterCode("000124"), -1);
  ASSERT_EQ(env_.messenger().texts().size(), said + 1);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"コード [000124] の馬主データがありません"));
  EXPECT_EQ(w.code(), 123);
  EXPECT_EQ(w.texts().listName, SJ(u8"ゼルク"));
  EXPECT_EQ(w.EnterCode("456"), 1);
  EXPECT_EQ(w.texts().listName, SJ(u8"ヴェルモ"));
}

TEST_F(PersonWindowTest, MissingBreederAtOpenSaysSo) {
  PersonWindow w(PersonKind::kBreeder, this);
  EXPECT_FALSE(w.Open(77, v().GeneralRoot, nullptr));
  ASSERT_FALSE(env_.messenger().texts().empty());
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"コード [000077] の生産者データがありません"));
}

TEST_F(PersonWindowTest, HorseListsGoToTheHorseSearch) {
  ASSERT_TRUE(v().EntJvBR(Breeder(4567, SJ(u8"北の牧場"))));
  DispSumaOfPersonReq asked;
  // This handler takes the place of the horse search. It copies the request, which it gets only by
  // reference, and answers true as if the screen had opened.
  v().Screens().Set<DispSumaOfPersonReq>([&](const DispSumaOfPersonReq& r, const OpenContext&) {
    asked = r;
    return true;
  });
  PersonWindow w(PersonKind::kBreeder, this);
  ASSERT_TRUE(w.Open(4567, v().GeneralRoot, nullptr));
  EXPECT_TRUE(w.OpenHorseList(kBreederAllHorses, 0, false, nullptr));
  EXPECT_EQ(asked.relation, 8);
  EXPECT_EQ(asked.code, 4567);
  EXPECT_EQ(asked.name, SJ(u8"北の牧場"));
  EXPECT_EQ(asked.ageMin, -1);
  // The second argument arrives as the request's view, here 2002. The list kinds differ in their
  // relation, 8 for all horses and 4 here.
  EXPECT_TRUE(w.OpenHorseList(kBreederHorses, 2002, true, nullptr));
  EXPECT_EQ(asked.relation, 4);
  EXPECT_EQ(asked.view, 2002);
  EXPECT_EQ(asked.ageMax, 99);
}

}  // namespace
}  // namespace zelq
