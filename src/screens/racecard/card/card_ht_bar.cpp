/*
 * Works out what the corrected-time bar means for the rest of the card: the past-run filter, the
 * six-digit text under which its three item choices are kept, and the draw state. SetHtBarDispItem
 * changes card.htBar and then saves it through card.layout; RestoreHtBarChoice goes the other way,
 * and ReadCardDrawState reads the bar without changing it.
 */
#include "screens/racecard/card/card_ht_bar.h"

#include "foundation/number_parse.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_commands.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

PastRunFilter HtBarFilter(const CardHtBar& bar) {
  // Works on a copy, so the bar's other filter controls carry over; an unknown surface counts as
  // both.
  PastRunFilter f = bar.filter;
  switch (bar.surface) {
    case CardHtBar::kSurfaceTurf:
      f.surface = PastRunFilter::kTurf;
      break;
    case CardHtBar::kSurfaceDirt:
      f.surface = PastRunFilter::kDirt;
      break;
    case CardHtBar::kSurfaceAuto:
      f.surface = PastRunFilter::kAuto;
      break;
    default: f.surface = PastRunFilter::kBoth; break;
  }
  return f;
}

std::string HtBarChoiceText(const CardHtBar& bar) {
  return StrFormat("%2.2d%2.2d%2.2d", bar.left, bar.middle, bar.right);
}

void SaveHtBarChoice(RaceCard& card) { card.layout.SaveHtBarChoice(HtBarChoiceText(card.htBar)); }

bool RestoreHtBarChoice(RaceCard& card) {
  const std::string kept = card.layout.RestoreHtBarChoice();
  // The whole text is checked before the bar is touched. "001003" sets 0, 10 and 3; "990102" keeps
  // the left item, sets 1 and 2, and still returns true.
  if (kept.size() != 6) return false;
  for (char c : kept) {
    if (c < '0' || c > '9') return false;
  }
  const int left = StrToIntZ(kept.substr(0, 2)), middle = StrToIntZ(kept.substr(2, 2)),
            right = StrToIntZ(kept.substr(4, 2));
  CardHtBar& bar = card.htBar;
  if (left < kHtBarLeftItems) bar.left = left;
  if (middle < kHtBarMiddleItems) bar.middle = middle;
  if (right < kHtBarRightItems) bar.right = right;
  return true;
}

bool SetHtBarDispItem(RaceCard& card, int tag) {
  CardHtBar& bar = card.htBar;
  const int index = tag % 20;
  if (tag >= 0 && tag <= 5) {
    bar.left = index;
  } else if (tag >= 20 && tag <= 30) {
    bar.middle = index;
  } else if (tag >= 40 && tag <= 45) {
    bar.right = index;
  } else {
    return false;
  }
  SaveHtBarChoice(card);
  return true;
}

CardDrawState ReadCardDrawState(const RaceCard& card) {
  CardDrawState s = ReadCardDrawState();
  const CardHtBar& bar = card.htBar;
  s.leftItem = bar.left;
  s.midItem = bar.middle;
  s.rightItem = bar.right;
  s.sixtyFilterOn = ContentPanels(card.layout.tabs.content, false, false).htBar;
  if (s.sixtyFilterOn) s.sixtyFilter = HtBarFilter(bar);
  return s;
}

}  // namespace zelq
