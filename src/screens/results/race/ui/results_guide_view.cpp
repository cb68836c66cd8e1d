/*
 * Fills the guide area under the results grid and the row of course-group labels. The tab widget
 * puts off two of its three pages: the silks page is built on first need and the excluded horses
 * are listed when their tab is chosen. The silks view keeps horse numbers and options in one
 * shared grid record, which its delegate reads while painting; Reload rewrites that record,
 * Repaint only draws again. RaceLoaded passes a new race on to both pages, while the course-group
 * row is refreshed separately through ShowCourseGroups.
 */
#include "screens/results/race/ui/results_guide_view.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "foundation/run_texts.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/ui/card_silks_panel_view.h"
#include "screens/results/race/results_guide_panels.h"
#include "screens/results/race/results_links.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_silks.h"
#include "userdata/course_groups.h"
#include "userdata/ui/course_group_labels.h"

namespace zelq {

namespace {

// Works out a cell's content at paint time from the screen's race and the current options, so
// changed marks need only a repaint. Both are held by reference and must outlive the delegate.
class SilksCellDelegate : public QStyledItemDelegate {
 public:
  SilksCellDelegate(QObject* parent, const ResultsScreen& screen, const ResultSilksGrid& model)
      : QStyledItemDelegate(parent), screen_(screen), model_(model) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const size_t col = static_cast<size_t>(index.column());
    // A column past the list is painted for horse number 0, which stands for no runner: with
    // columns holding 5 and 3, column 1 gives 3 and column 2 gives 0.
    const int n = col < model_.columns.size() ? model_.columns[col] : 0;
    const FukuCell c = ResultSilksCell(screen_.sd(), n, index.row(), index.column(), model_.options);
    PaintFukuCell(*painter, option.rect, c, (option.state & QStyle::State_Selected) != 0);
  }

