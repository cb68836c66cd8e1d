// The time ranking's grid cells: the title row under each ranking kind,
// item texts and colours of a ranked run, the column map of a tab under the
// display switches, the comment hint and the refresh of changed times.
#include "screens/analysis/card_rankings/time/time_rank_cells.h"

#include <gtest/gtest.h>

#include "foundation/day_numbers.h"
#include "foundation/mark_colors.h"
#include "foundation/race_keys.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/vga_colors.h"
#include "screens/analysis/card_rankings/time/time_rank_items.h"
#include "screens/racecard/card/card_denma.h"
#include "time_rank_fixture.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_lines.h"

namespace zelq::test {
namespace {

// Comments and check types by table.
class CellSource : public CountingTimeRankSource {
 public:
  // Answers the same settable text for a comment item, whatever the runner or run, so a cell test
  // can tell that the item was recognised without filling a comment store.
  std::string CommentText(int item, const O_UD&, const OS_UD&) override {
    return IsTimeRankCommentItem(item) ? comment : std::string();
  }
  std::string comment;
};

// Shared set-up for the cell tests. A test fills runners_, calls Rank() to build the ranking over
// them, then asks Cell() for one painted cell. Cell() dereferences rank_, so Rank() has to come
// first, and a test that replaces runners_ calls Rank() again before it looks at cells.
class TimeRankCellsTest : public TimeRankTest {
 protected:
  // The ranking of `runners` under the opening conditions (1600 m turf).
  TimeRank& Rank(int count = -1) {
    // A negative count means all of runners_. The ranking works on the fixture's own runners: a
    // field changed after this point shows in the next Cell() call, which the jockey test relies
    // on.
    rank_ = std::make_unique<TimeRank>(
        runners_, count < 0 ? static_cast<int>(runners_.size()) : count, DateNumYymmdd(kRaceDate));
    rank_->LoadRows(src_);
    // Cell() finds an item by searching these columns, so they are filled from the list of tab 7,
    // which holds the items the tests ask for.
    rank_->columns = TimeRankTabItems(7);
    return *rank_;
  }
  // Paints one item in one grid row. Row 0 is the title row and row 1 is the first ranked run,
  // rows()[0].
  CellPaint Cell(int item, int gridRow = 1, TimeRankDrawState s = {}) {
    // If the item is not among the columns, the search ends one past the last column, and that
    // index is passed on unchanged. Ask only for items that tab 7 holds.
    int column = 0;
    for (; column < static_cast<int>(rank_->columns.size()); ++column) {
      if (rank_->columns[static_cast<size_t>(column)] == item) break;
    }
    TimeRankCellArgs a;
    a.gridRow = gridRow;
    a.column = column;
    return TimeRankCell(*rank_, today_, src_, s, a);
  }
  std::vector<O_UD> runners_;
  std::unique_ptr<TimeRank> rank_;
  CellSource src_;
  // The race key here is also the front part of today's runner key: "05241111" with horse number
  // 03 gives "0524111103".
  TimeRankToday today_{kCardNormal, "05241111", "24"};
};

TEST_F(TimeRankCellsTest, AnEmptyRowListStillHasItsTitleRow) {
  // With no runners the count passed to the ranking is 0. The title must still be painted, while
  // grid row 1 lies past the last run and is skipped.
  TimeRank& r = Rank();
  ASSERT_TRUE(r.rows().empty());
  const CellPaint title = Cell(3, 0);
  EXPECT_FALSE(title.skip);
  EXPECT_EQ(title.text, SJ(u8"補正"));
  EXPECT_TRUE(Cell(3, 1).skip);
}

TEST_F(TimeRankCellsTest, TitleColoursFollowTheRankingKind) {
  Rank();
  const struct {
    int kind;
    int item;
    Color text, back;
  } cases[] = {
      {4, 27, vga::kWhite, vga::kBlack},   {4, 71, vga::kWhite, vga::kBlack},
      {4, 3, vga::kWhite, vga::kGray},     {6, 8, vga::kWhite, vga::kBlack},
      {6, 9, vga::kWhite, vga::kBlack},    {6, 27, vga::kWhite, vga::kGray},
      {0, 16, vga::kBlack, vga::kBtnFace}, {7, 26, vga::kBlack, vga::kLime},  // the free-sort item
      {7, 3, vga::kWhite, vga::kGreen},
  };
  // Set once before the loop because it matters to the cases of kind 7: there item 26 is the
  // free-sort item and gets lime, while item 3 keeps green.
  rank_->SetFreeSortItem(26);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.item));
    // Only the condition changes between cases and no rows are loaded again, so the title colours
    // must come from the current kind at the time of painting.
    rank_->cond.rankKind = c.kind;
    const CellPaint p = Cell(c.item, 0);
    EXPECT_EQ(p.style.text, c.text);
    EXPECT_EQ(p.style.back, c.back);
  }
  EXPECT_EQ(Cell(55, 0).text, MarkSymbolText(2));
  EXPECT_EQ(Cell(72, 0).text, SJ(u8"外部指数A"));
}

