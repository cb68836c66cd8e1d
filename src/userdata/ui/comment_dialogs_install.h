#pragma once
// Joins the program's comment dialogs to the comment editing routines of the
// running application state.

namespace zelq {

// Installs the Qt comment editor as Comments().editor and "処理の選択" as
// Comments().choice.
void InstallCommentDialogs();

}  // namespace zelq
