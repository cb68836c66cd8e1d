/*
 * Lets the user edit a FumaConditions owned by the caller, in a dialog run modally. The
 * constructor builds the widgets and marks the conditions as cancelled, showEvent copies the
 * conditions into the widgets, and btnOkClick copies them back and clears the mark. Every other
 * way of closing leaves the mark set, so the caller has to look at Cancelled and not at a dialog
 * result. The name history and the enlarge switch live in Vlm(): they are read on construction and
 * written back by the destructor, however the dialog was closed.
 */
#include "screens/pedigree/offspring/ui/dsnk_fuma_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/monitor_placement_qt.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

namespace {

constexpr int kFumaScreenNo = 33;  // its "拡大" switch: app/enlarge_switches.h

QPushButton* FumaButton(QWidget* parent, const char* name, const char8_t* caption) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  // Qt makes push buttons in a dialog auto-default, so a focused one would take over the Enter
  // key. Switched off, Enter in the input fields stays with "検索実行".
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Keeps a reference to the conditions, which therefore must outlive the dialog.
TfmFuma::TfmFuma(QWidget* parent, FumaConditions& conditions) : QDialog(parent), c_(conditions) {
  setObjectName(QStringLiteral("fmFuma"));
  setWindowTitle(Q(u8"未登録馬名検索"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // Taken before any enlarging. EnlargeWidget gets this same base size on each call, so switching
  // back and forth does not start from an already enlarged font.
  baseFont_ = font().pointSizeF();
  // Set at the start so that closing by Esc or the title bar, which runs neither button handler,
  // counts as cancelled.
  c_.Cancelled = true;

  auto* label1 = new QLabel(Q(u8"未登録馬(地方馬)を含めた馬名検索"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  auto* panel1 = new QWidget(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  auto* grid = new QGridLayout(panel1);
  auto* label3 = new QLabel(Q(u8"馬名(２文字以上)"), panel1);
  label3->setObjectName(QStringLiteral("Label3"));
  cbxBamei_ = new QComboBox(panel1);
  cbxBamei_->setObjectName(QStringLiteral("cbxBamei"));
  cbxBamei_->setEditable(true);
  cbxBamei_->setMaxVisibleItems(16);
  cbxBamei_->setToolTip(Q(u8"馬名を入力して下さい(カタカナのみ)"));
  for (const std::string& s : Vlm().BameiHistory.items) cbxBamei_->addItem(ToQString(s));
  grid->addWidget(label3, 0, 0);
  grid->addWidget(cbxBamei_, 0, 1, 1, 5);

  auto* label2 = new QLabel(Q(u8"年齢範囲"), panel1);
  label2->setObjectName(QStringLiteral("Label2"));
  const auto spin = [&](const char* name) {
    auto* s = new QSpinBox(panel1);
    s->setObjectName(QString::fromLatin1(name));
    // A first range only; showEvent lowers or raises the maximum to FumaAgeMax().
    s->setRange(0, 99);
    return s;
  };
  seAgeL_ = spin("seAgeL");
  seAgeH_ = spin("seAgeH");
  lbAgeLow_ = NamedLabel(panel1, "lbAgeLow");
  // The year here only fills the label until showEvent calls ShowAgeLabels.
  lbAgeLow_->setText(Q(u8"歳 (2000年産)～"));
  lbAgeHigh_ = NamedLabel(panel1, "lbAgeHigh");
  lbAgeHigh_->setText(Q(u8"歳 (2000年産)"));
  auto* ages = new QHBoxLayout;
  ages->addWidget(seAgeL_);
  ages->addWidget(lbAgeLow_);
  ages->addWidget(seAgeH_);
  ages->addWidget(lbAgeHigh_);
  QToolButton* single = NamedToolButton(panel1, "spbRange1", u8"単一");
  QToolButton* all = NamedToolButton(panel1, "spbRangeAll", u8"全");
  ages->addWidget(single);
  ages->addWidget(all);
  const char* ageNames[3] = {"spbOnlyAge1", "SpeedButton2", "SpeedButton3"};
  const char8_t* ageCaptions[3] = {u8"1歳", u8"2歳", u8"3歳"};
  // The tag is the age itself and is captured by value; the name and the caption are found at tag
  // - 1.
  for (int tag = 1; tag <= 3; ++tag) {
    QToolButton* b = NamedToolButton(panel1, ageNames[tag - 1], ageCaptions[tag - 1]);
    ages->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, tag] { spbOnlyAge1Click(tag); });
  }
  grid->addWidget(label2, 1, 0);
  grid->addLayout(ages, 1, 1, 1, 5);

  auto* kinds = new QGroupBox(Q(u8"一致"), panel1);
  kinds->setObjectName(QStringLiteral("rgBameiType"));
  auto* kindRow = new QHBoxLayout(kinds);
  rgBameiType_ = new QButtonGroup(this);
  // The ids 0, 1 and 2 follow the order of the captions and are stored as MatchKind, so reordering
  // the captions would change the meaning of stored conditions.
  int k = 0;
  for (const char8_t* caption : {u8"先頭", u8"完全", u8"部分"}) {
    auto* r = new QRadioButton(Q(caption), kinds);
    r->setObjectName(QStringLiteral("rgBameiType%1").arg(k));
    rgBameiType_->addButton(r, k++);
    kindRow->addWidget(r);
  }
  grid->addWidget(kinds, 2, 0, 1, 6);

  auto* label4 = new QLabel(Q(u8"馬名の意味由来"), panel1);
  label4->setObjectName(QStringLiteral("Label4"));
  edYurai_ = new QLineEdit(panel1);
  edYurai_->setObjectName(QStringLiteral("edYurai"));
  auto* label5 = new QLabel(Q(u8"を含む"), panel1);
  label5->setObjectName(QStringLiteral("Label5"));
  grid->addWidget(label4, 3, 0);
  grid->addWidget(edYurai_, 3, 1, 1, 4);
  grid->addWidget(label5, 3, 5);
  auto* label7 = new QLabel(Q(u8"データ更新日"), panel1);
  label7->setObjectName(QStringLiteral("Label7"));
  label7->setToolTip(Q(u8"馬名の意味由来データの登録・更新日"));
  cbxUpdateDate_ = new QComboBox(panel1);
  cbxUpdateDate_->setObjectName(QStringLiteral("cbxUpdateDate"));
  // Added in period order, so the index of an entry is the PeriodIndex that btnOkClick stores.
  for (int p = 0; p < kFumaPeriods; ++p) cbxUpdateDate_->addItem(ToQString(FumaPeriodName(p)));
  grid->addWidget(label7, 4, 0);
  grid->addWidget(cbxUpdateDate_, 4, 1, 1, 2);

  auto* panel2 = new QWidget(this);
  panel2->setObjectName(QStringLiteral("Panel2"));
  panel2->setAutoFillBackground(true);
  // The note panel borrows the tooltip colours. They show only because autoFillBackground is on; a
  // plain child widget does not paint its background otherwise.
  QPalette info = panel2->palette();
  info.setColor(QPalette::Window, info.color(QPalette::ToolTipBase));
  info.setColor(QPalette::WindowText, info.color(QPalette::ToolTipText));
  panel2->setPalette(info);
  auto* notes = new QVBoxLayout(panel2);
  auto* label6 =
      new QLabel(Q(u8"馬名の意味由来データから検索しますので、検索するためにはデータが登録されて"
                   u8"いる必要があります．また、旧名で検索される可能性もあります．"),
                 panel2);
  label6->setObjectName(QStringLiteral("Label6"));
  label6->setWordWrap(true);
  lbAgeRange_ = NamedLabel(panel2, "lbAgeRange");
  lbAgeRange_->setText(Q(u8"2000年産以降のみ"));
  notes->addWidget(label6);
  notes->addWidget(lbAgeRange_);

  ckbLarge_ = new QCheckBox(Q(u8"拡大"), this);
  ckbLarge_->setObjectName(QStringLiteral("ckbLarge"));
  QPushButton* ok = FumaButton(this, "btnOk", u8"検索実行");
  ok->setDefault(true);
  QPushButton* cancel = FumaButton(this, "btnCancel", u8"キャンセル");
  QPushButton* help = FumaButton(this, "btnHelp", u8"ヘルプ(&H)");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ckbLarge_);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label1);
  layout->addWidget(panel1);
  layout->addWidget(panel2);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(cancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  connect(help, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
  connect(single, &QToolButton::clicked, this, [this] { spbRange1Click(); });
  connect(all, &QToolButton::clicked, this, [this] { spbRangeAllClick(); });
  // valueChanged also fires for setValue, so the range and age buttons need not refresh the labels
  // themselves.
  connect(seAgeL_, &QSpinBox::valueChanged, this, [this] { ShowAgeLabels(); });
  connect(seAgeH_, &QSpinBox::valueChanged, this, [this] { ShowAgeLabels(); });
  // Checked before toggled is connected, so restoring the switch does not enlarge a dialog that is
  // still being built; showEvent does that later.
  ckbLarge_->setChecked(EnlargeSwitchOn(Vlm(), kFumaScreenNo));
  connect(ckbLarge_, &QCheckBox::toggled, this, [this](bool on) { ckbLargeClick(on); });
  cbxBamei_->setFocus();
}

// The widgets can still be read here, since Qt deletes the children only after this body has run.
// A name typed before cancelling goes through the same steps as a searched one.
TfmFuma::~TfmFuma() {
  TVLM& v = Vlm();
  SetEnlargeSwitch(v, kFumaScreenNo, ckbLarge_->isChecked());
  ComboMruPush(cbxBamei_, TrimBlanks(FromQString(cbxBamei_->currentText())));
  // The history is replaced by the entries of the box in their order, the entered name included,
  // and then trimmed.
  v.BameiHistory.items.clear();
  for (int i = 0; i < cbxBamei_->count(); ++i) {
    v.BameiHistory.items.push_back(FromQString(cbxBamei_->itemText(i)));
  }
  v.BameiHistory.Trim();
}

void TfmFuma::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The ages are clamped in the conditions themselves before the boxes take them over.
  ClampFumaAges(c_);
  const int m = FumaAgeMax();
  // The maxima come first, because a spin box forces any value it is given into its current range.
  seAgeL_->setMaximum(m);
  seAgeH_->setMaximum(m);
  seAgeL_->setValue(c_.AgeLow);
  seAgeH_->setValue(c_.AgeHigh);
  cbxBamei_->setEditText(ToQString(c_.NameText));
  edYurai_->setText(ToQString(c_.MeaningText));
  // A MatchKind without a button yields null and leaves the choice as it is.
  if (QAbstractButton* b = rgBameiType_->button(c_.MatchKind)) b->setChecked(true);
  cbxUpdateDate_->setCurrentIndex(std::clamp(c_.PeriodIndex, 0, kFumaPeriods - 1));
  lbAgeRange_->setText(ToQString(FumaAgeRangeText()));
  // Called directly because valueChanged fires only on a change: an age of 0 put into a new box
  // that already stands at 0 sends nothing, and its label would keep the constructor's text.
  ShowAgeLabels();
  if (ckbLarge_->isChecked()) EnlargeWidget(this, baseFont_, true, &percent_);
  // Last, since enlarging may change the width and height used for centring.
  CenterOnMainMonitor(this, width(), height(), false);
}

void TfmFuma::ShowAgeLabels() {
  lbAgeLow_->setText(ToQString(FumaAgeLowLabel(seAgeL_->value())));
  lbAgeHigh_->setText(ToQString(FumaAgeHighLabel(seAgeH_->value())));
}

void TfmFuma::btnOkClick() {
  c_.Cancelled = false;
  c_.AgeLow = seAgeL_->value();
  c_.AgeHigh = seAgeH_->value();
  c_.NameText = std::string(TrimBlanks(FromQString(cbxBamei_->currentText())));
  c_.MeaningText = std::string(TrimBlanks(FromQString(edYurai_->text())));
  // checkedId is -1 with nothing chosen, which becomes 0, "先頭"; an empty period choice likewise
  // becomes period 0.
  c_.MatchKind = std::max(0, rgBameiType_->checkedId());
  c_.PeriodIndex = std::max(0, cbxUpdateDate_->currentIndex());
  accept();
}

void TfmFuma::btnCancelClick() {
  c_.Cancelled = true;
  reject();
}

// The upper age takes the value of the lower: 3 to 7 becomes 3 to 3.
void TfmFuma::spbRange1Click() { seAgeH_->setValue(seAgeL_->value()); }

void TfmFuma::spbRangeAllClick() {
  seAgeH_->setValue(FumaAgeMax());
  seAgeL_->setValue(0);
}

void TfmFuma::spbOnlyAge1Click(int age) {
  seAgeL_->setValue(age);
  seAgeH_->setValue(age);
}

void TfmFuma::ckbLargeClick(bool on) { EnlargeWidget(this, baseFont_, on, &percent_); }

// F1 is handled here; the rest goes to QDialog, which closes on Esc and presses the default button
// on Enter.
void TfmFuma::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowHelpFor(this);
    return;
  }
  QDialog::keyPressEvent(event);
}

// Each call builds a new dialog on the stack and destroys it before returning, so the name history
// is already stored when the caller reads the conditions. The parent is held as a bare pointer and
// must still exist at each call.
FumaDialog FumaDialogOver(QWidget* parent) {
  return [parent](FumaConditions& c) {
    TfmFuma d(parent, c);
    d.exec();
  };
}

}  // namespace zelq
