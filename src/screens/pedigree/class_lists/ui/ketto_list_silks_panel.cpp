/*
 * Shows one owner's silks with a label and a fetch button, and draws silks inside grid cells. Both
 * ways load the picture through LoadFukuImage with the background it will stand on. The panel
 * reports double clicks on picture and label as one signal and leaves the fetching to its user.
 */
#include "screens/pedigree/class_lists/ui/ketto_list_silks_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <cmath>

#include "app/ui/silks.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

KettoSilksPanel::KettoSilksPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("plFuku");
  setFrameShape(QFrame::StyledPanel);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  picture_ = NamedLabel(this, "imgFuku");
  picture_->setFixedSize(48, 48);
  owner_ = NamedLabel(this, "lbOwner");
  fetch_ = NamedToolButton(this, "spbDownloadFukuData", u8"勝負服取得");
  row->addWidget(picture_);
  row->addWidget(owner_, 1);
  row->addWidget(fetch_);
  // Labels have no double-click signal, so the panel watches their events itself.
  picture_->installEventFilter(this);
  owner_->installEventFilter(this);
  Clear();
}

void KettoSilksPanel::Clear() {
  fetch_->setEnabled(false);
  owner_->clear();
  picture_->hide();
}

void KettoSilksPanel::ShowOwner(int ownerCode, const std::string& label) {
  owner_->setText(ToQString(label));
  QImage image;
  LoadFukuImage(ownerCode, &image, PanelColor());
  picture_->setPixmap(QPixmap::fromImage(image));
  picture_->show();
  fetch_->setEnabled(ownerCode > 0);
}

Color KettoSilksPanel::PanelColor() const {
  const QColor c = palette().color(QPalette::Window);
  // Red goes into the lowest byte: red 1, green 2 and blue 3 give 0x030201.
  return static_cast<Color>(c.red()) | static_cast<Color>(c.green()) << 8 |
         static_cast<Color>(c.blue()) << 16;
}

bool KettoSilksPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && (watched == picture_ || watched == owner_)) {
    emit doubleClicked();
    // Ends the event here, so the label does not handle it as well.
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

int DrawCellSilks(QPainter* p, const QRect& cell, int ownerCode, Color back) {
  p->fillRect(cell, ToQColor(back));
  QImage image;
  LoadFukuImage(ownerCode, &image, back);
  // As wide as one and a half times the cell's inner height.
  const int h = std::max(1, cell.height() - 2);
  // A cell 22 high gives h = 20 and w = 30, so the text starts 46 right of the cell's left edge.
  const int w = static_cast<int>(std::lrint(h * 1.5));
  p->drawImage(QRect(cell.left() + 4, cell.top() + 1, w, h), image, QRect(1, 1, 48, 48));
  return cell.left() + w + 16;
}

}  // namespace zelq
