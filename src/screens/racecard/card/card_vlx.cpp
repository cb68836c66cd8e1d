// The VLX index of a race card's runner: the best corrected times of the
// horse's recent central runs by surface and distance band, the running
// style of its best run, and the card's standard-time guide.
#include <algorithm>
#include <cmath>

#include "foundation/day_numbers.h"
#include "foundation/horse_ages.h"
#include "foundation/number_parse.h"
#include "foundation/running_style.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_vlx_patterns.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// Limits the runs scanned, including those that supply no time.
constexpr int kVlxRuns = 16;
constexpr int kRecentDays = 75;

// The first day (a day number) of the window of runs the index looks at:
// older horses look less far back.
int VlxWindowStart(int raceDay, int oldAge) {
  // In years of 365 days the four spans are 3.25, 2.25, 1.5 and 0.75. For a race on day 40000 and
  // age 5 the window opens at 38813.75, cut to 38813.
  double back = 1186.25;
  if (oldAge == 6) back = 821.25;
  if (oldAge == 7) back = 547.5;
  if (oldAge >= 8) back = 273.75;
  return static_cast<int>(std::trunc(raceDay - back));
}

// A maximum with 1 + the index of the run that set it.
struct VlxMax {
  int value = 0;
  int run = 0;
  void Offer(int v, int index) {
    // Only a higher value replaces the run, so of equal times the first one scanned keeps its
    // number; run stays 0 until a value above 0 is offered.
    if (v > value) {
      value = v;
      run = index + 1;
    }
  }
};

std::string StyleText(int style) {
  return KyakusituMark()[style < 0 || style > 4 ? 5 : static_cast<size_t>(style)];
}

}  // namespace

// Needs a valid row and does not check it; CalcVlxRow does so before calling.
int VlxWindowStartOf(const RaceCard& card, int row) {
  const O_UD& r = card.runners[static_cast<size_t>(row - 1)];
  const int raceDay = DateNumYymmdd(card.header.Date6());
  return VlxWindowStart(raceDay, UmaAgeAtYearOld(r.OUIndex.UXCode.view(), card.header.year));
}

// Scans the runner's runs once, collecting the best times by surface and distance band, then
// formats them into the row's cells. A central run without a corrected time sets no maximum but
// can count as missing, which feeds the guide state at the end.
void CalcVlxRow(RaceCard& card, int row) {
  if (row < 1 || row > card.runnerCount || row > static_cast<int>(card.runners.size())) return;
  std::vector<CardIndexRow>& rows = card.indexes.rows;
  if (rows.size() < card.runners.size()) rows.resize(card.runners.size());
  CardIndexRow& out = rows[static_cast<size_t>(row - 1)];
  O_UD& runner = card.runners[static_cast<size_t>(row - 1)];
  out.vlx = {};
  out.vlxRun = {};
  const char mark = runner.OUEntryMark == '\0' ? ' ' : runner.OUEntryMark;
  out.vlx[0] = StrFormat("%c%3d", mark, runner.OUEntryValue);
  const int raceDay = DateNumYymmdd(card.header.Date6());
  const int windowStart = VlxWindowStartOf(card, row);
  VlxPatternScan patterns(card, runner, row);
  VlxMax recent[2], shortBand[2], middle[2];
  int overall = 0, bestStyle = -1, central = 0, missing = 0;
  int k = 0;
  for (OS_UD& run : runner.OURuns) {
    if (k >= kVlxRuns || IsEndEntry(run)) break;
    EnsureRunLoaded(card, runner, run);
    const int place = StrToIntZ(run.OSJyoCD.view());
    if (run.OSStatus >= 1 && run.OSStatus <= 3 && place >= 1 && place <= 10 &&
        (run.OSCourseFlags & 2) == 0) {
      ++central;
      const int v = run.OSHoseiTime;
      if (v > 0) {
        // The meeting day of the calendar; a run the calendar does not hold
        // keeps its own date rather than ending the scan.
        std::string date = Store().GetKaisaiDate(RunRaceKey(run));
        if (date.empty()) date = RunDate6(run);
        const int d = DateNumYymmdd(date);
        // Ends the whole scan at the first timed run before the window, so it relies on the runs
        // being listed newest first.
        if (d < windowStart) break;
        // Runs with flag value 2 were left out above, so flag value 1 alone decides here. Side 1
        // is the one a dirt race looks up below.
        const int side = (run.OSCourseFlags & 3) == 0 ? 0 : 1;
        if (raceDay - d < kRecentDays) recent[side].Offer(v, k);
        // A run over exactly 1600 enters both bands.
        if (run.OSKyori <= 1600) shortBand[side].Offer(v, k);
        if (run.OSKyori >= 1600) middle[side].Offer(v, k);
        // On equal times the run scanned later sets the style, whereas Offer keeps the earlier
        // one.
        if (v >= overall) {
          overall = v;
          bestStyle = run.OSKyakusitu;
        }
        patterns.CountedRun(run);
      } else if (run.OSStx == 0) {
        ++missing;
      }
    }
    patterns.AnyRun(run);
    ++k;
  }
  // This order fills cells 2 to 5, and BuildIndexLines computes its column from the same order.
  const VlxMax* bands[4] = {&shortBand[0], &middle[0], &shortBand[1], &middle[1]};
  for (int c = 0; c < 4; ++c) {
    if (bands[c]->value > 0) {
      out.vlx[static_cast<size_t>(c + 2)] = StrFormat("%4d", bands[c]->value);
      out.vlxRun[static_cast<size_t>(c + 2)] = bands[c]->run;
    }
  }
  out.vlx[6] = StyleText(central > 0 && overall > 0 ? bestStyle : -1);
  const int own = card.header.IsDirt() ? 1 : 0;
  if (recent[own].value > 0) {
    out.vlx[1] = StrFormat("%4d", recent[own].value);
    out.vlxRun[1] = recent[own].run;
  } else {
    // Brackets mark a time from the other surface. With none there either, the cell shows a
    // bracketed 0 and the run number is 0.
    out.vlx[1] = StrFormat("(%3d)", recent[1 - own].value);
    out.vlxRun[1] = recent[1 - own].run;
  }
  out.vlx[kVlxCodeCell] = patterns.Code();
  out.vlxDone = true;
  if (Shared().DeveloperMode) {
    out.vlx[kVlxPaceCell] = patterns.PaceLetter();
    ReadVlrRating(card, row);
  }
  // The standard-time guide only rises while the race is shown.
  if (central > 0 && missing > 0 && FullYear(card.header.year) > 2005 && !card.noReproduction) {
    int& state = card.indexes.guideState;
    // The strongest case comes first so that the later tests cannot lower it: three central runs
    // all missing give 5, four with two missing give 3, and two both missing give 1.
    if (central > 2 && missing == central) state = 5;
    if (state < 3 && central > 2 && missing > 1) state = 3;
    if (state < 1 && missing > 1) state = 1;
  }
}

