/*
 * Sorts the rows of a race-card ranking by one column, by giving each row a text key and ordering
 * the keys as text. SortByItem settles the direction first, because DerkSortKey reads it to place
 * scratched runners, then builds the keys and puts the rows back in key order. Resort goes through
 * the same path after clearing the current item, and SortStateText words the result for the
 * screen. The row list is left in ascending key order even for a descending sort. Building a key
 * is not a pure read: some cases fetch a text and keep it in the runner or its run.
 */
#include "screens/analysis/card_rankings/other/derk_sort.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/day_numbers.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/place_tallies.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/uma_keys.h"
#include "foundation/weight_for_age.h"
#include "foundation/width_convert.h"
#include "intake/odds/odds_cache.h"
#include "intake/odds/odds_measures.h"
#include "screens/analysis/card_rankings/other/derk_cells.h"
#include "screens/analysis/card_rankings/other/derk_items.h"
#include "screens/analysis/card_rankings/other/derk_ranking.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_kokyu.h"
#include "screens/racecard/card/card_runner_item_parts.h"
#include "store/horse_row_checks.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// Serves two purposes in the keys: it stands in for a missing value, and it closes a name of
// variable length so that the part behind it does not run on from the name.
const std::string kHigh(1, '\xFF');

// The listed items and the whole range 138 to 160 start descending. A number found in neither
// starts ascending, so a new item needs an entry here only if large values should come first.
bool DescendingByDefault(int item) {
  static const int kDescending[] = {
      16, 18, 19, 20, 22, 23, 24,  25,  28,  29,  30,  35,  49,  63,  70,  73,  74,  75,  76,  80,
      81, 83, 84, 85, 86, 87, 124, 128, 129, 130, 173, 174, 176, 181, 182, 186, 187, 191, 192, 201};
  if (item >= 138 && item <= 160) return true;
  return std::find(std::begin(kDescending), std::end(kDescending), item) != std::end(kDescending);
}

std::string Trim(std::string_view t) { return std::string(TrimBlanks(t)); }

// The first run of the list, but only if its status lies in 1 to 10; otherwise null, just as for a
// horse without runs. The pointer leads into OURuns, so it lasts only as long as that list stays
// unchanged.
const OS_UD* ValidPrev(const O_UD& r) {
  if (r.OURuns.empty()) return nullptr;
  const OS_UD& run = r.OURuns.front();
  return run.OSStatus >= 1 && run.OSStatus <= 10 ? &run : nullptr;
}

// The slots come in pairs, turf at turfSlot and the other surface right behind it. The pair's
// entry for today's surface is taken if it is not 0, else the entry for the other surface, so 0
// comes back only when both are 0.
int Best(const RaceCard& card, const O_UD& r, int turfSlot) {
  const bool turf = (card.header.courseFlags & 0x01) == 0;
  const int v = r.OUHoseiMax[static_cast<size_t>(turf ? turfSlot : turfSlot + 1)];
  return v != 0 ? v : r.OUHoseiMax[static_cast<size_t>(turf ? turfSlot + 1 : turfSlot)];
}

// Unlike ValidPrev this does not look at the run's status, so a run that ValidPrev turns down
// still gives its figure here.
int PrevHosei(const O_UD& r) { return r.OURuns.empty() ? 0 : r.OURuns.front().OSHoseiTime; }

// The reading key of a jockey or trainer: six kana of the family name and
// two of the given name; the short name for invited jockeys.
std::string ReadingKey(const KCRecord& k) {
  if (k.KCArea == 4) return k.KCName.str();
  return k.KCKana.str() + k.KCKana2.str();
}

// With the option off the prefix is empty rather than a filler, so the key starts directly with
// the reading.
std::string CheckTypeText(bool on, int flag) {
  return on ? BracketNumberText(flag) : std::string();
}

// Names of the pedigree items, type first with `typed`.
std::string KettoKey(const std::string& name, const std::string& sire, bool typed,
                     const std::string& k) {
  // The sire comes second, so horses that share the name are grouped by sire before the horse
  // number decides. The typed form puts three digits in front, for example 005 for type 5, which
  // makes the type outrank the name.
  std::string key = name + kHigh + (sire.empty() ? std::string() : sire + kHigh) + k;
  if (typed) key = StrFormat("%3.3d", CheckKettoType(name)) + key;
  return key;
}

}  // namespace

bool DerkItemAscending(int item) { return !DescendingByDefault(item); }

