// Comment items of a runner: this race's comments, those of the newest
// past run, and the horse, check-horse, jockey and trainer comments; and the
// comments of any past run for the past-run columns. A run's comments are
// read only when that run is loaded.
#include <string>

#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_parts.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "store/os_ud.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_lines.h"

namespace zelq {
namespace {

// The newest past run when it is loaded (states 1 to 3).
const OS_UD* LoadedLastRun(const O_UD& r) {
  // The newest run stands at the front of the list. Nothing is loaded here: a run in another state
  // gives null, and the items of the last run stay blank. The pointer refers into the runner's own
  // list, so it must not outlive a change to that list.
  if (r.OURuns.empty()) return nullptr;
  const OS_UD& run = r.OURuns[0];
  return run.OSStatus >= 1 && run.OSStatus <= 3 ? &run : nullptr;
}

// Kind 0 is the forecast comment and 1 the result comment. The lookup's return value is ignored:
// if it writes nothing, the text stays empty.
std::string YosKek(std::string_view key, int kind) {
  std::string t;
  GetYosKekComment(key, kind, &t);
  return t;
}

// Kind 0 is the comment and 1 the memo for the next race. The month and day go in beside the key.
std::string Kol(std::string_view key, std::string_view mmdd, int kind) {
  std::string t;
  GetKolComment(key, mmdd, kind, true, &t);
  return t;
}

}  // namespace

std::string PastRunServices::RunComment(const O_UD&, const OS_UD& run, int kind) {
  // The key and date below are built from the run's own fields, so a run that is not loaded yields
  // no comment.
  if (run.OSStatus < 1 || run.OSStatus > 3) return {};
  const std::string key = RunRunnerKey(run);
  const std::string mmdd = run.OSMonth.str() + run.OSDay.str();
  std::string t;
  switch (kind) {
    // The kind goes to the store unchanged, so these two enumerators must keep the store's
    // numbers; the next pair is shifted down by 2 for the same reason.
    case kRunCommentForecast: case kRunCommentResult: return YosKek(key, kind);
    case kRunCommentKol: case kRunCommentKolNext: return Kol(key, mmdd, kind - 2);
    case kRunCommentRace:
      // A race comment belongs to the whole race, so only the race part of the runner's key is
      // used.
      GetRaceComment(PartText(key, race_key::Race), &t);
      return t;
    default: return {};
  }
}

std::string RunnerCommentText(const RaceCard& card, int item, int runner) {
  if (runner < 1 || runner > static_cast<int>(card.runners.size())) return {};
  const O_UD& r = card.runners[static_cast<size_t>(runner - 1)];
  // The horse number is padded to two digits: number 7 appends "07" to the race key.
  const std::string key = card.raceKey + StrFormat("%2.2d", r.OUUmaban);
  const std::string mmdd = card.header.month + card.header.dayOfMonth;
  const bool normal = card.kind == kCardNormal;
  // Found once for all the last-run items; when it is null the key and date stay empty, and each
  // of those cases tests the pointer before using them.
  const OS_UD* last = LoadedLastRun(r);
  const std::string lastKey = last != nullptr ? RunRunnerKey(*last) : std::string();
  const std::string lastMmdd = last != nullptr ? last->OSMonth.str() + last->OSDay.str() : "";
  const std::string umaKey = r.OUIndex.UXCode.str();
  std::string t;
  switch (item) {
    case kRunnerForecastComment: case kRunnerForecastCommentS:
      if (normal) return YosKek(key, 0);
      // An entry list finds its forecast by race key and horse key instead of by horse number;
      // other card kinds have none.
      if (card.kind == kCardEntryList) return GetVdumComment(card.raceKey, umaKey);
      return {};
    case kRunnerPrevResultComment: case kRunnerPrevResultCommentS:
      return last != nullptr ? YosKek(lastKey, 1) : std::string();
    case kRunnerResultComment: case kRunnerResultCommentS:
      return normal ? YosKek(key, 1) : std::string();
    case kRunnerHorseComment: case kRunnerHorseCommentS:
      if (runner_item::HasHorse(r)) GetUmaComment(umaKey, &t);
      return t;
    case kRunnerCheckHorseComment: case kRunnerCheckHorseCommentS: {
      // A negative index means that the horse is unknown or not on the check list, and it must not
      // reach the comment lookup.
      const int i = runner_item::HasHorse(r) ? CheckHorses().FindCheckHorse(umaKey) : -1;
      return i >= 0 ? CheckHorses().GetCheckHorseComment(i) : std::string();
    }
    case kRunnerPrevKolComment: case kRunnerPrevKolCommentS:
      return last != nullptr ? Kol(lastKey, lastMmdd, 0) : std::string();
    case kRunnerPrevKolNextMemo: case kRunnerPrevKolNextMemoS:
      return last != nullptr ? Kol(lastKey, lastMmdd, 1) : std::string();
    case kRunnerKolComment: case kRunnerKolCommentS:
      return normal ? Kol(key, mmdd, 0) : std::string();
    case kRunnerKolNextMemo: case kRunnerKolNextMemoS:
      return normal ? Kol(key, mmdd, 1) : std::string();
    case kRunnerJockeyComment: case kRunnerJockeyCommentS:
      // The first argument is 0 for jockeys and 1 for trainers; a code of 0 or less skips the
      // lookup and gives an empty text.
      if (r.OUKisi.KCCode > 0) GetKisiChokComment(0, r.OUKisi.KCCode, &t);
      return t;
    case kRunnerTrainerComment: case kRunnerTrainerCommentS:
      if (r.OUChok.KCCode > 0) GetKisiChokComment(1, r.OUChok.KCCode, &t);
      return t;
    case kRunnerPrevRaceComment: case kRunnerPrevRaceCommentS:
      if (last != nullptr) GetRaceComment(PartText(lastKey, race_key::Race), &t);
      return t;
    case kRunnerPrevForecastComment: case kRunnerPrevForecastCommentS:
      return last != nullptr ? YosKek(lastKey, 0) : std::string();
    default: return {};
  }
}

}  // namespace zelq
