/*
 * Shows a horse list as summary tables: head counts on tab 0 and category rows on the other tabs,
 * in two grids of which one is shown at a time. The tables are built in s_. Each build here reads
 * the filter boxes into s_ first, and the matching grid model is reset afterwards so that its grid
 * shows the new rows. OpenSummary has to come first, because it hands s_ the list and a filter
 * change does nothing without one. Row actions that mark or delete horses are passed on to the
 * owning window, which then updates itself.
 */
#include "screens/horse/search/ui/suma_summary_view.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_settings.h"
#include "screens/horse/search/suma_summary_cells.h"
#include "screens/horse/search/suma_summary_output.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_summary_grids.h"
#include "screens/horse/search/ui/suma_window.h"

namespace zelq {
namespace {

// The hourglass while a build or a write runs.
struct AumaBusy {
  // Override cursors stack in Qt, so nested scopes such as OpenSummary calling tcAumaChange stay
  // balanced, and the destructor restores the cursor on an early exit too.
  AumaBusy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~AumaBusy() { QApplication::restoreOverrideCursor(); }
};

QTableView* AumaGrid(QWidget* parent, const char* name) {
  auto* g = new QTableView(parent);
  g->setObjectName(name);
  g->verticalHeader()->hide();
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->horizontalHeader()->setSectionsClickable(true);
  g->horizontalHeader()->setHighlightSections(false);
  FrameCursorCell(g);
  return g;
}

}  // namespace

SumaSummaryView::SumaSummaryView(TfmSuma* window, QWidget* parent) : QWidget(parent), w_(window) {
  setObjectName("plSum");
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);

  auto* bar = new QWidget(this);
  auto* filters = new FlowLayout(bar);
  filters->setContentsMargins(0, 0, 0, 0);
  const struct {
    const char* name;
    const char8_t* text;
  } boxes[] = {{"ckbSumAddFukasho", u8"本賞金に付加賞金も加える"}, {"ckbSumAge", u8"年齢(世代)範囲限定"},
               {"ckbSumJra", u8"中央登録馬のみ"},                {"ckbSumMark", u8"マーク馬のみ"},
               {"ckbSumShuso", u8"未出走馬を除く"},              {"ckbSumGeneki", u8"現役馬のみ"}};
  // ReadFilters picks the boxes by index, so the order of this table is fixed: moving an entry
  // would switch a different filter. The table must also have as many entries as boxes_.
  for (size_t i = 0; i < boxes_.size(); ++i) {
    boxes_[i] = new QCheckBox(Q(boxes[i].text), bar);
    boxes_[i]->setObjectName(boxes[i].name);
    boxes_[i]->setFocusPolicy(Qt::NoFocus);
    filters->addWidget(boxes_[i]);
  }
  boxes_[2]->setChecked(true);
  lbSumAgeRange_ = NamedLabel(bar, "lbSumAgeRange");
  lbSumAgeRange_->setText(Q(u8"全範囲"));
  lbSumAgeRange_->setFrameShape(QFrame::Panel);
  lbSumAgeRange_->setFrameShadow(QFrame::Sunken);
  lbSumAgeRange_->installEventFilter(this);
  spbSumEntAge_ = NamedToolButton(bar, "spbSumEntAge", u8"範囲変更");
  spbSumEntAge_->setToolTip(Q(u8"レース時の年齢の範囲を指定する"));
  spbSumEntAge_->setFocusPolicy(Qt::NoFocus);
  lbSumTousu_ = NamedLabel(bar, "lbSumTousu");
  filters->addWidget(lbSumAgeRange_);
  filters->addWidget(spbSumEntAge_);
  filters->addWidget(lbSumTousu_);
  top->addWidget(bar);

  tabs_ = new QTabBar(this);
  tabs_->setObjectName("tcAuma");
  tabs_->setFocusPolicy(Qt::NoFocus);
  tabs_->setUsesScrollButtons(true);
  for (int t = 0; t < kAumaTabs; ++t) tabs_->addTab(ToQString(AumaTabTitle(t)));
  top->addWidget(tabs_);

