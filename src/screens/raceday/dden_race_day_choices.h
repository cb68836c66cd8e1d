#pragma once
// The days offered by the race-day menu's day chooser "出馬表ファイル選択":
// every day the race-day loader can load, that is the days with a race-card
// file and the meeting days of the racing calendar, so that a store filled by
// a setup registration (which writes no race-card files) offers its days too.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// "yyyymmdd" of every day with a race-card races file (DE_DATA/<year>/DR*.DAT)
// and every meeting day of the calendar's loaded years; newest first, each
// once.
std::vector<std::string> RaceDayChoices();

// The chooser's preset: the position of the newest day not after `date6`
// ("yymmdd"), the oldest day when every day is later, 0 for an empty list.
int RaceDayChoiceStart(const std::vector<std::string>& days, std::string_view date6);

// The chooser's line of a day: "2023年 6月 3日(土)" and the racecourses the
// calendar holds on it.
std::string RaceDayChoiceText(std::string_view date8);

// The chooser "出馬表ファイル選択" preset with `date6` (without it the day
// chosen last, else today): the chosen day's "yymmdd", which the main form
// remembers as the last chosen; the preset day itself when there are no days
// to choose from; nothing when cancelled.
std::optional<std::string> ChooseRaceDay(std::string_view date6);

}  // namespace zelq
