// The display limit on the horse data window: the switch, the panel's
// conditions, the test of a run with the window's reference month, the card
// race taken over on the first show and the race keys handed on.
#include "foundation/class_code.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

using namespace uma_flag;

void UmaDataScreen::mmGenteiClick(bool on) {
  flags_.SetOn(kDispLimit, on);
  view_.GenteiShown();
  spbTDClick();
}

bool UmaDataScreen::GenteiOn() const { return Flag(kDispLimit); }

void UmaDataScreen::SetGentei(const UmaGentei& g) {
  gentei_ = g;
  gentei_.courseGroup = courseGroup_.code;
  spbTDClick();
}

UmaGenteiRef UmaDataScreen::GenteiRef() {
  UmaGenteiRef ref;
  ref.confirmedOrder = Flag(kKakuteiJun);
  if (!GenteiSeasonIsRelative(gentei_.season)) return ref;
  if (card_ != nullptr) {
    ref.month = StrToIntZ(card_->header.month);
  } else if (const OS_UD* r = SelectedRun(); r != nullptr && IsUmaReadRun(*r)) {
    ref.month = StrToIntZ(r->OSMonth.view());
  }
  return ref;
}

bool UmaDataScreen::PassesGentei(OS_UD& run) {
  if (!GenteiOn()) return true;
  if (IsEndEntry(run)) return false;
  EnsureRunRead(run);
  return zelq::PassesGentei(gentei_, run, GenteiRef());
}

bool UmaDataScreen::PassesGentei(int run) {
  OS_UD* r = RunAt(run);
  return r != nullptr && PassesGentei(*r);
}

bool UmaDataScreen::GenteiFollowsRow() const {
  return GenteiOn() && card_ == nullptr && GenteiSeasonIsRelative(gentei_.season);
}

std::vector<std::string> UmaDataScreen::GenteiRaceKeys(bool withHorseNumber) {
  std::vector<std::string> keys;
  for (int i = 0; i < RunCount(); ++i) {
    OS_UD* r = RunAt(i);
    if (r == nullptr) continue;
    const int place = StrToIntZ(r->OSJyoCD.view());
    if (place < 1 || place > 10 || !PassesGentei(*r)) continue;
    keys.push_back(withHorseNumber ? RunRaceKey(*r) + r->OSUmaban.str() : RunRaceKey(*r));
  }
  return keys;
}

bool UmaDataScreen::spbSelCourseGroupClick() {
  if (card_ != nullptr) {
    const Denma& h = card_->header;
    return spbSelCourseGroupClick(h.RaceId(), h.distance, h.trackCode);
  }
  if (const OS_UD* r = SelectedRun(); r != nullptr && IsUmaReadRun(*r)) {
    const std::string raceId = RaceKeyToRaceId(RunRaceKey(*r), r->OSMonth.str() + r->OSDay.str());
    return spbSelCourseGroupClick(raceId, r->OSKyori, r->OSTrackCD);
  }
  return spbSelCourseGroupClick("", 0, 0);
}

// Card mode, the window's first show: the card race's distance, racecourse
// and class; later runners keep what the user set.
void UmaDataScreen::TakeCardRaceIntoGentei() {
  if (firstShow_ && card_ != nullptr) {
    const Denma& h = card_->header;
    CopyCardRaceToGentei(gentei_, h.distance, h.place, ClassRank9(h.classCode));
  }
  firstShow_ = false;
}

}  // namespace zelq