  dgAuma_ = AumaGrid(this, "dgAuma");
  headModel_ = new GridModel(headCells_, this);
  dgAuma_->setModel(headModel_);
  // The delegate keeps a reference to the same cell object that feeds the model, so what it paints
  // and what the model reports cannot drift apart.
  dgAuma_->setItemDelegate(new AumaDelegate(headCells_, dgAuma_));
  dgAuma2_ = AumaGrid(this, "dgAuma2");
  rowModel_ = new GridModel(rowCells_, this);
  dgAuma2_->setModel(rowModel_);
  dgAuma2_->setItemDelegate(new AumaDelegate(rowCells_, dgAuma2_));
  dgAuma2_->setContextMenuPolicy(Qt::CustomContextMenu);
  dgAuma2_->hide();
  top->addWidget(dgAuma_, 1);
  top->addWidget(dgAuma2_, 1);
  for (QTableView* g : {dgAuma_, dgAuma2_}) g->installEventFilter(this);

  pmAuma_ = new QMenu(this);
  pmAuma_->setObjectName("pmAuma");
  const struct {
    const char* name;
    const char8_t* text;
    AumaAction action;
  } items[] = {{"pmAumaList", u8"この行に該当する馬を別画面で一覧する", AumaAction::kList},
               {"pmAumaMark", u8"この行に該当する馬をマークする", AumaAction::kMark},
               {"pmAumaUnMark", u8"この行に該当する馬のマークをクリアする", AumaAction::kUnmark},
               {"pmAumaCopy", u8"この行に該当する馬の全馬名をクリップボードにコピーする", AumaAction::kCopyNames},
               {"pmAumaDelete", u8"この行に該当する馬を削除する", AumaAction::kDelete}};
  for (const auto& i : items) {
    AddNamedItem(pmAuma_, i.name, Q(i.text), [this, a = i.action] { ActOnRow(a); });
  }
  pmAumaTextOut_ = new QMenu(this);
  pmAumaTextOut_->setObjectName("pmAumaTextOut");
  for (int tag = 0; tag < 3; ++tag) {
    AddNamedItem(pmAumaTextOut_, tag == 0 ? "pmAumaText" : tag == 1 ? "pmAumaCsv" : "pmAumaAllText",
                 ToQString(AumaOutputKindOf(tag).item), [this, tag] { pmTextOutClick(tag); });
  }

  // The panel is a child of the outer parent, not of this view, so showing or hiding the view does
  // not carry it along. It starts hidden.
  toolPanel_ = new QWidget(parent);
  toolPanel_->setObjectName("plSumToolBar");
  auto* tools = new QHBoxLayout(toolPanel_);
  tools->setContentsMargins(0, 0, 0, 0);
  tools->setSpacing(2);
  spbSumTousu_ = NamedToolButton(toolPanel_, "spbSumTousu", u8"頭数");
  spbSumShare_ = NamedToolButton(toolPanel_, "spbSumShare", u8"シェア");
  spbSumTextOut_ = NamedToolButton(toolPanel_, "spbSumTextOut", u8"出力");
  // A button group is exclusive by default, which keeps exactly one of the two mode buttons down.
  auto* group = new QButtonGroup(toolPanel_);
  for (QToolButton* b : {spbSumTousu_, spbSumShare_}) {
    b->setCheckable(true);
    group->addButton(b);
  }
  spbSumTousu_->setChecked(true);
  for (QToolButton* b : {spbSumTousu_, spbSumShare_, spbSumTextOut_}) {
    b->setFocusPolicy(Qt::NoFocus);
    tools->addWidget(b);
  }
  toolPanel_->hide();

