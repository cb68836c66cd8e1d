/*
 * Takes the data files lying in the entry folder into the program's own stores and deletes each
 * input once that is done. RegisterEntryFolder walks the name patterns and RegisterOne picks the
 * route: STX files are copied, odds files split by key, and comment files stored record by record.
 * The outcome returned by each route steers the loop: registered deletes the input, kept leaves it
 * and goes on, stopped ends the whole pass. Labels and counters are shared across all files of a
 * registrar.
 */
#include "settings/entry_registration.h"

#include <array>
#include <map>
#include <memory>
#include <string>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/file_info.h"
#include "foundation/file_ops.h"
#include "foundation/folder_path.h"
#include "foundation/input_dialogs.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "settings/kol_records.h"
#include "store/store_file.h"
#include "userdata/comment_notice.h"
#include "userdata/comment_files.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

constexpr const char* kStxPattern = "STX*.DAT";
// The patterns are worked through in this order, each one listed only when its turn comes.
constexpr std::array<const char*, 4> kEntryPatterns = {kStxPattern, "KOL_*.KD3", "KOL_*.KD2",
                                                       "KOL_*.DAT"};
// [MAIN_WINDOW] WindowFlag: what becomes of the pre-race comment of KOL race-card
// comment data: 0 nothing, 1 appended to the stakeholder comment, 2 the forecast comment.
constexpr int kKolPreRaceFlag = 94;
constexpr int kPreRaceAppend = 1;
constexpr int kPreRaceForecast = 2;
// Records of the two longest odds kinds end in CR LF; developer mode checks it.
constexpr size_t kCrLfCheckedLength = 9043;
constexpr size_t kCrLfCheckedLength2 = 49123;
// RaceKeyText style of the stored comment's label.
constexpr uint8_t kHeadingStyle = 8;

// Reads up to `length` bytes (fewer only at the end of the file).
IoStatus ReadRecord(SequentialFile& in, size_t length, std::string* record) {
  record->resize(length);
  size_t have = 0;
  // One read may deliver fewer bytes than asked for, so it is repeated until the record is full or
  // a read brings nothing.
  while (have < length) {
    size_t got = 0;
    const IoStatus s = in.ReadInto(record->data() + have, length - have, &got);
    if (!s.ok()) return s;
    if (got == 0) break;
    have += got;
  }
  // The shortened size is how the caller recognises the end of the file. After an error the size
  // says nothing, so the status has to be checked first.
  record->resize(have);
  return IoStatus::Ok();
}

// The outputs of one odds input, written through temporary files.
struct OddsOutput {
  std::string path;  // code page 932
  // Takes all the writing; `path` itself is replaced only by the rename at the end of
  // SplitOddsFile.
  std::filesystem::path tmp;
  std::unique_ptr<WritableFile> file;
};

// `at` must lie within the record, since substr throws beyond its end.
std::string Field(std::string_view record, size_t at) {
  return std::string(TrimView(record.substr(at, kKolCommentLength)));
}

}  // namespace

// Without labels from the caller the registrar's own object is used, so labels_ is never null.
EntryRegistrar::EntryRegistrar(EntdLabels* labels) : labels_(labels ? labels : &own_) {}

void EntryRegistrar::ShowIoError(std::string_view path, const IoStatus& status) {
  ShowStoreIoError(path, status);
}

// Inputs that go registered, kept, stopped leave registered_ at 1 and kept_ at 2, and the result
// is false; files after the stopped one are not looked at.
bool EntryRegistrar::RegisterEntryFolder() {
  const std::string folder = AddBackslash(Shared().EntdDir);
  for (const char* pattern : kEntryPatterns) {
    for (const std::string& input : MatchingFileNames(folder + pattern)) {
      const EntryFileOutcome outcome = RegisterOne(input, pattern);
      if (outcome != EntryFileOutcome::kRegistered) {
        ++kept_;
        if (outcome == EntryFileOutcome::kStopped) return false;
        continue;
      }
      labels_->SetContents(SJ(u8"削除中...") + input);
      // Reached only for a registered outcome, so a kept or stopped input stays in the folder for
      // another attempt.
      DeleteFileAsk(input);
      ++registered_;
    }
  }
  return true;
}

EntryFileOutcome EntryRegistrar::RegisterOne(std::string_view input, std::string_view pattern) {
  const std::string name = NamePart(input);
  labels_->SetDataType(name);
  // The pattern decides here, not the name; the comparison is by text, as `pattern` is a string
  // view.
  if (pattern == kStxPattern) return CopyStxFile(input);
  const KolFileKind* kind = FindKolFileKind(name);
  if (kind == nullptr) return EntryFileOutcome::kRegistered;  // unknown: deleted unregistered
  return IsKolCommentKind(*kind) ? RegisterKolComments(input) : SplitOddsFile(input, *kind);
}

