/*
 * Moves texts between the shown runners' work fields and other runner data. A copy into work picks
 * one value per runner by source number, then a merge rule decides how it meets the text already
 * there. A copy back sends the work text through the same merge rule, writes the result to a
 * comment store and counts the outcome. Horse marks skip the merge and are replaced directly. The
 * copies decode their menu tag first, refuse what the card cannot supply, and ask the user before
 * changing a runner. Stores and marks are announced once after the loop, work fields not at all.
 */
#include "screens/analysis/card_analysis/aden_work_copy.h"

#include <deque>
#include <functional>
#include <set>
#include <unordered_map>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/csv_fields.h"
#include "foundation/mark_colors.h"
#include "foundation/meeting_days.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_lines.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/width_convert.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_umarks.h"
#include "screens/analysis/card_analysis/aden_work.h"
#include "screens/analysis/card_analysis/aden_analysis.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_notice.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// True for the two card sources on which both copy directions refuse the data they look up by
// race.
bool SpecialOrVirtual(const CardAnalysis& a) {
  return a.CardSource == kAdenSpecialRegs || a.CardSource == kAdenVirtualCard;
}

// "[" race heading + " " + horse name + "]の" + what.
std::string RunnerTitle(const CardAnalysis& a, const TADen& d, std::string_view what) {
  return "[" + RaceKeyText(AdenRaceKey(a, d), 8) + " " +
         std::string(TrimBlanks(d.Uma.UXName.view())) + SJ(u8"]の") + std::string(what);
}

// Rank 7 becomes "07". Ranks 0 and 100 give an empty text, which CopyToAdenWork takes as no value,
// so the runner's work field stays as it was.
std::string TwoDigitRank(int rank) {
  return rank >= 1 && rank <= 99 ? StrFormat("%2.2d", rank) : std::string();
}

// Characters 3-6 of kind 1 of the race's mark when it begins with a mark.
std::string RaceMarkText(std::string_view raceKey) {
  // A mark starting with a space, or with nothing after its second byte, gives an empty text. For
  // example "ABCDEFG" gives "CDEF".
  const std::string mark = GetRaceMark(raceKey, 1);
  if (mark.empty() || mark.front() == ' ') return {};
  return mark.size() > 2 ? mark.substr(2, 4) : std::string();
}

// The cursor column's values by runner key: of every line its race key
// (upper case, without "RX"; a dated key completed, a race id shortened)
// and the field after it, when both hold something and the key is a
// runner's. A key named twice keeps its values in their order.
using WcColumnPairs = std::unordered_map<std::string, std::deque<std::string>>;
// Lines that fail a test are dropped silently, and an empty map tells the caller that no line was
// usable.
WcColumnPairs WcColumnValues(const std::vector<std::string>& lines) {
  WcColumnPairs pairs;
  std::vector<std::string> f;
  for (const std::string& text : lines) {
    SplitCsvLine(text, f);
    const int j = FindRaceKeyLine(f, 1, false);
    if (j < 0) continue;
    std::string key = UpperCaseSjis(f[static_cast<size_t>(j)]);
    if (key.starts_with("RX")) key.erase(0, 2);
    const std::string value =
        static_cast<size_t>(j) + 1 < f.size() ? f[static_cast<size_t>(j) + 1] : std::string();
    if (key.empty() || value.empty()) continue;
    // Completing must come before shortening: a 14-character key that grows to 18 characters is
    // then cut down by the next line, so both forms end as the 10-character runner key used for
    // the lookup.
    if (key.size() == 14) key = CompleteRaceId(key);
    if (key.size() == 18) key = RaceIdToRaceKey(key);
    if (key.size() != 10 || !IsRaceKey(key)) continue;
    // A deque, because two lines for one runner key must be handed out in line order when that key
    // is looked up twice.
    pairs[key].push_back(value);
  }
  return pairs;
}

