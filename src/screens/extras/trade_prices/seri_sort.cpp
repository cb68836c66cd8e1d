// The trade-price list's sort: one key per shown row built in one pass (the
// details read first where the key needs them), one sort; the sorted column
// clicked again only reverses the reading direction. The status texts.
#include <algorithm>
#include <span>
#include <utility>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/place_tallies.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"
#include "screens/extras/trade_prices/seri_list.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// The byte that sorts after every other.
const std::string kLast(1, '\xFF');

// SortKey loads a row's details only for these ids, so a column whose key reads such details has
// to be listed here.
bool KeyNeedsDetails(int id) { return id == 6 || (id >= 8 && id <= 22) || id == 31 || id == 33; }

// A name that begins with "(" counts as not known, and the sire, dam and breeder keys put it
// behind the others.
bool Known(std::string_view name) { return !name.starts_with("("); }

// Text that falls as the price rises: 5000000 gives 99999999999 - 5000000 = "99994999999". The
// fixed 11 digits make text order agree with number order for prices from 0 to 99999999999.
std::string Descending11(int64_t price) {
  return StrFormat("%11.11lld", static_cast<long long>(99999999999LL - price));
}

// With the option on, the check type leads the key, so rows group by type before name; type 2
// gives "002".
std::string TypePrefix(bool on, int type) { return on ? StrFormat("%3.3d", type) : std::string(); }

}  // namespace

