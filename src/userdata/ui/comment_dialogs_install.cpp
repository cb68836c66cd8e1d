#include "userdata/ui/comment_dialogs_install.h"

#include "userdata/comment_state.h"
#include "userdata/ui/comment_choice_dialog.h"
#include "userdata/ui/comment_edit_dialog.h"

namespace zelq {

void InstallCommentDialogs() {
  static QtCommentEditorDialog editor;  // holds no state: one for the program
  Comments().editor = &editor;
  static QtCommentChoiceDialog choice;
  Comments().choice = &choice;
}

}  // namespace zelq
