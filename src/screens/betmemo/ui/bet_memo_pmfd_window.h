#pragma once
// The choice "買い目取り込み選択" (TfmPmfd): the candidates the memo collected
// from WARS text, the ZOSA screen's race line or the odds window's marks,
// each taken or not (a click, a double click or digit keys 1-9), quinellas
// switched to wide (F5), one area for all (the box, F2 and Shift+F2);
// "取り込む" hands the taken ones to the memo at its cursor.

#include <QDialog>

#include "screens/betmemo/bet_memo_import.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace zelq {

class TfmPmem;

class TfmPmfd : public QDialog {
  Q_OBJECT

 public:
  TfmPmfd(TfmPmem& owner, PmemImport& import);

  QTableWidget* grid() const { return dgPmfd_; }
  QComboBox* areaBox() const { return cbxArea_; }
  QPushButton* okButton() const { return btnOK_; }
  QPushButton* cancelButton() const { return btnCancel_; }
  QToolButton* toWideButton() const { return spbToWide_; }
  QLabel* compositeLabel() const { return lbKitai_; }

  void btnOKClick();
  void spbToWideClick();
  void cbxAreaChange();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Redraw();

  TfmPmem& owner_;
  PmemImport& import_;
  QTableWidget* dgPmfd_;
  QComboBox* cbxArea_;
  QPushButton* btnOK_;
  QPushButton* btnCancel_;
  QToolButton* spbToWide_;
  QLabel* lbKitai_;
};

// Opens the choice modally over the memo's import list.
void RunImportChoice(TfmPmem& owner, PmemImport& import);

}  // namespace zelq
