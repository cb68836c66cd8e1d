#pragma once
// Colours of corrected times, speeds and last-three-furlong times in the
// grids. Colours are $BBGGRR; the grid background is [MAIN_WINDOW] BackColor.

#include "foundation/color.h"

namespace zelq {

// The colour of a corrected time by the scheme of [MAIN_WINDOW] WindowFlag
// character 7: 0 bands ("範囲で色分け"), 1 gradient ("グラデーション表示"),
// 2 the grid background ("色を付けない"), 3 pale bands ("範囲で色分け(薄色)");
// any other scheme gives `fallback`.
Color HoseiTimeColor(int value, Color fallback);

// The colour of a speed in metres per second: reds from 62 km/h up, below
// that `fallback`.
Color SpeedColor(Color fallback, double metresPerSecond);

// Red for 25.00 to 33.99 seconds, blue above that up to 34.99, else 0 (the
// caller keeps its text colour). Compared in hundredths of a second.
Color Agari3FColor(double seconds);

}  // namespace zelq
