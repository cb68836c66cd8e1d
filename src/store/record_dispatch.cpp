// Record dispatch: one JV-Data record line to the writer of its kind, and
// the registration of a list of record lines.
#include "foundation/cp932.h"
#include "foundation/line_file_reader.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"
#include "store/line_resume.h"
#include "store/record_checks.h"
#include "store/record_writers.h"
#include "store/registration_batch.h"
#include "store/store_errors.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

// WF, TM and JG records are stored only by the data intake.
bool IntakeOnlyKind(std::string_view record) {
  return record.starts_with("WF") || record.starts_with("TM") || record.starts_with("JG");
}

std::string LinePlace(std::string_view source, int line) {
  if (source.empty()) return "line " + std::to_string(line) + ": ";
  return std::string(source) + ":" + std::to_string(line) + ": ";
}

// The first bytes of a record for a log line, never half a character.
std::string_view LogHead(std::string_view record) {
  return record.substr(0, SjisBoundary(record, 80));
}

}  // namespace

int DispatchPart::DispatchRecord(std::string_view record) {
  if (IntakeOnlyKind(record) || !HasRecordWriter(record)) return -1;
  // A malformed record never reaches a writer.
  if (!RecordRefusal(RecordBody(record)).empty()) return 0;
  // Registration from files never rewrites an equal payout.
  return StoreRecordOfKind(store(), record, false);
}

// The lines of a registration: a list, a text walked line by line without
// copying it, or a file read in pieces.
class RecordLines {
 public:
  explicit RecordLines(std::span<const std::string_view> list)
      : list_(list), count_(static_cast<int>(list.size())) {}
  explicit RecordLines(std::string_view text)
      : text_(SkipByteOrderMark(text)), rest_(text_), fromText_(true) {
    for (std::string_view t = text_; !t.empty(); TakeTextLine(&t)) ++count_;
  }
  // A file that cannot be read has no lines (unreadable()).
  explicit RecordLines(LineFileReader& file) : file_(&file) {
    std::string_view line;
    if (file.Open().ok()) {
      while (file.Next(&line)) {
        if (count_++ == 0) first_ = SkipByteOrderMark(line);
      }
    }
    unreadable_ = !file.status().ok() || !file.Open().ok();
    if (unreadable_) count_ = 0;
  }
  int count() const { return count_; }
  // The lines are split from a text or a file and hold no line ends.
  bool split() const { return fromText_ || file_ != nullptr; }
  // The first line, without taking it.
  std::string_view First() const {
    if (file_ != nullptr) return first_;
    if (fromText_) {
      std::string_view t = text_;
      return TakeTextLine(&t);
    }
    return list_.empty() ? std::string_view() : SkipByteOrderMark(list_[0]);
  }
  // A byte order mark an editor put before the first line is no part of
  // its record, however the lines came.
  std::string_view Next() {
    const bool first = !taken_;
    taken_ = true;
    if (file_ != nullptr) {
      std::string_view line;
      if (!file_->Next(&line) && !file_->status().ok()) unreadable_ = true;
      return first ? SkipByteOrderMark(line) : line;
    }
    if (fromText_) return TakeTextLine(&rest_);
    const std::string_view line = list_[at_++];
    return first ? SkipByteOrderMark(line) : line;
  }
  void Restart() {
    rest_ = text_;
    at_ = 0;
    taken_ = false;
    if (file_ != nullptr && !file_->Open().ok()) unreadable_ = true;
  }
  // A read of the file failed: the lines from there on are not there.
  bool unreadable() const { return unreadable_; }

 private:
  std::span<const std::string_view> list_;
  std::string_view text_, rest_;
  bool fromText_ = false;
  LineFileReader* file_ = nullptr;
  std::string first_;  // of a file
  bool unreadable_ = false;
  bool taken_ = false;  // a line was taken since the start
  size_t at_ = 0;
  int count_ = 0;
};

namespace {

// Skips the lines a killed run of the same source committed, as its resume
// note says; the lines are walked from the start again when they are not
// the note's. The note's counts go to `r`.
int ResumePoint(StoreState& vlm, std::string_view source, RecordLines& lines, LineResumeHash* done,
                DispatchPart::LineRegistration& r) {
  std::string bytes;
  LineResumeNote note;
  if (!ReadWholeFile(vlm.files(), SjisToPath(vlm.VelmorDir + kLineResumeName), &bytes).ok() ||
      !ParseLineResume(bytes, &note) || note.source != source || note.lines > lines.count()) {
    return 0;
  }
  LineResumeHash hash;
  for (int i = 0; i < note.lines; ++i) AddResumeLine(hash, lines.Next());
  if (hash.Value() != note.hash) {
    lines.Restart();
    return 0;
  }
  *done = hash;
  r.registered = note.registered;
  r.refused = note.refused;
  r.failed = note.failed;
  r.log.push_back(LinePlace(source, note.lines) + "resumed after this line");
  return note.lines;
}

}  // namespace

DispatchPart::LineRegistration DispatchPart::RegisterRecordLines(
    std::span<const std::string_view> lines, std::string_view source) {
  RecordLines walk(lines);
  return RegisterLines(walk, source);
}

DispatchPart::LineRegistration DispatchPart::RegisterRecordText(std::string_view text,
                                                                std::string_view source) {
  RecordLines walk(text);
  return RegisterLines(walk, source);
}

