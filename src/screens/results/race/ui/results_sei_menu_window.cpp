/*
 * Shows the meeting days of one year in a grid, narrowed by place and drawn in one of three modes.
 * A change of year or place reaches LoadYear through the combo boxes' signals, a change of mode
 * through SetMode; LoadYear fills list_, resets the model and lays the window out. Option changes
 * skip the load and go to LayoutScreen or a model reset. Options are written to the dialog
 * settings at once, the height when the window closes. The window is built, put into its area and
 * then filled with OpenYear, in that order.
 */
#include "screens/results/race/ui/results_sei_menu_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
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
#include "app/shell_lookups.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "app/ui/shared_menus.h"
#include "foundation/external_files.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/results/race/results_dialog_settings.h"

namespace zelq {

// The list's cells for the grid.
namespace {

constexpr int kSeiMenuImage = 4;
// Lower bound for the stored height at opening: a stored 200 counts as 360 before the clamp.
constexpr int kSeiMenuMinHeight = 360;

// LoadYear passes the index as the place filter, 0 being all places, so the order of these names
// must stay.
const char8_t* const kSeiMenuPlaces[11] = {u8"全場", u8"札幌", u8"函館", u8"福島", u8"新潟", u8"東京",
                                           u8"中山", u8"中京", u8"京都", u8"阪神", u8"小倉"};

// The mode is kept as two characters. A value other than the race or winner mode falls back to the
// date mode.
int SeiMenuModeOfSettings() {
  const int mode = ResultsDialogSettings().SeiMenuFlag.Number(sei_menu_flag::kMode + 1, 2);
  return mode == kSeiMenuRaceMode || mode == kSeiMenuWinnerMode ? mode : kSeiMenuDateMode;
}

}  // namespace

TfmSeiMenu::TfmSeiMenu(QWidget* parent) : ScreenWindow("fmSeiMenu", parent) {
  setWindowTitle(Q(u8"成績日付検索メニュー"));
  const ResultsDialogState& st = ResultsDialogSettings();
  list_.mode = SeiMenuModeOfSettings();
  list_.memoMarks = st.SeiMenuOn(sei_menu_flag::kMemoMarks);
  list_.preferFlat = st.SeiMenuOn(sei_menu_flag::kPreferFlat);
  list_.gradePrefix = st.SeiMenuOn(sei_menu_flag::kGradePrefix);
  list_.background = st.SeiMenuFlag.Digit(sei_menu_flag::kBackground + 1);

  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  auto* bar = new QMenuBar(body);
  top->setMenuBar(bar);
  // The choosers go on in a further line where the window is narrow.
  auto* rowBox = new QWidget(body);
  auto* row = new FlowLayout(rowBox, 4);
  row->setContentsMargins(0, 0, 0, 0);
  cbYear_ = new QComboBox(body);
  cbYear_->setObjectName("cbYear");
  cbYear_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The newest year comes first, so the index is CurYear minus the year: index 3 is three years
  // back. OpenYear, LoadYear and StepYear count on this order. The signals are connected further
  // down, so filling the boxes loads nothing.
  for (int y = Vlm().CurYear; y >= kSeiMenuFirstYear; --y) cbYear_->addItem(QString::number(y) + Q(u8"年"));
  row->addWidget(cbYear_);
  auto* up = new QToolButton(body);
  up->setObjectName("udYearUp");
  up->setArrowType(Qt::UpArrow);
  auto* down = new QToolButton(body);
  down->setObjectName("udYearDown");
  down->setArrowType(Qt::DownArrow);
  row->addWidget(up);
  row->addWidget(down);
  cbPlace_ = new QComboBox(body);
  cbPlace_->setObjectName("cbPlace");
  for (const char8_t* p : kSeiMenuPlaces) cbPlace_->addItem(Q(p));
  row->addWidget(cbPlace_);
  static const char8_t* const kModes[3] = {u8"開催名", u8"ﾚｰｽ名", u8"勝馬名"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QToolButton(body);
    b->setObjectName(QStringLiteral("spbMode%1").arg(2 * i));
    b->setText(Q(kModes[i]));
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setFocusPolicy(Qt::NoFocus);
    // Buttons 0, 1 and 2 stand for modes 0, 2 and 4.
    connect(b, &QToolButton::clicked, this, [this, i] { SetMode(2 * i); });
    modeButtons_[static_cast<size_t>(i)] = b;
    row->addWidget(b);
  }
  auto* calendar = new QPushButton(Q(u8"開催一覧"), body);
  calendar->setObjectName("btnKaisaiList");
  calendar->setFocusPolicy(Qt::NoFocus);
  row->addWidget(calendar);
  top->addWidget(rowBox);

  stack_ = new QStackedWidget(body);
  grid_ = new QTableView(stack_);
  grid_->setObjectName("dgSm");
  model_ = new GridModel(cells_, this);
  grid_->setModel(model_);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  grid_->installEventFilter(this);
  FrameCursorCell(grid_);
  empty_ = NoDataLabel(stack_, Q(u8"成績データがありません"));
  // A year without data gives this label the focus, so it needs the same key handling as the grid.
  empty_->installEventFilter(this);
  stack_->addWidget(grid_);
  stack_->addWidget(empty_);
  top->addWidget(stack_, 1);
  status_ = new QLabel(body);
  status_->setObjectName("sbSm");
  top->addWidget(status_);
  setWidget(body);

  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  QMenu* options = bar->addMenu(Q(u8"この画面の設定(&C)"));
  BuildMenus(view, options);

  // loading_ keeps OpenYear's own setting of the box from starting a load.
  connect(cbYear_, &QComboBox::currentIndexChanged, this, [this] {
    if (!loading_) LoadYear();
  });
  connect(cbPlace_, &QComboBox::currentIndexChanged, this, [this] {
    if (!loading_) LoadYear();
  });
  connect(up, &QToolButton::clicked, this, [this] { StepYear(1); });
  connect(down, &QToolButton::clicked, this, [this] { StepYear(-1); });
  connect(calendar, &QPushButton::clicked, this, [this] {
    Vlm().Screens().Call(DispMeetingCalendarReq{year_}, OpenContext{node(), this});
  });
  connect(grid_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { OpenCell(i.row(), i.column()); });
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    PreparePopup(&menu);
    menu.exec(grid_->viewport()->mapToGlobal(at));
  });

  TVLM& v = Vlm();
  cells_.gridColor = static_cast<Color>(v.MainWindow.BackColor);
  const int height = std::max(ResultsDialogSettings().WindowHeightSM, kSeiMenuMinHeight);
  resize(600, v.ClampChildHeight(height));
  move(ChildLeftDefault(), ChildTopDefault());
  v.receivers().Add(this);
}

