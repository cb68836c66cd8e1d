// The search run over stored fixture races: the day read's order and
// limits, the three-month question, key-list expansion through the
// calendar, continued reads and the range texts.
#include "screens/racelist/dlog_race_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../results/race/results_fixture.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_store_lookups.h"
#include "userdata/comment_stores.h"
#include "userdata/course_groups.h"
#include "userdata/marks_state.h"
#include "userdata/marks_race.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "foundation/text_trim.h"
#include "../results/race/results_votes_fixture.h"
#include "support/calendar_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// A host that answers the three-month question as told and presses the
// stop at poll `stopAt` (never at 0), keeping the texts it was shown.
struct Host : SearchHost {
  bool goOn = false;
  int questions = 0;
  int polls = 0;
  int stopAt = 0;
  std::vector<std::string> texts;
  bool PollWait(std::string_view text) override {
    ++polls;
    texts.emplace_back(text);
    return polls == stopAt;
  }
  bool AskGoOn(std::string_view text) override {
    ++questions;
    EXPECT_NE(text.find(SJ(u8"３ヶ月データがありませんでした")), std::string_view::npos);
    return goOn;
  }
};

class RaceSearchTest : public test::VlmTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(SjisToPath(Vlm().VelmorDir));
    // 東京, meeting 2 of 2010: days 2 (4/25), 3 (5/1) and 4 (5/2).
    Store("2010050205020401", '7', 5);
    Store("2010050205020402", '7', 6);
    Store("2010050105020301", '7', 4);
    Store("2010050105020302", '5', 4);  // flash results, not final
    Store("2010042505020201", '7', 3);
    // The race records put their days into the calendar.
    Vlm().LoadCalendar();
  }
  static void Store(const std::string& id, char kind, int runners) {
    TVLM& v = Vlm();
    JvRecordBuilder ra = test::ResultRa(id, kind, runners);
    ASSERT_EQ(v.EntJvRA(test::Body(ra)), 1) << id;
    for (int h = 1; h <= runners; ++h) {
      JvRecordBuilder se = test::ResultSe(id, kind, h);
      // Every final runner has its margin, the winner's own led by "-".
      se.Set("TimeDiff", h == 1 ? std::string("-001") : "+00" + std::to_string(h));
      // The data service's predicted time 1:34.5x and rank h.
      se.Set("DMTime", 13450 + h).Set("DMJyuni", h);
      ASSERT_TRUE(v.EntJvSE(test::Body(se))) << id;
    }
    JvRecordBuilder hr = test::ResultHr(id, '2');
    ASSERT_TRUE(v.EntJvHR(test::Body(hr), false)) << id;
  }
  RaceSearch Search(int mode, int rangeKind, const char* from, std::shared_ptr<SearchLookups> lookups = nullptr) {
    RaceSearch s(lookups != nullptr ? std::move(lookups) : std::make_shared<NoSearchLookups>());
    s.ListMode = mode;
    s.Create();
    s.InitListMode();
    s.RangeKind = rangeKind;
    s.ReadFrom = from;
    return s;
  }
  static std::vector<std::string> Keys(const RaceSearch& s) {
    std::vector<std::string> keys;
    for (const OS_UD& r : s.Rows) keys.push_back(RunRunnerKey(r));
    return keys;
  }
  Host host_;
};

TEST_F(RaceSearchTest, TheDayReadTakesFinalRacesNewestFirst) {
  RaceSearch s = Search(4, 1, "20100531");
  std::string message;
  ASSERT_TRUE(s.Continue(host_, &message));
  // Winners only in the race search; the day's last race first; the race
  // that is not final is left out.
  EXPECT_EQ(Keys(s), (std::vector<std::string>{"0510240201", "0510240101", "0510230101", "0510220101"}));
  EXPECT_EQ(s.Rows[0].OSKakutei, 1);
  EXPECT_EQ(RunDate6(s.Rows[0]), "100502");
  const RangeInfoTexts t = s.RangeInfo();
  EXPECT_EQ(t.count, SJ(u8"合計 4 件"));
  EXPECT_EQ(t.range, SJ(u8"読み込み範囲 2010.4.25～2010.5.2 (8日間)"));
  EXPECT_EQ(s.RangeDays, 8);
  EXPECT_EQ(host_.questions, 0);

  // Every runner in the race list mode.
  RaceSearch all = Search(5, 1, "20100531");
  ASSERT_TRUE(all.Continue(host_, &message));
  EXPECT_EQ(all.Rows.size(), 6u + 5u + 4u + 3u);
  EXPECT_EQ(RunRunnerKey(all.Rows[0]), "0510240201");
  EXPECT_EQ(RunRunnerKey(all.Rows[5]), "0510240206");
}

