// The jockey and trainer data screen without widgets: the label texts from
// stored KS and CH records, the placing texts and rates, the stable jockeys,
// the graded-race search without schedule data, "別人" onto an unreadable
// record, the function-key labels and the screen's two settings.
#include "screens/people/kc_data.h"

#include <gtest/gtest.h>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "screens/people/kc_people_settings.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Turns a small set of field values into stored KS or CH records and checks the label texts,
// searches and settings that KCData makes from them. The values go through Record into record
// bytes, Store enters these and loads both person tables, and Shown looks a code up in the table
// of its kind and has KCData build its texts. Store has to run before Shown, because the lookup
// reads the loaded tables. Where the screen would open another one, the test sets a handler that
// notes the request or plays the user's choice.
struct Person {
  char kind = 'K';  // 'K' jockey (KS), 'C' trainer (CH)
  int code = 1;
  std::string make = "20240310";
  std::string shortName = SJ(u8"騎手");
  std::string fullName = SJ(u8"騎手　太郎");
  std::string kana = SJ(u8"ｷｼｭ");
  std::string kanaGiven = SJ(u8"ﾀﾛｳ");
  std::string roman = "KISHU TARO";
  int area = 1;
  int retired = 0;
  std::string issue = "20150301";
  int qualification = 1;
  int trainer = 0;
  // Syotai is set only when this has text; otherwise the field stays as the builder made it.
  std::string region;
  int thisYear = 2024;
  KCPlacings thisFlat{};
};

// Serves both kinds: the lambda picks the KS or the CH field name, while SikakuCD and ChokyosiCode
// are set for jockeys alone.
std::string Record(const Person& p) {
  const bool jockey = p.kind == 'K';
  devtools::JvRecordBuilder b(jockey ? "KS" : "CH");
  const auto name = [jockey](const char* ks, const char* ch) { return jockey ? ks : ch; };
  b.Header('1', p.make)
      .Set(name("KisyuCode", "ChokyosiCode"), p.code)
      .Set("DelKubun", p.retired)
      .Set("IssueDate", p.issue)
      .Set("BirthDate", "19900415")
      .Set(name("KisyuName", "ChokyosiName"), p.fullName)
      .Set(name("KisyuRyakusyo", "ChokyosiRyakusyo"), p.shortName)
      .Set(name("KisyuNameEng", "ChokyosiNameEng"), p.roman)
      .Set("SexCD", 1)
      .Set("TozaiCD", p.area);
  std::string kana = p.kana;
  // The given name has to begin at byte 15 of the field. Half-width kana take one byte each in
  // Shift-JIS, so ｷｼｭ gets 12 blanks; a surname of more than 15 bytes would be cut here.
  kana.resize(15, ' ');
  b.Set(name("KisyuNameKana", "ChokyosiNameKana"), kana + p.kanaGiven);
  if (!p.region.empty()) b.Set("Syotai", p.region);
  if (jockey) b.Set("SikakuCD", p.qualification).Set("ChokyosiCode", p.trainer);
  // With thisYear 2024 the three blocks carry 2024, 2023 and 0.
  b.SetAt("SetYear", 0, p.thisYear).SetAt("SetYear", 1, p.thisYear - 1).SetAt("SetYear", 2, 0);
  for (int j = 0; j < 6; ++j) b.SetAt("ChakuHeichi", 0, j, p.thisFlat[static_cast<size_t>(j)]);
  // The ASSERT macros need a function without a return value, so a bad field is reported here and
  // the record is returned all the same.
  EXPECT_TRUE(b.ok()) << b.error();
  return b.record();
}

