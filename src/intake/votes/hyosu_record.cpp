/*
 * Turns the stored vote-count groups of one race into in-memory counts, totals and refunds. Both
 * record readers clear what they need and share one routine, which takes the race's identity,
 * runner refunds and first three bet types from group 1 before adding any combination groups.
 * Deriving the refunds is a separate pass: the caller must set RunnerCount in between, since
 * reading leaves it at 0, and the loaded-part bits tell that pass which large tables to walk. The
 * totals reader bypasses the record and takes refunded votes as stored.
 */
#include "intake/votes/hyosu_record.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "intake/intake_state.h"
#include "foundation/jv_layouts_odds.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "intake/odds/sale_rules.h"
#include "store/vote_count_files.h"

namespace zelq {

namespace {

// A group record starts with the head of the H1 record as received.
constexpr size_t kDataKind = jv::H1::DataKubun.Offset();
constexpr size_t kPlacesPaid = jv::H1::FukuChakuBaraiKey.Offset();
constexpr size_t kRunnerRefunds = jv::H1::HenkanUma.Offset();  // 18 of its 28 characters
constexpr size_t kTotalDigits = kVoteTotalDigits;

// A group record read from the store; empty when the store has none.
std::string ReadGroup(std::string_view raceKey, int group) {
  std::string buffer(VoteGroupBytes(group), '\0');
  // A failed read becomes an empty string, which callers test as "group missing"; a successful one
  // keeps the full group length, so fixed offsets can be used on it.
  if (!Store().ReadJvHyosu(raceKey, group, std::span<char>(buffer.data(), buffer.size()), 0)) {
    return {};
  }
  return buffer;
}

// Counts are little-endian 32-bit integers: bytes 2C 01 00 00 give 300, and four FF bytes give -1.
// Going through unsigned char keeps a byte of 80 or above from being sign-extended over the
// others.
int32_t Entry(std::string_view g, size_t at) {
  const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(g[at + i])); };
  return static_cast<int32_t>(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
}

// The caller must keep first + count within N. Horse tables pass first = 1, so 28 entries fill
// slots 1 to 28 and slot 0 stays unused.
template <size_t N>
void Entries(std::string_view g, size_t at, std::array<int32_t, N>& out, size_t first, size_t count) {
  for (size_t i = 0; i < count; ++i) out[first + i] = Entry(g, at + i * kVoteEntryBytes);
}

// Unlike the binary counts, totals are stored as text digits.
int64_t Total(std::string_view g, size_t at) {
  return StrToInt64Z(FieldView(g, static_cast<int>(at), static_cast<int>(kTotalDigits)));
}

// The combination groups 2-6: group, loaded bit, bet type.
struct ComboGroup {
  int group;
  int32_t bit;
  int bet;
};
// The bet number indexes Totals and Refunded; 0 to 2 are win, place and bracket from group 1.
constexpr ComboGroup kComboGroups[] = {
    {2, kHyosuUmaren, 3}, {3, kHyosuWide, 4}, {4, kHyosuUmatan, 5},
    {5, kHyosuSanrenpuku, 6}, {6, kHyosuSanrentan, 7},
};

void FillCombo(const ComboGroup& c, std::string_view g, HyosuRecord& rec) {
  const bool trifecta = c.group == 6;
  rec.Totals[c.bet] = Total(g, trifecta ? kTrifectaTotal : kComboTotal);
  const size_t at = trifecta ? kTrifectaVotes : kComboVotes;
  switch (c.group) {
    case 2: Entries(g, at, rec.Umaren, 0, rec.Umaren.size()); break;
    case 3: Entries(g, at, rec.Wide, 0, rec.Wide.size()); break;
    case 4: Entries(g, at, rec.Umatan, 0, rec.Umatan.size()); break;
    case 5: Entries(g, at, rec.Sanrenpuku, 0, rec.Sanrenpuku.size()); break;
    default: Entries(g, at, rec.Sanrentan, 0, rec.Sanrentan.size()); break;
  }
  rec.LoadedParts |= c.bit;
}

// Adds positive votes of a flagged combination to the bet's refunded votes.
void Refund(HyosuRecord& rec, int bet, uint8_t& flag, bool refunded, int32_t votes) {
  // The flag is written both ways, so a repeated pass also clears old flags. A count of -1 must
  // not be added, as it would lower the refunded sum.
  flag = refunded ? 1 : 0;
  if (refunded && votes > 0) rec.Refunded[bet] += votes;
}

// A bracket pair that cannot be hit: no unrefunded runner in the smaller
// bracket, or none after it in the larger one.
bool IsWakuPairVoid(const HyosuRecord& rec, int small, int large) {
  const int n = std::min(rec.RunnerCount, kMaxOddsHorses);
  int h = 1;
  while (h <= n && (rec.RunnerRefund[h] || HorseBracket(h, n) != small)) ++h;
  if (h > n) return true;
  // Continues after the runner found above, so a pair such as 3-3 needs two different unrefunded
  // runners in bracket 3. Looking only forward relies on small <= large and on brackets not
  // falling as horse numbers rise.
  for (++h; h <= n; ++h) {
    if (!rec.RunnerRefund[h] && HorseBracket(h, n) == large) return false;
  }
  return true;
}

// The groups read into a record cleared of them.
bool ReadGroups(std::string_view raceKey, int selector, HyosuRecord& rec) {
  const std::string g1 = ReadGroup(raceKey, 1);
  if (g1.empty()) {
    // Negative marker, set only when group 1 is missing; a rejected head returns false with the
    // parts still 0.
    rec.LoadedParts = kHyosuReadFailed;
    return false;
  }
  const std::string_view raceId = std::string_view(g1).substr(kVoteHeadRaceId, 16);
  const std::string key = RaceIdToRaceKey(raceId);
  if (!g1.starts_with("H1") || !IsRaceKey(key)) return false;
  rec.RaceKey = key;
  rec.RaceId = raceId;
  rec.DataKind = g1[kDataKind];
  rec.PlacesPaid = StrToIntZ(std::string_view(g1).substr(kPlacesPaid, 1));
  for (int h = 1; h <= kMaxOddsHorses; ++h) {
    rec.RunnerRefund[h] = g1[kRunnerRefunds + h - 1] == '1';
  }
  for (int b = 0; b < 3; ++b) rec.Totals[b] = Total(g1, kGroup1Totals + b * kTotalDigits);
  Entries(g1, kTanVotes, rec.Tan, 1, kHyosuHorseSlots);
  Entries(g1, kFukuVotes, rec.Fuku, 1, kHyosuHorseSlots);
  Entries(g1, kWakuVotes, rec.Waku, 0, rec.Waku.size());
  // Assigned here, then each group found adds its bit: with only groups 2 and 4 present the result
  // is 1 + 2 + 8 = 11.
  rec.LoadedParts = kHyosuTanFukuWaku;
  if (selector == 1) return true;
  for (const ComboGroup& c : kComboGroups) {
    const std::string g = ReadGroup(raceKey, c.group);
    if (!g.empty()) FillCombo(c, g, rec);
  }
  return true;
}

}  // namespace

