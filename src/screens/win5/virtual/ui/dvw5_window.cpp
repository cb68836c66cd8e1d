/*
 * Builds and drives the Qt window for virtual five-race bets: menus, tool bar, six table grids and
 * the panels around them. The state sits in a Dvw5Screen object, and the grids fetch their cells
 * through callbacks, so a change is shown by altering that object and then resetting a model or
 * repainting a viewport. SelectionChanged recomputes the combinations after the picks change,
 * while ApplyLayout re-reads columns, visibility and captions after a mode, option or load
 * changes. The constructor builds widgets before restoring settings into them, OpenWin5Day then
 * loads the data, and closeEvent stores the settings and saves or drops the picks.
 */
#include "screens/win5/virtual/ui/dvw5_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBrush>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_texts.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/win5_texts.h"
#include "screens/raceday/dden_race_day_commands.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_settings.h"
#include "screens/win5/virtual/dvw5_values.h"
#include "screens/win5/virtual/ui/dvw5_ticket_area.h"
#include "screens/win5/virtual/ui/dvw5_window_cells.h"

namespace zelq {

namespace {

// The one grid model over a grid's cells, with the font and the roles the
// screen's delegate reads of a cell.
GridModel* NewDvw5Model(const Dvw5GridSource& cells, QObject* parent) {
  // The moreData callback keeps a reference to the cell source, not a copy, so the source has to
  // stay alive for as long as a view may ask this model for data.
  auto* model = new GridModel(cells, parent);
  model->cellFont = [](const GridCell& c) -> QVariant {
    // A plain cell answers with an invalid QVariant, which leaves the view's own font in force and
    // spares building a QFont for it.
    if (!c.bold && !c.uiGothic && !c.smaller) return {};
    QFont f;
    f.setBold(c.bold);
    if (c.uiGothic) f.setFamily(QStringLiteral("MS UI Gothic"));
    // One point smaller than the application font, but not below 4: 9 points gives 8, 4.5 gives 4.
    // A font sized in pixels reports -1 points and therefore also ends at 4.
    if (c.smaller) f.setPointSizeF(std::max(4.0, f.pointSizeF() - 1));
    return f;
  };
  model->moreData = [&cells](int row, int column, int role) -> QVariant {
    // The role test relies on the screen's extra roles being consecutive from kDvw5SplitText to
    // kDvw5LineRight. HasCells covers the time between creating a grid and giving it its cell
    // callback, when a view may already ask.
    if (role < kDvw5SplitText || role > kDvw5LineRight || !cells.HasCells()) return {};
    return Dvw5ExtraRole(cells.Text(row, column), role);
  };
  return model;
}

}  // namespace

// The rows and headers of one of the screen's grids and its cells, which
// come from the screen as it fills them.
void TfmDVW5::SetGridCells(GridModel* model, Dvw5GridSource& cells, std::function<int()> rows,
                           std::function<Dvw5Text(int column, int row)> cellsOf,
                           std::function<Dvw5Text(int column)> header) {
  // The callbacks are swapped inside the callable given to Reset, so a change of row count is part
  // of the reset and not made behind the view's back. An empty rows or header function keeps the
  // present one, whereas cellsOf is replaced in any case.
  model->Reset([&] {
    if (rows) cells.SetRows(std::move(rows));
    cells.SetCells(std::move(cellsOf));
    if (header) cells.SetTitleCells(std::move(header));
  });
}

void TfmDVW5::ResetGrid(GridModel* model) { model->Reset(); }

namespace {

constexpr int kDvw5Image = 2;
// Column 0 plus two columns for each of five legs: columns 1 and 2 belong to leg 0, columns 9 and
// 10 to leg 4. dgMarkRClick turns a column back into a leg by this layout.
constexpr int kMarkRColumns = 11;
// Also the length of kFocusWidths in BuildRight, so an added column needs a width there.
constexpr int kFocusColumns = 7;
// The position in this array is what the settings store, and the size menu pairs it with its
// object names by position. Reordering the entries would change the meaning of stored settings.
constexpr std::array<QSize, 4> kLargeSizes = {QSize(1600, 600), QSize(1900, 900), QSize(2400, 900),
                                              QSize(2400, 1400)};

QPushButton* Dvw5Button(QWidget* parent, const char* name, const char8_t* caption,
                        bool toggle = false) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  // Without a focus policy a click leaves the keyboard focus where it was, for example in a grid,
  // so cursor keys go on working there.
  b->setFocusPolicy(Qt::NoFocus);
  b->setCheckable(toggle);
  return b;
}

QWidget* Strip(QWidget* parent, const char* name, const char* colour, FlowLayout** row) {
  auto* w = new QWidget(parent);
  w->setObjectName(QString::fromLatin1(name));
  w->setAutoFillBackground(true);
  // The style is tied to the object name, so the background stays on the strip itself and is not
  // inherited by the labels and buttons placed in it.
  w->setStyleSheet(QStringLiteral("#%1 { background: %2; }")
                       .arg(QString::fromLatin1(name), QString::fromLatin1(colour)));
  // A strip goes on in a second row where the panel is narrow.
  *row = new FlowLayout(w);
  (*row)->setContentsMargins(2, 1, 2, 1);
  return w;
}

// The ticket texts of cbKaimeCont (the ticket grid's content choice).
QStringList TicketTextChoices() {
  // The position in this list is the value KeepSettings stores for the ticket text, so inserting
  // an entry in the middle would shift saved choices. With five legs there are 5 + 5 + 8 = 18
  // entries.
  QStringList l = {Q(u8"馬番"), Q(u8"馬番(2桁)"), Q(u8"単勝人気"), Q(u8"複勝人気"), Q(u8"着順")};
  for (int leg = 1; leg <= kW5Legs; ++leg)
    l << Q(u8"馬番(") + ToQString(ZenkakuDigits(leg)) + Q(u8"レース目)");
  for (int n = 1; n <= 8; ++n) l << Q(u8"馬印") + ToQString(ZenkakuDigits(n));
  return l;
}

}  // namespace

