// The race-time owners of the race list's rows.
#include "screens/racelist/dlog_race_owner_read.h"

#include <string_view>

#include "app/tvlm.h"
#include "foundation/width_convert.h"
#include "store/race_row_parts.h"

namespace zelq {

namespace {

// Fills in the owner text of the rows one after another. RaceOwnerRead recognises a finished row
// by six leading digits, and the not-found mark has that form as well, so a second pass repeats
// neither found nor failed look-ups.
constexpr size_t kCodeBytes = 6, kHorseKeyBytes = 8, kOwnerTextBytes = 76;
// GetRaceUmaItem: the owner code and name of the runner record.
constexpr int kOwnerItem = 1;

}  // namespace

bool RaceOwnerRead(const OS_UD& row) {
  const std::string_view t = row.OSBanusiName;
  // A cleared text fails here and so counts as unread.
  if (t.size() < kCodeBytes) return false;
  const std::string_view code = t.substr(0, kCodeBytes);
  for (char c : code) {
    if (c < '0' || c > '9') return false;
  }
  return true;  // a non-zero code, or "000000"
}

std::string RaceTimeOwnerText(const OS_UD& row) {
  const std::string runnerId = race_row::RunRunnerId(row);
  if (runnerId.size() < 18) return kNoRaceOwner;
  const std::string_view horseKey = row.OSUma.UXCode.view().substr(0, kHorseKeyBytes);
  std::string text = ZenkakuNameText(Vlm().GetRaceUmaItem(runnerId, horseKey, kOwnerItem), kOwnerTextBytes);
  return text.empty() ? std::string(kNoRaceOwner) : text;
}

void ReadRaceOwners(RaceSearch& s, const std::function<bool(int, int)>& stop) {
  const int count = static_cast<int>(s.Rows.size());
  for (int i = 0; i < count; ++i) {
    OS_UD& row = s.Rows[static_cast<size_t>(i)];
    if (!RaceOwnerRead(row)) row.OSBanusiName = RaceTimeOwnerText(row);
    // Polled after the row is stored, and for skipped rows too, so a stop loses nothing and the
    // reported number still reaches the count.
    if (stop && stop(i + 1, count)) break;
  }
  s.OwnersLoaded = true;
}

}  // namespace zelq
