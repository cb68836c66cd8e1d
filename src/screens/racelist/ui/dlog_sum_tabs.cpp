// The summary tabs tcDlogS of the race list window: the columns of each
// tab, the user layouts ("★項目設定", reset, copy) and the summary grid's
// context menu with its group-name commands.
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTableWidget>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/item_settings.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/dlog_list_layout_edits.h"
#include "screens/racelist/dlog_sum_columns.h"
#include "screens/racelist/dlog_sum_title_commands.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "foundation/user_tab_title.h"

namespace zelq {

// Creates the tab bar with the captions of the fixed set first, then lets ShowSumTabTitles put the
// user titles over the user tabs.
QWidget* DlogSumView::BuildSumTabs() {
  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("tcDlogS"));
  tabs_->setFocusPolicy(Qt::NoFocus);
  tabs_->setExpanding(false);
  for (int t = 0; t < kSumTabCount; ++t) tabs_->addTab(ToQString(SumFixedTabCaption(t)));
  ShowSumTabTitles();
  // Connected only after the tabs are in: adding the first tab to an empty bar changes the current
  // index, which would otherwise run tcDlogSChange in the middle of construction.
  connect(tabs_, &QTabBar::currentChanged, this, [this] { tcDlogSChange(); });
  return tabs_;
}

// BuildGuide lays out the columns once before the tab bar exists, and tab 0 is assumed for that
// call.
int DlogSumView::SumTab() const { return tabs_ != nullptr ? tabs_->currentIndex() : 0; }

// Turns the current tab into an index for layouts_, layoutChanged_ and the stored titles. The
// first user tab gives 0; a fixed tab gives -1, which callers must test before indexing.
int DlogSumView::UserSumTab() const {
  const int tab = SumTab();
  return tab >= kSumFirstUserTab && tab < kSumTabCount ? tab - kSumFirstUserTab : -1;
}

// Runs from both BuildGridPopup and BuildSumTabs. The menu is built first, while tabs_ is still
// null, so each target is checked before its text is set.
void DlogSumView::ShowSumTabTitles() {
  const DlogState& settings = DlogSettings();
  for (int n = 0; n < kSumUserTabCount; ++n) {
    const QString title = ToQString(ListUserTabTitle(n, settings.SumTabTitle[static_cast<size_t>(n)]));
    if (tabs_ != nullptr) tabs_->setTabText(kSumFirstUserTab + n, title);
    if (static_cast<size_t>(n) < copyItems_.size()) copyItems_[static_cast<size_t>(n)]->setText(title);
  }
}

// Recomputes items_, the item number of each grid column from left to right. Other methods
// translate a column through this list, so it must be rebuilt whenever the tab, the kind or the
// layout changes.
void DlogSumView::BuildSumColumns() {
  SumColumnContext ctx;
  ctx.kind = engine_.kind;
  ctx.intervalMode = engine_.listMode == 6;
  // Rows and previous runs may not be loaded yet; a null pointer counts as zero.
  ctx.rowCount = engine_.rows != nullptr ? engine_.rows->size() : 0;
  ctx.useStartRace = engine_.useStartRace;
  ctx.startRaceCount = engine_.prevRuns != nullptr ? engine_.prevRuns->size() : 0;
  const int user = UserSumTab();
  // The zelq:: prefix is needed: without it the name would find this member function instead of
  // the free function. Fixed tabs pass an empty layout.
  items_ = zelq::BuildSumColumns(SumTab(), user >= 0 ? layouts_[static_cast<size_t>(user)] : std::string(), ctx);
}

void DlogSumView::LayoutSumGrid() {
  // The column count must be set before the labels, since Qt drops labels for columns that do not
  // exist.
  grid_->setColumnCount(static_cast<int>(items_.size()));
  QStringList titles;
  for (int item : items_) titles << ToQString(TrimBlanks(SumItemTitle(item)));
  grid_->setHorizontalHeaderLabels(titles);
}

void DlogSumView::tcDlogSChange() {
  // The groups stay; only the columns change.
  BuildSumColumns();
  LayoutSumGrid();
  // Before the first summary there is nothing to draw, and while a message is up the grid is
  // hidden and emptied, so ShowGroups must not fill it again.
  if (engine_.kind > 0 && !message_->isVisible()) ShowGroups();
  if (onSumTabChanged) onSumTabChanged();
}

