/*
 * Shows the races of one meeting day in a tabbed grid and leads from there to neighbouring days,
 * other racecourses, analysis screens and batch output. The six-character KaisaiKey in menu_
 * decides what is shown: MoveTo sets it, BuildResultMenu reads the races, ShowBuilt fills the
 * labels and LayoutGrid sizes the columns for the tab in cells_.tab. Menu items, tool buttons and
 * key presses mostly meet in FunctionKey, which works on the current grid row. A new window needs
 * its key set first, then BuildResultMenu, then ShowMenu, because the window title and layout come
 * from the built data. Rows are counted from 1 towards menu_ and from 0 towards the Qt model.
 */
#include "screens/lists/results_menu/ui/meeting_results_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/race_day_openers.h"
#include "app/screen_registry.h"
#include "app/shell_lookups.h"
#include "app/tvlm.h"
#include "foundation/shared_state.h"
#include "foundation/ui/grid_model.h"
#include "intake/jv_features.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "app/ui/shared_menus.h"
#include "foundation/date_checks.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/external_files.h"
#include "foundation/file_chooser.h"
#include "foundation/html_pieces.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/refresh_codes.h"
#include "foundation/run_texts.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/win5_texts.h"
#include "foundation/year_window.h"
#include "screens/results/race/results_dialog_settings.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_tabs.h"
#include "screens/lists/calendar/ui/cald_window.h"
#include "screens/lists/schedule/ui/sche_window.h"
#include "screens/results/race/ui/results_output_menu.h"
#include "userdata/comment_edit.h"
#include "userdata/course_groups.h"
#include "userdata/marks_race.h"
#include "userdata/ui/course_group_labels.h"

namespace zelq {

// The kind of course-group labels a cell draws (0 none).
constexpr int kMseiLabelsRole = grid_role::kTag;

// The grid's cells by the menu's current tab.
namespace {

constexpr int kMseiImage = 4;

// Draws the course-group labels of the course-mark items over the cell.
class MseiDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Falls back to the normal text cell when the role is 0. For other values the display text is
  // not shown as text but passed on as the course codes to draw, with role value 2 becoming 1 and
  // the rest becoming 0 for DrawCourseGroupLabels.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int labels = index.data(kMseiLabelsRole).toInt();
    if (labels == 0) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    // QByteArray takes its own copy of the characters, so the string_view passed below stays valid
    // after the temporary string has gone.
    const QByteArray codes = FromQString(index.data(Qt::DisplayRole).toString()).c_str();
    // The base paint is skipped on this path, so the cell's background colour has to be fetched
    // from the model and handed to the label drawing.
    const QColor back = index.data(Qt::BackgroundRole).value<QBrush>().color();
    painter->save();
    DrawCourseGroupLabels(painter, labels == 2 ? 1 : 0,
                          std::string_view(codes.constData(), static_cast<size_t>(codes.size())),
                          option.rect, back, false);
    painter->restore();
  }
};
// The position in this table is the tab number used throughout: the tab bar index, cells_.tab and
// the View menu items built from kTabItems all rely on the same order. A tab moved here has to
// move there too, and F2 to F5 reach the first four by position.
const char8_t* const kMseiTabTitles[kMseiTabCount] = {u8"１着馬", u8"配当1", u8"配当2",
                                                      u8"レースコメント", u8"売上げ"};

// The buttons take no focus, so a click leaves the keyboard with the grid or the empty label.
// Those two are the widgets whose keys eventFilter handles.
QToolButton* MseiButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(text);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

