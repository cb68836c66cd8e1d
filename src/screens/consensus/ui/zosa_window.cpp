/*
 * Shows the betting picks that programs have written to a log file for one race, as a list of
 * programs, a tally by horse and a tally by pair, with a side list of the programs behind the
 * chosen horse or pair. The grids hold no cell text: their delegates draw from the shared state z_
 * and side_, so a change there needs only a repaint through RefreshGrid. OpenRace sets the race,
 * loads the odds and then reads a log; ReadLogFile replaces the programs and rebuilds the tallies.
 * The entries of side_ point into z_.Softs by index, so the two must change together. Picks leave
 * the window as text lines handed to the race's bet memo window, which is opened on request.
 */
#include "screens/consensus/ui/zosa_window.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/output_name_templates.h"
#include "foundation/race_key_text.h"
#include "foundation/refresh_codes.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/file_drops.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/open_text_file.h"
#include "foundation/ui/qt_text.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/sale_rules.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/consensus/zosa_cells.h"
#include "screens/consensus/zosa_settings.h"
#include "screens/matchups/ui/taisen_cell_delegate.h"

namespace zelq {

namespace {

constexpr int kZosaImage = 2;
const char8_t* const kZosaCaption = u8"ZOSA/brisvale";

// Both headers are hidden because row 0 of the grid serves as the heading and is pressed to sort.
// The single starting row is that heading, and for the same reason row counts elsewhere are the
// number of entries plus one. The grid has no parent until a layout or stack takes it.
QTableWidget* ZosaGrid(const char* name, const std::vector<ZosaColumn>& cols) {
  auto* g = new QTableWidget;
  g->setObjectName(name);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setColumnCount(static_cast<int>(cols.size()));
  g->setRowCount(1);
  return g;
}

QSpinBox* ZosaSpin(QWidget* parent, const char* name, int low, int high, int value) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(name);
  // The range comes before the value: a spin box starts with a maximum of 99 and would cut a
  // stored 500 down to that.
  s->setRange(low, high);
  s->setValue(value);
  return s;
}

}  // namespace

