#pragma once
// The drill-down commands of the race list window: the summary grid's
// pop-up items that act on the rows of the group under the cursor
// (pmDispContentsClick) or of each group of a selected range
// (pmRangeMarkClick), the marking of every group up to or from the cursor
// (mmMarkCursorUpperClick), and "マーク行★を別画面で一覧する"
// (mmMarkPickUpClick) of the mark menu. The engine is dlog_sum_drill.h.

#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace zelq {

class TfmDlog;
struct SumDrillContext;

class DlogSumDrill {
 public:
  explicit DlogSumDrill(TfmDlog* window);
  // Adds the items to the summary grid's pop-up and to the mark menu.
  void Build(QMenuBar* bar);

  void pmDispContentsClick(int code);
  void pmRangeMarkClick(int code);
  void pmCopyToWorkClick(int code);
  // Tag 0 up to the cursor ("以上"), 1 from it ("以下").
  void mmMarkCursorUpperClick(int tag);
  void mmMarkPickUpClick();

 private:
  SumDrillContext Context() const;
  // The group where the pop-up was opened; -1 when it was not opened over one.
  int PopupGroup() const;
  TfmDlog* w_;
  std::vector<QAction*> groupItems_;
};

}  // namespace zelq
