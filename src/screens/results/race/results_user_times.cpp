// Added times entered and cleared on the results window.
#include "screens/results/race/results_user_times.h"

#include <algorithm>
#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/form_broadcast.h"
#include "foundation/input_dialogs.h"
#include "foundation/messages.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/results/race/results_settings.h"
#include "userdata/added_times.h"

namespace zelq {
namespace {

// Edits the added time of one runner or of the whole field. Each command first gives up on a
// failed load, then settles its horses and value, and writes through SetFukaTime before it touches
// the runner's FukaTime, so the window's copy follows the store. The writes are quiet;
// AnnounceTimes then sends one broadcast and TimesShown refreshes this grid. The bulk commands
// stop at the first failed write but keep, announce and show what was stored before it.
constexpr int kTimeCancelled = -99999;
constexpr int kTimeHorses = 18;  // the store keeps 18 horses a race

std::string TimeHorseName(const SU_SD& r) { return StripSpaces(r.Horse.UXName.view(), 18) + r.NameRest; }

void TimeSay(const std::string& text) { Vlm().messenger().Show(text); }

// The grid after a change: repainted, or its columns built again when the
// added-time column comes and goes with the values.
void TimesShown(ResultsScreen& s) {
  if (s.view() == nullptr) return;
  if (ResultsSettings().IsOn(results_flag::kAlwaysAddedTime)) {
    s.view()->RepaintGrid();
  } else {
    s.view()->RebuildColumns();
  }
}

// One announcement for the values stored quietly by a bulk command.
void AnnounceTimes(const S_SD& sd) {
  // The key goes in first because the broadcast itself carries nothing but the refresh code.
  Vlm().ChangedTimeRaceKey = sd.RaceKey();
  BroadcastFormMessage(kRefreshAddedTime);
}

// Caps loops and checks at 18 when the field is larger: with 20 entries the result is 18.
int TimeRunners(const S_SD& sd) { return std::min<int>(sd.EntryCount, kTimeHorses); }

}  // namespace

bool EnterResultAddedTime(ResultsScreen& s, int runner) {
  S_SD& sd = s.userSd();
  if (s.loadFailed() || runner < 1 || runner > sd.EntryCount) return false;
  // Tested after the range check, so horse 19 of a larger field gets the message while a number
  // outside the field is refused silently.
  if (runner > kTimeHorses) {
    TimeSay(SJ(u8"馬番19番以降の馬には付加タイムは設定できません"));
    return false;
  }
  SU_SD& r = sd.Runners[static_cast<size_t>(runner - 1)];
  const std::string title = "[" + StrFormat("%1d", r.Nyusen) + SJ(u8"着 ") + StrFormat("%1d", runner) +
                            SJ(u8"番] の") + TimeHorseName(r);
  const int value = InputAddTime(title, r.FukaTime, 0);
  // The cancel value must be tested before the range: -99999 would otherwise fail the next check
  // and bring up the invalid-value message.
  if (value == kTimeCancelled) return false;
  if (std::abs(value) >= 100) {
    TimeSay(SJ(u8"値が不正です"));
    return false;
  }
  // Entering the value already set counts as no change: nothing is written or announced, and the
  // result is false.
  if (value == r.FukaTime) return false;
  if (!SetFukaTime(sd.HorseKey(runner), value, true)) {
    TimeSay(SJ(u8"付加タイムの保存ができません"));
    return false;
  }
  r.FukaTime = value;
  AnnounceTimes(sd);
  TimesShown(s);
  return true;
}

bool DeleteResultAddedTime(ResultsScreen& s, int runner) {
  S_SD& sd = s.userSd();
  if (s.loadFailed() || runner < 1 || runner > TimeRunners(sd)) return false;
  SU_SD& r = sd.Runners[static_cast<size_t>(runner - 1)];
  if (r.FukaTime == 0) return false;
  const bool ok = SetFukaTime(sd.HorseKey(runner), 0, true);
  if (ok) {
    r.FukaTime = 0;
    AnnounceTimes(sd);
  } else {
    TimeSay(TimeHorseName(r) + SJ(u8" 以下の付加タイムの変更ができませんでした"));
  }
  // Also reached after a failed write, when the runner still holds its old value.
  TimesShown(s);
  return ok;
}

bool ClearAllResultAddedTimes(ResultsScreen& s) {
  S_SD& sd = s.userSd();
  if (s.loadFailed()) return false;
  int count = 0;
  // The comparison adds 1 for each non-zero value, so negative added times count as well.
  for (int n = 1; n <= TimeRunners(sd); ++n) count += sd.Runners[static_cast<size_t>(n - 1)].FukaTime != 0;
  if (count == 0) return false;
  if (count > 1 && Vlm().messenger().Ask(SJ(u8"全ての付加タイムをクリアしますか？"), Buttons::kYesNo) != Answer::kYes) {
    return false;
  }
  bool any = false;
  for (int n = 1; n <= TimeRunners(sd); ++n) {
    SU_SD& r = sd.Runners[static_cast<size_t>(n - 1)];
    if (r.FukaTime == 0) continue;
    if (!SetFukaTime(sd.HorseKey(n), 0, true)) {
      TimeSay(TimeHorseName(r) + SJ(u8" 以下の付加タイムの変更ができませんでした"));
      break;
    }
    r.FukaTime = 0;
    any = true;
  }
  if (any) AnnounceTimes(sd);
  TimesShown(s);
  return any;
}

bool SetAllResultAddedTimes(ResultsScreen& s) {
  S_SD& sd = s.userSd();
  if (s.loadFailed()) return false;
  int count = 0;
  for (int n = 1; n <= sd.EntryCount; ++n) count += sd.Runners[static_cast<size_t>(n - 1)].RaceTime != 0;
  if (count == 0) return false;
  const int value = InputAddTime(SJ(u8"入線した全馬(") + std::to_string(count) + SJ(u8"頭)"), 0, 0);
  if (value == kTimeCancelled) return false;
  if (std::abs(value) >= 100) {
    TimeSay(SJ(u8"値が不正です"));
    return false;
  }
  // The value is in tenths, so 15 is shown as 1.5 and -5 as -0.5. With a single finisher the input
  // dialog is the only step before storing.
  if (count > 1 &&
      Vlm().messenger().Ask(SJ(u8"入線した全馬の付加タイムを[") + StrFormat("%3.1f", value / 10.0) +
                                SJ(u8"]に設定しますか？"),
                            Buttons::kYesNo) != Answer::kYes) {
    return false;
  }
  bool any = false;
  for (int n = 1; n <= TimeRunners(sd); ++n) {
    SU_SD& r = sd.Runners[static_cast<size_t>(n - 1)];
    // A runner without a race time keeps whatever added time it had. A value of 0 is accepted here
    // and resets every finisher that is reached.
    if (r.RaceTime == 0) continue;
    if (!SetFukaTime(sd.HorseKey(n), value, true)) {
      TimeSay(TimeHorseName(r) + SJ(u8" 以下の付加タイムの保存ができませんでした"));
      break;
    }
    r.FukaTime = value;
    any = true;
  }
  if (any) AnnounceTimes(sd);
  TimesShown(s);
  return any;
}

}  // namespace zelq
