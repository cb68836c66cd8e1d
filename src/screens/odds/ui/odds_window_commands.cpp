// The odds window's output menu, its real-time download and its small
// commands: the bet-memo button, the per-horse view's buttons and panel,
// and the mouse wheel over the time-series views.
#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QComboBox>
#include <QAbstractItemView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/odds/odds_jv_fetch.h"
#include "screens/odds/odds_series_outputs.h"
#include "screens/odds/odds_text_out.h"
#include "screens/odds/odds_window_commands.h"
#include "screens/odds/ui/odds_bet_memo.h"
#include "screens/odds/ui/odds_buttons.h"
#include "screens/odds/ui/odds_series_panel.h"
#include "screens/odds/ui/odds_window.h"
#include "screens/racecard/card/card_links.h"

namespace zelq {
namespace {

// The entries of the output menu, in order; Tag -1 is a separator.
struct DodsOutEntry {
  // A null caption is what the menu builder tests for a separator; it never looks at the tag
  // there, so an entry without a caption is never given an action.
  const char8_t* caption;
  // Handed to RunOddsTextOutput and also built into the action's object name, "pmOddsTextOut" plus
  // the number, so two entries sharing a tag would share a name too.
  int tag;
};
constexpr DodsOutEntry kDodsTextEntries[] = {
    {u8"単勝人気順整形テキスト形式", kOutTanText},       {u8"枠連人気順整形テキスト形式", kOutWakurenText},
    {u8"馬連人気順整形テキスト形式", kOutUmarenText},     {u8"馬単人気順整形テキスト形式", kOutUmatanText},
    {u8"３連複人気順整形テキスト形式", kOutSanrenpukuText}, {u8"３連単人気順整形テキスト形式", kOutSanrentanText},
    {nullptr, -1},
    {u8"人気マトリクス整形テキスト形式", kOutMatrixText}, {u8"馬単マトリクス整形テキスト形式", kOutUmatanMatrixText},
};
// kOutTanCsv is absent because BuildTextOutMenu adds that entry by hand, which lets the mark
// option sit directly beneath it.
constexpr DodsOutEntry kDodsCsvEntries[] = {
    {u8"枠連人気順CSV形式(項目名付)", kOutWakurenCsv},       {u8"馬連人気順CSV形式(項目名付)", kOutUmarenCsv},
    {u8"馬単人気順CSV形式(項目名付)", kOutUmatanCsv},        {u8"３連複人気順CSV形式(項目名付)", kOutSanrenpukuCsv},
    {u8"３連単人気順CSV形式(項目名付)", kOutSanrentanCsv},   {nullptr, -1},
    {u8"人気マトリクスCSV形式", kOutMatrixCsv},              {u8"馬単マトリクスCSV形式", kOutUmatanMatrixCsv},
};

}  // namespace

// Creates the widgets that ShowCommandPanels later fills and shows, so it has to run first: that
// method uses the pointers without testing them. Panels go into `column` in the order they are
// added, and those built here start hidden until the current view asks for them.
void TfmDods::BuildCommands(QLayout* buttonRow, QBoxLayout* column) {
  spbLoadJvOdds_ = OddsButton(this, u8"JVオッズ取得", "spbLoadJvOdds", u8"オッズデータを取得・更新する");
  spbLoadJvMenu_ = OddsButton(this, u8"▼", "spbLoadJvMenu");
  spbUpdateJikeiData_ = OddsButton(this, u8"時系列データ更新", "spbUpdateJikeiData",
                                   u8"単複枠連と馬連の時系列オッズデータを更新する");
  spbPmem_ = OddsButton(this, u8"買い目", "spbPmem", u8"買い目画面を開く");
  for (QPushButton* b : {spbLoadJvOdds_, spbLoadJvMenu_, spbUpdateJikeiData_, spbPmem_}) buttonRow->addWidget(b);
  // The main button fetches every kind of odds at once; the "▼" beside it opens pmJvRtData_, whose
  // entries call the same function with a single kind.
  connect(spbLoadJvOdds_, &QPushButton::clicked, this, [this] { FetchJvOdds(screen_, jv_rt::kAllOdds); });
  connect(spbLoadJvMenu_, &QPushButton::clicked, this, [this] { PopupJvRtData(); });
  connect(spbUpdateJikeiData_, &QPushButton::clicked, this, [this] { UpdateJikeiData(screen_); });
  connect(spbPmem_, &QPushButton::clicked, this, [this] { OddsBetMemo(screen_, true); });

  // The per-horse view: its sub-modes, the names and the synthetic odds.
  plUmaOddsBtn_ = new QWidget(this);
  plUmaOddsBtn_->setObjectName("plUmaOddsBtn");
  auto* row = new QHBoxLayout(plUmaOddsBtn_);
  row->setContentsMargins(0, 0, 0, 0);
  static constexpr const char8_t* kModes[5] = {u8"表示1", u8"表示2", u8"３連複", u8"３連単", u8"複勝"};
  for (int m = 0; m < 5; ++m) {
    QPushButton* b = OddsButton(plUmaOddsBtn_, kModes[m], "spbUOddsMode");
    // OddsButton gave all five the same name; the index makes them distinct, spbUOddsMode0 to
    // spbUOddsMode4, so each can be found by name.
    b->setObjectName(QStringLiteral("spbUOddsMode%1").arg(m));
    b->setCheckable(true);
    spbUOddsMode_[static_cast<size_t>(m)] = b;
    row->addWidget(b);
    // `m` is captured by value: it is the mode number, the caption's index and the slot in
    // spbUOddsMode_, and ShowCommandPanels compares that slot with UmaOddsMode.
    connect(b, &QPushButton::clicked, this, [this, m] { SetUmaOddsMode(screen_, m); });
  }
  row->addSpacing(12);
  spbUOddsBamei_ = OddsButton(plUmaOddsBtn_, u8"馬名", "spbUOddsBamei");
  spbUOddsSide_ = OddsButton(plUmaOddsBtn_, u8"▼", "spbUOddsSide");
  for (QPushButton* b : {spbUOddsBamei_, spbUOddsSide_}) {
    b->setCheckable(true);
    row->addWidget(b);
  }
  // Set before the handler is connected, so taking over the stored state does not fire `toggled`
  // and lay the view out while the window is still being built.
  spbUOddsBamei_->setChecked(screen_.UmaOddsNames);
  connect(spbUOddsBamei_, &QPushButton::toggled, this, [this](bool on) {
    screen_.UmaOddsNames = on;
    screen_.LayoutView();
  });
  // The screen holds no copy of this state: ShowCommandPanels reads the button itself to decide
  // whether the synthetic odds are shown.
  connect(spbUOddsSide_, &QPushButton::toggled, this, [this] { screen_.LayoutView(); });
  row->addStretch();
  plUmaOddsBtn_->hide();
  column->addWidget(plUmaOddsBtn_);
  plUmaOdds_ = new QLabel(this);
  plUmaOdds_->setObjectName("plUmaOdds");
  plUmaOdds_->hide();
  column->addWidget(plUmaOdds_);

  // The trifecta list of one horse: the place of the horse.
  pl3TUNinC_ = new QWidget(this);
  pl3TUNinC_->setObjectName("pl3TUNinC");
  auto* places = new QHBoxLayout(pl3TUNinC_);
  places->setContentsMargins(0, 0, 0, 0);
  static constexpr const char8_t* kPlaces[4] = {u8"全着", u8"１着", u8"２着", u8"３着"};
  static constexpr const char* kPlaceNames[4] = {"spb3TUNCall", "spb3TUNC1", "spb3TUNC2", "spb3TUNC3"};
  // The index is the value stored in SanrentanAxisPlace: 0 is "全着" and 1 to 3 are the finishing
  // places, so the order of both tables must stay as it is.
  for (int n = 0; n < 4; ++n) {
    QPushButton* b = OddsButton(pl3TUNinC_, kPlaces[n], kPlaceNames[n]);
    b->setCheckable(true);
    spb3TUNC_[static_cast<size_t>(n)] = b;
    places->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, n] {
      screen_.SanrentanAxisPlace = n;
      screen_.LayoutView();  // the selected horse's lists anew
    });
  }
  places->addStretch();
  pl3TUNinC_->hide();
  column->addWidget(pl3TUNinC_);

  // The totals under the popularity lists.
  plNinkiJun_ = new QWidget(this);
  plNinkiJun_->setObjectName("plNinkiJun");
  auto* totals = new QHBoxLayout(plNinkiJun_);
  totals->setContentsMargins(0, 0, 0, 0);
  lbKumiawase_ = new QLabel(plNinkiJun_);
  lbKumiawase_->setObjectName("lbKumiawase");
  lbOddsTensu_ = new QLabel(plNinkiJun_);
  lbOddsTensu_->setObjectName("lbOddsTensu");
  totals->addWidget(lbKumiawase_);
  totals->addSpacing(16);
  totals->addWidget(lbOddsTensu_, 1);
  plNinkiJun_->hide();
  column->addWidget(plNinkiJun_);
  lbSortTitle_ = new QLabel(this);
  lbSortTitle_->setObjectName("lbSortTitle");
  lbSortTitle_->hide();
  column->addWidget(lbSortTitle_);

  BuildTextOutMenu();
  BuildJvRtDataMenu();
  // The chooser is looked up by name, so it must already exist as a child of the window here. The
  // filter goes on the list's own popup window, because that is what receives the Show event
  // SelUmaDropDown waits for.
  if (auto* box = findChild<QComboBox*>(QStringLiteral("cbxSelUma"))) box->view()->window()->installEventFilter(this);
}

