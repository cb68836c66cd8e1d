// Record dispatch: one JV-Data record line to the writer of its kind, and
// the registration of a list of record lines.
#include "app/tvlm.h"
#include "store/kc_master.h"

namespace zelq {
namespace {

// Dispatch results.
constexpr int kNoWriter = -1;
constexpr int kNotStored = 0;
constexpr int kStored = 1;

using Writer = bool (*)(TVLM&, std::string_view);

struct KindWriter {
  char kind[2];
  Writer write;
};

// Every kind whose records go to one writer taking the record alone. The
// race writer (three results) is dispatched on its own; WF, TM, JG, HC and
// YS are stored only by the data intake.
const KindWriter kWriters[] = {
    {{'S', 'E'}, [](TVLM& v, std::string_view r) { return v.EntJvSE(r); }},
    // Registration from files never rewrites an equal payout.
    {{'H', 'R'}, [](TVLM& v, std::string_view r) { return v.EntJvHR(r, false); }},
    {{'U', 'M'}, [](TVLM& v, std::string_view r) { return v.StoreUmaRecord(r); }},
    {{'H', '1'}, [](TVLM& v, std::string_view r) { return v.EntJvH1H6(r); }},
    {{'H', '6'}, [](TVLM& v, std::string_view r) { return v.EntJvH1H6(r); }},
    {{'K', 'S'}, [](TVLM& v, std::string_view r) { return v.EntJvKS(r); }},
    {{'C', 'H'}, [](TVLM& v, std::string_view r) { return v.EntJvCH(r); }},
    {{'B', 'N'}, [](TVLM& v, std::string_view r) { return v.EntJvBN(r); }},
    {{'B', 'R'}, [](TVLM& v, std::string_view r) { return v.EntJvBR(r); }},
    {{'H', 'N'}, [](TVLM& v, std::string_view r) { return v.EntJvHN(r); }},
    {{'S', 'K'}, [](TVLM& v, std::string_view r) { return v.EntJvSK(r); }},
    {{'T', 'K'}, [](TVLM& v, std::string_view r) { return v.EntJvTK(r); }},
    {{'R', 'C'}, [](TVLM& v, std::string_view r) { return v.EntJvRC(r); }},
    {{'H', 'S'}, [](TVLM& v, std::string_view r) { return v.EntJvHS(r); }},
    {{'H', 'Y'}, [](TVLM& v, std::string_view r) { return v.EntJvHY(r); }},
    {{'C', 'S'}, [](TVLM& v, std::string_view r) { return v.EntJvCS(r); }},
    {{'B', 'T'}, [](TVLM& v, std::string_view r) { return v.EntJvBT(r); }},
};

}  // namespace

int TVLM::DispatchRecord(std::string_view record) {
  if (record.size() < 2) return kNoWriter;
  // The race writer gives -1, 0 or 1: 2 counts a stored race, 1 one whose
  // stored copy was as new or newer.
  if (record[0] == 'R' && record[1] == 'A') return EntJvRA(record) + 1;
  for (const KindWriter& w : kWriters) {
    if (record[0] == w.kind[0] && record[1] == w.kind[1]) {
      return w.write(*this, record) ? kStored : kNotStored;
    }
  }
  return kNoWriter;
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
  if (KisiStored) {
    LoadKisiTable();
    BuildShortNameTable(KisiLayout().shortNameFile, VelmorDir + std::string(KisiLayout().indexFile));
    KisiStored = false;
  }
  if (ChokStored) {
    LoadChokTable();
    BuildShortNameTable(ChokLayout().shortNameFile, VelmorDir + std::string(ChokLayout().indexFile));
    ChokStored = false;
  }
  return registered;
}

}  // namespace zelq
