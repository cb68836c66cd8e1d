#pragma once
// The one place where a stored colour ($BBGGRR) becomes a QColor.

#include <QColor>

#include "foundation/color.h"

namespace zelq {

inline QColor ToQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace zelq
