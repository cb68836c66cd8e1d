/*
 * Builds the mark menus of the rankings and carries out what is chosen in them. A menu entry's tag
 * packs palette index, set and scope into one number, which the bulk command takes apart again.
 * Grid rows follow the display order, so each write first finds the runner with RowAt and then its
 * row on the card with DerkCardRowOf before SetRunnerMark stores the mark. The bulk commands
 * written out here ask first, stop at the first failed write and announce the change once at the
 * end.
 */
#include "screens/analysis/card_rankings/other/derk_marks.h"

#include <algorithm>
#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/mark_colors.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_rankings/other/derk_ranking.h"
#include "screens/racecard/card/card_grid_clicks.h"
#include "screens/racecard/card/card_mark_commands.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// A menu column holds 16 entries; the 16th of each starts the next column.
bool StartsMenuColumn(int i) { return i % 16 == 15; }

bool DerkMarkConfirmed(const std::string& question) {
  return Vlm().messenger().Ask(question, Buttons::kYesNo) == Answer::kYes;
}

// True means the user has been told and the caller must stop; other kinds of card pass without a
// message.
bool RefusedOnVirtualCard(const RaceCard& card) {
  if (card.kind != kCardVirtual) return false;
  Vlm().messenger().Show(SJ(u8"この仮想出馬表からは実行できません"));
  return true;
}

// A normal card's mark record holds horse numbers 1 to 18 only.
bool BeyondMarkRecord(const RaceCard& card, const RankingRow& row) {
  // Both the horse number and the card row must fit, as either one beyond the limit rules the
  // runner out. Other kinds of card are not limited here.
  return card.kind == kCardNormal &&
         (row.runner->OUUmaban > kMarkableHorses || DerkCardRowOf(card, row) > kMarkableHorses);
}

// The number is whatever the caller counts by: the display position when marking by order, the
// palette index in the bulk command. The card's kind follows in brackets.
void SayMarkNotSet(const RaceCard& card, int set, int number) {
  Vlm().messenger().Show(SJ(u8"馬印を設定できませんでした [") + card.raceKey +
                         StrFormat("/Type:%1d/No:%1d(%1d)]", set, number, card.kind));
}

std::string SetName(int set) {
  return SJ(u8"馬印") + std::to_string(set) + " :" + MarkSymbolText(set);
}

}  // namespace

std::vector<DerkMarkMenuItem> BuildMarkPaletteMenu(int set, int scope) {
  std::vector<DerkMarkMenuItem> items;
  // The tag leaves two decimal digits for the index, so an entry 100 would read as index 0 of the
  // next set.
  const int count = std::min(UmaMarkCount(set), 100);
  // Entry 5 of set 2 in scope 3 gets tag 3205.
  for (int i = 0; i < count; ++i)
    items.push_back(
        {UmaMarkText(set, i), i + 100 * set + 1000 * scope, false, StartsMenuColumn(i)});
  items.push_back({"-", 0, true, false});
  // For set 2 and scope 3 this is -3201; division drops the remainder toward zero, so set and
  // scope still come out as 2 and 3, and the sign alone tells a typed mark from a palette entry.
  items.push_back({SJ(u8"[入力]"), -(100 * set) - 1000 * scope - 1, false, false});
  return items;
}

std::vector<DerkMarkMenuItem> FillUmaMarkMenu(std::string_view palette) {
  std::vector<DerkMarkMenuItem> items;
  for (size_t at = 0; at < palette.size(); at += 2) {
    const int i = static_cast<int>(at / 2);
    items.push_back({std::string(palette.substr(at, 2)), i, false, StartsMenuColumn(i)});
  }
  // The separator shares tag 0 with the first mark, so only its flag tells them apart.
  items.push_back({"-", 0, true, false});
  items.push_back({SJ(u8"クリア(&C)"), -2, false, false});
  items.push_back({SJ(u8"入力(&E)"), -1, false, false});
  return items;
}

std::string DerkMarkSetCaption(int set) {
  return SJ(u8"[馬印&") + std::to_string(set) + " : " + MarkSymbolText(set) + "]";
}

bool SetDerkRunnerMark(DerkRanking& m, int gridRow, int set, int tag) {
  RankingRow* row = m.RowAt(gridRow);
  RaceCard* card = m.card();
  if (row == nullptr || card == nullptr || set < 1 || set > 8) return false;
  if (card->kind == kCardVirtual) {
    Vlm().messenger().Show(SJ(u8"この仮想出馬表では馬印を打つことができません"));
    return false;
  }
  if (BeyondMarkRecord(*card, *row)) return false;
  // An empty text stores nothing and leaves the runner's mark as it was.
  const std::string mark = UmaMarkText(set, tag);
  if (mark.empty()) return false;
  return SetRunnerMark(*card, DerkCardRowOf(*card, *row), set, mark);
}

