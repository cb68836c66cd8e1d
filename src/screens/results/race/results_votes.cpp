/*
 * Keeps one race's vote record and derives refunds, display divisors and popularity lists from it.
 * LoadHyosu reads the record, downloading it if allowed, and then has ComputeRefunds renew the
 * refund flags and divisors; SetRunnerVotes goes through the same path after an edit. Popularity
 * builds its lists on demand from ComboVotes and ComboRefunded, and a load or Forget discards
 * them. The free functions read a record or the race result without changing either.
 */
#include "screens/results/race/results_votes.h"

#include <algorithm>
#include <cmath>

#include "app/tvlm.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/payout_rates.h"
#include "intake/odds/sale_rules.h"
#include "intake/votes/place_by_votes.h"
#include "screens/results/race/results_items.h"

namespace zelq {
namespace {

constexpr int kVotesRealtimeKind = 30;
// Caps both a single entered count and the resulting bet total in SetRunnerVotes.
constexpr int64_t kVotePoolLimit = 100000000;

// Negative counts become 0 so that they cannot lower a sum.
int64_t VotesPositive(int32_t v) { return v > 0 ? v : 0; }

// The largest vote count of a table.
template <size_t N>
int64_t VotesLargest(const std::array<int32_t, N>& votes) {
  int64_t most = 0;
  for (int32_t v : votes) most = std::max<int64_t>(most, v);
  return most;
}

// Entries whose first number is 0 are empty and skipped. Unless `ordered` is set, the pair also
// matches with its numbers swapped.
bool VotesPairIn(const auto& pairs, int a, int b, bool ordered) {
  for (const auto& p : pairs) {
    if (p[0] == 0) continue;
    if ((p[0] == a && p[1] == b) || (!ordered && p[0] == b && p[1] == a)) return true;
  }
  return false;
}

}  // namespace

int ResultVotes::runners() const { return OddsTableHorses(rec.RunnerCount); }

// Drops the record and the lists together, as the lists are built from its counts. The divisors
// keep their values until the next ComputeRefunds.
void ResultVotes::Forget() {
  rec = HyosuRecord{};
  for (auto& list : popularity_) list.clear();
  popularityBuilt_ = {};
}

// With `keep` the record in memory stays and only the derived values are renewed, as after an edit
// by SetRunnerVotes. Without it the record is read afresh. The popularity lists are dropped either
// way.
bool ResultVotes::LoadHyosu(const S_SD& sd, bool keep) {
  if (!keep) rec = HyosuRecord{};
  for (auto& list : popularity_) list.clear();
  popularityBuilt_ = {};
  if (!keep) {
    const std::string key = sd.RaceKey();
    bool read = ReadHyosuRecord(key, 0, rec);
    // A download is tried only when the stored record cannot be read and the race's data kind is 3
    // to 6.
    if (!read && sd.RaDataKind >= 3 && sd.RaDataKind <= 6) {
      const int fetched =
          Vlm().DownloadRealtimeData(kVotesRealtimeKind, RaceKeyToRaceId(key, sd.MonthText + sd.DayText));
      if (fetched == -3) {
        Vlm().messenger().Show(SJ(u8"票数データの取得ができないため、処理を中止しました"), MessageKind::kError);
      }
      if (fetched >= 0) {
        // Cleared before the second read, so that place votes cached earlier do not outlive the
        // download.
        ClearPlaceVoteCache();
        read = ReadHyosuRecord(key, 0, rec);
      }
    }
    if (!read) {
      // A failed read may leave some part bits set; they are cleared so the record does not pass
      // for loaded. Values of 0 or below stay as they are.
      if (rec.LoadedParts > 0) rec.LoadedParts = 0;
      return false;
    }
  }
  if (!loaded()) return false;
  // runners() derives its count from this field, and with it the loops of Popularity and
  // RunnerComboShareText.
  rec.RunnerCount = sd.EntryCount;
  ComputeRefunds(sd);
  rec.ReturnRateClass = GetReturnRateClass(sd.RaceKey(), sd.GradeChar, sd.RaceKind);
  // With premiumOff set, classes 4 to 9 all fall back to 3; other classes are kept.
  if (premiumOff && rec.ReturnRateClass >= 4 && rec.ReturnRateClass <= 9) rec.ReturnRateClass = 3;
  return true;
}

void ResultVotes::ComputeRefunds(const S_SD& sd) {
  // The race result decides who was refunded, not the vote data's flags.
  const int n = std::min<int>(sd.EntryCount, kMaxOddsHorses);
  for (int h = 1; h <= kMaxOddsHorses; ++h) {
    // Slots beyond the entry count get code 0, which clears flags left there by earlier data.
    const uint8_t code = h <= n ? sd.Runners[static_cast<size_t>(h - 1)].IjoCode : 0;
    rec.RunnerRefund[static_cast<size_t>(h)] = code >= 1 && code <= 3 ? 1 : 0;
  }
  // Must follow the loop, since it works from the runner flags, and come before Net is read for
  // the place divisor.
  ComputeHyosuRefunds(rec);
  // Starting from 1 gives a full count to each bet not set below: win and wide, and exacta, trio
  // or trifecta while their parts are not loaded.
  divisors = {1, 1, 1, 1, 1, 1, 1, 1};
  // The place divisor follows the pool; the other divisors follow the largest single combination.
  divisors[kVotePlace] = HyosuDisplayScale(rec.Net(kVotePlace));
  divisors[kVoteQuinella] = HyosuDisplayScale(VotesLargest(rec.Umaren));
  divisors[kVoteBracket] = HyosuDisplayScale(VotesLargest(rec.Waku));
  if (rec.LoadedParts & kHyosuUmatan) divisors[kVoteExacta] = HyosuDisplayScale(VotesLargest(rec.Umatan));
  if (rec.LoadedParts & kHyosuSanrenpuku) divisors[kVoteTrio] = HyosuDisplayScale(VotesLargest(rec.Sanrenpuku));
  if (rec.LoadedParts & kHyosuSanrentan) divisors[kVoteTrifecta] = HyosuDisplayScale(VotesLargest(rec.Sanrentan));
}

// Returns the combinations of a bet, most votes first, built on the first call and then reused.
// The reference points into this object, and its contents are cleared by the next LoadHyosu or
// Forget, so don't hold on to it across those. Bets outside bracket to trifecta get a shared empty
// list.
const std::vector<VotePopEntry>& ResultVotes::Popularity(int bet) {
  static const std::vector<VotePopEntry> kNone;
  if (bet < kVoteBracket || bet > kVoteTrifecta) return kNone;
  std::vector<VotePopEntry>& list = popularity_[static_cast<size_t>(bet)];
  if (popularityBuilt_[static_cast<size_t>(bet)]) return list;
  // Set even if the list turns out empty, so an empty result is not built again on each call.
  popularityBuilt_[static_cast<size_t>(bet)] = true;
  list.clear();
  const int n = runners();
  // Refunded combinations are left out for each bet. Those without votes are dropped for bracket,
  // quinella and wide but kept for exacta, trio and trifecta.
  const auto add = [&](int a, int b, int c, bool needVotes) {
    if (ComboRefunded(rec, bet, a, b, c)) return;
    const int64_t v = ComboVotes(rec, bet, a, b, c);
    if (needVotes && v <= 0) return;
    list.push_back({v, a, b, c});
  };
  switch (bet) {
    case kVoteBracket:
      for (int a = 1; a <= 8; ++a) {
        // b starts at a because a bracket can be paired with itself, which gives 36 pairs.
        for (int b = a; b <= 8; ++b) add(a, b, 0, true);
      }
      break;
    case kVoteQuinella:
    case kVoteWide:
      for (int a = 1; a <= n; ++a) {
        for (int b = a + 1; b <= n; ++b) add(a, b, 0, true);
      }
      break;
    case kVoteExacta:
      for (int a = 1; a <= n; ++a) {
        for (int b = 1; b <= n; ++b) {
          if (a != b) add(a, b, 0, false);
        }
      }
      break;
    case kVoteTrio:
      for (int a = 1; a <= n; ++a) {
        for (int b = a + 1; b <= n; ++b) {
          for (int c = b + 1; c <= n; ++c) add(a, b, c, false);
        }
      }
      break;
    default:
      for (int a = 1; a <= n; ++a) {
        for (int b = 1; b <= n; ++b) {
          for (int c = 1; c <= n; ++c) {
            if (a != b && b != c && a != c) add(a, b, c, false);
          }
        }
      }
      break;
  }
  // Most votes first; equal votes keep ascending numbers.
  std::stable_sort(list.begin(), list.end(), [](const VotePopEntry& x, const VotePopEntry& y) {
    if (x.votes != y.votes) return x.votes > y.votes;
    if (x.a != y.a) return x.a < y.a;
    if (x.b != y.b) return x.b < y.b;
    return x.c < y.c;
  });
  return list;
}

// Replaces a runner's win or place votes by hand and renews what depends on them. False means the
// value, horse or bet was not accepted or no record is loaded; a message is shown only for the
// value.
bool ResultVotes::SetRunnerVotes(const S_SD& sd, int bet, int horse, int64_t votes) {
  if (votes <= 0 || votes > kVotePoolLimit) {
    Vlm().messenger().Show(SJ(u8"この値は指定できません"));
    return false;
  }
  if (!loaded() || horse < 1 || horse > kHyosuHorseSlots || (bet != kVoteWin && bet != kVotePlace)) return false;
  auto& table = bet == kVoteWin ? rec.Tan : rec.Fuku;
  const int64_t old = table[static_cast<size_t>(horse)];
  // The total moves by the difference: with a total of 1000, changing 200 votes to 300 gives 1100.
  const int64_t total = rec.Totals[static_cast<size_t>(bet)] + votes - old;
  if (total > kVotePoolLimit) return true;
  rec.Totals[static_cast<size_t>(bet)] = total;
  table[static_cast<size_t>(horse)] = static_cast<int32_t>(votes);
  // Keeps the edited record and recomputes refunds and divisors; the sorted lists are rebuilt when
  // next asked for.
  LoadHyosu(sd, true);
  return true;
}

// Picks the divisor that leaves at most seven digits up to 999,999,999 votes: 9,999,999 is shown
// in full, 10,000,000 is divided by 10.
int HyosuDisplayScale(int64_t votes) {
  if (votes < 10000000) return 1;
  if (votes < 100000000) return 10;
  if (votes <= 999999999) return 100;
  return 1000;
}

// Turns votes of 100 yen into a short amount whose unit and colour grow with its size. 99 votes
// give 9900 yen, 123,456 votes give 1235 units of 10,000 yen, and 12,345,678 votes give 12.3 units
// of 100 million yen.
HyosuMoney FormatHyosuMoney(int64_t votes) {
  constexpr Color kGreen = 0x008000, kBlue = 0xFF0000, kRed = 0x0000FF;
  if (votes < 100) return {StrFormat("%6lld", static_cast<long long>(votes * 100)), kGreen};
  if (votes < 1000000) {
    return {StrFormat("%4lld", std::llround(votes / 100.0)) + SJ(u8"万"), kBlue};
  }
  if (votes < 100000000) return {StrFormat("%4.1f", votes / 1000000.0) + SJ(u8"億"), kRed};
  return {StrFormat("%4lld", std::llround(votes / 1000000.0)) + SJ(u8"億"), kRed};
}

// Adds up the votes of the combinations that contain runner n and gives them as a share of the
// bet's total. Two sets of codes lead to the same cases. An unknown code, a number outside the
// runners or an empty total gives an empty text.
std::string RunnerComboShareText(const ResultVotes& v, const S_SD& sd, int code, int n) {
  const HyosuRecord& rec = v.rec;
  const int runners = v.runners();
  if (n < 1 || n > runners) return {};
  int bet = kVoteQuinella;
  int64_t sum = 0;
  switch (code) {
    case kShareQuinella: case kResultQuinellaShare:
      if (!IsUmarenSold(sd.RaceKey(), sd.EntryCount)) {
        bet = kVoteBracket;
        // i may equal n here, as a bracket can be paired with itself.
        for (int i = 1; i <= 8; ++i) sum += ComboVotes(rec, kVoteBracket, n, i);
        break;
      }
      for (int i = 1; i <= runners; ++i) {
        if (i != n) sum += ComboVotes(rec, kVoteQuinella, n, i);
      }
      break;
    case kShareWide: case kResultWideShare:
      bet = kVoteWide;
      if (rec.Totals[kVoteWide] <= 0) return {};
      for (int i = 1; i <= runners; ++i) {
        if (i != n) sum += ComboVotes(rec, kVoteWide, n, i);
      }
      break;
    case kShareExacta: case kResultExactaShare:
    case kShareExactaFirst: case kResultExactaFirstShare:
    case kShareExactaSecond: case kResultExactaSecondShare: {
      bet = kVoteExacta;
      // The plain exacta codes leave both flags true, so runner n counts in first and in second
      // place; the other codes switch one side off.
      const bool first = code != kShareExactaSecond && code != kResultExactaSecondShare;
      const bool second = code != kShareExactaFirst && code != kResultExactaFirstShare;
      for (int i = 1; i <= runners; ++i) {
        if (i == n) continue;
        if (first) sum += ComboVotes(rec, kVoteExacta, n, i);
        if (second) sum += ComboVotes(rec, kVoteExacta, i, n);
      }
      break;
    }
    case kShareTrio: case kResultTrioShare:
      bet = kVoteTrio;
      for (int i = 1; i <= runners; ++i) {
        for (int j = i + 1; j <= runners; ++j) {
          // j starts above i, so each pair of partners is added once.
          if (i != n && j != n) sum += ComboVotes(rec, kVoteTrio, n, i, j);
        }
      }
      break;
    default:
      return {};
  }
  const int64_t total = rec.Totals[static_cast<size_t>(bet)];
  if (total <= 0) return {};
  return StrFormat("%5.1f%%", static_cast<double>(sum) * 100.0 / static_cast<double>(total));
}

bool IsWakurenHit(const S_SD& sd, int a, int b) { return VotesPairIn(sd.WakuPair, a, b, false); }
bool IsUmarenHit(const S_SD& sd, int a, int b) { return VotesPairIn(sd.UmarenPair, a, b, false); }
bool IsWideHit(const S_SD& sd, int a, int b) { return VotesPairIn(sd.WidePair, a, b, false); }
// Exacta is the one pair bet here where the order has to match.
bool IsUmatanHit(const S_SD& sd, int first, int second) { return VotesPairIn(sd.UmatanPair, first, second, true); }

bool IsSanrenpukuHit(const S_SD& sd, int a, int b, int c) {
  std::array<int, 3> want{a, b, c};
  // Both sides are sorted, so 7-2-5 matches a paid 2-5-7. After sorting, a zero stands first, and
  // the test on paid[0] skips unfilled entries.
  std::sort(want.begin(), want.end());
  for (const auto& t : sd.SanrenpukuTriple) {
    std::array<int, 3> paid{t[0], t[1], t[2]};
    std::sort(paid.begin(), paid.end());
    if (paid[0] != 0 && paid == want) return true;
  }
  return false;
}

bool IsSanrentanHit(const S_SD& sd, int first, int second, int third) {
  for (const auto& t : sd.SanrentanTriple) {
    if (t[0] != 0 && t[0] == first && t[1] == second && t[2] == third) return true;
  }
  return false;
}

// Gives 0 for a combination without a valid index, for a negative count and for win or place bets,
// so callers can add results unchecked. Quinella and wide share one pair index but have separate
// tables.
int64_t ComboVotes(const HyosuRecord& rec, int bet, int a, int b, int c) {
  int k = -1;
  switch (bet) {
    case kVoteBracket: k = WakuPairIndex(a, b); return k < 0 ? 0 : VotesPositive(rec.Waku[static_cast<size_t>(k)]);
    case kVoteQuinella: k = UmarenPairIndex(a, b); return k < 0 ? 0 : VotesPositive(rec.Umaren[static_cast<size_t>(k)]);
    case kVoteWide: k = UmarenPairIndex(a, b); return k < 0 ? 0 : VotesPositive(rec.Wide[static_cast<size_t>(k)]);
    case kVoteExacta: k = UmatanPairIndex(a, b); return k < 0 ? 0 : VotesPositive(rec.Umatan[static_cast<size_t>(k)]);
    case kVoteTrio:
      k = SanrenpukuIndex(a, b, c);
      return k < 0 ? 0 : VotesPositive(rec.Sanrenpuku[static_cast<size_t>(k)]);
    case kVoteTrifecta:
      k = SanrentanIndex(a, b, c);
      return k < 0 ? 0 : VotesPositive(rec.Sanrentan[static_cast<size_t>(k)]);
    default:
      return 0;
  }
}

bool RunnerVotesRefunded(const HyosuRecord& rec, const SU_SD& r) {
  const int n = r.Umaban;
  // Either the runner's own flag or the record's flag is enough. The range test guards the table
  // index.
  return r.RefundFlag != 0 || (n >= 1 && n <= kMaxOddsHorses && rec.RunnerRefund[static_cast<size_t>(n)] != 0);
}

// Quinella and wide share one refund table, since the same pair of runners decides both. A
// combination without a valid index counts as not refunded.
bool ComboRefunded(const HyosuRecord& rec, int bet, int a, int b, int c) {
  int k = -1;
  switch (bet) {
    case kVoteBracket: k = WakuPairIndex(a, b); return k >= 0 && rec.WakuRefund[static_cast<size_t>(k)] != 0;
    case kVoteQuinella:
    case kVoteWide: k = UmarenPairIndex(a, b); return k >= 0 && rec.PairRefund[static_cast<size_t>(k)] != 0;
    case kVoteExacta: k = UmatanPairIndex(a, b); return k >= 0 && rec.UmatanRefund[static_cast<size_t>(k)] != 0;
    case kVoteTrio:
      k = SanrenpukuIndex(a, b, c);
      return k >= 0 && rec.SanrenpukuRefund[static_cast<size_t>(k)] != 0;
    case kVoteTrifecta:
      k = SanrentanIndex(a, b, c);
      return k >= 0 && rec.SanrentanRefund[static_cast<size_t>(k)] != 0;
    default:
      return false;
  }
}

}  // namespace zelq
