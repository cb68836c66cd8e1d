/*
 * Builds and drives the race card window: header labels, button row, tool bar, tab bar and two
 * grids, which together show the one RaceCard in card_. Opening goes through NewCardWindow, then
 * the card gets its race data, then ShowRace, then ShowWindow. CardLoaded puts a loaded race on
 * screen by filling the panels, building the columns and calling ArrangeGrids, which also serves
 * tab changes and display switches. card_.busy marks a layout or tab change in progress and holds
 * back handlers that would start another; showingRace_ does the same for the tool bar during
 * CardLoaded. The corrected-time bar and the bottom area are built on first need, so their
 * pointers stay null until then.
 */
#include "screens/racecard/card/ui/card_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/blank_text.h"
#include "foundation/form_texts.h"
#include "foundation/racecourse.h"
#include "foundation/screen_scale.h"
#include "foundation/str_format.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/key_watch.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/style_sheet.h"
#include "foundation/ui/table_sizes.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_commands.h"
#include "screens/racecard/card/card_comments.h"
#include "screens/racecard/card/card_going.h"
#include "screens/racecard/card/card_ht_bar.h"
#include "screens/racecard/card/card_layout_widths.h"
#include "screens/racecard/card/card_mark_commands.h"
#include "screens/racecard/card/card_realtime_fetch.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_small_commands.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card_geometry.h"
#include "screens/racecard/card/card_race_card_openers.h"
#include "screens/racecard/card/card_runner_item_cells.h"
#include "screens/racecard/card/card_silks_panel.h"
#include "screens/racecard/card/ui/card_entry_panel.h"
#include "screens/racecard/card/ui/card_grid_input.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_ht_bar_view.h"
#include "screens/racecard/card/ui/card_index_view.h"
#include "screens/racecard/card/ui/card_rota_mode_panel.h"
#include "screens/racecard/card/ui/card_layout_menus.h"
#include "screens/racecard/card/ui/card_link_menus.h"
#include "screens/racecard/card/ui/card_mark_menus.h"
#include "screens/racecard/card/ui/card_memo_menu.h"
#include "screens/racecard/card/ui/card_output_menu.h"
#include "screens/racecard/card/ui/card_realtime_menus.h"
#include "screens/racecard/card/ui/card_side_panels_view.h"
#include "screens/racecard/card/ui/card_tool_bar_view.h"
#include "screens/racecard/card/ui/card_silks_panel_view.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_race_list_menu.h"

