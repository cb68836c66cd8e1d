// Horse and race marks set from the results window.
#include "screens/results/race/results_user_marks.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/mark_colors.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/results/race/results_items.h"
#include "screens/results/race/results_loader.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// The stores keep 18 horses a race.
constexpr int kResultMarkableHorses = 18;

// The bulk routines and the delete stop at this limit, so a larger field keeps its last runners
// out of the mark stores.
int MarkableRunners(const S_SD& sd) { return std::min<int>(sd.EntryCount, kResultMarkableHorses); }

void RepaintResults(ResultsScreen& s) {
  // Without a view there is nothing to repaint, and the changed data stays in the screen's race
  // record.
  if (s.view() != nullptr) s.view()->RepaintGrid();
}

// The race key of an 18-character runner id (or race id); empty when none.
std::string RunRaceKeyOf(const std::string& id) {
  // The race part needs 16 characters; a shorter id, including the empty one of a runner without
  // such a run, gives an empty key that callers test for.
  if (id.size() < 16) return {};
  return RaceIdToRaceKey(PartOf(id, race_id::Race));
}

}  // namespace

bool ChooseResultMark(ResultsScreen& s, int runner, int set, int tag) {
  S_SD& sd = s.userSd();
  if (s.loadFailed() || runner < 1 || runner > sd.EntryCount || set < 1 || set > 8) return false;
  // Checked apart from the range above because such a runner does exist in the race: the user gets
  // a message and not a silent refusal.
  if (runner > kResultMarkableHorses) {
    Vlm().messenger().Show(SJ(u8"馬番が19番以上の馬には馬印を打つことが出来ません"));
    return false;
  }
  const std::string mark = UmaMarkText(set, tag);
  if (mark.empty()) return false;  // a typed mark cancelled
  // The store is written first and the screen's copy only after it succeeds, so the grid never
  // shows a mark that was not saved. The runner is numbered from 1, while Runners and UmaMarks
  // start at 0.
  if (!SetUmaMark(sd.HorseKey(runner), mark, false, set)) return false;
  sd.Runners[static_cast<size_t>(runner - 1)].UmaMarks[static_cast<size_t>(set - 1)] = mark;
  RepaintResults(s);
  return true;
}

bool DeleteResultMark(ResultsScreen& s, int runner, int item) {
  S_SD& sd = s.userSd();
  // Items from 194 on are not looked up and count as set 0, which the next check rejects.
  const int set = item < 194 ? HorseMarkOfItem(item) : 0;
  if (s.loadFailed() || set == 0 || runner < 1 || runner > MarkableRunners(sd)) return false;
  std::string& mark = sd.Runners[static_cast<size_t>(runner - 1)].UmaMarks[static_cast<size_t>(set - 1)];
  // Two blanks are the stored form of no mark, so an already blank cell is left alone and nothing
  // is written.
  if (mark.empty() || mark == "  ") return false;
  if (!SetUmaMark(sd.HorseKey(runner), "  ", false, set)) return false;
  mark = "  ";
  RepaintResults(s);
  return true;
}

std::string SetAllMarkCaption(int set) {
  return "[" + SJ(u8"馬印") + ZenkakuDigits(set) + " : " + MarkSymbolText(set) + "]";
}

bool SetAllResultMarks(ResultsScreen& s, int tag) {
  S_SD& sd = s.userSd();
  // The tag packs the set in the hundreds and the symbol index below them: 305 is set 3, index 5.
  // A negative tag keeps its set but gives index -1, so -300 is set 3, index -1.
  const int set = std::abs(tag) / 100;
  const int index = tag < 0 ? -1 : tag % 100;
  if (s.loadFailed() || set < 1 || set > 8) return false;
  // The mark is fetched before the question, since the question quotes it; an empty mark ends the
  // call without asking.
  const std::string mark = UmaMarkText(set, index);
  if (mark.empty()) return false;
  const std::string question = SJ(u8"一括して全馬の") + " [ " + SJ(u8"馬印") + std::to_string(set) + " ] " +
                               SJ(u8"に") + " [ " + mark + " ] " + SJ(u8"を打ちますか？");
  if (Vlm().messenger().Ask(question, Buttons::kYesNo) != Answer::kYes) return false;
  bool any = false;
  for (int n = 1; n <= MarkableRunners(sd); ++n) {
    // A refused or failed write keeps the runner's mark as it was.
    if (!SetUmaMark(sd.HorseKey(n), mark, true, set)) continue;
    sd.Runners[static_cast<size_t>(n - 1)].UmaMarks[static_cast<size_t>(set - 1)] = mark;
    any = true;
  }
  // Runs even if no write succeeded; the return value tells whether at least one mark was set.
  s.ReloadMarks();
  return any;
}