  // The signals are connected last on purpose. Adding the first tab and checking a box above
  // already emit currentChanged and toggled, which would start a build before there is a list.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int) { tcAumaChange(); });
  for (QCheckBox* b : boxes_) connect(b, &QCheckBox::toggled, this, [this] { cbxDosuTypeChange(); });
  connect(spbSumEntAge_, &QToolButton::clicked, this, [this] { spbSumEntAgeClick(); });
  connect(spbSumTousu_, &QToolButton::clicked, this, [this] { SetShareMode(false); });
  connect(spbSumShare_, &QToolButton::clicked, this, [this] { SetShareMode(true); });
  connect(spbSumTextOut_, &QToolButton::clicked, this, [this] { spbSumTextOutClick(); });
  connect(dgAuma2_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int column) {
    if (s_.rowCount() == 0) return;
    s_.SortCategoryRows(column);
    rowModel_->Reset();
    w_->UpdateControls();
  });
  connect(dgAuma2_, &QTableView::doubleClicked, this, [this] { dgAuma2DblClick(); });
  connect(dgAuma2_, &QTableView::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex i = dgAuma2_->indexAt(at);
    // The menu actions work on the current cell, so the cell under the pointer becomes current
    // before the menu opens. Below the last row the index is invalid and the earlier current cell
    // stays.
    if (i.isValid()) dgAuma2_->setCurrentIndex(i);
    pmAuma_->popup(dgAuma2_->viewport()->mapToGlobal(at));
  });
}

// isHidden tells whether the grid itself was hidden explicitly, so the answer also holds while the
// whole view is not on screen, when isVisible would be false for both grids.
QTableView* SumaSummaryView::shownGrid() const { return dgAuma2_->isHidden() ? dgAuma_ : dgAuma2_; }

void SumaSummaryView::ReadFilters() {
  SumaSummaryFilters& f = s_.filters;
  f.addFukasho = boxes_[0]->isChecked();
  f.ageLimit = boxes_[1]->isChecked();
  f.jraOnly = boxes_[2]->isChecked();
  f.markedOnly = boxes_[3]->isChecked();
  f.noUnraced = boxes_[4]->isChecked();
  f.activeOnly = boxes_[5]->isChecked();
  s_.dosuSet = w_->model()->dosuSet;
}

void SumaSummaryView::OpenSummary() {
  AumaBusy busy;
  SumaList& list = w_->list();
  // "中央登録馬のみ" only where unregistered horses may be listed.
  boxes_[2]->setVisible(list.IncludeUnregistered != 0);
  // A hidden check box is read like a shown one, so its last state keeps counting.
  ReadFilters();
  s_.OpenSummary(list);
  lbSumAgeRange_->setText(ToQString(s_.ShowAgeRange()));
  headModel_->Reset();
  tcAumaChange();
}

// Tab 0 only swaps the grids, since OpenSummary and cbxDosuTypeChange keep the head counts
// current. Any other tab builds its category rows anew on each visit. The mode buttons are shown
// on tab 0 alone.
void SumaSummaryView::tcAumaChange() {
  const int tab = tabs_->currentIndex();
  if (tab > 0) {
    dgAuma_->hide();
    {
      AumaBusy busy;
      ReadFilters();
      s_.BuildCategoryRows(tab);
    }
    // The tab must be set before the reset, which makes the grid read its cells again.
    rowCells_.tab = tab;
    rowModel_->Reset();
    ApplyColumnWidths();
    dgAuma2_->show();
    // If no cell is current after the reset, the first row is chosen, so that the menu and the
    // keys have a row to work on.
    if (s_.rowCount() > 0 && !dgAuma2_->currentIndex().isValid()) dgAuma2_->setCurrentIndex(rowModel_->index(0, 1));
    spbSumTousu_->hide();
    spbSumShare_->hide();
  } else {
    dgAuma2_->hide();
    dgAuma_->show();
    spbSumTousu_->show();
    spbSumShare_->show();
  }
  lbSumTousu_->setText(ToQString(s_.TousuText()));
  Repaint();
  w_->UpdateControls();
}