// Builds the widgets, connects them and ends with the empty page showing. No race is known yet, so
// z_.Key stays unset until OpenRace.
TfmZosa::TfmZosa(QWidget* parent) : ScreenWindow("fmZosa", parent) {
  setWindowTitle(Q(kZosaCaption));
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  // The body's layout must exist by now, and it must be a QVBoxLayout: BuildMenus casts it to that
  // and adds the menu bar as its first item.
  BuildMenus(body);

  auto* tools = new QHBoxLayout;
  lbDate_ = NamedLabel(body, "lbDate");
  lbMeeting_ = NamedLabel(body, "lbKaisai");
  tools->addWidget(lbDate_);
  tools->addWidget(lbMeeting_);
  cbxZosa_ = new QComboBox(body);
  cbxZosa_->setObjectName("cbxZosa");
  cbxZosa_->setEditable(true);
  cbxZosa_->setMinimumContentsLength(30);
  // The filter goes on the inner line edit, as that is the widget receiving the typed keys;
  // eventFilter compares against the same pointer.
  cbxZosa_->lineEdit()->installEventFilter(this);
  tools->addWidget(cbxZosa_, 1);
  QToolButton* browse = NamedToolButton(body, "spbReadFile", u8"参照");
  connect(browse, &QToolButton::clicked, this, [this] { mmReadFileClick(); });
  tools->addWidget(browse);
  QToolButton* exec = NamedToolButton(body, "spbReadExec", u8"ﾌｧｲﾙ読込実行");
  connect(exec, &QToolButton::clicked, this, [this] {
    const std::string name = FromQString(cbxZosa_->currentText());
    if (!name.empty()) ReadLogFile(name);
  });
  tools->addWidget(exec);
  const char8_t* modes[] = {u8"買い目", u8"オッズ"};
  for (int m = 0; m < 2; ++m) {
    spbDispFocus_[m] = NamedToolButton(body, m == 0 ? "spbDispFocus" : "spbDispOdds", modes[m]);
    spbDispFocus_[m]->setCheckable(true);
    spbDispFocus_[m]->setChecked(m == 0);
    connect(spbDispFocus_[m], &QToolButton::clicked, this, [this, m] { SetDisplayMode(m); });
    tools->addWidget(spbDispFocus_[m]);
  }
  top->addLayout(tools);

  tcZosa_ = new QTabBar(body);
  tcZosa_->setObjectName("tcZosa");
  for (const char8_t* t : {u8"買い目一覧", u8"単勝集計", u8"連勝集計"}) tcZosa_->addTab(Q(t));
  // Connected only after the tabs are added. A tab bar reports a change when its first tab
  // arrives, and the handler would then use pages_ and side_panel_ before they exist.
  connect(tcZosa_, &QTabBar::currentChanged, this, [this](int) {
    for (size_t i = 0; i < modeItems_.size(); ++i)
      modeItems_[i]->setChecked(static_cast<int>(i) == tab());
    ShowTabPanels();
    // Tabs 1 and 2 share side_ and its grid, so the list is built anew on entering either one;
    // otherwise the other tab's programs would stay in it.
    if (tab() == 1) ListSoftsOfWinPick();
    if (tab() == 2) ListSoftsOfPair();
  });
  top->addWidget(tcZosa_);

  auto* middle = new QHBoxLayout;
  // The pages must be added in tab order, because ShowTabPanels uses the tab number as page
  // number. ShowLists and ApplyLayout also reach pages 0 and 2 by position.
  pages_ = new QStackedWidget(body);
  // Tab 0: the programs, with the text shown when there are none.
  auto* softPage = new QStackedWidget;
  dgZosa1_ = ZosaGrid("dgZosa1", ZosaSoftColumns());
  lbNoData_ = new QLabel;
  lbNoData_->setObjectName("lbNoData");
  lbNoData_->setAlignment(Qt::AlignCenter);
  // The text is page 0 and the grid page 1, the numbers ShowLists switches between.
  softPage->addWidget(lbNoData_);
  softPage->addWidget(dgZosa1_);
  pages_->addWidget(softPage);
  dgZosa2_ = ZosaGrid("dgZosa2", ZosaWinColumns());
  pages_->addWidget(dgZosa2_);
  // Tab 2: the marking bar over the pair tally.
  auto* pairPage = new QWidget;
  auto* pairBox = new QVBoxLayout(pairPage);
  pairBox->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QHBoxLayout;
  QToolButton* clear = NamedToolButton(pairPage, "spbClearAllMark", u8"全ｸﾘｱ");
  connect(clear, &QToolButton::clicked, this, [this] { ClearAllMarks(); });
  bar->addWidget(clear);
  bar->addWidget(new QLabel(Q(u8"条件ﾏｰｸ  ｵｯｽﾞ"), pairPage));
  // The stored settings only give the starting values. Later changes in the boxes reach the
  // settings through SaveConditions alone.
  const ZosaState& st = ZosaSettings();
  seOddsLow_ = ZosaSpin(pairPage, "seOddsLow", 0, 9999, st.ZosaOddsLow);
  seOddsHigh_ = ZosaSpin(pairPage, "seOddsHigh", 0, 9999, st.ZosaOddsHigh);
  seSoftCount_ = ZosaSpin(pairPage, "seSoftCount", 0, 9999, st.ZosaSoftCount);
  seFocusCount_ = ZosaSpin(pairPage, "seFocusCount", 1, 153, st.ZosaFocusCount);
  bar->addWidget(seOddsLow_);
  bar->addWidget(new QLabel(Q(u8"～"), pairPage));
  bar->addWidget(seOddsHigh_);
  bar->addWidget(new QLabel(Q(u8"採用数"), pairPage));
  bar->addWidget(seSoftCount_);
  bar->addWidget(new QLabel(Q(u8"最大"), pairPage));
  bar->addWidget(seFocusCount_);
  QToolButton* run = NamedToolButton(pairPage, "spbMarkExec", u8"実行");
  connect(run, &QToolButton::clicked, this, [this] { MarkByConditions(); });
  bar->addWidget(run);
  QToolButton* save = NamedToolButton(pairPage, "spbSaveCond", u8"設定記憶");
  connect(save, &QToolButton::clicked, this, [this] { SaveConditions(); });
  bar->addWidget(save);
  QToolButton* send = NamedToolButton(pairPage, "spbSendMarkFocus", u8"ﾏｰｸ目を送る");
  connect(send, &QToolButton::clicked, this, [this] { SendMarkedPairs(); });
  bar->addWidget(send);
  lbMarkCount_ = NamedLabel(pairPage, "lbMarkCount");
  bar->addWidget(lbMarkCount_);
  bar->addStretch(1);
  pairBox->addLayout(bar);
  dgZosa3_ = ZosaGrid("dgZosa3", ZosaPairColumns());
  pairBox->addWidget(dgZosa3_, 1);
  pages_->addWidget(pairPage);
  middle->addWidget(pages_, 1);
  // The side list of the programs behind a horse or pair.
  side_panel_ = new QWidget(body);
  side_panel_->setObjectName("plSoftList");
  auto* sideBox = new QVBoxLayout(side_panel_);
  sideBox->setContentsMargins(0, 0, 0, 0);
  lbSideTitle_ = NamedLabel(side_panel_, "lbSoftList");
  sideBox->addWidget(lbSideTitle_);
  dgZosa4_ = ZosaGrid("dgZosa4", ZosaSideColumns());
  sideBox->addWidget(dgZosa4_, 1);
  middle->addWidget(side_panel_, 1);
  top->addLayout(middle, 1);

  auto* status = new QHBoxLayout;
  lbSoftCount_ = NamedLabel(body, "StatusBar0");
  lbResult_ = NamedLabel(body, "StatusBar1");
  status->addWidget(lbSoftCount_);
  status->addWidget(lbResult_, 1);
  top->addLayout(status);
  setWidget(body);

  const Color back = GridBgColor(false);
  // Turns a cell function that takes a background colour into one of row and column only. The
  // colour is captured by value, so the delegates keep the one read here.
  const auto paint = [back](auto fn) {
    return [fn, back](int r, int c) { return fn(r, c, back); };
  };
  dgZosa1_->setItemDelegate(new DtaiCellDelegate(
      paint([this](int r, int c, Color b) { return ZosaSoftCell(z_, r, c, b); }), dgZosa1_));
  dgZosa2_->setItemDelegate(new DtaiCellDelegate(
      paint([this](int r, int c, Color b) { return ZosaWinCell(z_, r, c, b); }), dgZosa2_));
  dgZosa3_->setItemDelegate(new DtaiCellDelegate(
      paint([this](int r, int c, Color b) { return ZosaPairCell(z_, r, c, b); }), dgZosa3_));
  dgZosa4_->setItemDelegate(new DtaiCellDelegate(
      paint([this](int r, int c, Color b) { return ZosaSideCell(z_, side_, r, c, b); }), dgZosa4_));
  connect(dgZosa1_, &QTableWidget::cellPressed, this, [this](int r, int c) { SoftPressed(r, c); });
  connect(dgZosa2_, &QTableWidget::cellClicked, this, [this](int, int) { ListSoftsOfWinPick(); });
  // The pair grid needs both signals. The press sorts or toggles a mark first, and the click that
  // follows on release lists the programs of the current row, by then in the new order.
  connect(dgZosa3_, &QTableWidget::cellPressed, this, [this](int r, int c) { PairPressed(r, c); });
  connect(dgZosa3_, &QTableWidget::cellClicked, this, [this](int, int) { ListSoftsOfPair(); });
  connect(dgZosa4_, &QTableWidget::cellDoubleClicked, this,
          [this](int r, int) { SideDoubleClicked(r); });
  dgZosa1_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(dgZosa1_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupSoftMenu(at); });
  for (QTableWidget* g : {dgZosa1_, dgZosa2_, dgZosa3_, dgZosa4_}) g->installEventFilter(this);
  // Only the first of several dropped files is read.
  AcceptFileDrops(this, [this](const std::vector<std::string>& files) {
    if (!files.empty()) ReadLogFile(files.front());
  });
  for (const std::string& name : LoadZosaHistory()) cbxZosa_->addItem(ToQString(name));
  ApplyLayout();
  ShowLists(false, "");
  InstallKeys();
  // Done last, so that a refresh notice can only arrive when the widgets it resizes exist.
  Vlm().receivers().Add(this);
}

