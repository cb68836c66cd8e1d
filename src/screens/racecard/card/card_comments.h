#pragma once
// Comments on the race card: the editor of a comment item (a double click on
// a comment cell, the comment commands of the menus), with the refusals of
// the card kinds and the editor's caption.

#include <string>
#include <vector>

#include "screens/racecard/card/card_race_card.h"

namespace zelq {

// WindowFlag switch "前走のコメントの編集を許可する".
inline constexpr int kFlagEditPrevComments = 38;

// Opens the editor of comment item `item` (36 to 54, 65 to 72) of runner
// `row` (1 to the runner count). Refusals are said in one message; a
// previous run that is not loaded does nothing. True when a comment (or a
// check date) changed; the grids are then repainted.
bool EditCommentItem(RaceCard& card, int item, int row);

// The comment entry of the menus, F2 and Shift+F2 and the grid pop-up:
// Tag 0 the forecast comment (tab "予想ｺﾒ", item 37; kinds 0 and 3), 1 the
// result comment (content 9, item 39; kind 0), 2 the horse comment (content
// 10, item 40; every kind). The comment's tab is shown first, then the
// editor of the cursor runner; nothing without a cursor runner.
bool StartCommentEntry(RaceCard& card, int tag);

// The editor's caption of a comment of this race on runner `row`: the race's
// short name, frame, horse number and name ("仮枠" on an entry-list card).
std::string CommentCaptionOfRace(const RaceCard& card, int row);

// "レースコメントの入力" (Shift+F9, the panel's "編集"): the race comment of
// the card's race in the editor; refused on the virtual cards (kinds 1 and
// 2). True when it changed.
bool EditRaceComment(RaceCard& card);
// The race comment the panel shows; empty on kinds 1 and 2 and when none.
std::string RaceCommentText(const RaceCard& card);

// "全頭一括してコメントを入力または読み込む": the comment item of each menu tag
// (0 forecast 37, 1 result 39, 2 KOL staff 44, 3 KOL next-run memo 45,
// 10 horse 40; else 0), and per runner its label (the frame in full-width
// digits + "枠", or "仮枠" without a frame, then "%2d番 " and the name) and
// its comment of that item, one line each.
enum AllRunnerCommentTag : int {
  kAllForecastComment = 0,
  kAllResultComment = 1,
  kAllKolComment = 2,
  kAllKolNextMemo = 3,
  kAllHorseComment = 10,
};
int AllRunnerCommentItem(int tag);
struct AllRunnerComments {
  std::vector<std::string> labels, comments;
};
AllRunnerComments CollectAllRunnerComments(const RaceCard& card, int item);

// What a comment notice (its key, empty when unknown) asks of the card.
struct CommentRefresh {
  bool grids = false;
  bool racePanel = false;
};
CommentRefresh CommentChangeOf(const RaceCard& card, std::string_view key);

// "KOLコメント・メモ一覧(&M)": the race's lines and, per runner, its previous
// run's KOL stakeholder comment and next-race memo. CR LF line ends.
std::string KolCommentListText(RaceCard& card);
// Shows the list in the data dump window.
void ShowKolCommentList(RaceCard& card);

}  // namespace zelq