// Builds the key for one row. Numbers are padded to a fixed width because text order matches
// numeric order only then: 9 and 10 must read 009 and 010. No card or an index outside the rows
// gives an empty key.
std::string DerkSortKey(DerkRanking& m, int item, int index) {
  RaceCard* cardPtr = m.card();
  if (cardPtr == nullptr || index < 0 || index >= static_cast<int>(m.rows().size())) return {};
  RaceCard& card = *cardPtr;
  RankingRow& row = m.rows()[static_cast<size_t>(index)];
  O_UD& r = *row.runner;
  // Has to be the direction of the sort under way, not of the one before, since the prefixes for
  // scratched runners depend on it.
  const bool asc = m.ascending;
  const bool scratched = r.OUTorikeshi != 0;
  // The horse number closes most keys as the tie-break. Where a case leaves it out, rows with
  // equal keys stay in the order they had.
  const std::string K = StrFormat("%3.3d", r.OUUmaban);
  // Picks the prefix that sends a scratched runner to the bottom of the screen: a high one for
  // ascending, a low one for descending, where the list is read backwards. In the body weight case
  // other keys begin with 1, so scratched ones get 2 or 0.
  const auto pre = [&](const char* a, const char* d) { return std::string(asc ? a : d); };
  const OS_UD* prev = ValidPrev(r);
  const int field = prev != nullptr ? prev->OSSyussoTosu : 0;
  const bool jump = runner_item::IsJumpRace(card);
  // Position in the card's runner list counted from 1, not the position in the ranking. The
  // subtraction is valid only while row.runner points into card.runners.
  const int cardRow = static_cast<int>(row.runner - card.runners.data()) + 1;
  const bool typeSort = DerkScreenSettings().WindowFlag.IsOn(7);
  // The check-sire list's "ソート時にTypeを反映させる" also orders the names
  // of sires, dams' sires and their like by type.
  const bool sireType = CheckSires().sortOption();
  // Items without a case here drop out through default and are matched by number range below the
  // switch.
  switch (item) {
    case kDerkRank:
    case kDerkWaku:
    case kDerkUmaban:
    case kDerkBoundary:
      return K;
    case kDerkHorseMark1:
    case kDerkHorseMark2:
    case kDerkHorseMark3:
    case kDerkHorseMark4:
    case kDerkHorseMark5:
    case kDerkHorseMark6:
    case kDerkHorseMark7:
    case kDerkHorseMark8: {
      const int set = derk::MarkSetOfItem(item);
      const std::string mark = r.OUUmaMark[static_cast<size_t>(set - 1)].str();
      const int at = UmaMarkIndex(mark, set);
      // A mark that is not found in its set gets 999 and so lands behind the known ones.
      return StrFormat("%3.3d", at < 0 ? 999 : at) + mark + K;
    }
    case kDerkHorseName:
    case kDerkHorseNameS:
      // There is no horse number here; the key is the name joined with OUBamei2, fitted to 36
      // bytes.
      return FitBytes(Trim(r.OUIndex.UXName.view()) + Trim(r.OUBamei2.view()), 36);
    case kDerkCheckHorseMark:
      return StrFormat("%3.3d", CheckHorses().CheckHorseTypeOr999(r.OUIndex.UXCode.view())) + K;
    case kDerkSexAge: {
      const int year =
          StrToIntZ(r.OUBirthday.view().substr(0, std::min<size_t>(4, r.OUBirthday.view().size())));
      // Sex decides first. Taking the birth year from 3000 puts younger horses first within a sex:
      // 2021 gives 0979 and 2018 gives 0982.
      return std::to_string(r.OUSex) + StrFormat("%4.4d", 3000 - year) + K;
    }
    case kDerkJockey:
      return CheckTypeText(typeSort, Vlm().GetKisiCheckFlag(r.OUKisi.KCCode)) +
             ReadingKey(r.OUKisi) + K;
    case kDerkTrainer:
      return CheckTypeText(typeSort, Vlm().GetChokCheckFlag(r.OUChok.KCCode)) +
             ReadingKey(r.OUChok);
    case kDerkBodyWeight: {
      // A weight of 480 for horse 5 gives 1, 0480, 005. Without a weight, a katakana character
      // follows the 1 and sorts behind the digits; a scratched runner takes this form too, even if
      // its weight is known.
      const std::string k = r.OUBataiju != 0 && !scratched
                                ? "1" + StrFormat("%4.4d", r.OUBataiju) + K
                                : SJ(u8"1ｱ+_") + K;
      return scratched ? pre("2", "0") + k : k;
    }
    case kDerkWeightChange: {
      // Adding 5000 keeps losses free of a minus sign, which would break text order: -4 becomes
      // 04996 and +6 becomes 05006. Changes beyond 998 either way count as missing.
      const std::string k = std::abs(r.OUZogen) <= 998 && !scratched
                                ? "1" + StrFormat("%5.5d", r.OUZogen + 5000) + K
                                : SJ(u8"1ｱ+_") + K;
      return scratched ? pre("2", "0") + k : k;
    }
    case kDerkKinryoWeightRatio: {
      // Both weights must be nonzero, which also guards the division. A carried weight of 570 on a
      // body weight of 480 gives 11.875. The underscore of the missing form sorts behind digits
      // and padding blanks.
      const std::string k =
          r.OUBataiju != 0 && r.OUFutan != 0
              ? "1" + StrFormat("%7.3f", r.OUFutan / static_cast<double>(r.OUBataiju) * 10) + K
              : "1_" + K;
      return scratched ? pre("2", "0") + k : k;
    }
    case kDerkWinOdds:
    case kDerkWinShare: {
      const double odds = m.GetWinOdds(index);
      // Odds are turned into whole tenths, so 3.4 becomes 000034, and odds of 0 go to the end as
      // 999999. The share item uses this odds key as well.
      const std::string k = odds != 0
                                ? StrFormat("%6.6d", static_cast<int>(std::lround(odds * 10))) + K
                                : "999999" + K;
      return scratched ? pre("AA", "  ") + k : k;
    }
    case kDerkNinki: {
      const int p = m.GetPopularity(index);
      const std::string k = (p != 0 ? StrFormat("%2.2d", p) : std::string("99")) + K;
      // The other keys start with a digit, and digits sort between a blank and a letter, so two
      // blanks or AA put a scratched runner outside them on either side.
      return scratched ? pre("AA", "  ") + k : k;
    }
    case kDerkChakujun:
      return (r.OUChakujun != 0 ? StrFormat("%2.2d", r.OUChakujun) : std::string("99")) + K;
    case kDerkKinryo:
      return StrFormat("%4.4d", r.OUFutan) + K;
    case kDerkAgeKinryoDiff: {
      // The standard weight is multiplied by 10 to match OUFutan, and 1000 keeps the difference
      // positive: 550 against a standard of 57 gives 0980. Without a difference the key starts
      // with a blank and sorts ahead of the digits.
      const int sw = r.OUFutan == 0 ? 0 : StandardWeightOf(card, r);
      return (r.OUFutan != 0 && sw >= 1 ? StrFormat("%4.4d", r.OUFutan - 10 * sw + 1000)
                                        : std::string()) +
             " " + K;
    }
    case kDerkInterval:
      return StrFormat("%3.3d", r.OUKankaku);
    case kDerkZi:
    case kDerkZiRank:
    case kDerkZiNumber:
      // The entry value decides; the best figure for today's surface separates equal entry values
      // before the horse number does.
      return StrFormat("%3.3d%3.3d", r.OUEntryValue, Best(card, r, kHoseiTurf7)) + K;
    case kDerkPrevHoseiTime:
      // This case and the three after it use the same two kinds of figure in either order: the one
      // the column shows leads and the other breaks ties.
      return StrFormat("%3.3d%3.3d", PrevHosei(r), Best(card, r, kHoseiTurf7)) + K;
    case kDerkBestHosei7:
      return StrFormat("%3.3d%3.3d", Best(card, r, kHoseiTurf7), PrevHosei(r)) + K;
    case kDerkBestHosei5:
      return StrFormat("%3.3d%3.3d", Best(card, r, kHoseiTurf5), PrevHosei(r)) + K;
    case kDerkBestHosei3:
      return StrFormat("%3.3d%3.3d", Best(card, r, kHoseiTurf3), PrevHosei(r)) + K;
    case kDerkIndexAndRank1:
    case kDerkIndex1:
    case kDerkIndexRank1: {
      int rank = 0;
      const int32_t v = CardExtIndexValue(card, cardRow, 0, &rank);
      // Rank 0 means there is no rank, so the leading digit moves such runners behind the ranked
      // ones.
      const std::string zero = rank == 0 ? "1" : "0";
      // Within a rank the better value has to come first. With 1000000 as the base, a value of 250
      // gives 01000250 where smaller is better and 00999750 where larger is better.
      return CardExtSlotData(card, 0).smallerFirst
                 ? zero + StrFormat("%3.3d%8.8d", rank, v + 1000000) + K
                 : zero + StrFormat("%3.3d%8.8d", rank, 1000000 - v) + K;
    }
    case kDerkIndex2:
    case kDerkIndexRank2:
    case kDerkIndex3:
    case kDerkIndexRank3:
    case kDerkIndex4:
    case kDerkIndexRank4:
    case kDerkIndexDiff1:
    case kDerkIndexDiff2:
    case kDerkIndexDiff3:
    case kDerkIndexDiff4: {
      // With the card's index switch off these columns sort by horse number alone, and no index
      // value is asked for.
      if (!Shared().DenmaMain.WindowFlag.IsOn(kCardIndexSwitch)) return K;
      int rank = 0;
      const int32_t v = CardExtIndexValue(card, cardRow, derk::ExtIndexNumberOfItem(item), &rank);
      // Ranked runners come first, by rank. Within the same rank, 0 or missing included, a value
      // of -999995 or below sorts ahead of the others.
      return std::string(rank == 0 ? "1" : "0") + StrFormat("%3.3d", rank) +
             (v > -999995 ? "1" : "0") + K;
    }
    case kDerkCareer:
      return StrFormat("%3.3d", row.career);
    case kDerkMainPrize:
      return StrFormat("%9.9d", r.OUHonsho) + K;
    case kDerkPrizePerRun:
      return StrFormat("%8.1f", row.perRunPrize) + K;
    case kDerkEarnedPrize:
      // Jump races compare the separate jump figure; the demotion item makes the same choice
      // behind its flag.
      return StrFormat("%9.9d", jump ? r.OUShutokuJ : r.OUShutoku) + K;
    case kDerkDemoted:
      return std::string(IsKokyuUma(card, cardRow) ? "1" : "0") +
             StrFormat("%9.9d", jump ? r.OUShutokuJ : r.OUShutoku) + K;
    case kDerkPrevChakujunRunners:
    case kDerkPrevNinkiRunners:
    case kDerkPrevChakujun:
    case kDerkPrevNinki: {
      if (prev == nullptr) return "A" + K;
      // Items 26 and 54 work on the finishing position, the other two of this case on the
      // popularity.
      const int x = item == 26 || item == 54 ? prev->OSNyusen : prev->OSNinki;
      // When there is no position the irregularity code leads the key, so a nonzero code sends the
      // run behind those that do have one.
      const int a = x != 0 ? 0 : prev->OSIjyo;
      // These two items rank by position relative to field size: 3rd of 12 and 4th of 16 both give
      // 250, after which the plain position puts the 3rd ahead. An unknown field size gives 0
      // instead of a division by zero.
      if (item == 26 || item == 27)
        return StrFormat("%2.2d%4.4d%2.2d", a, field > 0 ? x * 1000 / field : 0, x) + K;
      // Here the position itself decides, and the larger field comes first among equals: 18
      // runners give 981 and 10 runners give 989.
      return StrFormat("%2.2d%2.2d%3.3d", a, x, 999 - field) + K;
    }
    case kDerkRecordCentral:
    case kDerkRecordTurf:
    case kDerkRecordDirt:
    case kDerkRecordTurfHeavy:
    case kDerkRecordDirtHeavy:
    case kDerkRecordJump:
    case kDerkRecordAll: {
      const int g = RateItemGroup(item);
      // A view of four bytes inside the runner, not a copy; group g starts at byte g * 4.
      const std::span<const uint8_t> counts(r.OUDosu.data() + g * 4, 4);
      const int rateType = DerkScreenSettings().RateType();
      // The rate leads the key, padded to five places, so runners with equal rates are ordered by
      // the text of their counts.
      return StrFormat("%5.1f%%(", DosuRateOfBytes(counts, rateType + 1, 4)) +
             JoinBytesDash(counts, 4, 2) + ")" + K;
    }
    case kDerkKinryoChange: {
      // A horse without a valid previous run counts as unchanged. The 5000 keeps a drop positive:
      // -20 becomes 4980. Equal changes are then ordered by today's weight.
      const int d = prev != nullptr ? r.OUFutan - prev->OSFutan : 0;
      return StrFormat("%4.4d%3.3d", d + 5000, r.OUFutan) + K;
    }
    case kDerkPlaceOdds: {
      // The product is positive only if both ends of the place odds are known. The low end
      // decides, then the high end, then the win odds.
      const std::string k = r.OUFukuOddsLow * r.OUFukuOddsHigh > 0
                                ? "1" +
                                      StrFormat("%8.1f%8.1f%6.1f", r.OUFukuOddsLow,
                                                r.OUFukuOddsHigh, m.GetWinOdds(index)) +
                                      K
                                : "1" + kHigh + K;
      return scratched ? pre("2", "0") + k : k;
    }
    case kDerkPlaceNinki:
    case kDerkPlaceShare: {
      const std::string k =
          (r.OUFukuNinki != 0 ? StrFormat("%2.2d", r.OUFukuNinki) : std::string("99")) + K;
      return scratched ? pre("AA", "  ") + k : k;
    }
    case kDerkMining:
    case kDerkMiningRank:
    case kDerkMiningDiff:
      return (r.OUMiningTime >= 1 ? StrFormat("%9.9d", r.OUMiningTime) : kHigh) + K;
    case kDerkTaisenMining:
    case kDerkTaisenMiningRank:
    case kDerkTaisenMiningDiff:
      return (r.OUTmScore >= 1 ? StrFormat("%6.6d", r.OUTmScore) : kHigh) + K;
    case kDerkMarketPrice: {
      // The sale text is looked up once and kept in the runner. An empty answer is replaced by the
      // dashes so that later sorts do not ask for it again.
      if (r.OUSaleText.empty()) {
        r.OUSaleText = Vlm().GetSaleText(r.OUIndex.UXCode.view(), 0, 0);
        if (r.OUSaleText.empty()) r.OUSaleText = "      --";
      }
      return StrFormat("%8.8d", ParseYenText(r.OUSaleText) / 100) + r.OUSaleText;
    }
    case kDerkJockeyThisYear:
    case kDerkJockeyLastYear:
    case kDerkTrainerThisYear:
    case kDerkTrainerLastYear: {
      // Items up to 51 belong to the jockey, the later ones to the trainer. Within each pair the
      // even number, 50 or 52, is this year's rank.
      const KCRecord& k = item <= 51 ? r.OUKisi : r.OUChok;
      const int rank = item == 50 || item == 52 ? k.KCRankThisYear : k.KCRankLastYear;
      return (rank != 0 ? StrFormat("%4.4d", rank) : kHigh) + K;
    }
    case kDerkPrevBodyWeight:
      if (prev == nullptr) return K;
      return (prev->OSBataiju != 0 && prev->OSBataiju != 999 ? StrFormat("%3.3d", prev->OSBataiju)
                                                             : std::string("   ")) +
             K;
    case kDerkDistanceChange:
      // The 10000 keeps a shortening positive: going from 2000 to 1600 gives 009600.
      return prev == nullptr ? K
                             : StrFormat("%6.6d", card.header.distance - prev->OSKyori + 10000) + K;
    case kDerkJockeyChange:
      return std::string(IsJockeyChanged(r, card.header.Date6()) ? "0" : "1") + K;
    case kDerkRaceIdOld:
      return card.raceKey + StrFormat("%2.2d", r.OUUmaban);
    case kDerkRaceIdNew:
      return RaceKeyToRaceId(card.raceKey + StrFormat("%2.2d", r.OUUmaban),
                             card.header.month + card.header.dayOfMonth);
    case kDerkKettoNum:
      return UmaKeyToKettoNum(r.OUIndex.UXCode.view());
    case kDerkHorseSymbolCode:
      return StrFormat("%2.2d", r.OUUmaKigo) + K;
    case kDerkVlxLast:
    case kDerkVlxTurfShort:
    case kDerkVlxTurfMiddle:
    case kDerkVlxDirtShort:
    case kDerkVlxDirtMiddle: {
      const std::string t = VlxCell(card, cardRow, item - 63);
      // The length test has to come first because the fourth character is read. The three
      // characters from the second on form the number, and taking it from 9999 puts higher ones
      // first: 125 gives 9874. Any other text goes to the end.
      if (t.size() >= 4 && t[3] >= '0' && t[3] <= '9')
        return StrFormat("%4.4d", 9999 - std::atoi(t.substr(1, 3).c_str())) + K;
      return kHigh + K;
    }
    case kDerkVlxRunningStyle: {
      const std::string t = VlxCell(card, cardRow, 6);
      // The result is a byte offset, and these characters take two bytes each in Shift-JIS. 逃 is
      // found at 8 and gives 0091, ahead of the rest; 追 at 0 gives 0099, which an empty or unknown
      // text gets too.
      const size_t at = t.empty() ? std::string::npos : SJ(u8"追差マ先逃").find(t);
      return StrFormat("%4.4d", 99 - (at == std::string::npos ? 0 : static_cast<int>(at))) + K;
    }
    case kDerkPrevRaceName:
      if (prev == nullptr) return "  " + K;
      return StrFormat("%4.4d", prev->OSClass) + prev->OSYear.str() + prev->OSMonth.str() +
             prev->OSDay.str() + prev->OSRaceName.str() +
             StrFormat("%3.3d", 999 - prev->OSKakutei) + K;
    case kDerkPrevRaceMark1:
    case kDerkPrevRaceMark2:
    case kDerkPrevRaceMark3: {
      if (prev == nullptr) return kHigh + K;
      const std::string mark =
          prev->OSRaceMark[static_cast<size_t>(derk::RaceMarkOfItem(item) - 1)].str();
      return (mark.empty() || mark[0] == ' ' ? kHigh : RaceMarkSortKey(mark)) + K;
    }
    case kDerkPrevCourse:
      if (prev == nullptr || prev->OSKyori == 0) return kHigh + K;
      return StrFormat("%4.4d%2.2d", prev->OSKyori, prev->OSCourseFlags & 3) + prev->OSJyoCD.str() +
             K;
    case kDerkPrevMargin:
      // The letters form three groups: A without a previous run, B beaten, C first past the post.
      // Within B the margin is taken from 9999, so 12 gives 9987 and sorts before 5 with 9994, and
      // ascending order runs from the heaviest defeat upwards.
      if (prev == nullptr) return "A" + K;
      if (prev->OSNyusen == 1) return "C" + StrFormat("%4.4d%3.3d", prev->OSTimeSa, field) + K;
      return "B" + StrFormat("%4.4d%3.3d", 9999 - prev->OSTimeSa, field) + K;
    case kDerkPrevDecisiveMove:
      if (prev == nullptr) return "A" + K;
      // Runs without a finishing position go last through the leading 01; the others are ordered
      // by running style, then position, then larger field.
      return StrFormat("%2.2d%1d%2.2d%3.3d", prev->OSNyusen == 0 ? 1 : 0, prev->OSKyakusitu,
                       prev->OSNyusen, 999 - field);
    case kDerkShareRatio:
    case kDerkSalesRatio: {
      double p = CalcWinProbability(card.odds, r.OUUmaban),
             q = CalcPlaceProbability(card.odds, r.OUUmaban);
      // Item 81 compares amounts instead of chances, so each probability is weighted with the
      // votes of its own pool. The test of p below also keeps the division off zero.
      if (item == 81) {
        p *= static_cast<double>(card.odds.TotalVotes[kBetTan]);
        q *= static_cast<double>(card.odds.TotalVotes[kBetFuku]);
      }
      const std::string k = "2" + (p > 0 && q > 0 ? StrFormat("%9.3f", q / p * 100) + K : "A" + K);
      return scratched ? pre("BB", "00") + k : k;
    }
    case kDerkPrevLast3f:
      if (prev == nullptr || prev->OSAgari == 0) return kHigh + K;
      return StrFormat("%4.4d%3.3d", prev->OSAgari, 999 - field) + K;
    case kDerkPrevPci:
      // OSPci counts tenths, so 502 is compared as 50.20; the next case divides its own figure by
      // 100 instead. Padding blanks sort before digits, which keeps shorter numbers in numeric
      // order.
      return prev != nullptr && prev->OSPci != 0
                 ? StrFormat("%6.2f%3.3d", prev->OSPci / 10.0, field) + K
                 : " " + K;
    case kDerkPrevPci3:
      return prev != nullptr && prev->OSPci3 >= 1
                 ? StrFormat("%8.4f%3.3d", prev->OSPci3 / 100.0, field) + K
                 : " " + K;
    case kDerkPrevRacePci:
      return prev != nullptr && prev->OSRpci != 0
                 ? StrFormat("%7.3f%3.3d", prev->OSRpci / 10.0, field) + K
                 : " " + K;
    case kDerkPrevAve3f:
      // Average for 600 m over the part before the last 600 m, hence the need for a longer
      // distance. A time of 945 with a last part of 345 over 1600 m gives 600 * 60 / 1000 =
      // 36.0000. Jump races are left out.
      if (prev != nullptr && prev->OSTime != 0 && prev->OSAgari != 0 && prev->OSKyori > 600 &&
          !jump) {
        return StrFormat("0%9.4f%3.3d",
                         (prev->OSTime - prev->OSAgari) * 60.0 / (prev->OSKyori - 600), field);
      }
      return "0" + std::string(10, ' ') + K;
    case kDerkSire:
    case kDerkSireType:
      // No sire is passed because the name already is the sire. Item 92 sorts by type regardless,
      // the plain item only if the check-sire option is set; the three cases with a dam's sire
      // follow the same pattern.
      return KettoKey(Trim(r.OUFName.view()), "", item == 92 || sireType, K);
    case kDerkDam:
      return Trim(r.OUMName.view()) + kHigh + K;
    case kDerkDamDam:
      return Trim(r.OUMMName.view()) + kHigh + K;
    case kDerkDamSire:
    case kDerkDamSireType:
      return KettoKey(Trim(r.OUMFName.view()), Trim(r.OUFName.view()), item == 93 || sireType, K);
    case kDerkDamDamSire:
    case kDerkDamDamSireType:
      return KettoKey(Trim(r.OUMMFName.view()), Trim(r.OUFName.view()), item == 95 || sireType, K);
    case kDerkSireDamSire:
    case kDerkSireDamSireType:
      return KettoKey(Trim(r.OUFMFName.view()), Trim(r.OUFName.view()), item == 192 || sireType, K);
    case kDerkPrevLast3fRank:
      if (prev == nullptr || prev->OSAgariRank == 0 || jump) return K;
      return StrFormat("%3.3d%3.3d", prev->OSAgariRank, 999 - field) + K;
    case kDerkPrevWinOdds:
      // Odds of 0.9 or less count as not recorded.
      if (prev == nullptr || prev->OSTanOdds <= 0.9) return kHigh + K;
      return StrFormat("%5.1f%3.3d", prev->OSTanOdds, 999 - field) + K;
    case kDerkPrevGoing:
      if (prev == nullptr || prev->OSKyori == 0) return kHigh + K;
      return StrFormat("%2.2d%1d%4.4d", prev->OSBaba, prev->OSCourseFlags & 3, prev->OSKyori) +
             prev->OSJyoCD.str() + K;
    case kDerkOwner:
    case kDerkOwnerCheckType:
    case kDerkSilks: {
      const std::string owner = Trim(r.OUOwnrName);
      if (item == 134 || CheckOwners().sortOption())
        return StrFormat("%3.3d", CheckOwnerType(owner)) + owner + kHigh + K;
      // The high byte in front is the same for the rows of this sort, so the name still decides
      // the order.
      return kHigh + owner + K;
    }
    case kDerkBreeder:
    case kDerkBreederCheckType: {
      const std::string breeder = Trim(r.OUBrdrName);
      if (item == 184 || CheckBreeders().sortOption())
        return StrFormat("%3.3d", CheckBreederType(breeder)) + breeder + kHigh + K;
      return kHigh + breeder + K;
    }
    case kDerkPrevUmaban: {
      const int n = prev != nullptr ? StrToIntZ(prev->OSUmaban.view()) : 0;
      return (n >= 1 ? StrFormat("%2.2d", n) : kHigh) + K;
    }
    case kDerkPrevWaku:
      if (prev == nullptr || prev->OSWakuban == 0) return kHigh + K;
      return StrFormat("%2.2d%2.2d", prev->OSWakuban, StrToIntZ(prev->OSUmaban.view())) + K;
    case kDerkPrevPassing:
      if (prev == nullptr || prev->OSWakuban == 0) return kHigh + K;
      // Read backwards from the last corner, since the position there decides first. A 0 at the
      // fourth corner becomes 99 and goes behind real positions; the other corners keep their 0.
      return StrFormat("%2.2d%2.2d%2.2d%2.2d%2.2d", prev->OSCorner4 == 0 ? 99 : prev->OSCorner4,
                       prev->OSCorner3, prev->OSCorner2, prev->OSCorner1, prev->OSNyusen) +
             K;
    case kDerkPrevJockey:
      if (prev == nullptr) return K;
      return CheckTypeText(typeSort, Vlm().GetKisiCheckFlag(prev->OSKisi.KCCode)) +
             ReadingKey(prev->OSKisi) + K;
    case kDerkPrevCourseMark:
    case kDerkPrevCourseGroup: {
      if (prev == nullptr) return kHigh + K;
      const std::string id =
          RaceKeyToRaceId(RunRaceKey(*prev), prev->OSMonth.str() + prev->OSDay.str());
      return CourseGroupOrderKey(CourseGroupsOfCourse(id, prev->OSKyori, prev->OSTrackCD), 4) +
             kHigh + K;
    }
    case kDerkPrevInterval:
      return (prev != nullptr ? StrFormat("%3.3d", prev->OSKankaku) : kHigh) + K;
    case kDerkPrevClass:
    case kDerkPrevClassCode:
      if (prev == nullptr) return kHigh + K;
      // Setting the two low bits merges classes in blocks of four: 700 to 703 all give 9299, so
      // the finishing position decides among them. Higher class numbers come first.
      return StrFormat("%4.4d", (9999 - prev->OSClass) | 3) +
             StrFormat("%2.2d%3.3d", prev->OSNyusen, 999 - field) + K;
    case kDerkPrevTrackCode:
    case kDerkPrevTrackCodeJv:
      if (prev == nullptr) return kHigh + K;
      return StrFormat("%4.4d", item == 171 ? prev->OSCourseFlags : prev->OSTrackCD) +
             prev->OSJyoCD.str() + StrFormat("%4.4d", prev->OSKyori) + K;
    case kDerkRunsAfterRest:
      return StrFormat("%4.4d", r.OURunsSinceRest) + K;
    case kDerkDaysOld:
      return StrFormat("%6.6d", std::max(DaysSinceBirth(card, r), 0)) + K;
    case kDerkHorseSymbol:
      return ZenkakuFieldText(UmaSymbolMarks(r.OUUmaKigo), 12) + StrFormat("%2.2d", r.OUUmaKigo) +
             K;
    case kDerkFirstSurface:
      return m.FirstStartText(index) + K;
    case kDerkJockeyCheckType:
    case kDerkTrainerCheckType: {
      const int flag = item == 188 ? Vlm().GetKisiCheckFlag(r.OUKisi.KCCode)
                                   : Vlm().GetChokCheckFlag(r.OUChok.KCCode);
      // Flag 0 means no check type, and the leading 1 puts those people behind the marked ones.
      return std::string(flag == 0 ? "1" : "0") + StrFormat("%2.2d", flag) + K;
    }
    case kDerkPrevJockeyCheckType: {
      if (prev == nullptr) return K;
      if (prev->OSKisi.KCCode <= 0) return "9999" + K;
      const int flag = Vlm().GetKisiCheckFlag(prev->OSKisi.KCCode);
      return std::string(flag == 0 ? "1" : "0") + StrFormat("%2.2d", flag) + K;
    }
    default:
      break;
  }
  // Items 143 to 158 take the return rate of their own bet type, the rest keep 1000. The figure in
  // the key is the flow value times rate / 10, so a value of 12 at a rate of 750 gives 900.0000.
  if (item >= 139 && item <= 160) {
    const TOddsData& o = card.odds;
    const double v = CombinationFlowValue(card, r, item);
    if (v <= 0) return (scratched ? pre("AA", "  ") : std::string("BB")) + K;
    double rate = 1000;
    if (item >= 143 && item <= 148)
      rate = o.ReturnRates[kBetUmatan];
    else if (item == 149 || item == 150)
      rate = o.ReturnRates[kBetSanrenpuku];
    else if (item >= 151 && item <= 158)
      rate = o.ReturnRates[kBetSanrentan];
    return StrFormat("0%10.4f", v * rate / 10) + K;
  }
  if (item >= 161 && item <= 168) {
    const bool place = item >= 165;
    // Both groups of four map to condition 1 to 4: item 163 is win odds at condition 3, item 167
    // place odds at condition 3.
    const int n = place ? item - 164 : item - 160;
    const Denma& h = card.header;
    const std::string mmdd = h.month + h.dayOfMonth;
    const CachedOdds low = GetTanFukuOddsAtCondition(card.raceKey, mmdd, n, r.OUUmaban,
                                                     place ? 1 : 0, card.runnerCount, h.startTime);
    std::string k = std::string(low.ninki == 0 ? "1" : "0");
    if (place) {
      const CachedOdds high = GetTanFukuOddsAtCondition(card.raceKey, mmdd, n, r.OUUmaban, 2,
                                                        card.runnerCount, h.startTime);
      k += StrFormat("%2.2d%7.7d%7.7d%2.2d", low.ninki, low.value, high.value,
                     m.GetPopularity(index)) +
           K;
    } else {
      k += StrFormat("%2.2d%7.7d%2.2d", low.ninki, low.value, m.GetPopularity(index)) + K;
    }
    // The scratched prefix is used only if there is no popularity for that moment. A runner that
    // was scratched but had odds then keeps its place among the others.
    return low.ninki == 0 && scratched ? pre("AA", "  ") + k : k;
  }
  if (item >= 193 && item <= 200) {
    OS_UD* run = r.OURuns.empty() ? nullptr : &r.OURuns.front();
    // run is the same entry as prev, only writable. A non-null prev proves that the list is not
    // empty, so run may be used once the first test has passed.
    if (prev == nullptr || StrToIntZ(run->OSUmaban.view()) < 1) return "9999" + K;
    const int set = item - 192;
    FixedText<2>& mark = run->OSUmaMark[static_cast<size_t>(set - 1)];
    const int place = StrToIntZ(run->OSJyoCD.view());
    // A blank mark is fetched for places 1 to 10 and written back into the run, so a mark that was
    // found is there for the next sort.
    if (TrimBlanks(mark.view()).empty() && place >= 1 && place <= 10)
      mark = GetUmaMark(RunRunnerKey(*run), set);
    const int at = UmaMarkIndex(mark.view(), set);
    return StrFormat("%2.2d", at < 0 ? 99 : at) + K;
  }
  // What is left sorts by its comment text, with the horse number behind the high byte.
  return CommentText(m, item, index) + kHigh + K;
}

