/*
 * Shows the young sires in a modal dialog and hands back one breeding number. The constructor
 * makes the widgets and takes over the kept options, the first show fills items_ through
 * BuildList, and ShowItems copies items_ into the list widget row by row. Row n of the widget is
 * therefore items_[n], which btnOKClick relies on. A change of order or a rebuild replaces items_,
 * while a change of colouring only shows them again. The destructor writes the options back, and
 * RunSelKt wraps the whole for the registered request and the names dialog.
 */
#include "screens/pedigree/sire_picker/ui/sel_kt_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "app/ui/help_key.h"
#include "foundation/blank_text.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/cancel_key.h"
#include "foundation/ui/monitor_placement_qt.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/simple_input_dialogs.h"

namespace zelq {
namespace {

constexpr int kColorRole = Qt::UserRole + 1;
constexpr int kNumberRole = Qt::UserRole + 2;
constexpr int kItemFontPixels = 12;  // fits the item height of 16

// The items as the original's owner-drawn list box paints them: the item's
// colour, the text in black from the top left, the current item framed in
// maroon.
class SelKtDelegate : public QStyledItemDelegate {
 public:
  // The percent is taken by pointer because ckbLargeClick changes it after the delegate is made;
  // sizeHint then sees the new value without being told.
  SelKtDelegate(QObject* parent, const int* percent) : QStyledItemDelegate(parent), percent_(percent) {}

  // The base paint is not called, so no selection highlight is drawn and the maroon frame is the
  // only sign of the current row.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    p->save();
    p->fillRect(option.rect, index.data(kColorRole).value<QColor>());
    p->setPen(Qt::black);
    p->setFont(option.font);
    p->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop, index.data().toString());
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (view != nullptr && view->currentIndex() == index) {
      p->setPen(QColor(128, 0, 0));
      p->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    p->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    int percent = *percent_;
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setHeight(ScaleByPercent(kSelKtItemHeight, percent));
    return s;
  }

