// The offspring list's sort: one key per row built in a single pass (the
// row completed first where the key needs it), one sort; a second click on
// the same header only reverses the reading direction.
#include <algorithm>
#include <utility>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/year_window.h"
#include "screens/pedigree/offspring/dsnk_columns.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

// The byte that marks a missing value and separates fields; it sorts last.
const std::string kX(1, '\xFF');

// Rows between two turns of the message loop while keys are built.
constexpr int kSortKeepAlive = 256;

bool NoText(std::string_view text) { return TrimBlanks(text).empty(); }

// Items whose first click reads from the end of the ascending keys, so that the largest values
// come first; SortByItem takes the starting direction from here.
bool DescendingFirst(int item) {
  return item == 0 || item == 13 || item == 16 || (item >= 25 && item <= 31) || item == 35;
}

// Items for which DsnkSortKey completes the row before reading it. In the local unregistered list,
// item 2 is keyed on the row as it stands.
bool SortCompletes(int item, int mode) {
  return item == 1 || (item >= 6 && item <= 9) || item == 12 ||
         (item == 2 && mode != kDsnkLocalUnregistered);
}

// What ends every key: the name, else the dam's name and birth year, else
// the key after the byte that sorts last.
std::string BaseName(const TSankuData& row) {
  if (!NoText(row.UXName.view())) return row.UXName.str();
  if (!NoText(row.DamName)) return row.DamName + std::string(row.UXCode.view().substr(0, 2));
  return kX + row.UXCode.str();
}

// With the option on, type 7 becomes "007" in front of the name, so names group by type; off,
// nothing is added and the name alone decides.
std::string TypePrefix(bool on, int type) { return on ? StrFormat("%3.3d", type) : std::string(); }

}  // namespace

// The key is the column's value followed by the base name, so rows with equal values fall into
// name order. Numbers are filled to a fixed width because the keys are compared as text, where a
// bare 10 would sort before 9. A missing name, code or age starts with kX and goes after the
// present ones.
std::string DsnkSortKey(DsnkList& list, int index, int item) {
  if (SortCompletes(item, list.ScreenMode)) list.CompleteRow(index);
  TSankuData& row = list.Rows[static_cast<size_t>(index)];
  const std::string b = BaseName(row);
  const std::string_view key = row.UXCode.view();
  switch (item) {
    case kDsnkItemMark:
    case kDsnkItemNumber:
      return StrFormat("%2.2x", row.RowMark) + b;
    case kDsnkItemState: {
      // Each status picks a two-digit rank: 0 to 5 give 00, 03, 02, 04, 05 and 01, and anything
      // above 5 is treated as 5. Status 5 therefore sorts right after status 0.
      static constexpr std::string_view kOrder = "000302040501";
      return std::string(
                 kOrder.substr(static_cast<size_t>(std::min<uint8_t>(row.RowStatus, 5)) * 2, 2)) +
             b;
    }
    case kDsnkItemHorseName:
      // The leading digit puts status 0 rows ahead of all the others.
      return (row.RowStatus != 0 ? "1" : "0") + SankuRows::DisplayName(row) + b;
    case kDsnkItemCheckHorseMark:
      return StrFormat("%3d", CheckHorses().CheckHorseTypeOr999(key)) + b;
    case kDsnkItemSexAge:
      return StrFormat("%4.4d%2.2d", UmaAgeNow(key), row.UXSex) + row.SireName + b;
    case kDsnkItemColour:
      return StrFormat("%2.2d", row.UXKeiro) + row.SireName + b;
    case kDsnkItemSire:
      if (NoText(row.SireName)) return kX + StrFormat("%8.8d", row.SireCode()) + b;
      return TypePrefix(CheckSires().sortOption(), CheckKettoType(row.SireName)) + row.SireName +
             row.DamSireName + row.DamName + b;
    case kDsnkItemDam:
      if (NoText(row.DamName)) return kX + StrFormat("%8.8d", row.DamCode()) + b;
      return row.DamName + row.SireName + b;
    case kDsnkItemDamSire:
      if (NoText(row.DamSireName)) return kX + StrFormat("%8.8d", row.DamSireCode()) + b;
      return TypePrefix(CheckSires().sortOption(), CheckKettoType(row.DamSireName)) +
             row.DamSireName + row.SireName + b;
    case kDsnkItemBreeder:
      if (NoText(row.BreederName)) return kX + StrFormat("%6.6d", row.UXBrdrCode) + b;
      return TypePrefix(CheckBreeders().sortOption(), CheckBreederType(row.BreederName)) +
             row.BreederName + kX + row.SireName + b;
    case kDsnkItemBirthPlace:
      return row.ProductionPlace + row.BreederName + b;
    case kDsnkItemBirthday:
      return Date6ToDotText(std::string(key.substr(0, 2)) + row.BirthMonthDay) + b;
    case kDsnkItemTrainer: {
      if (row.UXChokCode < 1) return kX + b;
      const KCRecord r = Vlm().GetChok(row.UXChokCode);
      const std::string reading = r.KCKana.str() + r.KCKana2.str() + r.KCName.str();
      // The readings and the name run together and are cut at sixteen bytes; after that the sire's
      // name decides.
      return reading.substr(0, 16) + row.SireName + b;
    }
    case kDsnkItemMarketPrice:
      SankuRows::LoadSaleTexts(row);
      // The amount goes in hundreds, so a parsed 5000000 becomes "00050000"; the price text after
      // it parts rows whose hundreds agree.
      return StrFormat("%8.8d", ParseYenText(row.SalePriceText) / 100) + row.SalePriceText + kX + b;
    case kDsnkItemKettoNum:
      // The full year keeps 1999 ahead of 2001, which two digits would put the other way round.
      return FullYearStr(key.substr(0, 2)) + std::string(key.substr(2, 6)) + kX + b;
    case kDsnkItemUpdatedDate:
      return Date8ToDotText(row.RecordMadeDate) + b;
    case kDsnkItemSireCode:
      return StrFormat("%8.8d", row.SireCode()) + b;
    case kDsnkItemDamCode:
      return StrFormat("%8.8d", row.DamCode()) + b;
    case kDsnkItemDamSireCode:
      return StrFormat("%8.8d", row.DamSireCode()) + b;
    case kDsnkItemBreederCode:
      return StrFormat("%6.6d", row.UXBrdrCode) + b;
    case kDsnkItemCheckDate: {
      const int k = CheckHorses().FindCheckHorse(key);
      if (k < 0) return kX + b;
      return Date6ToDotText(CheckHorses().GetCheckHorseDate(k)) + b;
    }
    case kDsnkItemCheckHorseComment:
    case kDsnkItemHorseComment:
      return list.RowComment(item, index) + kX + b;
    case kDsnkItemNameMeaning:
      list.LoadNameMeaning(index);
      return std::string(TrimBlanks(row.NameMeaning)) + kX + b;
    case kDsnkItemSibling1:
    case kDsnkItemSibling2:
    case kDsnkItemSibling3:
    case kDsnkItemSibling4:
    case kDsnkItemSibling5: {
      std::string text;
      int n = 0;
      // Subtracting 24 turns items 25 to 29 into siblings 1 to 5.
      list.SiblingPrizeText(row, suma::kSiblingSortKey, &text, &n, item - 24);
      return text + "  " + b;
    }
    case kDsnkItemSiblingsPrizeSum:
    case kDsnkItemSiblingsPrizeAverage: {
      std::string text;
      int n = 0;
      list.SiblingPrizeText(
          row, item == 30 ? suma::kSiblingPrizeSumKey : suma::kSiblingPrizeAverageKey, &text, &n);
      return text + "  " + b;
    }
    case kDsnkItemDamAge:
      list.ComputeDamAge(row);
      // An age of 1 or less counts as unknown and goes last.
      return row.DamAgeAtBirth > 1 ? StrFormat("%3.3d", row.DamAgeAtBirth) + b : kX + b;
    case kDsnkItemSireAge:
      list.ComputeSireAge(row);
      // The sire's code after the age keeps the foals of one sire together among equal ages.
      return row.SireAgeAtBirth > 1
                 ? StrFormat("%3.3d%8.8d", row.SireAgeAtBirth, row.SireCode()) + b
                 : kX + b;
    case kDsnkItemMeaningUpdatedDate:
      list.LoadNameMeaning(index);
      return Date8ToDotText(row.MeaningDate) + b;
    case kDsnkItemSaleName:
      SankuRows::LoadSaleTexts(row);
      return row.SaleName + row.SalePriceText + kX + b;
    default:
      return b;
  }
}

