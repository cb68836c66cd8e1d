// Record dispatch: one JV-Data record line to the writer of its kind, and
// the registration of a list of record lines.
#include "app/tvlm.h"
#include "store/record_writers.h"

namespace zelq {
namespace {

// WF, TM and JG records are stored only by the data intake.
bool IntakeOnlyKind(std::string_view record) {
  return record.starts_with("WF") || record.starts_with("TM") || record.starts_with("JG");
}

}  // namespace

int TVLM::DispatchRecord(std::string_view record) {
  // Registration from files never rewrites an equal payout.
  return IntakeOnlyKind(record) ? -1 : StoreRecordOfKind(*this, record, false);
}

int TVLM::RegisterFromFile(const std::vector<std::string>& lines) {
  if (lines.empty()) return 0;
  KisiStored = false;
  ChokStored = false;
  if (lines.front().starts_with("HC")) {
    std::vector<std::string> batch = lines;
    EntJvHC(batch);
    return 0;
  }
  const int total = static_cast<int>(lines.size());
  const int divisor = BeginProgress(total);
  // The bar is hidden and the meeting files closed however the run ends.
  struct RunGuard {
    TVLM& vlm;
    ~RunGuard() {
      vlm.CloseStoreFiles();
      vlm.EndProgress();
    }
  } guard{*this};
  int registered = 0;
  std::string record;
  for (int i = 0; i < total; ++i) {
    SetProgressPosition(i / divisor);
    record.assign(lines[static_cast<size_t>(i)]);
    record += "\r\n";
    if (DispatchRecord(record) > 0) ++registered;
  }
  ReloadStoredKCTables();
  return registered;
}

}  // namespace zelq
