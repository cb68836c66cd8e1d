#pragma once
// The race card's small commands around its figures: the course map of the
// race's course, the settings page of the external indexes, and the rate
// mode and local-runs option of the finish counts.

#include <string>

namespace zelq {

class RaceCard;

// The course map's key of the card's race: "yyyymmdd" of the race day
// followed by the course key (racecourse code, distance and track code).
std::string CardCourseMapKey(const RaceCard& card);
// "コース図" (also a double click on the distance panel): the course map and
// explanation of the race's course; the screen says when it is not built.
bool OpenCardCourseMap(RaceCard& card);

inline constexpr int kExtIndexSettingsPage = 17;
// "外部指数の設定(環境設定)": the settings dialog on its external-index page.
void OpenExtIndexSettings();

// The finish counts' rate mode (0 勝率, 1 連対率, 2 複勝率) or the option
// "地方成績を含めない(距離)" changed: every runner's counts are computed again
// when next drawn. The window then selects its current tab again.
void DosuOptionsChanged(RaceCard& card, int rateMode, bool notLocal);

}  // namespace zelq