TfmZosa::~TfmZosa() {
  // Taken off the list first, so no notice reaches a window that is being destroyed. The combo box
  // is still alive here, since child widgets are deleted later by the base class.
  Vlm().receivers().Remove(this);
  std::vector<std::string> names;
  for (int i = 0; i < cbxZosa_->count(); ++i) names.push_back(FromQString(cbxZosa_->itemText(i)));
  SaveZosaHistory(names);
}

void TfmZosa::BuildMenus(QWidget* body) {
  auto* bar = new QMenuBar(body);
  // Adds an entry and ties its handler to the window, so the connection ends with it. The action
  // is returned for callers that make it checkable or disable it.
  const auto item = [this](QMenu* m, const char* name, const char8_t* text, auto fn) {
    QAction* a = m->addAction(Q(text));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, fn);
    return a;
  };
  QMenu* file = bar->addMenu(Q(u8"ﾌｧｲﾙ(&F)"));
  item(file, "mmReadFile", u8"ﾌｧｲﾙの読み込み(&R)\tF10", [this] { mmReadFileClick(); });
  // The log is read from a file only.
  item(file, "mmReadClip", u8"ｸﾘｯﾌﾟﾎﾞｰﾄﾞからの読み込み\tCtrl+V", [] {})->setEnabled(false);
  item(file, "mmOpenEditor", u8"ﾌｧｲﾙをｴﾃﾞｨﾀで開く\tF2", [this] { DoFunctionKey(2); });
  item(file, "mmReadOdds", u8"ｵｯｽﾞ･結果の再読み込み\tF5", [this] { mmReadOddsClick(); });
  file->addSeparator();
  item(file, "mmClose", u8"ZOSAを閉じる(&X)", [this] { close(); });
  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  const char8_t* tabs[] = {u8"買い目一覧", u8"単勝集計", u8"連勝集計"};
  for (int t = 0; t < 3; ++t) {
    QAction* a = item(view, ("mmDispMode" + std::to_string(t)).c_str(), tabs[t],
                      [this, t] { SelectTab(t); });
    a->setCheckable(true);
    a->setChecked(t == 0);
    // The position in modeItems_ is the tab number; the tab bar's handler relies on that when it
    // moves the check mark.
    modeItems_.push_back(a);
  }
  view->addSeparator();
  QMenu* range = view->addMenu(Q(u8"有効点数の設定"));
  range->setObjectName("mmFoRange");
  const char8_t* counts[] = {u8"１点以内", u8"２点以内", u8"３点以内",
                             u8"４点以内", u8"５点以内", u8"全点"};
  for (int n = 1; n <= 6; ++n) {
    QAction* a = item(range, ("mmFoRange" + std::to_string(n)).c_str(), counts[n - 1],
                      [this, n] { SetValidCount(n); });
    a->setCheckable(true);
    a->setChecked(n == 6);
    // Entry n is stored at n - 1, which is why SetValidCount compares the position plus one: a
    // count of 3 checks rangeItems_[2].
    rangeItems_.push_back(a);
  }
  QMenu* sort = bar->addMenu(Q(u8"ｿｰﾄ(&S)"));
  const char8_t* sorts[] = {u8"ｿﾌﾄ名順",   u8"ｺｰﾄﾞ順",    u8"単勝順",    u8"買い目1順",
                            u8"買い目2順", u8"買い目3順", u8"買い目4順", u8"買い目5順",
                            u8"買い目6順", u8"期待値順",  u8"ｺﾒﾝﾄ順"};
  // The number is the sort column handed to SortSofts, the same that a press on the grid's heading
  // passes. The texts therefore have to follow the column order of the program grid.
  for (int c = 0; c < 11; ++c) {
    QAction* a =
        item(sort, ("mmSort" + std::to_string(c)).c_str(), sorts[c], [this, c] { SortSofts(c); });
    a->setCheckable(true);
    sortItems_.push_back(a);
  }
  sort->addSeparator();
  sortRev_ = item(sort, "mmSortRev", u8"逆順ｿｰﾄ", [this] {
    if (z_.Softs.empty()) return;
    // Only the direction flips here, without a call to SortSofts. A value of 0 shows as checked,
    // and ReadLogFile puts it back to 1.
    z_.SortDirection = z_.SortDirection == 1 ? 0 : 1;
    sortRev_->setChecked(z_.SortDirection == 0);
    RefreshGrid();
  });
  sortRev_->setCheckable(true);
  item(sort, "mmKeySort", u8"キーソート\tF11", [this] { DoFunctionKey(11); });
  static_cast<QVBoxLayout*>(body->layout())->addWidget(bar);
}

