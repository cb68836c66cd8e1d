// Today's horse marks from the time ranking: by rank in the display order,
// in bulk from the cursor, one runner from its mark cell, the refusals of a
// virtual card and of horses beyond 18, and the palette menus.
#include "screens/analysis/card_rankings/time/time_rank_marks.h"

#include <gtest/gtest.h>

#include "foundation/day_numbers.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_rankings/time/time_rank_drill.h"
#include "screens/racecard/card/card_fixture.h"
#include "screens/racecard/card/card_grid_clicks.h"
#include "screens/racecard/card/card_race_card.h"
#include "time_rank_fixture.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq::test {
namespace {

constexpr std::string_view kTrMarkRace = "2024060105030111";
// The race of kTrMarkRace in its eight-character form; Stored adds a two-digit horse number to it,
// so horse 3's marks are read under "0524311103".
constexpr const char* kTrMarkKey = "05243111";

// Each test opens a card with Open, which also loads the ranking, then runs a mark command and
// checks the user data through Stored, and in places the runner's OUUmaMark, where set n sits at
// index n - 1.
class TimeRankMarksTest : public VlmTest {
 protected:
  // A card of `n` runners; runner i (1-based) gets runs of the corrected
  // times `hosei[i - 1]` (none for an empty list).
  void Open(int n, const std::vector<std::vector<int>>& hosei) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
      lines.push_back(RunnerLineOf(CardSe(kTrMarkRace, '2', i).record()));
    OpenCard(card_, day_, day_.Add(CardRa(kTrMarkRace, '2', n).record(), lines));
    for (int i = 0; i < n; ++i) {
      std::vector<TrRun> runs;
      if (i < static_cast<int>(hosei.size())) {
        for (int h : hosei[static_cast<size_t>(i)]) {
          TrRun r;
          r.hosei = h;
          runs.push_back(r);
        }
      }
      // Only the past runs are replaced; the rest of the runner stays as OpenCard read it from the
      // record.
      card_.runners[static_cast<size_t>(i)].OURuns = MakeTrRunner(i + 1, runs).OURuns;
    }
    // Built after the runs are in place, since LoadRows makes the rows from them.
    rank_ = std::make_unique<TimeRank>(card_.runners, n, DateNumYymmdd("240601"));
    rank_->LoadRows(src_);
  }
  std::string Stored(int horse, int set) {
    return GetUmaMark(std::string(kTrMarkKey) + StrFormat("%2.2d", horse), set);
  }
  const std::vector<std::string>& said() { return env_.messenger().texts(); }

  FakeRaceDay day_;
  RaceCard card_;
  std::unique_ptr<TimeRank> rank_;
  CountingTimeRankSource src_;
};

// Each runner is ranked by its first row. The corrected times run 120, 110, 100, 95, 90, 80, so
// runners 3, 1, 5 and 2 get 01 to 04; the rows with 95 and 80 are runner 1's again and use up no
// rank.
TEST_F(TimeRankMarksTest, RanksInTheDisplayOrderAsMarks) {
  // Runner 1 has three rows; runner 4 none.
  Open(5, {{110, 95, 80}, {90}, {120}, {}, {100}});
  ASSERT_EQ(rank_->rows().size(), 6u);
  // Runner 4 has no row, so the mark it already holds in set 2 must survive the ranking.
  ASSERT_TRUE(SetRunnerMark(card_, 4, 2, SJ(u8"◎")));
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(TimeRankMarkByOrder(*rank_, card_, 2));
  const char* expected[] = {"02", "04", "01", nullptr, "03"};
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(p);
    const std::string want = expected[p - 1] != nullptr ? expected[p - 1] : SJ(u8"◎");
    EXPECT_EQ(Stored(p, 2), want);
    EXPECT_EQ(card_.runners[static_cast<size_t>(p - 1)].OUUmaMark[1], want);
  }
  // No: nothing changes.
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(TimeRankMarkByOrder(*rank_, card_, 1));
  EXPECT_EQ(Stored(3, 1), "  ");
}

// The rows are runners 1, 2, 3 in that order, and the cursor row counts from 1. Down takes in the
// cursor row and those below it, up the cursor row and those above it.
TEST_F(TimeRankMarksTest, BulkDownFromTheLastRowMarksThatRunnerOnly) {
  Open(3, {{110}, {100}, {90}});
  // A bulk tag is the palette cell plus 100 times the set, plus 1000 for down: 1100 here, and 100
  // for the same cell and set upwards.
  const int tag = 0 + 1 * 100 + 1 * 1000;  // palette cell 0 of set 1, down
  const std::string mark = UmaMarkText(1, 0);
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(TimeRankMarkFromCursor(*rank_, card_, 3, tag));
  EXPECT_EQ(Stored(3, 1), mark);
  EXPECT_EQ(Stored(1, 1), "  ");
  EXPECT_EQ(Stored(2, 1), "  ");
  // Up from row 2: the first two runners.
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(TimeRankMarkFromCursor(*rank_, card_, 2, 0 + 100));
  EXPECT_EQ(Stored(1, 1), mark);
  EXPECT_EQ(Stored(2, 1), mark);
  EXPECT_NE(said().back().find(SJ(u8"現在のカーソル位置以上の馬にの[馬印1 :")), std::string::npos);
}