namespace zelq {
namespace {

QString TmdenSjis(std::string_view sjis) { return ToQString(sjis); }

// The lowest byte is the red one, so the bytes go out in reverse order: 0x80FF10 becomes
// "#10ff80". The zero-padded width of 2 keeps a small byte such as 0x0A at two digits; otherwise
// the colour would come out too short.
QString ColourSheet(Color c) {
  // $BBGGRR to a style sheet colour.
  return QString("background-color: #%1%2%3;")
      .arg(c & 0xFF, 2, 16, QChar('0'))
      .arg((c >> 8) & 0xFF, 2, 16, QChar('0'))
      .arg((c >> 16) & 0xFF, 2, 16, QChar('0'));
}

}  // namespace

// The order of the parts matters. The tab bar exists before the layout menus that are given it,
// the adopted buttons before the tool bar, the grids before the input handler and the entry panel,
// and all of these before BuildMenus and WatchKeys. No race is loaded here; the labels stay empty
// until CardLoaded.
TMden::TMden(QWidget* parent) : QWidget(parent), card_(this) {
  setObjectName("Mden");
  setWindowTitle(Q(u8"出馬表"));
  // An accepted close deletes the window, and closeEvent accepts each one, so a pointer to the
  // card must not be used after CloseWindow.
  setAttribute(Qt::WA_DeleteOnClose);
  // Taken before any scaling. ScaledFont works from this size each time, so switching the large
  // mode back and forth doesn't add up.
  basePointSize_ = font().pointSizeF();

  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(2, 2, 2, 2);
  // The race's fields go on in a further line where the window is narrow,
  // so that each shows whole.
  auto* headerBox = new QWidget(this);
  auto* header = new FlowLayout(headerBox, 4);
  header->setContentsMargins(0, 0, 0, 0);
  lbDate_ = SunkenPanelLabel(this, "lbDate");
  plKaisai_ = SunkenPanelLabel(this, "plKaisai");
  lbRaceNo_ = SunkenPanelLabel(this, "lbRaceNo");
  plTime_ = SunkenPanelLabel(this, "plTime");
  lbTitle_ = SunkenPanelLabel(this, "lbTitle");
  lbClass_ = SunkenPanelLabel(this, "lbClass");
  plKyori_ = SunkenPanelLabel(this, "plKyori");
  plTousu_ = SunkenPanelLabel(this, "plTousu");
  // The going and weather of the race; a double click fetches the meeting
  // information.
  plBaba_ = SunkenPanelLabel(this, "plBaba");
  plTenko_ = SunkenPanelLabel(this, "plTenko");
  for (QLabel* l : {plBaba_, plTenko_}) {
    l->setAlignment(Qt::AlignCenter);
    // eventFilter knows these labels for its double click by the property, not by comparing
    // pointers.
    l->setProperty("goingPanel", true);
    l->setVisible(false);
  }
  for (QLabel* l : {lbDate_, plKaisai_, lbRaceNo_, plTime_, lbTitle_, lbClass_, plKyori_, plTousu_,
                    plTenko_, plBaba_}) {
    header->addWidget(l);
  }
  plCourseGroup_ = new CardCourseGroupView(card_, this);
  header->addWidget(plCourseGroup_);
  top->addWidget(headerBox);

  auto* buttons = new QHBoxLayout;
  spbBackRace_ = new QPushButton(Q(u8"↑前のレース"), this);
  spbNextRace_ = new QPushButton(Q(u8"↓次のレース"), this);
  spbOther1_ = new QPushButton(this);
  spbOther1_->setObjectName("spbOther1");
  spbOther2_ = new QPushButton(this);
  spbOther2_->setObjectName("spbOther2");
  spbClose_ = new QPushButton(Q(u8"出馬表を閉じる"), this);
  spbClose_->setObjectName("spbClose");
  lbShoukin_ = SunkenPanelLabel(this, "lbShoukin");
  spbDispBottom_ = new QPushButton(Q(u8"勝負服等"), this);
  spbDispBottom_->setObjectName("spbDispBottom");
  spbDispBottom_->setToolTip(Q(u8"画面下部に各馬の勝負服を一覧表示します"));
  spbDispBottom_->setCheckable(true);
  // Without focus on the buttons, a click on one leaves the keyboard where it was, for instance in
  // a grid.
  for (QPushButton* b : {spbBackRace_, spbNextRace_, spbOther1_, spbOther2_, spbDispBottom_}) {
    b->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(b);
  }
  buttons->addWidget(lbShoukin_);
  // The colour base of the corrected-time colouring; a double click on its
  // label sets it back to 100.
  plHTST_ = new QWidget(this);
  plHTST_->setObjectName("plHTST");
  auto* htst = new QHBoxLayout(plHTST_);
  htst->setContentsMargins(0, 0, 0, 0);
  auto* htstLabel = new QLabel(Q(u8"色基準"), plHTST_);
  htstLabel->setObjectName("Label6");
  htstLabel->setProperty("colourBaseLabel", true);
  edHTST_ = new QSpinBox(plHTST_);
  edHTST_->setObjectName("edHTST");
  edHTST_->setRange(0, 1000);
  // Set before valueChanged is connected below, so the starting value doesn't run ColourBaseEdited
  // as if the user had typed it.
  edHTST_->setValue(card_.colourBase);
  htst->addWidget(htstLabel);
  htst->addWidget(edHTST_);
  plHTST_->setVisible(false);
  buttons->addWidget(plHTST_);
  // A change of the mode selects the present tab again, because SelectTab is what rebuilds the
  // columns and lays the grids out.
  plDosuMode_ = new CardDosuModePanel(
      card_, [this] { SelectTab(tcMden_->currentIndex()); }, this);
  plDosuMode_->setVisible(false);
  buttons->addWidget(plDosuMode_);
  plVLXGuide_ = new CardVlxGuidePanel(card_, this);
  buttons->addWidget(plVLXGuide_);
  plRotaMode_ = new CardRotaModePanel([this] { RebuildGrids(); }, this);
  plRotaMode_->setVisible(false);
  buttons->addWidget(plRotaMode_);
  // plHTBar comes here when a tab first shows it: most cards never do.
  buttonRow_ = buttons;
  // ColourBaseEdited may answer with a position other than the one entered. It is then written
  // back with the signals blocked, or this handler would run a second time for its own correction.
  connect(edHTST_, &QSpinBox::valueChanged, this, [this](int position) {
    const ColourBaseChange change = ColourBaseEdited(card_, position);
    if (change.position != position) {
      const QSignalBlocker quiet(edHTST_);
      edHTST_->setValue(change.position);
    }
    if (change.repaint) RefreshGrids();
  });
  // The race marks of the race (their chooser below the button).
  for (int k = 1; k <= 3; ++k) {
    // k counts the marks from 1 to 3 as ChooseCardRaceMark and ShowRaceMarkButton take it, while
    // plRMark_ is indexed from 0. The lambda copies k, since the loop variable is gone when the
    // click comes.
    auto* b = new QPushButton(this);
    b->setObjectName(QString("plRMark%1").arg(k));
    b->setFocusPolicy(Qt::NoFocus);
    b->setVisible(false);
    buttons->addWidget(b);
    plRMark_[static_cast<size_t>(k - 1)] = b;
    connect(b, &QPushButton::clicked, this, [this, k] { ChooseCardRaceMark(card_, k); });
  }
  buttons->addStretch();
  spbClose_->setFocusPolicy(Qt::NoFocus);
  buttons->addWidget(spbClose_);
  top->addLayout(buttons);
  connect(spbBackRace_, &QPushButton::clicked, this, [this] { StepRace(-1); });
  connect(spbNextRace_, &QPushButton::clicked, this, [this] { StepRace(1); });
  // otherIndex_ is filled by ApplyMenus in button order, so entry 0 belongs to this button and
  // entry 1 to the next. The size tests keep a click from reading an entry that the present race
  // doesn't have.
  connect(spbOther1_, &QPushButton::clicked, this, [this] {
    if (!otherIndex_.empty()) card_.ShowRaceAt(otherIndex_[0]);
  });
  connect(spbOther2_, &QPushButton::clicked, this, [this] {
    if (otherIndex_.size() > 1) card_.ShowRaceAt(otherIndex_[1]);
  });
  connect(spbClose_, &QPushButton::clicked, this, [this] { CloseWindow(); });
  connect(spbDispBottom_, &QPushButton::clicked, this, [this] { ToggleBottomArea(); });

  tcMden_ = new BatchTabBar(this);
  tcMden_->setObjectName("tcMden");
  tcMden_->setFocusPolicy(Qt::NoFocus);
  top->addWidget(tcMden_);
  // The tabs of the card's layout, its layout menus and its output pop-up.
  CardLayoutMenus* layoutMenus = InstallCardLayoutMenus(this, card_, tcMden_);
  InstallCardOutputMenu(this, card_);
  // The tool bar below the header takes the buttons that sit on it.
  CardToolBarView::Adopted adopted;
  adopted.other1 = spbOther1_;
  adopted.other2 = spbOther2_;
  adopted.raceMarks = plRMark_;
  adopted.dispBottom = spbDispBottom_;
  adopted.close = spbClose_;
  toolBar_ = new CardToolBarView(this, card_, layoutMenus, adopted);
  // Position 1 puts the bar between the header box (0) and the button row, which moves down to 2.
  top->insertWidget(1, toolBar_);
  // A new bar height changes the room for the grids. Nothing is done while card_.busy is set,
  // because ArrangeGrids itself calls LayoutToolBar and would be entered again, nor while
  // showingRace_ is set, because CardLoaded arranges the grids at its end anyway.
  toolBar_->heightChanged = [this] {
    if (card_.runnerCount > 0 && !card_.busy && !showingRace_) ArrangeGrids(true);
  };

  // The fixed left grid and the scrolling right one, with the split bar;
  // below them the bottom area with the silks page.
  spltBottom_ = new QSplitter(Qt::Vertical, this);
  spltBottom_->setObjectName("spltBottom");
  spltBottom_->setChildrenCollapsible(false);
  split_ = new QSplitter(Qt::Horizontal, spltBottom_);
  split_->setObjectName("splDen");
  // Both grids read the same card; the flag tells each view which side it is. Without a split the
  // left one holds all the columns and ArrangeGrids hides the right one.
  dgDen0_ = new CardGridView(card_, false, split_);
  dgDen0_->setObjectName("dgDen0");
  dgWork_ = new CardGridView(card_, true, split_);
  dgWork_->setObjectName("dgWork");
  split_->addWidget(dgDen0_);
  split_->addWidget(dgWork_);
  split_->setChildrenCollapsible(false);
  spltBottom_->addWidget(split_);
  dgDen0_->onColumnDragged = [this] { SaveColumnWidths(false); };
  dgWork_->onColumnDragged = [this] { SaveColumnWidths(true); };
  gridInput_ = new CardGridInput(this, card_, dgDen0_, dgWork_);
  // The manual entry panel over the left grid's rows; the window's keys
  // wait while it is shown.
  plEntData_ = new CardEntryPanel(card_, dgDen0_, this);
  // The grids' pop-up over the race title, with the copy of its text.
  lbTitle_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(lbTitle_, &QLabel::customContextMenuRequested, this,
          [this](const QPoint& at) { gridInput_->PopupLabelMenu(lbTitle_, at); });
  // Extra height from enlarging the window goes to the grids; the bottom area, with no stretch of
  // its own, keeps its height.
  spltBottom_->setStretchFactor(0, 1);
  top->addWidget(spltBottom_, 1);
  // The race comment below everything, shown while the race has one.
  plRaceComm_ = new QWidget(this);
  plRaceComm_->setObjectName("plRaceComm");
  auto* comm = new QHBoxLayout(plRaceComm_);
  comm->setContentsMargins(0, 0, 0, 0);
  auto* commTitle = SunkenPanelLabel(plRaceComm_, "plRaceCommTitle");
  commTitle->setText(Q(u8"レースコメント"));
  lbRaceComm_ = SunkenPanelLabel(plRaceComm_, "lbRaceComm");
  lbRaceComm_->setWordWrap(true);
  auto* editComm = new QPushButton(Q(u8"編集"), plRaceComm_);
  editComm->setObjectName("spbEditRaceComm");
  editComm->setFocusPolicy(Qt::NoFocus);
  comm->addWidget(commTitle);
  comm->addWidget(lbRaceComm_, 1);
  comm->addWidget(editComm);
  connect(editComm, &QPushButton::clicked, this, [this] { EditRaceComment(card_); });
  // The property is set on the panel, its title and its text alike, so a double click on each of
  // them opens the editor in eventFilter.
  for (QWidget* w : std::initializer_list<QWidget*>{plRaceComm_, commTitle, lbRaceComm_}) {
    w->setProperty("raceCommentArea", true);
  }
  plRaceComm_->setVisible(false);
  top->addWidget(plRaceComm_);
  // The area is built here only when the stored flag says it is shown. It stays empty until
  // CardLoaded fills it, as no race is there yet.
  const bool bottomShown = Shared().DenmaMain.WindowFlag.IsOn(card_flag::kBottomArea);
  if (bottomShown) BottomArea()->setVisible(true);
  spbDispBottom_->setChecked(bottomShown);
  // One grid's cursor row is the other's; row 0 holds the captions, row n
  // runner n.
  connect(dgWork_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& now, const QModelIndex&) {
            // A click on row 5 of the right grid moves the left grid to row 5, and the left grid's
            // handler below then records the runner in card_. The caption row and rows beyond the
            // runners are passed over. The left grid keeps its own column; std::max turns the -1
            // of a grid without a current cell into column 0.
            const int row = now.row();
            if (row < 1 || row > card_.runnerCount || dgDen0_->currentIndex().row() == row) return;
            dgDen0_->setCurrentIndex(
                dgDen0_->model()->index(row, std::max(dgDen0_->currentIndex().column(), 0)));
          });
  connect(dgDen0_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& now, const QModelIndex&) {
            // Selection changes while card_.busy is set come from relaying the grids, not from the
            // user, and must not overwrite the remembered runner.
            if (card_.busy || now.row() < 1) return;
            card_.currentRow = now.row();
            card_.clickedRow = now.row();
            card_.clickedCol = now.column();
          });

  otherRacesMenu_ = new QMenu(this);
  // Comes after the parts it hands on, such as plKyori_ for the index menus, and before WatchKeys,
  // so that the menu bar is already among the window's children.
  BuildMenus();
  WatchKeys(this);
  keys_.functionKey = [this](int n) { card_.FunctionKeyPressed(n); };
  keys_.close = [this] { CloseWindow(); };
  keys_.stepTab = [this](int step) { StepTab(step); };
  keys_.stepRace = [this](int step) { StepRace(step); };
  keys_.end = [this] { card_.FunctionKeyPressed(6); };  // the time ranking, as F6
}

