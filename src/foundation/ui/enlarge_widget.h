#pragma once
// "拡大" of a dialog: its font and size at the user's enlargement percent
// (on) or at 100 % (off), from the percent it is shown at now.

#include <QFont>
#include <QWidget>
#include <initializer_list>

namespace zelq {

// Scales `w` from `*percent` to the percent `on` asks for, its font from
// `baseFont` points; false (and nothing changed) when that is already it.
bool EnlargeWidget(QWidget* w, double baseFont, bool on, int* percent);

// `w` at the enlargement percent when the stored switch of dialog `screen`
// is on (dialog_enlarge.h); called once, before the dialog is shown.
void EnlargeBySwitch(QWidget* w, int screen);

// The application's font at `percent` of its point size (a font sized in
// pixels stays as it is).
QFont ScaledApplicationFont(int percent);

// The fonts of `widgets` (a window's bars and labels beside its grids) at
// `percent` of the application font, when that differs from `*current`,
// which then becomes it; false when nothing changed.
bool ScaleWidgetFonts(int percent, int* current, std::initializer_list<QWidget*> widgets);

}  // namespace zelq
