/*
 * Builds and runs the Qt window shared by the owner and breeder screens, with person_ holding the
 * data. The constructor lays out empty labels and buttons; Open then loads the record and calls
 * ShowPerson, CheckShown and ApplyLarge in that order. User actions go to person_, which reports
 * check-list changes back through CheckShown. The font scale is tracked in percent_, and the
 * enlarge switch is read at construction and stored again on destruction.
 */
#include "screens/owners/ui/person_data_widget.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/screen_scale.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// Plain text is forced because a QLabel otherwise guesses the format, and record text that looks
// like markup would be rendered as such.
QLabel* PersonLabel(QWidget* parent, const char* name, QLayout* into) {
  QLabel* l = NamedLabel(parent, name);
  l->setTextFormat(Qt::PlainText);
  into->addWidget(l);
  return l;
}

}  // namespace

// Passing this to person_ before the labels exist works because the PersonWindow constructor only
// stores the pointer and registers itself. CheckShown must not run until the widgets below are
// built.
PersonDataWidget::PersonDataWidget(PersonKind kind, int screenNo, QWidget* parent)
    : QWidget(parent), person_(kind, this), screenNo_(screenNo) {
  const bool owner = kind == PersonKind::kOwner;
  setObjectName(owner ? QStringLiteral("fmDown") : QStringLiteral("fmDBRD"));
  setWindowTitle(owner ? Q(u8"馬主データ") : Q(u8"生産者データ"));
  // Closing deletes the widget, and so runs the destructor that saves the enlarge switch and the
  // one of person_ that removes the history node.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);

  plName_ = new QFrame(this);
  plName_->setObjectName(QStringLiteral("plName"));
  plName_->setFrameShape(QFrame::Panel);
  // Without this the frame would not paint the Window colour that CheckShown puts in its palette.
  // The name label and the check panel need it for the same reason.
  plName_->setAutoFillBackground(true);
  nameRow_ = new QHBoxLayout(plName_);
  auto* names = new QVBoxLayout;
  nameRow_->addLayout(names, 1);
  lbName_ = PersonLabel(plName_, "lbName", names);
  QFont big = lbName_->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.4);
  lbName_->setFont(big);
  lbName_->setAutoFillBackground(true);
  lbNameA_ = PersonLabel(plName_, "lbNameA", names);
  lbKana_ = PersonLabel(plName_, "lbKana", names);
  // A QLabel has no clicked signal, so clicks on the names are picked up in eventFilter.
  for (QLabel* l : {lbName_, lbNameA_, lbKana_}) l->installEventFilter(this);
  layout->addWidget(plName_);

  auto* codeRow = new QHBoxLayout;
  lbCode_ = PersonLabel(this, "lbCode", codeRow);
  codeRow->addStretch(1);
  lbDate_ = PersonLabel(this, "lbDate", codeRow);
  layout->addLayout(codeRow);
  lbExtra_ = PersonLabel(this, owner ? "lbFuku" : "lbLocation", layout);

  plCheck_ = new QFrame(this);
  plCheck_->setObjectName(owner ? QStringLiteral("plCheckOwner")
                                : QStringLiteral("plCheckBreeder"));
  plCheck_->setAutoFillBackground(true);
  auto* checkRow = new QHBoxLayout(plCheck_);
  spbCheck_ = NamedToolButton(plCheck_, owner ? "spbCheckOwner" : "spbCheckBreeder",
                              owner ? u8"チェック馬主設定･変更" : u8"チェック生産者設定･変更");
  // The result is not needed here, since person_ calls CheckShown itself.
  connect(spbCheck_, &QToolButton::clicked, this, [this] { person_.ChooseCheckType(); });
  checkRow->addWidget(spbCheck_);
  lbCheckTitle_ =
      new QLabel(owner ? Q(u8"チェック馬主タイプ名") : Q(u8"チェック生産者タイプ名"), plCheck_);
  lbCheckTitle_->setObjectName(QStringLiteral("lbCheckTitle"));
  checkRow->addWidget(lbCheckTitle_);
  checkRow->addStretch(1);
  layout->addWidget(plCheck_);

  // The header and result lines are aligned by counting blanks, which holds only in a fixed-pitch
  // font.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  lbHeader_ = PersonLabel(this, "lbHeader", layout);
  lbHeader_->setText(ToQString(PersonResultHeader()));
  lbTotal_ = PersonLabel(this, "lbTotal", layout);
  lbYear_ = PersonLabel(this, "lbYear", layout);
  for (QLabel* l : {lbHeader_, lbTotal_, lbYear_}) l->setFont(fixed);

  buttons_ = new QHBoxLayout;
  // The row ends with this stretch, the enlarge box and the close button; AddButton counts on
  // exactly these three items.
  buttons_->addStretch(1);
  ckbLarge_ = new QCheckBox(Q(u8"拡大"), this);
  ckbLarge_->setObjectName(QStringLiteral("ckbLarge"));
  // Set before the signal is connected, so restoring the switch does not start ApplyLarge on an
  // unfinished window. Open applies it later.
  ckbLarge_->setChecked(EnlargeSwitchOn(Vlm(), screenNo_));
  connect(ckbLarge_, &QCheckBox::toggled, this, [this] { ApplyLarge(); });
  buttons_->addWidget(ckbLarge_);
  auto* ok = new QPushButton(Q(u8"閉じる"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  connect(ok, &QPushButton::clicked, this, [this] { CloseWindow(); });
  buttons_->addWidget(ok);
  layout->addLayout(buttons_);
  menu_ = new QMenu(this);
  menu_->setObjectName(owner ? QStringLiteral("pmDown") : QStringLiteral("pmDBRD"));
}

PersonDataWidget::~PersonDataWidget() {
  // The child widgets are deleted by the QWidget base destructor, after this body, so the box can
  // still be read. This also happens when Open failed.
  SetEnlargeSwitch(Vlm(), screenNo_, ckbLarge_->isChecked());
}

QToolButton* PersonDataWidget::AddButton(const char* name, const char8_t* caption) {
  QToolButton* b = NamedToolButton(this, name, caption);
  // Inserts before the three closing items, so added buttons stand to the left in the order of the
  // calls. With only those three in the row the count is 3 and the index 0; the next button finds
  // 4 items and goes to index 1.
  buttons_->insertWidget(buttons_->count() - 3, b);
  return b;
}

// Opens the shared menu_ at the button's lower left corner. The constructor leaves that menu
// empty, and popup returns at once without waiting for a choice.
void PersonDataWidget::AddMenuButton(const char* name) {
  QToolButton* b = AddButton(name, u8"▼");
  connect(b, &QToolButton::clicked, this,
          [this, b] { menu_->popup(b->mapToGlobal(QPoint(0, b->height()))); });
}

bool PersonDataWidget::Open(int code, WindowHistory::NodeId parent) {
  // On failure the message has already been shown and the labels stay empty, so the caller should
  // not go on to show the window.
  if (!person_.Open(code, parent, this)) return false;
  // The dump of the stored record is for the developer only.
  if (Shared().DeveloperMode) {
    // Added before ApplyLarge below, so that the new button is scaled along with the others.
    QToolButton* dump = AddButton("btnDump", u8"JRA-VANデータ");
    connect(dump, &QToolButton::clicked, this, [this] { person_.ShowDump(); });
  }
  ShowPerson();
  CheckShown();
  ApplyLarge();
  return true;
}

// Only copies the texts person_ holds, so it has to run again after another record is loaded. It
// leaves the check colours to CheckShown.
void PersonDataWidget::ShowPerson() {
  const PersonTexts& t = person_.texts();
  setWindowTitle(ToQString(t.caption));
  lbName_->setText(ToQString(t.name));
  lbName_->setToolTip(ToQString(t.listName));
  lbNameA_->setText(ToQString(t.latin));
  lbKana_->setText(ToQString(t.kana));
  lbCode_->setText(ToQString(t.codeText));
  lbDate_->setText(ToQString(t.date));
  // Taken from silksLabel rather than t.extra, because a description typed by the user may have
  // replaced the record's.
  lbExtra_->setText(ToQString(person_.silksLabel()));
  lbTotal_->setText(ToQString(t.total));
  lbYear_->setText(ToQString(t.thisYear));
}

void PersonDataWidget::CheckShown() {
  const PersonCheckState s = person_.CheckState();
  spbCheck_->setText(ToQString(s.caption));
  // Without a check colour the background returns to the palette's tooltip colour, which also
  // clears a colour set earlier.
  const QColor back = s.coloured ? ToQColor(s.colour) : palette().color(QPalette::ToolTipBase);
  // Each of the three fills its own background, so each gets the colour in its own palette.
  for (QWidget* w : {static_cast<QWidget*>(plName_), static_cast<QWidget*>(lbName_),
                     static_cast<QWidget*>(plCheck_)}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    w->setPalette(p);
  }
  plCheck_->setFrameShape(s.coloured ? QFrame::Panel : QFrame::NoFrame);
  plCheck_->setFrameShadow(s.coloured ? QFrame::Raised : QFrame::Plain);
  lbCheckTitle_->setVisible(s.coloured);
}

// Scales relative to the current size, not to a remembered original: going from 100 to 150 gives a
// factor of 1.5, and going back gives 100/150. percent_ must therefore always tell the scale the
// fonts have now.
void PersonDataWidget::ApplyLarge() {
  const int wanted = ckbLarge_->isChecked() ? GetLargeScalePercent() : 100;
  // Stops a repeated call from scaling the fonts again.
  if (wanted == percent_) return;
  const double by = static_cast<double>(wanted) / percent_;
  for (QWidget* w : findChildren<QWidget*>()) {
    QFont f = w->font();
    // A font set in pixels reports a point size of -1 and keeps its size.
    if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * by);
    w->setFont(f);
  }
  percent_ = wanted;
  // Comes last because the frame must be measured with the new fonts.
  FitFrame();
}

