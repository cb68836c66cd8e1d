#include "foundation/path_standins.h"

#include <cstdio>

#include "foundation/cp932.h"
#include "foundation/date_checks.h"
#include "foundation/number_parse.h"
#include "foundation/year_window.h"

namespace zelq::standin {
namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

std::string StepDay(std::string_view date6, int step) {
  if (date6.size() < 6) return {};
  int y = FullYear(date6);
  int m = StrToIntZ(date6.substr(2, 2));
  int d = StrToIntZ(date6.substr(4, 2));
  if (m < 1 || m > 12 || d < 1) return {};
  if (d > DaysIn(y, m)) d = DaysIn(y, m);
  d += step;
  if (d < 1) {
    if (--m < 1) m = 12, --y;
    d = DaysIn(y, m);
  } else if (d > DaysIn(y, m)) {
    d = 1;
    if (++m > 12) m = 1, ++y;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02d%02d", y % 100, m, d);
  return text;
}

}  // namespace

int WeekdayNumOfDate6(std::string_view date6) {
  if (!IsDate6(date6)) return 0;
  int y = FullYear(date6);
  int m = StrToIntZ(date6.substr(2, 2));
  const int d = StrToIntZ(date6.substr(4, 2));
  if (d < 1 || d > DaysIn(y, m)) return 0;
  if (m < 3) m += 12, --y;
  const int h = (d + 13 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400) % 7;  // 0 Saturday
  return (h + 5) % 7 + 1;
}

std::string NextDayYymmdd(std::string_view date6) { return StepDay(date6, 1); }
std::string PrevDayYymmdd(std::string_view date6) { return StepDay(date6, -1); }

std::string ZenkakuToHankakuN(std::string_view text, size_t limit) {
  if (text.size() <= 1) return std::string(text);
  std::string out;
  for (size_t i = 0; i + 1 < text.size() + 1 && i < text.size() && out.size() < limit; i += 2) {
    const unsigned char a = text[i];
    const unsigned char b = i + 1 < text.size() ? text[i + 1] : 0;
    if (a == 0x82 && b >= 0x60 && b <= 0x79) {
      out += static_cast<char>('A' + b - 0x60);
    } else if (a == 0x82 && b >= 0x81 && b <= 0x9A) {
      out += static_cast<char>('a' + b - 0x81);
    } else if (a == 0x82 && b >= 0x4F && b <= 0x58) {
      out += static_cast<char>('0' + b - 0x4F);
    } else if (a == 0x81 && b == 0x40) {
      continue;
    } else {
      out += static_cast<char>(a);
      if (i + 1 < text.size()) out += static_cast<char>(b);
    }
  }
  return out;
}

std::string StripSpaces(std::string_view text, size_t limit) {
  std::string out;
  for (size_t i = 0; i < text.size() && out.size() < limit;) {
    if (i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0x81 &&
        static_cast<unsigned char>(text[i + 1]) == 0x40) {
      i += 2;
      continue;
    }
    if (text[i] != ' ') out += text[i];
    ++i;
  }
  return out;
}

void ReplaceFirst(std::string& text, std::string_view sought, std::string_view replacement) {
  if (sought.empty()) return;
  for (size_t i = 0; i < text.size(); i += SjisCharLen(text, i)) {
    if (std::string_view(text).substr(i, sought.size()) == sought) {
      text.replace(i, sought.size(), replacement);
      return;
    }
  }
}

}  // namespace zelq::standin