TfmDVW5::TfmDVW5(TDden& menu, QWidget* parent)
    : ScreenWindow("fmDVW5", parent), menuPresence_(menu.Presence()) {
  // The screen object comes first: the ticket area takes a reference to it, and the callbacks set
  // up by the builders below read it. The ticket area in turn has to exist before BuildRight,
  // which lets it add its own buttons.
  screen_ = std::make_unique<Dvw5Screen>(menu, *this, Dvw5Sources::Program(menu));
  tickets_ = new Dvw5TicketArea(this, *screen_, [this] { SelectionChanged(); });
  setWindowTitle(Q(u8"仮想５重勝オッズ"));
  // The width of one digit, at least 6 pixels, is the unit for column widths and row heights, so
  // it must be set before any grid is made.
  widthUnit_ = std::max(6, fontMetrics().horizontalAdvance(QLatin1Char('0')));
  Dvw5State& st = Dvw5Settings();
  auto* body = new QWidget(this);
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(0, 0, 0, 0);
  top->setSpacing(1);
  // Creates menuBar_, which the next line needs, and the checkable actions that the settings are
  // restored into further down.
  BuildMenus();
  top->setMenuBar(menuBar_);
  top->addWidget(BuildToolBar());
  splitter2_ = new QSplitter(Qt::Horizontal, body);
  splitter2_->setObjectName(QStringLiteral("Splitter2"));
  splitter2_->addWidget(BuildLeft());
  splitter2_->addWidget(BuildRight());
  splitter2_->setStretchFactor(1, 1);
  top->addWidget(splitter2_, 1);
  setWidget(body);

  // Creation: the window's size and the panels' sizes from the settings.
  const FlagString& flags = st.WindowFlag;
  largeSize_ = flags.Number(dvw5_flag::kLargeSize, 2);
  TVLM& v = Vlm();
  if (flags.IsOn(dvw5_flag::kKeepSize)) {
    move(0, 0);
    // The stored two-digit number can exceed the four sizes. It then becomes index 0 and the
    // window is not resized here, which also keeps the array access in the other branch within
    // bounds.
    if (largeSize_ > 3) {
      largeSize_ = 0;
    } else {
      resize(kLargeSizes[static_cast<size_t>(largeSize_)]);
    }
  } else {
    move(ChildLeftDefault(), ChildTopDefault());
    // Takes the room the shell offers, but not less than 600 x 400.
    resize(std::max(600, v.ClientWidthLimit()), std::max(400, v.ClientHeightLimit()));
  }
  focusHeight_ = st.FocusHeight;
  // A ticket panel height below 30 or above three quarters of the window falls back to 200. In a
  // window 800 high the limit is 600, so a stored 650 becomes 200 while 450 is kept.
  if (focusHeight_ > height() * 3 / 4 || focusHeight_ < 30) focusHeight_ = 200;
  // The hidden-item flags must reach the screen before BuildColumns runs, since the column lists
  // follow from them.
  screen_->RaceHidden = st.RaceHideFlag;
  screen_->BameiHidden = st.BameiHideFlag;
  screen_->MarkGHidden = st.MarkGHideFlag;
  screen_->OddsHidden = st.OddsHideFlag;
  screen_->KeepMarks = flags.IsOn(dvw5_flag::kKeepMarks);
  mmKeepGameSize_->setChecked(flags.IsOn(dvw5_flag::kKeepSize));
  mmKeepCenterSpliter_->setChecked(flags.IsOn(dvw5_flag::kKeepBorder));
  mmKeepMarks_->setChecked(screen_->KeepMarks);
  // setChecked emits toggled but not triggered. The handler of this action listens to triggered,
  // so restoring the state here does not start ApplyLayout before the columns have been built.
  mmLarge_->setChecked(flags.IsOn(dvw5_flag::kLarge));
  // Clamped to the eight entries of the combo box, so an odd stored number cannot leave it without
  // a choice.
  cbxSelDispMarkItem_->setCurrentIndex(std::clamp(flags.Number(dvw5_flag::kMarkSet, 2), 0, 7));
  cbKaimeCont_->setCurrentIndex(Dvw5TicketText(flags));
  ckAutoMake_->setChecked(flags.IsOn(dvw5_flag::kAutoMake));
  lbBaseOdds_->setText(BaseOddsText(st.BaseOdds));
  if (mmKeepCenterSpliter_->isChecked()) {
    int w = st.LeftPanelSize;
    const QScreen* s = QApplication::primaryScreen();
    const int screenWidth = s != nullptr ? s->geometry().width() : 1920;
    // The kept border is accepted from 30 pixels up to 1.25 times the primary screen's width,
    // which is 2400 on a screen 1920 wide. Anything else becomes 600.
    if (w < 30 || w > static_cast<int>(std::lround(screenWidth * 5.0 / 4.0))) w = 600;
    splitter2_->setSizes({w, std::max(100, width() - w)});
  }
  // ApplyLayout sizes the grids from the column lists, so these have to be built first. The
  // remaining cell callbacks follow after it; until then HasCells keeps the extra roles quiet.
  screen_->BuildColumns();
  ApplyLayout(true);
  InstallGridCells();
  InstallLayoutRules();
  lbAttention_->setToolTip(lbAttention_->text());
  mmDispRawData_->setVisible(Shared().DeveloperMode);
  // The window filters its own events too, so key presses that arrive at the window and not at a
  // grid take the same path through eventFilter.
  installEventFilter(this);
}

TfmDVW5::~TfmDVW5() = default;

QMenu* TfmDVW5::itemMenu(Dvw5Grid grid) const { return itemMenus_[static_cast<size_t>(grid)]; }

OpenContext TfmDVW5::Context() { return OpenContext{node(), this}; }

void TfmDVW5::BuildMenus() {
  menuBar_ = new QMenuBar(this);
  // Keeps the menu bar inside this window on platforms that would otherwise move it to a global
  // bar at the top of the desktop.
  menuBar_->setNativeMenuBar(false);
  // Adds one action with its object name, handler and optional key. The handler is connected with
  // this window as context, so the connection ends when the window is destroyed.
  const auto item = [this](QMenu* m, const char* name, const char8_t* caption,
                           std::function<void()> run, const QKeySequence& key = {}) {
    QAction* a = m->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
      a->setShortcut(key);
      // Narrower than Qt's default, which is the whole top-level window: the key is not claimed
      // while the focus is in some other child window.
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  QMenu* file = menuBar_->addMenu(Q(u8"ファイル(&F)"));
  item(file, "mmChangeRace", u8"対象レースを変更する", [this] {
    screen_->ChangeRaces();
    SelectionChanged();
  });
  item(file, "mmUpdateOdds", u8"オッズを更新する", [this] { spbUpdateOddsClick(0); });
  item(file, "mmAllUpdate", u8"マイニングや外部指数も読み込み直す",
       [this] { spbUpdateOddsClick(1); });
  file->addSeparator();
  item(file, "mmReadFormationFile", u8"ファイルから選択エリアにフォーメーションを読み込む", [this] {
    // The file name goes straight to the reader, and its result decides the rest: the combinations
    // are recomputed only if something was read.
    const std::string name = SelectFile(0, SJ(u8"フォーメーション読み取り用ファイルの選択"), false);
    if (screen_->ReadFormationFromFile(name)) SelectionChanged();
  });
  item(
      file, "mmReadFormationClip", u8"クリップボードから選択エリアにフォーメーションを読み込む",
      [this] {
        if (screen_->ReadFormationFromClip()) SelectionChanged();
      },
      QKeySequence(Qt::CTRL | Qt::Key_V));
  QAction* ipat = item(file, "mmReadW5IpatString", u8"IPAT仕様の文字列を読み込む",
                       [this] { tickets_->ReadIpatString(); });
  ipat->setVisible(Shared().DeveloperMode);
  file->addSeparator();
  item(
      file, "mmNotSaveAndClose", u8"買い目を保存しないで閉じる",
      [this] { mmNotSaveAndCloseClick(); }, QKeySequence(Qt::SHIFT | Qt::Key_Escape));
  item(file, "mmClose", u8"この画面を閉じる(&X)", [this] { close(); });

  QMenu* edit = menuBar_->addMenu(Q(u8"編集(&E)"));
  QMenu* marks = edit->addMenu(Q(u8"全対象レースに対して、同一のレース印を設定する"));
  item(marks, "N3", u8"レース印１", [this] { mmSetAllRaceMarkClick(1); });
  item(marks, "N76", u8"レース印２", [this] { mmSetAllRaceMarkClick(2); });
  item(marks, "N77", u8"レース印３", [this] { mmSetAllRaceMarkClick(3); });

  QMenu* search = menuBar_->addMenu(Q(u8"検索(&S)"));
  item(search, "mmDlog1Chaku", u8"１着馬をレース検索で一覧", [this] { mmDlog1ChakuClick(1); });
  item(search, "N78", u8"対象レースの全馬をレース検索で一覧", [this] { mmDlog1ChakuClick(28); });
  item(search, "WIN51", u8"過去のWIN5データを一覧表示", [this] { spbDlogW5Click(); });
  item(search, "mmDlogAllWin5Race", u8"過去のWIN5の対象レースの１着馬を検索",
       [this] { mmDlogAllWin5RaceClick(); });
  mmDispRawData_ = item(search, "mmDispRawData", u8"WIN5(JRA-VANデータ)の表示", [this] {
    const Dvw5Screen& s = *screen_;
    // ReturnRate is held in tenths of a percent, so 700 is shown as 70.0%.
    ShowDataDump(s.Win5Record + "%DataEnd%" + "\r\n\r\n" + std::string(40, '-'),
                 SJ(u8"サイズ：") + std::to_string(s.Win5Record.size() + 2) +
                     SJ(u8"バイト/還元率=") + StrFormat("%4.1f%%", s.Win5.ReturnRate / 10.0));
  });

  QMenu* settings = menuBar_->addMenu(Q(u8"この画面の設定(&C)"));
  const auto check = [&](const char* name, const char8_t* caption) {
    QAction* a = settings->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    return a;
  };
  mmKeepMarks_ =
      check("mmKeepMarks", u8"画面を閉じても各馬のマーク状態を保持する(WIN5モード時のみ)");
  // Connected to toggled, which setChecked also emits, so both a click and the restoring of
  // settings reach the screen object.
  connect(mmKeepMarks_, &QAction::toggled, this, [this](bool on) { screen_->KeepMarks = on; });
  mmKeepCenterSpliter_ = check("mmKeepCenterSpliter", u8"中央の左右境界線の位置を保持する");
  QMenu* sizes = settings->addMenu(Q(u8"画面を大型サイズに変更する"));
  sizes->setObjectName(QStringLiteral("mmSetGamenSize"));
  auto* group = new QActionGroup(this);
  // Paired with kLargeSizes by position. The digits in these object names are not the sizes: the
  // captions are made from kLargeSizes, and the second name belongs to 1900 x 900.
  const char* const kSizeNames[] = {"mmChangeGamenSize", "N1200x7501", "N10001", "N2400x14001"};
  for (int i = 0; i < 4; ++i) {
    const QSize s = kLargeSizes[static_cast<size_t>(i)];
    QAction* a = sizes->addAction(QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()));
    a->setObjectName(QString::fromLatin1(kSizeNames[i]));
    a->setCheckable(true);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, i] { mmChangeGamenSize(i); });
    sizeItems_[static_cast<size_t>(i)] = a;
  }
  // The tick is set as the menu opens, from largeSize_. The range test is needed because the
  // constructor keeps a stored number above 3 when the fixed size is switched off. The action
  // group clears the tick of the other sizes.
  connect(sizes, &QMenu::aboutToShow, this, [this] {
    if (largeSize_ >= 0 && largeSize_ <= 3)
      sizeItems_[static_cast<size_t>(largeSize_)]->setChecked(true);
  });
  sizes->addSeparator();
  // Has no handler of its own: the state is read by KeepSettings and takes effect the next time
  // the window is built.
  mmKeepGameSize_ = sizes->addAction(Q(u8"常にこのサイズで開く"));
  mmKeepGameSize_->setObjectName(QStringLiteral("mmKeepGameSize"));
  mmKeepGameSize_->setCheckable(true);
  QAction* shown = settings->addAction(Q(u8"画面のサイズ"));
  shown->setObjectName(QStringLiteral("mmDispGamenSize"));
  shown->setVisible(Shared().DeveloperMode);
  connect(shown, &QAction::triggered, this,
          [this] { Vlm().messenger().Show(StrFormat("%1d x %1d", width(), height())); });
  mmLarge_ = check("mmLarge", u8"この画面の表以外の文字等を拡大する");
  connect(mmLarge_, &QAction::triggered, this, [this] { ApplyLayout(false); });

  // The item choosers of the four item grids.
  const char* const kMenuNames[] = {"pmSelItemsR", "pmSelItemsB", "pmSelItemsMG", "pmSelItemsO"};
  // The numbers 0 to 3 are cast to Dvw5Grid and also index kMenuNames, itemMenus_ and the arrays
  // of hidden flags here and in ToggleItem. All of them must keep the same order: race, runners,
  // all races, odds.
  for (int g = 0; g < 4; ++g) {
    const auto grid = static_cast<Dvw5Grid>(g);
    auto* m = new QMenu(this);
    m->setObjectName(QString::fromLatin1(kMenuNames[g]));
    for (const int it : Dvw5ItemOrder(grid)) {
      QAction* a = m->addAction(ToQString(Dvw5ItemCaption(grid, it)));
      a->setCheckable(true);
      // The item number travels with the action, because the menu order comes from Dvw5ItemOrder
      // and need not match the numbering.
      a->setData(it);
      a->setEnabled(!Dvw5ItemFixed(grid, it));
      connect(a, &QAction::triggered, this, [this, grid, it] { ToggleItem(grid, it); });
    }
    connect(m, &QMenu::aboutToShow, this, [this, grid, m] {
      const FlagString* hidden[] = {&screen_->RaceHidden, &screen_->BameiHidden,
                                    &screen_->MarkGHidden, &screen_->OddsHidden};
      for (QAction* a : m->actions()) {
        const int it = a->data().toInt();
        // The flags count from 1 and mean hidden, so the tick is the inverse: item 4 is ticked
        // while flag 5 is off. A fixed item is shown ticked whatever its flag says, and it is
        // disabled above.
        a->setChecked(Dvw5ItemFixed(grid, it) || !hidden[static_cast<int>(grid)]->IsOn(it + 1));
      }
    });
    itemMenus_[static_cast<size_t>(g)] = m;
  }
}