// Builds the widgets first and connects the signals afterwards. No races are read here; the grid
// stays without data until the opener sets the key and calls BuildResultMenu.
TfmMsei::TfmMsei(QWidget* parent) : ScreenWindow("fmMsei", parent) {
  setWindowTitle(Q(u8"開催成績メニュー"));
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  auto* bar = new QMenuBar(body);
  top->setMenuBar(bar);

  // The tool row goes on in a further line where the window is narrow, the
  // day's labels kept whole.
  auto* toolsBox = new QWidget(body);
  auto* tools = new FlowLayout(toolsBox, 4);
  tools->setContentsMargins(0, 0, 0, 0);
  prevDay_ = MseiButton(body, "spbBackDay", Q(u8"前 "));
  nextDay_ = MseiButton(body, "spbNextDay", Q(u8"次 "));
  kaisaiList_ = MseiButton(body, "spbKaisaiList", Q(u8"同場開催▼"));
  otherPlaces_[0] = MseiButton(body, "spbOtherPlace1", {});
  otherPlaces_[1] = MseiButton(body, "spbOtherPlace2", {});
  lastYear_ = MseiButton(body, "spbSameLastYear", Q(u8"前年同日"));
  nextYear_ = MseiButton(body, "spbSameNextYear", Q(u8"翌年同日"));
  diary_ = MseiButton(body, "spbDiary", Q(u8"本日メモ"));
  win5_ = MseiButton(body, "spbDispWin5Data", Q(u8"WIN5対象日"));
  leftItems_ = MseiButton(body, "spbLeftItems", Q(u8"表示項目▼"));
  // The order of this list is the order of the buttons in the tool row; the three labels follow
  // behind them.
  for (QToolButton* b : {prevDay_, nextDay_, kaisaiList_, otherPlaces_[0], otherPlaces_[1],
                         lastYear_, nextYear_, diary_, win5_, leftItems_}) {
    tools->addWidget(b);
  }
  lbDate_ = NamedLabel(body, "lbDate");
  lbKaisai_ = NamedLabel(body, "lbKaisai");
  lbCourse_ = NamedLabel(body, "lbCourse");
  lbDate_->setContentsMargins(8, 0, 0, 0);
  tools->addWidget(lbDate_);
  tools->addWidget(lbKaisai_);
  tools->addWidget(lbCourse_);
  top->addWidget(toolsBox);

  tabs_ = new QTabBar(body);
  tabs_->setObjectName("tcMsei");
  tabs_->setFocusPolicy(Qt::NoFocus);
  for (const char8_t* t : kMseiTabTitles) tabs_->addTab(Q(t));
  auto* tabRow = new QHBoxLayout;
  tabRow->addWidget(tabs_);
  noTrifecta_ = new QCheckBox(Q(u8"単複シェア算出時に３連単を除外する"), body);
  noTrifecta_->setObjectName("ckbNoSantan");
  noTrifecta_->setFocusPolicy(Qt::NoFocus);
  tabRow->addWidget(noTrifecta_);
  tabRow->addStretch();
  top->addLayout(tabRow);

  stack_ = new QStackedWidget(body);
  grid_ = new QTableView(stack_);
  grid_->setObjectName("dgMsei");
  model_ = new GridModel(cells_, this);
  // The font is worked out each time a cell asks for it, so a changed grid font size is picked up.
  // An empty QVariant leaves the cell with the font that LayoutGrid gave the grid.
  model_->cellFont = [](const GridCell& c) {
    return c.uiGothic ? QVariant(MapFont("MS UI Gothic", std::max(6, Vlm().GridFontSize(1))))
                      : QVariant();
  };
  grid_->setModel(model_);
  grid_->setItemDelegate(new MseiDelegate(grid_));
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->installEventFilter(this);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  FrameCursorCell(grid_);
  empty_ = NoDataLabel(stack_, Q(u8"データが登録されていないか、または不足しています"));
  // The empty label takes the focus when there are no races, so it needs the same filter; without
  // it the paging and function keys would stop working on a day without data.
  empty_->installEventFilter(this);
  stack_->addWidget(grid_);
  stack_->addWidget(empty_);
  top->addWidget(stack_, 1);

  auto* stats = new QWidget(body);
  stats->setObjectName("plStatistics");
  auto* statRows = new QHBoxLayout(stats);
  statRows->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  // The first four averages go in the left column and the others in the right one, above the vote
  // totals.
  for (size_t i = 0; i < averages_.size(); ++i) {
    averages_[i] = NamedLabel(stats, "lbAverage");
    (i < 4 ? left : right)->addWidget(averages_[i]);
  }
  lbHyosuKei_ = NamedLabel(stats, "lbHyosuKei");
  right->addWidget(lbHyosuKei_);
  auto* favs = new QVBoxLayout;
  // Indexes 0 to 2 hold the chakuLines texts and 3 onwards the ninkiLines texts. ShowBuilt depends
  // on this split when it writes to i and i + 3.
  for (size_t i = 0; i < favourites_.size(); ++i) {
    favourites_[i] = NamedLabel(stats, i < 3 ? "lbChaku" : "lbNinki");
    favourites_[i]->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), 9));
    favs->addWidget(favourites_[i]);
  }
  statRows->addLayout(left);
  statRows->addLayout(right);
  statRows->addLayout(favs);
  statRows->addStretch();
  top->addWidget(stats);
  setWidget(body);

  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  QMenu* search = bar->addMenu(Q(u8"検索(&S)"));
  QMenu* options = bar->addMenu(Q(u8"この画面の設定(&C)"));
  BuildMenus(file, view, search, options);
  // ShowBuilt does not set the vote totals label. Its text arrives through this callback, which
  // cells_ holds and which asks menu_ for the totals at the moment it runs.
  cells_.votesRead = [this] { lbHyosuKei_->setText(ToQString(menu_.VoteTotalsText())); };

  // Connected after the tabs were added, because QTabBar already emits currentChanged for the
  // first tab it gets. This handler is where cells_.tab follows the tab bar, so tab changes should
  // go through the bar and not set cells_.tab directly.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
    cells_.tab = i;
    LayoutGrid();
  });
  // The stored state is set before the signal is connected, so opening the window neither writes
  // the setting back nor resets the model.
  noTrifecta_->setChecked(ResultsSettings().WindowFlag.IsOn(msei_flag::kNoTrifecta));
  connect(noTrifecta_, &QCheckBox::toggled, this, [this](bool on) {
    ResultsSettings().WindowFlag.SetOn(msei_flag::kNoTrifecta, on);
    model_->Reset();
  });
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex i = grid_->indexAt(at);
    // The clicked cell becomes current before the menu is filled, since PreparePopup works from
    // CurrentRow. A click outside the cells keeps the earlier row, and the menu then concerns that
    // one.
    if (i.isValid()) grid_->setCurrentIndex(i);
    auto* popup = new QMenu(this);
    // popup() returns at once, so the menu has to live on the heap; this attribute deletes it when
    // it closes.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    PreparePopup(popup);
    popup->popup(grid_->viewport()->mapToGlobal(at));
  });
  connect(prevDay_, &QToolButton::clicked, this, [this] { MoveTo(menu_.PrevDayKey()); });
  connect(nextDay_, &QToolButton::clicked, this, [this] { MoveTo(menu_.NextDayKey()); });
  connect(kaisaiList_, &QToolButton::clicked, this, [this] { FunctionKey(30); });
  // Only the index is captured. The key is looked up at the click, because UpdateNavButtons
  // replaces otherPlaceKeys_ with every successful build.
  for (size_t i = 0; i < 2; ++i) {
    connect(otherPlaces_[i], &QToolButton::clicked, this,
            [this, i] { MoveTo(otherPlaceKeys_[i]); });
  }
  connect(lastYear_, &QToolButton::clicked, this, [this] { MoveTo(lastYearKey_); });
  connect(nextYear_, &QToolButton::clicked, this, [this] { MoveTo(nextYearKey_); });
  connect(diary_, &QToolButton::clicked, this, [this] { FunctionKey(7); });
  // Tries the first date and then the last, the same two dates that decide in ShowBuilt whether
  // the button is visible.
  connect(win5_, &QToolButton::clicked, this, [this] {
    if (HasWin5Data(menu_.FirstDate)) {
      ShowWin5Result(menu_.FirstDate);
    } else if (HasWin5Data(menu_.LastDate)) {
      ShowWin5Result(menu_.LastDate);
    }
  });
  connect(leftItems_, &QToolButton::clicked, this, [this] { PopupLeftItems(); });
  // The hidden left items are loaded here, before the first build and layout, so that the columns
  // start out as the user left them. PopupLeftItems writes the same text back.
  menu_.LeftHidden = ResultsDialogSettings().MseiHideFlag.str();
  connect(grid_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { OpenCell(i.row() + 1, i.column()); });

  TVLM& v = Vlm();
  resize(std::max(v.ClientWidthLimit(), 400), v.ClampChildHeight(440));
  move(ChildLeftDefault(), ChildTopDefault());
  // The window is entered in the receivers by plain pointer, so the destructor must take it out
  // again; otherwise the list would keep a pointer to a deleted window.
  v.receivers().Add(this);
}

