// Thinning the race list: the row mark commands, the deletions and the three
// duplicate families, over runs registered into the store and read back by
// the race search.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../results/race/results_fixture.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_race_search.h"
#include "screens/racelist/dlog_row_thinning.h"
#include "screens/racelist/dlog_work_data.h"
#include "userdata/marks_palette.h"
#include "support/test_vlm.h"

namespace zelq::row_thinning_test {
namespace {

using devtools::JvRecordBuilder;

// A runner of the fixture: horse number, horse (0: one of its own),
// popularity, order past the post, confirmed order, abnormality.
struct Runner {
  int umaban;
  long long horse;
  int ninki, nyusen, kakutei, ijyo;
};

constexpr long long kHorseH = 2020101234, kHorseG = 2020105678;

// Three races, newest first: 26 May 2024 東京 2nd meeting day 10 R11, 1 May
// 2024 東京 R11, 10 March 2024 中山 R11. H runs in all three (3rd, 1st, then
// scratched), G in the first and the last.
struct FixtureRace {
  const char* id;
  std::vector<Runner> runners;
};
const FixtureRace kRaces[] = {
    {"2024052605021011",
     {{1, 0, 1, 1, 1, 0}, {2, kHorseG, 4, 4, 4, 0}, {3, 0, 3, 2, 2, 0}, {7, kHorseH, 2, 3, 3, 0}}},
    {"2024050105020111", {{1, 0, 2, 2, 2, 0}, {3, kHorseH, 5, 1, 1, 0}, {4, 0, 1, 3, 3, 0}}},
    {"2024031006020611", {{1, 0, 3, 3, 3, 0}, {2, kHorseG, 1, 1, 1, 0}, {4, 0, 2, 2, 2, 0}, {5, kHorseH, 0, 0, 0, 1}}},
};

struct NoWait : SearchHost {
  bool PollWait(std::string_view) override { return false; }
  bool AskGoOn(std::string_view) override { return false; }
};

void StoreRaces() {
  TVLM& v = Vlm();
  std::filesystem::create_directories(SjisToPath(v.VelmorDir));
  for (const FixtureRace& r : kRaces) {
    JvRecordBuilder ra("RA");
    ra.Header('7', "20240610")
        .SetRaceId(r.id)
        .Set("Hondai", SJ(u8"間引き特別"))
        .Set("SyubetuCD", 13)
        .Set("Kyori", 1600)
        .Set("TrackCD", 11)
        .Set("HassoTime", 1540)
        .Set("TorokuTosu", 8)
        .Set("SyussoTosu", 8);
    ASSERT_EQ(v.EntJvRA(test::Body(ra)), 1) << r.id;
    for (const Runner& n : r.runners) {
      JvRecordBuilder se("SE");
      const long long horse = n.horse != 0 ? n.horse : 2021100000LL + std::stoll(std::string(r.id).substr(2, 6)) % 1000 * 10 + n.umaban;
      se.Header('7', "20240610")
          .SetRaceId(r.id)
          .Set("Wakuban", (n.umaban + 1) / 2)
          .Set("Umaban", n.umaban)
          .Set("KettoNum", horse)
          .Set("Bamei", SJ(u8"マビキ"))
          .Set("SexCD", 1)
          .Set("ChokyosiCode", 501)
          .Set("Futan", 560)
          .Set("KisyuCode", 1001)
          .Set("IJyoCD", n.ijyo)
          .Set("NyusenJyuni", n.nyusen)
          .Set("KakuteiJyuni", n.kakutei)
          .Set("Time", n.ijyo != 0 ? 0 : 1345)
          .Set("Ninki", n.ninki)
          .Set("Odds", n.ijyo != 0 ? 0 : 10 * (n.ninki + 1));
      ASSERT_TRUE(v.EntJvSE(test::Body(se))) << r.id << " " << n.umaban;
    }
    JvRecordBuilder hr("HR");
    hr.Header('2', "20240610").SetRaceId(r.id).SetAt("PayTansyoKumi", 0, 1).SetAt("PayTansyoPay", 0, 350);
    ASSERT_TRUE(v.EntJvHR(test::Body(hr), false)) << r.id;
  }
  v.LoadCalendar();
}

// Answers every question with `yes`, keeps what was said.
class ThinHost : public ThinningHost {
 public:
  bool Confirm(std::string_view q) override {
    asked.emplace_back(q);
    return yes;
  }
  void Say(std::string_view m) override { said.emplace_back(m); }
  void BeginBusy(int) override { ++busy; }
  void EndBusy() override { --busy; }
  void RowsChanged(bool deleted) override {
    EXPECT_EQ(busy, 0);
    ++redraws;
    deletes += deleted ? 1 : 0;
  }
  bool yes = true;
  int busy = 0, redraws = 0, deletes = 0;
  std::vector<std::string> asked, said;
};

class RowThinningTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    env_ = std::make_unique<test::TestVlm>();
    StoreRaces();
    RaceSearch s(std::make_shared<NoSearchLookups>());
    s.ListMode = 5;
    s.Create();
    s.InitListMode();
    s.RangeKind = 1;
    s.ReadFrom = "20240610";
    NoWait host;
    std::string message;
    ASSERT_TRUE(s.Continue(host, &message)) << message;
    stored_ = s.Rows;
  }
  static void TearDownTestSuite() {
    env_.reset();
    stored_.clear();
  }
  void SetUp() override { rows_ = stored_; }

