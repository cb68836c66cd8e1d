#pragma once
// VotePanel: the vote view of the results window ("票数"), shown in place
// of the results grid: the bet-type tabs (placed by the window beside its
// display switch), the horse selector of the trio,
// trifecta and place-combination tabs, the display-mode buttons, the vote
// grid (or "票数データがありません" when the race has none) and the summary
// panel under it, with the grid's pop-up menu of temporary changes.

#include <QWidget>
#include <array>
#include <functional>

#include "foundation/ui/batch_tab_bar.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QToolButton;

namespace zelq {

class ResultsScreen;
class VoteGridView;

class VotePanel : public QWidget {
  Q_OBJECT

 public:
  VotePanel(ResultsScreen& screen, QWidget* parent = nullptr);

  // Lays out the grid for the view's tab and fills the summary; hides the
  // grid when the record lacks what the tab needs.
  void RefreshHyosuView();
  // A tab chosen (also to show the view): loads the votes when not loaded,
  // refreshes and places the cursor.
  void ChangeTab(int tab);
  // Space (+1) and Shift+Space (-1), wrapping.
  void StepTab(int step);
  // The selector's lines of the shown race (after each race load).
  void FillHorseSelector();
  // The horse chosen in the selector (1..runners).
  void SelectHorse(int horse);
  // Display mode 0..5.
  void SetMode(int mode);
  // The horse of the remembered runner row; 0 when none.
  int CurrentRunner() const;
  // The pop-up menu's four changes (tags 0-3) and its reload (tag 0 stored
  // votes, 1 with the raised return rates off).
  void ChangeVotes(int tag);
  void Reload(int tag);

  // The results grid's current row, where tabs 0, 1 and 7 put the cursor.
  std::function<int()> resultsRow;
  // A double click or Enter on a runner cell: the horse.
  std::function<void(int horse, int row)> onRunnerActivated;

  VoteGridView* grid() const { return grid_; }
  QLabel* noDataPanel() const { return noData_; }
  QTabBar* tabs() const { return tcDhyo_; }
  QWidget* selectorBar() const { return plSelUma_; }
  QComboBox* selector() const { return cbxSelUma_; }
  QLabel* selectorCaption() const { return lbNinki_; }
  // A label of the summary panel or the mode bar by its name.
  QLabel* summaryLabel(const char* name) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillSummary();
  // The summary's greatest height: whole, with the scroll bar a narrow
  // window needs.
  void FitSummaryHeight();
  void ShowPopup(const QPoint& pos);

  ResultsScreen& screen_;
  BatchTabBar* tcDhyo_;
  QWidget* plSelUma_;
  QLabel* lbNinki_;
  QComboBox* cbxSelUma_;
  QButtonGroup* modes_;
  QLabel *lbKetaRate_, *lbKenshu_, *lbHyoType_;
  QStackedWidget* stack_;
  VoteGridView* grid_;
  QLabel* noData_;
  QWidget* plDhyoGuide_;
  QScrollArea* sbDhyoGuide_;
  QSplitter* split_;
  bool summaryDragged_ = false;
};

}  // namespace zelq