TfmMsei::~TfmMsei() { Vlm().receivers().Remove(this); }

// The key names after the tab character are only part of the captions here. The keys themselves
// reach FunctionKey through eventFilter and the key row from SetKeys, so a changed assignment has
// to be made in all of these places.
void TfmMsei::BuildMenus(QMenu* file, QMenu* view, QMenu* search, QMenu* options) {
  AddNamedItem(file, "mmTextOut", Q(u8"テキストファイル出力(&O)\tF8"), [this] { FunctionKey(8); });
  AddNamedItem(file, "mmDiary", Q(u8"本日メモ(日記)を開く\tF7"), [this] { FunctionKey(7); });
  AddNamedItem(file, "mmPlaceMemo", Q(u8"場所メモを開く"), [this] {
    if (menu_.KaisaiKey.size() == 6)
      OpenPlaceMemo(PartText(menu_.KaisaiKey, race_key::Place), this);
  });
  AddNamedItem(file, "mmEditRaceComment", Q(u8"レースコメントの編集\tShift+F5"),
               [this] { FunctionKey(25); });
  file->addSeparator();
  AddNamedItem(file, "mmClose", Q(u8"閉じる(&X)\tF12"), [this] { FunctionKey(12); });

  static const char8_t* const kTabItems[kMseiTabCount] = {
      u8"１着馬\tF2", u8"配当1\tF3", u8"配当2\tF4", u8"レースコメント\tF5", u8"売上げ\tShift+F2"};
  auto* tabItems = new QActionGroup(view);
  for (int t = 0; t < kMseiTabCount; ++t) {
    QAction* a = AddNamedItem(view, "mmTab", Q(kTabItems[t]), [this, t] { SelectTab(t); });
    a->setCheckable(true);
    a->setData(t);
    tabItems->addAction(a);
  }
  view->addSeparator();
  QAction* back = AddNamedItem(view, "mmBackDay", Q(u8"前の開催日\tPgUp"),
                               [this] { MoveTo(menu_.PrevDayKey()); });
  QAction* forth = AddNamedItem(view, "mmNextDay", Q(u8"次の開催日\tPgDn"),
                                [this] { MoveTo(menu_.NextDayKey()); });
  AddNamedItem(view, "mmOtherPlace", Q(u8"同日他場の検索\tF10"), [this] { FunctionKey(10); });
  AddNamedItem(view, "mmKaisaiList", Q(u8"同場開催選択\tShift+F10"), [this] { FunctionKey(30); });
  QAction* last =
      AddNamedItem(view, "mmSameLastYear", Q(u8"前年同日\tShift+F3"), [this] { FunctionKey(23); });
  QAction* next =
      AddNamedItem(view, "mmSameNextYear", Q(u8"翌年同日\tShift+F4"), [this] { FunctionKey(24); });
  view->addSeparator();
  AddNamedItem(view, "mmCourseRecord", Q(u8"コースレコード一覧\tF6"), [this] { FunctionKey(6); });
  AddNamedItem(view, "mmDden", Q(u8"この日の出馬表レース選択画面\tF9"), [this] { FunctionKey(9); });
  AddNamedItem(view, "mmKaisaiAnalysis", Q(u8"開催分析(&A)\tF11"), [this] { FunctionKey(11); });
  AddNamedItem(view, "mmTimeAnalysis", Q(u8"開催タイム分析(&T)\tShift+F11"),
               [this] { FunctionKey(31); });
  // The race lists of the day, the days around it or the whole meeting.
  static const std::pair<const char8_t*, int> kLists[] = {{u8"勝馬一覧", 1},
                                                          {u8"連対馬一覧", 2},
                                                          {u8"1～3着馬一覧", 3},
                                                          {u8"全馬一覧", 28},
                                                          {u8"1番人気馬", 101}};
  static const char8_t* const kRanges[] = {u8"本日", u8"今週(前後2日内)", u8"今開催"};
  for (const auto& [title, kind] : kLists) {
    QMenu* sub = search->addMenu(Q(title));
    for (int range = 0; range < 3; ++range) {
      // Range 0 passes the day's own key and range 2 the shorter part that the days of the meeting
      // share. Range 1 collects the keys of five dates, from two days before FirstDate to two days
      // after it.
      AddNamedItem(sub, "mmRaceList", Q(kRanges[range]), [this, kind = kind, range] {
        if (menu_.KaisaiKey.size() != 6) return;
        std::string keys;
        if (range == 0) keys = menu_.KaisaiKey;
        if (range == 2) keys = PartText(menu_.KaisaiKey, race_key::PlaceYearKaiji);
        if (range == 1 && IsDate6(menu_.FirstDate)) {
          for (int d = -2; d <= 2; ++d) {
            const std::string day = Vlm().GetDayKaisaiKeys(AddDaysYymmdd(menu_.FirstDate, d));
            // GetDayKaisaiKeys returns the keys run together, six characters each. A text of 12
            // characters gives the pieces at 0 and 6, each written in upper case on a line of its
            // own; a remainder shorter than six is left out.
            for (size_t i = 0; i + 6 <= day.size(); i += 6)
              keys += UpperCaseSjis(day.substr(i, 6)) + "\r\n";
          }
        }
        DispRaceListDlogExReq req;
        req.keys = keys;
        req.preset = kind;
        Vlm().Screens().Call(req, OpenContext{node(), this});
      });
    }
  }

  static const FlagOptionItem kOptions[] = {
      {"mmStripe", u8"背景色をストライプ表示にする", msei_flag::kStripes},
      {"mmTateKei", u8"縦罫線を表示する", msei_flag::kVerticalLines},
      {"mmYokoKei", u8"横罫線を表示する", msei_flag::kHorizontalLines},
      {"mmLarge", u8"この画面の表以外の文字等をを拡大する", msei_flag::kLarge},
  };
  // The flag is stored first and LayoutGrid then reads it back, since grid lines and label size
  // are applied there and its model reset makes the cells redraw.
  AddFlagOptionItems(
      options, kOptions, [](int pos) { return ResultsSettings().WindowFlag.IsOn(pos); },
      [this](int pos, bool on) {
        ResultsSettings().WindowFlag.SetOn(pos, on);
        LayoutGrid();
      });
  options->addSeparator();
  AddNamedItem(options, "mmLeftItems", Q(u8"左側共通表示項目の設定"), [this] { PopupLeftItems(); });

  // Ticks and enabled states are brought up to date each time the menu opens, so the code that
  // changes tab or day need not know about the actions. The day items copy their buttons, while
  // the year items test the stored keys.
  connect(view, &QMenu::aboutToShow, this, [this, last, next, back, forth, tabItems] {
    for (QAction* a : tabItems->actions())
      a->setChecked(a->data().toInt() == tabs_->currentIndex());
    back->setEnabled(prevDay_->isEnabled());
    forth->setEnabled(nextDay_->isEnabled());
    last->setEnabled(!lastYearKey_.empty());
    next->setEnabled(!nextYearKey_.empty());
  });
}

