/*
 * Writes, deletes, copies and rereads 2-byte horse marks, and writes 6-byte race marks, over the
 * rows of a loaded card. The bulk operations refuse what does not apply, ask through the host,
 * then hold BulkMarking while they write. Horse marks go through WriteAdenUmaMark, which picks the
 * store and afterwards updates the runner's copy; ReloadAdenUmaMarks reads by the same choice of
 * store. Rows holds runner indexes, so a grid row is first turned into a Rows position and that
 * into an index of Runners.
 */
#include "screens/analysis/card_analysis/aden_umarks.h"

#include <algorithm>
#include <cctype>

#include "foundation/blank_text.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_work_copy.h"
#include "screens/analysis/card_analysis/aden_analysis.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// A bulk write needs the horse's own key: 8 characters, a digit first.
bool HasUmaKey(const TADen& d) {
  const std::string_view key = d.Uma.UXCode.view();
  return key.size() == 8 && std::isdigit(static_cast<unsigned char>(key.front())) != 0;
}

std::string UmSetLabel(int set) {
  return SJ(u8"馬印") + std::to_string(set) + " :" + MarkSymbolText(set);
}

// True means the user has already been told, so callers return -1 at once without a further
// message.
bool UmRefusedVirtual(const CardAnalysis& a, AdenWorkHost& host) {
  if (a.CardSource != kAdenVirtualCard) return false;
  host.Say(SJ(u8"仮想出馬表では馬印を打つことができません"));
  return true;
}

// Sets the bulk flag for the life of a run, so that the run's own
// announcement does not make the screen read back what it wrote.
class UmBulkRun {
 public:
  // The destructor sets the flag to false instead of restoring its earlier value, so runs must not
  // be nested: an inner one would end the protection of the outer one.
  explicit UmBulkRun(CardAnalysis& a) : a_(a) { a_.BulkMarking = true; }
  ~UmBulkRun() { a_.BulkMarking = false; }
  UmBulkRun(const UmBulkRun&) = delete;
  UmBulkRun& operator=(const UmBulkRun&) = delete;

 private:
  CardAnalysis& a_;
};

// Writes `mark` into set `set` of the runners at `positions` of `Rows` that
// have a horse key and differ; one announcement of every race follows.
int UmWriteRange(CardAnalysis& a, AdenWorkHost& host, int set, const std::string& mark,
                 const std::vector<int>& positions) {
  // Declared first so that it is destroyed last: the flag is still set during the announcement
  // below, and a ReloadAdenUmaMarks called from within it returns false.
  UmBulkRun run(a);
  int written = 0;
  int step = 0;
  for (int p : positions) {
    // Counted before the row is judged, so skipped rows also move the progress on and it ends at
    // the full total.
    host.Progress(++step, static_cast<int>(positions.size()));
    if (p < 0 || p >= a.RowCount()) continue;
    TADen& d = a.Runners[static_cast<size_t>(a.Rows[static_cast<size_t>(p)])];
    // The copy in UmaMark is compared byte for byte, so `mark` must already be in the 2-byte form
    // of UmFit; an unpadded one would never match and would be written again.
    if (!HasUmaKey(d) || d.UmaMark[static_cast<size_t>(set - 1)] == mark) continue;
    if (WriteAdenUmaMark(a, d, mark, true, set)) ++written;
  }
  // Sent even when nothing was written. The empty race key stands for all races.
  AnnounceMarkChange("", set);
  return written;
}

std::vector<int> UmAllPositions(const CardAnalysis& a) {
  std::vector<int> all(static_cast<size_t>(a.RowCount()));
  for (size_t p = 0; p < all.size(); ++p) all[p] = static_cast<int>(p);
  return all;
}

// What a copy source is called in its question.
std::string UmSourceQuestionText(int source) {
  switch (source) {
    case kAdenUmSrcCheckHorseMark:
      return SJ(u8"チェック馬マーク");
    case kAdenUmSrcCheckHorseComment:
      return SJ(u8"チェック馬コメントの先頭全角1字/半角2字");
    case kAdenUmSrcHorseComment:
      return SJ(u8"馬コメントの先頭全角1字/半角2字");
    case kAdenUmSrcIndex1Rank:
    case kAdenUmSrcIndex2Rank:
    case kAdenUmSrcIndex3Rank:
    case kAdenUmSrcIndex4Rank:
      // The second to fourth index sources do not follow the first directly, as 4 is the display
      // order. Source 3 is therefore handled apart and gives 1, while 5 - 3 gives 2 and 7 - 3
      // gives 4.
      return SJ(u8"外部指数") +
             ZenkakuDigits(source == kAdenUmSrcIndex1Rank ? 1 : source - kAdenUmSrcIndex1Rank) +
             SJ(u8"の順位「01～18」");
    case kAdenUmSrcDisplayOrder:
      return SJ(u8"各レースごとの表示順「01～18」");
    case kAdenUmSrcMiningRank:
      return SJ(u8"マイニングの順位「01～18」");
    case kAdenUmSrcTaisenMiningRank:
      return SJ(u8"対戦型マイニングの順位「01～18」");
    default:
      return {};
  }
}

