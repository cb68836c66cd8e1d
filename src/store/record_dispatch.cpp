// Record dispatch: one JV-Data record line to the writer of its kind, and
// the registration of a list of record lines.
#include <algorithm>
#include <limits>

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
  // A file that cannot be read has no lines (unreadable()). Counted, the
  // file is walked once first, so the number of lines is known before the
  // first is taken; otherwise its lines are taken as they are read, in one
  // pass, and count() is -1 until the walk ends.
  RecordLines(LineFileReader& file, bool counted) : file_(&file), streamed_(!counted) {
    if (streamed_) {
      Start();
      return;
    }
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
  // Of a file read in one pass: the last Next() found no more lines.
  bool ended() const { return ended_; }
  // The progress bar's range and position: lines, or kilobytes of a file
  // read in one pass.
  int ProgressTotal() const { return streamed_ ? Kilobytes(file_->size()) : count_; }
  int ProgressAt(int line) const {
    return streamed_ ? std::min(Kilobytes(file_->bytesRead()), ProgressTotal()) : line;
  }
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
    if (streamed_ && first) return first_;
    if (file_ != nullptr) {
      std::string_view line;
      if (!file_->Next(&line)) {
        if (!file_->status().ok()) unreadable_ = true;
        else if (streamed_) ended_ = true;
      }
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
    if (streamed_) {
      Start();
    } else if (file_ != nullptr && !file_->Open().ok()) {
      unreadable_ = true;
    }
  }
  // The lines not taken yet, walked to the end (or to a failed read).
  int CountRest() {
    int rest = 0;
    for (;;) {
      Next();
      if (ended_ || unreadable_) return rest;
      ++rest;
    }
  }
  // A read of the file failed: the lines from there on are not there.
  bool unreadable() const { return unreadable_; }

 private:
  static int Kilobytes(int64_t bytes) {
    return static_cast<int>(std::min<int64_t>(bytes >> 10, std::numeric_limits<int>::max()));
  }
  // Opens a file read in one pass at its first line, which is read ahead:
  // a file that cannot be opened, or whose first read fails, is unreadable.
  void Start() {
    ended_ = unreadable_ = false;
    first_.clear();
    count_ = 0;
    std::string_view line;
    if (!file_->Open().ok()) {
      unreadable_ = true;
    } else if (file_->Next(&line)) {
      first_ = SkipByteOrderMark(line);
      count_ = -1;
    } else {
      unreadable_ = !file_->status().ok();
    }
  }

  std::span<const std::string_view> list_;
  std::string_view text_, rest_;
  bool fromText_ = false;
  LineFileReader* file_ = nullptr;
  bool streamed_ = false;  // a file read in one pass
  std::string first_;      // of a file
  bool unreadable_ = false;
  bool ended_ = false;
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
      !ParseLineResume(bytes, &note) || note.source != source ||
      (lines.count() >= 0 && note.lines > lines.count())) {
    return 0;
  }
  LineResumeHash hash;
  bool shortOfNote = false;  // the lines end before the note's
  for (int i = 0; i < note.lines && !shortOfNote; ++i) {
    AddResumeLine(hash, lines.Next());
    shortOfNote = lines.ended() || lines.unreadable();
  }
  if (shortOfNote || hash.Value() != note.hash) {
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
  // Only a caller that shows the count first needs the file walked twice.
  RecordLines walk(file, static_cast<bool>(counted));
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
    if (r.lines > 0) batch.reserve(static_cast<size_t>(r.lines));
    for (int i = 0; r.lines < 0 || i < r.lines; ++i) {
      const std::string_view line = lines.Next();
      if (lines.ended() || (r.lines < 0 && lines.unreadable())) break;
      batch.emplace_back(line);
    }
    if (r.lines < 0) {
      r.lines = static_cast<int>(batch.size());
      r.unreadable = lines.unreadable();
    }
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
    const int divisor = BeginProgress(lines.ProgressTotal());
    for (int i = done; r.lines < 0 || i < r.lines; ++i) {
      SetProgressPosition(lines.ProgressAt(i) / divisor);
      const std::string_view line = lines.Next();
      if (lines.unreadable()) {
        // The file failed while it was read: what it still held is not
        // registered (counted after the last commit, whose note speaks only
        // of the lines done). Read in one pass, only the line that could
        // not be read is known.
        if (r.lines < 0) r.lines = i + 1;
        unread = r.lines - i;
        r.unreadable = true;
        r.log.push_back(LinePlace(source, i + 1) + "the file could not be read from this line on");
        break;
      }
      if (lines.ended()) {
        r.lines = i;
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
        if (r.lines < 0) r.lines = i + 1 + lines.CountRest();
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
