// The race-day menu's race selection for bulk operations and the way to the
// meeting before or after the shown day.
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/date_steps.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

// Days tried in either direction before the search gives up.
constexpr int kMeetingSearchDays = 15;

}  // namespace

void TDden::InitRaceSelection(TSelRaceCond& record) const {
  record = TSelRaceCond{};
  for (int i = 0; i < Day.RaceCount && i < static_cast<int>(record.Order.size()); ++i) {
    record.Order[static_cast<size_t>(i)] = i;
  }
  record.ShowOrderChoice = true;
  record.Title = SJ(u8"  対象レースの選択");
}

bool TDden::SelectRaces(TSelRaceCond& record, int operation) {
  // The dialog works on a copy, so that a cancel leaves the caller's states.
  TSelRaceCond copy = record;
  if (!RunRaceSelectionDialog(copy, *this, operation)) return false;
  copy.ChosenCount = static_cast<std::int32_t>(ChosenRaces(copy, Day.RaceCount).size());
  record = copy;
  if (record.ChosenCount > 0) return true;
  Shared().messenger().Show(SJ(u8"対象レースがありませんので、処理を中止します"));
  return false;
}


bool TDden::OpenNearMeeting(int step) {
  if (Day.DayDate.size() != 8) return false;
  std::string day = Day.DayDate.substr(2);
  TVLM& v = Vlm();
  for (int n = 0; n < kMeetingSearchDays; ++n) {
    day = step < 0 ? PrevDayYymmdd(day) : NextDayYymmdd(day);
    if (day.empty()) return false;
    // A day of race cards, or a day of the calendar's meetings (results only).
    const bool cards = v.files().Stat(SjisToPath(DenFilePath(day, 'R'))).exists;
    if ((cards || !v.GetDayKaisaiKeys(day).empty()) && LoadRaceDay(day, true)) return true;
  }
  return false;
}

bool TDden::OpenPrevMeeting() { return OpenNearMeeting(-1); }
bool TDden::OpenNextMeeting() { return OpenNearMeeting(1); }

void TDden::mmOpenBackKaisaiClick() {
  if (!OpenPrevMeeting()) Shared().messenger().Show(SJ(u8"過去２週間以内のファイルが見つかりません"));
}

void TDden::mmOpenNextKaisaiClick() {
  if (!OpenNextMeeting()) Shared().messenger().Show(SJ(u8"この先２週間以内のファイルが見つかりません"));
}

}  // namespace zelq
