/*
 * Builds output file names by replacing "%" macros in a template with parts of a race key and date
 * or with a horse's data. Both template functions put in the folders first, return early once no
 * "%" is left, and then work through their macros one after another on the same text. Data values
 * go through the caller's MacroValueRule, while folder paths skip it. A macro without usable data
 * either stays as typed or is given an empty value, depending on the macro. LastPathPart is
 * separate and cuts a path down to its last part.
 */
#include "foundation/output_name_templates.h"

#include "foundation/shared_state.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/cp932.h"
#include "foundation/date_checks.h"
#include "foundation/day_numbers.h"
#include "foundation/folder_path.h"
#include "foundation/horse_codes.h"
#include "foundation/meeting_area.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/racecourse.h"
#include "foundation/safe_name.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "foundation/weekdays.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

// "%" is never the second byte of a code page 932 character, so a plain byte search finds only
// real percent signs.
bool HasPercent(const std::string& s) { return s.find('%') != std::string::npos; }

// Bytes pos (1-based) to pos + len - 1, as far as the text reaches.
std::string_view Cut(std::string_view text, size_t pos, size_t len) {
  // substr throws for a start past the end, so such a start gives an empty view instead; Cut("ab",
  // 2, 5) gives "b".
  return pos - 1 < text.size() ? text.substr(pos - 1, len) : std::string_view();
}

class Expander {
 public:
  Expander(std::string_view tmpl, MacroValueRule rule) : typed_(tmpl), text_(tmpl), rule_(rule) {}

  // "%FD" and "%FP": the folders themselves, not data.
  void PutFolders() {
    const SharedState& v = Shared();
    // The paths bypass the rule, which could alter their separators. Without the closing backslash
    // the template writes its own, as in %FD\name.
    ReplaceAllCI(text_, "%FD", RemoveBackslash(v.VelmorDir));
    ReplaceAllCI(text_, "%FP", RemoveBackslash(v.ProgramDir));
  }
  void Put(std::string_view macro, std::string_view value) {
    ReplaceAllCI(text_, macro, rule_(value));
  }
  // Digit groups kept apart by the macro's own "/".
  void PutGroups(std::string_view macro, std::initializer_list<std::string_view> groups) {
    std::string value;
    bool first = true;
    for (const std::string_view g : groups) {
      if (!first) value.push_back('/');
      // The rule sees each group alone, so it cannot touch the "/" between them.
      value += rule_(g);
      first = false;
    }
    ReplaceAllCI(text_, macro, value);
  }
  // Whether the template as typed holds the macro (some macros are looked for
  // only then).
  bool Typed(std::string_view macro) const {
    // Searches the untouched template, so text put in for an earlier macro does not count.
    return FindTextCI(typed_, macro) != std::string::npos;
  }
  bool Done() const { return !HasPercent(text_); }
  std::string Take() { return std::move(text_); }

 private:
  std::string typed_;
  std::string text_;
  MacroValueRule rule_;
};

