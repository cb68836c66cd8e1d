#pragma once
// The meeting information of a racing day as the race-day menu shows it:
// the weather and going panel of each meeting (from the newest "WE"
// announcement of the day's change-notice file, EventFilePath) and the event
// list, one line per notice in the order of announcement, after the day
// loader's own notes.
//
// Change-notice lines are data service records (WE, AV, JC, TC, CC), read
// through their published layouts (foundation/jv_layouts_notice.h). A "WE"
// announcement month of "00" means before the sales; its change kind is '1'
// first announcement, '2' weather, '3' going.
//
// Event items carry a link: 0 none, 1..99999999 a race (the last eight
// characters of its race id), 100000000 + k the horse of 8-digit key k.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "foundation/jv_layouts_notice.h"

namespace zelq {

// The shortest "WE" line that holds its three codes.
inline constexpr size_t kWeatherRecordLength = jv::We::DirtBabaCD.End();

// The meeting's newest weather-and-going announcement of the day, the race
// id's first 14 characters naming the meeting: each later "WE" line of the
// meeting replaces the result, but a going change ('1' or '3') keeps the
// weather held and a weather change ('1' or '2') the goings held. Lines too
// short for their codes are passed over. Empty when none.
std::string FindLatestWeatherRecord(std::string_view raceId);

// What a weather panel shows: the weather, turf and dirt going texts with
// their background colours and the announcement box.
struct WeatherLook {
  std::string weather, turf, dirt, time;
  Color weatherBack = 0, turfBack = 0, dirtBack = 0, timeBack = 0;
};
// The panel of a "WE" record; false (nothing shown) for a record too short
// to hold the weather and both goings.
bool ShowWeatherRecord(std::string_view record, WeatherLook* look);

// One line of the event list.
struct DayEventItem {
  std::string text;
  int link = 0;
};

// The 8-character sort prefix of a change-notice line: the announcement
// "mmddhhmm" (for "WE" the day's "mmdd0000" when the announcement is all
// zero before the sales).
std::string ChangeNoticeSortPrefix(std::string_view line);

// The list: the notes' lines, then the text of each prefixed notice line in
// the given order (a text already listed is not listed again), then
// "(最終更新日時：" + `updated` + ")" when `updated` is not empty; items
// beginning with "UX" or "RX" get their link and lose the id.
std::vector<DayEventItem> BuildEventItems(const std::vector<std::string>& notes,
                                          const std::vector<std::string>& prefixedLines,
                                          std::string_view updated);

// Removes the items that name a racecourse (at byte 19, "札幌" .. "小倉",
// codes 1-10) whose code is not among `shownPlaces`; items naming none stay.
// An empty `shownPlaces` removes nothing.
void FilterEventItemsByPlace(std::vector<DayEventItem>& items, const std::vector<int>& shownPlaces);

// The text colour of an item: blue for weather, maroon for jockeys, green
// for times, red for courses, else black.
Color EventItemColor(std::string_view text);

// The event list's background (the hint colour).
inline constexpr Color kEventBack = 0xE1FFFF;

}  // namespace zelq
