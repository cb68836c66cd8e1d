/*
 * Decides the text, colours, font and drawing style of each cell in the race results grid.
 * ResultGridCell is the entry for drawing: it handles the header row, finds the runner of a row
 * through ResultRowRunner, sets the stripe and highlight backgrounds, and then lets RunnerItem
 * fill the cell. RunnerItem offers an item to the horse-mark, vote and horse handlers before its
 * own switch, and leaves the rest to the run and comment handlers. The background is set before
 * RunnerItem runs because several items read it or pass it on, while the selection colours come
 * last and override everything.
 */
#include "screens/results/race/results_cells.h"

#include <algorithm>

#include "foundation/code_colors.h"
#include "foundation/cp932.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/pace_index.h"
#include "foundation/race_keys.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "foundation/width_convert.h"
#include "screens/results/race/results_comments.h"
#include "screens/results/race/results_horse_data.h"
#include "screens/results/race/results_horse_cells.h"
#include "screens/results/race/results_items.h"
#include "screens/results/race/results_run_cells.h"
#include "screens/results/race/results_vote_items.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// Colours of the grid ($BBGGRR).
constexpr Color kCellLightYellow = 0x80FFFF;
constexpr Color kCellLightGreen = 0x80FF80;
constexpr Color kCellLightCyan = 0xFFFF80;
constexpr Color kCellPink = 0xC0C0FF;

// Used for the header colour only: columns about the previous run get a pink title. The named
// items and the number ranges together form the group, so a new previous-run item must be added
// here to be coloured alike.
bool CellIsPrevRunItem(int item) {
  switch (item) {
    case kResultPrevClass: case kResultPrevJockey: case kResultPrevRaceIdNew:
    case kResultPrevRaceMark1: case kResultPrevWinOdds: case kResultPrevRaceComment:
    case kResultPrevOpponent: case kResultPrevRaceMark2: case kResultPrevRaceMark3:
    case kResultPrevLast3fRank:
    case kResultPrevInterval: case kResultPrevCourseMark: case kResultPrevCourseGroup:
    case kResultPrevHoseiTime:
      return true;
    default:
      return (item >= 61 && item <= 68) || (item >= 167 && item <= 171) || (item >= 194 && item <= 201);
  }
}

// The counterpart of CellIsPrevRunItem for the next run, whose titles are light cyan.
// ResultGridCell asks the previous-run test first, so an item in both groups would be pink.
bool CellIsNextRunItem(int item) {
  switch (item) {
    case kResultNextRaceMark1: case kResultNextWinOdds: case kResultNextRaceComment:
    case kResultNextOpponent: case kResultNextRaceMark2: case kResultNextRaceMark3:
    case kResultNextCourseMark: case kResultNextCourseGroup: case kResultNextHoseiTime:
      return true;
    default:
      return (item >= 84 && item <= 94) || (item >= 172 && item <= 176);
  }
}

// Items that tell which runner a row belongs to. Outside the sort tab, ResultGridCell highlights a
// column only while it and all columns to its left pass this test.
bool IdentifyingItem(int item) {
  switch (item) {
    case kResultChakujun: case kResultWaku: case kResultUmaban: case kResultHorseMark1:
    case kResultHorseName: case kResultCheckHorseMark: case kResultSexAge: case kResultKinryo:
    case kResultRunTime: case kResultMargin: case kResultAve3f: case kResultLast3f:
    case kResultHorseSymbol: case kResultIndexAndRank1: case kResultUmabanWakuColour:
    case kResultChakujunTop3: case kResultHorseNameS: case kResultHorseMark2:
    case kResultHorseMark3: case kResultRomanName: case kResultIndexAndRank2:
      return true;
    default:
      return item >= 139 && item <= 143;
  }
}

