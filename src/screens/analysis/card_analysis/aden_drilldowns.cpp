/*
 * Turns a double-clicked cell into an action and then carries that action out. The decision half
 * only reads the analysis and the check-horse list and returns a plain record, so a refusal is a
 * message text in the record rather than a dialog shown on the spot. The running half opens the
 * editor or screen the record names and reports whether the grids need drawing again. The rest
 * serves the window's menu commands: opening horse and person data, refusing a race card, marking
 * the first rows of each race and building the mark captions.
 */
#include "screens/analysis/card_analysis/aden_drilldowns.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>

#include "app/open_requests_horses.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/entry_votes.h"
#include "foundation/mark_colors.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/analysis/card_analysis/aden_umarks.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_edit.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

bool DrillIn(int item, std::initializer_list<int> items) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

bool DrillInRange(int item, int from, int to) { return item >= from && item <= to; }

bool IsRaceItem(int item) {
  return DrillIn(item, {0, 1, 2, 3, 48, 49, 50, 53, 57, 58, 60, 61, 62, 63, 99, 100});
}

// A subset of IsCommentItem: these are the comments stored under the previous run, which
// CommentAction cannot address until that run is known.
bool IsPrevCommentItem(int item) {
  return DrillInRange(item, 45, 47) || DrillInRange(item, 76, 78) ||
         DrillIn(item, {117, 118, 145, 146});
}

// Items 41 and 72 are missing on purpose of the dispatch: AdenDblClickAction handles the
// check-horse comment itself, before it asks here.
bool IsCommentItem(int item) {
  return DrillInRange(item, 42, 47) || DrillInRange(item, 73, 78) || DrillInRange(item, 85, 88) ||
         DrillInRange(item, 111, 118) || DrillInRange(item, 141, 146) ||
         DrillInRange(item, 221, 224);
}

bool IsPrevRaceItem(int item) {
  return DrillIn(item, {28, 150, 151, 159, 160, 177, 180, 181, 213, 219, 220}) ||
         DrillInRange(item, 31, 37) || DrillInRange(item, 66, 70) || DrillInRange(item, 90, 92) ||
         DrillInRange(item, 125, 127) || DrillInRange(item, 135, 139) ||
         DrillInRange(item, 163, 170);
}

// The empty test keeps a runner without a previous run at an empty key instead of converting an
// empty race ID.
std::string DrillPrevKey(const TADen& d) {
  return d.PrevRaceId.empty() ? std::string() : RaceIdToRaceKey(d.PrevRaceId);
}

AdenDrillAction DrillSay(const std::string& text) {
  AdenDrillAction act;
  act.kind = AdenDrill::kSay;
  act.text = text;
  return act;
}

// The fields mean different things by kind, and RunAdenDrill reads them by the same convention. A
// change to what is stored here for a kind has to be made there too.
AdenDrillAction DrillOf(AdenDrill kind, std::string key = {}, std::string mmdd = {},
                        std::string name = {}, int n = 0) {
  AdenDrillAction act;
  act.kind = kind;
  act.key = std::move(key);
  act.mmdd = std::move(mmdd);
  act.name = std::move(name);
  act.n = n;
  return act;
}

