/*
 * Loads an owner's picture and paints its background in a wanted colour, or supplies a blank
 * placeholder together with the status that explains it.
 */
#include "app/ui/silks.h"

#include <QString>

#include "app/shell_lookups.h"
#include "foundation/cp932.h"
#include "foundation/ui/qt_color.h"

namespace zelq {

int LoadFukuImage(int ownerCode, QImage* picture, Color background) {
  int status = FukuImageStatus(ownerCode);
  QImage loaded;
  if (status == 1 &&
      !loaded.load(QString::fromStdString(SjisToPath(FukuDataPath(ownerCode)).string()))) {
    // An unreadable file joins the placeholder path below.
    status = 255;
  }
  if (status != 1) {
    *picture = QImage(48, 48, QImage::Format_RGB32);
    picture->fill(background != 0 ? ToQColor(background) : QColor(Qt::white));
    return status;
  }
  *picture = loaded.convertToFormat(QImage::Format_RGB32);
  if (background != 0 && !picture->isNull()) {
    // The corner colour is read before the loop, which overwrites that very pixel first. Pixels of
    // the same colour inside the picture change too.
    const QRgb corner = picture->pixel(0, 0);
    const QRgb to = ToQColor(background).rgb();
    for (int y = 0; y < picture->height(); ++y) {
      for (int x = 0; x < picture->width(); ++x) {
        if (picture->pixel(x, y) == corner) picture->setPixel(x, y, to);
      }
    }
  }
  return 1;
}

}  // namespace zelq