  // The stored row of race `date` (yymmdd) and horse number `umaban`.
  static const OS_UD& Stored(const std::string& date, int umaban) {
    for (const OS_UD& r : stored_) {
      if (RunDate6(r) == date && std::stoi(r.OSUmaban.str()) == umaban) return r;
    }
    ADD_FAILURE() << date << " " << umaban;
    return stored_.front();
  }
  // "date/umaban" of every row, in list order.
  std::vector<std::string> Left() const {
    std::vector<std::string> out;
    for (const OS_UD& r : rows_) out.push_back(RunDate6(r) + "/" + r.OSUmaban.str());
    return out;
  }
  RowThinning Thin() {
    ThinningList l;
    l.rows = &rows_;
    l.zen = &zen_;
    l.zenLoaded = zenLoaded_;
    l.extIndexKind = extIndex_;
    l.work = &work_;
    return RowThinning(l, host_);
  }

  static inline std::unique_ptr<test::TestVlm> env_;
  static inline std::vector<OS_UD> stored_;
  std::vector<OS_UD> rows_, zen_;
  int zenLoaded_ = 0, extIndex_ = 0;
  WorkDataLists work_;
  ThinHost host_;
};

TEST_F(RowThinningTest, TheSearchReadsTheFixtureNewestRaceFirst) {
  ASSERT_EQ(rows_.size(), 11u);
  EXPECT_EQ(RunDate6(rows_.front()), "240526");
  EXPECT_EQ(RunDate6(rows_.back()), "240310");
  EXPECT_EQ(Stored("240310", 5).OSIjyo, 1);
  EXPECT_EQ(Stored("240526", 7).OSUma.UXCode.view(), Stored("240501", 3).OSUma.UXCode.view());
}

TEST_F(RowThinningTest, SameHorseKeepsTheRowTheRuleNames) {
  const struct {
    int tag;
    std::vector<std::string> h;  // H's row left ("" none)
  } cases[] = {
      {0, {"240526/07"}},  // 最新
      {1, {"240310/05"}},  // 最古
      // 最高人気: the scratched run (popularity 0, the lowest row) stays as
      // L, as the table gives it.
      {2, {"240310/05"}},
      // 最高確定着順: 1 beats 3; the scratched run (order 0, the lowest row)
      // survives as L against E of order 1, as the table gives it.
      {11, {"240310/05"}},
      {12, {"240526/07"}},  // 最低確定着順: L of order 0 goes, then 3 beats 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    rows_ = stored_;
    ThinningList l;
    l.rows = &rows_;
    const std::vector<char> keep = KeepSameHorse(l, c.tag);
    std::vector<std::string> h;
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (keep[i] != 0 && rows_[i].OSUma.UXCode.view() == Stored("240501", 3).OSUma.UXCode.view()) {
        h.push_back(RunDate6(rows_[i]) + "/" + rows_[i].OSUmaban.str());
      }
    }
    EXPECT_EQ(h, c.h);
    // One row per horse: 11 rows of 8 horses.
    EXPECT_EQ(std::count(keep.begin(), keep.end(), 1), 8);
  }
}

