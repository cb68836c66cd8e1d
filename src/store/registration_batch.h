#pragma once
// The batches of a registration run. While a RegistrationBatch lives, the
// store's files go through a BatchFileSystem: each record's writes, and the
// derived updates they bring (calendar, runner index, race histories,
// masters), are held in memory and made to the files together when the
// batch holds BatchBytes() of file images, and at the end of the run. A run
// killed at any moment leaves the store as its last committed batch; the
// next run settles an unfinished commit first (commit_journal.h) and, as
// registering a record that is already stored changes nothing, registering
// the same input again ends with the files an uninterrupted run gives.
//
// The jockey and trainer short-name tables are rebuilt at the end of a run
// that stored their masters. So that a killed run's successor rebuilds them
// too, a committed batch that stored a master carries the mark file
// "ZELQKCRB.DAT" ("KS" and/or "CH", one a line); the end of the run that
// rebuilds them removes it.

#include <cstddef>
#include <functional>
#include <memory>

#include "foundation/file_system.h"

namespace zelq {

class BatchFileSystem;
class DataFolderWriter;
class StoreState;

// Finishes or throws away the commit a killed run left in the data folder
// (RecoverCommit) and reloads the tables read from files it changed. At the
// start, before the tables are loaded, and before every run's batches.
// False (shown as an input/output error) when it could not be settled. A
// commit is settled only under the folder's writer lock: while another
// process holds it, what it finds is that process's commit being made, and
// it is left alone (true).
bool SettleUnfinishedCommit(StoreState& vlm);

class RegistrationBatch {
 public:
  // The file images a batch adds before it commits: 64 MB (images that the
  // open meeting and history files keep over a commit come on top). Tests
  // set a small bound.
  static size_t& BatchBytes();
  // Whether commits are synced, so that a power loss leaves the files as of
  // a commit (on; a bulk load may turn it off for speed).
  static bool& DurableCommits();

  // Takes the data folder's writer lock, closes the store's open files,
  // settles a killed run's commit and starts the first batch. Inside another
  // run's batches it does nothing. When another process writes the folder,
  // or a killed run's commit cannot be settled, it says so and the run is
  // refused (refused()): it must write nothing.
  explicit RegistrationBatch(StoreState& vlm);
  RegistrationBatch(const RegistrationBatch&) = delete;
  RegistrationBatch& operator=(const RegistrationBatch&) = delete;
  // Finishes the run (Finish) when that was not done.
  ~RegistrationBatch();

  // After each record, with the run's counts: commits the batch when it has
  // grown to its bound. After a commit that failed (shown as an input/output
  // error) the records registered since the last commit that succeeded move
  // from `registered` to `failed`, and it gives false.
  bool RecordDone(int& registered, int& failed);
  // After a record that could not be stored whole (a failed write of the
  // record or of an update it brings, such as the calendar or a race
  // history): the batch is dropped, so none of its writes reach the files,
  // and the records registered since the last commit move from `registered`
  // to `failed`. The next run registers them again, whole.
  void RecordFailed(int& registered, int& failed);
  // After a dropped batch (a failed record or commit) the run commits
  // nothing more and is to stop: later records could build on what was
  // dropped (a race history on its race). The files stay as of the last
  // commit, as a killed run leaves them, and the next run goes on from
  // there.
  bool halted() const { return halted_; }
  // Closes the store's files, commits the last batch and gives the store its
  // own file system back; the counts and the answer as RecordDone.
  bool Finish(int& registered, int& failed);
  // The records registered that the committed batches hold, to start from:
  // a resumed run takes its note's count.
  void SetCommittedRecords(int registered) { committedRecords_ = registered; }
  bool active() const { return batch_ != nullptr; }
  // The run may not write the folder (the message has been shown).
  bool refused() const { return refused_; }
  // Called before every commit, with the store's files still the batch's:
  // what it writes (a run's resume note) is committed with the records it
  // speaks of. False fails the commit.
  std::function<bool()> beforeCommit;
  // Called after each commit that succeeded, and after a batch was dropped
  // (a failed record or commit): what the run notes as done follows them.
  std::function<void()> afterCommit;
  std::function<void()> onDropped;

 private:
  bool Commit();
  // Forgets the batch's changes, settles what a failed commit left and reads
  // the tables again.
  void Drop();
  // Finish without counts.
  bool FinishCommits();
  // The records since the last commit count as failed.
  void CommitFailed(int& registered, int& failed);

  StoreState& vlm_;
  std::unique_ptr<DataFolderWriter> writer_;  // held until the run's object goes
  bool refused_ = false;
  bool halted_ = false;  // a batch was dropped: nothing more is committed
  FileSystem* before_ = nullptr;
  std::unique_ptr<BatchFileSystem> batch_;
  unsigned records_ = 0;
  int committedRecords_ = 0;
  size_t keptOverCommit_ = 0;  // image bytes open handles held after the last commit
};

}  // namespace zelq