// Direction and item are stored before the first key is built, because DerkSortKey takes the
// direction from the ranking.
void SortByItem(DerkRanking& m, int item) {
  if (m.rows().empty()) return;
  // Done before the comparison below, so choosing item 0 or 1 twice reverses the order as it does
  // for item 2.
  if (item < 2) item = 2;
  m.ascending = item == m.sortItem ? !m.ascending : DerkItemAscending(item);
  m.sortItem = item;
  // Keys are paired with copies of the rows, and the list itself stays untouched until the last
  // key exists, because keys are requested by row index.
  std::vector<std::pair<std::string, RankingRow>> keyed;
  for (int i = 0; i < static_cast<int>(m.rows().size()); ++i)
    keyed.emplace_back(DerkSortKey(m, item, i), m.rows()[static_cast<size_t>(i)]);
  // Stable, so that rows with equal keys, such as those of items without a horse number in the
  // key, keep their previous relative order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return CompareTextCI(a.first, b.first) < 0;
  });
  for (size_t i = 0; i < keyed.size(); ++i) m.rows()[i] = keyed[i].second;
}

void Resort(DerkRanking& m) {
  if (m.rows().empty()) return;
  const int item = m.sortItem < 2 ? 2 : m.sortItem;
  // Forget the direction: a different item takes its default.
  m.sortItem = -1;
  SortByItem(m, item);
}

// Empty as long as no sort has set an item; SortByItem stores both the item and the direction
// shown here.
std::string SortStateText(const DerkRanking& m) {
  if (m.sortItem < 0) return {};
  const DerkItem& it = DerkItemAt(m.sortItem);
  const std::string& title = it.sortTitle.empty() ? it.longTitle : it.sortTitle;
  return SJ(u8"ソート状態:") + title + SJ(u8"順(") + (m.ascending ? SJ(u8"昇順)") : SJ(u8"降順)"));
}

}  // namespace zelq
