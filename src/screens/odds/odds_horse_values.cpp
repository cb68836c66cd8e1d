// The mining predictions and the extra column (external index or mining
// time) of the odds window's horses.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/day_numbers.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "intake/odds/odds_cache.h"
#include "screens/odds/odds_screen.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_state.h"
#include "userdata/mining_values.h"

namespace zelq {
namespace {

// [MAIN] WindowFlag: mining values come from the race's record, not the
// runner records.
constexpr int kOddsMiningFromRaceFlag = 77;
constexpr int kOddsExtSlot = 2;  // the index reader's slot the screens borrow
constexpr int kOddsMiningOrder = 1;
constexpr int kOddsMiningValueType = 2;

// Time and rank of horse `h`: the runner record, else the race's
// time-type record.
void OddsMiningTime(const OddsScreen& s, int h, int32_t* time, uint8_t* rank) {
  int t = 0, r = 0;
  if (!Shared().MainWindow.WindowFlag.IsOn(kOddsMiningFromRaceFlag)) {
    GetMiningTime(PartText(s.RaceKey, race_key::Race) + StrFormat("%2.2d", h), &t, &r);
  }
  // This covers a runner record without a time and also the case where the flag skipped that
  // lookup, since t starts at 0. Without a race id, time and rank stay as they are.
  if (t <= 0) {
    const std::string id = s.RaceId();
    int diff = 0;
    if (!id.empty()) GetDmMiningTime(id + StrFormat("%2.2d", h), &t, &diff, &r);
  }
  *time = t;
  *rank = static_cast<uint8_t>(std::clamp(r, 0, 255));
}

}  // namespace

// Fills the mining fields of the horses that are within both the runner count and the list, so
// UmaList has to be built before. A race key shorter than 8 characters loads nothing.
void OddsScreen::LoadMiningValues() {
  if (RaceKey.size() < 8) return;
  const std::string id = RaceId();
  const int n = std::min<int>(runners(), static_cast<int>(UmaList.size()));
  for (int h = 1; h <= n; ++h) {
    TOddsUma& u = UmaList[static_cast<size_t>(h - 1)];
    OddsMiningTime(*this, h, &u.MiningTime, &u.MiningRank);
    // A positive score already in the list is kept, so a repeated call looks up just the horses
    // still without one.
    if (u.TmMiningScore > 0 || id.empty()) continue;
    int score = 0, gap = 0, rank = 0;
    GetTmMiningScore(id + StrFormat("%2.2d", h), false, &score, &gap, &rank);
    u.TmMiningScore = score;
    u.TmMiningRank = static_cast<uint8_t>(std::clamp(rank, 0, 255));
  }
}

// Settles the source of the extra column first, then fills value and rank horse by horse. With the
// switch off, number stays 0: title, order and type keep their former values and the horses get
// mining times.
void OddsScreen::LoadExtValues() {
  int number = 0;
  if (Shared().DenmaMain.WindowFlag.IsOn(kCardIndexSwitch)) {
    number = Shared().DenmaMain.IndexNo[0];
    // The setting counts indexes from 1 and SelectExtIndex from 0, so 3 is passed on as 2; 0 or
    // less stands for the mining time.
    if (number <= 0) {
      ExtTitle = SJ(u8"マイニング");
      ExtIndexOrder = kOddsMiningOrder;
      ExtIndexType = kOddsMiningValueType;
    } else if (!SelectExtIndex(number - 1, kOddsExtSlot)) {
      Vlm().messenger().Show(SJ(u8"外部指数ファイルの指定が不正です"));
    } else {
      const ExtIndexSlot& def = Marks().ExtIndexSlots[kOddsExtSlot];
      ExtTitle = std::string(TrimView(def.name));
      ExtIndexOrder = def.order;
      ExtIndexType = def.valueType;
    }
  }
  if (RaceKey.size() < 8) return;
  const int n = std::min<int>(runners(), static_cast<int>(UmaList.size()));
  for (int h = 1; h <= n; ++h) {
    TOddsUma& u = UmaList[static_cast<size_t>(h - 1)];
    if (number > 0) {
      int32_t compare = 0;
      int rank = 0;
      u.ExtValue = ReadExtIndex(PartText(RaceKey, race_key::Race) + StrFormat("%2.2d", h),
                                RaceMonthDay, runners(), kOddsExtSlot, false, &compare, &rank);
      u.ExtRank = static_cast<uint8_t>(std::clamp(rank, 0, 255));
    } else {
      OddsMiningTime(*this, h, &u.ExtValue, &u.ExtRank);
    }
  }
}

// Arguments out of range or a short race key give an empty value; SortSeriesPart counts value 0
// with ninki 0 as not found.
OddsScreen::SeriesCondValue OddsScreen::SeriesCondOdds(int cond, int h, int kind) const {
  if (cond < 1 || cond > 4 || h < 1 || h > runners() || RaceKey.size() < 8) return {};
  const CachedOdds c = GetTanFukuOddsAtCondition(RaceKey, RaceMonthDay, cond, h, kind, runners(), StartTimeText);
  return {c.value, c.ninki};
}

}  // namespace zelq