bool ReadHyosuRecord(std::string_view raceKey, int selector, HyosuRecord& rec) {
  // Made anew in place: an assignment of a fresh record also copied its
  // some 30 KB.
  std::destroy_at(&rec);
  // The old strings are gone by now, so raceKey must not be a view into rec's own RaceKey.
  std::construct_at(&rec);
  return ReadGroups(raceKey, selector, rec);
}

// PairRefund is cleared too because ComputeHyosuRefunds writes it whatever parts are loaded. The
// exacta, trio and trifecta flags are written only when their bits are set, which a group 1 read
// never does.
bool ReadHyosuGroup1(std::string_view raceKey, HyosuRecord& rec) {
  rec.RaceKey.clear();
  rec.RaceId.clear();
  rec.DataKind = '\0';
  rec.RunnerCount = rec.PlacesPaid = rec.ReturnRateClass = 0;
  rec.Tan = {};
  rec.Fuku = {};
  rec.Waku = {};
  rec.RunnerRefund = {};
  rec.WakuRefund = {};
  rec.PairRefund = {};
  rec.LoadedParts = 0;
  rec.Totals = {};
  rec.Refunded = {};
  return ReadGroups(raceKey, 1, rec);
}

bool ReadTanFukuHyosuSum(std::string_view raceKey, int selector, HyosuSumRec& sum) {
  sum = HyosuSumRec{};
  // Set before the read, so the key is filled in even when false is returned.
  sum.RaceKey = raceKey;
  const std::string g1 = ReadGroup(raceKey, 1);
  if (g1.empty()) return false;
  sum.DataKind = StrToIntZ(std::string_view(g1).substr(kDataKind, 1));
  for (int b = 0; b < 3; ++b) {
    sum.Totals[b] = Total(g1, kGroup1Totals + b * kTotalDigits);
    sum.Refunded[b] = Total(g1, kGroup1Refunds + b * kTotalDigits);
  }
  if (selector == 1) return true;
  for (const ComboGroup& c : kComboGroups) {
    const std::string g = ReadGroup(raceKey, c.group);
    // A missing group leaves that bet's sums at 0 and does not make the call fail.
    if (g.empty()) continue;
    const bool trifecta = c.group == 6;
    sum.Totals[c.bet] = Total(g, trifecta ? kTrifectaTotal : kComboTotal);
    sum.Refunded[c.bet] = Total(g, trifecta ? kTrifectaRefund : kComboRefund);
  }
  return true;
}

