// The race profit-and-loss search's window, its openers and the main menu's
// "期間指定レース収支検索".
#include "screens/plsearch/ui/plog_window.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "app/ui/help_key.h"
#include "app/ui/wait_window.h"
#include "bets/bets_state.h"
#include "bets/plsearch/plog_cells.h"
#include "bets/plsearch/plog_outputs.h"
#include "bets/summary/psum_settings.h"
#include "foundation/clipboard.h"
#include "foundation/input_dialogs.h"
#include "foundation/refresh_codes.h"
#include "foundation/run_texts.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/ui/list_cell_grid.h"
#include "screens/racelist/ui/dlog_ent_date_r_dialog.h"
#include "userdata/marks_race.h"

namespace zelq {

// The builders append to the body's layout, so their order here is the order on screen, and the
// layout must exist before the first of them. Nothing is read yet; OpenRaces or OpenPeriod does
// that.
TfmPlog::TfmPlog(QWidget* parent) : ScreenWindow("fmPLOG", parent) {
  setWindowTitle(Q(u8"レース収支検索(開発中)"));
  SetHelpContext(this, kPlogHelpContext);
  // Must precede BuildTools, which prints the rate into its label once.
  screen_.BorderRate = PlogBorderRateOf(PsumSettings().WindowFlag.Number(psum_flag::kBorder, 2));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  BuildMenus(body);
  BuildTools(body);
  BuildLimitPanel(body);
  BuildTotals(body);
  stack_ = new QStackedWidget(body);
  model_ = new GridModel(cells_, this);
  dgPlog1_ = NewListCellGrid(stack_, "dgPlog1", model_);
  dgPlog1_->horizontalHeader()->setSectionsClickable(true);
  // The filter sees the grid's key presses before the table handles them, which lets Escape close
  // the window from there.
  dgPlog1_->installEventFilter(this);
  empty_ = new QLabel(body);
  stack_->addWidget(dgPlog1_);
  stack_->addWidget(empty_);
  stack_->setCurrentWidget(empty_);
  layout->addWidget(stack_, 1);
  setWidget(body);
  connect(dgPlog1_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
    // The rows are redrawn only when the screen reports that the click changed something.
    if (screen_.ClickHeader(section)) ShowRows();
  });
  connect(dgPlog1_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { OpenCell(i.row(), i.column()); });
  // setChecked does not emit triggered, so no layout runs here. Begin calls ApplyLayout once the
  // window has its size.
  mmLarge_->setChecked(PsumSettings().WindowFlag.IsOn(psum_flag::kPlogLarge));
  Vlm().receivers().Add(this);
}

TfmPlog::~TfmPlog() {
  // Paired with the Add in the constructor and done first, so that no refresh reaches a window
  // being destroyed.
  Vlm().receivers().Remove(this);
  // The action still exists here, since child objects are deleted later by the base destructor.
  // The setting is stored only at this point, so a second window opened meanwhile starts with the
  // old value.
  PsumSettings().WindowFlag.SetOn(psum_flag::kPlogLarge, mmLarge_->isChecked());
}

