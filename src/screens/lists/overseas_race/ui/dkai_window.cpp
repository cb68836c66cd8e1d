// The overseas race result's window: the header panel, the grid with its
// painting, pop-up, keys and drags, the menus, and the request that opens it.
#include "screens/lists/overseas_race/ui/dkai_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/enlarge_switches.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "app/ui/shared_menus.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/refresh_codes.h"
#include "foundation/run_texts.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/ui/list_cell_grid.h"

namespace zelq {

namespace {

// [MAIN_WINDOW] WindowFlag2: the texts beside the grid enlarged.
// "拡大": the window's switch in the screen list (22).
constexpr int kDkaiLargeFlag = EnlargeSwitchCharacter(22);
constexpr int kDkaiImage = 4;  // its picture in the window history

}  // namespace

// Builds the widgets in the order they depend on each other: BuildMenus needs the body's layout,
// the grid needs model_, and ApplyLayout needs header_, empty_ and dgDKai_. No race is loaded yet;
// that is left to OpenRace.
TfmDKai::TfmDKai(QWidget* parent) : ScreenWindow("fmDKai", parent) {
  setWindowTitle(Q(u8"海外成績"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  BuildMenus(body);
  header_ = new QWidget(body);
  header_->setObjectName(QStringLiteral("pnHeader"));
  BuildHeader(header_);
  layout->addWidget(header_);
  stack_ = new QStackedWidget(body);
  // grid_ holds a reference to race_, so the model reads the same race the window does. Whoever
  // loads another race must therefore reset the model.
  model_ = new GridModel(grid_, this);
  dgDKai_ = NewListCellGrid(stack_, "dgDKai", model_);
  // Both the view and its viewport are filtered, because Qt sends key events to the view with the
  // focus but mouse events to the viewport. eventFilter treats the two apart.
  dgDKai_->installEventFilter(this);
  dgDKai_->viewport()->installEventFilter(this);
  empty_ = NoDataLabel(stack_, Q(u8"データが登録されていません"));
  empty_->installEventFilter(this);
  stack_->addWidget(dgDKai_);
  stack_->addWidget(empty_);
  layout->addWidget(stack_, 1);
  setWidget(body);

  connect(dgDKai_, &QTableView::doubleClicked, this, [this](const QModelIndex&) { OpenCurrent(); });
  connect(dgDKai_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex i = dgDKai_->indexAt(at);
    // BuildPopup reads the current cell, not the click position, so the clicked cell has to become
    // current first. A click beyond the cells leaves the current cell alone, and the menu is then
    // the one for that cell.
    if (i.isValid()) dgDKai_->setCurrentIndex(i);
    BuildPopup()->popup(dgDKai_->viewport()->mapToGlobal(at));
  });
  large_ = Vlm().MainWindow.WindowFlag2.IsOn(kDkaiLargeFlag);
  // Ticking the item emits toggled and so runs ApplyLayout, but only when the stored flag is on.
  // With the flag off nothing changes and nothing is emitted, hence the direct call that follows.
  mmLarge_->setChecked(large_);
  ApplyLayout();
  Vlm().receivers().Add(this);
}

// Leaves the receiver list first, so that no refresh reaches a window that is going away, then
// stores the enlarge state for the next window to read in its constructor.
TfmDKai::~TfmDKai() {
  Vlm().receivers().Remove(this);
  Vlm().MainWindow.WindowFlag2.SetOn(kDkaiLargeFlag, large_);
}

// Must run after the body has its QVBoxLayout, since the menu bar is hung on that layout through
// an unchecked cast.
void TfmDKai::BuildMenus(QWidget* body) {
  auto* bar = new QMenuBar(body);
  static_cast<QVBoxLayout*>(body->layout())->setMenuBar(bar);
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  file->setObjectName(QStringLiteral("mmFile"));
  QAction* dump = AddNamedItem(file, "mmDump", Q(u8"JRA-VANデータ"), [this] {
    Dialogs().ShowDataDump(race_.DumpAll(), race_.DumpTitle(), false);
  });
  // Developer mode can change while the window is open, so the item's visibility is set anew each
  // time the menu opens.
  connect(file, &QMenu::aboutToShow, dump, [dump] { dump->setVisible(Vlm().DeveloperMode); });
  dump->setVisible(Vlm().DeveloperMode);
  AddNamedItem(file, "mmClose", Q(u8"海外成績画面を閉じる(&X)\tF12"), [this] { close(); });
  edit_ = bar->addMenu(Q(u8"編集(&E)"));
  edit_->setObjectName(QStringLiteral("mmEdit"));
  mmBookMark_ = edit_->addAction(Q(u8"このレースをしおりに登録する"));
  mmBookMark_->setObjectName(QStringLiteral("mmBookMark"));
  mmBookMark_->setCheckable(true);
  // The tick is read from the stored bookmarks at each opening, so a change made elsewhere shows
  // up here. Without a loaded race the item is unticked.
  connect(edit_, &QMenu::aboutToShow, this, [this] {
    const QSignalBlocker block(mmBookMark_);
    mmBookMark_->setChecked(race_.loaded() && race_.Bookmarked());
  });
  // Uses triggered rather than toggled: setChecked does not emit it, so only the user's choice of
  // the item can add or delete the bookmark.
  connect(mmBookMark_, &QAction::triggered, this, [this](bool on) {
    if (race_.loaded()) race_.SetBookmark(on);
  });
  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  mmLarge_ = view->addAction(Q(u8"この画面の表以外の文字等をを拡大する"));
  mmLarge_->setObjectName(QStringLiteral("mmLarge"));
  mmLarge_->setCheckable(true);
  connect(mmLarge_, &QAction::toggled, this, [this](bool on) {
    large_ = on;
    ApplyLayout();
  });
}

void TfmDKai::BuildHeader(QWidget* panel) {
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  // Makes a label with a pop-up of its own. The inner handler captures the label pointer by value,
  // because it runs long after this function has returned.
  auto label = [panel, this](const char* name) {
    QLabel* l = NamedLabel(panel, name);
    l->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(l, &QWidget::customContextMenuRequested, this,
            [this, l](const QPoint& at) { BuildPopup(l)->popup(l->mapToGlobal(at)); });
    return l;
  };
  lbDate_ = NamedLabel(panel, "lbDate");
  lbCountry_ = label("lbCountry");
  lbPlace_ = label("lbPlace");
  lbTitle_ = label("lbTitle");
  lbTitle_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  lbRaceName_ = label("RaceName");
  lbRaceNum_ = NamedLabel(panel, "lbRaceNum");
  lbField_ = NamedLabel(panel, "lbField");
  lbWeather_ = NamedLabel(panel, "lbWeather");
  lbGoing_ = NamedLabel(panel, "lbGoing");
  lbTrack_ = NamedLabel(panel, "lbTrack");
  lbDistance_ = NamedLabel(panel, "lbDistance");
  lbClass_ = NamedLabel(panel, "lbClass");
  grid->addWidget(lbDate_, 0, 0);
  grid->addWidget(lbCountry_, 0, 1);
  grid->addWidget(lbPlace_, 0, 2);
  grid->addWidget(lbRaceNum_, 0, 3);
  grid->addWidget(lbTitle_, 0, 4, 1, 4);
  grid->addWidget(lbRaceName_, 1, 4, 1, 4);
  grid->addWidget(lbField_, 1, 0);
  grid->addWidget(lbWeather_, 1, 1);
  grid->addWidget(lbGoing_, 1, 2);
  grid->addWidget(lbTrack_, 2, 0);
  grid->addWidget(lbDistance_, 2, 1);
  grid->addWidget(lbClass_, 2, 2, 1, 2);
  grid->setColumnStretch(8, 1);
}

// The order matters. Register comes before ShowHeader, whose Rename changes the caption of the
// window's history node. The race is loaded before the model is reset, so the view picks up the
// new row count. The first cell becomes current last, when the grid is the visible page. A race
// that fails to load still opens the window, with the header hidden and the no-data text in place
// of the grid.
void TfmDKai::OpenRace(WindowHistory::NodeId parent, const std::string& raceId,
                       const std::string& horseKey) {
  TVLM& v = Vlm();
  if (!isMaximized()) {
    resize(std::max(400, v.ClientWidthLimit()), std::max(300, v.ClientHeightLimit()));
    move(ChildLeftDefault(), ChildTopDefault());
  }
  Register(parent, kDkaiImage, SJ(u8"海外成績"));
  SetKeys();
  const bool loaded = race_.OpenRace(raceId, horseKey);
  model_->Reset();
  header_->setVisible(loaded);
  // The cast gives both branches the common type QWidget*; a table view and a label have none that
  // the conditional operator would find.
  stack_->setCurrentWidget(loaded ? static_cast<QWidget*>(dgDKai_) : empty_);
  if (loaded) ShowHeader();
  ApplyLayout();
  ShowWindow();
  if (loaded && race_.RowCount() > 0) {
    dgDKai_->setCurrentIndex(model_->index(0, 0));
    dgDKai_->setFocus();
  }
}

// Fills the labels from one DkaiHeader. It is called again from ApplyLayout, so it must stay
// repeatable. An empty title hides its label, as the raised frame would otherwise remain as an
// empty box.
void TfmDKai::ShowHeader() {
  const DkaiHeader h = race_.ShowHeader();
  lbDate_->setText(ToQString(h.date));
  lbCountry_->setText(ToQString(h.country));
  lbPlace_->clear();
  lbTitle_->setText(ToQString(h.title));
  lbTitle_->setVisible(!h.title.empty());
  lbRaceName_->setText(ToQString(h.ownName));
  lbRaceNum_->setText(ToQString(h.raceNum));
  lbField_->setText(ToQString(h.field));
  lbWeather_->setText(ToQString(h.weather));
  lbGoing_->setText(ToQString(h.going));
  lbTrack_->setText(ToQString(h.track));
  lbDistance_->setText(ToQString(h.distance));
  // Track and distance share one colour, written as a style sheet: pure blue gives "color:
  // #0000ff".
  const QString colour = QStringLiteral("color: %1").arg(ToQColor(h.trackFont).name());
  lbTrack_->setStyleSheet(colour);
  lbDistance_->setStyleSheet(colour);
  lbClass_->setText(ToQString(h.className));
  Rename(h.caption);
}

void TfmDKai::SetKeys() {
  ScreenWindow::SetKeys(24, KeyLabels({{12, u8"閉じる"}}), [this](int code) {
    setFocus();
    if (code == 12) close();
  });
}

// Sizes everything from the current settings, so it can run at any time after construction: on
// opening, on the enlarge switch and on a layout refresh. Only header_ and empty_ follow the
// enlarge percentage; the grid takes its sizes from GridFontSize.
void TfmDKai::ApplyLayout() {
  TVLM& v = Vlm();
  const int percent = large_ ? GetLargeScalePercent() : 100;
  ScaleWidgetFonts(percent, &scale_, {header_, empty_});
  // The lower limits keep the grid usable with very small settings. With a unit of 8 a row is 8 *
  // 2 + 2 = 18 pixels high, and a column of 12 units is 8 * 12 + 4 = 100 pixels wide plus
  // CellSize.
  const int unit = std::max(4, v.GridFontSize(0));
  const int size = std::max(6, v.GridFontSize(1));
  dgDKai_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), size));
  // The cast is unchecked and relies on NewListCellGrid having installed a ListCellDelegate.
  static_cast<ListCellDelegate*>(dgDKai_->itemDelegate())->uiGothic =
      MapFont(SJ(u8"MS UI Gothic"), size);
  dgDKai_->verticalHeader()->setDefaultSectionSize(unit * 2 + 2);
  for (int c = 0; c < dkai_col::kColumns; ++c) {
    dgDKai_->setColumnWidth(c, unit * DkaiRace::ColumnUnits(c) + v.MainWindow.CellSize + 4);
  }
  if (race_.loaded()) ShowHeader();
  dgDKai_->viewport()->update();
}

