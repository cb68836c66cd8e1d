#pragma once
// Comments on the race card: the editor of a comment item (a double click on
// a comment cell, the comment commands of the menus), with the refusals of
// the card kinds and the editor's caption.

#include <string>

#include "screens/racecard/race_card.h"

namespace zelq {

// WindowFlag switch "前走のコメントの編集を許可する".
inline constexpr int kFlagEditPrevComments = 38;

// Opens the editor of comment item `item` (36 to 54, 65 to 72) of runner
// `row` (1 to the runner count). Refusals are said in one message; a
// previous run that is not loaded does nothing. True when a comment (or a
// check date) changed; the grids are then repainted.
bool EditCommentItem(RaceCard& card, int item, int row);

// The editor's caption of a comment of this race on runner `row`: the race's
// short name, frame, horse number and name ("仮枠" on an entry-list card).
std::string CommentCaptionOfRace(const RaceCard& card, int row);

}  // namespace zelq
