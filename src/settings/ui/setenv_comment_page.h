#pragma once
// Page 24 of "環境設定", "コメント定型文・設定": the input and the search
// templates side by side, each with its list, buttons, status label and a
// preview of its menu; the shared menu "メニュー" (pmCommTemp) of copies,
// imports and deletes; and three comment switches.

#include <array>

#include "settings/comment_template_edit.h"
#include "settings/ui/setenv_option_widgets.h"
#include "settings/ui/setenv_page.h"

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace zelq {

class CommentPage : public SetEnvPage {
 public:
  CommentPage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void StoreControls() override;

  // The halves: 0 input, 1 search.
  CommentTemplateEditor& editor(int half) { return halves_[half].editor; }
  QListWidget* list(int half) const { return halves_[half].list; }
  QLabel* status(int half) const { return halves_[half].status; }
  QMenu* commTempMenu() const { return pmCommTemp_; }
  QMenu* previewMenu() const { return pmSelCommTemp_; }

  // The list shown again with the entry at `row` current (none: -1).
  void ShowList(int half, int row);
  // "メニュー表示テスト▼": the preview menu rebuilt for the half.
  void BuildPreview(int half);

 private:
  struct Half {
    explicit Half(CommentTemplateEditor e) : editor(e) {}
    CommentTemplateEditor editor;
    QListWidget* list = nullptr;
    QLabel* status = nullptr;
  };

  QWidget* MakeHalf(int half);
  void ShowStatus(int half);
  int Row(int half) const;
  void AddMenuItem(const char* caption, void (CommentPage::*act)(int), const char* hint = nullptr);
  void CopyAll(int half);
  void OutputAll(int half);
  void Paste(int half);
  void Load(int half);
  void Reset(int half);
  void DeleteAbove(int half);
  void DeleteBelow(int half);
  void DeleteAll(int half);

  std::array<Half, 2> halves_;
  OptionBindings bindings_;
  QMenu* pmCommTemp_ = nullptr;
  QMenu* pmSelCommTemp_ = nullptr;
  int menuHalf_ = 0;  // the half whose "メニュー" opened pmCommTemp
};

}  // namespace zelq
