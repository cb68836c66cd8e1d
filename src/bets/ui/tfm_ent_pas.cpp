/*
 * Asks for a PIN in a small modal dialog with a masked input line. EnterPin builds the dialog,
 * puts the caller's text in and runs it; the dialog's buttons only end it as accepted or rejected.
 * The text is read back after acceptance, before the dialog goes out of scope.
 */
#include "bets/ui/tfm_ent_pas.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelq {

TfmEntPas::TfmEntPas(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmEntPas"));
  setWindowTitle(QStringLiteral("暗証番号入力"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  auto* label = new QLabel(QStringLiteral("暗証番号の入力"), this);
  password_ = new QLineEdit(this);
  password_->setObjectName(QStringLiteral("Password"));
  password_->setEchoMode(QLineEdit::Password);
  label->setBuddy(password_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(password_);
  layout->addWidget(buttons);
}

// `pin` is both input and output and must not be null. Its old text is preselected so that typing
// replaces it, and cancelling returns false with `pin` unchanged.
bool EnterPin(QWidget* parent, QString* pin) {
  TfmEntPas dialog(parent);
  dialog.Password()->setText(*pin);
  dialog.Password()->selectAll();
  if (dialog.exec() != QDialog::Accepted) return false;
  *pin = dialog.Password()->text();
  return true;
}

}  // namespace zelq