// The checks that refuse come first, so the switch below can build its keys without testing the
// card's source or the previous run again.
AdenDrillAction CommentAction(const CardAnalysis& a, const TADen& d, int item) {
  if (IsPrevCommentItem(item)) {
    // Unread previous runs bring a message because the user can load them; a runner that has no
    // previous run gives no action and no message.
    if (!a.ZenLoaded) return DrillSay(SJ(u8"事前に前走読込ボタンで前走データを読み込んでください"));
    if (d.PrevRaceId.empty()) return {};
  }
  // The result comment and the KOL texts of this run are keyed by horse number, so they need a
  // drawn frame as well as a day's list.
  if (DrillIn(item, {44, 75}) || DrillInRange(item, 111, 114)) {
    if (d.Waku == 0 || a.CardSource != kAdenDayList) {
      return DrillSay(SJ(u8"枠順未確定の時点でこのコメントは入力できません"));
    }
  }
  // The forecast and race comments are refused on cards built from special registrations, whatever
  // the frame number says.
  if (DrillIn(item, {43, 74, 115, 116}) &&
      (a.CardSource == kAdenSpecialRegs || a.CardSource == kAdenVirtualCard)) {
    return DrillSay(SJ(u8"特別登録からの仮想出馬表では、このコメントは入力できません"));
  }
  const std::string name = StripSpaces(d.Uma.UXName.view(), 18) + d.NameTail;
  const std::string runner = AdenRunnerKeyOf(a, d), prev = DrillPrevKey(d);
  const std::string prevMmdd(PartOf(d.PrevRaceId, race_id::MonthDay));
  const std::string horse = d.Uma.UXCode.str();
  switch (item) {
    case kAdenHorseComment:
    case kAdenHorseCommentS:
      return DrillOf(AdenDrill::kComment, horse, {}, name, kEditUma);
    case kAdenForecastComment:
    case kAdenForecastCommentS:
      // The key has to match the one GetCommentText reads: the runner key after the draw, and
      // before it the runner key followed by the horse key under a separate edit kind.
      if (d.Waku > 0) return DrillOf(AdenDrill::kComment, runner, {}, name, kEditForecast);
      return DrillOf(AdenDrill::kComment, runner + horse, {}, name, kEditPreDrawForecast);
    case kAdenResultComment:
    case kAdenResultCommentS:
      return DrillOf(AdenDrill::kComment, runner, {}, name, kEditResult);
    case kAdenPrevResultComment:
    case kAdenPrevResultCommentS:
      return DrillOf(AdenDrill::kComment, prev, {}, name + SJ(u8" の前走"), kEditResult);
    case kAdenPrevKolComment:
    case kAdenPrevKolCommentS:
      return DrillOf(AdenDrill::kKolComment, prev, prevMmdd, name + SJ(u8" の前走の KOLコメント"),
                     0);
    case kAdenPrevKolNextMemo:
    case kAdenPrevKolNextMemoS:
      return DrillOf(AdenDrill::kKolComment, prev, prevMmdd,
                     name + SJ(u8" の前走の KOL次走へのメモ"), 1);
    case kAdenJockeyComment:
    case kAdenJockeyCommentS:
    case kAdenTrainerComment:
    case kAdenTrainerCommentS: {
      // Items 86 and 88 are the trainer's and 85 and 87 the jockey's; a person without a positive
      // code cannot have a comment, so nothing happens.
      const bool trainer = item == 86 || item == 88;
      const KCRecord& r = trainer ? d.Chok : d.Kisi;
      if (r.KCCode <= 0) return {};
      // The person's code travels as decimal text in the mmdd field, and RunAdenDrill turns it
      // back into a number.
      return DrillOf(AdenDrill::kPersonComment, {}, std::to_string(r.KCCode),
                     StripSpaces(r.KCName.view(), 8), trainer ? 1 : 0);
    }
    case kAdenKolComment:
    case kAdenKolCommentS:
      return DrillOf(AdenDrill::kKolComment, runner, d.MonthDay,
                     name + SJ(u8" の今回の KOLコメント"), 0);
    case kAdenKolNextMemo:
    case kAdenKolNextMemoS:
      return DrillOf(AdenDrill::kKolComment, runner, d.MonthDay,
                     name + SJ(u8" の今回の KOL次走へのメモ"), 1);
    case kAdenRaceComment:
    case kAdenRaceCommentS:
      return DrillOf(AdenDrill::kComment, AdenRaceKey(a, d), {}, d.RaceName + SJ(u8" のレース"),
                     kEditRace);
    case kAdenPrevRaceComment:
    case kAdenPrevRaceCommentS:
      // The race comment belongs to the race, so the horse number is cut off by keeping the first
      // eight characters of the runner key.
      return DrillOf(AdenDrill::kComment, prev.substr(0, std::min<size_t>(8, prev.size())), {},
                     name + SJ(u8" の前走レース"), kEditRace);
    case kAdenPrevForecastComment:
    case kAdenPrevForecastCommentS:
      return DrillOf(AdenDrill::kComment, prev, {}, name + SJ(u8" の前走"), kEditForecast);
    default: {
      // Work data 1 and 2 (141-144), 3 and 4 (221-224).
      const int field = item <= 144 ? (item - 141) / 2 : 2 + (item - 221) / 2;
      // Each field has two neighbouring items: 141 and 142 give field 0, 143 and 144 field 1, 221
      // and 222 field 2, 223 and 224 field 3. The title shows the field counted from 1.
      return DrillOf(AdenDrill::kWorkData, {}, {},
                     name + SJ(u8" のワークデータ") + std::to_string(field + 1), field);
    }
  }
}

}  // namespace

