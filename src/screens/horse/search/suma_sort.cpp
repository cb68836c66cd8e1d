/*
 * Sorts the horse list by building one text key per entry and comparing the keys as plain bytes.
 * SortByItem settles the direction, has SumaSortKey make each key, sorts the keys with their old
 * positions and only then moves the entries. SumaSortKey loads the race summary where the item
 * needs it, takes the item's part from ItemKey and appends the name. The entries end up in
 * ascending key order in either direction; SortAscending tells the display which end comes first.
 */
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/suma_sort.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/number_parse.h"
#include "foundation/place_tallies.h"
#include "foundation/race_keys.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"
#include "screens/horse/search/suma_derived.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// The highest byte value, so it closes a text or stands for a missing one: a name closed by it
// sorts after longer names that begin with it, and a key starting with it goes to the end.
constexpr char kFF = '\xFF';

bool InItems(int item, std::initializer_list<int> items) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// Zero padding makes byte order the order of the numbers: 7 becomes "007" and stays before "012".
std::string TypeText(int type) { return StrFormat("%3.3d", type); }
std::string SireType(std::string_view name) { return TypeText(CheckSires().Type(name)); }
std::string OwnerType(std::string_view name) { return TypeText(CheckOwners().Type(name)); }
std::string BreederType(std::string_view name) { return TypeText(CheckBreeders().Type(name)); }

// Items 5, 7, 9 and 82: a sire line's name first, the sire second.
std::string SireLineKey(const std::string& first, const std::string& second, bool withType) {
  // With the type in front, lines of one type stay together and the names are not cut. Without it
  // both parts are cut, so that the second cannot push the key past the limit of 73.
  if (withType) return SireType(first) + first + kFF + second;
  return SjisCut(SjisCut(first + kFF, 37) + second, 73);
}

// The clamp lets a set number out of range fall on the first or last group instead of outside the
// array.
const std::array<uint8_t, 4>& DosuSet(const TXuma& h, int set) {
  return h.Dosu[static_cast<size_t>(std::clamp(set, 0, kSumaDosuGroups - 1))];
}
int Total(const std::array<uint8_t, 4>& d) { return d[0] + d[1] + d[2] + d[3]; }

// "1" + a text, or "9" without one: texts first when ascending.
std::string TextFirst(std::string_view text) {
  return TrimView(text).empty() ? std::string("9") : "1" + std::string(text);
}

// The horse key begins with a two-digit year, which FullYear expands.
int BirthYearOfKey(const TXuma& h) { return FullYear(h.UXCode.view().substr(0, 2)); }

std::string RaceCountKey(const TXuma& h, int count) {
  // RaceCount decides this even when `count` is the central, local or overseas number. The blanks
  // sort below digits, so such an entry comes before one with "0000".
  return h.RaceCount == -999 ? std::string("   0") : StrFormat("%4.4d", count);
}

std::string CourseKey(const std::string& id) {
  // The leading "FF" is two letters, not the byte. An id shorter than 10 characters gives no
  // place, and the closing 0xFF then puts it behind the entries that have one.
  return "FF" + (id.size() >= 10 ? PartText(id, race_id::Place) : std::string()) + kFF;
}

std::string ParentAgeKey(const TXuma& h, int age) {
  // An age of 0 or 1 is treated as absent and goes to the end of the ascending order; 12 gives
  // "012" and then the sire's name.
  return age > 1 ? StrFormat("%3.3d", age) + h.FatherName : std::string(1, kFF);
}

std::string ParentCoatKey(const TXuma& h, int coat) {
  // The first digit moves coat 0 behind the others: coat 3 gives "003", coat 0 gives "100".
  return std::string(coat == 0 ? "1" : "0") + StrFormat("%2.2d", coat) + h.FatherName;
}

