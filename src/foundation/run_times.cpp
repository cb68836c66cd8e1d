/*
 * Converts race times between tenths of a second, four-character codes and display text.
 * FormatTimeUnits lays out tenths and hundredths alike from a whole count of units; the hundredths
 * callers multiply by 10 and round before they call it. The parsers go the other way and give 0
 * for a text of the wrong shape, the value that the TimeTo functions show as dashes.
 */
#include "foundation/run_times.h"

#include <cmath>

#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

// A time of `v` units of 1/`unit` second (10 or 100, written with `digits`
// fraction digits) in one of the time styles; style 0 is the plain "m.ss.t".
std::string FormatTimeUnits(long v, int unit, int digits, int style) {
  const long perMinute = 60L * unit;
  const long m = v / perMinute;
  const long s = v / unit % 60;
  const long f = v % unit;
  const long whole = v / unit;
  const double seconds = static_cast<double>(v) / unit;
  switch (style) {
    case 1:
      // Seconds and fraction are printed as one number: 834 tenths leave 234 after the minute,
      // giving "1234". The zero padding turns 605 into "1005".
      return StrFormat("%1ld%0*ld", m, digits + 2, v % perMinute);
    case 2:
      return StrFormat("%1ld:%2.2ld.%0*ld", m, s, digits, f);
    case 3:
      return StrFormat("%3.3ld.%0*ld", whole, digits, f);
    case 4:
      return StrFormat("%*.*f", digits + 4, digits, seconds);
    case 5:
      return StrFormat("%.*f", digits, seconds);
    case 6:
      // The unit count itself, without a minute split: 834 tenths give "0834", 8345 hundredths
      // "08345".
      return StrFormat("%0*ld", digits + 3, v);
    case 7:
      return StrFormat("%1ld", m) + SJ(u8"分") + StrFormat("%2.2ld.%0*ld", s, digits, f) +
             SJ(u8"秒");
    case 8:
      return StrFormat("%3.3ld.%0*ld", whole, digits, f) + SJ(u8"秒");
    case 9:
      return StrFormat("%.*f", digits, seconds) + SJ(u8"秒");
    default:
      return StrFormat("%1ld.%2.2ld.%0*ld", m, s, digits, f);
  }
}

}  // namespace

std::string TimeToCode4(int tenths) {
  if (tenths == 0) return "----";
  // The result has four characters only below 6000 tenths; from ten minutes on the minute takes
  // two digits.
  return StrFormat("%1d%2.2d%1d", tenths / 600, tenths / 10 % 60, tenths % 10);
}

std::string TimeToText(int tenths) {
  if (tenths == 0) return "------";
  return FormatTimeUnits(tenths, 10, 1, 0);
}

std::string TimeToText100(double tenths) {
  if (tenths == 0) return "-------";
  // lrint rounds a tie to the even hundredth in the default rounding mode.
  return FormatTimeUnits(std::lrint(tenths * 10), 100, 2, 0);
}

int ParseTimeCode4(std::string_view code) {
  if (code.size() != 4) return 0;
  return StrToIntZ(code.substr(0, 1)) * 600 + StrToIntZ(code.substr(1, 2)) * 10 +
         StrToIntZ(code.substr(3, 1));
}

int ParseTimeText(std::string_view text) {
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // The length test must come first, because the indexes below reach 5. Characters after the sixth
  // are ignored.
  if (text.size() < 6 || isDigit(text[1]) || isDigit(text[4])) return 0;
  // Dropping the separators lets "1.23.4" be read as 600 + 234 = 834.
  const std::string secTenths{text[2], text[3], text[5]};
  return StrToIntZ(text.substr(0, 1)) * 600 + StrToIntZ(secTenths);
}

std::string FormatTime10(int tenths, int style) {
  if (tenths < 0 || tenths > 9999) return {};
  return FormatTimeUnits(tenths, 10, 1, style);
}

std::string FormatTime100(int style, double tenths) {
  // The limits apply to tenths, before scaling. Zero is in range and is written as a time, not as
  // dashes.
  if (tenths < 0 || tenths > 9999) return {};
  return FormatTimeUnits(std::lrint(tenths * 10), 100, 2, style);
}

std::string Last3FText(int tenths) {
  if (tenths == 0 || tenths >= 999) return "----";
  return StrFormat("%4.1f", tenths / 10.0);
}

}  // namespace zelq