// The item sets tested below do not overlap, so the order of the tests does not change the result.
// A new item has to be added to exactly one of them to keep it that way.
AdenDrillAction AdenDblClickAction(const CardAnalysis& a, int runner, int item) {
  if (runner < 0 || runner >= a.RunnerCount()) return {};
  const TADen& d = a.Runners[static_cast<size_t>(runner)];
  const std::string horse = d.Uma.UXCode.str();
  if (IsRaceItem(item)) return DrillOf(AdenDrill::kRaceCard);
  if (DrillIn(item, {4, 148, 149})) {
    if (a.CardSource == kAdenSpecialRegs) {
      return DrillSay(SJ(u8"特別登録からの仮想出馬表では、レース印を設定することはできません"));
    }
    if (a.CardSource == kAdenVirtualCard) return {};
    // Item 4 is race mark 1, and items 148 and 149 become marks 2 and 3.
    return DrillOf(AdenDrill::kRaceMark, AdenRaceKey(a, d), {}, {}, item == 4 ? 1 : item - 146);
  }
  if (item == 40 || item == 41 || item == 72) {
    // The position found is passed on as the action's n and used by the editor as an index, so the
    // action should be run before the check-horse list changes.
    const int at = CheckHorses().FindCheckHorse(horse);
    if (at < 0) {
      return DrillSay(item == 40
                          ? SJ(u8"チェック馬の設定日は、チェック馬に対してのみ変更できます\r\n"
                               u8"設定日を指定した場合は、まずチェック馬に登録して下さい")
                          : SJ(u8"チェック馬コメントは、チェック馬に対してのみ入力できます\r\n"
                               u8"コメントを入力した場合は、まずチェック馬に登録して下さい"));
    }
    return DrillOf(item == 40 ? AdenDrill::kCheckDate : AdenDrill::kCheckComment, horse, {}, {},
                   at);
  }
  if (IsCommentItem(item)) return CommentAction(a, d, item);
  if (DrillIn(item, {17, 29, 64, 103, 105})) return DrillOf(AdenDrill::kJockey);
  if (DrillIn(item, {19, 30, 65, 71, 104, 106, 107})) return DrillOf(AdenDrill::kTrainer);
  if (DrillIn(item, {22, 82, 109, 174})) return DrillOf(AdenDrill::kOwner);
  if (DrillIn(item, {23, 214})) return DrillOf(AdenDrill::kBreeder);
  if (DrillIn(item, {24, 25, 26, 79, 80}) || DrillInRange(item, 215, 218)) {
    return DrillOf(AdenDrill::kPedigree, horse);
  }
  if (DrillIn(item, {8, 83, 84}) || DrillInRange(item, 130, 134)) {
    return DrillOf(AdenDrill::kUmaMark, {}, {}, {}, AdenMarkSetOfItem(item));
  }
  if (IsPrevRaceItem(item)) {
    // The key comes from the runner's own PrevRaceId, so unlike the comments of the previous run
    // this does not ask whether the previous runs were loaded.
    if (d.PrevRaceId.empty()) return {};
    return DrillOf(AdenDrill::kPrevResult, DrillPrevKey(d),
                   std::string(PartOf(d.PrevRaceId, race_id::MonthDay)), horse);
  }
  if (DrillInRange(item, 94, 98)) {
    // Items 94 to 98 stand for siblings 1 to 5. No action results when the sibling has no index
    // entry, or when its first UXDosu count is 0 and window flag 16 is off.
    const UmaIndexEntry e = FindAdenSibling(d, item - 93);
    if (e.UXPtr < 0 || (e.UXDosu[0] == 0 && !AdenWindowFlag().IsOn(16))) return {};
    return DrillOf(AdenDrill::kSibling, e.UXCode.str());
  }
  if (item == 199) {
    return DrillOf(AdenDrill::kEntryVotes, horse, a.YearYY + d.MonthDay,
                   std::string(d.Uma.UXName.view()));
  }
  // Any item not claimed above ends up at the horse's data, including one added later without a
  // branch of its own.
  return DrillOf(AdenDrill::kHorse);
}

