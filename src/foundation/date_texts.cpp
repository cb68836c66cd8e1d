/*
 * Turns six- and eight-digit date texts into text for display. The formatters test the text, split
 * it into numbers and print those. DateToStyleText joins both forms: it widens a six-digit date to
 * eight digits and prints it in the style held in the shared settings. An empty text stands for a
 * date that failed its test.
 */
#include "foundation/date_texts.h"

#include "foundation/date_checks.h"
#include "foundation/date_math.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

constexpr int kDateStyleFlag = 75;

struct Ymd {
  int y, m, d;
};

Ymd SplitDate6(std::string_view date6) {
  return {FullYear(date6), StrToIntZ(date6.substr(2, 2)), StrToIntZ(date6.substr(4, 2))};
}

// Callers run IsDate8 first, which guarantees the eight bytes these slices need.
Ymd SplitDate8(std::string_view date8) {
  return {StrToIntZ(date8.substr(0, 4)), StrToIntZ(date8.substr(4, 2)),
          StrToIntZ(date8.substr(6, 2))};
}

// The year, month and day with the kanji 年, 月 and 日 after them.
std::string Kanji(const std::string& y, const std::string& m, const std::string& d) {
  return y + SJ(u8"年") + m + SJ(u8"月") + d + SJ(u8"日");
}

std::string JpText(Ymd t) {
  // The widths keep columns aligned: 2024, 1 and 5 give "2024年 1月 5日", with a blank before each
  // one-digit number.
  return Kanji(StrFormat("%4d", t.y), StrFormat("%2d", t.m), StrFormat("%2d", t.d));
}

}  // namespace

std::string Date6ToJpText(std::string_view date6) {
  // IsDate6 leaves the day untested, so 240100 is still formatted, with a day of 0.
  return IsDate6(date6) ? JpText(SplitDate6(date6)) : std::string();
}

std::string Date6ToDotText(std::string_view date6) {
  if (!IsDate6(date6)) return {};
  const Ymd t = SplitDate6(date6);
  return StrFormat("%4d.%2d.%2d", t.y, t.m, t.d);
}

std::string Date6ToShortDotText(std::string_view date6) {
  if (!IsDate6(date6)) return {};
  const Ymd t = SplitDate6(date6);
  // A width of 1 adds no padding, so 240105 gives 2024.1.5.
  return StrFormat("%1d.%1d.%1d", t.y, t.m, t.d);
}

std::string Date8ToJpText(std::string_view date8) {
  return IsDate8(date8) ? JpText(SplitDate8(date8)) : std::string();
}

std::string Date8ToDotText(std::string_view date8) {
  if (!IsDate8(date8)) return {};
  const Ymd t = SplitDate8(date8);
  return StrFormat("%4d.%2d.%2d", t.y, t.m, t.d);
}

std::string FormatDate8(std::string_view date8, int style) {
  if (date8.size() != 8 || !IsDate8(date8)) return {};
  const auto [y, m, d] = SplitDate8(date8);
  switch (style) {
    // The two-digit minimum keeps the leading zero of the short year: 20050307 gives 050307.
    case 1: return StrFormat("%2.2d%2.2d%2.2d", y % 100, m, d);
    case 2: return Kanji(StrFormat("%4d", y), StrFormat("%2d", m), StrFormat("%2d", d));
    case 3: return Kanji(StrFormat("%4d", y), StrFormat("%1d", m), StrFormat("%1d", d));
    case 4: return Kanji(StrFormat("%2.2d", y % 100), StrFormat("%2d", m), StrFormat("%2d", d));
    case 5: return StrFormat("%4d.%2d.%2d", y, m, d);
    case 6: return StrFormat("%4d.%1d.%1d", y, m, d);
    case 7: return StrFormat("%4d/%2d/%2d", y, m, d);
    case 8: return StrFormat("%4d/%1d/%1d", y, m, d);
    case 9: return StrFormat("%4d-%2d-%2d", y, m, d);
    case 10: return StrFormat("%4d-%1d-%1d", y, m, d);
    case 11: return StrFormat("%2d/%2d/%4d", m, d, y);
    case 12: return StrFormat("%1d/%1d/%4d", m, d, y);
    default: return StrFormat("%4.4d%2.2d%2.2d", y, m, d);
  }
}

// The setting is read anew at each call, so a changed style applies to the next date formatted.
int DateStyle() { return Shared().MainWindow.WindowFlag.Number(kDateStyleFlag, 2); }

std::string DateToStyleText(std::string_view date) {
  // Eight bytes are judged as yyyymmdd alone; a text that fails there is not tried again as a
  // six-digit date.
  if (date.size() == 8) return FormatDate8(date, DateStyle());
  if (!IsDate6(date)) return {};
  return FormatDate8(Date6To8(date), DateStyle());
}

bool IsValidDate6(std::string_view date6) {
  if (!IsDate6(date6)) return false;
  const Ymd t = SplitDate6(date6);
  // The widened year decides on 29 February: 240229 passes, while 230229 fails because that month
  // has 28 days.
  return t.d <= DaysInMonth(t.y, t.m);
}

}  // namespace zelq