// The whole ordering of a row goes into one text: the column's value first, then in nearly all
// cases `b` to settle ties. Numbers are zero-padded because the keys are compared as text, columns
// with the largest first subtract from a ceiling, and missing values begin with kLast to fall to
// the end.
std::string SeriList::SortKey(int row, int id) {
  if (KeyNeedsDetails(id)) LoadHorseDetails(row);
  TSeriData& r = Rows[static_cast<size_t>(row)];
  const std::string key = r.Uma.UXCode.str();
  // By date, then organiser, then the higher price first.
  const std::string b = r.FirstDay + r.OrganiserName + Descending11(r.Price);
  const bool noRaces = SeriRaceCount(r) < 1;
  switch (id) {
    case kSeriColMeetingStart:
    case kSeriColNumber:
      return b;
    case kSeriColMeetingEnd:
      // The year of the first day goes in front of LastDay so that sales of different years stay
      // apart.
      return r.FirstDay.substr(0, 4) + r.LastDay + b;
    case kSeriColMarket:
      return r.MarketName + r.OrganiserName + b;
    case kSeriColOrganiser:
      return r.OrganiserName + r.MarketName + b;
    case kSeriColSaleAge:
      return StrFormat("%2.2d", r.Age) + b;
    case kSeriColPrice:
      return Descending11(r.Price) + b;
    case kSeriColHorseName:
      // Rows with Status 0 and the rest form two groups, each ordered by name.
      return std::string(1, BoolToCh01(r.Status != 0)) + HorseDisplayName(row) + b;
    case kSeriColCheckType: {
      // Horses with a check type come first, by type and then check date; the others follow by
      // name.
      const int type = CheckHorses().CheckHorseType(key);
      if (type >= 1) {
        const int k = CheckHorses().FindCheckHorse(key);
        return StrFormat("%4.4d", type) + Date6ToDotText(CheckHorses().GetCheckHorseDate(k)) + b;
      }
      std::string name = kLast + r.Uma.UXName.str();
      // The 19 bytes include kLast, which leaves 18 for the name; `key` then separates horses
      // whose shortened names agree.
      if (name.size() > 19) name.resize(19);
      return name + key + b;
    }
    case kSeriColSire: {
      const std::string& sire = SireNameOf(row);
      if (!Known(sire)) return kLast + sire + b;
      return TypePrefix(CheckSires().sortOption(), CheckKettoType(sire)) + sire +
             DamSireNameOf(row) + DamNameOf(row) + b;
    }
    case kSeriColDam: {
      const std::string& dam = DamNameOf(row);
      // No `b` here: rows with the same dam keep the order they had, which the stable sort in
      // SortRows guarantees.
      return Known(dam) ? dam : kLast + dam;
    }
    case kSeriColDamSire: {
      const std::string& damSire = DamSireNameOf(row);
      if (!Known(damSire)) return kLast + damSire + b;
      return TypePrefix(CheckSires().sortOption(), CheckKettoType(damSire)) + damSire +
             SireNameOf(row) + DamNameOf(row) + b;
    }
    case kSeriColColour:
      return std::string(CoatColorName(r.Uma.UXKeiro)) + b;
    case kSeriColBirthday:
      // The key starts with a two-digit birth year. It is widened to a full year first, as two
      // digits alone would put 05 before 98.
      return FullYearStr(std::string_view(key).substr(0, 2)) + r.Uma.UXBirth.str() + b;
    case kSeriColDaysOld: {
      const int days = DaysFromBirthOf(row);
      return days < 1 ? kLast + b : StrFormat("%5.5d", days) + b;
    }
    case kSeriColTrainer: {
      if (r.Uma.UXChokCode < 1) return kLast + b;
      const KCRecord t = Vlm().GetChok(r.Uma.UXChokCode);
      // Trainers are ordered by their kana reading, not by the written name.
      return t.KCKana.str() + t.KCKana2.str() + b;
    }
    case kSeriColOwner: {
      const std::string& owner = OwnerNameOf(row);
      return TrimBlanks(owner).empty() ? kLast + b : owner + b;
    }
    case kSeriColBreeder: {
      const std::string& breeder = BreederNameOf(row);
      if (!Known(breeder)) return kLast + breeder + b;
      return TypePrefix(CheckBreeders().sortOption(), CheckBreederType(breeder)) + breeder + kLast +
             SireNameOf(row) + b;
    }
    case kSeriColSexAge:
      return StrFormat("%2.2d%3.3d", r.Uma.UXSex, UmaAgeNow(key)) + b;
    case kSeriColState: {
      // Two digits for each status from 0 to 6: status 3 reads at offset 6 and gets "06", the last
      // place, while status 6 gets "01". The clamp keeps a higher status inside the string.
      static constexpr std::string_view kOrder = "00030406050201";
      return std::string(
                 kOrder.substr(static_cast<size_t>(std::min<uint8_t>(r.Status, 6)) * 2, 2)) +
             b;
    }
    case kSeriColEarnedPrize:
      // The highest prize comes first: 1200 gives 99999999 - 1200 = "99998799". Horses without a
      // race go behind those that ran and earned nothing.
      return noRaces ? kLast + b : StrFormat("%8.8d", 99999999 - r.Uma.UXShutoku) + b;
    case kSeriColMainPrize:
      return noRaces ? kLast + b : StrFormat("%8.8d", 99999999 - r.Uma.UXHonsho) + b;
    case kSeriColRecord:
      // These counts are not subtracted from a ceiling, so the smaller first count comes first.
      return noRaces ? kLast + b
                     : StrFormat("%3.3d%3.3d%3.3d%3.3d", r.Uma.UXDosu[0], r.Uma.UXDosu[1],
                                 r.Uma.UXDosu[2], r.Uma.UXDosu[3]) +
                           b;
    case kSeriColRuns:
      return noRaces ? kLast + b : StrFormat("%3.3d", 999 - SeriRaceCount(r)) + b;
    case kSeriColCheckDate: {
      const int k = CheckHorses().FindCheckHorse(key);
      return k < 0 ? kLast + b : Date6ToDotText(CheckHorses().GetCheckHorseDate(k)) + b;
    }
    case kSeriColCheckHorseComment:
    case kSeriColHorseComment: {
      std::string text;
      if (id == 24) {
        const int k = CheckHorses().FindCheckHorse(key);
        if (k >= 0) text = CheckHorses().GetCheckHorseComment(k);
      } else {
        GetUmaComment(key, &text);
      }
      // An empty comment leaves kLast at the front and so goes to the end; after a text it also
      // separates the comment from the tie-break.
      return text + kLast + b;
    }
    case kSeriColMarketCode:
      return StrFormat("%6.6d", r.MarketCode) + b;
    case kSeriColKettoNum:
      return UmaKeyToKettoNum(key);
    case kSeriColSireCode:
      return StrFormat("%8.8d", r.Uma.UXKtF1Code) + b;
    case kSeriColDamCode:
      return StrFormat("%8.8d", r.Uma.UXKtM1Code) + b;
    case kSeriColCreatedDate:
      return Date8ToDotText(r.MakeDate) + b;
    case kSeriColBirthPlace:
      return r.Birthplace + kLast + b;
    case kSeriColSaleCount:
      return StrFormat("%4.4d", 9999 - TradeCountOf(row)) + b;
    case kSeriColHorseSymbol:
      return StrFormat("%3.3d", r.SymbolCode) + b;
    case kSeriColPriceMinusPrize:
      // Adding 1000000 keeps the number positive when the prize exceeds the price, since a minus
      // sign would spoil the text order. A price of 5000000 and a prize of 1200 give 500 - 1200 +
      // 1000000 = "0000999300".
      return StrFormat("%10.10lld",
                       static_cast<long long>(r.Price / 10000 - r.Uma.UXHonsho + 1000000)) +
             b;
    case kSeriColPricePrizeRatio: {
      const int64_t man = r.Price / 10000;
      // Below 10000 `man` would be 0, so this return also guards the division. The letters set
      // three groups: "A" for neither price nor prize, "B" for priced horses, "OVER" for a prize
      // without a price.
      if (r.Price < 10000) return std::string(r.Uma.UXHonsho < 1 ? "A" : "OVER") + b;
      // The highest ratio comes first: a prize of 1200 against 500 is 2.4, giving "B999996.60".
      return StrFormat("B%9.2f",
                       999999.0 - static_cast<double>(r.Uma.UXHonsho) / static_cast<double>(man)) +
             b;
    }
    default:
      return b;
  }
}

