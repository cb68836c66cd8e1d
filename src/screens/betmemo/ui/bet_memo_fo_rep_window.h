#pragma once
// The dialog "買い目置換" (TfmFoRep): one horse number replaced by another,
// or one bet type turned into another, over the tickets of an area group or
// of the memo grid's selected rows. It edits the memo's tickets directly;
// the memo window refreshes after it.

#include <QDialog>

#include "screens/betmemo/bet_memo.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zelq {

class TfmFoRep : public QDialog {
  Q_OBJECT

 public:
  // `selection` holds the grid's selected rows in selection mode.
  TfmFoRep(BetMemo& memo, const BetMemo::RepScope& selection, QWidget* parent = nullptr);

  QComboBox* areaBox() const { return cbxArea_; }
  QLineEdit* fromEdit() const { return meRepNoS_; }
  QLineEdit* toEdit() const { return meRepNoD_; }
  QRadioButton* horseMode() const { return rbNoRep_; }
  QRadioButton* typeMode() const { return rbTypeRep_; }
  QButtonGroup* conversions() const { return rgRepTypeMode_; }
  QButtonGroup* invalidRule() const { return rgNoRepRes_; }

  void btnGoClick();

 private:
  BetMemo& memo_;
  BetMemo::RepScope scope_;
  QLabel* lbArea_;
  QComboBox* cbxArea_;
  QRadioButton *rbNoRep_, *rbTypeRep_;
  QLineEdit *meRepNoS_, *meRepNoD_;
  QButtonGroup *rgRepTypeMode_, *rgNoRepRes_;
};

// Opens the dialog modally over `owner`; in area mode when `selection` is
// not a selection scope.
void RunTicketReplace(QWidget* owner, BetMemo& memo, const BetMemo::RepScope& selection);

}  // namespace zelq