TEST_F(TimeRankCellsTest, TodaysItemsOfTheRunner) {
  runners_ = {MakeTrRunner(1, {TrRun{}}), MakeTrRunner(2, {TrRun{}})};
  runners_[0].OUTanOdds = 0.9;
  runners_[0].OUNinki = 2;
  runners_[0].OUChakujun = 1;
  runners_[1].OUTanOdds = 12.3;
  runners_[1].OUNinki = 1;
  Rank();
  ASSERT_EQ(rank_->rows().size(), 2u);
  // Both runs have equal figures, so the test does not assume which ranks first. RowPosition is
  // the runner's one-based position: if row 1 belongs to runner 1, first is 1 and second is 3 - 1
  // = 2; otherwise they swap.
  const int first = TimeRank::RowPosition(rank_->rows()[0]) == 1 ? 1 : 2;
  const int second = 3 - first;
  EXPECT_EQ(Cell(8, first).text, "");
  EXPECT_EQ(Cell(8, second).text, " 12.3 ");
  EXPECT_EQ(Cell(8, second).style.back, vga::kYellow);  // popularity 1
  EXPECT_EQ(Cell(9, first).style.back, vga::kAqua);
  EXPECT_EQ(Cell(10, first).text, SJ(u8"１"));
  TimeRankDrawState noResults;
  noResults.noResults = true;
  EXPECT_EQ(Cell(10, first, noResults).text, "");
  EXPECT_EQ(Cell(4, first).text, " 1");
  EXPECT_EQ(Cell(0, 1).text, "  1");
  EXPECT_EQ(Cell(0, 1).style.back, vga::kBlue);
  EXPECT_EQ(Cell(4, 1).style.back, 0xFFE0E0u);  // today's race
}

TEST_F(TimeRankCellsTest, PositionsFromOneHundredAreALetterAndADigit) {
  runners_.resize(100);
  // An end entry alone yields no ranked run, so 99 runners add no rows and the single row belongs
  // to index 99, position 100.
  for (O_UD& h : runners_) h.OURuns.push_back(MakeEndEntry());
  runners_[99] = MakeTrRunner(0, {TrRun{}});
  Rank();
  ASSERT_EQ(rank_->rows().size(), 1u);
  EXPECT_EQ(Cell(4).text, "A0");
  EXPECT_EQ(TimeRankPositionText(109), "A9");
  // From 100 on the letter counts the tens and the digit the units: 100 is A0, 109 is A9, and 110
  // moves on to B0, which keeps the text two characters wide.
  EXPECT_EQ(TimeRankPositionText(110), "B0");
  EXPECT_EQ(TimeRankPositionText(99), "99");
}

TEST_F(TimeRankCellsTest, RunItemsTextsAndColours) {
  TrRun s;
  // Times are in tenths of a second: 960 is 96.0 s, shown as 1.36.0. Over 1600 m that is 16.67
  // m/s, or 60.00 km/h with the switch on, and 12.00 s per 200 m. Taking off the last 35.0 s
  // leaves the 61.0 s used for item 25.
  s.time = 960;
  s.agari = 350;
  runners_ = {MakeTrRunner(1, {s})};
  OS_UD& run = runners_[0].OURuns[0];
  run.OSPci = 512;
  run.OSSyussoTosu = 16;
  Rank();
  EXPECT_EQ(Cell(1).text, " 1.36.0");
  EXPECT_EQ(Cell(27).text, " 16.67");
  TimeRankDrawState kmh;
  kmh.kmh = true;
  EXPECT_EQ(Cell(27, 1, kmh).text, " 60.00");
  EXPECT_EQ(Cell(71).text, " 12.00");
  EXPECT_EQ(Cell(25).text, " 36.60");            // 61.0 s over 1000 m, per 600 m
  EXPECT_EQ(Cell(11).style.text, vga::kBlue);    // turf
  EXPECT_EQ(Cell(20).style.back, vga::kYellow);  // first
  EXPECT_EQ(Cell(2).style.back, vga::kYellow);
}

