/*
 * Keeps the calendar's changed bytes in memory and writes them out as one whole file.
 * ChangeCalendarFile hands the new content to CalendarChanges, ReadCalendarFile looks there before
 * it turns to the disk, and Flush does the writing. Keep replaces the earlier content, so a caller
 * must pass the whole file and not a single block.
 */
#include "store/calendar_io.h"

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"
#include "store/calendar_file.h"
#include "store/store_errors.h"
#include "store/store_state.h"

namespace zelq {

CalendarChanges::~CalendarChanges() { Flush(); }

const std::string* CalendarChanges::BytesOf(std::string_view name) const {
  return pending_ && name == name_ ? &bytes_ : nullptr;
}

bool CalendarChanges::Keep(std::string_view name, std::string bytes) {
  // Only one file can be pending, so another file's bytes go out before name_ and bytes_ are
  // overwritten.
  if (pending_ && name != name_ && !Flush()) return false;
  name_ = name;
  bytes_ = std::move(bytes);
  pending_ = true;
  return true;
}

bool CalendarChanges::Flush() {
  if (!pending_) return true;
  // The owner, not Store(): this also runs while the owner is being destroyed.
  if (!WriteWholeFile(owner_.files(), SjisToPath(name_), bytes_).ok()) {
    owner_.messenger().Show(SJ(u8"ファイル[") + name_ + SJ(u8"]の保存ができませんでした"),
                            MessageKind::kError);
    return false;
  }
  pending_ = false;
  bytes_.clear();
  return true;
}

bool ReadCalendarFile(std::string* bytes, bool missingIsEmpty) {
  const std::string name = CalendarFilePath();
  if (const std::string* held = Store().PendingCalendar().BytesOf(name)) {
    *bytes = *held;
    return true;
  }
  const IoStatus st = ReadWholeFile(Store().files(), SjisToPath(name), bytes);
  if (st.ok()) return true;
  bytes->clear();
  if (st.error == IoError::kNotFound) return missingIsEmpty;
  ShowFileNotOpened(name);
  return false;
}

bool ChangeCalendarFile(std::string bytes) {
  return Store().PendingCalendar().Keep(CalendarFilePath(), std::move(bytes));
}

}  // namespace zelq

namespace zelq {

// The pending changes are written at their end, through the shared state,
// which ends after this part.
CalendarPart::CalendarPart() = default;
// Defined here because the header only declares CalendarChanges, and unique_ptr needs the complete
// class to delete it.
CalendarPart::~CalendarPart() = default;

CalendarChanges& CalendarPart::PendingCalendar() {
  if (!calendarChanges_) calendarChanges_ = std::make_unique<CalendarChanges>(*this);
  return *calendarChanges_;
}

// Does not create the holder: without one, nothing is pending.
bool CalendarPart::FlushCalendar() { return !calendarChanges_ || calendarChanges_->Flush(); }

}  // namespace zelq