void TfmPlog::BuildMenus(QWidget* body) {
  auto* bar = new QMenuBar(body);
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  file->addAction(Q(u8"有効データを別画面で一覧"), this, [this] { mmDispGenteiClick(); });
  file->addAction(Q(u8"券種別的中最高配当一覧"), this, [this] { mmDispHighScoreClick(); });
  file->addAction(Q(u8"テキスト出力"), this, [this] { ShowOutputMenu(); });
  file->addAction(Q(u8"集計値をクリップボードにコピーする"), this, [this] { CopySummary(); });
  file->addSeparator();
  mmGentei_ = file->addAction(Q(u8"レース限定機能を使用する"));
  mmGentei_->setCheckable(true);
  // The menu item and the panel button both lead to SetLimitEnabled, which keeps the two alike.
  connect(mmGentei_, &QAction::triggered, this, [this](bool on) { SetLimitEnabled(on); });
  mmLarge_ = file->addAction(Q(u8"この画面の表以外の文字等をを拡大する"));
  mmLarge_->setCheckable(true);
  connect(mmLarge_, &QAction::triggered, this, [this] { ApplyLayout(); });
  file->addSeparator();
  file->addAction(Q(u8"収支検索を閉じる(&X)"), this, [this] { close(); });
  QMenu* search = bar->addMenu(Q(u8"検索(&S)"));
  search
      ->addAction(Q(u8"単勝購入馬をレース検索で一覧する"), this,
                  [this] { ListBoughtHorses(false); })
      ->setObjectName(QStringLiteral("mmTanList"));
  search
      ->addAction(Q(u8"複勝購入馬をレース検索で一覧する"), this, [this] { ListBoughtHorses(true); })
      ->setObjectName(QStringLiteral("mmFukuList"));
  BuildOutputMenu();
  // Relies on the body's layout being a QVBoxLayout, as the constructor makes it.
  static_cast<QVBoxLayout*>(body->layout())->setMenuBar(bar);
}

void TfmPlog::BuildTools(QWidget* body) {
  auto* tools = new QHBoxLayout;
  // The position in this table is the choice handed to SetTypeChoice, so reordering the captions
  // would change what the buttons select.
  static const char8_t* const kTypes[9] = {u8"全",     u8"単勝", u8"複勝",   u8"枠連",  u8"馬連",
                                           u8"ワイド", u8"馬単", u8"３連複", u8"３連単"};
  for (int k = 0; k < 9; ++k) {
    auto* b = new QToolButton(body);
    b->setText(Q(kTypes[k]));
    b->setObjectName(QStringLiteral("spbTan%1").arg(k));
    b->setCheckable(true);
    // Auto-exclusive buttons of one parent form a group in which one stays down. The race-limit
    // button shares the parent but lacks this setting, so it toggles on its own.
    b->setAutoExclusive(true);
    // A click leaves the keyboard focus where it was, usually on the grid.
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, this, [this, k] { SetTypeChoice(k); });
    typeButtons_[static_cast<size_t>(k)] = b;
    tools->addWidget(b);
  }
  typeButtons_[0]->setChecked(true);
  cbxArea_ = new QComboBox(body);
  cbxArea_->setObjectName(QStringLiteral("cbxArea"));
  cbxArea_->addItem(Q(u8"全"));
  const int areas = Bets().AreaCount();
  // Entry 0 is "all", so area a sits at index a + 1. The second byte runs from 0x60 for the first
  // area to 0x79 for the 26th, where the alphabet ends.
  for (int a = 0; a < areas; ++a) {
    // The full-width letters "Ａ".. follow one another in code page 932.
    const std::string letter{'\x82', static_cast<char>(0x60 + a)};
    cbxArea_->addItem(ToQString(letter));
  }
  // activated comes from the user's choice alone, not from index changes made by code.
  connect(cbxArea_, &QComboBox::activated, this, [this] { AreaChanged(); });
  tools->addWidget(cbxArea_);
  spbGentei_ = new QToolButton(body);
  spbGentei_->setObjectName(QStringLiteral("spbGentei"));
  spbGentei_->setText(Q(u8"レース限定パネル"));
  spbGentei_->setCheckable(true);
  connect(spbGentei_, &QToolButton::clicked, this, [this](bool on) { SetLimitEnabled(on); });
  tools->addWidget(spbGentei_);
  spbPeriod_ = new QPushButton(Q(u8"期間変更"), body);
  spbPeriod_->setObjectName(QStringLiteral("spbPeriod"));
  // Shown by OpenPeriod; a window opened on a list of races has no period to change.
  spbPeriod_->setVisible(false);
  connect(spbPeriod_, &QPushButton::clicked, this, [this] { ChangePeriod(); });
  tools->addWidget(spbPeriod_);
  border_ = new QLabel(
      ToQString(SJ(u8"勝敗ボーダー回収率 : ") + StrFormat("%3d%%", screen_.BorderRate)), body);
  tools->addWidget(border_);
  tools->addStretch(1);
  spbOut_ = new QPushButton(Q(u8"出力"), body);
  spbOut_->setObjectName(QStringLiteral("spbOut"));
  connect(spbOut_, &QPushButton::clicked, this, [this] { ShowOutputMenu(); });
  tools->addWidget(spbOut_);
  auto* exit = new QPushButton(Q(u8"閉じる"), body);
  exit->setObjectName(QStringLiteral("spbExit"));
  exit->setToolTip(Q(u8"収支検索処理を終了する"));
  connect(exit, &QPushButton::clicked, this, [this] { close(); });
  tools->addWidget(exit);
  static_cast<QVBoxLayout*>(body->layout())->addLayout(tools);
}

