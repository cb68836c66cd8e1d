#pragma once
// Page 14 of "環境設定", "コースグループの設定": the group grid dgCGL ("No.",
// "ﾏｰｸ", "数", "コースグループ名") with "新規追加", "編集", "削除", "上へ",
// "下へ"; the course grid dgTrL of the selected group with "コース追加" and
// "コース削除"; the group's name and a sample of its mark above it; and, in
// developer mode, "オリジナル". The edits work on the dialog's copies
// (settings/course_group_edit.h).

#include <memory>
#include <string>
#include <vector>

#include "settings/course_group_edit.h"
#include "settings/ui/setenv_page.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace zelq {

class CourseGroupPage : public SetEnvPage, private CourseGroupEditDialogs {
 public:
  CourseGroupPage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void Shown() override;
  void Rescale(int from, int to) override;

  QTableWidget* groupGrid() const { return dgCGL_; }
  QTableWidget* courseGrid() const { return dgTrL_; }
  CourseGroupEditor& editor() { return editor_; }

  // The grids again, the group at `row` selected (none when negative).
  void ShowGroups(int row);
  // The selected group's courses, name and mark sample.
  void SelectGroup();

  void btnNewClick();
  void btnEditClick();
  void btnDeleteClick();
  void btnMoveClick(int delta);
  void btnAddCourseClick();
  void btnDeleteCourseClick();
  void btnOriginalClick();

 private:
  std::string SelectTrack(std::string_view initial) override;
  std::string MakeMark(std::string_view mark) override;
  int GroupRow() const;
  std::string CourseLine() const;
  void EnableButtons();
  void LayOutGrids();

  CourseGroupEditor editor_;
  std::vector<std::string> shownCourses_;
  QTableWidget* dgCGL_ = nullptr;
  QTableWidget* dgTrL_ = nullptr;
  QLabel* lbCGName_ = nullptr;
  QLabel* lbCGMark_ = nullptr;
  QPushButton* btnCGAdd_ = nullptr;
  QPushButton* btnCGEdit_ = nullptr;
  QPushButton* btnCGDel_ = nullptr;
  QPushButton* btnCGUp_ = nullptr;
  QPushButton* btnCGDown_ = nullptr;
  QPushButton* btnTrAdd_ = nullptr;
  QPushButton* btnTrDel_ = nullptr;
  QPushButton* btnOriginal_ = nullptr;
};

}  // namespace zelq
