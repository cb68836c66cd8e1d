// The comment items of the race card and their editor: which comment an item
// means, which key and caption the editor gets, and what each card kind
// refuses.
#include "screens/racecard/card/card_comments.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_cell.h"
#include "foundation/weekdays.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "store/os_ud.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_lines.h"

namespace zelq {
namespace {

// Returns false so that a refusal can be shown and reported as "nothing changed" in one return
// statement.
bool CommentSay(const std::string& text) {
  Vlm().messenger().Show(text);
  return false;
}

// The newest past run when it is loaded (states 1 to 3).
const OS_UD* CommentPreviousRun(const O_UD& r) {
  // The result points into the runner's own run list, so it is valid only while that list is
  // unchanged. Callers must expect null.
  if (r.OURuns.empty()) return nullptr;
  const OS_UD& run = r.OURuns[0];
  return run.OSStatus >= 1 && run.OSStatus <= 3 ? &run : nullptr;
}

std::string CommentHorseName(const O_UD& r) {
  return StripSpaces(r.OUIndex.UXName.view(), 18) + std::string(TrimBlanks(r.OUBamei2.view()));
}

// These items are filed under the current race, so EditCommentItem refuses them on cards of kinds
// that cannot hold them.
bool IsCommentOfThisRace(int item) {
  switch (item) {
    case kRunnerForecastComment: case kRunnerResultComment: case kRunnerKolComment:
    case kRunnerKolNextMemo: case kRunnerForecastCommentS: case kRunnerResultCommentS:
    case kRunnerKolCommentS: case kRunnerKolNextMemoS: return true;
    default: return false;
  }
}

// These items need a loaded previous run and the setting that allows editing it from the card.
bool IsCommentOfPreviousRun(int item) {
  return item == 38 || item == 42 || item == 43 || item == 47 || item == 51 || item == 52 ||
         (item >= 69 && item <= 72);
}

bool IsKolOfThisRace(int item) { return item == 44 || item == 45 || item == 53 || item == 54; }

std::string CommentKolCaption(const RaceCard& card, const O_UD& r) {
  const Denma& h = card.header;
  std::string c = Date6ToJpText(h.Date6()) + " " + PlaceName(h.place) + " " +
                  StrFormat("%d", StrToIntZ(h.raceNo)) + "R" + " " + StripSpaces(h.raceName, 60) +
                  "  " + std::string(SurfaceLetter(h.courseFlags)) + StrFormat("%4.4dm  ", h.distance);
  // Without a popularity rank the part is left out instead of printing a zero.
  if (r.OUNinki > 0) c += ZenkakuDigits(r.OUNinki) + SJ(u8"人気  ");
  return c + CommentHorseName(r) + " ";
}

// A race comment belongs to the whole race, so its caption leaves out the horse's name.
std::string CommentPreviousRunCaption(const O_UD& r, const OS_UD& run, bool raceComment) {
  std::string tail = "[";
  tail += RaceKeyText(RunRaceKey(run), 8);
  tail += "] ";
  tail += TrimBlanks(run.OSRaceName.view());
  return raceComment ? tail : CommentHorseName(r) + " " + tail;
}

}  // namespace

std::string CommentCaptionOfRace(const RaceCard& card, int row) {
  if (row < 1 || row > static_cast<int>(card.runners.size())) return {};
  const O_UD& r = card.runners[static_cast<size_t>(row - 1)];
  std::string numbers = StrFormat("  %1d", r.OUWakuban) + SJ(u8"枠") + StrFormat(" %1d", r.OUUmaban) +
                        SJ(u8"番  ");
  // An entry-list card has no final frame, so "  0枠 5番" becomes "  仮枠 5番". The byte search cannot
  // hit the middle of a character, as no Shift_JIS trail byte equals "0". Other kinds keep the
  // zero.
  if (card.kind == kCardEntryList) {
    const std::string zero = "0" + SJ(u8"枠");
    const size_t at = numbers.find(zero);
    if (at != std::string::npos) numbers.replace(at, zero.size(), SJ(u8"仮枠"));
  }
  std::string caption = "[";
  caption += TrimBlanks(card.header.shortName);
  caption += "]";
  caption += numbers;
  caption += SJ(u8"【");
  caption += CommentHorseName(r);
  caption += SJ(u8"】　");
  return caption;
}

// Edits one comment of the runner in the given row, counted from 1. Refusals come first, then the
// keys and the caption are built, and the switch picks the store. True means the item counts as
// changed and the grids were asked to redraw.
bool EditCommentItem(RaceCard& card, int item, int row) {
  if (row < 1 || row > card.runnerCount || row > static_cast<int>(card.runners.size())) return false;
  O_UD& r = card.runners[static_cast<size_t>(row - 1)];
  if (IsCommentOfThisRace(item)) {
    const bool refused = card.kind == kCardTokubetsu || card.kind == kCardVirtual ||
                         (card.kind == kCardEntryList && item != 37 && item != 46);
    if (refused) return CommentSay(SJ(u8"この仮想出馬表で、このコメントの編集はできません"));
  }
  const OS_UD* prev = CommentPreviousRun(r);
  if (IsCommentOfPreviousRun(item)) {
    if (!Shared().DenmaMain.WindowFlag.IsOn(kFlagEditPrevComments)) {
      return CommentSay(SJ(u8"出馬表から前走のコメントを編集することはできません"));
    }
    // No message here: a runner without a loaded previous run just has nothing to edit.
    if (prev == nullptr) return false;
  }
  // Race key plus a two-digit runner number: runner 7 appends "07". CommentChangeOf relies on this
  // form to tell runner comments from race comments.
  const std::string key = card.raceKey + StrFormat("%2.2d", r.OUUmaban);
  const std::string mmdd = card.header.month + card.header.dayOfMonth;
  // Empty without a previous run, but the previous-run items have already returned in that case.
  const std::string prevKey = prev != nullptr ? RunRunnerKey(*prev) : std::string();
  const std::string prevMmdd = prev != nullptr ? prev->OSMonth.str() + prev->OSDay.str() : "";
  const std::string umaKey = r.OUIndex.UXCode.str();
  std::string caption;
  // Tested first so that the KOL items get the long race line instead of the short caption of the
  // other comments on this race.
  if (IsKolOfThisRace(item)) {
    caption = CommentKolCaption(card, r);
  } else if (IsCommentOfThisRace(item)) {
    caption = CommentCaptionOfRace(card, row);
  } else if (prev != nullptr && IsCommentOfPreviousRun(item)) {
    caption = CommentPreviousRunCaption(r, *prev, item == 69 || item == 70);
  } else if (item == 40 || item == 49) {
    caption = SJ(u8"【") + CommentHorseName(r) + SJ(u8"】 ");
  }
  bool changed = false;
  switch (item) {
    case kRunnerCheckDate: case kRunnerCheckHorseComment: case kRunnerCheckHorseCommentS: {
      // Both check-horse items work on an existing entry, found by horse code. A missing horse is
      // reported and not added.
      const int i = CheckHorses().FindCheckHorse(umaKey);
      if (i < 0) {
        return CommentSay(item == 36
            ? SJ(u8"チェック馬の設定日は、チェック馬に対してのみ変更できます\r\n設定日を指定した場合は、まずチェック馬に登録して下さい")
            : SJ(u8"チェック馬コメントは、チェック馬に対してのみ入力できます\r\nコメントを入力した場合は、まずチェック馬に登録して下さい"));
      }
      if (item == 36) {
        CheckHorses().EditCheckHorseDate(i);
      } else {
        CheckHorses().EditCheckHorseComment(i);
      }
      // The edit calls give no result that is used here, so the item counts as changed either way.
      changed = true;
      break;
    }
    case kRunnerForecastComment: case kRunnerForecastCommentS:
      // Entry-list comments are filed by race key and horse code, not by runner number. Clearing
      // stores an empty text, and any answer other than changed or cleared leaves the store as it
      // was.
      if (card.kind == kCardEntryList) {
        std::string text = GetVdumComment(card.raceKey, umaKey);
        const int answer = ShowCommentEditor(&text, caption, false);
        if (answer == kEditorChanged) changed = SetVdumComment(card.raceKey, umaKey, text);
        if (answer == kEditorCleared) changed = SetVdumComment(card.raceKey, umaKey, "");
      } else {
        // Only a result of 1 counts as a change, here and in the other EditComment cases.
        changed = EditComment(key, caption, kEditForecast) == 1;
      }
      break;
    case kRunnerPrevResultComment: case kRunnerPrevResultCommentS:
      changed = EditComment(prevKey, caption, kEditResult) == 1; break;
    case kRunnerResultComment: case kRunnerResultCommentS:
      changed = EditComment(key, caption, kEditResult) == 1; break;
    case kRunnerHorseComment: case kRunnerHorseCommentS:
      changed = EditComment(umaKey, caption, kEditUma) == 1; break;
    case kRunnerPrevKolComment: case kRunnerPrevKolCommentS:
      // The last argument chooses the text: 0 is the comment, 1 the memo for the next run, the
      // same numbering CommentKolText uses. The month and day go along with the key.
      changed = EditKolComment(prevKey, prevMmdd, caption, 0); break;
    case kRunnerPrevKolNextMemo: case kRunnerPrevKolNextMemoS:
      changed = EditKolComment(prevKey, prevMmdd, caption, 1); break;
    case kRunnerKolComment: case kRunnerKolCommentS:
      changed = EditKolComment(key, mmdd, caption, 0); break;
    case kRunnerKolNextMemo: case kRunnerKolNextMemoS:
      changed = EditKolComment(key, mmdd, caption, 1); break;
    case kRunnerJockeyComment: case kRunnerJockeyCommentS:
      // A runner without a jockey code opens no editor; the trainer case below works the same way.
      changed = r.OUKisi.KCCode > 0 && EditKisiChokComment(10, r.OUKisi.KCCode, r.OUKisi.KCName.view());
      break;
    case kRunnerTrainerComment: case kRunnerTrainerCommentS:
      changed = r.OUChok.KCCode > 0 && EditKisiChokComment(11, r.OUChok.KCCode, r.OUChok.KCName.view());
      break;
    case kRunnerPrevRaceComment: case kRunnerPrevRaceCommentS:
      changed = EditComment(prevKey, caption, kEditRace) == 1; break;
    case kRunnerPrevForecastComment: case kRunnerPrevForecastCommentS:
      changed = EditComment(prevKey, caption, kEditForecast) == 1; break;
    default: return false;
  }
  if (changed && card.view() != nullptr) card.view()->RefreshGrids();
  return changed;
}

}  // namespace zelq

