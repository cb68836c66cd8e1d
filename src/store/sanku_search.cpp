// Offspring searches by parent through the parents index, the index check
// and rebuild, and the offspring row of the local results screen.
#include <cstdio>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/horse_codes.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "store/data_folder_writer.h"
#include "foundation/uma_keys.h"
#include "foundation/whole_file.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "store/hanshoku_master.h"
#include "store/keyed_record_file.h"
#include "store/sanku_files.h"
#include "store/store_state.h"

namespace zelq {
namespace {

constexpr int kHalf = 8;  // one parent's breeding number in an index entry

// Collects the parents of every record of a data file; false when the file
// is missing.
bool CollectParents(const std::string& dataName, int progressBase, int q, std::string* index) {
  std::string data;
  index->clear();
  if (!ReadStoreFileWhole(dataName, &data)) return false;
  const size_t count = (data.size() + 1) / kSkRecordSize;
  int shown = -1;
  for (size_t r = 0; r < count; ++r) {
    const std::string_view record = std::string_view(data).substr(r * kSkRecordSize, kSkRecordSize);
    // Only whole records give an entry, which keeps entry i in step with record i.
    if (record.size() < static_cast<size_t>(kSkRecordSize)) break;
    *index += record.substr(kSkParentsAt, kSkParentsSize);
    const int position = (static_cast<int>(r * 100 / count) + progressBase) / q;
    // The position is sent only when it changes, not once per record.
    if (position != shown) {
      Store().SetProgressPosition(position);
      shown = position;
    }
  }
  return true;
}

}  // namespace

// Counts the 8-byte numbers that start with a zero byte, as a sign of damage. The index passes
// with fewer than 20 of them that are also less than a sixth of all numbers: of 30 numbers, 4 pass
// and 5 fail, since 5 * 6 is not below 30.
bool BreedingPart::CheckSankuIndex(std::string_view index) {
  const size_t halves = index.size() / kHalf;
  size_t zeroLed = 0;
  for (size_t h = 0; h < halves; ++h) {
    if (index[h * kHalf] == '\0') ++zeroLed;
  }
  return zeroLed < 20 && zeroLed * 6 < halves;
}

// Scans the index for a parent and reads the offspring record at the same position. With `list` it
// returns the horse keys of all matches, joined without separators; otherwise the text of the
// first matching record.
std::string BreedingPart::SearchSankuIndex(std::string_view key, std::string_view parent, int which,
                                           int sex, bool list) {
  const bool sizeOk = parent.size() == 8 || (!list && parent.size() == kSkParentsSize);
  if (!sizeOk || key.size() <= 1) return {};
  const std::string indexName = SankuFilePath(key, sex, 'I');
  // The dam's number is the second half of an entry; a list search stays on the sire's half.
  const size_t from = !list && which > 1 ? kHalf : 0;
  const size_t probe = parent.size() - 1;
  // The second round is for an index that failed the check and was rebuilt; if it fails again, the
  // search ends empty instead of asking once more.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::string index;
    if (indexName.empty() || !ReadStoreFileWhole(indexName, &index) ||
        index.size() < static_cast<size_t>(kSkParentsSize)) {
      return {};
    }
    if (CheckSankuIndex(index)) {
      std::string result;
      const std::string_view all = index;
      for (size_t at = 0; at + kSkParentsSize <= all.size(); at += kSkParentsSize) {
        const std::string_view e = all.substr(at + from, parent.size());
        // The last digit is tested first as a cheap way to pass over most entries.
        if (e.size() != parent.size() || e[probe] != parent[probe] || e != parent) continue;
        // Entry and record share their number: a match at byte 32 of the index means record 2.
        const std::string record =
            GetSankuRecordAt(key, sex, static_cast<int>(at / kSkParentsSize));
        if (!list) return record;
        const std::string_view foal = FieldView(record, kSkKeyAt, 8);
        // A record that could not be read gives no valid key and is left out of the list.
        if (IsUmaKey(foal)) result += foal;
      }
      return result;
    }
    if (attempt > 0) return {};
    messenger().Show(FullYearStr(key.substr(0, 2)) + SJ(u8"年産") +
                         std::string(SexName(static_cast<uint8_t>(sex))) +
                         SJ(u8"馬の産駒データインデックスファイルに") +
                         SJ(u8"異常がありますので、再構築します."),
                     MessageKind::kWarning);
    const int year = FullYear(key.substr(0, 2));
    // The rebuild covers both sexes of the year and asks the user first, so a refusal also ends
    // the search here.
    if (!RebuildSankuIndex(year, year)) return {};
    messenger().Show(SJ(u8"ファイルを再構築しました.\r\n\r\n再度検索します."));
  }
  return {};
}

