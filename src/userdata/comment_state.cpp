#include "userdata/comment_state.h"

#include <memory>

#include "app/tvlm.h"
#include "foundation/folder_path.h"
#include "foundation/text_files.h"

namespace zelq {
namespace {

std::unique_ptr<CommentState> MakeCommentState() {
  auto state = std::make_unique<CommentState>();
  AppendFileToStrings(&state->templates, CommentTemplateFileName(), false);
  return state;
}

}  // namespace

CommentState& Comments() {
  // One state per application state.
  static const TVLM* owner = nullptr;
  static std::unique_ptr<CommentState> state;
  if (owner != &Vlm() || !state) {
    owner = &Vlm();
    state = MakeCommentState();
  }
  return *state;
}

std::string CommentTemplateFileName() {
  return AddBackslash(Vlm().PersonalDataFolder) + "ComTemp.LST";
}

bool CommentEditorKeepPlace() { return Vlm().MainWindow.WindowFlag2.IsOn(15); }
bool CommentEditorEnlarged() { return Vlm().MainWindow.WindowFlag2.IsOn(19); }

void SetCommentEditorFlags(bool keepPlace, bool enlarged) {
  Vlm().MainWindow.WindowFlag2.SetOn(15, keepPlace);
  Vlm().MainWindow.WindowFlag2.SetOn(19, enlarged);
}

}  // namespace zelq