void ComputeHyosuRefunds(HyosuRecord& rec) {
  const int n = std::clamp(rec.RunnerCount, 0, kMaxOddsHorses);
  // Starting from zero lets the pass run again on the same record without counting refunds twice.
  rec.Refunded = {};
  int sold = 0;
  for (int h = 1; h <= kMaxOddsHorses; ++h) {
    if (h > n) {
      // Flags beyond the field are erased from the record itself, so running with too small a
      // RunnerCount loses them until the next read.
      rec.RunnerRefund[h] = 0;
      continue;
    }
    if (!rec.RunnerRefund[h]) {
      ++sold;
      continue;
    }
    if (rec.Tan[h] > 0) rec.Refunded[0] += rec.Tan[h];
    if (rec.Fuku[h] > 0) rec.Refunded[1] += rec.Fuku[h];
  }
  // A stored value wins; otherwise sold runners decide: 8 runners with one refunded leave 7, so 2
  // places are paid.
  if (rec.PlacesPaid == 0) rec.PlacesPaid = sold < 5 ? 0 : sold < 8 ? 2 : 3;
  const auto& out = rec.RunnerRefund;
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      const int k = UmarenPairIndex(i, j);
      const bool r = out[i] || out[j];
      Refund(rec, 3, rec.PairRefund[k], r, rec.Umaren[k]);
      // Wide shares the quinella's slot numbers and flags, so only its votes remain to be added.
      if (r && rec.Wide[k] > 0) rec.Refunded[4] += rec.Wide[k];
    }
  }
  for (int a = 1; a <= 8; ++a) {
    for (int b = a; b <= 8; ++b) {
      const int k = WakuPairIndex(a, b);
      // A bracket pair without votes is never flagged, even if it cannot be hit.
      Refund(rec, 2, rec.WakuRefund[k], rec.Waku[k] > 0 && IsWakuPairVoid(rec, a, b), rec.Waku[k]);
    }
  }
  // The > 0 test matters because the read-failed value -2 has all three of these bits set.
  const bool exacta = rec.LoadedParts > 0 && (rec.LoadedParts & kHyosuUmatan);
  const bool trio = rec.LoadedParts > 0 && (rec.LoadedParts & kHyosuSanrenpuku);
  const bool trifecta = rec.LoadedParts > 0 && (rec.LoadedParts & kHyosuSanrentan);
  for (int a = 1; a <= n; ++a) {
    for (int b = 1; b <= n; ++b) {
      if (b == a) continue;
      const bool ab = out[a] || out[b];
      if (exacta) {
        const int k = UmatanPairIndex(a, b);
        Refund(rec, 5, rec.UmatanRefund[k], ab, rec.Umatan[k]);
      }
      // The innermost loop runs only if a three-horse table was loaded.
      for (int c = 1; c <= n && (trio || trifecta); ++c) {
        if (c == a || c == b) continue;
        const bool abc = ab || out[c];
        if (trifecta) {
          const int k = SanrentanIndex(a, b, c);
          Refund(rec, 7, rec.SanrentanRefund[k], abc, rec.Sanrentan[k]);
        }
        // Horses 1, 2 and 3 come up in six orders, each its own trifecta slot; the ascending test
        // lets the trio count once, at 1-2-3.
        if (trio && a < b && b < c) {
          const int k = SanrenpukuIndex(a, b, c);
          Refund(rec, 6, rec.SanrenpukuRefund[k], abc, rec.Sanrenpuku[k]);
        }
      }
    }
  }
}

}  // namespace zelq
