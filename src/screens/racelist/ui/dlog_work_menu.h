#pragma once
// The race list window's work data and its copy and replace commands: the
// "編集(&E)" menu's work-data submenus and the list pop-up's
// "全データのこの項目をワークデータにコピーする". The engine is
// screens/racelist/dlog_work_copy.h; this part asks, redraws and announces.

#include <memory>
#include <string>
#include <string_view>

#include "screens/racelist/dlog_sum_loaded.h"
#include "screens/racelist/ui/dlog_work_load.h"
#include "screens/racelist/dlog_work_copy.h"
#include "screens/racelist/dlog_work_data.h"

class QMenu;

namespace zelq {

class TfmDlog;


class DlogWorkMenu {
 public:
  explicit DlogWorkMenu(TfmDlog* window) : w_(window), load_(std::make_unique<DlogWorkLoad>(window, this)) {}
  // Adds the submenus to `edit` and the column copy to the list pop-up.
  void Build(QMenu* edit, QMenu* popup);

  WorkDataLists& lists() { return lists_; }
  // The loaders from files, race data, votes and counts.
  DlogWorkLoad* loaders() const { return load_.get(); }
  // The lists over the window's rows and loaded previous runs.
  WorkDataRows Rows();
  // The tally's view of work data 1 and 2: loaded when the list holds
  // entries, row i reading the list's text for row i of the window.
  void FillSumLoaded(SumLoadedData& d);
  // The window ignores its own mark broadcast while this is set.
  bool ownMarkChange = false;

  // The handlers; see dlog_work_copy.h.
  void mmCopyToWorkClick(const WorkCopySource& source, int dest, bool markedOnly);
  void mmCopyFromWorkClick(int k, int dest);
  void mmCopyRFromWorkClick(int k);
  void mmCopyToMarkFromWorkClick(int k, int set);
  void mmReplaceWorkClick(int n, bool markedOnly);
  // The pop-up: the column of grid `tag` at `column` into list `dest`.
  void pmCopyColumnToWork(int tag, int column, int dest);

 private:
  TfmDlog* w_;
  WorkDataLists lists_;
  std::unique_ptr<DlogWorkLoad> load_;
  int popupGrid_ = 1;  // the grid the pop-up was opened over
};

}  // namespace zelq
