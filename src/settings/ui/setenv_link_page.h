#pragma once
// Page 2 of "環境設定", "インターネットリンク": the choice of table
// (rgILType), one panel per table with its grid and buttons, only the chosen
// one shown, and the memo memIL under them. The edits work on the dialog's
// copies (settings/link_table_edit.h).

#include <array>

#include "settings/link_table_edit.h"
#include "settings/ui/setenv_page.h"

class QButtonGroup;
class QPlainTextEdit;
class QTableWidget;
class QWidget;

namespace zelq {

class LinkPage : public SetEnvPage {
 public:
  LinkPage(SetEnvModel& model, QWidget* parent);

  void Shown() override;
  void Rescale(int from, int to) override;

  LinkTableEditor& editor() { return editor_; }
  QTableWidget* grid(int kind) const { return grids_[kind]; }
  QWidget* panel(int kind) const { return panels_[kind]; }
  QPlainTextEdit* memo() const { return memIL_; }

  // rgILType: the chosen table's panel, its grid filled (hidden without entries).
  void ChooseType(int kind);
  void btnNewClick();
  void btnEditClick();
  void btnDeleteClick();
  void btnMoveClick(int delta);

 private:
  QWidget* MakePanel(int kind);
  // The chosen grid again with data row `index` current (none: -1).
  void ShowGrid(int index);
  void ShowMemo();
  int Index() const;

  LinkTableEditor editor_;
  QButtonGroup* rgILType_ = nullptr;
  std::array<QWidget*, 3> panels_{};
  std::array<QTableWidget*, 3> grids_{};
  QPlainTextEdit* memIL_ = nullptr;
  int percent_ = 100;
};

}  // namespace zelq