TEST_F(RaceSearchTest, TheThreeMonthQuestionComesOnlyAfterAFirstMatch) {
  // A meeting day of the autumn before, without races, keeps the read going
  // past the spring's days. From the end of the year: more than 91 days
  // without a match before the first one, then the question 92 days after
  // the last match.
  test::StoreCalendarDays({"2009112905050801"});
  RaceSearch s = Search(4, 0, "20101231");
  std::string message;
  ASSERT_TRUE(s.Continue(host_, &message));
  EXPECT_EQ(host_.questions, 1);
  EXPECT_EQ(s.Rows.size(), 4u);
  // Nothing matches: never a question.
  RaceSearch none = Search(4, 0, "20101231");
  none.Cond.Place = 1 << 1;
  Host quiet;
  ASSERT_TRUE(none.Continue(quiet, &message));
  EXPECT_EQ(quiet.questions, 0);
  EXPECT_TRUE(none.Rows.empty());
}

TEST_F(RaceSearchTest, ASecondContinueAppendsBelowTheOldestRow) {
  RaceSearch s = Search(4, 4, "20100531");
  s.RangeRows = 2;
  std::string message;
  ASSERT_TRUE(s.Continue(host_, &message));
  EXPECT_EQ(Keys(s), (std::vector<std::string>{"0510240201", "0510240101"}));
  EXPECT_EQ(s.SearchStartDate(), "20100501");
  ASSERT_TRUE(s.Continue(host_, &message));
  EXPECT_EQ(Keys(s), (std::vector<std::string>{"0510240201", "0510240101", "0510230101"}));
}

TEST_F(RaceSearchTest, APeriodOfAnyLengthIsReadByWholeDatesOverTheRegisteredDays) {
  const std::vector<std::string> all = {"0510240201", "0510240101", "0510230101", "0510220101"};
  std::string message;
  // An end date before 1935 is not taken for one in the 2030s.
  RaceSearch to = Search(4, 2, "20100531");
  to.ReadTo = "19300101";
  ASSERT_TRUE(to.Continue(host_, &message));
  EXPECT_EQ(Keys(to), all);
  // A start in 2099 is not taken for 1999: it comes down to the newest
  // registered day, where the read starts at once.
  RaceSearch late = Search(4, 1, "20991231");
  EXPECT_EQ(late.SearchStartDate(), "20100502");
  Host first;
  ASSERT_TRUE(late.Continue(first, &message));
  EXPECT_EQ(Keys(late), all);
  ASSERT_FALSE(first.texts.empty());
  EXPECT_EQ(first.texts.front(), SJ(u8" 2010年 5月 2日 検索中     2件登録"));
  // 1,000 months back from 1995 reach before 1935: the read ends at the
  // oldest registered day, each of the eight days polled once for each
  // meeting day or once on its own.
  RaceSearch along = Search(4, 3, "20100531");
  along.RangeMonths = 1000;
  Host count;
  ASSERT_TRUE(along.Continue(count, &message));
  EXPECT_EQ(Keys(along), all);
  EXPECT_EQ(count.polls, 8);
  EXPECT_EQ(count.texts.back(), SJ(u8" 2010年 4月25日 検索中     4件登録"));
  EXPECT_EQ(count.questions, 0);
}