 private:
  const int* percent_;
};

QPushButton* SelKtButton(QWidget* owner, const char* name, const char8_t* caption) {
  auto* b = new QPushButton(Q(caption), owner);
  b->setObjectName(QString::fromLatin1(name));
  // Push buttons in a QDialog are auto-default, and Enter would then press the one with the focus;
  // with this off it goes to the default button, OK.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfmSelKt::TfmSelKt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmSelKt"));
  setWindowTitle(Q(u8"種牡馬選択"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  SetHelpContext(this, kSelKtHelpContext);
  // The unscaled size, kept so that each switch of the enlargement starts from it and not from an
  // already scaled font.
  baseFont_ = font().pointSizeF();

  lbxSelKt_ = new QListWidget(this);
  lbxSelKt_->setObjectName(QStringLiteral("lbxSelKt"));
  lbxSelKt_->setItemDelegate(new SelKtDelegate(lbxSelKt_, &percent_));
  lbxSelKt_->setUniformItemSizes(true);
  QFont itemFont = MapFont(SJ(u8"ＭＳ ゴシック"), 9);
  itemFont.setPixelSize(kItemFontPixels);
  lbxSelKt_->setFont(itemFont);
  QPalette grid = lbxSelKt_->palette();
  grid.setColor(QPalette::Base, ToQColor(static_cast<Color>(Vlm().MainWindow.BackColor)));
  lbxSelKt_->setPalette(grid);
  lbxSelKt_->installEventFilter(this);
  building_ = new QLabel(Q(u8"現役種牡馬リスト作成中です"), this);
  building_->setObjectName(QStringLiteral("lbBuilding"));
  building_->setAlignment(Qt::AlignCenter);
  plList_ = new QStackedWidget(this);
  plList_->setObjectName(QStringLiteral("plList"));
  plList_->addWidget(building_);
  plList_->addWidget(lbxSelKt_);

  auto* sortBox = new QGroupBox(this);
  sortBox->setObjectName(QStringLiteral("rgSort"));
  auto* sortGrid = new QGridLayout(sortBox);
  rgSort_ = new QButtonGroup(this);
  int i = 0;
  for (const char8_t* caption : {u8"合計数順", u8"名前順", u8"２歳数順", u8"３歳数順"}) {
    auto* r = new QRadioButton(Q(caption), sortBox);
    r->setObjectName(QStringLiteral("rgSort%1").arg(i));
    // The button ids are the SelKtOrder values, so the captions must stay in the order of that
    // enum; checkedId goes straight to BuildSelKtList.
    rgSort_->addButton(r, i);
    sortGrid->addWidget(r, i / 2, i % 2);
    ++i;
  }
  cbCheckKetto_ = new QCheckBox(Q(u8"チェック種牡馬で色分けする"), this);
  cbCheckKetto_->setObjectName(QStringLiteral("cbCheckKetto"));
  QPushButton* restruct = SelKtButton(this, "spbRestruct", u8"リスト再構築");

  auto* note = new QLabel(Q(u8"ここでの産駒数は、リスト作成時の２～５歳(２歳/３歳)の登録馬の合計です"), this);
  note->setObjectName(QStringLiteral("lbNote"));
  note->setWordWrap(true);
  note->setAutoFillBackground(true);
  QPalette info = note->palette();
  info.setColor(QPalette::Window, info.color(QPalette::ToolTipBase));
  info.setColor(QPalette::WindowText, info.color(QPalette::ToolTipText));
  note->setPalette(info);

  ckbLarge_ = new QCheckBox(Q(u8"拡大"), this);
  ckbLarge_->setObjectName(QStringLiteral("ckbLarge"));
  QPushButton* ok = SelKtButton(this, "btnOK", u8"OK");
  ok->setDefault(true);
  QPushButton* cancel = SelKtButton(this, "btnCancel", u8"キャンセル");
  QPushButton* help = SelKtButton(this, "btnHelp", u8"ヘルプ");

  auto* options = new QVBoxLayout;
  options->addWidget(cbCheckKetto_);
  options->addWidget(restruct);
  auto* top = new QHBoxLayout;
  top->addWidget(sortBox, 1);
  top->addLayout(options);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ckbLarge_);
  buttons->addStretch(1);
  for (QPushButton* b : {ok, cancel, help}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(plList_, 1);
  layout->addWidget(note);
  layout->addLayout(buttons);

  // FormCreate: the main form's options.
  SelKtState& o = SelKtOptions();
  // Set before its signal is connected, so that ShowItems does not run while the dialog is still
  // being made.
  cbCheckKetto_->setChecked(o.SelKtColorByCheck);
  // An index outside 0 to 3 falls back to the order by total; button() would return null for it
  // and the next line would fail.
  const int order = o.SelKtSortIndex >= 0 && o.SelKtSortIndex <= kSelKtByAge3 ? o.SelKtSortIndex : kSelKtByTotal;
  rgSort_->button(order)->setChecked(true);
  connect(ckbLarge_, &QCheckBox::toggled, this, &TfmSelKt::ckbLargeClick);
  // This one is set after its connect: a kept enlargement must run ckbLargeClick, so that percent_
  // is right when showEvent takes the window size from it.
  ckbLarge_->setChecked(o.SelKtLarge != 0);

  connect(rgSort_, &QButtonGroup::idClicked, this, [this] { BuildList(); });
  connect(cbCheckKetto_, &QCheckBox::toggled, this, [this] { ShowItems(); });
  connect(restruct, &QPushButton::clicked, this, &TfmSelKt::spbRestructClick);
  connect(ok, &QPushButton::clicked, this, &TfmSelKt::btnOKClick);
  connect(lbxSelKt_, &QListWidget::itemDoubleClicked, this, &TfmSelKt::btnOKClick);
  connect(cancel, &QPushButton::clicked, this, &TfmSelKt::btnCancelClick);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kSelKtHelpContext); });
  plList_->setCurrentWidget(building_);
}

// The child widgets still exist here, as Qt deletes them in the base destructor, so FormDestroy
// can read their states. This happens after a cancel as well.
TfmSelKt::~TfmSelKt() { FormDestroy(); }

QPushButton* TfmSelKt::button(const char* name) const { return findChild<QPushButton*>(QString::fromLatin1(name)); }

void TfmSelKt::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  int percent = percent_;
  CenterOnMainMonitor(this, ScaleByPercent(kSelKtWidth, percent), ScaleByPercent(kSelKtHeight, percent), false);
  BuildList();
  // The layout may have given the window another size than the one asked for, so it is centred
  // again by its real size.
  CenterOnMainMonitor(this, width(), height(), false);
}

void TfmSelKt::BuildList() {
  // Clearing first also drops the current row, so ShowItems finds none to restore: the old row
  // number could mean another sire in the new order.
  lbxSelKt_->clear();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  items_ = BuildSelKtList(rgSort_->checkedId());
  QApplication::restoreOverrideCursor();
  ShowItems();
}

