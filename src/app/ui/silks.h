#pragma once
// The silks picture of a horse owner (48 x 48, "FUKU_DATA/%6.6d.bmp" of the
// data folder; FukuImageStatus in app/shell_lookups.h).

#include <QImage>

#include "foundation/color.h"

namespace zelq {

// Loads the owner's picture into *picture: 1 loaded, 255 a picture that
// cannot be read, -1 not fetched, 0 no silks data, 254 a bad code. Without
// a loaded picture *picture is a blank 48 x 48 placeholder. A background
// other than 0 replaces the picture's background (the colour of its corner).
int LoadFukuImage(int ownerCode, QImage* picture, Color background);

}  // namespace zelq
