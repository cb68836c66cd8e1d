/*
 * Shows the jockey and trainer colour settings and edits the colours directly in the working copy,
 * model().work(). A colour change is written at once and then redrawn through ShowSelection or
 * PaintAffiliations, whereas the option controls held in bindings_ are exchanged with the working
 * copy only by LoadControls and StoreControls. model().vlm() supplies the "current" colours to go
 * back to and is asked whether a master option may change. The list rows carry no data of their
 * own: the delegate asks the page for text colours and backgrounds on each paint, so updating the
 * viewport is enough to show an edit.
 */
#include "settings/ui/setenv_kc_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "foundation/common_dialogs.h"
#include "foundation/cp932.h"
#include "foundation/text_trim.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "settings/setenv_output_pages.h"
#include "settings/ui/setenv_folder_widgets.h"
#include "settings/ui/setenv_output_pages.h"

namespace zelq {
namespace {

// kAffiliationControls, samples_ and kKCAffiliationDefaults are indexed with the same k, so a
// change of order here has to be made in all of them. The loops over three entries rely on
// kUnknown being last, since type rows and previews leave it out.
constexpr std::array<KCAffiliation, 4> kAffiliations = {KCAffiliation::kMiho, KCAffiliation::kRitto,
                                                        KCAffiliation::kOther, KCAffiliation::kUnknown};
// Per affiliation: sample, "色変更", reset button, its caption, sample text.
struct AffiliationControls {
  const char* sample;
  const char* change;
  const char* reset;
  const char* resetCaption;
  const char* text;
};
// Row k belongs to kAffiliations[k]. The digits in the control names do not follow the row index:
// the unknown affiliation is the last row although its button names end in 0.
constexpr std::array<AffiliationControls, 4> kAffiliationControls = {{
    {"sttMiho", "spbKCCSetColor1", "spbKCCColor1", "初期値:黒", "美浦所属"},
    {"sttRitto", "spbKCCSetColor2", "spbKCCColor2", "初期値:青", "栗東所属"},
    {"sttOther", "spbKCCSetColor3", "spbKCCColor3", "初期値:赤", "地方海外"},
    {"sttUnknown", "spbKCCSetColor0", "spbKCCColor0", "初期値:緑", "所属不明"},
}};

// Starts from the label's own palette so that the other colour roles stay as they are.
void PaintKCLabel(QLabel* label, int text, int back) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, ToQColor(static_cast<Color>(text)));
  p.setColor(QPalette::Window, ToQColor(static_cast<Color>(back)));
  label->setPalette(p);
}

QLabel* KCSampleLabel(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  // Without this the label would not paint the Window colour that PaintKCLabel sets, and only the
  // text colour would show.
  label->setAutoFillBackground(true);
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setMinimumWidth(90);
  return label;
}

// A type row: its colour, the arrow and number, and the three affiliation
// names in their colours at 2 + 99 pixels and 84 apart (scaled).
class KCTypeDelegate final : public QStyledItemDelegate {
 public:
  // The page is also the QObject parent and deletes the delegate, so page_ is a plain pointer back
  // to it.
  explicit KCTypeDelegate(KCPage* page) : QStyledItemDelegate(page), page_(page) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int row = index.row();
    const QRect r = option.rect;
    p->save();
    // The type colour fills the row whether it is selected or not. No highlight is painted; the
    // selection only reaches KCTypeRowText, which makes the row's text.
    p->fillRect(r, ToQColor(static_cast<Color>(page_->TypeColor(row))));
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    p->setPen(Qt::black);
    p->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                QString::fromUtf8(KCTypeRowText(row, selected)));
    const int scale = page_->scalePercent();
    for (int k = 0; k < 3; ++k) {
      p->setPen(ToQColor(static_cast<Color>(page_->AffiliationColorOf(kAffiliations[static_cast<size_t>(k)]))));
      // Multiplies before dividing so that only the final fraction is lost. At 100 percent the
      // names start 101, 185 and 269 pixels from the left edge, at 150 percent 151, 277 and 403.
      const int x = r.left() + (2 + 99 + 84 * k) * scale / 100;
      p->drawText(QRect(x, r.top(), r.right() - x, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                  QString::fromUtf8(kAffiliationControls[static_cast<size_t>(k)].text));
    }
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // The 101 pixels before the names plus three columns of 84 make 353 at 100 percent and 529 at
    // 150. The height stays that of the base class.
    s.setWidth((2 + 99 + 84 * 3) * page_->scalePercent() / 100);
    return s;
  }

 private:
  KCPage* page_;
};

}  // namespace

