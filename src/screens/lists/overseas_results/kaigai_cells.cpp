// The overseas results list's grid: headers, widths, the text and colours of
// every cell, the sort keys and what a drag from a cell hands out.
#include <cmath>
#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "foundation/vga_colors.h"
#include "screens/lists/overseas_results/kaigai_list.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

constexpr Color kKgLightCyan = ColorFromRgb(0x80FFFF);

// One column's title in UTF-8 and its width in grid units, as handed out by HeaderText and
// ColumnUnits.
struct KaigaiColumn {
  const char8_t* header;
  int units;
};
// Indexed directly by the kaigai_col values, so the order must follow that enum. The array size is
// fixed by kDeveloperColumns: an entry left out at the end would compile and leave a null header
// with width 0.
constexpr KaigaiColumn kKaigaiColumns[kaigai_col::kDeveloperColumns] = {
    {u8"日付", 8},
    {u8"国名", 8},
    {u8"略レース名", 12},
    {u8"レース名", 20},
    {u8" 馬名", 21},
    {u8"Ｃ", 2},
    {u8"年齢", 4},
    {u8"騎手", 8},
    {u8"斤量kg/ﾎﾟﾝﾄﾞ", 12},
    {u8"頭", 2},
    {u8"馬", 2},
    {u8"枠", 2},
    {u8"人", 2},
    {u8"着", 2},
    {u8" 距離", 6},
    {u8"状", 2},
    {u8"ﾀｲﾑ", 4},
    {u8"着差", 4},
    {u8"    調教師", 12},
    {u8"馬主", 20},
    {u8"通過順", 6},
    {u8"3F", 4},
    {u8"体重kg/ﾎﾟﾝﾄﾞ", 12},
    {u8"賞金･万", 7},
    {u8"１(２)着馬名", 15},
    {u8"レースID", 18},
    {u8"回", 2},
    {u8"日", 2},
    {u8"R", 2},
};

std::string_view RaceName(const KaigaiRow& r) { return jv::RaView(r.raLine)[jv::Ra::Hondai]; }
std::string_view OtherHorseName(const KaigaiRow& r) {
  return jv::SeView(r.seLine)[jv::Se::ChakuUmaBamei];
}

// The horse's name and the rest of a long name.
std::string FullHorseName(const OS_UD& run) {
  return std::string(run.OSUma.UXName.view()) + std::string(TrimView(run.OSBamei2.view()));
}

// Sorts by the kana first and by the name without its spaces second. The closing 0xFF byte ends
// the part of varying length, so the date that SortKey appends is never compared with letters of a
// longer name.
std::string PersonKey(const KCRecord& p) {
  return std::string(TrimView(p.KCKana.str() + p.KCKana2.str())) + StripSpaces(p.KCName.view(), 8) +
         '\xFF';
}

}  // namespace

// Leaves the cell untouched when the horse is on no check list, which a negative type tells.
// Otherwise text and both colours come from the same type.
void SetCheckHorseBadge(KaigaiCell& c, std::string_view horseKey) {
  const int type = CheckHorses().CheckHorseType(horseKey);
  if (type < 0) return;
  c.badge = CheckHorseList::CheckHorseTypeName(type);
  c.badgeBack = CheckHorseList::CheckHorseTypeColor(type);
  c.badgeFont = CheckHorseList::CheckHorseTypeFontColor(type);
}

// Asks for the mode at each call, so the count can change at run time. HeaderText and ColumnUnits
// accept the developer columns in either mode.
int KaigaiList::ColumnCount() {
  return Shared().DeveloperMode ? kaigai_col::kDeveloperColumns : kaigai_col::kColumns;
}

std::string KaigaiList::HeaderText(int column) {
  if (column < 0 || column >= kaigai_col::kDeveloperColumns) return {};
  return detail::SjisFromU8(kKaigaiColumns[column].header);
}