// Each digit as one full-width digit.
std::string FullWidthEach(std::string_view digits) {
  std::string out;
  for (const char c : digits) out += ZenkakuNum2(StrToIntZ(std::string_view(&c, 1)));
  return out;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Three(std::string_view letters, int index) {
  // The index counts from 0: 2 starts at byte 7 of the month table and gives "mar".
  return Cut(letters, static_cast<size_t>(3 * index + 1), 3);
}

// The four forms of a meeting number or day of the meeting.
void PutCodeChar(Expander& e, char letter, char c) {
  std::string m = {'%', letter, '1'};
  e.Put(m, std::string(1, Lower(c)));
  m[2] = '2';
  e.Put(m, ZenkakuNum2(Base36Digit(c)));
  m[2] = '3';
  e.Put(m, CodeCharToNumStr(c));
  m[2] = '4';
  e.Put(m, std::to_string(Base36Digit(c)));
}

// The racing week of %W1 (YYMMDD a valid date).
int RacingWeek(std::string_view yy, std::string_view mm, std::string_view dd, char dayCode) {
  // Early January counts by the day of the meeting, two days to a week: days 1 and 2 give week 1,
  // days 3 and 4 week 2. The string comparison works because both sides have two digits.
  if (mm == "01" && dd < "17") return (Base36Digit(dayCode) - 1) / 2 + 1;
  const std::string yy2(yy);
  const int d = DateNumYymmdd(yy2 + std::string(mm) + std::string(dd)) - DateNumYymmdd(yy2 + "0101");
  const int y = FullYear(yy);
  // Position of the weekday of 5 January in 金 木 水 火 月 日 土.
  static const std::string kOrder = SJ(u8"金木水火月日土");
  const std::string w = WeekdayOfMmdd(y, "0105");
  int k = 0;
  for (int i = 0; i < 7 && !w.empty(); ++i) {
    // Each kanji takes two bytes in code page 932, hence the step of 2. k becomes 1 for Friday up
    // to 7 for Saturday, the number of days from 5 January to the next Saturday, and stays 0
    // without a weekday.
    if (kOrder.compare(static_cast<size_t>(2 * i), 2, w) == 0) k = i + 1;
  }
  // d is 0 on 1 January. If 5 January is a Friday, k is 1 and 27 January has d = 26, so 23 / 7 + 2
  // gives week 5. From 17 January d is at least 16 and k at most 7, so the division never meets a
  // negative number.
  return (d - k - 2) / 7 + 2 + (y == 2002 ? 1 : 0);
}

constexpr std::string_view kRomanNames[] = {
    "",         "sapporo",   "hakodate",  "fukushima", "niigata",    "tokyo",    "nakayama",
    "chukyo",   "kyoto",     "hanshin",   "kokura",    "",           "",         "",
    "",         "",          "",          "",          "",           "",         "",
    "",         "",          "",          "",          "",           "",         "",
    "",         "",          "monbetsu",  "kitami",    "iwamizawa",  "obihiro",  "asahikawa",
    "morioka",  "mizusawa",  "kamiyama",  "sanjo",     "ashikaga",   "utsunomiya", "takasaki",
    "urawa",    "funabashi", "ooi",       "kawasaki",  "kanazawa",   "kasamatsu", "nagoya",
    "",         "sonoda",    "himeji",    "masuda",    "fukuyama",   "kouchi",   "saga",
    "arao",     "nakatsu",   "sapporo",   "hakodate",  "niigata",    "chukyo"};
// Place numbers 0 to 61 index the table, and the range check for %PN relies on this size.
static_assert(std::size(kRomanNames) == 62);

void PutPlaceMacros(Expander& e, std::string_view raceKey, int p) {
  const std::string_view code = Cut(raceKey, 1, 2);
  e.Put("%P1", PlaceLetter(p));
  e.Put("%P2", PlaceName(p));
  e.Put("%P3", Cut(raceKey, 2, 1));
  e.Put("%P4", code);
  e.Put("%P5", StrFormat("%1x", p));
  const std::string alt = AltPlaceCode(code);
  e.Put("%P6", alt);
  // Places 1 to 10 pick a character by position, so 1 gives "8" and 10 gives "3"; other places
  // repeat %P6.
  e.Put("%P7", (p >= 1 && p <= 10) ? std::string(1, "8967452013"[p - 1]) : alt);
  if (const int site = LocalRacingSiteCode(code); site != 0) e.Put("%P8", StrFormat("%2.2d", site));
  // The area indexes both letter strings and so must lie within 0 to 3; 1 gives "2", "w" and "W".
  const auto area = static_cast<size_t>(RaceKeyArea(raceKey, {}));
  e.Put("%P9", std::to_string(area + 1));
  e.Put("%PB", std::string(1, "ewlu"[area]));
  e.Put("%PC", std::string(1, "EWLU"[area]));
  e.Put("%PN", (p >= 1 && p <= 61) ? kRomanNames[p] : std::string_view());
}

}  // namespace

