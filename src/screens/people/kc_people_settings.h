#pragma once
// Settings of the jockey and trainer screens: [KC_DATA] "WindowFlag" (one
// character per option, counted from 0 here; a shorter stored text is
// completed from the default's tail) and "OutFieldFlag1" (the list's output
// items, kept as stored), and the count basis of the year tallies.

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr int kKCListScreenNo = 43;  // the jockey and trainer list in the screen list

class SettingsRegistry;

inline constexpr const char* kKCDataFlagDefault = "1100010";

// [KC_DATA] "WindowFlag" characters, counted from 0.
namespace kc_flag {
inline constexpr int kStripes = 0;        // "背景色をストライプ表示にする"
inline constexpr int kThisYearFirst = 1;  // "本年成績順を初期値にする"
inline constexpr int kUnderline = 2;  // "カーソル行にアンダーラインを表示する"
// The data screen's enlargement: its switch in the screen list (44).
inline constexpr int kDataLarge = EnlargeSwitchCharacter(44) - 1;
// "この画面の表以外の文字等をを拡大する": the list's switch in the screen list.
inline constexpr int kLarge = EnlargeSwitchCharacter(kKCListScreenNo) - 1;
inline constexpr int kDataRateMode = 5;       // the data screen's rate mode digit
inline constexpr int kOutputUncommented = 6;  // "コメントの無いデータも出力する"
}  // namespace kc_flag

struct PeopleState : StatePart {
  FlagString WindowFlag{kKCDataFlagDefault};
  std::string OutFieldFlag1;

  bool On(int pos) const { return WindowFlag.IsOn(pos + 1); }
  void SetOn(int pos, bool on) { WindowFlag.SetOn(pos + 1, on); }
};

inline PeopleState& PeopleSettings() { return Vlm().Part<PeopleState>(); }

// True when the year tallies of the jockey and trainer index count jump
// races too ([MAIN_WINDOW] "WindowFlag" character 69, the settings page's
// "平地+障害").
bool KCTallyBase();

// Adds the keys above (listed in settings_catalog.cpp).
void RegisterPeopleSettings(SettingsRegistry& reg);

}  // namespace zelq