QWidget* TfmDVW5::BuildToolBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("plToolBar"));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(2, 1, 2, 1);
  lbAttention_ = NamedLabel(bar, "lbAttention");
  lbAttention_->setWordWrap(true);
  lbAttention_->setText(
      Q(u8"仮想値等は理論値で、実際の配当とは大きく異なる可能性が高いです / "
        u8"上限及びキャリーオーバー、返還等は考慮されていません"));
  row->addWidget(lbAttention_, 1);
  lbAllCount_ = NamedLabel(bar, "lbAllCount");
  lbAllCount_->setAlignment(Qt::AlignCenter);
  lbAllCount_->setAutoFillBackground(true);
  lbAllCount_->setMinimumWidth(widthUnit_ * 34);
  // Lets eventFilter see the double click that opens the full result, since a label has no such
  // signal.
  lbAllCount_->installEventFilter(this);
  row->addWidget(lbAllCount_);
  QPushButton* items = Dvw5Button(bar, "spbSelItemsR", u8"項目▼");
  connect(items, &QPushButton::clicked, this, [this, items] {
    itemMenus_[0]->popup(items->mapToGlobal(QPoint(0, items->height() + 120)));
  });
  row->addWidget(items);
  spbResultMode_ = Dvw5Button(bar, "spbResultMode", u8"結果", true);
  // The result mode changes which columns exist, so BuildColumns has to run before ApplyLayout
  // sizes them. Code that only mirrors ResultMode into this button blocks its signals to avoid
  // running this a second time.
  connect(spbResultMode_, &QPushButton::toggled, this, [this](bool on) {
    screen_->ResultMode = on;
    screen_->BuildColumns();
    ApplyLayout(false);
  });
  row->addWidget(spbResultMode_);
  spbUpdateOdds_ = Dvw5Button(bar, "spbUpdateOdds", u8"オッズ更新");
  connect(spbUpdateOdds_, &QPushButton::clicked, this, [this] { spbUpdateOddsClick(0); });
  row->addWidget(spbUpdateOdds_);
  QPushButton* closeButton = Dvw5Button(bar, "spbClose", u8"閉じる");
  closeButton->setToolTip(Q(u8"閉じる"));
  connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
  row->addWidget(closeButton);
  QPushButton* past = Dvw5Button(bar, "spbDlogW5", u8"過去WIN5");
  connect(past, &QPushButton::clicked, this, [this] { spbDlogW5Click(); });
  row->addWidget(past);
  return bar;
}

QTableView* TfmDVW5::NewGrid(const char* name, GridModel* model) {
  auto* grid = new QTableView(this);
  grid->setObjectName(QString::fromLatin1(name));
  grid->setModel(model);
  grid->verticalHeader()->hide();
  // Row height follows the digit width: a unit of 8 gives 22 pixels. ApplyLayout reads this value
  // back to work out the height of the leg grid.
  grid->verticalHeader()->setDefaultSectionSize(2 * widthUnit_ + 6);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Without this filter a focused grid would get function keys and Escape first, and the window
  // would not see them in eventFilter.
  grid->installEventFilter(this);
  return grid;
}

