/*
 * Builds the mark menus and carries out their commands on a race card, using the ranking's rows to
 * find the runners. A bulk menu item packs mark index, set and direction into one integer, which
 * TimeRankMarkFromCursor takes apart again. The two bulk commands refuse a virtual card, ask the
 * user, walk the rows marking each runner once, and announce the change a single time at the end.
 * Because a runner may have several rows, both keep a list of positions already handled.
 */
#include "screens/analysis/card_rankings/time/time_rank_marks.h"

#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_rankings/time/time_rank.h"
#include "screens/racecard/card/card_grid_clicks.h"
#include "screens/racecard/card/card_mark_commands.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// Returns false so that a command can show its refusal and leave in one return statement.
bool TrMarkSay(const std::string& text) {
  Vlm().messenger().Show(text);
  return false;
}

bool TrMarkAsk(const std::string& question) {
  return Vlm().messenger().Ask(question, Buttons::kYesNo) == Answer::kYes;
}

const std::string& TrNotOnVirtualCard() {
  static const std::string text = SJ(u8"この仮想出馬表からは実行できません");
  return text;
}

// The smaller of the two counts, so a position from 1 up to it is within both the ranking and the
// card.
int TrRunnerCount(const TimeRank& rank, const RaceCard& card) {
  return std::min(rank.runnerCount(), static_cast<int>(card.runners.size()));
}

// Stores a bulk mark of runner position p quietly; a normal card's record
// holds horses 1 to 18 only, so one beyond is left as it is.
bool TrStoreBulkMark(RaceCard& card, int p, int set, const std::string& mark) {
  if (card.kind == kCardNormal && p > kMarkableHorses) return false;
  return SetRunnerMark(card, p, set, mark, true);
}

}  // namespace

std::vector<TimeRankMenuItem> FillMarkPopup(int set) {
  std::vector<TimeRankMenuItem> items;
  const int count = UmaMarkCount(set);
  // A new column begins at indexes 15, 31, 47 and so on: the first column holds 15 marks and the
  // following ones 16.
  for (int i = 0; i < count; ++i) items.push_back({UmaMarkText(set, i), i, i % 16 == 15, false});
  return items;
}

std::vector<TimeRankMenuItem> FillBulkMarkMenu(int set, int direction) {
  std::vector<TimeRankMenuItem> items;
  const int count = UmaMarkCount(set);
  // The index has just two decimal digits in the tag; index 100 would spill into the set digit, so
  // the menu stops at 99.
  for (int i = 0; i < 100 && i < count; ++i) {
    // Index 5 of set 3 downwards gives 5 + 300 + 1000 = 1305.
    items.push_back({UmaMarkText(set, i), i + set * 100 + direction * 1000, i % 16 == 15, false});
  }
  return items;
}

std::vector<TimeRankMenuItem> FillBulkMarkMenuWithInput(int set, int direction) {
  std::vector<TimeRankMenuItem> items = FillBulkMarkMenu(set, direction);
  // Tag 0 decodes to set 0, which TimeRankMarkFromCursor turns down.
  items.push_back({"-", 0, false, true});
  // The negative tag sets this item apart from the palette marks: set 3 downwards gives -300 -
  // 1000 - 1 = -1301. It decodes to index -1 with the same set and direction.
  items.push_back({SJ(u8"[入力]"), -(set * 100) - direction * 1000 - 1, false, false});
  return items;
}

std::string TimeRankSetCaption(int set) {
  return StrFormat(SJ(u8"[馬印&%1d : %2s]").c_str(), set, MarkSymbolText(set).c_str());
}

std::string TimeRankBulkCaption(int set, bool down) {
  return StrFormat((down ? SJ(u8"カーソル以下の [馬印%1d : %2s] を一括して設定する")
                         : SJ(u8"カーソル以上の [馬印%1d : %2s] を一括して設定する"))
                       .c_str(),
                   set, MarkSymbolText(set).c_str());
}

bool TimeRankMarkRunner(TimeRank& rank, RaceCard& card, int gridRow, int set, int tag) {
  // Grid rows count from 1 and rows() from 0, so grid row 0 and rows past the end are refused
  // before the lookup.
  if (gridRow < 1 || gridRow > static_cast<int>(rank.rows().size())) return false;
  const int p = TimeRank::RowPosition(rank.rows()[static_cast<size_t>(gridRow - 1)]);
  return ChooseRunnerMark(card, p, set, tag);
}