// Sizes the grids from the font size the settings give. It runs at construction and again on a
// layout refresh.
void TfmZosa::ApplyLayout() {
  TVLM& v = Vlm();
  const int c = std::max(4, v.GridFontSize(0));
  const auto size = [c](QTableWidget* g, const std::vector<ZosaColumn>& cols) {
    int width = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
      // With c = 8, a column of 10 characters becomes 84 pixels wide and adds 85 to the returned
      // total, one more than its width. The rows become 2 * 8 + 2 = 18 high.
      g->setColumnWidth(static_cast<int>(i), c * cols[i].chars + 4);
      width += c * cols[i].chars + 4 + 1;
    }
    g->verticalHeader()->setDefaultSectionSize(2 * c + 2);
    return width;
  };
  size(dgZosa1_, ZosaSoftColumns());
  // The horse tally gets a fixed width and the pair page only a minimum, so the pair page can grow
  // with the window while the horse tally cannot.
  dgZosa2_->setFixedWidth(size(dgZosa2_, ZosaWinColumns()) + 25);
  pages_->widget(2)->setMinimumWidth(size(dgZosa3_, ZosaPairColumns()) + 29);
  size(dgZosa4_, ZosaSideColumns());
}

void TfmZosa::OpenRace(const std::string& key, const std::string& month, uint8_t classByte,
                       int runners, const std::string& day, WindowHistory::NodeId parent) {
  setWindowTitle(Q(kZosaCaption));
  parent_ = parent;
  Register(parent, kZosaImage, detail::SjisFromU8(kZosaCaption));
  // All the race fields must be filled before mmReadOddsClick below, which does nothing on an
  // empty key and passes the month, day, class and runners on to the loader.
  z_.Key = key;
  z_.Month = month;
  z_.Day = day;
  z_.Runners = runners;
  z_.ClassByte = classByte;
  z_.UmarenSold = IsUmarenSold(key, runners);
  mmReadOddsClick();
  dgZosa2_->setRowCount(runners + 1);
  // Each pair of runners has one row, plus the heading: 18 runners give 18 * 17 / 2 + 1 = 154
  // rows.
  dgZosa3_->setRowCount(runners * (runners - 1) / 2 + 1);
  lbDate_->setText(ToQString(z_.DateLabel()));
  lbMeeting_->setText(ToQString(z_.MeetingLabel()));
  ShowWindow();
  cbxZosa_->setEditText(QString());
  // Without any remembered file the user is asked for one; if none is chosen, the empty page
  // stays. Otherwise the first name in the list is read at once.
  if (cbxZosa_->count() == 0) {
    mmReadFileClick();
  } else {
    cbxZosa_->setCurrentIndex(0);
    ReadLogFile(FromQString(cbxZosa_->itemText(0)));
  }
}