// Items drawn in "MS UI Gothic": names, and the comments when the comment
// font is switched on.
bool ResultUiGothicItem(int item) {
  switch (item) {
    case kResultHorseSymbol: case kResultOwner: case kResultBreeder: case kResultSire:
    case kResultDam: case kResultDamSire: case kResultHorseNameS: case kResultSireType:
    case kResultDamSireType: case kResultMarket: case kResultNameMeaning:
    case kResultPrevOpponent: case kResultNextOpponent: case kResultOwnerCheckType:
    case kResultDamDam: case kResultDamDamSire: case kResultSireDamSire: case kResultDamDamSireType:
    case kResultSireDamSireType:
      return true;
    case kResultCheckHorseComment: case kResultResultComment: case kResultForecastComment:
    case kResultHorseComment: case kResultKolComment: case kResultKolNextMemo:
    case kResultCheckHorseCommentS: case kResultResultCommentS: case kResultForecastCommentS:
    case kResultHorseCommentS: case kResultKolCommentS: case kResultKolNextMemoS:
    case kResultPrevRaceComment: case kResultNextRaceComment: case kResultJockeyCommentS:
    case kResultTrainerCommentS:
      return Shared().MainWindow.WindowFlag.IsOn(39);
    default:
      return false;
  }
}

// Sets the cell's text and colours of a runner's item.
void RunnerItem(const S_SD& sd, const ResultLoad& load, const ResultGridState& st, const SU_SD& r,
                int item, CellPaint& p) {
  CellStyle& s = p.style;
  std::string& t = p.text;
  const int time = r.RaceTime;
  const int winner = sd.TimeByArrival[1];
  const bool jump = sd.IsJump();
  const int mark = HorseMarkOfItem(item);
  // Mark numbers start at 1 and the array at 0. Items from 194 on go to the later handlers even if
  // they have a mark number.
  if (mark >= 1 && item < 194) {
    t = r.UmaMarks[static_cast<size_t>(mark - 1)];
    s.text = TextColorOfKind(mark);
    return;
  }
  // Set before the handlers run, so an item they finish has the font already.
  if (ResultUiGothicItem(item)) s.font = CellFont::kUiGothic;
  // A handler that returns true has finished the cell. The order matters: the switch below sees
  // only items that neither the vote nor the horse handler took.
  if (st.votes != nullptr && ResultVoteItemCell(*st.votes, sd, r, item, p)) return;
  if (ResultHorseItemCell(sd, st, r, item, p)) return;
  switch (item) {
    case kResultChakujun:
    case kResultChakujunTop3:
      // A refunded runner shows this mark whatever its place or code, so it is tested first.
      if (r.RefundFlag != 0) {
        t = SJ(u8"返");
        s.back = vga::kRed;
        s.text = vga::kWhite;
        return;
      }
      // The text is built from Chakujun, while the place colours below use Nyusen; the two can
      // differ, so they must not be swapped.
      t = r.IjoCode == 7 ? CircledNum(r.Chakujun)
          : r.IjoCode == 6 && item == 0 ? SJ(u8"再")
                                        : ChakuMark(r.Chakujun, r.IjoCode);
      // Codes 7 and 5 are lime in both columns and outrank the place colours. Item 0 then marks
      // code 6 orange, the first five aqua and the rest white on blue. The other column colours
      // only the first three and leaves the rest silver.
      if (r.IjoCode == 7 || r.IjoCode == 5) {
        s.back = vga::kLime;
      } else if (item == 0 && r.IjoCode == 6) {
        s.back = vga::kOrange;
      } else if (item == 0 && r.Nyusen >= 1 && r.Nyusen <= 5) {
        s.back = vga::kAqua;
      } else if (item == 0) {
        s.back = vga::kBlue;
        s.text = vga::kWhite;
      } else {
        s.back = r.Nyusen >= 1 && r.Nyusen <= 3 ? Top3Color(r.Nyusen, vga::kSilver, 0) : vga::kSilver;
      }
      return;
    case kResultWaku:
      // The blank in place of "B" keeps the frame number in the same position; frame 0 shows no
      // number.
      t = std::string(r.Blinker == 1 ? "B" : " ") + (r.Wakuban != 0 ? std::to_string(r.Wakuban) : "");
      if (st.wakuColours) {
        s.back = WakuColor(r.Wakuban);
        s.text = WakuFontColor(r.Wakuban);
      }
      return;
    case kResultUmaban:
    case kResultUmabanWakuColour:
      t = StrFormat("%2d", r.Umaban);
      // Both items show the same number; only 48 takes the frame's colours.
      if (item == 48) {
        s.back = WakuColor(r.Wakuban);
        s.text = WakuFontColor(r.Wakuban);
      }
      return;
    case kResultHorseName:
    case kResultHorseNameS: {
      const std::string first = SjisCut(WithoutTrailingBlanks(r.Horse.UXName.view()), 19);
      t = (r.Horse.UXMark > ' ' ? std::string(1, r.Horse.UXMark) : std::string()) + first +
          SjisCut(r.NameRest, 35);
      if (!r.NameRest.empty()) s.font = CellFont::kUiGothic;
      s.text = vga::kMaroon;
      // A name starting with a digit turns red only on a white background; on a highlighted cell
      // it stays maroon.
      if (s.back == vga::kWhite && !first.empty() && first[0] >= '0' && first[0] <= '9') s.text = vga::kRed;
      // "チェック馬の馬名の背景色を水色で表示する"
      if (Shared().MainWindow.WindowFlag.IsOn(25) && CheckHorses().FindCheckHorse(r.Horse.UXCode.view()) >= 0) {
        // Replaces the highlight that ResultGridCell may have set for this runner.
        s.back = kCellLightCyan;
      }
      return;
    }
    case kResultSexAge:
      // The age is worked out for the year of the race, from the horse's code.
      t = std::string(SexName(r.SexCode)) + std::to_string(UmaAgeAtYear(r.Horse.UXCode.view(), sd.Year2));
      s.text = SexFontColor(r.SexCode);
      return;
    case kResultKinryo:
      t = KinryoText(r.Kinryo, r.MinaraiCode);
      return;
    case kResultJockey:
    case kResultJockeyS:
      t = WithoutTrailingBlanks(r.Kisi.KCName.view());
      if (item == 79) t = SjisCut(t, 4);
      s.text = ShozokuColor(r.Kisi.KCArea);
      s.back = GetCKColor(r.Kisi.KCCode, 0, static_cast<int>(s.back));
      return;
    case kResultRunTime:
      t = TimeToText(time);  // "------" without a time
      // A standard time of 0 means there is none. A time equal to the standard counts as reaching
      // it.
      if (st.standardTime != 0 && time != 0 && time <= st.standardTime) s.text = vga::kRed;
      // Comes after the standard-time colour and overrides it, for the runner with Nyusen 1 only.
      if (r.Nyusen == 1 && load.recordKind != 0) {
        s.back = load.recordKind == 1 ? vga::kBlue : vga::kRed;
        s.text = vga::kWhite;
        s.draw = CellDraw::kCentre;
      }
      return;
    case kResultMargin: {
      t = StrFormat("%5s", ChakusaText(r.Chakusa).c_str());
      // Taken before the texts below are written, so that they fill in only where no margin was
      // recorded.
      const bool empty = TrimView(t).empty();
      s.text = vga::kBlue;
      if (r.IjoCode == 7) {
        s.back = vga::kLime;
        if (empty) t = SJ(u8" 降着");
      } else if (r.IjoCode == 6) {
        s.back = vga::kOrange;
        // Code 6 replaces the large-margin text as well as an empty one. Any other margin stays
        // and the background alone shows the code.
        if (empty || t.find(SJ(u8"大差")) != std::string::npos) t = SJ(u8" 落再");
      } else if (empty && r.IjoCode != 0) {
        t = StrFormat(" %s", ChakuText(r.Chakujun, r.IjoCode).c_str());
        s.text = vga::kRed;
      }
      return;
    }
    case kResultPci:
      if (r.Pci == 0) return;
      t = StrFormat("%4.1f", r.Pci / 10.0);
      // The value is held in tenths, so 523 shows "52.3". The time behind the winner is part of
      // the test for the asterisk.
      if (IsGoodLast3F(sd.EntryCount, r.Nyusen, r.Last3FRank, time - winner, r.Pci)) {
        t += "*";
        s.text = vga::kRed;
      } else {
        s.text = vga::kGray;
      }
      return;
    case kResultPassing:
      // Each corner takes three characters, and a corner without a position still takes its three,
      // so the columns stay aligned.
      for (const uint8_t c : r.Corner) t += c > 0 ? StrFormat("%2d-", c) : std::string("  -");
      // Four corners make 12 characters and the cut drops the last dash: 3, 3, 2, 1 gives " 3- 3-
      // 2- 1".
      t = t.substr(0, 11);
      if (r.Kyakusitu == 0) s.text = vga::kRed;
      if (r.Kyakusitu == 1 || r.Kyakusitu == 4) s.text = vga::kBlue;
      return;
    case kResultDecisiveMove:
      t = RunningStyleName(r.Kyakusitu, r.Nyusen);
      if (t.empty()) return;
      if (r.Kyakusitu == 0) s.back = vga::kAqua;
      if (r.Kyakusitu == 1 || r.Kyakusitu == 4) s.text = vga::kBlue;
      if (r.Kyakusitu == 5) s.text = vga::kSilver;
      return;
    case kResultAve3f:
      s.text = vga::kNavy;
      // Times are in tenths of a second and the result is seconds per 600 m. A jump race uses the
      // whole distance: 2100 over 3000 m gives 42.00. A flat race leaves out the last 600 m: 960
      // with a last part of 350 over 1600 m gives 610 * 60 / 1000 = 36.60. Requiring more than 600
      // m keeps the divisor above 0.
      if (jump) {
        if (time != 0 && sd.Distance != 0) t = StrFormat("%6.2f", time * 60.0 / sd.Distance);
      } else if (time != 0 && r.Last3F != 0 && sd.Distance > 600) {
        t = StrFormat("%6.2f", (time - r.Last3F) * 60.0 / (sd.Distance - 600));
      }
      return;
    case kResultLast3f:
      t = Last3FText(r.Last3F);
      // Jump races show the time without rank colours.
      if (!jump) {
        if (r.Last3FRank >= 1 && r.Last3FRank <= 3) ResultRankColours(s, r.Last3FRank);
        else s.text = vga::kMaroon;
      }
      return;
    case kResultLast3fRank:
      if (jump || r.Last3FRank == 0) return;
      t = StrFormat("%3d", r.Last3FRank);
      if (r.Last3FRank <= 3) ResultRankColours(s, r.Last3FRank);
      else s.text = vga::kMaroon;
      return;
    case kResultAve3fTime:
      // The time up to the last 600 m: 960 less 350 is formatted from 610.
      if (time != 0 && r.Last3F != 0) t = TimeToText(time - r.Last3F);
      return;
    case kResultAddedTime:
      if (r.FukaTime == 0) return;
      t = StrFormat("%5.1f", r.FukaTime / 10.0);
      s.back = r.FukaTime > 0 ? vga::kAqua : vga::kYellow;
      return;
    case kResultNinki:
      t = FinishPosText(r.Ninki, r.IjoCode);
      // The popularity rank colours this cell and the odds cell alike; the current background is
      // passed in for ranks without a colour of their own.
      s.back = Top3Color(r.Ninki, s.back, 0);
      return;
    case kResultWinOdds:
      if (r.TanOdds != 0) t = StrFormat("%5.1f", r.TanOdds / 10.0);
      s.back = Top3Color(r.Ninki, s.back, 0);
      return;
    case kResultBodyWeight:
      t = StrFormat(" %s", Int3Text(r.BodyWeight).c_str());
      return;
    case kResultWeightChange:
      // 999 is the value for no usable weight change and leaves the cell empty.
      if (r.WeightDiff != 999) t = StrFormat("%3s", IntToSignedStr(r.WeightDiff).c_str());
      return;
    case kResultTrainer:
    case kResultTrainerS:
      // Item 20 is the full form: an asterisk when SameChokCount is above 0, the area mark, then
      // the name. The short form has the cut name only.
      t = item == 20 ? std::string(r.SameChokCount > 0 ? "*" : " ") + std::string(ShozokuMark(r.Chok.KCArea)) +
                           WithoutTrailingBlanks(r.Chok.KCName.view())
                     : SjisCut(WithoutTrailingBlanks(r.Chok.KCName.view()), 4);
      s.text = ShozokuColor(r.Chok.KCArea);
      s.back = GetCKColor(r.Chok.KCCode, 1, static_cast<int>(s.back));
      return;
    case kResultMainPrize:
    case kResultAddedPrize: {
      if (item == 21 && r.EarnedPrize != 0) t = StrFormat("%5d", r.EarnedPrize);
      if (item == 126 && r.EarnedAdded >= 1) t = StrFormat("%7.1f", r.EarnedAdded / 100.0);
      // Nyusen is checked against 1..kResultSlots before it indexes DeadHeat. Runners sharing a
      // place get an aqua background in place of the maroon text.
      const bool deadHeat = r.Nyusen >= 1 && r.Nyusen <= kResultSlots && sd.DeadHeat[r.Nyusen] == 1;
      if (deadHeat) s.back = vga::kAqua;
      else s.text = vga::kMaroon;
      return;
    }
    case kResultHorseSymbol:
      t = ZenkakuFieldText(UmaSymbolMarks(r.UmaSymbol), 12);
      return;
    case kResultMarginChart: {
      if (time == 0) return;
      // The diamond moves right by one blank for each tenth behind the winner. The winner has j =
      // 25: no blanks and 23 signs. One second behind gives j = 15: 10 blanks and 13 signs. From
      // 23 tenths on j stays at 2, so the repeat count never goes negative.
      const int j = std::max(2, winner - time + 25);
      t = std::string(static_cast<size_t>(std::max(0, 25 - j)), ' ') + SJ(u8"◆") +
          std::string(static_cast<size_t>(j - 2), '=');
      if (r.Nyusen < 4) s.text = vga::kRed;
      return;
    }
    case kResultLast3fPosition:
      // A negative gap means there is none to draw; 0 is a real value and puts the diamond at the
      // start.
      if (jump || time == 0 || r.GapAt3F < 0) return;
      // One sign for each tenth of the gap, held at 18 so that a far-back runner does not stretch
      // the text.
      t = std::string(static_cast<size_t>(std::min(r.GapAt3F, 18)), '=') + SJ(u8"◆");
      if (r.Nyusen < 4) s.text = vga::kRed;
      return;
    case kResultLast3fPointDiff:
      if (r.GapAt3F < 0) return;
      t = StrFormat("%4.1f", r.GapAt3F / 10.0);
      // The limits are in tenths: below 0.3 yellow, up to 0.6 cyan, up to 1.0 green, and beyond
      // that the background is unchanged.
      if (r.GapAt3F < 3) s.back = kCellLightYellow;
      else if (r.GapAt3F <= 6) s.back = kCellLightCyan;
      else if (r.GapAt3F <= 10) s.back = kCellLightGreen;
      return;
    case kResultColour:
      // Status 0 leaves the cell empty, whatever the coat code holds.
      if (r.Master.Status != 0) t = std::string(CoatColorName(r.Master.Keiro));
      return;
    case kResultBirthPlace:
      t = r.Master.Santi;
      s.text = vga::kMaroon;
      return;
    case kResultBirthday:
      // Expects "mmdd"; a text of another length is shown as nothing.
      if (r.Master.Birthday.size() == 4) {
        t = StrFormat(SJ(u8"%2d月%2d日").c_str(), StrToIntZ(r.Master.Birthday.substr(0, 2)),
                      StrToIntZ(r.Master.Birthday.substr(2, 2)));
      }
      return;
    case kResultState:
      switch (r.Master.Status) {
        case kSuInTraining: t = SJ(u8"在厩"); s.back = vga::kAqua; break;
        case kSuNotInTraining: t = SJ(u8"不在"); s.text = vga::kBlue; break;
        case kSuRetired: t = SJ(u8"抹消"); s.text = vga::kRed; break;
        // Also covers status 0.
        default: t = SJ(u8"不明"); s.text = vga::kSilver; break;
      }
      return;
    case kResultMarket:
      t = r.Master.SaleMarket;
      return;
    case kResultRomanName:
      t = r.Master.BameiEng;
      return;
    case kResultCareer:
      // The career count is shown only when this flag bit is set; a 0 in Prev.Career is then a
      // real count.
      if ((r.ExtraFlags & 2) != 0) t = StrFormat("%3d", r.Prev.Career);
      return;
    case kResultKettoNum:
      t = UmaKeyToKettoNum(r.Horse.UXCode.view());
      return;
    case kResultRaceIdNew:
      t = RaceKeyToRaceId(sd.HorseKey(r.Umaban), sd.MonthText + sd.DayText);
      return;
    case kResultJockeyCode:
      t = StrFormat(" %5.5d", r.Kisi.KCCode);
      return;
    case kResultTrainerCode:
      t = StrFormat(" %5.5d", r.Chok.KCCode);
      return;
    case kResultOwnerCode:
      t = StrFormat(" %6.6d", r.OwnerCode);
      return;
    case kResultTimeMargin: {
      if (r.Nyusen < 2 || r.RowPos < 2) return;
      // Compares with the arrival row just above, not with the winner: 961 after 958 gives 0.3,
      // and equal times give 0.0. The test for row 2 or later keeps the index at 1 or more.
      const int ahead = sd.TimeByArrival[static_cast<size_t>(r.RowPos - 1)];
      if (time != 0 && ahead != 0) t = StrFormat("%5.1f", (time - ahead) / 10.0);
      return;
    }
    case kResultWinnerMargin:
      // The winner itself shows 0.0; a missing time on either side leaves the cell empty.
      if (time != 0 && winner != 0) t = StrFormat("%5.1f", (time - winner) / 10.0);
      return;
    case kResultBar1:
      t.assign(1, '|');
      return;
    case kResultBar2:
      t = SJ(u8"┃");
      return;
    case kResultBar3:
      t = SJ(u8"■");
      return;
    case kResultSilks:
      t = r.Fukushoku;
      return;
    case kResultMining:
      if (r.MiningTime >= 1) t = StrFormat("%7.2f", r.MiningTime / 100.0);
      ResultRankColours(s, r.MiningRank);
      return;
    case kResultMiningRank:
      if (r.MiningRank != 0) t = StrFormat("%3d", r.MiningRank);
      ResultRankColours(s, r.MiningRank);
      return;
    case kResultTaisenMining:
      if (r.TmScore >= 1) t = StrFormat("%6.1f", r.TmScore / 10.0);
      ResultRankColours(s, r.TmRank);
      return;
    case kResultTaisenMiningRank:
      if (r.TmRank != 0) t = StrFormat("%3d", r.TmRank);
      ResultRankColours(s, r.TmRank);
      return;
    case kResultKinryoWeightRatio:
      // Kinryo is in tenths, so the factor 10 gives a percentage: 570 against a body weight of 480
      // is 11.9%.
      if (r.Kinryo != 0 && r.BodyWeight != 0) t = StrFormat("%5.1f%%", r.Kinryo * 10.0 / r.BodyWeight);
      return;
    case kResultKakutei:
    case kResultNyusen:
    case kResultIjyoCode:
      // Plain numbers for items 202, 203 and the remaining one, without the marks and colours of
      // the finish column.
      t = std::to_string(item == 202 ? r.Chakujun : item == 203 ? r.Nyusen : r.IjoCode);
      s.draw = CellDraw::kCentre;
      return;
    case kResultAverageFurlong:
      // Seconds per 200 m over the whole distance: 960 tenths over 1600 m gives 12.00.
      if (time != 0 && sd.Distance != 0) t = StrFormat("%6.2f", time * 20.0 / sd.Distance);
      return;
    // Time in tenths makes the factor 36 instead of 3.6: 1600 m in 960 tenths is 60.00 km/h.
    case kResultSpeedKmh:
      // An unguarded division by a time of 0 shows nothing.
      if (time != 0) t = StrFormat("%6.2f", sd.Distance * 36.0 / time);
      return;
    case kResultSpeedMs:
      // The same run of 1600 m in 960 tenths gives 16.67 metres a second.
      if (time != 0) t = StrFormat("%6.2f", sd.Distance * 10.0 / time);
      return;
    default:
      // The run handler must be asked before the comment lookup, which is the last resort and
      // gives a text only; the colour for item 35 is therefore set here.
      if (ResultRunItemCell(sd, r, item, p)) return;
      t = ResultCommentItemText(sd, r, item);
      if (item == 35 && !t.empty()) s.text = vga::kBlue;
      return;
  }
}

}  // namespace