// The value of source s for runner i; `order` is filled for source 73,
// `column` for source 60 (each pair taken once).
std::string SourceValue(const CardAnalysis& a, int s, int i, const std::string& typed,
                        const std::unordered_map<int, int>& order, WcColumnPairs& column) {
  // i is an index into Runners, not a position in the shown rows. An empty result means that this
  // runner has nothing to copy.
  const TADen& d = a.Runners[static_cast<size_t>(i)];
  if (s == 0) return typed;
  if (s >= 1 && s <= 14) return a.GetCommentText(s, i);
  // A negative type means there is no mark to name, so it must not reach the name lookup.
  if (s == 15) {
    const int type = CheckHorses().CheckHorseType(d.Uma.UXCode.view());
    return type < 0 ? std::string() : CheckHorseList::CheckHorseTypeName(type);
  }
  // Source 16 reads Work[0] and 19 reads Work[3]. The text is returned as a copy, so writing the
  // destination field afterwards cannot alter it, even when source and destination are the same
  // field.
  if (s >= 16 && s <= 19) return d.Work[static_cast<size_t>(s - 16)];
  if (s >= 21 && s <= 28) return std::string(TrimBlanks(d.UmaMark[static_cast<size_t>(s - 21)]));
  if (s == 39)
    return a.MiningLoaded && d.MiningTime > 0 ? TwoDigitRank(d.MiningRank) : std::string();
  if (s >= 40 && s <= 43) {
    const size_t n = static_cast<size_t>(s - 40);
    // An index value below -999995 counts as no index, and its rank is then not used.
    return d.ExtIndex[n] >= -999995 ? TwoDigitRank(d.ExtIndexRank[n]) : std::string();
  }
  if (s == 50) return RaceMarkText(AdenRaceKey(a, d));
  if (s == 55) {
    if (!a.ZenLoaded || TrimBlanks(d.PrevRaceId).empty()) return {};
    // The race id is turned into a key first and cut to 8 characters, the part that names the race
    // without the runner.
    return RaceMarkText(RaceIdToRaceKey(d.PrevRaceId).substr(0, 8));
  }
  if (s == 60) {
    const auto it = column.find(AdenRunnerKeyOf(a, d));
    if (it == column.end() || it->second.empty()) return {};
    // Taking the value out changes the caller's map. The value is used up even if the merge later
    // skips this runner.
    std::string value = std::move(it->second.front());
    it->second.pop_front();
    return value;
  }
  // The sire's sire and the dam's dam by their breeding numbers.
  if (s == 70) return StripSpaces(Vlm().GetSireNameOfHanshoku(d.Uma.UXKtF1Code), 99);
  if (s == 71) return ZenkakuFieldText(Vlm().GetHanshokuName(d.Uma.UXKtM2Code, 2), 36);
  if (s == 72) return d.PrevChokName;
  if (s == 73) {
    const auto it = order.find(i);
    return it == order.end() ? std::string() : StrFormat("%2.2d", it->second);
  }
  return {};
}

// The comment stores share their labels with the copy sources of the same number.
std::string CommentStoreLabel(int c) {
  // Other sources, such as 5 or 13, have a label but cannot be written to. The empty result makes
  // CopyFromAdenWork refuse them before asking anything.
  const bool store = c == 2 || c == 3 || c == 4 || c == 10 || c == 11 || c == 12;
  return store ? AdenWorkSourceLabel(c) : std::string();
}

}  // namespace

// Sets *out for the new, overwrite and join results and leaves it untouched for same, skip and
// stop. The mode is a local copy, so an answer given for one runner does not carry over to the
// next, while focus does.
AdenMerge MergeAdenText(AdenWorkHost& host, int mode, int& focus,
                        const std::function<std::string()>& title, const std::string& old,
                        const std::string& text, std::string* out) {
  // Tests for truly empty, not blank: an old text of spaces counts as present and goes through the
  // chosen mode.
  if (old.empty()) {
    *out = text;
    return kAdenMergeNew;
  }
  // Comes before the question, so identical texts do not prompt when the setting is on. With it
  // off they follow the mode, and appending "A" to "A" gives "A", the separator, "A".
  if (old == text && host.SkipSameText()) return kAdenMergeSame;
  if (mode == kAdenImportAsk) {
    // The title is built here, when a question is really asked, and not for every runner.
    mode = host.AskOverwrite(&focus, title(), old, text);
    // Anything but 1 to 4 ends the run. This also keeps "ask each time" (5) from being accepted as
    // an answer.
    if (mode < kAdenImportOverwrite || mode > kAdenImportPrepend) return kAdenMergeStop;
    focus = mode;
  }
  switch (mode) {
    case kAdenImportOverwrite:
      *out = text;
      return kAdenMergeOverwrite;
    case kAdenImportSkip:
      return kAdenMergeSkip;
    case kAdenImportAppend:
      *out = old + host.Separator() + text;
      return kAdenMergeJoin;
    case kAdenImportPrepend:
      *out = text + host.Separator() + old;
      return kAdenMergeJoin;
    default:
      return kAdenMergeStop;
  }
}

