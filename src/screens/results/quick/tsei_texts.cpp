/*
 * Makes the display texts of a quick race result: heading, rows, lap and passing times, payouts,
 * scratched horses and data sources. The functions depend on their arguments alone, so they can be
 * called in any order, and TseiFormattedText lays out such finished pieces as a plain-text report.
 * In the odds data Chakujun, IjoCode, ResultText and DeadHeat are indexed by row from 1, while
 * times, popularity, odds and corners are indexed by the horse number that Chakujun gives for the
 * row. Lap arrays start at 0, and the loops over them stop at the first lap that is not positive.
 */
#include "screens/results/quick/tsei_texts.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/number_parse.h"
#include "foundation/race_key_text.h"
#include "foundation/weekdays.h"
#include "foundation/width_convert.h"
#include "screens/racecard/card/card_denma.h"
#include "screens/racecard/card/card_runner_check_colors.h"
#include "foundation/code_colors.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_texts.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_texts.h"
#include "store/o_ud.h"

namespace zelq {
namespace {

// Tenths of a second with a trailing hyphen as the joint to the next value: 123 gives "12.3-".
// Callers remove the last hyphen with TseiDropLast.
std::string TseiTenths(int tenths) { return StrFormat("%4.1f-", tenths / 10.0); }

std::string TseiDropLast(std::string text) {
  if (!text.empty()) text.pop_back();
  return text;
}

// An index outside the array reads as 0, which ends the callers' loops just as a missing lap does.
int TseiLap(const std::array<int16_t, kLapTimes>& laps, int i) {
  return i >= 0 && i < kLapTimes ? laps[static_cast<size_t>(i)] : 0;
}

// `text` padded with blanks to `width` bytes (never cut).
std::string TseiPad(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

}  // namespace

TseiHeader TseiHeaderTexts(const Denma& d) {
  TseiHeader h;
  const std::string date6 = d.Date6();
  h.date = Date6ToJpText(date6) + "(" + WeekdayOfDate6(date6) + ")";
  h.meeting = RaceKeyText(d.raceKey.substr(0, std::min<size_t>(6, d.raceKey.size())), 2);
  h.postTime = StrFormat("%5s", d.startTime.c_str()) + SJ(u8"発走");
  h.raceNo = ZenkakuDigits(StrToIntZ(d.raceNo)) + SJ(u8"Ｒ");
  // Without a race name the title stays empty, even if there is an edition number. An edition of 0
  // is left out of the title.
  if (!d.raceName.empty()) {
    h.title = " " + (d.edition != 0 ? SJ(u8"第") + std::to_string(d.edition) + SJ(u8"回") : std::string()) +
              d.raceName + " ";
  }
  h.classLine = RaceKindText(d.raceKind) + SJ(u8"・") + ClassText(d.classCode, d.courseFlags) + "(" +
                std::string(WeightTypeText(d.weightType)) + ")" + RaceSymbolText(d.raceSymbol);
  // The outer-course mark is added for places 4 and 8 only; elsewhere the flag has no effect on
  // the text.
  const bool outer = (d.courseFlags & kCourseOuter) != 0 && (d.place == 4 || d.place == 8);
  h.distance = std::string(SurfaceName(d.courseFlags)) + StrFormat("%4dm", d.distance) +
               (outer ? SJ(u8"･外") : std::string());
  // Neither dirt nor jump may be set, so a jump race is not marked as turf, and on a dirt race
  // both `turf` and `jump` are false.
  h.turf = (d.courseFlags & (kCourseDirt | kCourseJump)) == 0;
  h.jump = (d.courseFlags & kCourseJump) != 0;
  h.runnerCount = std::to_string(d.runnerCount) + SJ(u8"頭立");
  return h;
}

std::string TseiFormattedText(const TseiHeader& h, const std::vector<TseiRow>& rows, const std::string& laps,
                              const std::string& pass, const std::string& last, const std::string& average,
                              const std::array<std::string, 8>& payouts) {
  const std::string rule = std::string(78, '-') + "\r\n";
  std::string out = rule;
  out += h.date + "  " + h.meeting + "\r\n";
  out += h.raceNo + " " + h.title + "\r\n";
  out += h.classLine + "  " + h.distance + "  " + h.runnerCount + "\r\n";
  out += rule;
  out += SJ(u8"着枠 馬  馬名               性齢 騎手     斤量 タイム 着差  人気    廐舎") + "\r\n";
  out += rule;
  for (const TseiRow& r : rows) {
    // The full-width bracket digit is narrowed to one byte, and a missing one is replaced by one
    // blank, so the columns behind it stay in place.
    const std::string waku = r.waku.empty() ? std::string(" ") : ZenkakuToHankaku(r.waku);
    // Widths are in bytes, which in Shift-JIS match the columns of a monospaced font. The 19 of
    // the name are its one-byte mark plus 18 bytes of name; a longer text is not cut and pushes
    // the rest to the right.
    out += r.arrival + " " + waku + " " + r.umaban + " " + TseiPad(r.name, 19) +
           StrFormat(" %-4s ", r.sexAge.c_str()) + TseiPad(r.jockey, 8) + " " + r.kinryo +
           StrFormat(" %-6s %-6s ", r.time.c_str(), r.margin.c_str()) + r.ninki + " " + r.trainer + "\r\n";
  }
  out += rule;
  out += "LAP :" + laps + "\r\n";
  out += SJ(u8"通過:") + pass + SJ(u8"  上り:") + last + SJ(u8"  平均:") + average + "\r\n";
  static const char8_t* const kPools[8] = {u8"単勝      ", u8"複勝      ", u8"枠連   ", u8"馬連   ",
                                           u8"ワイド ",    u8"馬単   ",    u8"３連複 ", u8"３連単 "};
  for (size_t i = 0; i < 8; ++i) {
    std::string joined;
    size_t from = 0;
    const std::string& p = payouts[i];
    // Puts the lines of one pool on a single line: "A\r\nB\r\n" becomes "A / B". The final line
    // break adds no separator because `from` has then reached the end. A pool without payouts
    // prints its label alone.
    while (from < p.size()) {
      size_t end = p.find("\r\n", from);
      if (end == std::string::npos) end = p.size();
      if (!joined.empty()) joined += " / ";
      joined += p.substr(from, end - from);
      from = end + 2;
    }
    out += detail::SjisFromU8(kPools[i]) + joined + "\r\n";
  }
  out += "\r\n";
  return out;
}

std::string TseiWeightText(int weight, int change) {
  if (weight == 0) return {};
  if (weight == 999) return SJ(u8"軽量不");
  std::string text = StrFormat("%3d", weight);
  // Changes of 999 or more in size are codes, not differences: 999 itself adds the 初 mark, and the
  // others leave the weight on its own.
  if (std::abs(change) < 999) {
    text += " " + IntToSignedStr(change);
  } else if (change == 999) {
    text += " " + SJ(u8" 初");
  }
  return text;
}

// Fills the row in two stages: arrival, time, margin and odds come from `odds`, the names and the
// weight from `runner`. A null runner returns after the first stage with the rest empty. A row or
// horse number out of range returns a default TseiRow.
TseiRow TseiRowTexts(const TOddsData& odds, int row, const O_UD* runner, std::string_view yy) {
  TseiRow out;
  if (row < 1 || row > kResultPlaces) return out;
  const size_t r = static_cast<size_t>(row);
  const int h = odds.Chakujun[r];
  if (h < 1 || h >= kHorseSlots) return out;
  out.horse = h;
  const size_t hs = static_cast<size_t>(h);
  const int ijo = odds.IjoCode[r];
  // Status codes 1 to 5 take the row out of the normal order; any other code, such as 7, still
  // gets a placing and a time.
  out.normal = ijo < 1 || ijo > 5;
  const std::string& result = odds.ResultText[r];
  if (out.normal) {
    // A dead-heat flag on row 2 shows 1, the same placing as the row above.
    out.arrival = ZenkakuDigits(row > 1 && odds.DeadHeat[r] != 0 ? row - 1 : row);
    out.time = TimeToText(row == 1 ? odds.WinnerTime : odds.RunTime[hs]);
  } else {
    out.arrival = result;
  }
  // ResultText holds the margin of a normal row and the status word of another, so a normal winner
  // has no margin to show.
  if (row > 1 || !out.normal) {
    out.margin = StrFormat("%6s", result.c_str());
    if (result == SJ(u8"取消") || result == SJ(u8"除外") || result == SJ(u8"中止")) {
      // The second Shift-JIS character, two bytes in, is the one that tells these words apart: 取消
      // becomes 消 and 中止 becomes 止. For 失格 the first character is used.
      out.arrival = result.substr(2, 2);
    } else if (result == SJ(u8"失格")) {
      out.arrival = SJ(u8"失");
    }
  }
  out.umaban = StrFormat("%2d", h);
  out.ninki = odds.TanNinki[hs] == 0 ? std::string() : StrFormat("%2d", odds.TanNinki[hs]);
  out.odds = StrFormat("%6.1f", odds.TanOdds[hs] / 10.0);
  std::string corners;
  for (const uint8_t c : odds.Corners[hs]) corners += c == 0 ? std::string("  -") : StrFormat("%2d-", c);
  // Each corner takes three bytes, so 11 bytes hold four corners without the last hyphen.
  out.corners = corners.substr(0, 11);
  if (runner == nullptr) return out;
  out.waku = runner->OUWakuban == 0 ? std::string() : ZenkakuDigits(runner->OUWakuban);
  // A missing mark becomes a blank, so that the name starts in the second column either way.
  const char mark = runner->OUMark == '\0' ? ' ' : runner->OUMark;
  out.name = std::string(1, mark) + StripSpaces(runner->OUIndex.UXName.view(), 18) +
             std::string(AdditionalNameText(*runner));
  const int age = UmaAgeAtYear(runner->OUIndex.UXCode.view(), yy);
  // An age that is not positive is left out, and the sex stands alone.
  out.sexAge = std::string(SexName(runner->OUSex)) + (age > 0 ? std::to_string(age) : std::string());
  out.jockey = StripSpaces(runner->OUKisi.KCName.view(), 8);
  out.kinryo = KinryoText(runner->OUFutan, runner->OUMinarai);
  out.trainer = std::string(ShozokuMark(runner->OUChok.KCArea)) + StripSpaces(runner->OUChok.KCName.view(), 8);
  out.weight = TseiWeightText(runner->OUBataiju, runner->OUZogen);
  out.sire = StripSpaces(runner->OUFName.view(), 36);
  out.owner = runner->OUOwnrName;
  return out;
}

std::string TseiLapHint(const std::array<int16_t, kLapTimes>& laps, bool jump) {
  if (jump) return {};
  std::string text;
  // Laps 123 and 110 give "12.3-11.0".
  for (size_t i = 0; i < laps.size() && laps[i] > 0; ++i) text += TseiTenths(laps[i]);
  return TseiDropLast(text);
}

std::vector<LapPiece> TseiLapPieces(const std::array<int16_t, kLapTimes>& laps, bool jump) {
  if (jump || laps[0] <= 0) return {};
  // LapStripPieces works on an S_SD, so a temporary one carries the laps. The copy stops at the
  // shorter of the two arrays.
  S_SD sd;
  for (size_t i = 0; i < laps.size() && i < sd.Laps.size(); ++i) sd.Laps[i] = laps[i];
  return LapStripPieces(sd);
}

// Gives running totals from the start. Plain case: laps 123, 110, 115 and 120 start at 233 and
// give "34.8-46.8". With `adjust` and a distance such as 1700, half of the following lap is added,
// so that the totals fall on even 200 m marks although the first lap covers just 100 m. A leading
// asterisk marks these estimates.
std::string TseiPassText(const std::array<int16_t, kLapTimes>& laps, int distance, bool jump, bool adjust) {
  if (jump) return {};
  std::string text;
  if (distance % 200 == 100 && adjust) {
    int g = laps[0] + laps[1] + laps[2] / 2;
    for (int i = 3; i <= 6 && TseiLap(laps, i) > 0; ++i) {
      // Completes the previous lap and adds half of this one. Laps 70, 110, 116 and 120 start at
      // 238, and adding 116 + 60 - 58 gives 356, or 35.6. The half taken away is the very one
      // added before, so integer rounding does not build up.
      g += TseiLap(laps, i - 1) + TseiLap(laps, i) / 2 - TseiLap(laps, i - 1) / 2;
      text += TseiTenths(g);
    }
    if (!text.empty()) text = "*" + text;
  } else {
    int g = laps[0] + laps[1];
    for (int i = 2; i <= 5 && TseiLap(laps, i) > 0; ++i) {
      g += TseiLap(laps, i);
      text += TseiTenths(g);
    }
  }
  return TseiDropLast(text);
}

std::string TseiLastText(const std::array<int16_t, kLapTimes>& laps, int distance, bool jump) {
  if (jump) return {};
  // The number of laps is the distance in 200 m steps, with an odd 100 m counted as a lap of its
  // own. `j` is the index of the third lap from the end: 1600 gives 8 laps and j = 5, 1700 gives 9
  // laps and j = 6.
  int j = (distance + 100) / 200 - 3;
  // A distance the laps do not cover gives nothing.
  if (j < -1 || j + 2 >= kLapTimes) return {};
  int g = TseiLap(laps, j + 1) + TseiLap(laps, j + 2);
  std::string text;
  for (int n = 0; n < 4 && j >= 0 && TseiLap(laps, j) > 0; ++n, --j) {
    g += TseiLap(laps, j);
    // Totals are put in front, so the longest stretch comes first and the last three laps come
    // last. For closing laps 118, 115 and 120 the sum starts at 235 and the rightmost value is
    // 35.3. At most four totals are given.
    text = TseiTenths(g) + text;
  }
  return TseiDropLast(text);
}

std::string TseiAverageText(int winnerTime, int distance) {
  if (winnerTime <= 0 || distance <= 0) return {};
  // The time is in tenths of a second, so time / 10 divided by distance / 200 comes to time * 20 /
  // distance. 960 over 1600 m gives 12.00 for 1F and 36.00 for 3F.
  const double f = winnerTime * 20.0 / distance;
  return StrFormat("1F:%5.2f / 3F:%5.2f", f, f * 3);
}

// The eight slots follow the order of the labels in TseiFormattedText, so a change in one needs
// the same change in the other. In each pool the first payout that is not positive ends the list.
std::array<std::string, 8> TseiPayoutTexts(const TOddsData& odds) {
  std::array<std::string, 8> out;
  const std::string yen = SJ(u8"円") + "\r\n";
  for (size_t i = 0; i < odds.TanPays.size() && odds.TanPays[i].pay > 0; ++i) {
    // Payout i belongs to result row i + 1, since rows count from 1. It is shown if that row's
    // text is empty or says 同着; with any other text it is skipped and the loop goes on.
    const std::string& text = odds.ResultText[i + 1];
    if (!text.empty() && text != SJ(u8"同着")) continue;
    out[0] += StrFormat("%2d %7d", odds.TanPays[i].nums[0], odds.TanPays[i].pay) + yen;
  }
  for (const OddsPayout& p : odds.FukuPays) {
    if (p.pay <= 0) break;
    out[1] += StrFormat("%2d %7d", p.nums[0], p.pay) + yen;
  }
  for (const OddsPayout& p : odds.WakurenPays) {
    if (p.pay <= 0) break;
    out[2] += StrFormat("%2d-%2d %7d", p.nums[0], p.nums[1], p.pay) + yen;
  }
  for (const OddsPayout& p : odds.UmarenPays) {
    if (p.pay <= 0) break;
    out[3] += StrFormat("%2d-%2d  %7d", p.nums[0], p.nums[1], p.pay) + yen;
  }
  for (const OddsPayout& p : odds.WidePays) {
    if (p.pay <= 0) break;
    out[4] += StrFormat("%2d-%2d  %7d", p.nums[0], p.nums[1], p.pay) + yen;
  }
  // Exacta: two combinations a line.
  for (size_t i = 0; i < odds.UmatanPays.size() && odds.UmatanPays[i].pay > 0; i += 2) {
    const OddsPayout& a = odds.UmatanPays[i];
    out[5] += StrFormat("%2d-%2d  %7d", a.nums[0], a.nums[1], a.pay) + SJ(u8"円");
    // With an odd number of combinations the last line holds one alone: three payouts give two
    // lines.
    if (i + 1 < odds.UmatanPays.size() && odds.UmatanPays[i + 1].pay > 0) {
      const OddsPayout& b = odds.UmatanPays[i + 1];
      out[5] += StrFormat("        %2d-%2d  %7d", b.nums[0], b.nums[1], b.pay) + SJ(u8"円");
    }
    out[5] += "\r\n";
  }
  for (const OddsPayout& p : odds.SanrenpukuPays) {
    if (p.pay <= 0) break;
    out[6] += StrFormat("%2d-%2d-%2d %9d", p.nums[0], p.nums[1], p.nums[2], p.pay) + yen;
  }
  for (const OddsPayout& p : odds.SanrentanPays) {
    if (p.pay <= 0) break;
    out[7] += StrFormat("%2d-%2d-%2d %9d", p.nums[0], p.nums[1], p.nums[2], p.pay) + yen;
  }
  return out;
}

std::string TseiScratchedText(const TOddsData& odds) {
  std::string text;
  // The index is the horse number itself, so the loop starts at 1.
  for (int h = 1; h < kHorseSlots; ++h) {
    if (odds.Excluded[static_cast<size_t>(h)] != 0) text += StrFormat("%2d", h) + SJ(u8"番 ");
  }
  return text;
}

std::string TseiSourceText(const TOddsData& odds) {
  const int oddsSource = odds.Sources[0];
  const std::string timing = OddsTimingName(odds.Timings[0]);
  // When result and odds come from the same source, one line names it for both. Otherwise the odds
  // get a second line, which is left out if their source is 0.
  if (odds.ResultSource == oddsSource) {
    return SJ(u8"情報源 : ") + OddsSourceName(oddsSource) + SJ(u8"   オッズ [") + timing + "]";
  }
  std::string text = SJ(u8"情報源 成績   : ") + OddsSourceName(odds.ResultSource);
  if (oddsSource != 0) {
    text += "\r\n" + SJ(u8"       オッズ : ") + OddsSourceName(oddsSource) + "  [" + timing + "]";
  }
  return text;
}

// With fewer than three runners or no third horse yet, the table has 5 rows. Otherwise it runs to
// the last row filled without a gap, and never past runnerCount or kResultPlaces: with 12 runners
// and Chakujun filled up to row 7, the result is 7.
int TseiDataRows(const TOddsData& odds, int runnerCount) {
  if (runnerCount < 3 || odds.Chakujun[3] == 0) return 5;
  int last = 3;
  while (last + 1 <= std::min(runnerCount, kResultPlaces) && odds.Chakujun[static_cast<size_t>(last + 1)] != 0) {
    ++last;
  }
  return last;
}

}  // namespace zelq
