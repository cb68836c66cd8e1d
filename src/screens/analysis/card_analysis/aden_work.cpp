/*
 * Edits, calculates and loads the four free text fields that each runner carries in Work. Fields
 * are numbered 1 to 4 outside and 0 to 3 in the array. Replacing, bracketing, number extraction
 * and the loaders touch only the runners listed in Rows, while clearing by field number, measuring
 * and calculating go over all runners. Both loaders first index the shown runners by key or name,
 * then look up each line and hand its values to AssignWork, adding to the counts that
 * AdenWorkLoadReport puts into words.
 */
#include "screens/analysis/card_analysis/aden_work.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "foundation/blank_text.h"
#include "foundation/csv_fields.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_lines.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_regex.h"
#include "foundation/text_scan.h"
#include "foundation/year_window.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {
namespace {

// Does not check `k`; callers make sure that it is 1 to 4 first, since 0 would wrap round to a
// huge index.
std::string& WorkOf(TADen& d, int k) { return d.Work[static_cast<size_t>(k - 1)]; }

bool IsBlankWork(std::string_view text) { return TrimBlanks(text).empty(); }

std::string TwoDigits(int n) { return StrFormat("%2.2d", n); }

// The integer or decimal part of a value counts when it is a number above
// 0 or begins with "0".
bool CountsAsDigits(std::string_view part) {
  // The test for a leading "0" lets "0" and "00" count, whose value alone would not tell them from
  // text that is no number.
  return StrToIntZ(part) > 0 || (!part.empty() && part.front() == '0');
}

// The runner keys a loader matches: the runner key and the dated key
// (year, month and day, racecourse, race, horse number).
std::string AdenRunnerKey(const CardAnalysis& a, const TADen& d) {
  return AdenRaceKey(a, d) + TwoDigits(d.Umaban);
}
std::string AdenDatedKey(const CardAnalysis& a, const TADen& d) {
  return FullYearStr(a.YearYY) + d.MonthDay + d.Place + d.RaceNo + TwoDigits(d.Umaban);
}

// One line's key and values.
struct WorkLine {
  std::string key, v1, v2;
};

// The values go to the destination's fields when not empty.
bool AssignWork(TADen& d, int dest, const WorkLine& line) {
  bool done = false;
  // The single-field destinations are zero-based, so `dest` + 1 gives the field number; the two
  // pair destinations start at fields 1 and 3.
  const int first = dest == kAdenWork12 ? 1 : dest == kAdenWork34 ? 3 : dest + 1;
  if (!line.v1.empty()) {
    WorkOf(d, first) = line.v1;
    done = true;
  }
  if ((dest == kAdenWork12 || dest == kAdenWork34) && !line.v2.empty()) {
    WorkOf(d, first + 1) = line.v2;
    done = true;
  }
  // One result for both values: a runner that receives two fields still adds just 1 to the
  // assigned count.
  return done;
}

bool TwoValues(int dest) { return dest == kAdenWork12 || dest == kAdenWork34; }

std::string FieldAt(const std::vector<std::string>& f, size_t i) {
  return i < f.size() ? f[i] : std::string();
}

// The runner's name as the loader compares it: its first 18 bytes without
// spaces, with the tail for a given name of 19 bytes or more.
std::string LoaderName(const TADen& d, size_t givenLength) {
  std::string name = StripSpaces(d.Uma.UXName.view(), 36);
  // Callers pass 0 or 19 to choose the short or the long form. The limit must agree with the one
  // LoadAdenWorkByName uses to pick its name index, or long names would be looked up in the wrong
  // form.
  if (givenLength >= 19) name += d.NameTail;
  return name;
}

}  // namespace

std::string AdenWorkLabel(int k) { return SJ(u8"ワークデータ") + std::to_string(k); }

void ClearAdenWork(CardAnalysis& a, int k) {
  if (k < 1 || k > 4) return;
  for (TADen& d : a.Runners) WorkOf(d, k).clear();
}

void ClearAllAdenWork(CardAnalysis& a) {
  for (TADen& d : a.Runners)
    for (std::string& w : d.Work) w.clear();
}