TMden::~TMden() {
  // The menu's race list no longer hands its choice to this card.
  auto* dden = dynamic_cast<DdenRaceDay*>(day_.get());
  // day_ may be empty or of another kind; the cast then gives null and there is no menu to tell.
  // The menu is released only if this card is the one it would answer to, so another card's list
  // stays in force.
  if (TDden* menu = dden != nullptr ? dden->menu() : nullptr) {
    if (menu->CallingCard == this) menu->PopupRaceList(nullptr);
  }
  TVLM& v = Vlm();
  // The children are closed while their parent node still exists; only then does the card's own
  // node go.
  if (card_.ownNode != 0 && v.IsHistoryNode(card_.ownNode)) {
    v.History.CloseHistoryChildren(card_.ownNode);
    v.RemoveHistoryNode(card_.ownNode);
  }
  // The function keys are given back only if this card holds them. The comparison uses the
  // CardView pointer, since in a class with several bases its address may differ from that of the
  // QWidget.
  if (v.FunctionKeys.window() == static_cast<CardView*>(this)) v.ResetFunctionKeys();
}

// Inside the workspace the sub-window is what has to be shown and raised; a card on its own is its
// own window.
void TMden::ShowWindow() {
  QWidget* w = parentWidget() != nullptr && qobject_cast<QMdiSubWindow*>(parentWidget()) != nullptr
                   ? parentWidget()
                   : this;
  w->show();
  w->raise();
  w->activateWindow();
}

// Closes the sub-window where there is one, so that no empty frame stays in the workspace.
void TMden::CloseWindow() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->close();
  } else {
    close();
  }
}

void TMden::SetBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// Order counts here. ApplyMenus fills otherIndex_, whose size the tool bar needs before
// RaceLoaded, and BuildColumns makes the columns ArrangeGrids reads. showingRace_ covers these
// steps, so the bar's height changes cause one arrangement at the end and not several on
// half-filled data.
void TMden::CardLoaded() {
  showingRace_ = true;
  setWindowTitle(TmdenSjis(card_.caption));
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setWindowTitle(windowTitle());
  ShowPanels();
  ApplyMenus();
  BuildColumns(card_);
  // From here on a bottom area built later fills itself in BottomArea; one that already exists is
  // reloaded by the next lines.
  raceShown_ = true;
  if (plBottom_ != nullptr) {
    silks_->Reload();
    tsJogai_->ShowJogaiInfo();
  }
  plCourseGroup_->ShowCourseGroups(scale_);
  // Shows the card's value without running the handler of valueChanged, which would take it for an
  // edit.
  if (edHTST_->value() != card_.colourBase) {
    const QSignalBlocker quiet(edHTST_);
    edHTST_->setValue(card_.colourBase);
  }
  // The kept choice goes into the card first, whether or not the bar exists yet; ShowState then
  // reads it.
  RestoreHtBarChoice(card_);
  if (plHTBar_ != nullptr) plHTBar_->ShowState();
  toolBar_->SetOtherRaceCount(static_cast<int>(otherIndex_.size()));
  toolBar_->RaceLoaded();
  showingRace_ = false;
  ArrangeGrids(true);
  // Only now do the grids have their rows; SelectRunnerRow refuses a row the left grid doesn't
  // have yet.
  if (card_.runnerCount > 0 && card_.currentRow >= 1) SelectRunnerRow(card_.currentRow);
}

void TMden::RaceCommentChanged() { ShowRaceComment(); }

void TMden::ShowEntryPanel() { plEntData_->ShowEntry(); }

void TMden::GoingWeatherChanged() { ShowGoingWeather(); }

void TMden::RaceStateChanged() {
  if (toolBar_ != nullptr) toolBar_->RaceLoaded();
}

void TMden::ShowGoingWeather() {
  auto show = [](QLabel* l, const CardGoingPanel& p) {
    l->setVisible(p.visible);
    // A hidden panel keeps its old text and colours, as nobody sees them until it is shown and
    // written again.
    if (!p.visible) return;
    l->setText(TmdenSjis(p.caption));
    l->setToolTip(TmdenSjis(p.hint));
    SetStyleSheet(l, QString("color: %1; background-color: %2;")
                         .arg(p.blueText ? "blue" : "black", p.greyBack ? "#E0E0E0" : "white"));
  };
  show(plBaba_, card_.going.going);
  show(plTenko_, card_.going.weather);
}

void TMden::ShowRaceComment() {
  const std::string text = RaceCommentText(card_);
  lbRaceComm_->setText(TmdenSjis(text));
  lbRaceComm_->setToolTip(TmdenSjis(EscapeBarChar(text)));
  const bool want = !TrimBlanks(text).empty();
  // Nothing more to do when the panel is already in the wanted state; without this test each
  // reload of a race with a comment would make the window taller. isHidden is asked because
  // isVisible is also false while the window itself hasn't been shown.
  if (want == !plRaceComm_->isHidden()) return;
  QWidget* frame = Frame();
  // Measured after the new text is set and before the panel changes. A frame 700 high with h = 24
  // becomes 724 when the comment appears, so the grids don't lose the room. A maximized frame
  // keeps its size.
  const int h = plRaceComm_->sizeHint().height();
  plRaceComm_->setVisible(want);
  if (!frame->isMaximized()) frame->resize(frame->width(), frame->height() + (want ? h : -h));
}