// Undoes the Add at the end of the constructor; otherwise a refresh could call into a destroyed
// window.
TfmSeiMenu::~TfmSeiMenu() { Vlm().receivers().Remove(this); }

void TfmSeiMenu::OnRefresh(int code, intptr_t) {
  if (code != kRefreshLayout) return;
  // The colour is copied into cells_, so it has to be fetched again; LayoutScreen then resets the
  // model, which redraws with it.
  cells_.gridColor = static_cast<Color>(Vlm().MainWindow.BackColor);
  LayoutScreen();
}

void TfmSeiMenu::BuildMenus(QMenu* view, QMenu* options) {
  auto* modes = new QActionGroup(view);
  static const char8_t* const kModeItems[3] = {u8"開催名\tF4", u8"ﾚｰｽ名\tF5", u8"勝馬名\tF6"};
  for (int i = 0; i < 3; ++i) {
    QAction* a = AddNamedItem(view, "mmMode", Q(kModeItems[i]), [this, i] { SetMode(2 * i); });
    a->setCheckable(true);
    a->setData(2 * i);
    modes->addAction(a);
  }
  // The mode can also change by button or key, so the ticks are set each time the menu opens.
  connect(view, &QMenu::aboutToShow, this, [this, modes] {
    for (QAction* a : modes->actions()) a->setChecked(a->data().toInt() == list_.mode);
  });
  view->addSeparator();
  // These items pass the number of their key, so menu and keyboard share one path.
  AddNamedItem(view, "mmPlace", Q(u8"場所限定\tF3"), [this] { FunctionKey(3); });
  AddNamedItem(view, "mmMemo", Q(u8"メモ有無\tF8"), [this] { FunctionKey(8); });
  AddNamedItem(view, "mmPrevYear", Q(u8"前年\tF9"), [this] { FunctionKey(9); });
  AddNamedItem(view, "mmNextYear", Q(u8"翌年\tF10"), [this] { FunctionKey(10); });
  view->addSeparator();
  AddNamedItem(view, "mmClose", Q(u8"閉じる\tF12"), [this] { FunctionKey(12); });

  static const FlagOptionItem kOptions[] = {
      {"mmStatusBar", u8"ステータスバー", sei_menu_flag::kStatusBar},
      {"mmDispMemo", u8"本日メモ(日記)の有無の表示", sei_menu_flag::kMemoMarks},
      {"mmPreferFlat", u8"メインレースの判定で平地レースを優先する", sei_menu_flag::kPreferFlat},
      {"mmGradePrefix", u8"レース名の前にグレード等を表示する", sei_menu_flag::kGradePrefix},
      {"mmYokoKei", u8"横罫線を表示する", sei_menu_flag::kHorizontalLines},
      {"mmLarge", u8"この画面の表以外の文字等をを拡大する", sei_menu_flag::kLarge},
  };
  AddFlagOptionItems(
      options, kOptions, [](int pos) { return ResultsDialogSettings().SeiMenuOn(pos); },
      [this](int pos, bool on) {
        ResultsDialogSettings().SeiMenuFlag.SetOn(pos + 1, on);
        list_.memoMarks = ResultsDialogSettings().SeiMenuOn(sei_menu_flag::kMemoMarks);
        list_.gradePrefix = ResultsDialogSettings().SeiMenuOn(sei_menu_flag::kGradePrefix);
        if (pos == sei_menu_flag::kPreferFlat) {
          list_.preferFlat = on;
          // The main race texts were chosen under the other rule, so they are emptied for all
          // lines before the layout shows the list again.
          for (SeiMenuLine& l : list_.lines) l.file.MainRaceText.clear();
        }
        LayoutScreen();
      });
  QMenu* stripes = options->addMenu(Q(u8"背景色"));
  auto* stripeGroup = new QActionGroup(stripes);
  static const char8_t* const kStripes[4] = {u8"ストライプ表示無し", u8"曜日で色分けする", u8"日付ごと", u8"１行ごと"};
  for (int i = 0; i < 4; ++i) {
    QAction* a = AddNamedItem(stripes, "mmStripe", Q(kStripes[i]), [this, i] {
      list_.background = i;
      // Stored as one digit, '2' for the third choice, which the constructor reads back with
      // Digit. The background needs neither a load nor a layout.
      ResultsDialogSettings().SeiMenuFlag.Set(sei_menu_flag::kBackground + 1, static_cast<char>('0' + i));
      model_->Reset();
    });
    a->setCheckable(true);
    a->setData(i);
    stripeGroup->addAction(a);
  }
  connect(options, &QMenu::aboutToShow, this, [this, stripeGroup] {
    for (QAction* a : stripeGroup->actions()) a->setChecked(a->data().toInt() == list_.background);
  });
}

