#include "store/registration_batch.h"

#include "foundation/batch_file_system.h"
#include "foundation/byte_buffer.h"
#include "foundation/commit_journal.h"
#include "foundation/cp932.h"
#include "foundation/heap_policy.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"
#include "store/calendar_io.h"
#include "store/data_folder_writer.h"
#include "store/store_file.h"
#include "store/store_state.h"
#include "store/uma_file_cache.h"

namespace zelq {
namespace {

constexpr char kJournalName[] = "ZELQJRNL.DAT";
constexpr char kKcRebuildName[] = "ZELQKCRB.DAT";

// Reads again the tables held in memory that follow the files: after a
// killed run's commit was finished, or after a batch that could not be
// committed was dropped (the calendar would still hold its days).
void ReloadStoreTables(StoreState& vlm) {
  vlm.CloseStoreFiles();
  vlm.UmaFiles().Clear();
  vlm.LoadKisiTable();
  vlm.LoadChokTable();
  vlm.LoadCalendar();
}

}  // namespace

size_t& RegistrationBatch::BatchBytes() {
  static size_t bytes = size_t{64} << 20;
  return bytes;
}

bool& RegistrationBatch::DurableCommits() {
  static bool durable = true;
  return durable;
}

bool SettleUnfinishedCommit(StoreState& vlm) {
  if (vlm.VelmorDir.empty() || dynamic_cast<BatchFileSystem*>(&vlm.files()) != nullptr) return true;
  const std::filesystem::path journal = SjisToPath(vlm.VelmorDir + kJournalName);
  std::filesystem::path pending = journal;
  pending += ".new";
  if (!vlm.files().Stat(journal).exists && !vlm.files().Stat(pending).exists) return true;
  // A commit left by a live writer is that writer's, being made: only the
  // folder's writer settles one, and a killed writer holds the lock no more.
  FolderWriterLock lock;
  if (lock.Take(SjisToPath(vlm.VelmorDir)) != FolderWriterLock::Outcome::kTaken) return true;
  bool finished = false;
  std::string refused;
  const IoStatus recovered =
      RecoverCommit(vlm.files(), journal, &finished, &refused);
  if (!refused.empty()) {
    // Never a file outside the data folder: the journal stays for the user to look at.
    vlm.messenger().Show(SJ(u8"コミットジャーナル ") + vlm.VelmorDir + kJournalName +
                             SJ(u8" はデータフォルダの外のファイル ") + PathToSjis(refused) +
                             SJ(u8" を指しているため適用できません"),
                         MessageKind::kError);
    return false;
  }
  if (!recovered.ok()) {
    ShowStoreIoError(vlm.VelmorDir + kJournalName, recovered);
    return false;
  }
  // What was read before the killed run's last commit was made is stale.
  if (finished) ReloadStoreTables(vlm);
  return true;
}

RegistrationBatch::RegistrationBatch(StoreState& vlm) : vlm_(vlm) {
  if (dynamic_cast<BatchFileSystem*>(&vlm.files()) != nullptr || vlm.VelmorDir.empty()) return;
  writer_ = std::make_unique<DataFolderWriter>(vlm);
  if (!writer_->held()) {
    refused_ = true;
    return;
  }
  vlm.CloseStoreFiles();
  // Nothing is written over a commit that is not settled: its journal would
  // make older bytes over the run's.
  if (!SettleUnfinishedCommit(vlm)) {
    refused_ = true;
    return;
  }
  FileSystem& base = vlm.files();
  std::string marks;
  if (ReadWholeFile(base, SjisToPath(vlm.VelmorDir + kKcRebuildName), &marks).ok()) {
    if (marks.find("KS") != std::string::npos) vlm.KisiStored = true;
    if (marks.find("CH") != std::string::npos) vlm.ChokStored = true;
  }
  before_ = &base;
  batch_ = std::make_unique<BatchFileSystem>(base, SjisToPath(vlm.VelmorDir + kJournalName));
  batch_->set_durable(DurableCommits());
  vlm.set_files(batch_.get());
  KeepFreedHeap(true);
}

RegistrationBatch::~RegistrationBatch() { FinishCommits(); }

void RegistrationBatch::CommitFailed(int& registered, int& failed) {
  failed += registered - committedRecords_;
  registered = committedRecords_;
}

bool RegistrationBatch::Commit() {
  // Nothing more is written after a dropped batch (see halted()).
  if (halted_) {
    batch_->Discard();
    return false;
  }
  // The calendar's pending days, the run's note and the rebuild mark belong
  // to the records of this batch: when one cannot be written, none is.
  bool ok = vlm_.FlushCalendar();
  if (ok && beforeCommit && !beforeCommit()) ok = false;
  const std::string markName = vlm_.VelmorDir + kKcRebuildName;
  std::string marks;
  if (vlm_.KisiStored) marks += "KS\r\n";
  if (vlm_.ChokStored) marks += "CH\r\n";
  std::string held;
  ReadWholeFile(*batch_, SjisToPath(markName), &held);
  if (ok && marks != held) {
    const IoStatus s = marks.empty() ? batch_->Remove(SjisToPath(markName))
                                     : WriteWholeFile(*batch_, SjisToPath(markName), marks);
    if (!s.ok() && s.error != IoError::kNotFound) {
      ShowStoreIoError(markName, s);
      ok = false;
    }
  }
  if (!ok) {
    Drop();
    return false;
  }
  const IoStatus committed = batch_->Commit();
  if (!committed.ok()) {
    // The file that could not be written is named, as a write of a record does.
    const std::string& failed = batch_->failedPath();
    ShowStoreIoError(failed.empty() ? vlm_.VelmorDir + kJournalName : PathToSjis(failed), committed);
    Drop();
    return false;
  }
  keptOverCommit_ = batch_->HeldBytes();
  if (afterCommit) afterCommit();
  return true;
}

void RegistrationBatch::Drop() {
  vlm_.PendingCalendar().Discard();
  vlm_.CloseStoreFiles();
  batch_->Discard();
  keptOverCommit_ = 0;
  halted_ = true;
  // A commit that failed after its commit point left its journal: it is
  // finished now, or by the next run, which writes nothing before.
  bool finished = false;
  std::string refused;
  const std::string journal = vlm_.VelmorDir + kJournalName;
  const IoStatus settled = RecoverCommit(*before_, SjisToPath(journal), &finished, &refused);
  if (!settled.ok()) ShowStoreIoError(journal, settled);
  ReloadStoreTables(vlm_);
  if (onDropped) onDropped();
}

void RegistrationBatch::RecordFailed(int& registered, int& failed) {
  if (!batch_) return;
  if (!halted_) Drop();
  CommitFailed(registered, failed);
}

bool RegistrationBatch::RecordDone(int& registered, int& failed) {
  if (!batch_ || ++records_ % 256 != 0) return true;
  // Images that open handles keep over a commit do not count again.
  const size_t held = batch_->HeldBytes();
  if (held < keptOverCommit_ || held - keptOverCommit_ < BatchBytes()) return true;
  if (!Commit()) {
    CommitFailed(registered, failed);
    return false;
  }
  committedRecords_ = registered;
  return true;
}

bool RegistrationBatch::Finish(int& registered, int& failed) {
  if (FinishCommits()) return true;
  CommitFailed(registered, failed);
  return false;
}

bool RegistrationBatch::FinishCommits() {
  if (!batch_) return true;
  bool ok = vlm_.CloseStoreFiles();
  const bool committed = Commit();
  vlm_.set_files(before_);
  batch_.reset();
  ByteBuffer::ReleaseKept();
  KeepFreedHeap(false);
  if (!committed) ReloadStoreTables(vlm_);
  return committed && ok;
}

}  // namespace zelq
