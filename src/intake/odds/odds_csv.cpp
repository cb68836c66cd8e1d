/*
 * Builds the odds CSV lines of one race from a loaded odds record. WriteOddsCsvRace takes the
 * level from the settings and the time from the clock and hands both to OddsCsvRaceText, which
 * returns the text and touches no file. At a given level the odds columns are the same in number
 * for every field size, because the loops over partners run to fixed ends and At turns an index
 * outside a table into 0.
 */
#include "intake/odds/odds_csv.h"

#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/str_format.h"
#include "intake/odds/sale_rules.h"

namespace zelq {

namespace {

void AddOdds(std::string& out, int tenths) {
  out += StrFormat(",%7.1f", tenths < 10 ? 0.0 : tenths / 10.0);
}

template <typename Array>
int At(const Array& a, int index) {
  return index >= 0 && static_cast<size_t>(index) < a.size() ? a[static_cast<size_t>(index)] : 0;
}

// Gives exactly five characters, padded or cut, so the caller can take the first and the four
// after it unchecked: "01030" gives state 0 and time 1030.
std::string StateText(const TOddsData& odds) {
  for (int g = 0; g < 2; ++g) {
    const std::string& t = odds.Timings[static_cast<size_t>(g)];
    if (!t.empty() && t[0] != ' ') {
      std::string s = t;
      s.resize(5, ' ');
      return s;
    }
  }
  return std::string(5, ' ');
}

}  // namespace

std::string OddsCsvRaceText(std::string_view raceKey, const std::vector<std::string>& names,
                            const TOddsData& odds, int level, std::string_view hhnn) {
  // Only the number of lines is capped, to stay inside the odds tables; the count column and the
  // bracket use RunnerCount itself.
  const int runners = std::min(odds.RunnerCount, kMaxOddsHorses);
  const std::string state = StateText(odds);
  std::string text;
  for (int n = 1; n <= runners; ++n) {
    std::string l =
        RaceIdForCsv(std::string(PartOf(raceKey, race_key::Race)) + StrFormat("%2.2d", n));
    l += StrFormat(",%3d,", odds.RunnerCount);
    l += ' ';
    l += state[0];
    l += ',';
    l.append(state[0] == '4' ? std::string_view("    ") : std::string_view(state).substr(1, 4));
    l += ',';
    const int frame = HorseBracket(n, odds.RunnerCount);
    l += StrFormat("%2d,%2d,", n, frame);
    const std::string name = static_cast<size_t>(n) <= names.size() ? names[static_cast<size_t>(n - 1)]
                                                                     : std::string();
    // The format pads a name but does not cut it, so one longer than 18 bytes would shift the
    // columns after it.
    l += StrFormat("%-18s", name.c_str());
    AddOdds(l, odds.TanOdds[static_cast<size_t>(n)]);
    AddOdds(l, odds.FukuOddsLow[static_cast<size_t>(n)]);
    AddOdds(l, odds.FukuOddsHigh[static_cast<size_t>(n)]);
    for (int j = 1; j <= 18; ++j) AddOdds(l, At(odds.UmarenOdds, UmarenPairIndex(n, j)));
    for (int j = 1; j <= 8; ++j) AddOdds(l, At(odds.WakurenOdds, WakuPairIndex(j, frame)));
    l += ',';
    l.append(hhnn);
    if (level >= 1) {
      // No comma precedes these blanks, so they widen the time field and the first wide odds begin
      // at the next comma.
      l += "   ";
      for (int j = 1; j <= 18; ++j) {
        AddOdds(l, At(odds.WideOddsLow, UmarenPairIndex(n, j)));
        AddOdds(l, At(odds.WideOddsHigh, UmarenPairIndex(n, j)));
      }
    }
    if (level >= 2) {
      for (int j = 1; j <= 18; ++j) AddOdds(l, At(odds.UmatanOdds, UmatanPairIndex(n, j)));
    }
    if (level >= 3) {
      // Leaving out n leaves 17 horses, hence 17 * 16 / 2 = 136 columns. Which pair a column means
      // depends on n: the first is 2-3 for n = 1 but 1-3 for n = 2.
      for (int j = 1; j <= 18; ++j) {
        for (int k = j + 1; k <= 18; ++k) {
          if (j != n && k != n) AddOdds(l, At(odds.SanrenpukuOdds, SanrenpukuIndex(n, j, k)));
        }
      }
    }
    text += l + "\r\n";
  }
  return text;
}

std::string WriteOddsCsvRace(std::string_view raceKey, const std::vector<std::string>& names,
                             const TOddsData& odds) {
  const SharedState& s = Shared();
  const DateTime now = s.clock().Now();
  const int level = s.MainWindow.WindowFlag.Digit(31);
  return OddsCsvRaceText(raceKey, names, odds, level, StrFormat("%2.2d%2.2d", now.hour, now.minute));
}

}  // namespace zelq
