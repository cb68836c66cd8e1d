#pragma once
// Reading and writing "CALENDAR.DAT" whole. Failures are shown to the user
// and come back as false.
//
// A registration run adds a meeting day to the calendar some 300 times a
// season, and rewriting the file safely (temporary file, sync, rename) each
// time cost more than the run's other writes together. So changes are kept
// in memory as the file's new bytes (CalendarChanges) and written once, when
// the run's files are closed (StoreState::CloseStoreFiles) or the application
// state ends; every read of the calendar in between is answered from them.

#include <string>
#include <string_view>

namespace zelq {

class SharedState;

// Calendar changes not yet in the file, held by the application state.
class CalendarChanges {
 public:
  explicit CalendarChanges(SharedState& owner) : owner_(owner) {}
  CalendarChanges(const CalendarChanges&) = delete;
  CalendarChanges& operator=(const CalendarChanges&) = delete;
  // Writes what is still pending (a failure is shown), so that leaving the
  // program without closing the run's files loses no meeting day.
  ~CalendarChanges();

  // The pending bytes of the file named `name`; nullptr when none are.
  const std::string* BytesOf(std::string_view name) const;
  // The same bytes for changing in place (they stay pending): a change of
  // one block then copies none of the others.
  std::string* MutableBytesOf(std::string_view name) {
    return pending_ && name == name_ ? &bytes_ : nullptr;
  }
  // Makes `bytes` the pending content of the file `name`. Pending changes of
  // another file (the data folder was moved) are written first; false when
  // that failed, and nothing is taken then.
  bool Keep(std::string_view name, std::string bytes);
  // Writes the pending bytes; true when nothing is pending afterwards. After
  // a failure the changes stay pending, readers keep seeing them and the
  // next flush tries again.
  bool Flush();
  // Forgets the pending bytes: the records they belong to were not stored.
  void Discard() { pending_ = false; bytes_.clear(); }
  bool pending() const { return pending_; }

 private:
  SharedState& owner_;
  std::string name_;
  std::string bytes_;
  bool pending_ = false;
};

// The file's bytes, pending changes included. A missing file gives false,
// or true with no bytes when `missingIsEmpty`; a file that cannot be read is
// reported and gives false.
bool ReadCalendarFile(std::string* bytes, bool missingIsEmpty = false);
// Makes `bytes` the calendar's content; written by the next flush.
bool ChangeCalendarFile(std::string bytes);

}  // namespace zelq
