// The other runs of a results-grid runner: previous, next and latest run,
// read through the store's race rows (a central race from its race record
// and runner index entries, a local or overseas race from its lines), and
// the next run of a horse known only from a race card.
#include <cmath>

#include "app/tvlm.h"
#include "foundation/day_numbers.h"
#include "foundation/date_steps.h"
#include "foundation/hosei_time.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/running_style.h"
#include "foundation/str_format.h"
#include "foundation/data_paths.h"
#include "foundation/text_files.h"
#include "foundation/year_window.h"
#include "screens/raceday/dden_race_table.h"
#include "screens/results/race/results_horse_data.h"
#include "screens/results/race/results_settings.h"
#include "store/run_of_runner_id.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {

bool RunIsCentral(std::string_view id) {
  if (id.size() < 10 || id[8] < '0' || id[8] > '9' || id[9] < '0' || id[9] > '9') return false;
  const int code = StrToIntZ(PartText(id, race_id::Place));
  return code >= 1 && code <= 10;
}

// The race marks 1-3 of the race of a runner id or race id.
void RunRaceMarks(std::string_view id, std::array<std::string, 3>& marks) {
  const std::string key = RaceIdToRaceKey(id.substr(0, std::min<size_t>(id.size(), 16)));
  if (key.size() < 8) return;
  for (int k = 1; k <= 3; ++k) marks[static_cast<size_t>(k - 1)] = Vlm().RowServices().GetRaceMark(key, k);
}

// The run of a runner id as the store decodes it; OSStatus 1 when found.
OS_UD LoadRunOfId(std::string_view id, std::string_view horseKey) {
  OS_UD run = MakeRunOfRunnerId(id);
  Vlm().LoadRaceRow(run, horseKey);
  return run;
}

// The grid's view of a loaded run.
void FillRunDetail(const OS_UD& run, bool central, SuRunDetail& d) {
  d.ClassCode = run.OSClass;
  d.TrackCode = run.OSTrackCD;
  d.CourseFlags = run.OSCourseFlags;
  d.RaceName = run.OSRaceName.str();
  while (!d.RaceName.empty() && d.RaceName.back() == ' ') d.RaceName.pop_back();
  d.Distance = run.OSKyori;
  d.Runners = run.OSTorokuTosu;
  d.Ninki = run.OSNinki;
  d.Odds = static_cast<uint16_t>(std::lround(run.OSTanOdds * 10));
  d.Chakujun = run.OSKakutei;
  d.IjoCode = run.OSIjyo;
  d.Corner = {run.OSCorner1, run.OSCorner2, run.OSCorner3, run.OSCorner4};
  d.Kyakusitu = static_cast<uint8_t>(CalcKyakusitu(run.OSCorner2, run.OSCorner3, run.OSCorner4, run.OSTorokuTosu));
  d.Kisi = run.OSKisi;
  d.Ho9 = CalcHoseiTimeRaw(run.OSStx, run.OSTime, run.OSFukaTime, run.OSClass, run.OSCourseFlags, run.OSKyori,
                           run.OSSyubetu);
  d.Hosei = 0;
  d.Last3FRank = 0;
  if (!central) return;
  // A run without a time or standard time has no corrected time.
  const int mode = HoseiModeSetting();
  if (mode == 2 || mode == 3) {
    d.Hosei = d.Ho9;
  } else if (run.OSStx != 0 && run.OSTime != 0) {
    d.Hosei = run.OSStx - run.OSTime - (HoseiSubtractsFukaTime() ? run.OSFukaTime : 0) + 100;
  }
  if ((run.OSCourseFlags & 2) == 0) d.Last3FRank = run.OSAgariRank;
}

// Fewer than three of the first four two-byte pieces of the names agree.
bool TrainerNamesDiffer(std::string_view a, std::string_view b) {
  int same = 0;
  for (size_t i = 0; i < 8; i += 2) {
    if (FieldView(a, i, 2) == FieldView(b, i, 2)) ++same;
  }
  return same < 3;
}

