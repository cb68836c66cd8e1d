// libFuzzer target: one mutated JV-Data record line at a time goes to the
// record dispatch, and the kinds that only the data intake stores (WF, TM,
// JG and the HC and YS batches) to their writers, against a temporary data
// folder. A crash, a sanitizer report or a write outside the data folder
// (the guarded file system aborts) is a failure.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/plain_services.h"
#include "app/tvlm.h"
#include "foundation/clock.h"
#include "foundation/cp932.h"
#include "support/guarded_file_system.h"

namespace {

namespace fs = std::filesystem;

// Messages are dropped: a long run must not grow a list of them.
class QuietMessenger final : public zelq::Messenger {
 public:
  void Show(std::string_view, zelq::MessageKind) override {}
  zelq::Answer Ask(std::string_view, zelq::Buttons, zelq::Answer focus) override { return focus; }
};

struct FuzzStore {
  fs::path dir;
  zelq::FixedClock clock{zelq::DateTime{2024, 6, 1, 10, 0, 0, 0}};
  zelq::RecordingProgress progress;
  QuietMessenger messenger;
  std::unique_ptr<zelq::test::GuardedFileSystem> files;
  std::unique_ptr<zelq::TVLM> vlm;

  FuzzStore() {
    std::string tmpl = (fs::temp_directory_path() / "zelq-fuzz-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) std::abort();
    dir = tmpl;
    fs::create_directories(dir / "DATA");
    files = std::make_unique<zelq::test::GuardedFileSystem>(dir / "DATA");
    vlm = std::make_unique<zelq::TVLM>(clock, progress, messenger);
    zelq::SetVlm(vlm.get());
    // The program folder lies inside the data folder too: nothing of a run
    // may write to it, and if something did it would stay inside.
    vlm->InitPlaces(zelq::PathToSjis(dir / "DATA" / "config"), zelq::PathToSjis(dir / "DATA"));
    vlm->set_files(files.get());
    vlm->UpdateToday();
  }
  ~FuzzStore() {
    vlm->CloseStoreFiles();
    zelq::SetVlm(nullptr);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

FuzzStore* store = nullptr;

void RemoveStore() {
  delete store;
  store = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  store = new FuzzStore();
  std::atexit(RemoveStore);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zelq::TVLM& vlm = *store->vlm;
  const std::string record(reinterpret_cast<const char*>(data), size);
  vlm.DispatchRecord(record);
  const std::string_view kind = std::string_view(record).substr(0, 2);
  if (kind == "WF") vlm.EntJvWF(record);
  if (kind == "TM") vlm.EntJvTM(record);
  if (kind == "JG") vlm.EntJvJG(record);
  if (kind == "HC" || kind == "YS") {
    // A batch of the record and a copy of it with another data kind.
    std::vector<std::string> batch = {record, record};
    if (record.size() > 2) batch[1][2] = '0';
    if (kind == "HC") {
      vlm.EntJvHC(batch);
    } else {
      vlm.EntJvYS(batch);
    }
  }
  vlm.CloseStoreFiles();
  return 0;
}