TEST_F(RowThinningTest, TheConfirmedOrderRulesTakeZeroAsTheTablesGiveIt) {
  const OS_UD& scratched = Stored("240310", 5);  // confirmed order 0
  const OS_UD& third = Stored("240526", 7);      // 3
  EXPECT_EQ(SameHorseLoser(11, scratched, third, 0, 0), ThinLoser::kEarlier);
  EXPECT_EQ(SameHorseLoser(11, third, scratched, 0, 0), ThinLoser::kEarlier);
  EXPECT_EQ(SameHorseLoser(12, third, scratched, 0, 0), ThinLoser::kLower);
  EXPECT_EQ(SameHorseLoser(12, scratched, third, 0, 0), ThinLoser::kLower);
  // Same race, tie on the order past the post: rule 0 keeps E; the previous
  // race's tag 0 keeps L.
  const OS_UD& a = Stored("240501", 3);
  EXPECT_EQ(SameRaceLoser(0, a, a), ThinLoser::kLower);
  EXPECT_EQ(SameZenRaceLoser(0, a, a), ThinLoser::kEarlier);
  EXPECT_EQ(SameRaceLoser(99, Stored("240526", 1), Stored("240526", 2)), ThinLoser::kNone);
}

TEST_F(RowThinningTest, WorkRulesReadTheLeadingDigitsAndDeleteRowsWithoutOne) {
  int64_t v = 0;
  EXPECT_TRUE(WorkRuleValue(" 12abc ", &v));
  EXPECT_EQ(v, 12);
  EXPECT_FALSE(WorkRuleValue("abc", &v));
  EXPECT_FALSE(WorkRuleValue("  ", &v));
  // H: 12abc (26 May), 30 (1 May), nothing (10 March); horse 1 of 1 May
  // "abc" although it is that horse's only row.
  const WorkDataRows texts{&work_, &rows_, nullptr};
  for (size_t i = 0; i < rows_.size(); ++i) {
    const std::string d = RunDate6(rows_[i]), n = rows_[i].OSUmaban.str();
    std::string text = "5";
    if (d == "240526" && n == "07") text = "12abc";
    if (d == "240501" && n == "03") text = "30";
    if (d == "240310" && n == "05") text = "";
    if (d == "240501" && n == "01") text = "abc";
    texts.SetText(0, i, text);
  }
  EXPECT_TRUE(Thin().DeleteSameHorse(8));  // 最大ワーク１値
  const std::vector<std::string> left = Left();
  EXPECT_EQ(std::count(left.begin(), left.end(), "240501/03"), 1);
  EXPECT_EQ(std::count(left.begin(), left.end(), "240526/07"), 0);
  EXPECT_EQ(std::count(left.begin(), left.end(), "240501/01"), 0);
  EXPECT_EQ(left.size(), 7u);  // 8 horses, one without a value
  rows_ = stored_;
  // 最小ワーク１値: 12 beats 30.
  EXPECT_TRUE(Thin().DeleteSameHorse(10));
  const std::vector<std::string> smallest = Left();
  EXPECT_EQ(std::count(smallest.begin(), smallest.end(), "240526/07"), 1);
  EXPECT_EQ(std::count(smallest.begin(), smallest.end(), "240501/03"), 0);
}

