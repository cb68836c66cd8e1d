#pragma once
// The hill-training list's outputs: its shown rows in display order as CSV
// with the items the user chose ([HANRO] CsvOutFieldFlag), or as an HTML
// table with fixed columns. Both first load the offspring data of
// unregistered horses, so that their names, sires and dams are written.
// Both can be stopped; the file then ends with the rows written so far.

#include <array>
#include <string>
#include <vector>

#include "screens/lists/training/dhan_list.h"

namespace zelq {

class OutputTextFile;

inline constexpr int kHanroCsvItemCount = 27;

// The CSV items by the codes that the stored item set uses (0..26), named after
// their names.
// clang-format off
enum HanroCsvItem : int {
  kHanroCsvPlace = 0, kHanroCsvDate = 1, kHanroCsvWeekday = 2, kHanroCsvTime = 3,
  kHanroCsvHorseName = 4, kHanroCsvCheckHorseMark = 5, kHanroCsvSex = 6, kHanroCsvAge = 7,
  kHanroCsvEarnedPrize = 8, kHanroCsvTrainer = 9, kHanroCsvTime1 = 10, kHanroCsvTime2 = 11,
  kHanroCsvTime3 = 12, kHanroCsvTime4 = 13, kHanroCsvLap4 = 14, kHanroCsvLap3 = 15,
  kHanroCsvLap2 = 16, kHanroCsvLap1 = 17, kHanroCsvKettoNum = 18, kHanroCsvDateS = 19,
  kHanroCsvAffiliation = 20, kHanroCsvSire = 21, kHanroCsvDam = 22, kHanroCsvOwner = 23,
  kHanroCsvBreeder = 24, kHanroCsvRelated = 25, kHanroCsvUmaban = 26,
};
// clang-format on
// The items in the order of the item dialog.
inline constexpr std::array<int, kHanroCsvItemCount> kHanroCsvDialogOrder{
    0,  1,  19, 2,  3,  4,  18, 5,  6,  7,  8,  20, 9, 10,
    11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26};
// What the item dialog proposes while nothing is chosen: items 0 to 17.
inline constexpr const char* kHanroCsvDefaultItems =
    "100101102103104105106107108109110111112113114115116117";

// The names of the items 0-26.
const std::vector<std::string>& HanroCsvItemNames();
// The chosen item codes (at most 255).
std::vector<int> HanroCsvItems();
// The item string the item dialog starts from.
std::string HanroCsvItemsToEdit();

// Item `code` of a row; empty for a code above 26.
std::string HanroCsvValue(DhanList& list, THanroData& row, int code);

// The CSV file: the item names first with `withTitle`. False when nothing
// was written (no item or no shown row).
bool WriteHanroCsv(DhanList& list, OutputTextFile& out, bool withTitle);
// The HTML file, closed with "</TABLE>" and the configured page foot.
// False when no row is shown.
bool WriteHanroHtml(DhanList& list, OutputTextFile& out);

}  // namespace zelq
