/*
 * Builds a small tool window around one list object, list_, which holds both the runners and the
 * display choices. The constructor sets those choices from the saved flags, the buttons and check
 * boxes change them, and a delegate paints each cell straight from the list. ShowList builds the
 * column order, resets the model and lets ApplySize fit columns, rows and window; later changes
 * need only a repaint, or ApplySize again for the small size. Closing only hides the window, so
 * the list and the controls keep their state until SaveSettings copies it back to the shared
 * settings.
 */
#include "screens/extras/silks/ui/fuku_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableView>

#include "foundation/run_texts.h"
#include "foundation/small_utils.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "intake/intake_state.h"
#include "screens/extras/video_guide/rvgd_settings.h"
#include "screens/racecard/card/ui/card_silks_panel_view.h"

namespace zelq {

namespace {

// Paints from the list itself, not from model data. The list is held by reference, so a changed
// display choice shows at the next repaint without the delegate being told.
class FukuListDelegate : public QStyledItemDelegate {
 public:
  FukuListDelegate(QObject* parent, const FukuList& list)
      : QStyledItemDelegate(parent), list_(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // Cell takes the column first, then the row, the reverse of the usual index order.
    PaintFukuCell(*painter, option.rect, list_.Cell(index.column(), index.row()),
                  (option.state & QStyle::State_HasFocus) != 0);
  }

