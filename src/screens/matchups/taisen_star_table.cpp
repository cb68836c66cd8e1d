/*
 * Turns the meeting list into win and loss counts and a plain text table. Each entry is split into
 * its runner references, the runs behind them are looked up and their placings compared.
 * CountStars is the step that completes unread runs, so it has to go before StarSymbol, which only
 * reads what is there.
 */
#include "screens/matchups/taisen_star_table.h"

#include <algorithm>

#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

namespace {

bool SeveralRunners(const std::string& entry) {
  return entry.size() > kMeetingRaceChars + kMeetingRefChars;
}

// The result runs parallel to refs, so one index serves both; a run that is not found gives 0,
// like one without a placing.
std::vector<int> EntryPlacings(std::vector<O_UD>& runners, const std::vector<MeetingRef>& refs) {
  std::vector<int> placings;
  for (const MeetingRef& r : refs) {
    const OS_UD* run = RefRun(runners, r);
    placings.push_back(run != nullptr ? MeetingPlacing(*run) : 0);
  }
  return placings;
}

}  // namespace

int MeetingPlacing(const OS_UD& run) {
  if (!HoldsRun(run)) return 0;
  const int c = StrToIntZ(run.OSJyoCD.view());
  return c >= 1 && c <= 10 ? run.OSNyusen : run.OSKakutei;
}

StarCounts CountStars(std::vector<O_UD>& runners, const std::vector<std::string>& meetings,
                      MeetingSource& source) {
  StarCounts c;
  c.wins.assign(runners.size(), 0);
  c.losses.assign(runners.size(), 0);
  int done = 0;
  for (const std::string& entry : meetings) {
    source.Progress(++done, static_cast<int>(meetings.size()));
    const std::vector<MeetingRef> refs = MeetingRefs(entry);
    // Completion comes before the placings are read: MeetingPlacing gives 0 for a run that is not
    // loaded, and the race would drop out of the count.
    for (const MeetingRef& r : refs) {
      OS_UD* run = RefRun(runners, r);
      if (run != nullptr && (run->OSStatus == kRunNotLoaded || run->OSStatus == kRunReload)) {
        source.CompleteRun(runners[static_cast<size_t>(r.runner - 1)], *run);
      }
    }
    if (refs.size() < 2) continue;
    const std::vector<int> placings = EntryPlacings(runners, refs);
    int best = 0, tookPart = 0, atBest = 0;
    for (int pl : placings) {
      if (pl <= 0) continue;
      ++tookPart;
      // A best of 0 means no placing seen yet. A new best restarts the count of its holders at 1.
      if (best == 0 || pl < best) {
        best = pl;
        atBest = 1;
      } else if (pl == best) {
        ++atBest;
      }
    }
    if (tookPart < 2) continue;
    // Placings 3, 5, 3: best 3, held twice, three took part, so both thirds win and the fifth
    // loses. Placings 3, 3 alone count for nobody, while 1, 1 is a win for both.
    const bool holdersWin = atBest == 1 || tookPart > 2 || best == 1;
    for (size_t k = 0; k < refs.size(); ++k) {
      const size_t pos = static_cast<size_t>(refs[k].runner - 1);
      if (placings[k] <= 0 || pos >= runners.size()) continue;
      if (placings[k] > best) {
        ++c.losses[pos];
      } else if (holdersWin) {
        ++c.wins[pos];
      }
    }
  }
  return c;
}

std::string StarSymbol(std::vector<O_UD>& runners, const std::string& entry, int runner) {
  static const std::string kNone = SJ(u8"－"), kWin = SJ(u8"☆"), kLoss = SJ(u8"●");
  const std::vector<MeetingRef> refs = MeetingRefs(entry);
  const std::vector<int> placings = EntryPlacings(runners, refs);
  // Stays 0 when the runner is not in this entry, which ends in the "－" symbol.
  int own = 0;
  for (size_t k = 0; k < refs.size(); ++k) {
    if (refs[k].runner == runner) own = placings[k];
  }
  if (own == 1) return kWin;
  if (own <= 0) return kNone;
  bool shared = false;
  for (size_t k = 0; k < refs.size(); ++k) {
    if (refs[k].runner == runner || placings[k] <= 0) continue;
    // One better placed rival settles it, so the loop can stop; an equal placing is only noted, as
    // a later rival may still be better.
    if (placings[k] < own) return kLoss;
    if (placings[k] == own) shared = true;
  }
  if (!shared) return kWin;
  return refs.size() > 2 ? kWin : kNone;
}

std::string StarTableText(std::vector<O_UD>& runners, const std::vector<std::string>& meetings,
                          const Denma& race, MeetingSource& source) {
  const StarCounts c = CountStars(runners, meetings, source);
  std::string text = SJ(u8"【") + PlaceName(race.place) + std::to_string(StrToIntZ(race.raceNo)) +
                     SJ(u8"R・") + race.shortName + SJ(u8"・対戦勝敗数・簡易星取表】") + "\r\n";
  for (size_t i = 0; i < runners.size(); ++i) {
    const int p = static_cast<int>(i) + 1;
    text += StrFormat("%3d %-18s [%2d-%2d ] ", p, runners[i].OUIndex.UXName.str().c_str(),
                      c.wins[i], c.losses[i]);
    for (const std::string& entry : meetings) {
      // Entries with a single runner are left out for each row alike, which keeps the symbols of
      // one race in one column.
      if (SeveralRunners(entry)) text += StarSymbol(runners, entry, p);
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace zelq
