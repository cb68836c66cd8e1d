// Record dispatch: one JV-Data record line to the writer of its kind, and
// the registration of a list of record lines.
#include "store/record_writers.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// WF, TM and JG records are stored only by the data intake.
bool IntakeOnlyKind(std::string_view record) {
  return record.starts_with("WF") || record.starts_with("TM") || record.starts_with("JG");
}

}  // namespace

int DispatchPart::DispatchRecord(std::string_view record) {
  // Registration from files never rewrites an equal payout.
  return IntakeOnlyKind(record) ? -1 : StoreRecordOfKind(store(), record, false);
}

int DispatchPart::RegisterFromFile(const std::vector<std::string>& lines) {
  if (lines.empty()) return 0;
  store().KisiStored = false;
  store().ChokStored = false;
  if (lines.front().starts_with("HC")) {
    std::vector<std::string> batch = lines;
    store().EntJvHC(batch);
    return 0;
  }
  const int total = static_cast<int>(lines.size());
  const int divisor = BeginProgress(total);
  // The bar is hidden and the meeting files closed however the run ends.
  struct RunGuard {
    StoreState& vlm;
    ~RunGuard() {
      vlm.CloseStoreFiles();
      vlm.EndProgress();
    }
  } guard{store()};
  int registered = 0;
  std::string record;
  for (int i = 0; i < total; ++i) {
    SetProgressPosition(i / divisor);
    record.assign(lines[static_cast<size_t>(i)]);
    record += "\r\n";
    if (DispatchRecord(record) > 0) ++registered;
  }
  store().ReloadStoredKCTables();
  return registered;
}

}  // namespace zelq