// Each store has its own key: the horse code, the runner key or the race key. A false return is
// counted as refused by TallyAdenMerge.
bool WriteAdenComment(const CardAnalysis& a, const TADen& d, int c, const std::string& text) {
  const std::string runnerKey = AdenRunnerKeyOf(a, d);
  switch (c) {
    case kAdenWcHorseComment:
      return SetUmaComment(d.Uma.UXCode.view(), text, false);
    case kAdenWcYosoComment:
      // A runner with a Waku is stored under its runner key. With Waku 0, the day list and the
      // entry list store by race key and horse code instead, and other card sources store nothing.
      if (d.Waku != 0) return SetYosKekComment(runnerKey, text, 0, false);
      if (a.CardSource == kAdenDayList || a.CardSource == kAdenEntryList) {
        return SetVdumComment(AdenRaceKey(a, d), d.Uma.UXCode.view(), text);
      }
      return false;
    case kAdenWcKekkaComment:
      return SetYosKekComment(runnerKey, text, 1, false);
    case kAdenWcKolComment:
    case kAdenWcKolMemo:
      // c - 10 selects the kind: 0 for store 10, 1 for store 11.
      return SetKolComment(runnerKey, d.MonthDay, text, c - 10, false);
    case kAdenWcRaceComment:
      return SetRaceComment(AdenRaceKey(a, d), text, false);
    default:
      return false;
  }
}

// The caller must have added the runner to total beforehand. If the third runner stops the run,
// total goes from 3 back to 2 and the two finished runners remain counted.
bool TallyAdenMerge(AdenWorkTally& t, AdenMerge m, const std::function<bool()>& write) {
  if (m == kAdenMergeStop) {
    --t.total;
    return false;
  }
  if (m == kAdenMergeSame) {
    ++t.same;
  } else if (m == kAdenMergeSkip) {
    // write is reached here just for new, overwrite and join, the results for which MergeAdenText
    // has filled the text.
    ++t.skipped;
  } else if (!write()) {
    ++t.refused;
  } else {
    ++(m == kAdenMergeNew ? t.added : m == kAdenMergeOverwrite ? t.overwritten : t.joined);
  }
  return true;
}

std::string AdenTallyReport(const AdenWorkTally& t, std::string_view name) {
  return StrFormat(SJ(u8"　　新規　：%4d 件").c_str(), t.added) + "\r\n" +
         StrFormat(SJ(u8"　　上書　：%4d 件").c_str(), t.overwritten) + "\r\n" +
         StrFormat(SJ(u8"　　結合　：%4d 件").c_str(), t.joined) + "\r\n" +
         StrFormat(SJ(u8"　　同一　：%4d 件").c_str(), t.same) + "\r\n" +
         StrFormat(SJ(u8"　　パ ス 　：%4d 件").c_str(), t.skipped) + "\r\n" +
         StrFormat(SJ(u8"　　不可　：%4d 件").c_str(), t.refused) + "\r\n\r\n" + SJ(u8"以上合計 ") +
         std::to_string(t.total) + SJ(u8" 件の") + std::string(name) + SJ(u8"を処理しました.");
}

