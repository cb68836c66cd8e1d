/*
 * Turns the screen's betting time series into grid cells, one cell per call, for views 19 to 22.
 * The painter copies the display switches, view number and runner count when it is built, but
 * reads the snapshots through a reference. Cell is the entry point: it picks the horizontal or
 * vertical layout, resolves a vertical row to one snapshot or to a pair of them, and hands the
 * indexes to the helper for that column. The newest snapshot is the last in the list, so an
 * interval value is the one at the later index minus the one at the earlier.
 */
#include "screens/odds/odds_series_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/code_colors.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "intake/odds/sale_rules.h"
#include "screens/odds/odds_combo_lists.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_settings.h"

namespace zelq {
namespace {

// Red below 5.0, blue below 10.0 (odds in tenths).
Color SeriesOddsFont(double tenths) {
  // Both limits are exclusive: 49 (4.9) is red, 50 (5.0) is blue and 100 (10.0) is black. Zero
  // would come out red, so the cumulative and horizontal cells test for zero odds first and use
  // silver.
  if (tenths < 50) return vga::kRed;
  if (tenths < 100) return vga::kBlue;
  return vga::kBlack;
}

// Rank 0 means the horse has no rank and prints as dashes instead of a number.
std::string SeriesRankText(int rank) { return rank == 0 ? std::string("  --") : "  " + ZenkakuNum2(rank); }

}  // namespace

// The HTML writer takes its options from here too, so the page and the grid follow the same
// switches.
SeriesShowOptions SeriesOptionsOf(const OddsScreen& screen) {
  const FlagString& m = screen.WindowMode;
  SeriesShowOptions o;
  // View 19 ignores the layout digit; views other than 19 are vertical only when that digit is 1.
  o.vertical = screen.CurrentView == 19 || m.Digit(odds_mode::kJikeiLayout) == 1;
  o.cumulative = m.IsOn(odds_mode::kCumulative);
  o.reversed = m.IsOn(odds_mode::kJikeiRev);
  o.names = m.IsOn(odds_mode::kJikeiBamei);
  o.ninC = m.IsOn(odds_mode::kJikeiNinC);
  o.voteColor = m.IsOn(odds_mode::kJikeiVoteColor);
  o.placeLower = screen.PlaceLower;
  // The screen's switch alone is not enough: outside developer mode the calculated odds stay off.
  o.backCalc = screen.BackCalc && Vlm().DeveloperMode;
  o.hideResults = m.IsOn(odds_mode::kNotDispRes);
  // The clamp keeps the mode within the Mode enum, and the HTML output relies on it when it uses
  // the mode as an index into its four mode names.
  o.mode = std::clamp(screen.TimeSeriesMode, 0, 3);
  o.step = std::max(screen.TimeSeriesStep, 1);
  const OddsWindowState& st = OddsWindowSettings();
  // Filled by position: three on/off switches, then the three limits in the same order, so the
  // sequence has to match the members of AbnormalCriteria.
  o.abnormal = {m.IsOn(odds_mode::kAbnormalVotes), m.IsOn(odds_mode::kAbnormalShare),
                m.IsOn(odds_mode::kAbnormalRate), st.JikeiAHyo, st.JikeiASahre, st.JikeiARate};
  return o;
}

// The screen, the cell painter and the series are held by reference and must outlive this object.
// A switch changed after construction has no effect until a new painter is built.
SeriesCellPainter::SeriesCellPainter(const OddsScreen& screen, const OddsCellPainter& cells)
    : s_(screen), cells_(cells), opt_(SeriesOptionsOf(screen)), ts_(screen.TimeSeries) {
  view_ = screen.CurrentView;
  n_ = screen.shownRunners();
}

OddsCell SeriesCellPainter::Blank() const {
  OddsCell c;
  c.back = cells_.context().backColor;
  return c;
}

OddsCell SeriesCellPainter::Header(std::string text) const {
  OddsCell c = Blank();
  c.back = vga::kSilver;
  c.text = std::move(text);
  return c;
}

// Placings are read from index 1 to 3. With results hidden or no odds record the caller's colour
// comes back, so a heading simply stays silver.
Color SeriesCellPainter::ResultColour(int h, Color fallback) const {
  if (opt_.hideResults || s_.Odds == nullptr) return fallback;
  const auto& order = s_.Odds->Chakujun;
  if (h == order[1]) return vga::kRed;
  if (h == order[2]) return vga::kAqua;
  if (h == order[3]) return vga::kLime;
  return fallback;
}

// Rates are stored in thousandths, so 800 gives 0.8. Without an odds record the result is 0, which
// drives the interval estimate down to its floor of 1.0.
double SeriesCellPainter::RateFraction() const {
  if (s_.Odds == nullptr) return 0;
  int type = kBetTan;
  // View 22 shows quinella or bracket quinella votes depending on what is sold for the race, so
  // the rate has to follow the same test as the headings.
  if (view_ == 22) type = IsUmarenSold(s_.RaceKey, n_) ? kBetUmaren : kBetWakuren;
  return s_.Odds->ReturnRates[static_cast<size_t>(type)] / 1000.0;
}

// The place rank also depends on whether the lower or the upper place odds are on display; the win
// rank does not.
int SeriesCellPainter::Rank(int index, int h, bool place) const {
  const TimeSeriesSnapshot& snap = ts_[static_cast<size_t>(index)];
  return place ? SnapshotPlaceRank(snap, h, n_, opt_.placeLower) : SnapshotWinRank(snap, h, n_);
}

void SeriesCellPainter::RankColours(OddsCell& c, int rank) const {
  // Clamped before the cast to eight bits, because a rank of 256 would otherwise wrap round to 0,
  // the value for no rank.
  c.back = Top3Color(static_cast<uint8_t>(std::clamp(rank, 0, 255)), c.back, 0);
}

// In the vertical layout row 0 holds the headings, row 1 the newest snapshot, and the rows from 2
// on the series itself.
OddsCell SeriesCellPainter::Cell(int col, int row, int rowCount) const {
  if (ts_.empty()) return Blank();
  if (!opt_.vertical) return HorizontalCell(col, row);
  if (row == 0) return VerticalHeader(col);
  const int count = static_cast<int>(ts_.size());
  // Row 1 keeps these defaults: both ends are the newest snapshot and interval stays false, so it
  // shows running totals even when the rows below show intervals.
  int first = count - 1, last = count - 1;
  bool interval = false;
  if (row >= 2) {
    const SeriesSpan span = VerticalSeriesSpan(count, opt_.step, row, rowCount, opt_.reversed, opt_.cumulative);
    first = span.first;
    last = span.last;
    interval = !opt_.cumulative;
    // A negative first means the row has no snapshot. An interval also needs two different
    // snapshots in rising order, or there is nothing to subtract.
    if (first < 0 || (interval && first >= last)) return Blank();
  }
  if (col == 0) return TimeCell(first, interval, row == 1);
  if (col == 1 || (view_ == 19 && col <= 3)) return TotalCell(col, first, last, interval);
  int h = 0;
  bool place = false;
  if (view_ == 19) {
    // Win and place columns alternate after the four leading ones: column 6 gives horse 2 win,
    // column 7 gives horse 2 place.
    h = (col - 4) / 2 + 1;
    place = (col - 4) % 2 == 1;
  } else {
    h = col - 1;
    place = view_ == 21;
  }
  // The range test protects the per-horse arrays that the helpers index with h. In view 22 the
  // selected horse is left empty because it cannot be paired with itself.
  if (h < 1 || h > n_ || (view_ == 22 && h == s_.SelectedHorse)) return Blank();
  if (row == 1 && view_ == 19 && opt_.names) return NameCell(h, place);
  if (interval) return IntervalHorseCell(first, last, h, place);
  return CumulativeHorseCell(first, h, place, row == 1);
}

// The column arithmetic here repeats that of Cell, and the two must change together or headings
// drift away from their values.
OddsCell SeriesCellPainter::VerticalHeader(int col) const {
  if (col == 0) return Header(SJ(u8"  時 刻"));
  if (view_ == 19) {
    if (col == 1) return Header(SJ(u8" 単勝票数"));
    if (col == 2) return Header(SJ(u8" 複勝票数"));
    if (col == 3) return Header(SJ(u8"単複比"));
    const int h = (col - 4) / 2 + 1;
    if (h > n_) return Header({});
    OddsCell c = Header(((col - 4) % 2 == 0 ? SJ(u8" 単") : SJ(u8" 複")) + ZenkakuNum2(h));
    c.back = ResultColour(h, c.back);
    // Set on the win column only, so the mark falls once per horse, at the start of its pair.
    c.separator = (col - 4) % 2 == 0;
    return c;
  }
  if (view_ == 22) {
    const bool quinella = IsUmarenSold(s_.RaceKey, n_);
    if (col == 1) return Header(quinella ? SJ(u8"馬連総票数") : SJ(u8"枠連総票数"));
    const int h = col - 1, sel = s_.SelectedHorse;
    if (h > n_ || h == sel) return Header({});
    // The smaller number goes first whichever horse is selected: horse 7 with 3 selected reads
    // 3-7.
    OddsCell c = Header(StrFormat(" %2d-%1d", std::min(h, sel), std::max(h, sel)));
    const OddsResultHits hits(*s_.Odds, opt_.hideResults);
    if (quinella ? hits.IsUmarenHit(h, sel) : hits.IsWakurenHit(h, sel)) c.back = odds_colors::kHitColor;
    return c;
  }
  if (col == 1) return Header(view_ == 21 ? SJ(u8" 複勝票数") : SJ(u8" 単勝票数"));
  const int h = col - 1;
  if (h > n_) return Header({});
  OddsCell c = Header("   " + ZenkakuNum2(h));
  c.back = ResultColour(h, c.back);
  return c;
}

OddsCell SeriesCellPainter::TimeCell(int index, bool interval, bool first) const {
  OddsCell c = Blank();
  // An interval row is passed the index of its earlier snapshot, so it is labelled by where the
  // interval begins.
  c.text = SnapshotTimeLabel(ts_[static_cast<size_t>(index)], 2, interval && !first);
  c.font = vga::kBlue;
  c.back = odds_colors::kTimeCell;
  return c;
}

OddsCell SeriesCellPainter::TotalCell(int col, int first, int last, bool interval) const {
  OddsCell c = Blank();
  const TimeSeriesSnapshot& a = ts_[static_cast<size_t>(first)];
  const TimeSeriesSnapshot& b = ts_[static_cast<size_t>(last)];
  const TimeSeriesSnapshot& newest = ts_.back();
  const bool placePool = (view_ == 19 && col == 2) || (view_ == 21 && col == 1);
  // Returning 64-bit values makes the subtractions below run at that width.
  const auto pool = [&](const TimeSeriesSnapshot& s, bool place) -> int64_t { return place ? s.placeTotal : s.total; };
  if (view_ == 19 && col == 3) {
    const double win = interval ? static_cast<double>(pool(b, false) - pool(a, false)) : pool(a, false);
    const double place = interval ? static_cast<double>(pool(b, true) - pool(a, true)) : pool(a, true);
    // Guards the division and leaves the cell empty when no win votes came in. A win pool of 2000
    // and a place pool of 500 read 25.0%.
    if (win >= 1) {
      c.text = StrFormat("%5.1f%%", place / win * 100);
      SetRatioCellColors(c.font, c.back, static_cast<float>(place), static_cast<float>(win));
    }
    return c;
  }
  const int64_t value = interval ? pool(b, placePool) - pool(a, placePool) : pool(a, placePool);
  // Shares are measured against the newest pool, not the row's own: 300 votes with 1200 in the
  // newest snapshot read 25.0%, and the newest row itself reads 100%.
  const int64_t newestTotal = pool(newest, placePool);
  if (opt_.mode == SeriesShowOptions::kShare) {
    if (newestTotal > 0) c.text = StrFormat("  %5.1f%%", static_cast<double>(value) / newestTotal * 100);
  } else if (view_ == 20 && !interval && cells_.context().developer) {
    // Developer check: the stored pool is set beside the sum of the runners' votes, and the cell
    // shows both with their ratio.
    int64_t sum = 0;
    for (int h = 1; h <= n_; ++h) sum += a.votes[static_cast<size_t>(h)];
    // Keeps the division defined when no runner has votes.
    if (sum == 0) sum = 1;
    const double ratio = static_cast<double>(value) / static_cast<double>(sum);
    c.text = StrFormat("%9lld/%9lld/%5.1f%% ", static_cast<long long>(value), static_cast<long long>(sum), ratio * 100);
    // The wider band is tested first. A pool of 1020 against a sum of 1000 gives 1.02, inside 3%
    // but outside 1%, so it takes the second colour.
    if (ratio < 0.97 || ratio > 1.03) {
      c.back = 0x80FFFF;
    } else if (ratio < 0.99 || ratio > 1.01) {
      c.back = 0xFFFF80;
    }
  } else {
    c.text = StrFormat("%9lld", static_cast<long long>(value));
  }
  // A pool that shrank between the two snapshots stands out in red.
  if (interval && value < 0) c.back = vga::kRed;
  return c;
}

// Spreads one name over the horse's win and place cells: up to 8 bytes in the first, up to 10 more
// in the second, and the rest is dropped.
OddsCell SeriesCellPainter::NameCell(int h, bool second) const {
  OddsCell c = Blank();
  c.back = odds_colors::kTimeCell;
  c.uiFont = true;
  const std::string name =
      h <= static_cast<int>(s_.UmaList.size()) ? s_.UmaList[static_cast<size_t>(h - 1)].Bamei : std::string();
  const std::string head = LeftBytes(name, 8);
  if (!second) {
    // Pads on the left so the text ends at the right edge and runs on into the next cell.
    c.text = std::string(8 - std::min<size_t>(head.size(), 8), ' ') + head;
  } else {
    // Continues from the real length of the head, not from byte 8, so nothing is skipped when the
    // head came out shorter.
    c.text = LeftBytes(std::string_view(name).substr(head.size()), 10);
  }
  return c;
}

OddsCell SeriesCellPainter::CumulativeHorseCell(int index, int h, bool place, bool newest) const {
  OddsCell c = Blank();
  if (newest) c.back = odds_colors::kTimeCell;
  const TimeSeriesSnapshot& s = ts_[static_cast<size_t>(index)];
  const size_t x = static_cast<size_t>(h);
  const int o = place ? (opt_.placeLower ? s.placeLow[x] : s.placeHigh[x]) : s.odds[x];
  const int v = place ? s.placeVotes[x] : s.votes[x];
  const int64_t T = place ? s.placeTotal : s.total;
  const bool winView = !place && (view_ == 19 || view_ == 20);
  const bool backCalc = winView && opt_.backCalc;
  // The newest row shows odds in every mode, unless calculated odds are on for a win column; then
  // the chosen mode applies there as well.
  const int mode = newest && !backCalc ? SeriesShowOptions::kOdds : opt_.mode;
  const int rank = Rank(index, h, place);
  switch (mode) {
    case SeriesShowOptions::kSales:
      c.text = StrFormat("%6d", v);
      // Seven characters or more, from 1000000 votes up, no longer fit the normal font.
      c.smallFont = c.text.size() > 6;
      break;
    case SeriesShowOptions::kShare:
      if (T > 0) c.text = StrFormat("%5.1f%%", v * 100.0 / static_cast<double>(T));
      break;
    case SeriesShowOptions::kPopularity: c.text = SeriesRankText(rank); break;
    default:
      if (backCalc) {
        const int B = BackCalcOdds(s, h, s_.Odds->ReturnRateClass);
        // The minus sign flags calculated odds below the published ones. With B at 48 and o at 50
        // the cell reads -4.8, and the gap of 2 tenths gives lime.
        c.text = StrFormat("%6.1f", (B < o ? -B : B) / 10.0);
        const int d = std::abs(std::abs(B) - o);
        if (d >= 10) {
          c.back = vga::kRed;
        } else if (d >= 5) {
          c.back = 0x0080FF;
        } else if (d >= 3) {
          c.back = vga::kYellow;
        } else if (d == 2) {
          c.back = vga::kLime;
        } else if (d == 1) {
          c.back = vga::kAqua;
        }
        c.font = o == 0 ? vga::kSilver : SeriesOddsFont(o);
        // Returns early so that the rank colours below cannot overwrite the colour of the gap.
        return c;
      }
      c.text = StrFormat(view_ == 21 ? "%5.1f" : "%6.1f", o / 10.0);
      c.font = o == 0 ? vga::kSilver : SeriesOddsFont(o);
      break;
  }
  // Tests the chosen mode, not the local one, so in popularity mode the newest row is coloured by
  // rank although it prints odds.
  if ((newest && view_ != 22) || opt_.ninC || opt_.mode == SeriesShowOptions::kPopularity) RankColours(c, rank);
  return c;
}

OddsCell SeriesCellPainter::IntervalHorseCell(int first, int last, int h, bool place) const {
  OddsCell c = Blank();
  const TimeSeriesSnapshot& a = ts_[static_cast<size_t>(first)];
  const TimeSeriesSnapshot& b = ts_[static_cast<size_t>(last)];
  const size_t x = static_cast<size_t>(h);
  // U is what the whole pool gained over the interval and X what this horse gained; both are
  // widened before subtracting.
  const int64_t U = place ? static_cast<int64_t>(b.placeTotal) - a.placeTotal : static_cast<int64_t>(b.total) - a.total;
  const int64_t X = place ? static_cast<int64_t>(b.placeVotes[x]) - a.placeVotes[x]
                          : static_cast<int64_t>(b.votes[x]) - a.votes[x];
  const int rank = place ? IntervalPlaceRank(ts_, first, last, h, n_) : IntervalWinRank(ts_, first, last, h, n_);
  bool rankColours = opt_.ninC || opt_.mode == SeriesShowOptions::kPopularity;
  switch (opt_.mode) {
    case SeriesShowOptions::kSales:
      c.text = StrFormat("%6lld", static_cast<long long>(X));
      c.smallFont = c.text.size() > 6;
      if (X == 0) c.font = vga::kSilver;
      break;
    case SeriesShowOptions::kShare:
      if (U > 0) c.text = StrFormat("%5.1f%%", static_cast<double>(X) * 100 / static_cast<double>(U));
      if (X == 0) c.font = vga::kSilver;
      break;
    case SeriesShowOptions::kPopularity: c.text = SeriesRankText(rank); break;
    default:
      if (!place) {
        if (X > 0) {
          // Estimates the odds from the interval's money alone. With a rate of 0.8, U of 1000 and
          // X of 100 it gives 8.0 plus 0.1, so 8.1 in blue. Without a gain in X the cell stays
          // empty, which also avoids dividing by zero.
          const double odds = std::max(RateFraction() * static_cast<double>(U) / static_cast<double>(X) + 0.1, 1.0);
          c.text = StrFormat("%6.1f", odds);
          c.font = U == 0 ? vga::kSilver : SeriesOddsFont(odds * 10);
        }
      } else if (view_ == 21) {
        // Place odds are not estimated; the published ones of the earlier snapshot are shown.
        const int o = opt_.placeLower ? a.placeLow[x] : a.placeHigh[x];
        c.text = StrFormat("%5.1f", o / 10.0);
        c.font = SeriesOddsFont(o);
      } else {
        rankColours = false;  // the place cells of view 19 stay empty
      }
      break;
  }
  if (rankColours) RankColours(c, rank);
  // The order of these steps is the priority: vote colours go over rank colours, and the abnormal
  // marking over both. X is clamped because the function takes an int.
  if (opt_.voteColor) IntervalVoteColor(static_cast<int>(std::clamp<int64_t>(X, -2000000000, 2000000000)), c.back, c.font);
  // The abnormal test weighs the interval against the running votes and pool as they stood at its
  // start.
  const double cumVotes = place ? a.placeVotes[x] : a.votes[x];
  const double cumTotal = place ? a.placeTotal : a.total;
  if (IsAbnormalInterval(opt_.abnormal, static_cast<double>(U), static_cast<double>(X), cumVotes, cumTotal) != 0) {
    c.back = vga::kRed;
    c.font = vga::kWhite;
  }
  return c;
}

// Here a row is a horse and a column from 5 on is a snapshot. Values are running totals whatever
// the cumulative switch says.
OddsCell SeriesCellPainter::HorizontalCell(int col, int row) const {
  static const char8_t* const kTitles[5] = {u8"番", u8"印", u8" 馬名", u8"Ｃ", u8" 単勝(人気)"};
  const int count = static_cast<int>(ts_.size());
  if (row == 0) {
    if (col < 5) return Header(detail::SjisFromU8(kTitles[col]));
    const int index = HorizontalSeriesIndex(count, opt_.step, col);
    if (index < 0) return Blank();
    OddsCell c = Header(SnapshotTimeLabel(ts_[static_cast<size_t>(index)], 1));
    return c;
  }
  const int h = row;
  if (h > n_) return Blank();
  // The fixed columns are ordinary horse items, numbered 200 to 204, and come from the shared cell
  // painter.
  if (col < 5) return cells_.FormatHorseItem(h, 200 + col, row);
  const int index = HorizontalSeriesIndex(count, opt_.step, col);
  // A negative index means the series has no snapshot for this column.
  if (index < 0 || (view_ == 22 && h == s_.SelectedHorse)) return Blank();
  OddsCell c = Blank();
  c.selectable = true;
  const TimeSeriesSnapshot& s = ts_[static_cast<size_t>(index)];
  const size_t x = static_cast<size_t>(h);
  const bool place = view_ == 21;
  const int v = place ? s.placeVotes[x] : s.votes[x];
  const int64_t T = place ? s.placeTotal : s.total;
  const int o = place ? (opt_.placeLower ? s.placeLow[x] : s.placeHigh[x]) : s.odds[x];
  switch (opt_.mode) {
    case SeriesShowOptions::kSales:
      c.text = StrFormat("%6d", v);
      c.smallFont = c.text.size() > 7;
      break;
    case SeriesShowOptions::kShare:
      if (T > 0) c.text = StrFormat("%5.1f%%", v * 100.0 / static_cast<double>(T));
      break;
    case SeriesShowOptions::kPopularity: {
      const int rank = Rank(index, h, place);
      c.text = SeriesRankText(rank);
      // Rank colours appear only in popularity mode here; the switch for permanent rank colours is
      // not consulted.
      RankColours(c, rank);
      break;
    }
    default:
      c.text = StrFormat("%6.1f", o / 10.0);
      c.font = o == 0 ? vga::kSilver : SeriesOddsFont(o);
      break;
  }
  return c;
}

}  // namespace zelq
