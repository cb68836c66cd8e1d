// The year-and-racecourse chooser of the local results.
#include "screens/lists/local/ui/xsei_sel_xs_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/cancel_key.h"
#include "app/enlarge_switches.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/local/xsei_list.h"

namespace zelq {

namespace {

constexpr int kSelXsHelpContext = 21902;
constexpr int kSelXsScreenNo = 58;  // its "拡大" switch
constexpr int kSelXsFirstYear = 1980;

QPushButton* SelXsButton(QWidget* parent, const char* name, const char8_t* text) {
  auto* b = new QPushButton(Q(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

}  // namespace

TfmSelXS::TfmSelXS(int year, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmSelXS"));
  setWindowTitle(Q(u8"地方成績・年・場所選択"));
  SetHelpContext(this, kSelXsHelpContext);
  const int current = Vlm().CurYear;
  auto* layout = new QVBoxLayout(this);
  auto* caption = new QLabel(Q(u8"場所の選択(&P)"), this);
  layout->addWidget(caption);
  lbxSelXS_ = new QListWidget(this);
  lbxSelXS_->setObjectName(QStringLiteral("lbxSelXS"));
  caption->setBuddy(lbxSelXS_);
  layout->addWidget(lbxSelXS_, 1);

  auto* years = new QHBoxLayout;
  edYear_ = new QSpinBox(this);
  edYear_->setObjectName(QStringLiteral("edYear"));
  // The range has to come before the value, because a new QSpinBox ends at 99 and would cut a year
  // down to that.
  edYear_->setRange(kSelXsFirstYear, current);
  // A year outside the range becomes the current one. Left to the spin box, 0 would be raised to
  // 1980 instead.
  edYear_->setValue(year >= kSelXsFirstYear && year <= current ? year : current);
  years->addWidget(edYear_);
  years->addWidget(new QLabel(Q(u8"年"), this));
  QPushButton* back = SelXsButton(this, "btnBackYear", u8"前年");
  QPushButton* next = SelXsButton(this, "btnNextYear", u8"翌年");
  years->addWidget(back);
  years->addWidget(next);
  years->addStretch(1);
  layout->addLayout(years);

  auto* buttons = new QHBoxLayout;
  QPushButton* ok = SelXsButton(this, "btnOK", u8"OK");
  ok->setDefault(true);
  QPushButton* cancel = SelXsButton(this, "btnCancel", u8"ｷｬﾝｾﾙ");
  QPushButton* help = SelXsButton(this, "btnHelp", u8"ﾍﾙﾌﾟ(&H)");
  ckbLarge_ = new QCheckBox(Q(u8"拡大"), this);
  ckbLarge_->setObjectName(QStringLiteral("ckbLarge"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  buttons->addWidget(ckbLarge_);
  layout->addLayout(buttons);

  // Connected after the first value is set, so the constructor loads the list once, with its own
  // call at the end.
  connect(edYear_, &QSpinBox::valueChanged, this, [this] { LoadPlaceList(); });
  connect(back, &QPushButton::clicked, this, [this] { StepYear(-1); });
  connect(next, &QPushButton::clicked, this, [this] { StepYear(1); });
  connect(ok, &QPushButton::clicked, this, [this] { TakeSelection(); });
  connect(lbxSelXS_, &QListWidget::itemDoubleClicked, this, [this] { TakeSelection(); });
  // RunSelXS does not look at the result of exec(), so code 0 is what tells it that nothing was
  // chosen.
  connect(cancel, &QPushButton::clicked, this, [this] {
    code_ = 0;
    reject();
  });
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kSelXsHelpContext); });
  // The saved state is set before the connection, which leaves the first scaling to the direct
  // call below.
  ckbLarge_->setChecked(EnlargeSwitchOn(Vlm(), kSelXsScreenNo));
  connect(ckbLarge_, &QCheckBox::toggled, this, [this] { ApplyScale(); });
  ApplyScale();
  LoadPlaceList();
}

// Saves the switch however the dialog was closed. The check box still exists here, since child
// widgets are deleted later, in the base class destructor.
TfmSelXS::~TfmSelXS() {
  SetEnlargeSwitch(Vlm(), kSelXsScreenNo, ckbLarge_->isChecked());
}

QPushButton* TfmSelXS::button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

// Clearing the list also drops the selection, so a racecourse picked for one year cannot be taken
// for another. An item built with the list as parent is added to it and owned by it; the code goes
// into UserRole so that TakeSelection need not parse the text.
void TfmSelXS::LoadPlaceList() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lbxSelXS_->clear();
  for (const LocalPlaceCount& p : ListLocalPlaces(edYear_->value())) {
    auto* item = new QListWidgetItem(ToQString(LocalPlaceLine(p)), lbxSelXS_);
    item->setData(Qt::UserRole, p.code);
  }
  QApplication::restoreOverrideCursor();
}

// Without a selected item the dialog stays open. The current item alone is not enough, because a
// list can have a current item that is not selected.
void TfmSelXS::TakeSelection() {
  QListWidgetItem* item = lbxSelXS_->currentItem();
  if (item == nullptr || !item->isSelected()) return;
  year_ = edYear_->value();
  code_ = item->data(Qt::UserRole).toInt();
  accept();
}

// The spin box keeps the sum in its range, so a step beyond the first or the current year changes
// nothing and loads nothing.
void TfmSelXS::StepYear(int delta) { edYear_->setValue(edYear_->value() + delta); }

void TfmSelXS::ApplyScale() {
  const int percent = ckbLarge_->isChecked() ? GetLargeScalePercent() : 100;
  if (percent == scale_) return;
  const QFont f = ScaledApplicationFont(percent);
  setFont(f);
  scale_ = percent;
}

// Caught before QDialog sees it, because its own Escape handling would reject the dialog without
// setting code_ to 0.
void TfmSelXS::keyPressEvent(QKeyEvent* event) {
  if (IsCancelKey(event)) {
    code_ = 0;
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

// exec() blocks until the dialog closes; year and code are then read from the chooser, which still
// exists, and a cancel arrives here as code 0.
std::string RunSelXS(int year, QWidget* owner) {
  TfmSelXS chooser(year, owner);
  chooser.exec();
  return LocalPlaceYearTemplate(chooser.year(), chooser.code());
}

void RegisterSelXS(ScreenRegistry& registry) {
  registry.Set<ChooseLocalPlaceYearReq>(
      [](const ChooseLocalPlaceYearReq& r, const OpenContext& ctx) {
        return RunSelXS(r.year, static_cast<QWidget*>(ctx.owner));
      });
}

}  // namespace zelq
