// The finish counts on the horse data window: the runs read, the reference
// race (the card's race in card mode, else the selected run), the count and
// the count grid's modes.
#include <algorithm>

#include "foundation/layoff_weeks.h"
#include "foundation/number_parse.h"
#include "foundation/year_window.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

using namespace uma_flag;

// Reads each run up to the end entry. The busy state is switched off after the loop, so leaving
// the loop early still clears it.
void UmaDataScreen::LoadAllRuns() {
  view_.SetBusy(true);
  for (OS_UD& run : Horse().OURuns) {
    if (IsEndEntry(run)) break;
    EnsureRunRead(run);
  }
  view_.SetBusy(false);
}

// Makes sure the runs needed are read, then leaves the counting to the free function. Five runs
// from the given one are enough, because the result stops at 4.
int UmaDataScreen::RunsSinceLayoff(int run) {
  O_UD& h = Horse();
  if (run < 0 || static_cast<size_t>(run) >= h.OURuns.size()) return -1;
  const int t = LayoffWeeks();
  // Each run is read only when the count gets to it.
  for (size_t i = static_cast<size_t>(run); i < h.OURuns.size() && i < static_cast<size_t>(run) + 5; ++i) {
    OS_UD& r = h.OURuns[i];
    EnsureRunRead(r);
    // An unread run or one after a layoff ends the count, so later runs need not be read.
    if (!IsUmaReadRun(r) || r.OSKankaku >= t) break;
  }
  // The namespace is needed because the member of the same name hides the free function.
  return zelq::RunsSinceLayoff(h.OURuns, static_cast<size_t>(run), t);
}

int UmaDataScreen::RunsSinceLayoff() { return RunsSinceLayoff(0); }

// Both modes put runsSinceLayoff on the scale where 0 is "２戦目". In card mode the newest run being
// the first one back gives 0, and today is already the second, so nothing is subtracted. A
// selected run that is itself second after the layoff gives 1, hence the subtraction there.
UmaDosuRef UmaDataScreen::DosuReference() {
  UmaDosuRef ref;
  if (card_ != nullptr) {
    const Denma& d = card_->header;
    const O_UD& h = Horse();
    // The going is not set in this branch and stays 0, so no going row is marked.
    ref.card = true;
    ref.year = d.year.empty() ? 0 : FullYear(d.year);
    ref.flags = d.courseFlags;
    ref.place = d.place;
    ref.month = StrToIntZ(d.month);
    ref.distance = d.distance;
    ref.trackCode = d.trackCode;
    ref.classCode = d.classCode;
    ref.runners = d.runnerCount;
    ref.interval = h.OUKankaku;
    ref.popularity = h.OUNinki;
    ref.horseNo = h.OUUmaban;
    ref.jockeyCode = h.OUKisi.KCCode;
    ref.jockeyName = h.OUKisi.KCName.str();
    ref.weight = h.OUFutan;
    ref.bodyWeight = h.OUBataiju;
    // Today is the run after the newest one.
    ref.runsSinceLayoff = std::min(RunsSinceLayoff(0), 3);
    return ref;
  }
  // Grid rows count from 1, so rows 0 and 1 both give the first run.
  const int index = std::max(currentRow_, 1) - 1;
  OS_UD* r = RunAt(index);
  // Without a readable run the reference keeps its defaults, with year 0 for none.
  if (r == nullptr) return ref;
  EnsureRunRead(*r);
  if (!IsUmaReadRun(*r)) return ref;
  ref.year = FullYear(r->OSYear.view());
  ref.flags = r->OSCourseFlags;
  ref.place = StrToIntZ(r->OSJyoCD.view());
  ref.month = StrToIntZ(r->OSMonth.view());
  ref.distance = r->OSKyori;
  ref.trackCode = r->OSTrackCD;
  ref.interval = r->OSKankaku;
  ref.popularity = r->OSNinki;
  ref.classCode = r->OSClass;
  ref.runners = r->OSTorokuTosu;
  ref.going = r->OSBaba;
  ref.horseNo = StrToIntZ(r->OSUmaban.view());
  ref.jockeyCode = r->OSKisi.KCCode;
  ref.jockeyName = r->OSKisi.KCName.str();
  ref.weight = r->OSFutan;
  // The counting step's scale: 0 stands for "２戦目".
  ref.runsSinceLayoff = std::max(RunsSinceLayoff(index) - 1, -1);
  return ref;
}

void UmaDataScreen::CountDosu() {
  if (dosuCounted_) return;
  // Has to come first, since the count passes over runs that are not read.
  LoadAllRuns();
  dosuRef_ = DosuReference();
  UmaDosuOptions o;
  o.confirmedOrder = Flag(kDosuKakutei);
  o.surface = dosuSurface_;
  o.layoffWeeks = LayoffWeeks();
  o.pci = CheckedPciRange({flags_.Number(kPciStart, 2), flags_.Number(kPciStep, 2)});
  std::vector<OS_UD>& runs = Horse().OURuns;
  dosu_ = CountUmaDosu(runs, dosuRef_, o, [&](size_t i) { return PassesGentei(runs[i]); });
  dosuCounted_ = true;
  ++dosuCountRuns_;
  view_.DosuShown();
}

std::string UmaDataScreen::DosuCellText(const DosuWords& counts, bool csvForm) const {
  return zelq::DosuCellText(counts, csvForm, dosuSix_, DosuRateMode());
}

// The counts hold for both forms, so only the display is refreshed.
void UmaDataScreen::spbDosu4Click(bool six) {
  dosuSix_ = six;
  view_.DosuShown();
}

int UmaDataScreen::DosuRateMode() const {
  // A stored digit other than "0" and "2" is "連".
  const char c = flags_.At(kRateButton);
  return c == '0' ? kDosuRateWin : c == '2' ? kDosuRateTop3 : kDosuRateTop2;
}

void UmaDataScreen::spbTanRateClick(int mode) {
  flags_.Set(kRateButton, static_cast<char>('0' + std::clamp(mode, 0, 2)));
  view_.DosuShown();
}

void UmaDataScreen::spbDosuAClick(int tag) {
  dosuSurface_ = std::clamp(tag, 0, 2);
  // Without this CountDosu would return at once and keep the counts of the former surface.
  dosuCounted_ = false;
  CountDosu();
}

bool UmaDataScreen::IsDosuTab() const { return IsUmaDosuTab(tab_); }

// Draws from the stored count and reference; it never starts a count itself.
UmaCell UmaDataScreen::dgDosuADrawCell(int column, int row) const {
  UmaDosuShow show;
  show.tab = dosuTab_;
  show.sixCounts = dosuSix_;
  show.rateMode = DosuRateMode();
  show.surface = dosuSurface_;
  show.layoffWeeks = LayoffWeeks();
  return DosuGridCell(dosu_, dosuRef_, show, row, column);
}

}  // namespace zelq
