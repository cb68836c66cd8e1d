// The trade-price list's window: the panel of its mode, the filters, the
// tabs, the grid, the menus and keys, and the commands that open it.
#include "screens/extras/trade_prices/ui/seri_window.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "foundation/input_dialogs.h"
#include "foundation/messages.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/vga_colors.h"
#include "screens/extras/trade_prices/seri_sale_list.h"
#include "screens/extras/trade_prices/seri_commands.h"
#include "screens/extras/trade_prices/seri_settings.h"
#include "screens/extras/trade_prices/ui/seri_slist_window.h"
#include "screens/lists/ui/list_cell_grid.h"
#include "screens/pedigree/offspring/dsnk_columns.h"

namespace zelq {

namespace {

constexpr int kSeriImage = 4;  // its picture in the window history

}  // namespace

// Builds the menus, panels, tabs, grid and status line first, and only then connects signals and
// applies the layout. ApplyLayout ends in Refresh, which uses the menu actions, the buttons, the
// grid and the labels, so these must exist by then.
TfmSeri::TfmSeri(QWidget* parent) : ScreenWindow("fmSERI", parent) {
  setWindowTitle(Q(u8"市場取引価格一覧"));
  const FlagString& flags = SeriSettings().WindowFlag;
  csvTitle_ = flags.IsOn(seri_flag::kCsvTitle);
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* bar = new QMenuBar(body);
  BuildMenus(bar);
  layout->setMenuBar(bar);
  top_ = new QWidget(body);
  auto* topLayout = new QVBoxLayout(top_);
  topLayout->setContentsMargins(0, 0, 0, 0);
  auto* guide = new QWidget(top_);
  guide->setObjectName(QStringLiteral("plGuide"));
  BuildGuide(guide);
  topLayout->addWidget(guide);
  BuildPanels(top_);
  layout->addWidget(top_);
  tcSeri_ = new QTabBar(body);
  tcSeri_->setObjectName(QStringLiteral("tcSeri"));
  tcSeri_->setFocusPolicy(Qt::NoFocus);
  for (int t = 0; t < kSeriTabCount; ++t) tcSeri_->addTab(ToQString(SeriList::TabTitle(t)));
  layout->addWidget(tcSeri_);
  stack_ = new QStackedWidget(body);
  model_ = new GridModel(grid_, this);
  dgSeri_ = NewListCellGrid(stack_, "dgSeri", model_);
  dgSeri_->horizontalHeader()->setSectionsClickable(true);
  dgSeri_->installEventFilter(this);
  empty_ = NoDataLabel(stack_, Q(u8"該当するデータがありません"));
  stack_->addWidget(dgSeri_);
  stack_->addWidget(empty_);
  layout->addWidget(stack_, 1);
  auto* status = new QHBoxLayout;
  plStbSeri0_ = NamedLabel(body, "plStbSeri0");
  plStbSeri1_ = NamedLabel(body, "plStbSeri1");
  status->addWidget(plStbSeri0_);
  status->addWidget(plStbSeri1_, 1);
  layout->addLayout(status);
  setWidget(body);

  // Connected after the tabs are added, because a QTabBar reports a change of current tab when it
  // gets its first one, and ChangeTab would run on a half-built window.
  connect(tcSeri_, &QTabBar::currentChanged, this, [this](int t) { ChangeTab(t); });
  connect(dgSeri_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
    // A press of another button, such as the right one, does not sort; a press reported with no
    // button down is let through.
    if ((QApplication::mouseButtons() & Qt::LeftButton) != 0 ||
        QApplication::mouseButtons() == Qt::NoButton)
      SortByColumn(list_.ColumnId(section));
  });
  connect(dgSeri_, &QTableView::doubleClicked, this, [this](const QModelIndex&) {
    pressedRow_ = CurrentGridRow();
    OpenCurrent();
  });
  connect(dgSeri_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex i = dgSeri_->indexAt(at);
    // The row under the pointer becomes current before the menu opens, so the two agree.
    if (i.isValid()) dgSeri_->setCurrentIndex(i);
    if (QMenu* menu = BuildPopup()) menu->popup(dgSeri_->viewport()->mapToGlobal(at));
  });
  dgSeri_->viewport()->installEventFilter(this);
  list_.SelectTabColumns();
  list_.SortColumn = -1;
  lbPriceRange_->setText(ToQString(list_.PriceRangeLabel()));
  ApplyLayout();
  // Registered last, when OnRefresh has a complete window to work on. The destructor removes it
  // again, so that no refresh goes to a destroyed window.
  Vlm().receivers().Add(this);
}

