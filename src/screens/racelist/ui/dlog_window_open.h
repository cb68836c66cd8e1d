#pragma once
// The race list window's ways from a row to the screens behind it: Enter
// and the double click on the list grids, the drill-down, period, copy and
// link items of the pop-up pmMain with its show-and-hide rules, and the
// hand-overs "レース集計" (F7), "タイム分析へ" (Shift+F7) and "レース収支検索"
// (Shift+F3), each also for marked rows only. The routing itself is
// screens/racelist/dlog_row_open_routing.h.

#include <QObject>

#include "screens/racelist/dlog_row_open_routing.h"

class QAction;
class QMenu;
class QMenuBar;
class QTableView;

namespace zelq {

class TfmDlog;

class DlogOpenMenu : public QObject {
 public:
  // Adds the items to `popup` (pmMain, before its own) and to the window's
  // "表示(&V)" menu, and takes the grids' Enter and double click.
  DlogOpenMenu(TfmDlog* window, QMenuBar* bar, QMenu* popup);

  // dgDlog1DblClick of grid `tag` at the window's current cell.
  void dgDlog1DblClick(int tag);
  // A pmMain drill-down command on the current row.
  void RunCommand(RowCommand command);
  // pmMainPopup for the grid the menu was opened on.
  void pmMainPopup();
  // "集計開始日に設定する" (false) and "集計終了日に設定する" (true).
  void pmSetDateClick(bool end);
  void pmDumpUIXClick();
  // mmDrnk, mmTana, mmPlog (markedOnly: N90, N91, N95).
  void HandOverClick(HandOver to, bool markedOnly);
  // F7, Shift+F3, Shift+F7 (codes 7, 23, 27); false for other keys.
  bool FunctionKey(int code);

 private:
  void Open(const RowOpen& open);
  void AddPopupItems(QMenu* popup);
  void AddViewItems(QMenuBar* bar);
  QTableView* PopupGrid() const;

  TfmDlog* w_;
  QMenu* popup_;
  QMenu* raceLinks_ = nullptr;
  QAction* raceLinkBar_ = nullptr;
};

}  // namespace zelq