// Loads the run of `id` into `d`; the decoded run comes back for the callers
// that read more of it.
OS_UD LoadRunDetail(std::string_view id, const SU_SD& r, SuRunDetail& d) {
  OS_UD run = LoadRunOfId(id, r.Horse.UXCode.view());
  if (run.OSStatus == kRunLoaded) FillRunDetail(run, RunIsCentral(id), d);
  return run;
}

// The next run from the race cards of the coming days: the first runner card
// file line of the horse, searched from today + 4 days back to the race's
// day (7 days at most, 4 existing files at most).
void FindNextRunInCards(const S_SD& sd, SU_SD& r) {
  TVLM& v = Vlm();
  const std::string horseKey = r.Horse.UXCode.str();
  if (horseKey.size() != 8) return;
  const std::string raceDate = sd.Date6();
  const int raceDay = DateNumYymmdd(raceDate);
  std::string day = AddDaysYymmdd(v.TodayDate6, 4);
  int files = 0;
  for (int i = 0; i < 7 && files < 4 && !day.empty(); ++i, day = PrevDayYymmdd(day)) {
    if (DateNumYymmdd(day) <= raceDay) break;
    std::vector<std::string> lines;
    if (!AppendFileToStrings(&lines, DenFilePath(day, 'U'), false)) continue;
    ++files;
    for (const std::string& line : lines) {
      if (card_runner::SeText(line, card_runner::kHorseKeyField) != horseKey) continue;
      SuNextRun& n = r.Next;
      const std::string raceId(FieldView(line, card_runner::kRaceId, kRaceIdLength));
      n.NextId = raceId;
      n.Interval = WeeksBetween(sd.Date6(), PartOf(raceId, race_id::Date6));  // yymmdd
      RunRaceMarks(raceId, n.RaceMarks);
      n.Run.Kisi = v.GetKisiByCodeStr(card_runner::SeText(line, jv::Se::KisyuCode));
      n.Wakuban = static_cast<uint8_t>(StrToIntZ(card_runner::SeText(line, jv::Se::Wakuban)));
      const std::string raceLine = v.ReadDenRaceRecord(raceId);
      if (!raceLine.empty()) {
        OS_UD race = MakeRunOfRunnerId(raceId);
        v.DecodeRaceUmaIdx(raceLine, {}, race);
        n.Run.ClassCode = race.OSClass;
        n.Run.TrackCode = race.OSTrackCD;
        n.Run.CourseFlags = race.OSCourseFlags;
        n.Run.RaceName = race.OSRaceName.str();
        while (!n.Run.RaceName.empty() && n.Run.RaceName.back() == ' ') n.Run.RaceName.pop_back();
        n.Run.Distance = race.OSKyori;
        n.Run.Runners = race.OSTorokuTosu;
      }
      // Past the entry stage without a bracket: the horse does not run.
      if (n.Wakuban == 0 && !raceLine.empty() && jv::RaView(raceLine)[jv::Ra::DataKubun] != "1") {
        n.NextId += "00";
        n.Run.IjoCode = 1;
        n.Run.Chakujun = 0;
        n.Run.Kyakusitu = 5;
      }
      return;
    }
  }
}

}  // namespace

