// Horse and race marks edited on the race list.
#include "screens/racelist/dlog_row_mark_edit.h"

#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/confirm_by_number.h"
#include "foundation/input_dialogs.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// Blank marks are as wide as the row slots (2 and 6) and not empty: in the methods below an empty
// mark means cancelled, a blank one means delete.
const std::string kBlankUmaMark = "  ";
const std::string kBlankRaceMark = "      ";

bool BlankMark(std::string_view mark) { return TrimBlanks(mark).empty(); }

// Sets and kinds count from 1, the arrays from 0. Nothing is checked here, so callers must have
// held `set` to 1..8 and `kind` to 1..3.
FixedText<2>& UmaSlot(OS_UD& row, int set) { return row.OSUmaMark[static_cast<size_t>(set - 1)]; }
FixedText<6>& RaceSlot(OS_UD& row, int kind) { return row.OSRaceMark[static_cast<size_t>(kind - 1)]; }

}  // namespace

std::string UmaMarkSetCaption(int set) {
  return "[" + SJ(u8"馬印") + ZenkakuDigits(set) + " : " + MarkSymbolText(set) + "]";
}

// Set 3, scope 1, index 5 gives 10305, and the typed item of the same set and scope gives -10301.
// mmSetAllUMarkSClick takes the tag apart again, so both must change together; the index has to
// stay below 100.
int SetAllUMarkTag(int set, int scope, int index) {
  const int base = 100 * set + 10000 * scope;
  return index < 0 ? -base - 1 : index + base;
}

bool RowMarkEdit::InScope(const OS_UD& row, int scope) const {
  return scope == 0 || (row.OSRowFlag & kRowFlagMarked) != 0;
}

bool RowMarkEdit::pmUMarkSClick(long index, int set, int tag) {
  if (index < 0 || static_cast<size_t>(index) >= rows_.size() || set < 1 || set > 8) return false;
  OS_UD& row = rows_[static_cast<size_t>(index)];
  // Switched on before the store is written and off only after the repaint, so the notice of this
  // write finds the window ignoring it.
  host_.SetOwnMarkChange(true);
  const std::string mark = UmaMarkText(set, tag);
  // A cancelled typed mark writes nothing.
  const bool stored = !mark.empty() && SetUmaMark(RunRunnerKey(row), mark, false, set);
  if (stored) UmaSlot(row, set) = mark;
  host_.RepaintRows();
  host_.SetOwnMarkChange(false);
  return stored;
}

bool RowMarkEdit::EditRowRaceMark(long index, int kind) {
  if (kind < 1 || kind > 3 || index < 0 || static_cast<size_t>(index) >= rows_.size()) return false;
  OS_UD& row = rows_[static_cast<size_t>(index)];
  host_.SetOwnMarkChange(true);
  // The chooser writes the store itself, so only the row's slot is filled here; an empty answer
  // leaves it as it was.
  const std::string mark = ChooseRaceMark(RunRaceKey(row), kind, true, true);
  if (!mark.empty()) RaceSlot(row, kind) = mark;
  host_.RepaintRows();
  host_.SetOwnMarkChange(false);
  return !mark.empty();
}

// Ends what each bulk command began with SetOwnMarkChange(true). The queue is served while own
// changes are still ignored; switching that off earlier would let the window react to its own
// notice.
void RowMarkEdit::Announce(int changed) {
  host_.RowsChanged(changed);
  AnnounceMarkChange("", changed);
  Vlm().ProcessMessages();
  host_.SetOwnMarkChange(false);
}

int RowMarkEdit::mmSetAllUMarkSClick(int tag) {
  // Undoes SetAllUMarkTag: -10301 becomes body 10300, hence set 3, scope 1 and index -1. The body
  // is 0 or more for either sign, so the scope needs only an upper limit.
  const int body = tag < 0 ? -(tag + 1) : tag;
  const int set = (body / 100) % 100, scope = body / 10000;
  const int index = tag < 0 ? -1 : body % 100;
  if (set < 1 || set > 8 || scope > 1 || rows_.empty()) return -1;
  const std::string mark = UmaMarkText(set, index);
  if (mark.empty()) return -1;
  if (!AskRowEdit(SJ(u8"全データの [馬印") + std::to_string(set) + " :" + MarkSymbolText(set) +
                  SJ(u8"] を一括して [") + mark + SJ(u8"] に変更しますか？"))) {
    return -1;
  }
  const std::string_view wanted = TrimBlanks(mark);
  int written = 0;
  host_.SetOwnMarkChange(true);
  WalkRowsBackward(host_, rows_.size(), [&](size_t i) {
    OS_UD& row = rows_[i];
    // Compared without blanks, so a row that differs only in padding is neither written nor
    // counted.
    if (!InScope(row, scope) || TrimBlanks(UmaSlot(row, set)) == wanted) return true;
    // A write the store refused leaves the slot as the file has it.
    if (SetUmaMark(RunRunnerKey(row), mark, true, set)) {
      UmaSlot(row, set) = mark;
      ++written;
    }
    return true;
  });
  Announce(set);
  return written;
}