// Rows are stored in ascending key order whatever the direction; SortAscending tells the reader
// which end to start from. The keys are built for every row before any row is moved, so a stop
// leaves the order untouched.
void DsnkList::SortByItem(int item) {
  if (Rows.empty()) return;
  if (item == SortItem) {
    SortAscending = !SortAscending;
    return;
  }
  const bool ascendingBefore = SortAscending;
  SortItem = item;
  SortAscending = !DescendingFirst(item);
  SharedState& s = Shared();
  const int divisor = std::max(s.BeginProgress(Count(), 0), 1);
  s.BeginStoppable();
  std::vector<std::pair<std::string, int>> keys;
  keys.reserve(Rows.size());
  bool stopped = false;
  for (int i = 0; i < Count(); ++i) {
    if (i % kSortKeepAlive == 0) {
      s.SetProgressPosition(i / divisor);
      s.ProcessMessages();
    }
    keys.emplace_back(DsnkSortKey(*this, i, item), i);
    if (s.StopRequested) {
      stopped = true;
      break;
    }
  }
  if (stopped) {
    // With no sort item set, the next click on the same header sorts afresh instead of flipping
    // the direction.
    SortItem = -1;
    SortAscending = ascendingBefore;
  } else {
    // Stable, so rows whose keys differ in letter case alone keep their earlier order.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
      return CompareTextCI(a.first, b.first) < 0;
    });
    std::vector<TSankuData> sorted;
    sorted.reserve(Rows.size());
    // Each index occurs once, so each row is moved once. This needs keys for all rows, since a row
    // without one would be lost when Rows is replaced.
    for (const auto& k : keys) sorted.push_back(std::move(Rows[static_cast<size_t>(k.second)]));
    Rows = std::move(sorted);
  }
  s.EndStoppable();
  s.EndProgress();
}

}  // namespace zelq
