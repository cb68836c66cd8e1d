#include "intake/registration_run.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "foundation/jv_error_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "intake/intake_kinds.h"
#include "intake/intake_state.h"
#include "intake/jv_link.h"
#include "intake/registration_log.h"
#include "intake/votes/place_by_votes.h"
#include "store/record_checks.h"
#include "store/record_writers.h"
#include "store/registration_batch.h"
#include "store/store_errors.h"
#include "store/text_record_files.h"

namespace zelq {

namespace {

// JV-Link works by itself while it downloads; the run looks again after this.
constexpr auto kPollInterval = std::chrono::milliseconds(10);
// Records between two turns of the user interface.
constexpr int kRecordsPerBreath = 64;

}  // namespace

int RegistrationResult::UnreadLines() const {
  int n = 0;
  for (const auto& [kind, lines] : unreadByKind) n += lines;
  return n;
}

void RegistrationRun::Report(const std::string& spec, int done, int total) {
  if (onProgress) onProgress({spec, done, total, result_.registered});
}

void RegistrationRun::RecordDone() { commits_->RecordDone(result_.registered, result_.failed); }

bool RegistrationRun::TakesKind(const SpecPlan& plan, std::string_view kind) const {
  const IntakeKind* k = FindIntakeKind(kind);
  if (!HasIntakeWriter(k)) return false;
  if (k->skipFlag > 0 && vlm_.Entd.WindowFlag.IsOn(k->skipFlag)) return false;
  return plan.kinds.empty() ||
         std::find(plan.kinds.begin(), plan.kinds.end(), kind) != plan.kinds.end();
}

void RegistrationRun::LogErrors(const std::string& place, RegistrationLog& log) {
  for (const std::string& text : errors_->TakeTexts()) log.Add("Error " + place + ": " + text);
}

int RegistrationRun::StoreRecord(std::string_view record, const std::string& file, int line,
                                 RegistrationLog& log) {
  vlm_.RegErrorText.clear();
  const RecordResult r = StoreCheckedRecord(vlm_, record, false, *errors_);
  const std::string place = file + " line " + std::to_string(line);
  switch (r.outcome) {
    case RecordOutcome::kStored:
      ++result_.registered;
      ++result_.byKind[std::string(record.substr(0, 2))];
      break;
    case RecordOutcome::kRefused:
      ++result_.refused;
      log.AddRefused(place + ", " + std::string(r.reason), record);
      break;
    case RecordOutcome::kFailed:
      // None of the record's writes stay, nor those of its batch; the file
      // is read again by the next run.
      ++result_.failed;
      log.AddRefused(place + ", not stored", record);
      commits_->RecordFailed(result_.registered, result_.failed);
      fileFailed_ = true;
      break;
    case RecordOutcome::kNoWriter:
      // The rest of the file is skipped (the writer convention's -1).
      ++result_.unreadByKind[UnreadKindText(record)];
      log.Add("Not read: " + place + " and the lines after it, a kind without a writer");
      break;
  }
  LogErrors(place, log);
  const std::string_view diagnostic = TrimView(vlm_.RegErrorText);
  if (!diagnostic.empty()) log.Add(diagnostic);
  return r.writer;
}

void RegistrationRun::StoreBatch(const IntakeKind& kind, std::vector<std::string>& batch,
                                 const std::string& file, RegistrationLog& log) {
  std::vector<std::string> whole;
  whole.reserve(batch.size());
  for (size_t i = 0; i < batch.size(); ++i) {
    const std::string_view reason = RecordRefusal(RecordBody(batch[i]));
    if (reason.empty()) {
      whole.push_back(std::move(batch[i]));
      continue;
    }
    ++result_.refused;
    log.AddRefused(file + " line " + std::to_string(i + 1) + ", " + std::string(reason), batch[i]);
  }
  if (whole.empty()) return;
  vlm_.RegErrorText.clear();
  const int before = errors_->count();
  const int n = static_cast<int>(whole.size());
  const bool stored = kind.storeBatch(vlm_, whole);
  if (errors_->count() != before) {
    result_.failed += n;
    log.Add("NG " + file + ", not stored");
    commits_->RecordFailed(result_.registered, result_.failed);
    fileFailed_ = true;
  } else if (stored) {
    result_.registered += n;
    result_.byKind[std::string(kind.kind)] += n;
  } else {
    ++result_.refused;
    log.Add("NG " + file);
  }
  LogErrors(file, log);
  const std::string_view diagnostic = TrimView(vlm_.RegErrorText);
  if (!diagnostic.empty()) log.Add(diagnostic);
}

RegistrationRun::ReadEnd RegistrationRun::WaitForDownload(int downloadCount) {
  for (;;) {
    const int status = link_.Status();
    if (status < 0) {
      result_.jvError = status;
      return ReadEnd::kFailed;
    }
    if (status >= downloadCount) return ReadEnd::kDone;
    vlm_.ProcessMessages();
    if (vlm_.StopRequested) return ReadEnd::kStopped;
    std::this_thread::sleep_for(kPollInterval);
  }
}

RegistrationRun::ReadEnd RegistrationRun::ReadFiles(const SpecPlan& plan, int fileCount,
                                                    RegistrationLog& log) {
  const int divisor = vlm_.BeginProgress(fileCount);
  std::string& current = current_;
  const IntakeKind* kind = nullptr;
  std::vector<std::string> batch;
  int filesDone = 0, sinceBreath = 0, line = 0;
  int skipRecords = 0;  // the first records of a file a killed run stored
  // A file of a kind the intake does not know is read to its end all the
  // same, so that the log and the window can say how much was not read.
  std::map<std::string, int> unread;
  auto finishFile = [&](bool store) {
    if (current.empty()) return;
    if (store && kind && kind->storeBatch && !batch.empty()) StoreBatch(*kind, batch, current, log);
    for (const auto& [k, n] : unread) {
      log.Add("Not read: " + current + ", " + std::to_string(n) + (n == 1 ? " line" : " lines") +
              " of the unknown kind " + k);
      result_.unreadByKind[k] += n;
    }
    unread.clear();
    // A file with a record that was not stored is not done: a resumed run reads it again.
    if (!fileFailed_) doneFiles_.insert(current);
    fileFailed_ = false;
    current.clear();
    storedRecords_ = 0;
    batch.clear();
    ++result_.files;
    RecordDone();
    vlm_.SetProgressPosition(++filesDone / divisor);
    Report(plan.spec, filesDone, fileCount);
  };
  std::string record, fileName;
  for (;;) {
    if (++sinceBreath >= kRecordsPerBreath) {
      sinceBreath = 0;
      vlm_.ProcessMessages();
    }
    if (vlm_.StopRequested) {
      link_.Cancel();
      vlm_.EndProgress();
      return ReadEnd::kStopped;
    }
    if (commits_->halted()) {
      // A record could not be stored whole: nothing more is (registration_batch.h).
      link_.Cancel();
      vlm_.EndProgress();
      return ReadEnd::kFailed;
    }
    const int r = link_.Gets(record, fileName);
    if (r == jv::kEndOfFile && current.empty()) {
      ++result_.emptyFiles;
      log.Add("Not read: " + plan.spec + "/" + fileName + ", an empty file");
    }
    if (r == jv::kEndOfFile || r == jv::kEndOfData) {
      finishFile(true);
      if (r == jv::kEndOfFile) continue;
      vlm_.EndProgress();
      return ReadEnd::kDone;
    }
    if (r == jv::kDownloading) {
      std::this_thread::sleep_for(kPollInterval);
      continue;
    }
    if (r < 0) {
      result_.jvError = r;
      vlm_.EndProgress();
      return ReadEnd::kFailed;
    }
    const std::string name = plan.spec + "/" + fileName;
    if (name != current) {
      // A skipped file ends without -1: the next file starts at once.
      finishFile(true);
      current = name;
      line = 0;
      storedRecords_ = 0;
      fileFailed_ = false;
      skipRecords = name == resume_.partFile ? resume_.partRecords : 0;
      kind = FindIntakeKind(std::string_view(record).substr(0, 2));
      const bool registeredBefore = doneFiles_.count(name) > 0;
      if (!registeredBefore && kind == nullptr) {
        ++unread[UnreadKindText(record)];
        continue;
      }
      if (registeredBefore || !TakesKind(plan, std::string_view(record).substr(0, 2))) {
        link_.Skip();
        kind = nullptr;
        finishFile(false);
        continue;
      }
    }
    ++line;
    if (!kind) {
      ++unread[UnreadKindText(record)];
      continue;
    }
    if (line <= skipRecords) continue;
    if (kind->storeBatch) {
      batch.push_back(record);
      continue;
    }
    const int stored = StoreRecord(record, current, line, log);
    storedRecords_ = line;
    if (stored < 0) {
      // The writer wants nothing more of this file.
      link_.Skip();
      finishFile(false);
    } else {
      RecordDone();
    }
  }
}

RegistrationRun::ReadEnd RegistrationRun::OpenAndRead(const SpecPlan& plan, int option,
                                                      RegistrationLog& log) {
  JvOpenCounts counts;
  const int code = link_.Open(plan.spec, plan.fromTime, option, counts);
  if (code == jv::kNoData) {
    log.Add("No data: " + plan.spec + " from " + plan.fromTime);
    return ReadEnd::kDone;
  }
  if (code == jv::kCancelled) return ReadEnd::kStopped;
  if (code < 0) {
    result_.jvError = code;
    return ReadEnd::kFailed;
  }
  log.Add("Open " + plan.spec + " from " + plan.fromTime + ": " + std::to_string(counts.readCount) +
          " files");
  newest_ = std::max(newest_, counts.lastFileTimestamp);
  Report(plan.spec, 0, counts.readCount);
  ReadEnd end = counts.downloadCount > 0 ? WaitForDownload(counts.downloadCount) : ReadEnd::kDone;
  if (end == ReadEnd::kDone && deletePending_ && counts.readCount > 0)
    DeleteRebuildKinds(plan, log);
  if (end == ReadEnd::kDone) end = ReadFiles(plan, counts.readCount, log);
  link_.Close();
  return end;
}

RegistrationResult RegistrationRun::Run(const RegistrationRequest& request) {
  result_ = {};
  doneFiles_.clear();
  newest_.clear();
  if (request.mode == kRegRebuildAsk &&
      vlm_.messenger().Ask(
          SJ(u8"指定データの該当ファイルを全て削除します.\r\n\r\nよろしいですか？"),
          Buttons::kYesNo, Answer::kNo) != Answer::kYes) {
    result_.declined = true;
    result_.fromTime = vlm_.JvLink.FromDate;
    return result_;
  }
  StoreErrorGathering errors(vlm_);
  errors_ = &errors;
  vlm_.ForceUmaRaceIndexUpdate = request.alwaysUpdateRaceIndex;
  vlm_.CalendarChanged = false;
  vlm_.NameChanged = false;
  vlm_.KisiStored = vlm_.ChokStored = false;
  // The store's files go through the run's batches from here on; a killed
  // run's unfinished commit is settled before the resume note is read.
  RegistrationBatch commits(vlm_);
  commits_ = &commits;
  if (commits.refused()) {
    // Another process writes the folder, or a killed run's commit could not
    // be settled: the run writes nothing, not even its log.
    for (const std::string& text : errors.TakeTexts())
      errors.shown().Show(text, MessageKind::kError);
    result_.errors = errors.count();
    result_.fromTime = vlm_.JvLink.FromDate;
    vlm_.ForceUmaRaceIndexUpdate = false;
    commits_ = nullptr;
    errors_ = nullptr;
    return result_;
  }
  current_.clear();
  storedRecords_ = 0;

  // The plan reads a kept from-time that cannot be read as the setup start;
  // the check below says so and repairs it.
  const std::vector<SpecPlan> plan = PlanRegistration(request, vlm_);
  const int option = RegistrationOption(request.mode);
  const std::string runFrom = plan.empty() ? std::string() : plan.front().fromTime;
  RegistrationLog log(vlm_);
  log.Add("Start registration: mode " + std::to_string(request.mode) + ", option " +
          std::to_string(option) + ", from " + runFrom);
  CheckKeptFromTime(request.mode, log);
  resume_ = LoadRegistrationResume(vlm_);
  if (resume_.mode == request.mode && resume_.fromTime == runFrom) {
    doneFiles_ = resume_.files;
    log.Add("Resume: " + std::to_string(doneFiles_.size()) + " files registered before" +
            (resume_.partFile.empty() ? std::string()
                                      : ", the first " + std::to_string(resume_.partRecords) +
                                            " records of " + resume_.partFile));
  } else {
    resume_ = {};
  }
  // Each commit says how far the run got.
  committedFiles_ = doneFiles_;
  commits.afterCommit = [&] { committedFiles_ = doneFiles_; };
  // The files done in a dropped batch are not done; nor is the one being read.
  commits.onDropped = [&] {
    doneFiles_ = committedFiles_;
    fileFailed_ = true;
  };
  commits.beforeCommit = [&] {
    RegistrationResume note{request.mode, runFrom, doneFiles_, {}, 0};
    if (storedRecords_ > 0 && !fileFailed_) {
      note.partFile = current_;
      note.partRecords = storedRecords_;
    }
    return SaveRegistrationResume(vlm_, note);
  };
  if (IsRebuildMode(request.mode)) vlm_.progress().SetStatusText(SJ(u8"個別データ再構築中"));

  ReadEnd end = ReadEnd::kDone;
  const int init = link_.Init(vlm_.JvLinkSid);
  if (init != jv::kOk) {
    result_.jvError = init;
    end = ReadEnd::kFailed;
  } else {
    // A per-kind rebuild starts from nothing: the stored files of a spec's
    // kinds go once the spec opened with files to read (a failed or empty
    // open keeps them). A resumed rebuild keeps what its first part
    // registered.
    deletePending_ = IsRebuildMode(request.mode) && doneFiles_.empty() && resume_.partRecords == 0;
    vlm_.BeginStoppable();
    for (const SpecPlan& p : plan) {
      end = OpenAndRead(p, option, log);
      if (end != ReadEnd::kDone) break;
    }
    vlm_.EndStoppable();
  }
  result_.completed = end == ReadEnd::kDone;
  result_.stopped = end == ReadEnd::kStopped;
  if (result_.jvError != 0) {
    log.Add("JV-Link error " + std::to_string(result_.jvError));
    errors.shown().Show(JvErrorText(result_.jvError), MessageKind::kError);
  }
  if (IsRebuildMode(request.mode)) vlm_.progress().SetStatusText("");
  EndOfRun(log);
  // The last batch, with the note of a run that did not complete, or without
  // any note.
  if (result_.completed) {
    commits.beforeCommit = [&] {
      ClearRegistrationResume(vlm_);
      return true;
    };
  }
  const int failedBefore = result_.failed;
  if (!commits.Finish(result_.registered, result_.failed)) {
    // A failed last commit counts as a failure even when its batch held no record.
    result_.failed = std::max(result_.failed, failedBefore + 1);
    LogErrors("end of run", log);
  }
  commits_ = nullptr;
  // Records that could not be stored are read again by the next run.
  if (result_.completed && KeepsFromTime(request.mode) && result_.failed == 0 &&
      newest_ > vlm_.JvLink.FromDate) {
    vlm_.JvLink.FromDate = newest_;
  }
  result_.fromTime = vlm_.JvLink.FromDate;
  result_.errors = errors.count();
  log.Add(std::string(result_.completed ? "End"
                      : result_.stopped ? "Stopped"
                                        : "Failed") +
          ": " + std::to_string(result_.registered) + " registered, " +
          std::to_string(result_.refused) + " refused, " + std::to_string(result_.failed) +
          " failed, " + std::to_string(result_.files) + " files");
  const bool aborted = !result_.completed;
  const char* logName = aborted ? "SetupAbort.Log" : "Setup.log";
  std::string logPath;
  const IoStatus logged = log.Write(aborted, &logPath);
  vlm_.ForceUmaRaceIndexUpdate = false;
  errors_ = nullptr;
  if (!logged.ok()) {
    // The summary cannot point at a log that was not written.
    errors.shown().Show(SJ(u8"ファイル[") + logPath + SJ(u8"]の保存ができませんでした") + "\r\n" +
                            SystemErrorText(logged.sysErrno),
                        MessageKind::kError);
  }
  if (result_.errors > 0) {
    errors.shown().Show(StoreErrorSummary(result_.errors, logged.ok() ? logName : ""),
                        MessageKind::kError);
  }
  // A failed save of the settings (the kept from-time) is shown, not gathered.
  Messenger* gathering = vlm_.SwapMessenger(&errors.shown());
  vlm_.SaveIniFile();
  vlm_.SwapMessenger(gathering);
  return result_;
}

void RegistrationRun::DeleteRebuildKinds(const SpecPlan& plan, RegistrationLog& log) {
  for (const std::string& kind : plan.kinds) {
    const size_t count = vlm_.KindFiles(kind).size();
    const bool deleted = vlm_.DeleteKindFiles(kind);
    log.Add("Rebuild " + kind + ": " + std::to_string(count) + " files deleted" +
            (deleted ? "" : ", some could not be deleted"));
  }
}

void RegistrationRun::CheckKeptFromTime(int mode, RegistrationLog& log) {
  if (mode != kRegDifferential && mode != kRegWeekly) return;
  const std::string kept = vlm_.JvLink.FromDate;
  if (kept.empty() || IsUsableFromTime(kept, vlm_.clock().Now())) return;
  log.Add("The kept from-time '" + kept + "' cannot be read; registering from " + kSetupFromTime);
  vlm_.messenger().Show(SJ(u8"前回の登録日時[") + kept + SJ(u8"]が読めないため ") + kSetupFromTime +
                            SJ(u8" から登録します"),
                        MessageKind::kWarning);
  vlm_.JvLink.FromDate = kSetupFromTime;
}

void RegistrationRun::EndOfRun(RegistrationLog& log) {
  // The calendar's changes and the open meeting files reach the disk here.
  const int before = errors_->count();
  if (!vlm_.CloseStoreFiles()) log.Add("Store files could not be closed");
  ClearPlaceVoteCache();  // vote counts may have changed
  if (vlm_.CalendarChanged) vlm_.LoadCalendar();
  const KCMasterPart::KCReloads reloaded = vlm_.ReloadStoredKCTables();
  // What the end could not write leaves the run's records incomplete: the
  // last batch is dropped with them.
  if (errors_->count() != before) {
    result_.failed = std::max(result_.failed, 1);
    commits_->RecordFailed(result_.registered, result_.failed);
  }
  LogErrors("end of run", log);
  if (reloaded.kisi) log.Add("Jockey tables rebuilt");
  if (reloaded.chok) log.Add("Trainer tables rebuilt");
  if (vlm_.NameChanged && !vlm_.Entd.WindowFlag.IsOn(3)) {
    vlm_.messenger().Show(
        SJ(u8"今回の登録で馬名の変更がありました\r\n"
           u8"詳細はメインメニューから馬名変更ログを確認してください"));
  }
}

}  // namespace zelq
