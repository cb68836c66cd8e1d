// Finding a horse: by its key in the index file of its birth year and part,
// or by its name over the birth years of an age range.
#include "store/uma_lookup.h"

#include <array>
#include <cstring>

#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "store/kept_file_name.h"
#include "store/store_file.h"
#include "store/store_state.h"
#include "store/uma_file_cache.h"
#include "store/uma_files.h"
#include "store/uma_index_entry.h"
#include "store/uma_race_blocks.h"

namespace zelq {
namespace uma {
namespace {

// The horse index file of a year and part as held in memory; nullptr when
// the file is missing or unreadable (the latter is shown).
UmaFileCache::File* HorseIndex(int birthYear, int part) {
  const std::string& name = HorseFileName(HorseFile::kIndex, birthYear, part);
  IoStatus status;
  UmaFileCache::File* file = Store().UmaFiles().Get(UmaFileCache::Kind::kHorseIndex, name, &status);
  if (!status.ok()) ShowStoreIoError(name, status);
  return file;
}

// Searches one part for the key; the entry is blanked first and filled from
// the first entry that is not deleted, else from the first deleted one.
int LocateInPart(UmaIndexEntry& entry, std::string_view key, int part, bool* live) {
  const FixedText<18> kept = entry.UXName;
  UmaStorePart::InitUmaIndexEntry(entry, key, part);
  if (!TrimView(kept.view()).empty()) entry.UXName = kept;
  *live = false;
  UmaFileCache::File* file = HorseIndex(FullYear(key), part);
  if (file == nullptr) return -1;
  const Serial serial = KeySerial(key);
  int k = file->FindFirstLive(serial);
  *live = k >= 0;
  if (k < 0) k = file->FindFirst(serial);
  if (k < 0) return -1;
  UmaStorePart::DecodeUmaIndexEntry(entry, file->record(k));
  return k;
}

}  // namespace

const std::string& HorseFileName(HorseFile which, int birthYear, int part) {
  const auto make = [&] {
    return which == HorseFile::kIndex ? UmaIndexPath(birthYear, part)
                                      : UmaDataPath(birthYear, part);
  };
  // Birth years 1900 to 2099, parts 1 and 2.
  const int year = birthYear - 1900;
  const int index = year >= 0 && year < 200 && (part == 1 || part == 2) ? year * 2 + part - 1 : -1;
  thread_local std::array<KeptFileNames<200 * 2>, 2> kept;
  return kept[static_cast<size_t>(which)].Get(index, Store().UmDataDir, 0, make);
}

int LocateHorse(UmaIndexEntry& entry, bool* live) {
  *live = false;
  const std::string_view key = entry.UXCode.view();
  const int serial = StrToIntZ(key.substr(key.size() >= 2 ? 2 : key.size()));
  if (key.size() != 8 || serial == 0) return -1;
  const uint8_t before = entry.UXSex;
  const uint8_t sex = before > 3 ? 0 : before;
  // The key is copied: the entry's own key text is rewritten by each search.
  const FixedText<8> keyCopy = entry.UXCode;
  int k = -1;
  if (sex != 2) {
    k = LocateInPart(entry, keyCopy.view(), sex == 0 ? 1 : sex, live);
    if (*live) return k;
  }
  if (sex == 0 || sex == 2) {
    k = LocateInPart(entry, keyCopy.view(), 2, live);
    if (*live) return k;
  }
  entry.UXSex = before;
  return k;
}

}  // namespace uma

int UmaStorePart::FindHorseByPedigreeNo(UmaIndexEntry& entry) {
  if (entry.UXCode.view() == uma::kNeverFoundKey) return -1;
  bool live = false;
  const int k = uma::LocateHorse(entry, &live);
  return live ? k : -1;
}

int UmaStorePart::FindHorseByPedigreeNoStr(std::string_view key, int part, UmaIndexEntry& entry) {
  InitUmaIndexEntry(entry, key, part);
  return FindHorseByPedigreeNo(entry);
}

int UmaStorePart::ReadAheadHorseIndexes(int birthYear) {
  int held = 0;
  for (int part = 1; part <= 2; ++part) {
    const std::string& name = uma::HorseFileName(uma::HorseFile::kIndex, birthYear, part);
    if (UmaFiles().ReadAhead(UmaFileCache::Kind::kHorseIndex, name)) ++held;
  }
  return held + (uma::ReadAheadRaceIndex(birthYear) ? 1 : 0);
}

bool UmaStorePart::FindHorseByName(UmaIndexEntry& entry, int lowestAge, int highestAge) {
  const std::string_view name = entry.UXName.view();
  if (name.size() <= 3) return false;
  // The index holds the name padded with full-width blanks to 18 bytes.
  char padded[uma::kUdNameSize];
  for (size_t i = 0; i < sizeof padded; ++i) {
    padded[i] = i < name.size() ? name[i] : ((i - name.size()) % 2 == 0 ? '\x81' : '\x40');
  }
  InitUmaIndexEntry(entry, "", 0);
  entry.UXName = std::string_view(padded, sizeof padded);
  UmaIndexEntry candidate;
  for (int age = lowestAge; age <= highestAge; ++age) {
    const int year = CurYear - age;
    for (int part = 1; part <= 2; ++part) {
      UmaFileCache::File* file = uma::HorseIndex(year, part);
      if (file == nullptr) continue;
      for (int k = 0, n = file->records(); k < n; ++k) {
        const char* p = file->record(k).data() + uma::kUdName;
        if (p[1] != padded[1] || p[3] != padded[3] || std::memcmp(p, padded, sizeof padded) != 0) {
          continue;
        }
        // A deleted horse or the hidden key is passed over: a later entry of
        // the same name may be the one wanted.
        candidate = entry;
        if (SetUmaEntryFromIndex(candidate, file->record(k), part, year)) {
          entry = candidate;
          return true;
        }
      }
    }
  }
  return false;
}

bool UmaStorePart::FindHorseByNameDefault(UmaIndexEntry& entry) {
  return FindHorseByName(entry, SearchAgeMin, SearchAgeMax);
}

}  // namespace zelq