// Call it once the window is in its area, since the layout measures that area. loading_ is up
// while the year box is set, so the year is loaded once, by the call near the end, and not also by
// the box's signal.
void TfmSeiMenu::OpenYear() {
  TVLM& v = Vlm();
  LayoutScreen();
  loading_ = true;
  const int year = list_.OpenYear(v.CurYear);
  cbYear_->setCurrentIndex(std::max(0, v.CurYear - year));
  loading_ = false;
  year_ = year;
  for (size_t i = 0; i < 3; ++i) modeButtons_[i]->setChecked(static_cast<int>(2 * i) == list_.mode);
  Register(v.RaceCardRoot, kSeiMenuImage, SJ(u8"成績日付検索メニュー"));
  SetKeys(12,
          {"", "", SJ(u8"場所限定"), SJ(u8"開催名"), SJ(u8"ﾚｰｽ名"), SJ(u8"勝馬名"), "", SJ(u8"メモ有無"), SJ(u8"前年"),
           SJ(u8"翌年"), "", SJ(u8"閉じる")},
          [this](int code) { FunctionKey(code); });
  LoadYear();
  // Puts the cursor on the first of the columns 2 to 4 that PreparePopup takes for the meetings in
  // date mode.
  if (list_.rowCount() > 1) grid_->setCurrentIndex(model_->index(0, 2));
}