TfmSeri::~TfmSeri() {
  Vlm().receivers().Remove(this);
  SaveFlags();
}

void TfmSeri::closeEvent(QCloseEvent* event) {
  SaveFlags();
  ScreenWindow::closeEvent(event);
}

// The opening steps common to the three modes. Mode is set before the layout is applied, because
// Refresh reads it to enable the sale buttons. No rows are loaded here; the OpenBy methods do that
// afterwards.
void TfmSeri::Start(WindowHistory::NodeId parent, int mode, const char8_t* caption) {
  TVLM& v = Vlm();
  resize(std::max(400, v.ClientWidthLimit()), std::max(300, v.ClientHeightLimit()));
  move(ChildLeftDefault(), ChildTopDefault());
  list_.Mode = mode;
  Register(parent, kSeriImage, detail::SjisFromU8(caption));
  // The two load commands belong to the yearly list and are hidden in the other modes.
  if (mode != kSeriByYear) {
    mmLoadAllData_->setVisible(false);
    mmLoadByAge_->setVisible(false);
  }
  list_.SelectTabColumns();
  ApplyLayout();
  list_.SortColumn = 0;
  SetKeys();
  ShowWindow();
}

void TfmSeri::OpenByYear(WindowHistory::NodeId parent) {
  // Without a year there is nothing to load, so the window closes before Start registers it in the
  // history.
  if (cbxYear_->count() == 0) {
    Vlm().messenger().Show(SJ(u8"コンピュータの日付が異常の可能性があります"));
    close();
    return;
  }
  plSelYear_->show();
  Start(parent, kSeriByYear, u8"市場取引価格・年別一覧");
  {
    // Blocked so that choosing the first year starts nothing by itself; the load follows
    // explicitly.
    const QSignalBlocker block(cbxYear_);
    cbxYear_->setCurrentIndex(0);
  }
  LoadSelectedYear();
  // The list is loaded once before the question about missing data is asked, and a second time
  // only if a download was run.
  if (CheckSaleData()) LoadSelectedYear();
}

void TfmSeri::OpenByMarket(WindowHistory::NodeId parent) {
  plSelSale_->show();
  Start(parent, kSeriByMarket, u8"市場取引価格・市場別一覧");
  stack_->setCurrentWidget(empty_);
  // The answer is not needed here: nothing is loaded yet, and the picker opens either way.
  // Cancelling the picker leaves the empty panel in place.
  CheckSaleData();
  spbOtherSaleClick();
}

void TfmSeri::OpenByGeneration(WindowHistory::NodeId parent) {
  plSelAge_->show();
  Start(parent, kSeriByGeneration, u8"市場取引価格・世代別一覧");
  stack_->setCurrentWidget(empty_);
  // The first view covers two-year-olds only; SetAgeRange widens it later.
  list_.AgeLow = 2;
  list_.AgeHigh = 2;
  LoadAgeRange();
  if (CheckSaleData()) LoadAgeRange();
}

void TfmSeri::LoadAgeRange() {
  const int year = Vlm().CurYear;
  lbAgeRange_->setText(ToQString(list_.AgeRangeLabel(year)));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The highest age gives the earliest birth year: in 2005 the ages 2 to 3 load the births of 2002
  // to 2003.
  list_.LoadGenerations(year - list_.AgeHigh, year - list_.AgeLow, year);
  QApplication::restoreOverrideCursor();
  Refresh();
}

void TfmSeri::LoadSelectedYear() {
  const int year = cbxYear_->currentText().left(4).toInt();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The empty market code asks for the sales of the year without naming one market; LoadMarket
  // passes a code here.
  list_.LoadSaleYear(year, {}, Vlm().CurYear);
  QApplication::restoreOverrideCursor();
  Refresh();
}

