#pragma once
// The one place where a stored colour ($BBGGRR) becomes a QColor.

#include <QColor>
#include <QString>

#include "foundation/color.h"

namespace zelq {

inline QColor ToQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The style-sheet rule that paints a widget's background in `c`.
inline QString BackgroundStyle(Color c) {
  return QStringLiteral("background-color: %1;").arg(ToQColor(c).name());
}

}  // namespace zelq
