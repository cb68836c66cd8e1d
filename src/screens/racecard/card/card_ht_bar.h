#pragma once
// The corrected-time bar (plHTBar) of the corrected-time and class screens
// (content kinds 1, 2, 18, 19): the surface buttons, the three item boxes
// that shape the compact past-run cells and the controls of the past-run
// filter. The window shows the state; everything it changes goes through
// here, and the drawing reads it with ReadCardDrawState(card).

#include <string>

#include "screens/racecard/card/card_cell_style.h"
#include "screens/racecard/card/card_runner_history.h"

namespace zelq {

class RaceCard;

struct CardHtBar {
  // The Tag of the pressed surface button: 0 "芝・ダ", 1 "芝", 2 "ダ", 3 "自動".
  enum Surface : int { kSurfaceBoth = 0, kSurfaceTurf = 1, kSurfaceDirt = 2, kSurfaceAuto = 3 };
  int surface = 0;
  // cbxLeftItem 0-5 (距離, クラス, 3-4角, Ｒ印1-3), cbxMidItem 0-10 (脚質, 場所,
  // 馬印1-8, 馬場; only while the left item is 0), cbxRightItem 0-5 (補正,
  // 着順, 着差, 人気, 3F順, 上3F).
  int left = 0, middle = 0, right = 0;
  // The filter's other controls (its surface is taken from `surface`).
  PastRunFilter filter;
};

inline constexpr int kHtBarLeftItems = 6, kHtBarMiddleItems = 11, kHtBarRightItems = 6;

// The middle box is enabled only while the left item is "距離".
inline bool HtBarMiddleEnabled(const CardHtBar& bar) { return bar.left == 0; }

// The filter as the bar sets it, surface included.
PastRunFilter HtBarFilter(const CardHtBar& bar);

// "%2.2d%2.2d%2.2d" of the left, middle and right indexes.
std::string HtBarChoiceText(const CardHtBar& bar);
// Keeps the bar's choice for the shown content kind (1, 2, 18, 19; other
// kinds keep nothing).
void SaveHtBarChoice(RaceCard& card);
// Sets the three indexes from the shown kind's kept choice when it has one
// of exactly six digits (indexes outside their boxes are left as they were);
// true when it did.
bool RestoreHtBarChoice(RaceCard& card);

// A radio item of pmSetDispItem: Tags 0-5 the left item, 20-30 the middle
// item, 40-45 the right item (the index is Tag mod 20); the choice is kept.
// False for any other Tag.
bool SetHtBarDispItem(RaceCard& card, int tag);

// The display switches of the settings with the card's bar: its three items
// and, while the shown content has the bar, its filter.
CardDrawState ReadCardDrawState(const RaceCard& card);

}  // namespace zelq
