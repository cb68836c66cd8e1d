// The race-history rebuild: the histories of a range of birth years made
// anew from the runner records the store holds, as the registration would
// have made them: a central run counts when its stored record is a result
// (data kind "6" or "7"), a local or overseas run when its line is stored.
//
// Each birth year's three files (first blocks, continuation blocks, index)
// are built in memory and written whole beside the old ones, then renamed
// into place, so a stop or crash leaves every file whole. A horse keeps the
// block number its old history had, so the files come out byte for byte as
// the registration wrote them; horses new to the files follow in the order
// their runs are read (race year, racecourse, meeting, day, race, horse).
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layout.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"
#include "foundation/year_window.h"
#include "store/data_folder_writer.h"
#include "store/race_slots.h"
#include "store/store_file.h"
#include "store/store_state.h"
#include "store/uma_file_cache.h"
#include "store/uma_race_blocks.h"

namespace zelq {
namespace {

using namespace uma;

constexpr int kFirstLocalPlace = 30, kLastLocalPlace = 61;
constexpr size_t kBirthYearAt = 30;  // SE positions 31-34
constexpr size_t kKeyAt = 32;        // SE positions 33-40

// The runs found for the horses of one birth year, in the order first seen.
struct YearRuns {
  std::vector<Serial> order;
  std::map<Serial, std::vector<RunnerId>> runs;
};

class RunCollector {
 public:
  RunCollector(int firstYear, int lastYear) : first_(firstYear), last_(lastYear) {}

  // A stored runner record (or its stored leading part); `central` runs
  // count only as results.
  void Take(std::string_view record, bool central) {
    if (record.size() < 40 || !record.starts_with("SE") || jv::DataKubunOf(record) == '0') return;
    if (central && jv::DataKubunOf(record) != '6' && jv::DataKubunOf(record) != '7') return;
    const int year = StrToIntZ(record.substr(kBirthYearAt, 4));
    if (year < first_ || year > last_) return;
    RunnerId id;
    record.substr(race_slots::kRaceIdOffset, kRaceIdLength).copy(id.data(), 16);
    record.substr(race_slots::kUmabanOffset, 2).copy(id.data() + 16, 2);
    if (!IsRaceId(IdView(id))) return;
    const Serial serial = KeySerial(record.substr(kKeyAt, 8));
    YearRuns& y = years_[year];
    auto [it, added] = y.runs.try_emplace(serial);
    if (added) y.order.push_back(serial);
    it->second.push_back(id);
  }
  std::map<int, YearRuns>& years() { return years_; }

