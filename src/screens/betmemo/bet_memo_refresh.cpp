// The computations behind every refresh of the bet memo: ticket odds,
// duplicates, the horses' popularity, the combinations the user holds and
// the composite odds of the areas.

#include <algorithm>
#include <vector>

#include "bets/judgement.h"
#include "bets/multi_tickets.h"
#include "foundation/blank_text.h"
#include "foundation/str_format.h"
#include "screens/betmemo/bet_memo.h"

namespace zelq {

// The order matters: FillTicketOdds sets the odds and the refund flags that ComputeAreaRates reads
// at the end.
void BetMemo::RefreshTickets() {
  FillTicketOdds();
  MarkDuplicateTickets();
  TallyFoList(Memo, Tickets);
  ComputeAreaRates();
}

void BetMemo::FillTicketOdds() {
  const TOddsData& odds = *odds_;
  for (auto& p : Tickets) {
    TFoData& fo = *p;
    if (fo.Horse1 == 0) continue;
    // Odds already on a ticket survive unless OverwriteOdds is set; a ticket without odds is
    // filled either way. When nothing is found, the old value stays.
    const bool replace = OverwriteOdds || fo.Odds10 == 0;
    if (IsMultiBetType(fo.BetType)) {
      if (!replace) continue;
      // The lookup works on a copy, so Odds10 is the one field of the real ticket that can change.
      TFoData copy = fo;
      if (MultiTicketOdds(copy, odds) > 0 && copy.Odds10 > 0) fo.Odds10 = copy.Odds10;
      continue;
    }
    int32_t found = 0;
    if (fo.BetType == kFoWin && fo.Horse1 <= kFoMaxHorse) {
      // Win odds stored in the memo take precedence over the loaded odds. The memo's array starts
      // at horse 1, TanOdds is indexed by the horse number itself.
      found = Memo.Odds10[fo.Horse1 - 1];
      if (found == 0) found = odds.TanOdds[fo.Horse1];
    } else {
      found = SingleTicketOdds(odds, fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3);
    }
    if (found > 0 && replace) fo.Odds10 = found;
  }
  // A cancelled race marks every ticket as refunded, blank rows included, which takes them out of
  // stakes and composite odds.
  if (Memo.Cancelled == 1) {
    for (auto& p : Tickets) p->Flags |= kFoRefunded;
  }
}

// Clears the old marks first, then compares each ticket with all others, so both copies of a pair
// are flagged rather than just the later one. Blanks around MultiSpec don't count as a difference.
void BetMemo::MarkDuplicateTickets() {
  for (auto& p : Tickets) p->Flags &= static_cast<uint8_t>(~kFoDuplicate);
  for (size_t i = 0; i < Tickets.size(); ++i) {
    TFoData& a = *Tickets[i];
    if (a.Horse1 == 0) continue;
    for (size_t j = 0; j < Tickets.size(); ++j) {
      const TFoData& b = *Tickets[j];
      if (i == j || b.Horse1 == 0) continue;
      if (a.BetType == b.BetType && a.Horse1 == b.Horse1 && a.Horse2 == b.Horse2 &&
          a.Horse3 == b.Horse3 && TrimBlanks(a.MultiSpec) == TrimBlanks(b.MultiSpec)) {
        a.Flags |= kFoDuplicate;
        break;
      }
    }
  }
}

void BetMemo::RankPopularity() {
  TOddsData& odds = *odds_;
  const int runners =
      std::min<int>(Memo.RunnerCount != 0 ? Memo.RunnerCount : OpenRunners, kFoMaxHorse);
  std::vector<std::string> keys;
  for (int h = 1; h <= runners; ++h) {
    int32_t win = Memo.Odds10[static_cast<size_t>(h - 1)];
    if (win == 0) win = odds.TanOdds[static_cast<size_t>(h)];
    if (win == 0) continue;
    // Fixed-width fields make text order equal number order: win odds, then low place odds as
    // tie-break, then the horse number. Win 35, place 15 and horse 7 give "0000035  1.5 7", and
    // the last two characters return the horse.
    keys.push_back(
        StrFormat("%7.7d%5.1f%2d", win, odds.FukuOddsLow[static_cast<size_t>(h)] / 10.0, h));
  }
  std::sort(keys.begin(), keys.end());
  for (int h = 1; h <= runners; ++h) odds.TanNinki[static_cast<size_t>(h)] = 0;
  // With four or more runners lacking win odds, no ranks are given and the zeros just written
  // remain. Of 12 runners, 8 with odds are too few and 9 are enough.
  if (static_cast<int>(keys.size()) <= runners - 4) return;
  for (size_t i = 0; i < keys.size(); ++i) {
    const int h = std::stoi(keys[i].substr(keys[i].size() - 2));
    odds.TanNinki[static_cast<size_t>(h)] = static_cast<uint8_t>(i + 1);
  }
}

// Returns 1 as soon as a live ticket with an amount matches, 2 if the matches found are all
// without effect, and 0 if none matches. A dead match therefore doesn't end the search.
int BetMemo::HeldCombinationState(int betType, int h1, int h2, int h3) const {
  const std::string code = StrFormat("%2.2d%2.2d%2.2d%2.2d", betType, h1, h2, h3);
  const bool triple = betType == kFoTrio || betType == kFoTrifecta;
  const bool single = betType == kFoWin || betType == kFoPlace;
  bool dead = false;
  std::vector<std::string> lines;
  for (const auto& p : Tickets) {
    const TFoData& fo = *p;
    if (fo.Horse1 == 0) continue;
    bool match = false;
    if (fo.BetType == betType) {
      match = fo.Horse1 == h1 && (single || fo.Horse2 == h2) && (!triple || fo.Horse3 == h3);
    } else if (triple && IsMultiBetType(fo.BetType) && (fo.BetType / 10 - 1) == betType) {
      ListMultiCombinations(fo, &lines);
      match = std::find(lines.begin(), lines.end(), code) != lines.end();
    }
    if (!match) continue;
    if (fo.Amount > 0 && !IsStruckOut(fo) && (fo.Flags & kFoRefunded) == 0) return 1;
    dead = true;
  }
  return dead ? 2 : 0;
}

void BetMemo::ComputeAreaRates() {
  // S of areas A-L, then M (row-marked) and Z (all).
  std::array<double, 14> s{};
  for (const auto& p : Tickets) {
    const TFoData& fo = *p;
    if (fo.Horse1 == 0 || IsStruckOut(fo) || (fo.Flags & kFoRefunded) != 0) continue;
    // Sums the reciprocals of the odds. Two tickets at 5.0 add 0.2 each, and rate(0.4) gives 250,
    // meaning 2.50 times. Tickets without odds add nothing.
    const double inv = fo.Odds10 > 0 ? 10.0 / fo.Odds10 : 0.0;
    if (fo.Area < 12) s[fo.Area] += inv;
    if ((fo.Flags & kFoFilter1) != 0) s[12] += inv;
    s[13] += inv;
  }
  const auto rate = [](double sum) { return sum != 0 ? 100.0 / sum : 0.0; };
  for (size_t a = 0; a < 12; ++a) Memo.CompositeOdds[a] = rate(s[a]);
  Memo.CompositeOddsFilter1 = rate(s[12]);
  Memo.CompositeOddsAll = rate(s[13]);
  // Takes the share spent on area B off the return before dividing by A's sum. With s[0] 0.2 and
  // s[1] 0.25 this is 0.75 / 0.2 * 100 = 375. If B uses up the whole return or A is empty, the
  // result is 0.
  Memo.CompositeOddsANetB = (1 - s[1] > 0 && s[0] != 0) ? (1 - s[1]) / s[0] * 100.0 : 0.0;
  Memo.CompositeOddsAB = rate(s[0] + s[1]);
  Memo.CompositeOddsABC = rate(s[0] + s[1] + s[2]);
}

}  // namespace zelq
