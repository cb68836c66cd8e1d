// The horse list's display settings: the count type "度数・率", the fixed
// name column, the user tabs' layouts and titles, the comment columns that
// take the free width, the kept column widths, the initial tab and the
// refresh messages that other screens send when check lists and comments
// change.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/column_widths.h"
#include "foundation/common_dialogs.h"
#include "foundation/item_settings.h"
#include "foundation/number_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/suma_layout_edits.h"
#include "screens/horse/search/suma_settings.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_summary_view.h"
#include "screens/horse/search/ui/suma_lower_view.h"
#include "screens/horse/search/ui/suma_window.h"
#include "foundation/user_tab_title.h"

namespace zelq {
namespace {

// The events that keep settings: a button released on the title row keeps
// the widths, a new size of the
// grid fits the comment columns, closing stores the layouts and switches;
// and a click moves the cursor row's underline.
class SumaLayoutEvents : public QObject {
 public:
  // The window becomes the QObject parent and so owns the filter. The flags are held by reference,
  // so an option switched later in the menu takes effect at the next event.
  SumaLayoutEvents(TfmSuma* window, QTableView* grid, const FlagString& flags)
      : QObject(window), w_(window), grid_(grid), flags_(flags) {
    // Close arrives at the window itself, but Qt sends the mouse, paint and resize events of a
    // scroll area to its viewport; hence the grid's and the title row's viewports are watched
    // separately.
    w_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    grid_->horizontalHeader()->viewport()->installEventFilter(this);
  }

 protected:
  // The filter only looks on: it returns false on each path, so the watched widget still handles
  // the event itself.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == w_ && event->type() == QEvent::Close) {
      w_->StoreWindowSettings();
    } else if (watched == grid_->viewport() &&
               (event->type() == QEvent::Resize || event->type() == QEvent::Paint) &&
               grid_->viewport()->width() != width_) {
      // A hidden grid gets its size without a resize event of its own; the
      // first paint at a new width fits the columns, after the paint.
      width_ = grid_->viewport()->width();
      // The new width is noted before the call is queued, so more paints at that width queue
      // nothing. The timer runs the fit outside the paint event, and with the window as its
      // context it is dropped if the window goes first.
      QTimer::singleShot(0, w_, [w = w_] { w->plMainResize(); });
    } else if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
      w_->HideMessagePanel();
    } else if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonRelease &&
               flags_.IsOn(suma_flag::kUnderline)) {
      // The underline leaves the row clicked before.
      grid_->viewport()->update();
    } else if (watched == grid_->horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      // Less than seven title rows away from the grid's top edge.
      const int y = static_cast<int>(static_cast<QMouseEvent*>(event)->position().y());
      const int title = std::max(1, grid_->horizontalHeader()->height());
      // With a title row 20 high, a release at y from -139 to 139 saves the widths and one at 140
      // does not. The wide margin is there because a drag may end well off the title row.
      if (std::abs(y) < title * 7) w_->SaveColumnWidths();
    }
    return false;
  }

 private:
  TfmSuma* w_;
  QTableView* grid_;
  const FlagString& flags_;
  // No viewport has this width, so the first paint or resize counts as a change.
  int width_ = -1;
};

// The place in this list is the value stored in the model's dosuSet, so the order must match what
// the readers of dosuSet expect.
const char8_t* const kSumaDosuTypes[] = {u8"総合(中央+地方+海外)", u8"中央(芝+ダート)", u8"中央・芝", u8"中央・ダート",
                                         u8"中央・障害"};

}  // namespace

// The signal is connected after the captions are added. Adding the first one makes it the current
// index, which would otherwise run cbxDosuTypeChange while the window is still being built.
void TfmSuma::BuildLayoutControls(QLayout* tools) {
  auto* label = new QLabel(Q(u8"度数・率"), this);
  label->setObjectName("lbDosuType");
  dosuType_ = new QComboBox(this);
  dosuType_->setObjectName("cbxDosuType");
  dosuType_->setFocusPolicy(Qt::NoFocus);
  for (const char8_t* t : kSumaDosuTypes) dosuType_->addItem(Q(t));
  tools->addWidget(label);
  tools->addWidget(dosuType_);
  connect(dosuType_, &QComboBox::currentIndexChanged, this, [this] { cbxDosuTypeChange(); });
}

