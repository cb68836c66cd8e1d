#pragma once
// The sale list "SaleList.DAT" as the sale picker "取引市場選択" reads it:
// one line per stored sale (the first and last day, the market code, the
// organiser and the market name of an HS record), the picker's items of a
// year, the parts of a chosen line, and the list made anew from the stored
// market-sale files.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// One item of the picker: its text and the index of its line in the
// sorted sale lines.
struct SaleListItem {
  std::string text;
  int line = 0;
};

// The years of the picker's combo, "%4.4d年", from `currentYear` down to
// 1997; empty before 1997.
std::vector<std::string> SaleYearItems(int currentYear);

// The lines of the sale list, sorted ascending; empty when there is no file.
std::vector<std::string> LoadSaleLines();

// "【 " + the first day + "～" + month and day of the last day + " 】　" +
// the market name, of a sale line.
std::string SaleItemText(std::string_view line);

// The items of the lines (sorted) that begin with the four-digit year;
// lines of 120 characters or fewer are passed over.
std::vector<SaleListItem> SaleItemsOfYear(const std::vector<std::string>& lines, int year);

// The parts of a chosen sale line.
struct ChosenSale {
  int year = 0;
  std::string marketCode;  // six digits
  std::string organiser;   // blanks removed
  std::string marketName;  // blanks removed
};
ChosenSale ParseSaleLine(std::string_view line);

// The sale lines of the stored market-sale files of the birth years 1993 to
// `currentYear`, in the order the files are read: a line when an HS record
// names a sale other than the previous record of its file, never twice.
// False when a file that exists cannot be read.
bool CollectSaleLines(int currentYear, std::vector<std::string>* lines);

// The sale list made anew from the stored market-sale files and written
// once; a failed rebuild (a file that cannot be read or written) keeps the
// old list. No sale at all leaves no list.
bool RebuildSaleList(int currentYear);

}  // namespace zelq
