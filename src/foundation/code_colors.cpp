/*
 * Maps small codes and measured values to the marks, names and colours that the grids show. Most
 * functions are plain lookups whose out-of-range codes fall to a default entry or to the caller's
 * fallback. ShozokuColor and SexFontColor also read the main window's settings from the shared
 * state on each call, so a changed setting shows at the next paint.
 */
#include "foundation/code_colors.h"

#include <iterator>

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_cell.h"

namespace zelq {

std::string_view ShozokuMark(std::uint8_t affiliation) {
  static const auto kMarks = SjisTable({u8"(無)", u8"(美)", u8"(栗)", u8"[地]", u8"[外]"});
  return kMarks[affiliation > 4 ? 0 : affiliation];
}

std::string_view ShozokuName(std::uint8_t affiliation) {
  // The names lie end to end in one string, 4 bytes (two double-byte characters) to a cell.
  return TableCell(SJ(u8"不明美浦栗東地方外国"), 4, affiliation);
}

Color ShozokuColor(std::uint8_t affiliation) {
  switch (affiliation) {
    case 1:
      return static_cast<Color>(Shared().MainWindow.KCMihoFColor);
    case 2:
      return static_cast<Color>(Shared().MainWindow.KCRittoFColor);
    case 3:
    case 4:
      return static_cast<Color>(Shared().MainWindow.KCOtherFColor);
    default:
      return static_cast<Color>(Shared().MainWindow.KCUnknownFColor);
  }
}

Color WakuColor(std::uint8_t frame) {
  static constexpr Color kColors[] = {0x000000, 0x2020FF, 0xFF0000, 0x00FFFF,
                                      0x808000, 0x0080FF, 0xFF00FF};
  // The table starts at frame 2, so frame 8 reads index 6; frame 1 and invalid frames give white.
  return frame >= 2 && frame <= 8 ? kColors[frame - 2] : 0xFFFFFF;
}

Color WakuFontColor(std::uint8_t frame) {
  switch (frame) {
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
      return 0xFFFFFF;
    // Black text goes with the white of frame 1 and the yellow of frame 5, and with invalid
    // frames.
    default:
      return 0x000000;
  }
}

Color WakuColorLight(std::uint8_t frame) {
  static constexpr Color kColors[] = {0xC0C0C0, 0x4040FF, 0xFFFF00, 0x00FFFF,
                                      0x80FF00, 0x0080FF, 0xFF00FF};
  return frame >= 2 && frame <= 8 ? kColors[frame - 2] : 0xFFFFFF;
}

Color SexFontColor(std::uint8_t sexCode) {
  return sexCode == 2 && Shared().MainWindow.WindowFlag.IsOn(40) ? 0x0000FF : 0x000000;
}

Color Top3Color(std::uint8_t rank, Color fallback, std::uint8_t mode) {
  static constexpr Color kStrong[] = {0x00FFFF, 0xFFFF00, 0x00FF00};
  static constexpr Color kPale[] = {0x80FFFF, 0xFFFF80, 0x80FF80};
  if (rank < 1 || rank > 3) return fallback;
  return mode == 2 ? kPale[rank - 1] : kStrong[rank - 1];
}

std::string_view Top3HtmlColor(std::uint8_t rank, std::string_view fallback) {
  switch (rank) {
    case 1:
      return "yellow";
    case 2:
      return "aqua";
    case 3:
      return "lime";
    default:
      return fallback;
  }
}

Color PciColor(Color fallback, float value) {
  if (value < 1.0f) return fallback;
  // The small margin above 48 keeps a value that float rounding left just over 48.0 in the light
  // red band; the next bound puts 56.0 in light green.
  if (value <= 48.001f) return 0x8080FF;
  if (value <= 55.99999f) return 0x80FFFF;
  return 0x80FF80;
}

// The tests run from the lowest ratio upwards and then from the highest downwards, so the first
// match is the narrowest band and their order matters. With a reference of 100, a value of 60 sets
// the brush to 0xFFFFC0, 90 sets only the font to blue, and 250 sets the brush to 0x8080FF. A
// value equal to the reference reaches the last branch and gets a red font.
void SetRatioCellColors(Color& font, Color& brush, float value, float reference) {
  if (value < 0.25f * reference) {
    brush = 0xFF8080;
  } else if (value < 0.5f * reference) {
    brush = 0xFFFF00;
  } else if (value < 0.75f * reference) {
    brush = 0xFFFFC0;
  } else if (value < reference) {
    font = 0xFF0000;
  } else if (value > 3 * reference) {
    brush = 0x2020FF;
  } else if (value > 2 * reference) {
    brush = 0x8080FF;
  } else if (value > 1.5f * reference) {
    brush = 0xC0C0FF;
  } else {
    font = 0x0000FF;
  }
}

}  // namespace zelq
