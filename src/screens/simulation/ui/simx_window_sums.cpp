// The simulation window's summary tabs: the tab bar, the summary grid and
// the switches and filters under it.
#include "screens/simulation/ui/simx_window_sums.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/run_texts.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/simulation/ui/simx_window.h"

namespace zelq {

namespace {

// The distribution's bar: lime from the left, two pixels inside the cell's
// top and bottom, as long as the count is against the largest.
class SimxSumDelegate : public QStyledItemDelegate {
 public:
  // Keeps references to the panel's figures and grid state, not copies, so every paint uses the
  // latest count and the tab now shown without being told of a change.
  SimxSumDelegate(const SimxSums& sums, const SimxSumGrid& cells, QObject* parent)
      : QStyledItemDelegate(parent), sums_(sums), cells_(cells) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The base class draws first, so background and text lie under the bar. The bar belongs to
    // column 3 of the distribution tab alone; the same delegate serves all the other tabs without
    // adding anything.
    QStyledItemDelegate::paint(painter, option, index);
    if (cells_.tab != kSumDist || index.column() != 3) return;
    // Model rows start at 0 while the figure asked for is one higher, so the top row asks for 1. A
    // width of zero or less draws no bar.
    const int w = DistBarWidth(sums_, index.row() + 1, option.rect.width());
    if (w <= 0) return;
    // The bar starts one pixel in from the left. A cell 22 pixels high gets a bar of 18, and the
    // lower limit of 1 keeps it visible in cells of 4 pixels or less.
    painter->fillRect(QRect(option.rect.left() + 1, option.rect.top() + 2, w,
                            std::max(1, option.rect.height() - 4)),
                      QColor(0, 0xFF, 0));
  }

 private:
  const SimxSums& sums_;
  const SimxSumGrid& cells_;
};

}  // namespace

// The tab bar is made a child of `parent`, not of the panel, so hiding or laying out the panel
// does not affect it. The panel itself holds the grid with the switches below, and reports each
// change of tab or switch through `changed`, which may be unset.
SimxSumPanel::SimxSumPanel(SimxScreen& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
  setObjectName(QStringLiteral("plSumGrid"));
  tabs_ = new QTabBar(parent);
  tabs_->setObjectName(QStringLiteral("tcSimx"));
  tabs_->setFocusPolicy(Qt::NoFocus);
  tabs_->setExpanding(false);
  tabs_->setUsesScrollButtons(true);
  for (int t = 0; t < kSimxTabCount; ++t) tabs_->addTab(Q(SimxTabCaption(t)));
  // Connected after the tabs are added: the first tab added to an empty bar becomes current and
  // emits this signal, which would otherwise be reported while the panel is half built.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int) {
    if (changed) changed();
  });
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("dgSimx2"));
  model_ = new GridModel(cells_, this);
  grid_->setModel(model_);
  // A view does not take ownership of its delegate, so the grid is given as its parent.
  grid_->setItemDelegate(new SimxSumDelegate(sums_, cells_, grid_));
  grid_->verticalHeader()->hide();
  grid_->setTextElideMode(Qt::ElideNone);
  grid_->setWordWrap(false);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->horizontalHeader()->setSectionsClickable(true);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { HeaderClicked(c); });
  FrameCursorCell(grid_);
  column->addWidget(grid_, 1);
  auto* bar = new QWidget(this);
  BuildSwitches(bar);
  column->addWidget(bar);
}

int SimxSumPanel::tab() const { return tabs_->currentIndex(); }

// Moving to another tab emits currentChanged and so calls `changed`; setting the tab already shown
// does nothing.
void SimxSumPanel::SetTab(int tab) { tabs_->setCurrentIndex(tab); }

// Finds the check box as well as the push buttons, and gives null for an unknown name.
QAbstractButton* SimxSumPanel::button(const char* name) const {
  return findChild<QAbstractButton*>(QString::fromLatin1(name));
}