std::string ReplaceAdenWork(CardAnalysis& a, int k, std::string_view search,
                            std::string_view replacement, bool regex, bool caseSensitive) {
  // An empty return means no error, and that includes a request ignored here; only a failed
  // replacement returns a text.
  if (k < 1 || k > 4 || IsBlankWork(search)) return {};
  // Every result first: a pattern that fails on any runner changes none.
  std::vector<std::pair<int, std::string>> results;
  // Runners with a blank field are passed over, so a pattern that matches empty text cannot fill
  // them.
  for (int i : a.Rows) {
    const std::string& text = a.Runners[static_cast<size_t>(i)].Work[static_cast<size_t>(k - 1)];
    if (IsBlankWork(text)) continue;
    ReplaceResult r = ReplaceText(search, text, replacement, regex, !caseSensitive);
    if (!r.error.empty()) return r.error;
    results.emplace_back(i, std::move(r.text));
  }
  for (auto& [i, text] : results) WorkOf(a.Runners[static_cast<size_t>(i)], k) = std::move(text);
  return {};
}

void BracketAdenWork(CardAnalysis& a, int k, int b) {
  if (k < 1 || k > 4 || b < 1 || b > 3) return;
  const std::string open = b == 1 ? SJ(u8"【") : b == 2 ? "(" : "[";
  const std::string close = b == 1 ? SJ(u8"】") : b == 2 ? ")" : "]";
  for (int i : a.Rows) {
    std::string& text = WorkOf(a.Runners[static_cast<size_t>(i)], k);
    // Blank fields stay blank instead of becoming an empty pair of brackets. Brackets already
    // there are not looked for, so a second run turns "(A)" into "((A))".
    if (!IsBlankWork(text)) text = open + text + close;
  }
}

void AdenWorkGetNum(CardAnalysis& a, int k) {
  if (k < 1 || k > 4) return;
  for (int i : a.Rows) {
    std::string& text = WorkOf(a.Runners[static_cast<size_t>(i)], k);
    // The scan result replaces the field whatever it is, so the rest of the original text is lost.
    text = std::string(TrimBlanks(ScanNumberText(TrimBlanks(text))));
  }
}

AdenWorkNumbers MeasureWorkNumbers(const CardAnalysis& a, int field) {
  AdenWorkNumbers n;
  if (field < 1 || field > 4) return n;
  bool negative = false;
  // Finds the widest whole part `p` and the most decimals `q` over all runners. For "-12.50" and
  // "3" it finds p = 2 and q = 2, and the minus sign then raises p to 3.
  for (const TADen& d : a.Runners) {
    std::string_view text = TrimBlanks(d.Work[static_cast<size_t>(field - 1)]);
    if (!text.empty() && text.front() == '-') {
      text.remove_prefix(1);
      negative = true;
    }
    if (text.empty()) continue;
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    if (CountsAsDigits(whole)) n.p = std::max(n.p, static_cast<int>(whole.size()));
    if (point == std::string_view::npos) continue;
    const std::string_view decimals = TrimBlanks(text.substr(point + 1));
    if (CountsAsDigits(decimals)) n.q = std::max(n.q, static_cast<int>(decimals.size()));
  }
  // Values such as ".5" have decimals but no whole part; one place is kept for the digit before
  // the point.
  if (n.q > 0 && n.p == 0) n.p = 1;
  // The sign is added once at the end, because the widest number and the negative one may belong
  // to different runners.
  if (n.p > 0 && negative) ++n.p;
  n.numeric = n.p > 0;
  return n;
}

void CalcAdenWork(CardAnalysis& a, int op) {
  if (op < 0 || op > 3) return;
  const AdenWorkNumbers n1 = MeasureWorkNumbers(a, 1), n2 = MeasureWorkNumbers(a, 2);
  // A field is numeric as soon as one runner has a number in it, so this stops the calculation
  // only when a whole field has none.
  if (!n1.numeric || !n2.numeric) return;
  // The result takes the larger number of decimals, plus one for a division or for a product of
  // two fields with decimals. With one decimal each, 1.5 x 2.5 is written as "3.75"; with whole
  // numbers, 7 / 2 is written as "3.5".
  int decimals = std::max(n1.q, n2.q);
  if (op == 2 && n1.q > 0 && n2.q > 0) ++decimals;
  if (op == 3) ++decimals;
  for (TADen& d : a.Runners) {
    const double x = StrToFloatZ(TrimBlanks(d.Work[0]));
    const double y = StrToFloatZ(TrimBlanks(d.Work[1]));
    std::string& out = d.Work[2];
    // Dividing by zero empties field 3, so no result from an earlier calculation is left standing
    // there.
    if (op == 3 && y == 0) {
      out.clear();
      continue;
    }
    const double r = op == 0 ? x + y : op == 1 ? x - y : op == 2 ? x * y : x / y;
    if (!std::isfinite(r)) {
      out.clear();
      continue;
    }
    // Whole results round halves to even, as the default rounding mode does.
    out = decimals == 0 ? StrFormat("%.0f", std::nearbyint(r)) : StrFormat("%.*f", decimals, r);
    // A product such as 0 x -5 is negative zero in floating point and would be printed with its
    // sign.
    if (out == "-0") out = "0";
  }
}

