// The grid writer's items about this race's result: places, horse and
// bracket numbers, horse marks, weights, jockey and trainer, times and
// their derived figures.
#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/pace_index.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/time_colors.h"
#include "foundation/weight_for_age.h"
#include "foundation/width_convert.h"
#include "screens/racecard/card/card_cell_style.h"
#include "screens/results/race/results_grid_item_parts.h"
#include "screens/results/race/results_horse_cells.h"
#include "screens/results/race/results_items.h"
#include "screens/results/race/results_settings.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// The horse name of the runner: both parts, blanks removed, 36 bytes at most.
std::string GirHorseName(const SU_SD& r) { return StripSpaces(std::string(r.Horse.UXName.view()) + r.NameRest, 36); }

// The bracket cell of items 1 and 48 with the bracket colours.
void GirBracketCell(GridItemOut& out, const std::string& text, int code, uint8_t bracket) {
  // A background value of 0 means none to the cell builder, so a bracket whose colour is black,
  // which is also 0, has to be given by name.
  const Color back = WakuColor(bracket);
  out.Cell(text, code, {}, static_cast<int>(back), static_cast<int>(WakuFontColor(bracket)),
           back == 0 ? std::string_view("black") : std::string_view());
}

// The passing positions of item 13 (and of another run's 170 and 175).
std::string GirPassing(const std::array<uint8_t, 4>& corners) {
  // A corner without a position is filled with blanks so that later corners do not move to the
  // front; the flag chooses whether a full-width blank is part of the filling.
  const bool zenkaku = Shared().TextOut.EnvFlag.IsOn(17);
  std::string t;
  for (const uint8_t c : corners) {
    if (c != 0) t += StrFormat("%2.2d-", c);
    else t += zenkaku ? " " + SJ(u8"　") : std::string("  ");
  }
  // Four positions make 12 bytes, as in "01-02-03-04-"; fitting to 11 drops the last hyphen.
  return FitBytes(t, 11);
}

}  // namespace

// Item 13 of this race, and 170/175 of another run: the positions in the
// running style's colour; nothing when only blanks are left.
void GridPassingCell(GridItemOut& out, const std::array<uint8_t, 4>& corners, int style) {
  const std::string t = GirPassing(corners);
  if (TrimBlanks(t).empty()) return;
  out.Cell(t, 10, GridStyleColorName(style));
}

