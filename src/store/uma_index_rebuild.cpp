// The horse index rebuild: every index entry of a range of birth years is
// written anew from the horse record it points at. Each index file is
// rebuilt in memory and written whole beside the old one, then renamed into
// place, so a stop or crash leaves every index file either old or new.
#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "store/data_folder_writer.h"
#include "foundation/whole_file.h"
#include "foundation/year_window.h"
#include "store/store_file.h"
#include "store/store_state.h"
#include "store/uma_file_cache.h"
#include "store/uma_files.h"
#include "store/uma_index_entry.h"

namespace zelq {
namespace {

using namespace uma;

// Records read at once; the stop button is looked at between reads.
constexpr int kRecordsPerBreath = 256;
// Progress steps per birth year: 100 per part.
constexpr int kStepsPerYear = 200;

// The new bytes of the index files touched so far, by file name.
class IndexImages {
 public:
  explicit IndexImages(StoreState& vlm) : vlm_(vlm) {}

  // The entry bytes of entry n of the file, loading the file's bytes once;
  // nullptr when the file cannot be read or holds no entry n.
  char* Entry(const std::string& name, int n) {
    auto it = images_.find(name);
    if (it == images_.end()) {
      std::string bytes;
      const IoStatus read = ReadWholeFile(vlm_.files(), SjisToPath(name), &bytes);
      if (!read.ok()) {
        failed_ = true;
        ShowStoreIoError(name, read);
        return nullptr;
      }
      it = images_.emplace(name, std::move(bytes)).first;
    }
    const size_t at = static_cast<size_t>(n) * kEntrySize;
    if (at + kEntrySize > it->second.size()) return nullptr;
    return it->second.data() + at;
  }
  // Writes every image in place of its file; false after a failure (shown).
  bool Commit() {
    bool ok = !failed_;
    for (const auto& [name, bytes] : images_) {
      const IoStatus written = WriteWholeFile(vlm_.files(), SjisToPath(name), bytes);
      // The held copy may carry the old file's size and time.
      vlm_.UmaFiles().Forget(name);
      if (!written.ok()) {
        ShowStoreIoError(name, written);
        ok = false;
      }
    }
    images_.clear();
    failed_ = false;
    return ok;
  }
  void Drop() {
    images_.clear();
    failed_ = false;
  }

 private:
  StoreState& vlm_;
  std::map<std::string, std::string> images_;
  bool failed_ = false;
};

// Whether the rebuild takes the record: a whole horse record of data kind
// "1" to "4", and, with `skip`, not of a deregistered horse.
bool TakesRecord(std::string_view record, bool skip) {
  if (record.size() != static_cast<size_t>(kRecordSize) || !record.starts_with("UM")) return false;
  if (record[kUmDataKind] < '1' || record[kUmDataKind] > '4') return false;
  return !skip || record[kUmDeregistered] != '1';
}

// Rewrites the index entry of one record in the images. The entry is the
// one the key lookup finds; its record number is kept.
void RewriteEntry(StoreState& vlm, std::string_view record, IndexImages& images) {
  UmaIndexEntry entry;
  StoreState::InitUmaIndexEntry(entry, record.substr(kUmKey, 8), FieldToInt(record, kUmSex, 1));
  const int n = vlm.FindHorseByPedigreeNo(entry);
  if (n < 0) return;
  std::array<char, kEntrySize> ud;
  if (!StoreState::BuildUmaIndexEntry(record, ud, entry.UXPtr)) return;
  // The entry goes where the registration's rewrite puts it: into the index
  // file of the record's birth year and sex.
  char* at = images.Entry(UmaIndexPath(RecordBirthYear(record), PartOfSexCode(record[kUmSex])), n);
  if (at != nullptr) std::copy(ud.begin(), ud.end(), at);
}

}  // namespace

bool IndexRebuildPart::RebuildUmaIndex(int firstYear, int lastYear, bool skipDeregistered) {
  if (messenger().Ask(SJ(u8"馬データのインデックスを更新しますか？"), Buttons::kYesNo) !=
      Answer::kYes) {
    return false;
  }
  StoreState& vlm = store();
  DataFolderWriter writer(vlm);  // one writer of the data folder at a time
  if (!writer.held()) return false;
  const int q = BeginProgress(std::max(lastYear - firstYear + 1, 0) * kStepsPerYear);
  BeginStoppable();
  IndexImages images(vlm);
  bool ok = true;
  for (int year = firstYear; ok && year <= lastYear; ++year) {
    for (int part = 1; ok && part <= 2; ++part) {
      const std::string name = UmaDataPath(year, part);
      StoreFile file;
      const IoStatus opened = file.Open(name, AccessMode::kRead);
      if (!opened.ok()) {
        if (opened.error == IoError::kNotFound) continue;
        ShowStoreIoError(name, opened);
        ok = false;
        break;
      }
      const int64_t size = file.Size();
      const int64_t count = std::max<int64_t>((size + 1) / kRecordSize, 1);
      const int base = year * kStepsPerYear + part * 100 - firstYear * kStepsPerYear - 99;
      std::string chunk;
      for (int64_t r = 0; ok && r * kRecordSize < size; r += kRecordsPerBreath) {
        const IoStatus read = file.ReadAt(r * kRecordSize, kRecordSize * kRecordsPerBreath, &chunk);
        if (!read.ok()) {
          ShowStoreIoError(name, read);
          ok = false;
          break;
        }
        for (size_t at = 0; at < chunk.size(); at += kRecordSize) {
          const std::string_view record = std::string_view(chunk).substr(at, kRecordSize);
          const int64_t n = r + static_cast<int64_t>(at / kRecordSize);
          SetProgressPosition(static_cast<int>((n * 100 / count + base) / q));
          if (TakesRecord(record, skipDeregistered)) RewriteEntry(vlm, record, images);
        }
        ProcessMessages();
        if (StopRequested) ok = false;
      }
      // Files rebuilt so far stay rebuilt; the file under way keeps its old
      // entries when the rebuild ends early.
      if (ok) {
        ok = images.Commit();
      } else {
        images.Drop();
      }
    }
  }
  EndStoppable();
  EndProgress();
  return ok;
}

bool IndexRebuildPart::OfferUmaIndexRebuild() {
  const FileStat stat = StatStoreFile(UmaDataPath(CurYear - 4, 1));
  if (!stat.exists || stat.size < 100) return false;
  const std::string question = SJ(
      u8"在厩・不在厩情報へのアクセスを高速化するために馬データインデックスを再構築します.\r\n"
      u8"再構築すると、在厩・不在厩の表示個所や機能が増えます.\r\n"
      u8"(再構築には数十秒から数分程度かかります.急ぎの場合以外は実行して下さい)\r\n\r\n"
      u8"キャンセルした場合には次回起動時に再度表示されます.");
  if (messenger().Ask(question, Buttons::kOkCancel) != Answer::kOk) return false;
  return RebuildUmaIndex(CurYear - 13, CurYear - 2, true);
}

}  // namespace zelq
