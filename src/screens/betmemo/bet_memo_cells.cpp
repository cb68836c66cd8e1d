// The grid cells of the bet memo.

#include "screens/betmemo/bet_memo_cells.h"

#include <algorithm>
#include <array>

#include "bets/bet_texts.h"
#include "bets/judgement.h"
#include "bets/multi_tickets.h"
#include "foundation/blank_text.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"
#include "screens/odds/odds_ranks.h"
#include "userdata/marks_palette.h"

namespace zelq {

namespace {

// Turns one grid position of the bet memo into text lines, fonts and a background, reading the
// memo without changing it. PmemCellAt is the entry: it handles the header row and the closing row
// itself, then fills the fixed columns from the ticket. Later columns go through
// PmemRightItemOfColumn to RightItem, which draws on the rank and mark helpers. Column number,
// item number and position in kHeaders are tied together by kFixedColumns, so they have to change
// together. Ticket amounts are held in units of 100 and odds as ten times their value.
constexpr int kFixedColumns = 5;
// Items shown by RightColumn 9 while no external index is loaded.
constexpr int kAllRightShown = 6;

// The first five entries are the fixed columns; the entry at kFixedColumns + n is the title of
// right-hand item n, so the order must follow the item numbers.
constexpr std::array<const char8_t*, 13> kHeaders = {
    u8"",         u8"買目",    u8"印",    u8" オッズ", u8"    金額", u8"仮想払戻", u8"仮想利益",
    u8"的回収率", u8" 単人気", u8" 馬印", u8" 目人気", u8"指数人気", u8" 指数和"};

PmemCellLine Line(std::string text, Color font = vga::kBlack, bool bold = false) {
  return PmemCellLine{std::move(text), font, bold};
}

// Pads on the left by bytes, which suits Shift_JIS text where a two-byte character takes two
// columns. Text already at the width or longer comes back whole, never cut.
std::string RightAlign(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The ticket's horses as ranks: win and place one, exacta and trifecta in
// ticket order, the unordered kinds smaller (trio: ascending) first.
std::string RankText(const TFoData& fo, int runners, const std::array<int, 4>& rank) {
  // Slot 0 is unused, so that slot n holds the rank of Horse n.
  const int a = rank[1], b = rank[2], c = rank[3];
  switch (fo.BetType) {
    case kFoWin:
    case kFoPlace:
      return StrFormat("%2d", a);
    case kFoExacta:
      return StrFormat("%2d-%2d", a, b);
    case kFoTrifecta:
      return StrFormat("%2d-%2d-%2d", a, b, c);
    case kFoTrio: {
      std::array<int, 3> t{a, b, c};
      std::sort(t.begin(), t.end());
      return StrFormat("%2d-%2d-%2d", t[0], t[1], t[2]);
    }
    case kFoBracket:
      // Up to 8 runners each horse has a bracket of its own, so a bracket number can be looked up
      // as a horse number. With more runners that no longer holds and the text stays empty.
      if (runners > 8) return {};
      [[fallthrough]];
    case kFoQuinella:
    case kFoWide:
      return StrFormat("%2d-%2d", std::min(a, b), std::max(a, b));
    default:
      return {};
  }
}

template <class RankOf>
std::string RanksOf(const BetMemo& m, const TFoData& fo, RankOf rankOf) {
  std::array<int, 4> r{};
  r[1] = rankOf(fo.Horse1);
  // Without a rank for the first horse there is no text at all. The second and third are not
  // tested, since a win or place ticket does not use them.
  if (r[1] <= 0) return {};
  r[2] = rankOf(fo.Horse2);
  r[3] = rankOf(fo.Horse3);
  return RankText(fo, m.Memo.RunnerCount, r);
}

std::string MarksText(const BetMemo& m, const TFoData& fo) {
  bool any = false;
  // Looks at the whole field, not just the ticket's horses. With no mark set anywhere the cell
  // stays empty instead of showing bare separators.
  for (int h = 1; h <= kFoMaxHorse; ++h) any = any || !TrimBlanks(m.HorseMark(h)).empty();
  if (!any) return {};
  const std::string a = m.HorseMark(fo.Horse1), b = m.HorseMark(fo.Horse2),
                    c = m.HorseMark(fo.Horse3);
  const auto byPalette = [&](std::string x, std::string y) {
    // The mark that comes earlier in the palette goes first. Marks of equal index keep the
    // ticket's order, as they do in the stable sort for the trio below.
    if (UmaMarkIndex(y, m.HorseMarkSet) < UmaMarkIndex(x, m.HorseMarkSet)) std::swap(x, y);
    return std::pair{x, y};
  };
  switch (fo.BetType) {
    case kFoWin:
    case kFoPlace:
      return a;
    case kFoExacta:
      return a + SJ(u8"→") + b;
    case kFoTrifecta:
      return a + "-" + b + "-" + c;
    case kFoTrio: {
      std::array<std::string, 3> t{a, b, c};
      std::stable_sort(t.begin(), t.end(), [&](const std::string& x, const std::string& y) {
        return UmaMarkIndex(x, m.HorseMarkSet) < UmaMarkIndex(y, m.HorseMarkSet);
      });
      return t[0] + "-" + t[1] + "-" + t[2];
    }
    case kFoBracket:
      if (m.Memo.RunnerCount > 8) return {};
      [[fallthrough]];
    case kFoQuinella:
    case kFoWide: {
      const auto [x, y] = byPalette(a, b);
      return x + SJ(u8"－") + y;
    }
    default:
      return {};
  }
}

}  // namespace

// Win and place index the rank tables directly with Horse1, so it must be a valid index there. The
// pair and triple kinds leave the lookup to the odds rank functions, and a type not listed, such
// as a multi ticket, gives 0.
int PmemComboRank(const TOddsData& odds, const TFoData& fo) {
  const int a = fo.Horse1, b = fo.Horse2, c = fo.Horse3;
  switch (fo.BetType) {
    case kFoWin:
      return odds.TanNinki[static_cast<size_t>(a)];
    case kFoPlace:
      return odds.FukuNinki[static_cast<size_t>(a)];
    case kFoBracket:
      return WakurenOddsRank(odds, a, b);
    case kFoQuinella:
      return UmarenOddsRank(odds, a, b);
    case kFoWide:
      return WideOddsRank(odds, a, b);
    case kFoExacta:
      return UmatanOddsRank(odds, a, b);
    case kFoTrio:
      return SanrenpukuOddsRank(odds, a, b, c);
    case kFoTrifecta:
      return SanrentanOddsRank(odds, a, b, c);
    default:
      return 0;
  }
}

namespace {

// Appends at most two lines to the cell and leaves its background alone. A multi ticket has text
// only under the virtual payout; the other items stay empty for it.
void RightItem(const BetMemo& m, const TFoData& fo, int item, PmemCell& cell) {
  const bool multi = IsMultiBetType(fo.BetType);
  const bool struck = IsStruckOut(fo);
  // Amount counts hundreds and Odds10 tenths, so the factor is 100 / 10. Amount 5 at Odds10 34 is
  // 500 at 3.4, and 5 * 34 * 10 = 1700. The cast comes first so that the product is formed in 64
  // bits.
  const int64_t payout = static_cast<int64_t>(fo.Amount) * fo.Odds10 * 10;
  const TPmemData& memo = m.Memo;
  switch (item) {
    case kPmemVirtualPayout:
      if (multi) {
        cell.lines.push_back(Line(SJ(u8"一括購入"), struck ? vga::kSilver : vga::kRed));
        const int voids = CountVoidCombinations(memo, fo);
        const int all = static_cast<int>(MultiTriples(fo.BetType, fo.MultiSpec).size());
        if (MultiTicketHasScratch(fo, m.Odds()) || voids > 0) {
          // With 12 combinations, 12 void ones give the full refund text and 3 give the count. A
          // scratch that voids no combination gives only the general note. The test voids > 0
          // keeps an empty combination list from reading as fully refunded.
          const std::string t = voids > 0 && voids >= all ? SJ(u8"全点返還")
                                : voids > 0 ? StrFormat("%2d", voids) + SJ(u8"点返還")
                                            : SJ(u8"返還あり");
          cell.lines.push_back(Line(t, struck ? vga::kSilver : vga::kRed));
        }
      } else if (fo.Amount > 0 && fo.Odds10 > 9) {
        cell.lines.push_back(Line(StrFormat("%8lld", static_cast<long long>(payout)),
                                  struck ? vga::kSilver : vga::kGreen));
      }
      return;
    case kPmemVirtualProfit:
      if (!multi && fo.Amount >= 1 && fo.Odds10 >= 10) {
        // Stake counts hundreds like Amount. A payout of 1700 against a stake of 20 gives 1700 -
        // 2000 = -300.
        const int64_t value = payout - memo.Stake * 100;
        cell.lines.push_back(Line(RightAlign(IntToSignedStr(static_cast<int>(value)), 8),
                                  PlusMinusColor(false, static_cast<int>(value))));
      }
      return;
    case kPmemHitReturnRate:
      if (!multi && fo.Amount >= 1 && fo.Odds10 >= 10 && memo.Stake >= 1) {
        // The percent factor of 100 cancels the 100 in the stake's unit, so payout / Stake is
        // already a percentage: 1700 / 20 = 85.0%. The check on Stake above keeps the division
        // from meeting zero.
        cell.lines.push_back(Line(StrFormat("%7.1f%%", static_cast<double>(payout) / memo.Stake)));
      }
      return;
    case kPmemWinPopularity:
      if (!multi) {
        const auto rank = [&](int h) {
          // Horse numbers a ticket does not use can lie outside 1 to kFoMaxHorse; they count as
          // rank 0 instead of indexing the table.
          return h >= 1 && h <= kFoMaxHorse ? m.Odds().TanNinki[static_cast<size_t>(h)] : 0;
        };
        cell.lines.push_back(Line(RanksOf(m, fo, rank), vga::kMaroon));
      }
      return;
    case kPmemHorseMarks:
      if (!multi)
        cell.lines.push_back(
            Line(MarksText(m, fo), struck ? vga::kSilver : TextColorOfKind(m.HorseMarkSet)));
      return;
    case kPmemComboPopularity:
      if (!multi) {
        const int r = PmemComboRank(m.Odds(), fo);
        if (r >= 1)
          cell.lines.push_back(
              Line(StrFormat("%4d", r) + SJ(u8"人気"), struck ? vga::kSilver : vga::kBlack));
      }
      return;
    case kPmemIndexPopularity:
      if (!multi) {
        const auto rank = [&](int h) {
          return h >= 1 && h <= kFoMaxHorse ? m.ExtIndexRank[static_cast<size_t>(h)] : 0;
        };
        cell.lines.push_back(Line(RanksOf(m, fo, rank), vga::kGreen));
      }
      return;
    default:
      return;  // the index sum needs the external index, which is not loaded here
  }
}

}  // namespace

int PmemColumnCount(const BetMemo& m) {
  return kFixedColumns + (m.RightColumn == kPmemAllRight ? kAllRightShown : 1);
}

// The two extra rows are the header and the add row: three tickets make five rows, with the add
// row at 4.
int PmemRowCount(const BetMemo& m) { return static_cast<int>(m.Tickets.size()) + 2; }

// With all items shown, column 7 is item 2. Otherwise column 5 holds the one chosen item, whatever
// its number.
int PmemRightItemOfColumn(const BetMemo& m, int col) {
  if (col < kFixedColumns) return -1;
  return m.RightColumn == kPmemAllRight ? col - kFixedColumns : m.RightColumn;
}

std::string PmemHeaderText(const BetMemo& m, int col) {
  const int item = PmemRightItemOfColumn(m, col);
  const size_t i = item >= 0 ? static_cast<size_t>(kFixedColumns + item) : static_cast<size_t>(col);
  return i < kHeaders.size() ? detail::SjisFromU8(kHeaders[i]) : std::string();
}

std::string PmemRightItemTitle(int item) {
  const size_t i = static_cast<size_t>(kFixedColumns + item);
  // The test for a negative item is needed because -1 would land on index 4, the title of a fixed
  // column.
  return item >= 0 && i < kHeaders.size() ? detail::SjisFromU8(kHeaders[i]) : std::string();
}

int PmemColumnChars(int col) {
  static constexpr int kChars[kFixedColumns] = {5, 10, 2, 8, 8};
  return col < kFixedColumns ? kChars[col] : 8;
}

// The three lines match what PmemCellAt writes for a multi ticket under odds and amount; header
// and add row take one.
int PmemRowLines(const BetMemo& m, int row) {
  if (row < 1 || row > static_cast<int>(m.Tickets.size())) return 1;
  return IsMultiBetType(m.Tickets[static_cast<size_t>(row - 1)]->BetType) ? 3 : 1;
}

PmemCell PmemCellAt(const BetMemo& m, int row, int col) {
  PmemCell cell;
  if (row == 0) {
    cell.background = vga::kBlue;
    cell.lines.push_back(Line(PmemHeaderText(m, col), vga::kWhite));
    return cell;
  }
  // Row 0 is already handled. A negative row wraps to a huge index, so it falls into the add row
  // branch like any row past the tickets.
  const size_t index = static_cast<size_t>(row - 1);
  if (index >= m.Tickets.size()) {
    cell.background = GridBgColor(false);
    if (col == kPmemColArea) {
      cell.background = vga::kSilver;
      cell.lines.push_back(Line(StrFormat(" %3d", row)));
    } else if (col == kPmemColTicket) {
      cell.lines.push_back(Line(SJ(u8"買い目追加"), vga::kGray));
    }
    return cell;
  }
  const TFoData& fo = *m.Tickets[index];
  const bool multi = IsMultiBetType(fo.BetType);
  const bool struck = IsStruckOut(fo);
  cell.background = AreaColour(fo.Area);
  // EditRow is a ticket index, not a grid row, hence the comparison with index.
  const bool edited = m.InputMode >= 1 && m.InputMode <= 6 && m.EditRow == static_cast<int>(index);
  if (edited && col <= kPmemColAmount) cell.background = vga::kLime;
  switch (col) {
    case kPmemColArea: {
      std::string text =
          fo.Horse1 != 0 || edited ? std::string(1, AreaLetter(fo.Area)) : std::string(" ");
      // The first match wins: hit, then refunded, then the plain row number. Each branch sets its
      // own background, so neither the area colour nor the edit colour stays in this column.
      if ((fo.Flags & kFoHit) != 0) {
        text += SJ(u8" 的");
        cell.background = vga::kYellow;
      } else if ((fo.Flags & kFoRefunded) != 0) {
        // It reads as a refund only when money was placed and the result is in; otherwise the
        // ticket is shown as cancelled.
        const bool refund = fo.Amount > 0 && m.HasResult();
        text += refund ? SJ(u8" 返") : SJ(u8" 消");
        cell.background = refund ? 0x0080FF : vga::kLime;
      } else {
        text += StrFormat("%3d", row);
        cell.background = vga::kSilver;
      }
      // Comes last so that the filter mark's red covers whichever colour was set above.
      if ((fo.Flags & kFoFilter1) != 0) cell.background = vga::kRed;
      cell.lines.push_back(Line(text));
      return cell;
    }
    case kPmemColTicket: {
      const std::string text =
          multi ? MultiTicketText(2, fo.BetType, fo.MultiSpec, fo.Points, fo.Amount)
                : ShortTicketText(fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3);
      cell.lines.push_back(Line(text, (fo.Flags & kFoDuplicate) != 0 ? vga::kRed : vga::kBlack));
      if ((fo.BetType == kFoTrifectaAxis1 || fo.BetType == kFoTrifectaAxis12) &&
          MultiFlag(fo.MultiSpec)) {
        cell.lines.push_back(Line(SJ(u8"・マルチ")));
      }
      return cell;
    }
    case kPmemColMark:
      if (!TrimBlanks(fo.Mark).empty()) cell.lines.push_back(Line(fo.Mark, vga::kMaroon));
      return cell;
    case kPmemColOdds:
      if (multi) {
        const int n = static_cast<int>(MultiTriples(fo.BetType, fo.MultiSpec).size());
        cell.lines.push_back(Line(SJ(u8"計") + StrFormat("%4d", n) + SJ(u8"点")));
        cell.lines.push_back(Line(SJ(u8"合成ｵｯｽﾞ")));
        cell.lines.push_back(Line(StrFormat("%7.1f", fo.Odds10 / 10.0), vga::kGreen, true));
      } else if (fo.Odds10 > 0) {
        std::string text = StrFormat("%8.1f", fo.Odds10 / 10.0);
        if (fo.BetType == kFoPlace || fo.BetType == kFoWide) {
          const std::string_view trimmed = TrimBlanks(text);
          // The prefix takes two bytes, so two leading blanks are dropped to stay at eight: 12.5
          // becomes the prefix and "  12.5". A number over six characters, such as 12345.6, is
          // kept whole, because cutting it would lose its first digit.
          text = SJ(u8"下") + (trimmed.size() > 6 ? std::string(trimmed) : text.substr(2, 6));
        }
        cell.lines.push_back(Line(text, vga::kGreen));
      }
      return cell;
    case kPmemColAmount:
      if (fo.Amount > 0) {
        const Color font = struck ? vga::kSilver : vga::kBlue;
        if (multi) {
          const int n = static_cast<int>(MultiTriples(fo.BetType, fo.MultiSpec).size());
          const int voids = CountVoidCombinations(m.Memo, fo);
          cell.lines.push_back(Line(RightAlign("@" + std::to_string(fo.Amount * 100), 8), font));
          cell.lines.push_back(Line(SJ(u8"合計金額"), vga::kGray));
          // Void combinations are not charged: 24 combinations with 2 void at Amount 3 give 22 * 3
          // * 100 = 6600. The unit price line above stays at @300.
          cell.lines.push_back(Line(
              StrFormat("%7lld", static_cast<long long>(n - voids) * fo.Amount * 100), font, true));
        } else {
          cell.lines.push_back(Line(StrFormat("%8d", fo.Amount * 100), font));
        }
      }
      return cell;
    default:
      RightItem(m, fo, PmemRightItemOfColumn(m, col), cell);
      return cell;
  }
}

}  // namespace zelq