// Stacks two blocks: the legs with the payout panel on top, and below them the runners beside the
// selection area. The runner panel and the all-races panel share one column, and ApplyLayout shows
// one of the two according to spbGlobalMode_.
QWidget* TfmDVW5::BuildLeft() {
  plLeft_ = new QWidget(this);
  plLeft_->setObjectName(QStringLiteral("plLeft"));
  auto* col = new QVBoxLayout(plLeft_);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(1);
  // plRace: the legs and the payout panel.
  plRace_ = new QWidget(plLeft_);
  plRace_->setObjectName(QStringLiteral("plRace"));
  auto* raceRow = new QHBoxLayout(plRace_);
  raceRow->setContentsMargins(0, 0, 0, 0);
  plHaitou_ = new QWidget(plRace_);
  plHaitou_->setObjectName(QStringLiteral("plHaitou"));
  auto* pay = new QVBoxLayout(plHaitou_);
  pay->setContentsMargins(0, 0, 0, 0);
  FlowLayout* titleRow = nullptr;
  QWidget* title = Strip(plHaitou_, "plHaitouTitle", "teal", &titleRow);
  QLabel* caption = new QLabel(Q(u8"－　配　当　－"), title);
  caption->setStyleSheet(QStringLiteral("color: white;"));
  titleRow->addWidget(caption);
  QPushButton* log = Dvw5Button(title, "spbDispLog", u8"全データ");
  connect(log, &QPushButton::clicked, this, [this] { spbDispLogClick(); });
  titleRow->addWidget(log);
  pay->addWidget(title);
  lbHaitou_ = NamedLabel(plHaitou_, "lbHaitou");
  lbHaitou_->setStyleSheet(QStringLiteral("background: #FFE0FF;"));
  lbHaitou_->installEventFilter(this);
  pay->addWidget(lbHaitou_, 1);
  // Holds the same payout text as lbHaitou_ in a form that can scroll. ApplyLayout fills both and
  // shows the one that HaitouMemo asks for.
  memHaitou_ = new QPlainTextEdit(plHaitou_);
  memHaitou_->setObjectName(QStringLiteral("memHaitou"));
  memHaitou_->setReadOnly(true);
  memHaitou_->setStyleSheet(QStringLiteral("background: #FFE0FF;"));
  pay->addWidget(memHaitou_, 1);
  lbZenCarryOver_ = NamedLabel(plHaitou_, "lbZenCarryOver");
  lbZenCarryOver_->setStyleSheet(QStringLiteral("background: yellow;"));
  pay->addWidget(lbZenCarryOver_);
  lbCarryOver_ = NamedLabel(plHaitou_, "lbCarryOver");
  lbCarryOver_->setStyleSheet(QStringLiteral("background: yellow;"));
  pay->addWidget(lbCarryOver_);
  plHaitou_->hide();
  // The shape is set before the model is made and attached, so the view finds valid row and column
  // counts as soon as it asks. The column callbacks read the current list each time, so a model
  // reset is enough after BuildColumns.
  raceCells_.SetShape(
      [] { return kW5Legs; }, [this] { return Dvw5ColumnCount(screen_->RaceColumns); },
      [this](int c) { return Dvw5RaceHeader(Dvw5ColumnItem(screen_->RaceColumns, c)); });
  raceModel_ = NewDvw5Model(raceCells_, this);
  raceCells_.SetCells([this](int c, int r) {
    return Dvw5RaceCell(*screen_, Dvw5ColumnItem(screen_->RaceColumns, c), r);
  });
  dgRace_ = NewGrid("dgRace", raceModel_);
  // Model rows count from 0, while the click handlers take legs and horses counted from 1.
  connect(dgRace_, &QTableView::clicked, this,
          [this](const QModelIndex& i) { dgRaceClick(i.row() + 1); });
  raceRow->addWidget(dgRace_, 1);
  raceRow->addWidget(plHaitou_);
  col->addWidget(plRace_);

  // Panel3: the runner grid (or the all-races selection) and the selection area.
  auto* panel3 = new QWidget(plLeft_);
  auto* panelRow = new QHBoxLayout(panel3);
  panelRow->setContentsMargins(0, 0, 0, 0);
  auto* left2 = new QWidget(panel3);
  auto* left2Col = new QVBoxLayout(left2);
  left2Col->setContentsMargins(0, 0, 0, 0);
  plBamei_ = new QWidget(left2);
  plBamei_->setObjectName(QStringLiteral("plBamei"));
  auto* bameiCol = new QVBoxLayout(plBamei_);
  bameiCol->setContentsMargins(0, 0, 0, 0);
  FlowLayout* raceTitleRow = nullptr;
  QWidget* raceTitle = Strip(plBamei_, "plRaceTitle", "#FFC080", &raceTitleRow);
  QPushButton* bameiItems = Dvw5Button(raceTitle, "spbSelItems", u8"項目▼");
  connect(bameiItems, &QPushButton::clicked, this, [this, bameiItems] {
    itemMenus_[1]->popup(bameiItems->mapToGlobal(QPoint(0, bameiItems->height() + 50)));
  });
  raceTitleRow->addWidget(bameiItems);
  spbLastSim_ = Dvw5Button(raceTitle, "spbLastSim", u8"最終想定", true);
  // Switching on moves to the last leg first, since SelectLeg counts from 0 and 4 is the fifth.
  // The columns are rebuilt after that, and the cursor can be placed only once ApplyLayout has
  // reset the model to the new column count.
  connect(spbLastSim_, &QPushButton::toggled, this, [this](bool on) {
    screen_->LastSim = on;
    if (on) screen_->SelectLeg(4);
    screen_->BuildColumns();
    ApplyLayout(false);
    // The estimates are the last column: the cursor goes there.
    const int columns = dgBamei_->model()->columnCount();
    if (on && plBamei_->isVisible() && columns > 1) {
      // Without a current cell the row is -1, which would give an invalid index, so the first row
      // is used.
      const int row = std::max(0, dgBamei_->currentIndex().row());
      dgBamei_->setCurrentIndex(dgBamei_->model()->index(row, columns - 1));
    }
  });
  raceTitleRow->addWidget(spbLastSim_);
  QPushButton* den = Dvw5Button(raceTitle, "spbDispDen", u8"出馬表");
  connect(den, &QPushButton::clicked, this, [this] { spbDispDenClick(); });
  raceTitleRow->addWidget(den);
  QPushButton* goGlobal = Dvw5Button(raceTitle, "spbGoGlobal", u8"全レース一括");
  connect(goGlobal, &QPushButton::clicked, this, [this] { spbGoGlobalClick(); });
  raceTitleRow->addWidget(goGlobal);
  lbRaceTitle_ = NamedLabel(raceTitle, "lbRaceTitle");
  raceTitleRow->addWidget(lbRaceTitle_);
  bameiCol->addWidget(raceTitle);
  // One less than BameiRows, and counted anew at each call, so the number follows the leg that is
  // selected.
  bameiCells_.SetShape([this] { return screen_->BameiRows() - 1; },
                       [this] { return Dvw5ColumnCount(screen_->BameiColumns); },
                       [this](int c) {
                         return Dvw5ItemCaption(Dvw5Grid::kBamei,
                                                Dvw5ColumnItem(screen_->BameiColumns, c));
                       });
  bameiModel_ = NewDvw5Model(bameiCells_, this);
  dgBamei_ = NewGrid("dgBamei", bameiModel_);
  bameiCol->addWidget(dgBamei_, 1);
  left2Col->addWidget(plBamei_, 1);

  plMarkG_ = new QWidget(left2);
  plMarkG_->setObjectName(QStringLiteral("plMarkG"));
  auto* markGCol = new QVBoxLayout(plMarkG_);
  markGCol->setContentsMargins(0, 0, 0, 0);
  FlowLayout* markGRow = nullptr;
  QWidget* markGTop = Strip(plMarkG_, "plMarkGTop", "#A6CAF0", &markGRow);
  lbMarkGCount_ = NamedLabel(markGTop, "lbMarkGCount");
  markGRow->addWidget(lbMarkGCount_);
  spbGlobalMode_ = Dvw5Button(markGTop, "spbGlobalMode", u8"全レース一括", true);
  // Switches between the two panels through visibility alone. The column lists are the same in
  // both states, so BuildColumns is not needed.
  connect(spbGlobalMode_, &QPushButton::toggled, this, [this] { ApplyLayout(false); });
  markGRow->addWidget(spbGlobalMode_);
  QPushButton* markGItems = Dvw5Button(markGTop, "spbSelItemsMG", u8"項目▼");
  connect(markGItems, &QPushButton::clicked, this, [this, markGItems] {
    itemMenus_[2]->popup(markGItems->mapToGlobal(QPoint(0, markGItems->height() + 50)));
  });
  markGRow->addWidget(markGItems);
  QPushButton* markGMenu = Dvw5Button(markGTop, "spbMarkGMenu", u8"一括選択▼");
  connect(markGMenu, &QPushButton::clicked, this, [this, markGMenu] {
    pmMarkG_->popup(markGMenu->mapToGlobal(QPoint(markGMenu->width(), markGMenu->height())));
  });
  markGRow->addWidget(markGMenu);
  QPushButton* clearG = Dvw5Button(markGTop, "SpeedButton2", u8"全選択クリア");
  connect(clearG, &QPushButton::clicked, this, [this] {
    if (screen_->ClearAllMarks()) SelectionChanged();
  });
  markGRow->addWidget(clearG);
  auto* byRace = new QCheckBox(Q(u8"レースごとにソートする"), markGTop);
  byRace->setObjectName(QStringLiteral("cbSortByRace"));
  // Sorting moves rows but leaves the picks as they are, so a model reset is enough and the
  // combinations are not recomputed.
  connect(byRace, &QCheckBox::toggled, this, [this](bool on) {
    screen_->SortByRace = on;
    screen_->ResortMarkG();
    markGModel_->Reset();
  });
  markGRow->addWidget(byRace);
  markGCol->addWidget(markGTop);
  markGCells_.SetShape(
      [this] {
        // One row for each runner of the legs that have a race table; a leg without one adds
        // nothing. Fields of 18, 16, 14, 18 and 15 give 81 rows.
        int n = 0;
        for (int leg = 0; leg < kW5Legs; ++leg) {
          if (const RaceTable* row = screen_->LegRow(leg)) n += row->EntryCount;
        }
        return n;
      },
      [this] { return Dvw5ColumnCount(screen_->MarkGColumns); },
      [this](int c) {
        return Dvw5ItemCaption(Dvw5Grid::kMarkG, Dvw5ColumnItem(screen_->MarkGColumns, c));
      });
  markGModel_ = NewDvw5Model(markGCells_, this);
  dgMarkG_ = NewGrid("dgMarkG", markGModel_);
  markGCol->addWidget(dgMarkG_, 1);
  left2Col->addWidget(plMarkG_, 1);
  plMarkG_->hide();
  panelRow->addWidget(left2, 1);

  // plMark: the selection area of the five legs.
  auto* plMark = new QWidget(panel3);
  plMark->setObjectName(QStringLiteral("plMark"));
  auto* markCol = new QVBoxLayout(plMark);
  markCol->setContentsMargins(0, 0, 0, 0);
  FlowLayout* markRow = nullptr;
  QWidget* markTop = Strip(plMark, "plMarkRTop", "#C0DCC0", &markRow);
  const auto areaButton = [&](const char* name, const char8_t* text, bool toggle) {
    QPushButton* b = Dvw5Button(markTop, name, text, toggle);
    markRow->addWidget(b);
    return b;
  };
  QPushButton* odds = areaButton("spbDispOdds", u8"オッズ", true);
  QPushButton* share = areaButton("spbDispShare", u8"シェア", true);
  // The two button groups are exclusive on their own, so one button of each is down at a time:
  // what is shown beside the horse, and the order or number it goes by.
  auto* showGroup = new QButtonGroup(markTop);
  showGroup->addButton(odds);
  showGroup->addButton(share);
  odds->setChecked(true);
  auto* kindGroup = new QButtonGroup(markTop);
  for (const auto& [name, text] :
       {std::pair{"spbOther", u8"→"}, std::pair{"spbUmaban", u8"馬番"},
        std::pair{"spbNinki", u8"人気"}, std::pair{"spbChaku", u8"着順"}}) {
    QPushButton* b = areaButton(name, text, true);
    b->setChecked(std::string_view(name) == "spbNinki");
    kindGroup->addButton(b);
  }
  // These choices alter how cells look, not which horses are picked. A repaint makes the view ask
  // MarkRCell again, and nothing is recomputed.
  connect(kindGroup, &QButtonGroup::buttonClicked, this,
          [this] { dgMarkR_->viewport()->update(); });
  connect(showGroup, &QButtonGroup::buttonClicked, this,
          [this] { dgMarkR_->viewport()->update(); });
  connect(areaButton("spbClearAllMark", u8"全クリア", false), &QPushButton::clicked, this, [this] {
    if (screen_->ClearAllMarks()) SelectionChanged();
  });
  QPushButton* markRMenu = areaButton("spbMarkRMenu", u8"一括選択▼", false);
  connect(markRMenu, &QPushButton::clicked, this, [this, markRMenu] {
    PopupMarkR(markRMenu->mapToGlobal(QPoint(markRMenu->width(), markRMenu->height())), -1);
  });
  markCol->addWidget(markTop);
  // plMarkRCount: the area's name, its count and the horse-mark set shown.
  FlowLayout* countRow = nullptr;
  QWidget* countStrip = Strip(plMark, "plMarkRCount", "#C0DCC0", &countRow);
  QLabel* area = NamedLabel(countStrip, "lbMarkArea");
  area->setText(Q(u8"-選択エリア-"));
  countRow->addWidget(area);
  lbMarkRCount_ = NamedLabel(countStrip, "lbMarkRCount");
  countRow->addWidget(lbMarkRCount_);
  cbxSelDispMarkItem_ = new QComboBox(countStrip);
  cbxSelDispMarkItem_->setObjectName(QStringLiteral("cbxSelDispMarkItem"));
  for (int n = 1; n <= 8; ++n)
    cbxSelDispMarkItem_->addItem(Q(u8"馬印") + ToQString(ZenkakuDigits(n)));
  countRow->addWidget(cbxSelDispMarkItem_);
  // The grid has 18 rows whatever the field sizes, so a row can lack a horse in some legs;
  // dgMarkRClick checks for that. Odd columns carry the leg number: column 1 gives 1, column 3
  // gives 2 and column 9 gives 5. Even columns have no heading.
  markRCells_.SetShape([] { return 18; }, [] { return kMarkRColumns; },
                       [](int c) { return c % 2 == 1 ? ZenkakuDigits((c + 1) / 2) : std::string(); });
  markRModel_ = NewDvw5Model(markRCells_, this);
  markRCells_.SetCells([this](int c, int r) { return MarkRCell(c, r); });
  dgMarkR_ = NewGrid("dgMarkR", markRModel_);
  connect(dgMarkR_, &QTableView::clicked, this,
          [this](const QModelIndex& i) { dgMarkRClick(i.column(), i.row() + 1); });
  // Even columns get two digits of room and odd ones four: with a unit of 8 that is 22 and 38
  // pixels.
  for (int c = 0; c < kMarkRColumns; ++c) {
    dgMarkR_->setColumnWidth(c, widthUnit_ * (c % 2 == 0 ? 2 : 4) + 6);
  }
  markCol->addWidget(dgMarkR_, 1);
  markCol->addWidget(countStrip);
  // As wide as the eleven columns and a scroll bar.
  int markWidth = 0;
  // Adds up the widths the view really took, with one pixel each for the grid line. For widths of
  // 22 and 38 that is 6 x 23 + 5 x 39 = 333 before the scroll bar. The fixed width leaves changes
  // of the splitter to the runner panel.
  for (int c = 0; c < kMarkRColumns; ++c) markWidth += dgMarkR_->columnWidth(c) + 1;
  plMark->setFixedWidth(markWidth + dgMarkR_->verticalScrollBar()->sizeHint().width() + 8);
  panelRow->addWidget(plMark);
  col->addWidget(panel3, 1);
  return plLeft_;
}

