#pragma once
// The jockey and trainer list "騎手・調教師一覧": KCSelPanel shows what its
// KCList holds (filters above, the tabs and the grid, the status line
// below) and hands the user's actions back to it. TfmKCSel puts the panel
// in a child window of the workspace; TfmKCSelModal is the same panel as a
// modal chooser that picks one person (Vlm().KCSelResult).

#include <QAbstractTableModel>
#include <QDialog>

#include <array>
#include <functional>

#include "app/open_request_base.h"
#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/people/kc_list.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QTabBar;
class QTableView;
class QToolButton;
class QWidget;

namespace zelq {

class FrozenColumns;
class ScreenRegistry;
class GridModel;

class KCSelPanel : public QWidget, public RefreshReceiver {
  Q_OBJECT

 public:
  KCSelPanel(int kind, bool chooser, QWidget* parent = nullptr);
  ~KCSelPanel() override;

  KCList& list() { return list_; }
  // Where the windows it opens go: the owning window's history node and widget.
  std::function<OpenContext()> context;
  // Closes the owning window.
  std::function<void()> closeWindow;
  // A new caption.
  std::function<void(const std::string&)> captionChanged;

  // Shows the list after one of the list's open operations.
  void ShowOpened();
  // Rebuilds the rows after a filter, sort or mark change.
  void Refresh();
  void SelectTab(int tab);
  // The function-key commands: n for Fn, 20 + n for Shift+Fn.
  void FunctionKey(int code);
  // 成績 on the current cell (OK in the chooser).
  void DataOrOk();
  // The chooser's OK and ｷｬﾝｾﾙ.
  void Accept();
  void Cancel();
  // The client width the columns want (the chooser's first seven only).
  int WantedWidth() const;
  void OnRefresh(int code, intptr_t param) override;

  QTableView* grid() const { return grid_; }
  QTabBar* tabs() const { return tabs_; }
  QLabel* statusLeft() const { return statusLeft_; }
  QLabel* statusRight() const { return statusRight_; }
  QLabel* daysRate() const { return daysRate_; }
  QLabel* emptyText() const { return empty_; }
  // The grid's data row of the cursor (1-based; 0 none) and its column id.
  int CurrentRow() const;
  int CurrentColumnId() const;
  // The pop-up of the grid, built for the current row.
  QMenu* BuildPopup();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildTop(QWidget* top);
  void BuildMenus(QMenuBar* bar);
  void ApplyLayout();
  void StretchComment();
  // The width of grid column `c`: the list's, widened to the widest text the
  // column shows in the grid's font (a woman's age with its "♀").
  int ColumnWidthOf(size_t c) const;
  void UpdateStatus();
  void UpdateCheckCounts();
  void PopupNameFilter(QToolButton* button, int first, int last);
  void PopupHistory();
  void ChangeCheckType();
  // The output menu "pmTextOut" (F8) and where it pops up.
  void BuildTextOut();
  void PopupTextOut();
  // The grid column of a column identifier, -1 when the tab has none.
  int ColumnOf(int id) const;
  OpenContext Ctx() const { return context ? context() : OpenContext{}; }

  KCList list_;
  KCGrid cells_{list_};
  GridModel* model_;
  QMenuBar* bar_;
  QMenu* textOut_ = nullptr;
  QTabBar* tabs_;
  QStackedWidget* stack_;
  QTableView* grid_;
  FrozenColumns* frozen_ = nullptr;
  QLabel *empty_, *statusLeft_, *statusRight_, *daysRate_;
  QComboBox *names_, *checkTypes_;
  QCheckBox* markOnly_ = nullptr;
  QCheckBox* fixedName_ = nullptr;
  std::array<QToolButton*, 4> activeButtons_{};
  std::array<QToolButton*, 4> areaButtons_{};
  QWidget *commandPanel_, *chooserPanel_;
  int scale_ = 100;
};

class TfmKCSel : public ScreenWindow {
  Q_OBJECT

 public:
  explicit TfmKCSel(int kind, QWidget* parent = nullptr);
  KCSelPanel* panel() const { return panel_; }
  // Registers under `parent`, sizes and shows the window after an open operation.
  void ShowList(WindowHistory::NodeId parent);
  void SetKeys();

 private:
  KCSelPanel* panel_;
};

class TfmKCSelModal : public QDialog {
  Q_OBJECT

 public:
  explicit TfmKCSelModal(int kind, QWidget* parent = nullptr);
  KCSelPanel* panel() const { return panel_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Place();
  KCSelPanel* panel_;
};

// The list behind OpenCKListReq and SelectCKReq, and the main menu's
// "騎手一覧", "調教師一覧", "騎手コメント" and "調教師コメント"; with them the data
// screen behind DispKisiDataReq and DispChokDataReq.
void RegisterPeopleScreens(ScreenRegistry& registry);

}  // namespace zelq