// A mark as stored: cut to 2 bytes without half a character, padded with blanks.
std::string UmFit(std::string_view mark) {
  std::string out = FitBytes(mark, 2);
  out.resize(2, ' ');
  return out;
}

// Rank 7 becomes "07". A rank outside 1 to 99 gives an empty text, which UmFit then turns into two
// blanks.
std::string UmRank(int rank) {
  return rank >= 1 && rank <= 99 ? StrFormat("%2.2d", rank) : std::string();
}

}  // namespace

std::string AdenRunnerKeyOf(const CardAnalysis& a, const TADen& d) {
  return AdenRaceKey(a, d) + StrFormat("%2.2d", d.Umaban);
}

bool WriteAdenUmaMark(CardAnalysis& a, TADen& d, std::string_view mark, bool quiet, int set) {
  if (set < 1 || set > 8) return false;
  const std::string raceKey = AdenRaceKey(a, d);
  bool stored = false;
  // A bracket number decides first, whatever the card source; the source matters only for undrawn
  // runners. `quiet` is passed on for drawn runners alone. ReloadAdenUmaMarks repeats this choice,
  // so a change here must be made there too, or marks would be read from another store than they
  // were written to.
  if (d.Waku != 0) {
    stored = SetUmaMark(AdenRunnerKeyOf(a, d), mark, quiet, set);
  } else if (a.CardSource == kAdenSpecialRegs) {
    const std::string entry = BuildUmaMarkEntry(raceKey, d.Uma.UXCode.view(), d.ClassCode,
                                                d.WeightType, d.Course, d.Distance);
    // An empty entry means none could be built; it is not handed on, and the write counts as
    // failed.
    stored = !entry.empty() && SetTkUmaMark(entry, mark, set);
  } else {
    stored = SetVdumUmaMark(raceKey, d.Uma.UXCode.view(), mark, set);
  }
  if (stored) d.UmaMark[static_cast<size_t>(set - 1)] = UmFit(mark);
  return stored;
}

std::unordered_map<int, int> AdenOrderInRace(const CardAnalysis& a) {
  std::unordered_map<int, int> order;
  std::unordered_map<std::string, int> seen;
  for (int row = 1; row <= a.RowCount(); ++row) {
    const int i = a.RowToRunner(row);
    if (i < 0) continue;
    // A race's counter starts at 0 and is raised before use. Shown rows of races A, B, A therefore
    // get the orders 1, 1, 2, even when the rows of a race are not next to each other.
    order[i] = ++seen[AdenRaceKey(a, a.Runners[static_cast<size_t>(i)])];
  }
  return order;
}

std::vector<int> AdenSelectedPositions(const CardAnalysis& a, int top, int bottom) {
  std::vector<int> out;
  // The ends may come in either order and are then cut to the grid; a range wholly outside it
  // gives an empty list.
  if (top > bottom) std::swap(top, bottom);
  top = std::max(top, 1);
  bottom = std::min(bottom, a.RowCount());
  for (int row = top; row <= bottom; ++row)
    out.push_back(a.SortAscending ? row - 1 : a.RowCount() - row);
  // In descending display the rows run backwards through Rows. With 10 rows, grid rows 2 to 4 give
  // 8, 7, 6, which is turned round to 6, 7, 8.
  if (!a.SortAscending) std::reverse(out.begin(), out.end());
  return out;
}

int SetAdenUmaMarks(CardAnalysis& a, AdenWorkHost& host, int set, std::string_view mark,
                    bool selected, const std::vector<int>& positions) {
  // A result of -1 means that nothing was attempted, while 0 means the run took place and no mark
  // needed writing or could be stored. An empty mark is refused here because removing marks has
  // its own operation.
  if (UmRefusedVirtual(a, host) || a.RunnerCount() == 0 || set < 1 || set > 8 || mark.empty())
    return -1;
  // The question shows the mark as it was given, but comparison and storage use the fitted 2
  // bytes.
  const std::string fitted = UmFit(mark);
  if (!host.Confirm(" " + (selected ? SJ(u8"選択") : SJ(u8"抽出")) + SJ(u8"馬の [") +
                    UmSetLabel(set) + SJ(u8"] に一括して [ ") + std::string(mark) +
                    SJ(u8" ] を設定します  "))) {
    return -1;
  }
  return UmWriteRange(a, host, set, fitted, selected ? positions : UmAllPositions(a));
}