 private:
  int first_, last_;
  std::map<int, YearRuns> years_;
};

std::string ReadOrEmpty(FileSystem& fs, const std::string& name) {
  std::string bytes;
  ReadWholeFile(fs, SjisToPath(name), &bytes);
  return bytes;
}

// Central runners of a race year: the slot files of every meeting, then the
// text file of horses 19 and above.
void CollectCentral(FileSystem& fs, int year, RunCollector& c) {
  for (int place = 1; place <= 10; ++place) {
    for (int meeting = 1; meeting <= 9; ++meeting) {
      const std::string key = StrFormat("%2.2d%2.2d%1d101", place, year % 100, meeting);
      const std::string slots = ReadOrEmpty(fs, SeiUmaFilePath(key, 1));
      for (size_t at = 0; at + race_slots::kSeUnit <= slots.size(); at += race_slots::kSeUnit) {
        c.Take(std::string_view(slots).substr(at, race_slots::kSeUnit), true);
      }
      for (const std::string& line : SplitTextLines(ReadOrEmpty(fs, SeiUmaFilePath(key, 2)))) {
        c.Take(line, true);
      }
    }
  }
}

void CollectLines(FileSystem& fs, const std::string& name, RunCollector& c) {
  if (name.empty()) return;
  for (const std::string& line : SplitTextLines(ReadOrEmpty(fs, name))) c.Take(line, false);
}

// The serials of the first blocks of an old index, in block order.
std::vector<Serial> OldBlockOrder(FileSystem& fs, const std::string& indexName) {
  const std::string idx = ReadOrEmpty(fs, indexName);
  std::map<int, Serial> byBlock;
  for (size_t at = 0; at + kRaceIndexEntrySize <= idx.size(); at += kRaceIndexEntrySize) {
    const int block = static_cast<uint8_t>(idx[at + 3]) | (static_cast<uint8_t>(idx[at + 4]) << 8);
    byBlock.try_emplace(block, SerialAt(idx.data() + at));
  }
  std::vector<Serial> order;
  for (const auto& [block, serial] : byBlock) order.push_back(serial);
  return order;
}

// The (serial, continuation number) pairs of an old continuation file.
std::vector<std::pair<Serial, int>> OldMoreOrder(FileSystem& fs, const std::string& name) {
  const std::string more = ReadOrEmpty(fs, name);
  std::vector<std::pair<Serial, int>> order;
  for (size_t at = 0; at + kBlockSize <= more.size(); at += kBlockSize) {
    order.emplace_back(SerialAt(more.data() + at), static_cast<uint8_t>(more[at + 3]));
  }
  return order;
}

struct YearFiles {
  std::string first, more, index;
};

// The three files of a birth year from its runs.
YearFiles BuildYear(FileSystem& fs, const std::string& key, YearRuns& y) {
  std::vector<Serial> order;
  for (Serial s : OldBlockOrder(fs, UmaRaceIndexPath(key))) {
    if (y.runs.count(s) && std::find(order.begin(), order.end(), s) == order.end()) {
      order.push_back(s);
    }
  }
  for (Serial s : y.order) {
    if (std::find(order.begin(), order.end(), s) == order.end()) order.push_back(s);
  }
  YearFiles f;
  std::map<std::pair<Serial, int>, Block> more;
  for (size_t b = 0; b < order.size() && b <= static_cast<size_t>(kMaxNumber); ++b) {
    std::vector<RunnerId>& ids = y.runs[order[b]];
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<PackedRaceUmaKey> packed;
    for (const RunnerId& id : ids) {
      PackedRaceUmaKey p;
      if (PackRaceUmaId(IdView(id), p)) packed.push_back(p);
    }
    if (packed.size() > static_cast<size_t>(kMaxRuns)) packed.resize(kMaxRuns);
    const Block first = MakeBlock(order[b], static_cast<int>(packed.size()), packed, 0);
    f.first.append(first.data(), first.size());
    char entry[kRaceIndexEntrySize];
    PutSerial(order[b], entry);
    PutUInt16(static_cast<uint32_t>(b), entry + 3);
    f.index.append(entry, sizeof entry);
    for (size_t d = 1; d * kBlockSlots < packed.size(); ++d) {
      more[{order[b], static_cast<int>(d)}] =
          MakeBlock(order[b], static_cast<int>(d), packed, d * kBlockSlots);
    }
  }
  // Continuation blocks keep their old places; new ones follow.
  for (const auto& k : OldMoreOrder(fs, UmaRaceFilePath(key, 1))) {
    const auto it = more.find(k);
    if (it == more.end()) continue;
    f.more.append(it->second.data(), it->second.size());
    more.erase(it);
  }
  for (const Serial s : order) {
    for (auto it = more.lower_bound({s, 0}); it != more.end() && it->first.first == s;) {
      f.more.append(it->second.data(), it->second.size());
      it = more.erase(it);
    }
  }
  return f;
}

}  // namespace

bool IndexRebuildPart::RebuildUmaRaceIndex(int firstYear, int lastYear) {
  StoreState& vlm = store();
  DataFolderWriter writer(vlm);  // one writer of the data folder at a time
  if (!writer.held()) return false;
  FileSystem& fs = files();
  RunCollector runs(firstYear, lastYear);
  const int raceYears = std::max(CurYear - (firstYear + 2) + 1, 0);
  const int q = BeginProgress(raceYears * 23);
  BeginStoppable();
  bool ok = true;
  int step = 0;
  for (int year = firstYear + 2; ok && year <= CurYear; ++year) {
    CollectCentral(fs, year, runs);
    SetProgressPosition((step += 10) / q);
    for (int month = 1; month <= 12; ++month) {
      for (int place = kFirstLocalPlace; place <= kLastLocalPlace; ++place) {
        CollectLines(fs, LocalRaceFilePath(StrFormat("%4.4d%2.2d01%2.2d010101", year, month, place), 'U'),
                     runs);
      }
      SetProgressPosition(++step / q);
    }
    CollectLines(fs, OverseasFilePath(StrFormat("%4.4d", year), 'U'), runs);
    SetProgressPosition(++step / q);
    ProcessMessages();
    if (StopRequested) ok = false;
  }
  // The files are replaced under the open handles of the race histories.
  if (ok) vlm.CloseStoreFiles();
  for (int year = firstYear; ok && year <= lastYear; ++year) {
    const std::string key = StrFormat("%2.2d000001", year % 100);
    if (FullYear(key) != year) continue;
    YearRuns& y = runs.years()[year];
    const YearFiles f = BuildYear(fs, key, y);
    const std::string names[] = {UmaRaceFilePath(key, 0), UmaRaceFilePath(key, 1),
                                 UmaRaceIndexPath(key)};
    const std::string* bytes[] = {&f.first, &f.more, &f.index};
    if (f.first.empty() && !fs.Stat(SjisToPath(names[0])).exists) continue;
    if (!ForceStoreFolder(names[0])) {
      ok = false;
      break;
    }
    // The index goes last: until then the old index points at blocks that
    // keep their horses' serial bytes.
    for (int i = 0; ok && i < 3; ++i) {
      if (i == 1 && bytes[i]->empty() && !fs.Stat(SjisToPath(names[i])).exists) continue;
      const IoStatus written = WriteWholeFile(fs, SjisToPath(names[i]), *bytes[i]);
      vlm.UmaFiles().Forget(names[i]);
      if (!written.ok()) {
        ShowStoreIoError(names[i], written);
        ok = false;
      }
    }
  }
  EndStoppable();
  EndProgress();
  return ok;
}

}  // namespace zelq
