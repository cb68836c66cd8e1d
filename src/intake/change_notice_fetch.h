#pragma once
// Fetching a racing day's change notices (weather and going, scratches,
// jockey, start-time and course changes) afresh through the real-time
// download, with the day's change-notice file (EventFilePath) kept safe:
// the old file is moved aside under the name ".TMP" while the fetch writes a
// new one, and put back whenever the fetch fails or brings nothing, so a
// failed or stopped fetch never loses or truncates the notices already held.
// The race-day menu and the race card both fetch the meeting information
// through this routine.

#include <string>
#include <string_view>

namespace zelq {

class IntakeState;

// The change-notice file's copy while a fetch runs: the same name with the
// extension ".TMP".
std::string ChangeNoticeTempPath(std::string_view eventPath);

// Fetches kind 0 (meeting information) for the day of the 16-character race
// id through IntakeState::DownloadRealtimeData; its result (realtime_fetch.h:
// 0 or more new records, -1 none offered, -2 or below a stop or a failure).
// When the fetch ends below 0, or leaves no file, the file held before is
// back under its name; a new file is kept only from a fetch of 0 or more.
// No ".TMP" file remains. kRealtimeFailed without a fetch when the day's
// file name cannot be formed or the old file cannot be moved aside.
int FetchChangeNotices(IntakeState& vlm, std::string_view raceId);

}  // namespace zelq
