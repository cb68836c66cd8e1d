/*
 * Writes the trio table, the trifecta table and the odds matrix of one race as separated text
 * lines. The two combination tables check their bet type, write a header, fill an empty list and
 * then turn each key into a line with TrioLine or TrifectaLine. Both line builders share the
 * helpers for the value column, the win shares and the names. The matrix has its own path, driven
 * by the column and row orders it is given. Odds are stored in tenths, with 0 treated as no odds
 * by the share and vote calculations.
 */
#include "screens/odds/odds_tables.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/combination_index.h"
#include "foundation/csv_fields.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_measures.h"
#include "intake/odds/payout_rates.h"
#include "intake/odds/sale_rules.h"

namespace zelq {
namespace {

// The result is in tenths of a percent, as TableValue expects: 738 is 73.8%. An unset grade is
// handed on as a blank instead of a NUL.
int TableReturnRate(std::string_view raceKey, const TOddsData& odds) {
  const char grade = odds.Grade == '\0' ? ' ' : odds.Grade;
  return IsSpecialRateRace(raceKey, grade, odds.RaceKind) ? 788 : 738;
}

std::string TableSuffix(int valueKind) {
  if (valueKind == kTableValueShare) return SJ(u8"(シェア)");
  if (valueKind == kTableValueVotes) return SJ(u8"(推定票数)");
  return {};
}

// The horse numbers of a combination key (characters 11-12, 13-14, 15-16).
std::array<int, 3> TableKeyHorses(const std::string& key) {
  std::array<int, 3> h{};
  // A key too short for a number leaves that horse 0, which WinShareTotal and TableName answer
  // with an empty text.
  for (size_t i = 0; i < 3; ++i) {
    const size_t at = 10 + 2 * i;
    if (at + 2 <= key.size()) h[i] = std::atoi(key.substr(at, 2).c_str());
  }
  return h;
}

// The index functions give a negative slot for a combination without a place in the table, and
// that reads as odds 0. There is no upper check, so `slot` must come from the index function that
// belongs to `values`.
int32_t TableAt(const int32_t* values, int slot) { return slot < 0 ? 0 : values[slot]; }

// The value column: the odds, the share of the pool, or the estimated votes.
std::string TableValue(int valueKind, int32_t stored, int rate, int64_t total) {
  if (valueKind == kTableValueShare) {
    // Share is the return rate divided by the odds. At rate 738, stored odds of 50 (5.0) give 73.8
    // / 5.0 = 14.8%.
    return stored > 0 ? StrFormat("%3.1f%%", rate / 10.0 / (stored / 10.0)) : std::string();
  }
  if (valueKind == kTableValueVotes) {
    if (stored <= 0 || total <= 0) return {};
    // The same share as a fraction, times the pool's votes: 738 / 100 / 50 is 0.1476, so a pool of
    // 100000 votes gives 14760.
    const double votes = rate / 100.0 / stored * static_cast<double>(total);
    return StrFormat("%1lld", static_cast<long long>(std::nearbyint(votes)));  // halves to even
  }
  // Missing odds print as 0.0 here, while the share and vote modes leave the field empty.
  return StrFormat("%3.1f", stored / 10.0);
}

std::string TanText(const TOddsData& odds, int h) { return StrFormat("%3.1f", odds.TanOdds[static_cast<size_t>(h)] / 10.0); }

std::string TableName(const std::vector<std::string>& names, int h) {
  return h >= 1 && h <= static_cast<int>(names.size()) ? names[static_cast<size_t>(h - 1)] : std::string();
}

// The summed win probabilities of three horses in percent; empty unless
// all three have win odds.
std::string WinShareTotal(const TOddsData& odds, const std::array<int, 3>& h) {
  double sum = 0;
  for (const int x : h) {
    // One horse without win odds empties the whole field, since a partial sum would look like a
    // complete one. Probabilities of 0.30, 0.20 and 0.10 give 60.0.
    if (x < 1 || x > OddsTableHorses(odds.RunnerCount) || odds.TanOdds[static_cast<size_t>(x)] <= 0) return {};
    sum += CalcWinProbability(odds, x);
  }
  return StrFormat("%3.1f", sum * 100);
}

// The titles must follow the order in which the line builders append fields: 15 common columns,
// then four more for TrioLine or one for TrifectaLine. A field added on one side needs its title
// on the other.
std::vector<std::string> TableHeader(const char8_t* betName, int valueKind, bool trio) {
  std::vector<std::string> f = {SJ(u8"順"), SJ(u8"目1"), SJ(u8"目2"), SJ(u8"目3"), detail::SjisFromU8(betName) + TableSuffix(valueKind),
                                SJ(u8"人気1"), SJ(u8"人気2"), SJ(u8"人気3"), SJ(u8"単シェア計"), SJ(u8"馬名1"),
                                SJ(u8"単勝1"), SJ(u8"馬名2"), SJ(u8"単勝2"), SJ(u8"馬名3"), SJ(u8"単勝3")};
  if (trio) {
    for (const char8_t* t : {u8"連人1", u8"連人2", u8"連人3", u8"３連単BOX"}) f.push_back(detail::SjisFromU8(t));
  } else {
    f.push_back(SJ(u8"３連複"));
  }
  return f;
}

// The combination keeps the key's order, but popularity, names and win odds are listed from the
// most popular horse down. For horses 3-7-12 ranked 5, 1 and 2, the ranks read 1, 2, 5 and the
// names are those of 7, 12 and 3.
std::string TrioLine(std::string_view raceKey, const TOddsData& odds, int p, const std::array<int, 3>& h, int valueKind,
                     int rate, const std::vector<std::string>& names, const std::string& sep) {
  const int32_t stored = TableAt(odds.SanrenpukuOdds.data(), SanrenpukuIndex(h[0], h[1], h[2]));
  std::string line = StrFormat("%1d", p) + sep + StrFormat("%1d", h[0]) + sep + StrFormat("%1d", h[1]) + sep +
                     StrFormat("%1d", h[2]) + sep;
  line += TableValue(valueKind, stored, rate, odds.TotalVotes[kBetSanrenpuku]) + sep;
  std::array<int, 3> ranks{};
  for (size_t i = 0; i < 3; ++i) {
    const int x = h[i];
    ranks[i] = x >= 1 && x <= kMaxOddsHorses ? odds.TanNinki[static_cast<size_t>(x)] : 0;
  }
  std::sort(ranks.begin(), ranks.end());
  for (const int r : ranks) line += StrFormat("%1d", r) + sep;
  line += WinShareTotal(odds, h);
  line += sep;
  for (const int r : ranks) {
    const int x = HorseAtWinRank(odds, r);
    if (x != 0) {
      line += TableName(names, x) + sep + TanText(odds, x) + sep;
    } else {
      // A rank without a horse still takes its two fields, so the later columns stay under their
      // titles.
      line += sep + sep;
    }
  }
  const bool umaren = IsUmarenSold(raceKey, odds.RunnerCount);
  // The popularity of the three pairs inside the trio, by quinella odds or, where quinella is not
  // sold, by bracket quinella. Sorting puts the most popular pair first, so the position does not
  // tell which pair it is.
  const auto pairRank = [&](int a, int b) { return umaren ? UmarenOddsRank(odds, a, b) : WakurenOddsRank(odds, a, b); };
  std::array<int, 3> pr = {pairRank(h[0], h[1]), pairRank(h[0], h[2]), pairRank(h[1], h[2])};
  std::sort(pr.begin(), pr.end());
  line += StrFormat("%3d", pr[0]) + sep + StrFormat("%3d", pr[1]) + sep + StrFormat("%3d", pr[2]) + sep;
  const double box = TrioOddsFromTrifecta(odds, h[0], h[1], h[2]);
  // The last field has no separator after it and stays empty when no trifecta box odds can be
  // worked out.
  if (box > 0) line += StrFormat("%3.1f", box);
  return line;
}

// Unlike TrioLine, nothing is sorted here: popularity, names and win odds stay in finishing order,
// first horse first.
std::string TrifectaLine(const TOddsData& odds, int p, const std::array<int, 3>& h, int valueKind, int rate,
                         const std::vector<std::string>& names, const std::string& sep) {
  const int32_t stored = TableAt(odds.SanrentanOdds.data(), SanrentanIndex(h[0], h[1], h[2]));
  std::string line = StrFormat("%1d", p) + sep + StrFormat("%1d", h[0]) + sep + StrFormat("%1d", h[1]) + sep +
                     StrFormat("%1d", h[2]) + sep;
  line += TableValue(valueKind, stored, rate, odds.TotalVotes[kBetSanrentan]) + sep;
  for (const int x : h) {
    line += StrFormat("%1d", x >= 1 && x <= kMaxOddsHorses ? odds.TanNinki[static_cast<size_t>(x)] : 0) + sep;
  }
  line += WinShareTotal(odds, h);
  line += sep;
  for (const int x : h) {
    if (x >= 1 && x <= kMaxOddsHorses) {
      line += TableName(names, x) + sep + TanText(odds, x) + sep;
    } else {
      line += sep + sep;
    }
  }
  // The trio odds of the same three horses, for comparison with the trifecta. Without trio odds
  // the field reads 0.0.
  const int32_t trio = TableAt(odds.SanrenpukuOdds.data(), SanrenpukuIndex(h[0], h[1], h[2]));
  line += StrFormat("%3.1f", trio / 10.0);
  return line;
}

}  // namespace

int WriteTrioTable(std::string_view raceKey, const TOddsData& odds, std::vector<std::string>& list, bool tab,
                   int valueKind, OutputTextFile& file, const std::vector<std::string>& names) {
  if ((odds.OddsFlags & kOddsSanrenpuku) == 0) return 0;
  const std::string sep = tab ? "\t" : ",";
  const int rate = TableReturnRate(raceKey, odds);
  file.WriteLine(JoinCsvFields(TableHeader(u8"３連複", valueKind, true), sep));
  if (list.empty()) {
    // The list is built into the caller's vector, which therefore holds it after the call. The
    // summary text is required by the call and dropped.
    std::string summary;
    ListSanrenpukuByOdds(odds, list, summary);
  }
  if (list.empty()) return 0;
  int p = 0;
  for (const std::string& key : list) {
    // Lines are numbered from 1 by list position, so a list in another order is written and
    // numbered in that order.
    file.WriteLine(TrioLine(raceKey, odds, ++p, TableKeyHorses(key), valueKind, rate, names, sep));
  }
  return 1;
}

int WriteTrifectaTable(std::string_view raceKey, const TOddsData& odds, std::vector<std::string>& list, bool tab,
                       int valueKind, OutputTextFile& file, const std::vector<std::string>& names) {
  if ((odds.OddsFlags & kOddsSanrentan) == 0) return 0;
  const std::string sep = tab ? "\t" : ",";
  const int rate = TableReturnRate(raceKey, odds);
  file.WriteLine(JoinCsvFields(TableHeader(u8"３連単", valueKind, false), sep));
  if (list.empty()) {
    std::string summary;
    ListSanrentanByOdds(odds, list, summary);
  }
  if (list.empty()) return 0;
  int p = 0;
  for (const std::string& key : list) {
    file.WriteLine(TrifectaLine(odds, ++p, TableKeyHorses(key), valueKind, rate, names, sep));
  }
  return 1;
}

bool WriteOddsMatrixCsv(std::string_view raceKey, const TOddsData& odds, OddsOrder& columns, const OddsOrder& rows,
                        bool tab, bool exacta, OutputTextFile& file) {
  const bool umaren = IsUmarenSold(raceKey, odds.RunnerCount);
  if ((odds.OddsFlags & kOddsTanFukuWaku) == 0) return false;
  if (exacta && (odds.OddsFlags & kOddsUmatan) == 0) return false;
  // These checks come before the first line is written, so a refusal leaves the file untouched.
  // Bracket quinella needs no check of its own, because its odds come under the flag tested first.
  if (!exacta && umaren && (odds.OddsFlags & kOddsUmaren) == 0) return false;
  // Slots count from 1. Only the first two are looked at to decide that no order was given, and
  // the order built here stays in the caller's `columns`.
  if (columns[1] == 0 && columns[2] == 0) BuildPopularityOrder(odds, columns);
  const std::string sep = tab ? "\t" : ",";
  const int n = OddsTableHorses(odds.RunnerCount);
  std::string numbers = SJ(u8"馬番"), tan = SJ(u8"単勝");
  for (int slot = 1; slot <= n; ++slot) {
    const int c = columns[static_cast<size_t>(slot)];
    // Empty slots are passed over in the heads and in the rows alike, so the columns agree.
    if (c == 0) continue;
    numbers += sep + StrFormat("%1d", c);
    tan += sep;
    if (odds.TanOdds[static_cast<size_t>(c)] > 0) tan += TanText(odds, c);
  }
  file.WriteLine(numbers);
  file.WriteLine(tan);
  for (int rowSlot = 1; rowSlot <= n; ++rowSlot) {
    const int r = rows[static_cast<size_t>(rowSlot)];
    if (r == 0) continue;
    std::string line = StrFormat("%1d", r) + sep;
    for (int slot = 1; slot <= n; ++slot) {
      const int c = columns[static_cast<size_t>(slot)];
      if (c == 0) continue;
      if (c != r) {
        int32_t v = 0;
        if (exacta) {
          // The column's horse is first and the row's horse second. The two pair tables below take
          // the same arguments.
          v = TableAt(odds.UmatanOdds.data(), UmatanPairIndex(c, r));
        } else if (umaren) {
          v = TableAt(odds.UmarenOdds.data(), UmarenPairIndex(c, r));
        } else {
          // The index takes horse numbers, not bracket numbers, and finds the bracket pair from
          // them. A negative index prints as 0.0.
          v = TableAt(odds.WakurenOdds.data(), WakuPairIndex(c, r));
        }
        line += StrFormat("%3.1f", v / 10.0);
      }
      if (slot != n) line += sep;
    }
    file.WriteLine(line);
  }
  return true;
}

}  // namespace zelq