// Item 77: the age and month of the deregistration, then the youngest first.
std::string DeletionAgeKey(const TXuma& h) {
  const int year = StrToIntZ(h.DeleteDate.substr(0, std::min<size_t>(4, h.DeleteDate.size())));
  // Without a year of deregistration the entry goes behind the dated ones, by birth date among its
  // like.
  if (year < 1) return kFF + h.BirthDate;
  const int month = h.DeleteDate.size() >= 6 ? StrToIntZ(h.DeleteDate.substr(4, 2)) : 0;
  const int born = StrToIntZ(h.BirthDate.substr(0, std::min<size_t>(4, h.BirthDate.size())));
  const int bornMonth = StrToIntZ(h.BirthDate.substr(0, std::min<size_t>(6, h.BirthDate.size())));
  // Born 20190403 and deregistered 20230915 gives "04", "09" and 999999 - 201904 = 798095. The
  // subtraction turns the birth month round, so a later birth gives the smaller number and comes
  // first.
  return StrFormat("%2.2d%2.2d%6.6d", year - born, month, 999999 - bornMonth);
}

// Builds the item's own part of the key. Numbers are padded to a set width so that byte order
// follows their value, and the parts run from the deciding one to the tie-breakers. Values kept
// outside the entry are loaded into it by the Ensure calls before they are read, hence the
// non-const entry.
std::string ItemKey(TXuma& h, int item, const SumaSortOptions& o) {
  const std::string key(h.UXCode.view());
  const auto& set = DosuSet(h, o.dosuSet);
  switch (item) {
    case kSumaItemRowNo:
      // Marked horses come first in ascending order.
      return (h.Mark & 1) != 0 ? "0" : "1";
    case kSumaItemCheckHorseType:
      return StrFormat("%3d", CheckHorses().CheckHorseTypeOr999(key));
    case kSumaItemSexAge:
      // Within a sex the younger come first: born 2020 gives 980, born 2019 gives 981.
      return std::to_string(h.UXSex) + StrFormat("%4d", 3000 - BirthYearOfKey(h));
    case kSumaItemTrainer: {
      // The reading leads so that trainers sort by sound; the name only fills what the cut at 16
      // leaves.
      std::string reading = std::string(h.Chok.KCKana.view()) + std::string(h.Chok.KCKana2.view());
      return SjisCut(reading + std::string(h.Chok.KCName.view()), 16) + kFF;
    }
    case kSumaItemSire:
      return SireLineKey(h.FatherName, h.MFatherName, o.sireType);
    case kSumaItemDam:
      return SjisCut(h.MotherName + kFF, 37);
    case kSumaItemDamSire:
      return SireLineKey(h.MFatherName, h.FatherName, o.sireType);
    case kSumaItemDamDam:
      return h.MMotherName;
    case kSumaItemDamDamSire:
      return SireLineKey(h.MMFatherName, h.FatherName, o.sireType);
    case kSumaItemColour:
      return StrFormat("%2.2d", h.UXKeiro) + h.FatherName;
    case kSumaItemEarnedPrize:
      // Equal earned money is decided by the main prize, then by the runs of group 0, not of the
      // chosen set.
      return StrFormat("%8.8d%8.8d%5.5d", h.Shutoku, h.Honsho, Total(h.Dosu[0]));
    case kSumaItemMainPrize:
      return StrFormat("%8.8d%5.5d", h.Honsho, Total(h.Dosu[0]));
    case kSumaItemRecord:
      // Wins decide, then the second, third and fourth counts: 3, 2, 1, 4 gives " 3 2 1  4". The
      // next item puts the total in front.
      return StrFormat("%2d%2d%2d%3d", set[0], set[1], set[2], set[3]);
    case kSumaItemRecordRuns:
      return StrFormat("%3d%2d%2d%2d%3d", Total(set), set[0], set[1], set[2], set[3]);
    case kSumaItemOwner:
    case kSumaItemSilks:
      return (o.ownerType ? OwnerType(h.OwnerName) : std::string()) + h.OwnerName + kFF;
    case kSumaItemBreeder:
      return (o.breederType ? BreederType(h.BreederName) : std::string()) + h.BreederName + kFF +
             h.FatherName;
    case kSumaItemBirthPlace:
      return SjisCut(h.BirthPlace + kFF, 25) + h.BreederName + h.FatherName;
    case kSumaItemBirthYear:
      return h.BirthDate;
    case kSumaItemBirthday:
      // Month and day without the year, "0403" for "20190403", so that birthdays of all years mix.
      return h.BirthDate.size() >= 8 ? h.BirthDate.substr(4, 4) : std::string();
    case kSumaItemCreatedDate:
      return Date6To8(h.MakeDate);
    case kSumaItemKettoNum:
      return UmaKeyToKettoNum(key);
    case kSumaItemRegisteredDate:
      return h.EntryDate;
    case kSumaItemState:
    case kSumaItemStateS:
      return std::to_string(h.Status);
    case kSumaItemDeletedDate:
      return Date8ToDotText(h.DeleteDate) + kFF;
    case kSumaItemHorseSymbol:
      return StrFormat("%3.3d", h.Kigou);
    case kSumaItemHorseComment:
      return TextFirst(suma::GetHorseComment(key));
    case kSumaItemCheckDate:
      return TextFirst(Date6ToDotText(suma::GetCheckHorseDate(key)));
    case kSumaItemCheckHorseComment:
      return TextFirst(suma::GetCheckHorseComment(key));
    case kSumaItemDamDamDam:
      return h.MMMotherName;
    case kSumaItemSireType:
      return SireType(h.FatherName) + h.FatherName + kFF + h.MFatherName;
    case kSumaItemDamSireType:
      return SireType(h.MFatherName) + h.MFatherName + kFF + h.FatherName;
    case kSumaItemDamDamSireType:
      return SireType(h.MMFatherName) + h.MMFatherName + kFF + h.FatherName;
    case kSumaItemRuns:
      return RaceCountKey(h, h.RaceCount);
    case kSumaItemWinRate:
    case kSumaItemRentaiRate:
    case kSumaItemPlaceRate: {
      std::string k;
      if (Total(set) >= 1) {
        // The three rate items are 36 to 38, so item - 35 asks for rate 1, 2 or 3. The "A" lifts
        // horses with runs above those without, whose key starts with blanks; sorted largest
        // first, a rate of 0.000 still precedes a horse that has not run.
        k = StrFormat("A%7.3f%2d%2d%2d%3d", DosuRateOfBytes(set, item - 35, 4), set[0], set[1],
                      set[2], set[3]);
      }
      return k + "  ";
    }
    case kSumaItemOwnerCode:
      return StrFormat("%6.6d", h.UXOwnrCode);
    case kSumaItemMarketPrice:
      suma::EnsureSale(h);
      // The parsed price leads as a padded number, because the sale text itself would not sort by
      // amount.
      return StrFormat("%7.7d", ParseYenText(h.SaleText) / 100) + h.SaleText + std::string(12, ' ');
    case kSumaItemNameMeaning:
      suma::EnsureNameMeaning(h);
      return TextFirst(h.NameMeaning);
    case kSumaItemRomanName:
      return h.EnglishName;
    case kSumaItemFirstRunDate:
    case kSumaItemFirstRaceId:
      return h.FirstRaceId + kFF;
    case kSumaItemLatestRunDate:
    case kSumaItemLatestRaceId:
      return h.LatestRaceId + kFF;
    case kSumaItemTrainerComment:
      return TextFirst(suma::GetTrainerComment(h.UXChokCode));
    case kSumaItemSibling1:
    case kSumaItemSibling2:
    case kSumaItemSibling3:
    case kSumaItemSibling4:
    case kSumaItemSibling5:
    case kSumaItemSiblingsPrizeSum:
    case kSumaItemSiblingsPrizeAverage: {
      std::string text;
      int number = 0;
      // The comparison with kSumaItemSibling5 is enough because only these seven items get here. A
      // single sibling passes its number, 3 for kSumaItemSibling3; the sum and the average pass 0.
      const int code = item <= kSumaItemSibling5           ? suma::kSiblingSortKey
                       : item == kSumaItemSiblingsPrizeSum ? suma::kSiblingPrizeSumKey
                                                           : suma::kSiblingPrizeAverageKey;
      suma::SiblingValue(h, code, text, number,
                         item <= kSumaItemSibling5 ? item - kSumaItemSibling1 + 1 : 0);
      return text + "  ";
    }
    case kSumaItemDamAge:
      // The Ensure call must match the slot read after it. ParentAges holds the ages of sire, dam
      // and dam's dam in 0 to 2, and the coats of sire, dam and dam's sire in 3 to 5.
      suma::EnsureDamInfo(h);
      return ParentAgeKey(h, h.ParentAges[1]);
    case kSumaItemSireAge:
      suma::EnsureSireInfo(h);
      return ParentAgeKey(h, h.ParentAges[0]);
    case kSumaItemDamDamAge:
      suma::EnsureGrandDamInfo(h);
      return ParentAgeKey(h, h.ParentAges[2]);
    case kSumaItemSireCode:
      return StrFormat("%8.8d", h.UXKtF1Code);
    case kSumaItemDamCode:
      return StrFormat("%8.8d", h.UXKtM1Code);
    case kSumaItemDamSireCode:
      return StrFormat("%8.8d", h.MFatherCode);
    case kSumaItemDamDamCode:
      return StrFormat("%8.8d", h.UXKtM2Code);
    case kSumaItemDamDamSireCode:
      return StrFormat("%8.8d", h.MMFatherCode);
    case kSumaItemDamDamDamCode:
      return StrFormat("%8.8d", h.UXKtM3Code);
    case kSumaItemSireDamSireCode:
      return StrFormat("%8.8d", h.FMFatherCode);
    case kSumaItemSaleName:
      suma::EnsureSale(h);
      return h.SaleMarket + h.SaleText + kFF;
    case kSumaItemSex:
      return std::to_string(h.UXSex);
    case kSumaItemAge:
      // Counting down from 4000 puts the younger first: 2020 gives "1980", 2019 gives "1981".
      return StrFormat("%4.4d", 4000 - BirthYearOfKey(h));
    case kSumaItemWorkData:
    case kSumaItemWorkDataS:
      return TextFirst(h.WorkData);
    case kSumaItemAddedPrize:
      return StrFormat("%8.8d%8.8d%5.5d", h.Fukasho, h.Honsho, Total(h.Dosu[0]));
    case kSumaItemJumpEarnedPrize:
      // Jump money is paired with the runs of group 4, where the other prize items use group 0.
      return StrFormat("%8.8d%5.5d", h.ShutokuJump, Total(h.Dosu[4]));
    case kSumaItemLoadOrder:
      return StrFormat("%8.8d", h.LoadNo);
    case kSumaItemOwnerCheckType:
      return OwnerType(h.OwnerName) + h.OwnerName + kFF;
    case kSumaItemSilksColours:
      suma::EnsureSilks(h);
      return h.Silks + kFF + StrFormat("%6.6d", h.UXOwnrCode);
    case kSumaItemDamColour:
      suma::EnsureDamInfo(h);
      return ParentCoatKey(h, h.ParentAges[4]);
    case kSumaItemSireColour:
      suma::EnsureSireInfo(h);
      return ParentCoatKey(h, h.ParentAges[3]);
    case kSumaItemDamSireColour:
      suma::EnsureGrandDamInfo(h);
      return ParentCoatKey(h, h.ParentAges[5]);
    case kSumaItemDeletedAge:
      return DeletionAgeKey(h);
    case kSumaItemNameLength:
      // Half the byte length of the joined name: 18 bytes give "09". With a blank UXName the key
      // is two blanks or nothing, both of which sort before the numbers.
      if (!TrimView(h.UXName.view()).empty())
        return StrFormat("%2.2d", static_cast<int>(SumaBaseText(h).size() / 2));
      return TrimView(h.NameRest).empty() ? std::string() : std::string("  ");
    case kSumaItemBreederCheckType:
      return BreederType(h.BreederName) + h.BreederName + kFF + h.FatherName;
    case kSumaItemSireDamSire:
      return SireLineKey(h.FMFatherName, h.FatherName, o.sireType);
    case kSumaItemSireDamSireType:
      return SireType(h.FMFatherName) + h.FMFatherName + kFF + h.FatherName;
    case kSumaItemCentralRuns:
    case kSumaItemLocalRuns:
    case kSumaItemOverseasRuns:
      // The items run on from 85, giving index 0, 1 and 2.
      return RaceCountKey(h, h.RaceCounts[static_cast<size_t>(item - 85)]);
    case kSumaItemFirstPlace:
      return CourseKey(h.FirstRaceId);
    case kSumaItemLatestPlace:
      return CourseKey(h.LatestRaceId);
    default:
      return {};  // 1, 34: the name alone
  }
}

