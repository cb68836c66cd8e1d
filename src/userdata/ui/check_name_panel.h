#pragma once
// The check-list side grids of the main window (tabs "チェック種牡馬",
// "チェック馬主", "チェック生産者"): the grid (dgCheckKetto, dgCheckOwner,
// dgCheckBreeder) with its sort label, the option "各画面で色分け表示をする"
// (cbCKLFlag, cbCOLFlag, cbCBLFlag), the tool button "チェック…メニュー"
// (spbCKLMenu, spbCOLMenu, spbCBLMenu) and the grid's pop-up menu. Rows: the
// type, the name on the type's colour and the type's title; a panel runs the
// core's commands (userdata/check_names_commands.h) and is its list's view
// while it lives. Only the sires' menus open the pedigree screens and reload
// the file.

#include <QWidget>
#include <string>

#include "userdata/check_lists_view.h"

class QCheckBox;
class QLabel;
class QMenu;
class QStackedLayout;
class QTableWidget;
class QToolButton;

namespace zelq {

class CheckNameList;

// What differs between the three panels: the list, the word and the short
// form of its object names ("Ketto" and "CK": tsCheckKetto, pmSetCKType),
// the kind in its captions ("種牡馬": "チェック種牡馬指定無し") and its file.
struct CheckPanelKind {
  CheckNameList& (*list)();
  const char* word;
  const char* abbrev;
  const char8_t* kind;
  const std::string& (*file)();
  bool sires;
};

class CheckNamePanel : public QWidget, public CheckListView {
  Q_OBJECT

 public:
  CheckNamePanel(const CheckPanelKind& kind, QWidget* parent);
  ~CheckNamePanel() override;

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

  CheckPanelKind kind_;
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

class CheckSirePanel : public CheckNamePanel {
  Q_OBJECT

 public:
  explicit CheckSirePanel(QWidget* parent = nullptr);
};

class CheckOwnerPanel : public CheckNamePanel {
  Q_OBJECT

 public:
  explicit CheckOwnerPanel(QWidget* parent = nullptr);
};

class CheckBreederPanel : public CheckNamePanel {
  Q_OBJECT

 public:
  explicit CheckBreederPanel(QWidget* parent = nullptr);
};

}  // namespace zelq
