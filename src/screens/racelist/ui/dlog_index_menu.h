#pragma once
// The race list window's index menu "外部指数の読み込み(&I)" (in
// "ファイル(&F)"): one item per external index definition, built each time
// the menu opens, loading by number, clearing, the built-in kinds (mining,
// match-type mining, corrected time, "補9") and the developer's vote
// ratios. The fills are screens/racelist/dlog_ext_index_load.h; this part asks,
// reports and redraws.

#include "screens/racelist/dlog_ext_index_load.h"

class QMenu;

namespace zelq {

class TfmDlog;

class DlogIndexMenu {
 public:
  explicit DlogIndexMenu(TfmDlog* window) : w_(window) {}
  // Adds the menu to `file`.
  void Build(QMenu* file);
  QMenu* menu() const { return menu_; }

  // The menu opens: the definitions' items built again.
  void mmLoadExtIndexClick();
  // A built item: the definition of its tag.
  void mmLoadIndexClick(int tag);
  void mmLoadExtIndexByNumClick();
  void mmClearAllIndexClick();
  // Tags 9999 mining, 9996 match-type mining, 9998 corrected time, 9997 "補9".
  void mmLoadMiningClick(int tag);
  // Developer mode: tags 83-85.
  void mmLoadWinFukuSumClick(int tag);
  // Loads definition n (from 0).
  void LoadExtIndex(int n);

 private:
  IndexFillRange SumRange() const;
  // Columns, layout, tally and grids after the index changed.
  void ShowIndex();

  TfmDlog* w_;
  QMenu* menu_ = nullptr;
};

}  // namespace zelq
