#pragma once
// "処理の選択": what to do when imported data meets data already stored.
// Mode 0 offers "上書き", "スキップ", "後に結合", "前に結合", "毎回選択" and
// "中止" with the joining text ("変更" edits it); mode 1 also shows the
// message, whose data it is, the stored and the new text, without
// "毎回選択". The check box "同一内容は自動的にスキップする" is the shared
// setting (MAIN_WINDOW WindowFlag character 105), written when the dialog
// closes; the joining text is MAIN_WINDOW CommentSeparator.

#include <QDialog>

#include "userdata/comment_editor_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace zelq {

class CommentChoiceWindow : public QDialog {
  Q_OBJECT

 public:
  explicit CommentChoiceWindow(const CommentChoiceRequest& request, QWidget* parent = nullptr);
  // The pressed button's number (0 "中止" or closed otherwise).
  int choice() const { return choice_; }
  QPushButton* button(int choice) const;
  QCheckBox* skipIdenticalBox() const { return skip_; }
  QLabel* separatorLabel() const { return separator_; }

  void done(int result) override;

 private:
  QPushButton* buttons_[6] = {};
  QCheckBox* skip_;
  QLabel* separator_;
  int choice_ = 0;
};

// Installed as Comments().choice by InstallCommentDialogs.
class QtCommentChoiceDialog : public CommentChoiceDialog {
 public:
  int Choose(const CommentChoiceRequest& request) override;
};

}  // namespace zelq
