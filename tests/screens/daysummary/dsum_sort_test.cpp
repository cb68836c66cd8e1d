// The sort keys of the day summary's races and the sort a title cell asks
// for.
#include "screens/daysummary/dsum_sort.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "screens/daysummary/dsum_data.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class DsumSortKeyTest : public test::VlmTest {};

// A race of 東京 (05) with a favourite at the given odds (0: no odds).
TDsumData SortRace(int raceNo, int favOdds = 0, int runners = 16) {
  TDsumData e;
  e.RaceKey = "0503010" + std::to_string(raceNo % 10);
  e.RaceNo = static_cast<std::uint8_t>(raceNo);
  e.RunnerCount = static_cast<std::uint8_t>(runners);
  e.RaceMarks = {"      ", "      ", "      "};
  if (favOdds > 0) {
    e.PopOrder[1] = 3;
    e.WinOdds[3] = favOdds;
  }
  return e;
}

TEST_F(DsumSortKeyTest, EachKindPutsTheFirstRaceBeforeTheSecond) {
  struct Case {
    int kind;
    void (*first)(TDsumData&);
    void (*second)(TDsumData&);
  };
  const Case cases[] = {
      // 0: the race number alone, whatever else differs.
      {0, [](TDsumData& e) { e.RaceNo = 2; e.StartTime = "1600"; }, [](TDsumData& e) { e.RaceNo = 11; e.StartTime = "1000"; }},
      {1, [](TDsumData& e) { e.StartTime = "0950"; }, [](TDsumData& e) { e.StartTime = "1025"; }},
      {2, [](TDsumData& e) { e.ClassCode = 7; }, [](TDsumData& e) { e.ClassCode = 23; }},
      // 3: turf before dirt, then the distance; a jump on turf after dirt.
      {3, [](TDsumData& e) { e.Distance = 2400; }, [](TDsumData& e) { e.CourseFlags = kCourseDirt; e.Distance = 1000; }},
      {3, [](TDsumData& e) { e.Distance = 1200; }, [](TDsumData& e) { e.Distance = 1600; }},
      {3, [](TDsumData& e) { e.CourseFlags = kCourseDirt; e.Distance = 2100; }, [](TDsumData& e) { e.CourseFlags = kCourseJump; e.Distance = 2000; }},
      {4, [](TDsumData& e) { e.RunnerCount = 8; }, [](TDsumData& e) { e.RunnerCount = 14; }},
      // 5-7: a race with the mark before one without.
      {5, [](TDsumData& e) { e.RaceMarks[0] = "03" + SJ(u8"勝負"); }, [](TDsumData&) {}},
      {6, [](TDsumData& e) { e.RaceMarks[1] = "03" + SJ(u8"勝負"); }, [](TDsumData&) {}},
      {7, [](TDsumData& e) { e.RaceMarks[2] = "03" + SJ(u8"勝負"); }, [](TDsumData&) {}},
      // 8: the shorter favourite first; at equal odds more runners first; no
      // favourite last.
      {8, [](TDsumData& e) { e.PopOrder[1] = 3; e.WinOdds[3] = 15; }, [](TDsumData& e) { e.PopOrder[1] = 3; e.WinOdds[3] = 105; }},
      {8, [](TDsumData& e) { e.PopOrder[1] = 3; e.WinOdds[3] = 15; e.RunnerCount = 18; },
          [](TDsumData& e) { e.PopOrder[1] = 3; e.WinOdds[3] = 15; e.RunnerCount = 10; }},
      {8, [](TDsumData& e) { e.PopOrder[1] = 3; e.WinOdds[3] = 9999; }, [](TDsumData&) {}},
  };
  for (const Case& c : cases) {
    // The second race has the lower number, so only the kind's part can put
    // the first race first.
    TDsumData a = SortRace(5), b = SortRace(1);
    c.first(a);
    c.second(b);
    if (c.kind == 0) {
      a.RaceKey = "05030102";
      b.RaceKey = "05030111";
    }
    EXPECT_LT(CompareTextCI(DsumSortKey(a, c.kind, ""), DsumSortKey(b, c.kind, "")), 0) << "kind " << c.kind;
  }
}

TEST_F(DsumSortKeyTest, TheFavouriteKeyAndTheRaceNumberSuffix) {
  TDsumData e = SortRace(7, 15, 12);
  const std::string key = DsumSortKey(e, 8, "");
  EXPECT_EQ(key.substr(0, 10), "0000001587");
  EXPECT_EQ(key.substr(key.size() - 2), "07");
  EXPECT_EQ(DsumSortKey(SortRace(7), 8, "")[0], '\xFF');
}

TEST_F(DsumSortKeyTest, TitleCellsAskForTheirSort) {
  struct Case {
    int tab, leftCode, tabColumn, kind;
  };
  const Case cases[] = {
      {0, 0, -1, 0},   // "場所"
      {0, 1, -1, 0},   // "Ｒ"
      {0, 2, -1, 2},   // "レース名": by class
      {0, 3, -1, 1},   // "時刻"
      {0, 4, -1, 3},   // "距離"
      {0, 5, -1, -1},  // "状" does not sort
      {0, 6, -1, 4},   // "頭数"
      {0, 7, -1, 5},  {0, 9, -1, 7},
      {0, 10, -1, 0},  // any other left item
      {10, -1, 1, 8},  // a runner column of the odds tabs
      {12, -1, 5, 8},
      {10, -1, 0, -1},  // the first data column of the odds tabs
      {3, -1, 2, -1},   // other data columns
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DsumTitleSortKind(c.tab, c.leftCode, c.tabColumn), c.kind) << c.tab << " " << c.leftCode << " " << c.tabColumn;
  }
}

}  // namespace
}  // namespace zelq