// Editors answer through the return value, while screens and messages return false because opening
// them leaves the grid's contents alone. The runner must be the one the action was decided for:
// the work texts, owner, breeder and persons are read from it, not from the action.
bool RunAdenDrill(const AdenDrillAction& act, CardAnalysis& a, int runner,
                  WindowHistory::NodeId own, void* owner) {
  if (runner < 0 || runner >= a.RunnerCount()) return false;
  TADen& d = a.Runners[static_cast<size_t>(runner)];
  const OpenContext ctx{own, owner};
  switch (act.kind) {
    case AdenDrill::kSay:
      Vlm().messenger().Show(act.text);
      return false;
    case AdenDrill::kRaceMark:
      // An empty answer means no mark was chosen, so the marks are not read again and the grids
      // stay as they are.
      if (ChooseRaceMark(act.key, act.n, false, false).empty()) return false;
      // A race mark applies to the whole race, so the other runners of that race have to pick up
      // the new value too.
      a.ReloadRaceMarks();
      return true;
    case AdenDrill::kCheckDate:
      CheckHorses().EditCheckHorseDate(act.n);
      return true;
    case AdenDrill::kCheckComment:
      CheckHorses().EditCheckHorseComment(act.n);
      return true;
    case AdenDrill::kComment:
      return EditComment(act.key, act.name, act.n) == 1;
    case AdenDrill::kKolComment:
      return EditKolComment(act.key, act.mmdd, act.name, act.n);
    case AdenDrill::kPersonComment:
      return EditKisiChokComment(act.n, StrToIntZ(act.mmdd), act.name);
    case AdenDrill::kWorkData: {
      // This is a reference into the runner, so the assignments below change the analysis itself;
      // n has to be 0 to 3, as CommentAction sets it.
      std::string& work = d.Work[static_cast<size_t>(act.n)];
      // The editor gets a copy, so an unchanged answer leaves the runner's text as it was even if
      // the buffer was touched.
      std::string text = work;
      const int answer = ShowCommentEditor(&text, act.name, false);
      if (answer == kEditorChanged) work = text;
      if (answer == kEditorCleared) work.clear();
      return answer != kEditorUnchanged;
    }
    case AdenDrill::kJockey:
    case AdenDrill::kTrainer:
      AdenPersonData(a, runner, act.kind == AdenDrill::kTrainer, own, owner);
      return false;
    case AdenDrill::kOwner:
      DispOwnerData(d.OwnerCode, ctx);
      return false;
    case AdenDrill::kBreeder:
      DispBreederData(d.Uma.UXBrdrCode, ctx);
      return false;
    case AdenDrill::kPedigree:
      Vlm().Screens().Call(DispKettoHyoReq{act.key}, ctx);
      return false;
    case AdenDrill::kPrevResult:
      DispRaceResult(act.key, act.mmdd, act.name, ctx);
      return false;
    case AdenDrill::kSibling:
      DispUmaData(act.key, ctx);
      return false;
    case AdenDrill::kEntryVotes:
      ShowEntryVoteHistory(act.mmdd, act.key, act.name);
      return false;
    case AdenDrill::kHorse:
      AdenDispUmaData(a, runner, own, owner);
      return false;
    default:
      return false;
  }
}

bool AdenDispUmaData(const CardAnalysis& a, int runner, WindowHistory::NodeId own, void* owner) {
  if (runner < 0 || runner >= a.RunnerCount()) return false;
  const TADen& d = a.Runners[static_cast<size_t>(runner)];
  if ((d.Flags & 1) == 0) {
    Vlm().messenger().Show(SJ(u8"馬データがありません"));
    return false;
  }
  return DispUmaData(d.Uma.UXCode.view(), OpenContext{own, owner});
}

