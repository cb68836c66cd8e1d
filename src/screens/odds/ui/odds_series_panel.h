#pragma once
// The time-series controls of the odds window: the options row of the
// time-series views (plJikei: value mode, cumulative or interval, place
// odds bound, layout, column step, time order, names, back-calculated odds,
// the settings menu and the line label) and the time-series bar
// (plJikeiBar: the snapshot scroll bar, the snapshot-time menu, "使用中" and
// the four specified conditions), and the selected horse of the per-horse
// views (plSelUma: the horse box, its arrows and lbNinki).

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace zelq {

class OddsScreen;

class OddsSeriesPanel : public QWidget {
  Q_OBJECT

 public:
  // `repaint` fills the grid again without a new layout.
  OddsSeriesPanel(OddsScreen& screen, std::function<void()> repaint, QWidget* parent);

  // After every layout: which rows show, the buttons' states, the bar.
  void Refresh();
  // A grid click in views 19-22: the line label.
  void GridClicked(int row, int col);
  // "時刻指定(単複枠連)" (0) and "時刻指定(馬連)" (1): the menu of that file
  // under `anchor`.
  void PopupTimeMenu(int kind, QWidget* anchor);
  // Back to "未使用" (opening, reloading, a source that is no snapshot).
  void ResetBar();

  QMenu* timeMenu() const { return pmSelJikeiTime_; }
  QMenu* settingsMenu() const { return pmJikeiMenu_; }
  QScrollBar* bar() const { return scbJikei_; }

 private:
  void BuildOptions();
  void BuildBar();
  void BuildSelUma();
  void FillHorseCombo();
  void SelectHorse(int h);
  void FillTimeMenu();
  void SetMode(int mode);
  void SetWindowDigit(int pos, int digit, bool layout);
  void BarChanged();
  void StepBar(int step);

  OddsScreen& s_;
  std::function<void()> repaint_;
  QWidget *plJikei_ = nullptr, *plJikeiBar_ = nullptr;
  std::array<QPushButton*, 4> modeButtons_{};
  QPushButton *spbRuiseki_ = nullptr, *spbKukan_ = nullptr, *spbFukuJiUpper_ = nullptr, *spbFukuJiLower_ = nullptr;
  QPushButton *spbJikeiV_ = nullptr, *spbJikeiH_ = nullptr, *spbJikeiL_ = nullptr, *spbJikeiMenu_ = nullptr;
  QComboBox* cbxJikeiScale_ = nullptr;
  QCheckBox *ckbJikeiRev_ = nullptr, *ckbJikeiBamei_ = nullptr, *ckbSuiHyoOdds_ = nullptr;
  QLabel* lbJikeiLineNo_ = nullptr;
  QMenu *pmJikeiMenu_ = nullptr, *pmSelJikeiTime_ = nullptr;
  QScrollBar* scbJikei_ = nullptr;
  QLabel *lbJikeiTime_ = nullptr, *lbJikeiCond_ = nullptr;
  QPushButton *spbUseJikei_ = nullptr, *spbDecJikeiBar_ = nullptr, *spbIncJikeiBar_ = nullptr;
  std::array<QPushButton*, 4> condButtons_{};
  QWidget* plSelUma_ = nullptr;
  QComboBox* cbxSelUma_ = nullptr;
  QLabel* lbNinki_ = nullptr;
  bool choosing_ = false;
};

}  // namespace zelq
