#pragma once
// Deleting comments in bulk, from the main menu's "コメントの一括削除" and
// "旧仕様コメントの一括削除": every comment of a kind in the comment stores,
// or the comments of the earlier format. Each asks a warning question and
// then for the typed number (ConfirmByNumber); either refusal changes
// nothing. A file that cannot be deleted is shown and the run goes on; `busy`
// is on while the files go (after the questions).
//
// Kinds of the race stores: 0 forecast, 1 result, 2 race, 3 KOL stakeholder
// comments, 4 KOL next-race memos (names: OldCommentKindName).

#include "foundation/busy_scope.h"

namespace zelq {

// mmDelKCCommentClick: the ten files of the jockey (0) or trainer (1)
// comments; the jockey and trainer comment notice with the kind.
void DeleteAllKisiChokComments(int kind, const BusyCallback& busy = {});
// mmDelAllUmaCommClick: the horse comments of every birth year.
void DeleteAllUmaComments(const BusyCallback& busy = {});
// mmDelAllRaceCommClick: every year's files of the kind's store.
void DeleteAllRaceComments(int kind, const BusyCallback& busy = {});

// mmDelAllUmaComQClick: the old horse comment files MU00-MU99; says whether
// there were any.
void DeleteOldUmaComments(const BusyCallback& busy = {});
// mmDelAllYKRComQClick: every old forecast, result or race comment record
// (kinds 0-2); says how many.
void DeleteOldYKRComments(int kind, const BusyCallback& busy = {});
// mmDelAllKolCommQClick: the old KOL files of every year (kinds 3-4),
// counted by their entries (512 bytes a stakeholder comment, 256 a memo).
void DeleteOldKolComments(int kind, const BusyCallback& busy = {});

// The file work of the two without their questions, for the old comment
// list's own deletions: whether any MU file was there; how many KOL
// entries went (the comment refresh is broadcast).
bool RemoveOldUmaCommentFiles();
long long RemoveOldKolCommentFiles(int kind);

}  // namespace zelq