void TfmZosa::mmReadOddsClick() {
  if (z_.Key.empty()) return;
  LoadRaceOdds(z_.Key, z_.Month + z_.Day, z_.Odds, RaceAttributes{0, ' ', z_.ClassByte},
               z_.Runners);
  lbResult_->setText(ToQString(z_.ResultText()));
  // Computed here from the fresh odds and again in ReadLogFile from fresh programs, so the order
  // in which the two are loaded does not matter.
  z_.ComputeSyntheticOdds();
  RefreshGrid();
}

void TfmZosa::mmReadFileClick() {
  const std::string name = SelectFile(0, SJ(u8"WARS形式買い目ログファイル選択"), false);
  if (!name.empty()) ReadLogFile(name);
}

void TfmZosa::ReadLogFile(const std::string& name) {
  // Both are cleared together, as the entries of side_ are indexes into z_.Softs and would point
  // at nothing.
  z_.Softs.clear();
  side_.clear();
  // The name may be a template, which is filled in here with the race key and date.
  const std::string file = OutputFileNameTemplate(name, z_.Key, z_.Month + z_.Day, 0, 0);
  const ZosaLog log = ReadZosaLog(file, z_.Key, z_.Month, z_.Day);
  if (!log.opened) {
    Vlm().messenger().Show(SJ(u8"ファイルを開けません [") + file + "]");
    ShowLists(false, SJ(u8"ファイルが見つかりません  [") + file + "]");
    ShowSoftCount();
    return;
  }
  // The name goes into the history as it was given, before the race is filled in, so that it can
  // serve for another race too. A file that failed to open never gets this far.
  ComboMruPush(cbxZosa_, name);
  setWindowTitle(ToQString(detail::SjisFromU8(kZosaCaption) + " [" + file + "]"));
  z_.Softs = log.softs;
  // Column -1 matches no sort entry, so RefreshGrid clears all their check marks: the programs
  // stand in the order they were read.
  z_.SortColumn = -1;
  z_.SortDirection = 1;
  if (z_.Softs.empty()) {
    // Tallied even without programs, so that the pairs are worked out from the now empty list.
    z_.TallyPairs();
    ShowLists(false, SJ(u8"データがありません  [") + file + "]");
  } else {
    dgZosa1_->setRowCount(static_cast<int>(z_.Softs.size()) + 1);
    z_.ComputeSyntheticOdds();
    z_.TallyWin();
    z_.TallyPairs();
    // The tab has not changed, so the tab bar's handler will not rebuild the side list. This has
    // to follow the tallies, because ListSoftsOfPair reads z_.Pairs.
    if (tab() == 1) ListSoftsOfWinPick();
    if (tab() == 2) ListSoftsOfPair();
    ShowLists(true, "");
    // Must come after ShowLists(true), since FocusGrid returns at once while listsShown_ is false.
    FocusGrid();
  }
  ShowMarkCount();
  RefreshGrid();
  ShowSoftCount();
}

void TfmZosa::ShowLists(bool shown, const std::string& behind) {
  listsShown_ = shown;
  lbNoData_->setText(ToQString(behind));
  auto* softPage = static_cast<QStackedWidget*>(pages_->widget(0));
  softPage->setCurrentIndex(shown ? 1 : 0);
  ShowTabPanels();
}

int TfmZosa::tab() const { return tcZosa_->currentIndex(); }

