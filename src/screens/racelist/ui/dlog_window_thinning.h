#pragma once
// The race list window's selection, row-mark and deletion commands: the
// top of "ﾏｰｸ(&M)" (up to / from the cursor, neighbours, clear, invert),
// the deletions of "編集(&E)" with the three duplicate submenus, the items of
// the list pop-up pmMain and of the summary pop-up pmDlogS, the buttons
// "行マーク" and "全マーククリア", the finish-count digits of "表示(&V)",
// and the keys Ctrl+A, Ctrl+M and Shift+Delete. The commands themselves
// are screens/racelist/dlog_row_thinning.h.

#include <QObject>

#include <memory>

class QMenu;
class QMenuBar;
class QTableView;

namespace zelq {

class RowThinning;
class TfmDlog;

class DlogThinning : public QObject {
 public:
  explicit DlogThinning(TfmDlog* window);
  ~DlogThinning() override;
  void Build(QMenuBar* bar, QMenu* pmMain, QMenu* pmDlogS);

  // "行マーク" and Ctrl+M on one cell: the working grid's current row; a
  // click on "Ｍ" or "No." passes the row it pressed.
  void ToggleRowMark(int gridRow = -1);
  // pmMark1Tlg, pmRangeMarkOn (0), pmRangeMarkOff (1), pmRangeCopyID (2).
  void pmMark1TlgClick(int tag);
  void pmRangeSetDateClick();
  // pmSelAll / pmSelAllRetsu on the working grid, pmSelAllS / pmSelAllRetsuS
  // on the summary grid.
  void pmSelAllClick(bool column);
  void pmSelAllSClick(bool column);
  void mmMarkCursorUpperClick(int tag);
  void mmMarkUpperClick(int tag);
  void mmClearAllMarkClick();
  void mmRevMarkClick();
  void mmDelLineClick();
  void mmDeleteMarkClick(bool marked);
  void mmClearNoRaceDataClick();
  void mmDelSameUmaDataClick(int tag);
  void mmDelSameRaceClick(int tag);
  void mmDelSameZenRaceClick(int tag);
  void mmDosuClick(int tag);
  void mmDispDirectClick(bool on);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window's list as the commands see it now.
  RowThinning Thinning();
  bool ListOnShow() const;
  // The grid the pop-up was opened on, else the focused list grid, else the
  // left grid on the first tab and the main grid on the others.
  QTableView* WorkingGrid() const;
  void BuildMarkItems(QMenuBar* bar);
  void BuildDeleteItems(QMenuBar* bar);
  void BuildPopupItems(QMenu* pmMain, QMenu* pmDlogS);
  void BuildViewItems(QMenuBar* bar);

  struct Host;
  TfmDlog* w_;
  std::unique_ptr<Host> host_;
  QTableView* popupGrid_ = nullptr;
};

}  // namespace zelq
