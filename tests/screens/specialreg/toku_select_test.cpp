/*
 * Drives TfmTTDS, the logic of the special-registration window, through a fake view, so no Qt is
 * needed. Each test writes a week file of TK lines, through the fixture's store or by hand, loads
 * it and reads back races, cells, labels, nominees and messages. Loading a file and selecting a
 * race change the state of one window object, so the order of calls inside a test matters. The
 * card tests add a hook that records each card opening instead of showing a card.
 */
#include "screens/specialreg/toku_select.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/messages.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_race_card_openers.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "toku_fixture.h"

namespace zelq {
namespace {

// A special-registration window without Qt.
class FakeTtdsView final : public TtdsView {
 public:
  std::string FormName() const override { return "fmTTDS"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
  void WeekLoaded() override { ++loads; }
  void RaceShown() override { ++shows; }
  // Its own address serves as the handle, so the card test can compare the owner it receives with
  // a known pointer.
  void* OwnerHandle() override { return this; }
  int loads = 0, shows = 0;
};

class TokuSelectTest : public test::VlmTest {
 protected:
  // Open passes this root on as the parent of the window's history node, so it has to exist before
  // a week is opened.
  TokuSelectTest() { Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3); }
  // The window on a week file, opened as the main form opens it.
  bool Open(const std::string& file) { return w_.OpenTokuFile(file, Vlm().RaceCardRoot); }
  std::vector<std::string> RaceIds() const {
    std::vector<std::string> ids;
    for (int i = 0; i < w_.RaceCount(); ++i) ids.push_back(w_.Race(i).RaceId);
    return ids;
  }
  std::string LastMessage() {
    // An empty text stands for "nothing said yet"; back() on an empty list would be undefined.
    return env_.messenger().texts().empty() ? std::string() : env_.messenger().texts().back();
  }
  // Writes a week file by hand (lines the store would refuse).
  std::string WriteWeekFile(const std::string& date6, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    const std::string path = TokuFilePath(date6);
    // The path is Shift-JIS text and is converted only for the file system; the unconverted form
    // is returned because that is what LoadTokuFile takes and NeighbourWeekFile gives back.
    test::WriteAll(SjisToPath(path), text);
    return path;
  }