// Handles the items of this race's own result. Times are in tenths of a second, and 0 stands for
// no time. True means the item is settled, even if the output stays empty; false passes it on to
// the horse family.
bool GridResultItem(GridItemContext& ctx, int item, const SU_SD& r, GridItemOut& out) {
  const S_SD& sd = *ctx.sd;
  const HtmlCellTags& tags = HtmlTags();
  const int time = r.RaceTime;
  // TimeByArrival is read by finishing position, so index 1 is the winner's time and slot 0 is not
  // used here.
  const int winner = sd.TimeByArrival[1];
  const bool jump = sd.IsJump();
  const int mark = HorseMarkOfItem(item);
  // Horse marks are settled before the switch. Mark items from 194 on are left to the code further
  // down, and the mark number starts at 1 while the array starts at 0.
  if (mark >= 1 && item < 194) {
    const std::string& m = r.UmaMarks[static_cast<size_t>(mark - 1)];
    if (TrimBlanks(m).empty()) return true;
    out.Cell(m, 2, {}, 0, static_cast<int>(TextColorOfKind(mark)));
    out.Quoted(m);
    return true;
  }
  switch (item) {
    case kResultChakujun:
      // The first matching test decides: a refunded runner shows 返 whatever its other codes are,
      // and code 7 shows the bare circled number instead of the text of ChakuMark. The CSV fields
      // do not depend on this choice.
      if (r.RefundFlag) out.Cell(SJ(u8"返"), 2, "white", 0, 0, "red");
      else if (r.IjoCode == 7) out.Cell(CircledNum(r.Chakujun), 2, {}, 0, 0, "lime");
      else if (r.IjoCode == 5) out.Cell(ChakuMark(r.Chakujun, r.IjoCode), 2, {}, 0, 0, "lime");
      else if (r.Nyusen >= 1 && r.Nyusen <= 5) out.Cell(ChakuMark(r.Chakujun, r.IjoCode), 2, {}, 0, 0, "aqua");
      else out.Cell(ChakuMark(r.Chakujun, r.IjoCode), 2, "white", 0, 0, "blue");
      out.Csv(GridNum(r.Chakujun));
      out.Csv(GridNum(r.IjoCode));
      return true;
    case kResultChakujunTop3: {
      const std::string text = ChakuMark(r.Chakujun, r.IjoCode);
      // The colour follows Nyusen while the text follows Chakujun. A runner with Nyusen 2 and
      // Chakujun 4 shows the text for 4 on aqua, and its first CSV field is 2.
      const std::string_view rank = GridRankName(r.Nyusen);
      if (r.RefundFlag) out.Cell(SJ(u8"返"), 12, {}, 0, 0, "red");
      else if (r.IjoCode == 7) out.Cell(CircledNum(r.Chakujun), 12, {}, 0, 0, "lime");
      else if (r.IjoCode == 5) out.Cell(text, 12, {}, 0, 0, "lime");
      else out.Cell(text, 12, {}, 0, 0, rank.empty() ? std::string_view("silver") : rank);
      out.Csv(GridNum(r.Nyusen));
      out.Csv(GridNum(r.IjoCode));
      return true;
    }
    case kResultKakutei: case kResultNyusen: case kResultIjyoCode: {
      const int v = item == 202 ? r.Chakujun : item == 203 ? r.Nyusen : r.IjoCode;
      out.Plain(tags.HtmlTdCenter, GridNum(v));
      out.Csv(GridNum(v));
      return true;
    }
    case kResultWaku: {
      // The blinker letter is joined to the bracket number in the cell, as in B3, but takes a
      // field of its own in CSV, which is empty without a blinker.
      const std::string blinker = r.Blinker == 1 ? "B" : "";
      const std::string text = blinker + GridNum(r.Wakuban);
      if (ResultsSettings().IsOn(results_flag::kWakuColours)) GirBracketCell(out, text, 3, r.Wakuban);
      else out.Plain(tags.HtmlTdRight, text);
      out.Csv(blinker);
      out.Csv(GridNum(r.Wakuban));
      return true;
    }
    case kResultUmaban:
      out.Plain(tags.HtmlTdRight, GridNum(r.Umaban));
      out.Csv(GridNum(r.Umaban));
      return true;
    case kResultUmabanWakuColour:
      // This item uses the bracket colours regardless of the setting that the bracket item obeys.
      GirBracketCell(out, GridNum(r.Umaban), 2, r.Wakuban);
      out.Csv(GridNum(r.Umaban));
      return true;
    case kResultHorseName: case kResultHorseNameS:
      out.Plain(tags.HtmlTdNowrap, GirHorseName(r));
      out.Csv(GirHorseName(r));
      return true;
    case kResultCheckHorseMark: {
      const int type = CheckHorses().CheckHorseType(r.Horse.UXCode.view());
      // A negative type means no check mark for this horse, and the name and colour lookups below
      // are skipped.
      if (type < 0) return true;
      const std::string name = CheckHorseList::CheckHorseTypeName(type);
      out.Cell(name, 102, {}, static_cast<int>(CheckHorseList::CheckHorseTypeColor(type)),
               static_cast<int>(CheckHorseList::CheckHorseTypeFontColor(type)));
      out.Csv(name);
      return true;
    }
    case kResultSexAge: {
      const std::string sex(SexName(r.SexCode));
      // The age is worked out from the horse's key and the race year, and goes to CSV as a field
      // separate from the sex.
      const int age = UmaAgeAtYear(r.Horse.UXCode.view(), sd.Year2);
      out.Cell(sex + GridNum(age), 10, {}, 0, static_cast<int>(SexFontColor(r.SexCode)));
      out.Csv(sex);
      out.Csv(GridNum(age));
      return true;
    }
    case kResultKinryo:
      out.Plain(tags.HtmlTdNowrapCenter, KinryoText(r.Kinryo, r.MinaraiCode));
      out.Csv(KinryoText(r.Kinryo, r.MinaraiCode));
      return true;
    case kResultJockey: case kResultJockeyS: {
      const std::string name = StripSpacesIfOpt(r.Kisi.KCName.view(), 8);
      // Item 79 shortens the name in the cell only; its CSV field keeps the longer name. The
      // background comes from the jockey check list, the text colour from the stable area.
      out.Cell(item == 79 ? SjisCut(name, 4) : name, 10, {}, GridColorValue(GetCKColorDef(r.Kisi.KCCode, 0)),
               static_cast<int>(ShozokuColor(r.Kisi.KCArea)));
      out.Csv(name);
      return true;
    }
    case kResultTrainer: case kResultTrainerS: {
      const std::string name = StripSpacesIfOpt(r.Chok.KCName.view(), 8);
      const std::string same = r.SameChokCount > 0 ? "*" : "";
      const std::string mark(ShozokuMark(r.Chok.KCArea));
      // In item 20 a blank takes the place of a missing star, so the area mark starts in the same
      // column. CSV splits star, mark and name into three fields, while the short item writes the
      // name alone.
      const std::string text = item == 20 ? (same.empty() ? " " : same) + mark + name : SjisCut(name, 4);
      out.Cell(text, 10, {}, GridColorValue(GetCKColorDef(r.Chok.KCCode, 1)),
               static_cast<int>(ShozokuColor(r.Chok.KCArea)));
      if (item == 20) {
        out.Csv(same);
        out.Csv(mark);
      }
      out.Csv(name);
      return true;
    }
    case kResultRunTime:
      // Only the first runner home can carry the record label, and only when the load found a
      // record: white text on blue for kind 1, on red for other kinds.
      if (time != 0 && r.Nyusen == 1 && ctx.load != nullptr && ctx.load->recordKind != 0) {
        // The record label's colour.
        const Color label = ctx.load->recordKind == 1 ? vga::kBlue : vga::kRed;
        out.Cell(TimeToText(time), 12, {}, static_cast<int>(label), 0xFFFFFF);
      } else if (time != 0) {
        out.Plain(tags.HtmlTdRight, TimeToText(time));
      }
      out.Csv(TimeToText(time));
      return true;
    case kResultTimeS: {
      const std::string text = FormatTime10(time, Shared().MainWindow.WindowFlag.Number(97, 2));
      if (time != 0) out.Plain(tags.HtmlTdRight, text);
      out.Csv(text);
      return true;
    }
    case kResultHoseiTime: case kResultHosei9: {
      // Without both a finishing time and a standard time no correction is possible, and the item
      // stays empty.
      if (time == 0 || ctx.standardTime == 0) return true;
      const int v = ResultCorrectedTime(sd, r, ctx.standardTime, item == 81);
      // The result has to fit three digits, so values outside 1 to 999 are dropped.
      if (v < 1 || v > 999) return true;
      // Item 10 is coloured and writes the same padded text to CSV; the other item is plain and
      // writes the bare number.
      if (item == 10) {
        out.Cell(Int3TextSp(v), 3, {}, static_cast<int>(HoseiTimeColor(v, 0)));
        out.Csv(Int3TextSp(v));
      } else {
        out.Plain(tags.HtmlTdRight, Int3TextSp(v));
        out.Csv(GridNum(v));
      }
      return true;
    }
    case kResultMargin:
      if (!TrimBlanks(r.Chakusa).empty()) out.Plain(tags.HtmlTdNowrapRight, ChakusaText(r.Chakusa));
      out.Csv(ChakusaText(r.Chakusa));
      return true;
    case kResultPci: {
      if (r.Pci == 0) return true;
      // The index is held in tenths, so 523 is written as 52.3. The star and the red text mark a
      // good last 3 furlongs in the cell, and the CSV field carries the number without the star.
      const std::string pci = StrFormat("%3.1f", r.Pci / 10.0);
      if (IsGoodLast3F(sd.EntryCount, r.Nyusen, r.Last3FRank, time - winner, r.Pci)) out.Cell(pci + "*", 0, "red");
      else out.Cell(pci, 0, "silver");
      out.Csv(pci);
      return true;
    }
    case kResultPassing:
      GridPassingCell(out, r.Corner, r.Kyakusitu);
      for (size_t k = 0; k < 4; ++k) {
        // Four fields are written every time. The first three are empty when their corner is 0,
        // but the last is written even then, so 0, 0, 3, 2 gives two empty fields, 3 and 2.
        out.Csv(r.Corner[k] != 0 || k == 3 ? GridNum(r.Corner[k]) : std::string());
      }
      return true;
    case kResultAve3f: {
      std::string text;
      // A jump race averages the whole distance: 2100 tenths over 3000 m give 2100 * 60 / 3000 =
      // 42.00 seconds per 600 m.
      if (jump && time != 0 && sd.Distance != 0) {
        text = StrFormat("%4.2f", time * 60.0 / sd.Distance);
      } else if (!jump && time != 0 && r.Last3F != 0 && sd.Distance > 600) {
        text = StrFormat("%4.2f", (time - r.Last3F) * 60.0 / (sd.Distance - 600));
      }
      if (!text.empty()) out.Plain(tags.HtmlTdRight, text);
      out.Csv(text);
      return true;
    }
    case kResultLast3f:
      // Both 0 and 999 leave the cell empty. Jump races show the time without the rank colour, and
      // the CSV field is written in each case.
      if (r.Last3F != 0 && r.Last3F != 999) {
        if (jump) out.Plain(tags.HtmlTdRight, Last3FText(r.Last3F));
        else out.Cell(Last3FText(r.Last3F), 3, {}, GridRankValue(r.Last3FRank));
      }
      out.Csv(Last3FText(r.Last3F));
      return true;
    case kResultLast3fRank:
      if (jump || r.Last3FRank == 0) return true;
      out.Cell(GridNum(r.Last3FRank), 3, {}, GridRankValue(r.Last3FRank));
      out.Csv(GridNum(r.Last3FRank));
      return true;
    case kResultNinki:
      if (r.Ninki != 0) out.Cell(GridNum(r.Ninki), 3, {}, static_cast<int>(Top3Color(r.Ninki, 0, 0)));
      out.Csv(GridNum(r.Ninki));
      return true;
    case kResultWinOdds: {
      const std::string odds = StrFormat("%3.1f", r.TanOdds / 10.0);
      // The colour comes from the popularity rank, not from the odds. Odds are held in tenths, so
      // 35 is written as 3.5, and missing odds leave the cell empty but write 0.0 to CSV.
      if (r.TanOdds != 0) out.Cell(odds, 3, {}, static_cast<int>(Top3Color(r.Ninki, 0, 0)));
      out.Csv(odds);
      return true;
    }
    case kResultBodyWeight:
      if (r.BodyWeight != 0) out.Plain(tags.HtmlTdRight, Int3Text(r.BodyWeight));
      out.Csv(Int3Text(r.BodyWeight));
      return true;
    case kResultWeightChange:
      // Here 999 is the value for no data, because 0 is a genuine result: the weight has not
      // changed.
      if (r.WeightDiff == 999) return true;
      out.Plain(tags.HtmlTdNowrapRight, IntToSignedStr(r.WeightDiff));
      out.Csv(IntToSignedStr(r.WeightDiff));
      return true;
    case kResultMainPrize:
      if (r.EarnedPrize != 0) out.Plain(tags.HtmlTdRight, GridNum(r.EarnedPrize));
      out.Csv(GridNum(r.EarnedPrize));
      return true;
    case kResultAddedPrize: {
      if (r.EarnedAdded < 1) return true;
      // The amount is divided by 100 and shown with one decimal, so 1230 becomes 12.3.
      const std::string text = StrFormat("%3.1f", r.EarnedAdded / 100.0);
      out.Plain(tags.HtmlTdRight, text);
      out.Csv(text);
      return true;
    }
    case kResultHorseSymbol: {
      const std::string text = ZenkakuFieldText(UmaSymbolMarks(r.UmaSymbol), 12);
      if (!text.empty()) out.Plain(tags.HtmlTdNowrap, text);
      out.Csv(text);
      return true;
    }
    case kResultMarginChart: {
      if (time == 0) return true;
      // The winner gets j = 25, which is the symbol and 23 bars. A runner 5 tenths behind gets j =
      // 20, so 5 leading marks and 18 bars. From 23 tenths on only the symbol is left, and the
      // lower bound of 2 keeps the bar length from going negative.
      const int j = std::max(2, winner - time + 25);
      const std::string tail = SJ(u8"◆") + std::string(static_cast<size_t>(j - 2), '=');
      // A time shorter than the winner's would give a negative lead, so it is held at 0.
      const size_t lead = static_cast<size_t>(std::max(0, 25 - j));
      // The cell leads with underscores because HTML collapses a run of blanks; CSV can use real
      // blanks.
      out.Cell(std::string(lead, '_') + tail, 10, r.Nyusen < 4 ? "red" : "");
      out.Quoted(std::string(lead, ' ') + tail);
      return true;
    }
    case kResultLast3fPosition: {
      // A negative gap means that the position at the last 3 furlongs is not known.
      if (jump || time == 0 || r.GapAt3F < 0) return true;
      // One bar stands for a tenth of a second behind, up to 18 bars; a gap of 5 draws five bars
      // and then the symbol, and the leader has the symbol alone.
      const std::string text = std::string(static_cast<size_t>(std::min(r.GapAt3F, 18)), '=') + SJ(u8"◆");
      out.Cell(text, 10, r.Nyusen < 4 ? "red" : "");
      out.Quoted(text);
      return true;
    }
    case kResultAve3fTime:
      if (time == 0 || r.Last3F == 0) return true;
      out.Plain(tags.HtmlTdRight, TimeToText(time - r.Last3F));
      out.Csv(TimeToText(time - r.Last3F));
      return true;
    case kResultTimeMargin: case kResultWinnerMargin: case kResultLast3fPointDiff: {
      std::string text;
      // The margin is taken to the position just ahead: at RowPos 3 with time 947 and a second
      // place of 945 it is 0.2. Requiring RowPos of 2 or more keeps the index from reaching slot
      // 0.
      if (item == 59 && r.Nyusen >= 2 && r.RowPos >= 2 && time != 0) {
        const int ahead = sd.TimeByArrival[static_cast<size_t>(r.RowPos - 1)];
        if (ahead > 0) text = StrFormat("%3.1f", (time - ahead) / 10.0);
      }
      // The winner itself gets 0.0 here, while item 59 leaves it empty.
      if (item == 60 && winner >= 1 && time != 0) text = StrFormat("%3.1f", (time - winner) / 10.0);
      if (item == 112 && r.GapAt3F >= 0) text = StrFormat("%3.1f", r.GapAt3F / 10.0);
      if (text.empty()) return true;
      out.Plain(tags.HtmlTdRight, text);
      out.Csv(text);
      return true;
    }
    case kResultAddedTime: {
      if (r.FukaTime == 0) return true;
      const std::string text = StrFormat("%3.1f", r.FukaTime / 10.0);
      // Zero has already returned, so yellow means a negative value and aqua a positive one.
      out.Cell(text, 13, {}, 0, 0, r.FukaTime < 1 ? "yellow" : "aqua");
      out.Csv(text);
      return true;
    }
    case kResultAverageFurlong: case kResultSpeedKmh: case kResultSpeedMs: {
      if (time == 0 || sd.Distance == 0) return true;
      // For 1600 m in 960 tenths, item 206 gives 12.00 seconds per 200 m, item 207 gives 60.00
      // km/h and the last one 16.67 m/s. Both operands were checked for 0 above, since each serves
      // as a divisor.
      const double v = item == 206 ? time / static_cast<double>(sd.Distance) * 200 / 10
                       : item == 207 ? sd.Distance / static_cast<double>(time) * 10 * 3.6
                                     : sd.Distance / static_cast<double>(time) * 10;
      out.Plain(tags.HtmlTdRight, StrFormat("%4.2f", v));
      out.Csv(StrFormat("%4.2f", v));
      return true;
    }
    case kResultCareer:
      out.Plain(tags.HtmlTdRight, GridNum(r.Prev.Career));
      out.Csv(GridNum(r.Prev.Career));
      return true;
    case kResultKinryoWeightRatio: {
      if (r.BodyWeight == 0 || r.Kinryo == 0) return true;
      // The carried weight is in tenths of a kilogram and the body weight in whole ones, so the
      // factor 10 yields a percentage: 550 / 480 * 10 is 11.5. The percent sign appears in the
      // cell only.
      const double v = r.Kinryo / static_cast<double>(r.BodyWeight) * 10;
      out.Plain(tags.HtmlTdNowrapRight, StrFormat("%3.1f%%", v));
      out.Csv(StrFormat("%3.1f", v));
      return true;
    }
    case kResultAgeKinryo: case kResultAgeKinryoDiff: {
      if (r.Kinryo == 0) return true;
      const int s = CalcBareiKinryo(UmaAgeAtYear(r.Horse.UXCode.view(), sd.Year2), r.SexCode, sd.TrackFlags,
                                    r.Master.Birthday, r.Master.Santi, sd.Date6(), sd.Distance, sd.ClassCode,
                                    sd.RaceKind);
      // A result of 0 or less means that there is no weight for age to show or compare with.
      if (s <= 0) return true;
      if (item == 192) {
        out.Plain(tags.HtmlTdRight, GridNum(s));
        out.Csv(GridNum(s));
        return true;
      }
      // The weight for age is in whole kilograms, hence the factor 10: 570 against 56 leaves 10,
      // which is +1.0.
      const int diff = r.Kinryo - 10 * s;
      const std::string d = StrFormat("%3.1f", diff / 10.0);
      // The minus sign already comes from the number, so only plus or a blank is put in front, and
      // the text is filled to five characters. CSV gets the number without the plus.
      const std::string shown = StrFormat("%5s", ((diff > 0 ? "+" : diff < 0 ? "" : " ") + d).c_str());
      out.Cell(shown, 13, {}, 0, 0, diff > 0 ? "yellow" : diff < 0 ? "aqua" : "");
      out.Csv(d);
      return true;
    }
    case kResultBar1:
      // The bar items set the cell directly, without escaping, since their text is fixed and holds
      // no HTML characters.
      out.html = "<TD>|</TD>";
      out.Csv("|");
      return true;
    case kResultBar2: case kResultBar3: {
      const std::string text = item == 75 ? SJ(u8"┃") : SJ(u8"■");
      out.html = "<TD>" + text + "</TD>";
      out.Csv(text);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace zelq