 private:
  const FukuList& list_;
};

// The object name given here is the key by which button() finds the button later. A null hint
// leaves the button without a tooltip, and NoFocus keeps a click from taking the keyboard focus.
QPushButton* FukuButton(QWidget* parent, const char* name, const char8_t* caption,
                        const char8_t* hint, bool checkable) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setObjectName(name);
  if (hint != nullptr) b->setToolTip(Q(hint));
  b->setCheckable(checkable);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfmFuku::TfmFuku(QWidget* guide) : QWidget(guide, Qt::Tool) {
  setObjectName("fmFuku");
  setWindowTitle(Q(u8"勝負服一覧"));
  const RvgdState& s = RvgdSettings();
  // Works on a filled copy; the stored flag text itself changes only in SaveSettings.
  FlagString f(FillFromTemplate(s.FukuFlag.str(), kFukuFlagDefault));
  list_.mirrored = f.IsOn(fuku_flag::kMirror);
  list_.small = f.IsOn(fuku_flag::kSmall);
  list_.byArrival = f.Digit(fuku_flag::kOrder) == 1;
  // Digits 1 and 2 pick popularity and finish, and any other value falls back to the mark.
  // SaveSettings writes the enum's number as this digit, so the enum values and these tests must
  // stay in step.
  const int bottom = f.Digit(fuku_flag::kBottom);
  list_.bottom = bottom == 1   ? FukuBottom::kPopularity
                 : bottom == 2 ? FukuBottom::kFinish
                               : FukuBottom::kMark;

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(2);
  model_ = new GridModel(cells_, this);
  dgFuku_ = new QTableView(this);
  dgFuku_->setObjectName("dgFuku");
  dgFuku_->setModel(model_);
  dgFuku_->setItemDelegate(new FukuListDelegate(dgFuku_, list_));
  dgFuku_->horizontalHeader()->hide();
  dgFuku_->verticalHeader()->hide();
  // Qt does not make a section smaller than the header's minimum, so the minimum drops to 1 to let
  // the sizes set in ApplySize take effect as they are.
  dgFuku_->horizontalHeader()->setMinimumSectionSize(1);
  dgFuku_->verticalHeader()->setMinimumSectionSize(1);
  dgFuku_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dgFuku_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dgFuku_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgFuku_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgFuku_->setStyleSheet(
      QStringLiteral("QTableView { background: %1; }").arg(ToQColor(GridBgColor(false)).name()));
  // Only the column is passed on: a double click on any row of a runner fetches that runner's
  // silks.
  connect(dgFuku_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { dgFukuDblClick(i.column()); });
  row->addWidget(dgFuku_, 1);

  buttons_ = new QWidget(this);
  auto* grid = new QGridLayout(buttons_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(1);
  auto* all = FukuButton(buttons_, "spbDownloadAllFuku", u8"全取得",
                         u8"全ての勝負服データを再取得します", false);
  auto* close = FukuButton(buttons_, "sbClose", u8"×", u8"閉じる", false);
  auto* mark = FukuButton(buttons_, "spbFkDispUMark", u8"印", nullptr, true);
  auto* ninki = FukuButton(buttons_, "spbFkDispNinki", u8"人", nullptr, true);
  auto* chaku = FukuButton(buttons_, "spbFkDispChaku", u8"着", nullptr, true);
  auto* umaban = FukuButton(buttons_, "spbOrderUmaban", u8"馬番", u8"馬番順に表示", true);
  auto* order = FukuButton(buttons_, "spbOrderChaku", u8"着順", u8"入線順位順に表示", true);
  auto* rev = new QCheckBox(Q(u8"逆"), buttons_);
  rev->setObjectName("cbRevOrder");
  rev->setToolTip(Q(u8"表示順の左右を入れ替える"));
  auto* mini = new QCheckBox(Q(u8"小"), buttons_);
  mini->setObjectName("cbFukuMini");
  mini->setToolTip(Q(u8"表示サイズを小さくします"));
  // Button groups are exclusive by default. Two of them keep the bottom-row choice and the order
  // choice independent, with one button down in each.
  auto* modes = new QButtonGroup(this);
  for (QPushButton* b : {mark, ninki, chaku}) modes->addButton(b);
  auto* orders = new QButtonGroup(this);
  orders->addButton(umaban);
  orders->addButton(order);
  (list_.bottom == FukuBottom::kPopularity ? ninki
   : list_.bottom == FukuBottom::kFinish   ? chaku
                                           : mark)
      ->setChecked(true);
  (list_.byArrival ? order : umaban)->setChecked(true);
  // The boxes are set before their toggled signals are connected, since setChecked would otherwise
  // run the handlers while the window is still being built.
  rev->setChecked(list_.mirrored);
  mini->setChecked(list_.small);
  grid->addWidget(all, 0, 0, 1, 2);
  grid->addWidget(close, 0, 2);
  grid->addWidget(mark, 1, 0);
  grid->addWidget(ninki, 1, 1);
  grid->addWidget(chaku, 1, 2);
  grid->addWidget(umaban, 2, 0, 1, 2);
  grid->addWidget(order, 2, 2);
  grid->addWidget(rev, 3, 0);
  grid->addWidget(mini, 3, 1, 1, 2);
  row->addWidget(buttons_);

  connect(all, &QPushButton::clicked, this, [this] { spbDownloadAllFukuClick(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // Reads all these controls again instead of asking which one changed, so one handler serves the
  // five buttons and the mirror box.
  const auto repaint = [this, ninki, chaku, order, rev] {
    list_.bottom = ninki->isChecked()   ? FukuBottom::kPopularity
                   : chaku->isChecked() ? FukuBottom::kFinish
                                        : FukuBottom::kMark;
    list_.byArrival = order->isChecked();
    list_.mirrored = rev->isChecked();
    Repaint();
  };
  for (QPushButton* b : {mark, ninki, chaku, umaban, order})
    connect(b, &QPushButton::clicked, this, repaint);
  connect(rev, &QCheckBox::toggled, this, repaint);
  // The small size changes column widths and row heights, so it needs ApplySize and not just a
  // repaint.
  connect(mini, &QCheckBox::toggled, this, [this](bool on) {
    list_.small = on;
    ApplySize();
  });

  // Bounds from the settings, kept on the screen.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // A saved height under 30, such as 0, gives 147.
  int height = s.FukuHeight < 30 ? 147 : s.FukuHeight;
  int top = s.FukuTop;
  int left = s.FukuLeft;
  // With an available height of 1040 and a window height of 147, a saved top of 1030 lies beyond
  // 1020 and becomes 1040 - 147 - 30 = 863.
  if (top < -10 || top > screen.height() - 20) top = screen.height() - height - 30;
  if (left < -50 || left > screen.width() - 20) left = 0;
  move(left != 0 ? left : 0, top > 0 ? top : 0);
  // This size holds only until ShowList, where ApplySize computes width and height anew from the
  // columns.
  resize(s.FukuWidth > 0 ? s.FukuWidth : 300, height);
}

// Searches the child widgets by object name; the result is null when no push button has that name.
QPushButton* TfmFuku::button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}
QCheckBox* TfmFuku::box(const char* name) const {
  return findChild<QCheckBox*>(QString::fromLatin1(name));
}

void TfmFuku::ShowList() {
  // An empty list hides the window through closeEvent, and the model is left as it was.
  if (list_.count() == 0) {
    close();
    return;
  }
  // The order has to exist before the model resets and the cells are painted from it.
  list_.BuildOrder();
  model_->Reset();
  ApplySize();
  show();
}

void TfmFuku::ApplySize() {
  const FukuGridSize s = list_.Size();
  for (int c = 0; c < list_.count(); ++c) dgFuku_->setColumnWidth(c, s.colWidth);
  for (int r = 0; r < kFukuRows; ++r) dgFuku_->setRowHeight(r, s.rowHeight[r]);
  // Ten columns of width 30 take 31 * 10 = 310 pixels, to which the button panel's preferred width
  // and 7 more are added.
  const int width = (s.colWidth + 1) * list_.count() + buttons_->sizeHint().width() + 7;
  resize(width, list_.ClientHeight());
  Repaint();
}

// A table view draws its cells on the viewport, so that is the widget to update.
void TfmFuku::Repaint() { dgFuku_->viewport()->update(); }

void TfmFuku::dgFukuDblClick(int col) {
  // Turns the column on screen into an index of entries(); a negative result means there is no
  // runner there, and it must be caught before the cast to size_t.
  const int index = list_.ColumnEntry(col);
  if (index < 0) return;
  Intake().DownloadFukuData(list_.entries()[static_cast<size_t>(index)].ownerCode, {}, 0);
  Repaint();
}

void TfmFuku::spbDownloadAllFukuClick() {
  list_.FetchAll();
  Repaint();
}

void TfmFuku::SaveSettings() {
  RvgdState& s = RvgdSettings();
  // The text is filled from the default first, so that the single positions set below are there to
  // be written.
  s.FukuFlag.text() = FillFromTemplate(s.FukuFlag.str(), kFukuFlagDefault);
  s.FukuFlag.SetOn(fuku_flag::kMirror, list_.mirrored);
  s.FukuFlag.SetOn(fuku_flag::kSmall, list_.small);
  s.FukuFlag.Set(fuku_flag::kOrder, list_.byArrival ? '1' : '0');
  s.FukuFlag.Set(fuku_flag::kBottom, static_cast<char>('0' + static_cast<int>(list_.bottom)));
  // A maximized window's bounds are not saved; the previous ones stay in the settings.
  if (!isMaximized()) {
    s.FukuLeft = x();
    s.FukuTop = y();
    s.FukuWidth = width();
    s.FukuHeight = height();
  }
}

void TfmFuku::closeEvent(QCloseEvent* event) {
  // Hidden, not freed: the guide shows it again.
  hide();
  // With the event ignored, close() returns false although the window is now hidden.
  event->ignore();
}

}  // namespace zelq
