#pragma once
// Where each screen keeps its "拡大" switch: one character of a flag string
// of the settings, or an integer key of its own, by screen number. Each screen's own enlarge item
// and the list of every screen's switch ("画面文字等サイズ一覧") both go through this table, so the
// two can never disagree. A screen number that is not listed has no switch yet: it reads off and is
// never written.

#include <string_view>

#include "app/tvlm.h"

namespace zelq {

struct EnlargeSwitch {
  int screen;           // the screen number of the list
  const char* section;  // section of "ZELQ.INI"
  const char* key;      // a flag-string key of that section
  int position;         // the character, counted from 1; 0: an integer key, 1 on
};

// The switch of a screen number, or null when it has none.
const EnlargeSwitch* FindEnlargeSwitch(int screen);
bool HasEnlargeSwitch(int screen);
// Off for a screen without a switch.
bool EnlargeSwitchOn(TVLM& v, int screen);
// Changes nothing for a screen without a switch (false).
bool SetEnlargeSwitch(TVLM& v, int screen, bool on);

}  // namespace zelq
