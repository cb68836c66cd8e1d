// The 17-column grid of the local race view: headers, widths, the text and
// colours of every cell and what a drag from a cell hands out.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_texts.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/lists/local/xsei_local_race_view.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

// Works out what each grid cell shows, as text, colours and badge, without drawing anything. Cell
// starts from the stripe colour, finds the row's runner through RunnerAt and lets the column's
// case overwrite text and colours, so a later background replaces an earlier one. All values come
// from the record that BuildRaceView fills, which has to run before runner rows have content.
// DragText finds its runner the same way but hands out bare names instead of the cell text.
constexpr Color kLcBlack = 0x000000;
constexpr Color kLcWhite = 0xFFFFFF;
// Colours keep red in the low byte and blue in the high one, so red is 0x0000FF and aqua, blue
// plus green, is 0xFFFF00.
constexpr Color kLcRed = 0x0000FF;
constexpr Color kLcBlue = 0xFF0000;
constexpr Color kLcLime = 0x00FF00;
constexpr Color kLcAqua = 0xFFFF00;
constexpr Color kLcMaroon = 0x000080;
constexpr Color kLcSilver = 0xC0C0C0;
constexpr Color kLcGray = 0x808080;
constexpr Color kLcButtonFace = 0xF0F0F0;

struct LocalRaceColumn {
  const char8_t* header;
  int units;
};
// The column number is the index, so the order here must match the kLocalRaceCol constants that
// Cell switches on.
constexpr LocalRaceColumn kLocalRaceColumnTable[kLocalRaceColumns] = {
    {u8"着", 2},    {u8"枠", 2},      {u8"馬", 2},        {u8"    馬 名", 19}, {u8"Ｃ", 2},
    {u8"性齢", 4},  {u8"斤量", 4},    {u8"  騎手", 8},    {u8"タイム", 6},     {u8"着差", 5},
    {u8"人", 3},    {u8"体重", 4},    {u8"    厩舎", 12}, {u8"馬主", 18},      {u8"毛色", 4},
    {u8" 賞金", 5}, {u8"通過順", 11},
};

bool IsMarked(const std::vector<std::string>& marked, std::string_view key) {
  return std::find(marked.begin(), marked.end(), key) != marked.end();
}

}  // namespace

std::string LocalRaceView::HeaderText(int column) {
  if (column < 0 || column >= kLocalRaceColumns) return {};
  return detail::SjisFromU8(kLocalRaceColumnTable[column].header);
}

int LocalRaceView::ColumnUnits(int column) {
  return column >= 0 && column < kLocalRaceColumns ? kLocalRaceColumnTable[column].units : 0;
}

