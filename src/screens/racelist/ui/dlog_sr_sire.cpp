// The sire condition of the condition dialog: "参照" (and a double click on
// the sire's name, which the inputs turn into "参照") opens the sire picker
// "種牡馬選択".
#include <QLabel>
#include <QPushButton>

#include "app/open_request_base.h"
#include "foundation/str_format.h"
#include "screens/pedigree/sire_picker/sel_kt.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"

namespace zelq {

void TfmSrDlog::ConnectSireChooser(QPushButton* ref) {
  connect(ref, &QPushButton::clicked, this, &TfmSrDlog::btnSelKettoFClick);
}

void TfmSrDlog::btnSelKettoFClick() {
  // Several sires of a list are not changed here.
  if (!sire_->isEnabled()) return;
  const int number = SelectSire(OpenContext{0, this});
  if (number < 0) return;
  ControlsToCond();
  session_.Cond.KettoF = StrFormat("%8.8d", number);
  CondToControls();
  RefreshCondView();
}

}  // namespace zelq