int RowMarkEdit::mmDelAllUMark1Click(int set) {
  if (set < 1 || set > 8 || rows_.empty()) return -1;
  if (!AskRowEdit(SJ(u8"全データの [馬印") + std::to_string(set) + " :" + MarkSymbolText(set) +
                  SJ(u8"] を一括して削除しますか？"))) {
    return -1;
  }
  // 72 rows need only the Yes above; from 73 on the number must be typed too.
  if (rows_.size() > kUmaMarkDeleteQuietRows && !ConfirmByNumber(SJ(u8"馬印の一括削除"))) return -1;
  int written = 0;
  host_.SetOwnMarkChange(true);
  WalkRowsBackward(host_, rows_.size(), [&](size_t i) {
    FixedText<2>& slot = UmaSlot(rows_[i], set);
    // A blank slot is only brought to the standard two blanks, without a store write, and does not
    // count in the result.
    if (BlankMark(slot)) {
      slot = kBlankUmaMark;
    } else if (SetUmaMark(RunRunnerKey(rows_[i]), kBlankUmaMark, true, set)) {
      slot = kBlankUmaMark;
      ++written;
    }
    return true;
  });
  Announce(set);
  return written;
}

int RowMarkEdit::mmSetAllRMarkClick(int tag) {
  // Tag 12 is scope 1, kind 2. A negative tag leaves a kind of 0 or less and is refused below.
  const int scope = tag / 10, kind = tag % 10;
  if (kind < 1 || kind > 3 || scope < 0 || scope > 1 || rows_.empty()) return -1;
  std::string mark = SelectRaceMark(0, 0, nullptr);
  if (mark.empty()) return -1;
  // Padded with blanks or cut to exactly six bytes, so that substr(2) is always valid and the
  // comparison with the slot's text is exact.
  mark = (mark + kBlankRaceMark).substr(0, kBlankRaceMark.size());
  // The first two bytes alone make no mark: when the rest is blank, the whole mark becomes blank.
  if (BlankMark(mark.substr(2))) mark = kBlankRaceMark;
  if (!AskRowEdit((scope == 0 ? SJ(u8"全て") : SJ(u8"マークしたデータ")) + SJ(u8"の レース印") +
                  ZenkakuDigits(kind) + SJ(u8" を [") + mark.substr(2) + SJ(u8"] に変更しますか？"))) {
    return -1;
  }
  const int changed = 50 + kind;
  Vlm().ChangedMarkKind = changed;
  std::string lastRace;
  int written = 0;
  host_.SetOwnMarkChange(true);
  WalkRowsBackward(host_, rows_.size(), [&](size_t i) {
    OS_UD& row = rows_[i];
    if (!InScope(row, scope)) return true;
    const std::string race = RunRaceKey(row);
    FixedText<6>& slot = RaceSlot(row, kind);
    // The race was just written for an earlier row, so this row only takes the mark over: three
    // rows of one race in succession cost one write.
    if (race == lastRace) {
      // `lastRace` moves only after a successful write, so after a refusal the next row of the
      // same race tries again. Ctrl is read at each write, not once for the walk.
      slot = mark;
    } else if (slot.view() != mark && SetRaceMark(race, mark, kind, host_.CtrlHeld())) {
      slot = mark;
      lastRace = race;
      ++written;
    }
    return true;
  });
  Announce(changed);
  return written;
}

int RowMarkEdit::mmDelAllRMarkClick(int kind) {
  if (kind < 1 || kind > 3 || rows_.empty()) return -1;
  if (!AskRowEdit(SJ(u8"全データの レース印") + ZenkakuDigits(kind) + SJ(u8" を一括して削除しますか？"))) return -1;
  if (rows_.size() > kRaceMarkDeleteQuietRows && !ConfirmByNumber(SJ(u8"レース印の一括削除"))) return -1;
  const int changed = 50 + kind;
  Vlm().ChangedMarkKind = changed;
  std::string lastRace;
  bool lastDeleted = false;
  int written = 0;
  host_.SetOwnMarkChange(true);
  WalkRowsBackward(host_, rows_.size(), [&](size_t i) {
    OS_UD& row = rows_[i];
    FixedText<6>& slot = RaceSlot(row, kind);
    const std::string race = RunRaceKey(row);
    if (BlankMark(slot)) {
      slot = kBlankRaceMark;
    } else if (race == lastRace) {
      // The race's mark is gone only when its delete went through.
      if (lastDeleted) slot = kBlankRaceMark;
    } else {
      // Remembered before the outcome is known, unlike in mmSetAllRMarkClick: a refused delete is
      // not tried again for the race's following rows, which then keep their marks.
      lastRace = race;
      lastDeleted = SetRaceMark(race, kBlankRaceMark, kind, host_.CtrlHeld());
      if (lastDeleted) {
        slot = kBlankRaceMark;
        ++written;
      }
    }
    return true;
  });
  Announce(changed);
  return written;
}

}  // namespace zelq
