// The rules of the standard-time dialog (the edit's time, steps, when OK is
// taken, the position) and the prize-money dialog's amount lines.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/sjis_literal.h"
#include "screens/results/prizes/prize_money_lines.h"
#include "screens/results/race/results_standard_time_entry.h"

namespace zelq {
namespace {

TEST(StandardTimeEntry, TextsReadAsTimesAndWholeTimes) {
  struct Case {
    const char* text;
    int tenths;
    bool whole;
  };
  for (const Case c : {Case{"1.33.5", 935, true}, Case{"1335", 935, true}, Case{"9.59.9", 5999, true},
                       Case{"0.00.0", 0, true},      // a whole time that takes the standard time away
                       Case{"1.3.", 0, false},       // incomplete
                       Case{"..", 0, false}, Case{"", 0, false}, Case{"----", 0, false},
                       Case{"1.33.", 0, false},
                       Case{"1.75.0", 1350, false},  // 75 seconds: not a time
                       Case{"12345", 0, false}}) {
    EXPECT_EQ(StandardTimeOfText(c.text), c.tenths) << c.text;
    EXPECT_EQ(IsWholeStandardTime(c.text), c.whole) << c.text;
  }
}

TEST(StandardTimeEntry, StepsOfTheEdit) {
  struct Case {
    const char* text;
    int step;
    std::optional<std::string> expected;
  };
  for (const Case& c : {Case{"1.33.5", 1, "1336"}, Case{"1.33.5", -1, "1334"},
                        Case{"1.59.9", 1, "2000"},
                        Case{"9.59.9", 1, std::nullopt},  // above 9:59.9
                        Case{"0.00.1", -1, "----"},       // down to no standard time
                        Case{"", 1, std::nullopt}, Case{"----", -1, std::nullopt},
                        Case{"1.3.", 1, std::nullopt}}) {
    EXPECT_EQ(StepStandardTimeText(c.text, c.step), c.expected) << c.text << " " << c.step;
  }
}

TEST(StandardTimeEntry, PositionOnTheScreen) {
  struct Case {
    DialogPosition stored, expected;
  };
  // A 201 x 101 dialog on a 1920 x 1080 screen: the middle is (859, 489).
  for (const Case c : {Case{{-999, -999}, {859, 489}},  // never placed: centred
                       Case{{100, 200}, {100, 200}},
                       Case{{1920, 200}, {859, 200}},   // beyond the right edge
                       Case{{100, 1080}, {100, 489}},   // beyond the bottom
                       Case{{0, 0}, {0, 0}}, Case{{1919, 1079}, {1919, 1079}},
                       Case{{-1, 5}, {859, 5}}}) {
    EXPECT_EQ(CheckedDialogPosition(c.stored, 201, 101, 1920, 1080), c.expected)
        << c.stored.left << "," << c.stored.top;
  }
}

TEST(PrizeMoneyLines, PlacesOneToThreeWithTheAddedPrize) {
  const std::array<std::string, 5> lines =
      PrizeMoneyLines({15000, 6000, 3800, 2300, 1500}, {12340000, 0, 3450000});
  EXPECT_EQ(lines[0], SJ(u8"  15000万円 / 1234.00万円"));  // six is a width, not a cut
  EXPECT_EQ(lines[1], SJ(u8"   6000万円 /   0.00万円"));
  EXPECT_EQ(lines[2], SJ(u8"   3800万円 / 345.00万円"));
  EXPECT_EQ(lines[3], SJ(u8"   2300万円"));
  EXPECT_EQ(lines[4], SJ(u8"   1500万円"));
}

}  // namespace
}  // namespace zelq