// The heading is built from MarketName and OrganiserName, so a caller that changes the sale must
// set both in `list_` first.
void TfmSeri::LoadMarket(int year, const std::string& code) {
  list_.Mode = kSeriByMarket;
  lbSaleName_->setText(
      ToQString(StrFormat("%s%4d%s", SJ(u8"　").c_str(), year, SJ(u8"年 【").c_str()) +
                list_.MarketName + SJ(u8"】 ") + list_.OrganiserName + SJ(u8"　")));
  lbSaleName_->adjustSize();
  lbSaleName_->setMinimumHeight(lbSaleName_->sizeHint().height() + 8);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list_.LoadSaleYear(year, code, Vlm().CurYear);
  QApplication::restoreOverrideCursor();
  Refresh();
}

void TfmSeri::spbOtherSaleClick() {
  // The picker opens on the year of the sale now shown. A cancel returns an empty line and leaves
  // the present rows alone.
  const std::string line = RunSaleListPicker(list_.SaleYear, mmLarge_->isChecked(), this);
  if (line.empty()) return;
  const ChosenSale sale = ParseSaleLine(line);
  list_.MarketName = sale.marketName;
  list_.OrganiserName = sale.organiser;
  LoadMarket(sale.year, sale.marketCode);
}

// True tells the caller to load again. It is false when data is present, when the question is not
// answered with yes, and when JV-Link is not recognised.
bool TfmSeri::CheckSaleData() {
  if (SeriList::SaleDataPresent()) return false;
  const Answer a = Vlm().messenger().Ask(
      SJ(u8"競走馬市場取引価格データが未登録か、不足しています.\r\n\r\n　　Data "
         u8"Labからデータをダウンロードしますか？"
         u8"\r\n\r\nダウンロード・登録には数分程度時間がかかる場合があります."));
  return a == Answer::kYes && DownloadSaleData();
}

// Runs the registration screen for the sale data with the main window minimised and disabled, then
// gives the window back its former state. True means that the registration was called, not that it
// brought any data.
bool TfmSeri::DownloadSaleData() {
  TVLM& v = Vlm();
  if (!v.JvLinkRecognised) {
    v.ShowJvLinkMissing();
    return false;
  }
  QWidget* main = WorkspaceOrMain(this) != nullptr ? WorkspaceOrMain(this)->window() : nullptr;
  const Qt::WindowStates state = main != nullptr ? main->windowState() : Qt::WindowNoState;
  if (main != nullptr) {
    main->setWindowState(state | Qt::WindowMinimized);
    main->setEnabled(false);
  }
  const DateTime now = v.clock().Now();
  JvRegistrationReq req;
  // The per-kind rebuild that asks no deletion question: the older open
  // option before August 2008.
  req.mode = now.year < 2008 || (now.year == 2008 && now.month < 8) ? 6 : 5;
  req.sale = true;
  v.Screens().Call(req, OpenContext{node(), main});
  if (main != nullptr) {
    main->setEnabled(true);
    main->setWindowState(state);
  }
  return true;
}

void TfmSeri::ApplyFilter() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list_.ApplyFilter();
  QApplication::restoreOverrideCursor();
  Refresh();
}