// Creates a caption and a value label for each total. ShowRows later fills them by position, so
// their order must match screen_.Labels.
void TfmPlog::BuildTotals(QWidget* body) {
  auto* box = new QWidget(body);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(2, 2, 2, 2);
  // Formatting empty totals yields the captions without any data being read.
  const std::vector<PlogTotalLabel> empty = PlogTotalLabels(PlogTotals{});
  for (size_t i = 0; i < empty.size(); ++i) {
    // Six totals go in each pair of columns: total 7 gets row 1, caption column 2 and value column
    // 3.
    const int r = static_cast<int>(i % 6), c = static_cast<int>(i / 6) * 2;
    grid->addWidget(new QLabel(ToQString(empty[i].Caption), box), r, c);
    auto* value = new QLabel(box);
    value->setObjectName(ToQString(empty[i].Caption));
    grid->addWidget(value, r, c + 1);
    totals_.emplace_back(empty[i].Caption, value);
  }
  static_cast<QVBoxLayout*>(body->layout())->addWidget(box);
}

// Looks for the exact caption bytes and returns null when there is no such total.
QLabel* TfmPlog::totalLabel(const std::string& caption) const {
  for (const auto& [name, label] : totals_) {
    if (name == caption) return label;
  }
  return nullptr;
}

// Null outside the shown rows. The row belongs to screen_, so the pointer should not be kept
// across a new load.
const TPlogData* TfmPlog::RowAt(int gridRow) const {
  if (gridRow < 0 || gridRow >= static_cast<int>(screen_.Shown.size())) return nullptr;
  return screen_.Shown[static_cast<size_t>(gridRow)];
}

bool TfmPlog::gridShown() const { return stack_->currentWidget() == dgPlog1_; }

// Runs a reading job under the wait window and hands it a poll function that passes progress text
// on and returns the wait window's answer. Meanwhile reading_ makes OnRefresh ignore layout
// changes, so half-read rows are not drawn. Calls must not be nested, as the inner one would clear
// reading_ for the outer.
template <class Job>
void TfmPlog::WithWait(Job&& job) {
  reading_ = true;
  RunWithWait(this, false, [&](WaitSession& wait) {
    job([&wait](std::string_view text) { return wait.PollWait(text); });
  });
  reading_ = false;
}

// The common start of both openers. The window is laid out, registered and shown before any data
// is read, so a failed opening leaves a visible window for the caller to close.
void TfmPlog::Begin(WindowHistory::NodeId parent) {
  TVLM& v = Vlm();
  resize(std::max(400, v.ClientWidthLimit()), std::max(300, v.ClientHeightLimit()));
  move(ChildLeftDefault(), ChildTopDefault());
  Register(parent, kPlogImage, SJ(u8"レース収支検索"));
  ApplyLayout();
  SetKeys();
  ShowWindow();
}

void TfmPlog::OpenRaces(WindowHistory::NodeId parent, const std::vector<std::string>& races) {
  Begin(parent);
  // The general title given by Begin stays, as a list of races has no period to name.
  WithWait([&](const PlogPoll& poll) { screen_.OpenRaces(races, poll); });
  ShowRows();
}

