/*
 * Appends one race's bet tickets to a Shift-JIS page as an HTML table: heading, optional header
 * row, one row per ticket that passes the filter, and a total row when no filter is set. The
 * column codes from GetPmemHtmlItems drive all of it, giving the order of headings, cells and
 * totals and deciding whether indexes are read or odds loaded. Helpers write a ticket's ranks or
 * marks in the order its bet type calls for. Single and multi tickets share the loop, but many
 * cells are filled for one kind only.
 */
#include "screens/raceday/dden_fo_list_html.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/tvlm.h"
#include "bets/bet_texts.h"
#include "bets/multi_tickets.h"
#include "bets/pmem_html_items.h"
#include "foundation/date_texts.h"
#include "foundation/html_pieces.h"
#include "foundation/messages.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "intake/odds/odds_loader.h"
#include "screens/odds/odds_ranks.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/mining_values.h"

namespace zelq {
namespace {

constexpr int kFoHtmlIndexSwitch = 20;  // [DENMA_MAIN] WindowFlag: the card's index
constexpr int kFoHtmlIndexSlot = 2;     // the index reader's work slot
// Stands for "no index" beside a rank of 0; the index columns test the rank, not this value.
constexpr int32_t kFoHtmlNoValue = -999999;

// Indexed directly by column code, so the order here must match the enum below. A code outside 0
// to 20 gets an empty heading and blank cells.
const char8_t* const kFoHtmlHeaders[21] = {
    u8"No.",     u8"エリア",       u8"券種",     u8"目",           u8"目印",         u8"オッズ",
    u8"金額",    u8"仮想払戻",     u8"仮想利益", u8"的中時回収率", u8"単人気組合せ", u8"馬印組合せ",
    u8"買い目S", u8"買い目L",      u8"日付",     u8"開催名",       u8"場R",          u8"レースID",
    u8"目人気",  u8"指数順組合せ", u8"指数和"};

// The columns by the codes [PMEM] OutFieldFlag stores, as the headers above.
// clang-format off
enum FoHtmlColumn : int {
  kFoHtmlNo = 0, kFoHtmlArea = 1, kFoHtmlBetType = 2, kFoHtmlCombo = 3, kFoHtmlComboMarks = 4,
  kFoHtmlOdds = 5, kFoHtmlAmount = 6, kFoHtmlVirtualPayout = 7, kFoHtmlVirtualProfit = 8,
  kFoHtmlHitReturnRate = 9, kFoHtmlTanNinkiCombo = 10, kFoHtmlHorseMarkCombo = 11,
  kFoHtmlComboShort = 12, kFoHtmlComboLong = 13, kFoHtmlDate = 14, kFoHtmlMeeting = 15,
  kFoHtmlPlaceRace = 16, kFoHtmlRaceId = 17, kFoHtmlComboNinki = 18, kFoHtmlIndexRankCombo = 19,
  kFoHtmlIndexSum = 20,
};
// clang-format on

std::string FoHtmlTypeName(int type) {
  static const char8_t* const kNames[8] = {u8"単勝",   u8"複勝", u8"枠連",   u8"馬連",
                                           u8"ワイド", u8"馬単", u8"３連複", u8"３連単"};
  // Codes 71 to 79 and 81 to 89 are multi tickets and carry the name of the bet they are made of.
  // Other codes give an empty name, which leaves the cell blank.
  if (type >= 0 && type <= 7) return detail::SjisFromU8(kNames[type]);
  if (type >= 71 && type <= 79) return SJ(u8"３連複");
  if (type >= 81 && type <= 89) return SJ(u8"３連単");
  return {};
}

// The type a single ticket or the family of a multi ticket stands for.
int FoHtmlFamily(int type) {
  if (type >= 71 && type <= 79) return kFoTrio;
  if (type >= 81 && type <= 89) return kFoTrifecta;
  return type;
}

bool FoHtmlMultiFlag(const TFoData& fo) {
  // Only types 83 and 86 carry this mark, as "01" in the fifth and sixth characters of MultiSpec.
  // The length test must come first, because substr throws when it starts past the end.
  return (fo.BetType == 83 || fo.BetType == 86) && fo.MultiSpec.size() >= 6 &&
         fo.MultiSpec.substr(4, 2) == "01";
}

// Three numbers (ranks or indexes) in the type's written order; `format` the
// number format ("%2d" or "%1d"). Empty where the type gives nothing.
std::string FoHtmlCombination(int type, int runners, int a, int b, int c, const char* format) {
  const std::string f(format);
  // Exacta and trifecta keep the ticket's order, since there the order is part of the bet; the
  // other combinations are sorted ascending. Ranks 5, 1, 3 with "%2d" give " 5- 1- 3" as a
  // trifecta but " 1- 3- 5" as a trio.
  switch (type) {
    case kFoWin:
    case kFoPlace:
      return StrFormat(f.c_str(), a);
    case kFoExacta:
      return StrFormat((f + "-" + f).c_str(), a, b);
    case kFoTrifecta:
      return StrFormat((f + "-" + f + "-" + f).c_str(), a, b, c);
    case kFoTrio: {
      std::array<int, 3> v{a, b, c};
      std::sort(v.begin(), v.end());
      return StrFormat((f + "-" + f + "-" + f).c_str(), v[0], v[1], v[2]);
    }
    case kFoBracket:
      // A bracket ticket holds bracket numbers, while the values come from tables by horse number.
      // Up to eight runners each have a bracket of their own and the two numbers agree; from nine
      // on they no longer do, so nothing is shown.
      if (runners >= 9) return {};
      [[fallthrough]];
    case kFoQuinella:
    case kFoWide:
      return StrFormat((f + "-" + f).c_str(), std::min(a, b), std::max(a, b));
    default:
      return {};
  }
}

bool EnsureFoHtmlOdds(const TPmemData& race, TOddsData& odds) {
  // Loaded at most once when it succeeds: later cells find OddsFlags set and reuse the caller's
  // object. A load that leaves the flags at zero is tried again by the next cell that asks.
  if (odds.OddsFlags == 0) {
    LoadRaceOdds(race.RaceKey, race.Month + race.Day, odds,
                 {race.AgeLimit, race.Grade, race.RaceCond}, race.RunnerCount);
  }
  return odds.OddsFlags != 0;
}

// The marks of the horses of a single ticket, composed by the type.
std::string FoHtmlMarks(const TFoData& fo, const std::string& record, int set, int runners) {
  // The record has 6 leading characters and then 18 marks of 2, hence 42; horse 18's mark starts
  // at offset 40. With no mark set at all the result is empty rather than bare separators.
  if (record.size() < 42 || TrimView(std::string_view(record).substr(6, 36)).empty()) return {};
  auto mark = [&record](int h) {
    // A horse number outside 1 to 18, such as the 0 of an unused place, reads as a blank mark.
    return h >= 1 && h <= 18 ? record.substr(6 + 2 * (h - 1), 2) : std::string("  ");
  };
  const std::string m1 = mark(fo.Horse1), m2 = mark(fo.Horse2), m3 = mark(fo.Horse3);
  auto index = [set](const std::string& m) { return UmaMarkIndex(m, set); };
  switch (fo.BetType) {
    case kFoWin:
    case kFoPlace:
      return m1;
    case kFoExacta:
      return m1 + SJ(u8"→") + m2;
    case kFoTrifecta:
      return m1 + "-" + m2 + "-" + m3;
    case kFoTrio: {
      // Smaller palette index first; on a tie horse 3's mark after the
      // others and horse 2's before horse 1's.
      std::vector<std::pair<int, int>> order = {{index(m2), 0}, {index(m1), 1}, {index(m3), 2}};
      std::stable_sort(order.begin(), order.end(),
                       [](auto& x, auto& y) { return x.first < y.first; });
      // The second value of each pair is a position in this array, so both lists must keep the
      // order horse 2, horse 1, horse 3. Palette indexes 2, 2 and 1 for horses 1 to 3 come out as
      // horse 3, horse 2, horse 1.
      const std::string* marks[3] = {&m2, &m1, &m3};
      return *marks[order[0].second] + "-" + *marks[order[1].second] + "-" +
             *marks[order[2].second];
    }
    case kFoBracket:
      if (runners >= 9) return {};
      [[fallthrough]];
    case kFoQuinella:
    case kFoWide:
      // Here a tie leaves horse 1 in front, unlike the trio above.
      return index(m2) < index(m1) ? m2 + SJ(u8"－") + m1 : m1 + SJ(u8"－") + m2;
    default:
      return {};
  }
}

int FoHtmlOddsRank(const TFoData& fo, const TOddsData& odds) {
  // Win and place ranks are looked up per horse with a bounds check, the other types per
  // combination. 0 means no rank, and multi ticket types always get it; the caller prints ranks
  // from 1 up.
  const size_t h1 = fo.Horse1;
  switch (fo.BetType) {
    case kFoWin:
      return h1 < odds.TanNinki.size() ? odds.TanNinki[h1] : 0;
    case kFoPlace:
      return h1 < odds.FukuNinki.size() ? odds.FukuNinki[h1] : 0;
    case kFoBracket:
      return WakurenOddsRank(odds, fo.Horse1, fo.Horse2);
    case kFoQuinella:
      return UmarenOddsRank(odds, fo.Horse1, fo.Horse2);
    case kFoWide:
      return WideOddsRank(odds, fo.Horse1, fo.Horse2);
    case kFoExacta:
      return UmatanOddsRank(odds, fo.Horse1, fo.Horse2);
    case kFoTrio:
      return SanrenpukuOddsRank(odds, fo.Horse1, fo.Horse2, fo.Horse3);
    case kFoTrifecta:
      return SanrentanOddsRank(odds, fo.Horse1, fo.Horse2, fo.Horse3);
    default:
      return 0;
  }
}

}  // namespace

void ReadRaceIndexValues(const TPmemData& race, std::array<int32_t, 18>& values,
                         std::array<uint8_t, 18>& ranks) {
  // Filled before any test, so that each early return leaves every horse with no value and rank 0.
  values.fill(kFoHtmlNoValue);
  ranks.fill(0);
  TVLM& v = Vlm();
  if (!v.DenmaMain.WindowFlag.IsOn(kFoHtmlIndexSwitch)) return;
  // A number above 0 names an external index file, counted from 0 by the reader. When it cannot be
  // selected the user gets a message and the run falls back to the mining times, as if the number
  // were 0.
  const int number = v.DenmaMain.IndexNo[0];
  bool external = number > 0;
  if (external && !SelectExtIndex(number - 1, kFoHtmlIndexSlot)) {
    v.messenger().Show(SJ(u8"外部指数ファイルの指定が不正です"));
    external = false;
  }
  if (race.RunnerCount < 1 || race.RunnerCount > 18) return;
  const std::string mmdd = race.Month + race.Day;
  for (int n = 1; n <= race.RunnerCount; ++n) {
    // The race key plus a two-digit horse number: horse 7 adds "07".
    const std::string key = race.RaceKey + StrFormat("%2.2d", n);
    int32_t value = kFoHtmlNoValue;
    int rank = 0;
    if (external) {
      int32_t compare = 0;
      value = ReadExtIndex(key, mmdd, race.RunnerCount, kFoHtmlIndexSlot, false, &compare, &rank);
    } else {
      int time = 0;
      GetMiningTime(key, &time, &rank);
      // The second mining source is asked only when the first gives no positive time. It is keyed
      // by race id, so the key is converted with the month and day, and its answer replaces both
      // time and rank.
      if (time <= 0) {
        int diff = 0;
        GetDmMiningTime(RaceKeyToRaceId(key, mmdd), &time, &diff, &rank);
      }
      value = time;
    }
    values[static_cast<size_t>(n - 1)] = value;
    // Clamped because the rank is stored in one byte; a plain cast would wrap 256 round to 0,
    // which means no rank.
    ranks[static_cast<size_t>(n - 1)] = static_cast<uint8_t>(std::clamp(rank, 0, 255));
  }
}

// Returns false with `out` untouched when no column is chosen or there are no tickets. Otherwise
// the table is written and the result is true, even if the filter lets no ticket through.
bool WriteFoListHtml(std::string* out, int mode, bool withHeader, int filter, const TPmemData& race,
                     const TFoList& tickets, TOddsData& odds, std::string_view title, int markSet) {
  std::vector<int> columns;
  if (GetPmemHtmlItems(columns) <= 0 || tickets.empty()) return false;
  const HtmlCellTags& t = HtmlTags();
  auto line = [out](std::string_view s) { *out += std::string(s) + "\r\n"; };
  const std::string yy = race.RaceKey.size() >= 4 ? PartText(race.RaceKey, race_key::Year2) : "00";
  const std::string date = Date6ToDotText(yy + race.Month + race.Day);
  const std::string meeting = RaceKeyText(race.RaceKey, 4);
  std::string heading = "<H3>[ " + date + SJ(u8" ]　　") + meeting;
  if (!TrimView(title).empty()) heading += SJ(u8"　　【") + HtmlEscape(title) + SJ(u8"】");
  line(heading + "</H3>");
  line(HtmlTableTag());
  if (withHeader) {
    std::string row = "<TR BGCOLOR=\"blue\">";
    for (int c : columns) {
      const std::string head =
          c >= 0 && c <= 20 ? detail::SjisFromU8(kFoHtmlHeaders[c]) : std::string();
      row += "<TH><FONT COLOR=\"white\">" + head + "</FONT></TH>";
    }
    line(row + "</TR>");
  }
  std::array<int32_t, 18> indexValues{};
  std::array<uint8_t, 18> indexRanks{};
  // Only the two index columns need these values, and reading them goes through every runner and
  // may put up a message, so it is skipped otherwise.
  if (std::find_if(columns.begin(), columns.end(), [](int c) { return c == 19 || c == 20; }) !=
      columns.end()) {
    ReadRaceIndexValues(race, indexValues, indexRanks);
  }
  // Gives the index when `value` is true, else the rank. Horse 0, an unused place on the ticket,
  // counts as 0.
  auto indexOf = [&](int h, bool value) -> int {
    if (h < 1 || h > 18) return 0;
    return value ? indexValues[static_cast<size_t>(h - 1)] : indexRanks[static_cast<size_t>(h - 1)];
  };
  // A mark set outside 1 to 8 counts as 1. The mark column below repeats this rule, so that the
  // record and the palette order come from the same set.
  const std::string markRecord =
      ReadUmaMarkRecord(race.RaceKey, markSet >= 1 && markSet <= 8 ? markSet : 1);
  const int runners = race.RunnerCount;
  int rowNo = 0;
  int64_t points = 0;
  for (const auto& p : tickets) {
    const TFoData& fo = *p;
    // An entry without a first horse is no ticket: it gets neither a row nor a number and adds
    // nothing to the points.
    if (fo.Horse1 == 0) continue;
    // Filters 1 and 2 each keep the tickets with their own flag; any other value keeps all.
    if ((filter == 1 && (fo.Flags & kFoFilter1) == 0) ||
        (filter == 2 && (fo.Flags & kFoFilter2) == 0))
      continue;
    ++rowNo;
    const bool multi = fo.BetType >= 8;
    // A multi ticket counts with all its combinations, a single ticket as one.
    points += multi ? fo.Points : 1;
    const int family = FoHtmlFamily(fo.BetType);
    // Amount is in units of 100 yen and Odds10 is ten times the odds, so the remaining factor is
    // 10: 300 yen at 4.5 is 3 * 45 * 10 = 1350 yen. The cast comes first to keep the product in 64
    // bits.
    const int64_t payout = static_cast<int64_t>(fo.Amount) * fo.Odds10 * 10;
    // The payout, profit and return-rate columns need a single ticket with money on it and odds of
    // at least 1.0.
    const bool priced = !multi && fo.Amount >= 1 && fo.Odds10 >= 10;
    std::string row = "<TR>";
    for (int c : columns) {
      // Placeholder for "nothing to show". Cases that have a value replace it with an opening tag
      // and text, and the end of the loop supplies the closing tag.
      std::string cell = SJ(u8"　");
      switch (c) {
        case kFoHtmlNo: {
          std::string colour = "silver", state;
          // A hit takes precedence over a refund. A refunded ticket shows as returned only if it
          // had money on it and the race's first Order entry is set, else as cancelled.
          if ((fo.Flags & kFoHit) != 0) {
            colour = "yellow";
            state = SJ(u8"的 ");
          } else if ((fo.Flags & kFoRefunded) != 0) {
            const bool returned = fo.Amount >= 1 && race.Order[0] != 0;
            colour = returned ? "orange" : "lime";
            state = returned ? SJ(u8"返 ") : SJ(u8"消 ");
          }
          row += HtmlCell(state + std::to_string(rowNo), 12, {}, 0, 0, colour);
          // HtmlCell's result goes straight into the row, so this skips the closing tag added at
          // the end of the loop.
          continue;
        }
        case kFoHtmlArea:
          row += HtmlCell(std::string(1, AreaLetter(fo.Area)), 2, {},
                          static_cast<int>(AreaColour(fo.Area)));
          continue;
        case kFoHtmlBetType:
          if (const std::string name = FoHtmlTypeName(fo.BetType); !name.empty())
            cell = t.HtmlTdNowrapCenter + name;
          break;
        case kFoHtmlCombo:
          cell = t.HtmlTdNowrapCenter +
                 TicketCombinationText(fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3);
          if (FoHtmlMultiFlag(fo)) cell += SJ(u8"<BR>マルチ");
          if (fo.BetType >= 9)
            cell += "<BR>" + MultiTicketText(4, fo.BetType, fo.MultiSpec, fo.Points, fo.Amount);
          break;
        case kFoHtmlComboMarks:
          if (!TrimView(fo.Mark).empty()) cell = t.HtmlTdNowrapCenter + HtmlEscape(fo.Mark);
          break;
        case kFoHtmlOdds:
          if (multi) {
            cell = t.HtmlTdNowrapRight + StrFormat(SJ(u8"計%1d点").c_str(), fo.Points) +
                   SJ(u8"<BR>合成オッズ<BR>") + StrFormat("<B>%3.1f</B>", fo.Odds10 / 10.0);
          } else if (fo.Odds10 >= 10) {
            cell = t.HtmlTdNowrapRight + StrFormat("%3.1f", fo.Odds10 / 10.0);
          }
          break;
        case kFoHtmlAmount:
          if (fo.Amount >= 1) {
            // For a multi ticket Amount is the stake per combination: Amount 2 with 6 points shows
            // "@200" and a total of 1200.
            cell =
                multi ? t.HtmlTdNowrapRight +
                            StrFormat("@%1lld", static_cast<long long>(fo.Amount) * 100) +
                            SJ(u8"<BR>合計金額<BR>") +
                            StrFormat("%7lld", static_cast<long long>(fo.Amount) * fo.Points * 100)
                      : t.HtmlTdNowrapRight + std::to_string(static_cast<int64_t>(fo.Amount) * 100);
          }
          break;
        case kFoHtmlVirtualPayout:
          if (multi) {
            // One payout cannot be given for a whole set of combinations, so the cell says it was
            // bought as a set and notes any scratched horse.
            cell = t.HtmlTdNowrapCenter + SJ(u8"一括購入");
            if (MultiTicketHasScratch(fo, odds)) cell += SJ(u8"<BR>取消有り");
          } else if (priced) {
            cell = t.HtmlTdNowrapRight + std::to_string(payout);
          }
          break;
        case kFoHtmlVirtualProfit:
          if (priced) {
            // The stake of the whole race is taken off, not just this ticket's: a payout of 1350
            // against a Stake of 10 gives "+350". The plus sign is added by hand, while a loss
            // brings its own minus.
            const int64_t value = payout - race.Stake * 100;
            const std::string text = (value > 0 ? "+" : "") + std::to_string(value);
            row += HtmlCell(text, 3, {}, 0,
                            static_cast<int>(PlusMinusColor(false, value > 0   ? 1
                                                                   : value < 0 ? -1
                                                                               : 0)));
            continue;
          }
          break;
        case kFoHtmlHitReturnRate:
          if (priced && race.Stake >= 1) {
            // The payout is in yen and Stake in hundreds of yen, so the plain quotient is already
            // a percentage: 1350 / 10 prints as 135.0%.
            cell = t.HtmlTdNowrapRight + StrFormat("%3.1f%%", static_cast<double>(payout) /
                                                                  static_cast<double>(race.Stake));
          }
          break;
        case kFoHtmlTanNinkiCombo:
          if (!multi && EnsureFoHtmlOdds(race, odds)) {
            auto rank = [&odds](int h) {
              return h >= 1 && h < static_cast<int>(odds.TanNinki.size())
                         ? odds.TanNinki[static_cast<size_t>(h)]
                         : 0;
            };
            // Without a rank for the first horse there is no combination to write, and the cell
            // stays blank.
            if (rank(fo.Horse1) != 0) {
              const std::string text = FoHtmlCombination(family, runners, rank(fo.Horse1),
                                                         rank(fo.Horse2), rank(fo.Horse3), "%2d");
              if (!text.empty()) cell = t.HtmlTdNowrapCenter + text;
            }
          }
          break;
        case kFoHtmlHorseMarkCombo:
          if (!multi) {
            std::string text =
                FoHtmlMarks(fo, markRecord, markSet >= 1 && markSet <= 8 ? markSet : 1, runners);
            if (TrimView(text).empty()) text = SJ(u8"　");
            // HTML shows a run of spaces as one, so each pair becomes a full-width space plus a
            // normal one to keep blank marks visible. The replacement is three bytes long in
            // Shift-JIS, hence the step of 3 past it.
            for (size_t at = text.find("  "); at != std::string::npos;
                 at = text.find("  ", at + 3)) {
              text.replace(at, 2, SJ(u8"　") + " ");
            }
            cell = t.HtmlTdNowrapCenter + HtmlEscape(text);
          }
          break;
        case kFoHtmlComboShort:
          cell = t.HtmlTdNowrap + ShortTicketText(fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3);
          if (FoHtmlMultiFlag(fo)) cell += SJ(u8"<BR>マルチ");
          break;
        case kFoHtmlComboLong:
          // The text of a multi ticket can be long, so its cell may wrap; single tickets stay on
          // one line.
          cell = multi
                     ? "<TD>" + MultiTicketText(5, fo.BetType, fo.MultiSpec, fo.Points, fo.Amount)
                     : t.HtmlTdNowrap + WideTicketText(fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3);
          break;
        case kFoHtmlDate:
          cell = t.HtmlTdNowrap + date;
          break;
        case kFoHtmlMeeting:
          cell = t.HtmlTdNowrap + meeting;
          break;
        case kFoHtmlPlaceRace:
          cell =
              t.HtmlTdNowrap +
              PlaceCodeName(race.RaceKey.substr(0, std::min<size_t>(2, race.RaceKey.size()))) +
              StrFormat("%2dR", race.RaceKey.size() >= 8
                                    ? std::atoi(PartText(race.RaceKey, race_key::RaceNum).c_str())
                                    : 0);
          break;
        case kFoHtmlRaceId:
          cell = t.HtmlTdNowrap + RaceKeyToRaceId(race.RaceKey, race.Month + race.Day);
          break;
        case kFoHtmlComboNinki:
          if (!multi && EnsureFoHtmlOdds(race, odds)) {
            if (const int r = FoHtmlOddsRank(fo, odds); r >= 1)
              cell = t.HtmlTdRight + std::to_string(r);
          }
          break;
        case kFoHtmlIndexRankCombo:
          if (!multi && indexOf(fo.Horse1, false) != 0) {
            const std::string text =
                FoHtmlCombination(family, runners, indexOf(fo.Horse1, false),
                                  indexOf(fo.Horse2, false), indexOf(fo.Horse3, false), "%1d");
            if (!text.empty()) cell = t.HtmlTdNowrapCenter + text;
          }
          break;
        case kFoHtmlIndexSum:
          if (!multi && indexOf(fo.Horse1, false) != 0) {
            int64_t sum = indexOf(fo.Horse1, true);
            // Win and place use one horse, pairs two, trio and trifecta three, so unused places
            // never enter the sum.
            if (family != kFoWin && family != kFoPlace) sum += indexOf(fo.Horse2, true);
            if (family == kFoTrio || family == kFoTrifecta) sum += indexOf(fo.Horse3, true);
            cell = t.HtmlTdRight + std::to_string(sum);
          }
          break;
        default:
          break;
      }
      // A cell can be empty in two ways: the untouched placeholder, or the bare "<TD>" of the long
      // text column when a multi ticket yields no text. Both become a cell with a full-width
      // space, which keeps the columns aligned.
      if (cell == SJ(u8"　") || cell == "<TD>") cell = SJ(u8"<TD>　");
      row += cell + "</TD>";
    }
    line(row + "</TR>");
  }
  // Only the unfiltered list is totalled, since race.Stake takes no account of the filter and
  // would not match a shortened list.
  if (filter == 0) {
    std::string row = "<TR BGCOLOR=\"aqua\">";
    for (int c : columns) {
      switch (c) {
        case kFoHtmlNo:
          row += HtmlCell(SJ(u8"合計"), 12, {}, 0, 0, "aqua");
          break;
        case kFoHtmlCombo:
        // The three combination columns share the point count, so it shows whichever of them is
        // chosen.
        case kFoHtmlComboShort:
        case kFoHtmlComboLong:
          row += t.HtmlTdNowrapRight + std::to_string(points) + SJ(u8"点") + "</TD>";
          break;
        case kFoHtmlAmount:
          row += t.HtmlTdNowrapRight + std::to_string(race.Stake * 100) + "</TD>";
          break;
        default:
          row += SJ(u8"<TD>　</TD>");
          break;
      }
    }
    line(row + "</TR>");
  }
  line("</TABLE>");
  // Mode 1 leaves a gap below the table, which separates it from whatever is appended next.
  if (mode == 1) line("<BR><BR>");
  return true;
}

}  // namespace zelq