// Ends the progress and the stop button however the sort leaves.
struct SlowSortGuard {
  // False for a quick sort, which has started neither the progress nor the stop button and so must
  // not end them.
  bool on;
  ~SlowSortGuard() {
    if (!on) return;
    TVLM& v = Vlm();
    v.EndStoppable();
    v.EndProgress();
  }
};

}  // namespace

// Taken once per sort, so that every key of a run is made under the same options.
SumaSortOptions CurrentSumaSortOptions(int dosuSet) {
  SumaSortOptions o;
  o.dosuSet = dosuSet;
  o.sireType = CheckSires().sortOption();
  o.ownerType = CheckOwners().sortOption();
  o.breederType = CheckBreeders().sortOption();
  return o;
}

std::string SumaBaseText(const TXuma& h) { return std::string(h.UXName.view()) + h.NameRest; }

std::string SumaSortKey(TXuma& h, int item, const SumaSortOptions& options) {
  // Has to come before ItemKey, which reads the run counts and race ids from the entry.
  if (suma::NeedsRaceSummary(item)) suma::EnsureRaceSummary(h);
  return ItemKey(h, item, options) + SumaBaseText(h);
}

// Decides only the starting direction; the keys themselves are built and sorted the same way for
// every item.
bool IsSumaDescendingItem(int item) {
  return InItems(item, {11, 12, 13, 14, 35, 36, 37, 38, 40, 66, 67, 73, 74, 75, 78, 85, 86, 87}) ||
         (item >= 46 && item <= 55);
}

