// Writes the seed corpus of the record fuzzer into a folder: for every
// record kind a blank but well-formed record, and the first records of each
// kind of a small generated season. Usage: zelq_fuzz_seeds FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "devtools/jv_layout.h"
#include "devtools/jv_record_builder.h"
#include "devtools/season_generator.h"

namespace {

void Write(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zelq_fuzz_seeds FOLDER\n");
    return 2;
  }
  namespace dv = zelq::devtools;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const dv::JvLayout* layout : dv::AllJvLayouts()) {
    dv::JvRecordBuilder b(layout->kind);
    b.Header('1', "20240601");
    if (layout->Find("RaceNum")) b.SetRaceId("2024060105030111");
    Write(folder / (layout->kind + "_blank"), b.record());
  }
  const dv::GeneratedSeason season = dv::GenerateSeason(2024, {1, true});
  std::map<std::string, int> written;
  for (const dv::JvDataFile& f : season.files) {
    dv::ForEachRecord(f, [&](std::string_view r) {
      int& n = written[f.kind];
      if (n < 3) Write(folder / (f.kind + "_" + std::to_string(n++)), r);
    });
  }
  return 0;
}
