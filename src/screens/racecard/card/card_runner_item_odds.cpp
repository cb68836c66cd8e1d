// Runner items of the day's figures: odds, popularity, body weight, finish,
// interval and career figures, and the weight-carried ratios.
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/tvlm.h"
#include "foundation/html_pieces.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_cache.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_runner_item_parts.h"
#include "store/os_ud.h"

namespace zelq::runner_item {
namespace {

// Changes of 999 or more in either direction mean that the change is not known.
bool ChangeKnown(int32_t change) { return std::abs(change) <= 998; }

// Item 9: the body weight and its change, two fields in CSV and HTML.
std::string BodyWeightText(const Cell& c) {
  const O_UD& r = c.row;
  if (r.OUBataiju == 0) {
    // Even without a weight, CSV and HTML must give out both fields. Otherwise the columns after
    // this one would move one place to the left.
    if (c.csv()) return ",";
    if (c.html()) return SJ(u8"　") + "</TD><TD>" + SJ(u8"　");
    return {};
  }
  std::string t = StrFormat("%4d", r.OUBataiju);
  const bool known = ChangeKnown(r.OUZogen);
  // Text output matches none of these branches and gets the weight without its change.
  if (c.screen()) {
    if (known) t.append(" ").append(IntToSigned2(r.OUZogen));
  } else if (c.csv()) {
    t.append(",");
    if (known) t.append(IntToSigned2(r.OUZogen));
  } else if (c.html()) {
    // The cell is closed and a second one opened inside the text, which is why RunnerItemText
    // leaves item 9 out of HTML escaping. The right-aligned tag is used only when there is a
    // number to show.
    t += known ? "</TD>" + HtmlTags().HtmlTdRight + IntToSigned2(r.OUZogen)
               : "</TD><TD>" + SJ(u8"　");
  }
  return t;
}

// Item 24.
std::string IntervalText(const Cell& c) {
  const int32_t weeks = c.row.OUKankaku;
  if (weeks == 1) return SJ(u8" 連");
  if (weeks != 0) return StrFormat("%3d", weeks);
  const std::vector<OS_UD>& runs = c.row.OURuns;
  // An interval of zero has two meanings. If the first past run is a real one and has the date of
  // this card, the horse runs twice that day (同); otherwise it counts as a first run (初). The
  // empty and end-entry tests must come before the status and date are read.
  const bool sameDay = !runs.empty() && !IsEndEntry(runs[0]) && runs[0].OSStatus < kRunNoRunFirst &&
                       RunDate6(runs[0]) == c.card.header.Date6();
  return sameDay ? SJ(u8" 同") : SJ(u8" 初");
}

// Item 164.
std::string IntervalMark(const Cell& c) {
  const FlagString& f = Shared().MainWindow.WindowFlag;
  const int32_t weeks = c.row.OUKankaku;
  // Both thresholds come from the window settings, and reaching either is enough, so the smaller
  // one decides. This test runs before the one for a single week and wins when both apply.
  if (weeks >= f.Number(111, 2) || weeks >= f.Number(113, 2)) return "+";
  return weeks == 1 ? "=" : "";
}

// Items 229 to 236: the odds of a time-series pick condition.
std::string TimeSeriesOdds(const Cell& c, int item) {
  const bool win = item <= 232;
  // Both halves of the range map to conditions 1 to 4: 229 to 232 for win odds, 233 to 236 for
  // place odds. Item 234, for example, is place odds under condition 2.
  const int slot = win ? item - 228 : item - 232;
  const Denma& h = c.card.header;
  auto get = [&](int which) {
    return GetTanFukuOddsAtCondition(c.card.raceKey, h.month + h.dayOfMonth, slot, c.row.OUUmaban, which,
                                     c.card.runnerCount, h.startTime);
  };
  // The selector is 0 for win odds, 1 for the low place odds and 2 for the high ones. The high
  // value is fetched only after the early returns.
  const CachedOdds first = get(win ? 0 : 1);
  // Popularity 0 alone does not blank the cell. A scratched runner gets its own text and a zero
  // value gives nothing, but odds without a popularity are still printed.
  if (first.ninki == 0) {
    if (c.row.OUTorikeshi != 0) return SJ(u8" 取消し");
    if (first.value == 0) return {};
  }
  if (win) {
    // Odds are held in tenths: 35 with popularity 2 gives "3.5,2" in CSV and "  3.5 ( 2)"
    // elsewhere. CSV therefore gets two fields for win odds and three for place odds.
    return c.csv() ? StrFormat("%3.1f,%1d", first.value / 10.0, first.ninki)
                   : StrFormat("%5.1f (%2d)", first.value / 10.0, first.ninki);
  }
  const CachedOdds high = get(2);
  return c.csv() ? StrFormat("%3.1f,%3.1f,%1d", first.value / 10.0, high.value / 10.0, first.ninki)
                 : StrFormat("%5.1f-%5.1f (%2d)", first.value / 10.0, high.value / 10.0, first.ninki);
}

}  // namespace

std::optional<std::string> OddsItemText(const Cell& c, int item) {
  const O_UD& r = c.row;
  const bool scratched = r.OUTorikeshi != 0;
  const bool bothWeights = r.OUBataiju > 0 && r.OUFutan > 0;
  switch (item) {
    case kRunnerWinOdds:
      if (scratched) return SJ(u8"取消し");
      return r.OUTanOdds > 0 ? StrFormat("%5.1f", r.OUTanOdds) : std::string();
    case kRunnerBodyWeight: return BodyWeightText(c);
    case kRunnerNinki: case kRunnerNinkiHidden:
      return scratched || r.OUNinki == 0 ? std::string() : StrFormat("%2d", r.OUNinki);
    case kRunnerInterval: return IntervalText(c);
    case kRunnerCareer: return StrFormat("%3d", DosuSum(r, 0));
    case kRunnerEarnedPrize:
      // The division by 10 applies to whichever sum is chosen, because the whole choice stands in
      // parentheses.
      return StrFormat("%6d", (IsJumpRace(c.card) ? r.OUShutokuJ : r.OUShutoku) / 10);
    case kRunnerMainPrize: return StrFormat("%7d", r.OUHonsho / 10);
    case kRunnerPrizePerRun: {
      const int runs = DosuSum(r, 1) + DosuSum(r, 4);
      // Without this exit a horse that has not run would lead to a division by zero.
      if (runs < 1) return std::string();
      const long perRun = std::lrint(static_cast<double>(r.OUHonsho) / runs);  // halves to even
      // The average is rounded first and then cut to tens: 12345 over 2 runs is 6172.5, rounds to
      // 6172 and prints 617.
      return StrFormat("%7ld", perRun / 10);
    }
    case kRunnerPlaceOdds:
      // The product is zero as soon as one bound is missing, so half a range is never printed.
      if (r.OUFukuOddsLow * r.OUFukuOddsHigh <= 0) return std::string();
      return StrFormat("%5.1f", r.OUFukuOddsLow) + SJ(u8"～") + StrFormat("%5.1f", r.OUFukuOddsHigh);
    case kRunnerPlaceOddsLow:
      return r.OUFukuOddsLow > 0 ? StrFormat("%5.1f", r.OUFukuOddsLow) : std::string();
    case kRunnerWeightChange:
      // The same limit as in ChangeKnown, and a change without a body weight is not shown either.
      return r.OUBataiju > 0 && std::abs(r.OUZogen) < 999 ? IntToSigned2(r.OUZogen) : std::string();
    case kRunnerPlaceNinki:
      return scratched || r.OUFukuNinki == 0 ? std::string() : StrFormat("%2d", r.OUFukuNinki);
    case kRunnerChakujun:
      if (scratched) return SJ(u8"消");
      return r.OUChakujun != 0 ? ZenkakuNum2(r.OUChakujun) : std::string();
    case kRunnerIntervalMark: return IntervalMark(c);
    case kRunnerKinryoWeightRatio: {
      if (!bothWeights) return std::string();
      // The carried weight is in tenths of a kilogram and the body weight in kilograms, so a
      // factor of 10 gives percent: 550 over 480 is 11.458 and prints as " 11.5%". CSV leaves out
      // the percent sign to keep the field numeric.
      const std::string t = StrFormat("%5.1f", r.OUFutan / static_cast<double>(r.OUBataiju) * 10) +
                            (c.csv() ? "" : "%");
      return c.screen() ? t : Trimmed(t);
    }
    case kRunnerRunsAfterRest:
      if (r.OURunsSinceRest == 0 || c.text()) return std::string();
      return c.csv() ? StrFormat("%d", r.OURunsSinceRest)
                     : StrFormat("%2d", r.OURunsSinceRest) + SJ(u8"戦");
    case kRunnerKinryoWeightRatio2: {
      // Text output leaves this item empty, unlike the one-decimal ratio above. The formula is the
      // same with two decimals, so 550 over 480 gives " 11.46%".
      if (!bothWeights || c.text()) return std::string();
      const double ratio = r.OUFutan / static_cast<double>(r.OUBataiju) * 10;
      return c.csv() ? StrFormat("%4.2f", ratio) : StrFormat("%6.2f%%", ratio);
    }
    default:
      if (item >= 229 && item <= 236) return TimeSeriesOdds(c, item);
      return std::nullopt;
  }
}

}  // namespace zelq::runner_item