EntryFileOutcome EntryRegistrar::CopyStxFile(std::string_view input) {
  const std::string name = NamePart(input);
  labels_->SetContents(name + SJ(u8"コピー中"));
  // The file names of the data folder are taken without letter case, as
  // the patterns are: a stored file of the same name in another case is
  // the one replaced, or a copy beside it would be passed over when the
  // times are read.
  const std::string folder = AddBackslash(Shared().VelmorDir);
  std::string target = folder + name;
  for (const std::string& stored : MatchingFileNames(folder + kStxPattern)) {
    // An exact match wins and ends the search; a match that differs in case is only remembered.
    // With "stx1.dat" and "STX1.DAT" both stored, input "STX1.DAT" replaces the second, and with
    // only the first stored it replaces that one.
    if (NamePart(stored) == name) {
      target = stored;
      break;
    }
    if (CompareTextCI(NamePart(stored), name) == 0) target = stored;
  }
  // A failed copy keeps the input but lets the other files go on.
  if (!CopyFileTo(input, target)) return EntryFileOutcome::kKept;
  stxCopied_ = true;
  return EntryFileOutcome::kRegistered;
}

// Each record is appended to the output file of its key. All outputs are first written completely
// to temporary files, then closed, then renamed, so an error while reading or writing leaves the
// stored odds files untouched.
EntryFileOutcome EntryRegistrar::SplitOddsFile(std::string_view input, const KolFileKind& kind) {
  labels_->SetContents(kind.text());
  FileSystem& fs = Shared().files();
  std::unique_ptr<SequentialFile> in;
  IoStatus error = fs.OpenForRead(SjisToPath(input), &in);
  if (!error.ok()) {
    ShowIoError(input, error);
    return EntryFileOutcome::kStopped;
  }
  const bool checkCrLf = Shared().DeveloperMode && (kind.recordLength == kCrLfCheckedLength ||
                                                    kind.recordLength == kCrLfCheckedLength2);
  std::map<std::string, OddsOutput> outputs;
  std::string errorPath;
  bool folderFailed = false;
  // Points into the map; std::map does not move its elements on insertion, so the pointer stays
  // valid while outputs are added.
  OddsOutput* current = nullptr;
  std::string previousKey;
  std::string record;
  for (;;) {
    error = ReadRecord(*in, kind.recordLength, &record);
    if (!error.ok()) {
      errorPath = input;
      break;
    }
    if (record.size() < kind.recordLength) break;  // a short tail is ignored
    const std::string key = record.substr(kKolOddsKeyAt, kKolOddsKeyLength);
    // Consecutive records of one key skip the lookup. For keys A, A, B, A the last record finds A
    // in the map again, so A gets three records in one file and B gets one.
    if (current == nullptr || key != previousKey) {
      previousKey = key;
      current = nullptr;
      auto it = outputs.find(key);
      if (it == outputs.end()) {
        const std::string path =
            KolOddsFilePath(kind.prefix, key, kind.outputExtension, kind.yearFolder);
        if (path.empty()) continue;  // a key that names no file: the record is passed over
        const std::string outFolder = FolderPart(path);
        if (kind.yearFolder && !fs.CreateFolders(SjisToPath(outFolder)).ok()) {
          Shared().messenger().Show(SJ(u8"フォルダが作成できません\r\n") + outFolder,
                                    MessageKind::kError);
          // Kept apart from read and write errors: the user has been told already, and the input
          // is kept without ending the pass.
          folderFailed = true;
          break;
        }
        OddsOutput out{path, TemporaryPathFor(SjisToPath(path)), nullptr};
        error = fs.OpenForWrite(out.tmp, WriteMode::kTruncate, &out.file);
        if (!error.ok()) {
          errorPath = path;
          break;
        }
        it = outputs.emplace(key, std::move(out)).first;
      }
      current = &it->second;
      labels_->SetUpdateFile(current->path);
    }
    if (current == nullptr) continue;
    if (checkCrLf && record.compare(record.size() - 2, 2, "\r\n") != 0) {
      ShowDataDump(record, SJ(u8"不正ファイル : ") + std::string(input));
      break;
    }
    error = current->file->Append(record);
    if (!error.ok()) {
      errorPath = current->path;
      break;
    }
    Shared().ProcessMessages();
  }
  // Every output is closed even after an error, since the temporary files are then removed or
  // renamed. A close can itself fail, but it is reported only when no earlier error exists.
  for (auto& [key, out] : outputs) {
    const IoStatus closed = out.file->Close();
    if (error.ok() && errorPath.empty() && !closed.ok()) {
      error = closed;
      errorPath = out.path;
    }
  }
  if (!errorPath.empty() || folderFailed) {
    // One failure discards all outputs of this input, so no partly split set is put in place.
    for (auto& [key, out] : outputs) fs.Remove(out.tmp);
    if (!errorPath.empty()) {
      ShowIoError(errorPath, error);
      return EntryFileOutcome::kStopped;
    }
    return EntryFileOutcome::kKept;
  }
  for (auto& [key, out] : outputs) {
    error = fs.Rename(out.tmp, SjisToPath(out.path));
    if (!error.ok()) {
      fs.Remove(out.tmp);
      ShowIoError(out.path, error);
      return EntryFileOutcome::kStopped;
    }
  }
  return EntryFileOutcome::kRegistered;
}

