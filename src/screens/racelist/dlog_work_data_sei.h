#pragma once
// Race, runner and vote data into the race list's work data
// (mmReadWorkSeiDataClick, mmReadWorkHyosuClick): one value per row of the
// aggregation range, from the row's own run into work data 1 (and 2), or
// from its previous run into the previous-run work data. Values of a race
// are worked out once for a block of its rows.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_work_data.h"
#include "store/os_ud.h"

namespace zelq {

// The items of "ワークデータ １ に特定データを読み込む".
enum WorkSeiItem {
  kSeiLaps = 0,         // レースのラップタイム
  kSeiPassing,          // レース通過タイム
  kSeiClosing,          // レース上りタイム
  kSeiLast5F,           // レース上り5Fラップタイム
  kSeiCorner1,          // １角コーナー位置 (to kSeiCorner1 + 3)
  kSeiCorner34 = kSeiCorner1 + 4,  // ３,４角コーナー位置(ワーク1,2)
  kSeiFullName,         // フルレース名
  kSeiNameRaw,          // フルレース名(無加工)
  kSeiNameEdition,      // フルレース名(無加工+重賞回)
  kSeiSubtitle,         // レース名の副題のみ
  kSeiOtherName,        // レース名のその他の部分(通称等)
  kSeiNameAll,          // フルレース名＋副題＋その他
  kSeiEnglishName,      // レース名(英字)
  kSeiMeetingArea,      // 場所区分(東主場・西主場・裏開催)
  kSeiPlacedHorse,      // １(2)着馬名(確定着順による)
  kSeiJockeyBefore,     // 騎手変更・変更前騎手名
  kSeiDamDam,           // 母の母名
  kSeiDamDamSire,       // 母の母の父名とチェックタイプ(ワーク1,2)
  kSeiSireDamSire,      // 父の母の父名とチェックタイプ(ワーク1,2)
  kSeiNameMeaning,      // 馬名の意味由来
  kSeiKoukyu,           // 降級戦かどうか
  kSeiJogai,            // レース抽選除外馬頭数(-1:データ無)
  kSeiCourseData,       // コースデータ
  kSeiNextId18,         // 次走レースID(新仕様18桁)
  kSeiNextId16,         // 次走レースID(馬番無し/新仕様16桁)
  kSeiDayMemo,          // 本日メモ(最大全角1000字)
  kSeiItemCount
};

struct WorkSeiItemInfo {
  const char8_t* caption;
  const char8_t* prevCaption;  // nullptr: no previous-run item
  bool perRace;                // one value for a block of rows of a race
  bool perDate;                // one value for a block of rows of a day
  bool pair;                   // writes work data 1 and 2
};
const WorkSeiItemInfo& SeiItemInfo(int item);

// The items of "単複票数等".
enum WorkVoteItem {
  kVoteWin = 0,      // 単勝票数
  kVotePlace,        // 複勝票数
  kVoteWinPlace,     // 単複票数(ワーク1,2)
  kVoteWinTotal,     // 単勝票数+総単勝票数(ワーク1,2)
  kVotePlaceTotal,   // 複勝票数+総複勝票数(ワーク1,2)
  kVoteRatio,        // 単複票数比率
  kVoteAllTotal,     // レース全票数合計(総売上票数)
  kVoteItemCount
};
const char8_t* VoteItemCaption(int item);
bool VoteItemPair(int item);

// The settings the values read.
struct WorkSeiOptions {
  bool lapAdjust = false;      // the lap-display option
  bool areaByPlan = false;     // "事前の日程に準拠した区分"
};

// The value (and the second value of a pair item) of `item` for `run`.
struct WorkSeiValue {
  std::string first, second;
};
WorkSeiValue SeiItemValue(int item, OS_UD& run, const WorkSeiOptions& o);

// The corner order with the letters A-I (horse numbers 10-18) written as
// numbers again, the first occurrence of each letter.
std::string CornerOrderText(std::string_view text);
// The day memo as one line: at most 2000 bytes (never half a double-byte
// character), trimmed, line breaks "//", backspaces blanks.
std::string DayMemoLine(std::string_view memo);

// What a walk did: rows handled and whether the stop ended it.
struct WorkWalk {
  int handled = 0;
  bool stopped = false;
};
// `poll` (grid position from 1, rows, handled) is asked for each row; true
// stops the walk.
using WorkPoll = std::function<bool(int, int, int)>;

// mmReadWorkSeiDataClick over the list indexes `rows` (the range in display
// order): `prev` reads each row's previous-run entry into lists 2 (and 3).
// Pair items clear both lists first.
WorkWalk LoadSeiData(const WorkDataRows& w, const std::vector<size_t>& rows, int item, bool prev,
                     const WorkSeiOptions& o, const WorkPoll& poll = {});

// mmReadWorkHyosuClick: the vote item of each row's race read from the
// stored vote counts. Pair items clear both lists first.
WorkWalk LoadVoteData(const WorkDataRows& w, const std::vector<size_t>& rows, int item, bool prev,
                      const WorkPoll& poll = {});
// The value of a vote item for horse `horse` of the record; empty when there
// is none.
struct HyosuRecord;
WorkSeiValue VoteItemValue(int item, const HyosuRecord& rec, int horse);

}  // namespace zelq
