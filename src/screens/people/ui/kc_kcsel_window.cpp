// The list's panel: its filters, tabs, grid, status line and keys.
#include "screens/people/ui/kc_kcsel_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/clipboard.h"
#include "foundation/horse_ages.h"
#include "foundation/mark_colors.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/people/kc_list_columns.h"
#include "screens/people/kc_people_settings.h"

namespace zelq {

// The grid's cells by the list's current column map.
namespace {

// Each cell filled with its background and its text drawn 2 pixels in,
// cut at the cell's edge; the cursor cell framed in maroon and, with that
// option, the cursor row underlined.
class KCSelDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Draws the cell completely without calling the base class, so the style's selection highlight
  // does not appear and the cursor is marked only by the frame and the underline.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const auto* view = qobject_cast<const QTableView*>(parent());
    const QRect r = option.rect;
    // The view uses one painter for many cells, so clip, font and pen must be put back at the end.
    painter->save();
    painter->setClipRect(r);
    painter->fillRect(r, index.data(Qt::BackgroundRole).value<QBrush>());
    painter->setFont(option.font);
    painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
    const QRect text = r.adjusted(2, 0, -1, 0);
    // Only horizontal centring is taken from the model; any other alignment is drawn from the
    // left.
    const int align = index.data(Qt::TextAlignmentRole).toInt();
    painter->drawText(text, (align & Qt::AlignHCenter) != 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    const QModelIndex cursor = view != nullptr ? view->currentIndex() : QModelIndex();
    // Each cell of the cursor's row draws its own piece of the line, so the full row has to be
    // repainted when the cursor moves.
    if (cursor.row() == index.row() && PeopleSettings().On(kc_flag::kUnderline)) {
      painter->setPen(Qt::black);
      painter->drawLine(r.left(), r.bottom() - 1, r.right() + 1, r.bottom() - 1);
    }
    if (cursor == index) {
      painter->setPen(QColor(0x80, 0, 0));
      // drawRect paints its right and bottom edges one pixel beyond the rectangle, hence the
      // smaller one: the frame stays inside the clip.
      painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter->restore();
  }
};

QToolButton* KCButton(QWidget* parent, const char* name, const QString& text, bool checkable = false) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(text);
  b->setCheckable(checkable);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// The position is the number stored in list_.nameFilter: 0 for everybody, 1 to 8 the kana rows, 9
// to 17 career, birthday, comment and sex. The two ▼ buttons pass these ranges to PopupNameFilter,
// so a new item shifts them too.
const char8_t* const kNameFilterItems[kKCNameFilters] = {
    u8"　全て", u8"ｱ行", u8"ｶ行", u8"ｻ行", u8"ﾀ行", u8"ﾅ行", u8"ﾊ行", u8"ﾏ行", u8"ﾔﾗﾜ行", u8"１年目(新人)",
    u8"２年目", u8"３年目", u8"４年目", u8"５年目", u8"リーチ(区切り勝利接近)", u8"誕生日(前後１週間内)",
    u8"ｺﾒﾝﾄ有り", u8"女性"};

}  // namespace

// Builds the widgets and connects them but loads no rows. The owner opens the list and then calls
// ShowOpened, which brings the controls in line with list_ and fills the grid.
KCSelPanel::KCSelPanel(int kind, bool chooser, QWidget* parent) : QWidget(parent), list_(kind, chooser) {
  setObjectName(QStringLiteral("plKCSel"));
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(2, 2, 2, 2);
  bar_ = new QMenuBar(this);
  top->setMenuBar(bar_);
  auto* filters = new QWidget(this);
  // Runs while the tabs and the grid do not exist yet, so nothing in it may set off a handler that
  // calls Refresh.
  BuildTop(filters);
  top->addWidget(filters);

  auto* tabRow = new QHBoxLayout;
  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("tcKCD"));
  tabs_->setFocusPolicy(Qt::NoFocus);
  // The first addTab already emits currentChanged. The signal is connected further down for that
  // reason, since its handler needs the grid.
  for (int t = 0; t < kKCTabCount; ++t) tabs_->addTab(ToQString(KCTabTitle(t)));
  tabRow->addWidget(tabs_);
  tabRow->addStretch();
  daysRate_ = NamedLabel(this, "lbDaysRate");
  tabRow->addWidget(daysRate_);
  top->addLayout(tabRow);

