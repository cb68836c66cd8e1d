// The overseas race result's grid: column titles and widths, the text and
// colours of every cell, and what a drag from a cell hands out.
#include <cmath>

#include "app/tvlm.h"
#include "foundation/code_colors.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/vga_colors.h"
#include "screens/lists/overseas_race/dkai_race.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

constexpr Color kDkaiLightCyan = ColorFromRgb(0x80FFFF);
constexpr double kDkaiKgPerPound = 0.4536;

struct DkaiColumn {
  const char8_t* header;
  int units;
};
// Indexed by the dkai_col constants, so the entries must keep the same order as those.
constexpr DkaiColumn kDkaiColumns[dkai_col::kColumns] = {
    {u8"着", 2},   {u8" 枠", 3},          {u8"馬", 2},        {u8"    馬 名", 23}, {u8"Ｃ", 2},
    {u8"性齢", 4}, {u8" 斤量/ﾎﾟﾝﾄﾞ", 12}, {u8"  騎手", 8},    {u8"タイム", 6},     {u8"着差", 5},
    {u8"人", 3},   {u8"体重/ﾎﾟﾝﾄﾞ", 10},  {u8"    厩舎", 12}, {u8"馬主", 20},
};

// Joins the two name parts that AddRunner splits; only the second is trimmed here.
std::string DkaiFullName(const OS_UD& run) {
  return run.OSUma.UXName.str() + std::string(TrimView(run.OSBamei2.view()));
}

}  // namespace

std::string DkaiRace::HeaderText(int column) {
  if (column < 0 || column >= dkai_col::kColumns) return {};
  return detail::SjisFromU8(kDkaiColumns[column].header);
}

int DkaiRace::ColumnUnits(int column) {
  return column < 0 || column >= dkai_col::kColumns ? 0 : kDkaiColumns[column].units;
}