void TfmSelKt::ShowItems() {
  // Read before clear(), which resets it; when only the colouring changes, the same row then
  // becomes current again.
  const int row = lbxSelKt_->currentRow();
  lbxSelKt_->clear();
  const bool byCheck = cbCheckKetto_->isChecked();
  for (const SelKtItem& s : items_) {
    auto* item = new QListWidgetItem(ToQString(SelKtShownText(s)), lbxSelKt_);
    item->setData(kColorRole, ToQColor(SelKtItemColor(s, byCheck)));
    item->setData(kNumberRole, s.number);
  }
  if (row >= 0 && row < lbxSelKt_->count()) lbxSelKt_->setCurrentRow(row);
  // With no item the panel behind the list says that the list is being made.
  plList_->setCurrentWidget(items_.empty() ? static_cast<QWidget*>(building_) : lbxSelKt_);
}

void TfmSelKt::spbRestructClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lbxSelKt_->clear();
  items_ = RebuildSelKtList(rgSort_->checkedId());
  QApplication::restoreOverrideCursor();
  ShowItems();
}

void TfmSelKt::btnOKClick() {
  const QList<QListWidgetItem*> selected = lbxSelKt_->selectedItems();
  // Without a selection -1 goes in and the first item's number comes out, so plain OK on a filled
  // list still picks a sire.
  result_ = SelKtChosen(items_, selected.isEmpty() ? -1 : lbxSelKt_->row(selected.front()));
  accept();
}

// Closing the window in another way leaves result_ at its initial -1, as only btnOKClick stores a
// chosen number.
void TfmSelKt::btnCancelClick() {
  result_ = -1;
  reject();
}

void TfmSelKt::ckbLargeClick(bool on) {
  const int to = on ? GetLargeScalePercent() : 100;
  if (to == percent_) return;
  QFont f = font();
  f.setPointSizeF(baseFont_ * to / 100.0);
  setFont(f);
  QFont itemFont = lbxSelKt_->font();
  itemFont.setPixelSize(kItemFontPixels * to / 100);
  lbxSelKt_->setFont(itemFont);
  // Must be set before doItemsLayout, which asks the delegate for row heights computed from it.
  percent_ = to;
  int percent = percent_;
  const int w = ScaleByPercent(kSelKtWidth, percent);
  const int h = ScaleByPercent(kSelKtHeight, percent);
  // The items take their new height.
  lbxSelKt_->doItemsLayout();
  resize(w, h);
  // In the constructor shown_ is still false and the centring is left to showEvent.
  if (shown_) CenterOnMainMonitor(this, w, h, false);
}

// True means the key is used up: eventFilter then keeps it from the list and keyPressEvent from
// QDialog.
bool TfmSelKt::FormKeyDown(QKeyEvent* event) {
  if (IsCancelKey(event)) {
    btnCancelClick();
    return true;
  }
  if (event->key() == Qt::Key_F1) {
    ShowHelpContext(kSelKtHelpContext);
    return true;
  }
  return false;
}

bool TfmSelKt::eventFilter(QObject* watched, QEvent* event) {
  // Key preview: the list's keys come to the form first.
  if (watched == lbxSelKt_ && event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfmSelKt::keyPressEvent(QKeyEvent* event) {
  if (!FormKeyDown(event)) QDialog::keyPressEvent(event);
}

void TfmSelKt::FormDestroy() {
  SelKtState& o = SelKtOptions();
  o.SelKtColorByCheck = cbCheckKetto_->isChecked();
  o.SelKtSortIndex = rgSort_->checkedId();
  o.SelKtLarge = ckbLarge_->isChecked() ? 1 : 0;
}

int RunSelKt(const OpenContext& ctx) {
  TfmSelKt picker(static_cast<QWidget*>(ctx.owner));
  picker.exec();
  // TfmSelKt::result() hides QDialog::result(), so this is the breeding number and not the accept
  // code.
  return picker.result();
}

void RegisterPedigreeScreens(ScreenRegistry& registry) {
  registry.Set<SelectSireReq>([](const SelectSireReq&, const OpenContext& ctx) { return SireChoice{RunSelKt(ctx)}; });
  // "名前の指定"'s "種牡馬リストから選択": the picked sire's name.
  SetNamesDialogSirePicker([](QWidget* parent) {
    const int sire = RunSelKt(OpenContext{Vlm().GeneralRoot, parent});
    // Both -1 and 0 give an empty name without asking the store.
    return sire > 0 ? std::string(TrimBlanks(Vlm().GetHanshokuName(sire, 1))) : std::string();
  });
  Commands().Add({"spbDlogKettoF", 0, SJ(u8"ファイル(&F)"), SJ(u8"種牡馬戦歴"), false, false,
                  [](const OpenContext& ctx) { SpbDlogKettoFClick(ctx); }});
}

}  // namespace zelq
