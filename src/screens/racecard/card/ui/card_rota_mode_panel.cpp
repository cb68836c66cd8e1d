/*
 * Shows the display options of the rotation tabs and applies a change at once. The controls start
 * from the stored options; a user's change writes all four values back and then calls the rebuild
 * function given by the owner. That function receives no arguments, so the stored options are the
 * way the new values reach it.
 */
#include "screens/racecard/card/ui/card_rota_mode_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_rota_options.h"

namespace zelq {
namespace {

QComboBox* Choices(const char* name, const std::vector<std::string>& captions, int current, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setFocusPolicy(Qt::NoFocus);
  for (const std::string& c : captions) box->addItem(ToQString(c));
  // The stored number is an index into the captions, so their order must stay the same for saved
  // settings to keep their meaning.
  box->setCurrentIndex(current);
  return box;
}

}  // namespace

CardRotaModePanel::CardRotaModePanel(std::function<void()> rebuild, QWidget* parent)
    : QWidget(parent), rebuild_(std::move(rebuild)) {
  setObjectName("plRotaMode");
  const RotaOptions stored = StoredRotaOptions();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel(Q(u8"表示内容"), this));
  cbxRota_ = Choices("cbxRota", RotaChoiceCaptions(), stored.choice, this);
  row->addWidget(cbxRota_);
  row->addWidget(new QLabel(Q(u8"項目表示桁数"), this));
  cbxRotaWidth_ = Choices("cbxRotaWidth", RotaWidthCaptions(), stored.width, this);
  row->addWidget(cbxRotaWidth_);
  ckbPressRota_ = new QCheckBox(Q(u8"空欄を詰める"), this);
  ckbPressRota_->setObjectName("ckbPressRota");
  ckbPressRota_->setChecked(stored.pressRota);
  ckbRotaChaku_ = new QCheckBox(Q(u8"着順を常に表示"), this);
  ckbRotaChaku_->setObjectName("ckbRotaChaku");
  ckbRotaChaku_->setChecked(stored.rotaChaku);
  for (QCheckBox* b : {ckbPressRota_, ckbRotaChaku_}) {
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
    // clicked, like activated below, comes from user action and not from setChecked or
    // setCurrentIndex, so filling in the stored values triggers no rebuild.
    connect(b, &QCheckBox::clicked, this, [this] { OptionsChanged(); });
  }
  for (QComboBox* b : {cbxRota_, cbxRotaWidth_}) {
    connect(b, &QComboBox::activated, this, [this] { OptionsChanged(); });
  }
}

void CardRotaModePanel::OptionsChanged() {
  // The order of the values matters: two flags, then two indexes. Swapping neighbours would still
  // compile. Storing must come before the rebuild.
  StoreRotaOptions({ckbPressRota_->isChecked(), ckbRotaChaku_->isChecked(), cbxRota_->currentIndex(),
                    cbxRotaWidth_->currentIndex()});
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (rebuild_) rebuild_();
  // Qt keeps override cursors on a stack, so each one set needs its own restore or the wait cursor
  // would remain.
  QApplication::restoreOverrideCursor();
}

}  // namespace zelq
