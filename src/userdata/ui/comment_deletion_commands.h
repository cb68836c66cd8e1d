#pragma once
// The main menu's "コメント(&C)": the sub-menus "コメントの一括削除" and
// "旧仕様コメントの一括削除" (userdata/comment_deletion.h), "コメント一覧" (the
// jockey and trainer lists in their comment mode, the races of a kind's
// comments) and "コメント内を検索して一覧" (userdata/comment_scan.h), and
// "　レースコメントのあるレースを検索".

namespace zelq {

// Adds the commands to the program's command registry (once).
void AddCommentDeletionCommands();

}  // namespace zelq