int DeleteAdenUmaMarks(CardAnalysis& a, AdenWorkHost& host, int set, bool selected,
                       const std::vector<int>& positions) {
  if (UmRefusedVirtual(a, host) || a.RunnerCount() == 0 || set < 1 || set > 8) return -1;
  if (!host.Confirm(" " + (selected ? SJ(u8"選択") : SJ(u8"抽出")) + SJ(u8"馬の [") +
                    UmSetLabel(set) + SJ(u8"] を一括して削除します  "))) {
    return -1;
  }
  // Deleting is writing two blanks, so a runner whose mark is already blank is skipped and not
  // counted.
  return UmWriteRange(a, host, set, "  ", selected ? positions : UmAllPositions(a));
}

std::string AdenUMarkSourceCaption(int source) {
  switch (source) {
    case kAdenUmSrcCheckHorseMark:
      return SJ(u8"チェック馬のマークをコピーする");
    case kAdenUmSrcCheckHorseComment:
      return SJ(u8"チェック馬コメントの全角1字/半角2字");
    case kAdenUmSrcHorseComment:
      return SJ(u8"馬コメントの全角1字/半角2字");
    case kAdenUmSrcIndex1Rank:
    case kAdenUmSrcIndex2Rank:
    case kAdenUmSrcIndex3Rank:
    case kAdenUmSrcIndex4Rank:
      return SJ(u8"外部指数") +
             ZenkakuDigits(source == kAdenUmSrcIndex1Rank ? 1 : source - kAdenUmSrcIndex1Rank) +
             SJ(u8"順位「01～18」");
    case kAdenUmSrcDisplayOrder:
      return SJ(u8"各レースごとの表示順「01～18」");
    case kAdenUmSrcMiningRank:
      return SJ(u8"マイニング順位「01～18」");
    case kAdenUmSrcTaisenMiningRank:
      return SJ(u8"対戦型マイニング順位「01～18」");
    default:
      return {};
  }
}

int CopyToAdenUMark(CardAnalysis& a, AdenWorkHost& host, int tag) {
  // Tag 52 is source 5 into set 2. The last digit can also be 0 or 9, which the next check
  // refuses.
  const int source = tag / 10, set = tag % 10;
  if (UmRefusedVirtual(a, host) || a.RunnerCount() == 0 || set < 1 || set > 8) return -1;
  const std::string named = UmSourceQuestionText(source);
  // An empty question text doubles as the test for an unknown source, so a new source must get a
  // text in UmSourceQuestionText before it can be copied.
  if (named.empty()) return -1;
  // The index of a rank source: 3 -> 1, 5 -> 2, 6 -> 3, 7 -> 4.
  const int slot = source == kAdenUmSrcIndex1Rank ? 0 : source - kAdenUmSrcIndex2Rank + 1;
  const bool index = source == kAdenUmSrcIndex1Rank ||
                     (source >= kAdenUmSrcIndex2Rank && source <= kAdenUmSrcIndex4Rank);
  // `index` has to be tested first: for other sources `slot` is no valid position, for instance 0
  // - 5 + 1 = -4 for source 0.
  if (index && a.ExtIndexCount[static_cast<size_t>(slot)] <= 0) {
    host.Say(SJ(u8"外部指数") + ZenkakuDigits(slot + 1) + SJ(u8"が読み込まれていません"));
    return -1;
  }
  if (source == kAdenUmSrcMiningRank && !a.MiningLoaded) {
    host.Say(SJ(u8"マイニングが読み込まれていません"));
    return -1;
  }
  if (source == kAdenUmSrcTaisenMiningRank && !a.TaisenLoaded) {
    host.Say(SJ(u8"対戦型マイニングが読み込まれていません"));
    return -1;
  }
  if (!host.Confirm(SJ(u8" 抽出馬の") + named + SJ(u8"を一括して [") + UmSetLabel(set) +
                    SJ(u8"] に設定しますか？ "))) {
    return -1;
  }
  // Worked out once before the loop, and only for the source that needs it; the other sources get
  // an empty map.
  const std::unordered_map<int, int> order =
      source == kAdenUmSrcDisplayOrder ? AdenOrderInRace(a) : std::unordered_map<int, int>();
  UmBulkRun run(a);
  int written = 0;
  int step = 0;
  for (int i : a.Rows) {
    host.Progress(++step, a.RowCount());
    TADen& d = a.Runners[static_cast<size_t>(i)];
    std::string value;
    if (source <= 1) {
      const int type = CheckHorses().CheckHorseType(d.Uma.UXCode.view());
      // Horses that are not on the check list keep their old mark. A check horse with an empty
      // comment, by contrast, has its mark blanked below.
      if (type < 0) continue;  // only the check horses
      value = source == kAdenUmSrcCheckHorseMark ? CheckHorseList::CheckHorseTypeName(type)
                                                 : a.GetCommentText(1, i);
    } else if (source == kAdenUmSrcHorseComment) {
      value = a.GetCommentText(2, i);
    } else if (index) {
      const size_t n = static_cast<size_t>(slot);
      // An index value under this limit leaves `value` empty, so the runner's mark is blanked
      // rather than given a rank.
      if (d.ExtIndex[n] >= -999995) value = UmRank(d.ExtIndexRank[n]);
    } else if (source == kAdenUmSrcDisplayOrder) {
      const auto it = order.find(i);
      if (it != order.end()) value = StrFormat("%2.2d", it->second);
    } else if (source == kAdenUmSrcMiningRank) {
      if (d.MiningTime > 0) value = UmRank(d.MiningRank);
    } else if (d.TaisenScore > 0) {
      value = UmRank(d.TaisenRank);
    }
    // A runner without a value is written blank: its old mark goes.
    const std::string mark = UmFit(value);
    if (mark == d.UmaMark[static_cast<size_t>(set - 1)]) continue;
    // Unlike UmWriteRange, this passes `quiet` as false and sends no closing announcement of its
    // own.
    if (WriteAdenUmaMark(a, d, mark, false, set)) ++written;
  }
  return written;
}

