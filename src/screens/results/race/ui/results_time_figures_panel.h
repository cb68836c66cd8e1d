#pragma once
// The time figures of the results window's guide panel: the race's standard
// time, which the user corrects in place (Enter stores it; the arrows, when
// "基準タイムに矢印ボタンを付ける" is on, step it by a tenth), the average
// times of the place bands, the average PCI of the first three and the two
// indexes of the field's shape.

#include <array>
#include <functional>

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace zelq {

class ResultsScreen;

class TimeFiguresPanel : public QWidget {
 public:
  TimeFiguresPanel(ResultsScreen& screen, QWidget* parent);

  // Fills every field from the shown race.
  void ShowFigures();
  // Stores the edit's time ("1234", dots allowed) and shows the stored one.
  void ApplyEdit();
  // One arrow step (+1 or -1 tenth), stored at once; false when refused.
  bool StepEdit(int step);

  // Where Enter, Escape and "/" in the edit put the focus.
  std::function<void()> focusGrid;
  // The edit is entered (the window shows its results view).
  std::function<void()> onEnter;

  QLineEdit* standardTimeEdit() const { return edStx_; }
  // 0 "平均タイム", 1 "1-5着平均", 2 "2-5着平均", 3 "25%平均", 4 PCI of the
  // first three, 5 "A-3F差", 6 "3F位*3".
  QLabel* figure(int i) const { return figures_[static_cast<size_t>(i)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowStandardTime();

  ResultsScreen& screen_;
  QLineEdit* edStx_;
  QToolButton *up_, *down_;
  std::array<QLabel*, 7> figures_{};
};

}  // namespace zelq