void TfmDods::BuildSelUMarkNoMenu(QMenu* options) {
  mmSelUMarkNo_ = options->addMenu(Q(u8"優先的に使用する馬印"));
  mmSelUMarkNo_->setObjectName("mmSelUMarkNo");
  connect(mmSelUMarkNo_, &QMenu::aboutToShow, this, [this] { FillSelUMarkNoMenu(); });
  // Filled once now so that the actions exist before the first opening; each later opening
  // rebuilds them from the screen's current state.
  FillSelUMarkNoMenu();
}

void TfmDods::FillSelUMarkNoMenu() {
  mmSelUMarkNo_->clear();
  auto* group = new QActionGroup(mmSelUMarkNo_);
  const auto items = screen_.BuildSelUMarkNo();
  // Mark sets count from 1 and the array from 0: set 8 reads items[7], while SelectUMarkNo and the
  // object name get 8.
  for (int k = 1; k <= 8; ++k) {
    const OddsScreen::UMarkNoItem& it = items[static_cast<size_t>(k - 1)];
    QAction* a = mmSelUMarkNo_->addAction(ToQString(it.caption));
    a->setObjectName(QStringLiteral("mmSelUMarkNo%1").arg(k));
    a->setCheckable(true);
    a->setChecked(it.checked);
    a->setEnabled(it.enabled);
    group->addAction(a);
    // `triggered` comes only from a user's choice, not from setChecked, so rebuilding the menu
    // never selects a mark set by itself.
    connect(a, &QAction::triggered, this, [this, k] { screen_.SelectUMarkNo(k); });
  }
}

