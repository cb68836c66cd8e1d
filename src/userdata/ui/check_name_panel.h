#pragma once
// The check-sire side grid of the main window (tab "チェック種牡馬"):
// dgCheckKetto with its sort label, the option "各画面で色分け表示をする"
// (cbCKLFlag), the tool button "チェック種牡馬メニュー" (spbCKLMenu, pmCKLMenu)
// and the grid's pop-up menu (pmCheckKetto). Rows: the type, the name on the
// type's colour and the type's title; it runs the core's commands
// (userdata/check_names_commands.h) and is the list's view while it lives.

#include <QWidget>

#include "userdata/check_lists_view.h"

class QCheckBox;
class QLabel;
class QMenu;
class QStackedLayout;
class QTableWidget;
class QToolButton;

namespace zelq {

class CheckNameList;

class CheckSirePanel : public QWidget, public CheckListView {
  Q_OBJECT

 public:
  explicit CheckSirePanel(QWidget* parent = nullptr);
  ~CheckSirePanel() override;

  // CheckListView
  void LayOut() override;
  void Redraw() override;
  void SelectRow(int index) override;
  int CurrentIndex() const override;

  QTableWidget* grid() const { return grid_; }
  QMenu* toolMenu() const { return toolMenu_; }
  QMenu* popupMenu() const { return popup_; }
  QCheckBox* colourBox() const { return colour_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenus(QMenu* menu);
  void ShowFileName();
  void OpenForName(int tag);

  CheckNameList& list_;
  QTableWidget* grid_;
  QLabel* empty_;
  QStackedLayout* stack_;
  QLabel* sortMode_;
  QLabel* file_;
  QCheckBox* colour_;
  QToolButton* menuButton_;
  QMenu* toolMenu_ = nullptr;
  QMenu* popup_ = nullptr;
};

}  // namespace zelq
