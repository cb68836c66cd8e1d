#pragma once
// What the comment routines read and write of the shared application state:
// the settings they obey and the change notices they send. Every other file
// of the comment stores reaches the shared state through these few routines.

#include <string_view>

namespace zelq {

// Forecast, result and KOL comments of local races may be entered
// (character 70 of [MAIN_WINDOW] WindowFlag).
bool LocalCommentsAllowed();
// The shared text-search switches: case-sensitive (character 72) and regular
// expressions (character 73 of [MAIN_WINDOW] WindowFlag).
bool CommentSearchCaseSensitive();
bool CommentSearchRegex();

// Records `key` as the changed comment (empty: any comment) and broadcasts
// the comment refresh code. Receivers read the key: characters 1-8 the race
// key, 9-10 the horse number ("00" the race itself).
void NotifyCommentChanged(std::string_view key);
// Broadcasts the jockey (kind 0) or trainer (kind 1) comment refresh code.
void NotifyKisiChokCommentChanged(int kind);

}  // namespace zelq