TEST_F(TimeRankCellsTest, WeightAgainstTodaysWeight) {
  // A back of 0 stands for the ordinary grid background. A run weight 30 above today's gives
  // yellow and 20 above gives aqua; 30 below gives red text and 20 below blue. A difference of 10
  // changes nothing.
  const struct {
    int run, today;
    Color back, text;
  } cases[] = {
      {580, 550, vga::kYellow, vga::kBlack},
      {570, 550, vga::kAqua, vga::kBlack},
      {550, 580, 0, vga::kRed},
      {550, 570, 0, vga::kBlue},
      {560, 550, 0, vga::kBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.run) + "/" + std::to_string(c.today));
    runners_ = {MakeTrRunner(1, {TrRun{}})};
    runners_[0].OURuns[0].OSFutan = static_cast<uint16_t>(c.run);
    runners_[0].OUFutan = static_cast<uint16_t>(c.today);
    // The runners were just replaced, so the ranking is built again for each case.
    Rank();
    const CellPaint p = Cell(32);
    EXPECT_EQ(p.style.back, c.back != 0 ? c.back : GridBgColor(false));
    EXPECT_EQ(p.style.text, c.text);
  }
}

TEST_F(TimeRankCellsTest, JockeyChangeStarNeedsTheRunnersCheckFlag) {
  runners_ = {MakeTrRunner(1, {TrRun{}})};
  O_UD& h = runners_[0];
  h.OUKisi.KCCode = 100;
  h.OUKisi.KCName = SJ(u8"騎手Ａ");
  h.OURuns[0].OSKisi.KCCode = 200;
  h.OURuns[0].OSKisi.KCName = SJ(u8"騎手Ｂ");
  Rank();
  // The codes 100 and 200 already differ here, but without the runner's flag the first character
  // stays a space. The star takes that same place, so the name does not shift.
  EXPECT_EQ(Cell(21).text, " " + SJ(u8"騎手Ｂ"));
  EXPECT_EQ(Cell(33).text, " " + SJ(u8"騎手Ａ"));
  h.OUKisiChanged = 1;
  EXPECT_EQ(Cell(21).text, "*" + SJ(u8"騎手Ｂ"));
  EXPECT_EQ(Cell(33).text, "*" + SJ(u8"騎手Ａ"));
  // The flag is still set; equal codes alone are enough to take the star away.
  h.OURuns[0].OSKisi.KCCode = 100;  // the same jockey
  EXPECT_EQ(Cell(21).text, " " + SJ(u8"騎手Ｂ"));
}

TEST_F(TimeRankCellsTest, ACommentCellAnswersItsTextOnlyToTheCommentRequest) {
  runners_ = {MakeTrRunner(1, {TrRun{}})};
  Rank();
  src_.comment = SJ(u8"とても長いコメントの全文");
  const auto columnOf = [this](int item) {
    for (size_t c = 0; c < rank_->columns.size(); ++c)
      if (rank_->columns[c] == item) return static_cast<int>(c);
    return -1;
  };
  // The request, the column's item and the row must all fit: the calls below change one of them at
  // a time.
  EXPECT_EQ(TimeRankEditText(*rank_, src_, columnOf(41), 1, SJ(u8"コメント")), src_.comment);
  EXPECT_EQ(TimeRankEditText(*rank_, src_, columnOf(41), 1, ""), "");
  EXPECT_EQ(TimeRankEditText(*rank_, src_, columnOf(16), 1, SJ(u8"コメント")), "");
  EXPECT_EQ(TimeRankEditText(*rank_, src_, columnOf(41), 0, SJ(u8"コメント")), "");
  EXPECT_EQ(Cell(41).style.font, CellFont::kUiGothic);
  EXPECT_EQ(Cell(34).style.font, CellFont::kGrid);
}