  stack_ = new QStackedWidget(this);
  grid_ = new QTableView(stack_);
  grid_->setObjectName(QStringLiteral("dgKCD"));
  // The model reads cells_, whose column map Refresh replaces inside a model reset.
  model_ = new GridModel(cells_, this);
  grid_->setModel(model_);
  frozen_ = new FrozenColumns(grid_);  // shares the model and selection
  grid_->setItemDelegate(new KCSelDelegate(grid_));
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  grid_->horizontalHeader()->setSectionsClickable(true);
  grid_->installEventFilter(this);
  FrameCursorCell(grid_);
  grid_->setStyleSheet({});  // the delegate frames the cursor cell
  // By itself Qt repaints little more than the old and the new cell. The underline spans the row,
  // so the whole viewport is drawn again.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, grid_->viewport(),
          [this] { grid_->viewport()->update(); });
  empty_ = NoDataLabel(stack_, Q(u8"該当するデータがありません"));
  // The label replaces the grid when no row is left, and the same keys should work on it.
  empty_->installEventFilter(this);
  stack_->addWidget(grid_);
  stack_->addWidget(empty_);
  top->addWidget(stack_, 1);

  chooserPanel_ = new QWidget(this);
  chooserPanel_->setObjectName(QStringLiteral("plChooser"));
  auto* choose = new QHBoxLayout(chooserPanel_);
  choose->setContentsMargins(0, 0, 0, 0);
  auto* history = new QPushButton(Q(u8"入力履歴から選択"), chooserPanel_);
  history->setObjectName(QStringLiteral("btnHistory"));
  auto* ok = new QPushButton(Q(u8"OK"), chooserPanel_);
  ok->setObjectName(QStringLiteral("btnOk"));
  auto* cancel = new QPushButton(Q(u8"ｷｬﾝｾﾙ"), chooserPanel_);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  choose->addWidget(history);
  choose->addStretch();
  choose->addWidget(ok);
  choose->addWidget(cancel);
  top->addWidget(chooserPanel_);

  auto* status = new QHBoxLayout;
  statusLeft_ = SunkenPanelLabel(this, "sbLeft");
  statusRight_ = SunkenPanelLabel(this, "sbRight");
  // The sort state and the hints go on in a further line where the window
  // is narrow.
  statusRight_->setWordWrap(true);
  status->addWidget(statusLeft_);
  status->addWidget(statusRight_, 1);
  top->addLayout(status);

  // The bar must be filled before the loop below hides its entries for a chooser.
  BuildMenus(bar_);
  connect(history, &QPushButton::clicked, this, [this] { PopupHistory(); });
  connect(ok, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(tabs_, &QTabBar::currentChanged, this, [this](int t) {
    // Stored first, because ApplyLayout reads it to decide whether the days' rate label is
    // visible.
    list_.tab = t;
    ApplyLayout();
    StretchComment();
  });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    // The header reports a position on the screen, which the map turns into a column id. A
    // position outside the map is ignored.
    if (c < 0 || c >= static_cast<int>(cells_.map.size())) return;
    list_.SortByColumn(cells_.map[static_cast<size_t>(c)]);
    Refresh();
  });
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) {
    // Column 0 holds the marks. The list counts its rows from 1 and the model from 0, so a click
    // on model row 0 flips mark 1.
    if (i.column() == 0 && !list_.chooser()) {
      list_.FlipMark(i.row() + 1);
      Refresh();
    }
    if (PeopleSettings().On(kc_flag::kUnderline)) grid_->viewport()->update();
  });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex&) { DataOrOk(); });
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex i = grid_->indexAt(at);
    // The cursor moves to the clicked cell before the menu is built. A click beside the rows
    // leaves the cursor where it was.
    if (i.isValid()) grid_->setCurrentIndex(i);
    QMenu* popup = BuildPopup();
    popup->popup(grid_->viewport()->mapToGlobal(at));
  });

  // A chooser shows only what picking needs.
  commandPanel_->setVisible(!chooser);
  markOnly_->setVisible(!chooser);
  chooserPanel_->setVisible(chooser);
  for (QAction* a : bar_->actions()) {
    // In a chooser only the options menu stays in the bar.
    if (a->objectName() != QLatin1String("mmOptions")) a->setVisible(!chooser);
  }
  Vlm().receivers().Add(this);
}

