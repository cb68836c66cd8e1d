/*
 * Turns one race's consensus data into painted cells: each call takes a grid row and column and
 * returns the text, text colour and back colour. Row 0 gives the titles. Below it, the program and
 * pair grids ask ZosaRace which record a row shows, so sorting stays with the race, while the win
 * grid's row is the horse number itself and the side grid's row counts through the list passed in.
 * Nothing is kept between calls except the constant column tables, whose order must match the
 * column constants used in the switches. Yellow backs mark whatever agrees with the race result.
 */
#include "screens/consensus/zosa_cells.h"

#include "foundation/cp932.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

namespace {

// A column outside the table gives a coloured cell without text instead of reading past the end.
// Titles are stored as UTF-8 and converted to Shift-JIS here, the encoding the other cell texts
// use.
CellPaint Title(const std::vector<ZosaColumn>& cols, int col, Color text, Color back) {
  CellPaint c;
  if (col >= 0 && col < static_cast<int>(cols.size())) c.text = detail::SjisFromU8(cols[col].title);
  c.style.text = text;
  c.style.back = back;
  return c;
}

// The starting point of every cell below the title row; an early return from a cell function
// therefore shows as a blank in the grid's own colour.
CellPaint Plain(Color back) {
  CellPaint c;
  c.style.back = back;
  return c;
}

// Red above 99.9, blue above 49.9.
Color OddsColor(int32_t odds10) {
  // Odds come in tenths, so 999 (99.9) is still blue and 1000 (100.0) is the first red value.
  if (odds10 > 999) return vga::kRed;
  if (odds10 > 499) return vga::kBlue;
  return vga::kBlack;
}

// An empty total gives no text, which avoids dividing by zero. With 3 of 8 the result is " 37.5%".
std::string Percent(int32_t part, int32_t whole) {
  return whole > 0 ? StrFormat("%5.1f%%", part * 100.0 / whole) : std::string();
}

// The pair tally holds horse numbers when the quinella is sold and bracket numbers otherwise; the
// two notations keep them apart on screen.
std::string PairText(const ZosaRace& z, int a, int b) {
  return z.UmarenSold ? StrFormat("%2d-%2d", a, b) : ZenkakuNum2(a) + "-" + ZenkakuNum2(b);
}

}  // namespace

// The six pick columns sit at indexes 3 to 8, and ZosaSoftCell finds the pick as column minus 3.
// Inserting a column before them means changing that offset too.
const std::vector<ZosaColumn>& ZosaSoftColumns() {
  static const std::vector<ZosaColumn> cols{{u8"ソフト名", 24}, {u8"ｺｰﾄﾞ", 4},     {u8" 単勝", 6},
                                            {u8"１", 7},        {u8"２", 7},       {u8"３", 7},
                                            {u8"４", 7},        {u8"５", 7},       {u8"６", 7},
                                            {u8"合成ｵｯｽﾞ", 8},  {u8"コメント", 34}};
  return cols;
}

const std::vector<ZosaColumn>& ZosaWinColumns() {
  static const std::vector<ZosaColumn> cols{{u8"番", 2},    {u8"単数", 5},   {u8"単ｼｪｱ", 6},
                                            {u8"採用", 5},  {u8"採用率", 6}, {u8"目数", 5},
                                            {u8"目ｼｪｱ", 6}, {u8"Zｵｯｽﾞ", 7},  {u8"単ｵｯｽﾞ", 7}};
  return cols;
}

const std::vector<ZosaColumn>& ZosaPairColumns() {
  static const std::vector<ZosaColumn> cols{
      {u8"No", 3}, {u8"ﾌｫｰｶｽ", 6}, {u8"採用", 5}, {u8"採用率", 6}, {u8"ｵｯｽﾞ", 7}};
  return cols;
}

const std::vector<ZosaColumn>& ZosaSideColumns() {
  static const std::vector<ZosaColumn> cols{
      {u8"ソフト名", 34}, {u8"ｺｰﾄﾞ", 4}, {u8"点目", 4}, {u8"合成ｵｯｽﾞ", 8}};
  return cols;
}