// On false the window is still open and registered; DispPlogPeriodReq's handler closes it.
bool TfmPlog::OpenPeriod(WindowHistory::NodeId parent, std::string from, std::string to) {
  Begin(parent);
  spbPeriod_->setVisible(true);
  // Decided before the defaults are filled in, since afterwards neither date would be empty. One
  // missing date is enough to ask.
  const bool ask = from.empty() || to.empty();
  // The dialog starts from January 1 of the current year, such as 20240101 for 2024, up to today.
  // A date that was given is kept.
  if (from.empty()) from = StrFormat("%4.4d0101", Shared().CurYear);
  if (to.empty()) to = Shared().Today;
  // The period is asked before the wait window disables the main window.
  if (ask && !AskPeriod(this, &from, &to)) return false;
  bool ok = false;
  WithWait([&](const PlogPoll& poll) { ok = screen_.LoadPeriod(from, to, false, nullptr, poll); });
  if (!ok) return false;
  Rename(screen_.Caption());
  ShowRows();
  return true;
}

void TfmPlog::ChangePeriod() {
  std::string from = screen_.FirstDate, to = screen_.LastDate;
  // Cancelling leaves rows, caption and period untouched.
  if (!AskPeriod(this, &from, &to)) return;
  bool ok = false;
  WithWait([&](const PlogPoll& poll) { ok = screen_.LoadPeriod(from, to, false, nullptr, poll); });
  if (ok) Rename(screen_.Caption());
  // Redrawn even after a failed load, so that the window matches whatever screen_ then holds. The
  // caption changes only on success.
  ShowRows();
}

// The last step of each change to rows, filters or sorting. Totals come first, because the labels
// below read screen_.Labels and screen_.Totals; then the model is reset.
void TfmPlog::ShowRows() {
  screen_.ShowTotals();
  model_->Reset();
  for (size_t i = 0; i < totals_.size() && i < screen_.Labels.size(); ++i) {
    QLabel* label = totals_[i].second;
    const PlogTotalLabel& t = screen_.Labels[i];
    label->setText(ToQString(t.Text));
    // "収　　支" and "回 収 率" take the colour of the profit's sign.
    const bool signed_ = i == 3 || i == 4;
    // The sign alone picks the colour: 12000 paid on a stake of 10000 gives 1, equal sums give 0.
    // Positions 3 and 4 are fixed, so a new total put before them would shift the colouring.
    const int64_t balance = screen_.Totals.Pay - screen_.Totals.Stake;
    label->setStyleSheet(signed_ && !t.Text.empty()
                             ? QStringLiteral("color: %1")
                                   .arg(ToQColor(PlusMinusColor(false, balance > 0   ? 1
                                                                       : balance < 0 ? -1
                                                                                     : 0))
                                            .name())
                             : QString());
  }
  // This looks at Rows, while RowAt looks at Shown. If a filter leaves no row to show, the grid
  // stays up in place of the blank page.
  const bool any = !screen_.Rows.empty();
  stack_->setCurrentWidget(any ? static_cast<QWidget*>(dgPlog1_) : empty_);
  if (any) {
    // A current cell that is still valid is kept; otherwise the first one is taken, so the arrow
    // keys have a start.
    if (!dgPlog1_->currentIndex().isValid()) dgPlog1_->setCurrentIndex(model_->index(0, 0));
    dgPlog1_->setFocus();
  }
}

// The panel's inputs are read first, so that the totals are worked out with the present limits.
void TfmPlog::Retotal() {
  ReadLimit();
  ShowRows();
}

void TfmPlog::SetTypeChoice(int choice) {
  // The nine buttons have the indexes 0 to 8; other values are ignored and do not reach the array.
  if (choice < 0 || choice > 8) return;
  screen_.TypeChoice = choice;
  // Needed when the choice comes from code. setChecked emits no clicked signal, so this does not
  // call itself again.
  typeButtons_[static_cast<size_t>(choice)]->setChecked(true);
  ShowRows();
}