// Reads the races for menu_.KaisaiKey and shows the outcome. After a failed build the navigation
// buttons and their stored keys stay as they were, but ShowBuilt still runs, so the window
// reflects what menu_ now holds. Column widths are not touched; callers follow up with LayoutGrid,
// directly or through ShowMenu.
bool TfmMsei::BuildResultMenu() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool built = menu_.BuildResultMenu();
  QApplication::restoreOverrideCursor();
  if (built) UpdateNavButtons();
  ShowBuilt();
  return built;
}

void TfmMsei::ShowBuilt() {
  model_->Reset();
  lbDate_->setText(ToQString(menu_.lbDate));
  lbKaisai_->setText(ToQString(menu_.lbKaisai));
  lbCourse_->setText(ToQString(menu_.lbCourse));
  for (size_t i = 0; i < averages_.size(); ++i) averages_[i]->setText(ToQString(menu_.averages[i]));
  for (size_t i = 0; i < 3; ++i) {
    favourites_[i]->setText(ToQString(menu_.chakuLines[i]));
    favourites_[i + 3]->setText(ToQString(menu_.ninkiLines[i]));
  }
  // A day without races swaps the grid for the empty label and hides the statistics. It also rules
  // out the WIN5 button and the red diary text without looking at the dates.
  const bool any = menu_.RaceCount > 0;
  win5_->setVisible(any && (HasWin5Data(menu_.FirstDate) || HasWin5Data(menu_.LastDate)));
  QPalette memo = diary_->palette();
  // The diary button's text turns red when a diary entry exists for the first date. Black is set
  // explicitly otherwise, or the red would remain after moving to a day without an entry.
  memo.setColor(QPalette::ButtonText, any && DiaryExists(menu_.FirstDate) ? Qt::red : Qt::black);
  diary_->setPalette(memo);
  stack_->setCurrentWidget(any ? static_cast<QWidget*>(grid_) : empty_);
  // The panel is found by the object name given in the constructor, and the result is used without
  // a check, so the two names must stay the same.
  findChild<QWidget*>("plStatistics")->setVisible(any);
  // A window that has no node is not renamed here; ShowMenu hands the caption to Register in that
  // case.
  if (!menu_.caption.empty() && node() != 0) Rename(menu_.caption);
  if (any) {
    // StartRow counts from 1, so 1 selects model row 0. The selection comes after the model reset
    // above, which would otherwise discard it.
    const int row = menu_.StartRow();
    grid_->setCurrentIndex(model_->index(row - 1, 0));
    grid_->setFocus();
  } else {
    empty_->setFocus();
  }
}

// Works out the days that can be reached from the current one and keeps the keys for later clicks.
// PrevDayKey and NextDayKey are tested here but asked again at the click, whereas the other
// racecourses and the two year keys are stored.
void TfmMsei::UpdateNavButtons() {
  // Cleared first so that a hidden button keeps no key from the previous day. MoveTo ignores an
  // empty key.
  otherPlaceKeys_ = {};
  const std::vector<std::string> others = menu_.OtherPlaceKeys();
  // There is room for two other racecourses; further ones in the list get no button. The
  // racecourse number in the caption comes from the first two characters of the key.
  for (size_t i = 0; i < 2; ++i) {
    const bool shown = i < others.size();
    if (shown) {
      otherPlaceKeys_[i] = others[i];
      otherPlaces_[i]->setText(Q(u8"同日") +
                               ToQString(PlaceName(StrToIntZ(others[i].substr(0, 2)))));
    }
    otherPlaces_[i]->setVisible(shown);
  }
  // Where there is no meeting day to go to, the button cannot be pressed.
  prevDay_->setEnabled(!menu_.PrevDayKey().empty());
  nextDay_->setEnabled(!menu_.NextDayKey().empty());
  lastYearKey_ = menu_.SameDayOfYear(-1);
  nextYearKey_ = menu_.SameDayOfYear(1);
  lastYear_->setEnabled(!lastYearKey_.empty());
  nextYear_->setEnabled(!nextYearKey_.empty());
}

// Registers and shows a window that has already been built. Before a build there is no caption,
// and the general title would be registered instead.
void TfmMsei::ShowMenu(WindowHistory::NodeId parent) {
  LayoutGrid();
  Register(parent, kMseiImage, menu_.caption.empty() ? SJ(u8"開催成績メニュー") : menu_.caption);
  if (!menu_.caption.empty()) setWindowTitle(ToQString(menu_.caption));
  SetKeys();
  ShowWindow();
}

// The numbers are the codes that FunctionKey receives: 2 to 12 are the plain keys and a shifted
// key adds 20, so 22 is Shift+F2 and 31 is Shift+F11.
void TfmMsei::SetKeys() {
  std::vector<std::string> labels = KeyLabels({
      {2, u8"１着馬"},
      {3, u8"配当１"},
      {4, u8"配当２"},
      {5, u8"ﾚｰｽｺﾒﾝﾄ"},
      {6, u8"レコード"},
      {7, u8"本日メモ"},
      {8, u8"出力"},
      {9, u8"出馬表"},
      {10, u8"同日他場"},
      {11, u8"開催分析"},
      {12, u8"閉じる"},
      {22, u8"売上げ"},
      {23, u8"前年同日"},
      {24, u8"翌年同日"},
      {25, u8"ﾚｰｽｺﾒ編"},
      {30, u8"同場開催"},
      {31, u8"ﾀｲﾑ分析"},
  });
  ScreenWindow::SetKeys(24, labels, [this](int code) { FunctionKey(code); });
}