// Runs after a box is toggled or the age range changes. Both tables are rebuilt, because the
// filters apply to the hidden one as well.
void SumaSummaryView::cbxDosuTypeChange() {
  if (s_.list() == nullptr) return;
  {
    AumaBusy busy;
    ReadFilters();
    s_.BuildCategoryRows(tabs_->currentIndex());
    s_.BuildHeadCountTable();
  }
  lbSumTousu_->setText(ToQString(s_.TousuText()));
  lbSumAgeRange_->setText(ToQString(s_.ShowAgeRange()));
  headModel_->Reset();
  rowModel_->Reset();
  w_->UpdateControls();
}

void SumaSummaryView::Repaint() {
  dgAuma_->viewport()->update();
  dgAuma2_->viewport()->update();
}

// Also reached from the Insert key, so the button is set here. The buttons are connected through
// clicked, which setChecked does not emit, so this does not call itself again.
void SumaSummaryView::SetShareMode(bool share) {
  s_.shareMode = share;
  (share ? spbSumShare_ : spbSumTousu_)->setChecked(true);
  headModel_->Reset();
}

void SumaSummaryView::ActOnRow(AumaAction action) {
  if (tabs_->currentIndex() == 0) return;
  const QModelIndex at = dgAuma2_->currentIndex();
  if (!at.isValid()) return;
  bool deleted = false;
  int matches = 0;
  {
    AumaBusy busy;
    ReadFilters();
    // Model rows count from 0 and the summary's rows from 1, hence the + 1.
    matches = s_.ActOnCategoryRow(action, at.row() + 1, w_, &deleted);
  }
  if (matches == 0) return;
  if (action == AumaAction::kMark || action == AumaAction::kUnmark) {
    w_->AfterMarks();
    rowModel_->Reset();
    // The reset loses the cursor, so it is put back, limited to the rows that remain: from row 7
    // with five rows left, min(7, 4) gives row 4.
    dgAuma2_->setCurrentIndex(rowModel_->index(std::min(at.row(), rowModel_->rowCount() - 1), at.column()));
  } else if (deleted) {
    // The window deals with the deletion first, then the summary is built again from its list.
    w_->AfterDelete();
    OpenSummary();
  }
  Repaint();
}

void SumaSummaryView::dgAuma2DblClick() {
  const int tab = tabs_->currentIndex();
  const QModelIndex at = dgAuma2_->currentIndex();
  const TAumaRec* row = at.isValid() ? s_.RowAtGrid(at.row() + 1) : nullptr;
  if (tab == kAumaTabDosu || row == nullptr) return;
  // The codes for the detail screens are taken from the first horse of the row.
  TXuma* h = s_.SourceHorse(row->firstHorse);
  if (h == nullptr) return;
  const OpenContext ctx{w_->node(), w_};
  TVLM& v = Vlm();
  switch (tab) {
    case kAumaTabTrainer: DispChokData(h->Chok, ctx); break;
    case kAumaTabOwner: DispOwnerData(h->UXOwnrCode, ctx); break;
    case kAumaTabBreeder: DispBreederData(h->UXBrdrCode, ctx); break;
    case kAumaTabSire:
      // The code is passed as text padded with zeros to eight digits: 1234 becomes "00001234".
      v.Screens().Call(DispKettoHyoByHanshokuReq{StrFormat("%8.8d", h->UXKtF1Code), 1}, ctx); break;
    case kAumaTabDamSire:
      v.Screens().Call(DispKettoHyoByHanshokuReq{StrFormat("%8.8d", h->MFatherCode), 1}, ctx); break;
    default: break;
  }
}

void SumaSummaryView::spbSumEntAgeClick() {
  int low = s_.ageLow, high = s_.ageHigh;
  const bool large = w_->flags_.IsOn(suma_flag::kLarge);
  if (InputRangeEx(low, high, 0, 99, 0, "%1d", "", SJ(u8"歳"), 1, large ? 1 : 0, 0)) {
    // The two ends may be entered in either order: 12 and 3 are stored as 3 to 12.
    s_.ageLow = std::clamp(std::min(low, high), 0, 99);
    s_.ageHigh = std::clamp(std::max(low, high), 0, 99);
    cbxDosuTypeChange();
  }
  // Needed here as well, because cbxDosuTypeChange returns before its own label update when there
  // is no list.
  lbSumAgeRange_->setText(ToQString(s_.ShowAgeRange()));
}