std::string VlxCell(RaceCard& card, int row, int column) {
  if (row < 1 || row > card.runnerCount || row > static_cast<int>(card.runners.size())) return {};
  if (column < 0 || column >= kVlxCells) return {};
  if (card.indexes.rows.size() < card.runners.size()) card.indexes.rows.resize(card.runners.size());
  CardIndexRow& r = card.indexes.rows[static_cast<size_t>(row - 1)];
  // The row is calculated on first use; CalcVlxRow sets vlxDone, so further cells come from the
  // stored result.
  if (!r.vlxDone) CalcVlxRow(card, row);
  return r.vlx[static_cast<size_t>(column)];
}

// Mode 0 appends one line per runner, even where every value is 0; the other modes build a single
// line and append it only if some value is above 0. The result tells whether there was such a
// value.
bool BuildIndexLines(RaceCard& card, std::vector<std::string>& lines, int lineMode, int valueKind) {
  if ((valueKind == kIndexBestHosei || valueKind == kIndexVlx) && card.jumpRace) return false;
  const Denma& h = card.header;
  const bool dirt = h.IsDirt();
  // A race over 1600 counts as short except at place 5. Dirt over 1800 takes column 4 + 1 = 5,
  // turf over 1200 column 2.
  const bool middle = h.distance > 1600 || (h.distance == 1600 && h.place == 5);
  const int vlxColumn = (dirt ? 4 : 2) + (middle ? 1 : 0);
  bool any = false;
  std::string joined = card.raceKey;
  const int count = std::min(card.runnerCount, static_cast<int>(card.runners.size()));
  for (int n = 1; n <= count; ++n) {
    O_UD& r = card.runners[static_cast<size_t>(n - 1)];
    int value = 0;
    switch (valueKind) {
      case kIndexZi:
        value = r.OUEntryValue;
        break;
      case kIndexBodyWeight:
        value = r.OUBataiju;
        break;
      case kIndexBestHosei:
        CalcBestHoseiTimes(card, n);
        value = r.OUHoseiMax[dirt ? kHoseiOther7 : kHoseiTurf7];
        break;
      case kIndexVlx:
        value = StrToIntZ(TrimView(VlxCell(card, n, vlxColumn)));
        break;
      default:
        return false;
    }
    if (value > 0) any = true;
    if (lineMode == 0) {
      lines.push_back(card.raceKey + StrFormat("%2.2d,%1d", n, value));
    } else {
      // A value of 57 is joined unpadded in mode 1 and padded to four characters in the others.
      joined += StrFormat(lineMode == 1 ? ",%1d" : ",%4d", value);
    }
  }
  if (lineMode != 0 && any) lines.push_back(joined);
  return any;
}

}  // namespace zelq