void TfmMsei::MoveTo(const std::string& key) {
  // Neighbour lookups give an empty key when there is nothing to go to, and this test turns such a
  // move into no action. Adding "01" makes the six-character day key into the key of its first
  // race, the form IsRaceKey can check.
  if (key.size() != 6 || !IsRaceKey(key + "01")) return;
  // The key is copied before the build because the parameter can refer to lastYearKey_,
  // nextYearKey_ or an entry of otherPlaceKeys_, all of which UpdateNavButtons overwrites. It must
  // not be read after BuildResultMenu.
  menu_.KaisaiKey = key;
  BuildResultMenu();
  if (!menu_.caption.empty()) setWindowTitle(ToQString(menu_.caption));
  LayoutGrid();
}

// Gives the row counted from 1, as menu_.Row expects, or 0 when no cell is current.
int TfmMsei::CurrentRow() const {
  const QModelIndex i = grid_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

// The column decides what opening means: a comment column edits the comment, a mark column asks
// for a mark, and the other columns open the race's results. The row counts from 1 and the column
// from 0.
void TfmMsei::OpenCell(int row, int col) {
  const MseiRow* r = menu_.Row(row);
  if (r == nullptr) return;
  if (menu_.IsCommentColumn(cells_.tab, col)) {
    EditRaceComment();
    return;
  }
  const int kind = menu_.RaceMarkKindOf(col);
  if (kind > 0) {
    const std::string mark = ChooseRaceMark(r->raceKey, kind, false, false);
    // An empty answer leaves the old mark in place. Mark kinds count from 1, so kind 1 is stored
    // at index 0, and the row is likewise lowered by one for the vector.
    if (!mark.empty()) {
      menu_.rows[static_cast<size_t>(row - 1)].run.OSRaceMark[static_cast<size_t>(kind - 1)] = mark;
      model_->Reset();
      // The reset loses the current cell, so it is set again to keep the user on the mark just
      // changed.
      grid_->setCurrentIndex(model_->index(row - 1, col));
    }
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Vlm().Screens().Call(DispSeisekiReq{r->raceKey + "00", {}},
                       OpenContext{Vlm().RaceCardRoot, this});
  QApplication::restoreOverrideCursor();
}

void TfmMsei::SelectTab(int tab) {
  // Numbers outside the tab bar are ignored. When the tab does change, the currentChanged handler
  // updates cells_.tab and lays the grid out; choosing the tab already shown does nothing.
  if (tab >= 0 && tab < tabs_->count()) tabs_->setCurrentIndex(tab);
}

void TfmMsei::PopupKaisaiList(int place, int year) {
  TVLM& v = Vlm();
  auto* popup = new QMenu(this);
  popup->setObjectName("pmKaisaiList");
  popup->setAttribute(Qt::WA_DeleteOnClose);
  // The list again for another year or racecourse, once this one has closed.
  const auto again = [this](int p, int y) {
    // The zero timer runs once control is back in the event loop, so the next menu does not open
    // from inside the handler of the one being closed.
    QTimer::singleShot(0, this, [this, p, y] { PopupKaisaiList(p, y); });
  };
  const std::vector<std::string> keys = MeetingResults::MeetingDaysOf(place, year);
  int meetings = 0;
  char lastKai = 0;
  for (const std::string& key : keys) {
    // The fifth character of the key tells one meeting of the year from the next, which works
    // because equal ones stand together in the list. Separators come before the 2nd, 4th, 6th and
    // so on, so five meetings are grouped as 1, then 2 and 3, then 4 and 5.
    if (key[4] != lastKai) {
      lastKai = key[4];
      ++meetings;
      if (meetings > 1 && meetings % 2 == 0) popup->addSeparator();
    }
    const QString caption = ToQString(RaceKeyText(key, 11)) + QLatin1Char('\t') +
                            ToQString(Date6ToJpText(v.GetKaisaiDate(key)));
    QAction* a = AddNamedItem(popup, "pmKaisaiItem", caption, [this, key] { MoveTo(key); });
    a->setCheckable(true);
    a->setChecked(CompareTextCI(key, menu_.KaisaiKey) == 0);
  }
  if (keys.empty()) {
    QAction* none = popup->addAction(QString::number(year) + Q(u8"年 ") +
                                     ToQString(PlaceCodeName(StrFormat("%2.2d", place))) +
                                     Q(u8" 開催の成績データ無し"));
    none->setEnabled(false);
  }
  popup->addSeparator();
  QAction* before = AddNamedItem(popup, "pmKaisaiPrevYear", Q(u8"前年開催へ(&B)"),
                                 [again, place, year] { again(place, year - 1); });
  // The year can be stepped back as far as 1986 and forward as far as CurYear; at either end the
  // item stays visible but disabled.
  before->setEnabled(year > 1986);
  QAction* after = AddNamedItem(popup, "pmKaisaiNextYear", Q(u8"翌年開催へ(&N)"),
                                [again, place, year] { again(place, year + 1); });
  after->setEnabled(year < v.CurYear);
  QMenu* places = popup->addMenu(Q(u8"場所変更(&P)"));
  places->setObjectName("pmSelPlaceM");
  // The access key is the last digit of the racecourse number, so 10 gets 0 and the ten items have
  // ten different keys.
  for (int code = 1; code <= 10; ++code) {
    AddNamedItem(places, "pmSelPlace",
                 ToQString(PlaceName(code)) + QStringLiteral("(&%1)").arg(code % 10),
                 [again, code, year] { again(code, year); });
  }
  popup->popup(kaisaiList_->mapToGlobal(QPoint(0, kaisaiList_->height())));
}

void TfmMsei::PopupLeftItems() {
  auto* popup = new QMenu(this);
  popup->setObjectName("pmSetLeftItems");
  popup->setAttribute(Qt::WA_DeleteOnClose);
  for (const int item : kMseiLeftOrder) {
    const QString title =
        item == 0 ? Q(u8"レース番号") : ToQString(MeetingResults::LeftItemTitle(item)).trimmed();
    QAction* a = AddNamedItem(popup, "pmLeftItem", title, [] {});
    a->setCheckable(true);
    a->setChecked(!menu_.IsLeftItemHidden(item));
    // Item 0, the race number, is listed but cannot be switched, so the menu offers no way to hide
    // it.
    a->setEnabled(item != 0);
    // triggered passes the new tick, and a tick means shown, hence the negation for the hidden
    // flag. The whole flag text is then copied to the settings, the columns are laid out again and
    // the menu reopens so that several items can be set in a row.
    connect(a, &QAction::triggered, this, [this, item](bool on) {
      menu_.SetLeftItemHidden(item, !on);
      ResultsDialogSettings().MseiHideFlag.text() = menu_.LeftHidden;
      LayoutGrid();
      QTimer::singleShot(0, this, [this] { PopupLeftItems(); });
    });
  }
  popup->popup(leftItems_->mapToGlobal(QPoint(0, leftItems_->height())));
}

void TfmMsei::FunctionKey(int code) {
  TVLM& v = Vlm();
  // With no current cell the 0 from CurrentRow becomes row 1. The inner max keeps the upper bound
  // at 1 or more on a day without races, because std::clamp needs a lower bound that does not
  // exceed the upper one.
  const int row = std::clamp(CurrentRow(), 1, std::max(1, menu_.RaceCount));
  const MseiRow* r = menu_.Row(row);
  const int place =
      menu_.KaisaiKey.size() == 6 ? StrToIntZ(PartText(menu_.KaisaiKey, race_key::Place)) : 0;
  switch (code) {
    case kKeyF2:
    case kKeyF3:
    case kKeyF4:
    case kKeyF5:
      // F2 to F5 have the codes 2 to 5 and give the tabs 0 to 3. The sales tab lies outside this
      // run and has its own shifted key.
      SelectTab(code - 2);
      break;
    case kKeyF8:
      PopupTextOut();
      break;
    case kKeyShiftF2:
      SelectTab(kMseiTabSales);
      break;
    case kKeyShiftF5:
      EditRaceComment();
      break;
    case kKeyF6:
      v.Screens().Call(DispCourseRecordListReq{place, 0}, OpenContext{node(), this});
      break;
    case kKeyF7:
      if (!menu_.FirstDate.empty()) OpenDiary(menu_.FirstDate, this);
      break;
    // The race id needs the month and day, which the race key lacks, so they are taken from the
    // row's race record. Without a row the id is empty.
    case kKeyF9: {
      const std::string mmdd =
          r != nullptr ? r->run.OSMonth.str() + r->run.OSDay.str() : std::string();
      const std::string raceId = r != nullptr ? RaceKeyToRaceId(r->raceKey, mmdd) : std::string();
      if (!OpenDdenForRaceId(raceId, node(), this))
        v.messenger().Show(SJ(u8"出馬表データが見つかりません"));
      break;
    }
    case kKeyF10: {
      const std::string other = menu_.OtherPlaceKey();
      if (other.empty()) {
        v.messenger().Show(SJ(u8"同日の他場の成績データが見つかりません"));
      } else {
        MoveTo(other);
      }
      break;
    }
    case kKeyF11: {
      DispMeetingAnalysisReq req;
      req.meetings = {menu_.KaisaiKey};
      v.Screens().Call(req, OpenContext{node(), this});
      break;
    }
    case kKeyF12:
      close();
      break;
    case kKeyShiftF3:
      // Uses the key stored by the last successful build. If there is no such day the key is empty
      // and MoveTo does nothing.
      MoveTo(lastYearKey_);
      break;
    case kKeyShiftF4:
      MoveTo(nextYearKey_);
      break;
    case kKeyShiftF10:
      if (menu_.KaisaiKey.size() == 6)
        PopupKaisaiList(place, FullYear(PartText(menu_.KaisaiKey, race_key::Year2)));
      break;
    case kKeyShiftF11: {
      DispMeetingTimeAnalysisReq req;
      req.raceKey = menu_.KaisaiKey;
      v.Screens().Call(req, OpenContext{node(), this});
      break;
    }
    default:
      break;
  }
}

// Applies fonts, flags and column widths for the current tab. It has to run after anything that
// changes the set of columns or the sizes: a new tab, a hidden left item, another day or a changed
// option.
void TfmMsei::LayoutGrid() {
  TVLM& v = Vlm();
  const int unit = std::max(4, v.GridFontSize(0));
  grid_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1))));
  grid_->verticalHeader()->setDefaultSectionSize(2 * unit + 2);
  const FlagString& flags = ResultsSettings().WindowFlag;
  // QTableView has one switch for lines in both directions, so either flag turns it on.
  grid_->setShowGrid(flags.IsOn(msei_flag::kVerticalLines) ||
                     flags.IsOn(msei_flag::kHorizontalLines));
  const int percent = flags.IsOn(msei_flag::kLarge) ? GetLargeScalePercent() : 100;
  const QFont f = ScaledApplicationFont(percent);
  for (QLabel* l : {lbDate_, lbKaisai_, lbCourse_}) l->setFont(f);
  noTrifecta_->setVisible(cells_.tab == kMseiTabSales);
  // The reset comes before the widths so that the header already has the new tab's columns when
  // they are sized.
  model_->Reset();
  const int count = menu_.ColumnCount(cells_.tab);
  int used = 0;
  for (int c = 0; c < count; ++c) {
    // With a unit of 8 and a CellSize of 0, a column of 10 units becomes 85 pixels wide and adds
    // 86 to used, the extra one being for the grid line. The last column is not added, so that
    // used is the space taken by the columns before it.
    const int width = menu_.ColumnUnits(cells_.tab, c) * unit + 5 + v.MainWindow.CellSize;
    grid_->setColumnWidth(c, width);
    if (c + 1 < count) used += width + 1;
  }
  if (cells_.tab == kMseiTabComment) {
    // The comment takes the rest of the width.
    int rest = grid_->viewport()->width() - used - 4;
    // A remainder below 32 units is too narrow to read, so the column takes a fixed 60 units and
    // the grid scrolls sideways. With a unit of 8 the limit is 260 pixels: a remainder of 200
    // gives 484 plus CellSize.
    if (rest < 32 * unit + 4) rest = 60 * unit + v.MainWindow.CellSize + 4;
    grid_->setColumnWidth(count - 1, rest);
  }
  const int row = CurrentRow();
  // Only a missing current cell is replaced, so that the keys have a row to work on.
  if (row == 0 && menu_.RaceCount > 0)
    grid_->setCurrentIndex(model_->index(menu_.StartRow() - 1, 0));
}

