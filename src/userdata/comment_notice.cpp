/*
 * Reads the comment switches from the main window's flags at each call and turns a comment change
 * into a broadcast to the forms.
 */
#include "userdata/comment_notice.h"

#include "foundation/refresh_codes.h"
#include "app/tvlm.h"
#include "foundation/form_broadcast.h"

namespace zelq {

bool LocalCommentsAllowed() { return Vlm().MainWindow.WindowFlag.IsOn(70); }
bool CommentSearchCaseSensitive() { return Vlm().MainWindow.WindowFlag.IsOn(72); }
bool CommentSearchRegex() { return Vlm().MainWindow.WindowFlag.IsOn(73); }

void NotifyCommentChanged(std::string_view key) {
  // Set before the broadcast, because receivers read the key from here.
  Vlm().ChangedCommentKey = key;
  BroadcastFormMessage(kRefreshComments, 0);
}

void NotifyKisiChokCommentChanged(int kind) { BroadcastFormMessage(kRefreshKCComment, kind); }

}  // namespace zelq
