#pragma once
// Page 17 of "環境設定", "外部指数の設定": the grid dgExIdx of the
// external-index definitions (" No.", "指数名称", "フォルダ・ファイル名") with
// "新規追加", "編集" (also a double click), "削除", "上へ" and "下へ", and the
// four definitions each of the results window, the race card and the horse
// data screen show, with their switches (settings/ext_index_settings.h).
// The page edits the dialog's copy of the list.

#include <array>

#include "settings/ui/setenv_page.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace zelq {

class ExtIndexPage : public SetEnvPage {
 public:
  ExtIndexPage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void StoreControls() override;
  void DialogShown() override;
  void Shown() override;
  void Rescale(int from, int to) override;

  QTableWidget* grid() const { return dgExIdx_; }
  QSpinBox* number(int screen, int i) const {
    return numbers_[static_cast<size_t>(screen)][static_cast<size_t>(i)];
  }
  QCheckBox* screenSwitch(int screen) const { return switches_[static_cast<size_t>(screen)]; }

  // The grid again, the cursor on `row`.
  void ShowList(int row);
  void btnNewClick();
  void btnEditClick();
  void btnDeleteClick();
  void btnMoveClick(int delta);

 private:
  int Row() const;
  void LayOutGrid();
  void EnableButtons();

  QTableWidget* dgExIdx_ = nullptr;
  QPlainTextEdit* memExIdx_ = nullptr;
  QPushButton* spbEdit_ = nullptr;
  QPushButton* spbDel_ = nullptr;
  QPushButton* spbUp_ = nullptr;
  QPushButton* spbDown_ = nullptr;
  std::array<QCheckBox*, 3> switches_{};
  std::array<std::array<QSpinBox*, 4>, 3> numbers_{};
};

}  // namespace zelq