TEST_F(RowThinningTest, MissingDataIsNamedAndNothingChanges) {
  const struct {
    const char* name;
    bool (*run)(RowThinning&);
    std::string message;
  } cases[] = {
      {"work", [](RowThinning& t) { return t.DeleteSameHorse(9); }, SJ(u8"ワークデータ１が設定されていません")},
      {"index", [](RowThinning& t) { return t.DeleteSameHorse(4); }, SJ(u8"外部指数ファイルが読み込まれていません")},
      {"race index", [](RowThinning& t) { return t.DeleteSameRace(112); }, SJ(u8"外部指数が読み込まれていません")},
      {"previous", [](RowThinning& t) { return t.DeleteSameZenRace(0); },
       SJ(u8"前走成績を読み込んで下さい (Shift+F11)")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host_ = ThinHost{};
    RowThinning t = Thin();
    EXPECT_FALSE(c.run(t));
    EXPECT_EQ(host_.said, std::vector<std::string>{c.message});
    EXPECT_TRUE(host_.asked.empty());
    EXPECT_EQ(rows_.size(), stored_.size());
  }
}

TEST_F(RowThinningTest, NoToTheQuestionChangesNothing) {
  host_.yes = false;
  for (OS_UD& r : rows_) r.OSRowFlag |= kRowFlagMarked;
  EXPECT_FALSE(Thin().DeleteSameRace(104));
  EXPECT_EQ(host_.asked.back(),
            SJ(u8"マークしたデータのみを対象として、同一レースの最も内枠の馬のデータ以外のデータを削除しますか？"));
  EXPECT_FALSE(Thin().DeleteMarkedRows(true));
  EXPECT_EQ(host_.asked.back(), SJ(u8"マーク★した行を削除しますか？"));
  EXPECT_FALSE(Thin().ClearAllMarks());
  EXPECT_EQ(rows_.size(), stored_.size());
  EXPECT_EQ(host_.redraws, 0);
  for (const OS_UD& r : rows_) EXPECT_EQ(r.OSRowFlag & kRowFlagMarked, kRowFlagMarked);
}

TEST_F(RowThinningTest, SameRaceKeepsOneRowPerRaceAndMarkedOnlyLeavesTheRest) {
  EXPECT_TRUE(Thin().DeleteSameRace(0));  // 最先着
  EXPECT_EQ(host_.asked.back(), SJ(u8"同一レースの最先着馬のデータ以外のデータを削除しますか？"));
  EXPECT_EQ(Left(), (std::vector<std::string>{"240526/01", "240501/03", "240310/02"}));
  // Marked only: the unmarked rows stay as they are.
  rows_ = stored_;
  for (OS_UD& r : rows_) {
    if (RunDate6(r) == "240526" && r.OSUmaban.str() != "01") r.OSRowFlag |= kRowFlagMarked;
  }
  EXPECT_TRUE(Thin().DeleteSameRace(104));  // 最も内枠の (マークのみ)
  std::vector<std::string> left = Left();
  EXPECT_EQ(std::count_if(left.begin(), left.end(), [](const std::string& s) { return s.starts_with("240526"); }),
            2);  // horse 1 (unmarked) and horse 2
  EXPECT_EQ(left.size(), 9u);
}

TEST_F(RowThinningTest, Rule99ComparesEachRowWithTheNearestEarlierOfItsRace) {
  // Horse 1, 2, 1 of one race from the top: nothing goes.
  rows_ = {Stored("240526", 1), Stored("240526", 2), Stored("240526", 1)};
  EXPECT_FALSE(Thin().DeleteSameRace(99));
  EXPECT_EQ(rows_.size(), 3u);
  EXPECT_EQ(host_.asked.back(), SJ(u8"重複データを削除しますか？"));
  rows_ = {Stored("240526", 1), Stored("240526", 1), Stored("240526", 2)};
  EXPECT_TRUE(Thin().DeleteSameRace(99));
  EXPECT_EQ(Left(), (std::vector<std::string>{"240526/01", "240526/02"}));
}

TEST_F(RowThinningTest, Rule21KeepsTheMarkFirstInThePaletteAndUnmarkedLast) {
  const std::string palette = GetUmaMarkChars(1);
  ASSERT_GE(palette.size(), 4u);
  rows_ = {Stored("240526", 1), Stored("240526", 2), Stored("240526", 3)};
  rows_[0].OSUmaMark[0] = palette.substr(2, 2);  // second of the palette
  rows_[2].OSUmaMark[0] = palette.substr(0, 2);  // first
  EXPECT_TRUE(Thin().DeleteSameRace(21));
  EXPECT_EQ(Left(), (std::vector<std::string>{"240526/03"}));
  rows_ = {Stored("240526", 1), Stored("240526", 2)};
  rows_[1].OSUmaMark[0] = palette.substr(2, 2);
  EXPECT_TRUE(Thin().DeleteSameRace(21));
  EXPECT_EQ(Left(), (std::vector<std::string>{"240526/02"}));
}

TEST_F(RowThinningTest, SameZenRaceLeavesRowsWithoutAPreviousRunAlone) {
  // Previous runs: rows of 26 May ran in the 1 May race, the others none.
  zenLoaded_ = 1;
  zen_.assign(rows_.size(), OS_UD{});
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (RunDate6(rows_[i]) == "240526") zen_[i] = Stored("240501", static_cast<int>(i % 2 == 0 ? 1 : 4));
  }
  // Flag bits beyond the mark ride along.
  for (OS_UD& r : rows_) r.OSRowFlag = 0x80;
  EXPECT_TRUE(Thin().DeleteSameZenRace(0));
  EXPECT_EQ(host_.asked.back(), SJ(u8"前走同一レースでの最先着馬のデータ以外のデータを削除しますか？"));
  ASSERT_EQ(rows_.size(), zen_.size());
  // One row of 26 May is left, with the previous run ranked 2nd (horse 1),
  // and the seven rows without a previous run.
  EXPECT_EQ(rows_.size(), 8u);
  for (size_t i = 0; i < rows_.size(); ++i) {
    EXPECT_EQ(rows_[i].OSRowFlag, 0x80);
    if (RunDate6(rows_[i]) == "240526") EXPECT_EQ(zen_[i].OSUmaban.str(), "01");
  }
}

