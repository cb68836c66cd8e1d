#include "store/dam_offspring.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "store/hanshoku_master.h"
#include "store/keyed_record_file.h"
#include "store/store_state.h"
#include "store/uma_file_cache.h"
#include "store/uma_files.h"
#include "store/uma_lookup.h"

namespace zelq {
namespace {

constexpr size_t kBlockBytes = 320000;  // 5000 index entries
constexpr int kDamOtherNumberFlag = 67;

int BreedingNumberAt(std::string_view entry, size_t at) {
  int v = 0;
  for (size_t i = 0; i < 4; ++i) v = v * 100 + static_cast<uint8_t>(entry[at + i]);
  return v;
}

// A mare's birth year, 0 when she has no record. Her data file is held in
// memory like the index: the extended search asks for the years of many of
// the second dam's daughters.
int DamBirthYear(int damNo) {
  const std::string number = RecordCodeText(damNo, kHnNumberSize);
  const int n = Store().FindHanshokuIndex(number, 2);
  if (n < 0) return 0;
  UmaFileCache::File* data =
      HeldStoreFile(UmaFileCache::Kind::kKeyedIndex, HansyokuFilePath(number, 2, 'D'), kHnRecordSize);
  if (data == nullptr || n >= data->records()) return 0;
  const std::string_view record = data->record(n);
  return record.starts_with("HN") ? FieldToInt(record, kHnBirthYearAt, 4) : 0;
}

// The birth years of the dams one search asks for, each read once: the
// second dam's grandchildren come from a few daughters.
class DamYears {
 public:
  int Of(int damNo) {
    const auto it = years_.find(damNo);
    if (it != years_.end()) return it->second;
    return years_.emplace(damNo, DamBirthYear(damNo)).first->second;
  }

 private:
  std::unordered_map<int, int> years_;
};

// A line of the sort: earned money, wins, main prize, seconds, thirds,
// others and sex, so that the best earners sort last; then the key and name.
namespace offspring_line {
constexpr TextPart kWins{8, 2};
constexpr TextPart kKey{26, 8};
constexpr TextPart kName{34, 18};
}  // namespace offspring_line

std::string OffspringLine(const UmaIndexEntry& e) {
  return StrFormat("%8.8d%2.2d%8.8d%2.2d%2.2d%3.3d%1d", e.UXShutoku, e.UXDosu[0], e.UXHonsho,
                   e.UXDosu[1], e.UXDosu[2], e.UXDosu[3], e.UXSex) +
         e.UXCode.str() + e.UXName.str();
}

// The entries of one year and part whose dam or dam's dam is asked for, with
// their entry numbers, copied: a breeding-horse lookup between may drop the
// held index file.
struct CandidateEntry {
  int32_t k;
  std::string entry;
};
std::vector<CandidateEntry> EntriesOf(UmaFileCache::File& file, int number, bool secondDam) {
  std::vector<CandidateEntry> out;
  for (const int32_t k : file.EntriesOfDam(number, secondDam)) out.push_back({k, std::string(file.record(k))});
  return out;
}

// Adds the lines of one year and part. The index was once read in blocks of
// 5000 entries, each giving at most the dam's first foal in it and the first
// foal of the same mare under another number; the scan stops after a block
// once there are 100 lines.
void ScanYear(int year, int part, int damNo, int secondDamNo, int damYear, DamYears& years,
              std::vector<std::string>& lines) {
  IoStatus status;
  UmaFileCache::File* file = Store().UmaFiles().Get(
      UmaFileCache::Kind::kHorseIndex, uma::HorseFileName(uma::HorseFile::kIndex, year, part), &status);
  if (file == nullptr) return;
  const std::vector<CandidateEntry> ofDam = EntriesOf(*file, damNo, false);
  std::vector<CandidateEntry> ofSecondDam;
  if (damYear > 0) ofSecondDam = EntriesOf(*file, secondDamNo, true);
  constexpr int32_t kBlockEntries = static_cast<int32_t>(kBlockBytes / uma::kEntrySize);
  size_t i = 0, j = 0;
  while (lines.size() <= 99 && (i < ofDam.size() || j < ofSecondDam.size())) {
    const int32_t next = i < ofDam.size() && (j >= ofSecondDam.size() || ofDam[i].k < ofSecondDam[j].k)
                             ? ofDam[i].k
                             : ofSecondDam[j].k;
    const int32_t end = (next / kBlockEntries + 1) * kBlockEntries;
    const CandidateEntry* dam = i < ofDam.size() && ofDam[i].k < end ? &ofDam[i] : nullptr;
    while (i < ofDam.size() && ofDam[i].k < end) ++i;
    const CandidateEntry* mare = nullptr;
    for (; j < ofSecondDam.size() && ofSecondDam[j].k < end; ++j) {
      const int other = BreedingNumberAt(ofSecondDam[j].entry, uma::kUdDam);
      if (mare == nullptr && other != damNo && years.Of(other) == damYear) mare = &ofSecondDam[j];
    }
    if (dam != nullptr && mare != nullptr && mare->k < dam->k) std::swap(dam, mare);
    for (const CandidateEntry* c : {dam, mare}) {
      UmaIndexEntry e;
      if (c != nullptr && UmaStorePart::SetUmaEntryFromIndex(e, c->entry, part, year)) {
        lines.push_back(OffspringLine(e));
      }
    }
  }
}

}  // namespace

std::string ListDamOffspring(int damNo, int secondDamNo, std::string_view horseKey, int form,
                             int maxCount, int lastYear, int firstYear) {
  if (damNo == 0) return {};
  // The search only reads: each file is looked at once.
  const UmaFileCache::LookWindow window(Store().UmaFiles());
  int damYear = 0;
  DamYears years;
  if (Store().DenmaMain.WindowFlag.IsOn(kDamOtherNumberFlag) && secondDamNo > 0) {
    damYear = DamBirthYear(damNo);
  }
  const int ownYear = horseKey.size() >= 2 ? FullYear(horseKey) : 0;
  std::vector<std::string> lines;
  for (int year = firstYear; year <= lastYear; ++year) {
    if (year == ownYear) continue;
    for (int part = 1; part <= 2; ++part) ScanYear(year, part, damNo, secondDamNo, damYear, years, lines);
  }
  std::sort(lines.begin(), lines.end());
  std::string out;
  int given = 0;
  for (auto it = lines.rbegin(); it != lines.rend() && given < maxCount; ++it, ++given) {
    const std::string& l = *it;
    switch (form) {
      case 0: out += FieldView(l, offspring_line::kKey); break;
      case 1:
        out += StripSpaces(FieldView(l, offspring_line::kName), offspring_line::kName.len) + "(" +
               std::to_string(FieldToInt(l, offspring_line::kWins)) + "),";
        break;
      default: out += l + "\r\n"; break;
    }
  }
  return out;
}

}  // namespace zelq