// Model rows count from 0 and race rows from 1, so model row 0 gives 1. The result 0 means that
// there is no current cell.
int TfmDKai::CurrentRow() const {
  const QModelIndex i = dgDKai_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

// Columns are not shifted, so 0 is a real column and -1 stands for no current cell.
int TfmDKai::CurrentColumn() const {
  const QModelIndex i = dgDKai_->currentIndex();
  return i.isValid() ? i.column() : -1;
}

// Gives the 16-character bookmark key, not the 18-character id that OpenRace was called with.
std::string TfmDKai::GetRaceId() const {
  return race_.loaded() ? race_.BookmarkKey() : std::string();
}

std::string TfmDKai::GetRaceTitle() const {
  return race_.loaded() ? race_.BookmarkTitle() : std::string();
}

void TfmDKai::OpenCurrent() {
  if (CurrentRow() > 0) race_.OpenCell(CurrentColumn(), CurrentRow(), OpenContext{node(), this});
}

// The menu deletes itself when it closes, so the caller must not keep the pointer. For a header
// label the row is 0: the runner items are still created under their names, but stay hidden.
QMenu* TfmDKai::BuildPopup(const QWidget* label) {
  const bool onGrid = label == nullptr;
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const int row = onGrid ? CurrentRow() : 0;
  const DkaiPopup p = race_.Popup(row);
  auto item = [&](const char* name, const std::string& caption, bool shown, auto run) {
    // The row is captured by value, since the action runs after this function has returned. `run`
    // is a pointer to the DkaiRace method to call with it.
    QAction* a = AddNamedItem(menu, name, ToQString(caption), [this, row, run] {
      (race_.*run)(row, OpenContext{node(), this});
    });
    a->setVisible(onGrid && p.shown && shown);
  };
  // A row that has a runner but no pop-up of its own gets an empty menu, without even the copy
  // item. An empty slot goes on, and can still offer its text.
  if (onGrid && row > 0 && race_.RowAt(row) != nullptr && !p.shown) return menu;
  item("pmUmaData", p.horse, p.showHorse, &DkaiRace::ShowHorse);
  item("pmKetto", p.pedigree, p.showHorse, &DkaiRace::ShowPedigree);
  item("pmChok", p.trainer, p.showTrainer, &DkaiRace::ShowTrainer);
  item("pmKisi", p.jockey, p.showJockey, &DkaiRace::ShowJockey);
  item("pmOwner", p.owner, p.showOwner, &DkaiRace::ShowOwner);
  const QWidget* control = onGrid ? static_cast<const QWidget*>(dgDKai_) : label;
  const std::string text = GetFocusedControlText(control);
  menu->addSeparator();
  if (!text.empty()) {
    // Qt takes a single ampersand in a menu text as a shortcut mark, so "A&B" is shown through
    // "A&&B". The clipboard gets the text without the doubling.
    AddNamedItem(menu, "pmCopy",
                 ToQString(DoubleAmpersands(text) + SJ(u8" をクリップボードにコピーする(&C)")),
                 [text] { CopyToClipboard(text); });
  }
  AddNamedItem(menu, QStringLiteral("ILinkUmaDummyS"), QString())->setVisible(false);
  AddNamedItem(menu, QStringLiteral("ILinkUmaDummyE"), QString())->setVisible(false);
  BuildUmaLinkMenu(menu, text);
  if (Vlm().DeveloperMode && onGrid && race_.RowAt(row) != nullptr) {
    AddNamedItem(menu, "pmDump", Q(u8"JRA-VANデータ"), [this, row] {
      const DkaiRow* r = race_.RowAt(row);
      const std::string record = race_.DumpRow(row);
      if (r != nullptr && !record.empty()) {
        Dialogs().ShowDataDump(record, r->run.OSUma.UXName.str(), false);
      }
    });
  }
  return menu;
}

void TfmDKai::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) ApplyLayout();
}

