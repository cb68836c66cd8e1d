#pragma once
// "拡大" of a dialog: its font and size at the user's enlargement percent
// (on) or at 100 % (off), from the percent it is shown at now.

#include <QFont>
#include <QWidget>

namespace zelq {

// Scales `w` from `*percent` to the percent `on` asks for, its font from
// `baseFont` points; false (and nothing changed) when that is already it.
bool EnlargeWidget(QWidget* w, double baseFont, bool on, int* percent);

// The application's font at `percent` of its point size (a font sized in
// pixels stays as it is).
QFont ScaledApplicationFont(int percent);

}  // namespace zelq
