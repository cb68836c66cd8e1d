#pragma once
// The main menu's "コメント(&C)" > "旧仕様コメントの一括変換コピー": the
// old-format comments copied into the comment stores by kind (all years),
// by meeting, by file and by a range of years; and the start-up offers of
// that copy, run once the main window shows.

class QWidget;

namespace zelq {

// Adds the commands to the program's command registry (once).
void AddOldCommentCommands();

// The start-up offers (horse, race, forecast, result, stakeholder, memo),
// the long copies under the wait window over `owner`.
void RunOldCommentOffers(QWidget* owner);

}  // namespace zelq