LocalRaceCell LocalRaceView::Cell(int column, int row, const std::vector<std::string>& marked,
                                  bool stripes) const {
  LocalRaceCell c;
  c.back = GridBgColor(stripes && row % 2 == 0);
  // Row 0 is the header and is answered before the runner lookup, so it needs no race.
  if (row == 0) {
    c.text = HeaderText(column);
    c.back = kLcButtonFace;
    c.plainBack = false;
    return c;
  }
  const SU_SD* p = RunnerAt(row);
  // A row without a runner stays an empty cell in its stripe colour.
  if (p == nullptr) return c;
  const SU_SD& r = *p;
  const bool developer = Shared().DeveloperMode;
  // Sets the colour and clears plainBack together, so the flag can't stay set on a cell given its
  // own background.
  auto back = [&c](Color colour) {
    c.back = colour;
    c.plainBack = false;
  };
  // Runs before the switch, so a marked horse is lime from frame to age unless the column's own
  // case sets another colour, as the name column does with aqua.
  if (column >= 1 && column <= 5 && IsMarked(marked, r.Horse.UXCode.view())) back(kLcLime);
  switch (column) {
    case kLocalRaceColChakujun: {
      c.text = ChakuMark(r.Chakujun, r.IjoCode);
      // The order of these tests decides: codes 7 and 5 win over the arrival colours, so a runner
      // with code 7 that arrived second is lime, not aqua.
      if (r.IjoCode == 7) {
        c.text = CircledNum(r.Chakujun);
        back(kLcLime);
      } else if (r.IjoCode == 5) {
        back(kLcLime);
      } else if (r.Nyusen >= 1 && r.Nyusen <= 5) {
        back(kLcAqua);
      } else if (c.text != SJ(u8"？")) {
        c.font = kLcWhite;
        back(kLcBlue);
      } else {
        // Without a known finish the cell shows the row number, on silver so that it isn't taken
        // for a result.
        c.text = ZenkakuNum2(row);
        back(kLcSilver);
      }
      break;
    }
    case kLocalRaceColWaku:
      c.text = r.Blinker == 1 ? "B" : " ";
      // The first character is kept for the blinker sign, so the frame number stays in place with
      // or without it.
      if (r.Wakuban != 0) c.text += StrFormat("%d", r.Wakuban);
      break;
    case kLocalRaceColUmaban:
      c.text = StrFormat("%2d", r.Umaban);
      break;
    case kLocalRaceColHorseName:
      c.font = kLcMaroon;
      // A negative UXPtr means that the horse lookup in FillRunner found nothing; the name then
      // comes from the runner line itself.
      if (r.Horse.UXPtr < 0) {
        c.font = kLcGray;
        c.text = "x";
      } else {
        // One character always precedes the name so that names line up. A blank stands in for
        // '\0', which would otherwise end up inside the text.
        c.text = std::string(1, r.Horse.UXMark == '\0' ? ' ' : r.Horse.UXMark);
      }
      c.text += r.Horse.UXName.str();
      if (Shared().MainWindow.WindowFlag.IsOn(25) &&
          CheckHorses().FindCheckHorse(r.Horse.UXCode.view()) >= 0) {
        back(kLcAqua);
      }
      break;
    case kLocalRaceColCheckHorseMark: {
      const int type = CheckHorses().CheckHorseType(r.Horse.UXCode.view());
      // A negative type means that the horse is on no check list, and the badge fields keep their
      // defaults.
      if (type >= 0) {
        c.badgeType = type;
        c.badgeText = CheckHorseList::CheckHorseTypeName(type);
        c.badgeBack = CheckHorseList::CheckHorseTypeColor(type);
        c.badgeFont = CheckHorseList::CheckHorseTypeFontColor(type);
      }
      break;
    }
    case kLocalRaceColSexAge:
      // The age is taken at the year of the race, so an old race shows the age the horse had then.
      c.text = std::string(SexName(r.SexCode)) +
               StrFormat("%d", UmaAgeAtYear(r.Horse.UXCode.view(), sd_.Year2));
      c.font = SexFontColor(r.SexCode);
      break;
    case kLocalRaceColKinryo:
      c.text = LocalWeightText(r.Kinryo, r.MinaraiCode);
      break;
    case kLocalRaceColJockey:
      c.text = r.Kisi.KCName.str();
      c.font = ShozokuColor(r.Kisi.KCArea);
      back(GetCKColorDef(r.Kisi.KCCode, 0));
      // Placed after the list colour so that, in developer mode, white on red replaces it.
      if (developer && (r.Kisi.KCFlags & 0x10) != 0) {
        c.font = kLcWhite;
        back(kLcRed);
      }
      c.bold = developer && (r.Kisi.KCFlags & 0x20) != 0;
      break;
    case kLocalRaceColTime:
      c.text = TimeToText(r.RaceTime);
      c.font = kLcBlack;
      break;
    case kLocalRaceColMargin:
      c.font = kLcBlue;
      c.text = StrFormat("%5s", ChakusaText(r.Chakusa).c_str());
      break;
    case kLocalRaceColNinki:
      c.text = FinishPosText(r.Ninki, r.IjoCode);
      back(Top3Color(r.Ninki, c.back, 0));
      break;
    case kLocalRaceColBodyWeight:
      c.text = " " + Int3Text(r.BodyWeight);
      break;
    case kLocalRaceColTrainer:
      c.text = std::string(ShozokuMark(r.Chok.KCArea)) + r.Chok.KCName.str();
      c.font = ShozokuColor(r.Chok.KCArea);
      back(GetCKColorDef(r.Chok.KCCode, 1));
      if (developer && (r.Chok.KCFlags & 0x10) != 0) {
        c.font = kLcWhite;
        back(kLcRed);
      }
      break;
    case kLocalRaceColOwner:
      c.uiGothic = true;
      c.text = r.OwnerName;
      back(CheckOwnerColorOr(r.OwnerName, static_cast<int>(c.back)));
      break;
    case kLocalRaceColColour:
      c.font = kLcMaroon;
      if (r.Horse.UXKeiro != 0) c.text = std::string(CoatColorName(r.Horse.UXKeiro));
      break;
    case kLocalRaceColPrize:
      // No prize leaves the cell blank instead of showing a 0.
      if (r.EarnedPrize != 0) c.text = StrFormat("%5d", r.EarnedPrize);
      break;
    case kLocalRaceColPassing: {
      std::string text;
      for (const uint8_t corner : r.Corner) text += corner == 0 ? "  -" : StrFormat("%2d-", corner);
      // Each corner adds three characters, and the cut at 11 removes the last dash: corners 0, 3,
      // 10 and 1 give "  - 3-10- 1".
      c.text = text.substr(0, 11);
      c.font = r.Kyakusitu == 0                       ? kLcRed
               : r.Kyakusitu == 1 || r.Kyakusitu == 4 ? kLcBlue
                                                      : kLcBlack;
      break;
    }
    default:
      break;
  }
  return c;
}

std::string LocalRaceView::DragText(int column, int row) const {
  const SU_SD* r = RunnerAt(row);
  if (r == nullptr) return {};
  switch (column) {
    case kLocalRaceColHorseName:
      // Taken from the record because the cell text has a mark character in front of the name; the
      // trainer's cell has a prefix too.
      return r->Horse.UXName.str();
    case kLocalRaceColJockey:
      return std::string(TrimView(r->Kisi.KCName.view()));
    case kLocalRaceColTrainer:
      return std::string(TrimView(r->Chok.KCName.view()));
    case kLocalRaceColOwner:
      return r->OwnerName;
    default:
      return {};
  }
}

}  // namespace zelq
