/*
 * Turns the text of the rate table into three row lists and answers questions about a race from
 * them. Parse cuts the text into lines and hands each to ParseLine, which appends to the rate,
 * sale or special list; only the rate rows are then sorted, so sale and special rows keep the
 * order of the text. After that the table is only read: BaseRate walks the sorted rates, IsSold
 * the sale rows, and FindSpecial and FindTagged return the first special row that passes Matches.
 */
#include "intake/odds/payout_rate_table.h"

#include <algorithm>

#include "foundation/data_path_parts.h"
#include "foundation/date_checks.h"
#include "foundation/number_parse.h"

namespace zelq {

namespace {

// A letter's position is its column, in the order RateColumn uses: "T" is column 0 and "5" is
// column 8, bet code 50.
constexpr std::string_view kBetLetters = "TFWUKRSV5";

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// "*" (empty list) or numbers joined by ","; false for anything else.
bool NumberList(std::string_view text, std::vector<int>& out) {
  out.clear();
  if (text == "*") return true;
  size_t start = 0;
  // "<=" lets the part after the last comma be checked too. "1,10" gives 1 and 10, then start
  // passes the end and the loop stops.
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view n = text.substr(start, comma - start);
    if (!paths::AllDigits(n) || n.size() > 2) return false;
    out.push_back(StrToIntZ(n));
    start = comma + 1;
  }
  return true;
}

// An empty list stands for no limit, so it holds every value.
bool Contains(const std::vector<int>& list, int value) {
  return list.empty() || std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

int RateColumn(int betCode) {
  if (betCode >= 0 && betCode <= 7) return betCode;
  return betCode == 50 ? 8 : -1;
}

const PayoutRateTable& PayoutRateTable::Builtin() {
  static const PayoutRateTable table = Parse(PayoutRateTableText());
  return table;
}

PayoutRateTable PayoutRateTable::Parse(std::string_view text, std::vector<int>* badLines) {
  PayoutRateTable table;
  int number = 0;
  while (!text.empty()) {
    // Blank and comment lines are counted too, so the numbers in badLines match the lines of the
    // text.
    ++number;
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    line = line.substr(0, std::min(line.find('#'), line.size()));
    // ParseLine reads the first word unchecked, so a line without words must not reach it.
    if (Words(line).empty()) continue;
    if (!table.ParseLine(line) && badLines) badLines->push_back(number);
  }
  // Stable, so of two rows with the same start date the later one in the text stays last and wins
  // in BaseRate.
  std::stable_sort(table.rates_.begin(), table.rates_.end(),
                   [](const Rate& a, const Rate& b) { return a.from < b.from; });
  return table;
}

// A row joins its list only after all its words have passed, so a refused line leaves the table as
// it was.
bool PayoutRateTable::ParseLine(std::string_view line) {
  const std::vector<std::string_view> w = Words(line);
  if (w[0] == "rate" && w.size() == 2 + kRateColumns && IsDate8(w[1])) {
    Rate r;
    r.from = w[1];
    for (int i = 0; i < kRateColumns; ++i) {
      if (!paths::AllDigits(w[2 + i])) return false;
      r.rates[i] = StrToIntZ(w[2 + i]);
    }
    rates_.push_back(r);
    return true;
  }
  if (w[0] == "sale" && w.size() >= 3 && w.size() <= 5 && w[1].size() == 1 &&
      kBetLetters.find(w[1][0]) != std::string_view::npos && IsDate8(w[2])) {
    Sale s;
    s.column = static_cast<int>(kBetLetters.find(w[1][0]));
    s.from = w[2];
    if (w.size() >= 4 && !NumberList(w[3], s.places)) return false;
    if (w.size() == 5 && (!NumberList(w[4], s.races) || s.races.empty())) return false;
    // "*" as the last word is refused: a sale without limits is written with three words. It is
    // accepted for the places when a race list follows.
    if (w.size() == 4 && s.places.empty()) return false;
    sales_.push_back(s);
    return true;
  }
  if (w[0] != "special" || w.size() != 10 || !IsDate8(w[1]) || !IsDate8(w[2])) return false;
  Special s;
  s.from = w[1];
  s.to = w[2];
  if (!NumberList(w[3], s.places) || !NumberList(w[4], s.races) || !NumberList(w[6], s.kinds)) {
    return false;
  }
  // The word is kept whole and each of its characters is one grade code.
  if (w[5] != "*") s.grades = w[5];
  for (char c : w[7]) {
    if (c == '*') {
      std::fill(std::begin(s.bets), std::end(s.bets), true);
    } else if (kBetLetters.find(c) != std::string_view::npos) {
      s.bets[kBetLetters.find(c)] = true;
    } else {
      return false;
    }
  }
  const std::string_view raise = w[8];
  if (raise.size() < 2 || (raise[0] != '+' && raise[0] != '=') || !paths::AllDigits(raise.substr(1))) {
    return false;
  }
  // "=200" replaces the base rate by 200, "+50" adds 50 to it.
  s.setRate = raise[0] == '=';
  s.raise = StrToIntZ(raise.substr(1));
  const std::string_view tag = w[9];
  if (tag.size() != 1 || std::string_view("P1234567-").find(tag[0]) == std::string_view::npos) {
    return false;
  }
  s.tag = tag[0];
  specials_.push_back(std::move(s));
  return true;
}

int PayoutRateTable::BaseRate(int column, std::string_view date8) const {
  if (column < 0 || column >= kRateColumns || !IsDate8(date8)) return 0;
  int rate = 0;
  for (const Rate& r : rates_) {
    // Dates as "yyyymmdd" compare as text in date order. With rows from 20050101 and 20080101,
    // 20070601 stops at the second and keeps the first one's rate.
    if (date8 < std::string_view(r.from)) break;
    rate = r.rates[column];
  }
  return rate;
}

bool PayoutRateTable::IsSold(int column, const RaceFacts& race) const {
  bool any = false;
  for (const Sale& s : sales_) {
    if (s.column != column) continue;
    // Set before the limits are tested: a column with no sale rows at all counts as sold, one
    // whose rows all fail does not.
    any = true;
    if (!Contains(s.places, race.place) || !Contains(s.races, race.race)) continue;
    // Without the date only a year after the line's start is sure.
    if (race.date8.empty() ? race.year > StrToIntZ(std::string_view(s.from).substr(0, 4))
                           : race.date8 >= s.from) {
      return true;
    }
  }
  return !any;
}

bool PayoutRateTable::Matches(const Special& s, const RaceFacts& race) {
  // Both end dates belong to the period.
  if (race.date8.empty() || race.date8 < s.from || race.date8 > s.to) return false;
  if (!s.places.empty() && (race.place == 0 || !Contains(s.places, race.place))) return false;
  if (!s.races.empty() && (race.race == 0 || !Contains(s.races, race.race))) return false;
  if (!s.kinds.empty() && (race.raceKind == 0 || !Contains(s.kinds, race.raceKind))) return false;
  return s.grades.empty() || (race.grade != '\0' && race.grade != ' ' &&
                              s.grades.find(race.grade) != std::string::npos);
}

const PayoutRateTable::Special* PayoutRateTable::FindSpecial(const RaceFacts& race,
                                                             int column) const {
  for (const Special& s : specials_) {
    // The order of the rows decides where periods overlap, so a narrower row must stand above a
    // wider one. A column that is not negative must be below kRateColumns, as it indexes bets. The
    // pointer is into the table and lives no longer than it.
    if ((column < 0 || s.bets[column]) && Matches(s, race)) return &s;
  }
  return nullptr;
}

const PayoutRateTable::Special* PayoutRateTable::FindTagged(const RaceFacts& race,
                                                            std::string_view tags) const {
  for (const Special& s : specials_) {
    // The row's bet types play no part here, unlike in FindSpecial.
    if (tags.find(s.tag) != std::string_view::npos && Matches(s, race)) return &s;
  }
  return nullptr;
}

}  // namespace zelq