// Showing or hiding a mark button changes what has to fit on the bar, so the rows are laid out
// again after all three are set.
void TMden::ShowRaceMarks() {
  for (int k = 1; k <= 3; ++k) ShowRaceMarkButton(plRMark_[static_cast<size_t>(k - 1)], card_, k);
  if (toolBar_ != nullptr) toolBar_->LayoutToolBar();
}

void TMden::ShowPanels() {
  const CardHeaderView& p = card_.panels;
  lbDate_->setText(TmdenSjis(p.date));
  plKaisai_->setText(TmdenSjis(p.meeting));
  SetStyleSheet(plKaisai_, ColourSheet(p.meetingColor));
  lbRaceNo_->setText(TmdenSjis(p.raceNo));
  plTime_->setText(TmdenSjis(p.time));
  plTime_->setToolTip(TmdenSjis(p.timeHint));
  SetStyleSheet(plTime_, p.timeChanged ? "color: red; font-weight: bold;" : "color: black;");
  lbTitle_->setVisible(p.titleVisible);
  lbTitle_->setText(TmdenSjis(p.title));
  lbTitle_->setToolTip(TmdenSjis(p.titleHint));
  lbClass_->setText(TmdenSjis(p.classText));
  plKyori_->setText(TmdenSjis(p.distance));
  plKyori_->setToolTip(TmdenSjis(p.distance));
  SetStyleSheet(plKyori_,
                ColourSheet(p.distanceColor) + (p.distanceBold ? " font-weight: bold;" : ""));
  plTousu_->setText(TmdenSjis(p.fieldSize));
  plTousu_->setToolTip(TmdenSjis(p.fieldSizeHint));
  // Decides which panels the present tab shows, the prize label among them. The prize text below
  // is written even while that label is hidden, so it is right when a later tab shows it.
  ShowContentPanels();
  ShowGoingWeather();
  ShowRaceMarks();
  ShowRaceComment();
  lbShoukin_->setText(TmdenSjis(p.prize));
  lbShoukin_->setToolTip(TmdenSjis(p.prizeHint).replace("\r\n", "\n"));
}

void TMden::ApplyMenus() {
  const CardMenuState s = UpdateMenusForKind(card_);
  spbBackRace_->setEnabled(s.raceSwitch);
  spbNextRace_->setEnabled(s.raceSwitch);
  // Rebuilt with the buttons, so that entry n is always the race of button n. At most two races
  // are offered; further entries of s.otherRaces are left out.
  otherIndex_.clear();
  QPushButton* others[] = {spbOther1_, spbOther2_};
  for (size_t i = 0; i < 2; ++i) {
    const bool has = i < s.otherRaces.size();
    others[i]->setVisible(has);
    if (!has) continue;
    others[i]->setText(TmdenSjis(s.otherRaces[i].buttonText));
    others[i]->setToolTip(TmdenSjis(s.otherRaces[i].hint));
    otherIndex_.push_back(s.otherRaces[i].index);
  }
}

void TMden::LoadGridColumns() {
  dgDen0_->SetColumnsFromCard();
  dgWork_->SetColumnsFromCard();
}

// Collects the present widths of both grids, each with the width it would have by calculation, and
// hands them to SaveCardColumnWidths for the shown tab's content. inRightGrid tells on which side
// the user dragged.
void TMden::SaveColumnWidths(bool inRightGrid) {
  const CardColumns& cols = card_.columns;
  const int unit = Vlm().GridFontSize(0);
  const int margin = Shared().MainWindow.CellSize;
  const bool entryList = card_.kind == kCardEntryList;
  // first is the place of the grid's column 0 in cols.codes. With a splitCount of 6, column 0 of
  // the right grid is codes[6] and column 2 is codes[8]. The second test ends the loop where the
  // card has no further columns.
  auto widths = [&](CardGridView* g, int first) {
    std::vector<WidthColumn> out;
    for (int c = 0; c < g->model()->columnCount() && first + c < cols.count; ++c) {
      const int code = cols.codes[static_cast<size_t>(first + c)];
      // Codes from 1000 up go in as -1, but their character count is still looked up by the real
      // code. The last value is where ArrangeGrids passes the stored width; 0 here asks for the
      // width without one.
      const CardGridColumn column{code < 1000 ? code : -1, g->ColumnChars(code), 0};
      out.push_back({code, g->columnWidth(c), CardColumnWidth(column, unit, margin, entryList)});
    }
    return out;
  };
  const int split = cols.splitCount;
  SaveCardColumnWidths(card_.layout.tabs.content, widths(dgDen0_, 0),
                       split > 0 ? widths(dgWork_, split) : std::vector<WidthColumn>{}, inRightGrid,
                       split > 0);
}

// Lets the text columns use spare room at the right of a single grid. AutoWidenTextColumns changes
// the collected widths, and they are written to the grid only if it reports a change.
void TMden::WidenTextColumns() {
  const CardColumns& cols = card_.columns;
  // With a split the right grid has the columns that scroll, so nothing is widened. While
  // card_.busy is set the widths aren't final yet; ArrangeGrids calls this again when it has
  // finished.
  if (cols.splitCount > 0 || card_.busy) return;
  const int unit = Vlm().GridFontSize(0);
  const int margin = Shared().MainWindow.CellSize;
  std::vector<WidthColumn> columns;
  int total = 0;
  for (int c = 0; c < dgDen0_->model()->columnCount() && c < cols.count; ++c) {
    const int code = cols.codes[static_cast<size_t>(c)];
    const CardGridColumn column{code < 1000 ? code : -1, dgDen0_->ColumnChars(code), 0};
    columns.push_back({code, dgDen0_->columnWidth(c),
                       CardColumnWidth(column, unit, margin, card_.kind == kCardEntryList)});
    total += dgDen0_->columnWidth(c);
  }
  if (columns.empty()) return;
  AutoWidthFrame frame;
  frame.gridWidth = dgDen0_->width();
  frame.scrollBarWidth =
      dgDen0_->verticalScrollBar()->isVisible() ? dgDen0_->verticalScrollBar()->width() : 0;
  // True when all columns fit without sideways scrolling: a total of 780 fits a viewport of 800, a
  // total of 820 doesn't.
  frame.fitting = total <= dgDen0_->viewport()->width();
  frame.kind = card_.layout.tabs.content;
  if (!AutoWidenTextColumns(columns, frame)) return;
  for (size_t c = 0; c < columns.size(); ++c) {
    dgDen0_->setColumnWidth(static_cast<int>(c), columns[c].width);
  }
}

void TMden::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Resizes made by ArrangeGrids also end up here, but card_.busy is then set and WidenTextColumns
  // returns at once.
  if (card_.runnerCount > 0) WidenTextColumns();
}

// The widget whose position and outer size count: the sub-window in the workspace, else the card
// itself. Resizing the card inside a sub-window would not change the frame.
QWidget* TMden::Frame() {
  return qobject_cast<QMdiSubWindow*>(parentWidget()) != nullptr ? parentWidget() : this;
}