void TfmMsei::OnRefresh(int code, intptr_t) {
  switch (code) {
    case kRefreshLayout:
      LayoutGrid();
      break;
    case kRefreshMarks: {
      const std::string changed = Vlm().ChangedMarkKey;
      const int kind = Vlm().ChangedMarkKind;
      // Kinds 51 to 53 are the race marks shown here. Kind 52, for example, is read with
      // GetRaceMark kind 2 and stored at index 1.
      if (kind < 51 || kind > 53) break;
      for (MseiRow& r : menu_.rows) {
        // An empty changed key means that every row reads its mark again. Otherwise the first
        // eight characters are compared with the race key, and the loop ends at the row that
        // matches.
        if (!changed.empty() && changed.substr(0, 8) != r.raceKey) continue;
        r.run.OSRaceMark[static_cast<size_t>(kind - 51)] = GetRaceMark(r.raceKey, kind - 50);
        if (!changed.empty()) break;
      }
      model_->Reset();
      break;
    }
    case kRefreshKCCheck:
    case kRefreshCheckUma:
      // A repaint is enough here; a model reset would lose the current cell.
      grid_->viewport()->update();
      break;
    case kRefreshComments:
      // The other tabs need nothing now, because switching to the comment tab resets the model in
      // LayoutGrid.
      if (cells_.tab == kMseiTabComment) model_->Reset();
      break;
    default:
      break;
  }
}

