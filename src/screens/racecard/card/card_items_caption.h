#pragma once
// Column captions of the race card: ItemCaption gives the caption of a
// runner item (the catalogue's, with the rules that depend on the card's
// tab, the settings and the current year) and of a past-run column (from
// the past-run items' catalogue).

#include <string>
#include <string_view>

#include "foundation/color.h"

namespace zelq {

class RaceCard;

// The colour that leaves the grid's own caption colour.
inline constexpr Color kCaptionDefaultColor = 0xFF000000;

struct ItemCaptionText {
  std::string caption;
  Color text = kCaptionDefaultColor;
  Color back = kCaptionDefaultColor;
  bool bold = false;
};

// `pastRun` 0 is a runner item (then `pastItem` repeats `item`); above 0 a
// past-run column of that run.
ItemCaptionText ItemCaption(const RaceCard& card, int item, int pastRun, int pastItem, int tabKind,
                            int column);

// Replaces "◇本年" and "◇前年" by "%4.4d年" of the current and the previous
// year, "☆本年" and "☆前年" by "%4.4d" of them.
std::string YearLabelText(std::string_view caption, int currentYear);

}  // namespace zelq