// Rows count from 1, as the slots do. A cell that sets no background leaves it for DkaiGrid::Cell
// to fill with the row stripe.
DkaiCell DkaiRace::Cell(int column, int row) const {
  using namespace dkai_col;
  DkaiCell c;
  auto back = [&c](Color colour) { c.back = colour; };
  const DkaiRow* r = RowAt(row);
  if (r == nullptr) {
    // A slot without a runner still shows its place number: 1 to 5 on aqua, from 6 on white on
    // blue. Its other columns stay blank.
    if (column == kChaku && row >= 1 && row <= RowCount()) {
      c.text = ZenkakuNum2(row);
      if (row <= 5) {
        back(vga::kAqua);
      } else {
        back(vga::kBlue);
        c.font = vga::kWhite;
      }
    }
    return c;
  }
  const OS_UD& run = r->run;
  // Set before the switch so that a column can override it; a checked horse's light cyan in the
  // name column replaces the yellow.
  if (column >= kWaku && column <= kSexAge && Highlighted(*r)) back(vga::kYellow);
  switch (column) {
    case kChaku:
      c.text = run.OSIjyo == 7 ? CircledNum(run.OSNyusen) : ChakuMark(run.OSNyusen, run.OSIjyo);
      // These two codes are tested before the final order, so a runner with code 7 and final order
      // 3 is lime, not aqua. The text comes from OSNyusen, the aqua from OSKakutei.
      if (run.OSIjyo == 7 || run.OSIjyo == 5) {
        back(vga::kLime);
      } else if (run.OSKakutei >= 1 && run.OSKakutei <= 5) {
        back(vga::kAqua);
      } else if (TrimView(c.text) == SJ(u8"？")) {
        c.font = vga::kSilver;
      } else if (!TrimView(c.text).empty()) {
        back(vga::kBlue);
        c.font = vga::kWhite;
      }
      break;
    case kWaku:
      // The first character is kept for the B, so the numbers line up: "B 5" above " 12".
      c.text = run.OSBlinker == 1 ? "B" : " ";
      if (run.OSWakuban != 0) c.text += StrFormat("%2d", run.OSWakuban);
      break;
    case kUmaban: {
      const int n = StrToIntZ(run.OSUmaban.view());
      if (n > 0) c.text = StrFormat("%2d", n);
      break;
    }
    case kName: {
      const std::string name = DkaiFullName(run);
      c.uiGothic = true;
      if (!r->inIndex) {
        // The first byte decides the mark of a horse outside the index: a capital Latin letter
        // gives a space, anything else, an empty name included, gives "x".
        c.text = (!name.empty() && name[0] >= 'A' && name[0] <= 'Z' ? " " : "x") + name;
        c.font = vga::kGray;
      } else {
        // A zero mark becomes a space, which keeps the names aligned and a null character out of
        // the text.
        c.text = std::string(1, run.OSUma.UXMark == '\0' ? ' ' : run.OSUma.UXMark) + name;
        c.font = vga::kMaroon;
      }
      if (Shared().MainWindow.WindowFlag.IsOn(25) &&
          CheckHorses().FindCheckHorse(run.OSUma.UXCode.view()) >= 0) {
        back(kDkaiLightCyan);
      }
      break;
    }
    case kCheck:
      SetCheckHorseBadge(c, run.OSUma.UXCode.view());
      break;
    case kSexAge:
      c.text = run.OSSexCD == 0 ? std::string("  ") : std::string(SexName(run.OSSexCD));
      // The age is worked out from the code, whose first two digits are the birth year, and the
      // race year in characters 3-4 of the race id. OSAge is tested too because a code that
      // AddRunner makes for a horse born in 2000 is "00000000", which reads as 0.
      if (StrToIntZ(run.OSUma.UXCode.view()) > 0 || run.OSAge > 0) {
        c.text += StrFormat(
            "%d", UmaAgeAtYear(run.OSUma.UXCode.view(), std::string_view(raceId_).substr(2, 2)));
      }
      c.font = SexFontColor(run.OSSexCD);
      break;
    case kFutan:
      if (run.OSFutan != 0) {
        // The weight is stored in tenths of a kilogram: 570 gives " 57.0/125.7", as 57.0 / 0.4536
        // is 125.66.
        c.text =
            StrFormat(" %4.1f/%5.1f", run.OSFutan / 10.0, run.OSFutan / 10.0 / kDkaiKgPerPound);
      }
      break;
    case kJockey:
      c.text = run.OSKisi.KCName.str();
      c.font = ShozokuColor(run.OSKisi.KCArea);
      back(GetCKColorDef(run.OSKisi.KCCode, 0));
      break;
    case kTime:
      if (run.OSTime != 0) c.text = TimeToText(run.OSTime);
      break;
    case kMargin:
      c.text = StrFormat("%5s", ChakusaText(run.OSChakusa.view()).c_str());
      c.font = vga::kBlue;
      break;
    case kNinki:
      if (run.OSNinki != 0) {
        c.text = FinishPosText(run.OSNinki, run.OSIjyo);
        if (run.OSNinki == 1) back(vga::kYellow);
        if (run.OSNinki == 2) back(vga::kAqua);
        if (run.OSNinki == 3) back(vga::kLime);
      }
      break;
    case kBodyWeight:
      if (run.OSBataiju != 0) {
        // Pounds are rounded to the nearest whole: 480 / 0.4536 is 1058.2, shown as " 480/1058".
        c.text = StrFormat(" %3d/%4d", run.OSBataiju,
                           static_cast<int>(std::lround(run.OSBataiju / kDkaiKgPerPound)));
      }
      break;
    case kTrainer:
      // The area mark is left out only when both name and area are missing, so an unknown trainer
      // gives an empty cell.
      if (!TrimView(run.OSChok.KCName.view()).empty() || run.OSChok.KCArea != 0) {
        c.text = std::string(ShozokuMark(run.OSChok.KCArea)) + run.OSChok.KCName.str();
      }
      c.font = ShozokuColor(run.OSChok.KCArea);
      back(GetCKColorDef(run.OSChok.KCCode, 1));
      break;
    case kOwner:
      c.text = run.OSBanusiName;
      c.uiGothic = true;
      break;
    default:
      break;
  }
  return c;
}

// Hands out the plain name, without the mark Cell puts before a horse or trainer. Empty slots and
// the other columns give an empty text.
std::string DkaiRace::DragText(int column, int row) const {
  using namespace dkai_col;
  const DkaiRow* r = RowAt(row);
  if (r == nullptr) return {};
  switch (column) {
    case kName:
      return DkaiFullName(r->run);
    case kJockey:
      return std::string(TrimView(r->run.OSKisi.KCName.view()));
    case kTrainer:
      return std::string(TrimView(r->run.OSChok.KCName.view()));
    case kOwner:
      return r->run.OSBanusiName;
    default:
      return {};
  }
}

std::optional<GridCell> DkaiGrid::TitleCell(int column) const {
  GridCell c;
  c.text = DkaiRace::HeaderText(column);
  return c;
}

// Grid rows count from 0 and race rows from 1, hence the + 1. The stripe goes by the grid row, so
// slots 2, 4, 6 get the odd-row colour, and only where Cell chose no background.
GridCell DkaiGrid::Cell(int row, int column) const {
  GridCell c = race_.Cell(column, row + 1);
  if (!c.back) c.back = GridBgColor(row % 2 == 1);
  return c;
}

}  // namespace zelq
