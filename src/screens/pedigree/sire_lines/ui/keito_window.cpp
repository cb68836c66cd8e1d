#include "screens/pedigree/sire_lines/ui/keito_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/keito_index.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/monitor_placement_qt.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// The window's size at 100 percent ("小").
constexpr int kDjbeWidth = 560;
constexpr int kDjbeHeight = 480;

QPushButton* DjbeButton(QWidget* owner, const char* name, const char8_t* caption,
                        const char8_t* hint) {
  auto* b = new QPushButton(Q(caption), owner);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  if (hint != nullptr) b->setToolTip(Q(hint));
  return b;
}

KeitoKey KeitoKeyOf(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeitoKey::kEnter;
    case Qt::Key_Slash:
      return KeitoKey::kSlash;
    case Qt::Key_Plus:
      return KeitoKey::kPlus;
    case Qt::Key_Minus:
      return KeitoKey::kMinus;
    case Qt::Key_Backspace:
      return KeitoKey::kBackspace;
    case Qt::Key_F12:
      return KeitoKey::kF12;
    case Qt::Key_Escape:
      return KeitoKey::kEscape;
    default:
      return KeitoKey::kOther;
  }
}

}  // namespace

TfmDJBE::TfmDJBE(int number, QWidget* parent) : QDialog(parent), number_(number) {
  setObjectName(QStringLiteral("fmDJBE"));
  setWindowTitle(Q(u8"JRA-VANデータによる血統系統解説"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  baseFont_ = font().pointSizeF();

  auto* panel1 = new QWidget(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  panel1->setAutoFillBackground(true);
  QPalette sky = panel1->palette();
  sky.setColor(QPalette::Window, QColor(166, 202, 240));
  panel1->setPalette(sky);
  auto* panel1Layout = new QHBoxLayout(panel1);
  lbBTName_ = new QLabel(Q(u8"JRA-VANデータによる血統系統解説"), panel1);
  lbBTName_->setObjectName(QStringLiteral("lbBTName"));
  lbBTName_->setAlignment(Qt::AlignCenter);
  panel1Layout->addWidget(lbBTName_);

  plMain_ = new QStackedWidget(this);
  plMain_->setObjectName(QStringLiteral("plMain"));
  plCaption_ = new QLabel(plMain_);
  plCaption_->setObjectName(QStringLiteral("plCaption"));
  plCaption_->setAlignment(Qt::AlignCenter);
  plCaption_->setWordWrap(true);
  memBTE_ = new QPlainTextEdit(plMain_);
  memBTE_->setObjectName(QStringLiteral("memBTE"));
  memBTE_->setReadOnly(true);
  memBTE_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memBTE_->installEventFilter(this);
  plMain_->addWidget(plCaption_);
  plMain_->addWidget(memBTE_);
  lbRoots_ = new QLabel(this);
  lbRoots_->setObjectName(QStringLiteral("lbRoots"));
  lbRoots_->setWordWrap(true);

  spbBack_ = DjbeButton(this, "spbBack", u8"戻る", u8"ひとつ前に解説に戻る");
  spbUpTree_ = DjbeButton(this, "spbUpTree", u8"上位系統へ", u8"ひとつ上位の系統の解説を表示する");
  auto* fontBox = new QGroupBox(Q(u8"文字サイズ"), this);
  fontBox->setObjectName(QStringLiteral("rgFontSize"));
  auto* fontRow = new QHBoxLayout(fontBox);
  rgFontSize_ = new QButtonGroup(this);
  int i = 0;
  for (const char8_t* caption : {u8"小", u8"中", u8"大"}) {
    auto* r = new QRadioButton(Q(caption), fontBox);
    r->setObjectName(QStringLiteral("rgFontSize%1").arg(i));
    rgFontSize_->addButton(r, i);
    fontRow->addWidget(r);
    ++i;
  }
  QPushButton* ok = DjbeButton(this, "btnOK", u8"OK", nullptr);
  ok->setDefault(true);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(spbBack_);
  bottom->addWidget(spbUpTree_);
  bottom->addStretch(1);
  bottom->addWidget(fontBox);
  bottom->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel1);
  layout->addWidget(plMain_, 1);
  layout->addWidget(lbRoots_);
  layout->addLayout(bottom);

  // FormCreate: the font size of the settings; the shared index loaded.
  rgFontSize_->button(KeitoFontChoice())->setChecked(true);
  LoadKeitoIndex();
  connect(spbBack_, &QPushButton::clicked, this, &TfmDJBE::spbBackClick);
  connect(spbUpTree_, &QPushButton::clicked, this, &TfmDJBE::spbUpTreeClick);
  connect(rgFontSize_, &QButtonGroup::idClicked, this, [this] { rgFontSizeClick(); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  resize(kDjbeWidth, kDjbeHeight);
}

TfmDJBE::~TfmDJBE() { SetKeitoFontChoice(rgFontSize_->checkedId()); }

void TfmDJBE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  // FormShow.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  explain_.Open(number_);
  ShowCurrentLine();
  rgFontSizeClick();
  plCaption_->setText(ToQString(KeitoPanelCaption()));
  QApplication::restoreOverrideCursor();
  CenterOnMainMonitor(this, width(), height(), false);
}

void TfmDJBE::ShowCurrentLine() {
  const KeitoExplainView view = explain_.CurrentView();
  memBTE_->setPlainText(ToQString(view.memo));
  lbRoots_->setText(ToQString(view.roots));
  plMain_->setCurrentWidget(view.memo.empty() ? static_cast<QWidget*>(plCaption_) : memBTE_);
  spbUpTree_->setEnabled(view.upEnabled);
  spbBack_->setEnabled(view.backEnabled);
}

void TfmDJBE::spbUpTreeClick() {
  switch (explain_.UpTree()) {
    case KeitoExplain::Climb::kShown:
      ShowCurrentLine();
      break;
    case KeitoExplain::Climb::kNotFound:
      Vlm().messenger().Show(KeitoNoHigherLineText());
      break;
    case KeitoExplain::Climb::kNothing:
      break;
  }
}

void TfmDJBE::spbBackClick() {
  if (explain_.Back()) ShowCurrentLine();
}

void TfmDJBE::rgFontSizeClick() {
  const int points = KeitoFontPoints(rgFontSize_->checkedId());
  const int to = points * 10;
  if (to != percent_) {
    QFont f = font();
    f.setPointSizeF(baseFont_ * to / 100.0);
    setFont(f);
    resize(static_cast<int>(std::lround(width() * static_cast<double>(to) / percent_)),
           static_cast<int>(std::lround(height() * static_cast<double>(to) / percent_)));
    percent_ = to;
  }
  QFont memoFont = memBTE_->font();
  memoFont.setPointSize(points);
  memBTE_->setFont(memoFont);
  memBTE_->viewport()->update();
}

bool TfmDJBE::FormKeyDown(QKeyEvent* event) {
  switch (KeitoKeyActionOf(KeitoKeyOf(event))) {
    case KeitoKeyAction::kClose:
      accept();
      return true;
    case KeitoKeyAction::kUp:
      spbUpTreeClick();
      return true;
    case KeitoKeyAction::kBack:
      spbBackClick();
      return true;
    case KeitoKeyAction::kNone:
      break;
  }
  return false;
}

bool TfmDJBE::eventFilter(QObject* watched, QEvent* event) {
  // The window sees the memo's keys first.
  if (watched == memBTE_ && event->type() == QEvent::KeyPress &&
      FormKeyDown(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfmDJBE::keyPressEvent(QKeyEvent* event) {
  if (!FormKeyDown(event)) QDialog::keyPressEvent(event);
}

void RegisterDjbeScreens(ScreenRegistry& registry) {
  registry.Set<ShowKeitoExplainReq>([](const ShowKeitoExplainReq& req, const OpenContext& ctx) {
    TfmDJBE window(req.sire, static_cast<QWidget*>(ctx.owner));
    window.exec();
    return true;
  });
}

}  // namespace zelq
