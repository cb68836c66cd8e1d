#pragma once
// The pop-up of the check-sire list as it opens (pmCheckKettoPopup): shows or
// hides its two mare items (app/check_sire_popup.h) by their captions.

class QMenu;

namespace zelq {

void PmCheckKettoPopup(QMenu* menu);

}  // namespace zelq
