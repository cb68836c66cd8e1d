#pragma once
// The WIN5 data list's commands that reach outside the screen, without
// widgets: the rebuild of the stored WIN5 records through the data
// registration, and the download of the time-series odds of every leg race
// of the loaded days, one real-time fetch per race.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/win5/list/win5_day.h"

namespace zelq {

// RebuildWin5Data's refusal for a clock before the first WIN5 day
// (`today6` "yymmdd"); empty when the rebuild may run.
std::string Win5RebuildClockRefusal(std::string_view today6);
// The registration mode of the rebuild: 6 (normal data) within the first
// year of WIN5, 5 (the setup data) from then.
int Win5RebuildMode(std::string_view today6);

// The race ids of every leg of `rows` that are race ids, sorted, each once.
std::vector<std::string> Win5LegRaceIds(const std::vector<TDLW5Data>& rows);

// What the download loop asks of the window.
struct Win5DownloadHooks {
  // The wait window's text; true once its stop button was pressed.
  std::function<bool(const std::string& text)> poll;
  // One real-time fetch of the race's time-series odds; its result code.
  std::function<int(const std::string& raceId)> fetch;
  // The stop question after a long run of races without data; true on Yes.
  std::function<bool(const std::string& question)> askStop;
  std::function<void(int done)> progress;
};

struct Win5DownloadResult {
  int downloaded = 0;
  int last = 0;  // the last fetch's result
};

// mmDownloadJikeiClick's loop: the races from the newest to the oldest.
Win5DownloadResult RunWin5Download(const std::vector<std::string>& raceIds,
                                   const Win5DownloadHooks& hooks);
// The messages after the loop, in order.
std::vector<std::string> Win5DownloadEndTexts(const Win5DownloadResult& result);

}  // namespace zelq
