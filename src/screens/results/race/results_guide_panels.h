#pragma once
// The results window's guide facilities besides the silks: the excluded
// horses of the race, the course-group labels of its course, the user tabs'
// titles, the race's bookmark and the training videos of its runners.

#include <string>
#include <vector>

#include "foundation/color.h"
#include "screens/results/race/results_s_sd.h"

namespace zelq {

// The 16-character race id of the shown race.
std::string ResultRaceId(const S_SD& sd);

// The lines of the "除外馬" tab. `header` is "(" + the runner-count label +
// "/" + its hint; `lines` the race's exclusion records ("JG1" lines).
std::vector<std::string> ExcludedHorseLines(const std::string& header, const std::vector<std::string>& lines);
// The same from the race's stored exclusion records.
std::vector<std::string> ExcludedHorsesOf(const S_SD& sd, const std::string& header);

// One course-group label of the title area.
struct ResultGroupLabel {
  std::string caption, hint;
  Color back = 0, text = 0;
};
struct ResultCourseGroupLabels {
  std::vector<ResultGroupLabel> labels;  // the first eight groups
  std::string overflow;                      // "他n件" beyond eight, else empty
};
ResultCourseGroupLabels CourseGroupLabelsOf(const S_SD& sd);
// "このコースをコースグループに登録する": true when a group took the course.
bool AddResultCourseToGroup(const S_SD& sd);

// "この★タブの名前を変更する" for user tab k (1..8): asks the title; a
// changed answer (trimmed, at most 20 bytes) is stored. True when stored.
bool RenameStarTab(int k);

// The title of the race's bookmark (its short name with the class marks).
std::string ResultBookmarkTitle(const S_SD& sd);
bool ResultBookmarked(const S_SD& sd);
// Checked: the race is bookmarked; unchecked: its bookmark goes.
void SetResultBookmark(const S_SD& sd, bool on);

// The training-video list lines of the race's runners: lines of the race
// month (and, before the 15th, the month before) dated from 14 days before
// the race day to the race day, of a runner of the race. Each line is kept
// as read; `horses` gets the runner's horse number of each line.
std::vector<std::string> LoadResultTrainingVideos(const S_SD& sd, std::vector<int>* horses);
// "調教映像リストの取得・更新": the lists of the race week and the week before
// fetched and stored; the number of entries read. Says when none.
int UpdateResultTrainingVideos(const S_SD& sd);
// "この馬の調教映像の再生" for horse number n: the newest video of the
// horse in the list, offering an update when there is none.
bool PlayResultTrainingVideo(const S_SD& sd, int n);

}  // namespace zelq