// Ranks outside 1..3, including 0 for no rank, leave the background as it is, so callers need no
// test of their own.
void ResultRankColours(CellStyle& s, int rank) {
  if (rank >= 1 && rank <= 3) s.back = Top3Color(static_cast<uint8_t>(rank), s.back, 0);
}

// Returns the 1-based runner number, 0 for an arrival row that has no runner, or -1 when the row
// has nothing to show. ResultGridCell treats 0 and -1 differently: 0 still gets its place number
// drawn.
int ResultRowRunner(const S_SD& sd, const ResultLoad& load, const ResultGridState& st, int row) {
  if (row < 1 || row > sd.EntryCount) return -1;
  if (st.tab == kResultSortTab) {
    // sortedRunners starts at index 0, while arrivalRows is indexed by the row number itself. A
    // sort list shorter than the field leaves the extra rows empty.
    const auto i = static_cast<size_t>(row - 1);
    return i < st.sortedRunners.size() ? st.sortedRunners[i] : -1;
  }
  return load.arrivalRows[static_cast<size_t>(row)];
}

// Goes through the same RunnerItem as the grid, so the text agrees with the drawn cell. The white
// background only feeds the colour choices, which are dropped here.
std::string ResultItemText(const S_SD& sd, const ResultLoad& load, const ResultGridState& st,
                           const SU_SD& r, int item) {
  CellPaint p;
  p.style.back = vga::kWhite;
  RunnerItem(sd, load, st, r, item, p);
  return p.text;
}