 private:
  const ResultsScreen& screen_;
  const ResultSilksGrid& model_;
};

QPushButton* SilksButton(QWidget* parent, const char* name, const char8_t* caption, bool checkable) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setObjectName(name);
  b->setCheckable(checkable);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

ResultSilksView::ResultSilksView(ResultsScreen& screen, QWidget* parent)
    : QWidget(parent), screen_(screen), model_(new GridModel(cells_, this)) {
  dgFuku_ = new QTableView(this);
  dgFuku_->setObjectName("dgFuku");
  dgFuku_->setModel(model_);
  // setItemDelegate takes no ownership, so the table is made the parent and deletes the delegate
  // with itself.
  dgFuku_->setItemDelegate(new SilksCellDelegate(dgFuku_, screen_, cells_));
  dgFuku_->horizontalHeader()->hide();
  dgFuku_->verticalHeader()->hide();
  // Qt raises a smaller section to the header's minimum size, so the minimum goes down to 1 to let
  // the row heights set in Reload stand.
  dgFuku_->verticalHeader()->setMinimumSectionSize(1);
  dgFuku_->horizontalHeader()->setMinimumSectionSize(1);
  dgFuku_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgFuku_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgFuku_->setStyleSheet(QString("gridline-color: %1;").arg(ToQColor(GridBgColor(false)).darker(130).name()));
  auto* download = SilksButton(this, "spbDownloadAllFuku", u8"全取得", false);
  download->setToolTip(Q(u8"全ての勝負服データをダウンロードしなおします"));
  byNumber_ = SilksButton(this, "spbFukuUmaban", u8"馬番", true);
  byArrival_ = SilksButton(this, "spbFukuChaku", u8"着順", true);
  popularity_ = SilksButton(this, "spbFukuNinki", u8"人気", true);
  mark_ = SilksButton(this, "spbFukuMark", u8"馬印", true);
  reverse_ = SilksButton(this, "spbFukuReverse", u8"逆順", true);
  // Two exclusive pairs: horse number or arrival, popularity or mark. One button of a pair stays
  // pressed, so Reload needs to test just one of each. The reverse button is in neither pair and
  // toggles freely.
  auto* order = new QButtonGroup(this);
  order->addButton(byNumber_);
  order->addButton(byArrival_);
  auto* last = new QButtonGroup(this);
  last->addButton(popularity_);
  last->addButton(mark_);
  byNumber_->setChecked(true);
  popularity_->setChecked(true);
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(1);
  for (QPushButton* b : {download, byNumber_, byArrival_, popularity_, mark_, reverse_}) buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(dgFuku_, 1);
  layout->addLayout(buttons);
  // clicked follows the user's press but not setChecked, so the defaults above start no Reload.
  // Whoever makes the view calls it after setting displayOrder.
  for (QPushButton* b : {byNumber_, byArrival_, popularity_, mark_, reverse_}) {
    connect(b, &QPushButton::clicked, this, [this] { Reload(); });
  }
  connect(download, &QPushButton::clicked, this, [this] {
    if (screen_.loadFailed()) return;
    // A download leaves the columns and options as they were, so a repaint is enough.
    DownloadResultSilks(screen_.sd());
    Repaint();
  });
  connect(dgFuku_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { DoubleClicked(i.column(), i.row()); });
}

// Looks the button up by object name, such as "spbFukuUmaban"; null when no child button has that
// name.
QPushButton* ResultSilksView::button(const char* name) const { return findChild<QPushButton*>(name); }

// Turns the buttons into options, then the options and the display order into columns. With 着順, 馬印
// and 逆順 pressed, byNumber and popularity are false and reverse is true.
void ResultSilksView::Reload() {
  ResultSilksOptions o;
  o.byNumber = byNumber_->isChecked();
  o.reverse = reverse_->isChecked();
  o.popularity = popularity_->isChecked();
  cells_.options = o;
  const std::vector<int> order = displayOrder ? displayOrder() : std::vector<int>();
  // The list is replaced inside Reset, and the sizes are set afterwards because the width loop
  // needs the new column count. A failed load gives an empty list, as sd() must not be used then.
  model_->Reset([&] {
    cells_.columns = screen_.loadFailed() ? std::vector<int>() : ResultSilksColumns(screen_.sd(), order, o);
  });
  for (int r = 0; r < kResultSilksRows; ++r) dgFuku_->setRowHeight(r, kResultSilksRowHeight[r]);
  for (int c = 0; c < model_->columnCount(); ++c) dgFuku_->setColumnWidth(c, 49);
  // The minimum height holds the rows and 4 pixels more: rows adding up to 200 ask for 204.
  int height = 2;
  for (const int h : kResultSilksRowHeight) height += h;
  dgFuku_->setMinimumHeight(height + 2);
  Repaint();
}

void ResultSilksView::Repaint() { dgFuku_->viewport()->update(); }

int ResultSilksView::RunnerOfColumn(int col) const {
  return col >= 0 && col < static_cast<int>(cells_.columns.size()) ? cells_.columns[static_cast<size_t>(col)] : 0;
}

void ResultSilksView::DoubleClicked(int col, int row) {
  const int n = RunnerOfColumn(col);
  // Number 0, from a column outside the list, stops here before it is used as an index; horse 7 is
  // Runners[6].
  if (n < 1 || screen_.loadFailed()) return;
  const SU_SD& r = screen_.sd().Runners[static_cast<size_t>(n - 1)];
  void* owner = static_cast<QWidget*>(window());
  // Rows 1 and 2 lead to the owner and row 3 to the jockey, and only with a code above 0. Other
  // rows do nothing.
  if ((row == 1 || row == 2) && r.OwnerCode > 0) OpenResultLink(screen_, ResultLink::kOwner, n, owner);
  if (row == 3 && r.Kisi.KCCode > 0) OpenResultLink(screen_, ResultLink::kJockey, n, owner);
}

ResultsGuideTabs::ResultsGuideTabs(ResultsScreen& screen, QWidget* payoutPage, QWidget* parent)
    : QTabWidget(parent), screen_(screen) {
  setObjectName("tcGuide");
  setTabPosition(QTabWidget::South);
  setDocumentMode(true);
  addTab(payoutPage, Q(u8"配当等"));
  silksPage_ = new QWidget(this);
  auto* silksBox = new QVBoxLayout(silksPage_);
  silksBox->setContentsMargins(0, 0, 0, 0);
  addTab(silksPage_, Q(u8"勝負服"));
  excluded_ = new QListWidget(this);
  excluded_->setObjectName("lbJogai");
  addTab(excluded_, Q(u8"除外馬"));
  // The pages are told apart by index, so the order of the addTab calls above matters: 1 is the
  // silks, 2 the excluded horses.
  connect(this, &QTabWidget::currentChanged, this, [this](int i) {
    if (i == 1) silks();
    if (i == 2) ShowExcludedHorses();
  });
}

// silksOrder is copied into the page here, once, so it must be set before the page is made; a
// later one does not reach it. It goes in before Reload, which asks for the order, and pageMade
// runs last, when the columns and sizes are there.
ResultSilksView* ResultsGuideTabs::silks() {
  if (silks_ != nullptr) return silks_;
  silks_ = new ResultSilksView(screen_, silksPage_);
  silks_->displayOrder = silksOrder;
  silksPage_->layout()->addWidget(silks_);
  silks_->Reload();
  if (pageMade) pageMade();
  return silks_;
}

// Forgetting the list makes the next choice of its tab fill it. If that tab is already current no
// currentChanged will come, so it is filled at once. A silks page not made yet is skipped, since
// silks() loads it when it is made.
void ResultsGuideTabs::RaceLoaded(const std::string& runnerCountLabel, const std::string& runnerCountHint) {
  header_ = "(" + runnerCountLabel + "/" + runnerCountHint;
  excludedShown_ = false;
  excluded_->clear();
  if (silks_ != nullptr) silks_->Reload();
  if (currentIndex() == 2) ShowExcludedHorses();
}

void ResultsGuideTabs::Repaint() {
  if (silks_ != nullptr) silks_->Repaint();
}

void ResultsGuideTabs::NextTab() { setCurrentIndex((currentIndex() + 1) % count()); }

void ResultsGuideTabs::ShowExcludedHorses() {
  // A failed load returns before the flag is set, so the list is tried again when the tab is next
  // chosen.
  if (excludedShown_ || screen_.loadFailed()) return;
  excludedShown_ = true;
  excluded_->clear();
  for (const std::string& line : ExcludedHorsesOf(screen_.sd(), header_)) excluded_->addItem(ToQString(line));
}

CourseGroupLabelRow::CourseGroupLabelRow(ResultsScreen& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
  setObjectName("plCourseGroups");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 0, 0, 0);
  row->setSpacing(2);
  for (int i = 0; i < 8; ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QString("lbCourseGroup%1").arg(i + 1));
    l->setFrameShape(QFrame::Box);
    l->hide();
    AddCourseGroupBadgeMenu(l, [this] { ShowCourseGroups(); });
    labels_.push_back(l);
    row->addWidget(l);
  }
  overflow_ = new QLabel(this);
  overflow_->setObjectName("lbCourseGroupMore");
  overflow_->hide();
  row->addWidget(overflow_);
}

// Reuses the eight labels made in the constructor: with three groups, labels 0 to 2 are filled and
// 3 to 7 hidden. A failed load counts as no groups and hides them all. The overflow text has its
// own label, shown only when it is not empty.
void CourseGroupLabelRow::ShowCourseGroups() {
  const ResultCourseGroupLabels groups = screen_.loadFailed() ? ResultCourseGroupLabels{} : CourseGroupLabelsOf(screen_.sd());
  for (size_t i = 0; i < labels_.size(); ++i) {
    QLabel* l = labels_[i];
    l->setVisible(i < groups.labels.size());
    if (i >= groups.labels.size()) continue;
    const ResultGroupLabel& g = groups.labels[i];
    l->setText(ToQString(g.caption));
    l->setToolTip(ToQString(g.hint));
    l->setStyleSheet(QString("background-color: %1; color: %2;").arg(ToQColor(g.back).name(), ToQColor(g.text).name()));
  }
  overflow_->setText(ToQString(groups.overflow));
  overflow_->setVisible(!groups.overflow.empty());
}

}  // namespace zelq