// Measures first and applies afterwards: fonts and columns are set, everything the layout depends
// on is gathered in CardGridInputs, ArrangeCardGrids computes the geometry, and the rest puts it
// on the widgets. adjustHeight lets the window's height follow the number of runners; tab changes
// and repaints pass false.
void TMden::ArrangeGrids(bool adjustHeight) {
  TVLM& v = Vlm();
  // The former state is put back at the end and not simply cleared, because SelectTab calls this
  // with card_.busy already set and must still find it set.
  const bool wasBusy = card_.busy;
  card_.busy = true;
  QWidget* frame = Frame();
  // 1. The texts other than the grids at the large-mode percent; the window
  // keeps its size.
  const int wanted =
      CardSettings().WindowFlag2.IsOn(card_flag2::kLargeMode) ? GetLargeScalePercent() : 100;
  // The font is passed to every child widget, so this is done only when the percent really
  // changed.
  if (wanted != scale_) {
    const QSize before = frame->size();
    scale_ = wanted;
    const QFont f = ScaledFont();
    // The grids and the widgets inside them are left out; their font comes from the grid font
    // setting below.
    for (QWidget* w : findChildren<QWidget*>()) {
      if (w != dgDen0_ && w != dgWork_ && !dgDen0_->isAncestorOf(w) && !dgWork_->isAncestorOf(w)) {
        w->setFont(f);
      }
    }
    frame->resize(before);
    // The percent has to be known before the layout, as the button widths are computed from it.
    toolBar_->SetScalePercent(scale_);
    toolBar_->LayoutToolBar();
  }
  // 2-3. Grid font, colour and lines.
  const int h = v.GridFontSize(0);
  const FlagString& flags = Shared().DenmaMain.WindowFlag;
  const bool lines =
      flags.IsOn(card_flag::kHorizontalLines) || flags.IsOn(card_flag::kVerticalLines);
  const int colour = Shared().MainWindow.BackColor;
  for (CardGridView* g : {dgDen0_, dgWork_}) {
    QFont f = g->font();
    // GridFontSize(1) gives the point size of the font, while h from GridFontSize(0) is the unit
    // the column and row sizes are computed in.
    f.setPointSize(v.GridFontSize(1));
    g->setFont(f);
    QPalette p = g->palette();
    // The stored colour has red in its lowest byte, as in ColourSheet.
    p.setColor(QPalette::Base, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    g->setPalette(p);
    // Qt has one switch for the grid lines of both directions, so it is on as soon as one of the
    // two flags is.
    g->setShowGrid(lines);
  }
  // 4-6. Columns, split and row height: the tab's built columns with their
  // stored widths.
  LoadGridColumns();
  CardGridInputs in;
  in.unit = h;
  in.cellMargin = Shared().MainWindow.CellSize;
  const CardColumns& cols = card_.columns;
  // At least 1, so that a workspace without any width doesn't give a limit of zero or less for the
  // stored widths.
  const int widthLimit = std::max(v.ClientWidthLimit(), 1);
  for (int k = 0; k < cols.count && k < static_cast<int>(cols.codes.size()); ++k) {
    const int code = cols.codes[static_cast<size_t>(k)];
    in.columns.push_back({code < 1000 ? code : -1, dgDen0_->ColumnChars(code),
                          StoredCardColumnWidth(card_.layout.tabs.content, code, widthLimit)});
  }
  in.fixedColumns = cols.splitCount;
  in.entryList = card_.kind == kCardEntryList;
  in.tempFullMode = card_.layout.fullMode;
  in.clientWidth = width();
  in.adjustHeight = adjustHeight;
  in.maximized = frame->isMaximized();
  in.windowTop = frame->y();
  in.tousuAdjust = flags.IsOn(card_flag::kTousuAdjust);
  in.hasHeader = !card_.header.raceKey.empty() || card_.kind == kCardVirtual;
  in.runnerCount = card_.runnerCount;
  in.horizontalLines = flags.IsOn(card_flag::kHorizontalLines);
  in.scalePercent = scale_;
  // Everything but the grids as the layout wants it, whatever the window's
  // present size.
  in.panelsHeight = sizeHint().height() - split_->sizeHint().height();
  // The sub-window's title bar and borders (its contents margins), known
  // before it was first shown.
  in.frameHeight = frame == this ? 0 : frame->height() - frame->contentsRect().height();
  in.clientHeightLimit = v.ClientHeightLimit();
  const CardGridGeometry g = ArrangeCardGrids(in);
  for (const auto& side : {std::pair{dgDen0_, &g.leftWidths}, std::pair{dgWork_, &g.rightWidths}}) {
    CardGridView* grid = side.first;
    const std::vector<int>& widths = *side.second;
    SetTableSizes(grid, [grid, &widths, &g] {
      for (int c = 0; c < static_cast<int>(widths.size()) && c < grid->model()->columnCount();
           ++c) {
        // The loop stops at the shorter of the computed widths and the model's columns, so a
        // difference between the two does no harm to the rest.
        grid->setColumnWidth(c, widths[static_cast<size_t>(c)]);
      }
      grid->verticalHeader()->setDefaultSectionSize(g.rowHeight);
      for (int r = 0; r < grid->model()->rowCount(); ++r) grid->setRowHeight(r, g.rowHeight);
    });
  }
  dgWork_->setVisible(g.splitShown);
  // The right side gets what is left of the window: a width of 1000 with 380 for the left panel
  // gives 380 and 620. If the left panel takes everything, the right one still gets 1.
  if (g.splitShown) split_->setSizes({g.leftPanelWidth, std::max(width() - g.leftPanelWidth, 1)});
  dgDen0_->setVerticalScrollBarPolicy(g.leftHorizontalOnly ? Qt::ScrollBarAlwaysOff
                                                           : Qt::ScrollBarAsNeeded);
  // 7. The window's height by the runner count.
  if (g.windowHeight > 0) frame->resize(frame->width(), g.windowHeight);
  // The shown content's panels.
  ShowContentPanels();
  // Has to come before WidenTextColumns, which does nothing while card_.busy is set.
  card_.busy = wasBusy;
  WidenTextColumns();
}

// The left grid has one row more than there are runners, because row 0 holds the captions: 16
// runners need 17 rows. A different count means that the grid still has the rows of an earlier
// state, and a mere repaint would leave rows out or show too many.
void TMden::RefreshGrids() {
  // A changed runner count lays the grids out again; otherwise a repaint.
  if (dgDen0_->verticalHeader()->count() != card_.runnerCount + 1) {
    ArrangeGrids(false);
    return;
  }
  dgDen0_->viewport()->update();
  dgWork_->viewport()->update();
  // silks_ is null until the bottom area has been built.
  if (silks_ != nullptr) silks_->grid()->viewport()->update();
}

// Shows or hides the bottom area and makes the window taller or shorter to match, so that the
// grids keep their height. It serves both the tool bar's button and the close request of the silks
// page.
void TMden::ToggleBottomArea() {
  QWidget* frame = Frame();
  // Called for its effect: it builds the area if need be, since plBottom_ and silks_ are read
  // right after.
  BottomArea();
  const bool visibleNow = !plBottom_->isHidden();
  const bool keep = CardSettings().WindowFlag2.IsOn(card_flag2::kKeepBottomHeight);
  // A reference into the settings, whose address goes to BottomAreaHeight, so a height stored
  // through it lasts beyond this window.
  int& kept = CardSettings().BottomHeight;
  const int area = BottomAreaHeight(zelq::SizeFukuGrid(silks_->smallBox()->isChecked()), keep,
                                    &kept, Vlm().ClientHeightLimit());
  if (!frame->isMaximized()) {
    const int client = height();
    const int after =
        ClientHeightAfterBottomToggle(client, visibleNow, area, spltBottom_->handleWidth());
    // The toggle is worked out in client height, and only the difference goes onto the frame: a
    // client height going from 600 to 760 makes the frame 160 taller, whatever its borders
    // measure.
    frame->resize(frame->width(), frame->height() + after - client);
  }
  plBottom_->setVisible(!visibleNow);
  if (!visibleNow) {
    // The area gets at least 50. In a splitter 700 high an area of 150 leaves 550 for the grids,
    // and an area of 30 is raised to 50 and leaves 650.
    const int shown = std::max(area, 50);
    spltBottom_->setSizes({std::max(spltBottom_->height() - shown, 1), shown});
  }
  // The constructor reads this flag, so the next card opens with the bottom area as it was left
  // here.
  Shared().DenmaMain.WindowFlag.SetOn(card_flag::kBottomArea, !visibleNow);
  // The state is set explicitly because the silks page can start the toggle too, without a click
  // on the button.
  spbDispBottom_->setChecked(!visibleNow);
}

// A step asked for while card_.busy is set is dropped, not remembered for later.
void TMden::StepRace(int step) {
  if (card_.busy) return;
  card_.SwitchRace(step, Shared().DenmaMenu.WindowFlag.IsOn(15));
}

// Makes a tab current. The layout changes first, because the bar's kept choice, the columns and
// the panels all depend on its new content. An index outside the tab bar or beyond
// kLastContentKind is ignored.
void TMden::SelectTab(int index) {
  if (index < 0 || index > kLastContentKind || index >= tcMden_->count()) return;
  card_.busy = true;  // the tab bar's own handler waits
  card_.layout.SelectTab(index);
  // A corrected-time or class tab shows the bar's items it kept.
  if (RestoreHtBarChoice(card_) && plHTBar_ != nullptr) plHTBar_->ShowState();
  BuildColumns(card_);
  if (card_.layout.tabs.TabCount() != tcMden_->count()) {
    // The temporary tab went with the change.
    if (auto* menus = findChild<CardLayoutMenus*>()) menus->RebuildTabBar();
  }
  // The index comes from the layout and not from the argument, since the tab may stand elsewhere
  // once a temporary tab is gone. It is set after the bar was rebuilt, so that the position
  // exists.
  tcMden_->setCurrentIndex(card_.layout.tabs.selected);
  ArrangeGrids(false);
  card_.busy = false;
  RefreshGrids();
}

// Returns the corrected-time bar and makes it on the first call. It starts hidden;
// ShowContentPanels shows it for the tabs that want it.
CardHtBarView* TMden::HtBar() {
  if (plHTBar_ != nullptr) return plHTBar_;
  plHTBar_ = new CardHtBarView(card_, this);
  plHTBar_->setVisible(false);
  plHTBar_->repaint = [this] { RefreshGrids(); };
  // Its place is looked up at this moment, right after plVLXGuide_, because the row is already
  // complete when the bar arrives.
  buttonRow_->insertWidget(buttonRow_->indexOf(plVLXGuide_) + 1, plHTBar_);
  AdoptLatePart(plHTBar_);
  plHTBar_->ShowState();
  return plHTBar_;
}

// Returns the bottom area and builds it on the first call, hidden. Whether it is shown is left to
// the caller, so reading or copying from its pages doesn't open it on screen.
QWidget* TMden::BottomArea() {
  if (plBottom_ != nullptr) return plBottom_;
  plBottom_ = new QWidget(spltBottom_);
  plBottom_->setObjectName("plBottom");
  plBottom_->setVisible(false);
  auto* bottom = new QVBoxLayout(plBottom_);
  bottom->setContentsMargins(0, 0, 0, 0);
  auto* pages = new QTabWidget(plBottom_);
  pages->setObjectName("pcBottom");
  silks_ = new SilksPanelView(card_, pages);
  pages->addTab(silks_, Q(u8"勝負服"));
  tsJogai_ = new CardJogaiPage(card_, pages);
  pages->addTab(tsJogai_, Q(u8"抽選情報"));
  bottom->addWidget(pages);
  spltBottom_->addWidget(plBottom_);
  silks_->onClose = [this] { ToggleBottomArea(); };
  silks_->onDownloaded = [this] { RefreshGrids(); };
  silks_->openOwner = [this](int ownerCode) {
    DispOwnerData(ownerCode, OpenContext{card_.ownNode, OwnerHandle()});
  };
  silks_->openJockey = [this](int runnerIndex) {
    // The index comes from the panel; one that matches no runner of the present card opens
    // nothing.
    if (runnerIndex < 0 || runnerIndex >= static_cast<int>(card_.runners.size())) return;
    DispKisiData(card_.runners[static_cast<size_t>(runnerIndex)].OUKisi,
                 OpenContext{card_.ownNode, OwnerHandle()});
  };
  AdoptLatePart(plBottom_);
  // With a race already on screen no further CardLoaded is due, so the new pages are filled here.
  // Before the first race they stay empty and CardLoaded fills them.
  if (raceShown_) {
    silks_->Reload();
    tsJogai_->ShowJogaiInfo();
  }
  return plBottom_;
}

SilksPanelView* TMden::silksPanel() {
  BottomArea();
  return silks_;
}

QWidget* TMden::bottomArea() { return BottomArea(); }

CardJogaiPage* TMden::jogaiPage() {
  BottomArea();
  return tsJogai_;
}

// Gives a part built after the constructor what the others already have: the key filter and the
// large-mode font. ArrangeGrids sets fonts only when the percent changes, so without this a late
// part would keep the normal size.
void TMden::AdoptLatePart(QWidget* part) {
  WatchKeys(part);
  if (scale_ != 100) {
    const QFont f = ScaledFont();
    part->setFont(f);
    for (QWidget* w : part->findChildren<QWidget*>()) w->setFont(f);
  }
}

// The root gets the filter separately from its controls, so that events sent to the part itself
// reach eventFilter as well.
void TMden::WatchKeys(QWidget* root) {
  WatchControlsOf(root, this);
  root->installEventFilter(this);
}

// A base size of 9 points at 150 percent gives 13.5; the fraction is kept.
QFont TMden::ScaledFont() const {
  QFont f = font();
  f.setPointSizeF(basePointSize_ * scale_ / 100.0);
  return f;
}

// Shows the panels that belong to the content of the selected tab. It runs from ShowPanels and
// again at the end of ArrangeGrids, so a tab change and a new race both reach it.
void TMden::ShowContentPanels() {
  const CardContentPanels p =
      ContentPanels(card_.layout.tabs.content, false,
                    CardSettings().WindowFlag2.IsOn(card_flag2::kAlwaysColourBase));
  // Both conditions must hold: the tab has room for the prize and the race has one to show.
  lbShoukin_->setVisible(p.prize && card_.panels.prizeVisible);
  plHTST_->setVisible(p.colourBase);
  plDosuMode_->setVisible(p.dosuMode);
  plRotaMode_->setVisible(p.rotaMode);
  // The bar is built only when a tab asks for it. If it exists already, the next line also hides
  // it again on the other tabs.
  if (p.htBar) HtBar();
  if (plHTBar_ != nullptr) plHTBar_->setVisible(p.htBar);
  // "★項目設定" edits the items of tabs 17 to 42 and the past-run sets a
  // tab's columns use; on the other tabs it has nothing to edit.
  const std::array<bool, kPastRunSetCount> sets =
      card_.layout.SetsUsedBy(card_.layout.tabs.content);
  const bool anySet = std::find(sets.begin(), sets.end(), true) != sets.end();
  const int shown = card_.layout.tabs.content;
  // Content 20 enables the button by its number; content 5 does so only if its columns use one of
  // the past-run sets.
  toolBar_->button(19)->setEnabled((shown >= 17 && shown <= kLastContentKind) || anySet);
  // The guide's own test of the standard times (ContentPanels is told none
  // are missing): it computes the index first.
  const int content = card_.layout.tabs.content;
  plVLXGuide_->Update(content == 5 || content == 21);
}

// For changes that alter the columns themselves; where only the cells change, RefreshGrids is
// enough. The wait cursor is taken back before the repaint.
void TMden::RebuildGrids() {
  if (card_.busy) return;
  SetBusy(true);
  BuildColumns(card_);
  ArrangeGrids(false);
  SetBusy(false);
  RefreshGrids();
}

void TMden::StepTab(int step) {
  const int n = tcMden_->count();
  if (n == 0) return;
  // Adding n before the remainder keeps a step back from going negative: from tab 0 of 12, a step
  // of -1 gives 11, and from tab 11 a step of 1 gives 0. The test for no tabs above also avoids a
  // division by zero.
  SelectTab((tcMden_->currentIndex() + step + n) % n);
}

// The window owns the day and the card only points to it. Moving a new day in deletes the former
// one, so the card's pointer is renewed at once.
void TMden::AdoptDay(std::unique_ptr<CardRaceDay> day) {
  day_ = std::move(day);
  card_.day = day_.get();
}

void TMden::ShowRaceOfIndex(int raceIndex) {
  if (!card_.busy) card_.ShowRaceAt(raceIndex);
}

// Runner n stands in row n, as row 0 has the captions. The left grid's handler then records the
// runner in card_, unless card_.busy is set.
void TMden::SelectRunnerRow(int n) {
  if (n < 1 || n > card_.runnerCount || n >= dgDen0_->model()->rowCount()) return;
  dgDen0_->setCurrentIndex(
      dgDen0_->model()->index(n, std::max(dgDen0_->currentIndex().column(), 0)));
}

void TMden::BuildMenus() {
  auto* bar = new QMenuBar(this);
  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  view->setObjectName("mmView");
  FlagString& flags = Shared().DenmaMain.WindowFlag;
  FlagString& flags2 = CardSettings().WindowFlag2;
  // A switch of WindowFlag (or WindowFlag2) that lays the grids out again.
  auto check = [&](const char* name, const char8_t* caption, FlagString& f, int n, bool height) {
    QAction* a = view->addAction(Q(caption));
    a->setObjectName(name);
    a->setCheckable(true);
    // Set before the connection below, so that showing the stored state doesn't start ArrangeGrids
    // while the window is still being built.
    a->setChecked(f.IsOn(n));
    // The handler keeps a reference to the settings object itself, so a switch takes effect there
    // at once and that object has to outlive the window. height becomes the adjustHeight of
    // ArrangeGrids.
    connect(a, &QAction::toggled, this, [this, &f, n, height](bool on) {
      f.SetOn(n, on);
      ArrangeGrids(height);
      RefreshGrids();
    });
    return a;
  };
  check("mnTousuAdjust", u8"頭数によって画面の縦サイズを調整する", flags, card_flag::kTousuAdjust,
        true);
  check("mmYokokei", u8"横罫線を表示する", flags, card_flag::kHorizontalLines, false);
  check("mmTateKei", u8"縦罫線を表示する", flags, card_flag::kVerticalLines, false);
  mmMdenLarge_ = check("mmMdenLarge", u8"この画面の表以外の文字等をを拡大する", flags2,
                       card_flag2::kLargeMode, false);
  AddCardMemoItems(this, card_, view);
  view->addSeparator();
  QAction* savePlace = view->addAction(Q(u8"現在の画面の位置と幅を初期値とする"));
  savePlace->setObjectName("mnSaveFlag");
  connect(savePlace, &QAction::triggered, this, [this] { SaveWindowPlace(); });
  AddCardLayoutAndOutputMenus(this, bar);
  // "上部ボタンの表示設定" of the layout menus: the tool bar's pop-up.
  for (QAction* a : findChildren<QAction*>("mnSetToolBtnItems")) {
    // The items are found by object name, so this has to follow the call above that adds the
    // menus. Each item with that name is connected.
    connect(a, &QAction::triggered, this, [this] { toolBar_->PopupSettings(); });
  }
  AddCardRealtimeMenus(this, card_, bar);
  AddCardLinkMenus(this, card_, bar);
  CardSmallCommandHooks hooks;
  hooks.repaint = [this] { RefreshGrids(); };
  hooks.rebuild = [this] { RebuildGrids(); };
  hooks.reselectTab = [this] { SelectTab(tcMden_->currentIndex()); };
  hooks.layoutToolBar = [this] { toolBar_->LayoutToolBar(); };
  // jogaiPage builds the bottom area if it isn't there yet, so copying works without ever having
  // opened it.
  hooks.copyJogai = [this] { jogaiPage()->CopyText(); };
  AddCardSmallCommandMenus(this, card_, bar, hooks);
  AddCardIndexMenus(this, card_, bar, plKyori_);
  AddCardMarkMenus(this, card_, bar);
  layout()->setMenuBar(bar);
}

void TMden::SaveWindowPlace() {
  QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) != nullptr ? parentWidget() : this;
  // A minimized frame has no useful place or size, so nothing is stored; a maximized one is
  // refused with a message.
  if (frame->isMinimized()) return;
  if (frame->isMaximized()) {
    Vlm().messenger().Show(
        FromQString(Q(u8"最大化している場合には画面ごとに初期値には設定はできません.")));
    return;
  }
  RaceCardState& st = CardSettings();
  // Place and size are those of the outer frame, matching NewCardWindow, which sets the frame's
  // geometry from the same settings.
  st.WindowLeft = frame->x();
  st.WindowTop = frame->y();
  st.WindowWidth = frame->width();
  st.WindowHeight = frame->height();
}

