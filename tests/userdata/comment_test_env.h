#pragma once
// A headless application state for the comment tests: the personal data
// folder inside the test's folder, a scripted comment editor and choice
// dialog, and a screen that writes down every refresh it receives with the
// changed comment key of that moment.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/refresh.h"
#include "support/test_vlm.h"
#include "userdata/comment_editor_dialog.h"

namespace zelq::test {

class ScriptedCommentEditor : public CommentEditorDialog {
 public:
  CommentEditorResult Edit(const CommentEditorRequest& request) override;
  // The next answers; with none left the editor is cancelled.
  std::deque<CommentEditorResult> answers;
  std::vector<CommentEditorRequest> requests;
};

class ScriptedChoiceDialog : public CommentChoiceDialog {
 public:
  int Choose(const CommentChoiceRequest& request) override;
  int answer = 0;
  std::vector<CommentChoiceRequest> requests;
};

// "code/param key" of every refresh delivered.
// One 73-byte record of the old comment files: the text blank-padded to 71
// bytes and CR LF.
inline std::string OldRecord(const std::string& text) {
  std::string r = text;
  r.resize(71, ' ');
  return r + "\r\n";
}

class CommentNoticeLog : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t param) override;
  std::vector<std::string> entries;
};

class CommentTest : public VlmTest {
 protected:
  CommentTest();
  ~CommentTest() override;

  // Path and code page 932 name of a file below the personal data folder.
  std::filesystem::path Path(const std::string& rel);
  std::string Name(const std::string& rel);
  std::string Read(const std::string& rel);
  void Write(const std::string& rel, const std::string& bytes);
  bool Exists(const std::string& rel);
  const std::vector<std::string>& Messages() { return env_.messenger().texts(); }
  void AllowLocalComments(bool on);

  ScriptedCommentEditor editor_;
  ScriptedChoiceDialog choice_;
  CommentNoticeLog notices_;
};

}  // namespace zelq::test
