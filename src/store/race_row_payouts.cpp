// The horse, trainer and payouts of a central race's run.
//
// Payout record (HR) entries read, offsets from 0: win 102 + 13k (number 2,
// payout 9), place 141 + 13k (number 2, payout 9, popularity 2), bracket
// quinella 206 + 13k (two frame digits, payout 9, popularity 2), quinella
// 245 + 16k and exacta 453 + 16k (two numbers of 2, payout 9, popularity 3),
// trio 549 + 18k (three numbers of 2, payout 9, popularity 3), trifecta
// 603 + 19k (three numbers of 2, payout 9, popularity 4). Two entries of each
// are read (k = 0, 1); a second entry is a second winning combination after
// a dead heat, and it counts for a runner only when it holds the runner.
#include <string>

#include "store/store_state.h"
#include "foundation/cp932.h"
#include "foundation/horse_codes.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/year_window.h"
#include "store/race_row_parts.h"
#include "store/race_rows_part.h"

namespace zelq {
namespace {

using namespace race_row;


struct PayEntry {
  int at;          // first entry
  int step;        // bytes per entry
  int numbers;     // horse numbers (or frame digits) in the combination
  int width;       // bytes per number
  int popularity;  // bytes of the popularity
};

constexpr PayEntry kTan{102, 13, 1, 2, 0};
constexpr PayEntry kFuku{141, 13, 1, 2, 2};
constexpr PayEntry kWaku{206, 13, 2, 1, 2};
constexpr PayEntry kUmaren{245, 16, 2, 2, 3};
constexpr PayEntry kUmatan{453, 16, 2, 2, 3};
constexpr PayEntry kSanfuku{549, 18, 3, 2, 3};
constexpr PayEntry kSantan{603, 19, 3, 2, 4};

struct Payout {
  int pay = 0;
  int popularity = 0;
};

int EntryAt(const PayEntry& e, int k) { return e.at + e.step * k; }

bool Holds(std::string_view hr, const PayEntry& e, int k, std::string_view number) {
  for (int i = 0; i < e.numbers; ++i) {
    const std::string_view n = FieldView(hr, EntryAt(e, k) + e.width * i, e.width);
    if (n.size() == number.size() && n == number) return true;
  }
  return false;
}

Payout PayoutOf(std::string_view hr, const PayEntry& e, int k) {
  const int combination = EntryAt(e, k) + e.numbers * e.width;
  return {IntAt(hr, combination, 9), e.popularity > 0 ? IntAt(hr, combination + 9, e.popularity) : 0};
}

// The first of the entries first..last that holds the number.
Payout FindPayout(std::string_view hr, const PayEntry& e, int first, int last,
                  std::string_view number) {
  for (int k = first; k <= last; ++k) {
    if (Holds(hr, e, k, number)) return PayoutOf(hr, e, k);
  }
  return {};
}

bool HasSecond(std::string_view hr, const PayEntry& e) {
  return IntAt(hr, EntryAt(e, 1), e.numbers * e.width) != 0;
}

// The runner's own values in a runner text of its layout: horse, trainer
// and the number of other runners with the same trainer.
// With `shared` (the rows of one race after DecodeRaceUmaIdxOverRace) the
// trainer is the one read there and the payout record's race is told once.
int DecodeEntry(std::string_view ra, std::string_view hr, OS_UD& run, std::string_view all,
                const RunnerLayout& l, bool full, RaceRowsShared* shared = nullptr) {
  run.OSPayTan = run.OSPayFuku = run.OSPayWaku = run.OSPayUmaren = 0;
  run.OSPayUmatan = run.OSPaySanfuku = run.OSPaySantan = 0;
  const int n = StrToIntZ(run.OSUmaban.view());
  const std::string_view own = RunnerAt(all, l.unit, n);
  if (own.empty()) return 0;
  // A payout record of another race pays nothing here.
  auto isOwn = [&] { return RaceIdToRaceKey(jv::HrView(hr).Span(jv::Hr::Year, jv::Hr::RaceNum)) == RunRaceKey(run); };
  if (shared != nullptr && shared->payoutOwn < 0) shared->payoutOwn = isOwn() ? 1 : 0;
  const bool ownRace = shared != nullptr ? shared->payoutOwn == 1 : isOwn();
  Store().DecodeRacePayouts(IntAt(own, l.kakutei, 2), ownRace ? hr : std::string_view(), run);
  run.OSUma.UXCode = Field(own, l.umaKey, 8);
  run.OSUma.UXName = SjisCut(Field(own, l.name18, 18), 18);
  run.OSUma.UXSex = static_cast<uint8_t>(IntAt(own, l.sex, 1));
  if (!full || run.OSUma.UXPtr < 1) run.OSUma.UXPtr = -2;
  if (!full) run.OSUma.UXMark = IsForeignBredSymbol(run.OSUmaKigo) ? '$' : ' ';
  const std::string_view chok = Field(own, l.chokCode, 5);
  if (shared == nullptr) run.OSChok = Store().GetChokByCodeStr(chok);
  const int runners = IntAt(ra, kRaTorokuTosu, 2);
  int same = 0;
  for (int i = 1; i <= runners; ++i) {
    const std::string_view u = RunnerAt(all, l.unit, i);
    if (!u.empty() && Field(u, l.chokCode, 5) == chok) ++same;
  }
  run.OSDoukyu = same != 0 ? same - 1 : 0;
  return 1;
}

}  // namespace

bool RaceRowsPart::IsUmatanSoldRace(std::string_view raceId) const {
  return raceId.size() >= 4 && StrToIntZ(PartOf(raceId, race_id::Year)) >= 2003;
}

void RaceRowsPart::DecodeRacePayouts(int order, std::string_view hr, OS_UD& run) {
  run.OSPayTan = run.OSPayFuku = run.OSPayWaku = run.OSPayUmaren = 0;
  run.OSPayUmatan = run.OSPaySanfuku = run.OSPaySantan = 0;
  run.OSNinkiFuku = run.OSNinkiWaku = run.OSNinkiUmaren = 0;
  run.OSNinkiUmatan = run.OSNinkiSanfuku = run.OSNinkiSantan = 0;
  run.OSPayFlags = 0;
  const std::string h = run.OSUmaban.str();
  if (h.size() != 2) return;
  if (order == 1) run.OSPayTan = FindPayout(hr, kTan, 0, 1, h).pay;
  if (order >= 1 && order <= 3) {
    const Payout p = FindPayout(hr, kFuku, order - 1, order, h);
    run.OSPayFuku = p.pay;
    run.OSNinkiFuku = static_cast<uint8_t>(p.popularity);
  }
  if (order == 1 || order == 2) {
    const char frame[2] = {static_cast<char>('0' + run.OSWakuban % 10), '\0'};
    const Payout w = FindPayout(hr, kWaku, 0, 1, std::string_view(frame, 1));
    run.OSPayWaku = w.pay;
    run.OSNinkiWaku = static_cast<uint8_t>(w.popularity);
    const Payout q = FindPayout(hr, kUmaren, 0, 1, h);
    run.OSPayUmaren = q.pay;
    run.OSNinkiUmaren = static_cast<uint8_t>(q.popularity);
  }
  if (order < 1 || order > 3) return;
  // Exacta, trio and trifecta only where the race sold the bet types of 2002;
  // before that the bytes of their entries are not read.
  if (!IsUmatanSoldRace(jv::HrView(hr).Span(jv::Hr::Year, jv::Hr::RaceNum))) return;
  const Payout trio = FindPayout(hr, kSanfuku, 0, 1, h);
  run.OSPaySanfuku = trio.pay;
  run.OSNinkiSanfuku = static_cast<uint16_t>(trio.popularity);
  const Payout tri = FindPayout(hr, kSantan, 0, 1, h);
  run.OSPaySantan = tri.pay;
  run.OSNinkiSantan = static_cast<uint16_t>(tri.popularity);
  if (order <= 2) {
    const Payout ex = FindPayout(hr, kUmatan, 0, 1, h);
    run.OSPayUmatan = ex.pay;
    run.OSNinkiUmatan = static_cast<uint16_t>(ex.popularity);
  }
  uint8_t flags = 0;
  if (HasSecond(hr, kTan)) flags |= kPayFlagTan;
  if (HasSecond(hr, kWaku)) flags |= kPayFlagWaku;
  if (HasSecond(hr, kUmaren)) flags |= kPayFlagUmaren;
  if (HasSecond(hr, kUmatan)) flags |= kPayFlagUmatan;
  if (HasSecond(hr, kSanfuku)) flags |= kPayFlagSanfuku;
  if (HasSecond(hr, kSantan)) flags |= kPayFlagSantan;
  run.OSPayFlags = flags;
}

int RaceRowsPart::DecodeRaceUmaEntry(std::string_view ra, std::string_view hr, OS_UD& run,
                       std::string_view allSe) {
  return DecodeEntry(ra, hr, run, allSe, kSeRunner, true);
}

int RaceRowsPart::DecodeRaceUmaEntryIdx(std::string_view ra, std::string_view hr, OS_UD& run,
                          std::string_view entries) {
  return DecodeEntry(ra, hr, run, entries, kIdxRunner, false);
}

int RaceRowsPart::DecodeRaceUmaEntryIdxOverRace(std::string_view ra, std::string_view hr, OS_UD& run,
                                                std::string_view entries, RaceRowsShared& shared) {
  return DecodeEntry(ra, hr, run, entries, kIdxRunner, false, &shared);
}

}  // namespace zelq