void TMden::PopupOutputMenu() { PopupCardOutputMenu(this); }

void TMden::PopupSearchMenu(bool trend) { PopupCardSearchMenu(this, card_, trend); }

void TMden::PopupOutLinkMenu() { PopupCardOutLinkMenu(this, card_); }

// Builds the list of the day's races anew each time and pops it up below the next-race button.
// offered_ takes the race indexes in the order of the list.
void TMden::PopupOtherRaces() {
  delete otherRacesMenu_;
  offered_.clear();
  CardRaceDay* day = card_.day;
  auto* dden = day != nullptr ? dynamic_cast<DdenRaceDay*>(day) : nullptr;
  if (TDden* open = dden != nullptr ? dden->menu() : nullptr) {
    // The race-day menu's own race list, one column per racecourse, which
    // hands the choice back.
    TDden& menu = *open;
    menu.PopupRaceList(this);
    // The menu's own choice comes back through the card registered in the line above; the plain
    // list further down connects its items directly.
    otherRacesMenu_ = MakeRaceListMenu(this, menu, card_.raceIndex);
    for (QToolButton* b : otherRacesMenu_->findChildren<QToolButton*>(QStringLiteral("raceItem"))) {
      offered_.push_back(b->property("tag").toInt());
    }
    // A window that isn't shown gets its list built all the same, but nothing appears on screen.
    if (isVisible()) otherRacesMenu_->popup(mapToGlobal(spbNextRace_->geometry().bottomLeft()));
    return;
  }
  otherRacesMenu_ = new QMenu(this);
  if (day == nullptr) return;
  for (int i = 0; i < day->RaceCount(); ++i) {
    CardDayRow row;
    // A race without a row is skipped, so an item's position can differ from its race index. That
    // is why the lambda and offered_ keep i itself.
    if (!day->RaceRow(i, row)) continue;
    const QString text = TmdenSjis(PlaceName(row.placeCode)) + QString::number(row.raceNo) + "R " +
                         TmdenSjis(row.shortName);
    QAction* a = otherRacesMenu_->addAction(text);
    a->setCheckable(true);
    a->setChecked(i == card_.raceIndex);
    connect(a, &QAction::triggered, this, [this, i] { card_.ShowRaceAt(i); });
    offered_.push_back(i);
  }
  if (isVisible()) otherRacesMenu_->popup(mapToGlobal(spbNextRace_->geometry().bottomLeft()));
}

bool TMden::eventFilter(QObject* watched, QEvent* event) {
  // While the entry panel is shown its edit takes every key.
  auto* widget = qobject_cast<QWidget*>(watched);
  // Events of the entry panel and of the widgets inside it are left alone while it is shown. The
  // null test is needed because filters can already run before the constructor has made the panel.
  const bool inEntry = plEntData_ != nullptr && !plEntData_->isHidden() && widget != nullptr &&
                       (widget == plEntData_ || plEntData_->isAncestorOf(widget));
  if (!inEntry && FilterChildWindowKey(event, keys_)) return true;
  if (event->type() == QEvent::MouseButtonDblClick && watched->property("goingPanel").toBool()) {
    FetchCardMeetingInfo(card_);
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick &&
      watched->property("colourBaseLabel").toBool()) {
    // The signals aren't blocked here, so the handler of valueChanged stores the 100 and repaints
    // the grids.
    edHTST_->setValue(100);
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick &&
      watched->property("raceCommentArea").toBool()) {
    EditRaceComment(card_);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TMden::Activated() {
  ChildWindowActivated(card_.ownNode, [this] { card_.InstallFunctionKeys(); });
  // "結果" after the results were opened with F9 or the race started.
  toolBar_->UpdateResultButton();
}

void TMden::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    TVLM& v = Vlm();
    // A window left of the workspace or beyond its width comes back to the
    // default left.
    QWidget* frame = Frame();
    if (frame != this) {
      const ChildPlace at = v.ChildActivationPlace({frame->x(), frame->y()}, frame->isMaximized());
      // Only the left edge is corrected; the top stays where the user put it.
      if (at.left != frame->x()) frame->move(at.left, frame->y());
    }
    Activated();
    // Repaints on coming to the front, since the grids may show data that changed while another
    // window was active.
    if (card_.runnerCount > 0) RefreshGrids();
  }
  QWidget::changeEvent(event);
}

