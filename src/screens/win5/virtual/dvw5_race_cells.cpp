// The race grid of the virtual WIN5 screen: one row per leg, the leg's race,
// its winner and the estimates from the WIN5 sales.
#include <algorithm>

#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/mark_colors.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"
#include "intake/odds/odds_texts.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_columns.h"
#include "screens/win5/virtual/dvw5_grid_cells.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "screens/win5/virtual/dvw5_values.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Turns a column item number and a leg into the header and cell of the race grid. The cell code
// reads the leg's race row together with the WIN5 state and odds tables held by the screen, and
// changes none of them, so those must be loaded before drawing. The winner columns share one pair
// of horse numbers per leg, the second being non-zero in a dead heat. Support, carry and payout
// figures are handed to helper functions. Some items are compared as plain numbers, so the header
// order, the column constants and those numbers have to stay in step.
constexpr uint32_t kCurrentLegBack = 0x80C0FF;

}  // namespace

// The list is converted once, on the first call, and then kept, so the returned reference stays
// valid after the call.
const std::string& Dvw5RaceHeader(int item) {
  static const std::vector<std::string> kHeaders = [] {
    std::vector<std::string> h;
    // The position in this list is the item number: "R順" is 0, "R印1" is 7, "人気" is 11 and "１着馬名"
    // is 22. A header inserted in the middle shifts every later one.
    for (const char8_t* t : {u8"R順",        u8"発走",           u8"場所",
                             u8"Ｒ",         u8"レース",         u8"コース",
                             u8"頭",         u8"R印1",           u8"R印2",
                             u8"R印3",       u8"１着",           u8"人気",
                             u8" 単勝",      u8"推支率(推単)",   u8"残り票数",
                             u8"残存率",     u8"レースコメント", u8"ｵｯｽﾞ取",
                             u8"単コロ経過", u8" 暫定配当",      u8"単支持",
                             u8"単S偏差",    u8"１着馬名"}) {
      h.push_back(Utf8ToSjis(reinterpret_cast<const char*>(t)));
    }
    return h;
  }();
  // Static because the function returns a reference; a local string would be gone by the time the
  // caller read it.
  static const std::string kNone;
  return item >= 0 && item < static_cast<int>(kHeaders.size()) ? kHeaders[static_cast<size_t>(item)]
                                                               : kNone;
}