// Goes through the tab bar, so its change handler updates the menu, pages and side list. Selecting
// the tab already shown triggers nothing.
void TfmZosa::SelectTab(int t) { tcZosa_->setCurrentIndex(t); }

void TfmZosa::ShowTabPanels() {
  // Without programs only the text behind the lists shows.
  pages_->setCurrentIndex(listsShown_ ? tab() : 0);
  // The side list needs three things: loaded programs, one of the tally tabs and at least one
  // entry.
  side_panel_->setVisible(listsShown_ && tab() > 0 && !side_.empty());
}

void TfmZosa::RefreshGrid() {
  for (QTableWidget* g : {dgZosa1_, dgZosa2_, dgZosa3_, dgZosa4_}) g->viewport()->update();
  for (size_t i = 0; i < sortItems_.size(); ++i)
    sortItems_[i]->setChecked(static_cast<int>(i) == z_.SortColumn);
  if (sortRev_ != nullptr) sortRev_->setChecked(z_.SortDirection == 0);
}

void TfmZosa::FocusGrid() {
  if (!listsShown_) return;
  if (tab() == 0) dgZosa1_->setFocus();
  // Focus already in the side list stays there, so a reload does not pull the user out of it.
  if (tab() == 1 && !dgZosa4_->hasFocus()) dgZosa2_->setFocus();
  if (tab() == 2 && !dgZosa4_->hasFocus()) dgZosa3_->setFocus();
}

void TfmZosa::ShowSoftCount() {
  lbSoftCount_->setText(ToQString(SJ(u8"ｿﾌﾄ数 ") + std::to_string(z_.Softs.size()) + SJ(u8" 件")));
}

void TfmZosa::ShowMarkCount() {
  lbMarkCount_->setText(ToQString(SJ(u8"ﾏｰｸ数 : ") + std::to_string(z_.MarkCount())));
}

void TfmZosa::SetDisplayMode(int mode) {
  // Anything other than 1 counts as mode 0.
  z_.DisplayMode = mode == 1 ? 1 : 0;
  // Both buttons are set each time. A click on the one already down has just released it, and this
  // presses it again, so exactly one stays down.
  for (int m = 0; m < 2; ++m) spbDispFocus_[m]->setChecked(m == z_.DisplayMode);
  RefreshGrid();
}

void TfmZosa::SetValidCount(int count) {
  for (size_t i = 0; i < rangeItems_.size(); ++i)
    rangeItems_[i]->setChecked(static_cast<int>(i) + 1 == count);
  z_.SetValidCount(count);
  ShowMarkCount();
  RefreshGrid();
}

void TfmZosa::SortSofts(int column) {
  if (z_.Softs.empty()) return;
  z_.SortSofts(column);
  RefreshGrid();
  ShowSoftCount();
}

void TfmZosa::SortPairs(int column) {
  z_.SortPairs(column);
  RefreshGrid();
}

void TfmZosa::SoftPressed(int row, int col) {
  if (z_.Softs.empty()) return;
  if (row == 0) SortSofts(col);
}

void TfmZosa::PairPressed(int row, int col) {
  if (z_.PairRows <= 0) return;
  // The heading sorts from column 1 on, and column 0 below it toggles a mark. The corner cell does
  // neither.
  if (row == 0 && col > 0) {
    SortPairs(col);
  } else if (row > 0 && col == 0) {
    TogglePairMarkOfRow(row);
  }
}

void TfmZosa::TogglePairMarkOfRow(int row) {
  // The row is first turned into an index into z_.Pairs, so the mark belongs to the pair and not
  // to its place in the sorted grid.
  z_.TogglePairMark(z_.PairIndexOfRow(row));
  ShowMarkCount();
  RefreshGrid();
}

void TfmZosa::ClearAllMarks() {
  z_.ClearMarks();
  ShowMarkCount();
  RefreshGrid();
}

void TfmZosa::MarkByConditions() {
  // Takes the values as they stand in the boxes, whether or not they have been stored.
  z_.MarkByConditions(seOddsLow_->value(), seOddsHigh_->value(), seSoftCount_->value(),
                      seFocusCount_->value());
  ShowMarkCount();
  RefreshGrid();
}

void TfmZosa::SaveConditions() {
  ZosaState& st = ZosaSettings();
  st.ZosaOddsLow = seOddsLow_->value();
  st.ZosaOddsHigh = seOddsHigh_->value();
  st.ZosaSoftCount = seSoftCount_->value();
  st.ZosaFocusCount = seFocusCount_->value();
}