class KCDataTest : public test::VlmTest {
 protected:
  TVLM& v() { return env_.vlm(); }
  // Stores the records and loads both tables.
  void Store(const std::vector<Person>& people) {
    for (const Person& p : people) {
      // A failing ASSERT leaves only Store, not the test that called it.
      ASSERT_TRUE(p.kind == 'K' ? v().EntJvKS(Record(p)) : v().EntJvCH(Record(p)));
    }
    v().LoadKisiTable();
    v().LoadChokTable();
  }
  // Kind 0 takes the person from the jockey table, any other kind from the trainer table. A
  // failing ShowData is reported with the code, but the object still comes back, so the caller's
  // checks run too.
  KCData Shown(int kind, int code) {
    KCData d;
    d.kind = kind;
    d.person = kind == 0 ? v().GetKisi(code) : v().GetChok(code);
    EXPECT_TRUE(d.ShowData()) << code;
    return d;
  }
  // The emptiness check comes first because back() on an empty vector is undefined.
  std::string LastMessage() { return env_.messenger().texts().empty() ? "" : env_.messenger().texts().back(); }
};

// The title depends on whether the this-year block has the year of the make date. Made on
// 2024-03-10, a block for 2024 is still running and gets "as of 10 March", while a block for 2023
// is a complete year and pushes the other title back to 2022.
TEST_F(KCDataTest, TheYearTitlesFollowTheThisYearBlockAndTheMakeDate) {
  Person sameYear;
  sameYear.code = 1;
  Person otherYear;
  otherYear.code = 2;
  otherYear.thisYear = 2023;
  Person trainer;
  trainer.kind = 'C';
  trainer.code = 3;
  trainer.make = "20240105";
  Store({sameYear, otherYear, trainer});
  const struct {
    int kind, code;
    const char8_t* thisYear;
    const char8_t* lastYear;
  } cases[] = {{0, 1, u8"2024年成績(3月10日現在)", u8"2023年全成績"},
               {0, 2, u8"2023年全成績", u8"2022年全成績"},
               {1, 3, u8"2024年成績(1月5日現在)", u8"2023年全成績"}};
  for (const auto& c : cases) {
    const KCData d = Shown(c.kind, c.code);
    EXPECT_EQ(d.texts().thisYear, detail::SjisFromU8(c.thisYear)) << c.code;
    EXPECT_EQ(d.texts().lastYear, detail::SjisFromU8(c.lastYear)) << c.code;
  }
}

// The last three counts are added up as the others: 4+5+6 = 15 of 21 starts. Mode 0 gives the win
// rate 1/21 = 4.8%, mode 1 the first two places 3/21 = 14.3%, mode 2 the first three 6/21 = 28.6%.
// Without a start the rate is left out, as there is nothing to divide by.
TEST_F(KCDataTest, PlacingsAreAlignedByWidthWithTheRateOfTheMode) {
  const KCPlacings six{1, 2, 3, 4, 5, 6};
  const struct {
    KCPlacings p;
    int width, mode;
    const char* text;
  } cases[] = {{six, 3, 2, "  1-  2-  3-  15(  21)  28.6%"},
               {six, 3, 1, "  1-  2-  3-  15(  21)  14.3%"},
               {six, 3, 0, "  1-  2-  3-  15(  21)   4.8%"},
               {six, 4, 2, "   1-   2-   3-   15(   21)  28.6%"},
               {{}, 3, 2, "  0-  0-  0-   0(   0)"},
               {{5, 0, 0, 0, 0, 0}, 3, 0, "  5-  0-  0-   0(   5) 100.0%"}};
  for (const auto& c : cases) EXPECT_EQ(KCData::FormatPlacings(c.p, c.width, c.mode), c.text);
}

