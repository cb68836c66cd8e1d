#include "store/dam_offspring.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "store/hanshoku_master.h"
#include "store/store_state.h"
#include "store/uma_files.h"

namespace zelq {
namespace {

constexpr size_t kBlockBytes = 320000;  // 5000 index entries
constexpr int kDamOtherNumberFlag = 67;

int BreedingNumberAt(std::string_view entry, size_t at) {
  int v = 0;
  for (size_t i = 0; i < 4; ++i) v = v * 100 + static_cast<uint8_t>(entry[at + i]);
  return v;
}

int DamBirthYear(int damNo) {
  const std::string record = Store().GetHanshokuRecord(damNo, 2);
  return record.empty() ? 0 : FieldToInt(record, kHnBirthYearAt, 4);
}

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

// Adds the lines of one year and part.
void ScanYear(int year, int part, int damNo, int secondDamNo, int damYear,
              std::vector<std::string>& lines) {
  std::unique_ptr<SequentialFile> file;
  if (!Store().files().OpenForRead(SjisToPath(UmaIndexPath(year, part)), &file).ok()) return;
  std::string block;
  while (lines.size() <= 99 && file->Read(kBlockBytes, &block).ok() && !block.empty()) {
    bool damFound = false, sameMareFound = false;
    for (size_t at = 0; at + uma::kEntrySize <= block.size(); at += uma::kEntrySize) {
      const std::string_view entry(block.data() + at, uma::kEntrySize);
      bool take = false;
      if (!damFound && BreedingNumberAt(entry, uma::kUdDam) == damNo) {
        take = damFound = true;
      } else if (!sameMareFound && damYear > 0 &&
                 BreedingNumberAt(entry, uma::kUdDam2) == secondDamNo &&
                 BreedingNumberAt(entry, uma::kUdDam) != damNo &&
                 DamBirthYear(BreedingNumberAt(entry, uma::kUdDam)) == damYear) {
        take = sameMareFound = true;
      }
      UmaIndexEntry e;
      if (take && UmaStorePart::SetUmaEntryFromIndex(e, entry, part, year)) {
        lines.push_back(OffspringLine(e));
      }
    }
    if (block.size() < kBlockBytes) break;
  }
}

}  // namespace

std::string ListDamOffspring(int damNo, int secondDamNo, std::string_view horseKey, int form,
                             int maxCount, int lastYear, int firstYear) {
  if (damNo == 0) return {};
  int damYear = 0;
  if (Store().DenmaMain.WindowFlag.IsOn(kDamOtherNumberFlag) && secondDamNo > 0) {
    damYear = DamBirthYear(damNo);
  }
  const int ownYear = horseKey.size() >= 2 ? FullYear(horseKey) : 0;
  std::vector<std::string> lines;
  for (int year = firstYear; year <= lastYear; ++year) {
    if (year == ownYear) continue;
    for (int part = 1; part <= 2; ++part) ScanYear(year, part, damNo, secondDamNo, damYear, lines);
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
