// The sale list's lines, the picker's items and the rebuild of the list.
#include "screens/extras/trade_prices/seri_sale_list.h"

#include <algorithm>
#include <unordered_set>

#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/date_texts.h"
#include "foundation/file_ops.h"
#include "foundation/jv_layout.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

// Positions of a sale-list line (0-based): the first and last day, then the
// market code, the organiser and the market name.
constexpr size_t kListLastDay = 8;
constexpr size_t kListMarketCode = 16;
constexpr size_t kListOrganiser = 22;
constexpr size_t kListMarketName = 62;
constexpr size_t kListShortLine = 120;

constexpr int kFirstSaleListYear = 1997;
// Birth years name the stored files while sale years fill the picker, so this start lies before
// the other: a horse sold in 1997 may have been born years earlier.
constexpr int kFirstSaleFileYear = 1993;

// An offset at or past the end gives an empty part, and a line that ends inside the field gives
// what is left. A bare substr would throw on an offset beyond the end.
std::string_view Part(std::string_view line, size_t at, size_t n) {
  return at >= line.size() ? std::string_view() : line.substr(at, n);
}

// The sale-list line of an HS record: its days followed by its market.
std::string SaleLineOfRecord(std::string_view record) {
  const jv::HsView hs(record);
  return std::string(hs.Span(jv::Hs::FromDate, jv::Hs::ToDate)) +
         std::string(hs.Span(jv::Hs::SaleCode, jv::Hs::SaleName));
}

}  // namespace

std::vector<std::string> SaleYearItems(int currentYear) {
  std::vector<std::string> years;
  // Newest year first, so index 0 is the current year; the picker's previous-year and next-year
  // steps count on this order.
  for (int y = currentYear; y >= kFirstSaleListYear; --y)
    years.push_back(StrFormat("%4.4d", y) + SJ(u8"年"));
  return years;
}

std::vector<std::string> LoadSaleLines() {
  std::vector<std::string> lines;
  if (!AppendFileToStrings(&lines, SaleListPath(), false)) return {};
  // Each line begins with its first day as year, month and day, so plain text order is also date
  // order. SaleListItem::line indexes this sorted vector.
  std::sort(lines.begin(), lines.end());
  return lines;
}

std::string SaleItemText(std::string_view line) {
  // The last day is shown without its year: a last day of 20050705 adds " 7. 5", padded with a
  // blank by %2d.
  const int month = StrToIntZ(Part(line, kListLastDay + 4, 2));
  const int day = StrToIntZ(Part(line, kListLastDay + 6, 2));
  return SJ(u8"【 ") + Date8ToDotText(Part(line, 0, 8)) +
         StrFormat("%s%2d.%2d", SJ(u8"～").c_str(), month, day) + SJ(u8" 】　") +
         StripSpaces(Part(line, kListMarketName, 80), 80);
}

std::vector<SaleListItem> SaleItemsOfYear(const std::vector<std::string>& lines, int year) {
  std::vector<SaleListItem> items;
  const std::string y = StrFormat("%4.4d", year);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.size() <= kListShortLine || !line.starts_with(y)) continue;
    // The index counts over all lines, skipped ones included, so the picker can look the item up
    // in the full vector.
    items.push_back({SaleItemText(line), static_cast<int>(i)});
  }
  return items;
}

ChosenSale ParseSaleLine(std::string_view line) {
  ChosenSale s;
  s.year = StrToIntZ(Part(line, 0, 4));
  s.marketCode = std::string(Part(line, kListMarketCode, 6));
  s.organiser = StripSpaces(Part(line, kListOrganiser, 40), 40);
  s.marketName = StripSpaces(Part(line, kListMarketName, 80), 80);
  return s;
}

bool CollectSaleLines(int currentYear, std::vector<std::string>* lines) {
  lines->clear();
  std::unordered_set<std::string> seen;
  SharedState& s = Shared();
  // Ten files per birth year: for 2005 this is 20050 - 19920 = 130 steps, and positions below run
  // from 0 to 129. The outer max keeps the divisor from being 0.
  const int divisor = std::max(1, s.BeginProgress(std::max(1, currentYear * 10 - 19920), 0));
  bool ok = true;
  for (int y = kFirstSaleFileYear; y <= currentYear && ok; ++y) {
    for (int d = 0; d <= 9; ++d) {
      s.SetProgressPosition((y * 10 + d - 19930) / divisor);
      // The year's last two digits, five zeros and the file digit: 2005 with digit 3 gives
      // "05000003".
      const std::string path = SaleFilePath(StrFormat("%2.2d00000%1d", y % 100, d));
      std::vector<std::string> stored;
      if (!ReadStoredLines(path, &stored)) {
        ok = false;
        break;
      }
      std::string previous;
      for (const std::string& record : stored) {
        // The list's writer takes only whole stored lines.
        if (!record.starts_with("HS") || record.size() < kHsLineBytes) continue;
        std::string sale = SaleLineOfRecord(record);
        // This only skips runs of one sale within a file; `seen` catches the same sale met again
        // later or in another file.
        if (sale == previous) continue;
        previous = sale;
        if (seen.insert(sale).second) lines->push_back(std::move(sale));
      }
    }
  }
  s.EndProgress();
  return ok;
}

bool RebuildSaleList(int currentYear) {
  // Everything is collected before the list file is touched, so a read failure returns with that
  // file unchanged.
  std::vector<std::string> lines;
  if (!CollectSaleLines(currentYear, &lines)) return false;
  if (lines.empty()) {
    DeleteFileForce(SaleListPath());
    return true;
  }
  return SaveStringsToFile(lines, SaleListPath());
}

}  // namespace zelq