std::string SafeMacroValue(std::string_view value) {
  return value.empty() ? std::string() : SafePathComponent(value);
}

std::string OutputFileNameTemplate(std::string_view tmpl, std::string_view raceKey,
                                   std::string_view mmdd, int trackCode, int distance,
                                   MacroValueRule rule) {
  Expander e(tmpl, rule);
  e.PutFolders();
  // Without a race key only the folders are filled in; even the date macros stay as typed.
  if (TrimView(raceKey).empty() || e.Done()) return e.Take();

  // A key "05241811" splits into place 05, year 24, K "1", N "8" and race 11.
  const std::string_view yy = Cut(raceKey, 3, 2), rr = Cut(raceKey, 7, 2);
  const std::string_view mm = Cut(mmdd, 1, 2), dd = Cut(mmdd, 3, 2);
  const std::string_view k = Cut(raceKey, 5, 1), n = Cut(raceKey, 6, 1);
  const int p = StrToIntZ(Cut(raceKey, 1, 2));
  const int month = StrToIntZ(mm);

  // A macro whose part of the key or date is missing stays as typed.
  if (!yy.empty()) {
    e.Put("%Y1", yy);
    e.Put("%Y2", FullWidthEach(yy));
    e.Put("%Y3", StrFormat("%4d", FullYear(yy)));
    e.Put("%Y4", ZenkakuDigits(FullYear(yy)));
  }
  if (!mm.empty()) {
    e.Put("%M1", mm);
    e.Put("%M2", FullWidthEach(mm));
    e.Put("%M3", std::to_string(month));
    e.Put("%M4", (month >= 1 && month <= 12) ? Three("janfebmaraprmayjunjulaugsepoctnovdec", month - 1)
                                             : std::string_view());
  }
  if (!dd.empty()) {
    e.Put("%D1", dd);
    e.Put("%D2", FullWidthEach(dd));
    e.Put("%D3", std::to_string(StrToIntZ(dd)));
  }
  if (!k.empty()) PutCodeChar(e, 'K', k[0]);
  if (!n.empty()) {
    PutCodeChar(e, 'N', n[0]);
    const int v = Base36Digit(n[0]);
    e.Put("%N5", v == 0 ? "" : (v % 2 == 1 ? "sat" : "sun"));
  }
  if (!rr.empty()) {
    e.Put("%R1", rr);
    e.Put("%R2", FullWidthEach(rr));
    // Hexadecimal keeps races 10 to 15 to one character: 12 gives "c".
    e.Put("%R3", StrFormat("%1x", StrToIntZ(rr)));
  }

  if (e.Typed("%P")) PutPlaceMacros(e, raceKey, p);
  if (e.Done()) return e.Take();

  const std::string date6 = std::string(yy) + std::string(mm) + std::string(dd);
  if (!mm.empty()) {
    const std::string half = std::to_string((month - 1) / 6 + 1);
    e.Put("%H2", half);
    // %H1 differs from %H2 only for 30 June 2007, which it counts in the second half.
    if (e.Typed("%H1")) e.Put("%H1", date6 == "070630" ? "2" : half);
  }
  if (e.Typed("%PA")) {
    // A place outside 0 to 10 falls back to "non"; 5 gives "tok".
    e.Put("%PA", Three("nonsaphakfukniitoknakchukyohankok", (p >= 0 && p <= 10) ? p : 0));
  }
  if (e.Typed("%W1") && IsDate6(date6)) {
    e.Put("%W1", StrFormat("%2.2d", RacingWeek(yy, mm, dd, n.empty() ? '\0' : n[0])));
  }
  if (e.Typed("%W5") && IsDate6(date6)) {
    const int w = WeekdayNumOfDate6(date6);
    e.Put("%W5", w >= 1 && w <= 7 ? Three("montuewedthufrisatsun", w - 1) : std::string_view());
  }
  e.Put("%TC", StrFormat("%2.2d", trackCode));
  e.Put("%KY", StrFormat("%4.4d", distance));
  return e.Take();
}

