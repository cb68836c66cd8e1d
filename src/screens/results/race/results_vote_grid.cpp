// The vote grid's cells by tab: headers, runner columns, matrices,
// triangles and popularity lists.
#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_texts.h"
#include "intake/votes/hyosu_estimate.h"
#include "screens/results/race/results_vote_cells.h"
#include "screens/results/race/results_vote_items.h"
#include "screens/results/race/results_vote_layout.h"
#include "store/ck_colors.h"

namespace zelq {
namespace {

// Draws one cell of the vote grid at a time. VoteGridCell picks the painter from the view's tab
// and the column: header, runner row, bracket matrix, folded triangle, runner matrix or popularity
// list. Each painter turns the column and row into horses or a combination, leaves the cell blank
// when there is none, and passes value cells through the pool renderers and VoteGridApply. Winning
// combinations are coloured from the race data. Tabs and columns are tested by plain number as
// well as by name, so both must change together.
constexpr Color kVoteGridStrongRed = 0x2020FF;  // #FF2020

// Tab 0's column titles; tabs 1 and 7 show the first six.
constexpr const char8_t* kVoteTanFukuTitles[21] = {
    u8"着",      u8"枠",       u8"馬",       u8" 馬名",    u8"性齢",   u8"　騎手",  u8"人",
    u8"単ｵｯｽﾞ",  u8"単勝票数", u8"単ｼｪｱ",    u8"複",       u8" 複勝オッズ", u8"複勝票数", u8"複ｼｪｱ",
    u8" 単複比", u8"連絡ｼｪｱ",  u8"ﾜｲﾄﾞ絡ｼ",  u8"馬単絡ｼ",  u8"馬単頭ｼ", u8"馬単2着", u8"3連複絡"};

// The runner columns, by their places in the titles above.
// clang-format off
enum VoteTanFukuColumn : int {
  // Some tests further down use the bare values 8, 9, 18 and 19, and RunnerComboShareText is
  // handed the column number, so these values cannot be shuffled freely.
  kVoteColChaku = 0, kVoteColWaku = 1, kVoteColUmaban = 2, kVoteColHorseName = 3, kVoteColSexAge = 4,
  kVoteColJockey = 5, kVoteColNinki = 6, kVoteColTanOdds = 7, kVoteColTanVotes = 8, kVoteColTanShare = 9,
  kVoteColFukuNinki = 10, kVoteColFukuOdds = 11, kVoteColFukuVotes = 12, kVoteColFukuShare = 13,
  kVoteColTanFukuRatio = 14, kVoteColUmarenShare = 15, kVoteColWideShare = 16, kVoteColUmatanShare = 17,
  kVoteColUmatanFirst = 18, kVoteColUmatanSecond = 19, kVoteColSanrenpukuShare = 20,
};
// clang-format on

void VoteGridApply(CellPaint& p, const VoteText& t) {
  p.text = t.text;
  // A background of 0 means none was given, and the grid or highlight colour set earlier stays.
  // The text colour has no such value and is replaced every time.
  if (t.back != 0) p.style.back = t.back;
  p.style.text = t.font;
}

void VoteGridHeader(const ResultVotes& v, int tab, int col, CellPaint& p) {
  CellStyle& s = p.style;
  const auto lime = [&](std::string text) {
    p.text = std::move(text);
    s.back = vga::kLime;
  };
  switch (tab) {
    case kVoteTabTanFuku:
      p.text = detail::SjisFromU8(kVoteTanFukuTitles[col]);
      s.back = vga::kSilver;
      break;
    case kVoteTabWakuren:
    case kVoteTabWakurenPop:
      // From column 6 on the header is silver without a title.
      if (col < 6) p.text = detail::SjisFromU8(kVoteTanFukuTitles[col]);
      s.back = vga::kSilver;
      break;
    case kVoteTabUmaren:
    case kVoteTabWide:
      // Two grid columns make one pair column, with the value in the odd one: columns 1 and 3 are
      // headed 1 and 2. The even label columns get no heading.
      if (col % 2 == 1) lime(std::string(" ") + ZenkakuNum2(col / 2 + 1) + SJ(u8"番"));
      break;
    case kVoteTabUmatan:
    case kVoteTabSanrentan:
      // Column 0 holds the row numbers and has no heading.
      if (col >= 1) lime(std::string(" ") + ZenkakuNum2(col) + SJ(u8"↓"));
      break;
    case kVoteTabSanrenpuku:
      if (col % 2 == 1) {
        const int partner = col / 2 + 1;
        // Partners are numbered without the chosen runner. With runner 3 chosen, column 5 is
        // partner 3, which is horse 4.
        lime(std::string(" ") + ZenkakuNum2(partner >= v.selected ? partner + 1 : partner) + SJ(u8"番"));
      }
      break;
    case kVoteTabUmarenPop:
    case kVoteTabWidePop: {
      s.back = vga::kSilver;
      const int at = col % 4;
      // Both tabs show the two pools side by side in blocks of four columns, and each puts its own
      // pool first: tab 8 quinella then wide, tab 9 the reverse.
      const bool quinellaFirst = tab == 8;
      if (at == 0) p.text = SJ(u8"順");
      if (at == 1) p.text = SJ(u8"目");
      if (at >= 2) p.text = (at == 2) == quinellaFirst ? SJ(u8"  馬連") : SJ(u8" ワイド");
      if (at == 0 || at == 2) {
        s.back = vga::kGray;
        s.text = vga::kWhite;
      }
      break;
    }
    case kVoteTabUmatanPop:
    case kVoteTabSanrenpukuPop:
    case kVoteTabSanrentanPop: {
      static const char8_t* const kTitles[3][3] = {{u8" 順", u8" 馬単", u8" オッズ"},
                                                   {u8" 順", u8" ３連複", u8"  オッズ"},
                                                   {u8"  順", u8" ３連単", u8"  オッズ"}};
      // The three tabs must stay consecutive from 10, since the tab number picks the title row.
      p.text = detail::SjisFromU8(kTitles[tab - 10][col % 3]);
      s.back = vga::kSilver;
      break;
    }
    default:
      // What remains is the place-combination matrix, tab 13.
      if (col >= 1) lime(SJ(u8"相手") + ZenkakuNum2(col));
      break;
  }
}

// Columns 0..20 of a runner row (tab 0; tabs 1 and 7 use 0..5).
void VoteGridRunner(const ResultVotes& v, const S_SD& sd, const VoteCellContext& ctx, int horse, int row,
                    int col, CellPaint& p) {
  const SU_SD& r = sd.Runners[static_cast<size_t>(horse - 1)];
  const HyosuRecord& rec = v.rec;
  CellStyle& s = p.style;
  std::string& t = p.text;
  // Highlights the horse the window was opened for, if the shown race is the one in the key. The
  // length test comes before the key is cut up. Columns that set their own background afterwards,
  // such as a coloured bracket number, replace the yellow.
  if (col >= 1 && col <= 4 && ctx.requestedKey.size() >= 10 &&
      PartText(ctx.requestedKey, race_key::NichijiRace) ==
          std::string(1, sd.NichiChar) + sd.RaceNo &&
      StrToIntZ(PartText(ctx.requestedKey, race_key::Umaban)) == horse) {
    s.back = vga::kYellow;
  }
  // The vote slots and the refund flags have separate limits, so each is checked before its array
  // is indexed. A horse beyond the vote slots counts as having no votes and its vote cells stay
  // blank.
  const bool voteSlot = horse <= kHyosuHorseSlots;
  const bool refunded = horse <= kMaxOddsHorses && rec.RunnerRefund[static_cast<size_t>(horse)] != 0;
  const int64_t tan = voteSlot ? rec.Tan[static_cast<size_t>(horse)] : 0;
  const int64_t fuku = voteSlot ? rec.Fuku[static_cast<size_t>(horse)] : 0;
  const int64_t tanNet = rec.Net(kVoteWin), fukuNet = rec.Net(kVotePlace);
  switch (col) {
    case kVoteColChaku:
      // The order decides which state shows: a refund hides every other one, and code 7 comes
      // before the ordinary finish mark.
      if (r.RefundFlag != 0) {
        t = SJ(u8"返");
        s.back = vga::kRed;
        s.text = vga::kWhite;
      } else if (r.IjoCode == 7) {
        t = CircledNum(r.Chakujun);
        s.back = vga::kLime;
      } else {
        t = ChakuMark(r.Chakujun, r.IjoCode);
        if (r.IjoCode == 5) {
          s.back = vga::kLime;
        } else if (r.Nyusen >= 1 && r.Nyusen <= 5) {
          s.back = vga::kAqua;
        } else {
          s.back = vga::kBlue;
          s.text = vga::kWhite;
        }
      }
      break;
    case kVoteColWaku:
      t = ZenkakuNum2(r.Wakuban);
      if (ctx.wakuColours) {
        s.back = WakuColor(r.Wakuban);
        s.text = WakuFontColor(r.Wakuban);
      }
      break;
    case kVoteColUmaban: t = StrFormat("%2d", horse); break;
    case kVoteColHorseName: {
      std::string name(r.Horse.UXName.view());
      while (!name.empty() && name.back() == ' ') name.pop_back();
      // The mark goes in front only if it is a printing character; a blank or control value adds
      // nothing.
      t = (r.Horse.UXMark > ' ' ? std::string(1, r.Horse.UXMark) : std::string()) + name + r.NameRest;
      s.font = CellFont::kUiGothic;
      // Looks at the second byte of the finished text, mark included. A Shift_JIS trail byte is
      // 0x40 or above, so a match is a real half-width digit and not half of a wide character.
      s.text = t.size() >= 2 && t[1] >= '0' && t[1] <= '9' ? vga::kRed : vga::kMaroon;
      break;
    }
    case kVoteColSexAge:
      t = std::string(SexName(r.SexCode)) + std::to_string(UmaAgeAtYear(r.Horse.UXCode.view(), sd.Year2));
      s.text = SexFontColor(r.SexCode);
      break;
    case kVoteColJockey:
      t = StripSpacesIfOpt(r.Kisi.KCName.view(), 8);
      s.text = ShozokuColor(r.Kisi.KCArea);
      s.back = GetCKColor(r.Kisi.KCCode, 0, static_cast<int>(s.back));
      break;
    case kVoteColNinki:
      // Codes 1 to 3 show dashes in place of a popularity rank; Top3Color is still called with the
      // stored rank.
      t = r.IjoCode >= 1 && r.IjoCode <= 3 ? std::string("--") : StrFormat("%2d", r.Ninki);
      s.back = Top3Color(r.Ninki, s.back, 0);
      break;
    case kVoteColTanOdds: {
      s.text = vga::kMaroon;
      // With fewer than 2 votes no odds are worked out and the cell stays empty.
      if (tan < 2) break;
      const int x = CalcTanOddsByHyosu(rec, horse);
      t = FormatOdds6(x / 10.0);
      // The years compare as text, which works because both have four digits. Odds of 1.0 (10) are
      // marked from 2008 on; in earlier races they can still reach the comparison with the old
      // formula below.
      if (x == 10 && PartText(rec.RaceId, race_id::Year) > "2007") {
        s.back = kVoteGridStrongRed;
        s.text = vga::kBlack;
      } else if (ctx.shiftHeld && CalcTanOddsByHyosuOld(rec, horse) < x) {
        s.text = vga::kRed;
      }
      break;
    }
    case kVoteColTanVotes:
    case kVoteColFukuVotes: {
      const bool win = col == 8;
      const int64_t votes = win ? tan : fuku;
      if (votes < 1) break;
      // Sets the colour for the plain count; the amount and return-rate branches below replace it
      // where they apply.
      s.text = refunded ? vga::kFuchsia : vga::kGreen;
      if (v.mode == 4) {
        const HyosuMoney money = FormatHyosuMoney(votes);
        t = money.text + SJ(u8"円");
        // A refunded horse keeps its fuchsia even in the amount mode.
        if (!refunded) s.text = money.color;
      } else if (v.mode == 5 && win && tanNet > 1) {
        // Odds in tenths times the share of the pool: 25 (2.5) on 3200 of 10000 votes gives 25 x
        // 3200 / 10000 x 10 = 80.00%.
        t = StrFormat("%6.2f%%", CalcTanOddsByHyosu(rec, horse) * static_cast<double>(votes) / tanNet * 10.0);
        s.text = vga::kBlack;
      } else if (v.mode == 5 && !win && fukuNet > 1 && r.Chakujun >= 1 && r.Chakujun <= 3 && row <= 5 &&
                 sd.FukuPay[static_cast<size_t>(row - 1)] > 0) {
        // Uses the race's payout, not an estimate, and finds it by grid row instead of horse
        // number, so the first rows have to follow the order of the payouts. A horse that was not
        // placed, or a row without a payout, drops to the plain vote count even in this mode.
        t = StrFormat("%6.2f%%", static_cast<double>(votes) * sd.FukuPay[static_cast<size_t>(row - 1)] /
                                     static_cast<double>(fukuNet) * 10.0);
        s.text = vga::kBlack;
      } else {
        t = StrFormat("%8lld", static_cast<long long>(votes));
      }
      break;
    }
    case kVoteColTanShare:
    case kVoteColFukuShare: {
      const int64_t votes = col == 9 ? tan : fuku;
      const int64_t net = col == 9 ? tanNet : fukuNet;
      // A net pool below 2 is rejected before it can become the divisor.
      if (refunded || votes < 1 || net < 2) break;
      t = StrFormat("%5.1f%%", static_cast<double>(votes) * 100.0 / static_cast<double>(net));
      s.text = vga::kBlue;
      break;
    }
    case kVoteColFukuNinki: {
      const int rank = horse <= kMaxOddsHorses ? FukuNinkiByHyosu(rec, horse) : 0;
      if (rank > 0) t = StrFormat("%2d", rank);
      // The rank is narrowed to one byte only after it is known to be 1 to 3.
      if (rank >= 1 && rank <= 3) s.back = Top3Color(static_cast<uint8_t>(rank), s.back, 0);
      break;
    }
    case kVoteColFukuOdds: {
      s.text = vga::kMaroon;
      // Place odds need at least 2 votes and a horse within the odds tables.
      if (fuku < 2 || horse > kMaxOddsHorses) break;
      const int low = CalcFukuOddsLowByHyosu(rec, horse, 0), high = CalcFukuOddsHighByHyosu(rec, horse);
      t = FormatOdds6(low / 10.0) + "-" + FormatOdds6(high / 10.0);
      const bool more = rec.LoadedParts > kHyosuTanFukuWaku;
      // The red warning for a low end of 1.0 goes before the developer's comparison with the old
      // formulas, so both cannot show at once.
      if (low == 10 && more) {
        s.back = kVoteGridStrongRed;
        s.text = vga::kBlack;
      } else if (ctx.developer &&
                 (CalcFukuOddsLowByHyosuOld(rec, horse) < low || CalcFukuOddsHighByHyosuOld(rec, horse) < high)) {
        s.text = vga::kRed;
      }
      // Comes last because it works on the cell as painted so far.
      if (more) MarkPlaceOdds(rec, sd, horse, low, p);
      break;
    }
    case kVoteColTanFukuRatio:
      if (tan < 1 || fuku < 1) break;
      // Place votes as a percentage of win votes: 300 against 200 gives 150.0%. The test above
      // keeps a zero win count out of the division.
      t = StrFormat("%6.1f%%", static_cast<double>(fuku) / static_cast<double>(tan) * 100.0);
      SetRatioCellColors(s.text, s.back, static_cast<float>(fuku), static_cast<float>(tan));
      break;
    default:
      // Columns 15 to 20 are shares taken from the combination pools and stay blank for a refunded
      // horse.
      if (refunded) break;
      t = RunnerComboShareText(v, sd, col, horse);
      if (col == 18 || col == 19) s.text = vga::kMaroon;
      break;
  }
}

// Tab 1: the bracket matrix in columns 7..14.
void VoteGridBrackets(const ResultVotes& v, const S_SD& sd, int col, int row, CellPaint& p) {
  if (col < 7 || row > 12) return;
  // Columns 7 to 14 form four pairs, b = 1 to 4. Each starts with bracket b and reuses the space
  // below for bracket 9 - b, which fits all 36 pairs into 12 rows.
  const int b = (col - 7) / 2 + 1;
  const bool label = col % 2 == 1;
  // Row 2 always gives b itself, the pair of a bracket with itself. For b = 2, rows 2 to 8 hold
  // 2-2 to 2-8, row 9 is blank, row 10 is the heading of bracket 7, and rows 11 and 12 hold 7-7
  // and 7-8.
  const int second = row + b - 2;
  int x = 0, y = 0;
  if (second >= b && second <= 8) {
    x = b;
    y = second;
  } else if (second == 10) {
    if (!label) {
      p.text = std::string(" ") + ZenkakuNum2(9 - b) + SJ(u8"枠");
      p.style.back = vga::kLime;
    }
    return;
  } else if (second > 10) {
    x = 9 - b;
    // The lower part ends at bracket 8 in row 12 for every column pair, so the second bracket is
    // simply the row less 4.
    y = row - 4;
  } else if (row == 1) {
    if (!label) {
      p.text = std::string(" ") + ZenkakuNum2(b) + SJ(u8"枠");
      p.style.back = vga::kLime;
    }
    return;
  } else {
    return;
  }
  if (label) {
    p.text = StrFormat("%1d-%1d", x, y);
    // A hit reddens the label; the value beside it keeps the colours of its mode.
    p.style.back = IsWakurenHit(sd, x, y) ? vga::kRed : vga::kSilver;
  } else {
    VoteGridApply(p, WakuCellText(v, x, y, false));
  }
}

// Tabs 2 and 3 (pairs of runners) and 5 (pairs of partners of the chosen
// runner): the folded triangle. Gives the pair, or a header of `head`.
bool VoteGridFolded(int d, int row, bool trio, int& a, int& b, int& head) {
  a = b = head = 0;
  if (!trio) {
    // Laid out for 18 runners. Column pair d = 3 lists 4-5 to 4-18 in rows 1 to 14, leaves row 15
    // blank, heads row 16 with 17 and puts 17-18 in row 17.
    if (row <= 17 - d) {
      a = d + 1;
      b = row + 1 + d;
    } else if (d >= 3 && row == 19 - d) {
      head = 20 - d;
    } else if (d >= 3 && row > 19 - d) {
      a = 20 - d;
      b = row + 1;
    }
  } else {
    // The same fold for the 17 partners left beside the chosen runner, so it is one row shorter: d
    // = 4 lists partner 5 with 6 to 17 in rows 1 to 12, heads row 14 with 16 and puts 16-17 in row
    // 15.
    if (row + d < 17) {
      a = d + 1;
      b = row + 1 + d;
    } else if (d >= 4 && row == 18 - d) {
      head = 20 - d;
    } else if (d >= 4 && row >= 19 - d && row <= 15) {
      a = 20 - d;
      b = row + 2;
    }
  }
  return a != 0 || head != 0;
}

void VoteGridTriangle(const ResultVotes& v, const S_SD& sd, int tab, int col, int row, CellPaint& p) {
  const int n = v.runners();
  const bool trio = tab == 5;
  const int s = v.selected;
  // Without a valid chosen runner there is no trio to show, and the tab stays blank below its
  // header.
  if (trio && (s < 1 || s > n)) return;
  // Turns a partner's position into a horse number by stepping over the chosen runner: with 5
  // chosen, position 4 is horse 4 and position 5 is horse 6. On the pair tabs the number passes
  // through unchanged.
  const auto actual = [&](int x) { return trio && x >= s ? x + 1 : x; };
  int a = 0, b = 0, head = 0;
  if (!VoteGridFolded(col / 2, row, trio, a, b, head)) return;
  const bool value = col % 2 == 1;
  if (head != 0) {
    if (actual(head) >= n) return;  // no partner below it
    p.style.back = vga::kLime;
    if (value) p.text = std::string(" ") + ZenkakuNum2(actual(head)) + SJ(u8"番");
    return;
  }
  // Positions must become horse numbers before they are compared with the field, since the step
  // over the chosen runner can push one past the last horse.
  a = actual(a);
  b = actual(b);
  if (a > n || b > n) return;
  if (!value) {
    // Only the second horse is printed; the first is given by the heading above the cells.
    p.text = StrFormat("%2d", b);
    const bool hit = tab == 2 ? IsUmarenHit(sd, a, b) : tab == 3 ? IsWideHit(sd, a, b) : IsSanrenpukuHit(sd, s, a, b);
    p.style.back = hit ? vga::kRed : vga::kSilver;
    return;
  }
  VoteGridApply(p, tab == 2   ? UmarenCellText(v, a, b, false)
                   : tab == 3 ? WideCellText(v, a, b, false)
                              : SanrenpukuCellText(v, s, a, b, false));
}

// Tabs 4, 6 and 13: a matrix of runners.
void VoteGridMatrix(const ResultVotes& v, const S_SD& sd, int tab, int col, int row, CellPaint& p) {
  const int n = v.runners();
  // Comes before the field check, so the row numbers run on past the last runner.
  if (col == 0) {
    p.text = StrFormat("%2d", row);
    p.style.back = vga::kSilver;
    return;
  }
  const int s = v.selected;
  if (col > n || row > n || col == row) return;
  if (tab == 4) {
    // The column is the winner and the row the second horse, so each pair appears twice, once in
    // each order.
    VoteGridApply(p, UmatanCellText(v, col, row, false));
    // The hit colours go on after the renderer's, which would otherwise overwrite them.
    if (IsUmatanHit(sd, col, row)) {
      p.style.back = vga::kRed;
      p.style.text = vga::kWhite;
    }
    return;
  }
  // The two remaining matrices depend on a chosen runner, and cells that would name it twice stay
  // blank.
  if (s < 1 || s > n || col == s || row == s) return;
  if (tab == 6) {
    // The chosen runner is first, the column second and the row third.
    VoteGridApply(p, SanrentanCellText(v, s, col, row, false));
    if (IsSanrentanHit(sd, s, col, row)) {
      p.style.back = vga::kRed;
      p.style.text = vga::kWhite;
    }
    return;
  }
  VoteGridApply(p, FukuComboCellText(v, s, col, row));
  // With three places paid all three horses must have filled them, in whatever order. Otherwise
  // the row horse is ignored and the first two count, so a hit can redden a whole column.
  const bool won = v.rec.PlacesPaid == 3 ? IsSanrenpukuHit(sd, s, col, row) : IsUmarenHit(sd, s, col);
  if (!p.text.empty() && won) {
    p.style.back = vga::kRed;
    p.style.text = vga::kWhite;
  }
}

// Tabs 7..12: the combinations by popularity.
void VoteGridPopular(ResultVotes& v, const S_SD& sd, int tab, int col, int row, CellPaint& p) {
  const int bet = VotePopularityBet(tab);
  // Tab 7 has its runner columns on the left, so its list starts at column 7 and runs 12 entries
  // to a block instead of 18.
  const int first = tab == 7 ? 7 : 0;
  const int width = tab == 8 || tab == 9 ? 4 : 3;
  const int perBlock = tab == 7 ? 12 : 18;
  if (col < first || row > perBlock) return;
  const int block = (col - first) / width, at = (col - first) % width;
  // Entries run down a block and then on to the next. On tab 8, column 5 and row 3 fall in block 1
  // at position 1, which is the pair of entry 21.
  const int entry = row + block * perBlock;
  const std::vector<VotePopEntry>& list = v.Popularity(bet);
  // Cells beyond the end of the list stay blank.
  if (entry < 1 || entry > static_cast<int>(list.size())) return;
  const VotePopEntry& e = list[static_cast<size_t>(entry - 1)];
  CellStyle& s = p.style;
  if (at == 0) {
    p.text = StrFormat("%3d", entry);
    if (tab == 7) {
      s.back = vga::kSilver;
    } else {
      s.back = vga::kTeal;
      s.text = vga::kWhite;
    }
    return;
  }
  if (at == 1) {
    bool hit = false;
    if (tab == 7) {
      p.text = StrFormat(" %1d-%1d", e.a, e.b);
      hit = IsWakurenHit(sd, e.a, e.b);
    } else if (e.c != 0) {
      p.text = StrFormat("%2d-%2d-%2d", e.a, e.b, e.c);
      hit = tab == 11 ? IsSanrenpukuHit(sd, e.a, e.b, e.c) : IsSanrentanHit(sd, e.a, e.b, e.c);
    } else {
      p.text = StrFormat("%2d-%2d", e.a, e.b);
      hit = tab == 8 ? IsUmarenHit(sd, e.a, e.b) : tab == 9 ? IsWideHit(sd, e.a, e.b) : IsUmatanHit(sd, e.a, e.b);
    }
    if (hit) s.back = vga::kRed;
    return;
  }
  switch (tab) {
    case kVoteTabWakurenPop: VoteGridApply(p, WakuCellText(v, e.a, e.b, true)); return;
    case kVoteTabUmatanPop: VoteGridApply(p, UmatanCellText(v, e.a, e.b, true)); return;
    case kVoteTabSanrenpukuPop: VoteGridApply(p, SanrenpukuCellText(v, e.a, e.b, e.c, true)); return;
    case kVoteTabSanrentanPop: VoteGridApply(p, SanrentanCellText(v, e.a, e.b, e.c, true)); return;
    default: break;
  }
  // Tabs 8 and 9: both pools of the pair; the one with the larger share of
  // its pool stands out (wide on equal shares).
  const bool quinella = (at == 2) == (tab == 8);
  VoteGridApply(p, quinella ? UmarenCellText(v, e.a, e.b, true) : WideCellText(v, e.a, e.b, true));
  const HyosuRecord& rec = v.rec;
  // Compared only in the odds and share modes, and only with votes in both pools, which also keeps
  // zero out of the divisions.
  if ((v.mode == 0 || v.mode == 2) && rec.Totals[kVoteQuinella] > 0 && rec.Totals[kVoteWide] > 0 &&
      rec.Net(kVoteQuinella) > 0 && rec.Net(kVoteWide) > 0) {
    const double qs = static_cast<double>(ComboVotes(rec, kVoteQuinella, e.a, e.b)) / rec.Net(kVoteQuinella);
    const double ws = static_cast<double>(ComboVotes(rec, kVoteWide, e.a, e.b)) / rec.Net(kVoteWide);
    // Shares of 2% in the quinella and 1% in the wide light up the quinella cell alone. The strict
    // test on one side and the loose one on the other leave exactly one of the two marked.
    if (quinella ? qs > ws : ws >= qs) s.back = 0x80FFFF;  // #FFFF80
  }
}

}  // namespace

bool IsVoteRunnerCell(const ResultVotes& v, const S_SD& sd, int col, int row) {
  // The header and the rows past the field or the result slots are not runner cells on any tab.
  if (row < 1 || row > std::min<int>(sd.EntryCount, kResultSlots)) return false;
  return v.tab == 0 || ((v.tab == 1 || v.tab == 7) && col >= 0 && col <= 5);
}

CellPaint VoteGridCell(ResultVotes& v, const S_SD& sd, const ResultLoad& load, const VoteCellContext& ctx,
                       int col, int row, bool focused) {
  CellPaint p;
  p.style.back = GridBgColor(false);
  // With no votes loaded the cell is flagged to be skipped, before the tab or any row is looked
  // at.
  if (!v.loaded()) {
    p.skip = true;
    return p;
  }
  const int tab = v.tab;
  if (row == 0) {
    VoteGridHeader(v, tab, col, p);
  } else if (tab == 0 || ((tab == 1 || tab == 7) && col <= 6)) {
    // Rows past the field stay empty.
    if (col <= 5 || tab == 0) {
      // The stripe is set before the horse is looked up, so empty rows are striped too and the
      // runner's own colours go on top.
      p.style.back = GridBgColor(ctx.stripes && row % 2 == 0);
      // Rows follow the order of arrival, and this table gives the horse number for each. The row
      // is bounded first, so the table is not read past the result slots.
      const int horse = row <= std::min<int>(sd.EntryCount, kResultSlots) ? load.arrivalRows[static_cast<size_t>(row)] : 0;
      if (horse >= 1 && horse <= kResultSlots) VoteGridRunner(v, sd, ctx, horse, row, col, p);
    }
  } else if (tab == 1) {
    VoteGridBrackets(v, sd, col, row, p);
  } else if (tab == 2 || tab == 3 || tab == 5) {
    VoteGridTriangle(v, sd, tab, col, row, p);
  } else if (tab == 4 || tab == 6 || tab == 13) {
    VoteGridMatrix(v, sd, tab, col, row, p);
  } else {
    // Takes the popularity tabs, 7 to 12; for tab 7 the runner columns and the gap were dealt with
    // above.
    VoteGridPopular(v, sd, tab, col, row, p);
  }
  // Must stay last, because it depends on whether a painter left any text.
  p.focusFrame = focused && !p.text.empty();
  return p;
}

}  // namespace zelq
