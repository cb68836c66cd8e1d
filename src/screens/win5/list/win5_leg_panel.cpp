/*
 * Builds the cells of a panel for one WIN5 day, in which each row is a leg and each column an
 * item, and decides what a click on a cell opens. The grid's CellOf passes its day, the row as leg
 * and the column's item to Win5LegItemCell, whose switch fills text, colours and font hints; Cell
 * reduces the result to plain text. The vote helpers at the top of the public part supply the
 * vote, payout and parlay items. Per-winner arrays hold two slots per leg, 2 * leg and 2 * leg +
 * 1, the second used when two horses share the win.
 */
#include "screens/win5/list/win5_leg_panel.h"

#include <algorithm>
#include <cmath>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/vga_colors.h"
#include "screens/racecard/card/card_runner_check_colors.h"
#include "store/ck_colors.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

using namespace win5_color;

// The colour a cell keeps when a rule gives it none.
constexpr Color kNoColour = 0xFFFFFFFF;

// The pink of the support rates ($C0C0FF).
constexpr Color kSupportPink = ColorFromRgb(0xFFC0C0);

bool TwoWinners(const TDLW5Data& r, int leg) { return r.Winner[2 * leg + 1] != 0; }

// The win odds x10 of a leg's two winners as one bet on both.
double CombinedOdds(int a, int b) { return 10.0 / (10.0 / a + 10.0 / b); }

// Lookups here are given kNoColour as their default, so getting it back means the cell keeps its
// own background.
void BackUnlessNone(Win5Line& l, Color c) {
  if (c != kNoColour) l.Back(c);
}

// `w` is a winner slot, not a leg. The frame colour depends on the leg's field size as well as the
// horse number; an empty slot gives an empty line.
Win5Line FrameLine(const TDLW5Data& r, int leg, int w) {
  Win5Line l;
  const int number = r.Winner[w];
  if (number == 0) return l;
  const auto frame = static_cast<uint8_t>(UmabanToWaku(number, r.Touroku[leg]));
  l.text = std::to_string(number);
  l.font = WakuFontColor(frame);
  l.Back(WakuColor(frame));
  return l;
}

void PersonLine(Win5Line& l, int code, bool jockey) {
  if (code == 0) return;
  const KCRecord& k = jockey ? Vlm().FindKisi(code) : Vlm().FindChok(code);
  if (k.KCRecNo < 0) return;
  const std::string name(TrimView(k.KCName.view()));
  l.text = jockey ? name : std::string(ShozokuMark(k.KCArea)) + name;
  l.font = ShozokuColor(k.KCArea);
  // A marker passed as the default colour; the background is set only when the lookup returns
  // something else.
  constexpr int kRowColour = -2;
  const Color c = GetCKColor(code, jockey ? 0 : 1, kRowColour);
  if (c != static_cast<Color>(kRowColour)) l.Back(c);
}

// The mark text is laid out by byte: a blank first byte means no mark, the second is the colour
// code, and up to four bytes of text follow.
void RaceMarkLine(Win5Line& l, const TDLW5Data& r, int leg, int kind) {
  const std::string mark = GetRaceMark(r.LegRaceKey(leg), kind);
  if (mark.size() < 3 || mark[0] == ' ') return;
  const int code = CodeCharToInt(mark[1]);
  l.text = mark.substr(2, 4);
  l.font = CellTextColorOfCode(code);
  l.Back(CellColorOfCode(code));
}

}  // namespace

// Zero valid votes still count as known, since that means no ticket is left; only a negative count
// is unknown. The test on TotalVotes also lets callers divide by it.
bool Win5VotesKnown(const TDLW5Data& r, int leg) {
  return r.TotalVotes != 0 && r.Winner[2 * leg] != 0 && r.ValidVotes[leg] >= 0;
}

// Inverts VoteOrder, which lists 0-based legs in order of decision: with 1,0,2,3,4 leg 0 gives 2.
// A leg absent from the list gives 0.
int Win5DecisionPosition(const TDLW5Data& r, int leg) {
  for (int k = 0; k < 5; ++k) {
    if (r.VoteOrder[k] == leg) return k + 1;
  }
  return 0;
}

bool Win5OrderDiffers(const TDLW5Data& r) {
  for (int k = 0; k < 5; ++k) {
    if (r.VoteOrder[k] != k) return true;
  }
  return false;
}

