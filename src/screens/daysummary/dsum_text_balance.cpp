// The balance lists of the day summary's formatted text: "本日収支一覧" with
// the running total (kind 5) and "本日収支一覧2" with the largest payout and
// the bet types hit (kind 40).
#include "bets/bet_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_cells.h"
#include "screens/daysummary/dsum_settings.h"
#include "screens/daysummary/dsum_text_output.h"
#include "screens/daysummary/dsum_text_parts.h"

namespace zelq::dsum_text {
namespace {

// The recovery rate in per cent: the return in yen over the stake in units
// of 100 yen.
std::string DsumBalanceRate(long long returnYen, long long stakeUnits) {
  // A yen amount divided by units of 100 yen is already a percentage, so there is no factor of
  // 100: 1500 yen back on 10 units (1000 yen) gives 150.0%. The text takes 8 bytes up to 99999.9.
  // The divisor must not be 0; both callers test the stake first.
  return StrFormat("%7.1f%%", static_cast<double>(returnYen) / static_cast<double>(stakeUnits));
}

std::string DsumBalanceFileName(const std::string& name) {
  const size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

void WriteBalanceList(DaySummary& d, std::string& out, int kind) {
  // Grouped digits widen each of the four money columns by the two blanks of `g`, which is why the
  // rule grows by 8, from 92 to 100.
  const bool grouped = d.IsOn(dsum_flag::kDiv3Keta);
  const std::string g = grouped ? "  " : "";
  const int width = grouped ? 100 : 92;
  auto money = [grouped](long long yen) { return DsumAmount(yen, 8, grouped); };
  // The blank cells match the filled ones byte for byte: 8 for the amount plus 3 for "円 " make 11,
  // and the last cell, without the closing blank, has 10.
  const std::string empty = SJ(u8"        　 ") + g;       // a stake or return cell
  const std::string emptyLast = SJ(u8"       　 ") + g;    // the last cell
  const std::string yen = SJ(u8"円 ");

  std::string header = SJ(u8" 件数    購入計") + g + SJ(u8"     払戻計") + g + SJ(u8"     収  支") + g + SJ(u8"   回収率   ");
  header += kind == dsum_text_kind::kBalance ? SJ(u8"  累  計") + g : SJ(u8"最高配当") + g + SJ(u8"    的  中");
  std::string extra;
  if (!d.TempBalanceFile.empty()) extra = "  [" + DsumBalanceFileName(d.TempBalanceFile) + "]";
  TitleBlock(out, d, SJ(u8"収支一覧"), extra, false, header, width);

  const int count = d.RowCount();
  bool written = false;
  for (int n = 0; n < count; ++n) {
    const TDsumData& e = d.EntryList[static_cast<size_t>(d.DisplayList[static_cast<size_t>(n)])];
    if (e.TicketCount > 0) {
      written = true;
      // Stake counts units of 100 yen and Return units of 10 yen: Stake 12 is 1200 yen, Return 345
      // is 3450 yen.
      const long long stakeYen = e.Stake * 100, returnYen = e.Return * 10;
      const bool staked = e.Stake >= 1;
      std::string line = RacePrefix(e, false) + StrFormat("%4d ", e.TicketCount);
      line += staked ? money(stakeYen) + yen : empty;
      // Without a stake the cell stays blank, even for a settled race. An unsettled race shows a
      // note of the same 11 bytes, and its line ends there.
      if (!staked) line += empty;
      else if (e.HasResult()) line += money(returnYen) + yen;
      else line += SJ(u8" (未確定)  ") + g;
      if (e.HasResult()) {
        line += staked ? money(returnYen - stakeYen) + yen : empty;
        // Nine blanks stand for the 8 bytes of the rate and the blank after it.
        line += staked ? DsumBalanceRate(returnYen, e.Stake) + " " : std::string(9, ' ');
        if (kind == dsum_text_kind::kBalance) {
          // `n` counts from 0, whereas the row passed on counts from 1.
          line += staked ? money(d.CumulativeBalance(n + 1)) + SJ(u8"円") : emptyLast;
        } else {
          line += e.Return < 1 ? emptyLast
                               : money(static_cast<long long>(e.MaxPayout) * 10) + SJ(u8"円") + " " +
                                     BetTypeSetText(e.HitTypes, 3);
        }
      }
      Line(out, line);
    }
    // A rule between two racecourses when the races are in place order.
    if (n >= 2 && n < count - 2 && written && d.SortKind == 0) {
      // `n < count - 2` also keeps `n + 1` inside the list. The neighbour is the next displayed
      // race, with or without tickets, so the rule falls where the racecourse changes on screen.
      const TDsumData& next = d.EntryList[static_cast<size_t>(d.DisplayList[static_cast<size_t>(n + 1)])];
      if (next.PlaceCode != e.PlaceCode) Line(out, Rule(width));
    }
  }

  Line(out, Rule(width));
  const DsumTotals& t = d.Totals;
  // Both total lines use the same return total and differ in tickets and stakes. A ReturnTotal of
  // 500 against 40 units prints 5000 yen, 4000 yen, a balance of 1000 and 125.0%; with no stake
  // the rate is left out, which avoids a division by zero.
  auto total = [&](const char8_t* label, long long tickets, long long stakeUnits) {
    const long long stakeYen = stakeUnits * 100, returnYen = t.ReturnTotal * 10;
    std::string line = detail::SjisFromU8(label) + StrFormat("%4lld ", tickets) + money(stakeYen) + yen + money(returnYen) + yen +
                       money(returnYen - stakeYen) + yen;
    if (stakeUnits > 0) line += DsumBalanceRate(returnYen, stakeUnits);
    Line(out, line);
  };
  total(u8"　　    確定計　　    ", t.TicketsSettled, t.StakeSettled);
  total(u8"　　    収支計　　    ", t.TicketsAll, t.StakeAll);
  ClosingBlock(out, width);
}

}  // namespace zelq::dsum_text