bool TimeRankMarkFromCursor(TimeRank& rank, RaceCard& card, int currentGridRow, int tag) {
  if (card.kind == kCardVirtual) return TrMarkSay(TrNotOnVirtualCard());
  // Reverses the packing of FillBulkMarkMenu: 1305 gives index 5, then 13, whose last digit is set
  // 3 and whose tens digit means downwards. Remainder and division keep the sign in C++, so -1301
  // gives index -1, and abs turns -13 into 13.
  const int index = tag % 100;
  const int a = std::abs(tag / 100);
  const int set = a % 10;
  const bool down = a / 10 != 0;
  if (set < 1 || set > 8) return false;
  const std::string mark = UmaMarkText(set, index);
  if (mark.empty()) return false;
  const std::string question = SJ(u8"現在のカーソル位置以") + (down ? SJ(u8"下") : SJ(u8"上")) +
                               SJ(u8"の馬にの[馬印") + std::to_string(set) + " :" +
                               MarkSymbolText(set) + SJ(u8"] に、") + SJ(u8"馬印[") + mark +
                               SJ(u8"] を一括設定しますか？");
  if (!TrMarkAsk(question)) return false;
  const int last = static_cast<int>(rank.rows().size());
  // The cursor row belongs to both directions: with the cursor on row 5 of 12, down covers 5 to 12
  // and up covers 1 to 5. With the cursor on row 0, down takes all rows and up takes none.
  const int from = down ? std::max(currentGridRow, 1) : 1;
  const int to = down ? last : std::min(currentGridRow, last);
  const int count = TrRunnerCount(rank, card);
  // Positions start at 1, hence the extra element; entry 0 stays unused.
  std::vector<bool> handled(static_cast<size_t>(count) + 1, false);
  for (int r = from; r <= to; ++r) {
    const int p = TimeRank::RowPosition(rank.rows()[static_cast<size_t>(r - 1)]);
    if (p < 1 || p > count || handled[static_cast<size_t>(p)]) continue;
    handled[static_cast<size_t>(p)] = true;
    // The result is ignored on purpose of the bulk run: a runner whose record can't take the mark
    // doesn't stop the others, and the command still returns true.
    TrStoreBulkMark(card, p, set, mark);
  }
  // The single stores above are quiet, so this one call reports the whole change after the last of
  // them.
  AnnounceMarkChange(card.raceKey, set);
  return true;
}

bool TimeRankMarkByOrder(TimeRank& rank, RaceCard& card, int set) {
  if (card.kind == kCardVirtual) return TrMarkSay(TrNotOnVirtualCard());
  if (set < 1 || set > 8) return false;
  const int count = TrRunnerCount(rank, card);
  const std::string question = SJ(u8"現在の表示順での順位を「01～") + IntToCode2(count) +
                               SJ(u8"(最大)」として、全馬の[馬印") + std::to_string(set) + " :" +
                               MarkSymbolText(set) + SJ(u8"]を一括設定しますか？");
  if (!TrMarkAsk(question)) return false;
  std::vector<bool> handled(static_cast<size_t>(count) + 1, false);
  // Counts runners, not rows, and a runner's first row decides its rank: rows of runners 7, 3, 7,
  // 5 give 7 "01", 3 "02" and 5 "03". Runners without a row keep the mark they had.
  int k = 1;
  for (const int row : rank.rows()) {
    const int p = TimeRank::RowPosition(row);
    if (p < 1 || p > count || handled[static_cast<size_t>(p)]) continue;
    handled[static_cast<size_t>(p)] = true;
    // The rank is the runner's place in the order, whether or not its
    // record could take the mark.
    TrStoreBulkMark(card, p, set, IntToCode2(k));
    ++k;
  }
  AnnounceMarkChange(card.raceKey, set);
  return true;
}

bool TimeRankClearMarks(RaceCard& card, int tag) {
  if (card.kind == kCardVirtual) return TrMarkSay(TrNotOnVirtualCard());
  return ClearAllMarks(card, tag);
}

}  // namespace zelq
