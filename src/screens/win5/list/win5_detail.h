#pragma once
// The header strip of the WIN5 data list's leg panel (ShowDayDetail without
// widgets): the day, the dead-heat and refund notices, the vote and
// combination totals, the winning combinations with their payouts and the
// carry-overs in and out.

#include <string>

#include "screens/win5/list/win5_day.h"

namespace zelq {

struct Win5DayDetail {
  std::string date;      // lbDate
  std::string deadHeat;  // plDouchaku's caption; empty: hidden
  bool refund = false;   // plHenkan ("返還/取消あり") shown
  std::string totals;    // lbAllCount's caption and hint
  std::string hits;      // lbHitNo's caption and hint
  int hitFontSize = 11;  // before the form's enlargement
  std::string carryIn;   // plCarryOver1; empty: hidden
  std::string carryOut;  // plCarryOver2; empty: hidden
};

Win5DayDetail BuildWin5DayDetail(const TDLW5Data& row);

// The day the panel shows: a choice of the same day again leaves the panel
// as it is; a load forgets it, so the first choice after one fills it.
class Win5ShownDay {
 public:
  // True when list index `index` of `count` rows is to fill the panel.
  bool Choose(int index, int count) {
    if (index < 0 || index >= count || index == shown_) return false;
    shown_ = index;
    return true;
  }
  void Forget() { shown_ = -2; }
  int shown() const { return shown_; }

 private:
  int shown_ = -2;
};

}  // namespace zelq
