/*
 * Builds the CSV or tab-separated text of a block of the grid. Win5GridCsvText settles the bounds,
 * writes a title line from Win5CsvTitles and then one line per day from Win5CsvCells, which hands
 * items tied to a single leg to LegCells. One grid column may become several fields, so the title
 * and cell functions must return the same number of strings for an item, blanks included. Names,
 * marks and external indexes come from shared program state, not from the row.
 */
#include "screens/win5/list/win5_grid_csv.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/tvlm.h"
#include "foundation/class_code.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/win5_texts.h"
#include "intake/odds/odds_cache.h"
#include "screens/win5/list/win5_cells.h"
#include "screens/win5/list/win5_items.h"
#include "screens/win5/list/win5_leg_panel.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

using Cells = std::vector<std::string>;

// Halves go to the even neighbour (the default rounding mode).
int64_t CsvRound(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

// Five titles "<stem>1".."<stem>5".
Cells Numbered(const std::string& stem, int count = 5) {
  Cells t;
  for (int i = 1; i <= count; ++i) t.push_back(stem + std::to_string(i));
  return t;
}

// A leg with 0 runners makes the whole product 0.
int64_t Combinations(const TDLW5Data& r) {
  int64_t n = 1;
  for (uint8_t t : r.Tousu) n *= t;
  return n;
}

std::string Percent(const Win5CsvContext& x) { return x.numbers.units ? "%" : ""; }

std::string Number(int64_t v, const char8_t* unit, const Win5CsvContext& x) {
  return Win5CsvNumberText(v, detail::SjisFromU8(unit), x.numbers);
}

// The set drops repeats and sorts: legs at 9, 5, 5, 9, 5 give 5 and 9. Codes outside 1 to 10 are
// left out.
std::vector<int> RacecourseCodes(const TDLW5Data& r) {
  std::set<int> codes;
  for (const std::string& g : r.LegRace) {
    const int p = g.size() >= 2 ? StrToIntZ(g.substr(0, 2)) : 0;
    if (p >= 1 && p <= 10) codes.insert(p);
  }
  return {codes.begin(), codes.end()};
}

// Each leg's field of an item of five (one per leg).
template <class F>
Cells PerLeg(F&& f) {
  Cells c;
  for (int i = 0; i < 5; ++i) c.push_back(f(i));
  return c;
}

// Rank 0 means none and becomes a blank field, not "0".
std::string Rank(int rank) { return rank > 0 ? std::to_string(rank) : std::string(); }

Cells LegCells(int item, const TDLW5Data& r, int leg, const Win5CsvContext& x) {
  const int w = 2 * leg;
  const int odds = r.WinOdds[w];
  // Maps an item to the one for leg 1 of its group, so that one case serves five items: with leg 3
  // (counted from 0), item 84 becomes 81.
  const int family = Win5LegOfItem(item) > 0 ? item - leg : item;
  switch (family) {
    case kWin5Ninki1:
      return {r.WinNinki[w] != 0 ? std::to_string(r.WinNinki[w]) : std::string()};
    case kWin5Tan1:
      return {odds >= 1 ? StrFormat("%3.1f", odds / 10.0) : std::string()};
    case kWin5Race1:
      return {QuoteCsvField(RaceKeyText(r.LegRaceKey(leg), 14))};
    case kWin5RaceId1:
      return {RaceIdForCsv(r.LegRaceId(leg))};
    case kWin5RemainingVotes1:
      // A blank count is stored as -1 and stays blank here, while a real 0 is written.
      return {r.ValidVotes[leg] >= 0 ? Number(r.ValidVotes[leg], u8"票", x) : std::string()};
    case kWin5RaceName1:
      return {QuoteCsvField(r.RaceName[leg])};
    case kWin5Course1:
      return {std::string(SurfaceNameLongJ(r.CourseFlags[leg])), StrFormat("%4d", r.Kyori[leg])};
    case kWin5TanSupport1:
      // Both numbers are in tenths, so the quotient is already a percentage: rate 788 and odds of
      // 2.0 give 788 / 20.5 = 38.4. The 0.5 puts the odds in the middle of their 0.1 step.
      return {odds >= 1 ? StrFormat("%3.1f", r.TanRate[leg] / (odds + 0.5)) + Percent(x)
                        : std::string()};
    case kWin5EstSupport1:
      return {r.EstSupport[leg] > 0 ? StrFormat("%3.1f", r.EstSupport[leg] * 100) + Percent(x)
                                    : std::string()};
    case kWin5EstTan1:
      // Turns the estimated support back into odds: 0.788 / 0.25 is written as 3.2.
      return {r.EstSupport[leg] > 0
                  ? StrFormat("%3.1f", r.TanRate[leg] / 1000.0 / r.EstSupport[leg])
                  : std::string()};
    case kWin5WinnerName1:
      return {Win5HorseName(r.WinUmaKey[w])};
    case kWin5WinnerJockey1:
    case kWin5WinnerTrainer1: {
      const int code = family == 81 ? r.WinKisi[w] : r.WinChok[w];
      // Code 0 means no winner data was read, so no lookup is made; a negative KCRecNo below marks
      // a failed one.
      if (code == 0) return {std::string()};
      const KCRecord& k = family == 81 ? Vlm().FindKisi(code) : Vlm().FindChok(code);
      return {k.KCRecNo < 0 ? std::string() : std::string(TrimView(k.KCName.view()))};
    }
    case kWin5Affiliation1: {
      if (r.WinChok[w] == 0) return {std::string()};
      const KCRecord& k = Vlm().FindChok(r.WinChok[w]);
      return {k.KCRecNo < 0 ? std::string() : std::string(ShozokuName(k.KCArea))};
    }
    case kWin5Class1:
      return {QuoteCsvField(ClassShortText(r.ClassCode[leg], r.CourseFlags[leg]))};
    case kWin5StartTime1:
      // These two states replace the start time even when one is stored.
      if (r.DataKubun[leg] == '9') return {SJ(u8"中止")};
      if (r.DataKubun[leg] == '0') return {SJ(u8"無効")};
      if (r.StartTime[leg].size() >= 4)
        return {r.StartTime[leg].substr(0, 2) + ":" + r.StartTime[leg].substr(2, 2)};
      return {std::string()};
    case kWin5RunnersFullGate1:
      return {std::to_string(r.Touroku[leg]), std::to_string(Win5FullGate(r, leg))};
    case kWin5FavouriteOdds1: {
      const int at = r.FavOrder[leg];
      // The odds field is written even when it is 0.0, whereas a finish outside 1 to 18 leaves the
      // second field blank.
      return {StrFormat("%3.1f", r.FavOdds[leg] / 10.0),
              at >= 1 && at <= 18 ? std::to_string(at) : std::string()};
    }
    case kWin5Going1:
      return {std::string(TrimView(BabaLetter(r.Baba[leg])))};
    case kWin5Weather1:
      return {std::string(TrimView(WeatherName(r.Tenki[leg])))};
    case kWin5Survival1:
      return {Win5VotesKnown(r, leg) ? StrFormat("%6.4f", 100.0 * r.ValidVotes[leg] / r.TotalVotes)
                                     : std::string()};
    default:
      return {std::string()};
  }
}

}  // namespace

