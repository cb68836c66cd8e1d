// libFuzzer target: the local JV-Link folder reader. The input lays out a
// folder (file names and contents under stored/ and realtime/, the injected
// errors file) and then opens and reads it as a registration or a real-time
// fetch would. A crash, a sanitizer report or a read that never ends is a
// failure.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "foundation/file_system.h"
#include "foundation/whole_file.h"
#include "fuzz_store.h"
#include "intake/local_jv_link.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSpecs[] = {"RACE", "DIFF", "BLOD", "TOKU", "YSCH", "SLOP", "RCOV", "XXXX"};
constexpr const char* kRealtime[] = {"0B12", "0B11", "0B14", "0B30", "0B99"};

// A file name the folder can hold: no separator, no NUL, not "." or "..";
// often one of the form the folder serves, "<name>_<14 digits>.txt".
std::string FileName(FuzzedDataProvider& in) {
  std::string name;
  if (in.ConsumeBool()) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "_%014llu.txt",
                  static_cast<unsigned long long>(in.ConsumeIntegralInRange<uint64_t>(
                      19860101000000ull, 20301231235959ull)));
    name = in.ConsumeRandomLengthString(8) + stamp;
  } else {
    name = in.ConsumeRandomLengthString(40);
  }
  for (char& c : name) {
    if (c == '/' || c == '\0') c = '_';
  }
  if (name.empty() || name == "." || name == "..") name = "x";
  return name;
}

void Put(const fs::path& p, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  if (!zelq::WriteWholeFile(zelq::RealFileSystem(), p, bytes).ok()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zelq::fuzz::TheStore();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const fs::path root = zelq::fuzz::TheStore().dir / "JV";
  std::error_code ec;
  fs::remove_all(root, ec);
  fs::create_directories(root, ec);
  const int files = in.ConsumeIntegralInRange(0, 6);
  for (int i = 0; i < files; ++i) {
    const int where = in.ConsumeIntegralInRange(0, 3);
    const std::string name = FileName(in);
    const std::string content = in.ConsumeRandomLengthString(4096);
    if (where == 3) {
      Put(root / "realtime" / kRealtime[in.ConsumeIntegralInRange(0, 4)] / name, content);
    } else {
      fs::path folder = root / "stored" / kSpecs[in.ConsumeIntegralInRange(0, 7)];
      if (where == 2) folder /= "setup";
      Put(folder / name, content);
    }
  }
  if (in.ConsumeBool()) Put(root / "errors.txt", in.ConsumeRandomLengthString(64));

  zelq::LocalJvLink link(zelq::RealFileSystem(), root);
  if (link.Init(in.ConsumeBool() ? "ZELQ" : in.ConsumeRandomLengthString(70)) != zelq::jv::kOk) {
    return 0;
  }
  auto readAll = [&](int limit) {
    std::string record, file;
    for (int n = 0; n < limit; ++n) {
      const int r = link.Gets(record, file);
      if (r == zelq::jv::kEndOfData || (r < 0 && r != zelq::jv::kEndOfFile)) return;
      if (r > 0 && static_cast<size_t>(r) != record.size()) std::abort();
      const int action = in.ConsumeIntegralInRange(0, 15);
      if (action == 0) link.Skip();
      if (action == 1) link.Cancel();
    }
    // Every file holds at most 4096 bytes: the reads must have ended.
    std::abort();
  };
  zelq::JvOpenCounts counts;
  std::string spec = kSpecs[in.ConsumeIntegralInRange(0, 7)];
  if (in.ConsumeBool()) spec += kSpecs[in.ConsumeIntegralInRange(0, 7)];
  const std::string from = in.ConsumeBool() ? std::string("19860101000000")
                                            : in.ConsumeRandomLengthString(30);
  if (link.Open(spec, from, in.ConsumeIntegralInRange(0, 5), counts) == zelq::jv::kOk) {
    (void)link.Status();
    readAll(6 * 4200 + 20);
    link.Close();
  }
  const std::string key = in.ConsumeRandomLengthString(44);
  if (link.RtOpen(kRealtime[in.ConsumeIntegralInRange(0, 4)], key) == zelq::jv::kOk) {
    readAll(4200 + 20);
    link.Close();
  }
  return 0;
}
