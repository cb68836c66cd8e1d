#pragma once
// The main menu's top menu "コメント(&C)": the sub-menu
// "ファイルからのコメント等の一括登録" with the comment and race-mark imports,
// the sub-menu "ワークデータを読み込む" and "　レースIDリストファイルで検索".

namespace zelq {

// Adds the commands to the program's command registry (once).
void AddCommentImportCommands();

}  // namespace zelq