int SetAdenRaceMarks(CardAnalysis& a, AdenWorkHost& host, int tag, std::string mark) {
  if (a.CardSource == kAdenSpecialRegs || a.CardSource == kAdenVirtualCard) {
    host.Say(SJ(u8"特別登録からの仮想出馬表ではレース印を打つことができません"));
    return -1;
  }
  // Tag 12 means kind 2 in empty places only; tag 2 means kind 2 written over whatever is there.
  const int kind = tag % 10;
  const bool emptyOnly = tag / 10 % 10 == 1;
  if (a.RunnerCount() == 0 || kind < 1 || kind > 3 || mark.size() != 6) return -1;
  // Bytes 3 to 6 are the part shown in the question. When they are blank the first two bytes are
  // blanked as well, so that an empty mark carries nothing along.
  if (mark.substr(2) == "    ") mark = "      ";
  if (!host.Confirm(SJ(u8" 抽出馬のレースに一括して、") +
                    (emptyOnly ? SJ(u8"空欄個所のみ") : SJ(u8"全て上書きで")) + SJ(u8" レース印") +
                    ZenkakuDigits(kind) + SJ(u8" に [ ") + mark.substr(2) +
                    SJ(u8" ] を設定します  "))) {
    return -1;
  }
  UmBulkRun run(a);
  int written = 0;
  {
    // The inner block ends the life of `files` before the race marks are reloaded and announced;
    // keep that order.
    RaceMarkFiles files;
    std::string previous;
    for (int i : a.Rows) {
      const std::string race = AdenRaceKey(a, a.Runners[static_cast<size_t>(i)]);
      // Only neighbouring rows of one race are merged, so the result counts writes, not different
      // races.
      if (race == previous) continue;
      previous = race;
      if (emptyOnly) {
        // A held mark counts as empty when it has no bytes after the second or only blanks there,
        // whatever its first two bytes are.
        const std::string held = GetRaceMark(race, kind);
        if (held.size() > 2 && !TrimBlanks(std::string_view(held).substr(2)).empty()) continue;
      }
      if (SetRaceMark(race, mark, kind, false)) ++written;
    }
  }
  a.ReloadRaceMarks();
  // Kinds 1 to 3 are announced as 51 to 53, which keeps them apart from the horse mark sets 1 to
  // 8; ReloadAdenUmaMarks turns such numbers away.
  AnnounceMarkChange("", kind + 50);
  return written;
}

bool ReloadAdenUmaMarks(CardAnalysis& a, std::string_view raceKey, int kind) {
  if (a.CardSource == kAdenVirtualCard || a.RunnerCount() == 0 || a.BulkMarking) return false;
  if (kind < 1 || kind > 8) return false;
  // Goes over all runners, not just the shown rows, so that marks are also current for rows that a
  // filter hides at the moment. The result is true once the checks above are passed, even if no
  // runner belongs to `raceKey`.
  for (TADen& d : a.Runners) {
    const std::string race = AdenRaceKey(a, d);
    if (!raceKey.empty() && race != raceKey) continue;
    std::string mark;
    if (d.Waku != 0) {
      mark = GetUmaMark(AdenRunnerKeyOf(a, d), kind);
    } else if (a.CardSource == kAdenSpecialRegs) {
      mark = GetTkUmaMark(race, d.Uma.UXCode.view(), kind);
    } else {
      mark = GetVdumUmaMark(race, d.Uma.UXCode.view(), kind);
    }
    d.UmaMark[static_cast<size_t>(kind - 1)] = UmFit(mark);
  }
  return true;
}

}  // namespace zelq