// The number of titles returned here fixes the column count, so a change to an item's fields in
// Win5CsvCells has to be made here too.
std::vector<std::string> Win5CsvTitles(int item) {
  switch (item) {
    case kWin5Places:
      return Numbered(SJ(u8"競馬場"));
    case kWin5SeparatorItem:
      return {Win5ItemHeader(item)};
    case kWin5HitUmaban:
      return Numbered(SJ(u8"番"));
    case kWin5LegRunners:
      return Numbered(SJ(u8"頭数"));
    case kWin5NinkiRecord: {
      Cells t = Numbered(std::string(), 5);
      // The digit goes in front, so these are built from an empty stem. The sixth title belongs to
      // the last counter, which gathers popularity 6 and beyond.
      for (std::string& s : t) s += SJ(u8"人数");
      t.push_back(SJ(u8"6人以下数"));
      return t;
    }
    case kWin5PlaceSequence:
      return Numbered(SJ(u8"場所"));
    case kWin5MiningRank:
      return Numbered(SJ(u8"マ順"));
    case kWin5TaisenMiningRank:
      return Numbered(SJ(u8"対マ順"));
    case kWin5NinkiOrderNinki:
      return Numbered(SJ(u8"人気順人気"));
    case kWin5ResultOrder:
      return Numbered(SJ(u8"確定順"));
    case kWin5WinnerAffiliations:
      return {SJ(u8"東数"), SJ(u8"西数"), SJ(u8"他数")};
    case kWin5DisplayOrder:
      return {SJ(u8"順")};
    case kWin5SurfaceRaces:
      return {SJ(u8"芝R"), SJ(u8"ダートR"), SJ(u8"障害R")};
    default:
      break;
  }
  if (item >= 56 && item <= 60) {
    const std::string n = std::to_string(item - 55);
    return {SJ(u8"芝ダ") + n, SJ(u8"距離") + n};
  }
  // One title for each field, so that titles and fields stay in step: a
  // title standing for several fields is numbered.
  if (item >= 97 && item <= 104) return Numbered("[" + MarkSymbolText(item - 97) + "]");
  if (item >= 107 && item <= 110) {
    if (Win5LoadItemExtIndex(item)) {
      // Slot 0 is read after the load, which has to succeed first for the name to belong to this
      // item. The name is free text, hence the quoting.
      const std::string& name = Marks().ExtIndexSlots[0].name;
      Cells t = Numbered(name.empty() ? Win5ItemHeader(item) : name);
      for (std::string& title : t) title = QuoteCsvField(title);
      return t;
    }
    return Numbered(SJ(u8"外指") + std::to_string(item - 106) + SJ(u8"順"));
  }
  if (item == 164 || item == 165) return Numbered(Win5ItemName(item), 2);
  if (item >= 126 && item <= 130) {
    const std::string n = std::to_string(item - 125);
    return {SJ(u8"頭数") + n, SJ(u8"フルG") + n};
  }
  if (item >= 134 && item <= 138) {
    const std::string n = std::to_string(item - 133);
    return {SJ(u8"1人オッズ") + n, SJ(u8"1人着") + n};
  }
  if (item >= 166 && item <= 185) {
    // Four groups of five legs: item 173 is 7 past the start, giving "2-3", the second condition
    // and third leg.
    const std::string n = StrFormat("%d-%d", (item - 166) / 5 + 1, (item - 166) % 5 + 1);
    return {SJ(u8"指定時系列オッズ") + n, SJ(u8"人気") + n};
  }
  return {Win5ItemName(item)};
}

