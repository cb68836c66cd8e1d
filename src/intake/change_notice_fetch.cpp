#include "intake/change_notice_fetch.h"

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/file_system.h"
#include "foundation/race_keys.h"
#include "intake/intake_state.h"
#include "intake/realtime_fetch.h"

namespace zelq {

std::string ChangeNoticeTempPath(std::string_view eventPath) {
  const size_t slash = eventPath.rfind('/');
  const size_t dot = eventPath.rfind('.');
  std::string out(eventPath);
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) out.resize(dot);
  return out + ".TMP";
}

int FetchChangeNotices(IntakeState& vlm, std::string_view raceId) {
  if (raceId.size() < 8) return kRealtimeFailed;
  const std::string event = EventFilePath(PartOf(raceId, race_id::Date6));
  if (event.empty()) return kRealtimeFailed;
  FileSystem& fs = vlm.files();
  const std::filesystem::path e = SjisToPath(event);
  const std::filesystem::path t = SjisToPath(ChangeNoticeTempPath(event));
  // A temporary file without a notices file holds the notices of a fetch
  // that could not put them back: they return first.
  if (fs.Stat(t).exists) {
    if (!fs.Stat(e).exists) {
      if (!fs.Rename(t, e).ok()) return kRealtimeFailed;
    } else {
      fs.Remove(t);
    }
  }
  // The fetch writes the day's notices afresh into an empty place; the old
  // file waits beside it. One that cannot be moved aside is not fetched over.
  if (fs.Stat(e).exists && !fs.Rename(e, t).ok()) return kRealtimeFailed;
  const int r = vlm.DownloadRealtimeData(0, raceId);
  // A failed or stopped fetch may have left part of a file: the notices held
  // before are worth more than a part, so the old file goes back.
  if (r < 0 || !fs.Stat(e).exists || fs.Stat(e).size == 0) {
    if (fs.Stat(t).exists) {
      if (fs.Stat(e).exists) fs.Remove(e);
      // Kept beside it when it cannot go back; the next fetch restores it.
      if (!fs.Rename(t, e).ok()) return r < 0 ? r : kRealtimeFailed;
    } else if (fs.Stat(e).exists && fs.Stat(e).size == 0) {
      fs.Remove(e);
    }
  }
  if (fs.Stat(t).exists) fs.Remove(t);
  return r;
}

}  // namespace zelq
