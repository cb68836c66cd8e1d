#pragma once
// The output items of the jockey and trainer list (`KCOutputItem` 0..44):
// their names, which head the CSV columns and the HTML header cells, and
// the stored item setting ([KC_DATA] "OutFieldFlag1"): groups of three
// characters, the flag ('1' chosen) and the item number "%2.2d", in output
// order. Texts are code page 932.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr int kKCOutputItemCount = 45;

// The output items by the codes that the stored item set uses (0..44), named
// after their names.
// clang-format off
enum KCOutputItem : int {
  kKCOutRank = 0, kKCOutName = 1, kKCOutArea = 2, kKCOutAge = 3, kKCOutBirthday = 4,
  kKCOutLicenceYear = 5, kKCOutCareer = 6, kKCOutThisYear = 7, kKCOutThisYearFirsts = 8,
  kKCOutThisYearSeconds = 9, kKCOutThisYearThirds = 10, kKCOutThisYearOthers = 11,
  kKCOutThisYearRuns = 12, kKCOutThisYearWinRate = 13, kKCOutThisYearRentaiRate = 14,
  kKCOutThisYearPlaceRate = 15, kKCOutLastYear = 16, kKCOutLastYearFirsts = 17,
  kKCOutLastYearSeconds = 18, kKCOutLastYearThirds = 19, kKCOutLastYearOthers = 20,
  kKCOutLastYearRuns = 21, kKCOutLastYearWinRate = 22, kKCOutLastYearRentaiRate = 23,
  kKCOutLastYearPlaceRate = 24, kKCOutTotal = 25, kKCOutTotalFirsts = 26, kKCOutTotalSeconds = 27,
  kKCOutTotalThirds = 28, kKCOutTotalOthers = 29, kKCOutTotalRuns = 30, kKCOutTotalWinRate = 31,
  kKCOutTotalRentaiRate = 32, kKCOutTotalPlaceRate = 33, kKCOutCode = 34, kKCOutActive = 35,
  kKCOutCheckType = 36, kKCOutWinsRatio = 37, kKCOutRunsRatio = 38, kKCOutComment = 39,
  kKCOutThisYearRank = 40, kKCOutLastYearRank = 41, kKCOutFullName = 42, kKCOutReading = 43,
  kKCOutRomanName = 44,
};
// clang-format on

// The output kinds of the list's writer (`TfmKCSel.WriteOutput`).
inline constexpr int kKCOutCsv = 1;
inline constexpr int kKCOutHtml = 2;

// Item numbers the writer treats by name.
namespace kc_out {
inline constexpr int kFullName = 42;  // from the master record: 42, 43, 44
inline constexpr int kRomanName = 44;
}  // namespace kc_out

// The 45 names, by item number.
std::span<const std::string> KCOutputItemNames();
// The name of an item; empty outside 0..44.
std::string KCOutputItemName(int item);

// The setting for an empty one: every item chosen, in the order 0, 1, 42,
// 43, 44, 2, 3, ... 41.
std::string KCOutputItemsDefault();
// A stored setting made whole: empty gives the default; shorter than 45
// groups, it is followed by the unchosen groups of the items beyond its
// length (items added later come unchosen at the end).
std::string CompleteKCOutputItems(std::string_view setting);
// The chosen items in order among the first 45 groups.
std::vector<int> ChosenKCOutputItems(std::string_view setting);

}  // namespace zelq