void SumaSummaryView::spbSumTextOutClick() {
  pmAumaTextOut_->popup(spbSumTextOut_->mapToGlobal(QPoint(0, spbSumTextOut_->height())));
}

void SumaSummaryView::pmTextOutClick(int tag) {
  const int shown = tabs_->currentIndex();
  AumaBusy busy;
  // The qualified name reaches the free function; the plain name would find this method. The
  // callback brings up the tab the output asks for. Setting an index that is already current emits
  // no signal, so in that case tcAumaChange is called directly to build the rows.
  zelq::pmTextOutClick(s_, tag, shown, FromQString(w_->windowTitle()), [this](int tab) {
    if (tabs_->currentIndex() == tab) {
      tcAumaChange();
    } else {
      tabs_->setCurrentIndex(tab);
    }
  });
}

void SumaSummaryView::ApplyLayout(const QFont& gridFont, const QFont& controls, int unit, int rowHeight) {
  unit_ = unit;
  for (QWidget* wgt : {static_cast<QWidget*>(tabs_), static_cast<QWidget*>(lbSumAgeRange_),
                       static_cast<QWidget*>(lbSumTousu_), static_cast<QWidget*>(spbSumEntAge_)}) {
    wgt->setFont(controls);
  }
  for (QCheckBox* b : boxes_) b->setFont(controls);
  for (QToolButton* b : {spbSumTousu_, spbSumShare_, spbSumTextOut_}) b->setFont(controls);
  for (QTableView* g : {dgAuma_, dgAuma2_}) {
    g->setFont(gridFont);
    g->horizontalHeader()->setFont(gridFont);
    // Without this the style's minimum section size could force rows taller than rowHeight.
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(rowHeight);
  }
  ApplyColumnWidths();
}

void SumaSummaryView::ApplyColumnWidths() {
  for (int c = 0; c < headModel_->columnCount(); ++c) dgAuma_->setColumnWidth(c, unit_ * 8 + 4);
  // Tab 0 has no category columns, so the hidden grid takes the widths of tab 1 meanwhile. A
  // column of 10 characters at unit 7 becomes 7 * 10 + 4 = 74 pixels.
  const int tab = std::max(1, tabs_->currentIndex());
  for (int c = 0; c < kAuma2Columns; ++c) dgAuma2_->setColumnWidth(c, unit_ * Auma2ColumnChars(c, tab) + 4);
}

// Returning true keeps the handled keys from the grid, which would otherwise act on them itself. A
// label has no double-click signal, so that is caught here too.
bool SumaSummaryView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbSumAgeRange_ && event->type() == QEvent::MouseButtonDblClick) {
    spbSumEntAgeClick();
    return true;
  }
  if ((watched == dgAuma_ || watched == dgAuma2_) && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Escape || (k->key() == Qt::Key_Slash && (k->modifiers() & Qt::KeypadModifier) != 0)) {
      w_->spbListClick(false);
      return true;
    }
    if (k->key() == Qt::Key_Space) {
      // The next category tab, Shift the previous one, wrapping around.
      const int n = tabs_->count();
      // Going back adds n - 1 instead of subtracting 1, so the remainder never turns negative:
      // with 6 tabs, tab 0 goes to (0 + 5) % 6 = 5.
      const int step = (k->modifiers() & Qt::ShiftModifier) != 0 ? n - 1 : 1;
      tabs_->setCurrentIndex((tabs_->currentIndex() + step) % n);
      // The tab change may have hidden the grid that had the focus; without this the next key
      // press would not arrive here.
      shownGrid()->setFocus();
      return true;
    }
    if (k->key() == Qt::Key_Insert) {
      SetShareMode(!s_.shareMode);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelq
