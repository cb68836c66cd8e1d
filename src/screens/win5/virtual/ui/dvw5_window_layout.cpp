// The virtual WIN5 screen's layout rules beyond its panels: the enlarged
// texts outside the grids, the left side as wide as the runner grid and
// the selection area, the race comment and ticket text columns taking the
// free width, the selection area's count strip shown only where it fits,
// the item choosers reopened after each click, and Enter as a double click.
#include <QAbstractItemModel>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <cmath>

#include "app/ui/help_key.h"
#include "foundation/ui/qt_text.h"
#include "screens/win5/virtual/ui/dvw5_window.h"

namespace zelq {
namespace {

constexpr int kDvw5HelpContext = 20950;

// Runs `resized` when a watched widget changes size, and the grid's double
// click on Enter.
class Dvw5LayoutEvents : public QObject {
 public:
  using QObject::QObject;
  std::function<void(QObject*)> resized;
  std::function<bool(QObject*)> enter;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && resized) resized(watched);
    if (event->type() == QEvent::KeyPress && enter) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
          key->modifiers() == Qt::NoModifier && enter(watched))
        return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

// The width of every column but `skip` (-1 none) and the number of columns.
int OtherColumnsWidth(const QTableView* grid, int skip) {
  int w = 0;
  for (int c = 0; c < grid->model()->columnCount(); ++c) {
    if (c != skip) w += grid->columnWidth(c);
  }
  return w;
}

bool AllColumnsShown(const QTableView* grid) {
  const int n = grid->model()->columnCount();
  return n == 0 || grid->columnViewportPosition(n - 1) + grid->columnWidth(n - 1) <=
                       grid->viewport()->width();
}

}  // namespace

void TfmDVW5::InstallLayoutRules() {
  auto* events = new Dvw5LayoutEvents(this);
  QWidget* plMark = findChild<QWidget*>(QStringLiteral("plMark"));
  events->resized = [this, plMark](QObject* watched) {
    if (watched == dgRace_) StretchRaceComment();
    if (watched == dgFocus_) StretchTicketText();
    if (watched == plMark) ApplyCountStripRule();
  };
  events->enter = [this](QObject* watched) {
    const auto* grid = qobject_cast<QTableView*>(watched);
    if (grid == nullptr || !grid->currentIndex().isValid()) return false;
    const QModelIndex i = grid->currentIndex();
    if (grid == dgRace_) dgRaceDblClick(i.column(), i.row());
    if (grid == dgBamei_) dgBameiDblClick(i.column(), i.row());
    if (grid == dgMarkG_) dgMarkGDblClick(i.column(), i.row());
    return true;
  };
  for (QWidget* w : {static_cast<QWidget*>(dgRace_), static_cast<QWidget*>(dgFocus_), plMark}) {
    if (w != nullptr) w->installEventFilter(events);
  }
  for (QTableView* g : {dgRace_, dgBamei_, dgMarkG_}) g->installEventFilter(events);
  // "ヘルプ": the screen's help topic (F1 gives the same).
  SetHelpContext(this, kDvw5HelpContext);
  if (QWidget* bar = findChild<QWidget*>(QStringLiteral("plToolBar"));
      bar != nullptr && bar->layout() != nullptr) {
    auto* help = new QPushButton(Q(u8"ヘルプ"), bar);
    help->setObjectName(QStringLiteral("spbDispWin5Help"));
    help->setFocusPolicy(Qt::NoFocus);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelpFor(this, kDvw5HelpContext); });
    bar->layout()->addWidget(help);
  }
  // The panels' sizes once the window has its own.
  QTimer::singleShot(0, this, [this] {
    if (!mmKeepCenterSpliter_->isChecked()) SizeLeftPanel();
    LayoutPanels();
  });
  // An item switched on or off: the same chooser opens again where it was,
  // so that several items can be switched in a row.
  for (QMenu* m : itemMenus_) {
    connect(m, &QMenu::triggered, this, [m] {
      const QPoint at = m->pos();
      QTimer::singleShot(0, m, [m, at] {
        if (!m->isVisible()) m->popup(at);
      });
    });
  }
}

void TfmDVW5::ScaleTexts(int percent) {
  if (percent == scalePercent_) return;
  scalePercent_ = percent;
  const double base = QApplication::font().pointSizeF();
  // The grids keep the grid font; everything else grows.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (qobject_cast<QLabel*>(w) == nullptr && qobject_cast<QPushButton*>(w) == nullptr &&
        qobject_cast<QCheckBox*>(w) == nullptr && qobject_cast<QComboBox*>(w) == nullptr &&
        qobject_cast<QPlainTextEdit*>(w) == nullptr)
      continue;
    QFont f = w->font();
    f.setPointSizeF(base * percent / 100.0);
    w->setFont(f);
  }
}

