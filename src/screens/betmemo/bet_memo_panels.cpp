// The bet memo's panels: status line, result header, result panel, rates
// and balance.

#include "screens/betmemo/bet_memo_panels.h"

#include <algorithm>
#include <utility>

#include "bets/judgement.h"
#include "bets/multi_tickets.h"
#include "foundation/blank_text.h"
#include "foundation/number_texts.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"
#include "intake/odds/sale_rules.h"
#include "screens/betmemo/bet_memo_side.h"

namespace zelq {

namespace {

// A multi ticket stands for as many combinations as its MultiSpec expands to; any other ticket is
// one. Stakes and counts multiply by this.
int Combinations(const TFoData& fo) {
  return IsMultiBetType(fo.BetType)
             ? static_cast<int>(MultiTriples(fo.BetType, fo.MultiSpec).size())
             : 1;
}

std::string Horse2(int h) { return h > 0 ? StrFormat("%2d", h) : std::string("  "); }

// Puts the smaller number first, for bet types where the finishing order of the pair doesn't
// matter.
std::pair<int, int> Sorted(int a, int b) { return a <= b ? std::pair{a, b} : std::pair{b, a}; }

std::array<int, 3> Sorted3(int a, int b, int c) {
  std::array<int, 3> t{a, b, c};
  std::sort(t.begin(), t.end());
  return t;
}

// The result panel's rows as ShowSoldBetTypes leaves them.
PmemResultPanel EmptyPanel() {
  // Creates the full number of labels per row up front, because the helpers below index into the
  // vectors without a bounds check.
  PmemResultPanel p;
  for (int r = 0; r < kPayRows; ++r) {
    p[static_cast<size_t>(r)].resize(static_cast<size_t>(kPayRowLabels[static_cast<size_t>(r)]));
    for (PmemPayLabel& l : p[static_cast<size_t>(r)]) {
      l.combination.visible = l.payout.visible = false;
      l.payout.background = vga::kWhite;
    }
  }
  return p;
}

// Label numbers are 1-based and the range is inclusive; from greater than to changes nothing.
void SetVisible(PmemResultPanel& p, int row, int from, int to, bool on) {
  for (int i = from; i <= to; ++i) {
    PmemPayLabel& l = p[static_cast<size_t>(row)][static_cast<size_t>(i - 1)];
    l.combination.visible = l.payout.visible = on;
  }
}

// One winning combination on label `index` (1-based) of `row`.
void PutCombination(const BetMemo& m, PmemResultPanel& p, int row, int index, int betType,
                    std::string text, int h1, int h2, int h3, int32_t pay) {
  // Fills and shows both halves of a label, then colours them by what the user holds. The row must
  // already have `index` labels.
  PmemPayLabel& l = p[static_cast<size_t>(row)][static_cast<size_t>(index - 1)];
  l.combination.visible = l.payout.visible = true;
  l.combination.text = std::move(text);
  // Payouts are stored in tens of yen, so pay 1234 shows as 12340. The trifecta gets eight digits
  // and the rest seven; a zero payout becomes blanks of that same width, which keeps the yen sign
  // in place.
  const bool wide8 = row == kPayRowTrifecta;
  l.payout.text = pay != 0 ? StrFormat(wide8 ? "%8d" : "%7d", pay * 10) + SJ(u8"円")
                           : std::string(wide8 ? 8 : 7, ' ') + SJ(u8"円");
  // State 1, a live ticket with an amount, gives yellow; state 2, a matching ticket that is struck
  // out, refunded or without an amount, gives lime. Otherwise the two halves fall back to
  // different colours, the panel face and white.
  const int state = m.HeldCombinationState(betType, h1, h2, h3);
  l.combination.background = state == 1 ? vga::kYellow : state == 2 ? vga::kLime : kPmemFace;
  l.payout.background = state == 1 ? vga::kYellow : state == 2 ? vga::kLime : vga::kWhite;
}

// Resets a label that the result doesn't use, so neither text nor colour remains, and hides it.
void ClearFurther(PmemResultPanel& p, int row, int index) {
  PmemPayLabel& l = p[static_cast<size_t>(row)][static_cast<size_t>(index - 1)];
  l = PmemPayLabel{};
  l.combination.visible = l.payout.visible = false;
  l.payout.background = vga::kWhite;
}

}  // namespace

std::string AreaCountsText(const BetMemo& m) {
  std::array<int, kFoAreas> counts{};
  int total = 0;
  const int areas = m.AreaCount();
  for (const auto& p : m.Tickets) {
    // Area is used as an index into counts, so tickets at or beyond the current area count are
    // dropped before they can be added.
    if (p->Horse1 == 0 || p->Area >= areas) continue;
    const int n = Combinations(*p);
    counts[p->Area] += n;
    total += n;
  }
  std::string text = SJ(u8" 計") + std::to_string(total) + SJ(u8"点(");
  // The list has eight entries even when fewer areas are in use; the unused ones show 0. The total
  // covers every area below the area count.
  for (size_t a = 0; a < 8; ++a) text += (a == 0 ? "" : "/") + std::to_string(counts[a]);
  return text + ")";
}

PmemResultHeader ShowResultOrder(BetMemo& m) {
  PmemResultHeader h;
  TPmemData& memo = m.Memo;
  h.chaku.text = Horse2(memo.Order[0]);
  // DeadHeat[k - 1] describes the gap between Order[k - 1] and Order[k], so a set DeadHeat[0] puts
  // the equals sign between first and second. Unknown places become two blanks, which keeps the
  // width constant.
  for (size_t k = 1; k < 5; ++k) {
    h.chaku.text += memo.DeadHeat[k - 1] != 0 ? SJ(u8"＝") : SJ(u8"－");
    h.chaku.text += Horse2(memo.Order[k]);
  }
  // When the order was taken from the payouts, the label, the colours, the hint and the strip all
  // change together to warn the user.
  if (memo.OrderFromPayout != 0) {
    const std::string hint =
        SJ(u8"このレースは確定着順と配当の目の着順が異なりますのでご注意下さい.");
    h.chakuType = {SJ(u8"配当着順"), true, 0x2020FF, vga::kWhite, false, hint};
    h.chaku.background = 0x2020FF;
    h.chaku.font = vga::kWhite;
    h.chaku.hint = hint;
    h.warningStrip = true;
  } else {
    h.chakuType = {SJ(u8"着順"), true, kPmemFace, vga::kRed, false, {}};
    h.chaku.background = vga::kWhite;
    h.chaku.font = vga::kBlack;
  }
  // Looks up the win popularity of the horse in place k + 1. The range check guards the TanNinki
  // index, and a rank of 0 means unranked and shows as blanks.
  const auto rank = [&](size_t k) {
    const int horse = memo.Order[k];
    const int r =
        horse > 0 && horse <= kFoMaxHorse ? m.Odds().TanNinki[static_cast<size_t>(horse)] : 0;
    return r > 0 ? StrFormat("%2d", r) : std::string("  ");
  };
  h.ninki.text = "(" + rank(0);
  for (size_t k = 1; k < 5; ++k) h.ninki.text += "-" + rank(k);
  h.ninki.text += ")";
  h.time.text = memo.WinTime > 0 ? TimeToText(memo.WinTime) : std::string(6, ' ');
  // Four furlongs can't take less time than the last three of them, so a smaller 4F value means
  // the two are exchanged. With 3F 468 and 4F 351 the memo afterwards holds 351 and 468, shown as
  // 35.1 and 46.8. If either value is missing, nothing is swapped.
  if (memo.Last3F > 0 && memo.Last4F > 0 && memo.Last4F < memo.Last3F)
    std::swap(memo.Last3F, memo.Last4F);
  const auto furlongs = [](int32_t v) {
    return v > 0 ? StrFormat("%4.1f", v / 10.0) : std::string(4, ' ');
  };
  h.last3f.text = furlongs(memo.Last3F);
  h.last4f.text = furlongs(memo.Last4F);
  return h;
}

// Starts from hidden labels and shows those of a normal result without dead heats. ShowResultPanel
// builds on this and brings in the additional labels itself.
PmemResultPanel ShowSoldBetTypes(const BetMemo& m) {
  PmemResultPanel p = EmptyPanel();
  const std::string& key = m.Memo.RaceKey;
  const int r = m.Memo.RunnerCount;
  SetVisible(p, kPayRowWin, 1, 1, true);
  SetVisible(p, kPayRowPlace, 1, 2, true);
  // The third place label needs at least eight runners; with seven or fewer, two places are shown.
  SetVisible(p, kPayRowPlace, 3, 3, r > 7);
  SetVisible(p, kPayRowBracket, 1, 1, IsWakurenSold(key, r));
  SetVisible(p, kPayRowQuinella, 1, 1, IsUmarenSold(key, r));
  SetVisible(p, kPayRowWide, 1, 3, IsWideSold(key, r));
  SetVisible(p, kPayRowExacta, 1, 2, IsUmatanSold(key));
  // The trio has no sale test of its own here and follows the exacta's, as it does in
  // ShowResultPanel.
  SetVisible(p, kPayRowTrio, 1, 2, IsUmatanSold(key));
  SetVisible(p, kPayRowTrifecta, 1, 2, IsSanrentanSold(key));
  return p;
}

PmemResultPanel ShowResultPanel(const BetMemo& m) {
  PmemResultPanel p = ShowSoldBetTypes(m);
  const TPmemData& memo = m.Memo;
  const int o1 = memo.Order[0], o2 = memo.Order[1], o3 = memo.Order[2], o4 = memo.Order[3],
            o5 = memo.Order[4];
  // Each flag says that a place is tied with the one before it: t2 ties second with first, t3
  // third with second, and so on. A tie over several places therefore sets consecutive flags.
  const bool t2 = memo.DeadHeat[0] != 0, t3 = memo.DeadHeat[1] != 0, t4 = memo.DeadHeat[2] != 0,
             t5 = memo.DeadHeat[3] != 0;
  const int r = memo.RunnerCount;
  // No first horse means no result yet. The panel then shows ticket counts and returns early, so
  // none of the payout code below runs with empty places.
  if (o1 == 0) {
    // Before the result: how many tickets of each bet type.
    std::array<int, kPayRows> counts{};
    for (const auto& t : m.Tickets) {
      if (t->Horse1 == 0) continue;
      // Single bet types use the same numbers as the rows, so BetType serves as the index. Multi
      // tickets have larger numbers and are added to the trio or trifecta row with their number of
      // combinations.
      if (t->BetType < kPayRows) {
        ++counts[t->BetType];
      } else if (IsMultiBetType(t->BetType)) {
        counts[IsTrifectaMulti(t->BetType) ? kPayRowTrifecta : kPayRowTrio] += Combinations(*t);
      }
    }
    for (int row = 0; row < kPayRows; ++row) {
      PmemPayLabel& l = p[static_cast<size_t>(row)][0];
      const int n = counts[static_cast<size_t>(row)];
      l.combination.text.clear();
      l.payout.text = StrFormat(row == kPayRowTrifecta ? "%7d" : "%6d", n) + SJ(u8" 点");
      // A type without tickets is hidden even if it is on sale, and a type with tickets is shown
      // whether or not it is.
      l.combination.visible = l.payout.visible = n > 0;
    }
    // Only the first label of a bet type carries its count.
    for (int row = 0; row < kPayRows; ++row)
      SetVisible(p, row, 2, kPayRowLabels[static_cast<size_t>(row)], false);
    return p;
  }
  const auto one = [](int h) { return StrFormat("%2d", h); };
  const auto pair = [](int a, int b) { return StrFormat("%2d-%2d", a, b); };
  const auto triple = [](int a, int b, int c) { return StrFormat("%2d-%2d-%2d", a, b, c); };
  const auto& pw = memo.PayWin;
  // Win.
  PutCombination(m, p, kPayRowWin, 1, kFoWin, one(o1), o1, 0, 0, pw[0]);
  if (t2) {
    PutCombination(m, p, kPayRowWin, 2, kFoWin, one(o2), o2, 0, 0, pw[1]);
  } else {
    ClearFurther(p, kPayRowWin, 2);
  }
  // Place.
  const auto& pf = memo.PayPlace;
  PutCombination(m, p, kPayRowPlace, 1, kFoPlace, one(o1), o1, 0, 0, pf[0]);
  PutCombination(m, p, kPayRowPlace, 2, kFoPlace, one(o2), o2, 0, 0, pf[1]);
  // Conditions for place labels 3 to 5. With seven or fewer runners the third horse appears just
  // when it tied for second. With twelve runners and a tie for third, t4 is set, and labels 3 and
  // 4 show o3 and o4 with pf[2] and pf[3].
  const std::array<std::pair<bool, int>, 3> further = {
      std::pair{r > 7 || t3, o3}, std::pair{r > 7 && t4, o4}, std::pair{r > 7 && t4 && t5, o5}};
  for (size_t i = 0; i < further.size(); ++i) {
    const int label = static_cast<int>(i) + 3;
    if (further[i].first && further[i].second > 0) {
      PutCombination(m, p, kPayRowPlace, label, kFoPlace, one(further[i].second), further[i].second,
                     0, 0, pf[i + 2]);
    } else {
      ClearFurther(p, kPayRowPlace, label);
    }
  }
  // Bracket quinella.
  if (IsWakurenSold(memo.RaceKey, r)) {
    // Converts horse numbers to brackets, which depends on the runner count, and sorts them. The
    // brackets, not the horses, go to PutCombination, because bracket tickets are compared by
    // those numbers.
    const auto bracketPair = [&](int a, int b, int label, int32_t pay) {
      const auto [x, y] = Sorted(UmabanToWaku(a, r), UmabanToWaku(b, r));
      PutCombination(m, p, kPayRowBracket, label, kFoBracket, ZenkakuNum2(x) + "-" + ZenkakuNum2(y),
                     x, y, 0, pay);
    };
    // The second bracket pair exists when second and third tied: the winner is then paired with
    // either of them. The quinella below follows the same rule.
    bracketPair(o1, o2, 1, memo.PayBracket[0]);
    if (t3 && o3 > 0) {
      bracketPair(o1, o3, 2, memo.PayBracket[1]);
    } else {
      ClearFurther(p, kPayRowBracket, 2);
    }
  }
  // Quinella.
  if (IsUmarenSold(memo.RaceKey, r)) {
    const auto [a, b] = Sorted(o1, o2);
    PutCombination(m, p, kPayRowQuinella, 1, kFoQuinella, pair(a, b), a, b, 0, memo.PayQuinella[0]);
    if (t3 && o3 > 0) {
      const auto [c, d] = Sorted(o1, o3);
      PutCombination(m, p, kPayRowQuinella, 2, kFoQuinella, pair(c, d), c, d, 0,
                     memo.PayQuinella[1]);
    } else {
      ClearFurther(p, kPayRowQuinella, 2);
    }
  }
  // Wide: o1-o2, o1-o3, o2-o3, then o1-o4, o2-o4, o1-o5, o2-o5.
  if (IsWideSold(memo.RaceKey, r)) {
    const bool allKnown = o1 > 0 && o2 > 0 && o3 > 0 && o4 > 0 && o5 > 0;
    const std::array<std::pair<int, int>, 7> pairs = {
        std::pair{o1, o2}, std::pair{o1, o3}, std::pair{o2, o3}, std::pair{o1, o4},
        std::pair{o2, o4}, std::pair{o1, o5}, std::pair{o2, o5}};
    // The pair at index i belongs to label i + 1 and to PayWide[i], so the order of the array is
    // fixed by the payouts. The first three pairs are the normal result; the others need a dead
    // heat for third.
    for (size_t i = 0; i < pairs.size(); ++i) {
      const bool on = i < 3 || (i < 5 ? t4 && allKnown : t4 && t5);
      const int label = static_cast<int>(i) + 1;
      if (on && pairs[i].first > 0 && pairs[i].second > 0) {
        const auto [a, b] = Sorted(pairs[i].first, pairs[i].second);
        PutCombination(m, p, kPayRowWide, label, kFoWide, pair(a, b), a, b, 0, memo.PayWide[i]);
      } else if (i >= 3) {
        ClearFurther(p, kPayRowWide, label);
      }
    }
  }
  if (IsUmatanSold(memo.RaceKey)) {
    // Exacta: o2-o1 when 1st and 2nd tied, o1-o3 when 2nd and 3rd (it wins).
    PutCombination(m, p, kPayRowExacta, 1, kFoExacta, pair(o1, o2), o1, o2, 0, memo.PayExacta[0]);
    // There are two exacta labels, so one additional combination fits. A tie for second is tested
    // before a tie for first and wins when both flags are set.
    if (t3 && o3 > 0) {
      PutCombination(m, p, kPayRowExacta, 2, kFoExacta, pair(o1, o3), o1, o3, 0, memo.PayExacta[1]);
    } else if (t2) {
      PutCombination(m, p, kPayRowExacta, 2, kFoExacta, pair(o2, o1), o2, o1, 0, memo.PayExacta[1]);
    } else {
      ClearFurther(p, kPayRowExacta, 2);
    }
    // Trio.
    if (o3 > 0) {
      // The trio ignores the order of finish, so the horses are sorted: 9, 2, 5 becomes 2- 5- 9.
      // The sorted numbers are also what held tickets are compared with.
      const auto t = Sorted3(o1, o2, o3);
      PutCombination(m, p, kPayRowTrio, 1, kFoTrio, triple(t[0], t[1], t[2]), t[0], t[1], t[2],
                     memo.PayTrio[0]);
    }
    // In a tie for third the first two horses stay and the fourth replaces the third. A further
    // tie does the same with the fifth on label 3.
    if (t4 && o4 > 0) {
      const auto t = Sorted3(o1, o2, o4);
      PutCombination(m, p, kPayRowTrio, 2, kFoTrio, triple(t[0], t[1], t[2]), t[0], t[1], t[2],
                     memo.PayTrio[1]);
    } else {
      ClearFurther(p, kPayRowTrio, 2);
    }
    if (t4 && t5 && o5 > 0) {
      const auto t = Sorted3(o1, o2, o5);
      PutCombination(m, p, kPayRowTrio, 3, kFoTrio, triple(t[0], t[1], t[2]), t[0], t[1], t[2],
                     memo.PayTrio[2]);
    } else {
      ClearFurther(p, kPayRowTrio, 3);
    }
  }
  // Trifecta horses are passed in finishing order and never sorted, since the order is part of the
  // bet.
  if (IsSanrentanSold(memo.RaceKey)) {
    const auto& pt = memo.PayTrifecta;
    if (o3 > 0)
      PutCombination(m, p, kPayRowTrifecta, 1, kFoTrifecta, triple(o1, o2, o3), o1, o2, o3, pt[0]);
    // The second label: the first dead heat among the first four places.
    if (t2 && o3 > 0) {
      PutCombination(m, p, kPayRowTrifecta, 2, kFoTrifecta, triple(o2, o1, o3), o2, o1, o3, pt[1]);
    } else if (t3 && o3 > 0) {
      PutCombination(m, p, kPayRowTrifecta, 2, kFoTrifecta, triple(o1, o3, o2), o1, o3, o2, pt[1]);
    } else if (t4 && o4 > 0) {
      PutCombination(m, p, kPayRowTrifecta, 2, kFoTrifecta, triple(o1, o2, o4), o1, o2, o4, pt[1]);
    } else {
      ClearFurther(p, kPayRowTrifecta, 2);
    }
    if (t4 && t5 && o5 > 0) {
      PutCombination(m, p, kPayRowTrifecta, 3, kFoTrifecta, triple(o1, o2, o5), o1, o2, o5, pt[2]);
    } else {
      ClearFurther(p, kPayRowTrifecta, 3);
    }
  }
  return p;
}

PmemRatePanel ShowAreaRates(const BetMemo& m) {
  PmemRatePanel p;
  std::array<int64_t, 13> stake{};
  std::array<bool, 12> hit{};
  for (const auto& t : m.Tickets) {
    const TFoData& fo = *t;
    // Blank, struck-out and refunded tickets carry no stake. ComputeAreaRates leaves out the same
    // tickets, so stakes and composite odds describe one set.
    if (fo.Horse1 == 0 || IsStruckOut(fo) || (fo.Flags & kFoRefunded) != 0) continue;
    // The amount applies to each combination: Amount 3 on a multi ticket of 10 combinations adds
    // 30, or 3000 yen.
    const int64_t s = static_cast<int64_t>(fo.Amount) * Combinations(fo);
    if (fo.Area < 12) {
      stake[fo.Area] += s;
      if ((fo.Flags & kFoHit) != 0) hit[fo.Area] = true;
    }
    // Slot 12 gathers the row-marked tickets on top of their own area, so it overlaps the first
    // twelve and must not be added to them.
    if ((fo.Flags & kFoFilter1) != 0) stake[12] += s;
  }
  const TPmemData& memo = m.Memo;
  for (size_t a = 0; a < 12; ++a) {
    // Composite odds are held as hundredths, so 250 prints as 2.50. The area turns yellow once one
    // of its counted tickets has hit.
    p.areaOdds[a].text = StrFormat("%8.2f ", memo.CompositeOdds[a] / 100.0);
    p.areaOdds[a].background = hit[a] ? vga::kYellow : kPmemFace;
  }
  const auto odds = [](double v) { return StrFormat("%8.2f", v / 100.0); };
  p.marked.text = odds(memo.CompositeOddsFilter1);
  p.all.text = odds(memo.CompositeOddsAll);
  p.aNetB.text = odds(memo.CompositeOddsANetB);
  p.aPlusB.text = odds(memo.CompositeOddsAB);
  p.aPlusBPlusC.text = odds(memo.CompositeOddsABC);
  // Stakes are in hundreds of yen, and the literal 00 in the format supplies the last two digits:
  // 30 prints as 3000. An area without a stake gets an empty text.
  for (size_t a = 0; a < stake.size(); ++a) {
    p.stakes[a].text =
        stake[a] >= 1 ? StrFormat("%5lld00", static_cast<long long>(stake[a])) + SJ(u8"円") : "";
  }
  return p;
}

PmemBalance ShowBalance(BetMemo& m) {
  PmemBalance b;
  TPmemData& memo = m.Memo;
  const auto yen8 = [](int64_t v) {
    return StrFormat("%8lld", static_cast<long long>(v)) + SJ(u8"円");
  };
  b.paySum.text = yen8(memo.Stake * 100);
  b.harai.text = SJ(u8"払戻");
  // Decides between two layouts. With a result the strip shows return, profit and rate; before it,
  // the vote account and, if one is set, the budget in place of the return.
  const bool result = m.HasResult();
  b.payBack.visible = b.kaishuRate.visible = result;
  if (result) {
    b.strip = memo.Return <= 0 ? vga::kAqua : vga::kYellow;
    // Return counts tens of yen and Stake hundreds, hence the different factors. Return 150 on
    // Stake 10 is 1500 yen for 1000, a balance of 500, and the rate below gives 150 * 10 / 10 =
    // 150.0%.
    b.payBack.text = yen8(memo.Return * 10);
    b.shushi.text = yen8(memo.Return * 10 - memo.Stake * 100);
    b.shushiN = {SJ(u8"収支"), true, kPmemFace, vga::kGreen, false, {}};
    b.kaishuRate.text = StrFormat(
        "%6.1f%%", memo.Stake != 0 ? static_cast<double>(memo.Return) * 10.0 / memo.Stake : 0.0);
  } else {
    b.strip = vga::kSilver;
    ShowVoteAccount(m, b.shushi, b.shushiN);
    if (memo.Budget > 0) {
      b.harai.text = SJ(u8"予算");
      b.payBack.visible = true;
      b.payBack.text = yen8(static_cast<int64_t>(memo.Budget) * 100);
    }
  }
  // The panel has twelve area labels, so a larger area count is cut off there. Labels past the
  // count are hidden.
  const int areas = std::min(m.AreaCount(), 12);
  for (int i = 0; i < 12; ++i) {
    PmemLabel& l = b.areas[static_cast<size_t>(i)];
    l.visible = false;
    if (i >= areas) continue;
    int64_t ret = 0, stake = 0, count = 0;
    TallyArea(i, memo, m.Tickets, &ret, &stake, &count);
    l.visible = count > 0;
    const std::string letter(1, AreaLetter(i));
    if (!result) {
      l.text =
          StrFormat("%5lld ", static_cast<long long>(count)) + SJ(u8"点") + " (" + letter + ")";
    } else {
      // The same units as the overall rate apply here. A zero stake is replaced by 1 to avoid
      // dividing by zero.
      const double rate =
          static_cast<double>(ret) * 10.0 / static_cast<double>(stake != 0 ? stake : 1);
      l.text = StrFormat("%9lld", static_cast<long long>(ret * 10)) + SJ(u8"円") +
               StrFormat("%7.1f%%", rate) + StrFormat("%5lld", static_cast<long long>(count)) +
               SJ(u8"点") + " (" + letter + ")";
      // Multiplying the stake by 10 brings it to tens of yen, the unit of ret, so the sign of the
      // difference is the area's profit or loss.
      l.font = PlusMinusColor(false, static_cast<int>(ret - stake * 10));
    }
  }
  return b;
}

PmemLabel MemoTextPanel(const BetMemo& m) {
  PmemLabel l;
  l.text = l.hint = m.Memo.Memo;
  // Text made up of blanks alone counts as empty and keeps the plain face colour, though it is
  // still passed on as text and hint.
  l.background = TrimBlanks(m.Memo.Memo).empty() ? kPmemFace : vga::kYellow;
  return l;
}

}  // namespace zelq