Win5Line Win5ProvisionalPayout(const TDLW5Data& r, int leg) {
  Win5Line l;
  if (!Win5VotesKnown(r, leg)) return l;
  // Has to come before the division below, which uses this count as its divisor.
  if (r.ValidVotes[leg] == 0) {
    l.text = SJ(u8"ｷｬﾘｰｵｰﾊﾞｰ?");
    l.Back(kYellow);
    return l;
  }
  // The pool per ticket still alive, in tens of yen, shown ten yen above its
  // whole part.
  const double x = r.TotalVotes / 100.0 * r.Win5Rate / r.ValidVotes[leg];
  const auto y = static_cast<int64_t>(std::trunc(x));
  // The last + 0.1 keeps a product just under a whole number from being cut one too low. With
  // 1,000,000 votes, a rate of 700 and 300 tickets left, x is 23333.3, y is 23333 and v is 233340.
  const int64_t v = static_cast<int64_t>((y / 10.0 + 0.1) * 10 + 0.1) * 10;
  if (v < 1000000) {
    l.text = StrFormat(SJ(u8" %7d円").c_str(), static_cast<int>(v));
    l.font = kBlue;
    return l;
  }
  // The payout's cap was raised on 7 June 2014.
  const bool raised = r.Date >= "20140607";
  // From a million yen up the amount is cut to units of 10,000 yen, so 2,345,670 shows as 234. A
  // value equal to the cap already takes the cap text.
  if (v < (raised ? 600000000 : 200000000)) {
    l.text = StrFormat(SJ(u8"%6d万円").c_str(), static_cast<int>(v / 10000));
    l.font = kRed;
  } else {
    l.text = raised ? SJ(u8"6億円orMax") : SJ(u8"2億円orMax");
    l.Back(kSupportPink);
  }
  return l;
}

// Multiplies the winners' odds in order of decision up to and including `leg`. A missing price
// makes the product zero, which gives an empty text.
std::string Win5LegParlayText(const TDLW5Data& r, int leg) {
  double parlay = 1.0;
  int count = 1;
  for (int k = 0; k < 5; ++k) {
    const int j = r.VoteOrder[k];
    // Such an entry is no leg and would index past the odds of the five legs.
    if (j > 4) break;
    const int a = r.WinOdds[2 * j], b = r.WinOdds[2 * j + 1];
    if (a < 1 || b < 1) {
      parlay = a * parlay / 10;
    } else {
      // A shared win pays as one bet on both horses: 2.5 so far, then winners at 4.0 and 6.0,
      // gives 2.5 / (0.25 + 0.1667) = 6.0.
      parlay = parlay / (10.0 / a + 10.0 / b);
    }
    // Leaving before the increment makes `count` the position of `leg` in the order of decision.
    if (parlay < 1 || j == leg) break;
    ++count;
  }
  if (parlay <= 0) return {};
  if (Win5OrderDiffers(r)) return StrFormat("%10.1f", parlay) + CircledNum(count);
  return StrFormat("%11.1f", parlay);
}

