/*
 * Walks the year folders, their race files and the slots in each, and hands every meeting day
 * found to UpdateCalendarEntry. The counts of changed entries add up on the way back and decide
 * whether the calendar is reloaded. RebuildCalendar holds the data folder writer throughout;
 * RebuildCalendarFromRaceFile takes none itself.
 */
#include "intake/calendar_rebuild.h"

#include <algorithm>

#include "foundation/cp932.h"
#include "store/data_folder_writer.h"
#include "foundation/whole_file.h"
#include "intake/intake_state.h"

namespace zelq {

namespace {

constexpr size_t kRaceSlot = 1272;
constexpr size_t kRaceSlots = 144;

bool IsRaceFileName(const std::string& name) {
  // More than six characters means at least one between "SR" and ".DAT".
  return name.size() > 6 && name.compare(0, 2, "SR") == 0 &&
         name.compare(name.size() - 4, 4, ".DAT") == 0;
}

}  // namespace

int RebuildCalendarFromRaceFile(IntakeState& vlm, std::string_view sjisPath) {
  std::string bytes;
  if (!ReadWholeFile(vlm.files(), SjisToPath(sjisPath), &bytes).ok()) return 0;
  int changed = 0;
  // Only whole slots are read: 3000 bytes give two, and the last 456 are ignored.
  const size_t slots = std::min(kRaceSlots, bytes.size() / kRaceSlot);
  for (size_t i = 0; i < slots; ++i) {
    const std::string_view slot = std::string_view(bytes).substr(i * kRaceSlot, kRaceSlot);
    if (slot.substr(0, 3) != "RA7" && slot.substr(0, 3) != "RA6") continue;
    if (vlm.UpdateCalendarEntry(slot.substr(11, 14), false)) ++changed;
  }
  return changed;
}

int RebuildCalendar(IntakeState& vlm) {
  DataFolderWriter writer(vlm);  // one writer of the data folder at a time
  if (!writer.held()) return 0;
  FileSystem& fs = vlm.files();
  std::vector<std::string> years;
  if (!fs.ListFolder(SjisToPath(vlm.SeDataDir), &years).ok()) return 0;
  std::sort(years.begin(), years.end());
  int changed = 0;
  for (const std::string& year : years) {
    const std::string folder = vlm.SeDataDir + PathToSjis(year) + "/";
    std::vector<std::string> names;
    // An entry that cannot be listed is skipped, and the other years still count.
    if (!fs.ListFolder(SjisToPath(folder), &names).ok()) continue;
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      if (IsRaceFileName(name)) changed += RebuildCalendarFromRaceFile(vlm, folder + PathToSjis(name));
    }
  }
  // The reload waits for the store files to close; if that fails, the count is still returned.
  if (changed > 0 && vlm.CloseStoreFiles()) vlm.LoadCalendar();
  return changed;
}

}  // namespace zelq