// The receiver list must not keep a pointer to a panel that is gone.
KCSelPanel::~KCSelPanel() { Vlm().receivers().Remove(this); }

void KCSelPanel::BuildTop(QWidget* top) {
  // Two rows: the filters, then the switches and the commands.
  auto* rows = new QVBoxLayout(top);
  rows->setContentsMargins(0, 0, 0, 0);
  // Each goes on in a further line where the window is narrow.
  auto* rowBox = new QWidget(top);
  auto* row = new FlowLayout(rowBox, 4);
  row->setContentsMargins(0, 0, 0, 0);
  auto* secondBox = new QWidget(top);
  auto* second = new FlowLayout(secondBox, 4);
  second->setContentsMargins(0, 0, 0, 0);
  rows->addWidget(rowBox);
  rows->addWidget(secondBox);
  // The order must match kActiveNames and the kFilters array in ShowOpened, as all three are used
  // with the index of activeButtons_.
  static const std::pair<const char8_t*, int> kActive[] = {
      {u8"現役", kKCActive}, {u8"抹消", kKCRetiredOnly}, {u8"全て", kKCAll}, {u8"現役+", kKCActivePlus}};
  static const char* const kActiveNames[] = {"SpeedButton3", "SpeedButton4", "SpeedButton2", "SpeedButton1"};
  for (size_t i = 0; i < 4; ++i) {
    QToolButton* b = KCButton(top, kActiveNames[i], Q(kActive[i].first), true);
    // Auto-exclusive buttons with the same parent form one group. The area buttons share the
    // parent but not the property, so they can be down in any combination.
    b->setAutoExclusive(true);
    b->setChecked(kActive[i].second == list_.activeFilter);
    // clicked is used because setChecked in ShowOpened does not emit it, so bringing the buttons
    // in line starts no filtering.
    connect(b, &QToolButton::clicked, this, [this, f = kActive[i].second] {
      list_.activeFilter = f;
      list_.ApplyFilters();
      Refresh();
    });
    activeButtons_[i] = b;
    row->addWidget(b);
  }
  static const char8_t* const kAreas[] = {u8"関東", u8"関西", u8"地方", u8"海外"};
  for (size_t i = 0; i < 4; ++i) {
    QToolButton* b = KCButton(top, "spbArea", Q(kAreas[i]), true);
    // toggled also reports a change made by code, so list_ follows the button in both cases.
    connect(b, &QToolButton::toggled, this, [this, i](bool down) {
      list_.SetAreaButton(static_cast<int>(i), down);
      Refresh();
    });
    areaButtons_[i] = b;
    row->addWidget(b);
  }
  names_ = new QComboBox(top);
  names_->setObjectName(QStringLiteral("cbxName"));
  names_->setFocusPolicy(Qt::NoFocus);
  for (const char8_t* item : kNameFilterItems) names_->addItem(Q(item));
  // Connected after the items are added: the first addItem sets the index from -1 to 0 and would
  // otherwise call Refresh before there is a grid.
  connect(names_, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Qt reports -1 when nothing is selected, which counts here as item 0, everybody.
    list_.nameFilter = std::max(0, i);
    list_.ApplyFilters();
    Refresh();
  });
  row->addWidget(names_);
  QToolButton* initials = KCButton(top, "spbInitChar", Q(u8"頭文字▼"));
  connect(initials, &QToolButton::clicked, this, [this, initials] { PopupNameFilter(initials, 1, 8); });
  row->addWidget(initials);
  QToolButton* career = KCButton(top, "spbCarriar", Q(u8"キャリア他▼"));
  connect(career, &QToolButton::clicked, this, [this, career] { PopupNameFilter(career, 9, 17); });
  row->addWidget(career);
  checkTypes_ = new QComboBox(top);
  checkTypes_->setObjectName(QStringLiteral("cbxCheckType"));
  checkTypes_->setFocusPolicy(Qt::NoFocus);
  checkTypes_->addItem(Q(u8" 　全て"));
  // Item 0 means all types, so an item's index equals its check type and can go into checkFilter
  // unchanged. Each item has its type's mark colour as background.
  for (int t = 1; t <= 12; ++t) {
    checkTypes_->addItem(ToQString(StrFormat(" Type [%2.2d]", t)));
    checkTypes_->setItemData(t, QBrush(ToQColor(MarkColorOfCode(t))), Qt::BackgroundRole);
  }
  connect(checkTypes_, &QComboBox::currentIndexChanged, this, [this](int i) {
    list_.checkFilter = std::max(0, i);
    list_.ApplyFilters();
    Refresh();
  });
  row->addWidget(checkTypes_);
  markOnly_ = new QCheckBox(Q(u8"マークのみ"), top);
  markOnly_->setObjectName(QStringLiteral("cbSelMark"));
  markOnly_->setFocusPolicy(Qt::NoFocus);
  connect(markOnly_, &QCheckBox::toggled, this, [this](bool on) {
    list_.markOnly = on;
    list_.ApplyFilters();
    Refresh();
  });
  second->addWidget(markOnly_);
  fixedName_ = new QCheckBox(Q(u8"名前欄固定"), top);
  fixedName_->setObjectName(QStringLiteral("cbFixedName"));
  fixedName_->setFocusPolicy(Qt::NoFocus);
  // The layout pass ends in Refresh, which reads this box to set the number of frozen columns.
  connect(fixedName_, &QCheckBox::toggled, this, [this] { ApplyLayout(); });
  second->addWidget(fixedName_);
  commandPanel_ = new QWidget(top);
  commandPanel_->setObjectName(QStringLiteral("plCommands"));
  auto* commands = new QHBoxLayout(commandPanel_);
  commands->setContentsMargins(0, 0, 0, 0);
  QToolButton* data = KCButton(commandPanel_, "spbSeiSeki", Q(u8"成績"));
  QToolButton* dlog = KCButton(commandPanel_, "spbDlog", Q(u8"戦歴"));
  QToolButton* markDlog = KCButton(commandPanel_, "spbMarkDlog", Q(u8"マーク戦歴"));
  // The button sends the code of F4, and the next one that of F5, so mouse and keyboard take the
  // same path.
  connect(data, &QToolButton::clicked, this, [this] { FunctionKey(4); });
  connect(dlog, &QToolButton::clicked, this, [this] { FunctionKey(5); });
  connect(markDlog, &QToolButton::clicked, this, [this] {
    list_.BulkRaceHistory(true, Ctx());
  });
  for (QToolButton* b : {data, dlog, markDlog}) commands->addWidget(b);
  second->AddPushedRight(commandPanel_);
}

