/*
 * Does the sizing arithmetic for a window's tool bar and header, with no state and no widget
 * calls. The captured button widths are the unscaled base for later scaling, so they have to be
 * taken before any scaling.
 */
#include "screens/horse/data/uma_window_frame.h"

#include <algorithm>

#include "foundation/screen_scale.h"

namespace zelq {

std::vector<UmaToolButtonWidth> CaptureToolButtons(const std::vector<UmaToolButtonWidth>& buttons) {
  std::vector<UmaToolButtonWidth> kept(buttons.begin(), buttons.begin() + std::min<size_t>(buttons.size(), 50));
  int sum = 0;
  for (const UmaToolButtonWidth& b : kept) sum += b.width;
  // Widths of 60 and 40 add up to exactly 100 and are dropped.
  if (sum <= 100) kept.clear();
  return kept;
}

UmaToolBarScale ScaleToolBar(int percent, int toolFont, int raceFont) {
  UmaToolBarScale s;
  s.buttonHeight = ScaleByPercent(25, percent);
  s.toolFontSize = ScaleByPercent(toolFont, percent);
  s.raceFontSize = ScaleByPercent(raceFont, percent);
  return s;
}

int ScaledToolButtonWidth(int captured, int percent) { return ScaleByPercent(captured, percent); }

int UmaHeaderHeightAfterDrag(int height, int offset, int highest, int lowest) {
  // The lower bound is applied last, so it wins if the two limits cross.
  return std::max(std::min(height + offset, highest), lowest);
}

}  // namespace zelq
