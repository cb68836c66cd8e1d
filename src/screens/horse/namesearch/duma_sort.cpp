// Sorting the horse-name search's rows by a column: one text key per row,
// compared with the system's code page 932 comparator (ASCII case folded,
// 0xFF bytes kept so that a name sorts before the same name with more).
#include <algorithm>
#include <utility>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/horse_ages.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/uma_keys.h"
#include "screens/horse/namesearch/duma_search.h"
#include "store/uma_files.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

constexpr char kDumaFF = '\xFF';
constexpr size_t kDumaPairKey = 72;  // a name and the sire's name

std::string DumaPair(const std::string& first, const std::string& sire) {
  std::string key = first + sire;
  key.resize(std::min(key.size(), kDumaPairKey));
  return key;
}

std::string DumaTypePrefix(bool on, int type) { return on ? StrFormat("%3.3d", type) : std::string(); }

int DumaRuns(const UmaIndexEntry& e) { return e.UXDosu[0] + e.UXDosu[1] + e.UXDosu[2] + e.UXDosu[3]; }

// Ends the progress and the stop button however the sort leaves.
struct DumaSortGuard {
  bool& busy;
  ~DumaSortGuard() {
    TVLM& v = Vlm();
    v.EndStoppable();
    v.EndProgress();
    busy = false;
  }
};

}  // namespace

std::string DumaSortKey(DumaSearch& search, DumaRow& row, int column) {
  // Columns that name the sire or the people read the horse record first.
  if (column >= kDumaColour && column <= kDumaBreeder) search.CompleteRow(row);
  const UmaIndexEntry& e = row.entry;
  const std::string key(e.UXCode.view());
  std::string prefix;
  switch (column) {
    case kDumaCheck:
      prefix = StrFormat("%3d", CheckHorses().CheckHorseTypeOr999(key));
      break;
    case kDumaSexAge:
      prefix = StrFormat("%3.3d%1d", UmaAgeNow(key), e.UXSex);
      break;
    case kDumaStatus:
      prefix = std::string((e.UXFlag & uma::kFlagDeregistered) != 0 ? "1" : "0") +
               ((e.UXFlag & uma::kFlagJraStabled) == 0 ? "1" : "0");
      break;
    case kDumaTrainer:
      prefix = row.trainer.KCKana.str() + row.trainer.KCKana2.str();
      break;
    case kDumaDosu:
      prefix = StrFormat("%2.2d%2.2d%2.2d%3.3d%8.8d", e.UXDosu[0], e.UXDosu[1], e.UXDosu[2], e.UXDosu[3], e.UXHonsho);
      break;
    case kDumaShutoku:
      prefix = StrFormat("%8.8d%3.3d", e.UXShutoku, DumaRuns(e));
      break;
    case kDumaHonsho:
      prefix = StrFormat("%8.8d%8.8d%3.3d", e.UXHonsho, e.UXShutoku, DumaRuns(e));
      break;
    case kDumaColour:
      prefix = StrFormat("%2.2d", e.UXKeiro) + row.sireName + kDumaFF;
      break;
    case kDumaSire:
      prefix = DumaTypePrefix(CheckSires().sortOption(), CheckKettoType(row.sireName)) + row.sireName + kDumaFF;
      break;
    case kDumaDam:
      prefix = DumaPair(row.damName, row.sireName) + kDumaFF;
      break;
    case kDumaOwner:
      prefix = DumaTypePrefix(CheckOwners().sortOption(), CheckOwnerType(row.ownerName)) +
               DumaPair(row.ownerName, row.sireName) + kDumaFF;
      break;
    case kDumaBreeder:
      prefix = DumaTypePrefix(CheckBreeders().sortOption(), CheckBreederType(row.breederName)) +
               DumaPair(row.breederName, row.sireName) + kDumaFF;
      break;
    case kDumaBirthday:
      prefix = e.UXBirth.str();
      break;
    case kDumaKettoNum:
      prefix = UmaKeyToKettoNum(key) + kDumaFF;
      break;
    default: break;
  }
  return prefix + row.FullName();
}

void DumaSearch::SortByColumn(int column) {
  if (count() < 2) return;
  column = std::clamp(column, 0, kDumaColumns - 1);
  if (column == SortColumn) {
    Ascending = !Ascending;
    return;
  }
  const bool wasAscending = Ascending;
  SortColumn = column;
  Ascending = column < kDumaDosu || column > kDumaHonsho;
  TVLM& v = Vlm();
  busy_ = true;
  const int divisor = v.BeginProgress(count(), 0);
  v.BeginStoppable();
  DumaSortGuard guard{busy_};
  // Keys folded once, so that plain byte order is the comparator's order.
  std::vector<std::pair<std::string, int>> keys;
  keys.reserve(Rows.size());
  for (int i = 0; i < count(); ++i) {
    v.SetProgressPosition(i / divisor);
    v.ProcessMessages();
    keys.emplace_back(UpperCaseSjis(DumaSortKey(*this, Rows[static_cast<size_t>(i)], column)), i);
    if (v.StopRequested) {
      // The rows are shown as before.
      SortColumn = -1;
      Ascending = wasAscending;
      return;
    }
  }
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<DumaRow> sorted;
  sorted.reserve(Rows.size());
  for (const auto& k : keys) sorted.push_back(std::move(Rows[static_cast<size_t>(k.second)]));
  Rows = std::move(sorted);
}

}  // namespace zelq