// Built once. The entries are fixed, while the check marks of the options are read from the
// settings each time the menu opens.
void TfmDods::BuildTextOutMenu() {
  pmTextOut_ = new QMenu(this);
  pmTextOut_->setObjectName("pmTextOut");
  QAction* title = pmTextOut_->addAction(Q(u8"<< オッズテキスト出力形式選択メニュー >>"));
  // Disabled so that it serves as a heading and cannot be chosen.
  title->setEnabled(false);
  pmTextOut_->addSeparator();
  const auto addEntries = [this](const auto& entries) {
    for (const DodsOutEntry& e : entries) {
      if (e.caption == nullptr) {
        pmTextOut_->addSeparator();
        continue;
      }
      QAction* a = pmTextOut_->addAction(Q(e.caption));
      a->setObjectName(QStringLiteral("pmOddsTextOut%1").arg(e.tag));
      // The tag is copied into the handler, since `e` refers to the loop's entry and only the
      // number is needed later.
      connect(a, &QAction::triggered, this, [this, tag = e.tag] { RunOddsTextOutput(screen_, tag); });
    }
  };
  // An option shows its OddsFileFlag character; a click toggles it and
  // opens the menu again.
  std::vector<std::pair<QAction*, int>> options;
  const auto addOption = [&](const char8_t* caption, const char* name, int pos) {
    QAction* a = pmTextOut_->addAction(Q(caption));
    a->setObjectName(name);
    a->setCheckable(true);
    options.emplace_back(a, pos);
    connect(a, &QAction::triggered, this, [this, pos](bool on) {
      // Written straight into the shared OddsFileFlag, at the position given for this option;
      // aboutToShow reads the same position back.
      Vlm().OddsFile.OddsFileFlag.SetOn(pos, on);
      const QPoint at = pmTextOut_->pos();
      // Reopened from the event loop, once the handling of this click has returned. The menu is
      // the timer's context object, so nothing runs if it is destroyed first.
      QTimer::singleShot(0, pmTextOut_, [menu = pmTextOut_, at] { menu->popup(at); });
    });
  };
  addEntries(kDodsTextEntries);
  pmTextOut_->addSeparator();
  QAction* tanCsv = pmTextOut_->addAction(Q(u8"単勝人気順CSV形式(項目名付)"));
  tanCsv->setObjectName(QStringLiteral("pmOddsTextOut%1").arg(kOutTanCsv));
  connect(tanCsv, &QAction::triggered, this, [this] { RunOddsTextOutput(screen_, kOutTanCsv); });
  addOption(u8"　[設定] 全ての有効な馬印を出力する", "pmOutCsvAllUMark", odds_out_flag::kAllUMarks);
  pmTextOut_->addSeparator();
  addEntries(kDodsCsvEntries);
  pmTextOut_->addSeparator();
  addOption(u8"　[設定] エクセル用CSV形式で出力する(タブ区切り)", "pmCsvForExcel", odds_out_flag::kCsvForExcel);
  addOption(u8"[設定] 出力した内容をクリップボードにもコピーする", "pmAndClipBoardCopy", odds_out_flag::kClipboardCopy);
  pmTextOut_->addSeparator();
  // The time-series entries of the menu's second column.
  for (int kind = 0; kind < 4; ++kind) {
    // `kind` picks the caption, numbers the object name and tells JikeiHtmlOut what to write, so
    // the captions must keep the order that function expects.
    QAction* a = pmTextOut_->addAction(Q(kJikeiHtmlCaptions[kind]));
    a->setObjectName(QStringLiteral("pmJikeiHtmlOut%1").arg(kind));
    connect(a, &QAction::triggered, this, [this, kind] { JikeiHtmlOut(screen_, kind); });
  }
  pmTextOut_->addSeparator();
  for (const JikeiCsvEntry& e : kJikeiCsvEntries) {
    QAction* a = pmTextOut_->addAction(Q(e.caption));
    a->setObjectName(QStringLiteral("pmOddsJikeiOut%1").arg(e.tag));
    connect(a, &QAction::triggered, this, [this, tag = e.tag] { OddsJikeiCsvOut(screen_, tag); });
  }
  addOption(u8"　[設定] 項目名を付加する", "pmJikeiCsvAddTitle", odds_out_flag::kJikeiAddTitle);
  addOption(u8"　[設定] ファイル名を自動的に付ける", "pmJikeiCsvAutoFName", odds_out_flag::kJikeiAutoName);
  pmTextOut_->addSeparator();
  QAction* own = pmTextOut_->addAction(Q(u8"ZELQ仕様CSV形式出力"));
  own->setObjectName("pmCsvOut");
  connect(own, &QAction::triggered, this, [this] { RunOwnOddsCsv(screen_); });
  // The list is captured by copy because the local one ends with this function. An option added
  // after this connect would therefore not have its check mark refreshed.
  connect(pmTextOut_, &QMenu::aboutToShow, this, [options] {
    // setChecked does not emit `triggered`, so showing the stored flags does not write them again
    // or reopen the menu.
    for (const auto& [a, pos] : options) a->setChecked(Vlm().OddsFile.OddsFileFlag.IsOn(pos));
  });
}

