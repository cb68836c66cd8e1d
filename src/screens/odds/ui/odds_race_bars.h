#pragma once
// The race-mark panel ("R印1"-"R印3") beside the odds window's buttons, the
// race comment bar at its bottom, and their menu items.

#include <QObject>

#include <array>

class QAction;
class QBoxLayout;
class QLayout;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace zelq {

class OddsScreen;

class OddsRaceBars : public QObject {
 public:
  // The panel goes into `buttonRow`, the comment bar to the end of `column`.
  OddsRaceBars(OddsScreen& screen, QWidget* window, QLayout* buttonRow, QBoxLayout* column);
  // "レース印の表示", "レースコメントがあれば表示する" and "レースコメントの入力".
  void AddMenuItems(QMenu* menu);
  // ShowRaceMarks and ShowRaceComment.
  void Refresh();
  void ShowRaceMarks();
  void ShowRaceComment();
  void EditRaceComment();

  QWidget* markPanel() const { return plRMark_; }
  QPushButton* markButton(int k) const { return marks_[static_cast<size_t>(k - 1)]; }
  QWidget* commentBar() const { return plRaceComm_; }
  QLabel* commentLabel() const { return lbRaceComm_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  OddsScreen& screen_;
  QWidget* plRMark_;
  std::array<QPushButton*, 3> marks_{};
  QWidget* plRaceComm_;
  QLabel *title_, *lbRaceComm_;
  QAction* mmDispRComm_ = nullptr;
};

}  // namespace zelq