std::string UmaOutputFileNameTemplate(std::string_view tmpl, const UmaTemplateData& horse,
                                      MacroValueRule rule) {
  Expander e(tmpl, rule);
  e.PutFolders();
  if (e.Done()) return e.Take();

  // TrimView gives a view into the temporary sum, so it is copied into a string within the same
  // statement.
  const std::string name(TrimView(StripSpaces(horse.UXName, 36) + horse.OUBamei2));
  e.Put("%DT", name);
  e.Put("%UN1", name);
  e.Put("%UN2", ZenkakuToHankaku(name));
  e.Put("%UN3", TrimView(ReplacedFirst(horse.OUBameiEng, "(JPN)", "")));

  // The registration number is empty for a key that is not 8 bytes; its
  // macros then stay as typed.
  const std::string ketto = UmaKeyToKettoNum(horse.UXCode);
  if (!ketto.empty()) e.Put("%UC1", ketto);
  e.Put("%UC2", horse.UXCode);
  if (!ketto.empty()) {
    // A number "2019104512" becomes "2019/1/045/12".
    e.PutGroups("%UC3", {Cut(ketto, 1, 4), Cut(ketto, 5, 1), Cut(ketto, 6, 3), Cut(ketto, 9, 2)});
    e.Put("%UY1", Cut(ketto, 1, 4));
  }
  const std::string_view year2 = Cut(horse.UXCode, 1, 2);
  e.Put("%UY2", year2);
  e.Put("%UY3", HankakuKanaToZenkaku(year2));
  e.Put("%US1", SexName(horse.UXSex));
  e.Put("%US2", std::to_string(horse.UXSex));

  const std::string chok = StrFormat("%5.5d", horse.ChokCode);
  e.Put("%TR1", StripSpaces(horse.ChokName, 16));
  e.Put("%TR2", chok);
  // Relies on the zero padding above: code 1234 is "01234" and gives "012/34".
  e.PutGroups("%TR3", {Cut(chok, 1, 3), Cut(chok, 4, 2)});
  e.Put("%TS1", ShozokuName(horse.ChokArea));
  e.Put("%TS2", std::to_string(horse.ChokArea));

  // A code of 0 comes out as "00000000", not as an empty text.
  auto code8 = [](int32_t v) { return StrFormat("%8.8d", v); };
  auto code6 = [](int32_t v) { return StrFormat("%6.6d", v); };
  e.Put("%FA1", horse.OUFName);
  e.Put("%FA2", code8(horse.UXKtF1Code));
  e.Put("%MO1", horse.OUMName);
  e.Put("%MO2", code8(horse.UXKtM1Code));
  e.Put("%BM1", horse.OUMFName);
  e.Put("%BM2", code8(horse.OUMFCode));
  e.Put("%MM1", horse.OUMMName);
  e.Put("%MM2", code8(horse.UXKtM2Code));
  e.Put("%BR1", horse.OUBrdrName);
  e.Put("%BR2", code6(horse.UXBrdrCode));
  e.Put("%OW1", horse.OUOwnrName);
  e.Put("%OW2", code6(horse.UXOwnrCode));
  return e.Take();
}

std::string LastPathPart(std::string_view text) {
  const std::string_view t = TrimView(text);
  size_t start = 0;
  for (size_t i = 0; i < t.size();) {
    // Steps by whole characters, because the second byte of a code page 932 character can equal a
    // backslash. Text that ends in a separator gives an empty result.
    const size_t len = SjisCharLen(t, i);
    if (len == 1 && (t[i] == '/' || t[i] == ':' || t[i] == '\\')) start = i + 1;
    i += len;
  }
  return std::string(t.substr(start));
}

}  // namespace zelq
