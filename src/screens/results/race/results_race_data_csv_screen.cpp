/*
 * Collects the inputs of one race-data CSV line from the results window and passes them to the
 * line builders. The item set decides everything: an empty set gives an empty string, and mode 0
 * needs only the items. For other modes a RaceCsvData is filled from the window's race, load,
 * settings and votes; it points into the screen's own data, so it is used up within the call.
 */
#include "screens/results/race/results_race_data_csv_screen.h"

#include <vector>

#include "app/tvlm.h"
#include "foundation/output_item_sets.h"
#include "screens/results/race/results_race_data_csv.h"
#include "screens/results/race/results_header.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_settings.h"
#include "userdata/comment_stores.h"

namespace zelq {

std::string BuildRaceCsv(ResultsScreen& screen, int mode, char separator) {
  std::vector<int> items;
  GetSeiOutItems(1, items);
  if (items.empty()) return {};
  if (mode == 0) return RaceCsvNames(items, separator);

  const S_SD& sd = screen.sd();
  const ResultsState& st = ResultsSettings();
  RaceCsvData d;
  d.sd = &sd;
  d.load = &screen.load();
  d.shownKey = screen.shownKey();
  const bool adjust = st.IsOn(results_flag::kAdjustLap);
  const SplitResult split = SplitText(sd, adjust);
  for (size_t i = 0; i < 3; ++i) d.splitSums[i] = split.sums[i];
  d.splitText = split.text;
  d.lastText = LastFurlongText(sd);
  d.classLabel = BuildRaceHeader(sd).classLine;
  const std::array<PayoutBox, 8> boxes =
      BuildPayoutBoxes(sd, st.IsOn(results_flag::kDiv3Keta), Vlm().DeveloperMode);
  for (size_t i = 0; i < 8; ++i) d.payoutTexts[i] = boxes[i].text;
  d.frontBack = FrontBackDiffs(sd, screen.load(), split, adjust);
  d.racePci = RacePci(sd, screen.load());
  d.stats = screen.timeStats();
  GetRaceComment(screen.shownKey(), &d.raceComment);
  // One item that needs votes is enough, so the scan stops there and at most one load is tried.
  for (int item : items) {
    if (!RaceCsvItemNeedsVotes(item)) continue;
    if (!screen.votes().loaded()) screen.votes().LoadHyosu(sd, false);
    break;
  }
  // Left null when the load fails.
  if (screen.votes().loaded()) d.votes = &screen.votes().rec;
  return RaceCsvValues(items, separator, d);
}

}  // namespace zelq