bool AdenPersonData(const CardAnalysis& a, int runner, bool trainer, WindowHistory::NodeId own,
                    void* owner) {
  if (runner < 0 || runner >= a.RunnerCount()) return false;
  const TADen& d = a.Runners[static_cast<size_t>(runner)];
  const KCRecord& r = trainer ? d.Chok : d.Kisi;
  // Nothing is opened for a person without a positive code, and no message is shown.
  if (r.KCCode <= 0) return false;
  const OpenContext ctx{own, owner};
  return trainer ? DispChokData(r, ctx) : DispKisiData(r, ctx);
}

bool AdenPersonDlog(const CardAnalysis& a, int runner, bool trainer, WindowHistory::NodeId own,
                    void* owner) {
  if (runner < 0 || runner >= a.RunnerCount()) return false;
  const TADen& d = a.Runners[static_cast<size_t>(runner)];
  const KCRecord& r = trainer ? d.Chok : d.Kisi;
  // The code is passed as text padded with zeros to five digits, so 123 becomes 00123.
  return DispKisiDlog(StrFormat("%5.5d", r.KCCode), trainer, OpenContext{own, owner});
}

std::string AdenRaceCardRefusal(const CardAnalysis& a, int runner) {
  if (runner < 0 || runner >= a.RunnerCount()) return {};
  // Cards from other sources are never refused here; the restriction to one day concerns only the
  // day's list and the entry list.
  if (a.CardSource != kAdenDayList && a.CardSource != kAdenEntryList) return {};
  const TADen& d = a.Runners[static_cast<size_t>(runner)];
  if (a.DayIndex(a.YearYY + d.MonthDay) == 1) return {};
  // LoadDate starts with the two-digit year, so 240512 yields 512, which the message splits into
  // month 5 and day 12. A shorter text gives 0 for both.
  const int md = a.LoadDate.size() >= 6 ? StrToIntZ(a.LoadDate.substr(2, 4)) : 0;
  return SJ(u8"この画面からは、このレースの出馬表は開けません.\r\n\r\n") +
         StrFormat(SJ(u8" %1d月%1d日 の出馬表のみ開けます.").c_str(), md / 100, md % 100);
}

bool AdenMarkFirstRowsOfRaces(CardAnalysis& a, int n) {
  if (n < 1 || n > 17) return false;
  // Rows seen so far of each race, in display order.
  std::unordered_map<std::string, int> seen;
  for (int r = 1; r <= a.RowCount(); ++r) {
    const int at = a.RowToRunner(r);
    // A row without a runner is passed over and does not use up one of its race's n places.
    if (at < 0) continue;
    TADen& d = a.Runners[static_cast<size_t>(at)];
    // A race seen for the first time starts at 0. With n = 2 its first two rows find 0 and 1 and
    // are marked, and the third finds 2 and is not. Counting by key works even when a sort has
    // mixed the races.
    int& before = seen[AdenRaceKey(a, d)];
    // Only the lowest bit is set and nothing is cleared, so runners marked earlier stay marked.
    if (before < n) d.Mark |= 1;
    ++before;
  }
  a.ListSource = "?";
  return true;
}

std::string AdenUMarkCaption(const std::string& caption) {
  // No caption can start with both heads, so the order of the two does not matter.
  for (const std::string& head : {SJ(u8"全馬印"), SJ(u8"馬印")}) {
    if (!caption.starts_with(head) || caption.size() <= head.size()) continue;
    const char digit = caption[head.size()];
    const std::string rest = caption.substr(head.size() + 1);
    // The heads are Shift-JIS with two bytes per character: the longer one has 6 bytes and the
    // shorter 4, which tells them apart here.
    const bool all = head.size() > 4;
    // A converted caption has a full-width digit at this place, whose first byte is outside 1 to
    // 8, so calling this again changes nothing. Text after the digit is accepted only for the
    // longer head.
    if (digit < '1' || digit > '8' || (!all && !rest.empty())) return caption;
    const int n = digit - '0';
    return head + ZenkakuDigits(n) + " :" + MarkSymbolText(n) + (all ? " " + rest : "");
  }
  return caption;
}

}  // namespace zelq