// Does more than resize the contents only when the parent is an MDI subwindow; otherwise it stops
// after adjustSize.
void PersonDataWidget::FitFrame() {
  adjustSize();
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (sub == nullptr) return;
  // A fixed-size child: freed to take its new size, then fixed again.
  sub->setMinimumSize(0, 0);
  // This is Qt's own upper limit, so it lifts the maximum left by an earlier setFixedSize, which
  // would hold the frame at its old size.
  sub->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  sub->adjustSize();
  sub->setFixedSize(sub->size());
}

void PersonDataWidget::ShowWindow() {
  ShowChildWindow(this);
  Activated();
}

void PersonDataWidget::CloseWindow() { CloseChildWindow(this, opener_); }

// Reports the node that Open created, so it belongs after a successful Open. Both ShowWindow and
// changeEvent come through here.
void PersonDataWidget::Activated() {
  ChildWindowActivated(person_.OwnNode(), [] { Vlm().ResetFunctionKeys(); });
}

// NameClickChooses decides whether a release or a double click counts, and is asked only for those
// two events on the three name labels. Returning true keeps the label from handling the click;
// everything else takes the normal path.
bool PersonDataWidget::eventFilter(QObject* watched, QEvent* event) {
  const bool name = watched == lbName_ || watched == lbNameA_ || watched == lbKana_;
  if (name &&
      (event->type() == QEvent::MouseButtonRelease ||
       event->type() == QEvent::MouseButtonDblClick) &&
      NameClickChooses(event->type())) {
    person_.ChooseCheckType();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void PersonDataWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    // Return is the main key and Enter the one on the keypad; Qt reports them separately.
    case Qt::Key_Return:
    case Qt::Key_Enter:
      CloseWindow();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void PersonDataWidget::changeEvent(QEvent* event) {
  // Qt sends this event both when the window gains and when it loses activation; the second test
  // lets only the gain through.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
  QWidget::changeEvent(event);
}

}  // namespace zelq