int TfmDVW5::LeftPanelWidth() const {
  const auto* plMark = findChild<QWidget*>(QStringLiteral("plMark"));
  int w = plMark != nullptr ? plMark->width() : 0;
  for (int c = 0; c < dgBamei_->model()->columnCount(); ++c) w += dgBamei_->columnWidth(c) + 1;
  return w + 8;
}

void TfmDVW5::SizeLeftPanel() {
  const int total = splitter2_->width();
  if (total <= 0) return;
  int left = LeftPanelWidth();
  // Where the runner grid and the selection area would take most of the
  // window, the left side keeps a little over half of it.
  if (left >= total * 4 / 5) left = total * 11 / 20;
  splitter2_->setSizes({left, std::max(50, total - left)});
}

void TfmDVW5::StretchRaceComment() {
  // Only while every column is shown; one or two comment columns share the
  // free width.
  if (!AllColumnsShown(dgRace_)) return;
  std::vector<int> comments;
  const int n = dgRace_->model()->columnCount();
  for (int c = 0; c < n; ++c) {
    if (Dvw5ColumnItem(screen_->RaceColumns, c) == 16) comments.push_back(c);
  }
  if (comments.empty() || comments.size() > 2) return;
  int others = 0;
  for (int c = 0; c < n; ++c) {
    if (std::find(comments.begin(), comments.end(), c) == comments.end())
      others += dgRace_->columnWidth(c);
  }
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int free = dgRace_->width() - others - scrollBar - n - 7;
  const int each = free / static_cast<int>(comments.size());
  for (const int c : comments) dgRace_->setColumnWidth(c, each >= 80 ? each : widthUnit_ * 24 + 4);
}

void TfmDVW5::StretchTicketText() {
  constexpr int kTicketText = 6;
  if (dgFocus_->model()->columnCount() <= kTicketText || !AllColumnsShown(dgFocus_)) return;
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int free = dgFocus_->width() - OtherColumnsWidth(dgFocus_, kTicketText) - scrollBar -
                   dgFocus_->model()->columnCount() - 7;
  dgFocus_->setColumnWidth(kTicketText, free >= 40 ? free : widthUnit_ * 40 + 4);
}

void TfmDVW5::ApplyCountStripRule() {
  QWidget* plMark = findChild<QWidget*>(QStringLiteral("plMark"));
  QWidget* top = findChild<QWidget*>(QStringLiteral("plMarkRTop"));
  QWidget* strip = findChild<QWidget*>(QStringLiteral("plMarkRCount"));
  if (plMark == nullptr || top == nullptr || strip == nullptr) return;
  const int rowHeight = dgMarkR_->verticalHeader()->defaultSectionSize();
  const int rows = dgMarkR_->model()->rowCount() + 1;  // and the header row
  const int need = (rowHeight + 1) * (rows + 1) + top->height() + strip->sizeHint().height() + 3;
  strip->setVisible(plMark->contentsRect().height() >= need);
}

void TfmDVW5::PlaceRacePanel(bool resultMode) {
  // With the results the legs run over the whole width, else over the
  // left side only.
  QWidget* body = splitter2_->parentWidget();
  auto* main = body != nullptr ? qobject_cast<QBoxLayout*>(body->layout()) : nullptr;
  auto* left = qobject_cast<QBoxLayout*>(plLeft_->layout());
  if (main == nullptr || left == nullptr) return;
  const bool inMain = plRace_->parentWidget() == body;
  if (resultMode != inMain) {
    if (resultMode) {
      left->removeWidget(plRace_);
      plRace_->setParent(body);
      main->insertWidget(main->indexOf(splitter2_), plRace_);
    } else {
      main->removeWidget(plRace_);
      plRace_->setParent(plLeft_);
      left->insertWidget(0, plRace_);
    }
    plRace_->show();
  }
  // A shown ticket panel keeps its height unless it would take nearly all
  // of the right side or almost nothing.
  if (resultMode && plFocus_->isVisibleTo(this)) {
    const QList<int> sizes = splitter1_->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    const int h = sizes.value(1);
    if (total > 0 && (h > total * 9 / 10 || h < 30)) {
      const int focus = static_cast<int>(std::lround(total * 2.0 / 5.0));
      splitter1_->setSizes({total - focus, focus});
    }
  }
}

void TfmDVW5::LayoutPanels() {
  StretchRaceComment();
  StretchTicketText();
  ApplyCountStripRule();
}

}  // namespace zelq
