/*
 * Fills the external-index submenu and runs what its items choose. Build makes the fixed items
 * once; the items for the index definitions are made again at every opening. A load first works
 * out which list rows it covers, then hands that range and the window's search data to a fill
 * function, and the list is redrawn from the result. Most fills run under a wait cursor, while the
 * vote-ratio fill reports its progress in a wait window with the race list disabled.
 */
#include "screens/racelist/ui/dlog_index_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <cstdio>
#include <string>

#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "app/ui/wait_window.h"
#include "foundation/number_parse.h"
#include "foundation/shell_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "userdata/ui/ext_index_menu_items.h"
#include "foundation/ui/simple_input_dialogs.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/ui/dlog_jikei_menu.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"
#include "userdata/external_index_menu.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

// The object name lets code that holds just the menu find this place among its actions.
QAction* Marker(QMenu* menu, const char* name) {
  QAction* a = menu->addSeparator();
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

struct TagItem {
  int tag;
  const char8_t* text;
};
constexpr TagItem kBuiltInItems[] = {
    {kIndexKindMining, u8"マイニングを外部指数として読み込む(&M)"},
    {kIndexKindMatchMining, u8"対戦型マイニングを外部指数として読み込む(&T)"},
    {kIndexKindHosei, u8"補正タイムを外部指数として読み込む(&H)"},
    {kIndexKindHo9, u8"補９値を外部指数として読み込む(&9)"},
};
constexpr TagItem kDeveloperItems[] = {
    {83, u8"1-3着複勝合計得票率"},
    {84, u8"1-3人気複勝合計得票率"},
    {85, u8"単複売上げ比率"},
};

}  // namespace

void DlogIndexMenu::Build(QMenu* file) {
  menu_ = file->addMenu(Q(u8"外部指数の読み込み(&I)"));
  menu_->setObjectName(QStringLiteral("mmLoadExtIndex"));
  menu_->setToolTipsVisible(true);
  QAction* guide =
      AddNamedItem(menu_, QStringLiteral("mmExtIndexGuide"), Q(u8"<<<　外部指数の選択　>>>"));
  guide->setEnabled(false);
  // No definition items are made here. mmLoadExtIndexClick inserts them at the position
  // ClearExtIndexMenu returns.
  Marker(menu_, "ExtIndexDummyS");
  Marker(menu_, "ExtIndexDummyE");
  QObject::connect(AddNamedItem(menu_, QStringLiteral("mmLoadExtIndexByNum"),
                                Q(u8"番号で外部指数を指定して読み込む(&N)")),
                   &QAction::triggered, menu_, [this] { mmLoadExtIndexByNumClick(); });
  QObject::connect(AddNamedItem(menu_, QStringLiteral("mmClearAllIndex"),
                                Q(u8"読み込んだ外部指数をクリアする(&C)")),
                   &QAction::triggered, menu_, [this] { mmClearAllIndexClick(); });
  menu_->addSeparator();
  for (const TagItem& t : kBuiltInItems) {
    QAction* a = AddNamedItem(menu_, QStringLiteral("mmLoadMining_%1").arg(t.tag), Q(t.text));
    a->setData(t.tag);
    // The tag is copied into the lambda, but this object is held by plain pointer with the menu as
    // context, so it has to live as long as the menu can emit.
    QObject::connect(a, &QAction::triggered, menu_, [this, tag = t.tag] { mmLoadMiningClick(tag); });
  }
  QAction* line = Marker(menu_, "mmWinFukuSumLine");
  // The separator heads the vector so that it is shown and hidden together with the items below
  // it.
  std::vector<QAction*> developer{line};
  for (const TagItem& t : kDeveloperItems) {
    QAction* a = AddNamedItem(menu_, QStringLiteral("mmLoadWinFukuSum_%1").arg(t.tag), Q(t.text));
    a->setData(t.tag);
    QObject::connect(a, &QAction::triggered, menu_, [this, tag = t.tag] { mmLoadWinFukuSumClick(tag); });
    developer.push_back(a);
  }
  // DeveloperMode is read at every opening, so a change of the mode shows without building the
  // menu again.
  QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this, developer] {
    for (QAction* a : developer) a->setVisible(Vlm().DeveloperMode);
    mmLoadExtIndexClick();
  });
  for (QAction* a : developer) a->setVisible(Vlm().DeveloperMode);
}

