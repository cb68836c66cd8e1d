#pragma once
// The check-horse side grid of the main window (tab "チェック馬"): dgCheckUma
// with its labels, the tool button "チェック馬メニュー" (pmCULMenu), the grid's
// pop-up menu (pmCheckUma) and drops of horse names. It draws the core's
// cells (userdata/check_horse_grid.h) and runs the core's commands
// (userdata/check_horse_commands.h); it is the list's view while it lives.

#include <QWidget>
#include <functional>

#include "userdata/check_lists_view.h"

class QLabel;
class QMenu;
class QStackedLayout;
class QTableWidget;
class QToolButton;

namespace zelq {

class CheckHorseList;

class CheckHorsePanel : public QWidget, public CheckListView {
  Q_OBJECT

 public:
  explicit CheckHorsePanel(QWidget* parent = nullptr);
  ~CheckHorsePanel() override;

  // CheckListView
  void LayOut() override;
  void Redraw() override;
  void SelectRow(int index) override;

  QTableWidget* grid() const { return grid_; }
  QLabel* summaryLabel() const { return summary_; }
  QLabel* sortLabel() const { return sortMode_; }
  QMenu* toolMenu() const { return toolMenu_; }
  QMenu* popupMenu() const { return popup_; }
  // A horse name dropped on the grid (what a drop event hands on).
  void DropText(const QString& text);
  // A submenu of the 36 check types, made afresh each time it opens;
  // `chosen` gets the type.
  static QMenu* TypeMenu(QWidget* parent, const QString& title, const char* name,
                         std::function<void(int)> chosen);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenus();
  void RowClicked();
  void FitCommentColumn();
  void ShowFileName();

  CheckHorseList* list_;
  QTableWidget* grid_;
  QLabel* empty_;
  QStackedLayout* stack_;
  QLabel* sortMode_;
  QLabel* summary_;
  QLabel* file_;
  QString filePath_;  // the list file, shown shortened in file_
  QToolButton* menuButton_;
  QMenu* toolMenu_ = nullptr;
  QMenu* popup_ = nullptr;
};

}  // namespace zelq
