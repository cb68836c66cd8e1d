// Sorting the pedigree search's rows: one text key per row, folded once and
// compared as bytes, so that the byte 0xFF of a missing value sorts last.
#include <algorithm>
#include <utility>

#include "app/tvlm.h"
#include "foundation/text_case.h"
#include "screens/pedigree/search/hin_cells.h"
#include "screens/pedigree/search/hin_search.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

struct HinSortGuard {
  ~HinSortGuard() {
    TVLM& v = Vlm();
    v.EndStoppable();
    v.EndProgress();
  }
};

}  // namespace

void HinSearch::SortByColumn(int column) {
  if (Rows.empty()) return;
  if (column == SortColumn) {
    Ascending = !Ascending;
    return;
  }
  SortColumn = column;
  Ascending = true;
  TVLM& v = Vlm();
  const bool typeSort = CheckSires().sortOption();
  const int divisor = v.BeginProgress(count());
  v.BeginStoppable();
  const HinSortGuard guard;
  std::vector<std::pair<std::string, int>> keys;
  keys.reserve(Rows.size());
  for (int i = 0; i < count(); ++i) {
    v.SetProgressPosition(i / divisor);
    v.ProcessMessages();
    if (v.StopRequested) {
      SortColumn = -1;
      return;
    }
    keys.emplace_back(
        UpperCaseSjis(HinSortKey(*this, Rows[static_cast<size_t>(i)], column, typeSort)), i);
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<THinData> sorted;
  sorted.reserve(Rows.size());
  for (const auto& k : keys) sorted.push_back(std::move(Rows[static_cast<size_t>(k.second)]));
  Rows = std::move(sorted);
}

void HinSearch::ResortResults() {
  const int column = SortColumn;
  const bool ascending = Ascending;
  SortColumn = -2;  // forgotten, so that the sort is really done
  SortByColumn(column);
  Ascending = ascending;
}

}  // namespace zelq