std::string AdenWorkSourceLabel(int s) {
  switch (s) {
    case kAdenWcInput:
      return SJ(u8"入力文字列");
    case kAdenWcCheckHorseComment:
      return SJ(u8"チェック馬コメント");
    case kAdenWcHorseComment:
      return SJ(u8"馬コメント");
    case kAdenWcYosoComment:
      return SJ(u8"予想コメント");
    case kAdenWcKekkaComment:
      return SJ(u8"結果コメント");
    case kAdenWcZenKekkaComment:
      return SJ(u8"前走結果コメント");
    case kAdenWcZenKolComment:
      return SJ(u8"前走KOL関係者コメント");
    case kAdenWcZenKolMemo:
      return SJ(u8"前走KOL次走へのメモ");
    case kAdenWcJockeyComment:
      return SJ(u8"騎手コメント");
    case kAdenWcTrainerComment:
      return SJ(u8"調教師コメント");
    case kAdenWcKolComment:
      return SJ(u8"KOL関係者コメント");
    case kAdenWcKolMemo:
      return SJ(u8"KOL次走へのメモ");
    case kAdenWcRaceComment:
      return SJ(u8"レースコメント");
    case kAdenWcZenRaceComment:
      return SJ(u8"前走レースコメント");
    case kAdenWcNameMeaning:
      return SJ(u8"馬名の意味由来");
    case kAdenWcCheckHorseMark:
      return SJ(u8"チェック馬マーク");
    case kAdenWcMiningRank:
      return SJ(u8"マイニング順位");
    case kAdenWcRaceMarks:
      return SJ(u8"レース印文字列");
    case kAdenWcZenRaceMarks:
      return SJ(u8"前走レース印文字列");
    case kAdenWcCursorColumn:
      return SJ(u8"カーソル位置の項目");
    case kAdenWcSireSire:
      return SJ(u8"父の父名");
    case kAdenWcDamDam:
      return SJ(u8"母の母名");
    case kAdenWcZenTrainer:
      return SJ(u8"前走時の調教師名");
    case kAdenWcDisplayOrder:
      return SJ(u8"レース単位での現在の表示順");
    default:
      break;
  }
  // Ranges come after the switch, which names single numbers. Source 17 gives work 2, 23 gives
  // mark 3 and 41 gives index 2; numbers in the gaps, such as 20, fall through to the empty label.
  if (s >= kAdenWcWork1 && s <= kAdenWcWork4) return AdenWorkLabel(s - kAdenWcWork1 + 1);
  if (s >= kAdenWcHorseMark1 && s <= kAdenWcHorseMark8)
    return SJ(u8"馬印") + std::to_string(s - 20) + ":" + MarkSymbolText(s - 20);
  if (s >= kAdenWcIndex1Rank && s <= kAdenWcIndex4Rank)
    return SJ(u8"外部指数") + ZenkakuDigits(s - 39) + SJ(u8"順位");
  return {};
}

