// The combination list's rows.

#include "bets/entry/combo_list.h"

#include "bets/judgement.h"
#include "bets/multi_tickets.h"
#include "foundation/blank_text.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_record.h"

namespace zelq {

namespace {

// Takes the unexpanded tickets in out->tickets and fills the other fields from them. Expansion has
// to come first, because hits is sized and indexed by the expanded list.
void FinishComboList(const TOddsData& odds, ComboList* out) {
  ExpandMultiFo(out->tickets);
  TFoList& list = out->tickets;
  out->duplicates = 0;
  double sum = 0;
  out->hits.assign(list.size(), false);
  for (size_t i = 0; i < list.size(); ++i) {
    TFoData& fo = *list[i];
    // A row without a first horse gets no odds, hit or duplicate mark, yet still counts in the
    // number of tickets shown.
    if (fo.Horse1 == 0) continue;
    fo.Flags &= static_cast<uint8_t>(~kFoDuplicate);
    for (size_t j = 0; j < list.size(); ++j) {
      const TFoData& other = *list[j];
      // Each ticket is compared with the whole list, not just the rows before it, so both copies
      // of a pair are marked. The count line therefore halves the number: 2 marked tickets show as
      // 1 組.
      if (j != i && other.BetType == fo.BetType && other.Horse1 == fo.Horse1 &&
          other.Horse2 == fo.Horse2 && other.Horse3 == fo.Horse3 &&
          TrimBlanks(other.MultiSpec) == TrimBlanks(fo.MultiSpec)) {
        fo.Flags |= kFoDuplicate;
        break;
      }
    }
    if ((fo.Flags & kFoDuplicate) != 0) ++out->duplicates;
    fo.Odds10 = fo.BetType <= kFoTrifecta
                    ? SingleTicketOdds(odds, fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3)
                    : 0;
    // Odds10 holds tenths, so 10.0 / Odds10 is the reciprocal of the odds. Odds of 4.0 and 6.0 (40
    // and 60) add 0.25 and 0.1667, and the composite becomes 1 / 0.4167 = 2.40. Tickets without
    // odds add nothing.
    if (fo.Odds10 >= 1) sum += 10.0 / fo.Odds10;
    int64_t payout = 0;
    out->hits[i] = HitTestOdds(odds, fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3, {}, &payout);
  }
  out->composite = sum > 0 ? 1.0 / sum : 0;
  const int n = static_cast<int>(list.size());
  out->countText = out->duplicates > 0 ? StrFormat(SJ(u8"点数 : %1d 点 (重複 %1d 組)").c_str(), n,
                                                   out->duplicates / 2)
                                       : StrFormat(SJ(u8"点数 : %1d 点").c_str(), n);
  out->oddsText = StrFormat(SJ(u8"合成オッズ : %4.2f").c_str(), out->composite);
}

}  // namespace

// Works on a copy, so expansion leaves the caller's ticket as it was.
void ListTicketCombinations(const TFoData& fo, const TOddsData& odds, ComboList* out) {
  ClearFoList(out->tickets);
  TFoData& copy = AddFo(out->tickets);
  copy.BetType = fo.BetType;
  copy.Horse1 = fo.Horse1;
  copy.Horse2 = fo.Horse2;
  copy.Horse3 = fo.Horse3;
  copy.MultiSpec = fo.MultiSpec;
  copy.Points = fo.Points;
  FinishComboList(odds, out);
}

void ListLineCombinations(const std::vector<std::string>& lines, const TOddsData& odds,
                          ComboList* out) {
  ClearFoList(out->tickets);
  for (const std::string& line : lines) {
    if (line.size() <= 3) continue;
    auto number = [&](size_t at) {
      // A field past the end of the line reads as 0: "0105" gives type 1, horse 5 and no second or
      // third horse.
      return at + 2 <= line.size() ? StrToIntZ(line.substr(at, 2)) : 0;
    };
    const int type = number(0);
    if (type > 7) {
      TFoData& fo = AddFo(out->tickets);
      fo.BetType = static_cast<uint8_t>(type);
      fo.MultiSpec = line.substr(2);
      fo.Horse1 = 1;  // a multi ticket holds its horses in its spec
      fo.Points = CountMultiCombinations(line);
      continue;
    }
    const int h1 = number(2), h2 = number(4), h3 = number(6);
    // Types 0 and 1 need one horse, 2 to 5 two, 6 and 7 three, so "060102" is skipped for want of
    // its third horse.
    if (h1 < 1 || (type > 1 && h2 < 1) || (type > 5 && h3 < 1)) continue;
    TFoData& fo = AddFo(out->tickets);
    fo.BetType = static_cast<uint8_t>(type);
    fo.Horse1 = static_cast<uint8_t>(h1);
    fo.Horse2 = static_cast<uint8_t>(h2);
    fo.Horse3 = static_cast<uint8_t>(h3);
  }
  FinishComboList(odds, out);
}

}  // namespace zelq