bool IsSumaSlowSortItem(int item) {
  return InItems(item, {35, 40, 41, 43, 44, 62, 79, 80, 85, 86, 87}) || (item >= 46 && item <= 55);
}

bool SortByItem(SumaList& list, int item, const SumaSortOptions& options) {
  if (list.Horses.empty()) return true;
  item = std::max(item, 0);
  // Must be worked out before SortItem is overwritten. Item 11 starts descending, turns ascending
  // when chosen again, then descending once more.
  list.SortAscending = item == list.SortItem ? !list.SortAscending : !IsSumaDescendingItem(item);
  list.SortItem = item;
  const bool slow = IsSumaSlowSortItem(item);
  TVLM& v = Vlm();
  SlowSortGuard guard{slow};
  int divisor = 1;
  if (slow) {
    divisor = v.BeginProgress(list.count(), 0);
    v.BeginStoppable();
  }
  // Keys folded once, so that plain byte order is the case-insensitive order.
  std::vector<std::pair<std::string, int>> keys;
  keys.reserve(list.Horses.size());
  for (int i = 0; i < list.count(); ++i) {
    if (slow) {
      v.SetProgressPosition((i + 1) / divisor);
      // Lets a press of the stop button be handled between two entries; StopRequested is looked at
      // after the key is made.
      v.ProcessMessages();
    }
    // Each key carries the entry's present position, which the reordering below needs.
    keys.emplace_back(
        UpperCaseSjis(SumaSortKey(list.Horses[static_cast<size_t>(i)], item, options)), i);
    if (slow && v.StopRequested) {
      // No entry has moved yet. Since -1 equals no item, the next sort begins at its default
      // direction.
      list.SortItem = -1;
      return false;
    }
  }
  // Entries with identical keys keep their order relative to each other.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The entries are large: put them in key order in place, one cycle of the
  // permutation after another, rather than into a second list.
  std::vector<TXuma>& horses = list.Horses;
  std::vector<bool> placed(horses.size(), false);
  // keys[n].second names the old position of the entry that belongs at n. With 2, 0, 1 the entry
  // at 0 is set aside, 2 moves to 0, 1 moves to 2, and the one set aside goes to 1. Every move
  // fills the place emptied by the one before, and `placed` keeps a finished cycle from being run
  // again.
  for (size_t start = 0; start < horses.size(); ++start) {
    if (placed[start]) continue;
    TXuma first = std::move(horses[start]);
    size_t at = start;
    while (true) {
      placed[at] = true;
      const size_t from = static_cast<size_t>(keys[at].second);
      // The cycle is closed: the entry wanted here is the one taken out at the start, so it comes
      // from `first`, as horses[start] has already been moved from. An entry already in place
      // comes straight back this way.
      if (from == start) {
        horses[at] = std::move(first);
        break;
      }
      horses[at] = std::move(horses[from]);
      at = from;
    }
  }
  return true;
}

}  // namespace zelq