// The bulk command still returns true when the store refuses horses 19 and 20, and their marks on
// the card stay blank, so card and store agree. Marking such a runner alone fails with a message.
TEST_F(TimeRankMarksTest, HorsesBeyondEighteenKeepWhatTheStoreRefused) {
  std::vector<std::vector<int>> hosei(20, std::vector<int>{100});
  Open(20, hosei);
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(TimeRankMarkByOrder(*rank_, card_, 1));
  EXPECT_EQ(card_.runners[18].OUUmaMark[0], "  ");
  EXPECT_EQ(card_.runners[19].OUUmaMark[0], "  ");
  // The mark cell of runner 19 says why.
  int row19 = 0;
  // All twenty runs are alike, so the row of runner 19 is looked up and not assumed from its
  // number. Cursor rows count from 1, hence the + 1.
  for (size_t i = 0; i < rank_->rows().size(); ++i)
    if (TimeRank::RowPosition(rank_->rows()[i]) == 19) row19 = static_cast<int>(i) + 1;
  ASSERT_GT(row19, 0);
  EXPECT_FALSE(TimeRankMarkRunner(*rank_, card_, row19, 1, 0));
  EXPECT_EQ(said().back(), SJ(u8"馬番が19番以上の馬には馬印を打つことが出来ません"));
}

TEST_F(TimeRankMarksTest, TheClearItemStoresTwoBlanks) {
  Open(2, {{110}, {100}});
  ASSERT_TRUE(SetRunnerMark(card_, 1, 3, SJ(u8"▲")));
  // Cell -2 is the clear item: it overwrites the mark with two blanks, in the store as well as on
  // the card.
  EXPECT_TRUE(TimeRankMarkRunner(*rank_, card_, 1, 3, -2));
  EXPECT_EQ(Stored(1, 3), "  ");
  EXPECT_EQ(card_.runners[0].OUUmaMark[2], "  ");
}

// Each command refuses with a message of its own accord, and a double click on a mark column ends
// as kDone without opening the palette.
TEST_F(TimeRankMarksTest, AVirtualCardTakesNoMarks) {
  Open(2, {{110}, {100}});
  card_.kind = kCardVirtual;
  const std::string refusal = SJ(u8"この仮想出馬表からは実行できません");
  EXPECT_FALSE(TimeRankMarkByOrder(*rank_, card_, 1));
  EXPECT_EQ(said().back(), refusal);
  EXPECT_FALSE(TimeRankMarkFromCursor(*rank_, card_, 1, 100));
  EXPECT_EQ(said().back(), refusal);
  EXPECT_FALSE(TimeRankClearMarks(card_, 0));
  EXPECT_EQ(said().back(), refusal);
  const TimeRankDrillResult d = TimeRankDrillDown(*rank_, card_, 5, 1, {});
  EXPECT_EQ(d.what, TimeRankDrill::kDone);
  EXPECT_EQ(said().back(), SJ(u8"この仮想出馬表では馬印を打つことができません"));
  // The same runners on a normal card: the mark column of item 54 now asks for the palette of set
  // 3.
  card_.kind = kCardNormal;
  const TimeRankDrillResult m = TimeRankDrillDown(*rank_, card_, 54, 1, {});
  EXPECT_EQ(m.what, TimeRankDrill::kMarkMenu);
  EXPECT_EQ(m.markSet, 3);
}

// The menus carry the set and the direction in their tags, which TimeRankMarkFromCursor takes
// apart again.
TEST_F(TimeRankMarksTest, PaletteMenusAndTheirTags) {
  const int count = UmaMarkCount(2);
  ASSERT_GT(count, 16);
  const std::vector<TimeRankMenuItem> popup = FillMarkPopup(2);
  ASSERT_EQ(static_cast<int>(popup.size()), count);
  // A palette column holds 15 marks, so the 16th item, index 15, starts the second one.
  EXPECT_TRUE(popup[15].newColumn);
  EXPECT_FALSE(popup[14].newColumn);
  const std::vector<TimeRankMenuItem> down = FillBulkMarkMenuWithInput(2, 1);
  EXPECT_EQ(down[3].tag, 3 + 200 + 1000);
  EXPECT_TRUE(down[down.size() - 2].separator);
  EXPECT_EQ(down.back().caption, SJ(u8"[入力]"));
  // The input item has no palette cell: its tag is negative, -(1 + 200 + 1000) for set 2
  // downwards, which keeps it apart from the marks' tags.
  EXPECT_EQ(down.back().tag, -1201);
  EXPECT_EQ(TimeRankSetCaption(4), SJ(u8"[馬印&4 : ") + MarkSymbolText(4) + "]");
  // Item 71 is the speed column, whose title selects ranking kind 4; a title that stands for no
  // ranking gives -1.
  EXPECT_EQ(TimeRankKindOfTitle(71), 4);
  EXPECT_EQ(TimeRankKindOfTitle(16), -1);
}

}  // namespace
}  // namespace zelq::test
