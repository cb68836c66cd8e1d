#pragma once
// [HANRO_CHOKYO] of "ZELQ.INI": the limits by which the hill-training list
// picks out good workouts, its initial lap border and the days the race
// card's hill-training mode loads at first. Times and laps are in tenths of
// a second. The settings page "坂路調教" edits them.
// [HANRO]: the list's own switches (WindowFlag: 1 the CSV output's header
// line, 2 the enlargement) and its CSV items (CsvOutFieldFlag, an item string).

#include <array>

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr int kHanroScreenNo = 15;  // the hill-training list in the screen list

class SettingsRegistry;

// The limits of one centre: the 4F, 3F, 2F and 1F times, then the three laps
// (4F-3F, 3F-2F, 2F-1F).
inline constexpr int kHanroLimitCount = 7;
using HanroLimits = std::array<int, kHanroLimitCount>;

inline constexpr HanroLimits kMihoLimitsDefault{580, 430, 285, 140, 140, 138, 140};
inline constexpr HanroLimits kRittoLimitsDefault{600, 440, 290, 145, 145, 145, 145};
inline constexpr int kHanroLimitLapDefault = 124;
inline constexpr int kHanroInitDaysDefault = 24;
inline constexpr int kHanroInitDaysMin = 3;
inline constexpr int kHanroInitDaysMax = 60;
inline constexpr const char* kHanroWindowFlagDefault = "10";
inline constexpr int kHanroCsvTitleFlag = 1;
// "拡大": the list's switch in the screen list.
inline constexpr int kHanroLargeFlag = EnlargeSwitchCharacter(kHanroScreenNo);

struct HanroSettings : StatePart {
  HanroLimits Miho = kMihoLimitsDefault;    // Miho4F..Miho1F, MihoL0..MihoL2
  HanroLimits Ritto = kRittoLimitsDefault;  // Ritto4F..Ritto1F, RittoL1..RittoL3
  int LimitLap = kHanroLimitLapDefault;
  int InitDays = kHanroInitDaysDefault;
  FlagString WindowFlag{kHanroWindowFlagDefault};
  std::string CsvOutFieldFlag;
};

inline HanroSettings& Hanro() { return Vlm().Part<HanroSettings>(); }

// The days a race card's hill-training list loads at first: InitDays, or 24
// when it lies outside 3 to 60.
int HanroInitDays();

void RegisterHanroSettings(SettingsRegistry& reg);

}  // namespace zelq
