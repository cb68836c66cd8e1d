#pragma once
// What a data registration run opens: its mode, the JV-Link option, the data
// specs with their from-times and the record kinds taken from each.
//
// Modes (the numbers the menus set on the registration window):
//   1 differential   option 1, from the kept from-time
//   2 weekly         option 2 (this week's races), from the kept from-time
//   3 setup          option 3, from "19860101000000"
//   4 setup of the last 15 years, option 3, from 1 January 15 years back
//   5 per-kind rebuild, option 4, from the given from-time, no question
//   6 per-kind rebuild, option 1, from the given from-time, no question
//   7 per-kind rebuild as 5, after the delete question
// Modes 1, 3 and 4 keep the newest file time stamp as the next from-time.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/clock.h"

namespace zelq {

class IntakeState;

enum RegistrationMode : int {
  kRegDifferential = 1,
  kRegWeekly = 2,
  kRegSetup = 3,
  kRegSetupRecent = 4,
  kRegRebuild = 5,
  kRegRebuildNormal = 6,
  kRegRebuildAsk = 7,
};

// The from-time of a setup run.
inline constexpr const char* kSetupFromTime = "19860101000000";
// The first WIN5 data; the WIN5 rebuild opens from here.
inline constexpr const char* kWin5FromTime = "20110424000000";

struct RegistrationRequest {
  int mode = kRegDifferential;
  // Rebuild modes: "yyyymmddhhnnss".
  std::string fromTime;
  // "馬データ戦歴インデックスを常に更新する": copied into the forced update of
  // the horse race-history index.
  bool alwaysUpdateRaceIndex = false;
  // The kinds a rebuild takes: "WIN5データ (2011.4～)", "血統系統解説",
  // "競走馬市場取引価格".
  bool win5 = false, kettoText = false, sale = false;
};

// One data spec to open.
struct SpecPlan {
  std::string spec;
  std::string fromTime;
  std::vector<std::string> kinds;  // the record kinds taken; empty: every kind
};

// True when a kept from-time can be opened: "yyyymmddhhnnss" of a real date
// and time that does not lie after `now` (a later one would make every
// differential run fetch nothing).
bool IsUsableFromTime(std::string_view fromTime, const DateTime& now);

bool IsRebuildMode(int mode);
// Whether a completed run of the mode keeps its newest time stamp.
bool KeepsFromTime(int mode);
// The JV-Link open option of a mode; 0 for an unknown mode.
int RegistrationOption(int mode);
// The specs the run opens, in order. Specs whose every kind is left out by
// the [ENTD] skip switches are not opened. Empty for an unknown mode or a
// rebuild with no kind checked.
std::vector<SpecPlan> PlanRegistration(const RegistrationRequest& request, const IntakeState& vlm);

}  // namespace zelq
