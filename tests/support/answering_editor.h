#pragma once
// A comment editor for tests: answers with the given texts, in order, and
// keeps every request it was given.

#include <deque>
#include <string>
#include <vector>

#include "userdata/comment_editor_dialog.h"

namespace zelq::test {

class AnsweringEditor final : public CommentEditorDialog {
 public:
  std::deque<std::string> answers;
  std::vector<CommentEditorRequest> requests;
  CommentEditorResult Edit(const CommentEditorRequest& request) override {
    requests.push_back(request);
    if (answers.empty()) return {request.text, false};
    CommentEditorResult r{answers.front(), false};
    answers.pop_front();
    return r;
  }
};

}  // namespace zelq::test