CellPaint ZosaSoftCell(const ZosaRace& z, int row, int col, Color back) {
  if (row == 0) {
    return col == z.SortColumn ? Title(ZosaSoftColumns(), col, vga::kBlack, vga::kAqua)
                               : Title(ZosaSoftColumns(), col, vga::kWhite, vga::kBlue);
  }
  CellPaint c = Plain(back);
  // A negative index means the row has no program, and the cell stays blank.
  const int i = z.SoftIndexOfRow(row);
  if (i < 0) return c;
  const ZosaSoft& s = z.Softs[i];
  // Mode 1 swaps the horse and pair numbers for their odds; hit colours are the same in both
  // modes.
  const bool odds = z.DisplayMode == 1;
  switch (col) {
    case kZosaSoftName:
      c.text = s.SoftName;
      break;
    case kZosaSoftCode:
      c.text = StrFormat("%4.4d", s.SoftCode);
      c.style.text = vga::kMaroon;
      break;
    case kZosaSoftWin: {
      if (s.WinPick == 0) break;
      if (z.IsWinHit(s.WinPick)) c.style.back = vga::kYellow;
      const int32_t o = z.WinOdds(s.WinPick);
      if (odds) {
        c.text = StrFormat("%6.1f", o / 10.0);
        c.style.text = OddsColor(o);
      } else {
        c.text = StrFormat("%4d", s.WinPick);
      }
      break;
    }
    case kZosaSoftSynOdds:
      // Synthetic odds are held times 100, so 1234 prints as 12.34, unlike the win and pair odds,
      // which are in tenths.
      c.text = StrFormat("%8.2f", s.SynOdds / 100.0);
      c.style.text = vga::kBlue;
      if (s.HitPick != 0) c.style.back = vga::kYellow;
      break;
    case kZosaSoftComment:
      c.text = s.SoftComment;
      break;
    default: {
      const int k = col - 3;
      // The range test must come before Picks[k] is read. An unset pick, or a program without pair
      // picks, leaves the cell blank.
      if (k < 0 || k >= kZosaPicks || !s.Picks[k].Set() || s.PickKind == kZosaNoPairs) break;
      const ZosaPick& p = s.Picks[k];
      // Bracket numbers and horse numbers overlap, so the pick kind has to choose which result the
      // pair is compared with.
      const bool hit =
          s.PickKind == kZosaBrackets ? z.IsWakurenHit(p.a, p.b) : z.IsUmarenHit(p.a, p.b);
      if (hit) c.style.back = vga::kYellow;
      const int32_t o = z.PairOdds(s.PickKind, p);
      if (odds) {
        c.text = StrFormat("%6.1f", o / 10.0);
      } else {
        c.text = s.PickKind == kZosaBrackets ? StrFormat("    %1d%1d", p.a, p.b)
                                             : StrFormat(" %2d-%2d", p.a, p.b);
      }
      // Picks from position ValidCount on are greyed whatever their odds: with ValidCount 4, the
      // fifth and sixth are silver. They can still get the yellow hit back.
      c.style.text = k >= z.ValidCount ? vga::kSilver : OddsColor(o);
      break;
    }
  }
  return c;
}

CellPaint ZosaWinCell(const ZosaRace& z, int row, int col, Color back) {
  if (row == 0) return Title(ZosaWinColumns(), col, vga::kWhite, vga::kGreen);
  CellPaint c = Plain(back);
  // Win is indexed by horse number, so this bound keeps surplus grid rows from reading past its
  // records.
  if (row >= kZosaWinRecords) return c;
  const ZosaWinTally& w = z.Win[row];
  // Writes a percentage and turns the back aqua above a limit. The limits lie 0.05 under a round
  // figure because the text has one decimal: 1 of 4 prints 25.0% and passes 24.95, while 24.9%
  // does not.
  const auto share = [&](int32_t part, int32_t whole, double above) {
    c.text = Percent(part, whole);
    c.style.text = vga::kBlue;
    if (whole > 0 && part * 100.0 / whole > above) c.style.back = vga::kAqua;
  };
  switch (col) {
    case kZosaWinUmaban:
      c.text = StrFormat("%2d", row);
      c.style.back = z.IsWinHit(row) ? vga::kYellow : vga::kSilver;
      break;
    case kZosaWinCount:
      c.text = StrFormat("%5d", w.WinCount);
      c.style.text = vga::kMaroon;
      break;
    case kZosaWinShare:
      share(w.WinCount, z.SW, 24.95);
      break;
    case kZosaWinPicked:
      c.text = StrFormat("%5d", w.SoftCount);
      c.style.text = vga::kMaroon;
      break;
    case kZosaWinPickRate:
      // The whole is the number of programs read, so a horse picked by 5 of 10 shows 50.0% and is
      // highlighted.
      share(w.SoftCount, static_cast<int32_t>(z.Softs.size()), 49.95);
      break;
    case kZosaWinPicks:
      c.text = StrFormat("%5d", w.PairCount);
      c.style.text = vga::kMaroon;
      break;
    case kZosaWinPickShare:
      share(w.PairCount, z.SC, 24.95);
      break;
    case kZosaWinZOdds:
      // ZosaOdds is already in plain units and is printed undivided, whereas WinOdds below is in
      // tenths. Zero leaves either cell blank.
      if (w.ZosaOdds > 0) c.text = StrFormat("%7.1f", w.ZosaOdds);
      break;
    case kZosaWinTanOdds:
      if (z.WinOdds(row) > 0) c.text = StrFormat("%7.1f", z.WinOdds(row) / 10.0);
      break;
    default:
      break;
  }
  return c;
}

