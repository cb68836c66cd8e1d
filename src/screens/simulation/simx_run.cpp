// The run of a bet simulation: its state, its start and the sources of the
// running program.
#include "screens/simulation/simx_run.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "userdata/external_index_defs.h"
#include "userdata/marks_state.h"

namespace zelq {

int StoreSimxSources::KisiCheck(int code) { return Vlm().GetKisiCheckFlag(code); }
int StoreSimxSources::ChokCheck(int code) { return Vlm().GetChokCheckFlag(code); }
bool StoreSimxSources::LoadOdds(std::string_view raceKey, std::string_view mmdd,
                                const RaceAttributes& race, int runners, TOddsData& odds) {
  return LoadRaceOdds(raceKey, mmdd, odds, race, runners);
}

SimxRun::SimxRun(std::shared_ptr<SearchLookups> lookups, std::shared_ptr<SimxSources> sources)
    : lookups_(std::move(lookups)), sources_(std::move(sources)) {
  InitDates();
}

SimxRun::~SimxRun() = default;

void SimxRun::InitDates() {
  TVLM& v = Vlm();
  FromDate = v.Today;
  EndDate = StrFormat("%4.4d0101", v.CurYear);
}

// Besides emptying the rows, this asks for their memory back, since clear() alone keeps the
// capacity. The composite odds flag falls with the rows it described.
void SimxRun::ClearRows() {
  Rows.clear();
  Rows.shrink_to_fit();
  GouseiComputed = false;
}

// Sets state only. The search itself comes from a later RunSearch, which sees period mode 6 and
// scans RaceIdLines.
void SimxRun::PrepareAllRaces(int kind, const std::vector<std::string>& raceIds) {
  InitRaceCond(Race);
  InitBetCond(Bet);
  Bet.FoType = static_cast<uint8_t>(kind);
  Bet.FoStyle = kind == kSimxExacta ? kSimxAllExacta
                : kind == kSimxTrio ? kSimxAllTrio
                                    : kSimxAllTrifecta;
  RaceIdLines = raceIds;
  SimxPeriodMode = kSimxRaceIdList;
  ClearRows();
}

bool SimxRun::SimulateRaces(std::vector<std::string> lines, SearchHost& host,
                            std::string* message) {
  std::sort(lines.begin(), lines.end());
  if (lines.empty()) {
    *message = SJ(u8"有効なデータがありません.");
    return false;
  }
  return ImportBetLines(std::move(lines), host, message);
}

bool SimxRun::ImportBetLines(std::vector<std::string> lines, SearchHost& host,
                             std::string* message) {
  std::sort(lines.begin(), lines.end());
  RaceIdLines.clear();
  for (const std::string& line : lines) {
    // The first field of the comma text: a comma or a blank ends it.
    const std::string_view field = std::string_view(line).substr(0, line.find_first_of(", "));
    const std::string id(StripIdPrefix(field));
    // The sort puts equal lines side by side, so comparing with the last id kept is enough to drop
    // the repeats among them.
    if ((RaceIdLines.empty() || RaceIdLines.back() != id) && IsRaceId(id))
      RaceIdLines.push_back(id);
  }
  if (RaceIdLines.empty()) {
    *message = SJ(u8"読み込み可能なデータがありません.");
    return false;
  }
  // The conditions are reset only once a race id was found, so a refused import leaves them
  // untouched. Rows are not cleared: the new ones are added behind those already there.
  InitRaceCond(Race);
  InitBetCond(Bet);
  GouseiComputed = false;
  ScanBetList(lines, host);
  return true;
}

bool SimxRun::RunSearch(SearchHost& host, std::string* message) {
  if (Rows.size() >= static_cast<size_t>(MaxSimxRows)) {
    *message = SJ(u8"これ以上データを登録できません");
    return false;
  }
  if (Race.UseIndex) {
    // Numbers 0 and 1 stand for no external file and differ only in the order they set. From 2 on
    // the number less 2 is selected, so 5 selects 3.
    if (Race.ExtIndexNo <= 1) {
      IndexOrder = Race.ExtIndexNo == 0;
      lookups_->SelectExtIndex(-1, nullptr);
    } else {
      if (!lookups_->SelectExtIndex(Race.ExtIndexNo - 2, nullptr)) {
        *message = SJ(u8"外部指数ファイルを読み込めません");
        return false;
      }
      // Read only after the selection succeeded, so a failed load leaves the previous order in
      // place.
      IndexOrder = Marks().ExtIndexSlots[0].order != 0;
    }
  }
  GouseiComputed = false;
  // The two list modes start from an empty table. The others keep the rows, because ScanStartDate
  // continues from the last one.
  if (SimxPeriodMode == kSimxMeetings || SimxPeriodMode == kSimxRaceIdList) {
    ClearRows();
    ScanRaceIdList(SimxPeriodMode == kSimxMeetings ? MeetingKeys : RaceIdLines, host);
  } else {
    ScanPeriod(host);
  }
  return true;
}

}  // namespace zelq