void DlogSumView::spbSumSetDispItemClick() {
  const int n = UserSumTab();
  if (n < 0) return;
  // The dialog edits a copy, so the layout in use stays as it was when the dialog reports no
  // change.
  std::string layout = layouts_[static_cast<size_t>(n)];
  if (!EditItemSettingsDef(layout, SumItemLongNames(), 1)) return;
  layouts_[static_cast<size_t>(n)] = layout;
  // SaveSettings writes only layouts with this mark, so each edit of layouts_ has to set it.
  layoutChanged_[static_cast<size_t>(n)] = true;
  tcDlogSChange();
}

void DlogSumView::pmResetItemOrderClick() {
  const int n = UserSumTab();
  if (n < 0) return;
  layouts_[static_cast<size_t>(n)] = ResetSumUserLayout(layouts_[static_cast<size_t>(n)]);
  layoutChanged_[static_cast<size_t>(n)] = true;
  tcDlogSChange();
}

// Takes the columns now on show, from a fixed or a user tab, as the layout of user tab n. The menu
// counts from 1, so n = 1 writes layouts_[0]. The grid is not rebuilt here; BuildSumColumns picks
// up the new layout on its next run.
void DlogSumView::pmCopyItemOrderClick(int n) {
  if (n < 1 || n > kSumUserTabCount) return;
  layouts_[static_cast<size_t>(n - 1)] = CopySumUserLayout(items_);
  layoutChanged_[static_cast<size_t>(n - 1)] = true;
}

void DlogSumView::pmChangeSumTabTitleClick() {
  const int n = UserSumTab();
  if (n < 0) return;
  // A reference into the settings, so the assignment below stores the new title at once, without
  // waiting for SaveSettings.
  std::string& stored = DlogSettings().SumTabTitle[static_cast<size_t>(n)];
  // A tab without a stored title offers its number instead, counted from 1: index 0 offers 1.
  const std::optional<std::string> title = AskUserTabTitle(stored.empty() ? ZenkakuNum2(n + 1) : stored);
  if (!title || *title == stored) return;
  stored = *title;
  ShowSumTabTitles();
}

void DlogSumView::SaveSettings(FlagString& flags) const {
  // The tab is stored as at least two digits, so tab 3 becomes "03".
  flags.SetSlice(dlog_flag::kSumTab, StrFormat("%2.2d", SumTab()));
  DlogState& settings = DlogSettings();
  for (size_t n = 0; n < layouts_.size(); ++n) {
    // The constructor passes the stored layouts through CompleteSumUserLayout, so an untouched one
    // may differ from its stored form. Only edited layouts are written back.
    if (layoutChanged_[n]) settings.DispSumFlags[n] = layouts_[n];
  }
  // The order must match the constructor, which reads base, width and diffWidth from indexes 0, 1
  // and 2.
  settings.ExtIndexSum = {loaded_.base, loaded_.width, loaded_.diffWidth};
}

