#pragma once
// The refresh codes that the refresh broadcast delivers (the original's
// window messages are WM_USER plus the code, 0x600 to 0x60E). Before it
// broadcasts, the changing code records what changed in the application
// state (the ChangeNotices fields named below); each screen handles the
// codes it cares about. 0x205 is never sent.

#include <cstdint>

namespace zelq {

enum RefreshCode : int {
  // The settings were applied, the grid font size or the course groups
  // changed: re-layout and reload. Parameter 0.
  kRefreshLayout = 0x200,
  // Horse or race marks changed. Recorded first: ChangedMarkKey (empty: any
  // race) and ChangedMarkKind (1..8 horse-mark set, 51..53 race mark 1..3).
  kRefreshMarks = 0x201,
  // Jockey or trainer check flags were written. Parameter 0 jockeys, 1 trainers.
  kRefreshKCCheck = 0x202,
  // The check-horse list changed. Parameter: the 8-digit horse key of the
  // added or removed entry, 0 after bulk or colour changes,
  // kCheckUmaListSwitched after the list file was switched.
  kRefreshCheckUma = 0x203,
  // A jockey or trainer comment was saved or deleted. Parameter 0 jockey, 1 trainer.
  kRefreshKCComment = 0x204,
  // Comments, check dates or other comment stores changed. Recorded first:
  // ChangedCommentKey (race key + horse number, or the race key; empty: any).
  kRefreshComments = 0x206,
  // Bet tickets of a race were stored, deleted or voted. Recorded first:
  // ChangedBetKey. Parameter 0, or kBetsVoted after votes and after the
  // voted-check setting changed.
  kRefreshBets = 0x207,
  // The check-sire list or its colours changed.
  kRefreshCheckSire = 0x208,
  // Standard times changed. Recorded first: ChangedTimeRaceKey (empty: all).
  kRefreshStandardTime = 0x209,
  // An additional time of a horse was stored. Recorded first: ChangedTimeRaceKey.
  kRefreshAddedTime = 0x20A,
  // The horse marks in use (2 to 8) changed; sent just before kRefreshMarks.
  kRefreshMarksInUse = 0x20B,
  // The chosen online-betting account changed.
  kRefreshIpatAccount = 0x20C,
  // The check-owner or check-breeder list or their colours changed.
  kRefreshCheckOwnerBreeder = 0x20D,
  // A text file was saved or deleted in an editor. Recorded first: LastEditedFile.
  kRefreshTextFile = 0x20E,
};

inline constexpr intptr_t kCheckUmaListSwitched = 9999;
inline constexpr intptr_t kBetsVoted = -9999;

// True for the codes that are delivered: 0x200 to 0x20E except 0x205.
constexpr bool IsRefreshCode(int code) {
  return code >= kRefreshLayout && code <= kRefreshTextFile && code != 0x205;
}

}  // namespace zelq
