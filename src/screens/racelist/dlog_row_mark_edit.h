#pragma once
// Horse and race marks of the race list edited by the user: the horse-mark
// pop-up's choice and the race-mark chooser on one row, and the "編集(&E)"
// commands that set or delete one horse-mark set or race-mark kind for all
// rows (or the marked rows). The bulk commands write quietly and announce
// the change once at the end (0x201 with an empty key), while the window
// ignores its own notices. A slot of a row changes only when its write
// succeeded (or it was blank already): the screen never shows a mark the
// file does not hold.

#include <string>
#include <vector>

#include "screens/racelist/dlog_row_edit_walk.h"
#include "store/os_ud.h"

namespace zelq {

// Bulk deletions above these row counts also ask for the typed number.
inline constexpr size_t kUmaMarkDeleteQuietRows = 72;
inline constexpr size_t kRaceMarkDeleteQuietRows = 36;

// "[馬印%1s : %2s]": the set in a full-width digit and its symbol.
std::string UmaMarkSetCaption(int set);

// The tag of a palette item of the bulk horse-mark submenus: palette index
// i of set s for scope m (0 all rows, 1 marked rows); "[入力]" with i = -1.
int SetAllUMarkTag(int set, int scope, int index);

class RowMarkEdit {
 public:
  // REQUIRES: `rows` and `host` outlive the editor.
  RowMarkEdit(RowEditHost& host, std::vector<OS_UD>& rows) : host_(host), rows_(rows) {}

  // pmUMarkSClick: palette item `tag` (-2 clear, -1 typed) of set `set`
  // for row `index`; the mark is stored and announced. True when stored.
  bool pmUMarkSClick(long index, int set, int tag);
  // The race mark `kind` (1..3) of row `index` from the race-mark chooser
  // beside the cell; stored and announced by the chooser. True when a mark
  // was chosen and stored.
  bool EditRowRaceMark(long index, int kind);

  // The bulk commands. Each gives the number of store writes that
  // succeeded, or -1 when it ended before the walk (empty list, a refused
  // question, a cancelled input or chooser, an invalid tag).
  int mmSetAllUMarkSClick(int tag);
  int mmDelAllUMark1Click(int set);
  // tag = 10 x scope + kind.
  int mmSetAllRMarkClick(int tag);
  int mmDelAllRMarkClick(int kind);

 private:
  bool InScope(const OS_UD& row, int scope) const;
  // The end of a mark walk: redraw, one notice, own changes ignored until
  // it has been served.
  void Announce(int changed);

  RowEditHost& host_;
  std::vector<OS_UD>& rows_;
};

}  // namespace zelq