TEST_F(RaceSearchTest, TheStopIsLookedAtOnDaysWithoutRacesToo) {
  // From 4/30 the first days hold no meeting: a stop there ends the read
  // before the 4/25 meeting day is scanned.
  RaceSearch s = Search(4, 1, "20100430");
  Host stop;
  stop.stopAt = 1;
  std::string message;
  ASSERT_TRUE(s.Continue(stop, &message));
  EXPECT_TRUE(s.Rows.empty());
  EXPECT_EQ(stop.texts, (std::vector<std::string>{SJ(u8" 2010年 4月30日 検索中     0件登録")}));
}

TEST_F(RaceSearchTest, KeyListsExpandThroughTheCalendarAndSkipNoDataKind) {
  test::StoreCalendarDays({"2005070201010101", "2005070301010201", "2005081301020101"});
  RaceSearch s = Search(5, 6, "20240601");
  std::vector<std::string> lines;
  s.ExpandKeyList({"0105"}, lines);
  ASSERT_EQ(lines.size(), 36u);
  EXPECT_EQ(lines.front(), "20050702010501" "010511" "01");
  EXPECT_EQ(lines.back(), "20050813010512" "010521" "12");
  s.ExpandKeyList({"01052", "RX0105110305", "2005070301010201"}, lines);
  EXPECT_EQ(lines.size(), 12u + 1u + 1u);
  s.Cond.Place = 1 << 5;
  s.ExpandKeyList({"0105"}, lines);
  EXPECT_TRUE(lines.empty());

  // The key-list read takes the race that is not final too.
  RaceSearch list = Search(5, 6, "20240601");
  list.RaceIdList = {"0510230201", "05102301"};
  std::string message;
  ASSERT_TRUE(list.Continue(host_, &message));
  EXPECT_EQ(Keys(list), (std::vector<std::string>{"0510230201", "0510230101", "0510230102", "0510230103",
                                                  "0510230104"}));
}

TEST_F(RaceSearchTest, RaceMarksCommentsAndCourseGroupsComeFromTheUsersFiles) {
  // The 5/2 first race carries the mark "勝負" of list 1 and a comment.
  ASSERT_TRUE(SetRaceMark("05102401", "00" + SJ(u8"勝負"), 1, false));
  ASSERT_TRUE(SetRaceComment("05102401", SJ(u8"逃げ馬有利の馬場"), false));
  // Every stored race is a turf 1600 m race at 東京.
  CourseGroups().groups = {"G001," + SJ(u8"東京マイル") + ",0A" + SJ(u8"東マ"), "G002," + SJ(u8"東京2000") + ",0B" + SJ(u8"東2")};
  CourseGroups().members = {"G001" "05" "1600" "11" "00000000" "00000000", "G002" "05" "2000" "11" "00000000" "00000000"};
  // The 5/2 first race's winner carries the third mark of horse-mark set 1
  // and has place votes.
  const std::string third = UmaMarkText(1, 2);
  ASSERT_FALSE(TrimView(third).empty());
  ASSERT_TRUE(SetUmaMark("0510240101", third, true, 1));
  test::RaceVoteSpec votes;
  votes.runners = 5;
  votes.tan = {400, 300, 200, 100, 50};
  votes.fuku = {500, 400, 300, 200, 100};
  test::StoreRaceVotes("2010050205020401", votes);
  struct Case {
    const char* what;
    std::function<void(TSrDlog&)> set;
    std::vector<std::string> keys;
  };
  const std::vector<std::string> all = {"0510240201", "0510240101", "0510230101", "0510220101"};
  const Case cases[] = {
      {"race mark 勝負", [](TSrDlog& c) { c.RMark1[0].set(0); }, {"0510240101"}},
      {"any race mark", [](TSrDlog& c) { c.AllRMark1 = true; }, {"0510240101"}},
      {"a race comment", [](TSrDlog& c) { c.RaceComm = true; }, {"0510240101"}},
      {"a word of the comment", [](TSrDlog& c) { c.RCommWord = SJ(u8"逃げ馬"); }, {"0510240101"}},
      {"a word not in it", [](TSrDlog& c) { c.RCommWord = SJ(u8"差し"); }, {}},
      {"the course's group", [](TSrDlog& c) { c.CourseG = "G001"; }, all},
      {"another group", [](TSrDlog& c) { c.CourseG = "G002"; }, {}},
      {"horse mark 1's third mark", [](TSrDlog& c) { c.UMark1.set(2); }, {"0510240101"}},
      {"any mark of set 1", [](TSrDlog& c) { c.AllUMark1 = true; }, {"0510240101"}},
      {"another mark of set 1", [](TSrDlog& c) { c.UMark1.set(0); }, {}},
      {"place odds from the votes", [](TSrDlog& c) { c.FukuOddsHigh = 9998; }, {"0510240101"}},
  };
  for (const Case& c : cases) {
    RaceSearch s = Search(4, 1, "20100531", std::make_shared<StoreSearchLookups>());
    c.set(s.Cond);
    std::string message;
    ASSERT_TRUE(s.Continue(host_, &message)) << c.what;
    EXPECT_EQ(Keys(s), c.keys) << c.what;
  }
}