QWidget* TfmDVW5::BuildRight() {
  auto* plRight = new QSplitter(Qt::Vertical, this);
  splitter1_ = plRight;
  plRight->setObjectName(QStringLiteral("plRight"));
  // Neither part can be dragged shut, so the ticket panel keeps a usable height for KeepSettings
  // to store.
  plRight->setChildrenCollapsible(false);
  auto* upper = new QWidget(plRight);
  auto* upperCol = new QVBoxLayout(upper);
  upperCol->setContentsMargins(0, 0, 0, 0);
  plFormation_ = new QWidget(upper);
  plFormation_->setObjectName(QStringLiteral("plFormation"));
  auto* formationRow = new QHBoxLayout(plFormation_);
  formationRow->setContentsMargins(0, 0, 0, 0);
  auto* formation = new QPlainTextEdit(plFormation_);
  formation->setObjectName(QStringLiteral("memW5Formation"));
  formation->setReadOnly(true);
  formation->setMaximumHeight(8 * widthUnit_ * 2);
  formationRow->addWidget(formation, 1);
  tickets_->BuildFormationButtons(plFormation_, formationRow);
  upperCol->addWidget(plFormation_);
  FlowLayout* oddsBarRow = nullptr;
  QWidget* oddsBar = Strip(upper, "plOddsBar", "#FFFBF0", &oddsBarRow);
  lbSelCount_ = NamedLabel(oddsBar, "lbSelCount");
  oddsBarRow->addWidget(lbSelCount_);
  QPushButton* oddsItems = Dvw5Button(oddsBar, "spbSelItemsO", u8"項目▼");
  connect(oddsItems, &QPushButton::clicked, this, [this, oddsItems] {
    itemMenus_[3]->popup(oddsItems->mapToGlobal(QPoint(0, oddsItems->height() + 120)));
  });
  oddsBarRow->addWidget(oddsItems);
  lbBaseOdds_ = NamedLabel(oddsBar, "lbBaseOdds");
  oddsBarRow->addWidget(lbBaseOdds_);
  ckAutoMake_ = new QCheckBox(Q(u8"自動生成"), oddsBar);
  ckAutoMake_->setObjectName(QStringLiteral("ckAutoMake"));
  // A starting value; the constructor replaces it with the stored setting after all panels are
  // built.
  ckAutoMake_->setChecked(true);
  oddsBarRow->addWidget(ckAutoMake_);
  // The ticket area works with the label and check box made here, so both must exist before this
  // call.
  tickets_->BuildOddsBar(oddsBar, oddsBarRow, lbBaseOdds_, ckAutoMake_);
  upperCol->addWidget(oddsBar);
  oddsCells_.SetShape(
      [this] { return static_cast<int>(screen_->OddsList.size()); },
      [this] { return Dvw5ColumnCount(screen_->OddsColumns); },
      [this](int c) {
        return Dvw5ItemCaption(Dvw5Grid::kOdds, Dvw5ColumnItem(screen_->OddsColumns, c));
      });
  oddsModel_ = NewDvw5Model(oddsCells_, this);
  dgOdds_ = NewGrid("dgOdds", oddsModel_);
  // The clicked position counts visible columns, so it is first translated to an item number. With
  // two items hidden in front, the same item sits two places further left. The reset comes after
  // the sort, because the rows now show other entries.
  connect(dgOdds_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    screen_->SortOddsList(Dvw5ColumnItem(screen_->OddsColumns, c));
    QApplication::restoreOverrideCursor();
    oddsModel_->Reset();
  });
  // The ticket area receives a callback and not the model, so it can ask for a refresh without
  // knowing how the grid gets its cells.
  tickets_->AttachOddsGrid(dgOdds_, [this] { oddsModel_->Reset(); });
  upperCol->addWidget(dgOdds_, 1);

  plFocus_ = new QWidget(plRight);
  plFocus_->setObjectName(QStringLiteral("plFocus"));
  auto* focusCol = new QVBoxLayout(plFocus_);
  focusCol->setContentsMargins(0, 0, 0, 0);
  FlowLayout* focusTopRow = nullptr;
  QWidget* focusTop = Strip(plFocus_, "plFocusTop", "#FFFBF0", &focusTopRow);
  cbKaimeCont_ = new QComboBox(focusTop);
  cbKaimeCont_->setObjectName(QStringLiteral("cbKaimeCont"));
  cbKaimeCont_->addItems(TicketTextChoices());
  cbKaimeCont_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cbKaimeCont_->setMinimumContentsLength(6);
  tickets_->BuildFocusBar(focusTop, focusTopRow, cbKaimeCont_);
  focusTopRow->addWidget(cbKaimeCont_);
  focusCol->addWidget(focusTop);
  lbNoFocus_ = new QLabel(Q(u8"買い目は入力されていません"), plFocus_);
  lbNoFocus_->setAlignment(Qt::AlignCenter);
  focusCol->addWidget(lbNoFocus_, 1);
  focusCells_.SetShape([this] { return static_cast<int>(screen_->FocusList.size()); },
                       [] { return kFocusColumns; },
                       [](int c) { return std::string(Dvw5Tickets::FocusHeader(c)); });
  focusModel_ = NewDvw5Model(focusCells_, this);
  focusCells_.SetCells([this](int c, int r) {
    Dvw5Tickets& t = tickets_->tickets();
    static const std::vector<bool> kNone;
    // The duplicate marks are requested for column 1 alone; the other columns share one static
    // empty list, which spares that call for each of their cells.
    return t.FocusCell(c, r, c == 1 ? t.Duplicates() : kNone);
  });
  dgFocus_ = NewGrid("dgFocus", focusModel_);
  tickets_->AttachFocusGrid(dgFocus_, lbNoFocus_, [this] { focusModel_->Reset(); });
  // In digits, one entry for each column: with a unit of 8 the first is 5 x 8 + 6 = 46 pixels
  // wide.
  static constexpr int kFocusWidths[kFocusColumns] = {5, 18, 6, 10, 10, 12, 40};
  for (int c = 0; c < kFocusColumns; ++c)
    dgFocus_->setColumnWidth(c, widthUnit_ * kFocusWidths[c] + 6);
  focusCol->addWidget(dgFocus_, 1);
  return plRight;
}

