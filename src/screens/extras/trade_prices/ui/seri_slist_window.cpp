// The sale picker's dialog.
#include "screens/extras/trade_prices/ui/seri_slist_window.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/messages.h"
#include "foundation/run_texts.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/cancel_key.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/monitor_placement_qt.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/extras/trade_prices/seri_sale_list.h"

namespace zelq {
namespace {

constexpr int kSListHelpContext = 25901;

QPushButton* SListButton(QWidget* parent, const char* name, const char8_t* text) {
  auto* b = new QPushButton(Q(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  // Qt makes buttons in a dialog auto-default, which lets Enter press one of them; with that off,
  // Enter reaches keyPressEvent.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfmSList::TfmSList(int year, bool enlarge, QWidget* parent)
    : QDialog(parent), requested_(year), enlarge_(enlarge) {
  setObjectName(QStringLiteral("fmSERL"));
  setWindowTitle(Q(u8"取引市場選択"));
  SetHelpContext(this, kSListHelpContext);
  resize(530, 485);
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu(Q(u8"ﾌｧｲﾙ(&F)"));
  QAction* back = file->addAction(Q(u8"前年を一覧"));
  back->setObjectName(QStringLiteral("mmBackYear"));
  back->setShortcut(Qt::Key_F9);
  QAction* next = file->addAction(Q(u8"翌年を一覧"));
  next->setObjectName(QStringLiteral("mmNextYear"));
  next->setShortcut(Qt::Key_F10);
  QAction* close = file->addAction(Q(u8"閉じる(&X)"));
  close->setObjectName(QStringLiteral("mmClose"));
  close->setShortcut(Qt::Key_F12);
  QMenu* tools = bar->addMenu(Q(u8"ツール(&T)"));
  QAction* make = tools->addAction(Q(u8"取引市場リストを再生成する"));
  make->setObjectName(QStringLiteral("mmMakeList"));
  layout->setMenuBar(bar);

  auto* years = new QHBoxLayout;
  years->addWidget(new QLabel(Q(u8"開催年"), this));
  cbxYear_ = new QComboBox(this);
  cbxYear_->setObjectName(QStringLiteral("cbxYear"));
  cbxYear_->setMaxVisibleItems(32);
  // The combo is filled before its signal is connected, so adding the years does not run FillList.
  for (const std::string& y : SaleYearItems(Vlm().CurYear)) cbxYear_->addItem(ToQString(y));
  years->addWidget(cbxYear_);
  QPushButton* backButton = SListButton(this, "spbBackYearSale", u8"前年");
  QPushButton* nextButton = SListButton(this, "spbNextYearSale", u8"翌年");
  years->addWidget(backButton);
  years->addWidget(nextButton);
  years->addStretch(1);
  layout->addLayout(years);

  stack_ = new QStackedWidget(this);
  lbxSList_ = new QListWidget(stack_);
  lbxSList_->setObjectName(QStringLiteral("lbxSList"));
  QPalette p = lbxSList_->palette();
  p.setColor(QPalette::Base, ToQColor(GridBgColor(false)));
  lbxSList_->setPalette(p);
  none_ = new QLabel(Q(u8"該当するデータがありません"), stack_);
  none_->setAlignment(Qt::AlignCenter);
  stack_->addWidget(lbxSList_);
  stack_->addWidget(none_);
  layout->addWidget(stack_, 1);

  auto* buttons = new QHBoxLayout;
  QPushButton* ok = SListButton(this, "spbOk", u8"OK");
  QPushButton* cancel = SListButton(this, "spbCancel", u8"ｷｬﾝｾﾙ");
  QPushButton* help = SListButton(this, "spbHelp", u8"ﾍﾙﾌﾟ(&H)");
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  layout->addLayout(buttons);

  connect(back, &QAction::triggered, this, [this] { mmBackYearClick(); });
  connect(next, &QAction::triggered, this, [this] { mmNextYearClick(); });
  connect(backButton, &QPushButton::clicked, this, [this] { mmBackYearClick(); });
  connect(nextButton, &QPushButton::clicked, this, [this] { mmNextYearClick(); });
  // The menu's close item has no action of its own: it closes as Cancel does.
  connect(close, &QAction::triggered, this, [this] { spbCancelClick(); });
  connect(make, &QAction::triggered, this, [this] { mmMakeListClick(); });
  connect(cbxYear_, &QComboBox::currentIndexChanged, this, [this] { FillList(); });
  connect(ok, &QPushButton::clicked, this, [this] { spbOkClick(); });
  connect(cancel, &QPushButton::clicked, this, [this] { spbCancelClick(); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kSListHelpContext); });
  connect(lbxSList_, &QListWidget::itemDoubleClicked, this, [this] { spbOkClick(); });
}

// Each showing starts afresh: the requested year is selected, an earlier result is dropped and the
// list is read again. A requested year of 0, or one the combo lacks, leaves the combo as it
// stands.
void TfmSList::showEvent(QShowEvent* event) {
  const int percent = enlarge_ ? GetLargeScalePercent() : 100;
  // The font is set only when the percentage differs from the one last applied.
  if (percent != scale_) {
    setFont(ScaledApplicationFont(percent));
    scale_ = percent;
  }
  // Padded to four digits to match the "%4.4d" that SaleYearItems writes.
  const QString year = QString::number(requested_).rightJustified(4, QLatin1Char('0'));
  for (int i = 0; requested_ > 0 && i < cbxYear_->count(); ++i) {
    if (cbxYear_->itemText(i).left(4) == year) {
      // Blocked because FillList is called once below whatever the year; the signal would read the
      // file a second time.
      const QSignalBlocker block(cbxYear_);
      cbxYear_->setCurrentIndex(i);
      break;
    }
  }
  result_.clear();
  FillList();
  CenterOnMainMonitor(this, width(), height(), false);
  if (lbxSList_->count() > 0) {
    // Lines are sorted by date, so the last row is the latest sale of the year.
    lbxSList_->setCurrentRow(lbxSList_->count() - 1);
    lbxSList_->setFocus();
  }
  QDialog::showEvent(event);
}

// The file is read again at every call, which is how a rebuilt list comes into view. Items hold
// indexes into `lines_`, so the two must always be refilled together.
void TfmSList::FillList() {
  const int year = cbxYear_->currentText().left(4).toInt();
  lines_ = LoadSaleLines();
  lbxSList_->clear();
  // The label stands for a list with no lines at all; a year without sales shows an empty list
  // widget instead.
  if (lines_.empty()) {
    stack_->setCurrentWidget(none_);
    return;
  }
  for (const SaleListItem& item : SaleItemsOfYear(lines_, year)) {
    // Passing the list widget as parent both appends the item and hands over its ownership.
    auto* it = new QListWidgetItem(ToQString(item.text), lbxSList_);
    it->setData(Qt::UserRole, item.line);
  }
  stack_->setCurrentWidget(lbxSList_);
}

void TfmSList::mmBackYearClick() {
  // Years run downwards in the combo, so the year before is one index further on. The index change
  // itself fires FillList.
  if (cbxYear_->currentIndex() < cbxYear_->count() - 1)
    cbxYear_->setCurrentIndex(cbxYear_->currentIndex() + 1);
}

void TfmSList::mmNextYearClick() {
  if (cbxYear_->currentIndex() > 0) cbxYear_->setCurrentIndex(cbxYear_->currentIndex() - 1);
}

void TfmSList::spbOkClick() {
  QListWidgetItem* item = lbxSList_->currentItem();
  // A current item may exist without being selected, so both are tested, as is whether the list is
  // the page in view.
  if (item == nullptr || !item->isSelected() || stack_->currentWidget() != lbxSList_) {
    Vlm().messenger().Show(SJ(u8"開催が選択されていません"));
    return;
  }
  const int line = item->data(Qt::UserRole).toInt();
  if (line < 0 || line >= static_cast<int>(lines_.size())) return;
  // The full line is stored, not the item's text, because the caller cuts the market code and
  // names out of it by position.
  result_ = lines_[static_cast<size_t>(line)];
  accept();
}

// Empties the result, which is how the caller tells a cancel from a choice.
void TfmSList::spbCancelClick() {
  result_.clear();
  reject();
}

void TfmSList::mmMakeListClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool made = RebuildSaleList(Vlm().CurYear);
  QApplication::restoreOverrideCursor();
  // After a failed rebuild the items in view stay as they are.
  if (made) FillList();
}

void TfmSList::keyPressEvent(QKeyEvent* event) {
  // Cancel keys go through the same handler as the button, so the result is emptied as well.
  if (IsCancelKey(event)) {
    spbCancelClick();
    return;
  }
  // Enter chooses a sale only while the list has the focus; elsewhere the key goes on to QDialog.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && lbxSList_->hasFocus()) {
    spbOkClick();
    return;
  }
  QDialog::keyPressEvent(event);
}

std::string RunSaleListPicker(int year, bool enlarge, QWidget* owner) {
  TfmSList picker(year, enlarge, owner);
  // exec returns once the dialog is accepted or rejected. The result is copied out before the
  // local picker is destroyed.
  picker.exec();
  return picker.result();
}

}  // namespace zelq