void SimxSumPanel::BuildSwitches(QWidget* bar) {
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(2, 2, 2, 2);
  // One exclusive group in a panel of its own; `pick` takes the clicked id.
  const auto group = [&](const char* panel,
                         std::initializer_list<std::pair<const char*, const char8_t*>> buttons,
                         std::function<void(int)> pick) {
    auto* w = new QWidget(bar);
    w->setObjectName(QString::fromLatin1(panel));
    w->setAutoFillBackground(true);
    auto* line = new QHBoxLayout(w);
    line->setContentsMargins(2, 1, 2, 1);
    line->setSpacing(1);
    auto* g = new QButtonGroup(w);
    g->setExclusive(true);
    int n = 0;
    for (const auto& [name, text] : buttons) {
      // Ids follow the order of the list, starting at 0, and the first button starts checked. That
      // is done without calling `pick`, so the initial values in sw_ must agree with id 0 of every
      // group.
      QPushButton* b = SimxToolButton(w, name, text, true);
      b->setChecked(n == 0);
      g->addButton(b, n++);
      line->addWidget(b);
    }
    // The choice is stored before `changed` is called, so that whoever recounts reads the new
    // value. idClicked comes from clicks, not from setChecked.
    connect(g, &QButtonGroup::idClicked, this, [this, pick = std::move(pick)](int id) {
      pick(id);
      if (changed) changed();
    });
    row->addWidget(w);
    return w;
  };
  hitPanel_ = group("plHitRace", {{"spbAllRace", u8"全レース"}, {"spbHitRace", u8"的中レース"}},
                    [this](int id) { sw_.hitOnly = id == 1; });
  // Sits inside the hit panel, so it disappears with it, and Change can also hide it alone.
  noPay_ = new QCheckBox(Q(u8"配当の無いデータも集計する"), hitPanel_);
  noPay_->setObjectName(QStringLiteral("cbNoHaitouData"));
  noPay_->setFocusPolicy(Qt::NoFocus);
  hitPanel_->layout()->addWidget(noPay_);
  connect(noPay_, &QCheckBox::toggled, this, [this](bool on) {
    sw_.noPayData = on;
    if (changed) changed();
  });
  labels_ = group(
      "plSumNin",
      {{"spbSumNin", u8"単勝人気"}, {"spbSumHaiNinki", u8"配当人気"}, {"spbSumDeme", u8"出目"}},
      [this](int id) { sw_.label = id; });
  scope_ = group("plRenPlace",
                 {{"spbRenAllPlace", u8"表示順全場"},
                  {"spbRenEachPlace", u8"各場ごと"},
                  {"spbRenMainPlace", u8"東西裏別"}},
                 [this](int id) { sw_.scope = id; });
  // Here and in the going group, id 0 means no filter. Change relies on this when it colours a
  // panel, so a new button must go after the first.
  track_ = group("plSumTD",
                 {{"spbSumTDAll", u8"全"},
                  {"spbSumTD1", u8"芝"},
                  {"spbSumTD2", u8"ダート"},
                  {"spbSumTD3", u8"障害"}},
                 [this](int id) { sw_.track = id; });
  going_ = group("plSumBaba",
                 {{"spbSumBabaAll", u8"全"},
                  {"spbSumBaba1", u8"良"},
                  {"spbSumBaba2", u8"稍重"},
                  {"spbSumBaba3", u8"重"},
                  {"spbSumBaba4", u8"不良"}},
                 [this](int id) { sw_.going = id; });
  row->addStretch(1);
}

void SimxSumPanel::ApplyFonts(const QFont& grid, const QFont& header) {
  grid_->setFont(grid);
  grid_->horizontalHeader()->setFont(header);
  // The vertical header is hidden, but its section size still sets the row height. A font size of
  // 12 gives 26 pixels; sizes below 4 count as 4 and give 10.
  grid_->verticalHeader()->setDefaultSectionSize(std::max(4, Vlm().GridFontSize(0)) * 2 + 2);
}

void SimxSumPanel::LayoutSumGrid() {
  TVLM& v = Vlm();
  const int unit = std::max(4, v.GridFontSize(0));
  const std::vector<int> units = SumColumnUnits(tab());
  // Widths grow with the font: at size 12 with a CellSize of 2, a column of 5 units becomes 12 * 5
  // + 2 + 4 = 66 pixels.
  for (size_t c = 0; c < units.size(); ++c)
    grid_->setColumnWidth(static_cast<int>(c), unit * units[c] + v.MainWindow.CellSize + 4);
}

// Brings the whole panel into line with the current tab: which tabs and switches are visible, the
// help topic, the filter colours and finally the figures. It must run again after a change of tab,
// switch or rows, as nothing here is updated piecemeal.
void SimxSumPanel::Change(QWidget* window) {
  const int t = tab();
  // The trifecta patterns and the developer's categories are offered in
  // developer mode only.
  const bool developer = Vlm().DeveloperMode;
  for (int d = kSimxDeveloperTabs; d < kSimxTabCount; ++d) tabs_->setTabVisible(d, developer);
  const SimxSumControls shown = SumControlsOf(t);
  hitPanel_->setVisible(shown.hitPanel);
  noPay_->setVisible(shown.noPayBox);
  labels_->setVisible(shown.labels);
  scope_->setVisible(shown.scope);
  track_->setVisible(shown.filters);
  going_->setVisible(shown.filters);
  SetHelpContext(window, SumHelpContext(t));
  for (QWidget* w : {track_, going_}) {
    const bool filtered = (w == track_ ? sw_.track : sw_.going) != 0;
    // The selector names the panel by its object name, so the yellow background colours the panel
    // and does not spread to its buttons.
    w->setStyleSheet(
        filtered ? QStringLiteral("#%1 { %2 }").arg(w->objectName(), BackgroundStyle(0xFFFF00))
                 : QString());
  }
  // The race list is tab 0 and has no summary; with no rows there is nothing to count either. The
  // grid is reset to its tab 0 state and the count is skipped.
  if (t == 0 || screen_.RowCount() == 0) {
    cells_.tab = 0;
    model_->Reset();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SimxRowList rows;
  rows.reserve(static_cast<size_t>(screen_.RowCount()));
  // The list holds pointers to the screen's own rows, so it is valid only until the rows change.
  // It is rebuilt on every call and not kept.
  for (int r = 0; r < screen_.RowCount(); ++r) rows.push_back(&screen_.RowAt(r));
  const SimxRun& run = screen_.run();
  tcSimxChange(sums_, t, rows, run.Bet.FoType, run.Bet.FoStyle, sw_);
  QApplication::restoreOverrideCursor();
  // The figures are ready before the tab number changes, and the reset then makes the view read
  // both afresh. Column widths come last, once the columns of the new tab are in place.
  cells_.tab = t;
  model_->Reset();
  LayoutSumGrid();
}

// Sorts the figures already counted, without a recount, and only on the tabs from kSumQuinellaPop
// to kSumTrifectaPop. A click elsewhere, or with no rows, is ignored.
void SimxSumPanel::HeaderClicked(int column) {
  const int t = tab();
  if (t < kSumQuinellaPop || t > kSumTrifectaPop || sums_.rows.empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SortSumRows(sums_, column);
  QApplication::restoreOverrideCursor();
  model_->Reset();
}

}  // namespace zelq
