#pragma once
// The race list window's time-series odds commands: "検索(&S)" >
// "時系列オッズのダウンロード(&J)" and "指定時系列オッズで単勝オッズと人気を読み込む",
// and in "ワークデータ １ に特定データを読み込む" the items
// "指定時系列オッズの単勝オッズ", "最終の単勝オッズ(取消・除外馬用)" and
// "単勝シェアの標準偏差(レース値)". The work is screens/racelist/dlog_jikei_list_odds.h;
// this part asks, shows the wait window, redraws and announces.

#include <QObject>

#include <array>

#include "screens/racelist/dlog_jikei_list_odds.h"

class QAction;
class QMenu;
class QMenuBar;

namespace zelq {

class TfmDlog;

// The aggregation range of the window's rows in display order; with
// `setRange` the range is read from the window's period first, else the one
// set last is taken.
JikeiListRows AggregationRows(TfmDlog& w, bool setRange = true);

// Lives as a child of the window.
class DlogJikeiMenu : public QObject {
 public:
  explicit DlogJikeiMenu(TfmDlog* window);
  // Adds the items to the window's menus (made when the bar has none).
  void Build(QMenuBar* bar);

  // Tag 0 "単複枠連のみ", 1 "馬連のみ", 2 "単複枠連+馬連".
  void mmDownloadJikeiClick(int tag);
  // The PART captions of the two menus when they open.
  void N794Click();
  void pmLoadJikeiOddsClick();
  // Tags 1-4 (rows and work data 1) and 11-14 (work data 1 only).
  void mmLoadJikeiP1Click(int tag);
  void pmLoadLastOddsClick();
  void mmLoadTanShareSDClick();

 private:
  // The grids, and the tally when it shows what the load changed.
  void Refresh(bool oddsChanged);
  void Captions(const std::array<QAction*, 4>& parts);

  TfmDlog* w_;
  std::array<QAction*, 4> rowParts_{};
  std::array<QAction*, 4> workParts_{};
};

// Makes the window's DlogJikeiMenu and adds its items to `bar`.
void BuildDlogJikeiMenu(TfmDlog& w, QMenuBar* bar);

}  // namespace zelq