// Reads the whole file before storing anything, so a read error leaves the stored comments
// unchanged.
EntryFileOutcome EntryRegistrar::RegisterKolComments(std::string_view input) {
  labels_->SetContents(SJ(u8"KOLコメントデータ登録中"));
  const std::string name = NamePart(input);
  const size_t dot = name.rfind('.');
  // The extension, compared without letter case, selects the record length, and only .KD3 records
  // are searched for a pre-race comment.
  const bool kd3 = dot != std::string::npos && UpperCaseSjis(name.substr(dot)) == ".KD3";
  const size_t length = kd3 ? kKolCommentRecordKd3 : kKolCommentRecordKd2;
  std::string bytes;
  const IoStatus read = ReadWholeFile(Shared().files(), SjisToPath(input), &bytes);
  if (!read.ok()) {
    ShowIoError(input, read);
    return EntryFileOutcome::kStopped;
  }
  // The division drops an incomplete record at the end: 250 bytes at a length of 100 give 2
  // records.
  const size_t count = bytes.size() / length;
  const int divisor = Shared().BeginProgress(static_cast<int>(count));
  const int choice = Shared().MainWindow.WindowFlag.Digit(kKolPreRaceFlag);
  int stored = 0;
  for (size_t i = 0; i < count; ++i) {
    // The divisor from BeginProgress scales the record number to the progress range: with a
    // divisor of 4, the tenth record gives position 2.
    Shared().SetProgressPosition(static_cast<int>(i + 1) / divisor);
    const std::string_view record = std::string_view(bytes).substr(i * length, length);
    const std::string id = KolCommentRaceId(record);
    const std::string key = RaceIdToRaceKey(id);
    const std::string mmdd = PartText(id, race_id::MonthDay);
    std::string preRace;
    if (kd3 && choice == kPreRaceAppend) {
      preRace = Field(record, kKolPreRaceAt);
      // The label is added only to a non-empty text, so a record without a pre-race comment does
      // not store a bare label.
      if (!preRace.empty()) preRace = SJ(u8" 【出走前】") + preRace;
    }
    // Trimmed again after joining, because the label begins with a blank that would lead the text
    // when the stakeholder part is empty.
    const std::string comment(TrimView(Field(record, kKolStakeholderAt) + preRace));
    // A blank field is not passed on, so it does not overwrite a comment stored earlier for the
    // race.
    if (!comment.empty() && SetKolComment(key, mmdd, comment, kKolStakeholder, false)) {
      ++stored;
      labels_->SetUpdateFile("KOLA_COM:" + RaceKeyText(key, kHeadingStyle));
    }
    const std::string memo = Field(record, kKolMemoAt);
    if (!memo.empty() && SetKolComment(key, mmdd, memo, kKolMemo, false)) {
      ++stored;
      labels_->SetUpdateFile("KOLB_COM:" + RaceKeyText(key, kHeadingStyle));
    }
    // The two settings exclude each other, so the pre-race comment ends up in one place only:
    // appended above, or stored here as the forecast comment.
    if (kd3 && choice == kPreRaceForecast) {
      const std::string forecast = Field(record, kKolPreRaceAt);
      if (!forecast.empty() && SetYosKekComment(key, forecast, kForecastComment, false)) {
        // Counts comments, not records; one record can add up to three. Any count above zero
        // triggers the notice after the loop.
        ++stored;
        labels_->SetUpdateFile("YOS_COM:" + RaceKeyText(key, kHeadingStyle));
      }
    }
    Shared().ProcessMessages();
  }
  Shared().EndProgress();
  // One notice for the whole file, so open screens show the new comments.
  if (stored > 0) NotifyCommentChanged("");
  return EntryFileOutcome::kRegistered;
}

}  // namespace zelq
