#pragma once
// The PIN entry dialog "暗証番号入力" (TfmEntPas): a label, the edit
// `Password` shown as "*", "OK" (default) and "ｷｬﾝｾﾙ"; stays on top. The
// caller presets `Password`, shows the dialog modally and takes the text on
// OK only: Cancel keeps the caller's old PIN.

#include <QDialog>

class QLineEdit;

namespace zelq {

class TfmEntPas : public QDialog {
  Q_OBJECT

 public:
  explicit TfmEntPas(QWidget* parent);
  QLineEdit* Password() const { return password_; }

 private:
  QLineEdit* password_ = nullptr;
};

// Shows the dialog on `pin`; true with the typed text in `pin` on OK, false
// (the text unchanged) on Cancel.
bool EnterPin(QWidget* parent, QString* pin);

}  // namespace zelq