// The single place that switches the limit. It brings flag, button, menu item and panel into line;
// setChecked fires neither clicked nor triggered, so the two controls do not call back.
void TfmPlog::SetLimitEnabled(bool on) {
  screen_.Limit.Enabled = on;
  spbGentei_->setChecked(on);
  mmGentei_->setChecked(on);
  pnlGentei_->setVisible(on);
  Retotal();
}

void TfmPlog::AreaChanged() {
  screen_.AreaChoice = cbxArea_->currentIndex();
  // Unlike a change of bet type, which only redraws, a change of area reads data again and so
  // needs the wait window.
  WithWait([&](const PlogPoll& poll) { screen_.ReloadAreas(poll); });
  ShowRows();
}

void TfmPlog::mmDispGenteiClick() {
  const std::vector<std::string> keys = screen_.CountedKeys();
  if (keys.empty()) {
    Vlm().messenger().Show(SJ(u8"有効なデータがありません."));
    return;
  }
  // Opens a further window of this class on the counted races, placed under this one in the
  // history. The handler refuses an empty list silently, hence the message above.
  Vlm().Screens().Call(OpenPlogRacesReq{keys}, OpenContext{node(), this});
}

// The three mark columns let the user choose a race mark; a double click elsewhere in the row
// opens the race's result.
void TfmPlog::OpenCell(int gridRow, int column) {
  const TPlogData* shown = RowAt(gridRow);
  if (shown == nullptr) return;
  // A copy, because the row is not looked at again after the mark chooser has run.
  const std::string key = shown->RaceKey8;
  if (column >= 4 && column <= 6) {
    // Columns 4, 5 and 6 become the mark kinds 1, 2 and 3.
    const int kind = column - 3;
    const std::string mark = ChooseRaceMark(key, kind, false, false);
    // An empty mark means no choice was made, and the old one stays.
    if (mark.empty()) return;
    screen_.UpdateRaceMark(key, kind, mark);
    // A repaint is enough, as no total is recalculated. The scroll position and current cell stay
    // put.
    dgPlog1_->viewport()->update();
    return;
  }
  // The key's first two digits are the place: "05..." gives 5 and "10..." gives 10. Beyond 1 to 10
  // no result is opened, and a key too short gives 0.
  const int place = key.size() >= 2 ? (key[0] - '0') * 10 + (key[1] - '0') : 0;
  if (place < 1 || place > 10) return;
  Vlm().Screens().Call(DispRaceResultReq{key, shown->Month + shown->Day, {}, {}},
                       OpenContext{node(), this});
}

