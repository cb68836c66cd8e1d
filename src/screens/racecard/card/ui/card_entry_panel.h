#pragma once
// The manual entry panel of the race card (plEntData): win odds or a body
// weight typed for one runner after another, placed over the runner's row of
// the left grid. The core of card/card_manual_entry.h stores each value; the
// panel only shows the row and hands the text over.

#include <QFrame>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelq {

class RaceCard;
class CardGridView;

class CardEntryPanel : public QFrame {
  Q_OBJECT

 public:
  CardEntryPanel(RaceCard& card, CardGridView* grid, QWidget* parent);

  // TMden.ShowEntryPanel: on the grid's cursor row (row 1 for a series or
  // when the cursor is on no runner), captioned by the card's entry mode.
  void ShowEntry();
  // TMden.MoveEntryRow: runner n selected and the panel beside it; outside
  // the runners the entry ends.
  void MoveEntryRow(int n);
  // "&OK" (clear: "ｸﾘｱ").
  void Confirm(bool clear);
  // "ｷｬﾝｾﾙ", Escape and leaving the panel.
  void Cancel();

  int row() const { return row_; }
  QLineEdit* edit() const { return edEntData_; }
  // Called when the entry ends (the window takes its keys back).
  std::function<void()> onClosed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  RaceCard& card_;
  CardGridView* grid_;
  int row_ = 0;
  bool closing_ = false;
  QLabel* lbEntData_;
  QLabel* lbEntDataNo_;
  QLineEdit* edEntData_;
};

}  // namespace zelq
