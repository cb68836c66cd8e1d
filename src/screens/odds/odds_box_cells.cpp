// The box grid's cells: titles, widths and the contents of every item.
#include "screens/odds/odds_box_cells.h"

#include <algorithm>
#include <array>

#include "foundation/code_colors.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "intake/odds/odds_measures.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_views.h"
#include "screens/odds/odds_virtual_result.h"
#include "screens/odds/odds_vote.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "store/ck_colors.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_format.h"

namespace zelq {
namespace {

// Titles are UTF-8 literals that BoxHeaderCell turns into Shift-JIS. An item's code is its index
// in the table below, so the rows must keep the order of the BoxItem codes.
struct BoxItemSpec {
  const char8_t* title;
  int width;
};

// Items 0-26: header title and width in characters.
constexpr std::array<BoxItemSpec, 27> kBoxItemSpecs = {{
    {u8"番", 2},     {u8"印", 2},   {u8"M2", 2},   {u8"M3", 2},   {u8" 馬名", 15}, {u8"Ｃ", 2},
    {u8"人", 2},     {u8" 単勝", 6}, {u8"Ａ", 2},   {u8"Ｂ", 2},   {u8"Ｃ", 2},     {u8"指数1", 6},
    {u8"指", 2},     {u8"ﾏｲ", 2},   {u8"複", 2},   {u8"複勝下", 6}, {u8"ZI値", 4},   {u8"ZI", 2},
    {u8"順", 2},     {u8"複勝上", 6}, {u8"M4", 2},   {u8"M5", 2},   {u8"M6", 2},     {u8"M7", 2},
    {u8"M8", 2},     {u8"騎手", 8}, {u8"番", 2},
}};

constexpr Color kBoxSortedMarkHeader = 0x8080FF;  // light red

// Guards the lookups in kBoxItemSpecs: a code outside 0-26, such as the 255 that
// OddsScreen::BoxItemAt gives for an empty column, ends as width 0 and an empty header cell.
bool BoxItemKnown(int item) { return item >= 0 && item < static_cast<int>(kBoxItemSpecs.size()); }

// Odds are held in tenths: 35 gives "   3.5", while 0 or less gives an empty text.
std::string BoxOddsCellText(int odds10) { return odds10 > 0 ? StrFormat("%6.1f", odds10 / 10.0) : std::string(); }
std::string BoxRankCellText(int rank) { return rank > 0 ? StrFormat("%2d", rank) : std::string(); }

}  // namespace

bool ExtIndexInUse() { return Shared().DenmaMain.WindowFlag.IsOn(kCardIndexSwitch); }

int BoxItemWidth(int item) { return BoxItemKnown(item) ? kBoxItemSpecs[static_cast<size_t>(item)].width : 0; }

OddsCell BoxHeaderCell(const OddsScreen& s, int item) {
  OddsCell cell;
  if (!BoxItemKnown(item)) return cell;
  const int set = OddsScreen::BoxUMarkItemNo(item);
  cell.text = set != 0 ? MarkSymbolText(set)
                       : detail::SjisFromU8(kBoxItemSpecs[static_cast<size_t>(item)].title);
  // The test for set 0 keeps a UMarkNo of 0 from turning the columns that carry no mark set red.
  const bool preferred = set != 0 && set == s.UMarkNo;
  if (item == s.BoxSortItem) {
    cell.font = vga::kBlack;
    cell.back = preferred ? kBoxSortedMarkHeader : vga::kAqua;
  } else {
    cell.font = vga::kWhite;
    cell.back = preferred ? vga::kRed : vga::kBlue;
  }
  return cell;
}

// Starts from an empty cell on the grid's colour and overwrites what the item needs. Mark columns
// and the A-C columns return early; the switch handles the rest, and a code it does not list
// leaves the cell as it started.
OddsCell BoxDataCell(const OddsScreen& s, int item, int row) {
  OddsCell cell;
  cell.back = kBoxGridColor;
  const TOddsData* o = s.Odds;
  const int h = BoxRowHorse(s, row);
  if (o == nullptr || h < 1 || h > s.shownRunners()) return cell;
  // Default entry for a runner beyond the end of UmaList, so the code below can read u without a
  // null test; values from the odds record still show for that horse.
  static const TOddsUma kNoHorse{};
  const TOddsUma& u = h <= static_cast<int>(s.UmaList.size()) ? s.UmaList[static_cast<size_t>(h - 1)] : kNoHorse;
  const size_t x = static_cast<size_t>(h);
  const bool excluded = o->Excluded[x] != 0 || u.Excluded != 0;
  // The clamp comes before the cast to uint8_t: a rank of 256 would otherwise wrap to 0.
  const auto rankColour = [&cell](int rank) {
    cell.back = Top3Color(static_cast<uint8_t>(std::clamp(rank, 0, 255)), kBoxGridColor, 0);
  };
  // Place odds of exactly 1.0 are red from 2008 on.
  const auto placeOdds = [&](int odds10) {
    cell.text = BoxOddsCellText(odds10);
    // The key must hold at least 4 characters before its year digits are read; with a shorter key
    // the odds keep the default font.
    if (odds10 == 10 && s.RaceKey.size() >= 4 &&
        FullYear(PartOf(s.RaceKey, race_key::Year2)) > 2007) {
      cell.font = vga::kRed;
    }
  };
  if (const int set = OddsScreen::BoxUMarkItemNo(item); set != 0) {
    cell.text = u.Marks[static_cast<size_t>(set)];
    cell.font = TextColorOfKind(set);
    return cell;
  }
  if (item >= 8 && item <= 10) {
    const size_t which = static_cast<size_t>(item - 8);
    cell.font = vga::kGray;
    cell.text = ZenkakuNum2(h);
    if (s.CurrentView == 29) {
      // VirtualOrder is read from entry 1: item 8 (which 0) compares with entry 1, item 10 with
      // entry 3. In this view the columns show places 1 to 3 and BoxMarks is not read.
      if (s.VirtualOrder[which + 1] == h) {
        static constexpr std::array<Color, 3> places = {vga::kRed, vga::kBlue, vga::kGreen};
        static const std::array<const std::string*, 3> texts = {&SJ(u8"１"), &SJ(u8"２"), &SJ(u8"３")};
        cell.text = *texts[which];
        cell.back = places[which];
        cell.font = vga::kWhite;
      }
    } else if (s.BoxMarks[which][x] != 0) {
      static const std::array<const std::string*, 3> texts = {&SJ(u8"Ａ"), &SJ(u8"Ｂ"), &SJ(u8"Ｃ")};
      cell.text = *texts[which];
      cell.back = which == 0 ? vga::kRed : vga::kBlue;
      cell.font = vga::kWhite;
    }
    return cell;
  }
  switch (item) {
    case kBoxItemUmaban:
    case kBoxItemNumber:
      cell.text = StrFormat("%2d", h);
      cell.back = WakuColor(u.Wakuban);
      cell.font = WakuFontColor(u.Wakuban);
      break;
    case kBoxItemName:
      // A NUL mark becomes a space, so marked and unmarked names start at the same character and
      // no NUL gets into the text.
      cell.text = std::string(1, u.BameiMark == '\0' ? ' ' : u.BameiMark) + u.Bamei;
      cell.uiFont = true;
      cell.font = excluded ? vga::kSilver
                  : (!u.Bamei.empty() && u.Bamei[0] >= '0' && u.Bamei[0] <= '9') ? vga::kRed
                                                                                 : vga::kMaroon;
      for (const auto& marks : s.BoxMarks) {
        if (marks[x] != 0) cell.back = 0x80FF80;
      }
      break;
    case kBoxItemBadge: cell.badgeKey = u.UmaKey; break;
    case kBoxItemNinki: {
      // The odds record's popularity wins; the value from the horse list fills in when the record
      // has 0.
      const int popularity = o->TanNinki[x] != 0 ? o->TanNinki[x] : u.TanNinki;
      cell.text = BoxRankCellText(popularity);
      rankColour(popularity);
      break;
    }
    case kBoxItemTan:
      if (s.DispMode == kDispShare) {
        // Share mode shows the win probability in percent: 0.25 gives " 25.0%". A probability of 0
        // leaves the cell empty.
        const double p = CalcWinProbability(*o, h);
        if (p > 0) cell.text = StrFormat("%5.1f%%", p * 100.0);
      } else {
        cell.text = BoxOddsCellText(o->TanOdds[x]);
      }
      cell.font = excluded ? vga::kSilver : vga::kMaroon;
      // Comes after the font is chosen, so a marked horse shows white on blue even when it is
      // excluded.
      if (s.DispMode == kDispVote && s.VoteMarks[static_cast<size_t>(VoteSlot(VoteCombo{0, h, 0, 0}))] != 0) {
        cell.font = vga::kWhite;
        cell.back = vga::kBlue;
      }
      break;
    case kBoxItemExtIndex:
      if (!ExtIndexInUse()) break;
      // The missing code is tested before rank and range, so a missing value shows its red text
      // instead of being dropped. Otherwise rank 0 or a value under -999996 leaves the cell empty.
      if (u.ExtValue == kExtIndexMissing) {
        cell.text = SJ(u8" (欠落)");
        cell.font = vga::kRed;
      } else if (u.ExtRank != 0 && u.ExtValue >= -999996) {
        cell.text = FormatExtIndexValue(u.ExtValue, s.ExtIndexType, 6);
        rankColour(u.ExtRank);
      }
      break;
    case kBoxItemExtIndexRank:
    case kBoxItemMiningRank:
    case kBoxItemFukuNinki:
    case kBoxItemZiRank: {
      // Item 14, the place popularity, comes from the odds record; the other three ranks come from
      // the horse's list entry.
      const int rank = item == 12 ? u.ExtRank : item == 13 ? u.MiningRank : item == 14 ? o->FukuNinki[x] : u.ZiRank;
      cell.text = BoxRankCellText(rank);
      rankColour(rank);
      break;
    }
    case kBoxItemFukuLow: placeOdds(o->FukuOddsLow[x]); break;
    case kBoxItemZiValue:
      // A value of 0 is unknown (a result carries no ZI).
      if (u.ZiValue != 0) {
        cell.text = std::string(1, u.ZiMark == '\0' ? ' ' : u.ZiMark) + StrFormat("%3d", u.ZiValue);
        rankColour(u.ZiRank);
      }
      break;
    case kBoxItemRowOrder:
      cell.text = StrFormat("%2d", row);
      cell.back = vga::kSilver;
      break;
    case kBoxItemFukuHigh: placeOdds(o->FukuOddsHigh[x]); break;
    case kBoxItemJockey:
      cell.text = u.Kisyu;
      cell.font = ShozokuColor(u.Kisi.KCArea);
      cell.back = GetCKColor(u.Kisi.KCCode, 0, static_cast<int>(kBoxGridColor));
      break;
    default: break;
  }
  return cell;
}

}  // namespace zelq