namespace zelq {
namespace {

// The call's own result is not used; an empty string tells the caller that there is no text.
std::string CommentKolText(const std::string& key, const std::string& mmdd, int kind) {
  std::string t;
  GetKolComment(key, mmdd, kind, true, &t);
  return t;
}

// The surface of the KOL list's race line, with the loop of 新潟, 京都 and
// 阪神 turf races.
std::string KolSurface(const Denma& h) {
  std::string s(SurfaceName(h.courseFlags));
  // Turf needs both bits of 0x81 clear. Other surfaces and other courses keep the plain surface
  // name.
  const bool turf = (h.courseFlags & 0x81) == 0;
  if (!turf || (h.place != 4 && h.place != 8 && h.place != 9)) return s;
  // The outer bit is tested first, then the straight course, which exists only for place 4; every
  // remaining turf race counts as the inner loop.
  if ((h.courseFlags & 0x08) != 0) return s + SJ(u8"・外");
  if (h.place == 4 &&
      CourseDirection(FullYear(h.year), h.place, h.distance, h.courseFlags) == 2) {
    return s + SJ(u8"・直線");
  }
  return s + SJ(u8"・内");
}

// n is the position in the list and is printed as the runner's number. A frame of 0 is shown as a
// virtual entry.
std::string KolRunnerLine(const RaceCard& card, const O_UD& r, int n) {
  std::string line = r.OUWakuban > 0 ? SJ(u8"◆") + StrFormat("%2d", r.OUWakuban) + SJ(u8"枠")
                                     : SJ(u8"◆仮想");
  const std::string name = StripSpacesIfOpt(r.OUIndex.UXName.view(), 18) +
                           std::string(TrimBlanks(r.OUBamei2.view()));
  line += StrFormat("%2d", n) + SJ(u8"番") + StrFormat("  %-18s   ", name.c_str());
  line += SexAgeText(r.OUSex, UmaAgeAtYear(r.OUIndex.UXCode.view(), card.header.year));
  if (r.OUKisi.KCCode > 0) {
    line += StrFormat(" %-8s ", StripSpacesIfOpt(r.OUKisi.KCName.view(), 8).c_str());
  } else {
    line += "      ";
  }
  // The weight is held in tenths: 555 prints "55.5" and 560 prints "56" followed by the apprentice
  // mark. Both forms take four bytes, as the mark is one two-byte character, so the columns stay
  // aligned.
  if (r.OUFutan % 10 != 0) {
    line += StrFormat("%4.1f", r.OUFutan / 10.0);
  } else {
    // A value above 3 has no mark and uses cell 0, the full-width blank.
    const size_t mark = r.OUMinarai <= 3 ? r.OUMinarai : 0;
    line += StrFormat("%2d", r.OUFutan / 10) + std::string(TableCell(SJ(u8"　☆△▲"), 2, mark));
  }
  line += std::string(ShozokuMark(r.OUChok.KCArea)) + StripSpacesIfOpt(r.OUChok.KCName.view(), 8);
  return line + "\r\n\r\n";
}

}  // namespace

// Files the comment under the bare race key, without a runner number. Entry-list cards are allowed
// here, unlike the result comments of their runners.
bool EditRaceComment(RaceCard& card) {
  if (card.kind == kCardTokubetsu || card.kind == kCardVirtual) {
    return CommentSay(SJ(u8"仮想出馬表からのレースコメントの入力はできません"));
  }
  if (card.raceKey.empty()) return false;
  const bool changed = EditComment(card.raceKey, card.caption + " ", kEditRace) == 1;
  if (changed && card.view() != nullptr) card.view()->RaceCommentChanged();
  return changed;
}

// Gives an empty text for the same kinds that EditRaceComment refuses, and for a card without a
// race.
std::string RaceCommentText(const RaceCard& card) {
  if (card.kind == kCardTokubetsu || card.kind == kCardVirtual || card.raceKey.empty()) return {};
  std::string t;
  GetRaceComment(card.raceKey, &t);
  return t;
}

// Tells which parts of the card show the comment filed under key, so that a change made elsewhere
// redraws no more than needed.
CommentRefresh CommentChangeOf(const RaceCard& card, std::string_view key) {
  CommentRefresh r;
  // An empty key does not say what changed, so everything is refreshed.
  if (key.empty()) {
    r.grids = r.racePanel = true;
    return r;
  }
  // A comment of another race matters only when it belongs to the loaded previous run of one of
  // the runners, which can appear in the grids. A key shorter than the race key also lands here.
  if (key.substr(0, std::min<size_t>(8, key.size())) != card.raceKey) {
    for (const O_UD& runner : card.runners) {
      const OS_UD* prev = CommentPreviousRun(runner);
      if (prev != nullptr && RunRunnerKey(*prev) == key) r.grids = true;
    }
    return r;
  }
  // The race key followed by "07" is a runner's comment and concerns the grids. The bare race key,
  // or one followed by "00", is a race comment and concerns the panel.
  if (key.size() >= 10 && StrToIntZ(PartText(key, race_key::Umaban)) != 0) {
    r.grids = true;
  } else {
    r.racePanel = true;
    // On an entry-list card the grids are refreshed too, as its forecast comments are filed by
    // race key and horse code without a runner number.
    r.grids = card.kind == kCardEntryList;
  }
  return r;
}

// Builds the list as Shift_JIS text with CRLF line ends: three heading lines on the race, then one
// block per runner. The comments come from each runner's previous run, not from this race.
std::string KolCommentListText(RaceCard& card) {
  const Denma& h = card.header;
  std::string t = Date6ToJpText(h.Date6()) + "(" + WeekdayOfDate6(h.Date6()) + ") " +
                  RaceKeyText(card.raceKey, 2) + " " +
                  (h.startTime.empty() ? SJ(u8"仮想出馬表") : h.startTime + SJ(u8"発走 ")) + "\r\n";
  t += ZenkakuNum2(StrToIntZ(h.raceNo)) + SJ(u8"Ｒ  ");
  const std::string name = StripSpaces(h.raceName, 60);
  if (!name.empty()) {
    t += (h.edition > 0 ? SJ(u8"第") + std::to_string(h.edition) + SJ(u8"回") : std::string()) + name;
  }
  t += "\r\n";
  t += RaceKindText(h.raceKind) + SJ(u8"・") + ClassText(h.classCode, h.courseFlags) + "(" +
       std::string(WeightTypeText(h.weightType)) + ") " + RaceSymbolText(h.raceSymbol) + "  " +
       KolSurface(h) + StrFormat(" %4dm   ", h.distance) + std::to_string(card.runnerCount) +
       SJ(u8"頭立") + "\r\n\r\n";
  const int count = std::min(card.runnerCount, static_cast<int>(card.runners.size()));
  for (int n = 1; n <= count; ++n) {
    const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
    t += KolRunnerLine(card, r, n);
    // Every runner keeps its line; one without a loaded previous run, or whose texts are both
    // empty, simply has nothing below it.
    if (const OS_UD* prev = CommentPreviousRun(r)) {
      const std::string key = RunRunnerKey(*prev);
      const std::string mmdd = prev->OSMonth.str() + prev->OSDay.str();
      const std::string comment = CommentKolText(key, mmdd, 0), memo = CommentKolText(key, mmdd, 1);
      if (!comment.empty()) t += SJ(u8"【前走関係者コメント】") + "\r\n" + comment + "\r\n\r\n";
      if (!memo.empty()) t += SJ(u8"【前走時次走へのメモ】") + "\r\n" + memo + "\r\n\r\n";
    }
    t += "\r\n";
  }
  return t + "\r\n";
}

void ShowKolCommentList(RaceCard& card) {
  ShowDataDump(KolCommentListText(card), SJ(u8"KOLコメント・メモデータの一覧"));
}

// Tag 0 is the forecast, 1 the result and 2 the horse comment; the two tables give the tab content
// and the item for each. The horse comment is open to all card kinds at this point, since it is
// filed by horse code.
bool StartCommentEntry(RaceCard& card, int tag) {
  static constexpr int kContents[] = {7, 9, 10};
  static constexpr int kItems[] = {37, 39, 40};
  if (tag < 0 || tag > 2) return false;
  if (tag == 0 && card.kind != kCardNormal && card.kind != kCardEntryList) return false;
  if (tag == 1 && card.kind != kCardNormal) return false;
  const int row = card.currentRow;
  if (row < 1 || row > card.runnerCount) return false;
  const int index = card.layout.tabs.ShowContentTab(kContents[tag]);
  // With a window the switch goes through the view; without one the layout is changed directly.
  // Either way the comment's tab is selected before the editor opens.
  if (card.view() != nullptr) {
    card.view()->SelectTab(index);
  } else {
    card.layout.SelectTab(index);
  }
  return EditCommentItem(card, kItems[tag], row);
}

// 0 means that the tag names no comment item.
int AllRunnerCommentItem(int tag) {
  switch (tag) {
    case kAllForecastComment:
      return kRunnerForecastComment;
    case kAllResultComment:
      return kRunnerResultComment;
    case kAllKolComment:
      return kRunnerKolComment;
    case kAllKolNextMemo:
      return kRunnerKolNextMemo;
    case kAllHorseComment:
      return kRunnerHorseComment;
    default:
      return 0;
  }
}

// labels and comments run in parallel, so index n - 1 is runner n in both. A runner without a
// comment still gets an entry, which keeps them in step.
AllRunnerComments CollectAllRunnerComments(const RaceCard& card, int item) {
  AllRunnerComments out;
  for (int n = 1; n <= card.runnerCount && n <= static_cast<int>(card.runners.size()); ++n) {
    const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
    // The provisional label depends on the frame being 0, whatever the card kind, whereas
    // CommentCaptionOfRace uses it on entry-list cards only.
    const std::string frame =
        r.OUWakuban > 0 ? ZenkakuDigits(r.OUWakuban) + SJ(u8"枠") : SJ(u8"仮枠");
    out.labels.push_back(frame + StrFormat("%2d", r.OUUmaban) + SJ(u8"番 ") + CommentHorseName(r));
    out.comments.push_back(RunnerCommentText(card, item, n));
  }
  return out;
}

}  // namespace zelq
