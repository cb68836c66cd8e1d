// libFuzzer target: the store's readers over corrupted store files. A small
// generated season is registered once; each input then damages one store
// file (bytes overwritten, the file cut or grown) and runs the readers of
// races, runners, payouts, vote counts, horses and their histories, jockeys,
// owners, breeding horses, offspring and the calendar over it, before the
// file is put back. A crash or a sanitizer report is a failure.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "devtools/season_generator.h"
#include "foundation/file_system.h"
#include "foundation/race_keys.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"
#include "fuzz_store.h"
#include "store/uma_file_cache.h"

namespace {

namespace fs = std::filesystem;

// What Build keeps of the freshly registered store. The paths in files are also the keys of bytes,
// so a file picked by index can be put back from memory. The four lists hold identifiers cut from
// the generated records, so the readers can be asked for things that exist.
struct Fixture {
  std::vector<fs::path> files;             // every store file
  std::map<fs::path, std::string> bytes;  // as registered
  std::vector<std::string> raceIds, horseKeys, codes, numbers;
};

Fixture* fixture = nullptr;

// Only the first 16 values stay, repeats included; later ones are dropped.
void Keep(std::vector<std::string>& list, std::string_view value) {
  if (list.size() < 16) list.emplace_back(value);
}

// Registers the season, closes the store files and only then takes the snapshot, so the kept bytes
// are those of closed files.
void Build() {
  fixture = new Fixture();
  zelq::TVLM& vlm = *zelq::fuzz::TheStore().vlm;
  std::vector<std::string> lines;
  for (const auto& f : zelq::devtools::GenerateSeason(2024, {1, true}).files) {
    for (std::string& l : zelq::SplitTextLines(f.records)) lines.push_back(std::move(l));
  }
  vlm.RegisterFromFile(lines);
  vlm.CloseStoreFiles();
  for (const std::string& l : lines) {
    const std::string_view r = l;
    // Offsets count from 0. substr throws when its start lies past the end of the line, so
    // generated lines must reach these fields.
    if (r.starts_with("RA")) Keep(fixture->raceIds, r.substr(11, 16));
    if (r.starts_with("UM")) Keep(fixture->horseKeys, r.substr(13, 8));
    if (r.starts_with("BN") || r.starts_with("KS")) Keep(fixture->codes, r.substr(11, 6));
    if (r.starts_with("HN")) Keep(fixture->numbers, r.substr(11, 8));
  }
  for (const auto& e : fs::recursive_directory_iterator(zelq::fuzz::TheStore().data())) {
    if (!e.is_regular_file()) continue;
    std::string b;
    if (!zelq::ReadWholeFile(zelq::RealFileSystem(), e.path(), &b).ok()) std::abort();
    fixture->files.push_back(e.path());
    fixture->bytes[e.path()] = std::move(b);
  }
}

// Aborts on a failed write, since a file left damaged or half restored would spoil the inputs that
// follow.
void Put(const fs::path& p, const std::string& b) {
  if (!zelq::WriteWholeFile(zelq::RealFileSystem(), p, b).ok()) std::abort();
}

// Nothing held in memory outlives the damaged file.
void Forget(zelq::TVLM& vlm) {
  // Needed on both sides of a run: before it, so the readers open the damaged file, and after it,
  // so the next input doesn't meet data read from this one.
  vlm.CloseStoreFiles();
  vlm.UmaFiles().Clear();
}

void ReadEverything(zelq::TVLM& vlm, FuzzedDataProvider& in) {
  const Fixture& f = *fixture;
  // Gives up to 16 arbitrary bytes when the list is empty or the input's bit says so, otherwise a
  // kept value. Once the input is used up the bit reads false and the index 0, so the first kept
  // value is returned.
  auto pick = [&](const std::vector<std::string>& list) -> std::string {
    if (list.empty() || in.ConsumeBool()) return in.ConsumeRandomLengthString(16);
    return list[in.ConsumeIntegralInRange<size_t>(0, list.size() - 1)];
  };
  vlm.LoadCalendar();
  vlm.LoadKisiTable();
  vlm.LoadChokTable();
  for (int round = 0; round < 3; ++round) {
    const std::string id = pick(f.raceIds);
    const std::string key = zelq::RaceIdToRaceKey(id);
    std::string ra, hr, se, text;
    for (int selector : {0, 1, 18, 19, 99, 101, 118, 201, 318}) (void)vlm.GetJraRaceData(key, selector);
    (void)vlm.ReadRaceRecords(key, ra, hr, se);
    (void)vlm.ReadRaceIndexEntries(key, ra, se);
    (void)vlm.GetDayRaceRecords(id);
    (void)vlm.GetDayHaiRecords(id);
    (void)vlm.GetDayRaceUmaRecords(id);
    (void)vlm.GetDayRaceUmaIdx(id);
    (void)vlm.GetKaisaiDate(key);
    (void)vlm.GetDayKaisaiKeys(id.size() >= 8 ? id.substr(2, 6) : id);
    std::vector<char> votes(20000);
    for (int group = 1; group <= 6; ++group) (void)vlm.ReadJvHyosu(key, group, votes);
    (void)vlm.ReadJvTM(id);
    (void)vlm.ReadLocalRaceUmas(id);
    (void)vlm.ReadKaigaiRaceUmas(id);

    const std::string horse = pick(f.horseKeys);
    (void)vlm.GetUmaRecordByCode(horse, 0, text);
    vlm.GetUmaRaceKeys(horse, text);
    vlm.GetUmaRaceKeysBefore("240301", horse, text);
    (void)vlm.FindSankuRecord(horse);
    (void)vlm.GetSaleText(horse, 0, 0);
    (void)vlm.GetUmaNameMeaning(horse, 0, "");

    // Codes of BN and KS lines share one list and each goes to all four lookups, so a lookup also
    // meets codes of the other kind. Text without leading digits becomes 0.
    const std::string code = pick(f.codes);
    (void)vlm.GetKisi(std::atoi(code.c_str()));
    (void)vlm.GetChokMasterText(std::atoi(code.c_str()));
    (void)vlm.GetOwnerName(std::atoi(code.c_str()));
    (void)vlm.GetBreederName(std::atoi(code.c_str()));
    // The second argument is 1, 2 and 1 over the three rounds.
    const std::string number = pick(f.numbers);
    (void)vlm.GetHanshokuRecord(std::atoi(number.c_str()), 1 + round % 2);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Build();
  return 0;
}

// The damage is done on a copy in memory, written over the real file, read through, then undone
// from the snapshot, so each input starts from the same store.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  zelq::TVLM& vlm = *zelq::fuzz::TheStore().vlm;
  // Needs at least one kept file, as size() - 1 would wrap around on an empty list.
  const fs::path& file = fixture->files[in.ConsumeIntegralInRange<size_t>(0, fixture->files.size() - 1)];
  const std::string& original = fixture->bytes.at(file);
  std::string damaged = original;
  const int edits = in.ConsumeIntegralInRange(1, 4);
  // Stops early when the input runs out; an empty input makes no edit and reads the store as
  // registered.
  for (int i = 0; i < edits && in.remaining_bytes() > 0; ++i) {
    const size_t at = in.ConsumeIntegralInRange<size_t>(0, damaged.size());
    switch (in.ConsumeIntegralInRange(0, 2)) {
      case 0: {
        const std::string bytes = in.ConsumeRandomLengthString(64);
        // Overwrites in place but may run past the end: 5 bytes at 98 of a 100-byte file replace 2
        // and leave 103.
        damaged.replace(at, std::min(bytes.size(), damaged.size() - at), bytes);
        break;
      }
      case 1:
        // A cut at 0 empties the file; one at its full size changes nothing.
        damaged.resize(at);
        break;
      default:
        damaged.append(in.ConsumeIntegralInRange<size_t>(0, 4096), static_cast<char>(in.ConsumeIntegral<uint8_t>()));
        break;
    }
  }
  Forget(vlm);
  Put(file, damaged);
  ReadEverything(vlm, in);
  Forget(vlm);
  Put(file, original);
  return 0;
}
