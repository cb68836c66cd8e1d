#pragma once
// The old comment list "コメント一覧": TfmDcom shows what its OldCommentList
// holds, one tab per old comment kind, the year box for every tab but the
// horse comments', the grid and the status texts, and hands the user's
// actions back to it.

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "userdata/old_comment_list.h"

class QLabel;
class QMenu;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QTableView;
class QWidget;

namespace zelq {

class DcomCellDelegate;
class GridModel;

class TfmDcom : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmDcom(QWidget* parent = nullptr);
  ~TfmDcom() override;

  OldCommentList& list() { return list_; }
  // Joins the window history under the race-card root and loads tab 0.
  void Open();
  // tcDcomChange: the tab and year of the controls loaded.
  void LoadCommentList();
  // Space (+1) and Shift+Space (-1), round the ends.
  void StepTab(int step);
  // OutputList with the code of the file menu's item.
  void Output(int code);
  // The edit menu's deletions, then the tab reloaded.
  void DeleteOld(int tag);
  // A double click or Enter on the grid's current row.
  void OpenCurrent();
  // F11: sorts by the last clicked column.
  void KeySort();
  QMenu* BuildPopup();
  void OnRefresh(int code, intptr_t param) override;

  QTabBar* tabs() const { return tcDcom_; }
  QSpinBox* yearBox() const { return udYear_; }
  QTableView* grid() const { return grid_; }
  QLabel* emptyText() const { return empty_; }
  QLabel* countStatus() const { return status0_; }
  QLabel* sortStatus() const { return status1_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetKeys();
  void ShowStatus();
  void ApplyLayout();
  int CurrentRow() const;

  OldCommentList list_;
  OldCommentGrid cells_{list_};
  GridModel* model_ = nullptr;
  QTabBar* tcDcom_ = nullptr;
  QWidget* yearPanel_ = nullptr;
  QSpinBox* udYear_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QTableView* grid_ = nullptr;
  DcomCellDelegate* delegate_ = nullptr;
  QLabel* empty_ = nullptr;
  QLabel* status0_ = nullptr;
  QLabel* status1_ = nullptr;
  QMenu* popup_ = nullptr;
  int lastColumn_ = 0;
  bool loading_ = false;
};

// The main menu's "旧コメント一覧" (mmDispComment).
void AddOldCommentListCommand();

}  // namespace zelq