// Handles keys for whichever of the grid and the empty label has the focus. Returning true keeps
// the key from the widget, so the grid's own paging does not run; keys that only break go on to
// the base class.
bool TfmMsei::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == grid_ || watched == empty_) && event->type() == QEvent::KeyRelease) {
    FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  }
  if ((watched == grid_ || watched == empty_) && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    const bool shift = (k->modifiers() & Qt::ShiftModifier) != 0;
    switch (k->key()) {
      case Qt::Key_Shift:
      case Qt::Key_Control:
        // The key row is switched to the labels for the held modifiers, and the key press itself
        // is still passed on.
        Vlm().FunctionKeys.UpdateFunctionKeyRow(shift, (k->modifiers() & Qt::ControlModifier) != 0);
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (grid_->currentIndex().isValid()) OpenCell(CurrentRow(), grid_->currentIndex().column());
        return true;
      case Qt::Key_Escape:
        close();
        return true;
      case Qt::Key_Slash:
        if ((k->modifiers() & Qt::KeypadModifier) != 0) {
          close();
          return true;
        }
        break;
      case Qt::Key_Space:
        // Steps through the tabs in a ring. With five tabs, Space on tab 4 gives 5 % 5 = 0, and
        // Shift+Space on tab 0 adds 4 and arrives at tab 4.
        SelectTab((tabs_->currentIndex() + (shift ? tabs_->count() - 1 : 1)) % tabs_->count());
        return true;
      case Qt::Key_PageUp:
        MoveTo(menu_.PrevDayKey());
        return true;
      case Qt::Key_PageDown:
        MoveTo(menu_.NextDayKey());
        return true;
      default:
        if (k->key() >= Qt::Key_F2 && k->key() <= Qt::Key_F12) {
          // Turns the Qt key into the code FunctionKey uses: F2 gives 2, and Shift+F2 gives 22.
          FunctionKey(k->key() - Qt::Key_F1 + 1 + (shift ? 20 : 0));
          return true;
        }
        break;
    }
  }
  return ScreenWindow::eventFilter(watched, event);
}

void TfmMsei::EditRaceComment() {
  // The row is taken before SelectTab, since changing the tab resets the model and can move the
  // current cell to the start row. The last line uses it to return to the same race, now in the
  // first column of the comment tab.
  const int row = CurrentRow();
  const MseiRow* r = menu_.Row(row);
  if (r == nullptr) return;
  SelectTab(kMseiTabComment);
  const std::string title = PlaceName(StrToIntZ(PartText(r->raceKey, race_key::Place))) +
                            StrFormat(" %1dR ", StrToIntZ(PartText(r->raceKey, race_key::RaceNum)));
  if (EditComment(r->raceKey, title, kEditRace) == 1) model_->Reset();
  grid_->setCurrentIndex(model_->index(row - 1, menu_.FirstTabColumn()));
}

// Adds the entries for the current race. The menu stays empty when there is no row or its race has
// not been read, since the entries need the date, distance and track from the race record.
void TfmMsei::PreparePopup(QMenu* menu) {
  const MseiRow* r = menu_.Row(CurrentRow());
  if (r == nullptr || !r->read) return;
  const OS_UD& run = r->run;
  const std::string mmdd = run.OSMonth.str() + run.OSDay.str();
  const std::string raceId = RaceKeyToRaceId(r->raceKey, mmdd);
  if (Shared().RaceVideoEnabled) {
    AddNamedItem(menu, "pmPlayRV", Q(u8"このレースの映像をレーシングビュアーで表示する"),
                 [raceId] { Vlm().PlayRaceVideo(kVideoPlay, -1, raceId, -1); });
    AddNamedItem(menu, "pmPlayRVP", Q(u8"このレースのパドック映像をレーシングビュアーで表示する"),
                 [raceId] { Vlm().PlayPaddockVideo(kVideoPlay, raceId); });
    menu->addSeparator();
  }
  // run is a reference, but capturing it by value stores a copy of the record. The menu does not
  // block, so the actions must not depend on menu_.rows staying unchanged until one is chosen.
  AddNamedItem(menu, "pmCourseMap", Q(u8"このコースのコース図を表示する"), [this, raceId, run] {
    // Here the distance comes first: 1600 with track 11 is appended as 160011.
    const std::string key =
        PartText(raceId, race_id::DatePlace) + StrFormat("%4.4d%2.2d", run.OSKyori, run.OSTrackCD);
    Vlm().Screens().Call(DispCourseDataReq{key}, OpenContext{node(), this});
  });
  AddNamedItem(menu, "pmAddCourseGroup", Q(u8"このコースをコースグループに登録する"),
               [raceId, run] { AddCourseToGroupBySelect(raceId, run.OSKyori, run.OSTrackCD); });
  menu->addSeparator();
  // Here the track comes before the distance, so the same race ends in 111600. Eight characters of
  // race key, four of month and day and these six make up the 18.
  const std::string key18 = r->raceKey + mmdd + StrFormat("%2.2d%4.4d", run.OSTrackCD, run.OSKyori);
  BuildRaceLinkMenu(menu, static_cast<int>(menu->actions().size()), key18);
}