// Only the order changes, so the model is reset and the status texts are renewed without the full
// Refresh. After a stopped sort the status text is built from a SortColumn of -1.
void TfmSeri::SortByColumn(int id) {
  if (id < 0 || list_.ShownCount() == 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // SortRows handles messages while it builds its keys. With the window disabled, a click in that
  // time cannot start a second sort or a load on the same rows.
  setEnabled(false);
  list_.SortByColumn(id);
  setEnabled(true);
  QApplication::restoreOverrideCursor();
  model_->Reset();
  UpdateStatusTexts();
}

void TfmSeri::SetPriceRange() {
  // The dialog works on copies, so a cancel leaves the filter as it was.
  int low = list_.PriceLow, high = list_.PriceHigh;
  if (!InputRangeEx(low, high, 0, 9999999, 0, "%1d",
                    SJ(u8"取引価格の範囲を指定して下さい(単位万円)"), SJ(u8"万円"), 1,
                    mmLarge_->isChecked() ? 1 : 0, 0)) {
    return;
  }
  list_.PriceLow = low;
  list_.PriceHigh = high;
  lbPriceRange_->setText(ToQString(list_.PriceRangeLabel()));
  // A new price range only filters the loaded rows again, whereas a new age range needs other
  // birth years and so a new load.
  ApplyFilter();
}

void TfmSeri::SetAgeRange() {
  int low = list_.AgeLow, high = list_.AgeHigh;
  if (!InputRangeEx(low, high, 0, 99, 0, "%1d", {}, SJ(u8"歳"), 1, mmLarge_->isChecked() ? 1 : 0,
                    0))
    return;
  list_.AgeLow = low;
  list_.AgeHigh = high;
  LoadAgeRange();
}

// Two switches come from this window's own menu; the check marks and the comment font follow the
// options shared with the offspring list.
SeriCellOptions TfmSeri::CellOptions() const {
  const DsnkCellOptions main = CurrentDsnkCellOptions(false);
  SeriCellOptions o;
  o.manPrice = mmDispManPrice_->isChecked();
  o.stripes = mmUseStripe_->isChecked();
  o.checkHorseBack = main.checkHorseBack;
  o.checkMares = main.checkMares;
  o.uiGothicComments = main.uiGothicComments;
  return o;
}

bool TfmSeri::gridShown() const { return stack_->currentWidget() == dgSeri_; }

// The common last step after a load, a filter or a layout change. The options are renewed before
// the model is reset, since the reset makes the grid ask for its cells again.
void TfmSeri::Refresh() {
  grid_.options = CellOptions();
  model_->Reset();
  const bool rows = list_.ShownCount() > 0;
  // Nothing loaded at all: the panel names the data that is missing.
  empty_->setText(list_.Rows.empty()
                      ? Q(u8"該当するデータがありません") + QLatin1Char('\n') +
                            Q(u8"(市場取引データはありません)")
                      : Q(u8"該当するデータがありません"));
  // The cast gives both branches one pointer type, which the conditional operator needs.
  stack_->setCurrentWidget(rows ? static_cast<QWidget*>(dgSeri_) : empty_);
  tcSeri_->setVisible(rows);
  const int unit = std::max(4, Vlm().GridFontSize(0));
  for (int c = 0; c < list_.ColumnCount(); ++c) {
    // With a unit of 10, a column of 6 units and a CellSize of 1, the width is 10 * 6 + 1 + 4 =
    // 65.
    dgSeri_->setColumnWidth(
        c, unit * SeriList::ColumnUnits(list_.ColumnId(c)) + Vlm().MainWindow.CellSize + 4);
  }
  // Has to follow the loop above, because it adds up the widths just given to the other columns.
  FitCommentColumns();
  UpdateStatusTexts();
  UpdateSaleButtons();
  // The commands over the shown rows wait for rows.
  for (QAction* a : {mmTextOut_, mmScanSankuName_, mmSuma_}) a->setEnabled(rows);
  spbScanSankuName_->setEnabled(rows);
  if (rows && isVisible()) dgSeri_->setFocus();
}

// The other years of the sale once one is chosen, within 1997 and this year.
void TfmSeri::UpdateSaleButtons() {
  // Before a sale is chosen the market code is empty and both buttons stay disabled.
  const bool chosen = list_.Mode == kSeriByMarket && !list_.MarketCode.empty();
  spbBackYearSale_->setEnabled(chosen && list_.SaleYear > kSeriFirstSaleYear);
  spbNextYearSale_->setEnabled(chosen && list_.SaleYear < Vlm().CurYear);
}

void TfmSeri::UpdateStatusTexts() {
  plStbSeri0_->setText(ToQString(list_.SelectionStatusText()));
  plStbSeri1_->setText(ToQString(list_.SortStatusText()));
}

// The comment columns take the width the others leave when every column fits.
void TfmSeri::FitCommentColumns() {
  std::vector<int> comments;
  int others = 0;
  const int unit = std::max(4, Vlm().GridFontSize(0));
  for (int c = 0; c < list_.ColumnCount(); ++c) {
    const int id = list_.ColumnId(c);
    // The ids of the two comment columns, the first of which SortKey also tests as 24.
    if (id == 24 || id == 25) {
      comments.push_back(c);
    } else {
      others += dgSeri_->columnWidth(c);
    }
  }
  if (comments.empty() || comments.size() > 2) return;
  // The standard width by the same formula as in Refresh. It is used instead of the present width,
  // so a column stretched by an earlier call does not count as its own need.
  const auto own = [&](int c) {
    return unit * SeriList::ColumnUnits(list_.ColumnId(c)) + Vlm().MainWindow.CellSize + 4;
  };
  int all = others;
  for (int c : comments) all += own(c);
  if (all > dgSeri_->viewport()->width()) return;  // not every column is visible
  // Room is kept for a scroll bar, one pixel per column and 7 more: a grid 1000 wide with 700 in
  // other columns, a bar of 17 and 12 columns leaves 1000 - 700 - 17 - 12 - 7 = 264.
  const int free = dgSeri_->width() - others - dgSeri_->horizontalScrollBar()->sizeHint().height() -
                   list_.ColumnCount() - 7;
  if (comments.size() == 1) {
    dgSeri_->setColumnWidth(comments[0], free < 80 ? own(comments[0]) : free);
    return;
  }
  // Both comment columns share the room equally, 132 each out of 264. A share under 80 falls back
  // to the standard width.
  const int half = free / 2;
  dgSeri_->setColumnWidth(comments[1], half <= 79 ? own(comments[1]) : half);
  dgSeri_->setColumnWidth(comments[0], half < 80 ? own(comments[0]) : half);
}

void TfmSeri::resizeEvent(QResizeEvent* event) {
  ScreenWindow::resizeEvent(event);
  // The free room depends on the grid's width, so it is shared out again after each resize.
  FitCommentColumns();
}

// Reached from the tab bar's signal and from the space key. In the second case the bar is brought
// into line with its signal blocked, or this method would be entered again.
void TfmSeri::ChangeTab(int tab) {
  list_.Tab = std::clamp(tab, 0, kSeriTabCount - 1);
  if (tcSeri_->currentIndex() != list_.Tab) {
    const QSignalBlocker block(tcSeri_);
    tcSeri_->setCurrentIndex(list_.Tab);
  }
  list_.SelectTabColumns();
  ApplyLayout();
}

void TfmSeri::ApplyLayout() {
  TVLM& v = Vlm();
  const int percent = mmLarge_->isChecked() ? GetLargeScalePercent() : 100;
  // `scale_` is passed by address, so the percentage applied is carried from one call to the next.
  ScaleWidgetFonts(percent, &scale_, {top_, tcSeri_, empty_});
  const int size = std::max(6, v.GridFontSize(1));
  dgSeri_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), size));
  dgSeri_->horizontalHeader()->setFont(MapFont(SJ(u8"MS UI Gothic"), size));
  // The fonts and background are handed over only if the grid still uses a ListCellDelegate.
  if (auto* d = dynamic_cast<ListCellDelegate*>(dgSeri_->itemDelegate())) {
    d->uiGothic = MapFont(SJ(u8"MS UI Gothic"), size);
    d->gridBack = ToQColor(GridBgColor(false));
  }
  // Two units of height and 2 pixels per row: a unit of 10 gives 22.
  dgSeri_->verticalHeader()->setDefaultSectionSize(std::max(4, v.GridFontSize(0)) * 2 + 2);
  // Column widths depend on the grid font size, so the layout ends with a full refresh.
  Refresh();
}

