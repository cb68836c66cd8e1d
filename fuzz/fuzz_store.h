#pragma once
// The application state of a fuzz target: a fixed clock, dropped messages
// and a temporary data folder whose file system aborts on any write outside
// it (tests/support/guarded_file_system.h). One instance for the process,
// removed at its exit.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/plain_services.h"
#include "app/tvlm.h"
#include "foundation/clock.h"
#include "foundation/cp932.h"
#include "support/guarded_file_system.h"

namespace zelq::fuzz {

// Messages are dropped: a long run must not grow a list of them.
class QuietMessenger final : public Messenger {
 public:
  void Show(std::string_view, MessageKind) override {}
  Answer Ask(std::string_view, Buttons, Answer focus) override { return focus; }
};

struct FuzzStore {
  std::filesystem::path dir;
  FixedClock clock{DateTime{2024, 6, 1, 10, 0, 0, 0}};
  RecordingProgress progress;
  QuietMessenger messenger;
  std::unique_ptr<test::GuardedFileSystem> files;
  std::unique_ptr<TVLM> vlm;

  FuzzStore() {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "zelq-fuzz-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) std::abort();
    dir = tmpl;
    fs::create_directories(dir / "DATA");
    files = std::make_unique<test::GuardedFileSystem>(dir / "DATA");
    vlm = std::make_unique<TVLM>(clock, progress, messenger);
    SetVlm(vlm.get());
    // The program folder lies inside the data folder too: nothing of a run
    // may write to it, and if something did it would stay inside.
    vlm->InitPlaces(PathToSjis(dir / "DATA" / "config"), PathToSjis(dir / "DATA"));
    vlm->set_files(files.get());
    vlm->UpdateToday();
  }
  ~FuzzStore() {
    vlm->CloseStoreFiles();
    SetVlm(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path data() const { return dir / "DATA"; }
};

// The process's store, made on first use and removed at exit.
inline FuzzStore& TheStore() {
  static FuzzStore* store = [] {
    auto* s = new FuzzStore();
    std::atexit([] { delete &TheStore(); });
    return s;
  }();
  return *store;
}

}  // namespace zelq::fuzz