// Tags of the user tabs run from 1 here, while layouts_, layoutChanged_ and UserTab() count from
// 0.
void TfmSuma::BuildLayoutMenus(QMenu* view) {
  static constexpr FlagOptionItem kRedrawItems[] = {
      {"mmDispMishouri", u8"未勝利の兄弟馬名も表示する", suma_flag::kShowMishouri},
  };
  AddFlagOptionItems(
      view, kRedrawItems, [this](int pos) { return flags_.IsOn(pos); },
      [this](int pos, bool on) {
        flags_.SetOn(pos, on);
        grid_->viewport()->update();
      });
  // Developer mode only: where the horses' records are stored.
  QAction* ext = AddNamedItem(view, "mmExtDispMode", Q(u8"拡張表示"), [this] {
    model_->extDispMode = !model_->extDispMode;
    grid_->viewport()->update();
  });
  ext->setCheckable(true);
  ext->setVisible(Shared().DeveloperMode);
  view->addSeparator();
  QMenu* users = view->addMenu(Q(u8"表示項目レイアウトの設定"));
  users->setObjectName("mmSelDispItem");
  for (int tag = 1; tag <= kSumaUserTabCount; ++tag) {
    const std::string caption = SJ(u8"ユーザー★") + ZenkakuNum2(tag);
    AddNamedItem(users, "mmSelDispItem", ToQString(caption), [this, tag] { mmSelDispItemClick(tag); })->setData(tag);
  }
  AddNamedItem(view, "mmSetInitTab", Q(u8"現在開いているタブを初期値にする"), [this] { mmSetInitTabClick(); });
  UpdateUserTabTitles();
  // The pointer need not be kept: the window owns the filter as its child.
  new SumaLayoutEvents(this, grid_, flags_);
}

// The items start without text and get the tabs' titles from UpdateUserTabTitles, which must run
// once they are in copyItems_.
void TfmSuma::BuildCopyItemOrderMenu(QMenu* popup) {
  QMenu* copy = popup->addMenu(Q(u8"このタブの項目レイアウトをコピーする"));
  copy->setObjectName("pmCopyItemOrderS");
  // The submenu's action carries the name too, because pmSumaPopup goes through the pop-up's
  // actions and finds their state by object name.
  copy->menuAction()->setObjectName("pmCopyItemOrderS");
  for (int tag = 1; tag <= kSumaUserTabCount; ++tag) {
    QAction* a = AddNamedItem(copy, "pmCopyItemOrderS", QString(), [this, tag] { pmCopyItemOrderSClick(tag); });
    a->setData(tag);
    copyItems_.push_back(a);
  }
}

// The open user tab counted from 0, so kSumaFirstUserTab gives 0 and the tab after it 1. Other
// tabs, and no tab, give -1, which callers must test before using it as an index.
int TfmSuma::UserTab() const {
  const int tab = tabs_->currentIndex();
  return tab >= kSumaFirstUserTab && tab < kSumaTabCount ? tab - kSumaFirstUserTab : -1;
}