Dvw5Text Dvw5RaceCell(const Dvw5Screen& s, int item, int leg) {
  // A leg without a race gives a blank cell, whatever the column.
  const RaceTable* row = s.LegRow(leg);
  if (row == nullptr) return {};
  const size_t i = static_cast<size_t>(leg);
  const auto& winner = s.Win5.Winners[i];
  const bool deadHeat = winner[1] != 0;
  Dvw5Text t;
  switch (item) {
    case kDvw5RaceOrder: {
      static const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th"};
      t = {kOrdinals[leg], 0, vga::kSilver};
      // Outside simulation, a leg whose place in the vote order differs from its race order shows
      // both. With LegOrder 0, 2, 1, 3, 4, leg index 1 stands at position 2 and reads "2-3".
      if (!s.SimulationMode && s.Win5.LegOrder[i] != leg) {
        t = {StrFormat("%1d-%1d", leg + 1, s.VoteOrderPosition(leg) + 1), 0, vga::kYellow};
      }
      return t;
    }
    case kDvw5RaceStartTime:
      // These two states return at once, so the yellow is not replaced by the current leg's
      // background at the end.
      if (row->DataKind == '9') return {SJ(u8"中止"), 0, vga::kYellow};
      if (row->DataKind == '0') return {SJ(u8"無効"), 0, vga::kYellow};
      t = {row->PostTime, row->PostTimeChanged ? vga::kRed : 0u, -1, row->PostTimeChanged};
      t.centred = true;
      break;
    case kDvw5RacePlace:
      t = {PlaceName(row->PlaceCode)};
      break;
    case kDvw5RaceNumber:
      t = {StrFormat("%2d", row->RaceNo)};
      break;
    case kDvw5RaceName:
      t = {StrFormat("%-12s", row->ShortName.c_str())};
      break;
    case kDvw5RaceCourse: {
      const bool jump = (row->CourseFlags & 2) != 0;
      const bool dirt = (row->CourseFlags & 1) != 0;
      // The jump bit is tested before the dirt bit, so a race with both bits set is green.
      t = {std::string(SurfaceLetterJ(row->CourseFlags)) + StrFormat("%4d", row->Distance),
           jump   ? vga::kGreen
           : dirt ? 0u
                  : vga::kBlue,
           -1, row->CourseChanged};
      break;
    }
    case kDvw5RaceRunners:
      t = {StrFormat("%2d", row->EntryCount), vga::kMaroon};
      break;
    case kDvw5RaceMark1:
    case kDvw5RaceMark2:
    case kDvw5RaceMark3: {
      // Six characters: a blank first one is no mark; the second is the
      // colour code of the text in 3 to 6.
      const std::string* marks[] = {&row->RaceMark1, &row->RaceMark2, &row->RaceMark3};
      // Relies on the three mark items being 7, 8 and 9 in a row; 8 picks RaceMark2.
      const std::string& mark = *marks[item - 7];
      if (mark.empty() || mark[0] == ' ') return {};
      const int code = mark.size() > 1 ? CodeCharToInt(mark[1]) : 0;
      // The length test matters for a one-character mark, where substr(2, 4) would throw.
      return {mark.size() > 2 ? mark.substr(2, 4) : std::string(), CellTextColorOfCode(code),
              CellColorOfCode(code)};
    }
    case kDvw5RaceComment: {
      std::string comment;
      // Comments are looked up by the first eight characters of the race key, and a race without
      // one stays blank.
      if (!GetRaceComment(row->RaceKey.substr(0, 8), &comment)) return {};
      t = {comment};
      t.uiGothic = Shared().MainWindow.WindowFlag.IsOn(39);
      return t;
    }
    case kDvw5RaceOddsTime: {
      const std::string& timing = s.OddsTiming[i];
      if (timing.empty()) return {};
      const uint32_t colour = timing[0] == '0' ? vga::kGreen : timing[0] == '4' ? vga::kMaroon : 0u;
      return {OddsTimingNameShort(timing), colour};
    }
    case kDvw5RaceWinnerUmaban: {
      if (winner[0] == 0) return {};
      // On the winner's frame colours; a dead heat splits the cell.
      const auto frame = [&](int h) {
        // The frame of a horse number depends on the size of the field, hence the leg's runner
        // count.
        return static_cast<uint8_t>(UmabanToWaku(h, s.Win5.RunnerCounts[i]));
      };
      t = {deadHeat ? StrFormat("%2d/%2d", winner[0], winner[1]) : StrFormat("%2d", winner[0]),
           WakuFontColor(frame(winner[0])), WakuColor(frame(winner[0])), true};
      t.centred = true;
      if (deadHeat) {
        t.split = true;
        // In a split cell each half carries one number on its own frame colours, so the joined
        // text is replaced.
        t.text = StrFormat("%2d", winner[0]);
        t.text2 = StrFormat("%2d", winner[1]);
        t.colour2 = WakuFontColor(frame(winner[1]));
        t.back2 = WakuColor(frame(winner[1]));
      }
      return t;
    }
    case kDvw5RaceHorseName: {
      if (winner[0] == 0) return {};
      t = {Dvw5HorseName(s, leg, winner[0])};
      t.uiGothic = true;
      if (deadHeat) {
        t.text += "/" + Dvw5HorseName(s, leg, winner[1]);
        t.back = vga::kAqua;
        t.smaller = true;
      }
      return t;
    }
    case kDvw5RaceWinnerNinki:
    case kDvw5RaceWinnerOdds: {
      if (winner[0] == 0) return {};
      const int p1 = s.TanNinki[i][winner[0]];
      const int o1 = s.TanOdds[i][winner[0]];
      if (deadHeat) {
        const int o2 = s.TanOdds[i][winner[1]];
        // Item 11 is the popularity column; the other item reaching this branch is the winner's
        // odds.
        if (item == 11) {
          t = {StrFormat("%1d/%1d", p1, s.TanNinki[i][winner[1]]), 0, vga::kAqua};
        } else if (o1 > 0 && o2 > 0) {
          // Odds are stored in tenths. The combined figure is the reciprocal of the summed
          // reciprocals: 30 and 60 mean 3.0 and 6.0, so 1 / (1/3 + 1/6) gives 2.0. Both must be
          // positive, or the division has no meaning.
          t = {StrFormat(SJ(u8"合%3.1f").c_str(), 1.0 / (10.0 / o1 + 10.0 / o2)), 0, vga::kAqua};
        } else {
          t = {SJ(u8"同着"), 0, vga::kAqua};
        }
      } else if (item == 11) {
        t = {StrFormat("%1d", p1), 0, Dvw5RankBack(p1, -1)};
      } else if (o1 > 0) {
        t = {StrFormat("%5.1f", o1 / 10.0), 0, Dvw5RankBack(p1, -1)};
      }
      t.centred = true;
      return t;
    }
    case kDvw5RaceWinnerEstSupport:
    case kDvw5RaceRemainingVotes:
    case kDvw5RaceSurvivalRate:
    case kDvw5RaceWinnerTanSupport:
      return Dvw5SupportText(s, item, leg);
    case kDvw5RaceCarry:
      return Dvw5RollOverText(s, leg);
    case kDvw5RaceProvisionalPayout:
      return Dvw5ProvisionalPayoutText(s, leg);
    case kDvw5RaceTanShareDeviation:
      // The deviation is held as a fraction and shown as a percentage, 0.0523 as 5.23. Zero means
      // nothing could be computed and leaves the cell blank.
      return s.ShareDeviation[i] > 0 ? Dvw5Text{StrFormat("%6.2f", s.ShareDeviation[i] * 100)}
                                     : Dvw5Text{};
    default:
      return {};
  }
  // Reached by the cases that break instead of returning. Items 1 to 6, start time to runners,
  // mark the leg now selected.
  if (item >= 1 && item <= 6 && leg == s.CurrentLeg) t.back = kCurrentLegBack;
  return t;
}

}  // namespace zelq
