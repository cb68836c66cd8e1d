// The work kinds' own control in the summary view: "前後のスペースを削除する",
// which makes texts differing only by surrounding blanks one group.
#include <QCheckBox>

#include "foundation/ui/qt_text.h"
#include "screens/racelist/ui/dlog_sum_view.h"

namespace zelq {

namespace {
bool ShowsTrimBox(int kind) { return kind == 90 || kind == 91 || kind == 118 || kind == 141; }
}  // namespace

QWidget* DlogSumView::BuildWorkOptions() {
  trimWork_ = new QCheckBox(Q(u8"前後のスペースを削除する"), this);
  trimWork_->setObjectName(QStringLiteral("ckbTriming"));
  trimWork_->setFocusPolicy(Qt::NoFocus);
  trimWork_->setVisible(false);
  connect(trimWork_, &QCheckBox::toggled, this, [this](bool on) { ckbTrimingClick(on); });
  return trimWork_;
}

void DlogSumView::ShowWorkOptions() { trimWork_->setVisible(ShowsTrimBox(engine_.kind)); }

void DlogSumView::ckbTrimingClick(bool on) {
  loaded_.trimWork = on;
  ShowFilterState();
  RefreshSumKind();
}

}  // namespace zelq