// The guide text is set even when no insert position comes back (at below 0); in that case just
// the items are left out.
void DlogIndexMenu::mmLoadExtIndexClick() {
  const std::vector<std::string>& lines = Marks().ExtIndexList;
  int at = ClearExtIndexMenu(menu_, !lines.empty());
  const ExtIndexMenu built = BuildExtIndexMenu(lines);
  if (QAction* guide = menu_->findChild<QAction*>(QStringLiteral("mmExtIndexGuide"))) {
    guide->setText(ToQString(built.guide));
  }
  if (at < 0) return;
  InsertExtIndexItems(menu_, at, built.items, [this](int tag) { mmLoadIndexClick(tag); });
}

void DlogIndexMenu::mmLoadIndexClick(int tag) { LoadExtIndex(tag); }

void DlogIndexMenu::mmLoadExtIndexByNumClick() {
  std::string text;
  if (!RunInputBox(w_, SJ(u8"番号による外部指数の指定"), SJ(u8"読み込む外部指数の番号を指定して下さい"), &text)) return;
  // The user counts from 1 and LoadExtIndex from 0: "3" loads definition 2. A number below 1 ends
  // the command without a message.
  const int n = StrToIntZ(text);
  if (n >= 1) LoadExtIndex(n - 1);
}

IndexFillRange DlogIndexMenu::SumRange() const {
  const JikeiListRows rows = AggregationRows(*w_);
  IndexFillRange r;
  r.set = rows.inRange;
  r.first = rows.first;
  r.last = rows.last;
  return r;
}

// The columns come first because ApplyLayout sets the widths of the columns it finds.
void DlogIndexMenu::ShowIndex() {
  w_->BuildListColumns();
  w_->ApplyLayout();
  w_->RefreshSumKind();
  w_->listView()->RefreshListGrids();
}

void DlogIndexMenu::LoadExtIndex(int n) {
  const IndexFillRange range = SumRange();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const IndexLoad result = LoadExtIndexRows(w_->search(), n, range);
  // The cursor is restored before the message, which would otherwise stand under the wait cursor.
  // The redraw follows a refused load too.
  QApplication::restoreOverrideCursor();
  if (result == IndexLoad::kNotSelectable) {
    Vlm().messenger().Show(SJ(u8"外部指数ファイルを読み込めません"), MessageKind::kWarning);
  }
  ShowIndex();
}

void DlogIndexMenu::mmClearAllIndexClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ClearExtIndex(w_->search());
  QApplication::restoreOverrideCursor();
  ShowIndex();
}

void DlogIndexMenu::mmLoadMiningClick(int tag) {
  const IndexFillRange range = SumRange();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool acted = LoadBuiltInIndex(w_->search(), tag, range);
  QApplication::restoreOverrideCursor();
  if (acted) ShowIndex();
}

void DlogIndexMenu::mmLoadWinFukuSumClick(int tag) {
  const IndexFillRange range = SumRange();
  // Read before the fill, which may set the kind. With an index already loaded the columns stay
  // and the grids alone are refreshed; otherwise columns, layout and tally are renewed first.
  const bool loaded = w_->search().ExtIndexKind != 0;
  const std::string format = SJ(u8"レースデータ取得中 処理 %2d/%2d件  取得 %1d 件");
  w_->setEnabled(false);
  RunWithWait(w_, false, [&](WaitSession& wait) {
    LoadWinFukuSum(w_->search(), tag, range, [&](int row, int rows, int races) {
      char text[128];
      // Row 3 of 36 with 2 races reads " 3/36" and "2"; snprintf cuts a text longer than the
      // buffer. What PollWait returns goes back to the fill.
      std::snprintf(text, sizeof text, format.c_str(), row, rows, races);
      return wait.PollWait(text);
    });
  });
  w_->setEnabled(true);
  if (!loaded) {
    w_->BuildListColumns();
    w_->ApplyLayout();
    w_->RefreshSumKind();
  }
  w_->listView()->RefreshListGrids();
}

}  // namespace zelq
