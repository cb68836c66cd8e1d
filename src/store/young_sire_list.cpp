// The young-sire list: the sires of the horses aged 2 to 6 with their
// numbers of such horses and, once stored, their names.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/folder_ops.h"
#include "foundation/record_fields.h"
#include "foundation/text_files.h"
#include "store/hanshoku_master.h"
#include "store/keyed_record_file.h"
#include "store/store_file.h"
#include "store/store_state.h"
#include "store/uma_index_entry.h"

namespace zelq {
namespace {

// One sire's horses while the list is counted.
struct TKettoAgeListTable {
  uint32_t sire = 0;
  std::array<uint16_t, 5> ages{};  // aged 2, 3, 4, 5 and 6
  uint16_t total = 0;
};

constexpr int kYoungSireEntrySize = 64;

// The line of the sire searching from the end, or -1.
int YoungSireLine(const std::vector<std::string>& list, int number) {
  // The number is compared as text, so it is first brought to the form the lines hold.
  const std::string text = RecordCodeText(number, kHnNumberSize);
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    if (FieldView(list[static_cast<size_t>(i)], kYoungSireNumberAt, 8) == text) return i;
  }
  return -1;
}

}  // namespace

// A file that yields even one line is taken as it is; the index files are counted only when it is
// absent or empty. The counted list stays in memory until SaveYoungSireList writes it.
void BreedingPart::LoadYoungSireList() {
  YoungSireList.clear();
  const std::string path = YoungSireListPath(CurYear);
  if (StatStoreFile(path).exists) AppendFileToStrings(&YoungSireList, path, false);
  if (YoungSireList.empty()) BuildYoungSireList();
}

// Counts into a vector in the order the sires are first met, while the map holds each sire's
// position there, which stays right when the vector grows. The new lines hold no names, so names
// set earlier are dropped.
void BreedingPart::BuildYoungSireList() {
  std::vector<TKettoAgeListTable> counts;
  std::unordered_map<uint32_t, size_t> bySire;
  for (int age = 2; age <= 6; ++age) {
    // With CurYear 2024, age 2 reads the horses born in 2022 and age 6 those born in 2018.
    const int birthYear = CurYear - age;
    for (int part = 1; part <= 2; ++part) {
      std::string bytes;
      if (!ReadStoreFileWhole(UmaIndexPath(birthYear, part), &bytes)) continue;
      const std::string_view all = bytes;
      for (size_t at = 0; at + kYoungSireEntrySize <= all.size(); at += kYoungSireEntrySize) {
        UmaIndexEntry entry;
        if (!UmaStorePart::SetUmaEntryFromIndex(entry, all.substr(at, kYoungSireEntrySize), part,
                                                birthYear) ||
            entry.UXKtF1Code == 0) {
          continue;
        }
        const uint32_t sire = static_cast<uint32_t>(entry.UXKtF1Code);
        auto [it, added] = bySire.try_emplace(sire, counts.size());
        if (added) counts.push_back({sire, {}, 0});
        // Taken after the push_back, which may move the elements.
        TKettoAgeListTable& c = counts[it->second];
        ++c.total;
        ++c.ages[static_cast<size_t>(age - 2)];
      }
    }
  }
  YoungSireList.clear();
  for (const TKettoAgeListTable& c : counts) {
    // A sire stays with five horses or more, or with at least one aged 3: four horses without a
    // three-year-old drop it, a single three-year-old keeps it.
    if (c.total <= 4 && c.ages[1] == 0) continue;
    char line[64];
    // Twelve horses, three aged 2 and four aged 3, of sire 1234 give "0012,003,004,00001234,". The
    // zero padding lets the text sort below put the smallest totals first.
    std::snprintf(line, sizeof line, "%4.4d,%3.3d,%3.3d,%8.8d,", c.total, c.ages[0], c.ages[1],
                  static_cast<int>(c.sire));
    YoungSireList.emplace_back(line);
  }
  std::sort(YoungSireList.begin(), YoungSireList.end());
}

// With no list or no folder there is nothing to write, which counts as success.
bool BreedingPart::SaveYoungSireList() {
  if (YoungSireList.empty() || !FolderExists(KtDataDir)) return true;
  return SaveStringsToFile(YoungSireList, YoungSireListPath(CurYear));
}

void BreedingPart::SetYoungSireName(int number, std::string_view name) {
  const int i = YoungSireLine(YoungSireList, number);
  if (i < 0) return;
  std::string& line = YoungSireList[static_cast<size_t>(i)];
  // Cutting back to the head first makes a new name replace the old one.
  line = line.substr(0, kYoungSireHead);
  line += name;
}

// An empty result has two causes, told apart by noName: true for a listed sire without a stored
// name, false for one not in the list.
std::string BreedingPart::GetYoungSireName(int number, bool* noName) {
  const int i = YoungSireLine(YoungSireList, number);
  std::string name;
  if (i >= 0) {
    const std::string& line = YoungSireList[static_cast<size_t>(i)];
    if (line.size() > kYoungSireHead) name = TrimBlanks(std::string_view(line).substr(kYoungSireHead));
  }
  if (noName != nullptr) *noName = i >= 0 && name.empty();
  return name;
}

// True for a listed sire, named or not.
bool BreedingPart::HasYoungSireEntry(int number) {
  bool noName = false;
  return !GetYoungSireName(number, &noName).empty() || noName;
}

}  // namespace zelq
