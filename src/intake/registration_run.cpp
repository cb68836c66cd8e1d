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

namespace zelq {

namespace {

// JV-Link works by itself while it downloads; the run looks again after this.
constexpr auto kPollInterval = std::chrono::milliseconds(10);
// Records between two turns of the user interface.
constexpr int kRecordsPerBreath = 64;

}  // namespace

void RegistrationRun::Report(const std::string& spec, int done, int total) {
  if (onProgress) onProgress({spec, done, total, result_.registered});
}

bool RegistrationRun::TakesKind(const SpecPlan& plan, std::string_view kind) const {
  const IntakeKind* k = FindIntakeKind(kind);
  if (!HasIntakeWriter(k)) return false;
  if (k->skipFlag > 0 && vlm_.Entd.WindowFlag.IsOn(k->skipFlag)) return false;
  return plan.kinds.empty() ||
         std::find(plan.kinds.begin(), plan.kinds.end(), kind) != plan.kinds.end();
}

int RegistrationRun::StoreRecord(std::string_view record, RegistrationLog& log) {
  vlm_.RegErrorText.clear();
  const int r = StoreIntakeRecord(vlm_, record, false);
  if (r >= 1) {
    ++result_.registered;
    ++result_.byKind[std::string(record.substr(0, 2))];
  } else if (r == 0) {
    ++result_.refused;
    log.AddRefused(record);
  }
  const std::string_view diagnostic = TrimView(vlm_.RegErrorText);
  if (!diagnostic.empty()) log.Add(diagnostic);
  return r;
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
  std::string current;  // "<spec>/<file>" being read, empty between files
  const IntakeKind* kind = nullptr;
  std::vector<std::string> batch;
  int filesDone = 0, sinceBreath = 0;
  auto finishFile = [&](bool store) {
    if (current.empty()) return;
    if (store && kind && kind->storeBatch && !batch.empty()) {
      vlm_.RegErrorText.clear();
      if (kind->storeBatch(vlm_, batch)) {
        result_.registered += static_cast<int>(batch.size());
        result_.byKind[std::string(kind->kind)] += static_cast<int>(batch.size());
      } else {
        ++result_.refused;
        log.Add("NG " + current);
      }
      const std::string_view diagnostic = TrimView(vlm_.RegErrorText);
      if (!diagnostic.empty()) log.Add(diagnostic);
    }
    doneFiles_.insert(current);
    current.clear();
    batch.clear();
    ++result_.files;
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
    const int r = link_.Gets(record, fileName);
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
      kind = FindIntakeKind(std::string_view(record).substr(0, 2));
      const bool registeredBefore = doneFiles_.count(name) > 0;
      if (registeredBefore || !TakesKind(plan, std::string_view(record).substr(0, 2))) {
        link_.Skip();
        kind = nullptr;
        finishFile(false);
        continue;
      }
    }
    if (!kind) continue;
    if (kind->storeBatch) {
      batch.push_back(record);
      continue;
    }
    if (StoreRecord(record, log) < 0) {
      // The writer wants nothing more of this file.
      link_.Skip();
      finishFile(false);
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
  log.Add("Open " + plan.spec + " from " + plan.fromTime + ": " +
          std::to_string(counts.readCount) + " files");
  newest_ = std::max(newest_, counts.lastFileTimestamp);
  Report(plan.spec, 0, counts.readCount);
  ReadEnd end = counts.downloadCount > 0 ? WaitForDownload(counts.downloadCount) : ReadEnd::kDone;
  if (end == ReadEnd::kDone) end = ReadFiles(plan, counts.readCount, log);
  link_.Close();
  return end;
}

RegistrationResult RegistrationRun::Run(const RegistrationRequest& request) {
  result_ = {};
  doneFiles_.clear();
  newest_.clear();
  if (request.mode == kRegRebuildAsk &&
      vlm_.messenger().Ask(SJ(u8"指定データの該当ファイルを全て削除します.\r\n\r\nよろしいですか？"),
                           Buttons::kYesNo, Answer::kNo) != Answer::kYes) {
    result_.declined = true;
    result_.fromTime = vlm_.JvLink.FromDate;
    return result_;
  }
  vlm_.ForceUmaRaceIndexUpdate = request.alwaysUpdateRaceIndex;
  vlm_.CalendarChanged = false;
  vlm_.NameChanged = false;
  vlm_.KisiStored = vlm_.ChokStored = false;

  const std::vector<SpecPlan> plan = PlanRegistration(request, vlm_);
  const int option = RegistrationOption(request.mode);
  const std::string runFrom = plan.empty() ? std::string() : plan.front().fromTime;
  RegistrationLog log(vlm_);
  log.Add("Start registration: mode " + std::to_string(request.mode) + ", option " +
          std::to_string(option) + ", from " + runFrom);
  const RegistrationResume resume = LoadRegistrationResume(vlm_);
  if (resume.mode == request.mode && resume.fromTime == runFrom) {
    doneFiles_ = resume.files;
    log.Add("Resume: " + std::to_string(doneFiles_.size()) + " files registered before");
  }
  if (IsRebuildMode(request.mode)) vlm_.progress().SetStatusText(SJ(u8"個別データ再構築中"));

  ReadEnd end = ReadEnd::kDone;
  const int init = link_.Init(vlm_.JvLinkSid);
  if (init != jv::kOk) {
    result_.jvError = init;
    end = ReadEnd::kFailed;
  } else {
    // A per-kind rebuild starts from nothing: the stored files of its kinds
    // go first. A resumed rebuild keeps what its first part registered.
    if (IsRebuildMode(request.mode) && doneFiles_.empty()) DeleteRebuildKinds(plan, log);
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
    vlm_.messenger().Show(JvErrorText(result_.jvError), MessageKind::kError);
  }
  if (result_.completed) {
    ClearRegistrationResume(vlm_);
    if (KeepsFromTime(request.mode) && newest_ > vlm_.JvLink.FromDate) {
      vlm_.JvLink.FromDate = newest_;
    }
  } else {
    SaveRegistrationResume(vlm_, {request.mode, runFrom, doneFiles_});
  }
  result_.fromTime = vlm_.JvLink.FromDate;
  if (IsRebuildMode(request.mode)) vlm_.progress().SetStatusText("");
  EndOfRun(log);
  log.Add(std::string(result_.completed ? "End" : result_.stopped ? "Stopped" : "Failed") +
          ": " + std::to_string(result_.registered) + " registered, " +
          std::to_string(result_.refused) + " refused, " + std::to_string(result_.files) +
          " files");
  log.Write(!result_.completed);
  vlm_.SaveIniFile();
  return result_;
}

void RegistrationRun::DeleteRebuildKinds(const std::vector<SpecPlan>& plan, RegistrationLog& log) {
  for (const SpecPlan& p : plan) {
    for (const std::string& kind : p.kinds) {
      const size_t count = vlm_.KindFiles(kind).size();
      const bool deleted = vlm_.DeleteKindFiles(kind);
      log.Add("Rebuild " + kind + ": " + std::to_string(count) + " files deleted" +
              (deleted ? "" : ", some could not be deleted"));
    }
  }
}

void RegistrationRun::EndOfRun(RegistrationLog& log) {
  // The calendar's changes and the open meeting files reach the disk here.
  if (!vlm_.CloseStoreFiles()) log.Add("Store files could not be closed");
  ClearPlaceVoteCache();  // vote counts may have changed
  if (vlm_.CalendarChanged) vlm_.LoadCalendar();
  const KCMasterPart::KCReloads reloaded = vlm_.ReloadStoredKCTables();
  if (reloaded.kisi) log.Add("Jockey tables rebuilt");
  if (reloaded.chok) log.Add("Trainer tables rebuilt");
  if (vlm_.NameChanged && !vlm_.Entd.WindowFlag.IsOn(3)) {
    vlm_.messenger().Show(SJ(u8"今回の登録で馬名の変更がありました\r\n"
                             u8"詳細はメインメニューから馬名変更ログを確認してください"));
  }
}

}  // namespace zelq
