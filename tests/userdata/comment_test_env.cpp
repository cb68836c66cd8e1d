/*
 * Stands in for the comment editor, the choice dialog and the screens. The two dialogs record each
 * request and reply from values the test has set. The fixture's constructor hooks them and the
 * notice log into the application state, and its path helpers keep file access below the personal
 * data folder.
 */
#include "comment_test_env.h"

#include "foundation/cp932.h"
#include "userdata/comment_state.h"

namespace zelq::test {

CommentEditorResult ScriptedCommentEditor::Edit(const CommentEditorRequest& request) {
  requests.push_back(request);
  if (answers.empty()) return {request.text, false};
  CommentEditorResult r = answers.front();
  answers.pop_front();
  return r;
}

int ScriptedChoiceDialog::Choose(const CommentChoiceRequest& request) {
  requests.push_back(request);
  return answer;
}

void CommentNoticeLog::OnRefresh(int code, intptr_t param) {
  entries.push_back(std::to_string(code) + "/" + std::to_string(param) + " " +
                    Vlm().ChangedCommentKey);
}

CommentTest::CommentTest() {
  Comments().editor = &editor_;
  Comments().choice = &choice_;
  env_.vlm().receivers().Add(&notices_);
}

CommentTest::~CommentTest() {
  // The log dies with this fixture, before the base part that holds env_, so it must leave the
  // receiver list here.
  env_.vlm().receivers().Remove(&notices_);
}

std::filesystem::path CommentTest::Path(const std::string& rel) {
  // rel is appended without a separator, so the folder name must end in one.
  return SjisToPath(env_.vlm().PersonalDataFolder + rel);
}

std::string CommentTest::Name(const std::string& rel) {
  return env_.vlm().PersonalDataFolder + rel;
}

std::string CommentTest::Read(const std::string& rel) { return ReadAll(Path(rel)); }

void CommentTest::Write(const std::string& rel, const std::string& bytes) {
  std::filesystem::create_directories(Path(rel).parent_path());
  WriteAll(Path(rel), bytes);
}

bool CommentTest::Exists(const std::string& rel) {
  return std::filesystem::exists(Path(rel));
}

void CommentTest::AllowLocalComments(bool on) {
  env_.vlm().MainWindow.WindowFlag.SetOn(70, on);
}

}  // namespace zelq::test