// Translates each visible position to its item before looking up the width. The model must have
// been reset to the same column list beforehand, or widths would go to sections that do not exist
// yet.
void TfmDVW5::SizeColumns(QTableView* grid, Dvw5Grid kind, const std::vector<int>& columns) {
  for (int c = 0; c < Dvw5ColumnCount(columns); ++c) {
    grid->setColumnWidth(c, widthUnit_ * Dvw5ItemWidth(kind, Dvw5ColumnItem(columns, c)) + 6);
  }
}

// Brings the widgets in line with the screen object without recomputing any combinations. With
// full set it also redistributes the heights and the left width, which discards what the user
// dragged; the constructor and a layout refresh ask for that, while mode and item changes do not.
void TfmDVW5::ApplyLayout(bool full) {
  Dvw5Screen& s = *screen_;
  ScaleTexts(mmLarge_->isChecked() ? GetLargeScalePercent() : 100);
  const bool result = spbResultMode_->isChecked();
  PlaceRacePanel(result);
  // The payout panel needs result mode and either '3' or '7' as the third byte of the record or at
  // least one payout. The length test comes first because it guards that index, so a record
  // shorter than three bytes hides the panel even if payouts are counted.
  plHaitou_->setVisible(
      result && (s.Win5Record.size() >= 3 &&
                 (s.Win5Record[2] == '3' || s.Win5Record[2] == '7' || s.Win5.PayoutCount > 0)));
  plMarkG_->setVisible(spbGlobalMode_->isChecked());
  plBamei_->setVisible(!spbGlobalMode_->isChecked());
  plFormation_->setVisible(!s.Linked);
  plFocus_->setVisible(!s.SimulationMode);
  spbLastSim_->setVisible(!s.SimulationMode);
  // The models are reset before SizeColumns, since the views learn the new number of columns from
  // the reset. The selection grid is left out because its 18 x 11 shape is fixed.
  raceModel_->Reset();
  bameiModel_->Reset();
  markGModel_->Reset();
  oddsModel_->Reset();
  focusModel_->Reset();
  SizeColumns(dgRace_, Dvw5Grid::kRace, s.RaceColumns);
  SizeColumns(dgBamei_, Dvw5Grid::kBamei, s.BameiColumns);
  SizeColumns(dgMarkG_, Dvw5Grid::kMarkG, s.MarkGColumns);
  SizeColumns(dgOdds_, Dvw5Grid::kOdds, s.OddsColumns);
  if (full) {
    // Six row heights, for the five legs and the header, plus 13 pixels: rows of 22 give 145.
    plRace_->setFixedHeight(6 * dgRace_->verticalHeader()->defaultSectionSize() + 13);
    // The ticket panel keeps its height unless it would take most of the
    // right side; the left side its width unless the border is kept.
    const int rightHeight = std::max(200, splitter1_->height());
    int h = focusHeight_;
    // With 600 pixels on the right side, a stored height up to 540 is kept. A stored 560 is
    // replaced by two thirds, leaving 200 above and 400 for the tickets.
    if (h > rightHeight * 9 / 10 || h < 30)
      h = static_cast<int>(std::lround(rightHeight * 2.0 / 3.0));
    splitter1_->setSizes({std::max(50, rightHeight - h), h});
    if (!mmKeepCenterSpliter_->isChecked()) SizeLeftPanel();
  }
  dgFocus_->setVisible(!s.FocusList.empty());
  lbNoFocus_->setVisible(s.FocusList.empty());
  // The texts.
  setWindowTitle(ToQString(s.Caption.empty() ? SJ(u8"仮想５重勝オッズ") : s.Caption));
  lbAllCount_->setText(ToQString(s.AllCountText));
  lbAllCount_->setToolTip(lbAllCount_->text());
  lbAllCount_->setStyleSheet(
      QStringLiteral("background: %1;").arg(ToQColor(s.AllCountColour).name()));
  lbHaitou_->setText(ToQString(s.HaitouText).trimmed());
  lbHaitou_->setToolTip(lbHaitou_->text());
  memHaitou_->setPlainText(ToQString(s.HaitouText));
  memHaitou_->setVisible(s.HaitouMemo);
  lbHaitou_->setVisible(!s.HaitouMemo);
  lbZenCarryOver_->setText(ToQString(s.ZenCarryOverText));
  lbZenCarryOver_->setVisible(!s.ZenCarryOverText.empty());
  lbCarryOver_->setText(ToQString(s.CarryOverText));
  lbCarryOver_->setVisible(!s.CarryOverText.empty());
  QFont bold = spbUpdateOdds_->font();
  bold.setBold(s.UpdateBold);
  spbUpdateOdds_->setFont(bold);
  lbRaceTitle_->setText(ToQString(s.RaceTitle()));
  LayoutPanels();
  tickets_->LayoutChanged();
}

