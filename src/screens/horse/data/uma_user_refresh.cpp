// The refresh codes of the user's data on the horse data window: marks,
// check lists, check flags and comments changed by any screen.
#include "app/tvlm.h"
#include "foundation/number_parse.h"
#include "foundation/refresh_codes.h"
#include "screens/horse/data/uma_data_screen.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {

// Copies the changed mark into the runs already held. The key is cut to its first 8 characters to
// compare with a run's race key; an empty key means that no race was named, so the loop goes
// through all runs.
void UmaDataScreen::ReloadRunMarks() {
  const std::string key = Shared().ChangedMarkKey.substr(0, std::min<size_t>(8, Shared().ChangedMarkKey.size()));
  const int kind = Shared().ChangedMarkKind;
  for (OS_UD& run : Horse().OURuns) {
    if (IsEndEntry(run)) continue;
    const int place = StrToIntZ(run.OSJyoCD.view());
    // Only runs with a place code of 1 to 10 are looked up; the others keep the marks they hold.
    if (place < 1 || place > 10) continue;
    const std::string raceKey = RunRaceKey(run);
    if (!key.empty() && raceKey != key) continue;
    // Kind 52, for example, fills array element 1 from race mark number 2.
    if (kind >= 51 && kind <= 53) {
      run.OSRaceMark[static_cast<size_t>(kind - 51)] = GetRaceMark(raceKey, kind - 50);
    } else if (kind >= 1 && kind <= 8) {
      const std::string mark = GetUmaMarkOfHorse(raceKey, StrToIntZ(run.OSUmaban.view()), kind);
      // A result that is not exactly two bytes leaves the old mark standing.
      if (mark.size() == 2) run.OSUmaMark[static_cast<size_t>(kind - 1)] = mark;
    }
    // A recorded race is one run of the horse.
    if (!key.empty()) {
      view_.FlagsChanged(false);
      return;
    }
  }
  // With a key that matches no run, the view is not signalled here.
  if (key.empty()) view_.FlagsChanged(false);
}

bool UmaDataScreen::OnUserDataRefresh(int code, intptr_t param) {
  switch (code) {
    case kRefreshMarks:
      ShowUMarkPanels();
      ShowCardStatusLine();
      view_.HeaderShown();
      view_.UserDataShown();
      ReloadRunMarks();
      return true;
    case kRefreshKCCheck:
      ShowHorseHeader();
      view_.HeaderShown();
      // A non-zero param updates the header alone.
      if (param == 0) view_.FlagsChanged(false);
      return true;
    case kRefreshCheckUma:
      ShowCheckHorse();
      return true;
    case kRefreshComments:
      ShowCheckHorse();
      view_.FlagsChanged(false);
      return true;
    case kRefreshCheckSire:
    case kRefreshCheckOwnerBreeder:
      ShowHorseHeader();
      view_.HeaderShown();
      return true;
    default: return false;
  }
}

}  // namespace zelq
