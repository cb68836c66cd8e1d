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

constexpr char kFF = '\xFF';

bool InItems(int item, std::initializer_list<int> items) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

std::string TypeText(int type) { return StrFormat("%3.3d", type); }
std::string SireType(std::string_view name) { return TypeText(CheckSires().Type(name)); }
std::string OwnerType(std::string_view name) { return TypeText(CheckOwners().Type(name)); }
std::string BreederType(std::string_view name) { return TypeText(CheckBreeders().Type(name)); }

// Items 5, 7, 9 and 82: a sire line's name first, the sire second.
std::string SireLineKey(const std::string& first, const std::string& second, bool withType) {
  if (withType) return SireType(first) + first + kFF + second;
  return SjisCut(SjisCut(first + kFF, 37) + second, 73);
}

const std::array<uint8_t, 4>& DosuSet(const TXuma& h, int set) {
  return h.Dosu[static_cast<size_t>(std::clamp(set, 0, kSumaDosuGroups - 1))];
}
int Total(const std::array<uint8_t, 4>& d) { return d[0] + d[1] + d[2] + d[3]; }

// "1" + a text, or "9" without one: texts first when ascending.
std::string TextFirst(std::string_view text) {
  return TrimView(text).empty() ? std::string("9") : "1" + std::string(text);
}

int BirthYearOfKey(const TXuma& h) { return FullYear(h.UXCode.view().substr(0, 2)); }

std::string RaceCountKey(const TXuma& h, int count) {
  return h.RaceCount == -999 ? std::string("   0") : StrFormat("%4.4d", count);
}

std::string CourseKey(const std::string& id) {
  return "FF" + (id.size() >= 10 ? PartText(id, race_id::Place) : std::string()) + kFF;
}

std::string ParentAgeKey(const TXuma& h, int age) {
  return age > 1 ? StrFormat("%3.3d", age) + h.FatherName : std::string(1, kFF);
}

std::string ParentCoatKey(const TXuma& h, int coat) {
  return std::string(coat == 0 ? "1" : "0") + StrFormat("%2.2d", coat) + h.FatherName;
}

// Item 77: the age and month of the deregistration, then the youngest first.
std::string DeletionAgeKey(const TXuma& h) {
  const int year = StrToIntZ(h.DeleteDate.substr(0, std::min<size_t>(4, h.DeleteDate.size())));
  if (year < 1) return kFF + h.BirthDate;
  const int month = h.DeleteDate.size() >= 6 ? StrToIntZ(h.DeleteDate.substr(4, 2)) : 0;
  const int born = StrToIntZ(h.BirthDate.substr(0, std::min<size_t>(4, h.BirthDate.size())));
  const int bornMonth = StrToIntZ(h.BirthDate.substr(0, std::min<size_t>(6, h.BirthDate.size())));
  return StrFormat("%2.2d%2.2d%6.6d", year - born, month, 999999 - bornMonth);
}