std::string AdenWorkDestText(int dest) {
  switch (dest) {
    case kAdenWork12:
      return "1+2";
    case kAdenWork34:
      return "3+4";
    case kAdenField1:
      return SJ(u8"１");
    case kAdenField2:
      return SJ(u8"２");
    case kAdenField3:
      return SJ(u8"３");
    case kAdenField4:
      return SJ(u8"４");
    default:
      return {};
  }
}

// Counts filled fields, not runners: with "1+2" a runner can add 2. For "3+4" only field 3 is
// looked at.
int CountAdenWorkDest(const CardAnalysis& a, int dest) {
  int n = 0;
  for (int i : a.Rows) {
    const TADen& d = a.Runners[static_cast<size_t>(i)];
    if (dest == kAdenWork12) {
      n += !IsBlankWork(d.Work[0]) + !IsBlankWork(d.Work[1]);
    } else if (dest == kAdenWork34) {
      n += !IsBlankWork(d.Work[2]);
    } else if (dest >= kAdenField1 && dest <= kAdenField4) {
      n += !IsBlankWork(d.Work[static_cast<size_t>(dest)]);
    }
  }
  return n;
}

void ClearAdenWorkDest(CardAnalysis& a, int dest, bool byRaceId) {
  for (int i : a.Rows) {
    TADen& d = a.Runners[static_cast<size_t>(i)];
    if (dest == kAdenWork12) {
      d.Work[0].clear();
      d.Work[1].clear();
    } else if (dest == kAdenWork34) {
      d.Work[2].clear();
      // Field 4 is emptied along with field 3 only when `byRaceId` is set; otherwise its text
      // stays.
      if (byRaceId) d.Work[3].clear();
    } else if (dest >= kAdenField1 && dest <= kAdenField4) {
      d.Work[static_cast<size_t>(dest)].clear();
    }
  }
}

AdenWorkLoad LoadAdenWorkByRaceId(CardAnalysis& a, const std::vector<std::string>& lines,
                                  int dest) {
  AdenWorkLoad r;
  // The shown runners with a bracket by both of their keys.
  std::unordered_map<std::string, std::vector<int>> byKey;
  for (int i : a.Rows) {
    const TADen& d = a.Runners[static_cast<size_t>(i)];
    // Runners without a bracket number are left out of the index, so no line can reach them.
    if (d.Waku == 0) continue;
    byKey[AdenRunnerKey(a, d)].push_back(i);
    byKey[AdenDatedKey(a, d)].push_back(i);
  }
  std::vector<std::string> f;
  for (const std::string& text : lines) {
    SplitCsvLine(text, f);
    // The key may stand in any column the search accepts; the values are taken from the one or two
    // columns after it.
    const int j = FindRaceKeyLine(f, 1, false);
    if (j < 0) continue;
    WorkLine line;
    line.key = UpperCaseSjis(f[static_cast<size_t>(j)]);
    // The prefix must go before the lengths are tested: an 18-character ID is recognised by its
    // size alone. Upper-casing comes earlier still, so "rx" is removed too.
    if (line.key.starts_with("RX")) line.key.erase(0, 2);
    line.v1 = FieldAt(f, static_cast<size_t>(j) + 1);
    if (TwoValues(dest)) line.v2 = FieldAt(f, static_cast<size_t>(j) + 2);
    if (line.v1.empty() && line.v2.empty()) continue;
    if (line.key.size() == 18) line.key = RaceIdToRaceKey(line.key);
    // What remains must have the length of one of the two indexed forms, 14 for the dated key or
    // 10 for the runner key; the shorter one must also pass as a race key.
    if (line.key.size() != 14 && !(line.key.size() == 10 && IsRaceKey(line.key))) continue;
    // Counted before the lookup, so `read` includes usable lines whose runner is not shown.
    ++r.read;
    const auto it = byKey.find(line.key);
    if (it == byKey.end()) continue;
    // One line can serve several runners with the same key, so `assigned` may exceed `read`. When
    // several lines name the same runner, the last value that is not empty stays.
    for (int i : it->second)
      r.assigned += AssignWork(a.Runners[static_cast<size_t>(i)], dest, line);
  }
  return r;
}

