// DhanList's sort: a key per shown row, column part first, then the centre,
// date and time (and the trainer code of a registered horse), ordered by
// CompareTextCI; the bytes FE and FF put rows without a value last.
#include <algorithm>

#include "foundation/horse_ages.h"
#include "foundation/place_tallies.h"
#include "foundation/shared_state.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "screens/lists/training/dhan_cells.h"
#include "screens/lists/training/dhan_list.h"
#include "store/store_state.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

constexpr char kHanroSortFE = '\xFE';
constexpr char kHanroSortFF = '\xFF';
// Above this many shown rows the message loop runs for every key.
constexpr int kHanroSortKeepAlive = 99;

// Zero padding makes text order equal number order: 98 gives 00098 and sorts before 00118. A
// missing lap gives FE, and one that could not exist gives FF, which places it behind the merely
// missing ones.
std::string LapSortPart(int lap, bool noLapThen) {
  if (lap >= 1) return StrFormat("%5.5d", lap);
  return std::string(1, noLapThen ? kHanroSortFF : kHanroSortFE);
}

}  // namespace

std::string DhanList::SortKey(THanroData& row, int column) {
  const UmaIndexEntry& u = row.uma;
  // These are the columns whose keys need the looked-up horse entry, so it is fetched before the
  // switch reads it.
  if (column == 3 || (column >= 5 && column <= 7)) LookUp(row);
  std::string part;
  switch (column) {
    case kDhanColDate:
      part = row.TrainDate + row.TrainTime;
      break;
    case kDhanColTime:
      part = row.TrainTime;
      break;
    case kDhanColHorseName:
      if (RaceCardMode()) {
        const int n = RunnerNumberOfName(u.UXName.view());
        // Two digits put runner 3 (03) before runner 12. Horses that are not on the card follow
        // the runners, ordered among themselves by the name added below.
        part = n > 0 ? StrFormat("%2.2d", n) : std::string(1, kHanroSortFF);
      }
      part += u.UXName.str();
      break;
    case kDhanColCheckHorseMark:
      part = StrFormat("%3d", CheckHorses().CheckHorseTypeOr999(row.Key()));
      break;
    case kDhanColSexAge:
      part = StrFormat("%3.3d%1d", UmaAgeNow(row.Key()), u.UXSex);
      break;
    case kDhanColEarnedPrize:
      // Each number is subtracted from a maximum so that an ascending sort puts the largest first:
      // a prize of 1500 gives 99998499 and 900 gives 99999099. Equal prizes are decided by the
      // larger tally sum, then by the larger UXPtr.
      part = StrFormat("%8.8d%3.3d%6.6d", 99999999 - u.UXShutoku,
                       999 - static_cast<int>(SumBytes(u.UXDosu, 4)), 999990 - u.UXPtr);
      break;
    case kDhanColTrainer:
      // Rows without a trainer go behind those with one: first the rows with offspring text,
      // ordered by 36 bytes of it, then the rest by horse key. The start is limited to the text's
      // length because substr throws beyond it.
      if (u.UXChokCode < 1) {
        part = !row.SankuText.empty()
                   ? kHanroSortFE +
                         row.SankuText.substr(std::min<size_t>(176, row.SankuText.size()), 36)
                   : kHanroSortFF + std::string(row.Key());
      } else {
        const KCRecord chok = Store().GetChok(u.UXChokCode);
        part = chok.KCKana.str() + chok.KCKana2.str() + chok.KCName.str() + u.UXName.str();
      }
      break;
    case kDhanColTrainingTime: {
      // The centre digit leads, so the centres are not mixed. A time of 523 at centre 0 gives
      // 0000523; a missing one gives 0Z, which sorts behind the digits of the same centre.
      const int value = HanroTimes4F(row) ? row.Total4F : row.Total3F;
      part = value < 1 ? StrFormat("%1dZ", row.TrainCenter)
                       : StrFormat("%1d%6.6d", row.TrainCenter, value);
      break;
    }
    case kDhanColLap4:
      part = LapSortPart(row.Lap4, !HanroTimes4F(row) && row.TrainCenter == 0);
      break;
    case kDhanColLap3:
      part = LapSortPart(row.Lap3, false);
      break;
    case kDhanColLap2:
      part = LapSortPart(row.Lap2, false);
      break;
    case kDhanColLap1:
      part = LapSortPart(row.Lap1, false);
      break;
    case kDhanColTime3:
      part = row.Total3F >= 1 ? StrFormat("%5.5d", row.Total3F) : std::string(1, kHanroSortFF);
      break;
    case kDhanColTime2:
      part = row.Total2F >= 1 ? StrFormat("%5.5d", row.Total2F) : std::string(1, kHanroSortFF);
      break;
    case kDhanColRelated:
      // With no related data the part is FF alone, so those rows go to the end.
      part = RelatedData(row.Key()) + kHanroSortFF;
      break;
    default:
      break;
  }
  // This common tail decides between rows with equal column parts, and it is the whole key for a
  // column without a case above.
  part += StrFormat("%1d", row.TrainCenter) + row.TrainDate + row.TrainTime;
  if (u.UXPtr >= 0) part += StrFormat("%5.5d", u.UXChokCode);
  return part;
}

// A second call for the same column only flips Direction and leaves shown_ alone. The sort itself
// runs ascending for the date column too, so the order seen comes from shown_ and Direction
// together.
void DhanList::SortBy(int column) {
  if (shown_.empty()) return;
  if (column == SortColumn) {
    Direction = !Direction;
    return;
  }
  SortColumn = column;
  // The date column shows the newest run first, every other one ascends.
  Direction = column != 1;
  SharedState& s = Shared();
  const int divisor = std::max(s.BeginProgress(ShownCount()), 1);
  s.BeginStoppable();
  // Pairs each key with the row's index in rows_. shown_ is not written until the keys are
  // complete and sorted, so a stop leaves its order as it was.
  std::vector<std::pair<std::string, size_t>> keys;
  keys.reserve(shown_.size());
  bool stopped = false;
  for (size_t i = 0; i < shown_.size(); ++i) {
    if (ShownCount() > kHanroSortKeepAlive) s.ProcessMessages();
    if (s.StopRequested) {
      stopped = true;
      break;
    }
    s.SetProgressPosition(static_cast<int>(i + 1) / divisor);
    keys.emplace_back(SortKey(rows_[shown_[i]], column), shown_[i]);
  }
  if (stopped) {
    // With no column remembered, the next click on the same heading sorts anew instead of flipping
    // an order that was never made.
    SortColumn = -1;
  } else {
    // The stable sort keeps rows with equal keys in their present order.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
      return CompareTextCI(a.first, b.first) < 0;
    });
    for (size_t i = 0; i < keys.size(); ++i) shown_[i] = keys[i].second;
  }
  s.EndStoppable();
  s.EndProgress();
}

}  // namespace zelq
