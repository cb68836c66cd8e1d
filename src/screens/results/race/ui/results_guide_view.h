#pragma once
// The results window's guide area under the grid (tcGuide): "配当等" (the
// payout, lap and time panel the window gives), "勝負服" (the racing-silks
// grid dgFuku with its buttons) and "除外馬" (the excluded horses, filled
// when the tab is chosen); and the course-group labels of the title area.
// What each shows comes from the core (race/results_silks.h,
// race/results_guide_panels.h).

#include <QTabWidget>
#include <QWidget>

#include <functional>
#include <vector>

#include "screens/results/race/results_silks.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

namespace zelq {

class ResultsScreen;
class GridModel;

class ResultSilksView : public QWidget {
 public:
  ResultSilksView(ResultsScreen& screen, QWidget* parent = nullptr);
  // The race changed: columns and sizes again.
  void Reload();
  void Repaint();
  // The grid rows' horse numbers (the results grid's display order).
  std::function<std::vector<int>()> displayOrder;
  // The horse number of column `col`; 0 outside.
  int RunnerOfColumn(int col) const;
  QTableView* grid() const { return dgFuku_; }
  QPushButton* button(const char* name) const;

 private:
  void DoubleClicked(int col, int row);

  ResultsScreen& screen_;
  ResultSilksGrid cells_;
  GridModel* model_;
  QTableView* dgFuku_;
  QPushButton *byNumber_, *byArrival_, *popularity_, *mark_, *reverse_;
};

class ResultsGuideTabs : public QTabWidget {
 public:
  ResultsGuideTabs(ResultsScreen& screen, QWidget* payoutPage, QWidget* parent = nullptr);
  // A race was loaded: the silks again, the excluded horses forgotten.
  void RaceLoaded(const std::string& runnerCountLabel, const std::string& runnerCountHint);
  // Marks and check lists changed: the silks repainted.
  void Repaint();
  // "配当/勝負服切換" (Shift+F3): the next tab, after the last the first.
  void NextTab();
  // The silks page, made when its tab is first shown or it is asked for.
  ResultSilksView* silks();
  QListWidget* excludedList() const { return excluded_; }
  // Given to the silks page when it is made: the runners in the grid's
  // order, and what the window does to a page made late (its enlargement).
  std::function<std::vector<int>()> silksOrder;
  std::function<void()> pageMade;

 private:
  void ShowExcludedHorses();

  ResultsScreen& screen_;
  QWidget* silksPage_;
  ResultSilksView* silks_ = nullptr;
  QListWidget* excluded_;
  bool excludedShown_ = false;
  std::string header_;
};

// The course-group labels of the race's course beside the course label;
// their pop-up takes the course out of a group.
class CourseGroupLabelRow : public QWidget {
 public:
  CourseGroupLabelRow(ResultsScreen& screen, QWidget* parent = nullptr);
  // `TfmDsei.ShowCourseGroups`: after each load, the settings notice and a
  // group added.
  void ShowCourseGroups();
  QLabel* label(int i) const { return labels_[static_cast<size_t>(i)]; }
  QLabel* overflow() const { return overflow_; }

 private:
  ResultsScreen& screen_;
  std::vector<QLabel*> labels_;
  QLabel* overflow_;
};

}  // namespace zelq