bool ClearAllResultMarks(ResultsScreen& s, int tag) {
  S_SD& sd = s.userSd();
  // Tag 0 stands for all sets and 1 to 8 for a single one, which must be in use.
  if (s.loadFailed() || tag < 0 || tag > 8) return false;
  if (tag > 0 && !ResultMarkSetInUse(tag)) return false;
  if (Vlm().messenger().Ask(ClearAllMarkQuestion(tag), Buttons::kYesNo) != Answer::kYes) return false;
  TVLM& v = Vlm();
  // The divisor scales runner numbers to progress positions. Nothing between here and EndProgress
  // returns early, and that must stay so for the progress display to be closed.
  const int divisor = v.BeginProgress(sd.EntryCount);
  bool any = false;
  for (int n = 1; n <= MarkableRunners(sd); ++n) {
    for (int set = 1; set <= 8; ++set) {
      // "全て" clears the sets its question names: those in use.
      if (tag != 0 ? set != tag : !ResultMarkSetInUse(set)) continue;
      std::string& mark = sd.Runners[static_cast<size_t>(n - 1)].UmaMarks[static_cast<size_t>(set - 1)];
      if (mark.empty() || mark == "  ") continue;
      // A mark that could not be cleared keeps its old text, and the loop goes on with the next
      // set.
      if (!SetUmaMark(sd.HorseKey(n), "  ", true, set)) continue;
      mark = "  ";
      any = true;
    }
    v.SetProgressPosition(n / divisor);
  }
  v.EndProgress();
  s.ReloadMarks();
  return any;
}

RaceMarkPanel ResultRaceMarkPanel(const S_SD& sd, int k) {
  RaceMarkPanel p;
  if (k < 1 || k > 3) return p;
  p.visible = true;
  const std::string& mark = sd.RaceMarks[static_cast<size_t>(k - 1)];
  // Without race data, or with a mark that is too short or starts with a blank, the panel shows
  // only its numbered caption. The size test comes before mark[0] is read.
  if (sd.RaDataKind == 0 || mark.size() < 6 || mark[0] == ' ') {
    p.caption = SJ(u8"Ｒ印") + ZenkakuDigits(k);
    return p;
  }
  return RaceMarkPanelOfMark(mark, k);
}

bool ChooseResultRaceMark(ResultsScreen& s, int k) {
  if (s.loadFailed() || k < 1 || k > 3) return false;
  S_SD& sd = s.userSd();
  const std::string mark = ChooseRaceMark(sd.RaceKey(), k, false, false);
  if (mark.empty()) return false;
  // Only the screen's copy is updated here; the choice was made under the race key passed to
  // ChooseRaceMark.
  sd.RaceMarks[static_cast<size_t>(k - 1)] = mark;
  RepaintResults(s);
  return true;
}

void ResultMarksChanged(ResultsScreen& s, std::string_view raceKey, int code) {
  if (s.loadFailed()) return;
  S_SD& sd = s.userSd();
  // A change to the shown race, or a horse-mark code from 1 to 8 for whatever race, is covered by
  // a full reload, so the neighbouring races need no separate work.
  if (raceKey == sd.RaceKey() || (code >= 1 && code <= 8)) {
    s.ReloadMarks();
    return;
  }
  if (raceKey.empty()) s.ReloadMarks();
  // Codes 51 to 53 are race marks 1 to 3, so 52 gives k = 2. Other codes do not touch the marks of
  // the previous and next races handled below.
  if (code < 51 || code > 53) return;
  const int k = code - 50;
  for (int n = 1; n <= sd.EntryCount; ++n) {
    SU_SD& r = sd.Runners[static_cast<size_t>(n - 1)];
    const std::string prev = RunRaceKeyOf(r.Prev.PrevId);
    const std::string next = RunRaceKeyOf(r.Next.NextId);
    // With a race key given, a runner's copy is refreshed only if its previous run was in that
    // race; the next run is compared only when this one does not match.
    if (!prev.empty() && (raceKey.empty() || prev == raceKey)) {
      r.Prev.RaceMarks[static_cast<size_t>(k - 1)] = GetRaceMark(prev, k);
    } else if (!next.empty() && (raceKey.empty() || next == raceKey)) {
      r.Next.RaceMarks[static_cast<size_t>(k - 1)] = GetRaceMark(next, k);
    }
  }
  RepaintResults(s);
}

}  // namespace zelq
