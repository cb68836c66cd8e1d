// ShowHorseHeader: the header model of the horse shown, with the two texts
// read once per horse and kept in the horse (market price, name meaning).
#include <exception>

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/external_files.h"
#include "foundation/settings_sections.h"
#include "foundation/shared_state.h"
#include "screens/horse/uma_data_screen.h"
#include "screens/racecard/race_card.h"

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
    // 29: an external file of the horse enables its item.
    header_.commands.externalFile =
        ShowExternalFile(std::string(TrimBlanks(h.OUIndex.UXName.view())), "U" + key, {}, 1, nullptr, 2);
  } catch (const std::exception&) {
    header_ = UmaHeader{};  // hidden; the rest of the window still shows
  }
}

bool UmaDataScreen::OpenLatestUma() {
  if (!IsOlderState(Horse().OUProcFlags)) return false;
  return DispUmaData(Horse().OUIndex.UXCode.str(), OpenContext{ownNode_, view_.OwnerHandle()});
}

}  // namespace zelq
