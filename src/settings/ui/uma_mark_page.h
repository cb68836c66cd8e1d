#pragma once
// Page 10 of "環境設定", "馬印の設定": per mark 1-8 the in-use box, the text
// colour, the lists its menu offers and the title with its "変更"; below,
// the three lists A, B and C with "変更", "削除", "上へ", "下へ", "印の新規
// 追加" and the list menu (also the right-click menu of every control of a
// list). Marks are dragged within and between the lists. The edits work on
// the dialog's copies (settings/uma_mark_lists.h).

#include <array>

#include "settings/uma_mark_lists.h"
#include "settings/ui/setenv_page.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;

namespace zelq {

class MarkListBox;

class UmaMarkPage : public SetEnvPage {
 public:
  UmaMarkPage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void Prepare() override { RefreshTitleColours(); }
  void StoreControls() override;
  void Rescale(int from, int to) override;

  UmaMarkLists& lists() { return lists_; }
  MarkListBox* listBox(int n) const { return boxes_[n - 1]; }
  QMenu* listMenu() const { return pmUMarkMenu_; }
  // The list the menu works on (1-3).
  int menuList() const { return menuList_; }
  // Opens the list menu for list n at a point of the screen.
  void PopupListMenu(int n, const QPoint& at);

  // The list again from its marks, its edit showing the selected mark.
  void ShowList(int n);
  void RefreshTitleColours();

 private:
  void BuildMarkRows(QGridLayout* grid);
  QWidget* BuildList(int n);
  void BuildListMenu();

  UmaMarkLists lists_;
  std::array<QCheckBox*, 9> use_{};
  std::array<QComboBox*, 9> colour_{}, choice_{};
  std::array<QLabel*, 9> title_{};
  std::array<MarkListBox*, 3> boxes_{};
  std::array<QLineEdit*, 3> edits_{};
  QMenu* pmUMarkMenu_ = nullptr;
  QAction* menuTitle_ = nullptr;
  int menuList_ = 1;
};

}  // namespace zelq