// Returns -1 when refused or cancelled before the loop, and otherwise the number of runners
// stored, which may be 0.
int CopyToAdenWork(CardAnalysis& a, AdenWorkHost& host, int tag,
                   const std::vector<std::string>& columnLines) {
  // Tag 602 gives source 60 and work 3. The modulo drops higher digits, so 1602 would also give
  // source 60.
  const int s = tag / 10 % 100, k = tag % 10 + 1;
  if (a.RunnerCount() == 0 || k > 4) return kAdenWorkRefused;
  const std::string source = AdenWorkSourceLabel(s);
  // The label doubles as the check that the source number exists.
  if (source.empty()) return kAdenWorkRefused;
  if (s == kAdenWcCursorColumn && columnLines.empty()) return kAdenWorkRefused;
  const std::string label = AdenWorkLabel(k);
  if (s == kAdenWcMiningRank && !a.MiningLoaded) {
    host.Say(SJ(u8"マイニングが読み込まれていません"));
    return kAdenWorkRefused;
  }
  if (s >= kAdenWcIndex1Rank && s <= kAdenWcIndex4Rank &&
      a.ExtIndexTitle[static_cast<size_t>(s - kAdenWcIndex1Rank)].empty()) {
    host.Say(SJ(u8"外部指数") + ZenkakuDigits(s - 39) + SJ(u8"が読み込まれていません"));
    return kAdenWorkRefused;
  }
  // These sources belong to the race on the card, so they are refused on such cards, while horse,
  // jockey and trainer comments remain available.
  if ((s == kAdenWcYosoComment || s == kAdenWcKekkaComment || s == kAdenWcKolComment ||
       s == kAdenWcKolMemo || s == kAdenWcRaceComment || s == kAdenWcRaceMarks) &&
      SpecialOrVirtual(a)) {
    host.Say(SJ(u8"特別登録からの仮想出馬表では、") + source + SJ(u8" は読み込めません"));
    return kAdenWorkRefused;
  }
  if ((s == kAdenWcZenKekkaComment || s == kAdenWcZenKolComment || s == kAdenWcZenKolMemo ||
       s == kAdenWcZenRaceComment || s == kAdenWcZenRaceMarks || s == kAdenWcZenTrainer) &&
      !a.ZenLoaded) {
    host.Say(source + SJ(u8" を読み込むためには、事前に前走データを読み込んで下さい"));
    return kAdenWorkRefused;
  }
  // Parsed before any question, so the user is not asked to confirm a copy that has no usable
  // line.
  WcColumnPairs column = s == kAdenWcCursorColumn ? WcColumnValues(columnLines) : WcColumnPairs();
  if (s == kAdenWcCursorColumn && column.empty()) {
    host.Say(SJ(u8"ワークデータとして有効なデータが見つかりません."));
    return kAdenWorkRefused;
  }
  std::string typed;
  // For typed text the input box itself serves as the confirmation. A blank entry counts as
  // cancelling, so this source cannot be used to empty a field.
  if (s == kAdenWcInput) {
    if (!host.InputText("[" + label + SJ(u8"] 一括設定"),
                        SJ(u8"一括して設定する [") + source + SJ(u8"] の内容を指定して下さい"),
                        &typed) ||
        TrimBlanks(typed).empty()) {
      return kAdenWorkRefused;
    }
  } else if (!host.Confirm("[" + source + SJ(u8"] を [") + label + SJ(u8"] にコピーしますか？") +
                           "\r\n\r\n" +
                           SJ(u8"コピー先にデータがある場合の処理(上書・追加・スキップ等)"
                              u8"は次に指定します."))) {
    return kAdenWorkRefused;
  }
  const int mode = host.AskImportMode();
  if (mode == 0) return kAdenWorkRefused;
  // Worked out once for the whole run and keyed by runner index.
  const std::unordered_map<int, int> order =
      s == kAdenWcDisplayOrder ? AdenOrderInRace(a) : std::unordered_map<int, int>();
  int focus = 1, written = 0;
  int step = 0;
  for (int i : a.Rows) {
    host.Progress(++step, a.RowCount());
    const std::string value = SourceValue(a, s, i, typed, order, column);
    // A blank value never touches the destination, whatever mode was chosen.
    if (TrimBlanks(value).empty()) continue;
    TADen& d = a.Runners[static_cast<size_t>(i)];
    std::string& old = d.Work[static_cast<size_t>(k - 1)];
    std::string out;
    const AdenMerge m = MergeAdenText(
        host, mode, focus, [&] { return RunnerTitle(a, d, source); }, old, value, &out);
    // Stopping undoes nothing: runners already handled keep their new text and are in the returned
    // count.
    if (m == kAdenMergeStop) break;
    // The merge leaves out empty for identical texts. Without this line the assignment below would
    // erase the field. Such a runner is also counted as written.
    if (m == kAdenMergeSame) out = value;
    if (m == kAdenMergeSkip) continue;
    old = out;
    ++written;
  }
  return written;
}

