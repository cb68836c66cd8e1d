#pragma once
// The dialogs that the comment editing routines ask, as narrow interfaces:
// the program installs its Qt dialogs (userdata/ui/), tests install fakes,
// and a state with neither answers as if the user had cancelled.

#include <string>

namespace zelq {

// The modal comment editor ("コメント編集").
struct CommentEditorRequest {
  std::string text;   // the comment to start from (trimmed)
  std::string title;  // shown above the text
  bool bulkMode = false;  // one text for many comments: no delete button
};

struct CommentEditorResult {
  // After OK the recorded text (the typed lines joined without separators,
  // every other control character a blank); after cancel the request's
  // text unchanged; after "コメント削除" empty.
  std::string text;
  bool deleted = false;  // "コメント削除" was pressed
};

class CommentEditorDialog {
 public:
  virtual ~CommentEditorDialog() = default;
  virtual CommentEditorResult Edit(const CommentEditorRequest& request) = 0;
};

// The processing choice ("処理の選択") when an imported comment meets a stored
// one. Buttons: 0 "中止", 1 "上書き", 2 "スキップ", 3 "後に結合", 4 "前に結合",
// 5 "毎回選択".
struct CommentChoiceRequest {
  // Mode 0: the choice buttons and the joining text, "毎回選択" enabled.
  // Mode 1: also the message, the title of the stored data, the stored and
  // the new comment; "毎回選択" disabled.
  int mode = 0;
  int initialChoice = 0;  // sets the first focus
  std::string message, title, oldComment, newComment;
};

class CommentChoiceDialog {
 public:
  virtual ~CommentChoiceDialog() = default;
  // The pressed button, 0 when the dialog was closed otherwise.
  virtual int Choose(const CommentChoiceRequest& request) = 0;
};

}  // namespace zelq
