/*
 * Shows the yearly registration counts in a modal dialog, as head counts or as shares of each
 * year's pedigree registrations. The constructor only builds empty widgets; the first show event
 * reads the counts into table_, fills the grid and sizes the dialog. Afterwards the two mode
 * buttons rewrite the cells from table_, and the enlarge box runs the layout again, neither
 * touching the data files. The dialog is reached through a screen request and through two main
 * menu commands, which share RunUage.
 */
#include "screens/pedigree/registered/ui/uage_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/command_registry.h"
#include "app/enlarge_switches.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/monitor_placement_qt.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// Tied to the order of kMasterNames and of UageMasterTexts; ApplyLayout measures this label for
// the dialog's width.
constexpr int kUageMasterOwner = 2;  // lbOwner among the five labels

QToolButton* UageToolButton(QWidget* owner, const char* name, const char8_t* caption) {
  auto* b = new QToolButton(owner);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(caption));
  b->setCheckable(true);
  b->setAutoRaise(false);
  return b;
}

}  // namespace

TfmUage::TfmUage(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmUAge"));
  setWindowTitle(Q(u8"登録馬・世代別登録頭数一覧"));
  // No border icons: OK, Enter and Esc close it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SetHelpContext(this, kUageHelpContext);
  // The unscaled font size is kept from the start, because enlarging has to begin from it each
  // time and not from a size already enlarged.
  baseFont_ = font().pointSizeF();

  lbTousu_ = new QLabel(this);
  lbTousu_->setObjectName(QStringLiteral("lbTousu"));
  spbTousu_ = UageToolButton(this, "spbTousu", u8"頭数");
  spbShare_ = UageToolButton(this, "spbShare", u8"シェア");
  spbShare_->setToolTip(Q(u8"各年別の血統登録頭数に対するシェアを表示"));
  auto* group = new QButtonGroup(this);
  // Exactly one of the two buttons is down, so ShowCells needs to look at spbShare_ only.
  group->setExclusive(true);
  group->addButton(spbTousu_);
  group->addButton(spbShare_);
  spbTousu_->setChecked(true);
  ckbLarge_ = new QCheckBox(Q(u8"表以外拡大"), this);
  ckbLarge_->setObjectName(QStringLiteral("ckbLarge"));

  dgUage_ = new QTableWidget(0, kUageColumns, this);
  dgUage_->setObjectName(QStringLiteral("dgUage"));
  dgUage_->verticalHeader()->hide();
  dgUage_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgUage_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgUage_->setSelectionBehavior(QAbstractItemView::SelectItems);
  dgUage_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  dgUage_->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { color: white; background: green; }"));
  dgUage_->setStyleSheet(
      QStringLiteral("QTableWidget::item { color: black; } QTableWidget::item:focus { border: 1px "
                     "solid maroon; }"));

  static constexpr const char* kMasterNames[5] = {"lbKettoF", "lbKettoM", "lbOwner", "lbBreeder",
                                                  "lbRecord"};
  auto* bottom = new QGridLayout;
  for (int i = 0; i < 5; ++i) {
    masters_[i] = new QLabel(this);
    masters_[i]->setObjectName(QString::fromLatin1(kMasterNames[i]));
    // Fills downwards, three labels to a column: label 2 lands in row 2 of column 0, label 4 in
    // row 1 of column 1. The OK button takes row 2 of column 2.
    bottom->addWidget(masters_[i], i % 3, i / 3);
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  bottom->addWidget(ok, 2, 2, Qt::AlignRight);
  bottom->setColumnStretch(2, 1);

  auto* top = new QHBoxLayout;
  top->addWidget(lbTousu_);
  top->addStretch(1);
  top->addWidget(spbTousu_);
  top->addWidget(spbShare_);
  top->addWidget(ckbLarge_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(dgUage_, 1);
  layout->addLayout(bottom);

  // FormCreate.
  ckbLarge_->setChecked(EnlargeSwitchOn(Vlm(), kUageScreenNo));
  // The signals are connected after the stored switch was set, so setting it does not start
  // ApplyLayout; the call at the end does that once, when all widgets exist.
  connect(group, &QButtonGroup::buttonClicked, this, [this] { ShowCells(); });
  connect(ckbLarge_, &QCheckBox::toggled, this, [this] { ApplyLayout(); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ApplyLayout();
}

// The switch is stored however the dialog was closed. The check box still exists here, because Qt
// deletes child widgets only after this body has run.
TfmUage::~TfmUage() { SetEnlargeSwitch(Vlm(), kUageScreenNo, ckbLarge_->isChecked()); }

// The counts are read on the first show only. shown_ is set before FormShow because ApplyLayout
// checks it to decide whether to centre the dialog.
void TfmUage::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TfmUage::FormShow() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  table_ = BuildUageTable(Vlm().CurYear);
  lbTousu_->setText(ToQString(UageTotalText(table_)));
  const std::array<std::string, 5> texts = UageMasterTexts();
  for (int i = 0; i < 5; ++i) masters_[i]->setText(ToQString(texts[i]));
  // Row 0 of table_ holds the headers, which go to the grid's header, so grid row r shows table
  // row r + 1.
  const int rows = static_cast<int>(table_.rows.size()) - 1;
  dgUage_->setRowCount(std::max(0, rows));
  for (int c = 0; c < kUageColumns; ++c) {
    dgUage_->setHorizontalHeaderItem(c, new QTableWidgetItem(ToQString(table_.rows[0][c])));
    // Each cell gets its item here, owned by the grid from then on; ShowCells uses the items
    // without a null check and relies on this.
    for (int r = 0; r < rows; ++r) dgUage_->setItem(r, c, new QTableWidgetItem);
  }
  // The texts must be in the cells before ApplyLayout, which measures them for the column widths.
  ShowCells();
  // The labels' new texts take their room before the width is measured.
  layout()->activate();
  ApplyLayout();
  layout()->activate();
  QApplication::restoreOverrideCursor();
}

// Rewrites text and background of the existing items from table_. Column widths are not measured
// again here, so they stay as the last ApplyLayout left them when the mode changes.
void TfmUage::ShowCells() {
  const bool share = spbShare_->isChecked();
  const Color grid = static_cast<Color>(Vlm().MainWindow.BackColor);
  for (int r = 0; r < dgUage_->rowCount(); ++r) {
    for (int c = 0; c < kUageColumns; ++c) {
      QTableWidgetItem* item = dgUage_->item(r, c);
      item->setText(ToQString(UageCellText(table_, r + 1, c, share)));
      item->setBackground(ToQColor(UageCellColor(c, grid)));
    }
  }
}

// Sets fonts, column widths and the dialog's size, and can be run again at each change of the
// switch. Before the first show the grid has no rows, so that run works with the minimum widths.
void TfmUage::ApplyLayout() {
  TVLM& v = Vlm();
  EnlargeWidget(this, baseFont_, ckbLarge_->isChecked(), &percent_);
  QPalette palette = dgUage_->palette();
  palette.setColor(QPalette::Base, ToQColor(static_cast<Color>(v.MainWindow.BackColor)));
  dgUage_->setPalette(palette);
  // The grid's font is set after EnlargeWidget, so the table keeps its own size while the rest of
  // the dialog grows.
  QFont f = dgUage_->font();
  f.setPointSize(v.GridFontSize(1));
  dgUage_->setFont(f);
  dgUage_->horizontalHeader()->setFont(f);
  const int unit = v.GridFontSize(0);
  // The units are a minimum: the grid's font may draw the full-width "年産"
  // or "頭" wider than two units, so each column also fits its widest text.
  const QFontMetrics metrics(f);
  // Qt's item views leave the focus margin plus one pixel on both sides of a text. With a margin
  // of 2 the padding is 2 * 3 + 6 = 12 pixels.
  const int pad =
      2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, dgUage_) + 1) + 6;
  int w = 0;
  for (int c = 0; c < kUageColumns; ++c) {
    // With a unit of 10, a column of 10 units is at least 106 pixels wide.
    int width = unit * kUageColumnUnits[c] + 6;
    if (const QTableWidgetItem* header = dgUage_->horizontalHeaderItem(c)) {
      width = std::max(width, metrics.horizontalAdvance(header->text()) + pad);
    }
    for (int r = 0; r < dgUage_->rowCount(); ++r) {
      if (const QTableWidgetItem* item = dgUage_->item(r, c)) {
        width = std::max(width, metrics.horizontalAdvance(item->text()) + pad);
      }
    }
    dgUage_->setColumnWidth(c, width);
    w += width + 1;
  }
  // The style's own minimum could otherwise hold the rows higher than the size asked for next; a
  // unit of 10 asks for 22 pixels.
  dgUage_->verticalHeader()->setMinimumSectionSize(1);
  dgUage_->verticalHeader()->setDefaultSectionSize(unit * 2 + 2);
  const QMargins margins = layout()->contentsMargins();
  int percent = percent_;
  // The top total and the owner label stand for the widest texts. They compete with the table and
  // the top row of buttons, and the largest of the three widths becomes the client width.
  const int labels =
      std::max(lbTousu_->sizeHint().width(), masters_[kUageMasterOwner]->sizeHint().width());
  const int client = std::max(
      {w + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 7 + 2 * dgUage_->frameWidth(),
       ScaleByPercent(labels + 20, percent),
       // the top row's buttons beside the total
       layout()->itemAt(0)->minimumSize().width()});
  const int mainHeight = v.shellWindow().Frame().clientHeight;
  // Three quarters of the main window's client height: 800 gives 600. If that height is not known
  // yet and comes out as 0, 600 is used.
  const int height = static_cast<int>(std::lround(mainHeight * 0.75));
  const int width = client + margins.left() + margins.right();
  // Once shown, each new layout also centres the dialog again; before that only the size is set.
  if (shown_) {
    CenterOnMainMonitor(this, width, height > 0 ? height : 600, false);
  } else {
    resize(width, height > 0 ? height : 600);
  }
}

void RunUage(const OpenContext& ctx) {
  // The cast is unchecked, so ctx.owner has to be a QWidget or null. exec() returns when the
  // dialog is closed, which is why it can live on the stack.
  TfmUage dialog(static_cast<QWidget*>(ctx.owner));
  dialog.exec();
}

void RegisterUageScreens(ScreenRegistry& registry) {
  registry.Set<ShowUageReq>([](const ShowUageReq&, const OpenContext& ctx) {
    RunUage(ctx);
    return true;
  });
  // TVLM.mmUageClick: the menu panel comes back when no window is open.
  const auto run = [](const OpenContext& ctx) {
    // The dialog is modal, so the next line runs after it has closed and can bring the panel back.
    RunUage(ctx);
    Vlm().ShowMenuPanelIfIdle();
  };
  const std::string& menu = SJ(u8"ファイル(&F)");
  // Both entries share the name mmUage and the same action; the numbers 0 and 1 tell them apart.
  Commands().Add({"mmUage", 0, menu, SJ(u8"世代別登録頭数等一覧"), false, false, run});
  Commands().Add({"mmUage", 1, menu, SJ(u8"世代別登録頭数一覧"), false, false, run,
                  SJ(u8"種牡馬/馬主/生産者一覧等")});
}

}  // namespace zelq