void TfmSeiMenu::LoadYear() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  year_ = Vlm().CurYear - std::max(0, cbYear_->currentIndex());
  const int place = cbPlace_->currentIndex();
  list_.placeFilter = place >= 0 && place <= 10 ? place : 0;
  list_.LoadYear(year_);
  model_->Reset();
  status_->setText(ToQString(list_.StatusText()));
  stack_->setCurrentWidget(list_.rowCount() > 0 ? static_cast<QWidget*>(grid_) : empty_);
  LayoutScreen();
  if (list_.rowCount() > 0) {
    // No current cell gives column 0, and the column is held to the last one the present mode has.
    grid_->setCurrentIndex(model_->index(0, std::min(grid_->currentIndex().column() < 0 ? 0 : grid_->currentIndex().column(), list_.columnCount() - 1)));
    grid_->setFocus();
  } else {
    empty_->setFocus();
  }
  QApplication::restoreOverrideCursor();
}

// The box runs from new to old, so a later year is a lower index: from index 3, step 1 goes to 2
// and step -1 to 4. Past either end it gives false and changes nothing. Setting the index runs
// LoadYear through the signal, so on true the new list is already in place.
bool TfmSeiMenu::StepYear(int step) {
  const int index = cbYear_->currentIndex() - step;
  if (index < 0 || index >= cbYear_->count()) return false;
  cbYear_->setCurrentIndex(index);
  return true;
}

void TfmSeiMenu::SetMode(int mode) {
  list_.mode = mode;
  ResultsDialogSettings().SeiMenuFlag.SetSlice(sei_menu_flag::kMode + 1, mode == 0 ? "00" : mode == 2 ? "02" : "04");
  // setChecked emits no clicked signal, so this does not come back into SetMode.
  for (size_t i = 0; i < 3; ++i) modeButtons_[i]->setChecked(static_cast<int>(2 * i) == mode);
  LoadYear();
}

void TfmSeiMenu::FunctionKey(int code) {
  switch (code) {
    case kKeyF3:
      // Goes round: after place 10, (10 + 1) % 11 is 0, all places. The box's signal does the
      // loading.
      cbPlace_->setCurrentIndex((cbPlace_->currentIndex() + 1) % cbPlace_->count()); break;
    case kKeyF4: SetMode(kSeiMenuDateMode); break;
    case kKeyF5: SetMode(kSeiMenuRaceMode); break;
    case kKeyF6: SetMode(kSeiMenuWinnerMode); break;
    case kKeyF8: {
      const bool on = !ResultsDialogSettings().SeiMenuOn(sei_menu_flag::kMemoMarks);
      ResultsDialogSettings().SeiMenuFlag.SetOn(sei_menu_flag::kMemoMarks + 1, on);
      list_.memoMarks = on;
      LayoutScreen();
      break;
    }
    case kKeyF9: StepYear(-1); break;
    case kKeyF10: StepYear(1); break;
    case kKeyF12: close(); break;
    default: break;
  }
}

void TfmSeiMenu::OpenCell(int row, int col) {
  SeiMenuLine* line = list_.LineOfRow(row);
  if (line == nullptr) return;
  const std::string date6 = line->key.substr(2);
  // Column 1 leads to the WIN5 result on a day flagged for it, otherwise to the diary of the day;
  // other columns open the meeting under the cell, and a cell without one does nothing.
  if (col == 1) {
    if (line->file.Win5Flag) {
      ShowWin5Result(line->key);
    } else {
      OpenDiary(date6, this);
    }
    return;
  }
  const std::string key = list_.MeetingKeyAt(row, col);
  if (key.empty()) return;
  Vlm().Screens().Call(DispMeetingResultsReq{key}, OpenContext{node(), this});
}

void TfmSeiMenu::PreparePopup(QMenu* menu) {
  const int row = grid_->currentIndex().row();
  SeiMenuLine* line = list_.LineOfRow(row);
  // The item holds a pointer into list_, so the menu must be finished before the list is loaded
  // again; the caller runs it at once.
  QAction* memo = AddNamedItem(menu, "pmDiary", Q(u8"本日メモの表示・作成・編集"), [this, line] {
    if (line != nullptr) OpenDiary(line->key.substr(2), this);
  });
  memo->setEnabled(line != nullptr);
  menu->addSeparator();
  if (line == nullptr) return;
  const int col = grid_->currentIndex().column();
  const std::string meeting =
      list_.mode == kSeiMenuDateMode ? list_.MeetingKeyAt(row, std::clamp(col, 2, 4)) : line->file.MeetingKeys[0];
  if (!meeting.empty()) BuildRaceLinkMenu(menu, static_cast<int>(menu->actions().size()), meeting + "00" + line->key.substr(4));
}

// Has to run after a change of mode, memo marks, font size or enlargement, as column widths and
// fonts are worked out here.
void TfmSeiMenu::LayoutScreen() {
  TVLM& v = Vlm();
  const ResultsDialogState& st = ResultsDialogSettings();
  const int unit = std::max(4, v.GridFontSize(0));
  grid_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1))));
  grid_->setShowGrid(st.SeiMenuOn(sei_menu_flag::kHorizontalLines));
  grid_->verticalHeader()->setDefaultSectionSize(2 * unit + 2);
  const std::vector<int> chars = SeiMenuColumnChars(list_.mode, list_.memoMarks);
  int width = 0;
  for (size_t c = 0; c < chars.size(); ++c) {
    // For example, 10 characters at unit 6 give 10 * 6 + 5 = 65 pixels.
    const int w = chars[c] * unit + 5;
    if (static_cast<int>(c) < model_->columnCount()) grid_->setColumnWidth(static_cast<int>(c), w);
    width += w;
  }
  status_->setVisible(st.SeiMenuOn(sei_menu_flag::kStatusBar));
  const int percent = st.SeiMenuOn(sei_menu_flag::kLarge) ? GetLargeScalePercent() : 100;
  const QFont f = ScaledApplicationFont(percent);
  for (QWidget* w : {static_cast<QWidget*>(cbYear_), static_cast<QWidget*>(cbPlace_), static_cast<QWidget*>(status_)}) {
    w->setFont(f);
  }
  int limit = v.ClientWidthLimit();
  if (mdiArea() != nullptr) limit = std::max(limit, mdiArea()->viewport()->width());
  // A maximised or minimised window keeps the size its state gives it.
  if (!isMaximized() && !isMinimized()) {
    // The frame's width and 24 more are added, then the sum is held to the limit, where a limit
    // below 300 counts as 300. Columns of 500 and a frame of 12 make 536, cut to 400 under a limit
    // of 400. The height stays.
    resize(std::min(width + 24 + (size().width() - widget()->width()), std::max(limit, 300)), height());
  }
  model_->Reset();
}

