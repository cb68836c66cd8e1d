/*
 * Fills an odds record from the race, payout and runner records in the store. LoadOddsResult
 * copies the runners' values, sorts those with a place or an abnormality code into the arrival
 * list, reads the payouts and sets the result bit last. CompleteOddsFromResult is separate and
 * fills gaps: it goes by zero odds, zero weights and the group bits, so it belongs after the odds
 * sources have been tried.
 */
#include "intake/odds/odds_result.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/finish_codes.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "intake/odds/odds_texts.h"
#include "store/race_row_parts.h"
#include "store/store_state.h"

namespace zelq {

namespace {

using race_row::Field;
using race_row::IntAt;
using race_row::kSeRunner;

constexpr int kMaxRunners = kHorseSlots - 1;

// Payout record entries: first byte (from 0), entries, bytes per number,
// numbers and popularity bytes; every entry holds the numbers, a payout of
// nine digits and the popularity.
struct PayTable {
  int at, count, width, numbers, ninki;
};
// Each table's end can be checked from its step: win has 3 entries of 2 + 9 + 2 = 13 bytes, so 102
// + 39 = 141, where place begins. Wide ends at 293 + 7 x 16 = 405, and the exacta does not follow
// directly but starts at 453.
constexpr PayTable kTan{102, 3, 2, 1, 2}, kFuku{141, 5, 2, 1, 2}, kWaku{206, 3, 1, 2, 2},
    kUmaren{245, 3, 2, 2, 3}, kWide{293, 7, 2, 2, 3}, kUmatan{453, 6, 2, 2, 3},
    kSanrenpuku{549, 3, 2, 3, 3}, kSanrentan{603, 6, 2, 3, 4};

template <size_t N>
void ReadPays(std::string_view hr, const PayTable& t, std::array<OddsPayout, N>& pays) {
  // For the trifecta 2 x 3 + 9 + 4 = 19 bytes.
  const int step = t.width * t.numbers + 9 + t.ninki;
  for (int k = 0; k < t.count && k < static_cast<int>(N); ++k) {
    const int at = t.at + step * k;
    OddsPayout p;
    const int pay = IntAt(hr, at + t.width * t.numbers, 9);
    if (pay > 0) {
      for (int i = 0; i < t.numbers; ++i) {
        p.nums[static_cast<size_t>(i)] = static_cast<uint8_t>(IntAt(hr, at + t.width * i, t.width));
      }
      p.pay = pay;
      p.ninki = static_cast<int16_t>(IntAt(hr, at + t.width * t.numbers + 9, t.ninki));
    }
    // An entry without a payout is stored as an empty one, which wipes whatever an earlier load
    // left in that place.
    pays[static_cast<size_t>(k)] = p;
  }
}

std::string AbnormalText(int ijyo) {
  switch (ijyo) {
    case 1: return SJ(u8"取消");
    case 2:
    case 3: return SJ(u8"除外");
    case 4: return SJ(u8"中止");
    case 5: return SJ(u8"失格");
    // An empty text tells LoadOddsResult to show the margin instead.
    default: return {};
  }
}

// The SE record of horse n, empty when the store has none.
std::string_view Runner(std::string_view se, int n) {
  const std::string_view r = race_row::RunnerAt(se, kSeRunner.unit, n);
  // A slot that does not begin with "SE" holds no runner record, so callers need only test for
  // empty.
  return r.size() >= 2 && r.substr(0, 2) == "SE" ? r : std::string_view();
}

struct RunnerPlace {
  int order, ijyo, horse;
};

}  // namespace

bool LoadOddsResult(const OddsRaceRef& race, TOddsData& odds) {
  std::string ra, hr, se;
  // Without the race record (bit 0) nothing in `odds` has been touched yet.
  if ((Store().ReadRaceRecords(race.raceKey, ra, hr, se) & 1) == 0) return false;
  odds.RaceDataKind = ra.size() > 2 ? ra[2] : '\0';
  odds.TurfGoing = static_cast<uint8_t>(IntAt(ra, race_row::kRaSibaBaba, 1));
  odds.DirtGoing = static_cast<uint8_t>(IntAt(ra, race_row::kRaDirtBaba, 1));
  for (int i = 0; i < kLapTimes; ++i) {
    odds.LapTimes[static_cast<size_t>(i)] =
        static_cast<int16_t>(IntAt(ra, race_row::kRaLap + 3 * i, 3));
  }
  const char hrKind = hr.size() > 2 ? hr[2] : '\0';
  // Either record is enough to void the race: data kind 9 or 0 in the race record or in the payout
  // record.
  odds.RaceVoid = (odds.RaceDataKind == '9' || odds.RaceDataKind == '0' || hrKind == '9' ||
                   hrKind == '0')
                      ? 1
                      : 0;
  // Passed on to DecodeLast3F, which reads the last-three-furlongs field differently for jump
  // races.
  const bool jumps = (IntAt(ra, race_row::kRaTrack, 2) >= 51);
  std::vector<RunnerPlace> places;
  // Takes the larger of the preset and the registered count, so a low preset count hides no
  // runner; 27 is the last horse slot.
  const int runners = std::min(kMaxRunners, std::max(odds.RunnerCount, IntAt(ra, race_row::kRaTorokuTosu, 2)));
  for (int n = 1; n <= runners; ++n) {
    const std::string_view r = Runner(se, n);
    if (r.empty()) continue;
    const size_t h = static_cast<size_t>(n);
    const int ijyo = IntAt(r, kSeRunner.ijyo, 1);
    // Codes 1 to 3 did not start. Codes 4 and 5 (stopped, disqualified) still count as running.
    // Unlike the odds loaders, this line also clears an earlier mark.
    odds.Excluded[h] = (ijyo >= 1 && ijyo <= 3) ? 1 : 0;
    odds.Running[h] = odds.Excluded[h] ? 0 : 1;
    odds.RunTime[h] = ParseTimeCode4(Field(r, kSeRunner.time, 4));
    odds.Last600[h] = static_cast<int16_t>(race_row::DecodeLast3F(IntAt(r, kSeRunner.agari, 3), jumps));
    for (int c = 0; c < 4; ++c) {
      odds.Corners[h][static_cast<size_t>(c)] =
          static_cast<uint8_t>(IntAt(r, kSeRunner.corner1 + 2 * c, 2));
    }
    const int order = IntAt(r, kSeRunner.kakutei, 2);
    // A runner with neither an order nor a code gets no arrival place, so an undecided race leaves
    // the list empty.
    if (order > 0 || ijyo > 0) places.push_back({order, ijyo, n});
  }
  // Ranked runners first, by confirmed order; then the others by their code.
  std::stable_sort(places.begin(), places.end(), [](const RunnerPlace& a, const RunnerPlace& b) {
    const bool ra = a.order > 0, rb = b.order > 0;
    // Runners were added by horse number and the sort is stable, so a dead heat lists the lower
    // number first.
    if (ra != rb) return ra;
    return ra ? a.order < b.order : a.ijyo < b.ijyo;
  });
  bool ranked = false;
  for (size_t i = 0; i < places.size() && i < static_cast<size_t>(kArrivalPlaces); ++i) {
    const size_t p = i + 1;
    const RunnerPlace& pl = places[i];
    odds.Chakujun[p] = static_cast<uint8_t>(pl.horse);
    odds.IjoCode[p] = static_cast<uint8_t>(pl.ijyo);
    // With orders 1, 2, 2, 4 only place 3 is flagged. Runners without an order share order 0,
    // hence the test for a positive one.
    odds.DeadHeat[p] = (i > 0 && pl.order > 0 && places[i - 1].order == pl.order) ? 1 : 0;
    std::string text = AbnormalText(pl.ijyo);
    // An abnormality text takes precedence over the margin, and a runner with order 1 has no
    // margin to show.
    if (text.empty() && pl.order > 1) {
      text = std::string(TrimView(ChakusaText(Field(Runner(se, pl.horse), kSeRunner.chakusa, 3))));
    }
    odds.ResultText[p] = std::move(text);
    ranked = ranked || pl.order > 0;
  }
  if (odds.Chakujun[1] != 0 && places[0].order > 0) {
    odds.WinnerTime = odds.RunTime[odds.Chakujun[1]];
  }
  if (!hr.empty() && !odds.RaceVoid) {
    ReadPays(hr, kTan, odds.TanPays);
    ReadPays(hr, kFuku, odds.FukuPays);
    ReadPays(hr, kWaku, odds.WakurenPays);
    ReadPays(hr, kUmaren, odds.UmarenPays);
    ReadPays(hr, kWide, odds.WidePays);
    ReadPays(hr, kUmatan, odds.UmatanPays);
    ReadPays(hr, kSanrenpuku, odds.SanrenpukuPays);
    ReadPays(hr, kSanrentan, odds.SanrentanPays);
  }
  // The values written above stay in the record even here; the missing result bit is what tells
  // readers there is no result.
  if (!ranked && !odds.RaceVoid) return false;
  odds.OddsFlags |= kOddsResult;
  odds.ResultSource = kSourceRealtime;
  return true;
}

int CompleteOddsFromResult(const OddsRaceRef& race, TOddsData& odds) {
  const int runners = std::min(kMaxRunners, odds.RunnerCount);
  const std::string se = Store().GetJraRaceData(race.raceKey, 100 + runners);
  bool filled = false;
  int lacking = 0;
  for (int n = 1; n <= runners; ++n) {
    const size_t h = static_cast<size_t>(n);
    const std::string_view r = Runner(se, n);
    if (!r.empty()) {
      const int ijyo = IntAt(r, kSeRunner.ijyo, 1);
      if (ijyo >= 1 && ijyo <= 3) odds.Excluded[h] = 1;
      // Odds and popularity are replaced together, so a runner's pair never mixes two sources.
      if (odds.TanOdds[h] == 0 && !odds.Excluded[h]) {
        odds.TanOdds[h] = IntAt(r, kSeRunner.odds, 4);
        odds.TanNinki[h] = static_cast<uint8_t>(IntAt(r, kSeRunner.ninki, 2));
        filled = filled || odds.TanOdds[h] > 0;
      }
      const int weight = IntAt(r, kSeRunner.bataiju, 3);
      // The group bit guards weights that were loaded properly, including a runner whose weight
      // was reported as missing; 2 to 998 are real weights.
      if (!(odds.OddsFlags & kOddsBodyWeight) && odds.BodyWeight[h] == 0 && weight >= 2 &&
          weight <= 998) {
        odds.BodyWeight[h] = static_cast<int16_t>(weight);
        // The sign comes first, then three digits: "-" and "012" give -12. Blank or "999" is an
        // unknown change, kept as 999.
        const std::string_view change = Field(r, kSeRunner.zogen + 1, 3);
        const bool known = TrimView(change).size() == 3 && change != "999";
        const int value = StrToIntZ(change);
        odds.WeightChange[h] =
            static_cast<int16_t>(known ? (Field(r, kSeRunner.zogen, 1) == "-" ? -value : value) : 999);
        odds.WeightState[h] = known ? kWeightNormal : kWeightNoPrevious;
      }
    }
    // Outside the record test, so a runner without a stored record is counted too.
    if (odds.TanOdds[h] == 0 && !odds.Excluded[h]) ++lacking;
  }
  // If the group was already loaded, single gaps were filled but its source and timing still
  // describe the bulk of the odds.
  if (filled && !(odds.OddsFlags & kOddsTanFukuWaku)) {
    // Final odds of the stored results.
    odds.OddsFlags |= kOddsTanFukuWaku;
    odds.Sources[0] = kSourceRealtime;
    odds.Timings[0] = "40000";
  }
  return lacking;
}

}  // namespace zelq