void LoadPrevRaceData(const S_SD& sd, SU_SD& r, bool detail) {
  SuPrevSummary& p = r.Prev;
  if ((r.ExtraFlags & kExtraPrevSummary) == 0) {
    r.ExtraFlags |= kExtraPrevSummary;
    p.ChangeFlags = 0;
    std::string ids;
    Vlm().GetUmaRaceKeysBefore(sd.Date6(), r.Horse.UXCode.view(), ids);
    p.Career = static_cast<int>(ids.size() / 18);
    if (ids.size() >= 18) p.PrevId = PartText(ids, race_id::Runner);
    if (ids.size() >= 36) p.PrevId2 = ids.substr(18, 18);
    if (p.PrevId.size() == 18) {
      p.Interval = WeeksBetween(PartOf(p.PrevId, race_id::Date6), sd.Date6());
      RunRaceMarks(p.PrevId, p.RaceMarks);
    } else {
      p.Interval = 0;
    }
  }
  if (!detail || (r.ExtraFlags & kExtraPrevDetail) != 0) return;
  r.ExtraFlags |= kExtraPrevDetail;
  if (p.PrevId.size() != 18) return;
  const OS_UD run = LoadRunDetail(p.PrevId, r, p.Run);
  if (run.OSStatus != kRunLoaded) return;
  if (RunIsCentral(p.PrevId)) {
    const std::string key =
        RaceIdToRaceKey(PartOf(p.PrevId, race_id::Race)) + PartText(p.PrevId, race_id::Umaban);
    for (int set = 1; set <= 8; ++set) p.UmaMarks[static_cast<size_t>(set - 1)] = GetUmaMark(key, set);
  }
  if (r.Chok.KCCode > 0 && run.OSChok.KCCode > 0 && r.Chok.KCCode != run.OSChok.KCCode &&
      TrainerNamesDiffer(r.Chok.KCName.view(), run.OSChok.KCName.view())) {
    p.ChangeFlags |= 1;
  }
  if (r.SexCode == 3 && run.OSSexCD == 1) p.ChangeFlags |= 2;
}

void LoadNextRaceData(const S_SD& sd, SU_SD& r, bool) {
  SuNextRun& n = r.Next;
  if ((r.ExtraFlags & kExtraNextSummary) == 0) {
    r.ExtraFlags |= kExtraNextSummary;
    std::string ids;
    Vlm().GetUmaRaceKeysAfter(sd.Date6(), r.Horse.UXCode.view(), ids);
    if (ids.size() >= 36) n.NextId = ids.substr(18, 18);
    if (n.NextId.size() == 18) {
      n.Interval = WeeksBetween(sd.Date6(), PartOf(n.NextId, race_id::Date6));
      RunRaceMarks(n.NextId, n.RaceMarks);
    } else {
      n.Interval = 0;
    }
  }
  if ((r.ExtraFlags & kExtraNextDetail) != 0) return;
  r.ExtraFlags |= kExtraNextDetail;
  if (n.NextId.size() == 18) {
    LoadRunDetail(n.NextId, r, n.Run);
    return;
  }
  const TVLM& v = Vlm();
  if (ResultsSettings().IsOn(results_flag::kNextFromCards) && FullYear(sd.Year2) >= v.CurYear - 4) {
    FindNextRunInCards(sd, r);
  }
}

void LoadLatestRaceData(const S_SD& sd, SU_SD& r, bool) {
  SuLatestRun& l = r.Latest;
  if ((r.ExtraFlags & kExtraLatestSummary) == 0) {
    r.ExtraFlags |= kExtraLatestSummary;
    std::string ids;
    Vlm().GetUmaRaceKeysAfter(sd.Date6(), r.Horse.UXCode.view(), ids);
    l.RunsAfter = ids.size() >= 18 ? static_cast<int>(ids.size() / 18) - 1 : 0;
    if (l.RunsAfter > 0) l.LatestId = ids.substr(ids.size() - 18, 18);
    l.Interval =
        l.LatestId.empty() ? 0 : WeeksBetween(sd.Date6(), PartOf(l.LatestId, race_id::Date6));
  }
  if ((r.ExtraFlags & kExtraLatestDetail) != 0) return;
  r.ExtraFlags |= kExtraLatestDetail;
  if (l.LatestId.size() == 18) LoadRunDetail(l.LatestId, r, l.Run);
}

void ClearNextRaceData(S_SD& sd) {
  for (SU_SD& r : sd.Runners) {
    r.ExtraFlags &= static_cast<uint16_t>(~(kExtraNextSummary | kExtraNextDetail));
    r.Next = SuNextRun{};
    r.NextPlaced.clear();
  }
}

}  // namespace zelq