void TfmSeri::SetKeys() {
  ScreenWindow::SetKeys(
      12, KeyLabels({{6, u8"馬ﾃﾞｰﾀ検"}, {8, u8"出力"}, {11, u8"馬名検索"}, {12, u8"閉じる"}}),
      [this](int code) { DoFunctionKey(code); });
}

void TfmSeri::DoFunctionKey(int code) {
  setFocus();
  // These three commands work on the shown rows, so an empty list gets a message instead; closing
  // stays possible.
  if ((code == 6 || code == 8 || code == 11) && list_.ShownCount() == 0) {
    Vlm().messenger().Show(SJ(u8"データがありません"));
    return;
  }
  switch (code) {
    case kKeyF6:
      mmSumaClick();
      break;
    case kKeyF8:
      OutputMenu()->popup(mapToGlobal(QPoint(20, 40)));
      break;
    case kKeyF11:
      spbScanSankuNameClick();
      break;
    case kKeyF12:
      close();
      break;
    default:
      break;
  }
}

void TfmSeri::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) {
    ApplyLayout();
  } else if (code == 0x602 || code == 0x603 || code == 0x606 || code == 0x608) {
    dgSeri_->viewport()->update();
  }
}

// Serves two objects: the grid's viewport for mouse events and the grid itself for keys. Returning
// true ends the handling of an event.
bool TfmSeri::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dgSeri_->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      const QModelIndex i =
          dgSeri_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      // Rows are counted from 1 here, and -1 marks a press outside the rows.
      pressedRow_ = i.isValid() ? i.row() + 1 : -1;
    }
    // Supplies the text for a drag; columns that SeriDragColumn refuses give an empty one.
    const auto text = [this](int column, int row) {
      return SeriDragColumn(list_.ColumnId(column)) ? SeriEditText(list_, column, row, {})
                                                    : std::string();
    };
    if (drag_.Filter(dgSeri_, event, text)) return true;
    return ScreenWindow::eventFilter(watched, event);
  }
  // A release is followed up and then still passed to the base class, as only key presses go
  // further down.
  if (event->type() == QEvent::KeyRelease) FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  if (event->type() != QEvent::KeyPress) return ScreenWindow::eventFilter(watched, event);
  const auto* k = static_cast<QKeyEvent*>(event);
  const bool shift = (k->modifiers() & Qt::ShiftModifier) != 0;
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      pressedRow_ = CurrentGridRow();
      OpenCurrent();
      return true;
    case Qt::Key_Space:
      // Steps round the tabs in a circle. The count is added because % keeps a negative sign in
      // C++: from tab 0 with Shift, -1 plus the count leads to the last tab.
      ChangeTab((list_.Tab + (shift ? -1 : 1) + kSeriTabCount) % kSeriTabCount);
      return true;
    case Qt::Key_Escape:
      close();
      return true;
    case Qt::Key_Slash:
      // Only the slash of the numeric keypad closes the window; the ordinary one is passed on.
      if ((k->modifiers() & Qt::KeypadModifier) != 0) {
        close();
        return true;
      }
      break;
    default:
      break;
  }
  return ScreenWindow::eventFilter(watched, event);
}

