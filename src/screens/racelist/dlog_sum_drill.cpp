// The drill-down engine: one action over the rows of one summary group, and
// over each group of a selected range.
#include "screens/racelist/dlog_sum_drill.h"

#include <algorithm>
#include <set>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/comment_import.h"
#include "userdata/course_groups.h"

namespace zelq {

namespace {

// Carries out one action on the rows of a summary group. ApplyToSumGroup walks the engine's range,
// asks SumMembership about each row, then changes flags, deletes, writes work texts or collects
// keys, and finishes through the host, which does the dialogs and output. ApplyToSumRange calls it
// quietly for every selected group, from keys copied beforehand, and does the asking, final
// deletion and redraw once. DrillGroupLabel turns a group's key into the caption used for the list
// title.
std::string PersonName(const SumDrillContext& c, int kind, std::string_view code) {
  if (c.personName) return c.personName(kind, code);
  const KCRecord r = kind == 1 ? Vlm().GetKisiByCodeStr(code) : Vlm().GetChokByCodeStr(code);
  return std::string(TrimBlanks(r.KCName.view()));
}

// Characters from..from+n-1 (from 1) of the untrimmed key, bytes as stored.
std::string_view Part(std::string_view key, size_t from, size_t n) {
  // substr throws when the start lies past the end, so a short key gives an empty part instead; a
  // length running over the end is simply cut.
  if (from - 1 >= key.size()) return {};
  return key.substr(from - 1, n);
}

// Kind 52's side: the jockey of the number when above 0, else the text.
std::string JockeyOrText(const SumDrillContext& c, std::string_view part) {
  const int code = StrToIntZ(TrimBlanks(part));
  if (code > 0) {
    // The callback takes a code as five digits, so 666 is passed as "00666".
    if (c.personName) return c.personName(1, StrFormat("%5.5d", code));
    return std::string(TrimBlanks(Vlm().GetKisi(code).KCName.view()));
  }
  return std::string(TrimBlanks(part));
}

std::string CheckSide(std::string_view part, const char8_t* prefix) {
  const int type = StrToIntZ(part);
  if (type == 999) return SJ(u8"(チェック無し)");
  return CheckTypeName(type, detail::SjisFromU8(prefix));
}

std::string RunnerKey10(const OS_UD& row) { return RunRaceKey(row) + row.OSUmaban.str(); }

// The work text written into one row (actions 9 and 10): false when the
// row is skipped; `stop` set by "中止".
bool WriteWorkText(SumDrillHost& host, int list, int index, const OS_UD& row, std::string_view text, int choice,
                   int& focus, bool& stop) {
  // Nothing to write still returns true, so the row is included in the count.
  if (TrimBlanks(text).empty()) return true;
  const std::string old = host.LookupWorkDataText(list, index);
  if (old.empty()) {
    host.SetWorkDataText(list, index, text);
    return true;
  }
  // With the same text already stored, the host decides: skipping leaves the row uncounted,
  // otherwise the chosen way of joining applies.
  if (old == text && host.SkipSameWorkText()) return false;
  if (choice == kImportAsk) {
    const std::string head = RaceKeyText(RunRaceKey(row), 8) + " " +
                             ZenkakuFieldText(TrimBlanks(row.OSUma.UXName.view()), 36);
    const std::string title = "[" + std::string(TrimBlanks(head)) + SJ(u8"]のワークデータ");
    const int answer = host.AskWorkOverwrite(focus, title, old, text);
    // An answer outside the three ways of importing ends the whole walk; rows handled before it
    // keep their new text.
    if (answer < kImportOverwrite || answer > kImportBefore) {
      stop = true;
      return false;
    }
    // The caller keeps `focus` for the next question, so the last answer is offered again.
    // `choice` is a local copy, so the next row with another text asks anew.
    focus = answer;
    choice = answer;
  }
  const std::string sep = host.CommentSeparator();
  switch (choice) {
    case kImportOverwrite:
      host.SetWorkDataText(list, index, text);
      return true;
    case kImportAfter:
      host.SetWorkDataText(list, index, old + sep + std::string(text));
      return true;
    case kImportBefore:
      host.SetWorkDataText(list, index, std::string(text) + sep + old);
      return true;
    default: return false;
  }
}

}  // namespace

std::string DrillGroupLabel(const SumDrillContext& c, int kind, const SumGroupRef& group) {
  // Parts at fixed places are cut from the raw key, because trimming leading blanks would shift
  // them; the trimmed copy serves keys used whole.
  const std::string_view key = group.key;
  const std::string trimmed(TrimBlanks(key));
  switch (kind) {
    case kSumKindJockey: case kSumKindTrainer: return PersonName(c, kind, trimmed);
    case kSumKindPrevRaceName: case kSumKindRaceName:
      return std::string(TrimBlanks(Part(key, 1, 12)));
    case kSumKindPrevJockey:
      // Tested before the number check below, which would let "0000" through as plain text.
      if (trimmed == "0000") return SJ(u8"地方・他");
      if (!trimmed.starts_with(SJ(u8"◆")) && StrToIntZ(trimmed) > 0) return PersonName(c, 1, trimmed);
      return trimmed;
    case kSumKindJockeyTrainer:
      // Two codes of five characters: "0066601234" is jockey "00666" and trainer "01234".
      return PersonName(c, 1, Part(key, 1, 5)) + SJ(u8"・") + PersonName(c, 2, Part(key, 6, 5));
    case kSumKindJockeyChange1:
      return JockeyOrText(c, Part(key, 1, 8)) + SJ(u8"→") + JockeyOrText(c, Part(key, 9, 8));
    case kSumKindJockeyChange2:
      return SJ(u8"チェック騎手推移(") + BracketNumberText(StrToIntZ(Part(key, 1, 2))) + SJ(u8"→") +
             BracketNumberText(StrToIntZ(Part(key, 3, 2))) + ")";
    case kSumKindCheckNicks:
      return CheckSide(Part(key, 1, 3), u8"父 Type") + " × " + CheckSide(Part(key, 4, 3), u8"母父 Type");
    case kSumKindCheckHorse: return "[" + CheckHorseList::CheckHorseTypeName(group.keyNum) + "]";
    case kSumKindRaceMark1: case kSumKindPrevRaceMark1: case kSumKindRaceMark2:
    case kSumKindRaceMark3: case kSumKindPrevRaceMark2: case kSumKindPrevRaceMark3:
      if (trimmed == SJ(u8"(無し)")) return trimmed;
      return SJ(u8"【") + std::string(Part(key, 3, 4)) + SJ(u8"】");
    case kSumKindCourseGroup: case kSumKindPrevCourseGroup:
      // A key of four characters is a group code and is looked up; the fallback groups carry their
      // label as the key, which is longer and shown as it is.
      if (trimmed.size() == 4) return CourseGroupInfo(trimmed, 1);
      return std::string(key);
    default: return trimmed;
  }
}

std::string DrillListTitle(const SumDrillContext& c, int kind, const SumGroupRef& group) {
  // Kind 0 stands for no aggregation kind and has a fixed caption. Other kinds read the engine, so
  // it must be set.
  const std::string part = kind == 0 ? SJ(u8"マークデータ")
                                     : c.engine->ItemCaption(3, kind) + SJ(u8"：") + DrillGroupLabel(c, kind, group);
  return c.windowTitle.empty() ? part : c.windowTitle + SJ(u8"／") + part;
}

int ApplyToSumGroup(SumDrillContext& c, SumDrillHost& host, int kind, int code, bool quiet, const SumGroupRef& group,
                    std::string_view workText) {
  if (c.rows == nullptr || c.engine == nullptr) return 0;
  // The code is decimal, with the action in front and a variant in the last digit: 63 is action 6,
  // variant 3.
  const int action = code / 10;
  int sub = code % 10;
  int choice = 0;
  if (action == kDrillWork1 || action == kDrillWork2) {
    // For work texts the last digit is the way of importing, not a variant of membership, so `sub`
    // is cleared before the test is built; 92 is action 9 with choice 2.
    choice = sub;
    sub = 0;
  }
  // Quiet calls do not ask here, as the range caller has its own question.
  if ((action == kDrillDelete || action == kDrillFlagDelete) && !quiet &&
      !host.Confirm(SJ(u8"該当データを削除しますか？"))) {
    return 0;
  }
  SumEngine& e = *c.engine;
  e.rows = c.rows;
  if (!e.SetSumRange()) return 0;
  std::vector<OS_UD>& rows = *c.rows;
  const int first = std::max(e.first, 0);
  const int last = std::min(e.last, static_cast<int>(rows.size()) - 1);
  if (first > last) return 0;

  // Built once, from the engine's input after SetSumRange, and used for the whole walk.
  const SumMembership test(e.BuildInput(), kind, action, sub, group);
  std::vector<std::string> keys;
  std::string text;
  std::set<std::string> horses;
  int count = 0, focus = 3;
  bool stop = false;
  if (!quiet) host.BeginBusy(last - first + 1);
  // Goes from the last row to the first, so deleting row i leaves the indexes still to be visited
  // unchanged.
  for (int i = last; i >= first && !stop; --i) {
    if (!quiet) host.Progress(last - i + 1);
    // The rows are large and the walk backwards: fetch the row's people
    // (the most drilled kinds) ahead of the test.
    if (i >= first + 24) __builtin_prefetch(&rows[static_cast<size_t>(i - 24)].OSKisi);
    OS_UD& row = rows[static_cast<size_t>(i)];
    // Takes off flags left from before on rows outside the group too, or they would enter the
    // averages.
    if (action == kDrillAverages) row.OSRowFlag &= static_cast<uint8_t>(~kRowFlagDrill);
    if (!test.RowInSumGroup(rows, i)) continue;
    switch (action) {
      case kDrillList: keys.push_back(RunnerKey10(row)); break;
      case kDrillMark: case kDrillNarrow: row.OSRowFlag |= kRowFlagMarked; break;
      case kDrillClear: row.OSRowFlag &= static_cast<uint8_t>(~kRowFlagMarked); break;
      case kDrillInvert: row.OSRowFlag ^= kRowFlagMarked; break;
      case kDrillDelete: host.DeleteRow(i); break;
      // Assigned, not or-ed: the row loses its other flags, and ApplyToSumRange later finds it by
      // comparing for exactly this value.
      case kDrillFlagDelete: row.OSRowFlag = kRowFlagDelete; break;
      case kDrillCopyIds: case kDrillAppendIds:
        text += RaceIdForCsv(RaceKeyToRaceId(RunnerKey10(row), row.OSMonth.str() + row.OSDay.str())) + "\r\n";
        break;
      case kDrillWork1: case kDrillWork2:
        // Rows skipped by the writer are not counted; after a stop the loop condition ends the
        // walk.
        if (!WriteWorkText(host, action - kDrillWork1, i, row, workText, choice, focus, stop)) continue;
        break;
      case kDrillAverages: row.OSRowFlag |= kRowFlagDrill; break;
      // A set, so a horse with several rows is sent once, in code order, while the count still
      // counts rows.
      case kDrillHorses: horses.insert(row.OSUma.UXCode.str()); break;
      default: continue;
    }
    ++count;
  }
  if (!quiet) host.EndBusy();

  switch (action) {
    case kDrillList: host.OpenDrillList(DrillListTitle(c, kind, group), keys); break;
    case kDrillMark: case kDrillClear: case kDrillInvert: case kDrillNarrow:
      // A quiet call leaves the redraw to the range caller, which does it once at the end.
      if (!quiet) host.RefreshSummary();
      break;
    case kDrillDelete:
      host.RowsDeleted();
      if (!quiet) host.Say(std::to_string(count) + SJ(u8" 件 のデータを削除しました"));
      break;
    case kDrillCopyIds:
      if (!TrimBlanks(text).empty()) host.CopyText(text);
      break;
    case kDrillAppendIds:
      if (!TrimBlanks(text).empty()) host.AppendText(text);
      break;
    case kDrillAverages: {
      ListAverageInput in = c.averages;
      in.rows = c.rows;
      // Reads the flags set in the walk, so they may be cleared only after this call. With no
      // matching row the calculation is skipped and the message below is shown.
      std::string avg = count > 0 ? ListAverages(in, kAvgDrill) : std::string();
      if (TrimBlanks(avg).empty()) avg = SJ(u8"該当データがありません.");
      for (int i = first; i <= last; ++i) rows[static_cast<size_t>(i)].OSRowFlag &= static_cast<uint8_t>(~kRowFlagDrill);
      host.ShowAverages(avg);
      break;
    }
    case kDrillHorses: {
      std::string list;
      for (const std::string& h : horses) list += h + "\r\n";
      host.SendHorses(list);
      break;
    }
    default: break;
  }
  return count;
}

void ApplyToSumRange(SumDrillContext& c, SumDrillHost& host, int code, int top, int bottom,
                     const std::vector<std::string>& lines) {
  if (c.engine == nullptr || c.rows == nullptr) return;
  const int groups = static_cast<int>(c.engine->groups.size());
  // Rows are numbered from 1 here; an empty, reversed or overlong selection does nothing.
  if (top < 1 || bottom > groups || bottom < top) return;
  if (code == 60 && !host.Confirm(SJ(u8" 指定した範囲の行に該当するデータを一括して削除しますか？  "))) return;
  // Cleared once before the loop, so the result does not begin with text from an earlier copy.
  if (code >= 80 && code <= 83) host.CopyText("");
  const bool work = code / 10 == kDrillWork1 || code / 10 == kDrillWork2;
  host.BeginBusy(bottom - top + 1);
  // The groups are copied first: a quiet call may not redraw, but the keys
  // must stay those of the rows the user selected.
  const SumGroups selected(c.engine->groups.begin() + (top - 1), c.engine->groups.begin() + bottom);
  const int kind = c.engine->kind;
  for (int r = top; r <= bottom; ++r) {
    host.Progress(r - top + 1);
    const TDLDosu& g = selected[static_cast<size_t>(r - top)];
    std::string_view text;
    if (work) {
      const size_t at = static_cast<size_t>(r - top);
      // The line at r - top belongs to row r; when there are fewer lines than groups, the
      // remaining groups are left alone.
      if (at >= lines.size()) continue;
      text = lines[at];
    }
    ApplyToSumGroup(c, host, kind, code, true, SumGroupRef{r - 1, g.key, g.key2, g.keyNum}, text);
  }
  // The group calls do not remove these rows, so indexes hold while later groups are tested. A row
  // in two selected groups is deleted and counted once.
  if (code == 60) {
    std::vector<OS_UD>& rows = *c.rows;
    int count = 0;
    const int first = std::max(c.engine->first, 0);
    const int last = std::min(c.engine->last, static_cast<int>(rows.size()) - 1);
    // Backwards again, for the same reason as in the group walk.
    for (int i = last; i >= first; --i) {
      if (rows[static_cast<size_t>(i)].OSRowFlag != kRowFlagDelete) continue;
      host.DeleteRow(i);
      ++count;
    }
    host.RowsDeleted();
    host.Say(std::to_string(count) + SJ(u8" 件 のデータを削除しました"));
  } else {
    host.RefreshSummary();
  }
  host.EndBusy();
}

}  // namespace zelq