int KaigaiList::ColumnUnits(int column) {
  return column < 0 || column >= kaigai_col::kDeveloperColumns ? 0 : kKaigaiColumns[column].units;
}

Color KaigaiList::HeaderBack(int column) const {
  return column == sortColumn_ ? vga::kLime : vga::kGreen;
}
Color KaigaiList::HeaderFont(int column) const {
  return column == sortColumn_ ? vga::kBlack : vga::kWhite;
}

// Starts from a default cell and lets each case set only what differs, so a column without a
// colour of its own keeps the defaults. An empty row or an unknown column gives the default cell.
KaigaiCell KaigaiList::Cell(int column, int row) const {
  using namespace kaigai_col;
  KaigaiCell c;
  const KaigaiRow* r = RowAt(row);
  if (r == nullptr) return c;
  const OS_UD& run = r->run;
  const bool developer = Shared().DeveloperMode;
  auto back = [&c](Color colour) { c.back = colour; };
  switch (column) {
    case kDate:
      // The numbers are padded with blanks to keep the dates aligned: month "03" and day "07" give
      // " 3月 7日".
      c.text = StrFormat(SJ(u8"%2d月%2d日").c_str(), StrToIntZ(run.OSMonth.view()),
                         StrToIntZ(run.OSDay.view()));
      break;
    case kCountry:
      c.text = PlaceCodeFullName(run.OSJyoCD.view());
      c.font = vga::kMaroon;
      break;
    case kShortName:
      c.text = run.OSRaceName.str();
      // Grades A and F are red, B, C, G and H blue, and everything else, an unset grade included,
      // is black.
      c.font = run.OSGrade == 'A' || run.OSGrade == 'F' ? vga::kRed
               : std::string_view("BCGH").find(run.OSGrade) != std::string_view::npos &&
                       run.OSGrade != '\0'
                   ? vga::kBlue
                   : vga::kBlack;
      break;
    case kRaceName:
      c.text = std::string(TrimBlanks(RaceName(*r)));
      c.uiGothic = true;
      break;
    case kHorse: {
      // The first byte is kept for the mark, with a blank when there is none. This lines up the
      // names and keeps a NUL byte out of the text.
      c.text =
          std::string(1, run.OSUma.UXMark == '\0' ? ' ' : run.OSUma.UXMark) + FullHorseName(run);
      c.font = KaigaiKeySerial(run) <= 0 ? vga::kGray : vga::kMaroon;
      if (Shared().MainWindow.WindowFlag.IsOn(25) &&
          CheckHorses().FindCheckHorse(run.OSUma.UXCode.view()) >= 0) {
        back(kKgLightCyan);
      }
      // The length counts bytes and includes the mark. A name of 20 bytes makes 21 and just fits
      // the column's 21 units; one byte more switches to the other font.
      c.uiGothic = c.text.size() > 21;
      break;
    }
    case kCheck:
      SetCheckHorseBadge(c, run.OSUma.UXCode.view());
      break;
    case kAge:
      if (StrToIntZ(run.OSUma.UXCode.view()) > 0 || run.OSAge > 0) {
        c.text = std::string(SexName(run.OSSexCD)) +
                 StrFormat("%d", UmaAgeAtYear(run.OSUma.UXCode.view(), run.OSYear.view()));
      }
      c.font = SexFontColor(run.OSSexCD);
      break;
    case kJockey:
      c.text = run.OSKisi.KCName.str();
      c.font = ShozokuColor(run.OSKisi.KCArea);
      back(GetCKColorDef(run.OSKisi.KCCode, 0));
      // Must follow the colours set above, because in developer mode this flag replaces both of
      // them with white on red.
      if (developer && (run.OSKisi.KCFlags & 0x10) != 0) {
        c.font = vga::kWhite;
        back(vga::kRed);
      }
      c.bold = developer && (run.OSKisi.KCFlags & 0x20) != 0;
      break;
    case kWeight:
      // Only the high four bits count: 0x13 is drawn blue, 0x23 maroon.
      c.font = (run.OSJoken & 0xF0) == 0x10 ? vga::kBlue : vga::kMaroon;
      if (run.OSFutan != 0) {
        // The weight is stored in tenths of a kilogram, and a pound is 0.4536 kg, hence the
        // divisor 4.536. A stored 570 becomes 57.0 kg and 570 / 4.536 = 125.7, so the cell reads "
        // 57.0 / 126 ". Zero leaves the cell empty.
        c.text = StrFormat(" %4.1f /%4d ", run.OSFutan / 10.0,
                           static_cast<int>(std::lround(run.OSFutan / 4.536)));
      }
      break;
    case kField:
      if (run.OSSyussoTosu != 0) c.text = StrFormat("%2d", run.OSSyussoTosu);
      break;
    case kUmaban: {
      const int n = StrToIntZ(run.OSUmaban.view());
      c.text = n <= 0 ? "--" : StrFormat("%2d", n);
      break;
    }
    case kWaku:
      c.text = run.OSWakuban == 0 ? "--" : StrFormat("%2d", run.OSWakuban);
      break;
    case kNinki:
      // A runner with one of the codes 1 to 3 shows dashes even if a popularity is stored.
      c.text = (run.OSIjyo >= 1 && run.OSIjyo <= 3) || run.OSNinki == 0
                   ? "--"
                   : StrFormat("%2d", run.OSNinki);
      break;
    case kChaku:
      if (run.OSNyusen >= 1 && run.OSNyusen <= 3) {
        back(run.OSNyusen == 1 ? vga::kYellow : run.OSNyusen == 2 ? vga::kAqua : vga::kLime);
      } else {
        back(vga::kSilver);
      }
      // Codes 5 to 7 with a finishing position show it circled. When both position and code are 0,
      // the text is made from OSKakutei instead. For example, position 2 with code 7 gives a
      // circled 2, while position 0, code 0 and OSKakutei 5 give the mark for 5.
      if (run.OSIjyo >= 5 && run.OSIjyo <= 7 && run.OSNyusen != 0) {
        c.text = CircledNum(run.OSNyusen);
      } else if (run.OSNyusen == 0 && run.OSIjyo == 0) {
        c.text = ChakuMark(run.OSKakutei, run.OSIjyo);
      } else {
        c.text = ChakuMark(run.OSNyusen, run.OSIjyo);
      }
      break;
    case kDistance:
      c.font = SurfaceColor(run.OSCourseFlags);
      c.text = std::string(SurfaceLetter(run.OSCourseFlags)) + StrFormat("%4d", run.OSKyori);
      break;
    case kGoing:
      if (run.OSBaba == 3 || run.OSBaba == 4) c.font = vga::kBlue;
      c.text = BabaLetter(run.OSBaba);
      break;
    case kTime:
      if (run.OSBaba == 2 || run.OSBaba == 3) c.font = vga::kBlue;
      c.text = TimeToCode4(run.OSTime);
      break;
    case kTimeDiff:
      if (run.OSNyusen == 1) back(vga::kYellow);
      c.text = TimeDiffText(run.OSNyusen, run.OSTimeSa);
      break;
    case kTrainer:
      c.font = ShozokuColor(run.OSChok.KCArea);
      back(GetCKColorDef(run.OSChok.KCCode, 1));
      c.text = std::string(ShozokuMark(run.OSChok.KCArea)) + run.OSChok.KCName.str();
      if (developer && (run.OSChok.KCFlags & 0x10) != 0) {
        c.font = vga::kWhite;
        back(vga::kRed);
      }
      break;
    case kOwner:
      c.text = run.OSBanusiName;
      c.uiGothic = true;
      c.font = run.OSUma.UXOwnrCode != 0 ? vga::kMaroon : vga::kGreen;
      break;
    case kCorners: {
      c.font = run.OSKyakusitu == 0                           ? vga::kRed
               : run.OSKyakusitu == 1 || run.OSKyakusitu == 4 ? vga::kBlue
                                                              : vga::kMaroon;
      std::string text;
      // Each corner takes three characters, so the text is nine long and the cut to eight drops
      // the last dash: 12, 10 and 3 give "12-10- 3". A corner of 0 becomes three blanks, which
      // keeps the others in place.
      for (const int corner : {run.OSCorner2, run.OSCorner3, run.OSCorner4}) {
        text += corner == 0 ? std::string("   ") : StrFormat("%2d-", corner);
      }
      c.text = text.substr(0, 8);
      break;
    }
    case kLast3F:
      // Stored in tenths of a second, so 345 is shown as "34.5". Both 0 and 999 mean that there is
      // no value to show.
      c.text =
          run.OSAgari == 0 || run.OSAgari == 999 ? "---" : StrFormat("%4.1f", run.OSAgari / 10.0);
      break;
    case kBodyWeight:
      // Here the stored weight is in whole kilograms, so the divisor is 0.4536: 480 gives 480 /
      // 0.4536 = 1058.2 and the text " 480 / 1058 ". The dashes for 0 and 999 have the same width.
      c.text = run.OSBataiju == 0 || run.OSBataiju == 999
                   ? " --- / ----"
                   : StrFormat(" %3d /%5d ", run.OSBataiju,
                               static_cast<int>(std::lround(run.OSBataiju / 0.4536)));
      break;
    case kPrize:
      // Only a negative amount counts as missing; a prize of 0 is printed as 0.
      c.text = run.OSHonsho < 0 ? "    --" : StrFormat("%6d", run.OSHonsho);
      break;
    case kOtherHorse:
      c.text = ZenkakuNameText(OtherHorseName(*r), 36);
      c.uiGothic = true;
      break;
    case kRaceId: {
      // The race key carries the year but no month or day, so these are handed to RaceKeyToRaceId
      // separately.
      const std::string key = run.OSJyoCD.str() + run.OSYear.str() + std::string(1, run.OSKai) +
                              std::string(1, run.OSNichi) + run.OSRaceNum.str();
      c.text = RaceKeyToRaceId(key, run.OSMonth.str() + run.OSDay.str());
      if (run.OSKai != '0' || run.OSNichi != '0') back(vga::kAqua);
      // Tested last on purpose or not, this colour wins over the one above: a race number over 12
      // is lime even when OSKai or OSNichi is not '0'.
      if (StrToIntZ(run.OSRaceNum.view()) > 12) back(vga::kLime);
      break;
    }
    case kKai:
    case kNichi: {
      const char ch = column == kKai ? run.OSKai : run.OSNichi;
      c.text = std::string(1, ch);
      if (ch == '0') c.font = vga::kSilver;
      break;
    }
    case kRaceNum: {
      const int n = StrToIntZ(run.OSRaceNum.view());
      c.text = run.OSRaceNum.str();
      c.font = n >= 1 && n <= 12 ? vga::kSilver : vga::kRed;
      break;
    }
    default:
      break;
  }
  return c;
}