void TfmDods::BuildJvRtDataMenu() {
  pmJvRtData_ = new QMenu(this);
  pmJvRtData_->setObjectName("pmJvRtData");
  for (const JvRtMenuItem& item : kJvRtMenu) {
    if (item.caption == nullptr) {
      pmJvRtData_->addSeparator();
      continue;
    }
    QAction* a = pmJvRtData_->addAction(Q(item.caption));
    a->setObjectName(QStringLiteral("pmJvRt%1").arg(item.kind));
    connect(a, &QAction::triggered, this, [this, kind = item.kind] { FetchJvOdds(screen_, kind); });
  }
}

void TfmDods::PopupTextOutput() {
  // Anchored to the main panel when that is showing, otherwise to the grid. The point is mapped to
  // the screen because popup() takes global coordinates; the cast gives both branches one pointer
  // type.
  pmTextOut_->popup((plMain_->isVisible() ? static_cast<QWidget*>(plMain_) : dgDods_)->mapToGlobal(QPoint(20, 40)));
}

void TfmDods::PopupJvRtData() {
  pmJvRtData_->popup(spbLoadJvOdds_->mapToGlobal(spbLoadJvOdds_->rect().bottomLeft()));
}

// Brings the command widgets in line with the screen: the frame's panel flags decide what is
// visible, the screen's fields decide what is checked and written.
void TfmDods::ShowCommandPanels() {
  const OddsPanels& p = screen_.frame().panels;
  const bool card = screen_.FromResults == 0;
  // Only disabled when the view has no such odds, so the button row keeps its shape; the buttons
  // below are hidden instead.
  spbLoadJvOdds_->setEnabled(p.jvOdds);
  spbLoadJvMenu_->setVisible(card);
  spbPmem_->setVisible(card);
  spbUpdateJikeiData_->setVisible(p.jikeiBar || p.jikei);
  plUmaOddsBtn_->setVisible(p.umaOdds);
  // Both conditions are needed: view 14 alone does not show the place buttons unless its frame
  // also has the popularity-list panel.
  pl3TUNinC_->setVisible(screen_.CurrentView == 14 && p.ninkiJun);
  // Exactly the stored place ends up checked: with SanrentanAxisPlace 2, only "２着". This also
  // restores a button that a second click had unchecked. The handlers listen to `clicked`, which
  // setChecked does not emit, so no new layout starts from here.
  for (int n = 0; n < 4; ++n) spb3TUNC_[static_cast<size_t>(n)]->setChecked(n == screen_.SanrentanAxisPlace);
  for (int m = 0; m < 5; ++m) spbUOddsMode_[static_cast<size_t>(m)]->setChecked(m == screen_.UmaOddsMode);
  const OddsScreen::NinkiJunTotals totals = screen_.NinkiJunLabels();
  plNinkiJun_->setVisible(p.ninkiJun && !totals.kumiawase.empty());
  lbKumiawase_->setText(ToQString(totals.kumiawase));
  lbOddsTensu_->setText(ToQString(totals.oddsTensu));
  const std::string sortTitle = screen_.SortTitle();
  lbSortTitle_->setVisible(screen_.frame().gridVisible && !sortTitle.empty());
  lbSortTitle_->setText(ToQString(sortTitle));
  // "各総流し合成オッズ" of the selected horse beside the per-horse view.
  const bool side = p.umaOdds && spbUOddsSide_->isChecked();
  plUmaOdds_->setVisible(side);
  // The totals are asked for only while the label is showing.
  if (side) {
    const OddsScreen::SelUmaTotals t = screen_.ShowSelUmaTotals();
    plUmaOdds_->setText(Q(u8"各総流し合成オッズ  枠連 ") + ToQString(t.wakuren) + Q(u8"  馬連 ") +
                        ToQString(t.umaren) + Q(u8"  馬単1着 ") + ToQString(t.umatanFirst) + Q(u8"  ３連複 ") +
                        ToQString(t.sanrenpuku) + Q(u8"  ３連単1着 ") + ToQString(t.sanrentanFirst));
  }
}

