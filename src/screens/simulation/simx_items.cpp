// The race-list items of a simulation: titles, widths and cell contents.
#include "screens/simulation/simx_items.h"

#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/finish_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"

namespace zelq {
namespace {

// Turns one result row of a simulation into the text and colours of a grid cell, and supplies the
// title, width and menu caption of each item. SimxItemCell switches on the item code and hands
// race marks, the two picked horses and the joined first-three texts to the small helpers above
// it. The item code is also the index into the title and caption tables, so codes, tables and
// switch have to change together. No state is kept between calls: a cell follows from the row and
// the other arguments alone.
constexpr Color kMarkedBack = 0x8080FF, kPaleAqua = 0xFFFF80, kPaleLime = 0x80FF80;

// SimxItemOf finds an entry by its position, not by its first field, so entry n must stay at index
// n. An entry inserted in the middle would shift the title and width of the ones after it.
const SimxItem kItems[kSimxItems] = {
    {0, u8"日付", 6},    {1, u8"開催", 4},      {2, u8"Ｒ", 3},           {3, u8"レース名", 12},
    {4, u8"頭", 2},      {5, u8"R印1", 4},      {6, u8" 距離", 6},        {7, u8"状", 2},
    {8, u8"単偏差", 6},  {9, u8"回収率", 8},    {10, u8"Ａ", 2},          {11, u8"Ｂ", 2},
    {12, u8"  単勝", 6}, {13, u8" 複勝", 15},   {14, u8"  連勝", 6},      {15, u8" ワイド", 18},
    {16, u8"点数", 4},   {17, u8"買い目", 30},  {18, u8"R印2", 4},        {19, u8"R印3", 4},
    {20, u8"発走", 5},   {21, u8"天候", 4},     {22, u8"的中配当計", 10}, {23, u8"1～3着番", 8},
    {24, u8"クラス", 6}, {25, u8"1～3着枠", 8}, {26, u8"合成ｵｯｽﾞ", 8},    {27, u8"1～3着指順", 10},
};

// Reads a mark by position: a blank first character means no mark, the second is the colour code,
// and up to four bytes from the third on are the text. A mark of one character gets colour code 0
// and no text.
SimxCell RaceMarkCell(const std::string& mark) {
  SimxCell c;
  if (mark.empty() || mark[0] == ' ') return c;
  const int code = mark.size() > 1 ? CodeCharToInt(mark[1]) : 0;
  c.back = CellColorOfCode(code);
  c.font = CellTextColorOfCode(code);
  c.text = mark.size() > 2 ? mark.substr(2, 4) : std::string();
  return c;
}

// Places 1..3 joined by "=" where the next place dead-heated, else "-".
template <class F>
std::string Places(const TSimxData& row, F part) {
  std::string t;
  for (int p = 0; p < 3; ++p) {
    // Douchaku[0] joins places 1 and 2, Douchaku[1] places 2 and 3. With parts " 3", " 5", " 7"
    // and only the first flag set, the result is " 3= 5- 7".
    if (p > 0) t += row.Douchaku[static_cast<size_t>(p - 1)] ? "=" : "-";
    t += part(p);
  }
  return t;
}

// The view picks one of three numbers: 0 the finish, 1 the popularity, any other value the index
// rank. A number below 1 leaves the cell empty.
SimxCell HorseCell(int chaku, int ninki, int rank, int view) {
  const int v = view == 0 ? chaku : view == 1 ? ninki : rank;
  SimxCell c;
  if (v >= 1) {
    c.text = StrFormat("%2d", v);
    // Places 1 to 3 in their colours; the others on the grid's own.
    if (v <= 3) c.back = Top3Color(static_cast<uint8_t>(v), vga::kWhite, 0);
  }
  return c;
}

}  // namespace

// A code outside the table, such as kSimxNoItem (255), comes back with an empty title and width 0,
// so callers can pass a column's item without checking it first.
SimxItem SimxItemOf(int item) {
  return item >= 0 && item < kSimxItems ? kItems[item] : SimxItem{item, u8"", 0};
}

// Items 13 to 15 show other payouts in the exacta view, so these titles must match the exactaView
// branches of SimxItemCell.
std::string SimxItemTitle(int item, bool exactaView) {
  if (exactaView && item == 13) return SJ(u8"  1～3着人気");
  if (exactaView && item == 14) return SJ(u8" 馬単");
  if (exactaView && item == 15) return SJ(u8"  ３連複　 ３連単");
  return detail::SjisFromU8(SimxItemOf(item).title);
}

// The captions are indexed by item code like kItems. A missing entry would compile and leave a
// null pointer at the end of the array.
std::string SimxMenuCaption(int item) {
  static constexpr const char8_t* kCaptions[kSimxItems] = {u8"日付",
                                                           u8"開催",
                                                           u8"レース番号",
                                                           u8"レース名",
                                                           u8"頭数",
                                                           u8"レース印１",
                                                           u8"距離",
                                                           u8"馬場状態",
                                                           u8"単勝シェア偏差",
                                                           u8"レース回収率",
                                                           u8"A馬",
                                                           u8"B馬",
                                                           u8"単勝配当",
                                                           u8"複勝配当/1～3着・人気",
                                                           u8"連勝配当/馬単",
                                                           u8"ワイド配当/３連複・３連単",
                                                           u8"買い目点数",
                                                           u8"買い目",
                                                           u8"レース印２",
                                                           u8"レース印３",
                                                           u8"発走時刻",
                                                           u8"天候",
                                                           u8"的中配当計",
                                                           u8"1～3着・馬番",
                                                           u8"クラス名",
                                                           u8"1～3着・枠番",
                                                           u8"合成オッズ",
                                                           u8"1～3着・外部指数順位"};
  return item >= 0 && item < kSimxItems ? detail::SjisFromU8(kCaptions[item]) : std::string();
}

// An item without a case gives an empty cell. `bet` matters only for the width of the ticket
// count, and `tickets` only for the ticket list.
SimxCell SimxItemCell(const TSimxData& row, int item, const SimxCellView& view,
                      const TSrSimxBet& bet, const std::string& tickets) {
  SimxCell c;
  const auto pay = [&row](int slot) { return row.Pay[static_cast<size_t>(slot)]; };
  switch (item) {
    case kSimxItemDate:
      c.text = row.Year + row.Month + row.Day;
      // Bit 0 of RowFlags is the row's mark, set and cleared in simx_marks.cpp; the date cell is
      // where the list shows it.
      if ((row.RowFlags & 1) != 0) c.back = kMarkedBack;
      break;
    case kSimxItemMeeting:
      c.text = std::string(1, row.KaiCode) + PlaceLetter(StrToIntZ(row.Place)) + row.NichiCode;
      break;
    case kSimxItemRaceNo:
      c.text = StrFormat("%2dR", StrToIntZ(row.RaceNo));
      break;
    case kSimxItemRaceName:
      c.text = row.RaceName, c.font = vga::kBlue;
      break;
    case kSimxItemRunners:
      c.text = StrFormat("%2d", row.Tosu);
      break;
    case kSimxItemRaceMark1:
    case kSimxItemRaceMark2:
    case kSimxItemRaceMark3:
      // The three marks do not have consecutive codes: 5, 18 and 19 map to indexes 0, 1 and 2.
      return RaceMarkCell(row.RaceMark[item == 5 ? 0 : item == 18 ? 1 : 2]);
    case kSimxItemDistance: {
      c.text = std::string(SurfaceLetter(row.Course)) + StrFormat("%4d", row.Kyori);
      // Only the low two bits choose the colour: 0 is blue, 1 black, 2 and 3 green. A Course of 5
      // has low bits 1 and is drawn black.
      const int surface = row.Course & 0x03;
      c.font = surface == 0 ? vga::kBlue : surface == 1 ? vga::kBlack : vga::kGreen;
      break;
    }
    case kSimxItemGoing:
      c.text = std::string(BabaLetter(row.Baba));
      if (row.Baba == 3 || row.Baba == 4) c.font = vga::kBlue;
      break;
    case kSimxItemTanShareDeviation:
      // The value is held in hundredths: 5234 is shown as " 52.34".
      if (row.TanShareSD >= 1) c.text = StrFormat("%6.2f", row.TanShareSD / 100.0);
      break;
    case kSimxItemRaceReturnRate:
      if (row.HitPay >= 1 && row.TicketCount > 0) {
        // Payout over ticket count is printed as a percentage without a factor of 100, which fits
        // a stake of 100 yen a ticket: 1500 yen on 10 tickets gives 150.0%. The cast keeps the
        // division from dropping the fraction.
        c.text = StrFormat("%7.1f%%", static_cast<double>(row.HitPay) / row.TicketCount);
        c.back = vga::kYellow;
      }
      break;
    case kSimxItemHorseA:
      return HorseCell(row.AChaku, row.ANinki, row.AIndexRank, view.horseView);
    case kSimxItemHorseB:
      return HorseCell(row.BChaku, row.BNinki, row.BIndexRank, view.horseView);
    case kSimxItemWinPay:
      c.text = StrFormat("%6d", pay(simx_pay::Win)), c.font = vga::kRed;
      break;
    case kSimxItemPlacePay:
      if (!view.exactaView) {
        // Each payout takes five characters, so three fill the column's width of 15. Empty slots
        // are skipped and the later ones move left.
        for (int i = 0; i < 3; ++i)
          if (pay(simx_pay::Place + i) > 0) c.text += StrFormat("%4d ", pay(simx_pay::Place + i));
      } else {
        std::string t;
        for (int p = 0; p < 3; ++p)
          if (row.ChakuNinki[static_cast<size_t>(p)] > 0)
            t += StrFormat("%2d-", row.ChakuNinki[static_cast<size_t>(p)]);
        // Each entry is three characters, "%2d-". Popularities 1, 3 and 12 give " 1- 3-12-", and
        // the cut to 8 drops the final dash.
        c.text = " " + t.substr(0, std::min<size_t>(t.size(), 8)) + SJ(u8" 人気");
      }
      break;
    case kSimxItemQuinellaPay:
      if (!view.exactaView) {
        // The quinella payout comes first; the bracket payout stands in only when there is none.
        if (pay(simx_pay::Quinella) >= 1)
          c.text = StrFormat("%6d", pay(simx_pay::Quinella));
        else if (pay(simx_pay::Bracket) >= 1)
          c.text = StrFormat("%6d", pay(simx_pay::Bracket));
      } else if (pay(simx_pay::Exacta) > 0) {
        c.text = StrFormat("%6d", pay(simx_pay::Exacta));
      }
      break;
    case kSimxItemWidePay:
      if (!view.exactaView) {
        for (int i = 0; i < 3; ++i)
          if (pay(simx_pay::Wide + i) > 0) c.text += StrFormat("%5d ", pay(simx_pay::Wide + i));
      } else {
        // A missing trio payout still takes eight blanks, so that the trifecta payout keeps its
        // place in the column.
        c.text =
            pay(simx_pay::Trio) >= 1 ? StrFormat("%8d", pay(simx_pay::Trio)) : std::string(8, ' ');
        if (pay(simx_pay::Trifecta) > 0) c.text += StrFormat(" %8d", pay(simx_pay::Trifecta));
      }
      break;
    case kSimxItemTickets:
      // The formats set a minimum width only, so a longer count is not cut.
      c.text =
          StrFormat((bet.FoStyle >= 80 && bet.FoStyle <= 82) || bet.FoStyle == 98 ? "%4d" : "%3d",
                    row.TicketCount);
      break;
    case kSimxItemTicketList:
      c.text = tickets;
      break;
    case kSimxItemStartTime:
      // "1540" becomes "15:40". The length test keeps both substr calls in range, and four blanks
      // count as no time.
      if (row.StartTime.size() >= 4 && row.StartTime != "    ")
        c.text = row.StartTime.substr(0, 2) + ":" + row.StartTime.substr(2, 2);
      break;
    case kSimxItemWeather:
      c.text = std::string(WeatherName(row.Tenko));
      if (row.Tenko > 2) c.back = kPaleAqua;
      break;
    case kSimxItemHitPayoutSum:
      if (row.HitPay >= 1) {
        c.text = StrFormat("%8d", row.HitPay) + SJ(u8"円");
        // The limits run from the highest down and the first match wins, so 600000 gets pale aqua.
        // From 100000 up the background changes, below that only the text colour.
        if (row.HitPay >= 1000000)
          c.back = kMarkedBack;
        else if (row.HitPay >= 500000)
          c.back = kPaleAqua;
        else if (row.HitPay >= 100000)
          c.back = kPaleLime;
        else if (row.HitPay >= 10000)
          c.font = vga::kRed;
        else if (row.HitPay >= 5000)
          c.font = vga::kBlue;
      }
      break;
    case kSimxItemTop3Umaban:
      c.text = Places(row, [&](int p) {
        const int h = row.ChakuUmaban[static_cast<size_t>(p)];
        // A missing horse takes two blanks, so the separators stay in the same columns from row to
        // row.
        return h != 0 ? StrFormat("%2d", h) : std::string("  ");
      });
      break;
    case kSimxItemClassName:
      c.text = ClassShortText(row.RaceClass, row.Course);
      break;
    case kSimxItemTop3Waku:
      c.text = Places(row, [&](int p) {
        const int h = row.ChakuUmaban[static_cast<size_t>(p)];
        // The bracket number is worked out from the horse number and the field size, so Tosu has
        // to be right for this cell.
        return h != 0 ? ZenkakuDigits(UmabanToWaku(h, row.Tosu)) : std::string("  ");
      });
      break;
    case kSimxItemCombinedOdds:
      if (row.GouseiOdds >= 1) {
        c.text = StrFormat("%7.2f", row.GouseiOdds / 100.0);
        if (row.HitPay > 0 && row.TicketCount > 0) {
          c.back =
              row.GouseiOdds >= static_cast<double>(row.HitPay) / row.TicketCount ? vga::kYellow : vga::kAqua;
        }
      }
      break;
    case kSimxItemTop3IndexRank:
      c.text = " " + Places(row, [&](int p) {
                 const int r = row.ChakuIndexRank[static_cast<size_t>(p)];
                 return r != 0 ? StrFormat("%2d", r) : std::string("  ");
               });
      break;
    default:
      break;
  }
  return c;
}

}  // namespace zelq
