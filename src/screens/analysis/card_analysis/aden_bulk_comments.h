#pragma once
// The card analysis's comments in bulk: one text written into, or one kind
// deleted from, every shown runner. Kinds (the menu items' tags): 0
// 予想コメント, 1 結果コメント, 2 レースコメント, 3 KOL関係者コメント, 4
// KOL次走へのメモ. Result and KOL comments are for drawn runners only;
// race comments are handled once per race. The stores are written quietly
// and one comment refresh follows.

#include <functional>
#include <string>

#include "screens/analysis/card_analysis/aden_work_copy.h"

namespace zelq {

enum AdenBulkKind : int {
  kAdenBulkForecast = 0,
  kAdenBulkResult = 1,
  kAdenBulkRace = 2,
  kAdenBulkKol = 3,
  kAdenBulkKolMemo = 4
};
// The kind's name; empty outside 0-4.
std::string AdenBulkCommentName(int kind);

// "同一コメントの一括設定(&C)": `edit` asks for the text (false: nothing
// to do) with the caption given; then the conflict mode, the writes and
// the report. The tally (nothing counted when it did not run).
AdenWorkTally SetAdenBulkComment(
    CardAnalysis& a, AdenWorkHost& host, int kind,
    const std::function<bool(std::string_view caption, std::string* text)>& edit);

// "コメントの一括削除": the runners' comments of `kind` deleted after the
// question; the deletes made, or -1 when declined.
int DeleteAdenBulkComment(CardAnalysis& a, AdenWorkHost& host, int kind);

}  // namespace zelq
