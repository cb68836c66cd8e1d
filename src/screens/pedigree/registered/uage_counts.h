#pragma once
// The registered-horse counts "登録馬・世代別登録頭数一覧" (TfmUage) without
// its widgets: per birth year the horses registered with a name and the
// foals with a pedigree registration, each by part (1 colts and geldings,
// 2 fillies), and the numbers of sires, broodmares, owners, breeders and
// course records. No record is read: every number is a data file's size
// divided by its record length, so the dialog opens at once on any store.

#include <array>
#include <string>
#include <vector>

#include "foundation/color.h"

namespace zelq {

inline constexpr int kUageHelpContext = 22300;
inline constexpr int kUageScreenNo = 67;  // its "拡大" switch ("表以外拡大")
inline constexpr int kUageColumns = 8;
inline constexpr int kUageFirstYear = 1970;
// Years before the current one whose rows show even without files.
inline constexpr int kUageAlwaysShownYears = 20;
// Column widths in grid units.
inline constexpr std::array<int, kUageColumns> kUageColumnUnits = {6, 8, 10, 10, 10, 10, 10, 10};

// The horses of a birth year and part registered with a name: the horse
// index's size in 64-byte entries; -1 (not taken) below one entry.
int UageNameCount(int year, int part);
// The foals of a birth year and part with a pedigree registration: the
// offspring data file's size in 178-byte records; -1 (not taken) when there
// is none. The 2003 fillies above 3942 lose the one foal the data service
// delivered twice, when its entry is in their index.
int UageKettoCount(int year, int part);

// The table of the dialog: row 0 the headers, then one row per shown birth
// year from the current year down to 1970, with the grand totals of
// columns 2 and 5.
struct UageTable {
  std::vector<std::array<std::string, kUageColumns>> rows;
  int nameTotal = 0;
  int kettoTotal = 0;
};
// The counts of `currentYear` and the years before it, with the status-bar
// progress. A year is kept when it has a count or lies 1 to 20 years before
// the current one.
UageTable BuildUageTable(int currentYear);

// lbTousu: "合計頭数 中央競馬馬名登録馬 N 頭 / 血統登録馬 M 頭".
std::string UageTotalText(const UageTable& table);
// The five labels of the bottom panel: sires, broodmares, owners, breeders
// and course records, each the sum over its ten files.
std::array<std::string, 5> UageMasterTexts();

// What cell (row, column) of the table shows: in columns 2 and above a
// count followed by "頭"; with `share` and a pedigree count a > 0 in the
// row, columns 2, 3, 4, 6 and 7 instead show " %5.1f%%" of value x 100 / a
// (a blank cell counts 0). Row 0 is the header.
std::string UageCellText(const UageTable& table, int row, int column, bool share);
// The background of a cell of a year row: the grid colour in columns 0 and
// 1, RGB (128, 255, 255) for the name counts, RGB (255, 255, 128) for the
// pedigree counts.
Color UageCellColor(int column, Color grid);

}  // namespace zelq
