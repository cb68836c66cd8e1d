/*
 * Feeds the stored runner records of the needed race years through UpdateJvURIX to make the race
 * histories again. Run opens a batch, sets the old files aside unless they are to be kept, and
 * walks each year in the order central, local, overseas; the walks pass their records to
 * IndexRunnerRecord, which filters by age. A false from a walk means the user stopped, while a
 * failed record only leaves an error mark in the memo line. After a full walk without gathered
 * errors, the new files are put in the old block order before the batch finishes.
 */
#include "settings/aurx_rebuild.h"

#include <algorithm>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/whole_file.h"
#include "settings/aurx_block_order.h"
#include "settings/aurx_file_facts.h"
#include "store/race_slots.h"
#include "store/registration_batch.h"
#include "store/store_errors.h"
#include "store/store_file.h"

namespace zelq {
namespace {

using race_slots::kSeUnit;

constexpr int kCentralCourses = 10, kMeetings = 9, kDayBlocks = 16;
constexpr int kFirstLocal = 30, kLastLocal = 61;
constexpr int kStepsPerYear = 23;  // 10 racecourses, 12 months, overseas

// An empty name gives empty bytes without a read. The result of the read is not passed on, so the
// walks test FileSizeOf first.
std::string ReadOrEmpty(const std::string& name) {
  std::string bytes;
  if (!name.empty()) ReadWholeFile(Shared().files(), SjisToPath(name), &bytes);
  return bytes;
}

}  // namespace

// Top() is the larger bound, so low 5 with high 3 leaves just age 5 rather than an empty range.
AurxRebuild::AurxRebuild(AurxMemo& memo, WaitSession& wait, AurxAges ages, bool notDelete)
    : memo_(memo), wait_(wait), low_(ages.low), top_(ages.Top()), notDelete_(notDelete) {}

std::string AurxRebuild::Now() const {
  const DateTime t = Shared().clock().Now();
  return StrFormat("%2.2d:%2.2d:%2.2d", t.hour, t.minute, t.second);
}

// Returns true for skipped records as well, so callers may treat false as an update error. The
// batch pointer is set only while Run has a batch open, hence the null test before the record is
// reported to it.
bool AurxRebuild::IndexRunnerRecord(std::string_view record) {
  const jv::SeView se(record);
  if (se[jv::Se::RecordSpec] != "SE") return true;
  ++seen_;
  const int birth = se.Int(jv::Se::KettoNum.Part(0, 4));
  // The age is taken modulo 256 and made non-negative: in 2024 a birth year of 2020 gives 4, and
  // 2025 gives 255, which falls outside the range.
  const int age = (((Shared().CurYear - birth) % 256) + 256) % 256;
  if (age < low_ || age > top_) return true;
  ++processed_;
  const bool ok = Vlm().UpdateJvURIX(record);
  // Added records are committed as they go; a rebuild from nothing waits
  // for its end.
  if (notDelete_ && batch_ != nullptr) batch_->RecordDone(committed_, failed_);
  return ok;
}

// Each walk that reaches its end calls this, and the reset makes the next line count its own
// records only. 50 processed of 200 seen prints 25.0%; with nothing seen no line is written, which
// also avoids dividing by zero.
void AurxRebuild::CountsLine() {
  if (seen_ > 0) {
    memo_.Add(StrFormat(SJ(u8"  処理件数 %1d / %1d (%3.1f%%)").c_str(), processed_, seen_,
                        processed_ * 100.0 / seen_));
  }
  seen_ = processed_ = 0;
}

// Takes records back to back and ignores a tail shorter than one record. The number after an error
// is the record's one-based place in the file and counts skipped records too: the seventh shows as
// " 07".
void AurxRebuild::WalkRecords(std::string_view bytes, std::string& line) {
  int n = 0;
  for (size_t at = 0; at + kSeUnit <= bytes.size(); at += kSeUnit) {
    ++n;
    if (!IndexRunnerRecord(bytes.substr(at, kSeUnit))) line += "ERROR:" + StrFormat(" %2.2d", n);
  }
}

bool AurxRebuild::WalkCentral(int year) {
  SharedState& v = Shared();
  memo_.Add(StrFormat(SJ(u8"---- %4d年 中央---- ").c_str(), year) + Now());
  for (int place = 1; place <= kCentralCourses; ++place) {
    for (int meeting = 1; meeting <= kMeetings; ++meeting) {
      // Racecourse 5, year 2023, meeting 2 gives "05232101"; the fixed end stands for day 1, race
      // 01, since one file covers the whole meeting.
      const std::string key = StrFormat("%2.2d%2.2d%1d101", place, year % 100, meeting);
      const std::string name = SeiUmaFilePath(key, 1);
      if (aurx::FileSizeOf(name) < 0) continue;
      if (wait_.PollWait(RaceKeyText(key, 6))) return false;
      const std::string slots = ReadOrEmpty(name);
      std::string line = SJ(u8"　") + std::string(aurx::FileNameOf(name)) +
                         StrFormat(SJ(u8"   %1d回%4s :").c_str(), meeting, PlaceName(place).c_str());
      memo_.ShowFileName(name);
      memo_.SetFileRange(static_cast<int>(slots.size() / kSeUnit));
      const size_t dayBytes = race_slots::kUmaSlots.dayBytes();
      const size_t raceBytes = race_slots::kUmaSlots.raceBytes();
      for (int day = 1; day <= kDayBlocks; ++day) {
        // The file is a grid of fixed slots, so a record's place gives its day, race and horse.
        // Day 3 starts at 2 * dayBytes, and a file that ends earlier has no such day.
        const size_t from = static_cast<size_t>(day - 1) * dayBytes;
        if (from >= slots.size()) break;
        line += ZenkakuDigits(day);
        for (int race = 1; race <= race_slots::kRacesPerDay; ++race) {
          for (int horse = 1; horse <= race_slots::kSlotHorses; ++horse) {
            const size_t at = from + static_cast<size_t>(race - 1) * raceBytes +
                              static_cast<size_t>(horse - 1) * kSeUnit;
            // This leaves only the horse loop, but offsets keep growing, so the later races of the
            // day stop at their first horse as well and nothing is read past the end.
            if (at + kSeUnit > slots.size()) break;
            if (!IndexRunnerRecord(std::string_view(slots).substr(at, kSeUnit))) {
              line += "ERROR:" +
                      StrFormat("%2.2d%2.2d%1d%1d%2.2d", place, year % 100, meeting, day, race) +
                      StrFormat(" %2.2d", horse);
            }
          }
        }
        // Range and position both count records; the minimum keeps a day cut short by the end of
        // the file within the range.
        memo_.SetFilePosition(static_cast<int>(std::min(slots.size(), from + dayBytes) / kSeUnit));
      }
      memo_.Add(line);
      const std::string second = SeiUmaFilePath(key, 2);
      // The second file is a plain run of records without day or race slots, so its errors carry a
      // record number only.
      if (aurx::FileSizeOf(second) >= 0) {
        const std::string bytes = ReadOrEmpty(second);
        std::string more = SJ(u8"　") + std::string(aurx::FileNameOf(second)) +
                           StrFormat(SJ(u8"  %1d回%4s (%1d)").c_str(), meeting,
                                     PlaceName(place).c_str(), static_cast<int>(bytes.size() / kSeUnit));
        WalkRecords(bytes, more);
        memo_.Add(more);
      }
      v.ProcessMessages();
    }
    // Counted per racecourse even when it has no files, so a year always adds up to 10 + 12 + 1 =
    // 23 steps.
    Step(1);
  }
  CountsLine();
  return true;
}

bool AurxRebuild::WalkLocal(int year) {
  memo_.Add(StrFormat(SJ(u8"---- %4d年 地方・海外---- ").c_str(), year) + Now());
  for (int month = 1; month <= 12; ++month) {
    std::string line = StrFormat(SJ(u8"　%2d月").c_str(), month);
    for (int place = kFirstLocal; place <= kLastLocal; ++place) {
      const std::string code = StrFormat("%2.2d", place);
      // March 2023 at course 44 gives "20230301440" followed by "10101": the day, meeting and race
      // parts are constant because a file holds a whole month of one course.
      const std::string name =
          LocalRaceFilePath(StrFormat("%4.4d%2.2d01%2.2d010101", year, month, place), 'U');
      if (aurx::FileSizeOf(name) < 0) continue;
      if (wait_.PollWait(StrFormat(SJ(u8"%4d年%2d月 %-4s").c_str(), year, month,
                                   PlaceCodeFullName(code).c_str()))) {
        // The month's line is written before leaving, so the memo still shows the courses already
        // read.
        memo_.Add(line);
        return false;
      }
      const std::string bytes = ReadOrEmpty(name);
      memo_.ShowFileName(name);
      line += ' ';
      line += PlaceCodeLetter(code);
      if (Shared().DeveloperMode) line += StrFormat("%1d", static_cast<int>(bytes.size() / kSeUnit));
      WalkRecords(bytes, line);
    }
    memo_.Add(line);
    Step(1);
  }
  CountsLine();
  return true;
}

bool AurxRebuild::WalkOverseas(int year) {
  std::string line = SJ(u8"　海外");
  const std::string name = OverseasFilePath(StrFormat("%4.4d", year), 'U');
  // A year without an overseas file still gets its memo line and its progress step.
  if (aurx::FileSizeOf(name) >= 0) {
    if (wait_.PollWait(StrFormat(SJ(u8"%4d年 海外成績").c_str(), year))) {
      memo_.Add(line);
      return false;
    }
    const std::string bytes = ReadOrEmpty(name);
    memo_.ShowFileName(name);
    line += StrFormat(SJ(u8"　%1d 件").c_str(), static_cast<int>(bytes.size() / kSeUnit));
    WalkRecords(bytes, line);
  }
  memo_.Add(line);
  Step(1);
  CountsLine();
  return true;
}

void AurxRebuild::Step(int steps) {
  step_ += steps;
  Shared().SetProgressPosition(step_ / divisor_);
}

// Must run inside the batch and before the first record is indexed, so that UpdateJvURIX starts
// from no histories. Old first blocks are not kept: their order can be read from the index, and
// their content is made again.
void AurxRebuild::SetAsideOldFiles() {
  SharedState& v = Shared();
  FileSystem& fs = v.files();
  memo_.Add(SJ(u8"---- 既存ファイルの削除 ----"));
  for (int age = low_; age <= top_; ++age) {
    const int birth = v.CurYear - age;
    std::string key;
    if (!AurxUmaKey(birth, &key)) continue;
    const std::string names[] = {UmaRaceFilePath(key, 0), UmaRaceFilePath(key, 1), UmaRaceIndexPath(key)};
    // Read before the removal below. The pair is index first, continuations second, the order in
    // which ReorderBuiltFiles hands it to KeepOldBlockNumbers.
    old_[birth] = {ReadOrEmpty(names[2]), ReadOrEmpty(names[1])};
    for (const std::string& name : names) {
      if (aurx::FileSizeOf(name) < 0) continue;
      // Inside the batch: the files on the disk stay until it commits.
      const IoStatus s = fs.Remove(SjisToPath(name));
      if (!s.ok()) ShowStoreIoError(name, s);
      memo_.Add(StrFormat(SJ(u8"  %2d歳馬ファイル削除 : ").c_str(), age) +
                std::string(aurx::FileNameOf(name)));
    }
  }
}

// Runs after the last record and before the batch finishes, as later updates would rely on the
// numbering it changes. A failed write returns false, and Run then marks the batch as failed.
bool AurxRebuild::ReorderBuiltFiles() {
  SharedState& v = Shared();
  FileSystem& fs = v.files();
  // The histories' files are rewritten under their open handles.
  Vlm().CloseStoreFiles();
  for (const auto& [birth, old] : old_) {
    std::string key;
    if (!AurxUmaKey(birth, &key)) continue;
    const std::string names[] = {UmaRaceFilePath(key, 0), UmaRaceFilePath(key, 1), UmaRaceIndexPath(key)};
    if (aurx::FileSizeOf(names[2]) < 0) continue;  // the year has no runs
    // The order of the names matches the members of UmaRaceFileSet: first, more, index.
    const UmaRaceFileSet built{ReadOrEmpty(names[0]), ReadOrEmpty(names[1]), ReadOrEmpty(names[2])};
    const UmaRaceFileSet kept = KeepOldBlockNumbers(built, old.first, old.second);
    const std::string* bytes[] = {&kept.first, &kept.more, &kept.index};
    for (int i = 0; i < 3; ++i) {
      // Keeps a year without continuation blocks from getting an empty file.
      if (i == 1 && kept.more.empty()) continue;
      const IoStatus s = WriteWholeFile(fs, SjisToPath(names[i]), *bytes[i]);
      if (!s.ok()) {
        ShowStoreIoError(names[i], s);
        return false;
      }
    }
  }
  return true;
}

bool AurxRebuild::Run() {
  SharedState& v = Shared();
  Messenger& ask = v.messenger();
  std::string question = SJ(u8"この処理は時間がかかります。");
  if (!notDelete_) question += SJ(u8"また、最初に登録済みのデータを削除しますので、中断もできません。");
  question += "\r\n\r\n" + SJ(u8"実行しますか？");
  if (ask.Ask(question, Buttons::kYesNo) != Answer::kYes) return false;
  memo_.Clear();
  memo_.Add(SJ(u8"◆馬データインデックスの再構成処理の開始 (") + Now() + ")");
  if (!notDelete_ &&
      ask.Ask(SJ(u8"登録済みのデータを削除します\r\n\r\nよろしいですか？"), Buttons::kYesNo) != Answer::kYes) {
    return false;
  }
  // Declared before the batch so that it is there for errors raised while the batch opens, and
  // outlives it for the summary at the end.
  StoreErrorGathering errors(v);
  bool ok = false;
  {
    RegistrationBatch batch(Vlm());
    if (batch.refused()) {
      // Nothing has been removed or read yet, so the reasons are shown one by one and the run
      // ends.
      for (const std::string& text : errors.TakeTexts()) errors.shown().Show(text, MessageKind::kError);
      return false;
    }
    batch_ = &batch;
    if (!notDelete_) SetAsideOldFiles();
    // A top age of 5 covers 4 race years, so 4 * 23 = 92 steps.
    divisor_ = v.BeginProgress((top_ - 1) * kStepsPerYear);
    step_ = 0;
    seen_ = processed_ = 0;
    bool walked = true;
    // Starts in the year the oldest horses were two: 2024 with a top age of 5 starts at 2021.
    for (int year = v.CurYear - top_ + 2; walked && year <= v.CurYear; ++year) {
      walked = WalkCentral(year) && WalkLocal(year) && WalkOverseas(year);
    }
    stopped_ = !walked;
    // The order of the tests matters: the reordering rewrites files only after a complete walk
    // with no gathered errors, and not when records were added to existing files.
    ok = walked && errors.count() == 0 && (notDelete_ || ReorderBuiltFiles());
    if (!ok && !notDelete_) {
      // Nothing of a rebuild from nothing reaches the files unless it is whole.
      batch.RecordFailed(committed_, failed_);
    }
    // Closes the store's files before Finish. Finish is called after a failure too, and its own
    // failure turns the result to false.
    Vlm().CloseStoreFiles();
    if (!batch.Finish(committed_, failed_)) ok = false;
    // The batch ends with this block, so the pointer must not outlive it.
    batch_ = nullptr;
  }
  memo_.Add(SJ(u8"◆処理が終了しました (") + Now() + ")");
  memo_.SetFilePosition(0);
  v.EndProgress();
  if (errors.count() > 0) errors.shown().Show(StoreErrorSummary(errors.count(), ""), MessageKind::kError);
  return ok;
}

}  // namespace zelq
