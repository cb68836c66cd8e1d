#include "bets/judgement.h"

#include <algorithm>
#include <array>

#include "bets/multi_tickets.h"
#include "foundation/small_texts.h"
#include "intake/odds/odds_record.h"
#include "intake/odds/race_facts.h"
#include "intake/odds/sale_rules.h"

namespace zelq {
namespace {

// What the judgement reads of a race, from a memo or from odds data.
struct JudgeRace {
  int n = 0;
  bool cancelled = false;
  std::array<int, 5> o{};
  bool d12 = false, d23 = false, d34 = false, d45 = false;
  std::array<uint8_t, 19> scratched{};  // by horse number
  bool bracketSold = false, quinellaSold = false, wideSold = false;
  std::array<int64_t, 3> win{}, bracket{}, quinella{}, trio{};
  std::array<int64_t, 5> place{};
  std::array<int64_t, 7> wide{};
  std::array<int64_t, 6> exacta{}, trifecta{};
  bool oddsForm = false;  // multi tickets hit on a positive payout only
};

template <typename To, typename From>
void JudgeCopy(To& to, const From& from) {
  for (size_t i = 0; i < to.size() && i < from.size(); ++i) to[i] = from[i];
}

template <typename To, typename From>
void JudgeCopyPays(To& to, const From& from) {
  for (size_t i = 0; i < to.size() && i < from.size(); ++i) to[i] = from[i].pay;
}

JudgeRace JudgeRaceOfMemo(const TPmemData& m) {
  JudgeRace r;
  r.n = m.RunnerCount;
  r.cancelled = m.Cancelled == 1;
  for (int i = 0; i < 5; ++i) r.o[i] = m.Order[i];
  r.d12 = m.DeadHeat[0] != 0;
  r.d23 = m.DeadHeat[1] != 0;
  r.d34 = m.DeadHeat[2] != 0;
  r.d45 = m.DeadHeat[3] != 0;
  for (int h = 1; h <= kFoMaxHorse; ++h) r.scratched[h] = m.Scratched[h - 1];
  // One look-up of the race's date serves the three sale rules.
  const RaceFacts facts = RaceFactsOf(m.RaceKey);
  const PayoutRateTable& rates = PayoutRateTable::Builtin();
  r.bracketSold = IsWakurenSoldOf(facts, r.n);
  r.quinellaSold = IsUmarenSoldOf(rates, facts, r.n);
  r.wideSold = IsWideSoldOf(rates, facts, r.n);
  JudgeCopy(r.win, m.PayWin);
  JudgeCopy(r.place, m.PayPlace);
  JudgeCopy(r.bracket, m.PayBracket);
  JudgeCopy(r.quinella, m.PayQuinella);
  JudgeCopy(r.wide, m.PayWide);
  JudgeCopy(r.exacta, m.PayExacta);
  JudgeCopy(r.trio, m.PayTrio);
  JudgeCopy(r.trifecta, m.PayTrifecta);
  return r;
}

JudgeRace JudgeRaceOfOdds(const TOddsData& d) {
  JudgeRace r;
  r.n = std::min(d.RunnerCount, kFoMaxHorse);
  r.cancelled = d.RaceVoid == 1;
  for (int i = 0; i < 5; ++i) r.o[i] = d.Chakujun[i + 1];
  r.d12 = d.DeadHeat[2] != 0;
  r.d23 = d.DeadHeat[3] != 0;
  r.d34 = d.DeadHeat[4] != 0;
  r.d45 = d.DeadHeat[5] != 0;
  for (int h = 1; h <= kFoMaxHorse; ++h) r.scratched[h] = d.Excluded[h];
  r.bracketSold = d.WakurenPays[0].pay > 0;
  r.quinellaSold = d.UmarenPays[0].pay > 0;
  r.wideSold = d.WidePays[0].pay > 0;
  JudgeCopyPays(r.win, d.TanPays);
  JudgeCopyPays(r.place, d.FukuPays);
  JudgeCopyPays(r.bracket, d.WakurenPays);
  JudgeCopyPays(r.quinella, d.UmarenPays);
  JudgeCopyPays(r.wide, d.WidePays);
  JudgeCopyPays(r.exacta, d.UmatanPays);
  JudgeCopyPays(r.trio, d.SanrenpukuPays);
  JudgeCopyPays(r.trifecta, d.SanrentanPays);
  r.oddsForm = true;
  return r;
}

bool JudgeScratched(const JudgeRace& r, int h) {
  return h >= 1 && h <= kFoMaxHorse && r.scratched[h] != 0;
}

bool JudgeBracketVoid(const JudgeRace& r, int b, bool same) {
  const int n = r.n;
  auto s = [&](int h) { return JudgeScratched(r, h); };
  if (n <= 8 || (n <= 15 && b <= 16 - n)) return s(b);
  if (n >= 17 && b > 24 - n) {
    const int h = 3 * b + n - 26;
    const int gone = s(h) + s(h + 1) + s(h + 2);
    return same ? gone >= 2 : gone == 3;
  }
  const int h = n >= 17 ? 2 * b - 1 : 2 * b + n - 17;
  return same ? (s(h) || s(h + 1)) : (s(h) && s(h + 1));
}

bool JudgeSingleVoid(const JudgeRace& r, int type, int h1, int h2, int h3) {
  if (h1 == 0) return false;
  auto s = [&](int h) { return JudgeScratched(r, h); };
  switch (type) {
    case kFoWin:
    case kFoPlace:
      return s(h1);
    case kFoBracket:
      return JudgeBracketVoid(r, h1, h1 == h2) || JudgeBracketVoid(r, h2, h1 == h2);
    case kFoQuinella:
    case kFoWide:
    case kFoExacta:
      return s(h1) || s(h2);
    case kFoTrio:
    case kFoTrifecta:
      return s(h1) || s(h2) || s(h3);
    default:
      return false;
  }
}

int JudgeVoidCount(const JudgeRace& r, const TFoData& fo) {
  int count = 0;
  for (const MultiTriple& t : MultiTriples(fo.BetType, fo.MultiSpec)) {
    if (JudgeScratched(r, t[0]) || JudgeScratched(r, t[1]) || JudgeScratched(r, t[2])) ++count;
  }
  return count;
}

bool JudgePair(int a, int b, int x, int y) { return (a == x && b == y) || (a == y && b == x); }

bool JudgeSorted(int h1, int h2, int h3, int a, int b, int c) {
  std::array<int, 3> t{a, b, c};
  std::sort(t.begin(), t.end());
  return h1 == t[0] && h2 == t[1] && h3 == t[2];
}

// A single combination against the result.
bool JudgeSingleHit(const JudgeRace& r, int type, int h1, int h2, int h3, int64_t* pay) {
  const auto& o = r.o;
  auto hit = [&](int64_t value) {
    *pay = value;
    return true;
  };
  switch (type) {
    case kFoWin:
      if (h1 == o[0]) return hit(r.win[0]);
      if (r.d12 && h1 == o[1]) return hit(r.win[1]);
      return false;
    case kFoPlace:
      if (h1 == o[0]) return hit(r.place[0]);
      if (h1 == o[1]) return hit(r.place[1]);
      if (r.n > 7 && h1 == o[2] && (r.place[2] > 0 || r.place[1] == 0)) return hit(r.place[2]);
      if (r.d23 && h1 == o[2]) return hit(r.place[2]);
      if (r.n > 7 && r.d34 && h1 == o[3]) return hit(r.place[3]);
      if (r.n > 7 && r.d34 && r.d45 && h1 == o[4]) return hit(r.place[4]);
      return false;
    case kFoBracket: {
      if (!r.bracketSold) return false;
      const int w1 = UmabanToWaku(o[0], r.n), w2 = UmabanToWaku(o[1], r.n),
                w3 = UmabanToWaku(o[2], r.n);
      if (JudgePair(h1, h2, w1, w2)) return hit(r.bracket[0]);
      if (r.d23 && JudgePair(h1, h2, w1, w3)) return hit(r.bracket[1]);
      return false;
    }
    case kFoQuinella:
      if (!r.quinellaSold) return false;
      if (JudgePair(h1, h2, o[0], o[1])) return hit(r.quinella[0]);
      if (r.d23 && JudgePair(h1, h2, o[0], o[2])) return hit(r.quinella[1]);
      return false;
    case kFoWide:
      if (!r.wideSold) return false;
      if (JudgePair(h1, h2, o[0], o[1])) return hit(r.wide[0]);
      if (JudgePair(h1, h2, o[0], o[2])) return hit(r.wide[1]);
      if (JudgePair(h1, h2, o[1], o[2])) return hit(r.wide[2]);
      if (r.d34) {
        if (JudgePair(h1, h2, o[0], o[3])) return hit(r.wide[3]);
        if (JudgePair(h1, h2, o[1], o[3])) return hit(r.wide[4]);
        if (r.d45) {
          if (JudgePair(h1, h2, o[0], o[4])) return hit(r.wide[5]);
          if (JudgePair(h1, h2, o[1], o[4])) return hit(r.wide[6]);
        }
      }
      return false;
    case kFoExacta:
      if (h1 == o[0] && h2 == o[1]) return hit(r.exacta[0]);
      if (r.d12) return h2 == o[0] && h1 == o[1] ? hit(r.exacta[1]) : false;
      if (r.d23 && h1 == o[0] && h2 == o[2]) return hit(r.exacta[1]);
      return false;
    case kFoTrio:
      if (JudgeSorted(h1, h2, h3, o[0], o[1], o[2])) return hit(r.trio[0]);
      if (r.d34) {
        if (JudgeSorted(h1, h2, h3, o[0], o[1], o[3])) return hit(r.trio[1]);
        if (r.d45 && JudgeSorted(h1, h2, h3, o[0], o[1], o[4])) return hit(r.trio[2]);
      }
      return false;
    case kFoTrifecta:
      if (h1 == o[0] && h2 == o[1] && h3 == o[2]) return hit(r.trifecta[0]);
      if (r.d12) return h2 == o[0] && h1 == o[1] && h3 == o[2] ? hit(r.trifecta[1]) : false;
      // Only a 1st-2nd dead heat ends the tests; 2nd-3rd goes on to 3rd-4th.
      if (r.d23 && h1 == o[0] && h3 == o[1] && h2 == o[2]) return hit(r.trifecta[1]);
      if (r.d34) {
        if (h1 == o[0] && h2 == o[1] && h3 == o[3]) return hit(r.trifecta[1]);
        if (r.d45 && h1 == o[0] && h2 == o[1] && h3 == o[4]) return hit(r.trifecta[2]);
      }
      return false;
    default:
      return false;
  }
}

bool JudgeHit(const JudgeRace& r, int type, int h1, int h2, int h3, std::string_view spec,
              int64_t* payout) {
  *payout = 0;
  if (h1 == 0) return false;
  if (type <= 8) return JudgeSingleHit(r, type, h1, h2, h3, payout);
  // A multi ticket: each of its combinations judged as a single ticket.
  if (r.cancelled) return false;
  const int single = type / 10 - 1;
  bool any = false;
  for (const MultiTriple& t : MultiTriples(type, spec)) {
    if (JudgeSingleVoid(r, single, t[0], t[1], t[2])) continue;
    int64_t pay = 0;
    if (JudgeSingleHit(r, single, t[0], t[1], t[2], &pay)) {
      any = true;
      *payout += pay;
    }
  }
  return r.oddsForm ? *payout > 0 : any;
}

bool JudgeTicketVoid(const JudgeRace& r, const TFoData& fo) {
  if (fo.Horse1 == 0) return false;
  if (fo.BetType >= 61) {
    const size_t all = MultiTriples(fo.BetType, fo.MultiSpec).size();
    return all > 0 && static_cast<size_t>(JudgeVoidCount(r, fo)) == all;
  }
  return JudgeSingleVoid(r, fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3);
}

uint16_t JudgeHitBit(int code) {
  if (code < 8) return static_cast<uint16_t>(1u << code);
  return code < 80 ? 64 : 128;
}

}  // namespace

void FillPmemFromOdds(TPmemData& memo, const TOddsData& odds) {
  if (odds.RunnerCount >= 1 && odds.RunnerCount <= kFoMaxHorse) {
    memo.RunnerCount = static_cast<uint8_t>(odds.RunnerCount);
  }
  memo.Cancelled = odds.RaceVoid;
  memo.OrderFromPayout = 0;
  const int firstWin = odds.TanPays[0].nums[0];
  if (odds.Chakujun[1] != 0 && odds.Chakujun[2] != 0 && odds.Chakujun[3] != 0 && firstWin != 0) {
    memo.OrderFromPayout = odds.Chakujun[1] != firstWin ? 1 : 0;
  }
  for (int h = 1; h <= memo.RunnerCount && h <= kFoMaxHorse; ++h) {
    if (odds.OddsFlags & 1) memo.Odds10[h - 1] = odds.TanOdds[h];
    memo.Scratched[h - 1] = odds.Excluded[h];
  }
  if (memo.OrderFromPayout == 0) {
    for (int i = 0; i < 5; ++i) {
      if (odds.Chakujun[i + 1] != 0) memo.Order[i] = odds.Chakujun[i + 1];
    }
    for (int i = 0; i < 4; ++i) memo.DeadHeat[i] = odds.DeadHeat[i + 2];
  } else {
    memo.Order.fill(0);
    if (odds.SanrentanPays[0].nums[0] != 0) {
      for (int i = 0; i < 3; ++i) memo.Order[i] = odds.SanrentanPays[0].nums[i];
    } else if (odds.FukuPays[0].nums[0] != 0) {
      for (int i = 0; i < 5; ++i) memo.Order[i] = odds.FukuPays[i].nums[0];
    } else if (firstWin != 0) {
      // The win-payout horses only: the array has three entries.
      for (int i = 0; i < 3; ++i) memo.Order[i] = odds.TanPays[i].nums[0];
    }
    if (odds.TanPays[1].pay > 0) memo.DeadHeat[0] = 1;
    if (odds.UmarenPays[1].pay > 0) memo.DeadHeat[1] = 1;
    if (odds.FukuPays[3].pay > 0) memo.DeadHeat[2] = 1;
  }
  if (odds.WinnerTime != 0) memo.WinTime = odds.WinnerTime;
  auto copy = [](auto& to, const auto& from) {
    for (size_t i = 0; i < to.size() && i < from.size(); ++i) {
      if (from[i].pay > 0) to[i] = from[i].pay / 10;
    }
  };
  copy(memo.PayWin, odds.TanPays);
  copy(memo.PayPlace, odds.FukuPays);
  copy(memo.PayBracket, odds.WakurenPays);
  copy(memo.PayQuinella, odds.UmarenPays);
  copy(memo.PayWide, odds.WidePays);
  copy(memo.PayExacta, odds.UmatanPays);
  copy(memo.PayTrio, odds.SanrenpukuPays);
  copy(memo.PayTrifecta, odds.SanrentanPays);
}

bool IsBracketVoid(const TPmemData& memo, int bracket, bool samePair) {
  return JudgeBracketVoid(JudgeRaceOfMemo(memo), bracket, samePair);
}

bool IsTicketVoid(const TPmemData& memo, const TFoData& fo) {
  return JudgeTicketVoid(JudgeRaceOfMemo(memo), fo);
}

int CountVoidCombinations(const TPmemData& memo, const TFoData& fo) {
  return JudgeVoidCount(JudgeRaceOfMemo(memo), fo);
}

bool HitTest(const TPmemData& memo, int betType, int h1, int h2, int h3, std::string_view multiSpec,
             int64_t* payout) {
  return JudgeHit(JudgeRaceOfMemo(memo), betType, h1, h2, h3, multiSpec, payout);
}

uint16_t TallyFoList(TPmemData& memo, TFoList& list) {
  const JudgeRace r = JudgeRaceOfMemo(memo);
  uint16_t hits = 0;
  int64_t stake = 0, ret = 0;
  int64_t top = 0;
  for (auto& p : list) {
    TFoData& fo = *p;
    if (fo.Horse1 == 0) continue;
    fo.Flags &= static_cast<uint8_t>(~(kFoHit | kFoRefunded));
    if (r.cancelled || IsStruckOut(fo) || JudgeTicketVoid(r, fo)) {
      fo.Flags |= kFoRefunded;
      continue;
    }
    if (fo.BetType < 8) {
      stake += fo.Amount;
    } else {
      const int gone = JudgeVoidCount(r, fo);
      if (gone < fo.Points) stake += static_cast<int64_t>(fo.Amount) * (fo.Points - gone);
    }
    int64_t pay = 0;
    if (JudgeHit(r, fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3, fo.MultiSpec, &pay)) {
      fo.Flags |= kFoHit;
      ret += pay * fo.Amount;
      top = std::max(top, pay);
      hits |= JudgeHitBit(fo.BetType);
    }
  }
  memo.Stake = stake;
  memo.Return = ret;
  memo.TopPayout = static_cast<int32_t>(std::min<int64_t>(top, INT32_MAX));
  return hits;
}

bool TallyArea(int area, const TPmemData& memo, TFoList& list, int64_t* ret, int64_t* stake,
               int64_t* count) {
  const JudgeRace r = JudgeRaceOfMemo(memo);
  *ret = *stake = *count = 0;
  bool any = false;
  for (auto& p : list) {
    TFoData& fo = *p;
    if (fo.Horse1 == 0 || fo.Area != area) continue;
    fo.Flags &= static_cast<uint8_t>(~(kFoHit | kFoRefunded));
    if (r.cancelled || IsStruckOut(fo) || JudgeTicketVoid(r, fo)) {
      fo.Flags |= kFoRefunded;
      continue;
    }
    const bool multi = fo.BetType >= 8;
    *stake += multi ? static_cast<int64_t>(fo.Amount) * fo.Points : fo.Amount;
    if (fo.Amount > 0) *count += multi ? fo.Points : 1;
    int64_t pay = 0;
    if (JudgeHit(r, fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3, fo.MultiSpec, &pay)) {
      fo.Flags |= kFoHit;
      *ret += pay * fo.Amount;
      any = true;
    }
  }
  return any;
}

bool IsBracketVoidOdds(const TOddsData& odds, int bracket, bool samePair) {
  return JudgeBracketVoid(JudgeRaceOfOdds(odds), bracket, samePair);
}

bool IsTicketVoidOdds(const TOddsData& odds, const TFoData& fo) {
  if (fo.BetType > 8) return false;
  return JudgeSingleVoid(JudgeRaceOfOdds(odds), fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3);
}

bool HitTestOdds(const TOddsData& odds, int betType, int h1, int h2, int h3,
                 std::string_view multiSpec, int64_t* payout) {
  return JudgeHit(JudgeRaceOfOdds(odds), betType, h1, h2, h3, multiSpec, payout);
}

}  // namespace zelq
