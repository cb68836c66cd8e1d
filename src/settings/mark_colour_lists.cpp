/*
 * Holds two settings lists of marks with their colours and runs the prompts that change them.
 * Loading cuts the working texts into cells and clears the selection; edits, additions and colour
 * changes then touch the lists alone, and storing joins the cells back into the working copies. A
 * list has to be loaded before it is stored, since storing overwrites the working text with
 * whatever the list holds.
 */
#include "settings/mark_colour_lists.h"

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/common_dialogs.h"
#include "foundation/sjis_literal.h"
#include "settings/setenv_work.h"

namespace zelq {

MarkColourLists::MarkColourLists(TVLM& v, SettingsWork& work) : v_(v), work_(work) {
  check_.coloured = true;
  race_.coloured = true;
}

void MarkColourLists::LoadCheckMarks() {
  check_.marks = SplitMarkCells(work_.Mark.CheckTypes, kCheckMarkWidth);
  check_.colours = work_.Mark.CheckTypeColors;
  check_.selected = -1;
}

void MarkColourLists::StoreCheckMarks() {
  work_.Mark.CheckTypes = JoinMarkCells(check_.marks, kCheckMarkWidth);
  work_.Mark.CheckTypeColors = check_.colours;
}

bool MarkColourLists::EditCheckMark() { return EditMark(check_, kCheckMarkWidth, SJ(u8"チェック馬印の変更")); }

void MarkColourLists::LoadRaceMarks() {
  race_.marks = SplitMarkCells(work_.Mark.RaceMarks, kRaceMarkWidth);
  race_.colours = work_.Mark.RaceMarkColors;
  race_.selected = -1;
}

void MarkColourLists::StoreRaceMarks() {
  work_.Mark.RaceMarks = JoinMarkCells(race_.marks, kRaceMarkWidth);
  work_.Mark.RaceMarkColors = race_.colours;
}

std::string MarkColourLists::RaceMarkCountText() const {
  return SJ(u8"(レース印リスト数 : ") + std::to_string(race_.count()) + SJ(u8"個)");
}

bool MarkColourLists::EditRaceMark() { return EditMark(race_, kRaceMarkWidth, SJ(u8"レース印の変更")); }

// Both pages edit through here, differing in list, width and title. A cancelled prompt, an
// unchanged text and a blank one all return false with the list untouched.
bool MarkColourLists::EditMark(MarkList& list, size_t width, std::string_view title) {
  if (!list.HasSelection()) {
    v_.messenger().Show(SJ(u8"最初に変更したい印を選択して下さい"));
    return false;
  }
  std::string text = list.Selected();
  if (!Dialogs().InputText(title, SJ(u8"印を編集して下さい"), &text) || text == list.Selected()) return false;
  std::string mark;
  if (!NormalizeMark(text, width, &mark)) return false;
  list.marks[list.selected] = mark;
  return true;
}

bool MarkColourLists::AddRaceMark() {
  std::string text;
  if (!Dialogs().InputText(SJ(u8"レース印の追加"),
                           SJ(u8"追加するレース印を入力して下さい(全角2字または半角4字まで)"), &text)) {
    return false;
  }
  std::string mark;
  if (!NormalizeMark(text, kRaceMarkWidth, &mark)) return false;
  // Background colour 1 until the user chooses one.
  race_.Insert(race_.count(), mark, '9');
  return true;
}

bool MarkColourLists::SetColour(MarkList& list, int code) {
  if (!list.HasSelection() || code < 0 || code >= kSetColorCount) return false;
  // The stored colour text can be shorter than the mark list, so it is filled with "0" first to
  // make the index valid: with three marks and colours "5", a click on row 2 gives "500" and then
  // replaces the last character.
  if (list.colours.size() < list.marks.size()) list.colours.resize(list.marks.size(), '0');
  list.colours[static_cast<size_t>(list.selected)] = IntToCodeChar(code);
  return true;
}

bool MarkColourLists::SameRaceColourForAll() {
  // Tested before the question, so the user is not asked about a list that has nothing to change.
  if (race_.count() < 2) return false;
  if (v_.messenger().Ask(SJ(u8" 全ての背景色を一番上の印と同一にしますか？ ")) != Answer::kYes) return false;
  return race_.SameColourForAll();
}

bool MarkColourLists::SameCheckColourForAll() {
  if (check_.count() < 2) return false;
  if (v_.messenger().Ask(SJ(u8" 全ての色を一番上の印と同一にしますか？ ")) != Answer::kYes) return false;
  return check_.SameColourForAll();
}

}  // namespace zelq