// Keys are gathered for all shown rows before Shown is replaced, so a stop leaves the rows in
// their old order. SortColumn then becomes -1, because the order no longer matches the requested
// column.
bool SeriList::SortRows(int id) {
  SharedState& s = Shared();
  const int n = ShownCount();
  const int divisor = std::max(1, s.BeginProgress(n, 0));
  s.BeginStoppable();
  Busy = true;
  std::vector<std::pair<std::string, int>> keys;
  keys.reserve(static_cast<size_t>(n));
  bool stopped = false;
  for (int i = 0; i < n; ++i) {
    s.SetProgressPosition((i + 1) / divisor);
    // Handling messages here lets a stop request arrive during a long run; it is tested after each
    // row.
    if (i % 256 == 0) s.ProcessMessages();
    keys.emplace_back(SortKey(Shown[static_cast<size_t>(i)], id), Shown[static_cast<size_t>(i)]);
    if (s.StopRequested) {
      stopped = true;
      break;
    }
  }
  if (stopped) {
    SortColumn = -1;
  } else {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
      return CompareTextCI(a.first, b.first) < 0;
    });
    std::vector<int> sorted;
    sorted.reserve(keys.size());
    for (const auto& k : keys) sorted.push_back(k.second);
    Shown = std::move(sorted);
  }
  Busy = false;
  s.EndStoppable();
  s.EndProgress();
  return !stopped;
}

bool SeriList::SortByColumn(int id) {
  if (Shown.empty()) return true;
  if (id == SortColumn) {
    Reverse = !Reverse;
    return true;
  }
  // Set before the sort because SortRows resets it to -1 when stopped; a further click on the
  // column then sorts afresh instead of reversing.
  SortColumn = id;
  return SortRows(id);
}

void SeriList::Resort() {
  // A negative SortColumn means no column order is in force, so there is nothing to restore.
  if (Shown.empty() || SortColumn < 0) return;
  SortRows(SortColumn);
}

std::string SeriList::SelectionStatusText() const {
  return StrFormat(" %s %d %s %d %s", SJ(u8"選択").c_str(), ShownCount(), SJ(u8"件 / 全").c_str(),
                   static_cast<int>(Rows.size()), SJ(u8"件").c_str());
}

std::string SeriList::SortStatusText() const {
  return SJ(u8" ソート状態 : ") + LongTitle(SortColumn) + SJ(u8"順");
}

}  // namespace zelq