// Items of the whole day are handled in the switch, numbered groups by range after it, and items
// of a single leg last. Items without a value still return their full count of blanks, so that
// later columns stay under their titles.
std::vector<std::string> Win5CsvCells(int item, const TDLW5Data& r, int gridRow,
                                      const Win5CsvContext& x) {
  // Becomes -1 for an item that belongs to no leg, which the last test relies on.
  const int leg = Win5LegOfItem(item) - 1;
  // Refunded votes earn no payout, so the carry-over figures are based on the rest.
  const int64_t votes = static_cast<int64_t>(r.TotalVotes) - r.RefundVotes;
  const int32_t payout = PayoutWithoutCarryOver(r, 0, x.withoutCarryOver);
  const auto firstWinners = [&](auto&& f) {
    for (int i = 0; i < 5; ++i) f(i, 2 * i);
  };
  switch (item) {
    case kWin5Date:
      return {QuoteCsvField(Date8ToDotText(r.Date))};
    case kWin5DateS:
      return {QuoteCsvField(DateToStyleText(r.Date))};
    case kWin5Places: {
      Cells c;
      for (int p : RacecourseCodes(r)) c.push_back(PlaceName(p));
      // Pads to five fields; there can be no more than five codes, one per leg.
      c.resize(5);
      return c;
    }
    case kWin5Combinations:
      return {Number(Combinations(r), u8"通り", x)};
    case kWin5Votes:
      return {Number(r.TotalVotes, u8"票", x)};
    case kWin5Payout:
      return {Number(payout, u8"円", x)};
    case kWin5HitVotes:
      return {Number(r.HitVotes[0], u8"票", x)};
    case kWin5HitUmaban:
      return PerLeg([&](int i) { return StrFormat("%2d", r.Winner[2 * i]); });
    case kWin5Refund:
      return {r.Refund != 0 ? SJ(u8"返還") : std::string()};
    case kWin5CarryIn:
    case kWin5CarryOut: {
      // The literal repeats the item number behind the case label, as do 23, 81, 157 and 164
      // elsewhere; renumbering an item means changing both.
      const int64_t v = item == 10 ? r.CarryOverIn : r.CarryOverOut;
      return {v > 0 ? Number(v, u8"円", x) : std::string()};
    }
    case kWin5CarryOverRate:
      if (r.CarryOverIn > 0 && votes > 0) {
        // Same formula as in the detail strip. The votes test before it prevents a division by
        // zero.
        const double bonus = static_cast<double>(r.CarryOverIn) / votes / r.Win5Rate * 1000;
        return {StrFormat("+%4.2f", bonus) + Percent(x)};
      }
      return {std::string()};
    case kWin5ExpectedValue:
      if (r.CarryOverIn > 0 && votes > 0) {
        const double n = static_cast<double>(votes);
        return {StrFormat("%5.3f",
                          (n * r.Win5Rate / 1000 + static_cast<double>(r.CarryOverIn) / 100) / n)};
      }
      // Without a carry-over the expected value is simply the payout rate, 0.738 for 738.
      return {StrFormat("%5.3f", r.Win5Rate / 1000.0)};
    case kWin5LegRunners:
      return PerLeg([&](int i) { return std::to_string(r.Tousu[i]); });
    case kWin5EstimatedSales:
      return {Win5ManYenText(r.TotalVotes) + SJ(u8"万円")};
    case kWin5AssumedPayout:
      // The assumed payout is per yen staked, so the factor 100 brings it to the 100-yen unit of
      // the real one.
      return {Number(CsvRound(Win5AssumedPayout(r) * 100), u8"円", x)};
    case kWin5AssumedRatio: {
      const double q = Win5AssumedPayout(r);
      // A payout of 150,000 yen against q = 1000 gives 1.50; q = 0 leaves the field blank instead
      // of dividing.
      return {q > 0 ? StrFormat("%4.2f", payout / q / 100) : std::string()};
    }
    case kWin5SingleComboPayout: {
      const double p = Win5WinParlay(r);
      return {p > 0 ? Number(CsvRound(p * 100), u8"円", x) : std::string()};
    }
    case kWin5SingleComboRatio: {
      const double p = Win5WinParlay(r);
      return {p > 0 ? StrFormat("%4.2f", payout / p / 100) : std::string()};
    }
    case kWin5NinkiRecord: {
      std::array<int, 6> counts{};
      firstWinners([&](int, int w) {
        const int n = r.WinNinki[w];
        // Popularity 9 is capped to 6 and lands in counts[5]; 0 means unknown and is not counted.
        if (n >= 1) ++counts[static_cast<size_t>(std::min(n, 6) - 1)];
      });
      Cells c;
      for (int n : counts) c.push_back(std::to_string(n));
      return c;
    }
    case kWin5AverageNinki: {
      int sum = 0, n = 0;
      firstWinners([&](int, int w) {
        // Unknown popularities are left out of both sum and count: 1, 3, 0, 5, 3 average 12 / 4 =
        // 3.0.
        if (r.WinNinki[w] >= 1) {
          sum += r.WinNinki[w];
          ++n;
        }
      });
      return {n > 0 ? StrFormat("%3.1f", static_cast<double>(sum) / n) : std::string()};
    }
    case kWin5TanShareSum: {
      double sum = 0;
      firstWinners([&](int i, int w) {
        // Adds the legs' win shares as fractions, 788 / 100 / 20.5 = 0.384 for odds of 2.0, so the
        // total of five legs can exceed 100 percent.
        if (r.WinOdds[w] >= 1) sum += r.TanRate[i] / 100.0 / (r.WinOdds[w] + 0.5);
      });
      return {StrFormat("%3.1f", sum * 100) + Percent(x)};
    }
    case kWin5MinOdds:
    case kWin5MaxOdds: {
      int best = 0;
      firstWinners([&](int, int w) {
        const int o = r.WinOdds[w];
        if (o < 1) return;
        // best == 0 means nothing was taken yet, so the first known odds are accepted in either
        // direction.
        if (best == 0 || (item == 23 ? o < best : o > best)) best = o;
      });
      return {best > 0 ? StrFormat("%3.1f", best / 10.0) : std::string()};
    }
    case kWin5MaxComboRatio:
      // 1889568 is 18 to the fifth power, five legs of 18 runners. Four such legs and one of 9
      // give 50.0.
      return {StrFormat("%3.1f", Combinations(r) / 1889568.0 * 100) + Percent(x)};
    case kWin5PlaceSequence:
      // Unlike the racecourse list above, this keeps leg order and repeats.
      return PerLeg([&](int i) {
        return r.LegRace[i].size() >= 2 ? PlaceName(StrToIntZ(r.LegRace[i].substr(0, 2)))
                                        : std::string();
      });
    case kWin5MiningRank:
    case kWin5TaisenMiningRank:
      return PerLeg([&](int i) { return Rank(Win5WinnerRank(r, i, item)); });
    case kWin5NinkiOrderNinki: {
      std::vector<int> pops;
      firstWinners([&](int, int w) {
        // Popularities 7, 1, 0, 3, 1 are written as 1, 1, 3, 7 and a blank: the unknown one is
        // skipped and the resize fills its place at the end.
        if (r.WinNinki[w] >= 1 && r.WinNinki[w] <= 18) pops.push_back(r.WinNinki[w]);
      });
      std::sort(pops.begin(), pops.end());
      Cells c;
      for (int p : pops) c.push_back(std::to_string(p));
      c.resize(5);
      return c;
    }
    case kWin5ResultOrder:
      // Field k names the leg that was settled k-th, counted from 1; it is not the position of leg
      // k.
      return PerLeg([&](int k) { return std::to_string(r.VoteOrder[k] + 1); });
    case kWin5CarryOverAmount:
      if (r.CarryOverIn > 0 && votes > 0 && r.HitVotes[0] > 0) {
        // Integer division cuts the share to ten yen: 50,000,000 over 700 votes is 71,428, written
        // as 71,420.
        const auto each = static_cast<int64_t>(r.CarryOverIn / r.HitVotes[0] / 10);
        return {Number(10 * each, u8"円", x)};
      }
      return {std::string()};
    case kWin5FullGateRaces: {
      int n = 0;
      for (int i = 0; i < 5; ++i) {
        const int full = Win5FullGate(r, i);
        // A full field of 0 is unknown; without the first test such a leg would count as full.
        if (full > 0 && r.Touroku[i] >= full) ++n;
      }
      return {std::to_string(n)};
    }
    case kWin5FullGateRate: {
      const double share = Win5FullGateShare(r);
      // A negative share means that no leg's full field is known.
      return {share >= 0 ? StrFormat("%3.1f", share) + Percent(x) : std::string()};
    }
    case kWin5HandicapRaces:
      return {std::to_string(std::count(r.JuryoType.begin(), r.JuryoType.end(), 1))};
    case kWin5WinnerAffiliations: {
      Cells c;
      for (int n : Win5TrainerAreas(r)) c.push_back(std::to_string(n));
      return c;
    }
    case kWin5DisplayOrder:
      return {std::to_string(gridRow)};
    case kWin5FavouriteAverageOdds: {
      int sum = 0;
      for (int o : r.FavOdds) sum += o;
      // Dividing by 50 averages five legs and turns tenths into odds: 25 + 18 + 32 + 40 + 21 = 136
      // gives 2.72.
      return {StrFormat("%4.2f", sum / 50.0)};
    }
    case kWin5FavouriteShareAverage: {
      double sum = 0;
      for (int i = 0; i < 5; ++i) {
        if (r.FavOdds[i] > 0) sum += r.TanRate[i] / (r.FavOdds[i] + 0.5);
      }
      return {StrFormat("%4.2f", sum / 5) + Percent(x)};
    }
    case kWin5RunnersTotal: {
      int sum = 0;
      for (uint8_t t : r.Tousu) sum += t;
      return {std::to_string(sum)};
    }
    case kWin5SurfaceRaces: {
      std::array<int, 3> n{};
      // Flags 2 and 3 both have the jump bit, so a jump race counts as one whatever its dirt bit;
      // 0 is turf and 1 dirt.
      for (uint8_t f : r.CourseFlags) ++n[static_cast<size_t>(std::min(f & 3, 2))];
      return {std::to_string(n[0]), std::to_string(n[1]), std::to_string(n[2])};
    }
    case kWin5EstRefundVotes:
      return {Number(r.RefundVotes, u8"票", x)};
    case kWin5NinkiSum: {
      int sum = 0;
      firstWinners([&](int, int w) { sum += r.WinNinki[w]; });
      return {std::to_string(sum)};
    }
    case kWin5EstRefundRate:
      if (r.TotalVotes != 0 && r.RefundVotes > 0)
        return {StrFormat("%5.3f", r.RefundVotes * 100.0 / r.TotalVotes) + Percent(x)};
      return {std::string()};
    case kWin5PlaceCount:
      return {std::to_string(RacecourseCodes(r).size())};
    case kWin5TopNinki:
    case kWin5BottomNinki: {
      int best = 0;
      firstWinners([&](int, int w) {
        const int n = r.WinNinki[w];
        if (n < 1 || n > 98) return;
        if (best == 0 || (item == 157 ? n < best : n > best)) best = n;
      });
      return {best > 0 ? std::to_string(best) : std::string()};
    }
    case kWin5MainRace:
    case kWin5MainRace2: {
      const int main = item == 164 ? r.MainLeg : r.MainLeg2;
      // A missing second main race is stored as 99, which must not reach the RaceName index. Two
      // blanks match the two titles.
      if (main > 4) return {std::string(), std::string()};
      return {QuoteCsvField(r.RaceName[static_cast<size_t>(main)]), std::to_string(main + 1)};
    }
    default:
      break;
  }
  if (item >= 97 && item <= 104) {
    return PerLeg([&](int i) {
      const int h = r.Winner[2 * i];
      // Mark sets are numbered from 1 here, so item 97 asks for set 1, while the title lookup
      // counts its symbols from 0.
      return QuoteCsvField(h == 0 ? std::string()
                                  : GetUmaMarkOfHorse(r.LegRaceKey(i), h, item - 96));
    });
  }
  if (item >= 107 && item <= 110) {
    // The ranks are read from the index loaded by this call, so it has to come before
    // Win5WinnerRank.
    if (!Win5LoadItemExtIndex(item)) return Cells(5);
    return PerLeg([&](int i) { return Rank(Win5WinnerRank(r, i, item)); });
  }
  if (item >= 166 && item <= 185) {
    const int n = Win5LegOfItem(item) - 1, condition = (item - 166) / 5 + 1;
    const int h = r.Winner[2 * n];
    // The length test guards the "mmdd" part cut out of Date below. Without a winner there is no
    // horse to look up.
    if (h == 0 || r.Date.size() < 8) return Cells(2);
    const CachedOdds t = GetTanFukuOddsAtCondition(r.LegRaceKey(n), r.Date.substr(4, 4), condition,
                                                   h, 0, r.Touroku[n], r.StartTime[n]);
    // A popularity of 0 or less is taken as no odds, leaving both fields blank.
    if (t.ninki <= 0) return Cells(2);
    return {StrFormat("%3.1f", t.value / 10.0), std::to_string(t.ninki)};
  }
  if (leg >= 0) return LegCells(item, r, leg, x);
  return {std::string()};
}