AdenWorkTally CopyFromAdenWork(CardAnalysis& a, AdenWorkHost& host, int tag) {
  AdenWorkTally t;
  // Tag 101 gives store 10 and work 2. Unlike the copy into work, the quotient is not reduced by a
  // modulo.
  const int c = tag / 10, k = tag % 10 + 1;
  const std::string store = CommentStoreLabel(c);
  if (a.RunnerCount() == 0 || store.empty() || k > 4) return t;
  // Store 2 is exempt because it is written by horse code and needs no race key.
  if (c != 2 && SpecialOrVirtual(a)) {
    host.Say(SJ(u8"特別登録からの仮想出馬表では、") + store + SJ(u8" は設定できません"));
    return t;
  }
  if (!host.Confirm(
          "[" + AdenWorkLabel(k) + SJ(u8"] を [") + store + SJ(u8"] にコピーしますか？") +
          "\r\n\r\n" +
          SJ(u8"コピー先にコメントがある場合の処理(上書・追加・スキップ等)は次に指定します."))) {
    return t;
  }
  const int mode = host.AskImportMode();
  if (mode == 0) return t;
  std::set<std::string> races;
  int focus = 1;
  int step = 0;
  for (int i : a.Rows) {
    host.Progress(++step, a.RowCount());
    const TADen& d = a.Runners[static_cast<size_t>(i)];
    const std::string& text = d.Work[static_cast<size_t>(k - 1)];
    if (TrimBlanks(text).empty()) continue;
    // A race has one comment, so the first shown runner with a non-blank work text supplies it.
    // The blank test comes first, so that an empty runner does not use up its race. Later runners
    // of the race are left out of the total.
    if (c == 12 && !races.insert(AdenRaceKey(a, d)).second) continue;
    // Each runner counted here ends in exactly one of the six counters or is taken off again by a
    // stop, so the counters add up to the total.
    ++t.total;
    // Refused before the merge, so the user is not asked about a text that could not be stored.
    // Store 3 is missing here because WriteAdenComment has a way to keep it for runners with Waku
    // 0.
    if ((c == 4 || c == 10 || c == 11) && (d.Waku == 0 || a.CardSource != kAdenDayList)) {
      ++t.refused;
      continue;
    }
    const std::string old = a.GetCommentText(c, i);
    std::string out;
    const AdenMerge m = MergeAdenText(
        host, mode, focus, [&] { return RunnerTitle(a, d, store); }, old, text, &out);
    if (!TallyAdenMerge(t, m, [&] { return WriteAdenComment(a, d, c, out); })) break;
  }
  // Also reached after a stop, since runners before it may already have been written.
  NotifyCommentChanged("");
  host.Say(AdenTallyReport(t, store));
  return t;
}

AdenWorkTally CopyFromAdenWorkToUMark(CardAnalysis& a, AdenWorkHost& host, int tag) {
  AdenWorkTally t;
  // Tag 32 gives mark set 3 and work 3.
  const int m = tag / 10, k = tag % 10 + 1;
  if (a.RunnerCount() == 0 || m < 1 || m > 8 || k > 4) return t;
  const std::string markLabel = SJ(u8"馬印") + std::to_string(m) + " :" + MarkSymbolText(m);
  if (!host.Confirm(
          "[" + AdenWorkLabel(k) + SJ(u8"] を [") + markLabel + SJ(u8"] にコピーしますか？") +
          "\r\n\r\n" +
          SJ(u8"コピー先に馬印がある場合は上書きされます。また、空欄はコピーされません。"))) {
    return t;
  }
  int step = 0;
  for (int i : a.Rows) {
    host.Progress(++step, a.RowCount());
    TADen& d = a.Runners[static_cast<size_t>(i)];
    // Cut to two bytes, the room of one full-width character in code page 932, then trimmed.
    // Longer work text is therefore no error; its start is used.
    const std::string mark(TrimBlanks(FitBytes(d.Work[static_cast<size_t>(k - 1)], 2)));
    if (mark.empty()) continue;
    ++t.total;
    std::string& held = d.UmaMark[static_cast<size_t>(m - 1)];
    // The held mark is trimmed too, so padding does not make equal marks differ.
    if (TrimBlanks(held) == mark) {
      ++t.same;
      continue;
    }
    // added covers both a first mark and a replaced one, as there is no merge here to tell them
    // apart.
    if (WriteAdenUmaMark(a, d, mark, true, m)) {
      ++t.added;
    } else {
      ++t.refused;
    }
  }
  // Announced after the loop for the whole set, so that listeners are not called once per runner.
  AnnounceMarkChange("", m);
  NotifyCommentChanged("");
  host.Say(StrFormat(SJ(u8"　　設定　：%4d 件").c_str(), t.added) + "\r\n" +
           StrFormat(SJ(u8"　　同一　：%4d 件").c_str(), t.same) + "\r\n" +
           StrFormat(SJ(u8"　　不可　：%4d 件").c_str(), t.refused) + "\r\n\r\n" +
           SJ(u8"以上合計 ") + std::to_string(t.total) + SJ(u8" 件の [") + markLabel +
           SJ(u8"] を処理しました."));
  return t;
}

}  // namespace zelq