Win5LegCell Win5LegItemCell(int item, const TDLW5Data& r, int leg, const Win5LegCellOptions& o) {
  Win5LegCell c;
  // Must precede the reads below, which index the per-leg arrays without further checks.
  if (leg < 0 || leg > 4) return c;
  // A reference into `c`, so assigning a whole line to `l` fills the returned cell.
  Win5Line& l = c.line;
  const int w = 2 * leg;
  const bool deadHeat = r.DeadHeat[leg] != 0;
  const bool two = TwoWinners(r, leg);
  const int odds = r.WinOdds[w];
  // Odds are in tenths, and the half added treats 3.9 as 3.95: a TanRate of 800 with odds 39 gives
  // 800 / 39.5, about 20.3 percent. Without odds it stays 0, which the colour rules below skip.
  const double support = odds > 0 ? r.TanRate[leg] / (odds + 0.5) : 0;
  const double est = r.EstSupport[leg] * 100;
  switch (item) {
    case kWin5LegItemStartOrder: {
      static constexpr const char* kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th"};
      const int p = Win5DecisionPosition(r, leg);
      // Only a leg that is itself out of place shows both numbers. With VoteOrder 1,0,2,3,4 leg 0
      // reads "1-2" while leg 2 still reads "3rd".
      if (Win5OrderDiffers(r) && p != leg + 1) {
        l.text = StrFormat("%1d-%1d", leg + 1, p);
        l.Back(kYellow);
      } else {
        l.text = kOrdinals[leg];
        l.Back(kLightGrey);
      }
      break;
    }
    case kWin5LegItemStartTime:
      c.centred = true;
      // These two states replace the start time, even when one is stored.
      if (r.DataKubun[leg] == '9' || r.DataKubun[leg] == '0') {
        l.text = r.DataKubun[leg] == '9' ? SJ(u8"中止") : SJ(u8"無効");
        l.Back(kYellow);
      } else if (r.StartTime[leg].size() >= 4) {
        l.text = r.StartTime[leg].substr(0, 2) + ":" + r.StartTime[leg].substr(2, 2);
      }
      break;
    case kWin5LegItemPlace:
      if (r.LegRace[leg].size() >= 2) l.text = PlaceName(StrToIntZ(r.LegRace[leg].substr(0, 2)));
      break;
    case kWin5LegItemRaceNo:
      // The race number sits in bytes 6 and 7 of the key, after the place code in the first two;
      // the length test keeps substr within the text.
      if (r.LegRace[leg].size() >= 8)
        l.text = StrFormat("%2d", StrToIntZ(r.LegRace[leg].substr(6, 2)));
      break;
    case kWin5LegItemRaceName:
      c.centred = true;
      l.text = std::string(TrimView(r.RaceName[leg]));
      if (l.text.find("G1") != std::string::npos) {
        l.font = kRed;
      } else if (l.text.find("G2") != std::string::npos || l.text.find("G3") != std::string::npos) {
        l.font = kBlue;
      }
      if (r.JuryoType[leg] == 1) l.Back(kLightGreen);
      break;
    case kWin5LegItemCourse: {
      const uint8_t f = r.CourseFlags[leg];
      l.text = std::string(SurfaceLetterJ(f)) + StrFormat("%4d", r.Kyori[leg]);
      // Jump is tested before dirt, so a jump race is green whatever its other flags.
      l.font = (f & kCourseJump) != 0 ? kGreen : (f & kCourseDirt) != 0 ? kBlack : kBlue;
      break;
    }
    case kWin5LegItemRunners: {
      const int full = Win5FullGate(r, leg);
      l.text = StrFormat("%2d/%2d", r.Touroku[leg], full);
      if (r.Touroku[leg] == full) {
        l.Back(kYellow);
      } else if (r.Touroku[leg] + 1 == full) {
        l.Back(kAqua);
      } else {
        l.font = kMaroon;
      }
      break;
    }
    case kWin5LegItemWinnerUmaban:
      c.centred = true;
      if (two) {
        c.split = true;
        c.halves = {FrameLine(r, leg, w), FrameLine(r, leg, w + 1)};
      } else {
        l = FrameLine(r, leg, w);
      }
      break;
    case kWin5LegItemWinnerName: {
      c.uiGothic = true;
      std::string name = Win5HorseName(r.WinUmaKey[w]);
      if (two) {
        name += "/" + Win5HorseName(r.WinUmaKey[w + 1]);
        c.smallerBy = 2;
      }
      l.text = StripSpaces(name, 36);
      // The cell has one background, so with two winners the second horse's check colour decides
      // it.
      BackUnlessNone(l, CheckHorseKeyBack(r.WinUmaKey[two ? w + 1 : w], kNoColour));
      break;
    }
    case kWin5LegItemWinnerJockey:
    case kWin5LegItemWinnerTrainer:
      // The literal 9 stands for the jockey item here and in Win5LegOpenOf; renumbering the items
      // must change both.
      PersonLine(l, item == 9 ? r.WinKisi[w] : r.WinChok[w], item == 9);
      break;
    case kWin5LegItemNinki:
      c.centred = true;
      if (two) {
        l.text = StrFormat("%1d/%1d", r.WinNinki[w], r.WinNinki[w + 1]);
        l.Back(kAqua);
      } else if (r.WinNinki[w] != 0) {
        l.text = std::to_string(r.WinNinki[w]);
        BackUnlessNone(l, Top3Color(r.WinNinki[w], kNoColour, 2));
      }
      break;
    case kWin5LegItemTanOdds:
      if (two) {
        c.centred = true;
        l.Back(kAqua);
        const int b = r.WinOdds[w + 1];
        if (odds >= 1 && b >= 1) {
          // CombinedOdds takes and returns tenths: 40 and 60 give 24, shown as 2.4.
          l.text = StrFormat(SJ(u8"合%3.1f").c_str(), CombinedOdds(odds, b) / 10);
          c.smallerBy = 1;
        } else {
          l.text = SJ(u8"同着");
        }
      } else if (odds >= 1) {
        l.text = StrFormat("%5.1f", odds / 10.0);
        // The colour follows the winner's popularity rank, not the size of the odds.
        BackUnlessNone(l, Top3Color(r.WinNinki[w], kNoColour, 2));
      }
      break;
    case kWin5LegItemTanSupport:
      if (two) {
        l.Back(kAqua);
        const int b = r.WinOdds[w + 1];
        if (odds >= 1 && b >= 1) {
          l.text =
              StrFormat(SJ(u8"合%3.1f%%").c_str(), r.TanRate[leg] / (CombinedOdds(odds, b) + 0.5));
          c.smallerBy = 1;
        }
      } else if (odds > 0) {
        l.text = StrFormat("%5.1f%%", support);
        // Counterpart of the estimated support rule below: with one winner and both rates above
        // zero, exactly one of the two cells turns pink, this one on a tie.
        if (support > 0 && est > 0 && support >= est) l.Back(kSupportPink);
      }
      break;
    case kWin5LegItemEstSupport:
      if (r.EstSupport[leg] > 0) {
        // The bracketed figure is the win odds the estimate implies: TanRate 800 and an estimate
        // of 0.2 give 20.0 percent and 0.8 / 0.2 = 4.0.
        l.text = StrFormat("%5.1f%%", est) +
                 StrFormat("(%4.1f)", r.TanRate[leg] / 1000.0 / r.EstSupport[leg]);
        if (support > 0 && est > support) l.Back(kSupportPink);
      }
      break;
    case kWin5LegItemVotesLeft:
      if (Win5VotesKnown(r, leg)) {
        l.text = Win5OrderDiffers(r) ? StrFormat("%8d", r.ValidVotes[leg]) +
                                           CircledNum(Win5DecisionPosition(r, leg))
                                     : StrFormat("%9d", r.ValidVotes[leg]);
      }
      if (deadHeat) l.Back(kAqua);
      break;
    case kWin5LegItemSurvivalRate:
      if (Win5VotesKnown(r, leg))
        l.text = StrFormat("%7.4f%%", 100.0 * r.ValidVotes[leg] / r.TotalVotes);
      if (deadHeat) l.Back(kAqua);
      break;
    case kWin5LegItemInterimPayout:
      l = Win5ProvisionalPayout(r, leg);
      break;
    case kWin5LegItemParlay:
      l.text = Win5LegParlayText(r, leg);
      if (deadHeat) l.Back(kAqua);
      break;
    case kWin5LegItemRaceMark1:
    case kWin5LegItemRaceMark2:
    case kWin5LegItemRaceMark3:
      // The mark kind is derived from the item number, so the three mark items must stay
      // consecutive.
      RaceMarkLine(l, r, leg, item - 18);
      break;
    case kWin5LegItemRaceComment: {
      c.uiGothic = o.commentUiGothic;
      std::string text;
      if (GetRaceComment(r.LegRaceKey(leg), &text)) l.text = text;
      break;
    }
    default:
      break;
  }
  return c;
}