void TfmPlog::BuildOutputMenu() {
  outMenu_ = new QMenu(this);
  outMenu_->setObjectName(QStringLiteral("pmPlogOut"));
  // Adds an entry and names it, so that it can be found by name, as done below for the title
  // switch.
  const auto item = [this](const char* name, const char8_t* caption, auto act) {
    QAction* a = outMenu_->addAction(Q(caption), this, act);
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  // A checkable entry bound to one settings flag. The flag is captured by value because the
  // handlers outlive this function.
  const auto toggle = [&](const char* name, const char8_t* caption, int flag) {
    QAction* a =
        item(name, caption, [flag](bool on) { PsumSettings().WindowFlag.SetOn(flag, on); });
    a->setCheckable(true);
    // Read again whenever the menu is about to open, so the tick follows changes made elsewhere,
    // for example in another window.
    connect(outMenu_, &QMenu::aboutToShow, a,
            [a, flag] { a->setChecked(PsumSettings().WindowFlag.IsOn(flag)); });
  };
  item("pmPlogOutCCsv1", u8"ユーザー設定CSV形式出力(選択レース)",
       [this] { pmPlogOutCCsvClick(screen_, true); });
  item("pmPlogOutCCsv0", u8"ユーザー設定CSV形式出力(全レース)",
       [this] { pmPlogOutCCsvClick(screen_, false); });
  toggle("pmPlogUserTitle", u8"　[設定] 項目名を付加する", psum_flag::kPlogUserTitle);
  toggle("pmPlogUserTab", u8"　[設定] タブ区切りにする(エクセル貼付け用)", psum_flag::kPlogUserTab);
  item("pmPlogUserItems", u8"　[設定] ユーザー設定CSV形式出力の項目の設定", [this] {
    // When the item choice is confirmed the menu comes back, so the output can be started straight
    // away.
    if (ChoosePlogCsvItems()) ShowOutputMenu();
  });
  outMenu_->addSeparator();
  // In these four calls the first flag selects bet lines instead of race rows, and the second
  // restricts the output to the selected races.
  item("pmPlogOutCsv3", u8"レース収支CSV形式出力(選択レース)",
       [this] { mmPmemOutCSVClick(screen_, false, true); });
  item("pmPlogOutCsv2", u8"レース収支CSV形式出力(全レース)",
       [this] { mmPmemOutCSVClick(screen_, false, false); });
  item("pmPlogOutCsv1", u8"買い目CSV形式出力(選択レース)",
       [this] { mmPmemOutCSVClick(screen_, true, true); });
  item("pmPlogOutCsv0", u8"買い目CSV形式出力(全レース)",
       [this] { mmPmemOutCSVClick(screen_, true, false); });
  toggle("pmPlogCsvTitle", u8"　[設定]　項目名を付加する", psum_flag::kPlogCsvTitle);
  // This switch is stored at once and the menu opens again, so that an
  // output can follow.
  connect(outMenu_->findChild<QAction*>(QStringLiteral("pmPlogCsvTitle")), &QAction::triggered,
          this, [this] {
            // Queued, so that the menu reopens only after the current click has been handled. The
            // flag is stored by then, since toggle's own handler was connected earlier.
            QMetaObject::invokeMethod(
                this, [this] { ShowOutputMenu(); }, Qt::QueuedConnection);
          });
  outMenu_->addSeparator();
  item("pmPlogCopy", u8"集計値をクリップボードにコピーする", [this] { CopySummary(); });
}

void TfmPlog::ShowOutputMenu() {
  if (screen_.Rows.empty()) {
    Vlm().messenger().Show(SJ(u8"データがありません"));
    return;
  }
  // The menu opens below the output button even when called by key or from the menu bar. popup
  // returns at once, without waiting for a choice.
  outMenu_->popup(spbOut_->mapToGlobal(QPoint(0, spbOut_->height())));
}

void TfmPlog::mmDispHighScoreClick() { ShowDataDump(HighScoreText(screen_), SJ(u8"的中最高配当")); }

void TfmPlog::CopySummary() { CopyToClipboard(SummaryText(screen_)); }

void TfmPlog::ListBoughtHorses(bool place) {
  DispRaceListDlogReq req;
  // The flag picks place bets when true and win bets when false.
  req.workData = PlogBoughtHorses(screen_, place);
  if (req.workData.empty()) {
    Vlm().messenger().Show(SJ(u8"有効なデータがありません."));
    return;
  }
  Vlm().Screens().Call(req, OpenContext{node(), this});
}

// Sets fonts and cell sizes from the current settings. It can run repeatedly: at opening, on a
// layout refresh and when the enlarge item is switched.
void TfmPlog::ApplyLayout() {
  TVLM& v = Vlm();
  const int percent = mmLarge_->isChecked() ? GetLargeScalePercent() : 100;
  // Comes before the grid's font, because the grid lies inside widget() and must end with its own
  // size. scale_ starts at 100 and is passed by address, so the scaling state lasts between calls.
  ScaleWidgetFonts(percent, &scale_, {widget()});
  const int unit = std::max(4, v.GridFontSize(0));
  const int size = std::max(6, v.GridFontSize(1));
  dgPlog1_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), size));
  if (auto* d = dynamic_cast<ListCellDelegate*>(dgPlog1_->itemDelegate())) {
    d->uiGothic = MapFont(SJ(u8"MS UI Gothic"), size);
    d->gridBack = ToQColor(GridBgColor(false));
  }
  // Everything below derives from unit: with 8, a row is 18 high.
  dgPlog1_->verticalHeader()->setDefaultSectionSize(2 * unit + 2);
  // Ten characters at unit 8 with a CellSize of 1 make 10 * 8 + 1 + 4 = 85.
  for (int c = 0; c < kPlogColumns; ++c)
    dgPlog1_->setColumnWidth(c, PlogColumnChars(c) * unit + v.MainWindow.CellSize + 4);
  dgPlog1_->viewport()->update();
}