void TfmSuma::cbxDosuTypeChange() {
  // A combo box without a selection reports -1, which becomes the first type.
  model_->dosuSet = std::max(0, dosuType_->currentIndex());
  // While the summary is shown it handles the change itself, and the list is neither sorted again
  // nor reset.
  if (summaryShown_) {
    summary_->cbxDosuTypeChange();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The sort comes before ResetModel, so that the grid is rebuilt from the new order.
  ResortSumaForDosu(list_, model_->dosuSet);
  QApplication::restoreOverrideCursor();
  ResetModel();
  UpdateControls();
  grid_->viewport()->update();
}

void TfmSuma::spbFixedNameClick() {
  // Fewer than three columns have nothing to hold.
  if (fixLeft_->isChecked() && columns_.size() < 3) {
    // Unchecking the button from code must not pass for another switch by the user, so its signals
    // are held back.
    const QSignalBlocker quiet(fixLeft_);
    fixLeft_->setChecked(false);
  }
  BuildTabItems();
  ApplyLayout();
}

// Works out a width for each column, lets FitSumaCommentColumns share out the free room, and
// touches the grid only if something differs. It runs from SumaLayoutEvents after the grid's width
// has changed.
void TfmSuma::plMainResize() {
  // The loops below use one index for columns_ and for the grid, so nothing is done while the two
  // disagree on the number of columns.
  if (columns_.empty() || model_->columnCount() != static_cast<int>(columns_.size())) return;
  const int left = frozen_->Width(), right = grid_->viewport()->width();
  int visible = 0;
  // Counts the scrolling columns that are wholly in view. With the fixed part 120 wide and a
  // viewport of 600, a column from 520 to 600 counts and one from 540 to 620 does not.
  for (int c = frozen_->count(); c < model_->columnCount(); ++c) {
    const int x = grid_->columnViewportPosition(c);
    if (x >= left && x + grid_->columnWidth(c) <= right) ++visible;
  }
  std::vector<int> widths, defaults;
  const bool rowNumbers = flags_.IsOn(suma_flag::kRowNumbers);
  // A kept width is never wider than the grid; one cut while the grid was
  // narrower (before the window had its size) grows back as it fits.
  const int limit = std::max(40, right - 2);
  for (size_t c = 0; c < columns_.size(); ++c) {
    int width = grid_->columnWidth(static_cast<int>(c));
    if (IsSumaWidthAdjustable(columns_[c].item)) {
      // The wider of the present and the kept width wins: a column cut to 150 whose kept width
      // comes back as 300 grows to 300. This step never narrows a column.
      width = std::max(width, GetColWidth(SumaWidthKey(tabs_->currentIndex(), columns_[c].item), limit));
    }
    widths.push_back(width);
    defaults.push_back(SumaDefaultColumnWidth(columns_[c].item, gridUnit_, Vlm().MainWindow.CellSize, rowNumbers));
  }
  std::vector<int> before;
  for (size_t c = 0; c < columns_.size(); ++c) before.push_back(grid_->columnWidth(static_cast<int>(c)));
  const int bar = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
  // Changes widths in place, which is why the grid's present widths were copied to before for the
  // comparison that follows.
  FitSumaCommentColumns(columns_, widths, defaults, grid_->width(), bar, visible, frozen_->count());
  if (widths == before) return;
  // Setting widths from code would send a resize signal for each section. They are blocked for the
  // loop, and the fixed columns are placed once at the end.
  const QSignalBlocker quiet(grid_->horizontalHeader());
  for (size_t c = 0; c < widths.size(); ++c) grid_->setColumnWidth(static_cast<int>(c), widths[c]);
  frozen_->Place();
}

// Keeps the widths under the open tab, along with each column's default for comparison.
// plMainResize reads the kept widths back by tab and item, so a width set in one tab is asked for
// under that tab only.
void TfmSuma::SaveColumnWidths() {
  if (columns_.empty()) return;
  const bool rowNumbers = flags_.IsOn(suma_flag::kRowNumbers);
  std::vector<SumaColumnWidthOf> widths;
  for (size_t c = 0; c < columns_.size(); ++c) {
    const int item = columns_[c].item;
    widths.push_back({item, grid_->columnWidth(static_cast<int>(c)),
                      SumaDefaultColumnWidth(item, gridUnit_, Vlm().MainWindow.CellSize, rowNumbers)});
  }
  SaveSumaColumnWidths(tabs_->currentIndex(), widths);
}

void TfmSuma::spbSelDispItemClick() {
  const int n = UserTab();
  if (n < 0) return;
  // The dialog edits a copy, so a cancelled choice leaves the tab's layout alone.
  std::string layout = layouts_[static_cast<size_t>(n)];
  const std::span<const int> master = SumaMasterOrder();
  if (!SelectItemSet(layout, master, static_cast<int>(master.size()) - 1, 0, {}, SumaDefaultUserLayout(n),
                     kSumaItemCount - 1, SumaItemNames())) {
    return;
  }
  layouts_[static_cast<size_t>(n)] = layout;
  // Marks the layout for StoreUserLayouts, which skips unmarked ones; a change without this would
  // last only as long as the window.
  layoutChanged_[static_cast<size_t>(n)] = true;
  BuildTabItems();
  ApplyLayout();
}

void TfmSuma::mmSelDispItemClick(int tag) {
  if (tag < 1 || tag > kSumaUserTabCount) return;
  // The tab is opened first, as spbSelDispItemClick works on whichever user tab is open. Tag 1
  // opens kSumaFirstUserTab.
  SelectTab(kSumaFirstUserTab - 1 + tag);
  spbSelDispItemClick();
}

void TfmSuma::pmUnvisibleThisClick() {
  const int n = UserTab();
  if (n < 0) return;
  // The item is taken from the column last clicked. False means the layout did not change, so
  // there is nothing to rebuild or to mark.
  if (!HideSumaLayoutItem(layouts_[static_cast<size_t>(n)], ItemAtColumn(clickCol_))) return;
  layoutChanged_[static_cast<size_t>(n)] = true;
  BuildTabItems();
  ApplyLayout();
}

void TfmSuma::pmResetItemOrderClick() {
  const int n = UserTab();
  if (n < 0) return;
  if (Vlm().messenger().Ask(SJ(u8"このタブの項目レイアウトを初期値に戻しますか？"), Buttons::kYesNo, Answer::kNo) !=
      Answer::kYes) {
    return;
  }
  layouts_[static_cast<size_t>(n)] = SumaDefaultUserLayout(n);
  layoutChanged_[static_cast<size_t>(n)] = true;
  BuildTabItems();
  ApplyLayout();
}

// The source is the open tab, whether or not it is a user tab; the target is the user tab with
// this tag, so tag 3 writes layouts_[2].
void TfmSuma::pmCopyItemOrderSClick(int tag) {
  if (tag < 1 || tag > kSumaUserTabCount) return;
  const std::string layout = SumaLayoutOfColumns(columns_);
  if (layout.empty()) return;
  layouts_[static_cast<size_t>(tag - 1)] = layout;
  layoutChanged_[static_cast<size_t>(tag - 1)] = true;
  // The grid is rebuilt only if the target is the tab on screen.
  if (UserTab() == tag - 1) {
    BuildTabItems();
    ApplyLayout();
  }
}

void TfmSuma::pmChangeTabTitleClick() {
  const int n = UserTab();
  if (n < 0) return;
  // A reference into the settings: a new title is stored at once, whereas the layouts wait for
  // StoreUserLayouts.
  std::string& stored = SumaSettings().TabTitle[static_cast<size_t>(n)];
  // A tab without a title of its own offers its number as the text to start from. No answer, or
  // the same text again, changes nothing.
  const std::optional<std::string> title = AskUserTabTitle(stored.empty() ? ZenkakuNum2(n + 1) : stored);
  if (!title || *title == stored) return;
  stored = *title;
  UpdateUserTabTitles();
}

void TfmSuma::mmSetInitTabClick() {
  const int tab = std::clamp(tabs_->currentIndex(), 0, kSumaTabCount - 1);
  // The flag slice needs two digits, so tab 7 is written as "07".
  SumaSettings().WindowFlag.SetSlice(suma_flag::kInitialTab, StrFormat("%2.2d", tab));
  ShowMessagePanel(FromQString(tabs_->tabText(tab)) + SJ(u8" を初期表示のタブにしました"));
}

void TfmSuma::UpdateUserTabTitles() {
  const SumaState& settings = SumaSettings();
  for (int n = 0; n < kSumaUserTabCount; ++n) {
    const QString title = ToQString(SumaUserTabTitle(n, settings.TabTitle[static_cast<size_t>(n)]));
    tabs_->setTabText(kSumaFirstUserTab + n, title);
    // The tab titles can be set before the pop-up's copy items exist, so the size is checked
    // first.
    if (static_cast<size_t>(n) < copyItems_.size()) copyItems_[static_cast<size_t>(n)]->setText(title);
  }
}

// Writes back only layouts changed in this window; the settings of the others keep the text they
// had.
void TfmSuma::StoreUserLayouts() {
  SumaState& settings = SumaSettings();
  for (size_t n = 0; n < layouts_.size(); ++n) {
    if (layoutChanged_[n]) settings.DispFieldFlag[n] = layouts_[n];
  }
}

// SumaRefreshOf decides what a message means for this screen. A repaint and a refill of the lower
// panel are independent of each other, and a hidden panel is not filled.
void TfmSuma::OnListRefresh(int code, intptr_t param) {
  const SumaRefreshReaction r = SumaRefreshOf(code, param);
  if (r.redraw) grid_->viewport()->update();
  if (r.lowerPanel && !lower_->isHidden()) ShowLowerPanel();
}

}  // namespace zelq
