#pragma once
// The race card's memo and external files: the race's file, the diary of the
// race day, the course and racecourse memos, and the files of the cursor
// runner's horse, people and pedigree (the pop-up "pmOutLink" of "外ﾌｧｲﾙ").

#include <string>
#include <vector>

#include "screens/racecard/card/card_race_card.h"

namespace zelq {

// One runner item of pmOutLink: its Tag (the external-file kind), its
// caption start (code page 932; the window appends " のメモファイルを開く")
// and the name the file is looked up by.
struct OutLinkItem {
  int tag = 0;
  std::string caption, key;
};
// The eight runner items for runner `row` (1 to the runner count); empty
// when there is no such runner.
std::vector<OutLinkItem> OutLinkRunnerItems(const RaceCard& card, int row);
// Opens the runner item's file for the cursor runner (mode 1); false when
// the key is empty or there is no cursor runner.
bool OpenRunnerMemo(RaceCard& card, const OutLinkItem& item);

// The race file's names: year + "年" + the meeting heading + race number +
// "Ｒ", and "R" + the race key.
std::string RaceFileName(const RaceCard& card);
// "この出馬表(成績)のメモファイルを開く" (mode 1) and "…外部ファイルを開く" (mode 0).
bool OpenRaceFile(RaceCard& card, int mode);
// Whether the race's external file exists (the external-file item is
// enabled only then).
bool RaceExternalFileExists(const RaceCard& card);

// The old-style course memo names ("旧仕様のコースメモを使う"): place name,
// surface letter and distance in hundreds (東京芝16), and "C" + racecourse +
// the first digit of the course flags + distance.
struct OldCourseMemoNames {
  std::string name, second;
};
OldCourseMemoNames OldCourseMemo(const RaceCard& card);
// "コースメモを開く": with the old style the external-file window of the
// names; otherwise the course memo file's name, which the window opens as a
// text (empty: nothing opens).
std::string OpenCourseMemo(RaceCard& card);

// "本日メモ(日記)を開く(&D)" and "場所メモを開く(&P)".
void OpenCardDiary(RaceCard& card);
void OpenCardPlaceMemo(RaceCard& card);

}  // namespace zelq