TEST_F(RowThinningTest, DeletionsWithoutDuplicates) {
  // A scratched first row goes.
  rows_ = stored_;
  std::rotate(rows_.rbegin(), rows_.rbegin() + 1, rows_.rend());
  ASSERT_EQ(rows_.front().OSIjyo, 1);
  zen_ = rows_;  // a parallel list stays parallel
  zenLoaded_ = 1;
  EXPECT_TRUE(Thin().DeleteScratchedRows());
  EXPECT_EQ(host_.asked.back(), SJ(u8"除外・取消馬のデータを削除しますか？"));
  EXPECT_EQ(rows_.size(), 10u);
  for (size_t i = 0; i < rows_.size(); ++i) EXPECT_EQ(RunRunnerKey(rows_[i]), RunRunnerKey(zen_[i]));
  // Marked / unmarked rows.
  rows_[1].OSRowFlag = 1;
  rows_[4].OSRowFlag = 1;
  std::vector<OS_UD> all = rows_;
  EXPECT_TRUE(Thin().DeleteMarkedRows(false));
  EXPECT_EQ(rows_.size(), 2u);
  rows_ = all;
  EXPECT_TRUE(Thin().DeleteMarkedRows(true));
  EXPECT_EQ(rows_.size(), 8u);
  EXPECT_EQ(host_.deletes, 3);
  // The cursor row, without a question; past the end nothing.
  const size_t asked = host_.asked.size();
  EXPECT_TRUE(Thin().DeleteCursorRow(1));
  EXPECT_FALSE(Thin().DeleteCursorRow(99));
  EXPECT_EQ(rows_.size(), 7u);
  EXPECT_EQ(host_.asked.size(), asked);
}

TEST_F(RowThinningTest, MarksMoveSpreadClearAndInvert) {
  auto marks = [this] {
    std::string s;
    for (const OS_UD& r : rows_) s += (r.OSRowFlag & kRowFlagMarked) != 0 ? '*' : '.';
    return s;
  };
  auto set = [this](const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) rows_[i].OSRowFlag = s[i] == '*' ? 0x41 : 0x40;
  };
  const struct {
    int tag;
    const char* before;
    const char* after;
  } cases[] = {
      {3, ".........**", "..........*"},  // moved down: the lower mark is lost
      {2, "**.........", "*.........."},
      {2, "..*..*.....", ".*..*......"},
      {3, "..*..*.....", "...*..*...."},
      {0, "..*..*.....", ".**.**....."},
      {1, "..*..*.....", "..**.**...."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    set(c.before);
    EXPECT_TRUE(Thin().MarkNeighbours(c.tag));
    EXPECT_EQ(marks(), c.after);
    for (const OS_UD& r : rows_) EXPECT_EQ(r.OSRowFlag & 0x40, 0x40);
  }
  // Same day only: 26 May ends at row 4, 1 May begins at row 5.
  set("....*......");
  RowThinning same = Thin();
  same.list().sameDayOnly = true;
  EXPECT_TRUE(same.MarkNeighbours(0));
  EXPECT_EQ(marks(), "....*......");
  set("*.*........");
  EXPECT_TRUE(Thin().InvertAllMarks());
  EXPECT_EQ(marks(), ".*.********");
  EXPECT_TRUE(Thin().ClearAllMarks());
  EXPECT_EQ(host_.asked.back(), SJ(u8"全マーク★をクリアしますか？"));
  EXPECT_EQ(marks(), "...........");
  // Up to / from the cursor, with dates ascending (grid row 1 is the last row).
  RowThinning up = Thin();
  up.list().dateAscending = true;
  EXPECT_TRUE(up.MarkCursor(0, 3));
  EXPECT_EQ(host_.asked.back(), SJ(u8"カーソル以上を全てマーク★しますか？"));
  EXPECT_EQ(marks(), "........***");
  set("...........");
  EXPECT_TRUE(Thin().MarkCursor(1, 10));
  EXPECT_EQ(marks(), ".........**");
  // The range commands and the toggle.
  set("...........");
  EXPECT_TRUE(Thin().MarkRange(2, 4, 0));
  EXPECT_TRUE(Thin().MarkRange(3, 3, 1));
  EXPECT_FALSE(Thin().MarkRange(0, 3, 0));
  EXPECT_EQ(marks(), ".*.*.......");
  EXPECT_FALSE(Thin().ToggleRowMark(1, false));  // a kind on show
  EXPECT_TRUE(Thin().ToggleRowMark(1, true));
  EXPECT_EQ(marks(), "**.*.......");
}

