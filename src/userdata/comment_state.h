#pragma once
// The application state of the comment editing routines: the dialogs they
// ask, the input templates of the editor's menu and the editor's last place.
// A part of the running application state, made on first use; reached with
// Comments().

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tvlm.h"
#include "foundation/window_defaults.h"
#include "userdata/comment_editor_dialog.h"

namespace zelq {

struct CommentState : StatePart {
  // The installed dialogs; null answers as a cancelled dialog.
  CommentEditorDialog* editor = nullptr;
  CommentChoiceDialog* choice = nullptr;

  // Opens the settings page of the templates ("【設定】 定型文の作成");
  // unset, the editor's menu item is disabled.
  std::function<void()> editTemplates;

  // The comment editor's place when it last closed (width 0: never);
  // [MAIN_WINDOW] "EdComLeft", "EdComTop", "EdComWidth", "EdComHeight".
  WindowBounds editorBounds;

  // The input and the search templates; read at the start (or on first
  // use), written at the end of the run.
  std::vector<std::string> templates, searchTemplates;
  bool templatesRead = false;
};

// The running application's comment state.
inline CommentState& Comments() { return Vlm().Part<CommentState>(); }

// The input templates ("ComTemp.LST" of the personal data folder, read on
// first use): "--" a new menu column, "-" a separator, any other non-blank
// line a template text. The settings page of the templates replaces them.
std::vector<std::string>& CommentTemplates();
std::string CommentTemplateFileName();
// The templates the comment search offers ("ComTempS.LST" beside them).
std::vector<std::string>& CommentSearchTemplates();
std::string CommentSearchTemplateFileName();
// Both lists read at the start; written at the end of the run when they
// hold entries or their file exists (false when a write failed, shown).
void LoadCommentTemplates();
bool SaveCommentTemplates();

// The comment editor's switches of [MAIN_WINDOW] WindowFlag2: keep its place
// and size for the next opening (character 15), enlarge it (character 19).
bool CommentEditorKeepPlace();
bool CommentEditorEnlarged();
void SetCommentEditorFlags(bool keepPlace, bool enlarged);

}  // namespace zelq