CellPaint ResultGridCell(const S_SD& sd, const ResultLoad& load, const ResultGridState& st, int col,
                         int row, bool multiSelected, bool focused) {
  CellPaint p;
  // Row 0 is the header and is allowed even when the race has no runners. Cells outside the map or
  // the field are marked to be skipped.
  if (st.map == nullptr || col < 0 || col >= static_cast<int>(st.map->items.size()) || row < 0 ||
      row > sd.EntryCount) {
    p.skip = true;
    return p;
  }
  const int item = st.map->items[static_cast<size_t>(col)];
  p.groupLine = st.map->boundary[static_cast<size_t>(col)];
  if (row == 0) {
    p.text = ResultHeaderTitle(sd, item);
    // In jump races items 14 and 15 hold averages over the whole distance, so their titles change
    // as well.
    if (sd.IsJump() && item == 15) p.text = SJ(u8"平1F");
    if (sd.IsJump() && item == 14) p.text = SJ(u8"平均3F");
    // Mark columns show their symbol as the title, replacing the text set above.
    if (HorseMarkOfItem(item) >= 1) p.text = MarkSymbolText(HorseMarkOfItem(item));
    if (st.tab == kResultSortTab) {
      const bool sorted = item == st.sortItem;
      // On the sort tab the title of the sorted column is inverted in place of the group colours.
      p.style.back = sorted ? vga::kAqua : vga::kBlue;
      p.style.text = sorted ? vga::kBlack : vga::kWhite;
    } else {
      p.style.back = CellIsPrevRunItem(item)                                    ? kCellPink
                     : CellIsNextRunItem(item)                                  ? kCellLightCyan
                     : item == 82 || (item >= 113 && item <= 125)               ? kCellLightGreen
                                                                                : vga::kSilver;
    }
    return p;
  }
  // Even rows are striped. This must precede RunnerItem, which keeps this background for items
  // without a colour of their own.
  p.style.back = GridBgColor(st.stripes && row % 2 == 0);
  const int runner = ResultRowRunner(sd, load, st, row);
  // An arrival row without a runner shows just its place number, aqua for the first five and blue
  // after that, like item 0 of a filled row.
  if (runner == 0) {
    if (item == 0) {
      p.text = ZenkakuNum2(row);
      p.style.back = row <= 5 ? vga::kAqua : vga::kBlue;
      if (row > 5) p.style.text = vga::kWhite;
    }
  } else if (runner > 0 && runner <= sd.EntryCount) {
    const SU_SD& r = sd.Runners[static_cast<size_t>(runner - 1)];
    // Highlights of the identifying columns: the runner the window was
    // opened for, else the caller's horses.
    bool identifying = false;
    if (st.tab == kResultSortTab) {
      // Sorting can put any item first, so this tab picks its columns by item number wherever they
      // stand.
      identifying = item == 3 || item == 5 || item == 9 || item == 50 || item == 96 || item == 97 ||
                    (item >= 139 && item <= 143);
    } else if (col < 15) {
      identifying = true;
      // Checks every column from the left edge up to this one, so the highlight is one unbroken
      // block: an identifying column to the right of any other kind is left alone. Only the first
      // 15 columns can take part.
      for (int c = 0; c <= col && identifying; ++c) identifying = IdentifyingItem(st.map->items[static_cast<size_t>(c)]);
    }
    if (identifying) {
      const std::string& k = st.requestedKey;
      // The first 8 characters name the race and the next two the horse number: "07" there
      // highlights runner 7. The length test must come first, as substr needs position 8 to exist.
      // This match outranks the caller's horse list.
      if (k.size() >= 10 && k.substr(0, 8) == sd.RaceKey() && StrToIntZ(k.substr(8, 2)) == runner) {
        p.style.back = kCellLightYellow;
      } else if (st.highlight != nullptr &&
                 std::find(st.highlight->begin(), st.highlight->end(), r.Horse.UXCode.str()) !=
                     st.highlight->end()) {
        p.style.back = kCellLightGreen;
      }
    }
    // Runs after the highlight, so an item with its own background, such as a finish mark, covers
    // it.
    RunnerItem(sd, load, st, r, item, p);
  }
  // Applied last so that a selected row looks the same across all items; only the colours are
  // replaced, while text and font stay.
  if (multiSelected) {
    p.style.text = vga::kWhite;
    p.style.back = vga::kNavy;
  }
  p.underline = st.underlineCursor && row == st.currentRow;
  p.focusFrame = focused;
  return p;
}

}  // namespace zelq