// The caller must have filled side_ already: the row count and the panel's visibility both follow
// from it.
void TfmZosa::ShowSide(const std::string& title) {
  lbSideTitle_->setText(ToQString(title));
  dgZosa4_->setRowCount(static_cast<int>(side_.size()) + 1);
  ShowTabPanels();
  dgZosa4_->viewport()->update();
}

void TfmZosa::ListSoftsOfWinPick() {
  // The current row is -1 when no cell is chosen and 0 on the heading; both fall back to the first
  // horse.
  const int h = std::max(1, dgZosa2_->currentRow());
  side_ = z_.SoftsOfWinPick(h);
  ShowSide(z_.WinSideTitle(h, side_.size()));
}

void TfmZosa::ListSoftsOfPair() {
  const int r = z_.PairIndexOfRow(std::max(1, dgZosa3_->currentRow()));
  // A negative index means the row has no pair. The chosen horses then become 0 and z_.Pairs is
  // not touched.
  z_.ChosenA = r >= 0 ? z_.Pairs[r].Horse1 : 0;
  z_.ChosenB = r >= 0 ? z_.Pairs[r].Horse2 : 0;
  side_ = z_.SoftsOfPair(z_.ChosenA, z_.ChosenB);
  ShowSide(z_.PairSideTitle(side_.size()));
}

void TfmZosa::SideDoubleClicked(int row) {
  // Row 0 is the heading, so row r shows side_[r - 1]; anything outside 1 to the list's size is
  // ignored.
  if (row < 1 || row > static_cast<int>(side_.size())) return;
  const ZosaSoft& s = z_.Softs[side_[row - 1].soft];
  // Looks for the program by walking the rows as displayed, because sorting separates a row number
  // from the index in z_.Softs. The first row with the same name and code wins.
  for (int r = 1; r <= static_cast<int>(z_.Softs.size()); ++r) {
    const ZosaSoft& t = z_.Softs[z_.SoftIndexOfRow(r)];
    if (t.SoftName == s.SoftName && t.SoftCode == s.SoftCode) {
      // The tab changes first, so the program grid is on show when it takes the focus.
      SelectTab(0);
      dgZosa1_->setCurrentCell(r, 0);
      dgZosa1_->setFocus();
      return;
    }
  }
}

void TfmZosa::PopupSoftMenu(const QPoint& at) {
  auto* menu = new QMenu(this);
  menu->setObjectName("pmZosa");
  // A new menu is made for each request and deletes itself on closing. It has to live on the heap,
  // as popup returns while the menu is still open.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  AddNamedItem(menu, "pmSendToPmem", Q(u8"買い目画面に取り込む\tF6"), [this] { DoFunctionKey(6); });
  AddNamedItem(menu, "pmClipLine", Q(u8"WARS形式で1行ｸﾘｯﾌﾟする"), [this] {
    // The row is read when the entry is chosen, not when the menu opens. Row 0 and the -1 of no
    // current cell are refused before anything is copied.
    const int row = dgZosa1_->currentRow();
    const int i = z_.SoftIndexOfRow(row);
    if (row >= 1 && i >= 0) CopyToClipboard(ZosaSoftLineText(z_.RaceNumber(), z_.Softs[i]));
  });
  menu->addSeparator();
  AddNamedItem(menu, "pmClose", Q(u8"ZOSAを閉じる"), [this] { close(); });
  // For a table the requested position is relative to its viewport, so the viewport does the
  // mapping to the screen.
  menu->popup(dgZosa1_->viewport()->mapToGlobal(at));
}

void TfmZosa::SendSoftToBetMemo(int row) {
  const int i = z_.SoftIndexOfRow(row);
  // The heading and a missing current row send nothing.
  if (row < 1 || i < 0) return;
  SendToBetMemo(ZosaSoftLineText(z_.RaceNumber(), z_.Softs[i]));
}

void TfmZosa::SendMarkedPairs() {
  bool more = false;
  const std::string text = z_.MarkedPairsText(&more);
  if (text.empty()) {
    Vlm().messenger().Show(SJ(u8"送る買い目をマークして下さい"));
    return;
  }
  // A notice only: the text is still sent after it.
  if (more) Vlm().messenger().Show(SJ(u8"最大上位30点目までしか送れません"));
  SendToBetMemo(text);
}