AdenWorkLoad LoadAdenWorkByName(CardAnalysis& a, const std::vector<std::string>& lines, int dest,
                                bool tab) {
  AdenWorkLoad r;
  // The shown runners by their key and by both forms of their name, built
  // once: comparing every runner for every line is the square of a long
  // file over a week's runners.
  std::unordered_map<std::string, std::vector<int>> byKey, byName, byLongName;
  for (int i : a.Rows) {
    const TADen& d = a.Runners[static_cast<size_t>(i)];
    const std::string_view code = TrimBlanks(d.Uma.UXCode.view());
    // Runners without a numeric code or without a name cannot be found by this loader, not even by
    // the one of the two they have.
    if (StrToIntZ(code) == 0 || IsBlankWork(d.Uma.UXName.view())) continue;
    byKey[std::string(code)].push_back(i);
    byName[LoaderName(d, 0)].push_back(i);
    byLongName[LoaderName(d, 19)].push_back(i);
  }
  std::vector<std::string> f;
  for (const std::string& text : lines) {
    if (SplitCsvLine(text, f, tab) < 2) continue;
    f[0] = UpperCaseSjis(TrimBlanks(f[0]));
    // A line that starts with a semicolon is taken as a remark and skipped.
    if (f[0].starts_with(";")) continue;
    WorkLine line;
    const size_t digits = LeadingDigits(f[0]).size();
    bool byHorseKey = false;
    // The first column is read as a horse key when it has the prefix or exactly 8 or 10 leading
    // digits. Such a line is never tried as a name afterwards, even if its key turns out unusable.
    if (f[0].starts_with("UX") || digits == 8 || digits == 10) {
      std::string key(StripIdPrefix(f[0]));
      // Ten digits are cut to the 8 used in the index by dropping the first two: 2015104321
      // becomes 15104321.
      if (key.size() == 10) key = key.substr(2);
      line.key = key;
      line.v1 = f[1];
      // On lines with a horse key a second value is taken for fields 1 and 2 only, so "3+4" fills
      // just field 3 here.
      if (dest == kAdenWork12) line.v2 = FieldAt(f, 2);
      if (line.key.size() != 8 || (line.v1.empty() && line.v2.empty())) continue;
      byHorseKey = true;
    } else {
      // The first column that is a katakana word is the name, after one leading "$" or "*" is
      // dropped. The loop stops before the last column, so a value column always follows the name.
      for (size_t i = 0; i + 1 < f.size(); ++i) {
        std::string name = StripSpaces(f[i], 255);
        if (name.starts_with("$") || name.starts_with("*")) name.erase(0, 1);
        if (!IsKatakanaWord(name)) continue;
        line.key = StripSpaces(name, 36);
        line.v1 = f[i + 1];
        if (TwoValues(dest)) line.v2 = FieldAt(f, i + 2);
        break;
      }
      if (line.key.empty()) continue;
    }
    ++r.read;
    // A name of 19 bytes or more is compared with the long form that includes the name tail, a
    // shorter one with the plain form.
    const auto& index = byHorseKey ? byKey : line.key.size() >= 19 ? byLongName : byName;
    const auto it = index.find(line.key);
    if (it == index.end()) continue;
    for (int i : it->second)
      r.assigned += AssignWork(a.Runners[static_cast<size_t>(i)], dest, line);
  }
  return r;
}

std::string AdenWorkLoadReport(const AdenWorkLoad& r) {
  // With nothing assigned, the number of lines read is still shown, which tells a file without
  // usable lines from one whose horses are not on the card.
  if (r.assigned == 0)
    return StrFormat(SJ(u8"登録可能ワークデータが見つかりませんでした.(%1d)").c_str(), r.read);
  return StrFormat(SJ(u8"読み込み %1d 件中 %1d 件の該当するワークデータを登録しました.").c_str(),
                   r.read, r.assigned);
}

}  // namespace zelq