TEST(TimeRankColumnsTest, TheColumnMapOfATab) {
  const auto has = [](const std::vector<int>& map, int item) {
    return std::find(map.begin(), map.end(), item) != map.end();
  };
  TimeRankColumnInputs in;
  in.tab = 7;
  in.odds = in.popularity = in.results = true;
  EXPECT_EQ(BuildColumns(in).size(), 86u);
  // The inputs carry over from step to step: odds stay off when noResults is added, while
  // popularity is still on and keeps item 9.
  in.odds = false;
  EXPECT_FALSE(has(BuildColumns(in), 8));
  in.noResults = true;
  EXPECT_FALSE(has(BuildColumns(in), 10));
  EXPECT_TRUE(has(BuildColumns(in), 9));

  TimeRankColumnInputs marks;
  marks.tab = 0;
  marks.noHorseMarks = true;
  marks.noRaceMarks23 = true;
  std::vector<int> m = BuildColumns(marks);
  for (int item : {5, 29, 53, 59, 63, 69, 70}) EXPECT_FALSE(has(m, item)) << item;
  EXPECT_TRUE(has(m, 17));
  // A user tab keeps what its layout shows, hidden entries left out.
  marks.tab = 8;
  // Each entry is three digits, a shown flag and a two-digit item: 100, 105, 029, 069, 170 shows
  // 0, 5 and 70 and hides 29 and 69. Items 5 and 70 stay although the mark switches that removed
  // them on tab 0 are still set.
  marks.userLayout = "100105029069170";
  EXPECT_EQ(BuildColumns(marks), (std::vector<int>{0, 5, 70}));

  TimeRankColumnInputs card;
  card.tab = 0;
  card.virtualCard = true;
  // Mark set 3 is the set of item 56, so tab 1 loses that column and keeps item 55, which belongs
  // to set 2.
  card.setInUse[3] = false;
  m = BuildColumns(card);
  for (int item : {5, 53, 54, 59}) EXPECT_FALSE(has(m, item)) << item;
  EXPECT_TRUE(has(m, 29));
  card.tab = 1;
  m = BuildColumns(card);
  EXPECT_TRUE(has(m, 55));
  EXPECT_FALSE(has(m, 56));  // set 3 off
}

TEST(TimeRankColumnsTest, TodaysPresenceOfTheRunners) {
  std::vector<O_UD> r(3);
  r[2].OUTanOdds = 0.9;
  TimeRankColumnInputs in;
  // The odds are on the third runner, so a count of 2 does not reach them and a count of 3 does.
  TakeTodayPresence(in, r, 2);
  EXPECT_FALSE(in.odds);
  TakeTodayPresence(in, r, 3);
  EXPECT_TRUE(in.odds);
  EXPECT_FALSE(in.popularity);
  EXPECT_FALSE(in.results);
}

TEST(TimeRankItemsTest, CatalogueAndMarkSets) {
  EXPECT_EQ(TimeRankItemAt(85).name, SJ(u8"上3F地点差"));
  EXPECT_EQ(TimeRankItemAt(26).name, SJ(u8" 上り3F"));
  EXPECT_EQ(TimeRankItemAt(51).chars, 48);
  EXPECT_EQ(TimeRankItemAt(79).chars, 17);
  EXPECT_EQ(TimeRankItemAt(86).header, "");
  const int sets[][2] = {{5, 1}, {53, 2}, {63, 8}, {29, 1}, {56, 3}, {64, 4}, {68, 8}, {6, 0}};
  // A set of 0 means the item shows no mark set, as for item 6.
  for (const auto& s : sets) EXPECT_EQ(MarkSetOfItem(s[0]), s[1]) << s[0];
}

// Standard times of another race change nothing; of the run's own race the
// runs are read again, and one whose race the store lacks stays a row.
class ReloadingSource : public CountingTimeRankSource {
 public:
  void CompleteRun(O_UD&, OS_UD& run) override {
    ++reads;
    // The new status tells what happened: a run marked for reloading ends as failed, any other as
    // loaded. A run that is still kRunLoaded after ForgetRunTimes was therefore not read again.
    run.OSStatus = run.OSStatus == kRunReload ? kRunReloadFailed : kRunLoaded;
  }
};

