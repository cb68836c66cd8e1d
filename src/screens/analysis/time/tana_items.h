#pragma once
// The items of the time analysis's race list (0 to 106): headers, long
// names and widths, the six fixed tabs and the eight user layouts, and the
// columns a tab gives. Items 76 ("(クラス分布指定)") and 77 ("|") are
// markers: the next column is drawn as a class distribution, or after a
// border line; they never become a column.
//
// A user layout is a text of 3-character entries: "1" shown (anything else
// hidden), then the item number as IntToCode2 writes it ("00" to "99", then
// a code character and a digit: "A3" is 103).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr int kTanaItemCount = 107;
inline constexpr int kTanaFixedTabs = 6;  // "レース" "平均" "ラップ" "上り" "レースコメント" "全て"
inline constexpr int kTanaUserTabs = 8;   // "★１" to "★８"
inline constexpr int kTanaMaxColumns = 255;

// The items by the codes that stored layouts use (0..106), named after
// their long names; 76 and 77 are the markers.
// clang-format off
enum TanaItem : int {
  kTanaDate = 0, kTanaMeeting = 1, kTanaAge = 2, kTanaRaceName = 3, kTanaGoing = 4,
  kTanaRunners = 5, kTanaWinnerTime = 6, kTanaWinnerLast3f = 7, kTanaWinnerName = 8,
  kTanaMargin12 = 9, kTanaSecondTime = 10, kTanaMargin23 = 11, kTanaThirdTime = 12,
  kTanaStdTime = 13, kTanaAve12 = 14, kTanaAve13 = 15, kTanaAve15 = 16, kTanaAve25 = 17,
  kTanaAve2Q = 18, kTanaAveAll = 19, kTanaFirst3f = 20, kTanaLast3f = 21, kTanaFirst5f = 22,
  kTanaLast5f = 23, kTanaFirst1f = 24, kTanaFirst2f = 25, kTanaLast2f = 26, kTanaLast1f = 27,
  kTanaLapTimes = 28, kTanaWeather = 29, kTanaBestLast3f = 30, kTanaPci3 = 31, kTanaRaceMark1 = 32,
  kTanaRaceAve3f = 33, kTanaAve3fTop3 = 34, kTanaAve3fAll = 35, kTanaAve3fDiff = 36,
  kTanaLast3fRankTop3 = 37, kTanaRaceCommentS = 38, kTanaRaceId = 39, kTanaClass = 40,
  kTanaRank = 41, kTanaSurface = 42, kTanaDistance = 43, kTanaCourseKubun = 44, kTanaTrackCode = 45,
  kTanaClassCode = 46, kTanaAgeLimitCode = 47, kTanaWeightRuleCode = 48, kTanaDecisiveMoves = 49,
  kTanaPassing1 = 50, kTanaPassing2 = 51, kTanaPassing3 = 52, kTanaWinnerForecastCommentS = 53,
  kTanaWinnerResultCommentS = 54, kTanaWinnerKolCommentS = 55, kTanaWinnerKolNextMemoS = 56,
  kTanaRpci = 57, kTanaLapTimesS = 58, kTanaFirst4f = 59, kTanaLast4f = 60, kTanaDiff3f = 61,
  kTanaDiff4f = 62, kTanaDiff5f = 63, kTanaHosei9 = 64, kTanaDateS = 65, kTanaRaceMark2 = 66,
  kTanaRaceMark3 = 67, kTanaNinkiTop3 = 68, kTanaSecondLast3f = 69, kTanaThirdLast3f = 70,
  kTanaWinnerLast3fPointDiff = 71, kTanaCourseMark = 72, kTanaCourseGroup = 73,
  kTanaLast3fAveAll = 74, kTanaLast3fAveTop3 = 75, kTanaDistMarker = 76, kTanaBorder = 77,
  kTanaWinnerAve3f = 78, kTanaSecondAve3f = 79, kTanaThirdAve3f = 80, kTanaWinnerExtIndex = 81,
  kTanaWinnerExtRank = 82, kTanaExtIndexDiff = 83, kTanaFurlong1 = 84, kTanaFurlong2 = 85,
  kTanaFurlong3 = 86, kTanaFurlong4 = 87, kTanaFurlong5 = 88, kTanaFurlong6 = 89,
  kTanaLastFurlong6 = 90, kTanaLastFurlong5 = 91, kTanaLastFurlong4 = 92, kTanaLastFurlong3 = 93,
  kTanaLastFurlong2 = 94, kTanaLastFurlong1 = 95, kTanaFurlongAverage = 96, kTanaSpeedMs = 97,
  kTanaSpeedKmh = 98, kTanaTop3HorseMark1 = 99, kTanaTop3HorseMark2 = 100,
  kTanaTop3HorseMark3 = 101, kTanaTop3HorseMark4 = 102, kTanaTop3HorseMark5 = 103,
  kTanaTop3HorseMark6 = 104, kTanaTop3HorseMark7 = 105, kTanaTop3HorseMark8 = 106,
};
// clang-format on