// A minimised or maximised size is not one the user set, so the height stored before is kept.
void TfmSeiMenu::SaveSettings() {
  if (!isMinimized() && !isMaximized())
    ResultsDialogSettings().WindowHeightSM = UserGeometry(this).height();
}

void TfmSeiMenu::closeEvent(QCloseEvent* event) {
  // The base class may refuse the close, so its answer is awaited before saving.
  ScreenWindow::closeEvent(event);
  if (event->isAccepted()) SaveSettings();
}

bool TfmSeiMenu::eventFilter(QObject* watched, QEvent* event) {
  // Shift and Ctrl show their row of the function-key guide while held.
  if ((watched == grid_ || watched == empty_) && event->type() == QEvent::KeyRelease) {
    FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  }
  // This step just updates the guide; the key goes on to the handling below.
  if ((watched == grid_ || watched == empty_) && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Shift || k->key() == Qt::Key_Control) {
      Vlm().FunctionKeys.UpdateFunctionKeyRow((k->modifiers() & Qt::ShiftModifier) != 0,
                                              (k->modifiers() & Qt::ControlModifier) != 0);
    }
  }
  if ((watched == grid_ || watched == empty_) && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    const bool shift = k->modifiers() & Qt::ShiftModifier;
    const int row = grid_->currentIndex().row();
    const int last = list_.rowCount() - 1;
    switch (k->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (grid_->currentIndex().isValid()) OpenCell(row, grid_->currentIndex().column());
        return true;
      case Qt::Key_Escape:
        close();
        return true;
      case Qt::Key_Slash:
        if (k->modifiers() & Qt::KeypadModifier) {
          close();
          return true;
        }
        break;
      case Qt::Key_PageUp:
        if (shift) {
          StepYear(-1);  // "前"
          return true;
        }
        // The years join as one list with the newest on top: at the first row, or with no rows,
        // page up goes to the last row of the following year. Elsewhere the table pages as usual.
        if (row <= 0 || list_.rowCount() == 0) {
          // Read before the step, since the load moves the cursor.
          const int col = std::max(0, grid_->currentIndex().column());
          if (StepYear(1) && list_.rowCount() > 0) grid_->setCurrentIndex(model_->index(list_.rowCount() - 1, col));
          return true;
        }
        break;
      case Qt::Key_PageDown:
        if (shift) {
          StepYear(1);  // "次": the following year
          return true;
        }
        // The mirror of page up: from the last row to the first row of the year before. The key is
        // used up even when there is no further year.
        if (row == last || list_.rowCount() == 0) {
          const int col = std::max(0, grid_->currentIndex().column());
          if (StepYear(-1) && list_.rowCount() > 0) grid_->setCurrentIndex(model_->index(0, col));
          return true;
        }
        break;
      default:
        if (k->key() >= Qt::Key_F2 && k->key() <= Qt::Key_F12 && !shift) {
          // Key_F3 minus Key_F1 plus 1 gives 3, the code FunctionKey expects. F1 and shifted keys
          // go on to the base class.
          FunctionKey(k->key() - Qt::Key_F1 + 1);
          return true;
        }
        break;
    }
  }
  return ScreenWindow::eventFilter(watched, event);
}

void RegisterResultsByDateCommand() {
  Commands().Add({"mmSeiMenu", 0, SJ(u8"ファイル(&F)"), SJ(u8"成績日付検索(&S)"), false, false,
                  [](const OpenContext& ctx) {
                    QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
                    Vlm().ShowMenuPanel(false);
                    // The window joins the area before OpenYear, which measures it, and is shown
                    // after the load so that it appears filled.
                    auto* w = new TfmSeiMenu;
                    if (area != nullptr) area->addSubWindow(w);
                    // At its own place, not where the workspace finds room.
                    w->move(ChildLeftDefault(), ChildTopDefault());
                    w->OpenYear();
                    w->ShowWindow();
                  }});
}

}  // namespace zelq
