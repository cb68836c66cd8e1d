#pragma once
// The class averages of the time analysis ("クラス別平均"): 17 fixed records
// by age group and class, the shown rows added up into them, the 76 class
// items that the race list's columns map to, and each cell's text and
// colours as values (a delegate paints them).
//
// A last-3F time counts only when it is known (1 to 998), and every sum is
// divided by the number of rows it was summed over: the lap-based sums by
// LapRaces, the last-3F sums of each arrival slot by that slot's count.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/color.h"
#include "foundation/course_flags.h"
#include "screens/analysis/tana_items.h"
#include "screens/analysis/tana_list.h"
#include "screens/analysis/tana_rows.h"

namespace zelq {

inline constexpr int kTanaClassRecords = 17;
inline constexpr int kTanaClassItemCount = 76;
inline constexpr uint8_t kTanaAllClasses = 252;
inline constexpr uint8_t kTanaAllAges = 99;

struct TanaClassRec {
  uint8_t ClassKey = 0, AgeKey = 0;
  int Races = 0, LapRaces = 0, AgariRaces = 0, StdRaces = 0, ExtRaces = 0;
  CourseFlags LastFlags = 0;
  int LastKyori = 0;
  int SumTosu = 0, SumTime1 = 0, SumTime2 = 0, SumTime3 = 0, SumDiff12 = 0, SumDiff23 = 0;
  std::array<int, 4> SumAgari{};      // [1..3]
  std::array<int, 4> AgariCount{};    // [1..3] rows with a known last 3F of the slot
  std::array<double, 4> SumPace{};    // [1..3]
  std::array<int, 4> PaceCount{};     // [1..3]
  int SumAgariGap = 0, GapRaces = 0;  // rows with a gap (AgariGap >= 0)
  int SumStd = 0, SumHosei = 0;
  double SumAveAll = 0, SumAve12 = 0, SumAve13 = 0, SumAve15 = 0, SumAve25 = 0, SumAve2Q = 0;
  int SumFirst5F = 0, SumLast5F = 0, SumFirst4F = 0, SumLast4F = 0, SumFirst3F = 0, SumLast3F = 0;
  int SumFirst2F = 0, SumLast2F = 0, SumFirst1F = 0, SumLast1F = 0;
  std::array<int, kTanaLaps> SumLap{};
  int BestAgari = 999;
  int SumPci3 = 0, SumRPci = 0;
  double SumAgariAveAll = 0, SumAgariAve3 = 0;
  double SumAve3F = 0, SumAve3FTop3 = 0, SumAve3FAll = 0, SumAve3FDiff = 0, SumAve3FRatio = 0;
  std::array<std::array<int, 4>, 4> StyleCount{};  // [0 slots 1-3, 1..3 each][逃 先 差 追]
  double SumExtValue = 0, SumExtRank = 0, SumExtDiff = 0;
};

using TanaClassTable = std::array<TanaClassRec, kTanaClassRecords>;

// The table zeroed with its keys.
TanaClassTable ResetTanaClasses();
// Record (0-based) of a row's class, -1 when none (a three-year-old-and-up
// 未勝利 race, for one); its age-group record; record 16 takes every row.
int TanaClassRecordOf(const TanaRec& row);
int TanaAgeRecordOf(const TanaRec& row);
void AddRowToClass(TanaClassRec& rec, const TanaRec& row, bool extLoaded);
// BuildClassAverages: every shown row in the list's displayed order, but
// the excluded ones and those without a winning time.
TanaClassTable BuildClassAverages(const TanaRows& rows, const TanaList& list, bool extLoaded);

// Class item header and width (the lap items take `lapWidth` above 0).
const std::string& TanaClassItemTitle(int item);
int TanaClassItemWidth(int item, int lapWidth = 0);
// The class item of a list item, -1 when it has none.
int TanaClassItemOfListItem(int item);
// BuildClassColumns: items 0, 1, 2, then the class items of the list's columns.
std::vector<int> BuildClassColumns(const TanaColumns& columns);

struct TanaClassCell {
  std::string text;
  std::optional<Color> back;
  Color font = 0;
  std::vector<TanaPiece> pieces;  // the lap averages of items 25 and 43
};
// The cell of a record (0-based) for a class item; `timeStyle` as the list's.
TanaClassCell TanaClassCellOf(const TanaClassRec& rec, int recordIndex, int item, int timeStyle,
                              const TanaCellContext& ctx);

}  // namespace zelq