// Viewport events only go to the drag handling. The rest come from the grid or the no-data label,
// where Enter opens the current cell and Escape or the slash closes the window. A key release is
// passed on to FollowKeyRelease and then still reaches the base class.
bool TfmDKai::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dgDKai_->viewport()) {
    if (drag_.Filter(dgDKai_, event,
                     [this](int column, int row) { return race_.DragText(column, row); })) {
      return true;
    }
    return ScreenWindow::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyRelease) FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  if (event->type() != QEvent::KeyPress) return ScreenWindow::eventFilter(watched, event);
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      OpenCurrent();
      return true;
    case Qt::Key_Escape:
    case Qt::Key_Slash:
      close();
      return true;
    default:
      break;
  }
  return ScreenWindow::eventFilter(watched, event);
}

void RegisterDkaiScreens(ScreenRegistry& registry) {
  registry.Set<DispKaigaiRaceReq>([](const DispKaigaiRaceReq& r, const OpenContext& ctx) {
    auto* w = NewChildScreen<TfmDKai>(ctx);
    // A request without a parent node is hung under the general root, so the window still gets a
    // place in the history.
    w->OpenRace(ctx.parent != 0 ? ctx.parent : Vlm().GeneralRoot, r.raceId, r.horseKey);
    return true;
  });
}

}  // namespace zelq