TEST_F(TimeRankTest, ChangedStandardTimesReloadOnlyTheirRace) {
  std::vector<O_UD> runners = {MakeTrRunner(1, {TrRun{}}), MakeTrRunner(2, {TrRun{}})};
  runners[1].OURuns[0].OSStatus = kRunReloadFailed;
  // Moves the second run to another race than the first, so that one race key can match it alone.
  runners[1].OURuns[0].OSJyoCD = "06";
  TimeRank r(runners, 2, DateNumYymmdd(kRaceDate));
  ReloadingSource src;
  r.LoadRows(src);
  ASSERT_EQ(r.rows().size(), 2u);
  const std::vector<int> before = r.rows();
  const int reads = src.reads;
  EXPECT_FALSE(r.ForgetRunTimes("09241111", src));
  EXPECT_EQ(src.reads, reads);
  EXPECT_EQ(r.rows(), before);
  EXPECT_EQ(runners[1].OURuns[0].OSStatus, kRunReloadFailed);

  EXPECT_TRUE(r.ForgetRunTimes(RunRaceKey(runners[1].OURuns[0]), src));
  // The matching run was marked for reloading and failed again, yet its row stays. The first
  // runner's run, of another race, is still loaded.
  EXPECT_EQ(runners[1].OURuns[0].OSStatus, kRunReloadFailed);
  EXPECT_EQ(runners[0].OURuns[0].OSStatus, kRunLoaded);
  EXPECT_EQ(r.rows().size(), 2u);
  EXPECT_TRUE(r.ForgetRunTimes("", src));
  EXPECT_EQ(runners[0].OURuns[0].OSStatus, kRunReloadFailed);  // read again
  EXPECT_EQ(r.rows().size(), 2u);
}

}  // namespace
}  // namespace zelq::test

namespace zelq::test {
namespace {

// The comment items read the stores by the run's key, the horse key and
// today's runner key; today's forecast of a card before the draw is kept by
// horse key, and a special-registration card has none.
TEST_F(TimeRankTest, CommentItemsReadTheirStores) {
  O_UD h = MakeTrRunner(3, {TrRun{}});
  h.OUIndex.UXCode = "20190001";
  // The run's runner key includes its horse number, so this is set before the comments are stored
  // under that key.
  h.OURuns[0].OSUmaban = "03";
  const OS_UD& run = h.OURuns[0];
  ASSERT_TRUE(SetYosKekComment(RunRunnerKey(run), SJ(u8"前走予想"), 0, false));
  // The fourth-from-last difference to the line above is the kind: 0 files a forecast and 1 a
  // result under the same runner key.
  ASSERT_TRUE(SetYosKekComment(RunRunnerKey(run), SJ(u8"前走結果"), 1, false));
  ASSERT_TRUE(SetUmaComment("20190001", SJ(u8"馬メモ"), false));
  ASSERT_TRUE(SetRaceComment(RunRaceKey(run), SJ(u8"レースメモ"), false));
  ASSERT_TRUE(SetYosKekComment("0524111103", SJ(u8"今回予想"), 0, false));
  // Stored under today's race key and the horse key rather than a horse number, since a card
  // before the draw has no numbers to go by.
  ASSERT_TRUE(SetVdumComment("05241111", "20190001", SJ(u8"枠順前")));
  TimeRankToday today{kCardNormal, "05241111", "24"};
  const struct {
    int item;
    const char8_t* text;
  } cases[] = {{34, u8"前走予想"}, {41, u8"前走予想"},   {35, u8"前走結果"},
               {38, u8"馬メモ"},   {47, u8"レースメモ"}, {51, u8"今回予想"},
               {52, u8"今回予想"}, {39, u8""},           {16, u8""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(CommentCellText(today, c.item, h, run),
              Utf8ToSjis(reinterpret_cast<const char*>(c.text)));
  }
  // Only the card kind changes. Item 51 now reads the text kept by horse key, although the
  // forecast stored under the runner key is still there.
  today.cardKind = kCardEntryList;
  EXPECT_EQ(CommentCellText(today, 51, h, run), SJ(u8"枠順前"));
  today.cardKind = kCardTokubetsu;
  EXPECT_EQ(CommentCellText(today, 51, h, run), "");
}

}  // namespace
}  // namespace zelq::test