// A search by sire reads each new row's horse data as it registers the row,
// so the horse-data kinds need no "馬データ読込" first; without the
// condition nothing is read.
TEST_F(RaceSearchTest, ASireConditionReadsTheHorseDataOfEachNewRow) {
  JvRecordBuilder um("UM");
  um.Header('1', "20240101")
      .Set("KettoNum", 2021100002LL)
      .Set("Bamei", SJ(u8"ゼルク２"))
      .Set("SexCD", 1)
      .Set("BanusiName", SJ(u8"ゼルク馬主"))
      .SetAt("Ketto3HansyokuNum", 0, "00001234")
      .SetAt("Ketto3Bamei", 0, SJ(u8"ゼルクサイアー"));
  ASSERT_TRUE(um.ok()) << um.error();
  ASSERT_TRUE(Vlm().StoreUmaRecord(um.Take()));

  RaceSearch s = Search(5, 1, "20100531", std::make_shared<StoreSearchLookups>());
  s.Cond.KettoF = "00001234";
  std::string message;
  ASSERT_TRUE(s.Continue(host_, &message)) << message;
  ASSERT_EQ(s.Rows.size(), 4u);
  EXPECT_TRUE(s.GroupLoaded);
  ASSERT_EQ(s.UmaGroup.size(), 1u);
  EXPECT_EQ(s.UmaGroup[0].Key(), "21100002");
  EXPECT_EQ(s.UmaGroup[0].OwnerName, SJ(u8"ゼルク馬主"));
  EXPECT_EQ(s.UmaGroup[0].SireName, SJ(u8"ゼルクサイアー"));
  // The horse's first registered row (its newest run, read first) has its
  // horse's history read (one run a day is kept there: three runs).
  EXPECT_EQ(s.Rows[0].OSRunCount, 3);

  RaceSearch plain = Search(5, 1, "20100531", std::make_shared<StoreSearchLookups>());
  ASSERT_TRUE(plain.Continue(host_, &message));
  EXPECT_FALSE(plain.GroupLoaded);
  EXPECT_TRUE(plain.UmaGroup.empty());
}

