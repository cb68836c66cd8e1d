#pragma once
// The modal comment editor ("コメント編集"): a memo whose lines are recorded
// as one line, a preview of what is recorded, the template menu (F2), and
// the keep-place and enlargement switches. Its rules live in
// userdata/comment_editor_model.h; QtCommentEditorDialog installs it as the
// editor of the comment editing routines.

#include <QDialog>
#include <string>

#include "userdata/comment_editor_dialog.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace zelq {

class CommentEditDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CommentEditDialog(QWidget* parent = nullptr);
  ~CommentEditDialog() override;

  // Puts the request's title and trimmed text in (caret at the end) and
  // hides the delete button in bulk mode.
  void Start(const CommentEditorRequest& request);
  // What the user decided; valid after the dialog closed.
  CommentEditorResult Result() const;

  // Rebuilds the template menu from the templates and opens it below its
  // button (F2 does the same).
  void OpenTemplateMenu();
  // Inserts the template at the caret, replacing a selection.
  void InsertTemplate(int index);

  QPlainTextEdit* memo() const { return memo_; }
  QLabel* preview() const { return preview_; }
  QLabel* countLabel() const { return count_; }
  QPushButton* deleteButton() const { return delete_; }
  QMenu* templateMenu() const { return menu_; }
  QCheckBox* enlargeBox() const { return large_; }
  int scalePercent() const { return percent_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refresh();
  void RebuildMenu();
  void ApplyScale();
  void PlaceAtStart();
  void Centre();

  QPlainTextEdit* memo_;
  QLabel* title_;
  QLabel* preview_;
  QLabel* count_;
  QPushButton* templates_;
  QPushButton* delete_;
  QCheckBox* keepPlace_;
  QCheckBox* large_;
  QMenu* menu_;
  std::string startText_;
  int percent_ = 100;
  int basePointSize_ = 0;
  bool deleted_ = false;
};

// The program's comment editor: one CommentEditDialog per call, owned by the
// active window.
class QtCommentEditorDialog : public CommentEditorDialog {
 public:
  CommentEditorResult Edit(const CommentEditorRequest& request) override;
};

}  // namespace zelq
