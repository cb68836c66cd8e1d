// Texts about a horse's market sales for horse screens and lists, and the
// price look-up that searches use.

#include <algorithm>
#include <cstdio>

#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/date_texts.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/year_window.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

// An entry: offsets 167-193 of the sale line followed by offsets 47-166, so
// that entries sort by their first sale day.
constexpr size_t kEntryAge = 16;
// The price ends the 27 bytes that EntryOf puts first, so it fills 17 to 26.
constexpr size_t kEntryPrice = 17;  // 10 digits
// This is 27 + 40: the market name follows the first 40 bytes of the organiser block.
constexpr size_t kEntryMarket = 67; // 80 bytes

std::string EntryOf(std::string_view line) {
  return std::string(line.substr(kHsFirstDay, 27)) + std::string(line.substr(kHsOrganiser, 120));
}

// The sale entries of a horse, oldest sale first; false when the horse was
// born before 1995 or has no sale file.
bool CollectSales(std::string_view umaKey, std::vector<std::string>* entries) {
  entries->clear();
  // The first two characters of the key are the birth year; the other six are matched against the
  // serial in each line.
  if (umaKey.size() != 8 || FullYear(umaKey.substr(0, 2)) <= 1994) return false;
  const std::string path = SaleFilePath(umaKey);
  std::string bytes;
  if (!ReadStoredFile(path, &bytes)) return false;
  const std::string_view serial = umaKey.substr(2, 6);
  // Stored lines have a fixed length: walk them without splitting.
  const std::string_view all(bytes);
  for (size_t pos = 0; pos + kHsUnitBytes <= all.size(); pos += kHsUnitBytes) {
    const std::string_view unit = all.substr(pos, kHsUnitBytes);
    // The fifth serial digit is compared first, so that most other horses' lines are dropped
    // without a full comparison.
    if (unit.starts_with("HS") && unit[kHsSerial + 4] == serial[4] &&
        unit.substr(kHsSerial, 6) == serial) {
      entries->push_back(EntryOf(unit));
    }
  }
  // The entries start with a yyyymmdd date, so plain text order is date order.
  std::sort(entries->begin(), entries->end());
  // A file without a line for this horse still gives true with no entries, so callers must allow
  // for an empty list.
  return true;
}

// Uses the largest unit that loses no digits: 12340000 gives "  1234", 12345000 "1234.5" and
// 12345600 "1234.56", all in units of 10,000 yen, while 12345678 stays in plain yen.
std::string PriceText(int64_t yen) {
  char buf[64];
  if (yen % 10000 == 0) {
    std::snprintf(buf, sizeof buf, "%6lld", static_cast<long long>(yen / 10000));
  } else if (yen % 1000 == 0) {
    std::snprintf(buf, sizeof buf, "%6.1f", static_cast<double>(yen) / 10000);
  } else if (yen % 100 == 0) {
    std::snprintf(buf, sizeof buf, "%6.2f", static_cast<double>(yen) / 10000);
  } else {
    std::snprintf(buf, sizeof buf, "%8lld", static_cast<long long>(yen));
    return buf + SJ(u8"円");
  }
  return buf + SJ(u8"万円");
}

std::string AgeText(char digit) {
  if (digit == '0') return SJ(u8"当歳");
  return ZenkakuDigits(digit >= '0' && digit <= '9' ? digit - '0' : 0) + SJ(u8"歳");
}

// Style 2 strips the padding of the market name; styles 3 and 4 keep its full 80 bytes.
std::string SaleText(const std::string& e, int style) {
  const std::string price = PriceText(StrToInt64Z(std::string_view(e).substr(kEntryPrice, 10)));
  const std::string date = "[ " + Date8ToDotText(e.substr(0, 8)) + SJ(u8" ]　");
  const std::string market = e.substr(kEntryMarket, 80);
  switch (style) {
    case 0: return price;
    case 1: return date + price;
    case 2: return date + price + SJ(u8"　") + StripSpaces(market, 80);
    case 3: return date + AgeText(e[kEntryAge]) + SJ(u8"　") + price + SJ(u8"　") + market;
    case 4: return market;
    case 5: return std::string(TrimBlanks(e));
    default: return {};
  }
}

}  // namespace

std::string TextRecordPart::GetSaleText(std::string_view umaKey, int selection, int style) {
  std::vector<std::string> entries;
  if (!CollectSales(umaKey, &entries)) return {};
  // The count is of stored sales: "0" when the file holds none for the horse, but empty text when
  // CollectSales fails.
  if (selection == 3) return std::to_string(entries.size());
  std::string text;
  bool first = true;
  // Walks from the newest sale to the oldest. Selections 0 and 5 keep the newest, 1 and 6 the
  // oldest; 2 and 4 keep all of them and differ in the separator.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const bool newest = it == entries.rbegin();
    const bool oldest = std::next(it) == entries.rend();
    if ((selection == 0 || selection == 5) && !newest) continue;
    if ((selection == 1 || selection == 6) && !oldest) continue;
    if (!first) {
      if (selection == 2) text += "\r\n";
      if (selection == 4) text += " / ";
    }
    text += SaleText(*it, style);
    first = false;
  }
  // Selections 5 and 6 pick the same sales as 0 and 1 but go without this note. With three sales,
  // style 1 ends in "(他2件)" and style 0 in "(他)".
  if ((selection == 0 || selection == 1) && entries.size() >= 2) {
    if (style >= 1 && style <= 4) {
      text += SJ(u8"(他") + std::to_string(entries.size() - 1) + SJ(u8"件)");
    } else {
      text += SJ(u8"(他)");
    }
  }
  return text;
}

int TextRecordPart::GetSalePrice(std::string_view umaKey, bool last) {
  std::vector<std::string> entries;
  if (!CollectSales(umaKey, &entries) || entries.empty()) return 0;
  const std::string& e = last ? entries.back() : entries.front();
  // Reading six of the ten digits drops the last four, so the result is in whole units of 10,000
  // yen: "0012345000" gives 1234. No sale gives 0.
  return StrToIntZ(std::string_view(e).substr(kEntryPrice, 6));
}

}  // namespace zelq