// With a dead heat the number and name cells stand for more than one horse, so they open the
// results instead of a single horse.
Win5LegOpen Win5LegOpenOf(const TDLW5Data& r, int leg, int item) {
  if (leg < 0 || leg > 4) return Win5LegOpen::kNothing;
  if (item == 7 || item == 8)
    return r.DeadHeat[leg] != 0 ? Win5LegOpen::kResults : Win5LegOpen::kHorse;
  if (item == 9) return Win5LegOpen::kJockey;
  if (item == 10) return Win5LegOpen::kTrainer;
  return Win5LegOpen::kResults;
}

std::optional<GridCell> Win5LegGrid::TitleCell(int column) const {
  return ColouredCell(std::string(TrimView(Win5LegItemHeader(Win5LegColumnItem(columns, column)))),
                      vga::kWhite, vga::kNavy);
}

// Rows are 0-based legs. Main window flag 39 selects the font option for race comments.
Win5LegCell Win5LegGrid::CellOf(int row, int column) const {
  if (day == nullptr) return {};
  return Win5LegItemCell(Win5LegColumnItem(columns, column), *day, row,
                         Win5LegCellOptions{Vlm().MainWindow.WindowFlag.IsOn(39)});
}

// Carries text only, without the colours and font hints CellOf gives; a split cell becomes both
// numbers with a space between, such as "5 12".
GridCell Win5LegGrid::Cell(int row, int column) const {
  GridCell c;
  if (day == nullptr) return c;
  const Win5LegCell leg = CellOf(row, column);
  c.text = leg.split ? leg.halves[0].text + " " + leg.halves[1].text : leg.line.text;
  return c;
}

}  // namespace zelq
