/*
 * Asks which format and which horses the list output should use. Each radio button's id is its
 * position in its group, and a format's id also indexes SumaOutFormats(), which supplies the
 * caption, the kind and through it the explanation. A preset made before the dialog is shown gets
 * its explanation from showEvent, later clicks from idClicked. The result starts at -1 on each
 * show, takes the chosen kind only in OkClick and returns to -1 on rejection, while the two
 * indexes stay readable either way.
 */
#include "screens/horse/search/ui/suma_window_out.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/help_key.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_out_choice.h"

namespace zelq {
namespace {

constexpr int kSumaOutHelp = 25004;

}  // namespace

TfmSumaOut::TfmSumaOut(bool enlarged, QWidget* parent) : QDialog(parent), enlarged_(enlarged) {
  setObjectName("fmSumaOut");
  setWindowTitle(Q(u8"馬データ検索・出力指定"));
  SetHelpContext(this, kSumaOutHelp);
  auto* top = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  top->addLayout(body);

  auto* cont = new QGroupBox(Q(u8"出力形式(&F)"), this);
  cont->setObjectName("rgCont");
  auto* contRows = new QVBoxLayout(cont);
  formats_ = new QButtonGroup(this);
  int id = 0;
  for (const SumaOutFormat& f : SumaOutFormats()) {
    auto* b = new QRadioButton(Q(f.caption), cont);
    contRows->addWidget(b);
    formats_->addButton(b, id++);
  }
  body->addWidget(cont);

  auto* right = new QVBoxLayout;
  auto* data = new QGroupBox(Q(u8"出力対象データ(&D)"), this);
  data->setObjectName("rgData");
  auto* dataRows = new QVBoxLayout(data);
  scopes_ = new QButtonGroup(this);
  // Ids restart at 0 for this group: 0 is all horses and 1 is marked horses, the value
  // WriteAllHorses compares with.
  id = 0;
  for (const char8_t* caption : {u8"全馬データ (&A)", u8"マーク馬データ (&M)"}) {
    auto* b = new QRadioButton(Q(caption), data);
    dataRows->addWidget(b);
    scopes_->addButton(b, id++);
  }
  right->addWidget(data);
  lbMes_ = new QLabel(this);
  lbMes_->setObjectName("lbMes");
  lbMes_->setWordWrap(true);
  lbMes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbMes_->setMinimumWidth(260);
  lbMes_->setStyleSheet(QStringLiteral("QLabel { background-color: #FFFFE1; border: 1px solid gray; padding: 6px; }"));
  right->addWidget(lbMes_, 1);
  body->addLayout(right, 1);

  auto* bottom = new QHBoxLayout;
  auto* order = new QLabel(Q(u8"出力順は画面表示順"), this);
  order->setObjectName("lbOrder");
  order->setToolTip(Q(u8"出力順は画面表示順。必要があれば事前にソートして下さい"));
  bottom->addWidget(order, 1);
  auto* ok = new QPushButton(Q(u8"OK"), this);
  ok->setObjectName("btOK");
  ok->setDefault(true);
  auto* cancel = new QPushButton(Q(u8"ｷｬﾝｾﾙ"), this);
  cancel->setObjectName("btCancel");
  auto* help = new QPushButton(Q(u8"ﾍﾙﾌﾟ(&H)"), this);
  help->setObjectName("btHelp");
  for (QPushButton* b : {ok, cancel, help}) bottom->addWidget(b);
  top->addLayout(bottom);

  // idClicked fires on user clicks only, not on setChecked, so SetFormatIndex leaves the
  // explanation to showEvent.
  connect(formats_, &QButtonGroup::idClicked, this, [this] { ShowExplanation(); });
  connect(ok, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kSumaOutHelp); });
  // Esc, the cancel button, "/" and closing the window all end in rejected, so this one handler
  // covers them.
  connect(this, &QDialog::rejected, this, [this] { result_ = -1; });
}

void TfmSumaOut::SetFormatIndex(int index) {
  if (QAbstractButton* b = formats_->button(index)) b->setChecked(true);
}

void TfmSumaOut::SetScopeIndex(int index) {
  if (QAbstractButton* b = scopes_->button(index)) b->setChecked(true);
}

int TfmSumaOut::FormatIndex() const { return formats_->checkedId(); }
int TfmSumaOut::ScopeIndex() const { return scopes_->checkedId(); }

void TfmSumaOut::showEvent(QShowEvent* event) {
  result_ = -1;
  const int percent = enlarged_ ? GetLargeScalePercent() : 100;
  if (percent != 100) {
    QFont f = font();
    // pointSizeF() is not positive for a font sized in pixels, so 9 points is the base then; at
    // 150 percent that gives 13.5.
    f.setPointSizeF((f.pointSizeF() > 0 ? f.pointSizeF() : 9) * percent / 100.0);
    setFont(f);
    adjustSize();
  }
  ShowExplanation();
  QDialog::showEvent(event);
}

void TfmSumaOut::ShowExplanation() {
  const int at = FormatIndex();
  // With no button checked the index is -1, which must not reach the table, so the text is
  // emptied.
  lbMes_->setText(at < 0 ? QString() : ToQString(SumaOutExplanation(SumaOutFormats()[static_cast<size_t>(at)].kind)));
}

void TfmSumaOut::OkClick() {
  const int at = FormatIndex();
  // Without a chosen format OK does nothing and the dialog stays open.
  if (at < 0) return;
  result_ = SumaOutFormats()[static_cast<size_t>(at)].kind;
  accept();
}

void TfmSumaOut::keyPressEvent(QKeyEvent* event) {
  // "/" cancels as Esc does.
  if (event->key() == Qt::Key_Slash) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zelq
