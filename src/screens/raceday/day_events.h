#pragma once
// The meeting information of a racing day as the race-day menu shows it:
// the weather and going panel of each meeting (from the newest "WE"
// announcement of the day's change-notice file, EventFilePath) and the event
// list, one line per notice in the order of announcement, after the day
// loader's own notes.
//
// A change-notice line (1-based positions): 1-2 kind, 12-27 the race id
// (date 12-19, racecourse 20-21, meeting 22-23, day 24-25, race 26-27);
// "WE": 26-33 the announcement's month, day, hour and minute ("00" month:
// before the sales), 34 the change kind ('1' first announcement, '2'
// weather, '3' going), 35 weather, 36 turf going, 37 dirt going; the other
// kinds announce at 28-35; "TC" the new post time at 36-39, "CC" the new
// distance at 36-39 and track code at 40-41.
//
// Event items carry a link: 0 none, 1..99999999 a race (the last eight
// characters of its race id), 100000000 + k the horse of 8-digit key k.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"

namespace zelq {

// The `len` bytes of a change-notice line at 1-based `pos`; empty beyond
// the line.
std::string_view EventField(std::string_view line, size_t pos, size_t len);

// The shortest "WE" line that holds its three codes.
inline constexpr size_t kWeatherRecordLength = 37;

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
// "mmddhhmm" ("WE": positions 26-33, or the day's "mmdd0000" when those are
// all zero before the sales; the other kinds positions 28-35).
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
