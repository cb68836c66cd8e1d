// The meeting information of the race-day menu: the change notices of the
// day read into the event list and the weather panels, the post-time and
// course changes applied to the day's rows.

#include <algorithm>

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/course_flags.h"
#include "foundation/data_paths.h"
#include "foundation/file_info.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "screens/raceday/dden_day_events.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

std::string EventDateTimeText(const DateTime& t) {
  return StrFormat("%4.4d/%2.2d/%2.2d %2.2d:%2.2d:%2.2d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace

// Rebuilds the event list from the day's notice text and its event file, and applies the changes
// found there to the race rows on the way. Rows are changed in file order, before the sort, so for
// two changes to one race the later line in the file wins.
void TDden::LoadEventList() {
  Events = DayEventLines{};
  EventItems.clear();
  UpdateDateText.clear();
  std::vector<std::string> notes;
  for (const std::string& n : SplitTextLines(Day.NoticeText)) {
    if (!n.empty()) notes.push_back(n);
  }
  const std::string path =
      Day.DayDate.size() == 8 ? EventFilePath(std::string_view(Day.DayDate).substr(2)) : std::string();
  std::vector<std::string> lines;
  bool changed = false;
  std::string updated;
  if (!path.empty() && AppendFileToStrings(&lines, path, false)) {
    for (const std::string& raw : lines) {
      const std::string_view line = TrimView(raw);
      if (line.empty()) continue;
      // The length test makes sure the line reaches to the end of the new time before it is cut
      // out; a shorter line is still listed but changes no row.
      if (line.starts_with("TC") && line.size() >= static_cast<size_t>(jv::Tc::HassoTimeAfter.End())) {
        const jv::TcView tc(line);
        const int index = Day.FindRaceIndex(tc.Span(jv::Tc::Year, jv::Tc::RaceNum));
        if (index >= 0) {
          RaceTable& row = Day.RaceRows[static_cast<size_t>(index)];
          // "1525" becomes "15:25".
          row.PostTime = std::string(tc.Text(jv::Tc::HassoTimeAfter.Part(0, 2))) + ":" +
                         std::string(tc.Text(jv::Tc::HassoTimeAfter.Part(2, 2)));
          row.PostTimeChanged = true;
          changed = true;
        }
      } else if (line.starts_with("CC") &&
                 line.size() >= static_cast<size_t>(jv::Cc::TrackCDAfter.End())) {
        const jv::CcView cc(line);
        const int index = Day.FindRaceIndex(cc.Span(jv::Cc::Year, jv::Cc::RaceNum));
        if (index >= 0) {
          RaceTable& row = Day.RaceRows[static_cast<size_t>(index)];
          const int distance = cc.Int(jv::Cc::KyoriAfter);
          const int track = cc.Int(jv::Cc::TrackCDAfter);
          // A distance or track of zero leaves the row's value as it was.
          if (distance > 0) row.Distance = static_cast<std::uint16_t>(distance);
          if (track > 0) {
            row.TrackCode = static_cast<std::uint8_t>(track);
            // The flags are derived from the track code, so they must be made anew whenever it
            // changes.
            row.CourseFlags = MakeCourseFlags(row.TrackCode, '1');
          }
          row.CourseChanged = true;
          changed = true;
        }
      }
      // The prefix makes plain text sorting give the wanted order. Lines whose race is not in the
      // day are listed too.
      Events.lines.push_back(ChangeNoticeSortPrefix(line) + std::string(line));
    }
    std::sort(Events.lines.begin(), Events.lines.end());
    const DateTime written = FileDateByName(path);
    // Windows file times count from 1601, so that year stands for no usable date and the update
    // text stays empty.
    if (written.year > 1601) {
      // Month, day, hour and minute without separators: 3 June, 14:25 gives "06031425".
      Events.fetchedAt =
          StrFormat("%2.2d%2.2d%2.2d%2.2d", written.month, written.day, written.hour, written.minute);
      updated = EventDateTimeText(written);
      UpdateDateText = updated + SJ(u8" 最終更新");
    }
  }
  EventItems = BuildEventItems(notes, Events.lines, updated);
  // Outside the parallel view the list is narrowed to the places whose buttons are down. This has
  // to follow BuildEventItems, which makes the items being filtered.
  if (!ParallelView()) {
    std::vector<int> shown;
    for (size_t slot = 0; slot < Filter.placeDown.size(); ++slot) {
      if (Filter.placeDown[slot] && Filter.placeTag[slot] > 0) shown.push_back(Filter.placeTag[slot]);
    }
    FilterEventItemsByPlace(EventItems, shown);
  }
  view_.EventsChanged();
  // During a day load the grids are not refreshed from here, even when rows changed.
  if (changed && !loadingDay_) view_.RefreshGrids();
}

void TDden::UpdateWeatherPanels() {
  // Emptied first, so a meeting without a weather record shows none instead of the previous day's.
  for (auto& panel : WeatherPanels) panel.reset();
  for (int c = 0; c < std::min(Day.MeetingCount, kMaxDayMeetings); ++c) {
    const int first = Day.MeetingFirstRace[static_cast<size_t>(c)];
    if (!Day.ValidIndex(first)) continue;
    WeatherLook look;
    if (ShowWeatherRecord(FindLatestWeatherRecord(Day.RaceRows[static_cast<size_t>(first)].RaceId()), &look)) {
      WeatherPanels[static_cast<size_t>(c)] = look;
    }
  }
  view_.EventsChanged();
}

void TDden::AddEventLine(std::string_view text) {
  const DateTime now = Shared().clock().Now();
  // Link 0 makes a double click on the line do nothing. The line lasts until LoadEventList next
  // clears the items.
  EventItems.push_back({StrFormat("%2.2d:%2.2d ", now.hour, now.minute) + std::string(text), 0});
  view_.EventsChanged();
}

void TDden::lbxEventDblClick(int item) {
  if (item < 0 || item >= static_cast<int>(EventItems.size())) return;
  const int link = EventItems[static_cast<size_t>(item)].link;
  // One number carries two kinds of link. Above 100000000 the rest goes to DispUmaData as eight
  // digits: 100012345 gives "00012345". Smaller values are a race key whose leading zero was lost
  // as a number: 5232111 becomes "05232111" and is looked up behind the day's date.
  if (link >= 100000001) {
    DispUmaData(StrFormat("%8.8d", link - 100000000), OpenContext{OwnNode, view_.OwnerHandle()});
  } else if (link > 0 && Day.DayDate.size() == 8) {
    const int index = Day.FindRaceIndex(Day.DayDate + StrFormat("%8.8d", link));
    if (index >= 0) OpenRaceCard(index, 0);
  }
}

void TDden::mmCopyKaisaiClick() {
  std::string text;
  for (const DayEventItem& item : EventItems) text += item.text + "\r\n";
  if (!TrimBlanks(text).empty()) CopyToClipboard(text);
}

}  // namespace zelq
