#pragma once
// The dialog "未登録馬名検索" (TfmFuma) of the offspring list's name and
// name-meaning search: the name with its history, the ages, the kind of
// match, the meaning and the update period. It edits the FumaConditions it
// is given; "検索実行" clears their Cancelled flag.

#include <QDialog>

#include "screens/pedigree/offspring/dsnk_fuma_search.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zelq {

class TfmFuma : public QDialog {
  Q_OBJECT

 public:
  TfmFuma(QWidget* parent, FumaConditions& conditions);
  // Keeps "拡大" and puts the entered name first in the name history.
  ~TfmFuma() override;

  void btnOkClick();
  void btnCancelClick();
  void spbRange1Click();
  void spbRangeAllClick();
  void spbOnlyAge1Click(int age);
  void ckbLargeClick(bool on);

  QComboBox* nameBox() const { return cbxBamei_; }
  QLineEdit* meaningEdit() const { return edYurai_; }
  QSpinBox* ageLow() const { return seAgeL_; }
  QSpinBox* ageHigh() const { return seAgeH_; }
  QButtonGroup* matchKind() const { return rgBameiType_; }
  QComboBox* period() const { return cbxUpdateDate_; }
  QCheckBox* largeBox() const { return ckbLarge_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowAgeLabels();

  FumaConditions& c_;
  QComboBox* cbxBamei_ = nullptr;
  QLineEdit* edYurai_ = nullptr;
  QSpinBox* seAgeL_ = nullptr;
  QSpinBox* seAgeH_ = nullptr;
  QLabel* lbAgeLow_ = nullptr;
  QLabel* lbAgeHigh_ = nullptr;
  QLabel* lbAgeRange_ = nullptr;
  QButtonGroup* rgBameiType_ = nullptr;
  QComboBox* cbxUpdateDate_ = nullptr;
  QCheckBox* ckbLarge_ = nullptr;
  double baseFont_ = 0;
  int percent_ = 100;
};

// The dialog as the name search asks for it, modal over `parent`.
FumaDialog FumaDialogOver(QWidget* parent);

}  // namespace zelq
