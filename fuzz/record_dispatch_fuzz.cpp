// libFuzzer target: one mutated JV-Data record line at a time goes to the
// record dispatch, and the kinds that only the data intake stores (WF, TM,
// JG and the HC and YS batches) to their writers, against a temporary data
// folder. A crash, a sanitizer report or a write outside the data folder
// (the guarded file system aborts) is a failure.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_store.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zelq::fuzz::TheStore();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zelq::TVLM& vlm = *zelq::fuzz::TheStore().vlm;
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
