#pragma once
// The row of lap times that the horse data screen paints (the painter is
// userdata/ui/lap_row_painter.h): what is drawn, piece by piece, and in which
// colours. Lap times are tenths of a second.

#include <span>
#include <string>
#include <vector>

#include "foundation/color.h"

namespace zelq {

inline constexpr int kLapRowMax = 25;

// One text drawn at the current position, which then advances by its width.
struct LapRowPiece {
  std::string text;
  Color font = 0;             // black unless the speed colours it
  bool filled = false;        // drawn on `background` instead of the cell's brush
  Color background = 0;
};

// The colours of a lap: 95-109 on lime, 110-119 in red, 120-129 in blue,
// others black on the cell's brush.
LapRowPiece LapTimePiece(int tenths);

// `leadingBlanks` blanks (when above 0), then each lap "%4.1f" in its colours
// until the first lap that is not above 0 (at most 25), with "-" after a lap
// whose next lap is not 0.
std::vector<LapRowPiece> LapTimeRowPieces(int leadingBlanks, std::span<const int> laps);

}  // namespace zelq