CellPaint ZosaPairCell(const ZosaRace& z, int row, int col, Color back) {
  if (row == 0) {
    return col == z.PairSortColumn ? Title(ZosaPairColumns(), col, vga::kBlack, vga::kLime)
                                   : Title(ZosaPairColumns(), col, vga::kWhite, vga::kGreen);
  }
  CellPaint c = Plain(back);
  // Translates the sorted row to the pair's record; a negative index leaves the row blank.
  const int r = z.PairIndexOfRow(row);
  if (r < 0) return c;
  const ZosaPairTally& p = z.Pairs[r];
  switch (col) {
    case kZosaPairNo:
      // The number is the row's place in the current order, but the red mark belongs to the pair's
      // record.
      c.text = StrFormat("%3d", row);
      if (p.Marked) {
        c.style.text = vga::kWhite;
        c.style.back = vga::kRed;
      } else {
        c.style.back = vga::kSilver;
      }
      break;
    case kZosaPairFocus:
      c.text = PairText(z, p.Horse1, p.Horse2);
      // The test follows the same switch as PairText, so the numbers shown are compared with the
      // result of their own bet type.
      if (z.UmarenSold ? z.IsUmarenHit(p.Horse1, p.Horse2) : z.IsWakurenHit(p.Horse1, p.Horse2))
        c.style.back = vga::kYellow;
      break;
    case kZosaPairPicked:
      c.text = StrFormat("%5d", p.AdoptCount);
      c.style.text = p.AdoptCount == 0 ? vga::kSilver : vga::kMaroon;
      break;
    case kZosaPairPickRate:
      c.text = Percent(p.AdoptCount, static_cast<int32_t>(z.Softs.size()));
      c.style.text = p.AdoptCount == 0 ? vga::kSilver : vga::kBlue;
      break;
    case kZosaPairOdds: {
      // Zero odds leave the text empty instead of printing 0.0.
      const int32_t o = z.TallyPairOdds(p);
      if (o > 0) c.text = StrFormat("%7.1f", o / 10.0);
      c.style.text = OddsColor(o);
      break;
    }
    default:
      break;
  }
  return c;
}

CellPaint ZosaSideCell(const ZosaRace& z, const std::vector<ZosaSideEntry>& side, int row, int col,
                       Color back) {
  if (row == 0) return Title(ZosaSideColumns(), col, vga::kWhite, vga::kGreen);
  CellPaint c = Plain(back);
  if (row > static_cast<int>(side.size())) return c;
  // Row 1 shows entry 0. The entry holds an index into Softs, and since the list is passed
  // separately from the race, that index is checked before use.
  const ZosaSideEntry& e = side[row - 1];
  if (e.soft < 0 || e.soft >= static_cast<int>(z.Softs.size())) return c;
  const ZosaSoft& s = z.Softs[e.soft];
  switch (col) {
    case kZosaSideName:
      c.text = s.SoftName;
      break;
    case kZosaSideCode:
      c.text = StrFormat("%4.4d", s.SoftCode);
      c.style.text = vga::kMaroon;
      break;
    case kZosaSidePick:
      // An entry without a pick position leaves this column blank.
      if (e.pick > 0) c.text = StrFormat("%3d", e.pick);
      break;
    case kZosaSideSynOdds:
      c.text = StrFormat("%8.2f", s.SynOdds / 100.0);
      c.style.text = vga::kBlue;
      if (s.HitPick != 0) c.style.back = vga::kYellow;
      break;
    default:
      break;
  }
  return c;
}

}  // namespace zelq