namespace {

// Each call makes a new window and hands it to the opening method of its mode; a mode other than
// year or market opens the list by generation.
void OpenSeri(int mode, const OpenContext& ctx) {
  TVLM& v = Vlm();
  v.ShowMenuPanel(false);
  auto* w = NewChildScreen<TfmSeri>(ctx);
  if (mode == kSeriByYear) {
    w->OpenByYear(v.RaceCardRoot);
  } else if (mode == kSeriByMarket) {
    w->OpenByMarket(v.RaceCardRoot);
  } else {
    w->OpenByGeneration(v.RaceCardRoot);
  }
}

}  // namespace

void RegisterSeriScreens(ScreenRegistry&) {
  // The command runs long after this helper has returned, so its inner lambda takes `mode` by
  // value. A null `button` leaves the tool button caption unset.
  const auto add = [](const char* name, const char8_t* caption, int mode, const char8_t* button) {
    MenuCommand command{name,
                        0,
                        SJ(u8"ファイル(&F)"),
                        detail::SjisFromU8(caption),
                        false,
                        false,
                        [mode](const OpenContext& ctx) { OpenSeri(mode, ctx); }};
    if (button != nullptr) command.toolButton = detail::SjisFromU8(button);
    Commands().Add(std::move(command));
  };
  add("mmDispSale", u8"市場取引価格一覧(年別)", kSeriByYear, nullptr);
  add("mmDispSaleList", u8"市場取引価格一覧(市場別)", kSeriByMarket, u8"市場取引馬");
  add("mmDispSaleByAge", u8"市場取引価格一覧(年齢範囲別)", kSeriByGeneration, nullptr);
}

}  // namespace zelq