// Shows the window first and loads afterwards, so the user sees it during the wait. A failed load
// returns false with the cursor restored and skips the new caption, the layout, the selection and
// the call of Opened.
bool TfmDVW5::OpenWin5Day(WindowHistory::NodeId parent) {
  Register(parent, kDvw5Image,
           screen_->Caption.empty() ? SJ(u8"仮想５重勝オッズ") : screen_->Caption);
  SetKeys();
  ShowWindow();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool opened = screen_->OpenWin5Day();
  QApplication::restoreOverrideCursor();
  if (!opened) return false;
  // The window was registered before its day was known; the loaded caption now replaces the
  // general one.
  Rename(screen_->Caption);
  {
    // Blocked because the toggled handler would rebuild the columns and the layout, and
    // ApplyLayout runs just below in any case.
    const QSignalBlocker block(spbResultMode_);
    spbResultMode_->setChecked(screen_->ResultMode);
  }
  ApplyLayout(false);
  SelectionChanged();
  dgRace_->setFocus();
  dgRace_->setCurrentIndex(raceModel_->index(0, 0));
  tickets_->Opened();
  return true;
}

Dvw5Text TfmDVW5::MarkRCell(int column, int row) const {
  // The model's row counts from 0 and the horse number from 1.
  return Dvw5MarkRCell(*screen_, MarkRView(), column, row + 1);
}

// Handles a click on one horse of one leg. Column 0 belongs to no leg and is ignored; the rest map
// as (column - 1) / 2, so columns 7 and 8 both give leg 3.
void TfmDVW5::dgMarkRClick(int column, int horse) {
  if (column < 1 || column > 10) return;
  Dvw5Screen& s = *screen_;
  const int leg = (column - 1) / 2;
  // The leg changes before the runner grid's row count is read, so the cursor is placed by the
  // runners of the clicked leg.
  if (leg != s.CurrentLeg) s.SelectLeg(leg);
  if (horse >= 1 && horse <= dgBamei_->model()->rowCount())
    dgBamei_->setCurrentIndex(dgBamei_->model()->index(horse - 1, 0));
  // All 18 rows can be clicked even if fewer horses run, so a number the leg does not have must
  // not become a pick.
  if (s.ValidHorse(leg, horse)) s.ClickMarkR(column, horse);
  SelectionChanged();
}

// The common path after a change of the picks. The settings that steer the calculation are copied
// in first, then the combinations are computed, and the counts, the formation text and the grids
// are refreshed from the result. Whatever changes the picks has to end here, or the odds list and
// the tickets go stale.
void TfmDVW5::SelectionChanged() {
  Dvw5Screen& s = *screen_;
  s.AutoMake = ckAutoMake_->isChecked();
  s.BaseOdds = Dvw5Settings().BaseOdds;
  s.ComputeWin5Combinations();
  lbSelCount_->setText(ToQString(s.SelCountText));
  lbSelCount_->setToolTip(lbSelCount_->text());
  lbMarkGCount_->setText(ToQString(s.MarkGCountText));
  lbMarkRCount_->setText(ToQString(s.MarkRCountText));
  lbMarkRCount_->setToolTip(lbMarkRCount_->text());
  // The formation box is not kept as a member but found by its object name, which must stay the
  // same as in BuildRight.
  if (auto* formation = findChild<QPlainTextEdit*>(QStringLiteral("memW5Formation"))) {
    formation->setPlainText(ToQString(s.FormationText));
  }
  // The odds list can have another length now, so its model is reset. The selection and runner
  // grids keep their rows and just need a repaint.
  oddsModel_->Reset();
  SizeColumns(dgOdds_, Dvw5Grid::kOdds, s.OddsColumns);
  dgMarkR_->viewport()->update();
  tickets_->SelectionChanged();
  dgMarkG_->viewport()->update();
  dgBamei_->viewport()->update();
}

void TfmDVW5::dgRaceClick(int row) {
  if (row >= 1 && row <= kW5Legs && row - 1 != screen_->CurrentLeg) screen_->SelectLeg(row - 1);
}

// Tag 0 refreshes the odds, and tag 1 is the fuller update behind its own menu entry and key.
// Loading may change ResultMode, so the button is brought in line with its signals blocked and the
// layout is applied once.
void TfmDVW5::spbUpdateOddsClick(int tag) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  screen_->UpdateOdds(tag);
  QApplication::restoreOverrideCursor();
  const QSignalBlocker block(spbResultMode_);
  spbResultMode_->setChecked(screen_->ResultMode);
  ApplyLayout(false);
}

void TfmDVW5::spbDlogW5Click() { Vlm().Screens().Call(DispWin5DataReq{}, Context()); }

void TfmDVW5::mmDlogAllWin5RaceClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string keys = Dvw5Screen::AllWin5RaceKeysText();
  QApplication::restoreOverrideCursor();
  if (keys.empty()) {
    Vlm().messenger().Show(SJ(u8"WIN5のデータがありません"));
    return;
  }
  DispRaceListDlogEx(keys, 1, 0, false, Context());
}

void TfmDVW5::mmDlog1ChakuClick(int tag) {
  const std::string keys = screen_->LegRaceKeysText();
  // The flag is true for tag 28, the entry that lists all runners, and false for the winners'
  // list. Without any race keys nothing opens.
  if (!keys.empty()) DispRaceListDlogEx(keys, tag, 0, tag == 28, Context());
}

void TfmDVW5::mmSetAllRaceMarkClick(int kind) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool set = screen_->SetAllRaceMark(kind);
  QApplication::restoreOverrideCursor();
  if (set) RedrawGrids();
}

void TfmDVW5::spbDispLogClick() {
  const Dvw5Screen& s = *screen_;
  ShowDataDump(Win5ResultText(s.Win5Record, s.Win5.ReturnRate),
               SJ(u8"WIN5経過・結果 [") + s.DayDate + "]");
}

void TfmDVW5::mmChangeGamenSize(int index) {
  if (index < 0 || index > 3) return;
  largeSize_ = index;
  // Stored at once and not in KeepSettings, as two digits to match the two-digit read in the
  // constructor: index 2 becomes 02. It is applied at the next opening if the fixed size is
  // switched on as well.
  Dvw5Settings().WindowFlag.SetSlice(dvw5_flag::kLargeSize, StrFormat("%2.2d", index));
  resize(kLargeSizes[static_cast<size_t>(index)]);
}

