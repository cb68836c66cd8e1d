// ShowHorseHeader: the header model of the horse shown, with the two texts
// read once per horse and kept in the horse (market price, name meaning).
#include <exception>

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/external_files.h"
#include "foundation/layoff_weeks.h"
#include "foundation/race_keys.h"
#include "foundation/refresh_codes.h"
#include "foundation/settings_sections.h"
#include "foundation/shared_state.h"
#include "screens/horse/data/uma_card_lines.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_stable_count.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_kokyu.h"

namespace zelq {

void UmaDataScreen::ShowHorseHeader() {
  O_UD& h = Horse();
  const std::string key = h.OUIndex.UXCode.str();
  try {
    if (h.OUSaleText.empty()) {
      h.OUSaleText = Vlm().GetSaleText(key, 0, 0);
      if (h.OUSaleText.empty()) h.OUSaleText = "      --";
    }
    if (h.OUNameMeaning.empty()) {
      h.OUNameMeaning = Vlm().GetUmaNameMeaning(key, 3, TrimBlanks(h.OUIndex.UXName.view()));
      if (h.OUNameMeaning.empty()) h.OUNameMeaning = "--";
    }
    UmaHeaderSource src;
    src.horse = &h;
    src.sourceKind = sourceKind_;
    src.card = card_ != nullptr ? &card_->header : nullptr;
    src.cardKind = cardKind_;
    src.jumpRace = card_ != nullptr && card_->jumpRace;
    src.withList = listPos_ >= 0;
    src.today8 = Shared().Today;
    src.gridBack = static_cast<Color>(Shared().MainWindow.BackColor);
    header_ = BuildUmaHeader(src);
    ShowKettoCheckTypes();
    ShowOwnerCheckType();
    ShowBreederCheckType();
    ShowKCCheckColors();
    // 29: an external file of the horse enables its item.
    header_.commands.externalFile =
        ShowExternalFile(std::string(TrimBlanks(h.OUIndex.UXName.view())), "U" + key, {}, 1, nullptr, 2);
  } catch (const std::exception&) {
    header_ = UmaHeader{};  // hidden; the rest of the window still shows
  }
}

void UmaDataScreen::ShowCardStatusLine() {
  cardStatus_.clear();
  if (card_ == nullptr) return;
  CardLineIndex index;
  index.on = Shared().DenmaMain.WindowFlag.IsOn(kCardIndexSwitch);
  if (index.on) {
    int rank = 0;
    CardExtIndexValue(*card_, cardRow_, 0, &rank);  // reads the slot once
    const CardExtSlot& slot = CardExtSlotData(*card_, 0);
    index.name = slot.title;
    index.valueType = slot.valueType;
  }
  cardStatus_ = CardStatusLineText(Horse(), index);
}

void UmaDataScreen::ShowCardNotes() {
  cardNotes_.clear();
  if (card_ == nullptr || RunCount() == 0) return;
  O_UD& h = Horse();
  EnsureRunRead(h.OURuns.front());
  CardNotesContext c;
  const Denma& d = card_->header;
  c.surface = (d.courseFlags & kCourseJump) != 0 ? 0 : d.IsDirt() ? 2 : 1;
  c.raceDate6 = d.Date6();
  c.kokyu = IsKokyuUma(*card_, cardRow_);
  c.layoffWeeks = LayoffWeeks();
  c.runsSinceLayoff = h.OUKankaku < c.layoffWeeks ? RunsSinceLayoff() : -1;
  c.stableCount = StableRunnerCount(*card_, h.OUChok.KCCode);
  cardNotes_ = CardNotesText(h, c);
}

bool UmaDataScreen::OpenLatestUma() {
  if (!IsOlderState(Horse().OUProcFlags)) return false;
  return DispUmaData(Horse().OUIndex.UXCode.str(), OpenContext{ownNode_, view_.OwnerHandle()});
}

}  // namespace zelq

namespace zelq {

void UmaDataScreen::OnRefresh(int code, intptr_t param) {
  if (OnUserDataRefresh(code, param)) return;
  // Settings applied or the marks in use changed: the columns again.
  if (code == kRefreshLayout || code == kRefreshMarksInUse) {
    // The settings dialog switches the external indexes of the stored flags;
    // the window's own copy takes the switch, so its close keeps it.
    if (code == kRefreshLayout) flags_.Set(uma_flag::kExtIndex, Shared().UmaData.WindowFlag.At(uma_flag::kExtIndex));
    BuildColumnItems();
    ApplyLayout();
    view_.FlagsChanged(true);
    return;
  }
  if (code != kRefreshStandardTime && code != kRefreshAddedTime) return;
  const std::string& key = Shared().ChangedTimeRaceKey;
  bool changed = false;
  for (OS_UD& run : Horse().OURuns) {
    if (IsEndEntry(run)) continue;
    const bool match =
        key.empty() || PartOf(RunRaceKey(run), race_key::Race) == PartOf(key, race_key::Race);
    if (!match) continue;
    run.OSStatus = kRunNotLoaded;
    changed = true;
    // An additional time changes one run; a recorded race is one run.
    if (code == kRefreshAddedTime || !key.empty()) break;
  }
  if (changed) view_.FlagsChanged(false);
}

}  // namespace zelq