void KCSelPanel::ShowOpened() {
  // The filter controls as the open operation left them.
  for (size_t i = 0; i < 4; ++i) {
    static const int kFilters[] = {kKCActive, kKCRetiredOnly, kKCAll, kKCActivePlus};
    activeButtons_[i]->setChecked(kFilters[i] == list_.activeFilter);
  }
  {
    // list_ already holds these values. Without the blockers each control would filter and refresh
    // while the others still show the old state.
    const QSignalBlocker n(names_), m(markOnly_);
    names_->setCurrentIndex(list_.nameFilter);
    markOnly_->setChecked(list_.markOnly);
  }
  daysRate_->setText(ToQString(list_.daysRate));
  daysRate_->setToolTip(daysRate_->text());
  UpdateCheckCounts();
  {
    // Blocked as well, because the layout is applied once for everything below.
    const QSignalBlocker t(tabs_);
    tabs_->setCurrentIndex(list_.tab);
  }
  ApplyLayout();
  Refresh();
  // The cursor starts beside the mark column, or on column 0 when there is no other.
  if (list_.RowCount() > 0) grid_->setCurrentIndex(model_->index(0, std::min(1, model_->columnCount() - 1)));
  if (captionChanged) captionChanged(list_.title);
}

// Brings the grid in line with list_ after any change to filter, sort, marks or tab. Row and
// column of the cursor are read first because a model reset clears them.
void KCSelPanel::Refresh() {
  const int row = CurrentRow();
  const int col = grid_->currentIndex().isValid() ? grid_->currentIndex().column() : 1;
  // The map changes inside the reset, so the view does not ask for cells by columns it does not
  // know yet.
  model_->Reset([&] { cells_.map = list_.ColumnMap(); });
  // A reset model gives the header its default widths again.
  for (size_t c = 0; c < cells_.map.size(); ++c) {
    grid_->setColumnWidth(static_cast<int>(c), ColumnWidthOf(c));
  }
  const bool any = list_.RowCount() > 0;
  stack_->setCurrentWidget(any ? static_cast<QWidget*>(grid_) : empty_);
  if (any) {
    // Rows count from 1 here. Without a cursor, row 0 becomes 1; row 50 in a list cut down to 20
    // becomes 20.
    const int r = std::clamp(row, 1, list_.RowCount());
    grid_->setCurrentIndex(model_->index(r - 1, std::clamp(col, 0, model_->columnCount() - 1)));
  } else if (isVisible()) {
    // The grid has just been hidden, so the tabs take the focus.
    tabs_->setFocus();
  }
  // "名前欄固定": the columns up to the name stay in place.
  const auto name = std::find(cells_.map.begin(), cells_.map.end(), kc_col::kName);
  // A name at position 2 freezes 3 columns. With the box off, or no name column on this tab, the
  // count is 0.
  frozen_->SetCount(fixedName_ != nullptr && fixedName_->isChecked() && name != cells_.map.end()
                        ? static_cast<int>(name - cells_.map.begin()) + 1
                        : 0);
  StretchComment();
  // Called after the last change of a column width, so that the frozen part is placed by the final
  // widths.
  frozen_->Place();
  UpdateStatus();
}

