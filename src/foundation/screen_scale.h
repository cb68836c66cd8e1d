#pragma once
// The enlargement and DPI arithmetic of screens. Each enlargeable screen
// keeps its current percent (0 is taken as 100); when its "拡大" switch is
// on the new percent is GetLargeScalePercent(), else 100, and when that
// differs from the current one the screen scales itself by new / current.
// Halves round to the even neighbour.

namespace zelq {

// The enlargement percent of the settings (characters 115-117 of WindowFlag,
// section MAIN_WINDOW), 80 to 200; a stored value outside that range is
// first replaced by 130 in the settings.
int GetLargeScalePercent();

// value x 96 / the screen's pixels per inch, rounded: a size measured at the
// screen's DPI expressed at 96 DPI.
int UnscaleDpi(int value);

// value x percent / 100, rounded. A percent of 24 or less is first set to
// 100 in the caller's variable; 100 returns value unchanged.
int ScaleByPercent(int value, int& percent);

}  // namespace zelq