TEST_F(RowThinningTest, RangeRaceIdsAndDates) {
  // Rows 2-4: horses 3, 7 and 2 (by confirmed order) of 26 May 2024, 東京
  // 2nd meeting day 10, 11R.
  const std::string ids = Thin().RangeRaceIds(2, 4);
  EXPECT_EQ(ids, "202405260502101103\r\n202405260502101107\r\n202405260502101102\r\n");
  Vlm().TextOut.EnvFlag.SetOn(7, true);  // "RX" before race ids in CSV outputs
  EXPECT_EQ(Thin().RangeRaceIds(3, 3), "RX202405260502101107\r\n");
  Vlm().TextOut.EnvFlag.SetOn(7, false);
  // A selection from a row of 1 May (top) to one of 10 March.
  std::string start, end;
  EXPECT_TRUE(Thin().RangeDates(5, 9, &start, &end));
  EXPECT_EQ(start, "240310");
  EXPECT_EQ(end, "240501");
  EXPECT_FALSE(Thin().RangeDates(5, 12, &start, &end));
}

TEST_F(RowThinningTest, CompactionKeepsRowsAndEntriesTogether) {
  std::vector<OS_UD> rows = stored_, zen(4);
  for (size_t i = 0; i < zen.size(); ++i) zen[i].OSUmaban = rows[i].OSUmaban;
  const std::vector<char> keep = {0, 1, 0, 1, 1, 1, 1, 1, 1, 0};
  EXPECT_EQ(CompactRows(rows, &zen, keep), 3u);
  ASSERT_EQ(rows.size(), 8u);  // the row beyond the flags stays
  ASSERT_EQ(zen.size(), 2u);
  EXPECT_EQ(zen[0].OSUmaban.view(), rows[0].OSUmaban.view());
  EXPECT_EQ(zen[1].OSUmaban.view(), rows[1].OSUmaban.view());
  DeleteRow(rows, &zen, 99);
  EXPECT_EQ(rows.size(), 8u);
  DeleteRow(rows, &zen, 0);
  EXPECT_EQ(rows.size(), 7u);
  EXPECT_EQ(zen.size(), 1u);
}

}  // namespace
}  // namespace zelq::row_thinning_test

namespace zelq::row_thinning_test {
namespace {

TEST(RowThinningTexts, CaptionsAndQuestionsByTag) {
  test::TestVlm env;
  const struct {
    std::string got, want;
  } cases[] = {
      {SameHorseCaption(9), SJ(u8"最小ワーク１値(0を除く整数/同一の場合には最新)のデータを残す")},
      {SameHorseQuestion(2), SJ(u8"同一馬の最高人気(同一の場合は最新)のデータ以外のデータを削除しますか？")},
      {SameRaceCaption(112), SJ(u8"外部指数が最高順位の馬を残す(マークのみ)")},
      {SameRaceCaption(123), SJ(u8"馬印3")},
      {SameRaceCaption(199), SJ(u8"重複データの削除(１件は残す/マークのみ)")},
      {SameRaceQuestion(199), SJ(u8"マークしたデータのみを対象として、重複データを削除しますか？")},
      {SameRaceQuestion(21), SJ(u8"同一レースの馬印1 :") + MarkSymbolText(1) +
                                 SJ(u8"が最上位の馬のデータ以外のデータを削除しますか？")},
      {SameZenRaceCaption(3), SJ(u8"前走最低人気馬を残す")},
      {SameZenRaceQuestion(1), SJ(u8"前走同一レースでの最低着順馬のデータ以外のデータを削除しますか？")},
      {SameHorseCaption(13) + SameRaceCaption(6) + SameRaceQuestion(200) + SameZenRaceCaption(4), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace zelq::row_thinning_test
