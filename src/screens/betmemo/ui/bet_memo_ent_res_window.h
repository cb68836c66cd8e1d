#pragma once
// The dialog "結果入力" (TfmEntRes): a race's result typed by hand into the
// bet memo. It works on a copy of the memo's result fields and writes them
// back only on OK; every box is taken over when the focus leaves it.

#include <QDialog>
#include <array>
#include <vector>

#include "bets/fo_data.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelq {

class TfmEntRes : public QDialog {
  Q_OBJECT

 public:
  // `startBox` 0 the first order box, else the box of the memo label's tag
  // (1 the order, 2 the time, 3, 4 the furlongs, 5-25 the payout boxes).
  TfmEntRes(TPmemData& memo, int startBox, QWidget* parent = nullptr);
  ~TfmEntRes() override;

  const TPmemData& work() const { return work_; }
  // The box of a result tag (1-8) or a payout tag.
  QLineEdit* resultBox(int tag) const;
  QLineEdit* payoutBox(int tag) const;
  QLabel* combinationLabel(int tag) const;
  QLabel* deadHeatLabel(int which) const { return deadHeat_[static_cast<size_t>(which - 1)]; }
  QCheckBox* largeBox() const { return ckbLarge_; }

  void btnOKClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Box {
    QLineEdit* edit;
    bool payout;
    int tag;
    QLabel* combination;  // payout boxes
    QLabel* yen;          // the "0円" behind a payout box
  };
  void ShowResultBoxes();
  void ShowPayoutPanel();
  void TakeText(const Box& box);
  // TakeText, then the box's panel shown again.
  void TakeOver(const Box& box);
  void Step(const QLineEdit* from, int delta);
  void ApplyScale();
  const Box* BoxOf(const QObject* edit) const;

  TPmemData& memo_;
  TPmemData work_;
  int startBox_;
  int percent_ = 100;
  double baseFont_ = 0;
  std::vector<Box> boxes_;
  std::array<QLabel*, 4> deadHeat_{};
  QCheckBox* ckbLarge_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
};

// Opens the dialog modally; true when OK wrote the result into `memo`.
bool RunResultEntry(QWidget* owner, TPmemData& memo, int startBox);

}  // namespace zelq