bool DeleteDerkMarkOfCell(DerkRanking& m, int item, int gridRow) {
  const int set = derk::MarkSetOfItem(item);
  RankingRow* row = m.RowAt(gridRow);
  RaceCard* card = m.card();
  // Items 193 to 200 show the previous run's marks, which stay as stored.
  if (set < 1 || item >= 193 || row == nullptr || card == nullptr || card->kind == kCardVirtual)
    return false;
  if (BeyondMarkRecord(*card, *row)) return false;
  return SetRunnerMark(*card, DerkCardRowOf(*card, *row), set, "  ");
}

bool ClearAllDerkMarks(DerkRanking& m, int tag) {
  RaceCard* card = m.card();
  if (card == nullptr || RefusedOnVirtualCard(*card)) return false;
  return ClearAllMarks(*card, tag);
}

bool mmSetUMarkOrderClick(DerkRanking& m, int set) {
  RaceCard* card = m.card();
  if (card == nullptr || set < 1 || set > 8 || RefusedOnVirtualCard(*card)) return false;
  const int count = static_cast<int>(m.rows().size());
  const std::string question = SJ(u8"現在の表示順を「01～") + IntToCode2(count) +
                               SJ(u8"」として、全馬の[") + SetName(set) +
                               SJ(u8"]を一括設定しますか？");
  if (!DerkMarkConfirmed(question)) return false;
  TVLM& v = Vlm();
  const int divisor = v.BeginProgress(count);
  bool all = true;
  for (int r = 1; r <= count; ++r) {
    const RankingRow* row = m.RowAt(r);
    // The position moves before the skip below, so runners passed over still count toward the
    // progress.
    v.SetProgressPosition((r + 1) / divisor);
    // A skipped runner keeps its old mark and its position is not handed on: with row 5 skipped,
    // row 6 still gets "06". Skips do not make the result false.
    if (row == nullptr || BeyondMarkRecord(*card, *row)) continue;
    // Only a stored mark reaches the row; a failed write ends the run.
    if (!SetRunnerMark(*card, DerkCardRowOf(*card, *row), set, IntToCode2(r), true)) {
      SayMarkNotSet(*card, set, r);
      all = false;
      break;
    }
  }
  // The loop is left with break, not return, so the progress is closed after a failed write too.
  v.EndProgress();
  // Announced even after a failure, because the marks stored before it stay.
  AnnounceMarkChange(std::string_view(card->raceKey).substr(0, 8), set);
  return all;
}

bool pmSetUMarksUpperSClick(DerkRanking& m, int tag, int cursorRow, int selTop, int selBottom) {
  RaceCard* card = m.card();
  if (card == nullptr) return false;
  // Tag 3205 gives set 2, index 5 and scope 3. The set is the hundreds digit, hence the remainder
  // by 10 that removes the scope.
  const int set = std::abs(tag / 100) % 10;
  const int index = tag < 0 ? -1 : tag % 100;
  const int scope = std::abs(tag / 1000);
  const int count = static_cast<int>(m.rows().size());
  // Scope 0 keeps this full range; the others narrow one or both ends.
  int first = 1, last = count;
  std::string label = SJ(u8"全");
  if (scope == 1) {
    first = cursorRow;
    label = SJ(u8"カーソル以下の");
  } else if (scope == 2) {
    last = cursorRow;
    label = SJ(u8"カーソル以上の");
  } else if (scope == 3 || scope == 4) {
    first = selTop;
    last = selBottom;
    label = SJ(u8"選択範囲の");
  }
  // A selection drawn upwards arrives reversed: 7 and 3 become rows 3 to 7, which are then held
  // within the list.
  if (first > last) std::swap(first, last);
  first = std::max(first, 1);
  last = std::min(last, count);
  std::string question = label + SJ(u8"馬の [ ") + SetName(set) + " ] ";
  std::string mark;
  if (scope == 4) {
    mark = "  ";
    question += SJ(u8"を一括して削除しますか？");
  } else {
    if (set < 1 || set > 8) return false;
    // Fetched once before the question, so the user confirms the same text that each row then
    // gets.
    mark = UmaMarkText(set, index);
    if (mark.empty()) return false;
    question += SJ(u8"に [ ") + mark + SJ(u8" ] を一括して設定しますか？");
  }
  // The set is tested again because the delete branch has not done so; a bad set ends here before
  // the question appears.
  if (set < 1 || set > 8 || !DerkMarkConfirmed(question)) return false;
  bool all = true;
  for (int r = first; r <= last; ++r) {
    const RankingRow* row = m.RowAt(r);
    if (row == nullptr || BeyondMarkRecord(*card, *row)) continue;
    // A virtual card never reaches the store: its first row counts as a failed write, which brings
    // the message and a false result.
    const bool stored = card->kind != kCardVirtual &&
                        SetRunnerMark(*card, DerkCardRowOf(*card, *row), set, mark, true);
    if (!stored) {
      SayMarkNotSet(*card, set, index);
      all = false;
      break;
    }
  }
  // Rows written before a failure keep their new mark, so the change is announced in that case as
  // well.
  AnnounceMarkChange(card->raceKey, set);
  return all;
}

}  // namespace zelq