DispatchPart::LineRegistration DispatchPart::RegisterRecordFile(
    std::string_view fileName, const std::function<void(int lines)>& counted) {
  LineFileReader file(store().files(), SjisToPath(fileName));
  RecordLines walk(file);
  if (fileName.empty() || walk.unreadable()) {
    ShowFileNotOpened(fileName);
    LineRegistration r;
    r.unreadable = true;
    return r;
  }
  if (counted) counted(walk.count());
  return RegisterLines(walk, fileName);
}

DispatchPart::LineRegistration DispatchPart::RegisterLines(RecordLines& lines,
                                                           std::string_view source) {
  LineRegistration r;
  r.lines = lines.count();
  if (r.lines == 0) return r;
  StoreState& vlm = store();
  vlm.KisiStored = false;
  vlm.ChokStored = false;
  StoreErrorGathering errors(vlm);
  // How far the lines are done, noted in each commit (line_resume.h).
  LineResumeHash doneHash;
  int done = 0;
  int unread = 0;
  const std::filesystem::path notePath = SjisToPath(vlm.VelmorDir + kLineResumeName);
  // The records' writes reach the files in committed batches; the records
  // of a batch that could not be committed count as failed.
  RegistrationBatch commits(vlm);
  auto logErrors = [&](int line) {
    for (const std::string& text : errors.TakeTexts()) r.log.push_back(LinePlace(source, line) + text);
  };
  if (commits.refused()) {
    // Another process writes the folder, or a killed run's commit could not
    // be settled: nothing is written, and the reason is shown as it is.
    r.failed = r.lines;
    r.errors = errors.count();
    for (const std::string& text : errors.TakeTexts()) errors.shown().Show(text, MessageKind::kError);
    return r;
  }
  if (lines.First().starts_with("HC")) {
    std::vector<std::string> batch;
    batch.reserve(static_cast<size_t>(r.lines));
    for (int i = 0; i < r.lines; ++i) batch.emplace_back(lines.Next());
    // The batch counts no line as registered, whatever it stored.
    const int before = errors.count();
    vlm.EntJvHC(batch);
    if (errors.count() != before) {
      r.failed = r.lines;
      commits.RecordFailed(r.registered, r.failed);
    }
    logErrors(1);
  } else {
    const bool notes = !source.empty() && commits.active();
    if (notes) {
      done = ResumePoint(vlm, source, lines, &doneHash, r);
      commits.SetCommittedRecords(r.registered);
      commits.beforeCommit = [&] {
        const LineResumeNote note{std::string(source), done,     doneHash.Value(),
                                  r.registered,        r.refused, r.failed};
        return WriteWholeFile(vlm.files(), notePath, LineResumeBytes(note)).ok();
      };
    }
    const int divisor = BeginProgress(r.lines);
    for (int i = done; i < r.lines; ++i) {
      SetProgressPosition(i / divisor);
      const std::string_view line = lines.Next();
      if (lines.unreadable()) {
        // The file failed while it was read: what it still held is not
        // registered (counted after the last commit, whose note speaks only
        // of the lines done).
        unread = r.lines - i;
        r.unreadable = true;
        r.log.push_back(LinePlace(source, i + 1) + "the file could not be read from this line on");
        break;
      }
      if (notes) AddResumeLine(doneHash, line);
      done = i + 1;
      if (IntakeOnlyKind(line)) {
        ++r.unreadByKind[UnreadKindText(line)];
        continue;
      }
      const RecordResult one = lines.split() ? StoreCheckedLine(vlm, line, false, errors)
                                             : StoreCheckedRecord(vlm, line, false, errors);
      switch (one.outcome) {
        case RecordOutcome::kStored:
          ++r.registered;
          break;
        case RecordOutcome::kRefused:
          ++r.refused;
          r.log.push_back(LinePlace(source, i + 1) + "refused, " + std::string(one.reason) + ": " +
                          std::string(LogHead(line)));
          break;
        case RecordOutcome::kFailed:
          // None of the record's writes stay, nor those of its batch.
          ++r.failed;
          commits.RecordFailed(r.registered, r.failed);
          break;
        case RecordOutcome::kNoWriter:
          ++r.unreadByKind[UnreadKindText(line)];
          break;
      }
      commits.RecordDone(r.registered, r.failed);
      logErrors(i + 1);
      if (commits.halted()) {
        // Nothing more is stored after a record that could not be: the
        // lines left count as failed, and the next run goes on from the
        // last commit.
        unread = r.lines - done;
        r.log.push_back(LinePlace(source, i + 1) + "registration stopped after this line");
        break;
      }
    }
    EndProgress();
    // The run got to its end: its last commit removes the note.
    if (notes && !r.unreadable) {
      commits.beforeCommit = [&] {
        const IoStatus s = vlm.files().Remove(notePath);
        return s.ok() || s.error == IoError::kNotFound;
      };
    }
  }
  // The run's files are closed and the tables reloaded before the summary.
  const int before = errors.count();
  vlm.CloseStoreFiles();
  vlm.ReloadStoredKCTables();
  if (errors.count() != before) {
    r.failed = std::max(r.failed, 1);
    commits.RecordFailed(r.registered, r.failed);
  }
  if (!commits.Finish(r.registered, r.failed)) r.failed = std::max(r.failed, 1);
  r.failed += unread;
  logErrors(r.lines);
  r.errors = errors.count();
  if (r.errors > 0) errors.shown().Show(StoreErrorSummary(r.errors, ""), MessageKind::kError);
  return r;
}

int DispatchPart::RegisterFromFile(const std::vector<std::string>& lines) {
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  return RegisterRecordLines(views, "").registered;
}

}  // namespace zelq