// Offers the batch outputs, each with a tag that RunBatchOutput interprets. Tags below 400 are
// text files and tags from 400 up are HTML, so a new entry needs a tag on the right side of that
// limit.
void TfmMsei::PopupTextOut() {
  auto* popup = new QMenu(this);
  popup->setObjectName("pmTextOut");
  popup->setAttribute(Qt::WA_DeleteOnClose);
  const auto item = [this](QMenu* m, const char8_t* caption, int tag) {
    AddNamedItem(m, "pmTextOutItem", Q(caption), [this, tag] {
      RunBatchOutput(tag);
    })->setEnabled(menu_.RaceCount > 0);
  };
  item(popup, u8"成績(整形テキスト)", 0);
  item(popup, u8"成績上がり(整形テキスト)", 1);
  item(popup, u8"単複票数(整形テキスト)", 200);
  item(popup, u8"&KOLコメント・メモ(整形テキスト)", 100);
  popup->addSeparator();
  item(popup, u8"成績(&HTML)", 400);
  QMenu* images = popup->addMenu(Q(u8"成績・画面イメージ出力(HTML)"));
  static const char8_t* const kImageTabs[] = {u8"成績タブ",         u8"血統他タブ",
                                              u8"前走タブ",         u8"次走タブ",
                                              u8"上がりタブ",       u8"全コメントタブ",
                                              u8"結果コメントタブ", u8"予想コメントタブ",
                                              u8"馬コメントタブ",   u8"チェック馬コメントタブ",
                                              u8"KOLコメントタブ",  u8"KOL次走メモタブ",
                                              u8"最新成績"};
  // The 13 fixed tabs take the tags 461 to 473, and the star tabs below continue with 474 to 481.
  // Another title in kImageTabs would run into the first star tab unless the 473 there is raised
  // too.
  int tag = 461;
  for (const char8_t* t : kImageTabs) item(images, t, tag++);
  for (int k = 1; k <= 8; ++k) {
    const std::string title =
        StarTabTitle(k, ResultsSettings().TabTitle[static_cast<size_t>(k - 1)]) + SJ(u8"タブ");
    AddNamedItem(images, "pmTextOutItem", ToQString(title), [this, t = 473 + k] {
      RunBatchOutput(t);
    })->setEnabled(menu_.RaceCount > 0);
  }
  static const std::pair<const char8_t*, int> kTops[] = {{u8"上位・成績一覧(HTML)", 420},
                                                         {u8"上位・血統・タイプ一覧(HTML)", 430},
                                                         {u8"上位・血統一覧(HTML)", 435},
                                                         {u8"上位・血統+前走(HTML)", 440}};
  for (const auto& [title, base] : kTops) {
    QMenu* sub = popup->addMenu(Q(title));
    // Each submenu uses three tags from its base, for example 435, 436 and 437. The bases 430 and
    // 435 are close together, so there is room for no more than five choices.
    int t = base;
    for (const char8_t* top : {u8"５着以内", u8"３着以内", u8"全頭"}) item(sub, top, t++);
  }
  popup->addSeparator();
  // The three HTML settings: one stores all three and opens the menu again.
  static const std::pair<const char8_t*, int> kHtml[] = {
      {u8"[設定] ラップタイムも出力する(HTML)", 11},
      {u8"[設定] 配当も出力する(HTML)", 12},
      {u8"[設定] 馬印も出力する(HTML)", 13}};
  // These positions belong to the same WindowFlag that holds the msei_flag options, so 11, 12 and
  // 13 must not be given to another option.
  for (const auto& [caption, pos] : kHtml) {
    QAction* a = AddNamedItem(popup, "pmHtmlOut", Q(caption), [] {});
    a->setCheckable(true);
    a->setChecked(ResultsSettings().WindowFlag.IsOn(pos));
    connect(a, &QAction::triggered, this, [this, pos = pos](bool on) {
      ResultsSettings().WindowFlag.SetOn(pos, on);
      QTimer::singleShot(0, this, [this] { PopupTextOut(); });
    });
  }
  popup->popup(grid_->mapToGlobal(QPoint(40, 40)));
}

// Writes all races of the day to one file chosen by the user. The early returns for no races, a
// cancelled dialog or a file that does not open all come before the window is disabled and the
// progress begins, so they have nothing to undo.
void TfmMsei::RunBatchOutput(int tag) {
  if (menu_.RaceCount == 0) return;
  const std::string title = SJ(u8"成績一括出力ファイル名の指定");
  const std::string initial = menu_.BatchFileName(tag);
  const std::string name =
      tag < 400 ? SelectTextOutputFile(title, initial) : SelectHtmlOutputFile(title, initial);
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 1)) return;
  TVLM& v = Vlm();
  // The window takes no input during the output, so the user cannot change the day or start a
  // second output from it. A return added below this line would have to enable the window and end
  // the progress first.
  setEnabled(false);
  v.BeginProgress(menu_.RaceCount, 0);
  if (tag >= 400) file.WriteLine(HtmlHeader("[" + menu_.lbDate + "] " + menu_.lbKaisai));
  std::vector<std::string> keys;
  // The keys are gathered in row order, which is the order in which the races are handed over for
  // writing. The HTML header and footer are written once, around all of them.
  for (const MseiRow& r : menu_.rows) keys.push_back(r.raceKey);
  WriteRacesThroughResultsWindow(this, file, keys, tag);
  if (tag >= 400) file.WriteLine(HtmlFooter());
  v.EndProgress();
  file.Close();
  setEnabled(true);
}

void RegisterListsScreens(ScreenRegistry& registry) {
  RegisterScheScreens(registry);
  RegisterCaldScreens(registry);
  registry.Set<DispMeetingResultsReq>([](const DispMeetingResultsReq& r, const OpenContext& ctx) {
    QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
    auto* w = new TfmMsei;
    if (area != nullptr) area->addSubWindow(w);
    // The key must be in place before the build, and ShowMenu comes last because it registers the
    // window under the caption that the build produces.
    w->menu().KaisaiKey = r.meetingKey;
    w->BuildResultMenu();
    w->ShowMenu(ctx.parent);
    const int races = w->menu().RaceCount;
    // Placed after ShowMenu, so that it replaces the start row chosen during building and layout.
    // The index counts from 0: with 12 races it is 10, the 11th race. With two races or fewer the
    // start row stays.
    if (r.beforeLast && races > 2) w->grid()->setCurrentIndex(w->grid()->model()->index(races - 2, 0));
    return true;
  });
}

}  // namespace zelq
