#pragma once
// The virtual WIN5 window's ticket area and the combination list's commands:
// the ticket buttons, labels and balance panel, the ticket grid's mouse and
// keys with its pop-up "買い目▼", the combination list's pop-up
// "処理メニュー▼", the base odds and the vote button. The work is done by the
// screen's Dvw5Tickets, Dvw5OddsEdit and Dvw5Vote; this class hands them the
// user's actions and shows what they changed.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "screens/win5/virtual/dvw5_odds_edit.h"
#include "screens/win5/virtual/dvw5_tickets.h"
#include "screens/win5/virtual/dvw5_vote.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QMenu;
class QPushButton;
class QTableView;
class QWidget;

namespace zelq {

class Dvw5Screen;

// The combination list's label of the base odds (`baseOdds` in tenths).
QString BaseOddsText(int baseOdds);

class Dvw5TicketArea : public QObject {
 public:
  // `window` the screen's window; `selectionChanged` its routine that
  // recomputes the combinations and redraws after a change of the
  // selection; `reset` the grids' models reset.
  Dvw5TicketArea(QWidget* window, Dvw5Screen& screen, std::function<void()> selectionChanged);
  ~Dvw5TicketArea() override;

  Dvw5Tickets& tickets() { return tickets_; }
  Dvw5OddsEdit& odds() { return odds_; }

  // The controls, put into the window's panels as it builds them.
  void BuildFormationButtons(QWidget* parent, QLayout* row);
  void BuildOddsBar(QWidget* parent, QLayout* row, QLabel* baseOdds, QCheckBox* autoMake);
  void BuildFocusBar(QWidget* parent, QLayout* row, QComboBox* textKind);
  void AttachFocusGrid(QTableView* grid, QWidget* emptyText, std::function<void()> reset);
  void AttachOddsGrid(QTableView* grid, std::function<void()> reset);

  // The opening in WIN5 mode: the sync button's state, then ticket 1 into
  // the selection.
  void Opened();
  // After every change of the selection: sync mode's ticket.
  void SelectionChanged();
  // After a new layout, new odds or results: the sync button as the screen
  // has it (the simulation mode switches sync off) and the totals.
  void LayoutChanged();
  // The totals, labels and grid after a change of the tickets.
  void TicketsChanged();
  // The combination grid and its count after a change of the list.
  void OddsChanged();

  // Commands the window's menus and tests reach.
  void ReadIpatString();
  void AddNewFocus();
  void SetLinked(bool on);
  void Vote();
  void EnterAmount();
  void ShowFocusMenu(const QPoint& at);
  void ShowOddsMenu(const QPoint& at);
  void AutoMakeClicked();
  QMenu* focusMenu() const { return pmFocus_; }
  QMenu* oddsMenu() const { return pmOdds_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildFocusMenu();
  void BuildOddsMenu();
  // The submenu "pmCopyOddsF" captioned `caption` that copies the
  // combinations into the tickets: all, up to the cursor, from the cursor.
  void AddCopyOddsMenu(QMenu* menu, const char8_t* caption);
  // The ticket grid's cursor from its current cell; the rows of a range.
  void ReadCursor();
  std::vector<int> SelectedRows(QTableView* grid) const;
  bool RangeSelected(QTableView* grid) const;
  int OddsRow() const;
  void FocusDoubleClick(int column);
  // The cursor ticket into the selection ("選択エリアに反映").
  void CursorToMarks();
  void FocusPressed(int row, int column, Qt::MouseButton button, Qt::KeyboardModifiers mods);
  void ApplyLinkLook();
  // Asks for the base odds and, when given, keeps them and relists.
  void EnterBaseOdds();

  QWidget* window_;
  Dvw5Screen& s_;
  Dvw5Tickets tickets_;
  Dvw5OddsEdit odds_;
  Dvw5Vote vote_;
  std::function<void()> selectionChanged_;
  std::function<void()> resetFocus_, resetOdds_;
  QTableView *dgFocus_ = nullptr, *dgOdds_ = nullptr;
  QWidget* noFocus_ = nullptr;
  QLabel *lbFocusTensu_ = nullptr, *lbFocusKingaku_ = nullptr, *lbShushi_ = nullptr,
         *lbKaimeArea_ = nullptr, *lbBaseOdds_ = nullptr;
  QWidget* plShushi_ = nullptr;
  QPushButton *spbLink_ = nullptr, *spbDispOddsMenu_ = nullptr;
  QCheckBox* ckAutoMake_ = nullptr;
  QMenu *pmFocus_ = nullptr, *pmOdds_ = nullptr;
  int pressedRow_ = -1;  // the ticket row pressed before (Shift + click)
};

}  // namespace zelq
