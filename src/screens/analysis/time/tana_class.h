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
#include "screens/analysis/time/tana_items.h"
#include "screens/analysis/time/tana_list.h"
#include "screens/analysis/time/tana_rows.h"

namespace zelq {

inline constexpr int kTanaClassRecords = 17;
inline constexpr int kTanaClassItemCount = 76;
inline constexpr uint8_t kTanaAllClasses = 252;
inline constexpr uint8_t kTanaAllAges = 99;

// The class averages' items by their codes (0..75), named after the list
// items they average (TanaClassItemOfListItem).
// clang-format off
enum TanaClassItem : int {
  kTanaClassAge = 0, kTanaClassClass = 1, kTanaClassRaces = 2, kTanaClassRunners = 3,
  kTanaClassWinnerTime = 4, kTanaClassWinnerLast3f = 5, kTanaClassMargin12 = 6,
  kTanaClassSecondTime = 7, kTanaClassMargin23 = 8, kTanaClassThirdTime = 9, kTanaClassStdTime = 10,
  kTanaClassAve12 = 11, kTanaClassAve13 = 12, kTanaClassAve15 = 13, kTanaClassAve25 = 14,
  kTanaClassAve2Q = 15, kTanaClassAveAll = 16, kTanaClassFirst3f = 17, kTanaClassLast3f = 18,
  kTanaClassFirst5f = 19, kTanaClassLast5f = 20, kTanaClassFirst1f = 21, kTanaClassFirst2f = 22,
  kTanaClassLast2f = 23, kTanaClassLast1f = 24, kTanaClassLapAverage = 25,
  kTanaClassBestLast3f = 26, kTanaClassPci3 = 27, kTanaClassRaceAve3f = 28,
  kTanaClassAve3fTop3 = 29, kTanaClassAve3fAll = 30, kTanaClassAve3fDiff = 31,
  kTanaClassLast3fRankTop3 = 32, kTanaClassSurface = 33, kTanaClassDistance = 34,
  kTanaClassTrackCode = 35, kTanaClassClassCode = 36, kTanaClassAgeLimitCode = 37,
  kTanaClassStylesTop3 = 38, kTanaClassStylesWinner = 39, kTanaClassStylesSecond = 40,
  kTanaClassStylesThird = 41, kTanaClassRpci = 42, kTanaClassLapAverageS = 43,
  kTanaClassFirst4f = 44, kTanaClassLast4f = 45, kTanaClassDiff3f = 46, kTanaClassDiff4f = 47,
  kTanaClassDiff5f = 48, kTanaClassHosei9 = 49, kTanaClassSecondLast3f = 50,
  kTanaClassThirdLast3f = 51, kTanaClassWinnerLast3fPointDiff = 52, kTanaClassLast3fAveAll = 53,
  kTanaClassLast3fAveTop3 = 54, kTanaClassWinnerAve3f = 55, kTanaClassSecondAve3f = 56,
  kTanaClassThirdAve3f = 57, kTanaClassWinnerExtIndex = 58, kTanaClassWinnerExtRank = 59,
  kTanaClassExtIndexDiff = 60, kTanaClassFurlong1 = 61, kTanaClassFurlong2 = 62,
  kTanaClassFurlong3 = 63, kTanaClassFurlong4 = 64, kTanaClassFurlong5 = 65,
  kTanaClassFurlong6 = 66, kTanaClassLastFurlong6 = 67, kTanaClassLastFurlong5 = 68,
  kTanaClassLastFurlong4 = 69, kTanaClassLastFurlong3 = 70, kTanaClassLastFurlong2 = 71,
  kTanaClassLastFurlong1 = 72, kTanaClassFurlongAverage = 73, kTanaClassSpeedMs = 74,
  kTanaClassSpeedKmh = 75,
};
// clang-format on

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
