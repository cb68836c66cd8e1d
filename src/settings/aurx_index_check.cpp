/*
 * Compares, age by age, the leading serial bytes of each index entry with those of the block at
 * the same position, and writes one verdict line per birth year to the memo. Both files are read
 * whole before anything is compared; a missing or short file is reported and the loop goes on with
 * the next age. The wait session is polled after the reads and again after the comparison, and a
 * stop leaves the loop but still closes the progress bar.
 */
#include "settings/aurx_index_check.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/wait_session.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "settings/aurx_file_facts.h"
#include "store/uma_files.h"

namespace zelq {
namespace {

constexpr size_t kSerialBytes = 3;  // an entry's and a block's first bytes
constexpr size_t kListedMismatches = 15;  // the list's length that ends it

// The file's bytes as far as they could be read; false with the line of a
// short read in *error.
bool ReadCheckedFile(const std::string& name, std::string* bytes, std::string* error) {
  FileSystem& fs = Shared().files();
  const std::filesystem::path p = SjisToPath(name);
  const int64_t expected = aurx::FileSizeOf(name);
  bytes->clear();
  std::unique_ptr<SequentialFile> file;
  IoStatus s = fs.OpenForRead(p, &file);
  if (s.ok()) {
    std::string piece;
    // A read may return less than was asked for, so the rest is requested until the expected size
    // is reached. An empty piece ends the loop too, or a file that shrank meanwhile would keep it
    // running.
    while (static_cast<int64_t>(bytes->size()) < expected) {
      s = file->Read(static_cast<size_t>(expected) - bytes->size(), &piece);
      if (!s.ok() || piece.empty()) break;
      bytes->append(piece);
    }
  }
  if (static_cast<int64_t>(bytes->size()) == expected) return true;
  *error = StrFormat(SJ(u8"　File Read Error (%1lld/%1lld) : ").c_str(),
                     static_cast<long long>(expected), static_cast<long long>(bytes->size())) +
           name;
  return false;
}

}  // namespace

void CheckAurxIndexes(AurxMemo& memo, int low, int high, WaitSession& wait) {
  SharedState& v = Shared();
  memo.Clear();
  memo.Add(FromDateLine());
  // Returning before BeginProgress means no EndProgress is owed.
  if (high < low) return;
  const int q = v.BeginProgress(high, low);
  for (int age = low; age <= high; ++age) {
    v.SetProgressPosition(age / q);
    std::string line = StrFormat(SJ(u8"【 %2d歳 】 ").c_str(), age);
    std::string key;
    // Without a usable key both names stay empty, FileSizeOf gives -1 for them, and the age is
    // reported as skipped.
    const bool named = AurxUmaKey(v.CurYear - age, &key);
    const std::string indexName = named ? UmaRaceIndexPath(key) : std::string();
    const std::string dataName = named ? UmaRaceFilePath(key, 0) : std::string();
    if (aurx::FileSizeOf(indexName) < 0) {
      memo.Add(line + "No File Skip " + indexName);
      continue;
    }
    if (aurx::FileSizeOf(dataName) < 0) {
      memo.Add(line + "No File Skip " + dataName);
      continue;
    }
    memo.ShowFileName(dataName);
    std::string index, data, error;
    if (!ReadCheckedFile(indexName, &index, &error) || !ReadCheckedFile(dataName, &data, &error)) {
      memo.Add(error);
      continue;
    }
    const size_t entries = index.size() / uma::kRaceIndexEntrySize;
    const size_t blocks = data.size() / uma::kBlockSize;
    if (entries == blocks) {
      line += StrFormat(SJ(u8"%1d 件").c_str(), static_cast<int>(entries));
    } else {
      // Blocks come first, then entries; the brackets hold the bytes left over after the last
      // whole one.
      line += StrFormat(SJ(u8"不一致 : %1d(%1d)/%1d(%1d)").c_str(), static_cast<int>(blocks),
                        static_cast<int>(data.size() % uma::kBlockSize), static_cast<int>(entries),
                        static_cast<int>(index.size() % uma::kRaceIndexEntrySize));
    }
    // Positions present in only one file have no partner and show up only in the counts above.
    const size_t count = std::min(entries, blocks);
    const std::string waitText = StrFormat(SJ(u8" %1d 歳 %1d件 読み込み中").c_str(), age,
                                           static_cast<int>(count));
    if (wait.PollWait(waitText)) break;
    memo.Add(line);
    std::string list;
    bool mismatched = false;
    for (size_t i = 0; i < count; ++i) {
      if (index.compare(i * uma::kRaceIndexEntrySize, kSerialBytes, data,
                        i * uma::kBlockSize, kSerialBytes) == 0) {
        continue;
      }
      mismatched = true;
      // Below position 10000 an item takes five characters, so three items make exactly 15; the
      // fourth mismatch adds the ellipsis, which pushes the length past 15, and later ones add
      // nothing.
      if (list.size() < kListedMismatches) {
        list += StrFormat("%4d,", static_cast<int>(i));
      } else if (list.size() == kListedMismatches) {
        list += SJ(u8"… ");
      }
    }
    if (wait.PollWait(waitText)) break;
    // The verdict is appended to the line added before the comparison, so no other memo line may
    // come in between.
    if (mismatched) {
      memo.AppendToLast(SJ(u8"   …インデックス異常"));
      memo.Add(" " + list);
    } else {
      memo.AppendToLast(SJ(u8"   …インデックス正常"));
    }
  }
  v.EndProgress();
}

}  // namespace zelq