  FakeTtdsView view_;
  // Declared after view_, which it is built on: members are constructed in this order and
  // destroyed in reverse, so the view outlives the window.
  TfmTTDS w_{view_};
};

// Digits 9 and 10 of a race id are the place. Order '0' puts place 05 before 08 on 8 June and '2'
// puts 08 first, while the race of 9 June stays last in both, because the date is compared before
// the place.
TEST_F(TokuSelectTest, RacesComeInDateThenPlaceOrderThenRaceId) {
  const std::string file = test::StoreFixtureWeek();
  struct Case {
    char order;  // the race-day menu's place order ([DENMA_MENU] WindowFlag 18)
    std::vector<std::string> ids;
  } cases[] = {
      {'0', {"2024060805030111", "2024060808030111", "2024060905030211"}},
      {'2', {"2024060808030111", "2024060805030111", "2024060905030211"}},
  };
  for (const Case& c : cases) {
    std::string flag = Shared().DenmaMenu.WindowFlag.str();
    // Flag 18 counted from 1 is index 17; the other flags keep their current values.
    flag[17] = c.order;
    test::WriteAll(SjisToPath(Vlm().IniFilePath()), "[DENMA_MENU]\r\nWindowFlag=" + flag + "\r\n");
    ASSERT_TRUE(Vlm().LoadIniFile());
    // The week is loaded again for each case, after the settings, so the ids checked come from a
    // load made under the new order.
    ASSERT_TRUE(w_.LoadTokuFile(file));
    EXPECT_EQ(RaceIds(), c.ids) << c.order;
  }
}

TEST_F(TokuSelectTest, OpeningAWeekNamesItAndShowsTheFirstRace) {
  ASSERT_TRUE(Open(test::StoreFixtureWeek()));
  EXPECT_EQ(w_.RaceCount(), 3);
  // The week is the second race's day; two racing days.
  EXPECT_EQ(w_.WeekDate6(), "240608");
  EXPECT_EQ(w_.WeekLabel(), SJ(u8"2024年 6月 8日～ (2日間)"));
  EXPECT_EQ(w_.Caption(), SJ(u8"特別登録ﾚｰｽ選択(2024年 6月 8日～)"));
  // Six digits per meeting of the week's day: place, year, meeting and day. "052431" is place 05,
  // 2024, third meeting, day 1; Sunday's 05 24 3 2 is not in it.
  EXPECT_EQ(w_.WeekPlaces(), "052431082431");
  EXPECT_EQ(Vlm().History.Find(w_.OwnNode())->caption, w_.Caption());
  EXPECT_EQ(w_.ShownRace(), 0);
  EXPECT_EQ(view_.loads, 1);
  EXPECT_EQ(w_.Nominees.size(), 3u);
  // Day lines under the last Saturday race and the last race.
  EXPECT_FALSE(w_.DayEndsAfter(0));
  EXPECT_TRUE(w_.DayEndsAfter(1));
  EXPECT_TRUE(w_.DayEndsAfter(2));
}

// The age agrees with the first two digits of the key: 20104001 is 4 in 2024 and 21104005 is 3.
// The horse of key 20104001 carries 57, 57.5 and 56 in the three races, so the weight has to come
// from the race's own line. A whole weight leaves the decimal places blank, which keeps the
// columns aligned.
TEST_F(TokuSelectTest, NomineeTextsShowSexAgeWeightAndExchange) {
  ASSERT_TRUE(Open(test::StoreFixtureWeek()));
  const std::string fw = SJ(u8"　　　");
  struct Case {
    int race, item;
    std::string text;
    int key;
  } cases[] = {
      {0, 0, SJ(u8"ゼルクアロー") + fw + SJ(u8"   牡 4  57   "), 20104001},
      {0, 2, SJ(u8"ミドリノカゼ") + fw + SJ(u8"   セ 4  57   [地]"), 20104003},
      {1, 0, SJ(u8"ゼルクアロー") + fw + SJ(u8"   牡 4  57.5 "), 20104001},
      // No pedigree number yet: no age, no key, no sex from anywhere.
      {1, 1, SJ(u8"ハヤテボーイ") + fw + SJ(u8"   ？ ?  54   [外]"), 0},
      // No sex code: the offspring record's sex 1, marked.
      {1, 2, SJ(u8"サクラノユメ") + fw + SJ(u8"  *牡 3  52   "), 21104005},
      {2, 0, SJ(u8"ゼルクアロー") + fw + SJ(u8"   牡 4  56   "), 20104001},
      {2, 1, SJ(u8"ヒカリノミチ") + fw + SJ(u8"   牝 3  54   "), 21104006},
  };
  for (const Case& c : cases) {
    w_.SelectRace(c.race);
    // Stops the test here, since the next line would index past the end of a shorter list.
    ASSERT_LT(c.item, static_cast<int>(w_.Nominees.size()));
    EXPECT_EQ(w_.Nominees[c.item].text, c.text) << c.race << "/" << c.item;
    EXPECT_EQ(w_.Nominees[c.item].key, c.key);
  }
}

TEST_F(TokuSelectTest, TheRaceViewShowsConditionsCourseAndHandicapDate) {
  ASSERT_TRUE(Open(test::StoreFixtureWeek()));
  // Taken once and read again after SelectRace(1), so Labels() must return the window's own
  // object, updated in place; a copy would still describe race 0.
  const TokuRaceLabels& l = w_.Labels();
  EXPECT_EQ(l.makeDate, SJ(u8"データ作成日：2024年 6月 3日"));
  EXPECT_EQ(l.raceName, SJ(u8" 青嵐特別 "));
  EXPECT_EQ(l.course, SJ(u8" 芝1400m (B) "));
  EXPECT_EQ(l.count, SJ(u8"登録 3頭/フルゲート 18頭"));
  EXPECT_TRUE(l.handicap.empty());
  w_.SelectRace(1);
  EXPECT_EQ(l.raceName, SJ(u8" 第5回ゼルクＳ "));
  EXPECT_EQ(l.date, SJ(u8"2024年 6月 8日"));
  EXPECT_EQ(l.meeting, SJ(u8"3回京都1日目"));
  EXPECT_EQ(l.raceNo, SJ(u8"11Ｒ"));
  EXPECT_EQ(l.classText, SJ(u8"３歳以上・オープン・Ｇ３(ハンデ)"));
  EXPECT_EQ(l.course, SJ(u8" ダート1800m "));
  EXPECT_EQ(l.courseColor, 0xFFFFFFu);
  // Without a known full gate the text ends after the count, where the first race adds "/フルゲート
  // 18頭".
  EXPECT_EQ(l.count, SJ(u8"登録 3頭"));
  EXPECT_EQ(l.handicap, SJ(u8"-ハンデ発表日-\r\n2024年 6月 3日"));
}

// The limit is inclusive: 18 nominees for 18 places are still lime, 20 are not. Where no full gate
// is known only the count is shown and the cell is never lime.
TEST_F(TokuSelectTest, TheCountCellIsLimeWhileTheFullGateHoldsTheNominees) {
  struct Case {
    int distance, nominees;
    std::string text;
    bool lime;
  } cases[] = {
      {1400, 16, "  16/ 18", true},
      {1400, 18, "  18/ 18", true},
      {1400, 20, "  20/ 18", false},
      {1600, 16, "  16", false},  // no full gate known for the course
  };
  for (const Case& c : cases) {
    test::TkRace r = test::NamedRace("2024060805030111", SJ(u8"青嵐特別"));
    r.distance = c.distance;
    for (int n = 1; n <= c.nominees; ++n) r.nominees.push_back(test::NumberedNominee(n));
    // Every case writes the same date's file again, so each load has to replace the race of the
    // case before.
    ASSERT_TRUE(w_.LoadTokuFile(WriteWeekFile("240608", {test::TkLineOf(r)})));
    const TokuCell cell = w_.RaceCell(0, 5);
    EXPECT_EQ(cell.text, c.text);
    EXPECT_EQ(cell.brush == 0x00FF00, c.lime) << c.text;
  }
}

// The second argument of RaceCell is the column: 0 date, 1 meeting and race number, 2 name, 3 age
// condition, 4 surface and distance. Column 5, the count, has its own test.
TEST_F(TokuSelectTest, RaceCellsColourTheNameKindAndSurface) {
  ASSERT_TRUE(Open(test::StoreFixtureWeek()));
  EXPECT_EQ(w_.RaceCell(0, 0).text, " 6/ 8");
  EXPECT_EQ(w_.RaceCell(0, 1).text, SJ(u8"3東京1  11R"));
  EXPECT_EQ(w_.RaceCell(0, 2).textColor, 0x000080u);
  EXPECT_FALSE(w_.RaceCell(0, 2).bold);
  EXPECT_TRUE(w_.RaceCell(1, 2).bold);  // a graded race
  EXPECT_EQ(w_.RaceCell(1, 2).textColor, 0x0000FFu);
  EXPECT_EQ(w_.RaceCell(0, 3).text, SJ(u8"３上"));
  EXPECT_EQ(w_.RaceCell(2, 3).text, SJ(u8"３歳"));
  EXPECT_EQ(w_.RaceCell(2, 3).textColor, 0x0000C0u);
  EXPECT_EQ(w_.RaceCell(0, 3).textColor, 0x000000u);
  EXPECT_EQ(w_.RaceCell(0, 4).text, SJ(u8"芝1400"));
  EXPECT_EQ(w_.RaceCell(0, 4).textColor, 0xFF0000u);
  EXPECT_EQ(w_.RaceCell(1, 4).text, SJ(u8"ダ1800"));
  EXPECT_EQ(w_.RaceCell(1, 4).textColor, 0x000000u);
}

// Counted from 8 June, 5 June and 11 June are 3 days away, 21 May and 26 June 18 days. The other
// four dates lie one day outside these limits, at 2 or 19 days.
TEST_F(TokuSelectTest, NeighbourWeeksAreLookedForThreeToEighteenDaysAway) {
  ASSERT_TRUE(Open(test::StoreFixtureWeek()));  // week 240608
  struct Case {
    std::string day;
    int direction;
    bool found;
  } cases[] = {
      {"240606", -1, false}, {"240605", -1, true}, {"240521", -1, true}, {"240520", -1, false},
      {"240610", 1, false},  {"240611", 1, true},  {"240626", 1, true},  {"240627", 1, false},
  };
  for (const Case& c : cases) {
    // The line "x" is no race, so a file is found by the date in its name and not by its content.
    const std::string path = WriteWeekFile(c.day, {"x"});
    EXPECT_EQ(w_.NeighbourWeekFile(c.direction), c.found ? path : std::string()) << c.day;
    // A file left behind would be found by the next case in the same direction, and by the failing
    // scans after the loop.
    std::filesystem::remove(SjisToPath(path));
  }
  EXPECT_FALSE(w_.ScanWeek(-1));
  EXPECT_EQ(LastMessage(), SJ(u8"過去２週間以内の特別登録ファイルが見つかりません"));
  EXPECT_FALSE(w_.ScanWeek(1));
  EXPECT_EQ(LastMessage(), SJ(u8"この先２週間以内の特別登録ファイルが見つかりません"));
  EXPECT_EQ(w_.RaceCount(), 3);  // the shown week stays
  // The week after: loaded, shown from its first race.
  test::TkRace next = test::NamedRace("2024061505030311", SJ(u8"次週特別"));
  next.nominees = {test::NumberedNominee(1)};
  WriteWeekFile("240615", {test::TkLineOf(next)});
  ASSERT_TRUE(w_.ScanWeek(1));
  EXPECT_EQ(w_.WeekDate6(), "240615");
  EXPECT_EQ(w_.RaceCount(), 1);
}

// The fixture has races 0 to 2. A step beyond either end is ignored and does not wrap round, so
// the third step forward stays on 2.
TEST_F(TokuSelectTest, FirstAndLastRaceStopTheRaceKeys) {
  ASSERT_TRUE(Open(test::StoreFixtureWeek()));
  w_.StepRace(-1);
  EXPECT_EQ(w_.ShownRace(), 0);
  w_.StepRace(1);
  w_.StepRace(1);
  w_.StepRace(1);
  EXPECT_EQ(w_.ShownRace(), 2);
}

TEST_F(TokuSelectTest, NomineeCountsAreBoundedByWhatTheLineHolds) {
  test::TkRace many = test::NamedRace("2024060805030111", SJ(u8"青嵐特別"));
  for (int n = 1; n <= 260; ++n) many.nominees.push_back(test::NumberedNominee(n));
  test::TkRace cut = test::NamedRace("2024060805030112", SJ(u8"若葉特別"));
  for (int n = 1; n <= 5; ++n) cut.nominees.push_back(test::NumberedNominee(n));
  std::string cutLine = test::TkLineOf(cut);
  // The three-digit nominee count starts at offset 652 of the line.
  cutLine.replace(652, 3, "010");  // promises ten nominees, holds five
  cutLine += std::string(30, ' ');  // and part of a sixth
  const std::string file =
      WriteWeekFile("240608", {test::TkLineOf(many), cutLine, "TK" + std::string(690, ' '), "RA123"});
  ASSERT_TRUE(w_.LoadTokuFile(file));
  ASSERT_EQ(w_.RaceCount(), 2);  // the short and the foreign lines are no races
  EXPECT_EQ(w_.Race(0).NomineeCount, 260);
  EXPECT_EQ(w_.Nominees.size(), 260u);
  // Fifteen bytes: six full-width characters of two bytes each in Shift-JIS, then the three
  // digits. Reading the last of the 260 nominees shows that the list was not cut short.
  EXPECT_EQ(w_.Nominees[259].text.substr(0, 15), SJ(u8"ゼルクホース260"));
  EXPECT_EQ(w_.RaceCell(0, 5).text.substr(0, 4), " 260");
  w_.SelectRace(1);
  EXPECT_EQ(w_.Race(1).NomineeCount, 5);
  EXPECT_EQ(w_.Nominees.size(), 5u);
}

// Unlike a scan that finds no week, which keeps the shown one, loading a file without races clears
// the window. The virtual card then has no race to open and returns false.
TEST_F(TokuSelectTest, AFileWithoutSpecialRegistrationsLoadsNothing) {
  ASSERT_TRUE(Open(test::StoreFixtureWeek()));
  EXPECT_FALSE(w_.LoadTokuFile(WriteWeekFile("240701", {"RA123", ""})));
  EXPECT_EQ(w_.RaceCount(), 0);
  EXPECT_TRUE(w_.Nominees.empty());
  EXPECT_FALSE(w_.OpenVirtualCard());
}

// A nominee without a pedigree number is searched by name only after a
// question; a name the horse data does not know says so.
TEST_F(TokuSelectTest, ANomineeWithoutPedigreeNumberIsSearchedByNameAfterAQuestion) {
  ASSERT_TRUE(Open(test::StoreFixtureWeek()));
  w_.SelectRace(1);
  env_.messenger().Script(Answer::kNo);
  w_.OpenNominee(1);
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_TRUE(LastMessage().starts_with(SJ(u8"ハヤテボーイ　　[ 00000000 ]\r\n\r\nこのデータ内のこの馬には、")));
  EXPECT_TRUE(LastMessage().ends_with(SJ(u8"(同名の別の馬が検索される場合もありますのでご注意ください)")));
  env_.messenger().Script(Answer::kYes);
  w_.OpenNominee(1);
  // One question from the refused attempt, then a second question and the "not found" message from
  // the accepted one.
  ASSERT_EQ(env_.messenger().texts().size(), 3u);
  EXPECT_EQ(LastMessage(), SJ(u8"ハヤテボーイ という馬名は、現在の ") + std::to_string(Vlm().SearchAgeMin) +
                               SJ(u8"歳～") + std::to_string(Vlm().SearchAgeMax) +
                               SJ(u8"歳 の登録馬の中に見つかりませんでした"));
}

class TokuCardTest : public TokuSelectTest {
 protected:
  TokuCardTest() {
    SetTokuCardOpener([this](const TokuCardOpening& o) {
      cards_.push_back(o);
      return true;
    });
  }
  // The hook outlives the fixture and its lambda captures this, so it is cleared before cards_
  // goes away.
  ~TokuCardTest() override { SetTokuCardOpener(nullptr); }
  std::vector<TokuCardOpening> cards_;
};

TEST_F(TokuCardTest, TheVirtualCardGetsTheCheckedNomineesOrAll) {
  ASSERT_TRUE(Open(test::StoreFixtureWeek()));
  w_.SelectRace(1);
  w_.Nominees[0].checked = w_.Nominees[2].checked = true;
  ASSERT_TRUE(w_.OpenVirtualCard());
  w_.CheckAll(false);
  ASSERT_TRUE(w_.OpenVirtualCard());
  ASSERT_EQ(cards_.size(), 2u);
  // Positions in the nominee list, not horse numbers. The opening was copied when it was made, so
  // the later CheckAll(false) does not alter it.
  EXPECT_EQ(cards_[0].ticked, (std::vector<int>{0, 2}));
  EXPECT_EQ(cards_[0].tkLine, w_.Line(1));
  EXPECT_TRUE(cards_[0].tkLine.starts_with("TK"));
  EXPECT_EQ(cards_[0].raceName, SJ(u8"ゼルクＳ"));
  EXPECT_EQ(cards_[0].parent, w_.OwnNode());
  EXPECT_EQ(cards_[0].owner, static_cast<void*>(&view_));
  EXPECT_TRUE(cards_[1].ticked.empty());  // the card takes every nominee then
}

// A key is place, year, meeting, day and race: "05243211" is place 05, 2024, third meeting, day 2,
// race 11, which is race 2 of the week. "05243212" is well formed but names race 12, so nothing
// opens.
TEST_F(TokuCardTest, TheAnalysisOpensARaceByKey) {
  ASSERT_TRUE(Open(test::StoreFixtureWeek()));
  EXPECT_FALSE(w_.OpenVirtualCardForKey("xx"));
  EXPECT_EQ(LastMessage(), SJ(u8"不正な開催IDです[xx]"));
  EXPECT_FALSE(w_.OpenVirtualCardForKey("05243212"));  // not in the week
  EXPECT_TRUE(cards_.empty());
  ASSERT_TRUE(w_.OpenVirtualCardForKey("05243211"));
  EXPECT_EQ(w_.ShownRace(), 2);
  ASSERT_EQ(cards_.size(), 1u);
  EXPECT_EQ(cards_[0].tkLine, w_.Line(2));
}

}  // namespace
}  // namespace zelq
