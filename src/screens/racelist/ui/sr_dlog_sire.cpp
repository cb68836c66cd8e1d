// The sire condition of the condition dialog: "参照" and a double click on
// the sire's name open the sire picker "種牡馬選択".
#include <QEvent>
#include <functional>
#include <utility>
#include <QLabel>
#include <QPushButton>

#include "app/open_request_base.h"
#include "foundation/str_format.h"
#include "screens/pedigree/sel_kt.h"
#include "screens/racelist/ui/sr_dlog_dialog.h"

namespace zelq {
namespace {

// A double click on the watched label runs `open`.
class DoubleClickWatch : public QObject {
 public:
  DoubleClickWatch(QObject* parent, std::function<void()> open) : QObject(parent), open_(std::move(open)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) {
      open_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> open_;
};

}  // namespace

void TfmSrDlog::ConnectSireChooser(QPushButton* ref) {
  connect(ref, &QPushButton::clicked, this, &TfmSrDlog::btnSelKettoFClick);
  sire_->installEventFilter(new DoubleClickWatch(sire_, [this] { btnSelKettoFClick(); }));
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