TEST_F(KCDataTest, NamesAffiliationAndLicenceOfLocalForeignAndRetiredPeople) {
  Person home;
  home.code = 10;
  Person foreign;
  foreign.code = 11;
  foreign.area = 4;
  foreign.roman = "JOHN SMITH";
  foreign.region = SJ(u8"フランス");
  Person retired;
  retired.code = 12;
  retired.retired = 1;
  Person stable;
  stable.code = 13;
  stable.area = 2;
  // Names the trainer with code 20 below; the affiliation label looks up his short name through
  // this code.
  stable.trainer = 20;
  stable.qualification = 2;
  Person trainer;
  trainer.kind = 'C';
  trainer.code = 20;
  trainer.shortName = SJ(u8"調教師");
  Store({home, foreign, retired, stable, trainer});

  const KCData h = Shown(0, 10);
  EXPECT_EQ(h.texts().caption, SJ(u8"騎手:騎手"));
  // The full-width blank of the stored name is shown as two half-width ones.
  EXPECT_EQ(h.texts().sei, SJ(u8"騎手  太郎"));
  EXPECT_EQ(h.texts().seiHint, "00010");
  EXPECT_EQ(h.texts().kana, SJ(u8"ｷｼｭ   ﾀﾛｳ"));
  EXPECT_EQ(h.texts().kanaHint, "KISHU TARO");
  // The test clock stands at 2024-06-01, so the birthday of 15 April has passed: 2024 - 1990 = 34.
  EXPECT_EQ(h.texts().seinen, SJ(u8"1990年 4月15日(34歳)"));
  EXPECT_EQ(h.texts().shozoku, SJ(u8"美浦:フリー"));
  // The licence year itself counts as the first: 2024 - 2015 + 1 = 10.
  EXPECT_EQ(h.texts().hatsumen, SJ(u8"2015年(10年目)"));
  EXPECT_EQ(h.texts().del, SJ(u8"[平･障]"));
  EXPECT_EQ(h.texts().makeDate, SJ(u8"2024年 3月10日"));

  const KCData f = Shown(0, 11);
  // For a foreigner the roman name and the kana change places between label and hint, and the
  // years since the licence are left out.
  EXPECT_EQ(f.texts().kana, "JOHN SMITH");
  EXPECT_EQ(f.texts().kanaHint, SJ(u8"ｷｼｭ   ﾀﾛｳ"));
  EXPECT_EQ(f.texts().shozoku, SJ(u8"外国:フランス"));
  EXPECT_TRUE(f.texts().shozokuUiFont);
  EXPECT_EQ(f.texts().hatsumen, "");

  const KCData r = Shown(0, 12);
  // A retired jockey keeps the licence year but loses the count of years.
  EXPECT_EQ(r.texts().hatsumen, SJ(u8"2015年"));
  EXPECT_EQ(r.texts().del, SJ(u8"[抹消]"));

  const KCData s = Shown(0, 13);
  EXPECT_EQ(s.texts().shozoku, SJ(u8"栗東:調教師"));
  EXPECT_EQ(s.texts().del, SJ(u8"[平地]"));

  const KCData t = Shown(1, 20);
  EXPECT_EQ(t.texts().caption, SJ(u8"調教師:調教師"));
  EXPECT_EQ(t.texts().del, "");
  EXPECT_EQ(t.texts().c1This, "");
  EXPECT_EQ(t.texts().otherButton, SJ(u8"別の調教師のデータを表示"));
}

TEST_F(KCDataTest, TheThisYearPlacingsGoToTheirLabelsInTheRateMode) {
  Person p;
  p.code = 30;
  p.thisFlat = {1, 2, 3, 4, 5, 6};
  Store({p});
  KCData d;
  d.kind = 0;
  d.person = v().GetKisi(30);
  // Has to be set before ShowData, which formats the rates into the texts.
  d.rateMode = 2;
  ASSERT_TRUE(d.ShowData());
  EXPECT_EQ(d.texts().hAllThis, "  1-  2-  3-  15(  21)  28.6%");
  // Record fills only ChakuHeichi, so this label shows no starts and therefore no rate.
  EXPECT_EQ(d.texts().sAllThis, "  0-  0-  0-   0(   0)");
  // Ten racecourse lines and six bands, none with a start.
  EXPECT_EQ(std::count(d.texts().p01This.begin(), d.texts().p01This.end(), '\n'), 9);
  // The breaks stand between the lines and not after the last one, so six lines have five.
  EXPECT_EQ(std::count(d.texts().c1This.begin(), d.texts().c1This.end(), '\n'), 5);
}