// Header, long name (code page 932) and width in characters; the lap items
// 28 and 58 take `lapWidth` when it is above 0.
const std::string& TanaItemTitle(int item);
const std::string& TanaItemName(int item);
int TanaItemWidth(int item, int lapWidth = 0);
// Items that may be drawn as a class distribution / whose width the user's
// stored column widths replace.
bool TanaItemAllowsDist(int item);
bool TanaItemStoresWidth(int item);

// The items of fixed tab 0 to 5.
const std::vector<int>& TanaFixedTabItems(int tab);
// The default layout of user tab 0 to 7 ("★１" to "★８").
std::string_view TanaDefaultLayout(int userTab);
// The items of a layout's shown entries, in order (at most 255 entries read).
std::vector<int> TanaLayoutItems(std::string_view layout);

// The columns of a tab: their items, and per column whether it is a class
// distribution and whether a border line precedes it.
struct TanaColumns {
  std::vector<int> items;
  std::vector<bool> dist, border;
  // ItemOfCol: -1 for a column outside.
  int ItemOf(int col) const {
    return col >= 0 && col < static_cast<int>(items.size()) ? items[col] : -1;
  }
  // The width of a column in characters: the item's, times 5 plus 4 for a
  // class distribution.
  int Chars(int col, int lapWidth) const;
  // One fixed column when the first is "順位" and there is more than one.
  int FixedColumns() const { return items.size() > 1 && items[0] == kTanaRank ? 1 : 0; }
};
// BuildColumns of tab 0 to 13; `layouts` are the user tabs' strings (an
// empty one takes its default).
TanaColumns BuildTanaColumns(int tab, const std::array<std::string, kTanaUserTabs>& layouts);

// Column widths in pixels: a stored width ("012" + tab + item in the
// user's column widths) for the items that keep one, else the characters x
// the grid's font size + the column spacing + 4. `limit` bounds a stored one.
struct TanaWidthMetrics {
  int fontSize = 12, spacing = 0, lapWidth = 0, limit = 4000;
};
std::string TanaWidthKey(int tab, int item);
int TanaDefaultPixels(const TanaColumns& columns, int col, const TanaWidthMetrics& m);
int TanaColumnPixels(const TanaColumns& columns, int col, int tab, const TanaWidthMetrics& m);
// After the user changed widths: the tab's stored widths replaced by those
// of the storing items that differ from their defaults.
void StoreTanaColumnWidths(const TanaColumns& columns, int tab, const std::vector<int>& pixels,
                           const TanaWidthMetrics& m);

// The lap items' widths for a count of laps: the list's (n x 5 - 1) and the
// class averages' (n x 6 - 1).
inline int TanaLapWidth(int laps) { return laps > 0 ? laps * 5 - 1 : 24; }
inline int TanaClassLapWidth(int laps) { return laps > 0 ? laps * 6 - 1 : 24; }

}  // namespace zelq
