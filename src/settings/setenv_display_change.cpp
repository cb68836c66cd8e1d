#include "settings/setenv_display_change.h"

#include <array>

#include "screens/odds/odds_settings.h"
#include "screens/results/race/results_settings.h"
#include "settings/setenv_model.h"

namespace zelq {
namespace {

struct FlagSpan {
  int first, length;
};

// [MAIN_WINDOW] WindowFlag characters that change the look.
constexpr std::array<FlagSpan, 21> kDisplayFlags = {{
    {6, 1},    // table font size
    {36, 1},   // profit colours
    {7, 1},    // corrected-time colouring
    {25, 1},   // check-horse names light blue
    {26, 1},   // text colour of horse mark 1
    {45, 2},   // of marks 2 and 3
    {83, 5},   // of marks 4 to 8
    {8, 1},    // no colouring of check jockeys
    {9, 1},    // no colouring of check trainers
    {69, 1},   // jockey/trainer base data
    {108, 1},  // initials of foreign jockeys
    {39, 1},   // comment font
    {40, 1},   // female sex-age colour
    {41, 1},   // check-sire colouring of broodmares
    {75, 2},   // date format
    {97, 2},   // time format
    {96, 1},   // no demotion test of four-year-olds
    {111, 2},  // rest weeks
    {113, 2},  // long-rest weeks
    {118, 1},  // enlarged main-window buttons
    {kLargeRateFlag, 3},
}};

// The in-use flags of horse marks 2 to 8.
constexpr std::array<int, 7> kUmaMarkUseFlags = {43, 44, 78, 79, 80, 81, 82};

constexpr int kSeisekiIndexFlag = 6;     // [SEISEKI] WindowFlag
constexpr int kDenmaIndexFlag = 20;      // [DENMA_MAIN] WindowFlag
constexpr int kUmaDataIndexFlag = 14;    // [UMA_DATA] WindowFlag

bool SpanDiffers(const FlagString& a, const FlagString& b, int first, int length) {
  return a.Slice(first, length) != b.Slice(first, length);
}

}  // namespace

bool DisplaySettingsDiffer(const SettingsWork& w, TVLM& v) {
  const MainWindowSettings& m = v.MainWindow;
  for (const FlagSpan& f : kDisplayFlags) {
    if (SpanDiffers(w.MainWindow.WindowFlag, m.WindowFlag, f.first, f.length)) return true;
  }
  if (w.MainWindow.CellSize != m.CellSize || w.MainWindow.BackColor != m.BackColor ||
      w.MainWindow.BackColor2 != m.BackColor2) {
    return true;
  }
  for (int i = 2; i <= 8; ++i) {
    if (w.MainWindow.UMarkTitle[i] != m.UMarkTitle[i]) return true;
  }
  if (w.Mark.CheckTypes != v.Mark.CheckTypes || w.Mark.CheckTypeColors != v.Mark.CheckTypeColors) {
    return true;
  }
  if (w.Entd.WindowFlag.At(kRacingViewerFlag) != v.Entd.WindowFlag.At(kRacingViewerFlag)) return true;
  const OddsWindowState& odds = v.Part<OddsWindowState>();
  for (const int f : {odds_mode::kAbnormalVotes, odds_mode::kAbnormalShare, odds_mode::kAbnormalRate}) {
    if (w.OddsWindowMode.At(f) != odds.WindowMode.At(f)) return true;
  }
  if (w.JikeiAHyo != odds.JikeiAHyo || w.JikeiASahre != odds.JikeiASahre ||
      w.JikeiARate != odds.JikeiARate) {
    return true;
  }
  const ResultsState& results = v.Part<ResultsState>();
  if (w.SeisekiWindowFlag.At(kSeisekiIndexFlag) != results.WindowFlag.At(kSeisekiIndexFlag) ||
      w.SeisekiIndexNo != results.IndexNo) {
    return true;
  }
  if (w.DenmaMain.WindowFlag.At(kDenmaIndexFlag) != v.DenmaMain.WindowFlag.At(kDenmaIndexFlag) ||
      w.DenmaMain.IndexNo != v.DenmaMain.IndexNo) {
    return true;
  }
  return w.UmaData.WindowFlag.At(kUmaDataIndexFlag) != v.UmaData.WindowFlag.At(kUmaDataIndexFlag) ||
         w.UmaData.IndexNo != v.UmaData.IndexNo;
}

bool UmaMarkUseDiffers(const SettingsWork& w, const TVLM& v) {
  for (const int f : kUmaMarkUseFlags) {
    if (w.MainWindow.WindowFlag.At(f) != v.MainWindow.WindowFlag.At(f)) return true;
  }
  return false;
}

}  // namespace zelq