TEST_F(KCDataTest, FirstRideFirstWinAndRecentGradedWins) {
  Person p;
  p.code = 70;
  Store({p});
  // The same jockey again with the races of the page 重賞等.
  devtools::JvRecordBuilder b("KS");
  // Built directly because Person has no race fields. The code is 70 again, so this record takes
  // the place of the one Store entered.
  b.Header('1', "20240311");
  for (const auto& [name, value] : std::vector<std::pair<const char*, std::string>>{
           {"KisyuCode", "00070"}, {"TozaiCD", "1"}, {"SetYear", "2024"}}) {
    b.Set(name, value);
  }
  // The digits of a race id are date, course, meeting, day and race: 20150301 06 01 02 03 is shown
  // as 1 March 2015, first Nakayama meeting, second day, race 3.
  b.SetAt("HatuKiJyoRaceId", 0, "2015030106010203")
      .SetAt("HatuKiJyoBamei", 0, SJ(u8"ハジメテ"))
      .SetAt("HatuKiJyoKakuteiJyuni", 0, 5)
      .SetAt("HatuSyoriRaceId", 0, "2015050206010505")
      .SetAt("HatuSyoriBamei", 0, SJ(u8"カチウマ"))
      .SetAt("SaikinJyusyoRaceId", 0, "2023122406050809")
      .SetAt("SaikinJyusyoRyakusyo10", 0, SJ(u8"有馬　記念"))
      .SetAt("SaikinJyusyoGradeCD", 0, "A")
      .SetAt("SaikinJyusyoBamei", 0, SJ(u8"テスト"))
      .SetAt("SaikinJyusyoRaceId", 2, "2022010506010111");  // after an empty entry: not shown
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(v().EntJvKS(b.record()));
  const KCData d = Shown(0, 70);
  EXPECT_EQ(d.texts().hatsu, SJ(u8"2015年 3月 1日  １回中山２日目３Ｒ  ハジメテ ５着"));
  EXPECT_EQ(d.texts().hatsuWin, SJ(u8"2015年 5月 2日  １回中山５日目５Ｒ  カチウマ"));
  // The graded line gives the year without the day, drops the full-width blank inside the race
  // name and turns grade code A into Ｇ１.
  EXPECT_EQ(d.texts().gradeWin, SJ(u8"2023年５回中山８日目９Ｒ  有馬記念・Ｇ１              テスト\r\n\n"));
}

TEST_F(KCDataTest, StableJockeysAreTheActiveOnesOfTheTrainer) {
  Person trainer;
  trainer.kind = 'C';
  trainer.code = 40;
  Person alone = trainer;
  alone.code = 41;
  Person a;
  a.code = 50;
  a.trainer = 40;
  a.shortName = SJ(u8"所属一");
  // Copies the jockey of trainer 40, so being retired is the one reason for his absence from the
  // list.
  Person gone = a;
  gone.code = 51;
  gone.retired = 1;
  Person other = a;
  other.code = 52;
  other.trainer = 41;
  other.area = 3;  // a local jockey is not counted
  Person b = a;
  b.code = 53;
  b.area = 2;
  b.shortName = SJ(u8"所属二");
  Store({trainer, alone, a, gone, other, b});
  EXPECT_EQ(Shown(1, 40).StableJockeys(), SJ(u8"【所属騎手】\r\n\r\n所属一\r\n所属二\r\n"));
  // Trainer 41 has just jockey 52, who is local, so the text for an empty stable appears instead
  // of a heading without names.
  EXPECT_EQ(Shown(1, 41).StableJockeys(), SJ(u8"現在、現役の所属騎手はいません"));
}

TEST_F(KCDataTest, GradedHistoryWithoutScheduleFilesSaysSo) {
  Person p;
  Store({p});
  int searches = 0;
  DispRaceSearchReq seen;
  // Stands in for the race search screen: it keeps the last request and counts the calls, so a
  // search that was never opened shows as 0.
  v().Screens().Set<DispRaceSearchReq>([&](const DispRaceSearchReq& r, const OpenContext&) {
    seen = r;
    return ++searches > 0;
  });
  const KCData d = Shown(0, 1);
  EXPECT_FALSE(d.GradedHistory(0, {}));
  EXPECT_EQ(searches, 0);
  EXPECT_EQ(LastMessage(), SJ(u8"スケジュールデータが登録されていないか異常です."));
  // The period search runs at once over this year and the last for the jockey's code.
  EXPECT_TRUE(d.PeriodHistory(1, {}));
  EXPECT_EQ(seen.cond.listMode, 0);
  EXPECT_EQ(seen.cond.jockeyCodes, "00001");
  // The range runs backwards: start holds the later date, today, and end is 1 January of last
  // year.
  EXPECT_EQ(seen.cond.start, "20240601");
  EXPECT_EQ(seen.cond.end, "20230101");
  EXPECT_TRUE(seen.runAtOnce);
}