void KCSelPanel::UpdateStatus() {
  statusLeft_->setText(ToQString(list_.StatusLeft()));
  statusRight_->setText(ToQString(list_.StatusRight()));
  const bool marks = list_.MarkedCount() > 0;
  // Without a row there is nobody to show.
  for (const char* name : {"spbSeiSeki", "spbDlog"}) {
    if (auto* b = findChild<QToolButton*>(QLatin1String(name))) b->setEnabled(list_.RowCount() > 0);
  }
  // The command for marked persons needs at least one mark, in the button and in the menu item
  // alike.
  if (auto* b = findChild<QToolButton*>(QStringLiteral("spbMarkDlog"))) b->setEnabled(marks);
  if (auto* a = findChild<QAction*>(QStringLiteral("mmMarkDlog"))) a->setEnabled(marks);
}

void KCSelPanel::UpdateCheckCounts() {
  // The array is indexed by check type; entry 0 is not shown. The count is padded to four places
  // so that the numbers line up.
  const std::array<int, 13> counts = list_.CheckTypeCounts();
  for (int t = 1; t <= 12; ++t) {
    checkTypes_->setItemText(t, ToQString(StrFormat(" Type [%2.2d]", t) + SJ(u8"　 ") + StrFormat("%4d", counts[t]) +
                                          SJ(u8"人")));
  }
}

void KCSelPanel::SelectTab(int tab) {
  // A number out of range is ignored. A change goes through currentChanged, whose handler does the
  // rest.
  if (tab >= 0 && tab < tabs_->count()) tabs_->setCurrentIndex(tab);
}

int KCSelPanel::CurrentRow() const {
  const QModelIndex i = grid_->currentIndex();
  // Counted from 1, with 0 for no row. The list's own count is checked too, because the grid may
  // still hold an index from before a filter emptied the list.
  return i.isValid() && list_.RowCount() > 0 ? i.row() + 1 : 0;
}