void TfmDods::TimeSeriesFetched(bool showNewest) {
  // Refreshed first, so that the bar's handler below works on the new series.
  plJikeiPanels_->Refresh();
  if (!showNewest) return;
  // The bar at position 0 (the newest snapshot) and its change handler run.
  QScrollBar* bar = plJikeiPanels_->bar();
  // setValue emits valueChanged only on a real change. From 5 it moves to 0 and the handler runs;
  // a bar already at 0 would stay silent, so the signal is then emitted by hand.
  if (bar->value() != 0) {
    bar->setValue(0);
  } else {
    emit bar->valueChanged(0);
  }
}

bool TfmDods::SelUmaDropDown(QObject* watched, QEvent* event) {
  auto* box = findChild<QComboBox*>(QStringLiteral("cbxSelUma"));
  // Only the Show event of the list's own window matters. A box 120 pixels wide then gives its
  // list a minimum of 240; the result is false either way, so the event still reaches the list.
  if (box == nullptr || event->type() != QEvent::Show || watched != box->view()->window()) return false;
  // The drop-down list twice as wide as the box, so the long horse lines fit.
  box->view()->window()->setMinimumWidth(static_cast<int>(std::lround(box->width() * 2.0)));
  return false;
}

// Moves the grid by the row OddsWheelTopRow names for this view; false leaves the event to its
// usual handling.
bool TfmDods::GridWheel(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0) return false;
  // rowAt gives -1 when no row lies at that height, as in an empty grid; the top then counts as
  // row 0.
  const int top = dgDods_->rowAt(0) < 0 ? 0 : dgDods_->rowAt(0);
  const int bottom = dgDods_->rowAt(dgDods_->viewport()->height() - 1);
  // When the rows end above the viewport's lower edge, the last row stands in for the bottom. Rows
  // 10 to 29 in sight give 20; 25 rows scrolled to row 10 with space below give 24 - 10 + 1 = 15.
  const int visible = (bottom < 0 ? dgDods_->rowCount() - 1 : bottom) - top + 1;
  // The title rows scroll with the others in this grid, so none counts as
  // fixed here: the wheel can bring them back.
  const int next = OddsWheelTopRow(screen_.CurrentView, delta < 0 ? 1 : -1, top, visible, dgDods_->rowCount(), 0);
  // A negative row means the wheel is not taken over here, so the grid scrolls in its normal way.
  if (next < 0) return false;
  // At either end the row may not change; the event is still accepted below, so the grid's own
  // scrolling does not step in.
  if (next != top) dgDods_->scrollToItem(dgDods_->item(next, 0), QAbstractItemView::PositionAtTop);
  event->accept();
  return true;
}

}  // namespace zelq