TEST_F(KCDataTest, AnotherPersonWhoseRecordCannotBeReadLeavesTheShownOne) {
  Person a;
  a.code = 60;
  Person b;
  b.code = 61;
  b.shortName = SJ(u8"別人");
  Store({a, b});
  KCData d = Shown(0, 60);
  // The chooser picks entry 61 of the table, whose record number is broken.
  size_t pick = 0;
  while (v().KisiTable[pick].KCCode != 61) ++pick;
  // Two records are stored, so number 7 leads to none, while the table entry still supplies name
  // and code for the message.
  v().KisiTable[pick].KCRecNo = 7;
  v().Screens().Set<SelectCKReq>([&](const SelectCKReq&, const OpenContext&) {
    // The result is a position counted from 1, so the index goes up by one; the list's chooser
    // gives 0 when nothing was picked.
    v().KCSelResult = static_cast<int>(pick) + 1;
    return true;
  });
  EXPECT_FALSE(d.ChooseOther());
  EXPECT_EQ(d.person.KCCode, 60);
  EXPECT_EQ(d.texts().seiHint, "00060");
  EXPECT_EQ(LastMessage(), SJ(u8"別人 (騎手コード：00061) の騎手データがありません"));
  // A readable one replaces it.
  v().KisiTable[pick].KCRecNo = 1;
  // Record number 1 is the second one stored, that of jockey 61.
  EXPECT_TRUE(d.ChooseOther());
  EXPECT_EQ(d.texts().seiHint, "00061");
}

TEST_F(KCDataTest, AJockeysTrainerKeysAreBlank) {
  KCData d;
  for (int kind : {0, 1}) {
    d.kind = kind;
    const std::vector<std::string> labels = d.FunctionKeyLabels();
    for (int code : {6, 7, 26}) {
      // Both sides are bools: the label has to be empty for a jockey and must have text for a
      // trainer.
      EXPECT_EQ(labels[FunctionKeyGuide::LabelIndex(code)].empty(), kind == 0) << kind << " " << code;
    }
    EXPECT_EQ(labels[FunctionKeyGuide::LabelIndex(10)], SJ(u8"別人ﾃﾞｰﾀ"));
  }
}

TEST_F(KCDataTest, TheRateModeAndEnlargementRoundTripThroughTheSettingsFile) {
  EXPECT_EQ(KCData().rateMode, 1);  // the default "1100010"
  EXPECT_FALSE(KCData::LargeSetting());
  // Counted from 0, character 5 of the flags is the rate mode and character 3 the enlargement:
  // mode 2 with enlargement turns the default 1100010 into 1101020.
  const struct {
    int mode;
    bool large;
    const char* flags;
  } cases[] = {{2, true, "1101020"}, {0, false, "1100000"}};
  for (const auto& c : cases) {
    KCData d;
    d.rateMode = c.mode;
    d.StoreSettings(c.large);
    ASSERT_TRUE(v().SaveIniFile());
    // Puts the default back into memory, so the values checked below can come only from the file
    // that was saved.
    PeopleSettings().WindowFlag = FlagString(kKCDataFlagDefault);
    ASSERT_TRUE(v().LoadIniFile());
    EXPECT_EQ(PeopleSettings().WindowFlag.str(), c.flags);
    EXPECT_EQ(KCData().rateMode, c.mode);
    EXPECT_EQ(KCData::LargeSetting(), c.large);
  }
}

}  // namespace
}  // namespace zelq
