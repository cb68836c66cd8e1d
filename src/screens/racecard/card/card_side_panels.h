#pragma once
// The race card's small panels beside the grid, without widgets: the
// course-group labels of the header and the lottery and exclusion
// information of the bottom page "抽選情報", with the commands that read them.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/color.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

// ---- course groups (plCourseGroup) ----

inline constexpr int kCourseGroupLabels = 8;  // sttCG1 to sttCG8

struct CourseGroupBadge {
  int left = 0;
  std::string caption;  // characters 3 to 6 of the group's label field
  std::string hint;     // group name + "|" + code + the course key
  Color back = 0, text = 0;
};
struct CourseGroupPanel {
  bool visible = false;               // hidden when the course is in no group
  std::vector<CourseGroupBadge> labels;  // at most eight
  bool moreVisible = false;           // lbMoreCG, beyond eight groups
  int moreLeft = 0;
  std::string moreText;               // "他%1d件" of the groups beyond eight
};

// The course key of the card's race: racecourse code + "%4.4d%2.2d" of
// distance and track code.
std::string CardCourseKey(const RaceCard& card);
// ShowCourseGroups: the groups holding the race's course, placed at the
// window's scale percent.
CourseGroupPanel CardCourseGroupPanel(const RaceCard& card, int scalePercent);
// "このコースをコースグループに登録する": the user picks a group; true when the
// course was added (the group list's change notice refills the panel).
bool AddCardCourseToGroup(const RaceCard& card);

// Index of the runner with the 8-character horse key, -1 when none.
int FindRunnerByHorseKey(const RaceCard& card, std::string_view horseKey);

// ---- lottery and exclusion information (tsJogai) ----

// One line of lbxJogai and its object (a horse key as a number, 0 none).
struct JogaiListLine {
  std::string text;
  int32_t horseKey = 0;
};
struct JogaiInfo {
  std::string memo;                   // memJogai, shown in developer mode only
  std::vector<JogaiListLine> lines;   // lbxJogai
};

// ShowJogaiInfo: reads the race's exclusion lines afresh into the card and
// builds both views.
JogaiInfo ShowJogaiInfo(RaceCard& card);
// The trainer text of an exclusion line: the runner's trainer, else the
// trainer of the horse record found by the line's horse key; affiliation
// mark + short name, empty when there is none.
std::string JogaiTrainerText(const RaceCard& card, std::string_view line);
// The highest entry-vote order number of the horse in the race's exclusion
// lines; 0 when none.
int MaxEntryVoteNo(const RaceCard& card, std::string_view horseKey);

// "除外情報をクリップボードにコピー": the list's lines joined with CR LF, or
// "有効なデータがありません" when there is nothing.
void CopyJogaiText(const std::vector<JogaiListLine>& lines);
// Double click on a line of the list: the horse of its object (a runner's
// through the card, any other by its key). False when nothing opened.
bool OpenJogaiHorse(RaceCard& card, const JogaiListLine& line);
// The lottery-excluded horses' lines for the horse search ("抽選除外馬一覧").
std::string SumaJogaiList(const RaceCard& card);
// "抽選除外馬一覧(馬データ検索)": the list to the horse search, or the message
// that the race has no such horses.
bool SendJogaiToSuma(RaceCard& card);

}  // namespace zelq
