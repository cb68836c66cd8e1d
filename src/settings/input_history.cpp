/*
 * Lets the user delete entries from the input histories, working directly on the running lists.
 * Choose copies one history into lines_, and both deletions then change that copy and the history
 * together so the display and the stored list stay equal. Without a valid choice the lines are
 * empty and deletions do nothing.
 */
#include "settings/input_history.h"

#include "foundation/sjis_literal.h"

namespace zelq {

// The position in this table is the item number given to Choose, so moving a row changes which
// history gets deleted from.
const std::array<InputHistoryItem, kInputHistoryCount>& InputHistoryItems() {
  static const std::array<InputHistoryItem, kInputHistoryCount> items = {{
      {u8"フォルダ名", &ShellLists::DirHistory},
      {u8"入力ファイル", &ShellLists::InputFileHistory},
      {u8"出力ファイル", &ShellLists::OutputFileNameHistory},
      {u8"出力ファイルリスト", &ShellLists::OutputFileHistory},
      {u8"馬名", &ShellLists::BameiHistory},
      {u8"種牡馬名", &ShellLists::KettoFHistory},
      {u8"母馬名", &ShellLists::KettoMHistory},
      {u8"調教師名", &ShellLists::ChokNameHistory},
      {u8"騎手名", &ShellLists::KisiNameHistory},
      {u8"馬主名", &ShellLists::UmanusHistory},
      {u8"生産者名", &ShellLists::SeisanHistory},
      {u8"レース名", &ShellLists::RaceNameHistory},
      {u8"チェック馬ファイル", &ShellLists::CuFileHistory},
      {u8"チェック種牡馬ファイル", &ShellLists::CkFileHistory},
      {u8"検索用文字列", &ShellLists::FindTextHistory},
      {u8"置換用文字列", &ShellLists::ReplaceTextHistory},
      {u8"ヘルプ検索ワード", &ShellLists::HelpWordHistory},
      {u8"ヘルプ検索文章", &ShellLists::HelpSentenceHistory},
  }};
  return items;
}

// Gives null for a choice outside the table, including the initial -1; otherwise the pointer leads
// into the running lists.
SideList* InputHistoryEditor::chosenList() {
  if (chosen_ < 0 || chosen_ >= kInputHistoryCount) return nullptr;
  ShellLists& lists = v_;
  return &(lists.*InputHistoryItems()[chosen_].list);
}

void InputHistoryEditor::Choose(int item) {
  chosen_ = item;
  SideList* list = chosenList();
  lines_ = list != nullptr ? list->items : std::vector<std::string>{};
}

int InputHistoryEditor::DeleteLine(int selected) {
  SideList* list = chosenList();
  if (list == nullptr || selected < 0 || selected >= static_cast<int>(lines_.size())) return -1;
  lines_.erase(lines_.begin() + selected);
  // The history takes over the whole copy, so lines_ must still match it when a line is deleted.
  list->items = lines_;
  return selected < static_cast<int>(lines_.size()) ? selected : -1;
}

bool InputHistoryEditor::DeleteAll() {
  SideList* list = chosenList();
  // With nothing shown the question is not asked at all.
  if (list == nullptr || lines_.empty()) return false;
  if (v_.messenger().Ask(SJ(u8" 現在表示されている履歴を全て削除しますか？ "), Buttons::kYesNo) !=
      Answer::kYes)
    return false;
  lines_.clear();
  list->items.clear();
  return true;
}

}  // namespace zelq
