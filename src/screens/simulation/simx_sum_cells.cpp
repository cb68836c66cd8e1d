// The summary grid of a simulation: the tab switch's computation, the
// controls and help context of each tab, the columns and headers, and the
// texts and colours of the cells.
#include <cmath>

#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "screens/simulation/simx_sums.h"

namespace zelq {
namespace {

// Colours are written blue, green, red from the high byte down, so 0x0000FF is red and 0xFF0000
// blue.
constexpr Color kSumAqua = 0xFFFF00, kSumSky = 0xFFFF80, kSumYellow = 0x80FFFF, kSumMint = 0x80FF80,
                kSumWhite = 0xFFFFFF, kSumBlack = 0x000000, kSumBlue = 0xFF0000,
                kSumTeal = 0x808000, kSumMaroon = 0x000080, kSumRed = 0x0000FF, kSumNavy = 0x800000;

// A denominator below 1 gives an empty text, which avoids the division by zero and leaves the cell
// blank rather than showing 0%.
std::string SumPct(double num, double den) {
  return den >= 1 ? StrFormat("%5.1f%%", num / den * 100) : std::string();
}

// An amount that rounds to less than 1 yen also leaves the cell blank.
std::string SumYen(double v) {
  const long long r = std::llround(v);
  return r >= 1 ? StrFormat("%8lld", r) + SJ(u8"円") : std::string();
}

std::string SumYenOf(double num, double den) {
  return den >= 1 ? SumYen(num / den) : std::string();
}

std::string SumCount(int v) { return v >= 1 ? StrFormat("%6d", v) : std::string(); }

// The payout columns of tabs 2..5, 16 and 17, from the average payout on:
// 5 average, 6 highest, 7 lowest, 8 10,000-yen payouts, 9 their rate, 10
// 100,000-yen payouts, 11 their rate.
void SumPayColumns(SimxCell& c, const THSumData& d, int column) {
  // The numbering here is that of tabs 2 to 5, 16 and 17. The category tabs place these figures
  // elsewhere and translate their column before calling.
  switch (column) {
    case kSumPayAvg:
      c.text = SumYenOf(static_cast<double>(d.PaySum), d.HitRaces);
      break;
    case kSumPayMax:
      c.text = SumYen(d.MaxPay);
      break;
    case kSumPayMin:
      c.text = SumYen(d.MinPay);
      break;
    case kSumPayManCount:
      c.text = SumCount(d.ManCount);
      break;
    case kSumPayManRate:
      c.text = SumPct(d.ManCount, d.HitRaces);
      break;
    case kSumPayJumanCount:
      c.text = SumCount(d.JumanCount);
      break;
    case kSumPayJumanRate:
      c.text = SumPct(d.JumanCount, d.HitRaces);
      break;
    default:
      break;
  }
}

// `r` counts from 1, and the limits follow the blocks in which the builders lay out their rows, so
// a change to a builder's row list needs the matching change here.
Color SumCategoryBack(int tab, int r, const THSumData& d) {
  switch (tab) {
    case kSumSize:
      return r <= 5 ? kSumYellow : kSumSky;
    case kSumPlace:
      return r <= 10 ? kSumYellow : r <= 12 ? kSumMint : kSumSky;
    case kSumClass:
      return r <= 9 ? kSumYellow : r <= 14 ? kSumMint : kSumSky;
    case kSumBaba:
      // Dirt by going is yellow, the three surface totals are sky, and both turf by going and the
      // final total fall through to mint.
      return r >= 5 && r <= 8 ? kSumYellow : r >= 9 && r <= 11 ? kSumSky : kSumMint;
    case kSumMonth:
      // A year row is told from a month row by its label: it has the year character but not the
      // month character.
      return d.Key.find(SJ(u8"年")) != std::string::npos &&
                     d.Key.find(SJ(u8"月")) == std::string::npos
                 ? kSumSky
                 : GridBgColor(false);
    case kSumFavOdds:
      return r <= 8 ? kSumYellow : r <= 11 ? kSumMint : kSumSky;
    case kSumOrder:
      // The five blocks are the two directions, then the winner's popularity forward and reversed,
      // then the second's forward and reversed; mint and sky alternate between neighbours.
      return r <= 2    ? kSumYellow
             : r <= 7  ? kSumMint
             : r <= 11 ? kSumSky
             : r <= 15 ? kSumMint
                       : kSumSky;
    default:
      return GridBgColor(false);
  }
}

}  // namespace

const char8_t* SimxTabCaption(int tab) {
  static const char8_t* captions[kSimxTabCount] = {
      u8"レース一覧",   u8"配当分布",       u8"連勝人気等", u8"馬単人気等", u8"３連複人気等",
      u8"３連単人気等", u8"連勝",           u8"連敗",       u8"頭数別",     u8"場所別",
      u8"クラス別",     u8"馬場状態別",     u8"年月別履歴", u8"週別履歴",   u8"１人気オッズ別",
      u8"1-2着人気順",  u8"３連単人気流し", u8"３連単分析"};
  return tab >= 0 && tab < kSimxTabCount ? captions[tab] : u8"";
}

// Fills `s` for the tab being shown. Only the distribution uses the bet kind and style, and a tab
// without a case, such as the race list, leaves `s` as it was.
void tcSimxChange(SimxSums& s, int tab, const SimxRowList& rows, int foType, int foStyle,
                  const SimxSumSwitches& sw) {
  switch (tab) {
    case kSumDist:
      BuildDistribution(s, rows, foType, foStyle, sw.hitOnly);
      break;
    case kSumQuinellaPop:
    case kSumExactaPop:
    case kSumTrioPop:
    case kSumTrifectaPop:
      // The four popularity tabs are numbered 2 to 5 and become kinds 1 to 4.
      BuildPopularitySum(s, rows, tab - 1, sw);
      break;
    case kSumHitRuns:
    case kSumMissRuns:
      // One builder serves both run tabs; the flag chooses between hit runs and miss runs.
      BuildRuns(s, rows, tab == kSumHitRuns, sw.scope);
      break;
    case kSumSize:
      BuildSizeSum(s, rows, sw);
      break;
    case kSumPlace:
      BuildPlaceSum(s, rows, sw);
      break;
    case kSumClass:
      BuildClassSum(s, rows, sw);
      break;
    case kSumBaba:
      BuildBabaSum(s, rows, sw);
      break;
    case kSumMonth:
      BuildMonthSum(s, rows, sw);
      break;
    case kSumWeek:
      BuildWeekSum(s, rows, sw);
      break;
    case kSumFavOdds:
      BuildFavOddsSum(s, rows, sw);
      break;
    case kSumOrder:
      BuildOrderSum(s, rows, sw);
      break;
    case kSumTrifectaAxis:
      BuildTrifectaAxisSum(s, rows, sw);
      break;
    case kSumTrifectaAnalysis:
      BuildTrifectaAnalysis(s, rows, sw);
      break;
    default:
      break;
  }
}

// Both run tabs share one help page, and the tabs from 14 on use the race list's, which is also
// the answer for a tab out of range.
int SumHelpContext(int tab) {
  static const int contexts[kSimxTabCount] = {27501, 27502, 27503, 27504, 27505, 27510,
                                              27506, 27506, 27507, 27508, 27509, 27511,
                                              27512, 27513, 27501, 27501, 27501, 27501};
  return tab >= 0 && tab < kSimxTabCount ? contexts[tab] : 27501;
}

// Tabs 16 and 17 offer the hit and no-payout switches but no track or going filters, matching what
// their two builders read from the switches.
SimxSumControls SumControlsOf(int tab) {
  SimxSumControls c;
  c.hitPanel = (tab >= 1 && tab <= 5) || tab == 16 || tab == 17;
  c.noPayBox = (tab >= 3 && tab <= 5) || tab == 16 || tab == 17;
  c.labels = tab >= 2 && tab <= 5;
  c.scope = tab == 6 || tab == 7;
  c.filters = tab >= 2 && tab <= 15;
  return c;
}

// The length of the list is also the tab's column count: SumHeader checks its column against it
// before indexing the caption tables, so both must be changed together.
std::vector<int> SumColumnUnits(int tab) {
  if (tab == kSumDist) return {15, 5, 6, 60};
  if (tab >= 2 && tab <= 5) return {4, 8, 11, 6, 10, 10, 10, 10, 6, 6, 6};
  if (tab == 6 || tab == 7) return {6, 5, 105};
  if (tab >= 8 && tab <= 15) {
    static const int first[8] = {8, 8, 8, 8, 10, 12, 8, 8};
    // The order of the first two needs the width of its longest label.
    const int w = tab == kSumOrder ? 14 : first[tab - 8];
    return {w, 11, 7, 8, 6, 7, 8, 9, 10, 10, 10, 6, 6};
  }
  if (tab == 16) return {12, 5, 11, 6, 10, 10, 10, 10, 6, 6, 6, 6};
  if (tab == 17) return {12, 6, 6, 9, 10, 10, 10, 10, 6, 6, 6, 6, 10};
  return {};
}

SimxSumHeader SumHeader(const SimxSums& s, int tab, int column, const SimxSumSwitches& sw) {
  static const char8_t* dist[] = {u8"配当レンジ(円)", u8"度数", u8"シェア", u8""};
  static const char8_t* pop[] = {u8" 順",     u8"単勝人気",  u8"　数/機会数", u8"出現率",
                                 u8" 回収値", u8" 平均配当", u8" 最高配当",   u8" 最低配当",
                                 u8"万券数",  u8"万券率",    u8"万出率"};
  static const char8_t* runs[] = {u8"連続数", u8"回数", u8"連続開始レース"};
  static const char8_t* cat[] = {u8"集計項目",  u8"的中R/該当R", u8"R的中率",   u8" 総目数",
                                 u8"的目数",    u8"目的率",      u8"平均目数",  u8" 回収率",
                                 u8" 平均配当", u8" 最高配当",   u8" 最低配当", u8"万券率",
                                 u8"10万率"};
  static const char8_t* axis[] = {u8"軸→相手人気", u8"点数",      u8"　数/機会数", u8"出現率",
                                  u8" 回収値",     u8" 平均配当", u8" 最高配当",   u8" 最低配当",
                                  u8"万券数",      u8"万券率",    u8"10万数",      u8"10万率"};
  static const char8_t* analysis[] = {u8"人気パターン", u8"  回数",    u8"発生率",    u8"平均3複比",
                                      u8" 回収値",      u8" 平均配当", u8" 最高配当", u8" 最低配当",
                                      u8"万券数",       u8"万券率",    u8"10万数",    u8"10万率",
                                      u8"３複平均"};
  const int n = static_cast<int>(SumColumnUnits(tab).size());
  SimxSumHeader h;
  // Stops a column beyond the tab's list, and every column of a tab without one, before a caption
  // table is read.
  if (column < 0 || column >= n) return h;
  const char8_t* text = u8"";
  if (tab == kSumDist) {
    text = dist[column];
  } else if (tab >= 2 && tab <= 5) {
    text = pop[column];
    // The key column shows different things depending on the label switch, so its caption follows
    // the switch; the popularity caption is the default.
    if (column == kSumPopKey && sw.label == kSumLabelNumbers) text = u8"出目";
    if (column == kSumPopKey && sw.label == kSumLabelPayNinki) text = u8"配当人気";
    h.back = kSumBlue;
    // The column the rows are sorted by stands out in black on aqua.
    if (column == s.SortColumn) {
      h.font = kSumBlack;
      h.back = kSumAqua;
    }
  } else if (tab == 6 || tab == 7) {
    text = runs[column];
  } else if (tab >= 8 && tab <= 15) {
    text = cat[column];
  } else if (tab == 16) {
    text = axis[column];
    h.back = kSumBlue;
  } else if (tab == 17) {
    text = analysis[column];
    h.back = kSumBlue;
  }
  h.text = detail::SjisFromU8(text);
  return h;
}

// Each family of tabs keeps its rows in its own list, and this is the limit SumCell checks
// against; the race list is not held here and gives 0.
int SumRowCount(const SimxSums& s, int tab) {
  if (tab == kSumDist) return static_cast<int>(s.DistCount.size());
  if (tab == 6 || tab == 7) return static_cast<int>(s.runs.size());
  if (tab >= 2 && tab <= 17) return static_cast<int>(s.rows.size());
  return 0;
}

// The longest bar belongs to the largest count and is 2 pixels narrower than the cell: at width
// 102 with a maximum of 10, a count of 5 gives 100 * 5 / 10 = 50. A row out of range or an empty
// distribution has no bar.
int DistBarWidth(const SimxSums& s, int r, int cellWidth) {
  if (r < 1 || r > static_cast<int>(s.DistCount.size()) || s.DistMax <= 0) return 0;
  return static_cast<int>(std::lround(static_cast<double>(cellWidth - 2) *
                                      s.DistCount[static_cast<size_t>(r - 1)] / s.DistMax));
}

// `r` counts from 1. The distribution, run, popularity and category tabs return from their own
// branches; only tabs 16 and 17 reach the shared payout columns at the end.
SimxCell SumCell(const SimxSums& s, int tab, int r, int column) {
  SimxCell c;
  c.back = GridBgColor(false);
  const int index = r - 1;
  // All indexing below relies on this check; a row outside the list gives a blank cell in the
  // normal background.
  if (index < 0 || index >= SumRowCount(s, tab)) return c;
  const size_t at = static_cast<size_t>(index);
  if (tab == kSumDist) {
    // The bands are tested from the top down, so each condition needs only its lower limit:
    // indexes 74 to 94 are sky, 67 to 73 yellow, and 0 to 18 keep the normal background.
    c.back = index > 94    ? kSumYellow
             : index >= 74 ? kSumSky
             : index >= 67 ? kSumYellow
             : index >= 57 ? kSumSky
             : index >= 38 ? kSumYellow
             : index >= 19 ? kSumSky
                           : GridBgColor(false);
    const int32_t n = s.DistCount[at];
    if (column == 0) c.text = DistLabel(index);
    if (column == 1) c.text = StrFormat("%5d", n);
    if (column == 2 && s.DistTotal >= 1) c.text = SumPct(n, s.DistTotal);
    return c;
  }
  if (tab == 6 || tab == 7) {
    const TRenData& d = s.runs[at];
    if (column == 0) c.text = StrFormat("%5d", d.RunLength);
    if (column == 1) c.text = StrFormat("%4d", d.RunCount);
    if (column == 2) {
      // RunRaces is a chain of 10-character race keys without separators. "2305070811" reads as
      // year 23, month 5, day 7, racecourse 08 and race 11; a shorter remainder at the end is
      // ignored.
      for (size_t p = 0; p + 10 <= d.RunRaces.size(); p += 10) {
        // Tested before a race is added, so the text may pass 99 bytes by part of one entry, and
        // the dots appear only when at least one more race follows.
        if (c.text.size() > 99) {
          c.text += SJ(u8"……");
          break;
        }
        const std::string piece = d.RunRaces.substr(p, 10);
        c.text += SJ(u8"◆") + FullYearStr(piece.substr(0, 2)) +
                  StrFormat(".%2d.%2d%4s%2dR ", std::atoi(piece.substr(2, 2).c_str()),
                            std::atoi(piece.substr(4, 2).c_str()),
                            PlaceCodeName(piece.substr(6, 2)).c_str(),
                            std::atoi(piece.substr(8, 2).c_str()));
      }
    }
    return c;
  }
  const THSumData& d = s.rows[at];
  const double pay = static_cast<double>(d.PaySum);
  if (tab >= 2 && tab <= 5) {
    const int n = OpportunityCount(s, d);
    switch (column) {
      case kSumPopRank:
        c.text = StrFormat("%3d", r);
        c.font = kSumWhite;
        c.back = kSumTeal;
        break;
      case kSumPopKey:
        c.text = d.Key;
        break;
      case kSumPopCount:
        c.text = StrFormat("%4lld/%5lld", static_cast<long long>(d.Races), static_cast<long long>(n));
        break;
      case kSumPopShare:
        c.text = SumPct(d.Races, n);
        break;
      case kSumPopReturn:
        // The return spreads the payouts over all opportunities, the average only over the paying
        // ones: 150000 yen over 1000 opportunities is 150 yen, over 20 hits 7500 yen.
        c.text = SumYenOf(pay, n);
        c.font = kSumMaroon;
        break;
      // The last column of these tabs has to be caught here, because SumPayColumns would take the
      // same number as the count of 100,000-yen payouts.
      case kSumPopManShare:
        c.text = SumPct(d.ManCount, n);
        break;
      default:
        SumPayColumns(c, d, column);
        break;
    }
    return c;
  }
  if (tab >= 8 && tab <= 15) {
    c.back = SumCategoryBack(tab, r, d);
    switch (column) {
      case kSumCatKey:
        c.text = d.Key;
        // The two characters after the first five hold the month, and its parity switches the
        // colour, so neighbouring months are easy to tell apart. The length check keeps the bare
        // label of an unknown week away from substr.
        if (tab == kSumWeek && d.Key.size() >= 7)
          c.font = std::atoi(d.Key.substr(5, 2).c_str()) % 2 == 0 ? kSumRed : kSumNavy;
        break;
      case kSumCatHitRaces:
        c.text = StrFormat("%4lld/%5lld", static_cast<long long>(d.HitRaces), static_cast<long long>(d.Races));
        break;
      case kSumCatHitRate:
        c.text = SumPct(d.HitRaces, d.Races);
        break;
      case kSumCatTickets:
        c.text = StrFormat("%7lld", static_cast<long long>(d.Tickets));
        break;
      case kSumCatHitTickets:
        c.text = StrFormat("%5lld", static_cast<long long>(d.HitTickets));
        break;
      case kSumCatTicketHitRate:
        c.text = SumPct(d.HitTickets, d.Tickets);
        break;
      case kSumCatAvgTickets:
        if (d.Races >= 1)
          c.text = StrFormat("%6.1f", d.Tickets / static_cast<double>(d.Races)) + SJ(u8"点");
        break;
      case kSumCatReturnRate:
        // A ticket stands for 100 yen, so yen per ticket already is the percentage: 12000 yen from
        // 150 tickets shows 80.0%.
        if (d.Tickets >= 1) c.text = StrFormat("%7.1f%%", pay / d.Tickets);
        c.font = kSumMaroon;
        break;
      case kSumCatAvgPay:
      case kSumCatMaxPay:
      case kSumCatMinPay:
        // The three amounts stand in the same order in both layouts, so a constant shift
        // translates them. The two rates below are not at that distance and are named one by one.
        SumPayColumns(c, d, column - kSumCatAvgPay + kSumPayAvg);  // average, highest, lowest
        break;
      case kSumCatManRate:
        SumPayColumns(c, d, kSumPayManRate);
        break;
      case kSumCatJumanRate:
        SumPayColumns(c, d, kSumPayJumanRate);
        break;
      default:
        break;
    }
    return c;
  }
  if (tab == 16) {
    // A pattern can come up only in a field large enough to hold it, so the denominator is the
    // number of races with at least Extra1 starters: the row for partners up to 9 reads entry 8.
    const int n =
        d.Extra1 >= 1 && d.Extra1 <= 18 ? s.StartersAtLeast[static_cast<size_t>(d.Extra1 - 1)] : 0;
    switch (column) {
      case kSumAxisKey:
        c.text = d.Key;
        break;
      case kSumAxisTickets:
        if (d.Extra2 >= 1) {
          c.text = StrFormat("%4d", d.Extra2);
        } else if (n >= 1) {
          // Rows with all partners have no fixed ticket count and show the average instead: fields
          // of 10 and 12 give 72 and 110 tickets, hence 91.0.
          c.text = StrFormat("%5.1f", s.TicketSpaceSum / n);
        }
        break;
      case kSumAxisCount:
        c.text = StrFormat("%4lld/%5lld", static_cast<long long>(d.Races), static_cast<long long>(n));
        break;
      case kSumAxisShare:
        c.text = SumPct(d.Races, n);
        break;
      case kSumAxisReturn:
        // Both forms give yen per ticket. A fixed row divides by its tickets and by the races, so
        // 5600000 yen with 56 tickets over 1000 races is 100 yen; an all-partner row divides by
        // the summed ticket total.
        c.text = d.Extra2 >= 1 ? (n >= 1 ? SumYen(pay / d.Extra2 / n) : std::string())
                               : SumYenOf(pay, s.TicketSpaceSum);
        c.font = kSumMaroon;
        break;
      default:
        break;
    }
  } else if (tab == 17) {
    switch (column) {
      case kSumAnaKey:
        c.text = d.Key;
        break;
      case kSumAnaRaces:
        c.text = StrFormat("%5lld", static_cast<long long>(d.Races));
        break;
      case kSumAnaShare:
        // The denominator counts payouts, not races, as the second payout of a dead heat is added
        // to SumPayCount too.
        c.text = SumPct(d.HitRaces, s.SumPayCount);
        break;
      case kSumAnaTrioRatio:
        // Extra1 is a sum of ratios in hundredths: 600 and 400 from two payouts give 1000 / 2 /
        // 100 = 5.00.
        if (d.HitRaces >= 1)
          c.text =
              StrFormat("%6.2f", static_cast<double>(d.Extra1) / d.HitRaces / 100) + SJ(u8"倍");
        break;
      case kSumAnaReturn:
        // Each order row owns a sixth of the ticket total, hence the factor of 6 held in Extra2:
        // 24000 yen with a total of 1440 gives 100 yen. Rows without Extra2 stay blank.
        if (s.TicketSpaceSum > 0 && d.Extra2 > 0)
          c.text = SumYen(pay / s.TicketSpaceSum * d.Extra2);
        c.font = kSumMaroon;
        break;
      case kSumAnaTrioAvg:
        c.text = SumYenOf(static_cast<double>(d.Extra3), d.HitRaces);
        break;
      default:
        break;
    }
  }
  // Tabs 16 and 17 both keep their payout figures at the positions SumPayColumns expects, so no
  // translation is needed; the trio average lies beyond this range.
  if (column >= kSumPayAvg && column <= kSumPayJumanRate) SumPayColumns(c, d, column);
  return c;
}

// The grid counts rows from 0 and SumCell from 1. Colours that were left open are filled in, so
// each cell leaves here with both a font and a background colour.
GridCell SimxSumGrid::Cell(int row, int column) const {
  GridCell c = SumCell(sums_, tab, row + 1, column);
  if (!c.font) c.font = 0x000000;
  if (!c.back) c.back = GridBgColor(false);
  return c;
}

}  // namespace zelq
