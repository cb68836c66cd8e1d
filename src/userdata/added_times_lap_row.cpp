/*
 * Turns lap times into coloured text pieces for a painter to draw in order; it draws nothing
 * itself.
 */
#include "userdata/added_times_lap_row.h"

#include "foundation/str_format.h"

namespace zelq {
namespace {

// Colours hold blue in the high byte and red in the low one.
constexpr Color kLime = 0x00FF00;
constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;

}  // namespace

LapRowPiece LapTimePiece(int tenths) {
  LapRowPiece piece;
  // 118 gives "11.8" and 95 gives " 9.5", so both take four characters.
  piece.text = StrFormat("%4.1f", tenths / 10.0);
  if (tenths >= 95 && tenths <= 109) {
    piece.filled = true;
    piece.background = kLime;
  } else if (tenths >= 110 && tenths <= 119) {
    piece.font = kRed;
  } else if (tenths >= 120 && tenths <= 129) {
    piece.font = kBlue;
  }
  return piece;
}

std::vector<LapRowPiece> LapTimeRowPieces(int leadingBlanks, std::span<const int> laps) {
  std::vector<LapRowPiece> pieces;
  if (leadingBlanks > 0) pieces.push_back({std::string(leadingBlanks, ' ')});
  const size_t n = laps.size() < kLapRowMax ? laps.size() : kLapRowMax;
  for (size_t i = 0; i < n && laps[i] > 0; ++i) {
    pieces.push_back(LapTimePiece(laps[i]));
    // Laps 120, 115, 0, 118 give "12.0", "-", "11.5" and stop there.
    if (i + 1 < n && laps[i + 1] != 0) pieces.push_back({"-"});
  }
  return pieces;
}

}  // namespace zelq