void TfmDVW5::ToggleItem(Dvw5Grid grid, int item) {
  // Fixed items are refused here too, so their columns stay visible even if the call does not come
  // from the menu, where they are disabled.
  if (item < 0 || item >= Dvw5ItemCount(grid) || Dvw5ItemFixed(grid, item)) return;
  FlagString* hidden[] = {&screen_->RaceHidden, &screen_->BameiHidden, &screen_->MarkGHidden,
                          &screen_->OddsHidden};
  FlagString& flags = *hidden[static_cast<int>(grid)];
  // Item 0 sits at flag 1. The columns are rebuilt from the flags before the layout reads them.
  flags.SetOn(item + 1, !flags.IsOn(item + 1));
  screen_->BuildColumns();
  ApplyLayout(false);
}

void TfmDVW5::mmNotSaveAndCloseClick() {
  // Must be set before close, because closeEvent reads it to decide whether picks and tickets are
  // saved.
  screen_->NoSaveOnClose = true;
  close();
}

void TfmDVW5::SetKeys() {
  // The labels shown for the keys have to agree with the codes handled in DoFunctionKey.
  ScreenWindow::SetKeys(
      24, KeyLabels({{5, u8"ｵｯｽﾞ更新"}, {7, u8"過去WIN5"}, {12, u8"閉じる"}, {25, u8"全更新"}}),
      [this](int code) { DoFunctionKey(code); });
}

void TfmDVW5::DoFunctionKey(int code) {
  setFocus();
  switch (code) {
    case kKeyF5:
      spbUpdateOddsClick(0);
      break;
    case kKeyF7:
      spbDlogW5Click();
      break;
    case kKeyF12:
      close();
      break;
    case kKeyShiftF5:
      spbUpdateOddsClick(1);
      break;
    default:
      break;
  }
}

// Closing on behalf of the program: closing_ makes CanCloseScreen agree without asking the screen
// object, and nothing but the settings is saved. The close itself is queued, so the caller
// finishes before the window goes away, and Qt drops the call if the window is destroyed first.
void TfmDVW5::CloseScreen() {
  screen_->NoSaveOnClose = true;
  closing_ = true;
  QMetaObject::invokeMethod(
      this, [this] { close(); }, Qt::QueuedConnection);
}

void TfmDVW5::MinimizeScreen() {
  if (!isMaximized()) showMinimized();
}

void TfmDVW5::ScreenChanged() { ApplyLayout(false); }

// Repaints without rebuilding columns or sizes. The null tests allow a call while some grids have
// not been made yet. The runner model gets a full reset in addition to its repaint.
void TfmDVW5::RedrawGrids() {
  for (QTableView* g : {dgRace_, dgBamei_, dgMarkR_, dgMarkG_, dgOdds_, dgFocus_}) {
    if (g != nullptr) g->viewport()->update();
  }
  if (lbRaceTitle_ != nullptr) lbRaceTitle_->setText(ToQString(screen_->RaceTitle()));
  if (bameiModel_ != nullptr) bameiModel_->Reset();
}

// Changed marks, comments and checks affect what cells show, so a redraw is enough. A layout
// change alters measurements and needs the full pass first.
void TfmDVW5::OnRefresh(int code, intptr_t) {
  switch (code) {
    case kRefreshMarks:
    case kRefreshComments:
    case kRefreshCheckUma:
    case kRefreshKCCheck:  // the jockeys' and trainers' colour marks
      RedrawGrids();
      break;
    case kRefreshLayout:
      ApplyLayout(true);
      RedrawGrids();
      break;
    default:
      break;
  }
}

bool TfmDVW5::CanCloseScreen() { return closing_ || screen_->CanClose(); }

// The counterpart of the restoring part of the constructor: a setting added there has to be
// written here as well. The window size index is absent because mmChangeGamenSize stores it
// directly.
void TfmDVW5::KeepSettings() {
  Dvw5State& st = Dvw5Settings();
  FlagString& flags = st.WindowFlag;
  flags.SetOn(dvw5_flag::kKeepSize, mmKeepGameSize_->isChecked());
  flags.SetOn(dvw5_flag::kKeepBorder, mmKeepCenterSpliter_->isChecked());
  flags.SetOn(dvw5_flag::kKeepMarks, mmKeepMarks_->isChecked());
  flags.SetSlice(dvw5_flag::kMarkSet,
                 StrFormat("%2.2d", std::max(0, cbxSelDispMarkItem_->currentIndex())));
  SetDvw5TicketText(flags, std::max(0, cbKaimeCont_->currentIndex()));
  flags.SetOn(dvw5_flag::kAutoMake, ckAutoMake_->isChecked());
  flags.SetOn(dvw5_flag::kLarge, mmLarge_->isChecked());
  // While the border is not kept, the earlier width stays in the settings and is there again when
  // the option is switched on.
  if (mmKeepCenterSpliter_->isChecked()) st.LeftPanelSize = plLeft_->width();
  // In simulation mode the ticket panel is hidden and its height means nothing, so the stored one
  // is left alone.
  if (!screen_->SimulationMode) st.FocusHeight = plFocus_->height();
  st.RaceHideFlag = screen_->RaceHidden;
  st.BameiHideFlag = screen_->BameiHidden;
  st.MarkGHideFlag = screen_->MarkGHidden;
  st.OddsHideFlag = screen_->OddsHidden;
}

void TfmDVW5::closeEvent(QCloseEvent* event) {
  // The base class runs first because it can refuse the close. After a refusal nothing may be
  // stored or cleared, since the window stays in use.
  ScreenWindow::closeEvent(event);
  if (!event->isAccepted()) return;
  KeepSettings();
  // The settings are kept in any case, but picks and tickets are written only if saving was not
  // called off and the menu this window came from still exists.
  if (!screen_->NoSaveOnClose && !menuPresence_.expired()) {
    if (!screen_->SimulationMode) {
      // With the option off the mark file is deleted, so marks of an earlier session do not return
      // at the next opening. Simulation mode leaves the file untouched.
      if (mmKeepMarks_->isChecked()) {
        screen_->SaveMarkFile();
      } else {
        screen_->DeleteMarkFile();
      }
    }
    screen_->SaveFocusList();
  }
  // Must come after SaveFocusList, or an empty list would be saved.
  screen_->ClearFocusList();
}

bool TfmDVW5::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick &&
      (watched == lbAllCount_ || watched == lbHaitou_)) {
    spbDispLogClick();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Tested before the general key filter, whose close callback takes the ordinary way and would
    // save the picks.
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::ShiftModifier) {
      mmNotSaveAndCloseClick();
      return true;
    }
    ChildWindowKeys keys;
    keys.functionKey = [this](int code) { DoFunctionKey(code); };
    keys.close = [this] { close(); };
    // The general filter is given this window's own actions as callbacks. A key it does not
    // consume goes on to the base class and the focused widget.
    if (FilterChildWindowKey(event, keys)) return true;
  }
  return ScreenWindow::eventFilter(watched, event);
}

namespace {

// The virtual WIN5 screen under the menu's node, or a new one.
void OpenVirtualWin5(TDden& menu) {
  TVLM& v = Vlm();
  // Each menu gets one such window: its children in the window history are searched, and a window
  // already open is brought up as it stands, without loading again. A child whose id no longer
  // resolves is passed over.
  if (const WindowHistory::Node* node = v.History.Find(menu.OwnNode)) {
    for (const WindowHistory::NodeId child : node->children) {
      const WindowHistory::Node* c = v.History.Find(child);
      if (auto* open = c != nullptr ? dynamic_cast<TfmDVW5*>(c->window) : nullptr) {
        open->ShowWindow();
        return;
      }
    }
  }
  auto* w = NewChildScreen<TfmDVW5>(static_cast<QWidget*>(menu.view().OwnerHandle()), menu);
  w->OpenWin5Day(menu.OwnNode);
}

}  // namespace

void RegisterDvw5Screens() {
  // Has to run before the menu command is used, since it is what connects the command to the
  // opening of the window.
  SetDdenCommand(kDdenWin5, [](TDden& menu) { OpenVirtualWin5(menu); });
}

}  // namespace zelq
