/*
 * Supplies what surrounds the vote grid: tab captions and required record parts, grid dimensions,
 * the summary panel and the horse selector texts. The tab number indexes the constant tables, so
 * their order must match the tab constants. VoteTabReady tells whether the loaded record covers a
 * tab; the summary then reads totals, refunds and divisors that ResultVotes has already worked
 * out. Nothing here loads votes, and the texts are built in Shift-JIS.
 */
#include "screens/results/race/results_vote_layout.h"

#include <algorithm>
#include <cmath>

#include "foundation/code_colors.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_texts.h"
#include "intake/votes/hyosu_estimate.h"

namespace zelq {
namespace {

// One tab's caption in UTF-8, converted to Shift-JIS on request, and the bit mask of record parts
// it needs.
struct VoteTabInfo {
  const char8_t* caption;
  int parts;
};
// The position in this table is the tab number. The popularity tabs 7 to 12 need the same parts as
// tabs 1 to 6, and the last tab needs the trio votes besides the basic part.
constexpr VoteTabInfo kVoteTabs[kVoteTabCount] = {
    {u8"単複", kHyosuTanFukuWaku},
    {u8"枠連", kHyosuTanFukuWaku},
    {u8"馬連", kHyosuTanFukuWaku | kHyosuUmaren},
    {u8"ワイド", kHyosuTanFukuWaku | kHyosuWide},
    {u8"馬単", kHyosuTanFukuWaku | kHyosuUmatan},
    {u8"３連複", kHyosuTanFukuWaku | kHyosuSanrenpuku},
    {u8"３連単", kHyosuTanFukuWaku | kHyosuSanrentan},
    {u8"枠連人気順", kHyosuTanFukuWaku},
    {u8"馬連人気順", kHyosuTanFukuWaku | kHyosuUmaren},
    {u8"ワイド人気順", kHyosuTanFukuWaku | kHyosuWide},
    {u8"馬単人気順", kHyosuTanFukuWaku | kHyosuUmatan},
    {u8"３連複人気順", kHyosuTanFukuWaku | kHyosuSanrenpuku},
    {u8"３連単人気順", kHyosuTanFukuWaku | kHyosuSanrentan},
    {u8"複勝組合せ", kHyosuTanFukuWaku | kHyosuSanrenpuku},
};

// Bet names of the tabs for "…票数".
constexpr const char8_t* kVoteTabBetNames[kVoteTabCount] = {
    u8"単複", u8"枠連", u8"馬連", u8"ワイド", u8"馬単", u8"３連複", u8"３連単",
    u8"枠連", u8"馬連", u8"ワイド", u8"馬単", u8"３連複", u8"３連単", u8"複勝"};

// The bet type whose divisor a tab shows; -1 for the tabs that show full votes.
constexpr int kVoteTabDivisorBet[kVoteTabCount] = {-1, kVoteBracket, kVoteQuinella, -1, kVoteExacta,
                                                   kVoteTrio, kVoteTrifecta, -1, -1, -1, kVoteExacta,
                                                   kVoteTrio, kVoteTrifecta, kVotePlace};

// Repeats the pattern over the columns: 4 columns of {2, 7} give 2, 7, 2, 7. A `first` of 0 or
// more replaces column 0 without shifting the pattern. The pattern must not be empty, because its
// size is the divisor.
std::vector<int> VoteLayoutRepeat(int cols, std::initializer_list<int> pattern, int first = -1) {
  std::vector<int> w;
  const std::vector<int> p(pattern);
  for (int c = 0; c < cols; ++c) {
    w.push_back(first >= 0 && c == 0 ? first : p[static_cast<size_t>(c) % p.size()]);
  }
  return w;
}

// The sum of payout x votes over the paid entries, in 64 bits.
int64_t VoteLayoutPaidVotes(const ResultVotes& v, const S_SD& sd, int bet) {
  const HyosuRecord& r = v.rec;
  int64_t sum = 0;
  // Counts a number outside the table, or a count that is not positive, as 0 votes, so a paid
  // entry without votes adds nothing.
  const auto at = [](const auto& table, int h) -> int64_t {
    return h >= 1 && h < static_cast<int>(table.size()) && table[static_cast<size_t>(h)] > 0
               ? table[static_cast<size_t>(h)]
               : 0;
  };
  // Combination i belongs to payout i, so both arrays must keep the same order. Entries without a
  // payout are skipped as empty.
  const auto pairs = [&](const auto& combos, const auto& pays) {
    for (size_t i = 0; i < combos.size(); ++i) {
      if (pays[i] <= 0) continue;
      const auto& c = combos[i];
      // Pairs pass 0 as the third number, which ComboVotes does not use for two-number bets.
      const int third = c.size() > 2 ? c[c.size() - 1] : 0;
      sum += static_cast<int64_t>(pays[i]) * ComboVotes(r, bet, c[0], c[1], third);
    }
  };
  switch (bet) {
    case kVoteWin:
      for (size_t i = 0; i < sd.TanUma.size(); ++i) {
        if (sd.TanUma[i] != 0) sum += static_cast<int64_t>(sd.TanPay[i]) * at(r.Tan, sd.TanUma[i]);
      }
      break;
    case kVotePlace:
      for (size_t i = 0; i < sd.FukuUma.size(); ++i) {
        if (sd.FukuUma[i] != 0) sum += static_cast<int64_t>(sd.FukuPay[i]) * at(r.Fuku, sd.FukuUma[i]);
      }
      break;
    case kVoteBracket: pairs(sd.WakuPair, sd.WakuPay); break;
    case kVoteQuinella: pairs(sd.UmarenPair, sd.UmarenPay); break;
    case kVoteWide: pairs(sd.WidePair, sd.WidePay); break;
    case kVoteExacta: pairs(sd.UmatanPair, sd.UmatanPay); break;
    case kVoteTrio: pairs(sd.SanrenpukuTriple, sd.SanrenpukuPay); break;
    default: pairs(sd.SanrentanTriple, sd.SanrentanPay); break;
  }
  return sum;
}

}  // namespace

std::string VoteTabCaption(int tab) {
  return tab >= 0 && tab < kVoteTabCount ? detail::SjisFromU8(kVoteTabs[tab].caption) : std::string();
}

// An unknown tab asks for all parts, so VoteTabReady holds for it only with a complete record.
int VoteTabParts(int tab) { return tab >= 0 && tab < kVoteTabCount ? kVoteTabs[tab].parts : kHyosuAllParts; }

bool VoteTabReady(const ResultVotes& v, int tab) {
  const int parts = VoteTabParts(tab);
  return v.loaded() && (v.rec.LoadedParts & parts) == parts;
}

bool VoteTabHasSelector(int tab) { return tab == 5 || tab == 6 || tab == 13; }

// Tab 9, for example, takes kBets[2], the wide bet.
int VotePopularityBet(int tab) {
  static constexpr int kBets[6] = {kVoteBracket, kVoteQuinella, kVoteWide, kVoteExacta, kVoteTrio, kVoteTrifecta};
  return tab >= 7 && tab <= 12 ? kBets[tab - 7] : -1;
}

// Works out columns, rows and widths from the tab and the number of runners n. The popularity tabs
// split their list into blocks of 18 lines placed side by side, with one row more than that. An
// unknown tab leaves a shape of 0 columns and 0 rows.
VoteGridShape VoteGridShapeOf(int tab, int n) {
  VoteGridShape s;
  const int pairs = n * (n - 1) / 2, ordered = n * (n - 1);
  const int triples = n * (n - 1) * (n - 2) / 6, orderedTriples = n * (n - 1) * (n - 2);
  switch (tab) {
    case kVoteTabTanFuku:
      s = {21, n + 1, {2, 2, 2, 15, 4, 8, 3, 6, 8, 6, 2, 13, 8, 6, 7, 7, 7, 7, 7, 7, 7}};
      break;
    // At least 13 rows are kept, however few runners there are.
    case kVoteTabWakuren: s = {15, std::max(n + 1, 13), {2, 2, 2, 15, 4, 8, 3, 3, 8, 3, 8, 3, 8, 3, 8}}; break;
    case kVoteTabUmaren: s = {20, 18, VoteLayoutRepeat(20, {2, 7})}; break;
    case kVoteTabWide: s = {20, 18, VoteLayoutRepeat(20, {2, 12})}; break;
    case kVoteTabSanrenpuku: s = {20, 17, VoteLayoutRepeat(20, {2, 7})}; break;
    case kVoteTabUmatan:
    case kVoteTabSanrentan:
    case kVoteTabFukushoCombo:
      s = {n + 1, n + 1, VoteLayoutRepeat(n + 1, {7}, 2)};
      s.lines = true;
      break;
    case kVoteTabWakurenPop: s = {16, std::max(n + 1, 13), {2, 2, 2, 15, 4, 8, 3, 3, 5, 9, 3, 5, 9, 3, 5, 9}}; break;
    case kVoteTabUmarenPop:
    case kVoteTabWidePop: {
      // Four columns per block: 16 runners make 120 pairs, (119 / 18 + 1) * 4 = 28 columns. With
      // no pairs, -1 / 18 truncates to 0 and one block remains.
      const int cols = ((pairs - 1) / 18 + 1) * 4;
      // The two tabs differ in the order of the last two widths, 9 and 12.
      s = {cols, 19, VoteLayoutRepeat(cols, tab == 8 ? std::initializer_list<int>{3, 5, 9, 12}
                                                     : std::initializer_list<int>{3, 5, 12, 9})};
      break;
    }
    case kVoteTabUmatanPop: {
      // Three columns per block: 18 runners make 306 ordered pairs, 305 / 18 = 16, so 51 columns.
      const int cols = ((ordered - 1) / 18) * 3 + 3;
      s = {cols, 19, VoteLayoutRepeat(cols, {3, 5, 8})};
      break;
    }
    case kVoteTabSanrenpukuPop: {
      const int cols = ((triples - 1) / 18) * 3 + 3;
      s = {cols, 19, VoteLayoutRepeat(cols, {3, 8, 9})};
      break;
    }
    case kVoteTabSanrentanPop: {
      // 18 runners make 4896 ordered triples, which need 272 blocks or 816 columns.
      const int cols = ((orderedTriples - 1) / 18) * 3 + 3;
      s = {cols, 19, VoteLayoutRepeat(cols, {4, 8, 9})};
      break;
    }
    default: break;
  }
  return s;
}

// A vote is 100 yen and payouts are in tens of yen, so payout times 10 is already per cent. A
// payout of 11 on 700 votes against a pool of 1000 gives 7700 * 10 / 1000 = 77.
double PayoutReturnRate(const ResultVotes& v, const S_SD& sd, int bet) {
  const int64_t net = v.rec.Net(bet);
  if (net < 1) return -1;
  return static_cast<double>(VoteLayoutPaidVotes(v, sd, bet)) * 10.0 / static_cast<double>(net);
}

// Fills the panel from the record as it stands, so the refunds and divisors must be up to date.
// Texts whose pool is empty stay empty, which also avoids dividing by zero.
VoteSummary BuildVoteSummary(ResultVotes& v, const S_SD& sd, bool developer) {
  VoteSummary s;
  const HyosuRecord& r = v.rec;
  int64_t total = 0, refunded = 0;
  for (size_t b = 0; b < 8; ++b) {
    s.totals[b] = StrFormat("%10lld", static_cast<long long>(r.Totals[b]));
    s.refunds[b] = StrFormat("%10lld", static_cast<long long>(r.Refunded[b]));
    total += r.Totals[b];
    refunded += r.Refunded[b];
  }
  s.totalSum = StrFormat("%10lld", static_cast<long long>(total));
  s.refundSum = StrFormat("%10lld", static_cast<long long>(refunded));
  for (size_t b = 0; b < 8; ++b) {
    if (total > 0) s.shares[b] = StrFormat("%9.1f%%", static_cast<double>(r.Totals[b]) * 100.0 / total);
    const double rate = PayoutReturnRate(v, sd, static_cast<int>(b));
    // A negative rate marks an empty pool, and its text is left blank.
    if (rate >= 0) s.returns[b] = StrFormat("%9.1f%%", rate);
  }
  // The whole sales as an amount.
  long long amount = std::llround(total / 100.0);
  const char8_t* unit = u8"万";
  // Votes of 100 yen divided by 100 count units of 10,000 yen. Each further step divides by 10,000
  // once more than four digits would be needed: 123,456,789 votes become 1,234,568 and then 123 in
  // the next unit.
  if (amount > 9999) {
    amount = std::llround(amount / 10000.0);
    unit = u8"億";
    if (amount > 9999) {
      amount = std::llround(amount / 10000.0);
      unit = u8"兆";
    }
  }
  s.amount = SJ(u8" 約 ") + StrFormat("%4lld%-2s", amount, detail::SjisFromU8(unit).c_str()) + SJ(u8"円");

  // The clamp keeps a tab outside 0..13 from indexing past the tables below.
  const int tab = std::clamp(v.tab, 0, kVoteTabCount - 1);
  const int divisorBet = kVoteTabDivisorBet[tab];
  // Tabs marked -1 show full votes, hence a divisor of 1.
  const int divisor = divisorBet < 0 ? 1 : v.divisors[static_cast<size_t>(divisorBet)];
  s.divisor = StrFormat("x%d", divisor) + SJ(u8"票");
  s.divisorColor = divisor == 1 ? 0xFF0000 : 0x0000FF;
  s.betName = detail::SjisFromU8(kVoteTabBetNames[tab]) + SJ(u8"票数");
  switch (r.DataKind) {
    case '2': s.dataKind = SJ(u8"[前売最終]"); break;
    case '4': s.dataKind = SJ(u8"[当日確定]"); break;
    case '5': s.dataKind = SJ(u8"[確定票数]"); break;
    default: break;
  }

  // Place votes of the placed runners and of the most popular ones.
  int placed = 0;
  for (uint8_t h : sd.FukuUma) placed += h != 0 ? 1 : 0;
  // A dead heat can fill more than three entries; the labels and both sums stop at three. With two
  // entries the labels read 1-2.
  placed = std::min(placed, 3);
  const int64_t placeNet = r.Net(kVotePlace);
  if (placeNet > 0) {
    int64_t byPlace = 0, byPopularity = 0;
    std::string lows;
    for (int i = 0; i < placed; ++i) {
      const int h = sd.FukuUma[static_cast<size_t>(i)];
      if (h >= 1 && h <= kHyosuHorseSlots) byPlace += std::max<int32_t>(r.Fuku[static_cast<size_t>(h)], 0);
    }
    for (int h = 1; h <= std::min<int>(sd.EntryCount, kHyosuHorseSlots); ++h) {
      const int ninki = sd.Runners[static_cast<size_t>(h - 1)].Ninki;
      // Rank 0 is left out. Runners that share a rank within the range are each added, so the sum
      // can cover more runners than `placed`.
      if (ninki < 1 || ninki > placed) continue;
      byPopularity += std::max<int32_t>(r.Fuku[static_cast<size_t>(h)], 0);
      // The odds are listed in horse-number order, not in order of popularity.
      lows += StrFormat("%3.1f ", CalcFukuOddsLowByHyosu(r, h, 0) / 10.0);
    }
    s.placeShares = StrFormat("%s1-%1d%s%3.1f%%", SJ(u8"確定").c_str(), placed, SJ(u8"着馬　　").c_str(),
                              byPlace * 100.0 / placeNet) +
                    "\n" +
                    StrFormat("%s1-%1d%s%3.1f%%", SJ(u8"単勝").c_str(), placed, SJ(u8"人気　　").c_str(),
                              byPopularity * 100.0 / placeNet);
    if (developer) s.placeLowOdds = StrFormat("1-%1d", placed) + SJ(u8"人気下限 [ ") + lows + "]";
  }
  const int64_t winNet = r.Net(kVoteWin);
  // The win pool is the divisor, and a ratio without place votes would say nothing.
  if (winNet > 0 && placeNet > 0) {
    s.winPlaceRatio = SJ(u8" -単複売上比- ") + StrFormat("%6.1f%%  ", placeNet * 100.0 / winNet);
    SetRatioCellColors(s.ratioFont, s.ratioBack, static_cast<float>(placeNet), static_cast<float>(winNet));
  }
  return s;
}

std::vector<std::string> HorseSelectorLines(const S_SD& sd) {
  std::vector<std::string> lines;
  const std::string spaces = SJ(u8"　　　　　　　　　　　　");
  for (int h = 1; h <= std::min<int>(sd.EntryCount, kResultSlots); ++h) {
    const SU_SD& r = sd.Runners[static_cast<size_t>(h - 1)];
    // Trailing spaces are removed so that NameRest follows the name directly.
    std::string name(r.Horse.UXName.view());
    while (!name.empty() && name.back() == ' ') name.pop_back();
    std::string line = ZenkakuNum2(r.Wakuban) + SJ(u8"枠") + ZenkakuNum2(h) + SJ(u8"番　");
    if (r.Horse.UXMark > ' ') line += r.Horse.UXMark;
    // The spaces are added before the cut to 24 bytes, so short names are padded and the columns
    // after them line up.
    line += LeftBytes(name + r.NameRest + spaces, 24);
    // A runner without a popularity rank gets neither rank nor win odds.
    if (r.Ninki != 0) line += ZenkakuNum2(r.Ninki) + SJ(u8"人気") + StrFormat(" (%5.1f)", r.TanOdds / 10.0);
    lines.push_back(line);
  }
  return lines;
}

// The wording depends on the view's tab; a tab other than 13 or 5 gets the trifecta text. A horse
// outside the runners gives an empty caption.
std::string HorseSelectorCaption(const ResultVotes& v, const S_SD& sd, int horse) {
  if (horse < 1 || horse > std::min<int>(sd.EntryCount, kResultSlots)) return {};
  const SU_SD& r = sd.Runners[static_cast<size_t>(horse - 1)];
  std::string text = v.tab == 13 ? SJ(u8"の相手別の複勝") : v.tab == 5 ? SJ(u8"からの３連複") : SJ(u8"からの３連単");
  text += SJ(u8"オッズ　　単勝 ") + StrFormat("%3.1f (%1d", r.TanOdds / 10.0, r.Ninki) + SJ(u8"番人気)  ");
  // The slot test comes before the table access. Place odds need at least 2 votes, the same limit
  // as in the grid's place odds cell.
  if (v.loaded() && horse <= kHyosuHorseSlots && v.rec.Fuku[static_cast<size_t>(horse)] > 1) {
    text += SJ(u8"/  複勝 ") +
            StrFormat("%3.1f", CalcFukuOddsLowByHyosu(v.rec, horse, 0) / 10.0) + SJ(u8"～") +
            StrFormat("%3.1f", CalcFukuOddsHighByHyosu(v.rec, horse) / 10.0);
  }
  return text;
}

}  // namespace zelq
