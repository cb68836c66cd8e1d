#pragma once
// TfmDlogUL: the matched-horses window "戦歴・該当馬リスト" of a race list's
// horse-data group, a child window registered under the list's node. It
// draws what its DlogULList holds: the title row (the sort column black on
// aqua), one row per horse, the count and sort state in the status line.
// A header click or F11 "ｷｰｿｰﾄ" sorts; Esc, "/" and F12 close; a double
// click or Enter opens the horse, its trainer or its pedigree; names are
// dragged out as text, and Ctrl+C copies the current cell's text.

#include <QFont>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/racelist/dlog_ul_list.h"

class QLabel;
class QTableView;

namespace zelq {

class GridModel;

class TfmDlogUL : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmDlogUL(QWidget* parent = nullptr);
  ~TfmDlogUL() override;

  // Fills the window, registers it under `parent` and shows it.
  void SetHorses(WindowHistory::NodeId parent, std::string title, std::vector<TUList> horses);
  DlogULList& list() { return list_; }
  QTableView* grid() const { return grid_; }
  QLabel* statusPanel(int i) const { return status_[static_cast<size_t>(i)]; }

  // The handlers.
  void SortByColumn(int c);
  void mmKeySortClick();
  void spbCloseClick() { close(); }
  // Double click (and Enter) on the grid's current cell.
  void dgDlogULDblClick();
  // Ctrl+C: the current cell's text (the one dragged out) to the clipboard;
  // a cell without such a text leaves the clipboard as it is.
  void CopyCell();
  // Font size, row height, grid colour and column widths from the settings.
  void ApplyFont();
  void FunctionKey(int code);
  void OnRefresh(int code, intptr_t param) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Redraw();

  DlogULList list_;
  DlogULGrid cells_{list_};
  GridModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QLabel* title_ = nullptr;
  std::array<QLabel*, 3> status_{};
};

}  // namespace zelq