KCPage::KCPage(SetEnvModel& m, QWidget* parent) : SetEnvPage(m, parent) {
  setObjectName(QStringLiteral("KCPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("騎手・調教師の設定"));

  auto* affiliations = new QGroupBox(QStringLiteral("◆所属別文字色の設定(騎手・調教師共通)"), this);
  auto* affGrid = new QGridLayout(affiliations);
  for (size_t k = 0; k < 4; ++k) {
    const AffiliationControls& c = kAffiliationControls[k];
    samples_[k] = KCSampleLabel(c.sample, QString::fromUtf8(c.text), affiliations);
    auto* change = new QPushButton(QStringLiteral("色変更"), affiliations);
    change->setObjectName(QString::fromLatin1(c.change));
    auto* reset = new QPushButton(QString::fromUtf8(c.resetCaption), affiliations);
    reset->setObjectName(QString::fromLatin1(c.reset));
    const int column = static_cast<int>(k);
    affGrid->addWidget(samples_[k], 0, column);
    affGrid->addWidget(change, 1, column);
    affGrid->addWidget(reset, 2, column);
    const KCAffiliation a = kAffiliations[k];
    connect(change, &QPushButton::clicked, this, [this, a] { ChangeAffiliation(a); });
    // a and k are captured by value because both are gone by the time of the click. The default is
    // taken with the index k, so it matches the affiliation only while the tables share one order.
    connect(reset, &QPushButton::clicked, this, [this, a, k] {
      AffiliationColor(model().work(), a) = kKCAffiliationDefaults[k];
      PaintAffiliations();
    });
  }
  layout->addWidget(affiliations);

  auto* types = new QGroupBox(QStringLiteral("◆チェックタイプの色指定(騎手・調教師共通)"), this);
  auto* typeRow = new QHBoxLayout(types);
  lbxCheckKC_ = new QListWidget(types);
  lbxCheckKC_->setObjectName(QStringLiteral("lbxCheckKC"));
  lbxCheckKC_->setItemDelegate(new KCTypeDelegate(this));
  // Only the number of rows matters; the delegate draws the contents. The rows are added before
  // currentRowChanged is connected, so ShowSelection is not called while the preview labels are
  // still null.
  for (int i = 0; i < kKCTypeCount; ++i) lbxCheckKC_->addItem(QString());
  lbxCheckKC_->setMinimumWidth((2 + 99 + 84 * 3) + 8);
  connect(lbxCheckKC_, &QListWidget::currentRowChanged, this, [this] { ShowSelection(); });
  // ChangeTypeColor works on the current row, not on the item passed by the signal.
  connect(lbxCheckKC_, &QListWidget::itemDoubleClicked, this, [this] { ChangeTypeColor(); });
  typeRow->addWidget(lbxCheckKC_);
  auto* typeSide = new QVBoxLayout;
  lbCheckKCTypeNo_ = new QLabel(types);
  lbCheckKCTypeNo_->setObjectName(QStringLiteral("lbCheckKCTypeNo"));
  typeSide->addWidget(lbCheckKCTypeNo_);
  const char* const previewNames[] = {"stKCNameMiho", "stKCNameRitto", "stKCNameOther"};
  for (size_t k = 0; k < 3; ++k) {
    previews_[k] = KCSampleLabel(previewNames[k], QStringLiteral("騎手・調教師名"), types);
    typeSide->addWidget(previews_[k]);
  }
  auto* colours = new QHBoxLayout;
  stInitColor_ = KCSampleLabel("stKCInitColor", QStringLiteral("初期色"), types);
  stNowColor_ = KCSampleLabel("stKCNowColor", QStringLiteral("現在色"), types);
  colours->addWidget(stInitColor_);
  colours->addWidget(stNowColor_);
  typeSide->addLayout(colours);
  const std::pair<const char*, const char*> buttons[] = {{"spbKCBackColor", "背景色変更"},
                                                         {"spbKCColorCode", "コード"},
                                                         {"spbKCInitColor", "初期色へ戻す"},
                                                         {"spbKCNowColor", "現在色へ戻す"}};
  // The index in typeButtons_ decides the action connected below: 0 picks a colour, 1 takes a
  // code, 2 and 3 reset. ShowSelection enables or disables the four together.
  for (size_t k = 0; k < 4; ++k) {
    typeButtons_[k] = new QPushButton(QString::fromUtf8(buttons[k].second), types);
    typeButtons_[k]->setObjectName(QString::fromLatin1(buttons[k].first));
    typeSide->addWidget(typeButtons_[k]);
  }
  typeButtons_[1]->setToolTip(QStringLiteral("16進カラーコード入力"));
  connect(typeButtons_[0], &QPushButton::clicked, this, &KCPage::ChangeTypeColor);
  connect(typeButtons_[1], &QPushButton::clicked, this, &KCPage::InputTypeCode);
  connect(typeButtons_[2], &QPushButton::clicked, this, &KCPage::ResetTypeToInitial);
  connect(typeButtons_[3], &QPushButton::clicked, this, &KCPage::ResetTypeToCurrent);
  typeSide->addStretch(1);
  typeRow->addLayout(typeSide);
  layout->addWidget(types);

  layout->addWidget(
      OutputCheck(bindings_, "ckbNotCheckKisi", QStringLiteral("チェック騎手の色分け表示をしない(&K)"), this));
  layout->addWidget(
      OutputCheck(bindings_, "ckbNotCheckChok", QStringLiteral("チェック調教師の色分け表示をしない(&C)"), this));
  QGroupBox* base = OutputRadio(bindings_, "rgKCBaseData",
                                QStringLiteral("騎手・調教師データの前年・本年成績と順位の対象レース"),
                                {QStringLiteral("平地のみ"), QStringLiteral("平地+障害")}, this, 2);
  // OutputRadio returns just the group box, so the button group is looked up among its children to
  // get at idClicked.
  baseData_ = base->findChild<QButtonGroup*>();
  layout->addWidget(base);
  kisiInitial_ = OutputCheck(bindings_, "ckbKisiInitial",
                             QStringLiteral("外国人騎手の略名にファーストネームのイニシャルを付加する"), this);
  layout->addWidget(kisiInitial_);
  // The masters are rebuilt on OK: not while a screen shows them.
  connect(baseData_, &QButtonGroup::idClicked, this, [this](int id) {
    if (KCMasterOptionChangeAllowed(model().vlm(), kKCBaseDataFlag, id == 1)) return;
    if (QAbstractButton* b = baseData_->button(model().vlm().MainWindow.WindowFlag.Digit(kKCBaseDataFlag))) {
      b->setChecked(true);
    }
  });
  // clicked arrives after the box has changed, so !on is the state from before the click.
  connect(kisiInitial_, &QCheckBox::clicked, this, [this](bool on) {
    if (!KCMasterOptionChangeAllowed(model().vlm(), kKisiInitialFlag, on)) kisiInitial_->setChecked(!on);
  });
  layout->addStretch(1);

  // The model calls this with a text to show the panel and with an empty text to hide it.
  m.set_busy_panel([this](const std::string& text) { ShowBusy(ToQString(text)); });
}

// The callback given to the model captures this page and must not outlive it. The model therefore
// has to exist longer than the page.
KCPage::~KCPage() { model().set_busy_panel({}); }

void KCPage::LoadControls() {
  bindings_.Load(model().work());
  ShowSelection();
  PaintAffiliations();
}

// The colours need no storing here, as the edit and reset functions have already written them to
// the working copy.
void KCPage::StoreControls() { bindings_.Store(model().work()); }

// Repaints from the working copy, so a BackColor changed there since the last painting shows in
// the samples.
void KCPage::Prepare() {
  PaintAffiliations();
  ShowSelection();
}

// The delegate reads scalePercent on each paint, so a repaint is enough to move the affiliation
// names.
void KCPage::Rescale(int, int) { lbxCheckKC_->viewport()->update(); }

int KCPage::selectedType() const { return lbxCheckKC_->currentRow(); }

// Rows count from 0 but types from 1: row 0 uses slot 1 and row 11 slot 12. An index of -1 would
// land on slot 0, so the selection is tested before calling this.
int KCPage::TypeColor(int index) { return model().work().MainWindow.KCCheckColor[static_cast<size_t>(index + 1)]; }

int KCPage::AffiliationColorOf(KCAffiliation a) { return AffiliationColor(model().work(), a); }

void KCPage::ChangeTypeColor() {
  const int i = selectedType();
  if (i < 0) return;
  // The dialog works on a local copy that starts with the present colour, so cancelling leaves the
  // working copy alone.
  Color c = static_cast<Color>(TypeColor(i));
  if (Dialogs().ChooseColor(&c)) SetTypeColor(static_cast<int>(c));
}

void KCPage::InputTypeCode() {
  const int i = selectedType();
  if (i < 0) return;
  std::string text = ColorCodeText(TypeColor(i));
  if (!Dialogs().InputText(Utf8ToSjis("カラーコード入力"), Utf8ToSjis("カラーコード(16進数6桁/BGR)を入力して下さい"),
                           &text)) {
    return;
  }
  // A cleared field counts as no input and keeps the colour, so ParseColorCode is not handed an
  // empty text.
  if (TrimView(text).empty()) return;
  SetTypeColor(ParseColorCode(text));
}

void KCPage::ResetTypeToInitial() {
  const int i = selectedType();
  if (i >= 0) SetTypeColor(KCTypeInitialColor(i + 1));
}

// Goes back to the value in model().vlm(), which undoes this dialog's edits for the selected type
// only.
void KCPage::ResetTypeToCurrent() {
  const int i = selectedType();
  if (i >= 0) SetTypeColor(model().vlm().MainWindow.KCCheckColor[static_cast<size_t>(i + 1)]);
}

// Needs a selected row: it reads the selection itself, and with -1 it would write slot 0. Each
// caller returns or skips the call when nothing is selected.
void KCPage::SetTypeColor(int color) {
  model().work().MainWindow.KCCheckColor[static_cast<size_t>(selectedType() + 1)] = color;
  ShowSelection();
}

void KCPage::ChangeAffiliation(KCAffiliation a) {
  Color c = static_cast<Color>(AffiliationColor(model().work(), a));
  if (Dialogs().ChooseColor(&c)) AffiliationColor(model().work(), a) = static_cast<int>(c);
  // Also after a cancelled dialog the previews take the sample's colour.
  PaintAffiliations();
}

// Brings everything that depends on the selected type up to date. Without a selection the type
// buttons are disabled, the samples fall back to BackColor and the tool tips are cleared;
// KCTypeLabel is then called with -1.
void KCPage::ShowSelection() {
  const int i = selectedType();
  for (QPushButton* b : typeButtons_) b->setEnabled(i >= 0);
  lbCheckKCTypeNo_->setText(QString::fromUtf8(KCTypeLabel(i)));
  const int back = model().work().MainWindow.BackColor;
  for (size_t k = 0; k < 3; ++k) {
    const int text = AffiliationColorOf(kAffiliations[k]);
    // Combines an affiliation's text colour with the type's background, the same pair the list row
    // uses.
    PaintKCLabel(previews_[k], text, i >= 0 ? TypeColor(i) : back);
    previews_[k]->setToolTip(i >= 0 ? QString::fromLatin1(ColorHintText(TypeColor(i))) : QString());
  }
  if (i >= 0) {
    const int initial = KCTypeInitialColor(i + 1);
    const int now = model().vlm().MainWindow.KCCheckColor[static_cast<size_t>(i + 1)];
    PaintKCLabel(stInitColor_, 0, initial);
    PaintKCLabel(stNowColor_, 0, now);
    stInitColor_->setToolTip(QString::fromLatin1(ColorCodeText(initial)));
    stNowColor_->setToolTip(QString::fromLatin1(ColorCodeText(now)));
  } else {
    PaintKCLabel(stInitColor_, 0, back);
    PaintKCLabel(stNowColor_, 0, back);
    stInitColor_->setToolTip(QString());
    stNowColor_->setToolTip(QString());
  }
  // The rows' items do not change when a colour does, so the list would not repaint by itself.
  lbxCheckKC_->viewport()->update();
}

// Ends in ShowSelection because the previews and the list rows use the affiliation colours too.
void KCPage::PaintAffiliations() {
  const int back = model().work().MainWindow.BackColor;
  for (size_t k = 0; k < 4; ++k) PaintKCLabel(samples_[k], AffiliationColorOf(kAffiliations[k]), back);
  ShowSelection();
}

void KCPage::ShowBusy(const QString& text) {
  QWidget* over = window();
  if (plRestruct_ == nullptr) {
    // The panel belongs to the window and not to the page, so it can lie over the whole dialog. It
    // is made at the first call and reused after that.
    plRestruct_ = new QLabel(over);
    plRestruct_->setObjectName(QStringLiteral("plRestruct"));
    plRestruct_->setAlignment(Qt::AlignCenter);
    plRestruct_->setFrameShape(QFrame::Panel);
    plRestruct_->setAutoFillBackground(true);
  }
  if (text.isEmpty()) {
    plRestruct_->hide();
    return;
  }
  plRestruct_->setText(text);
  // A text hint of 200 pixels gives 240 and is raised to 300, one of 320 gives 360. The size is
  // set before moving because the centring uses it: a 300 pixel panel in an 800 pixel window
  // starts at x 250.
  plRestruct_->resize(qMax(300, plRestruct_->sizeHint().width() + 40), 60);
  plRestruct_->move((over->width() - plRestruct_->width()) / 2, (over->height() - plRestruct_->height()) / 2);
  plRestruct_->show();
  plRestruct_->raise();
  // Draws at once instead of waiting for the event loop, so the text is visible even if the caller
  // goes straight on with long work.
  plRestruct_->repaint();
}

}  // namespace zelq
