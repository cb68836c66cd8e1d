#pragma once
// TfmSche: the graded-race schedule "年間重賞日程" as a child window, and
// TfmScheModal, the same list as the pick dialog behind ChooseGradedRaceReq.
// Both show a SchePanel: the condition boxes, the grid of what its
// ScheSchedule holds, and the commands on the clicked row.

#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>

#include "app/open_request_base.h"
#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/lists/schedule/sche_list.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QSpinBox;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace zelq {

class ScreenRegistry;
class GridModel;

class SchePanel : public QWidget {
  Q_OBJECT

 public:
  SchePanel(bool dialogMode, QWidget* parent = nullptr);

  // The opening: the year (0 keeps the current year) handed to the year
  // control, the list read and the upcoming race selected.
  void OpenYear(int year = 0);
  void Reload();
  // A header click or F11: sorts by the column (the same one flips).
  void SortBy(int col);
  // A double click or Enter on a cell (row 1-based).
  void OpenCell(int row, int col);
  // n for Fn, 20 + n for Shift+Fn.
  void FunctionKey(int code);
  // The hand-overs (tags as the menus give them).
  void ListRaces(int tag);
  void SearchSameGradedRace(int tag);
  void SearchSameConditions();
  void OpenRaceDay();
  void OpenDayMemo();
  void PopupTextOut();
  void WriteOutput(int tag);
  // The grid's pop-up on the clicked row.
  void PreparePopup(QMenu* menu);
  void LayoutGrid();

  ScheSchedule& list() { return list_; }
  QTableView* grid() const { return grid_; }
  QLabel* emptyText() const { return empty_; }
  QMenuBar* menuBar() const { return bar_; }
  // The grid's data row of the cursor (1-based; 0 none).
  int CurrentRow() const;
  // The first data row shown at the top of the grid (1-based).
  int TopRow() const;
  // The width the grid's columns want, with the scroll bar.
  int WantedWidth() const;

  // The window's parts: its history node and owner for what it opens, how
  // it closes, its caption.
  std::function<WindowHistory::NodeId()> node;
  std::function<void()> closeWindow;
  std::function<void(const std::string&)> captionChanged;
  // The pick dialog's OK.
  std::function<void()> picked;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void ReadConditions();
  void ShowList();
  void SelectUpcoming();
  void Remember(const QModelIndex& index);
  void ShowGuideRows();
  OpenContext Own() const;

  ScheSchedule list_;
  ScheGrid cells_{list_};
  GridModel* model_;
  QMenuBar* bar_;
  QWidget *guide_, *singleBoxes_;
  QComboBox *route_, *place_, *grade_, *age_, *surface_;
  QSpinBox* year_;
  QCheckBox* allYears_;
  QToolButton *reset_, *resultList_, *textOut_, *close_;
  QStackedWidget* stack_;
  QTableView* grid_;
  QLabel* empty_;
  QAction *premium_, *large_;
  bool reading_ = false;  // the boxes are being set, not changed by the user
};

class TfmSche : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmSche(QWidget* parent = nullptr);
  ~TfmSche() override;

  // Opens on a year (0: the current one) under the parent node.
  void OpenYearAt(WindowHistory::NodeId parent, int year = 0);
  SchePanel* panel() const { return panel_; }
  void OnRefresh(int code, intptr_t param) override;

 private:
  void SetKeys();
  SchePanel* panel_;
};

class TfmScheModal : public QDialog {
  Q_OBJECT

 public:
  explicit TfmScheModal(QWidget* parent = nullptr);
  SchePanel* panel() const { return panel_; }
  // "OK" on the clicked row, "ｷｬﾝｾﾙ".
  void Pick();
  std::string result() const { return panel_->list().DialogResult; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  SchePanel* panel_;
};

// Puts the schedule behind ChooseGradedRaceReq and adds "ファイル" >
// "年間重賞スケジュール".
void RegisterScheScreens(ScreenRegistry& registry);

}  // namespace zelq
