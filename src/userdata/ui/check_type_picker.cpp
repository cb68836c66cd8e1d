#include "userdata/ui/check_type_picker.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/check_lists_state.h"
#include "userdata/check_names.h"
#include "userdata/check_type_choice.h"

namespace zelq {
namespace {

CheckNameList& ListOf(int family) {
  switch (family) {
    case 1: return CheckOwners();
    case 2: return CheckBreeders();
    default: return CheckSires();
  }
}

}  // namespace

TfmSelColor::TfmSelColor(int family, int mode, std::string_view name, int initial, QWidget* parent)
    : QDialog(parent) {
  setObjectName("fmSelColor");
  setWindowTitle(ToQString(CheckTypeChoiceCaption(family)));
  auto* top = new QVBoxLayout(this);
  lbxSelColor_ = new QListWidget(this);
  lbxSelColor_->setObjectName("lbxSelColor");
  const CheckNameList& list = ListOf(family);
  for (int type = 0; type < CheckNameList::kTypes; ++type) {
    auto* row = new QListWidgetItem(ToQString(CheckTypeRowText(list, type, name)), lbxSelColor_);
    row->setBackground(ToQColor(list.TypeColor(type, -1)));
    row->setForeground(Qt::black);
  }
  lbxSelColor_->setCurrentRow(initial >= 0 && initial < CheckNameList::kTypes ? initial : 0);
  top->addWidget(lbxSelColor_, 1);
  auto* buttons = new QWidget(this);
  buttons->setObjectName("plMode0");
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  auto* ok = new QPushButton(QStringLiteral("OK"), buttons);
  ok->setObjectName("Button1");
  ok->setDefault(true);
  auto* cancel = new QPushButton(Q(u8"ｷｬﾝｾﾙ(&C)"), buttons);
  cancel->setObjectName("btnCancel");
  btnDelete_ = new QPushButton(Q(u8"Type指定無し"), buttons);
  btnDelete_->setObjectName("btnDelete");
  btnDelete_->setVisible(mode == 0);
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addWidget(btnDelete_);
  row->addStretch(1);
  top->addWidget(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(btnDelete_, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
  connect(lbxSelColor_, &QListWidget::itemDoubleClicked, this, [this] { btnOKClick(); });
  resize(420, 480);
  lbxSelColor_->setFocus();
}

void TfmSelColor::btnOKClick() {
  result_ = lbxSelColor_->currentRow();
  accept();
}

void TfmSelColor::btnDeleteClick() {
  result_ = -2;
  accept();
}

void TfmSelColor::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F12 || (event->key() == Qt::Key_Slash && (event->modifiers() & Qt::KeypadModifier))) {
    reject();
    return;
  }
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::ShiftModifier) {
    const QString text = event->text();
    const int type = text.size() == 1 ? CheckTypeOfLetter(text.at(0).unicode()) : -1;
    if (type >= 0) {
      lbxSelColor_->setCurrentRow(type);
      btnOKClick();
      return;
    }
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    btnOKClick();
    return;
  }
  QDialog::keyPressEvent(event);
}

int RunCheckTypePicker(QWidget* parent, int family, int mode, std::string_view name, int current) {
  TfmSelColor dialog(family, mode, name, current, parent);
  dialog.exec();
  return dialog.ResultCode();
}

}  // namespace zelq