TEST_F(RaceSearchTest, TheExternalIndexComesFromTheUsersIndexFile) {
  // Definition 0: one line per race, race keys, whole values, larger is
  // better. The 5/1 and 4/25 races have no line, so no ranks.
  Marks().ExtIndexList = {SJ(u8"速度,%FD/EXT/idx.txt,0,0,1,0,0")};
  const std::filesystem::path file = SjisToPath(Vlm().VelmorDir) / "EXT" / "idx.txt";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "05102401,10,50,30,20,40\r\n05102402,15,25,35,65,45,55\r\n";
  struct Case {
    const char* what;
    std::function<void(TSrDlog&)> set;
    std::vector<std::string> keys;
    std::vector<int32_t> values;
  };
  const Case cases[] = {
      {"each race's top horse", [](TSrDlog& c) { c.IndexRLow = c.IndexRHigh = 1; }, {"0510240204", "0510240102"}, {65, 50}},
      {"values 40 to 50 of any rank",
       [](TSrDlog& c) {
         c.IndexVLow = 40;
         c.IndexVHigh = 50;
       },
       {"0510240205", "0510240102", "0510240105"},
       {45, 50, 40}},
      {"the top horse's value 60 or more: the second race only",
       [](TSrDlog& c) {
         c.IndexRank1 = 1;
         c.IndexVR1Low = 60;
         c.IndexRLow = c.IndexRHigh = 2;
       },
       {"0510240206"},
       {55}},
  };
  for (const Case& c : cases) {
    RaceSearch s = Search(5, 1, "20100531", std::make_shared<StoreSearchLookups>());
    s.Cond.UseIndex = true;
    s.Cond.ExtIndex = 2;
    c.set(s.Cond);
    std::string message;
    ASSERT_TRUE(s.Continue(host_, &message)) << c.what;
    EXPECT_EQ(Keys(s), c.keys) << c.what;
    std::vector<int32_t> values;
    for (const OS_UD& r : s.Rows) values.push_back(r.OSIndexValue);
    EXPECT_EQ(values, c.values) << c.what;
    EXPECT_EQ(s.ExtIndexKind, 1);
    EXPECT_EQ(s.ExtIndexName, SJ(u8"速度"));
  }
  // The mining values: each race's predicted first, time in hundredths.
  RaceSearch mining = Search(4, 1, "20100531", std::make_shared<StoreSearchLookups>());
  mining.Cond.UseIndex = true;
  mining.Cond.ExtIndex = 0;
  mining.Cond.ChakuHigh = 28;
  mining.Cond.IndexRLow = mining.Cond.IndexRHigh = 1;
  std::string mined;
  ASSERT_TRUE(mining.Continue(host_, &mined));
  EXPECT_EQ(Keys(mining), (std::vector<std::string>{"0510240201", "0510240101", "0510230101", "0510220101"}));
  for (const OS_UD& r : mining.Rows) EXPECT_EQ(r.OSIndexValue, 6000 + 3451);
  EXPECT_EQ(mining.ExtIndexKind, 9999);
  // A definition the list does not hold: nothing is read.
  RaceSearch none = Search(5, 1, "20100531", std::make_shared<StoreSearchLookups>());
  none.Cond.UseIndex = true;
  none.Cond.ExtIndex = 3;
  std::string message;
  EXPECT_FALSE(none.Continue(host_, &message));
  EXPECT_EQ(message, SJ(u8"指定された外部指数ファイルが読み込めません"));
  EXPECT_TRUE(none.Rows.empty());
}

TEST_F(RaceSearchTest, TheWin5ConditionTakesTheStoredLegsOnly) {
  // WIN5 files exist from 2011: two races of 2024-06-02, the 11th a leg.
  env_.clock().Set(DateTime{2024, 6, 30, 12, 0, 0, 0});
  Store("2024060205030211", '7', 4);
  Store("2024060205030210", '7', 4);
  Vlm().LoadCalendar();
  JvRecordBuilder wf("WF");
  wf.Header('3', "20240602").Set("Year", 2024).Set("MonthDay", 602);
  wf.SetAt("WFJyoCD", 0, 5).SetAt("WFKaiji", 0, 3).SetAt("WFNichiji", 0, 2).SetAt("WFRaceNum", 0, 11);
  ASSERT_TRUE(wf.ok()) << wf.error();
  ASSERT_TRUE(Vlm().EntJvWF(wf.Take()));
  for (const bool win5 : {false, true}) {
    RaceSearch s = Search(4, 2, "20240630", std::make_shared<StoreSearchLookups>());
    s.ReadTo = "20240601";
    s.Cond.Win5Race = win5;
    std::string message;
    ASSERT_TRUE(s.Continue(host_, &message));
    const std::vector<std::string> want =
        win5 ? std::vector<std::string>{"0524321101"} : std::vector<std::string>{"0524321101", "0524321001"};
    EXPECT_EQ(Keys(s), want);
  }
}

}  // namespace
}  // namespace zelq