std::string BreedingPart::FindSankuByParent(std::string_view key, std::string_view parent,
                                            int which, int sex) {
  return SearchSankuIndex(key, parent, which, sex, false);
}

std::string BreedingPart::ListSankuBySire(std::string_view key, std::string_view sire, int sex) {
  return SearchSankuIndex(key, sire, 1, sex, true);
}

bool BreedingPart::RebuildSankuIndex(int firstYear, int lastYear) {
  char range[64];
  // The range is shown as ages, youngest first: in 2024, the years 2019 to 2022 read as 2 to 5.
  std::snprintf(range, sizeof range, "%1d", CurYear - lastYear);
  std::string question = SJ(u8"産駒データのインデックスを更新しますか？ ") + SJ(u8"(対象：") +
                         range + SJ(u8"～");
  std::snprintf(range, sizeof range, "%1d", CurYear - firstYear);
  question += range + SJ(u8"歳)");
  // Asked before the writer is taken, so the data folder is not held while the question is open.
  if (messenger().Ask(question, Buttons::kYesNo) != Answer::kYes) return false;
  // One writer of the data folder at a time.
  DataFolderWriter writer(Store());
  if (!writer.held()) return false;
  // Each year has 200 steps, 100 for each sex; q scales them to the positions of the progress
  // display.
  const int q = BeginProgress((lastYear - firstYear + 1) * 200);
  for (int b = firstYear; b <= lastYear; ++b) {
    char year[8];
    std::snprintf(year, sizeof year, "%2.2d", b % 100);
    for (int sex = 1; sex <= 2; ++sex) {
      std::string index;
      // Starts at 1 for the first year's sex 1, 101 for its sex 2 and 201 for the next year's sex
      // 1.
      const int base = b * 200 + sex * 100 - firstYear * 200 - 99;
      // A missing data file is no error: its index is left as it is and the rebuild goes on.
      if (!CollectParents(SankuFilePath(year, sex, 'D'), base, q, &index)) continue;
      const std::string indexName = SankuFilePath(year, sex, 'I');
      // The cached copy is dropped before the file is replaced, so that later look-ups don't work
      // from the old entries.
      Store().UmaFiles().Forget(indexName);
      // A failed write stops the whole rebuild; indexes written before it stay in their new form.
      if (!WriteWholeFile(files(), SjisToPath(indexName), index).ok()) {
        messenger().Show(SJ(u8"インデックスファイルが作成できません\r\n\r\n") + indexName,
                         MessageKind::kError);
        EndProgress();
        return false;
      }
    }
  }
  EndProgress();
  return true;
}

std::string BreedingPart::FillSankuRow(SankuRow& row) {
  // Only a row marked -1 is filled. Success sets -2, so a second call returns empty text, while a
  // row without a record keeps -1 and can be tried again.
  if (row.marker != -1) return {};
  const std::string record = FindSankuRecord(row.key);
  if (record.compare(0, 2, "SK") != 0) return {};
  row.sex = FieldToInt(record, kSkSexAt, 1);
  row.coat = FieldToInt(record, kSkCoatAt, 2);
  row.birthMonthDay = FieldToStr(record, kSkBirthMonthDayAt, 4);
  row.breeder = FieldToInt(record, kSkBreederAt, 6);
  row.sire = FieldToInt(record, kSkSireAt, 8);
  row.dam = FieldToInt(record, kSkDamAt, 8);
  row.secondDam = FieldToInt(record, kSkSecondDamAt, 8);
  row.thirdDam = FieldToInt(record, kSkThirdDamAt, 8);
  row.marker = -2;
  // A horse without a name is called after its dam and birth year, as in "damの21" for a key
  // starting with 21. The text is cut to at most 18 bytes at a character boundary, so a dam's name
  // of 16 bytes leaves room for "の" but not for the year.
  if (TrimBlanks(row.name).empty()) {
    const std::string dam = ZenkakuFieldText(GetHanshokuName(row.dam, 2), kHnNameSize);
    if (!dam.empty()) {
      std::string name = ZenkakuToHankaku(dam) + SJ(u8"の") + row.key.substr(0, 2);
      row.name = name.substr(0, SjisBoundary(name, 18));
    }
  }
  return record;
}

}  // namespace zelq
