// The text forms of a simulation's tickets: one ticket in the list, fixed
// width and CSV forms, and the tickets of a race with their composite odds.
#include <cmath>

#include "bets/fo_data.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/simulation/simx_run.h"

namespace zelq {
namespace {

// The odds kinds each FoType leaves out of a load (a set bit leaves one out).
constexpr uint8_t kOddsMaskOfKind[8] = {252, 251, 126, 254, 254, 247, 239, 223};

// FormatSimxTicket looks up only the win and place entries here. It builds the bracket text
// itself, and the other kinds carry no prefix.
const char8_t* const kKindTexts[8] = {u8"単", u8"複", u8"枠", u8"", u8"", u8"", u8"", u8""};

std::string Num(int v, bool wide) { return wide ? StrFormat("%2d", v) : StrFormat("%d", v); }

}  // namespace

// Odds are in tenths and stay 0 when no odds are loaded or the ticket has no first number.
// `oddsOut` receives that 0 too, so a caller can tell "no odds" from a price.
std::string FormatSimxTicket(const TSimxTicket& t, int form, const TOddsData& odds,
                             const std::array<int, 19>* popularity, int32_t* oddsOut) {
  const int a = t.Uma1, b = t.Uma2, c = t.Uma3;
  int32_t o = 0;
  if (odds.OddsFlags != 0 && a != 0) o = SimxTicketOdds(t, odds);
  if (oddsOut != nullptr) *oddsOut = o;
  if (form == kSimxTicketCsv) {
    // The text ends in a comma before the odds, so a ticket without odds still has its last field,
    // left empty. Kind 6 with 3, 5, 7 and odds 123 gives "6,3,5,7,0,12.3".
    std::string text = StrFormat("%1d,%1d,%1d,%1d,0,", t.Kind, a, b, c);
    if (o > 0) text += StrFormat("%3.1f", o / 10.0);
    return text;
  }
  const bool wide = form == kSimxTicketFixed;
  const std::string arrow = SJ(u8"→");
  std::string body;
  switch (t.Kind) {
    case kFoWin:
    case kFoPlace:
      body = detail::SjisFromU8(kKindTexts[t.Kind]) + Num(a, wide);
      break;
    case kFoBracket:
      body = SJ(u8"枠") + StrFormat("%1d-%1d", a, b);
      break;
    case kFoQuinella:
      body = Num(a, wide) + "-" + Num(b, wide);
      break;
    case kFoWide:
      body = Num(a, wide) + "=" + Num(b, wide);
      break;
    case kFoExacta:
      body = Num(a, wide) + arrow + Num(b, wide);
      break;
    case kFoTrio:
      body = Num(a, wide) + "-" + Num(b, wide) + "-" + Num(c, wide);
      break;
    default:
      body = Num(a, wide) + arrow + Num(b, wide) + arrow + Num(c, wide);
      break;
  }
  // "●" takes two bytes in Shift-JIS, so the fixed form puts two spaces before an unpaid ticket to
  // keep the columns in line.
  std::string text = t.Pay > 0 ? SJ(u8"●") + body : (wide ? "  " : "") + body;
  // Kind 2 holds bracket numbers, while `popularity` is indexed by horse number, so it gets no
  // popularity text.
  if (wide && popularity != nullptr && t.Kind != 2) {
    // Numbers outside 1..18 show as 0 instead of indexing past the 19 entries.
    auto p = [&](int h) { return h >= 1 && h <= 18 ? (*popularity)[static_cast<size_t>(h)] : 0; };
    switch (t.Kind) {
      case kFoWin:
      case kFoPlace:
        text += StrFormat(" [%2d]", p(a));
        break;
      case kFoQuinella:
        text += StrFormat(" [%2d-%2d]", p(a), p(b));
        break;
      case kFoWide:
        text += StrFormat(" [%2d=%2d]", p(a), p(b));
        break;
      case kFoExacta:
        text += StrFormat(" [%2d", p(a)) + arrow + StrFormat("%2d]", p(b));
        break;
      case kFoTrio:
        text += StrFormat(" [%2d-%2d-%2d]", p(a), p(b), p(c));
        break;
      default:
        text += StrFormat(" [%2d", p(a)) + arrow + StrFormat("%2d", p(b)) + arrow +
                StrFormat("%2d]", p(c));
        break;
    }
  }
  if (o > 0) text += StrFormat("(%7.1f)", o / 10.0);
  return text;
}

// The first part is the trifecta payout over the trio payout, starred above 6, the number of
// orders three runners can finish in. Payouts of 1000 and 7000 give "( 7.0*)".
std::string SimxTrifectaDeveloperText(const TSimxData& row) {
  const int32_t trio = row.Pay[simx_pay::Trio];
  const int32_t trifecta = row.Pay[simx_pay::Trifecta];
  std::string text;
  if (trio > 0 && trifecta > 0) {
    text = StrFormat("(%4.1f", static_cast<double>(trifecta) / trio) +
           (6.0 * trio < trifecta ? "*)" : " )");
  }
  // The odds' unit cancels out of the estimate below. Odds 2, 4, 4 give 0.5 * (1.0 * 2) * 4 = 4
  // times the trio payout, so a trio of 1000 is estimated at 4000. Against a trifecta of 8000 the
  // ratio is 0.50, which is marked "☆". The guard keeps zero odds and a zero payout out of the
  // divisions.
  const double o1 = row.ChakuOdds[0], o2 = row.ChakuOdds[1], o3 = row.ChakuOdds[2];
  if (trifecta > 0 && o1 > 0 && o2 > 0 && o3 > 0) {
    // The trio payout over the chance, by the inverse win odds of the three
    // placed runners, that they finished in this order.
    const auto estimate = static_cast<int32_t>(
        std::lround(trio * (1 / o2 + 1 / o3) * ((1 / o1 + 1 / o2 + 1 / o3) * o1) * o2));
    const double ratio = static_cast<double>(estimate) / trifecta;
    text += StrFormat("%8d (%5.2f) ", estimate, ratio);
    text += ratio < 0.5   ? SJ(u8"★")
            : ratio < 0.7 ? SJ(u8"☆")
            : ratio < 0.8 ? SJ(u8"△")
            : ratio >= 2  ? SJ(u8"×")
                          : SJ(u8"　");
  }
  return text;
}

std::string SimxAllTicketsText(int foStyle) {
  const char8_t* kind = foStyle == kSimxAllExacta ? u8"(馬単"
                        : foStyle == kSimxAllTrio ? u8"(３連複"
                                                  : u8"(３連単";
  return detail::SjisFromU8(kind) + SJ(u8"・全点)");
}

std::string SimxRun::RaceTicketText(TSimxData& row, int mode, std::string_view suffix,
                                    std::string_view prefix, bool loadOdds) {
  std::string text;
  // A first ticket without a first number counts as no tickets. The empty test must come first, as
  // it protects the index.
  const bool noStored = row.Tickets.empty() || row.Tickets[0].Uma1 == 0;
  // A paid race of an all-combination style without stored tickets gets a summary in place of a
  // ticket list. It returns before odds are loaded, so `GouseiOdds` is left as it was.
  if (IsAllCombinationStyle(Bet.FoStyle) && noStored && row.HitPay > 0) {
    if (mode == 2) return text;
    if (Bet.FoStyle == kSimxAllTrifecta && Shared().DeveloperMode)
      return SimxTrifectaDeveloperText(row);
    return SimxAllTicketsText(Bet.FoStyle);
  }
  if (row.Tickets.empty()) return text;
  TOddsData odds;
  if (loadOdds) {
    // A bet type outside the table masks nothing, so no odds kind is left out of the load.
    odds.OddsMask = Bet.FoType < 8 ? kOddsMaskOfKind[Bet.FoType] : 0;
    odds.RunnerCount = row.Tosu;
    sources_->LoadOdds(row.RaceKey(), row.Month + row.Day,
                       RaceAttributes{row.RaceKind, row.Grade, row.RaceClass}, row.Tosu, odds);
  }
  for (size_t i = 0; i < row.Tickets.size() && i < static_cast<size_t>(MaxSimxTickets); ++i) {
    const TSimxTicket& t = row.Tickets[i];
    switch (mode) {
      case kSimxTicketList:
        text += FormatSimxTicket(t, kSimxTicketList, odds, nullptr, nullptr) + " ";
        break;
      case kSimxTicketFixed:
        text += FormatSimxTicket(t, kSimxTicketFixed, odds, nullptr, nullptr) + "\r\n";
        break;
      case kSimxTicketCsv:
        text += std::string(prefix) + FormatSimxTicket(t, kSimxTicketCsv, odds, nullptr, nullptr) +
                std::string(suffix) + "\r\n";
        break;
      default:
        break;
    }
  }
  // The row itself is updated, but only by a positive result, so a failed calculation keeps the
  // composite odds it already had. They are in hundredths: 345 prints as 3.45.
  if (const int32_t g = SimxGouseiOdds(row, odds); g > 0) row.GouseiOdds = g;
  if ((mode == 0 || mode == 1) && loadOdds && row.GouseiOdds > 0) {
    text += SJ(u8"合成オッズ ( ") + StrFormat("%4.2f", row.GouseiOdds / 100.0) + " )\r\n";
  }
  if ((mode == 0 || mode == 1) && row.HitPay > 0)
    text += SJ(u8"的中 [ ") + StrFormat("%1d", row.HitPay) + SJ(u8" 円]");
  return text;
}

}  // namespace zelq