// Builds a text whose plain byte order is the wanted row order. The column's own value comes first
// and the base after it, so equal values fall back to date, place, race and finish. Numbers are
// padded to a fixed width, since otherwise "10" would come before "9"; a leading blank works as
// well as a zero, because it sorts below the digits.
std::string KaigaiList::SortKey(const KaigaiRow& r, int column) const {
  using namespace kaigai_col;
  const OS_UD& run = r.run;
  const std::string base = FullYearStr(run.OSYear.view()) + run.OSMonth.str() + run.OSDay.str() +
                           run.OSJyoCD.str() + run.OSRaceNum.str() + run.OSRaceName.str() +
                           StrFormat("%2.2d", run.OSNyusen);
  switch (column) {
    case kCountry:
      return run.OSJyoCD.str() + base;
    case kShortName:
      return run.OSRaceName.str() + base;
    case kRaceName:
      return std::string(RaceName(r));
    case kHorse:
    // The check column has no order of its own and sorts by the horse's name.
    case kCheck:
      return run.OSUma.UXName.str() + base;
    case kAge:
      return StrFormat("%2d", UmaAgeAtYear(run.OSUma.UXCode.view(), run.OSYear.view())) + base;
    case kJockey:
      return PersonKey(run.OSKisi) + base;
    case kWeight:
      return StrFormat("%4.4d", run.OSFutan) + base;
    case kField:
      return StrFormat("%2d", run.OSSyussoTosu) + base;
    case kUmaban:
      return run.OSUmaban.str() + base;
    case kWaku:
      return StrFormat("%2.2d", run.OSWakuban) + base;
    case kNinki:
      return StrFormat("%2d", run.OSNinki) + base;
    case kChaku:
      return ChakuText2d(run.OSNyusen, run.OSIjyo) + base;
    case kDistance:
      // Groups by the masked course bits before the distance. The mask's highest value is 131, so
      // three digits are enough: flags 0x01 and 1600 m give "0011600".
      return StrFormat("%3.3d%4.4d", run.OSCourseFlags & 0x83, run.OSKyori) + base;
    case kGoing:
      return StrFormat("%1d", run.OSBaba) + base;
    case kTime:
      // The leading digit puts runs without a time behind all others in ascending order: 935 gives
      // "000000935", 0 gives "100000000".
      return (run.OSTime == 0 ? "1" : "0") + StrFormat("%8.8d", run.OSTime) + base;
    case kTimeDiff: {
      // The first digit puts runs without a difference last, the second puts winners before the
      // rest. A winner's difference is subtracted from 99999999 so that a bigger margin sorts
      // earlier: -12 gives "0099999987" and -5 "0099999994". A beaten horse with 5 follows with
      // "0100000005".
      std::string k = run.OSTimeSa == kNoTimeDifference ? "1" : "0";
      if (run.OSNyusen == 1) {
        k += "0" + StrFormat("%8.8d", 99999999 - std::abs(run.OSTimeSa));
      } else {
        k += "1" + StrFormat("%8.8d", run.OSTimeSa);
      }
      return k + base;
    }
    case kTrainer:
      return PersonKey(run.OSChok) + base;
    case kOwner:
      return run.OSBanusiName + '\xFF' + base;
    case kCorners:
      // The last corner weighs most. The first corner takes part in the order although the cell
      // shows only corners 2 to 4.
      return StrFormat("%2d%2d%2d%2d", run.OSCorner4, run.OSCorner3, run.OSCorner2, run.OSCorner1) +
             base;
    case kLast3F:
      return StrFormat("%4d", run.OSAgari) + base;
    case kBodyWeight:
      return StrFormat("%3d", run.OSBataiju) + base;
    case kPrize:
      return StrFormat("%5d", run.OSHonsho) + base;
    case kOtherHorse:
      return std::string(OtherHorseName(r));
    // The date column and the developer columns have no case above, so they sort by the base
    // alone.
    default:
      return base;
  }
}

// Hands out the bare names: the horse without its mark, the trainer without the sign the cell puts
// in front, and people's names trimmed. Columns not listed and empty rows give an empty text.
std::string KaigaiList::DragText(int column, int row) const {
  using namespace kaigai_col;
  const KaigaiRow* r = RowAt(row);
  if (r == nullptr) return {};
  switch (column) {
    case kRaceName:
      return std::string(TrimBlanks(RaceName(*r)));
    case kHorse:
      return FullHorseName(r->run);
    case kJockey:
      return std::string(TrimView(r->run.OSKisi.KCName.view()));
    case kTrainer:
      return std::string(TrimView(r->run.OSChok.KCName.view()));
    case kOwner:
      return r->run.OSBanusiName;
    case kOtherHorse:
      return ZenkakuNameText(OtherHorseName(*r), 36);
    default:
      return {};
  }
}

}  // namespace zelq