void DlogSumView::BuildGridPopup() {
  gridPopup_ = new QMenu(this);
  gridPopup_->setObjectName(QStringLiteral("pmSumGrid"));
  // The object name matters beyond styling: pmDlogSPopup finds the commands by it when it sets
  // their visibility and captions.
  const auto add = [this](QMenu* menu, const QString& name, const char8_t* text, auto&& act) {
    QAction* a = menu->addAction(Q(text));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, act);
    return a;
  };
  struct TitleItem {
    const char8_t* text;
    int tag;
  };
  static constexpr TitleItem kClip[] = {
      {u8"カーソル以上の集計項目のタイトルをクリップボードにコピー", 1},
      {u8"カーソル以下の集計項目のタイトルをクリップボードにコピー", 2},
      {u8"全ての集計項目のタイトルをクリップボードにコピー", 0},
  };
  static constexpr TitleItem kList[] = {
      {u8"カーソル以上の集計項目のタイトルを一覧", 1},
      {u8"カーソル以下の集計項目のタイトルを一覧", 2},
      {u8"集計項目の全タイトルを一覧", 0},
  };
  std::vector<QAction*> atCursor;
  for (const TitleItem& t : kClip) {
    const int tag = t.tag;
    QAction* a = add(gridPopup_, QStringLiteral("pmClipAllTitles%1").arg(tag), t.text,
                     [this, tag] { pmClipAllTitlesClick(tag); });
    // Tag 0 takes in all groups and needs no cursor, so only tags 1 and 2 join the list that is
    // switched off without one.
    if (tag != 0) atCursor.push_back(a);
  }
  for (const TitleItem& t : kList) {
    const int tag = t.tag;
    QAction* a = add(gridPopup_, QStringLiteral("pmListUpperTitles%1").arg(tag), t.text,
                     [this, tag] { pmListUpperTitlesClick(tag); });
    if (tag != 0) atCursor.push_back(a);
  }
  gridPopup_->addSeparator();
  QAction* set = add(gridPopup_, QStringLiteral("pmSumSetDispItem"), u8"この画面の項目レイアウトを設定する",
                     [this] { spbSumSetDispItemClick(); });
  QMenu* copy = gridPopup_->addMenu(Q(u8"この画面の項目レイアウトをユーザー設定にコピーする"));
  copy->setObjectName(QStringLiteral("pmCopyItemOrder"));
  for (int n = 1; n <= kSumUserTabCount; ++n) {
    // Created without text; ShowSumTabTitles below fills in the user tab titles and does so again
    // after a rename.
    QAction* a = copy->addAction(QString());
    a->setObjectName(QStringLiteral("pmCopyItemOrder%1").arg(n));
    connect(a, &QAction::triggered, this, [this, n] { pmCopyItemOrderClick(n); });
    copyItems_.push_back(a);
  }
  QAction* reset = add(gridPopup_, QStringLiteral("pmResetItemOrder"), u8"この画面の項目表示順を初期値に戻す",
                       [this] { pmResetItemOrderClick(); });
  QAction* title = add(gridPopup_, QStringLiteral("pmChangeSumTabTitle"), u8"この★タブの名前を変更する",
                       [this] { pmChangeSumTabTitleClick(); });
  ShowSumTabTitles();
  // The layout commands of a user tab are off on the fixed tabs.
  // The commands up to or from the cursor need a group row clicked last.
  connect(gridPopup_, &QMenu::aboutToShow, this, [this, set, reset, title, atCursor] {
    set->setEnabled(UserSumTab() >= 0);
    reset->setEnabled(UserSumTab() >= 0);
    title->setEnabled(UserSumTab() >= 0);
    // A click on a column title clears groupRowClicked_, so the current row alone does not count
    // as a cursor here.
    const bool cursor = groupRowClicked_ && grid_->currentRow() >= 0;
    for (QAction* a : atCursor) a->setEnabled(cursor);
  });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // Both must be stored before popup(), because the aboutToShow rules read the column. Either is
    // -1 when the click lies outside the cells.
    popupRow_ = grid_->rowAt(at.y());
    popupColumn_ = grid_->columnAt(at.x());
    // A scroll area reports this position relative to its viewport, so the viewport does the
    // mapping.
    gridPopup_->popup(grid_->viewport()->mapToGlobal(at));
  });
}

void DlogSumView::pmClipAllTitlesClick(int tag) {
  const SumGroupSpan span = TitleCommandSpan(tag, grid_->currentRow(), static_cast<int>(engine_.groups.size()),
                                             groupRowClicked_);
  // An empty span of a cursor command ends quietly. Tag 0 goes on, so that an empty result leads
  // to the message below.
  if ((tag == 1 || tag == 2) && span.to < span.from) return;
  // Looks a code up among the jockeys for kind 1 and among the trainers otherwise. The name is
  // copied into a string because the record it views is gone when the lambda returns.
  const std::string text = ClipAllTitlesText(engine_.kind, engine_.groups, span, [](int kind, std::string_view code) {
    const KCRecord person = kind == 1 ? Vlm().GetKisiByCodeStr(code) : Vlm().GetChokByCodeStr(code);
    return std::string(person.KCName.view());
  });
  if (text.empty()) {
    Vlm().messenger().Show(SJ(u8"該当するデータがありません"), MessageKind::kInformation);
    return;
  }
  CopyToClipboard(text);
}

// Uses the same span rules as pmClipAllTitlesClick, but sends the titles to another screen:
// jockeys and trainers share one request, told apart by 0 and 1, and horses have their own.
void DlogSumView::pmListUpperTitlesClick(int tag) {
  const SumGroupSpan span = TitleCommandSpan(tag, grid_->currentRow(), static_cast<int>(engine_.groups.size()),
                                             groupRowClicked_);
  if ((tag == 1 || tag == 2) && span.to < span.from) return;
  const SumTitleList list = ListUpperTitles(engine_.kind, engine_.groups, span);
  const OpenContext ctx = context_();
  switch (list.what) {
    case SumTitleList::kJockeys:
    case SumTitleList::kTrainers:
      Vlm().Screens().Call(OpenCKListReq{list.what == SumTitleList::kJockeys ? 0 : 1, list.text, {}, {}}, ctx);
      return;
    case SumTitleList::kHorses: Vlm().Screens().Call(SendToSumaReq{list.text, false}, ctx); return;
    // Leaves the switch to reach the message; the other cases return once their screen has been
    // called.
    case SumTitleList::kNone: break;
  }
  Vlm().messenger().Show(SJ(u8"該当するデータがありません"), MessageKind::kInformation);
}

}  // namespace zelq
