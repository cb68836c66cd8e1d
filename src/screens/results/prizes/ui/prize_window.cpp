/*
 * Shows a race's prize money in a small window inside the workspace. NewPrizeDialog creates,
 * centres and shows the window, and its caller then fills it through ShowCardPrize or
 * ShowResultPrize. Both copy the amounts into arrays for Fill, so the dialog keeps no link to the
 * race it was filled from. OK, Enter and Escape share one closing path, and the end of the owner
 * closes the window too.
 */
#include "screens/results/prizes/ui/prize_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include "app/ui/child_windows.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/results/prizes/prize_money_lines.h"
#include "screens/results/race/results_s_sd.h"

namespace zelq {

TfmShokin::TfmShokin(QWidget* parent) : QWidget(parent) {
  setObjectName("fmShokin");
  setWindowTitle(Q(u8"入着賞金"));
  setAttribute(Qt::WA_DeleteOnClose);
  // A child widget paints its palette's Window colour only with this switched on.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(255, 255, 192));
  setPalette(p);
  auto* grid = new QGridLayout(this);
  auto* title = new QLabel(Q(u8"入着賞金 / 付加賞金"), this);
  title->setObjectName("Label1");
  grid->addWidget(title, 0, 0, 1, 2);
  static const char8_t* const kPlaces[5] = {u8"１着", u8"２着", u8"３着", u8"４着", u8"５着"};
  QFont fixed(QStringLiteral("Monospace"));
  // The hint makes Qt pick another typewriter font if "Monospace" is missing; the amounts are
  // padded with blanks and would not line up otherwise.
  fixed.setStyleHint(QFont::TypeWriter);
  for (int i = 0; i < 5; ++i) {
    auto* place = new QLabel(Q(kPlaces[i]), this);
    // Label1 is the title, so the label of place 1 is Label2, while its amount is lb1.
    place->setObjectName(QStringLiteral("Label%1").arg(i + 2));
    auto* amount = new QLabel(this);
    amount->setObjectName(QStringLiteral("lb%1").arg(i + 1));
    amount->setFont(fixed);
    lb_[static_cast<size_t>(i)] = amount;
    grid->addWidget(place, i + 1, 0);
    grid->addWidget(amount, i + 1, 1);
  }
  button1_ = new QPushButton(QStringLiteral("OK"), this);
  button1_->setObjectName("Button1");
  button1_->setDefault(true);
  grid->addWidget(button1_, 6, 0, 1, 2, Qt::AlignHCenter);
  connect(button1_, &QPushButton::clicked, this, [this] {
    // Inside a workspace the parent is the sub-window frame, and that is what has to close.
    // Without a workspace the widget itself is the window.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
      sub->close();
    } else {
      close();
    }
  });
}

void TfmShokin::Fill(const std::array<int64_t, 5>& prize, const std::array<int64_t, 3>& added) {
  const std::array<std::string, 5> lines = PrizeMoneyLines(prize, added);
  for (size_t i = 0; i < 5; ++i) lb_[i]->setText(ToQString(lines[i]));
}

void TfmShokin::ShowCardPrize(const RaceCard& card) {
  std::array<int64_t, 5> prize{};
  for (size_t i = 0; i < 5; ++i) prize[i] = card.header.prize[i];
  Fill(prize, card.header.addedPrize);
}

void TfmShokin::ShowResultPrize(const S_SD& sd) {
  std::array<int64_t, 5> prize{};
  std::array<int64_t, 3> added{};
  for (size_t i = 0; i < 5; ++i) prize[i] = sd.Prize[i];
  for (size_t i = 0; i < 3; ++i) added[i] = sd.AddedPrize[i];
  Fill(prize, added);
}

void TfmShokin::keyPressEvent(QKeyEvent* event) {
  // OK is both the default and the cancel button.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      // Goes through the button's handler, so the keys also close the frame and not just the
      // widget.
      button1_->click();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

TfmShokin* NewPrizeDialog(QWidget* owner) {
  QMdiArea* area = WorkspaceOf(owner);
  auto* w = new TfmShokin;
  // `frame` is the outermost widget: the sub-window if there is a workspace, else the dialog
  // itself. Moving, showing and closing apply to it.
  QWidget* frame = w;
  if (area != nullptr) {
    auto* sub = area->addSubWindow(w, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    frame = sub;
  }
  // Closed at the latest with its owner.
  if (owner != nullptr) {
    // The frame may be closed and deleted long before its owner. As the connection's context
    // object it ends the connection with it, and the QPointer turns null.
    QPointer<QWidget> closing(frame);
    QObject::connect(owner, &QObject::destroyed, frame, [closing] {
      if (closing) closing->close();
    });
  }
  frame->adjustSize();
  const QSize size = frame->sizeHint();
  if (area != nullptr) {
    // A dialog larger than the workspace would get a negative position; for widths 300 and 340 the
    // -20 becomes 0, which keeps the top left corner in view.
    frame->move(std::max(0, (area->viewport()->width() - size.width()) / 2),
                std::max(0, (area->viewport()->height() - size.height()) / 2));
  }
  frame->show();
  w->okButton()->setFocus();
  return w;
}

}  // namespace zelq
