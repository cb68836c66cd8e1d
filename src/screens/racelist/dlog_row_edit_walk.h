#pragma once
// The course shared by the race list's bulk edits of marks and comments:
// the rows walked from the last stored row to the first (oldest race
// first) with the progress bar and the stop button, the queue served
// before every row, and the window's part (busy state, own mark changes,
// redraw, the Ctrl key) asked through RowEditHost.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/os_ud.h"

namespace zelq {

// The window's side of an edit.
class RowEditHost {
 public:
  virtual ~RowEditHost() = default;
  // On: hourglass cursor, drawing of the list suspended, the window
  // disabled; off: all of it undone.
  virtual void SetBusy(bool on) = 0;
  // While on, the window ignores the mark notices (0x201) it causes itself.
  virtual void SetOwnMarkChange(bool on) = 0;
  // The rows' marks or comments changed: the list grids redrawn, the
  // summary rebuilt first when its kind shows `changed` (1..8 horse-mark
  // set, 51..53 race mark kind, 0 comments).
  virtual void RowsChanged(int changed) = 0;
  // One row's mark changed: the first two list grids repainted.
  virtual void RepaintRows() = 0;
  // Whether Ctrl is held down at this moment.
  virtual bool CtrlHeld() = 0;
};

// Runs `each` for the indexes n - 1 down to 0 between the window's busy
// state, the progress bar and the stop button; the queue is served before
// each row. The walk ends after a row when the stop button was pressed or
// `each` gave false. Everything is undone on every way out.
void WalkRowsBackward(RowEditHost& host, size_t n, const std::function<bool(size_t index)>& each);

// Yes/No question; true for Yes.
bool AskRowEdit(std::string_view question);

// Whether a summary of `kind` shows the change `changed` (see RowsChanged).
bool SumKindShowsMarks(int kind, int changed);

}  // namespace zelq