std::string ItemKey(TXuma& h, int item, const SumaSortOptions& o) {
  const std::string key(h.UXCode.view());
  const auto& set = DosuSet(h, o.dosuSet);
  switch (item) {
    case 0:
      return (h.Mark & 1) != 0 ? "0" : "1";
    case 2:
      return StrFormat("%3d", CheckHorses().CheckHorseTypeOr999(key));
    case 3:
      return std::to_string(h.UXSex) + StrFormat("%4d", 3000 - BirthYearOfKey(h));
    case 4: {
      std::string reading = std::string(h.Chok.KCKana.view()) + std::string(h.Chok.KCKana2.view());
      return SjisCut(reading + std::string(h.Chok.KCName.view()), 16) + kFF;
    }
    case 5:
      return SireLineKey(h.FatherName, h.MFatherName, o.sireType);
    case 6:
      return SjisCut(h.MotherName + kFF, 37);
    case 7:
      return SireLineKey(h.MFatherName, h.FatherName, o.sireType);
    case 8:
      return h.MMotherName;
    case 9:
      return SireLineKey(h.MMFatherName, h.FatherName, o.sireType);
    case 10:
      return StrFormat("%2.2d", h.UXKeiro) + h.FatherName;
    case 11:
      return StrFormat("%8.8d%8.8d%5.5d", h.Shutoku, h.Honsho, Total(h.Dosu[0]));
    case 12:
      return StrFormat("%8.8d%5.5d", h.Honsho, Total(h.Dosu[0]));
    case 13:
      return StrFormat("%2d%2d%2d%3d", set[0], set[1], set[2], set[3]);
    case 14:
      return StrFormat("%3d%2d%2d%2d%3d", Total(set), set[0], set[1], set[2], set[3]);
    case 15:
    case 71:
      return (o.ownerType ? OwnerType(h.OwnerName) : std::string()) + h.OwnerName + kFF;
    case 16:
      return (o.breederType ? BreederType(h.BreederName) : std::string()) + h.BreederName + kFF +
             h.FatherName;
    case 17:
      return SjisCut(h.BirthPlace + kFF, 25) + h.BreederName + h.FatherName;
    case 18:
      return h.BirthDate;
    case 19:
      return h.BirthDate.size() >= 8 ? h.BirthDate.substr(4, 4) : std::string();
    case 20:
      return Date6To8(h.MakeDate);
    case 21:
      return UmaKeyToKettoNum(key);
    case 22:
      return h.EntryDate;
    case 23:
    case 29:
      return std::to_string(h.Status);
    case 24:
      return Date8ToDotText(h.DeleteDate) + kFF;
    case 25:
      return StrFormat("%3.3d", h.Kigou);
    case 26:
      return TextFirst(suma::GetHorseComment(key));
    case 27:
      return TextFirst(Date6ToDotText(suma::GetCheckHorseDate(key)));
    case 28:
      return TextFirst(suma::GetCheckHorseComment(key));
    case 30:
      return h.MMMotherName;
    case 31:
      return SireType(h.FatherName) + h.FatherName + kFF + h.MFatherName;
    case 32:
      return SireType(h.MFatherName) + h.MFatherName + kFF + h.FatherName;
    case 33:
      return SireType(h.MMFatherName) + h.MMFatherName + kFF + h.FatherName;
    case 35:
      return RaceCountKey(h, h.RaceCount);
    case 36:
    case 37:
    case 38: {
      std::string k;
      if (Total(set) >= 1) {
        k = StrFormat("A%7.3f%2d%2d%2d%3d", DosuRateOfBytes(set, item - 35, 4), set[0], set[1],
                      set[2], set[3]);
      }
      return k + "  ";
    }
    case 39:
      return StrFormat("%6.6d", h.UXOwnrCode);
    case 40:
      suma::EnsureSale(h);
      return StrFormat("%7.7d", ParseYenText(h.SaleText) / 100) + h.SaleText + std::string(12, ' ');
    case 41:
      suma::EnsureNameMeaning(h);
      return TextFirst(h.NameMeaning);
    case 42:
      return h.EnglishName;
    case 43:
    case 80:
      return h.FirstRaceId + kFF;
    case 44:
    case 79:
      return h.LatestRaceId + kFF;
    case 45:
      return TextFirst(suma::GetTrainerComment(h.UXChokCode));
    case 46:
    case 47:
    case 48:
    case 49:
    case 50:
    case 51:
    case 52: {
      std::string text;
      int number = 0;
      suma::SiblingValue(h,
                         item <= 50   ? 50
                         : item == 51 ? 150
                                      : 151,
                         text, number, item <= 50 ? item - 45 : 0);
      return text + "  ";
    }
    case 53:
      suma::EnsureDamInfo(h);
      return ParentAgeKey(h, h.ParentAges[1]);
    case 54:
      suma::EnsureSireInfo(h);
      return ParentAgeKey(h, h.ParentAges[0]);
    case 55:
      suma::EnsureGrandDamInfo(h);
      return ParentAgeKey(h, h.ParentAges[2]);
    case 56:
      return StrFormat("%8.8d", h.UXKtF1Code);
    case 57:
      return StrFormat("%8.8d", h.UXKtM1Code);
    case 58:
      return StrFormat("%8.8d", h.MFatherCode);
    case 59:
      return StrFormat("%8.8d", h.UXKtM2Code);
    case 60:
      return StrFormat("%8.8d", h.MMFatherCode);
    case 61:
      return StrFormat("%8.8d", h.UXKtM3Code);
    case 84:
      return StrFormat("%8.8d", h.FMFatherCode);
    case 62:
      suma::EnsureSale(h);
      return h.SaleMarket + h.SaleText + kFF;
    case 63:
      return std::to_string(h.UXSex);
    case 64:
      return StrFormat("%4.4d", 4000 - BirthYearOfKey(h));
    case 65:
    case 69:
      return TextFirst(h.WorkData);
    case 66:
      return StrFormat("%8.8d%8.8d%5.5d", h.Fukasho, h.Honsho, Total(h.Dosu[0]));
    case 67:
      return StrFormat("%8.8d%5.5d", h.ShutokuJump, Total(h.Dosu[4]));
    case 68:
      return StrFormat("%8.8d", h.LoadNo);
    case 70:
      return OwnerType(h.OwnerName) + h.OwnerName + kFF;
    case 72:
      suma::EnsureSilks(h);
      return h.Silks + kFF + StrFormat("%6.6d", h.UXOwnrCode);
    case 73:
      suma::EnsureDamInfo(h);
      return ParentCoatKey(h, h.ParentAges[4]);
    case 74:
      suma::EnsureSireInfo(h);
      return ParentCoatKey(h, h.ParentAges[3]);
    case 75:
      suma::EnsureGrandDamInfo(h);
      return ParentCoatKey(h, h.ParentAges[5]);
    case 77:
      return DeletionAgeKey(h);
    case 78:
      if (!TrimView(h.UXName.view()).empty())
        return StrFormat("%2.2d", static_cast<int>(SumaBaseText(h).size() / 2));
      return TrimView(h.NameRest).empty() ? std::string() : std::string("  ");
    case 81:
      return BreederType(h.BreederName) + h.BreederName + kFF + h.FatherName;
    case 82:
      return SireLineKey(h.FMFatherName, h.FatherName, o.sireType);
    case 83:
      return SireType(h.FMFatherName) + h.FMFatherName + kFF + h.FatherName;
    case 85:
    case 86:
    case 87:
      return RaceCountKey(h, h.RaceCounts[static_cast<size_t>(item - 85)]);
    case 88:
      return CourseKey(h.FirstRaceId);
    case 89:
      return CourseKey(h.LatestRaceId);
    default:
      return {};  // 1, 34: the name alone
  }
}

// Ends the progress and the stop button however the sort leaves.
struct SlowSortGuard {
  bool on;
  ~SlowSortGuard() {
    if (!on) return;
    TVLM& v = Vlm();
    v.EndStoppable();
    v.EndProgress();
  }
};

}  // namespace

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
  if (suma::NeedsRaceSummary(item)) suma::EnsureRaceSummary(h);
  return ItemKey(h, item, options) + SumaBaseText(h);
}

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
      v.ProcessMessages();
    }
    keys.emplace_back(
        UpperCaseSjis(SumaSortKey(list.Horses[static_cast<size_t>(i)], item, options)), i);
    if (slow && v.StopRequested) {
      list.SortItem = -1;
      return false;
    }
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The entries are large: put them in key order in place, one cycle of the
  // permutation after another, rather than into a second list.
  std::vector<TXuma>& horses = list.Horses;
  std::vector<bool> placed(horses.size(), false);
  for (size_t start = 0; start < horses.size(); ++start) {
    if (placed[start]) continue;
    TXuma first = std::move(horses[start]);
    size_t at = start;
    while (true) {
      placed[at] = true;
      const size_t from = static_cast<size_t>(keys[at].second);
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
