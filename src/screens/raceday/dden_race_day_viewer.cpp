// The racing-viewer checks of the race-day menu: whether the service has the
// race and paddock videos of the day's races, asked race by race.
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "intake/jv_features.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

// [DENMA_MENU] WindowFlag character of the direct-check mode.
constexpr int kViewerScanTypeFlag = 5;

// The bulk-check flag and the progress bar of a check, put back however it ends.
class ViewerCheckRun {
 public:
  // Keeps a reference to the caller's flag, so the flag must outlive this object. The number of
  // races is the length of the progress bar.
  ViewerCheckRun(bool& flag, int races) : flag_(flag) {
    flag_ = true;
    Shared().BeginProgress(races);
  }
  // Runs when the block around the check is left, by a break out of the loop too. The callers
  // refresh the grids after that block, when the flag is already off.
  ~ViewerCheckRun() {
    Shared().EndProgress();
    flag_ = false;
  }
  // A copy would end the progress bar and clear the flag a second time.
  ViewerCheckRun(const ViewerCheckRun&) = delete;
  ViewerCheckRun& operator=(const ViewerCheckRun&) = delete;

 private:
  bool& flag_;
};

}  // namespace

bool TDden::RacingViewerOn() { return Shared().RaceVideoEnabled; }

// Reads the setting's character as a digit. Anything outside 0 to 3, a blank for instance, counts
// as mode 0.
int TDden::RvScanType() {
  const int mode = Vlm().DenmaMenu.WindowFlag.At(kViewerScanTypeFlag) - '0';
  return mode >= 0 && mode <= 3 ? mode : 0;
}

// Asks for every race of the day through PlayRaceVideo in its check mode, whatever state the row
// had before. ScanRaceViewerStates differs: it leaves out finished rows and asks for the paddock
// as well.
void TDden::mmScanRVContentsClick() {
  if (!RacingViewerOn()) return;
  TVLM& v = Vlm();
  {
    ViewerCheckRun run(RvBulkCheck, Day.RaceCount);
    v.RaceVideoTable.fill(0);
    for (int i = 0; i < Day.RaceCount; ++i) {
      v.SetProgressPosition(i);
      RaceTable& race = Day.RaceRows[static_cast<size_t>(i)];
      const int answer = v.PlayRaceVideo(kVideoCheck, -1, race.RaceId(), -1);
      // An answer of 0 is stored as state 12 and -1 as 11; other answers are stored unchanged.
      // State 12 makes ScanRaceViewerStates pass over the race later.
      race.RaceVideoState = answer == 0 ? 12 : answer == -1 ? 11 : answer;
    }
    RvCheckDate = v.TodayDate6;
  }
  view_.RefreshGrids();
}

void TDden::ScanRaceViewerStates() {
  if (!RacingViewerOn()) return;
  TVLM& v = Vlm();
  {
    ViewerCheckRun run(RvBulkCheck, Day.RaceCount);
    for (int i = 0; i < Day.RaceCount; ++i) {
      v.SetProgressPosition(i);
      RaceTable& race = Day.RaceRows[static_cast<size_t>(i)];
      // Rows in state 12 or 14 are not asked again, which also leaves their paddock state as it
      // is.
      if (race.RaceVideoState == 12 || race.RaceVideoState == 14) continue;
      const std::string id = race.RaceId();
      const int state = v.GetRaceVideoState(id, race.PostTime, false, race.CourseFlags, race.ClassCode);
      // A negative state ends the whole scan, not just this race, so that the remaining races do
      // not each wait for a failing service. Rows already done keep their new states.
      if (state < 0) {
        v.messenger().Show(SJ(u8"Data Labにアクセスできませんので、レーシングビュアー(レース)のデータの確認ができません．\r\n"
                              u8"処理に時間がかかる可能性がありますので、処理を中止します．[") +
                           std::to_string(state) + "]");
        break;
      }
      // Stored before the paddock is asked: if that second question fails, the row has its new
      // race state and its old paddock state.
      race.RaceVideoState = state;
      const int paddock = v.GetPaddockVideoState(id, race.PostTime, false);
      if (paddock < 0) {
        v.messenger().Show(SJ(u8"Data Labにアクセスできませんので、レーシングビュアー(パドック)のデータの確認ができません．\r\n"
                              u8"処理に時間がかかる可能性がありますので、処理を中止します．[") +
                           std::to_string(paddock) + "]");
        break;
      }
      race.PaddockVideoState = paddock;
    }
  }
  view_.RefreshGrids();
}

void TDden::mmRVScanTypeClick(int mode) {
  if (mode < 0 || mode > 3) return;
  Vlm().DenmaMenu.WindowFlag.Set(kViewerScanTypeFlag, static_cast<char>('0' + mode));
  // Mode 3 also forgets the states known so far, both in the shared tables and in the day's rows.
  if (mode == 3) {
    TVLM& v = Vlm();
    v.RaceVideoTable.fill(0);
    v.PaddockVideoTable.fill(0);
    for (RaceTable& race : Day.RaceRows) race.RaceVideoState = race.PaddockVideoState = 0;
  }
  view_.RefreshGrids();
}

}  // namespace zelq
