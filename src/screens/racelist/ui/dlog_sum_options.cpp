// The summary view's quick sub-condition, "↑"/"↓" and the aggregation
// options of the race list window's menu "この画面の設定(&C)".
#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "app/tvlm.h"
#include "foundation/input_dialogs.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/dlog_sum_columns.h"
#include "screens/racelist/dlog_sum_kind_menus.h"
#include "screens/racelist/dlog_sum_pace_kinds.h"
#include "screens/racelist/ui/dlog_sum_view.h"

namespace zelq {

// Builds the button that carries the sub-condition and the arrow beside it; both open the same
// menu. The action group makes the choices exclusive, and each action carries its code as data for
// spbSelSubCondClick to compare.
QWidget* DlogSumView::BuildSubCond() {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  subCond_ = new QToolButton(box);
  subCond_->setObjectName(QStringLiteral("plSubCond"));
  subCond_->setFocusPolicy(Qt::NoFocus);
  auto* drop = new QToolButton(box);
  drop->setObjectName(QStringLiteral("spbSelSubCond"));
  drop->setText(Q(u8"▼"));
  drop->setFocusPolicy(Qt::NoFocus);
  subCondMenu_ = new QMenu(this);
  subCondMenu_->setObjectName(QStringLiteral("pmSubCond"));
  subCondMenu_->setToolTipsVisible(true);
  auto* choices = new QActionGroup(subCondMenu_);
  int columns = 1;
  // The breaks are counted in a first pass because the columns are created in one call. Two breaks
  // in the list make three columns.
  for (const SubCondMenuEntry& e : SubCondMenu()) columns += e.what == SubCondMenuEntry::kColumn ? 1 : 0;
  const std::vector<QMenu*> column = AddActionColumns(subCondMenu_, QStringLiteral("pmSubCondColumn"), columns);
  size_t c = 0;
  for (const SubCondMenuEntry& e : SubCondMenu()) {
    if (e.what == SubCondMenuEntry::kColumn) {
      // Held at the last column, so that a break too many cannot index past the end.
      c = std::min(c + 1, column.size() - 1);
      continue;
    }
    if (e.what == SubCondMenuEntry::kSeparator) {
      column[c]->addSeparator();
      continue;
    }
    QAction* a = column[c]->addAction(ToQString(e.caption));
    a->setObjectName(QStringLiteral("pmSelSubCond%1").arg(e.code));
    if (!e.hint.empty()) a->setToolTip(ToQString(e.hint));
    a->setCheckable(true);
    a->setData(e.code);
    a->setChecked(e.code == 0);
    choices->addAction(a);
    const int code = e.code;
    connect(a, &QAction::triggered, this, [this, code] { pmSelSubCondClick(code); });
  }
  connect(subCond_, &QToolButton::clicked, this, [this] { spbSelSubCondClick(); });
  connect(drop, &QToolButton::clicked, this, [this] { spbSelSubCondClick(); });
  row->addWidget(subCond_);
  row->addWidget(drop);
  return box;
}

// The checks are set from the engine each time the menu opens, so a condition changed by another
// route shows correctly. Items that cannot be checked, such as separators, are passed over. The
// menu appears at the button's lower right corner.
void DlogSumView::spbSelSubCondClick() {
  for (QAction* a : subCondMenu_->findChildren<QAction*>()) {
    if (a->isCheckable()) a->setChecked(a->data().toInt() == engine_.filters.subCond);
  }
  subCondMenu_->popup(subCond_->mapToGlobal(QPoint(subCond_->width(), subCond_->height())));
}

// The condition is stored before the other two calls, since both the state display and the
// regrouping are to follow the new value.
void DlogSumView::pmSelSubCondClick(int code) {
  engine_.filters.subCond = code;
  ShowFilterState();
  RefreshSumKind();
}

void DlogSumView::spbBackSumTypeClick() {
  // A result of 0 or less means there is no kind in that direction, and the view stays as it is.
  const int kind = NextSumKind(engine_.kind, false);
  if (kind > 0) PickKind(kind);
}

void DlogSumView::spbNextSumTypeClick() {
  const int kind = NextSumKind(engine_.kind, true);
  if (kind > 0) PickKind(kind);
}

// Copies the window flags that affect the tally and the display into the engine. It regroups
// nothing; the callers do that afterwards. Without flags the engine keeps the values it has.
void DlogSumView::ReadWindowOptions() {
  if (flags_ == nullptr) return;
  engine_.tally.sumKakutei = flags_->IsOn(dlog_flag::kSumKakutei);
  engine_.tally.addFuka = flags_->IsOn(dlog_flag::kAddFukasho);
  engine_.tally.useStarters = flags_->IsOn(dlog_flag::kUseRTousu);
  engine_.dispKakutei = flags_->IsOn(dlog_flag::kDispKakutei);
  engine_.speedKmh = flags_->IsOn(dlog_flag::kUseJisoku);
}

// Ties the view to its window: it keeps the flags, restores the tab, lays out the grid and adds
// the settings menu. The flags must not be null and must outlive the view, as the pointer is kept
// and the menu handlers write through it. Each call adds another menu, so one call per window is
// enough.
void DlogSumView::AttachWindow(QMenuBar* bar, FlagString* flags) {
  flags_ = flags;
  ReadWindowOptions();
  {
    // The tab is set with its signals blocked, so restoring it does not run the tab handlers; the
    // columns are built explicitly just below.
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(SumTabOfFlag(flags_->Number(dlog_flag::kSumTab, 2)));
  }
  BuildSumColumns();
  LayoutSumGrid();

  QMenu* menu = bar->addMenu(Q(u8"この画面の設定(&C)"));
  menu->setObjectName(QStringLiteral("mmSettings"));
  // Makes a check item bound to one flag position. The check is set before the signal is
  // connected, so building the menu does not run the handler. On a change the flag is written
  // first, then copied to the engine, and only then does the item's own action refresh the view
  // with the new value.
  const auto check = [this, menu](const char* name, const char8_t* text, int pos, auto&& act) {
    QAction* a = menu->addAction(Q(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setChecked(flags_->IsOn(pos));
    connect(a, &QAction::toggled, this, [this, pos, act](bool on) {
      flags_->SetOn(pos, on);
      ReadWindowOptions();
      act();
    });
    return a;
  };
  check("mmUseJisoku", u8"速度を時速で表示する", dlog_flag::kUseJisoku, [this] { mmUseJisokuClick(); });
  // Shares the speed item's handler because it needs the same thing, a redraw without a new tally.
  check("mmTrackIO", u8"芝・ダ表示項目で、芝コースの内外を明示する", dlog_flag::kTrackIO,
        [this] { mmUseJisokuClick(); });
  QAction* pci = menu->addAction(Q(u8"PCI別集計のレンジを指定する"));
  pci->setObjectName(QStringLiteral("mmSetPCIRange"));
  connect(pci, &QAction::triggered, this, [this] { mmSetPCIRangeClick(); });
  menu->addSeparator();
  check("mmAddFukasho", u8"集計時の賞金に付加賞金を加える", dlog_flag::kAddFukasho, [this] { mmAddFukashoClick(); });
  check("mmUseRTousu", u8"実際に走った頭数(出走頭数/R頭)で集計する", dlog_flag::kUseRTousu,
        [this] { mmUseRTousuClick(); });
  // The finishing position the aggregation counts: a radio pair over one switch.
  auto* order = new QActionGroup(menu);
  // The flag is on for the first item and off for the second, and each compares itself with it to
  // set its check. They use triggered, which setChecked does not raise, so the item losing its
  // check does not write the flag back.
  for (const bool kakutei : {true, false}) {
    QAction* a = menu->addAction(kakutei ? Q(u8"確定着順で集計") : Q(u8"入線順位で集計"));
    a->setObjectName(kakutei ? QStringLiteral("mmSumKakutei") : QStringLiteral("mmSumNyusen"));
    a->setCheckable(true);
    a->setChecked(flags_->IsOn(dlog_flag::kSumKakutei) == kakutei);
    order->addAction(a);
    connect(a, &QAction::triggered, this, [this, kakutei] {
      flags_->SetOn(dlog_flag::kSumKakutei, kakutei);
      ReadWindowOptions();
      mmAddFukashoClick();
    });
  }
  menu->addSeparator();
  // Nothing is refreshed here, because the handler has already stored the flag.
  check("mmUseDragRangeSel", u8"ドラッグは範囲選択を優先する", dlog_flag::kDragRangeSel, [] {});
  // How a meeting counts as the main or the third one of its day; the
  // window starts with the meetings of the day itself.
  menu->addSeparator();
  QMenu* area = menu->addMenu(Q(u8"表裏開催の判定基準"));
  area->setObjectName(QStringLiteral("mmCheckPlacePos"));
  auto* areas = new QActionGroup(area);
  for (const bool byPlan : {false, true}) {
    QAction* a = area->addAction(byPlan ? Q(u8"事前の日程に準拠した区分") : Q(u8"実質的な区分(判定不能な場合を含む)"));
    a->setObjectName(byPlan ? QStringLiteral("mmCheckPlacePos1") : QStringLiteral("mmCheckPlacePos0"));
    a->setCheckable(true);
    // This choice lives in the engine and is not written to the window flags, unlike the check
    // items above.
    a->setChecked(engine_.meetingAreaByPlan == byPlan);
    areas->addAction(a);
    connect(a, &QAction::triggered, this, [this, byPlan] { mmCheckPlacePos0Click(byPlan); });
  }
}

void DlogSumView::mmCheckPlacePos0Click(bool byPlan) {
  // The kinds that use the meeting area regroup at once.
  engine_.meetingAreaByPlan = byPlan;
  RefreshSumKind();
}

void DlogSumView::RefreshAfterTotals() {
  if (onWindowOptionsChanged) onWindowOptionsChanged();
}

// The tally itself does not depend on these settings, so the groups are shown again without being
// rebuilt. That step is left out when no kind is on show or a message is displayed.
void DlogSumView::mmUseJisokuClick() {
  // The list grids and the summary grid show speeds and courses anew.
  RefreshAfterTotals();
  if (engine_.kind > 0 && !message_->isVisible()) ShowGroups();
}

void DlogSumView::mmSetPCIRangeClick() {
  // When the range dialog returns false, nothing is refreshed.
  if (!SelectPciRange(flags_ != nullptr && flags_->IsOn(dlog_flag::kLarge))) return;
  // Every kind that classes by the range shows its new classes, not only the
  // running-style kinds.
  if (ClassesByPciRange(engine_.kind)) {
    RefreshAfterTotals();
    RefreshSumKind();
  }
}

// Also serves the finishing position items. Here the sums themselves change, so the kind is
// tallied again after the window's callback has run.
void DlogSumView::mmAddFukashoClick() {
  RefreshAfterTotals();
  RefreshSumKind();
}

void DlogSumView::mmUseRTousuClick() {
  // Only kinds 20 and 42 are refreshed at once. For other kinds the new setting is already in
  // engine_.tally, put there by ReadWindowOptions, and the view on screen stays.
  if (engine_.kind == 20 || engine_.kind == 42) {
    RefreshAfterTotals();
    RefreshSumKind();
  }
}

}  // namespace zelq
