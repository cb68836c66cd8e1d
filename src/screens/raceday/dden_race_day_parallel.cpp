// The race-day menu's parallel view: the race of a grid cell, what its
// cells read, and the racing viewer's video states.
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

// [DENMA_MENU] WindowFlag character of the racing-viewer check method.
constexpr int kVideoCheckMethodFlag = 5;

}  // namespace

int TDden::ParallelRaceAt(int grid, int row) const {
  if (grid < 0 || grid >= Day.MeetingCount || grid >= kMaxDayMeetings) return -1;
  if (row < 1 || row > Day.MeetingRaceCount[static_cast<size_t>(grid)]) return -1;
  const int index = Day.MeetingFirstRace[static_cast<size_t>(grid)] + row - 1;
  return Day.ValidIndex(index) ? index : -1;
}

ListRaceFacts TDden::ParallelFacts(int index) const {
  std::vector<int> items;
  for (const int item : ParallelColumns()) items.push_back(ListItemOfParallel(item));
  return FactsOfRace(index, items);
}

int TDden::ParallelVideoState(int index, int item) {
  if (!Day.ValidIndex(index) || (item != 9 && item != 26)) return 0;
  RaceTable& race = Day.RaceRows[static_cast<size_t>(index)];
  const bool paddock = item == 26;
  std::int32_t& state = paddock ? race.PaddockVideoState : race.RaceVideoState;
  if (!RacingViewerOn()) return state;
  if (IsCancelledKind(race.DataKind)) {
    state = 14;
    return state;
  }
  // A direct check of another day, or one that runs, answers for itself.
  const bool otherDay = !RvCheckDate.empty() && Day.DayDate.size() == 8 && RvCheckDate != Day.DayDate.substr(2);
  const int method = RvScanType();
  if (RvBulkCheck || otherDay || method == kVideoCheckManualOnly || state == 12 || state == 14) return state;
  // Methods 0 and 2 answer from the availability stored by the meeting
  // information; 1 asks the service at every drawing.
  const bool stored = method == 0 || method == 2;
  TVLM& v = Vlm();
  state = paddock ? v.GetPaddockVideoState(race.RaceId(), race.PostTime, stored)
                  : v.GetRaceVideoState(race.RaceId(), race.PostTime, stored, race.CourseFlags,
                                        static_cast<std::uint8_t>(race.ClassCode));
  if (state < 0) {
    // Later drawings would wait for the service again and again: no more checks.
    v.DenmaMenu.WindowFlag.Set(kVideoCheckMethodFlag, static_cast<char>('0' + kVideoCheckManualOnly));
    v.messenger().Show(
        SJ(u8"Data Labにアクセスできませんので、レーシングビュアーのデータの確認ができません．") + "\r\n" +
        SJ(u8"処理に時間がかかる可能性がありますので、確認の指定をしないように変更いたします．") + "\r\n" +
        SJ(u8"指定はメニューの「この画面の設定」の「レーシングビュアー映像の確認方法」で変更できます．"));
  }
  return state;
}

}  // namespace zelq