void TfmPlog::OnRefresh(int code, intptr_t) {
  // A layout change arriving during a read is dropped here, not postponed.
  if (code != kRefreshLayout || reading_) return;
  ApplyLayout();
  ShowRows();
}

bool TfmPlog::CanCloseScreen() {
  // No question without rows, so an opening that loaded nothing closes quietly, nor while the
  // whole program is closing.
  if (screen_.Rows.empty() || Shared().Closing) return true;
  return Vlm().messenger().Ask(SJ(u8" レース収支検索を終了しますか？  "), Buttons::kYesNo,
                               Answer::kYes) == Answer::kYes;
}

bool TfmPlog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dgPlog1_ && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const bool keypad = (k->modifiers() & Qt::KeypadModifier) != 0;
    // The keypad's slash closes the window like Escape. The slash of the main keys lacks the
    // keypad modifier and passes through.
    if (k->key() == Qt::Key_Escape || (k->key() == Qt::Key_Slash && keypad)) {
      close();
      return true;
    }
  }
  return ScreenWindow::eventFilter(watched, event);
}

void TfmPlog::SetKeys() {
  ScreenWindow::SetKeys(
      24, KeyLabels({{kKeyF6, u8"別画面"}, {kKeyF7, u8"最高配当"}, {kKeyF8, u8"出力"}, {kKeyF12, u8"閉じる"}}),
      [this](int code) {
        switch (code) {
          case kKeyF6:
            mmDispGenteiClick();
            break;
          case kKeyF7:
            mmDispHighScoreClick();
            break;
          case kKeyF8:
            ShowOutputMenu();
            break;
          // Shift+F8 works although it has no caption in the label list above.
          case kKeyShiftF8:
            CopySummary();
            break;
          case kKeyF12:
            close();
            break;
          default:
            break;
        }
      });
}

namespace {

TfmPlog* NewPlogWindow(const OpenContext& ctx) {
  Vlm().ShowMenuPanel(false);
  return NewChildScreen<TfmPlog>(ctx);
}

}  // namespace

void RegisterPlogScreens(ScreenRegistry& registry) {
  registry.Set<OpenPlogRacesReq>([](const OpenPlogRacesReq& r, const OpenContext& ctx) {
    if (r.races.empty()) return false;
    NewPlogWindow(ctx)->OpenRaces(ctx.parent, r.races);
    return true;
  });
  registry.Set<DispPlogPeriodReq>([](const DispPlogPeriodReq& r, const OpenContext& ctx) {
    TfmPlog* w = NewPlogWindow(ctx);
    // The window must exist before the dates are asked, so a cancelled dialog or a failed load
    // ends with closing it again.
    if (w->OpenPeriod(ctx.parent, r.from, r.to)) return true;
    w->close();
    return false;
  });
  // The request is sent without dates, which makes OpenPeriod ask for both.
  Commands().Add({"mmPlogPeriod", 0, SJ(u8"ファイル(&F)"), SJ(u8"期間指定レース収支検索"), false,
                  false,
                  [](const OpenContext& ctx) { Vlm().Screens().Call(DispPlogPeriodReq{}, ctx); }});
}

}  // namespace zelq