// Bounds are inclusive, with columns counted from 0 and rows from 1; a value below that start
// selects the whole side. With 30 rows, top 0 and bottom 50 become 1 and 30. If top ends up beyond
// bottom, no day lines are written.
std::string Win5GridCsvText(const std::vector<int>& columnItems,
                            const std::vector<const TDLW5Data*>& rows, Win5CsvBounds b, bool tabs,
                            const Win5CsvContext& x) {
  const int columns = static_cast<int>(columnItems.size());
  const int count = static_cast<int>(rows.size());
  if (columns == 0 || count == 0) return {};
  const int left = std::clamp(b.left < 0 ? 0 : b.left, 0, columns - 1);
  const int right = std::clamp(b.right < 0 ? columns - 1 : b.right, 0, columns - 1);
  const int top = std::clamp(b.top < 1 ? 1 : b.top, 1, count);
  const int bottom = std::clamp(b.bottom < 1 ? count : b.bottom, 1, count);
  const char sep = tabs ? '\t' : ',';
  std::string out;
  // Joins fields as they come, without quoting, so a cell or title that may contain the separator
  // must already be quoted by its maker.
  const auto line = [&](const Cells& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) out += sep;
      out += fields[i];
    }
    out += "\r\n";
  };
  // A single column is written without a title line, as bare values.
  if (left != right) {
    Cells titles;
    for (int c = left; c <= right; ++c) {
      const int item = columnItems[static_cast<size_t>(c)];
      // A column with a negative item has no data: its title is the column number and its cells
      // are blank, which keeps the positions after it.
      if (item < 0) {
        titles.push_back(std::to_string(c));
        continue;
      }
      for (std::string& t : Win5CsvTitles(item)) titles.push_back(std::move(t));
    }
    line(titles);
  }
  for (int g = top; g <= bottom; ++g) {
    Cells fields;
    for (int c = left; c <= right; ++c) {
      const int item = columnItems[static_cast<size_t>(c)];
      if (item < 0) {
        fields.emplace_back();
        continue;
      }
      // g is passed on as the row number in the grid, which starts at 1, while rows is indexed
      // from 0.
      for (std::string& f : Win5CsvCells(item, *rows[static_cast<size_t>(g - 1)], g, x))
        fields.push_back(std::move(f));
    }
    line(fields);
  }
  return out;
}

}  // namespace zelq
