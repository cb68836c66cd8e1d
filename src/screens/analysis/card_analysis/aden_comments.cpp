// Every comment-like text of a card-analysis runner through one routine:
// the user's comment stores, the KOL comments, jockey and trainer
// comments, the horse-name meaning and the four work-data texts, by a
// comment kind (1..19) or the code of a comment item.
#include <array>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/race_keys.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_analysis.h"
#include "store/store_state.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_lines.h"

namespace zelq {
namespace {

// The comment kind of a comment item's code; 0 for other codes.
int CommentKindOfItem(int item) {
  struct Pair {
    int item, kind;
  };
  // The two codes of a comment item lead to the same kind, as 42 and 73 both give 2; kind 14 has
  // the single code 128.
  static constexpr std::array<Pair, 37> kItems{{
      {41, 1},   {72, 1},   {42, 2},   {73, 2},   {43, 3},   {74, 3},   {44, 4},   {75, 4},
      {45, 5},   {76, 5},   {46, 6},   {77, 6},   {47, 7},   {78, 7},   {85, 8},   {87, 8},
      {86, 9},   {88, 9},   {111, 10}, {113, 10}, {112, 11}, {114, 11}, {115, 12}, {116, 12},
      {117, 13}, {118, 13}, {128, 14}, {141, 15}, {142, 15}, {143, 16}, {144, 16}, {145, 17},
      {146, 17}, {221, 18}, {222, 18}, {223, 19}, {224, 19},
  }};
  for (const Pair& p : kItems) {
    if (p.item == item) return p.kind;
  }
  return 0;
}

// The kinds and items that read the previous run's stores: nothing until
// the previous runs are read.
bool NeedsPrevRun(int code, bool byKind) {
  // The code is the number the caller passed, not the kind derived from it, so kinds and item
  // codes are tested against separate lists.
  if (byKind) return code == 5 || code == 6 || code == 7 || code == 13;
  return (code >= 45 && code <= 47) || (code >= 76 && code <= 78) || code == 117 || code == 118 ||
         code == 145 || code == 146;
}

// A read that found nothing leaves no text.
void Keep(bool found, std::string& text) {
  // Clearing on failure keeps anything the read may have left in the buffer from being shown as a
  // comment.
  if (!found) text.clear();
}

}  // namespace

// Reduces the number to a kind, builds the store keys of this run and the previous one, then reads
// the one source of that kind. A runner out of range, an unknown code or a failed read gives an
// empty text. Spaces and tabs at the end are cut, line breaks are not.
std::string CardAnalysis::GetCommentText(int kindOrItem, int runner) const {
  if (runner < 0 || runner >= RunnerCount()) return {};
  // Kinds and item codes can share one parameter because the lowest item code in the table is 41,
  // well above the last kind.
  const bool byKind = kindOrItem >= 1 && kindOrItem <= 19;
  const int kind = byKind ? kindOrItem : CommentKindOfItem(kindOrItem);
  if (kind == 0) return {};
  const TADen& d = Runners[static_cast<size_t>(runner)];
  if (NeedsPrevRun(kindOrItem, byKind) && (!ZenLoaded || TrimBlanks(d.PrevRaceId).empty())) {
    return {};
  }
  const std::string horseKey = d.Uma.UXCode.str();
  const std::string raceKey = d.Place + YearYY + d.Kai + d.Nichi + d.RaceNo;
  // The horse number always takes at least two digits, so number 7 ends the key as 07.
  const std::string runnerKey = raceKey + (d.Umaban < 10 ? "0" : "") + std::to_string(d.Umaban);
  const std::string prevRunner =
      d.PrevRaceId.empty() ? std::string() : RaceIdToRaceKey(d.PrevRaceId);
  // The first eight characters of a runner key are its race key; without a previous run both stay
  // empty.
  const std::string prevRace = prevRunner.substr(0, std::min<size_t>(8, prevRunner.size()));
  const std::string prevMonthDay(PartOf(d.PrevRaceId, race_id::MonthDay));
  const bool dayCard = CardSource == kAdenDayList || CardSource == kAdenEntryList;
  std::string text;
  switch (kind) {
    case kAdenKindCheckHorse: {
      const int at = CheckHorses().FindCheckHorse(horseKey);
      if (at >= 0) text = CheckHorses().GetCheckHorseComment(at);
      break;
    }
    case kAdenKindHorse:
      Keep(GetUmaComment(horseKey, &text), text);
      break;
    case kAdenKindForecast:
      // Once the frame is drawn the forecast is filed under the horse number. Before that the
      // number cannot identify the runner, so race and horse key are used together, and only on a
      // day's or an entry list.
      if (d.Waku != 0) {
        Keep(GetYosKekComment(runnerKey, 0, &text), text);
      } else if (dayCard) {
        text = GetVdumComment(raceKey, horseKey);
      }
      break;
    case kAdenKindResult:
      // A result comment needs a drawn frame and a day's list, since its key contains the horse
      // number.
      if (d.Waku != 0 && CardSource == kAdenDayList) {
        Keep(GetYosKekComment(runnerKey, 1, &text), text);
      }
      break;
    case kAdenKindPrevResult:
      Keep(GetYosKekComment(prevRunner, 1, &text), text);
      break;
    case kAdenKindPrevKol:
    case kAdenKindPrevKolNextMemo:
      // Kinds 6 and 7 become 0 for the comment and 1 for the next-run memo; kinds 10 and 11 below
      // are reduced the same way.
      Keep(GetKolComment(prevRunner, prevMonthDay, kind - 6, true, &text), text);
      break;
    case kAdenKindJockey:
    case kAdenKindTrainer: {
      const KCRecord& r = kind == 8 ? d.Kisi : d.Chok;
      // The first argument is 0 for the jockey and 1 for the trainer.
      Keep(GetKisiChokComment(kind - 8, r.KCCode, &text), text);
      break;
    }
    case kAdenKindKol:
    case kAdenKindKolNextMemo:
      Keep(GetKolComment(runnerKey, d.MonthDay, kind - 10, true, &text), text);
      break;
    case kAdenKindRace:
      if (dayCard) Keep(GetRaceComment(raceKey, &text), text);
      break;
    case kAdenKindPrevRace:
      Keep(GetRaceComment(prevRace, &text), text);
      break;
    case kAdenKindNameMeaning:
      text = Store().GetUmaNameMeaning(horseKey, 3, d.Uma.UXName.view());
      break;
    case kAdenKindWork1:
    case kAdenKindWork2:
      text = d.Work[static_cast<size_t>(kind - 15)];
      break;
    case kAdenKindPrevForecast:
      Keep(GetYosKekComment(prevRunner, 0, &text), text);
      break;
    case kAdenKindWork3:
    case kAdenKindWork4:
      // Kind 17 lies between the two pairs of work texts, so 16 is subtracted here: kinds 18 and
      // 19 read Work[2] and Work[3], after 15 and 16 read Work[0] and Work[1].
      text = d.Work[static_cast<size_t>(kind - 16)];
      break;
    default:
      break;
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

}  // namespace zelq