int KCSelPanel::CurrentColumnId() const {
  const QModelIndex i = grid_->currentIndex();
  if (!i.isValid() || i.column() >= static_cast<int>(cells_.map.size())) return -1;
  // Gives the column's id rather than its position, since the same position can mean another
  // column on another tab.
  return cells_.map[static_cast<size_t>(i.column())];
}

int KCSelPanel::ColumnOf(int id) const {
  const auto at = std::find(cells_.map.begin(), cells_.map.end(), id);
  // The reverse of CurrentColumnId: the position of an id, or -1 when the present map lacks it.
  return at == cells_.map.end() ? -1 : static_cast<int>(at - cells_.map.begin());
}

int KCSelPanel::WantedWidth() const {
  int width = 0;
  // A chooser asks only for its first seven columns at most. Each column counts one pixel more for
  // its grid line: widths of 40 and 100 give 142, plus the scroll bar and 12.
  const size_t count = list_.chooser() ? std::min<size_t>(7, cells_.map.size()) : cells_.map.size();
  for (size_t c = 0; c < count; ++c) width += ColumnWidthOf(c) + 1;
  return width + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
}

void KCSelPanel::ApplyLayout() {
  TVLM& v = Vlm();
  scale_ = PeopleSettings().On(kc_flag::kLarge) ? GetLargeScalePercent() : 100;
  QFont f = QApplication::font();
  // Starts from the application's font each time, not from the present one, so repeated calls do
  // not add up: 9 points at 150 percent are 13.5 after any number of calls.
  if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * scale_ / 100.0);
  for (QWidget* w : {static_cast<QWidget*>(names_), static_cast<QWidget*>(checkTypes_), static_cast<QWidget*>(daysRate_),
                     static_cast<QWidget*>(statusLeft_), static_cast<QWidget*>(statusRight_)}) {
    w->setFont(f);
  }
  const int unit = std::max(4, v.GridFontSize(0));
  grid_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1))));
  // A row is twice the unit plus 2 pixels high: unit 10 gives 22, and the lower bound of 4 still
  // gives 10.
  grid_->verticalHeader()->setDefaultSectionSize(unit * 2 + 2);
  QPalette colours = grid_->palette();
  colours.setColor(QPalette::Base, ToQColor(static_cast<Color>(v.MainWindow.BackColor)));
  grid_->setPalette(colours);
  daysRate_->setVisible(list_.tab == kKCTabPrevYear && !list_.chooser());
  // Comes after the grid's font is set, because the width of the age column is measured with it.
  Refresh();
}

int KCSelPanel::ColumnWidthOf(size_t c) const {
  const int id = cells_.map[c];
  const int width = list_.ColumnWidth(id);
  if (id != kc_col::kAge) return width;
  // The two dates lie 99 years apart, so the sample has a two-digit age. The text is made once,
  // but its width is measured on each call because the font can change.
  static const QString widest = ToQString(PersonAgeParenText("19800101", "20791231") + SJ(u8"♀"));
  return std::max(
      width, grid_->fontMetrics().horizontalAdvance(widest) + 2 * Vlm().MainWindow.CellSize + 6);
}

// Gives the comment column the width the others leave, and does nothing on a tab without that
// column.
void KCSelPanel::StretchComment() {
  const auto& map = cells_.map;
  const auto at = std::find(map.begin(), map.end(), kc_col::kComment);
  if (at == map.end()) return;
  const int col = static_cast<int>(at - map.begin());
  int others = 0;
  for (size_t c = 0; c < map.size(); ++c) {
    if (static_cast<int>(c) != col) others += ColumnWidthOf(c);
  }
  const int rest = grid_->width() - others - style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                   static_cast<int>(map.size()) - 7;
  // In a grid 1000 wide with 600 for the others, a scroll bar of 17 and 10 columns, 366 pixels
  // remain and are used. At 700 only 66 would remain, which is under 80, so the column keeps its
  // own width and the grid scrolls.
  grid_->setColumnWidth(col, rest >= 80 ? rest : list_.ColumnWidth(kc_col::kComment));
}

void KCSelPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Only this column depends on the panel's width, so a full Refresh is not needed.
  StretchComment();
}

// Enter and a double click both come here. A chooser takes the person; in the list the comment
// column opens the editor, and any other column passes its id to DataCommand.
void KCSelPanel::DataOrOk() {
  if (list_.chooser()) {
    Accept();
    return;
  }
  const int row = CurrentRow();
  if (row == 0) return;
  const int id = CurrentColumnId();
  if (id == kc_col::kComment) {
    if (list_.EditComment(row)) Refresh();
    return;
  }
  list_.DataCommand(row, id, Ctx());
}

void KCSelPanel::Accept() {
  // The result must be stored before the window closes, since closing ends the choice.
  Vlm().KCSelResult = list_.ChooserResult(CurrentRow());
  if (closeWindow) closeWindow();
}

void KCSelPanel::Cancel() {
  // The result 0 stands for no choice.
  Vlm().KCSelResult = 0;
  if (closeWindow) closeWindow();
}

void KCSelPanel::OnRefresh(int code, intptr_t param) {
  switch (code) {
    case kRefreshLayout: ApplyLayout(); break;
    case kRefreshKCCheck:
    case kRefreshKCComment:
      if (param == list_.kind()) {
        // Counts and colours are brought up to date, but the filters are not applied again, so no
        // row disappears under the cursor.
        UpdateCheckCounts();
        grid_->viewport()->update();
      }
      break;
    default: break;
  }
}

bool KCSelPanel::eventFilter(QObject* watched, QEvent* event) {
  // Returning true keeps a key from the table view, which has uses of its own for some of them. A
  // case left by break goes on to the normal handling.
  if ((watched == grid_ || watched == empty_) && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    const bool shift = (k->modifiers() & Qt::ShiftModifier) != 0;
    const bool ctrl = (k->modifiers() & Qt::ControlModifier) != 0;
    switch (k->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        DataOrOk();
        return true;
      case Qt::Key_Escape:
        // In a chooser this also clears the result; in the list it only closes the window, if a
        // callback is set.
        list_.chooser() ? Cancel() : (closeWindow ? closeWindow() : void());
        return true;
      case Qt::Key_Slash:
        // Only the slash on the numeric keypad closes; the one on the main keys is passed on.
        if ((k->modifiers() & Qt::KeypadModifier) == 0) break;
        list_.chooser() ? Cancel() : (closeWindow ? closeWindow() : void());
        return true;
      case Qt::Key_Space:
        // Adding count - 1 steps back without a negative remainder. With 5 tabs, Space on tab 4
        // gives 5 % 5 = 0, and Shift+Space on tab 0 gives 4.
        SelectTab((tabs_->currentIndex() + (shift ? tabs_->count() - 1 : 1)) % tabs_->count());
        return true;
      case Qt::Key_M:
        // Ctrl+M works like M; Shift, Alt or Meta leave the key to others.
        if (list_.chooser() || (k->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier)) != 0) break;
        list_.FlipMark(CurrentRow());
        Refresh();
        return true;
      // The list's names, not the grid's cell, go to and come from the clipboard.
      case Qt::Key_C:
        if (list_.chooser() || !ctrl || shift) break;
        // With no names the clipboard keeps its content, yet the key counts as handled.
        if (const std::string names = list_.NamesText(false); !names.empty()) CopyToClipboard(names);
        return true;
      case Qt::Key_V:
        if (list_.chooser() || !ctrl || shift) break;
        list_.MarkByClipboard();
        Refresh();
        return true;
      default:
        // The chooser is a window of its own: its keys do not pass the main window.
        if (list_.chooser() && !ctrl && k->key() >= Qt::Key_F2 && k->key() <= Qt::Key_F12) {
          // Turns the Qt key into the command code: F2 gives 2 and Shift+F6 gives 26.
          FunctionKey(k->key() - Qt::Key_F1 + 1 + (shift ? 20 : 0));
          return true;
        }
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelq
