/*
 * Looks up and stores the check flags of jockey and trainer codes in the one shared store state,
 * and turns a nonzero flag into its mark colour.
 */
#include "store/ck_colors.h"

#include "foundation/mark_colors.h"
#include "store/store_state.h"

namespace zelq {

Color GetCKColor(int code, int kind, int fallback) {
  StoreState& v = Store();
  int mark = 0;
  if (kind == 0 && !v.MainWindow.WindowFlag.IsOn(8)) {
    mark = v.GetKisiCheckFlag(code);
  } else if (kind == 1 && !v.MainWindow.WindowFlag.IsOn(9)) {
    mark = v.GetChokCheckFlag(code);
  } else if (kind == -1) {
    mark = code;
  }
  // A kind other than -1, 0 and 1 also arrives here with mark 0 and gets the fallback.
  if (mark != 0) return MarkColorOfCode(mark);
  if (fallback == -1) return static_cast<Color>(v.MainWindow.BackColor);
  return static_cast<Color>(fallback);
}

void SetCKColor(int code, int kind, int mark) {
  if (code <= 0) return;
  if (mark < 0 || mark > 12) mark = 0;
  if (kind == 0) {
    Store().SetKisiCheckFlag(code, mark);
  } else {
    Store().SetChokCheckFlag(code, mark);
  }
}

}  // namespace zelq