void TfmZosa::SendToBetMemo(const std::string& text) {
  // The memo is recognised by the start of its window title. The bracket closes the race part, so
  // a title whose race text merely begins the same way does not match.
  const QString prefix = ToQString(SJ(u8"買い目・") + RaceKeyText(z_.Key, 4) + "(");
  const auto find = [this, &prefix]() -> QMdiSubWindow* {
    QMdiArea* area = mdiArea();
    if (area == nullptr) return nullptr;
    for (QMdiSubWindow* w : area->subWindowList()) {
      if (w->windowTitle().startsWith(prefix)) return w;
    }
    return nullptr;
  };
  QMdiSubWindow* memo = find();
  if (memo == nullptr) {
    if (Vlm().messenger().Ask(
            SJ(u8"該当する買い目画面が開かれていません\r\nここで開きますか？ ")) != Answer::kYes)
      return;
    DispBetMemoReq req{nullptr, z_.Key, z_.Month, z_.Day, z_.Runners};
    req.raceCond = z_.ClassByte;
    Vlm().Screens().Call(req, OpenContext{parent_, parentWidget()});
    // The title is searched again instead of relying on the request, since opening can fail or be
    // declined. Only a window that really exists now is used.
    memo = find();
    if (memo == nullptr) {
      Vlm().messenger().Show(SJ(u8"該当する買い目画面を開けませんでした"));
      return;
    }
  }
  if (QMdiArea* area = mdiArea()) area->setActiveSubWindow(memo);
  // The memo takes the line through its choice "買い目取り込み選択".
  lastSent_ = text;
  // The cast yields null when the matching title belongs to another kind of window, and nothing is
  // handed over then.
  if (auto* pmem = qobject_cast<TfmPmem*>(memo)) pmem->AcceptWarsLines({text});
}

// Menu entries, the key bar and the event filter all end up here, so a key and its menu entry
// cannot drift apart.
void TfmZosa::DoFunctionKey(int code) {
  switch (code) {
    case kKeyF2: {
      const std::string name = FromQString(cbxZosa_->currentText());
      // Expands the name just as ReadLogFile does, so the editor opens the file that would be read
      // for this race.
      if (!name.empty()) OpenTextFile(OutputFileNameTemplate(name, z_.Key, z_.Month + z_.Day, 0, 0));
      break;
    }
    case kKeyF5:
      mmReadOddsClick();
      break;
    case kKeyF6:
      if (tab() == 0) SendSoftToBetMemo(dgZosa1_->currentRow());
      break;
    case kKeyF10:
      mmReadFileClick();
      break;
    case kKeyF11:
      // With no current cell the column is -1, and the program list then sorts by column 0. The
      // pair list starts at 1, because its column 0 is for the marks.
      if (listsShown_ && tab() == 0) SortSofts(std::max(0, dgZosa1_->currentColumn()));
      if (listsShown_ && tab() == 2) SortPairs(std::max(1, dgZosa3_->currentColumn()));
      break;
    case kKeyF12:
      close();
      break;
    default:
      break;
  }
}

void TfmZosa::InstallKeys() {
  SetKeys(12,
          KeyLabels({{2, u8"エディタ"},
                     {5, u8"オッズ読"},
                     {6, u8"買い目へ"},
                     {10, u8"ﾌｧｲﾙ読"},
                     {11, u8"ソート"},
                     {12, u8"閉じる"}}),
          [this](int code) { DoFunctionKey(code); });
}

bool TfmZosa::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cbxZosa_->lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      const std::string name = FromQString(cbxZosa_->currentText());
      if (!name.empty()) ReadLogFile(name);
      // Enter stops here even when the name is empty, so it does not go on to the line edit.
      return true;
    }
  }
  // This test does not look at the watched widget, so Insert switches the display from the file
  // name box as well as from the grids.
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Insert) {
    SetDisplayMode(z_.DisplayMode == 0 ? 1 : 0);
    return true;
  }
  ChildWindowKeys keys;
  keys.functionKey = [this](int code) { DoFunctionKey(code); };
  keys.close = [this] { close(); };
  // Adding 3 keeps the sum from going negative and the tabs wrap: from tab 0 a step of -1 gives (0
  // - 1 + 3) % 3 = 2.
  keys.stepTab = [this](int step) { SelectTab((tab() + step + 3) % 3); };
  // The line edit is left out, so the shared window keys do not take keystrokes away from typing a
  // file name.
  if (watched != cbxZosa_->lineEdit() && FilterChildWindowKey(event, keys)) return true;
  return ScreenWindow::eventFilter(watched, event);
}

void TfmZosa::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) {
    ApplyLayout();
    RefreshGrid();
  }
}

void RegisterZosaScreens(ScreenRegistry& registry) {
  registry.Set<DispZosaReq>([](const DispZosaReq& r, const OpenContext& ctx) {
    // A race key shorter than eight characters is refused before any window is created.
    if (r.raceKey.size() < 8) return false;
    auto* w = NewChildScreen<TfmZosa>(ctx);
    w->OpenRace(r.raceKey, r.month, r.classCode, r.runners, r.day, ctx.parent);
    return true;
  });
}

}  // namespace zelq
