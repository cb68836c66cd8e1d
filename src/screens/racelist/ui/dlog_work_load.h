#pragma once
// The race list window's work-data loaders in "編集(&E)": a file into a work
// list ("ワークデータへファイルから読み込み"), race, runner and vote data into
// work data 1 ("ワークデータ １ に特定データを読み込む", "前走ワークデータ １
// に特定データを読み込む", "単複票数等"), the counts over the list and the
// clearing ("ワークデータ の クリア"). The engines are
// screens/racelist/dlog_work_data_load.h and dlog_work_data_sei.h; this part asks,
// shows progress and redraws.

#include "screens/racelist/dlog_work_data_load.h"

class QMenu;

namespace zelq {

class TfmDlog;
class DlogWorkMenu;

class DlogWorkLoad {
 public:
  DlogWorkLoad(TfmDlog* window, DlogWorkMenu* menu) : w_(window), menu_(menu) {}
  void Build(QMenu* edit);

  // Tag 0-3: the file's runner keys into list Tag; 4-7: its race keys into
  // list Tag - 4.
  void mmReadWorkDataClick(int tag);
  // Tag: the item of dlog_work_data_sei.h; 100 + item for the previous runs.
  void mmReadWorkSeiDataClick(int tag);
  // Tag: the vote item of dlog_work_data_sei.h; 100 + item for the previous runs.
  void mmReadWorkHyosuClick(int tag);
  void mmRaceDupCnt2WorkClick();
  // Tag 0 "同日レースの出現順(ソート順)".
  void mmSameDateOrderWorkClick();
  // Tag 0 "競走馬重複数", 1 old to new, 2 new to old.
  void mmUmaDupCnt2WorkClick(int tag);
  void mmRaceMarkCnt2WorkClick();
  void mmClearWorkDataClick(int n);

 private:
  // SetSumRange of the window with its display order.
  WorkRange Range();
  // The previous-run lists are read; else says so.
  bool PrevRunsLoaded();
  void Count(int count);
  // The items of the race-data menu (the previous-run one with `prev`) and
  // its "単複票数等" (dlog_work_sei.cpp).
  void BuildSeiMenu(QMenu* menu, bool prev);
  // Grids redrawn; the summary built again when it shows work data.
  void Refresh();

  TfmDlog* w_;
  DlogWorkMenu* menu_;
};

}  // namespace zelq