void TMden::closeEvent(QCloseEvent* event) { event->accept(); }

// Gives back a card window that is placed but not yet shown and has no race. The caller loads the
// race first and calls ShowWindow afterwards. A spare window built in advance is used if there is
// one, which saves building all the widgets now.
TMden* NewCardWindow(QWidget* owner) {
  QMdiArea* area = WorkspaceOf(owner);
  auto* card = static_cast<TMden*>(TakeSpareWindow(area, SpareCardWindows()));
  if (card == nullptr) card = new TMden;
  TVLM& v = Vlm();
  QWidget* frame = card;
  if (area != nullptr) {
    frame = AddChildSubWindow(area, card, [card] { card->Activated(); });
    // Only a card inside the workspace has a successor prepared for the next opening.
    MakeSpareWindowAfter(area, SpareCardWindows(), card);
  }
  // The saved place, or the defaults with the whole width child windows have.
  const CardBounds b =
      CardStartBounds(CardSettings(), ChildLeftDefault(), ChildTopDefault(), v.ClientWidthLimit(),
                      frame->sizeHint().height(), v.ClientHeightLimit());
  // Stored or computed sizes below 200 are raised to 200, so that a bad setting can't produce a
  // window too small to handle.
  frame->setGeometry(b.left, b.top, std::max(b.width, 200), std::max(b.height, 200));
  // Laid out at that size before it shows: the tool bar's rows, and from
  // them the window's height by the runner count, come out right the first
  // time instead of the window being resized again as it shows.
  if (frame->layout() != nullptr) frame->layout()->activate();
  card->layout()->activate();
  return card;
}

const SpareWindowKind& SpareCardWindows() {
  static const SpareWindowKind kind = SpareKindOf("raceCard", &TMden::card, {kOddsHiddenBoxItems});
  return kind;
}

// Opens the card for one race of a day and takes over the day. It returns null without making a
// window when there is no day or the day has no line for the index.
TMden* OpenRaceCard(std::unique_ptr<CardRaceDay> day, int index, WindowHistory::NodeId parent,
                    bool noReproduction, QWidget* owner) {
  if (day == nullptr) return nullptr;
  // Copied into a string before the day is moved into the window two steps later.
  const std::string line = day->RaceLine(index);
  if (line.empty()) return nullptr;
  TMden* card = NewCardWindow(owner);
  card->AdoptDay(std::move(day));
  RaceCard& c = card->card();
  c.raceIndex = index;
  c.raceRecord = line;
  c.noReproduction = noReproduction;
  c.parentNode = parent;
  // Loads before the window is shown, so the card first appears with its race. The function keys
  // come last, once the window is in front.
  c.ShowRace();
  card->ShowWindow();
  c.InstallFunctionKeys();
  return card;
}

}  // namespace zelq

namespace zelq {

// Has to run before any screen asks for a race card, because these openers are the way other
// screens reach this window without knowing its class.
void RegisterRaceCardScreens() {
  InstallRunnerItemCells();
  SetRaceCardOpener([](const RaceCardOpening& o) {
    if (o.menu == nullptr) return false;
    auto* owner = static_cast<QWidget*>(o.owner);
    TMden* card = OpenRaceCard(std::make_unique<DdenRaceDay>(*o.menu), o.raceIndex, o.parent,
                               o.noReproduction, owner);
    if (card == nullptr) return false;
    // The card reads its runners from the menu: it closes with the menu's
    // window, as the windows opened from a window do.
    if (owner != nullptr) {
      // The card is also the connection's context object: if it is closed first, Qt drops the
      // connection and the lambda never runs on a deleted card.
      QObject::connect(owner, &QObject::destroyed, card, [card] { card->CloseWindow(); });
    }
    // Comes after the opening has finished, because the results are those of the race just loaded.
    if (o.mode == 101) card->card().PressResults();
    return true;
  });
  SetTokuCardOpener([](const TokuCardOpening& o) {
    TMden* card = NewCardWindow(static_cast<QWidget*>(o.owner));
    // This kind of card gets no day from AdoptDay; its data is put in by the preparing call, which
    // therefore has to precede ShowRace.
    PrepareTokuCard(card->card(), o);
    card->card().ShowRace();
    card->ShowWindow();
    card->card().InstallFunctionKeys();
    return true;
  });
  SetVirtualCardOpener([](const VirtualCardOpening& o) {
    TMden* card = NewCardWindow(static_cast<QWidget*>(o.owner));
    if (!PrepareVirtualCard(card->card(), o)) {
      // The window is already in the workspace by now and has to be closed, not just dropped. The
      // card pointer isn't used after this.
      card->CloseWindow();  // the maker refused: closed before any load
      return false;
    }
    card->card().ShowRace();
    card->ShowWindow();
    card->card().InstallFunctionKeys();
    return true;
  });
}

}  // namespace zelq
