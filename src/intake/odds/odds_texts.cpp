/*
 * Turns odds data into short display texts: a source code becomes a caption, a timing stamp
 * becomes a clock time or a fixed word, and a real-number odds value becomes a fixed-width number.
 * The functions keep no state apart from the caption table, which is built on first use. The two
 * timing functions share the clock helper, and the three widest capped formats share the capping
 * helper.
 */
#include "intake/odds/odds_texts.h"

#include <array>

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

namespace {

// Names of the codes 0 to 22, as the odds menus caption them.
const std::array<std::string, 23>& SourceNames() {
  // An entry's position is its source code, so entries must keep their order. Entry 6 also serves
  // as the answer for codes outside the table.
  static const std::array<std::string, 23> names = {
      SJ(u8"データ無し"),         SJ(u8"DataLab票数"),
      SJ(u8"DataLab速報"),        SJ(u8"DataLab時系列"),
      SJ(u8"PAT Win95/98"),       SJ(u8"PAT for WIN"),
      SJ(u8"不明"),               SJ(u8"MJHodds形式"),
      SJ(u8"FHWARS会議室ログ"),   SJ(u8"FHRACE掲示板ログ"),
      SJ(u8"ZELQ CSV形式オッズ"), SJ(u8"KOL確定オッズ"),
      SJ(u8"KOL予想オッズ"),      SJ(u8"FKEIBADO会議室ログ"),
      SJ(u8"IPAT"),               SJ(u8"PAT V50"),
      SJ(u8"PAT V60"),            SJ(u8"指定時系列オッズ"),
      SJ(u8"指定時系列オッズ[ PART 1 ]"), SJ(u8"指定時系列オッズ[ PART 2 ]"),
      SJ(u8"指定時系列オッズ[ PART 3 ]"), SJ(u8"指定時系列オッズ[ PART 4 ]"),
      SJ(u8"Data Lab時系列"),
  };
  return names;
}

// "hh:mm" of characters 2-5 of a timing text.
std::string ClockText(std::string_view timing) {
  // The text must not be empty, since substr(1) would then throw; both callers return early for
  // that. "01530" gives "15:30", and a short text is filled with blanks.
  std::string t(timing.substr(1, 4));
  t.resize(4, ' ');
  return t.substr(0, 2) + ":" + t.substr(2, 2);
}

// The cap is tested before formatting because the printf width is a minimum: 10000 with "%6.1f"
// would take seven characters.
std::string Capped(const char* format, double odds, double cap, const char* capText) {
  return odds >= cap ? std::string(capText) : StrFormat(format, odds);
}

}  // namespace

const std::string& OddsSourceName(int code) {
  if (code >= 0 && code < static_cast<int>(SourceNames().size())) return SourceNames()[code];
  return SourceNames()[6];
}

std::string OddsTimingName(std::string_view timing) {
  if (timing.empty()) return {};
  switch (timing[0]) {
    case '0': return ClockText(timing) + SJ(u8"現在");
    case '1': return ClockText(timing) + SJ(u8"発走");
    case '6': return ClockText(timing) + SJ(u8"前日");
    case '4': return SJ(u8"確定");
    case '5': return SJ(u8"予想ｵｯｽﾞ");
    case '7': return SJ(u8"前売最終");
    case '8': return SJ(u8"発走10分前");
    case '9': return SJ(u8"推定ｵｯｽﾞ");
    default: return "??:??";
  }
}

std::string OddsTimingNameShort(std::string_view timing) {
  if (timing.empty()) return {};
  switch (timing[0]) {
    case '0': return std::string(" ").append(ClockText(timing));
    case '1': return ClockText(timing) + SJ(u8"発");
    case '6': return ClockText(timing) + SJ(u8"前");
    case '4': return SJ(u8" 確定");
    case '5': return SJ(u8"予想ｵｯｽﾞ");
    case '7': return SJ(u8"前売終");
    case '8': return SJ(u8"10分前");
    case '9': return SJ(u8"推定ｵｯｽﾞ");
    default: return " ??:??";
  }
}

std::string FormatOdds5(double odds) {
  if (odds < 1) return {};
  // From 1000 on the decimal is dropped to stay within five characters, so 1234.5 becomes " 1234".
  if (odds < 1000) return StrFormat("%5.1f", odds);
  return StrFormat("%5d", static_cast<int>(odds));
}

std::string FormatOdds6(double odds) {
  return odds < 1.0 ? std::string() : Capped("%6.1f", odds, 10000, "9999.9");
}

std::string FormatOdds7(double odds) {
  return odds <= 0 ? std::string() : Capped("%7.1f", odds, 100000, "99999.9");
}

std::string FormatOdds8(double odds) {
  return odds <= 0 ? std::string() : Capped("%8.1f", odds, 1000000, "999999.9");
}

std::string FormatOdds9(double odds) { return odds <= 0 ? std::string() : StrFormat("%9.1f", odds); }

}  // namespace zelq
