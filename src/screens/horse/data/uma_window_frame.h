#pragma once
// The frame of the horse data window around its grid, without widgets:
// the tool bar's scaling (ScaleToolBar) and the header's splitter bar.

#include <string>
#include <vector>

namespace zelq {

struct UmaToolButtonWidth {
  std::string name;
  int width = 0;
};

// The tool buttons' names and widths as first met, at most 50; kept only
// when the widths add up to more than 100 (else none are kept).
std::vector<UmaToolButtonWidth> CaptureToolButtons(const std::vector<UmaToolButtonWidth>& buttons);

// What ScaleToolBar sets at the window's percent (a stored percent of 24 or
// less counts as 100): the buttons' height (25), the tool bar's font size
// (9 at 96 DPI) and the race panel's (10 at 96 DPI), each scaled.
struct UmaToolBarScale {
  int buttonHeight = 25;
  int toolFontSize = 9;
  int raceFontSize = 10;
};
// `toolFont` and `raceFont` are UnscaleDpi of 9 and of 10.
UmaToolBarScale ScaleToolBar(int percent, int toolFont, int raceFont);
// A captured button width at the percent.
int ScaledToolButtonWidth(int captured, int percent);

// Panel1 at the foot of the header plUD dragged by `offset` pixels: the
// header's height grows by it, at most `highest` (the whole header), at
// least `lowest` (the top of plKettoF - 2, the name and profile rows).
int UmaHeaderHeightAfterDrag(int height, int offset, int highest, int lowest);

}  // namespace zelq
