// The data screen's commands: race histories and period searches handed to
// the race search, the trainer's horses to the horse search, hill training,
// the stable jockeys, "別人" and the master-record dump.
#include "app/jockey_trainer_choosers.h"
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/grade_race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/people/kc_data.h"

namespace zelq {
namespace {

void KCDataSay(const std::string& text) { Shared().messenger().Show(text); }

constexpr int kFirstGradedYear = 2000;
constexpr int kHillTrainingDays = 7;

}  // namespace

bool KCData::RaceHistory(const OpenContext& ctx) const {
  return DispKisiDlog(StrFormat("%5.5d", person.KCCode), !IsJockey(), ctx);
}

// The range runs from today back to 1 January of the year CurYear - tag: in 2024, tag 1 ends at
// "20230101" and so covers last year as well.
bool KCData::PeriodHistory(int tag, const OpenContext& ctx) const {
  TVLM& v = Vlm();
  DispRaceSearchReq req;
  RaceSearchCond& c = req.cond;
  c.listMode = kind;
  // The search reads from its start (the newest day) back to its end.
  c.rangeKind = 2;
  c.start = v.Today;
  c.end = StrFormat("%4.4d0101", v.CurYear - tag);
  (IsJockey() ? c.jockeyCodes : c.trainerCodes) = StrFormat("%5.5d", person.KCCode);
  req.runAtOnce = true;
  return v.Screens().Call(req, ctx);
}

bool KCData::GradedHistory(int tag, const OpenContext& ctx) const {
  TVLM& v = Vlm();
  // Tag 0 passes 0 and any other tag -1 as the grade choice. Without keys the method stops with a
  // message, so no search is sent with an empty race list.
  const std::string keys = CollectGradeRaceKeys(tag == 0 ? 0 : -1, kFirstGradedYear, v.CurYear);
  if (keys.empty()) {
    KCDataSay(SJ(u8"スケジュールデータが登録されていないか異常です."));
    return false;
  }
  DispRaceSearchReq req;
  RaceSearchCond& c = req.cond;
  c.listMode = kind;
  c.rangeKind = 6;
  c.raceKeys = keys;
  (IsJockey() ? c.jockeyCodes : c.trainerCodes) = StrFormat("%5.5d", person.KCCode);
  req.runAtOnce = true;
  return v.Screens().Call(req, ctx);
}

bool KCData::ManagedHorses(int tag, bool allAges, const OpenContext& ctx) const {
  if (IsJockey()) return false;
  DispSumaOfPersonReq req;
  req.name = ShortName();
  req.relation = 1;
  req.code = person.KCCode;
  req.view = tag;
  // For all ages the limits are sent reversed, minimum 99 and maximum 0, a pair that no age meets
  // as an ordinary range. Without allAges the request keeps its own defaults.
  if (allAges) {
    req.ageMin = 99;
    req.ageMax = 0;
  }
  return Vlm().Screens().Call(req, ctx);
}

bool KCData::HillTraining(const OpenContext& ctx) const {
  if (IsJockey()) return false;
  TVLM& v = Vlm();
  return v.Screens().Call(OpenHanroByTrainerReq{person.KCCode, kHillTrainingDays, v.TodayDate6}, ctx);
}

// The stable is taken from each jockey's master record, so this reads one record per remaining
// jockey. The flag and area tests come first to avoid needless reads, and a jockey whose record
// cannot be read is left out.
std::string KCData::StableJockeys() const {
  TVLM& v = Vlm();
  std::string names;
  std::string master;
  for (const KCRecord& r : v.KisiTable) {
    if ((r.KCFlags & 1) != 0 || (r.KCArea != 1 && r.KCArea != 2)) continue;
    if (!v.ReadKisiMaster(r, master)) continue;
    const KCMasterRecord m(0, master);
    if (m.StableTrainerCode() == person.KCCode) names += std::string(TrimBlanks(m.ShortName())) + "\r\n";
  }
  if (names.empty()) return SJ(u8"現在、現役の所属騎手はいません");
  return SJ(u8"【所属騎手】\r\n\r\n") + names;
}

bool KCData::ChooseOther() {
  KCRecord chosen;
  if (!SelectCK(kind, &chosen)) return false;
  const KCRecord shown = person;
  // ShowData reads the record of `person`, so the choice has to be in place before the call and
  // the former entry kept in `shown` until the result is known.
  person = chosen;
  if (ShowData()) return true;
  // The chosen person's record cannot be read: the person shown stays.
  person = shown;
  KCDataSay(StripSpaces(chosen.KCName.view(), 8) +
      (IsJockey() ? SJ(u8" (騎手コード：") : SJ(u8" (調教師コード：")) + StrFormat("%5.5d", chosen.KCCode) +
      (IsJockey() ? SJ(u8") の騎手データがありません") : SJ(u8") の調教師データがありません")));
  return false;
}

// Gives the record of the last successful display without reading it again; before the first one
// there is nothing to dump and the outputs are left untouched.
bool KCData::MasterDump(std::string* text, std::string* title) const {
  if (master_.empty()) return false;
  *text = master_;
  *title = (IsJockey() ? SJ(u8"騎手") : SJ(u8"調教師")) + SJ(u8"データ :") + person.KCName.str() + "/" +
           person.KCSurname.str() + " [" + StrFormat("%5.5d", person.KCCode) + "] " +
           ((person.KCFlags & kKCFlagFoundByName) != 0 ? SJ(u8"重複") : std::string());
  return true;
}

}  // namespace zelq
