// The odds window's time series: loading the race's files into
// OddsScreen::TimeSeries and the snapshot-time menu.
#include "foundation/odds_timing.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/sale_rules.h"
#include "intake/odds/series_odds.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_settings.h"

namespace zelq {
namespace {

// Copies the settings the series loaders need out of the window. The date stays empty when the id
// is under 8 characters, and the caller passes the return rate because it depends on the bet type
// being loaded.
SeriesLoadInputs SeriesInputsOf(const OddsScreen& s, int rate) {
  SeriesLoadInputs in;
  const std::string id = s.RaceId();
  in.raceDate = id.size() >= 8 ? PartText(id, race_id::Date6) : std::string();
  in.runners = s.runners();
  in.rate = rate;
  in.correct = s.WindowMode.IsOn(odds_mode::kDelAbData);
  in.raw = s.DispRawData;
  return in;
}

}  // namespace

// An empty id means no usable race. The loaders and the time menu test for it before they touch a
// file.
std::string OddsScreen::RaceId() const {
  if (RaceKey.size() < 8 || RaceMonthDay.size() < 4) return {};
  return RaceKeyToRaceId(RaceKey, RaceMonthDay);
}

// Clearing first means that every early return leaves an empty series, not the previous race's.
void OddsScreen::LoadWinSeriesOfRace() {
  ClearTimeSeries();
  std::vector<std::string> lines;
  const std::string id = RaceId();
  if (Odds == nullptr || id.empty() || !ReadSeriesFile(id, 0, lines)) return;
  TimeSeries = LoadWinSeries(lines, SeriesInputsOf(*this, Odds->ReturnRates[kBetTan]));
}

void OddsScreen::LoadPairSeriesOfRace() {
  ClearTimeSeries();
  const std::string id = RaceId();
  if (Odds == nullptr || id.empty() || SelectedHorse < 1 || SelectedHorse > runners()) return;
  // One flag picks both the file kind and the return rate, so they must stay paired: kind 1 with
  // the quinella rate, kind 0 with the bracket quinella rate.
  const bool quinella = IsUmarenSold(RaceKey, runners());
  std::vector<std::string> lines;
  if (!ReadSeriesFile(id, quinella ? 1 : 0, lines)) return;
  const int rate = Odds->ReturnRates[quinella ? kBetUmaren : kBetWakuren];
  TimeSeries = LoadPairSeries(lines, SeriesInputsOf(*this, rate), SelectedHorse, quinella);
}

bool OddsScreen::InitTimeMenu() {
  TimeMenuItems = {};
  const std::string id = RaceId();
  if (!id.empty()) {
    TimeMenuItems = BuildTimeMenu(id, 0);
    // Kind 1 is tried only when kind 0 has no times.
    if (!TimeMenuItems.found) TimeMenuItems = BuildTimeMenu(id, 1);
  }
  HasTimeSeries = TimeMenuItems.found;
  return HasTimeSeries;
}

void OddsScreen::ChooseSnapshotTime(int index) {
  if (index < 0 || index >= static_cast<int>(TimeMenuItems.items.size())) return;
  // The condition goes into shared slot 0 before the source switches, so it is already in place
  // during ChangeOddsSource.
  Shared().OddsFile.JikeiCond[0] = TimeMenuCondition(TimeMenuItems.items[static_cast<size_t>(index)]);
  ChangeOddsSource(17);
}

std::string OddsScreen::SeriesLineLabelAt(int col, int row) const {
  // View 19 is always vertical. In other views only layout digit 1 is vertical, so 0 and 2 both
  // count as horizontal.
  const bool horizontal = CurrentView != 19 && WindowMode.Digit(odds_mode::kJikeiLayout) != 1;
  return SeriesLineLabel(static_cast<int>(TimeSeries.size()), TimeSeriesStep, row, col, frame().rows, horizontal,
                         WindowMode.IsOn(odds_mode::kJikeiRev));
}

std::array<std::string, 5> JikeiCondHints() {
  std::array<std::string, 5> hints;
  hints[0] = SJ(u8"【指定時系列オッズで指定】") + "\r\n\r\n";
  for (size_t n = 1; n <= 4; ++n) {
    hints[n] = StrFormat("[PART %d] ", static_cast<int>(n)) + OddsTimingText(Shared().OddsFile.JikeiCond[n], 1);
    hints[0] += (n > 1 ? "\r\n" : "") + hints[n];
  }
  return hints;
}

}  // namespace zelq
