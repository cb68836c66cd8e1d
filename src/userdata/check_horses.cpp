/*
 * Holds the check-horse list in memory, with its look-ups, changes, editing, loading and saving.
 * The entries lie in entries_, index_ maps a horse key to its position there, and order_ holds the
 * display order; the three must be changed together, since erasing an entry shifts the positions
 * behind it. Adding by key or by name ends in Place, which appends a new horse or updates the type
 * of a listed one. Loading fills the entries from fixed-width lines, and saving writes them back
 * in display order. The view may be absent, and the list then works without drawing.
 */
#include "userdata/check_horses.h"

#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/code_chars.h"
#include "foundation/date_checks.h"
#include "foundation/form_broadcast.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/settings_sections.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "userdata/check_lists_files.h"
#include "userdata/check_lists_view.h"
#include "userdata/comment_edit.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {
namespace {

// A line of the check-horse file: the horse's key, the date it was put on
// the list, its check type and then its comment.
namespace check_line {
// Byte positions in a line: the key takes 0-7, the date 8-13 and the type 14, so the comment
// starts at byte 15. Loading and saving both rely on them, and a change makes stored files
// unreadable.
constexpr TextPart kKey{0, 8};
constexpr TextPart kDate{8, 6};
constexpr TextPart kType{14, 1};
}  // namespace check_line
constexpr size_t kKeySize = check_line::kKey.len;
constexpr size_t kShortestLine = check_line::kType.End();

// A check type of an adding path: negative or too large gives 0.
uint8_t NormalType(int type) {
  return static_cast<uint8_t>(type < 0 || type >= CheckHorseList::kTypes ? 0 : type);
}

// The cell colours of a colour code 0-61: 1-15 fixed, 9 the grid
// background, 16-35 the user's colours, any other code yellow on black.
Color CodeBackground(int code) {
  // Slot 9 is only a filler, since code 9 is answered by the grid background before the table is
  // read.
  static constexpr Color kFixed[16] = {0xFFFF00, 0x00FF00, 0x00FFFF, 0xFF0000, 0x808000, 0x0000FF,
                                       0x000000, 0xFF60FF, 0xFFFFFF, 0,        0x808080, 0x40A000,
                                       0x00C0C0, 0xFF8000, 0x0080FF, 0xC0C0FF};
  const MainWindowSettings& mw = Vlm().MainWindow;
  if (code == 9) return static_cast<Color>(mw.BackColor);
  if (code >= 0 && code < 16) return kFixed[code];
  // User colours start at code 16, so code 16 reads element 0 and code 18 element 2.
  if (code >= 16 && code < 16 + kUserMarkColorCount) return static_cast<Color>(mw.UserMarkColorB[code - 16]);
  return 0xFFFF00;
}
Color CodeText(int code) {
  if (code >= 16 && code < 16 + kUserMarkColorCount) {
    return static_cast<Color>(Vlm().MainWindow.UserMarkColorF[code - 16]);
  }
  // White text for codes 3-6, 10, 11, 13 and 14, black for the rest; this must be kept in step
  // with the backgrounds in CodeBackground.
  const bool white = (code >= 3 && code <= 6) || code == 10 || code == 11 || code == 13 || code == 14;
  return white ? 0xFFFFFF : 0;
}

int ColourCodeOfType(int type) {
  const std::string& codes = Vlm().Mark.CheckTypeColors;
  // The cast turns a negative type into a huge number, so one comparison catches both ends and
  // such a type gets the colour of code '0'.
  return CodeCharToInt(static_cast<size_t>(type) < codes.size() ? codes[type] : '0');
}

}  // namespace

// The position found holds only until an entry is erased; do not keep it across a deletion.
int CheckHorseList::FindCheckHorse(std::string_view key) const {
  const auto it = index_.find(std::string(key));
  return it == index_.end() ? -1 : it->second;
}

int CheckHorseList::CheckHorseType(std::string_view key) const {
  const int i = FindCheckHorse(key);
  return i < 0 ? -1 : entries_[i].type;
}

// Differs from CheckHorseType only for an unlisted horse: 999 instead of -1, which puts it behind
// the real types when values are compared in ascending order.
int CheckHorseList::CheckHorseTypeOr999(std::string_view key) const {
  const int i = FindCheckHorse(key);
  return i < 0 ? 999 : entries_[i].type;
}

std::string CheckHorseList::CheckHorseTypeName(int type) {
  if (type < 0 || type >= kTypes) return {};
  // The titles lie end to end at two bytes each: type 3 is bytes 6 and 7.
  return FillFromTemplate(Vlm().Mark.CheckTypes, CheckTypesDefault()).substr(type * 2, 2);
}

Color CheckHorseList::CheckHorseTypeColor(int type) { return CodeBackground(ColourCodeOfType(type)); }

Color CheckHorseList::CheckHorseTypeFontColor(int type) { return CodeText(ColourCodeOfType(type)); }

// Tries to fill the stored entry while its UXPtr is negative and keeps the result in the list, so
// a horse once found is not looked up again. The index is not checked here; callers must pass a
// valid one.
UmaIndexEntry CheckHorseList::GetCheckHorseRecord(int index) {
  TCheckUmaList& e = entries_[index];
  if (e.uma.UXPtr < 0) FillCheckHorseRecord(e);
  return e.uma;
}

std::string CheckHorseList::GetCheckHorseComment(int index) const {
  return index >= 0 && index < count() ? entries_[index].comment : std::string();
}

std::string CheckHorseList::GetCheckHorseDate(int index) const {
  return index >= 0 && index < count() ? entries_[index].date : std::string();
}

// Keeps at most six bytes and does not check that they form a date; EditCheckHorseDate does that
// for typed input.
void CheckHorseList::SetCheckHorseDate(int index, std::string_view date) {
  if (index >= 0 && index < count()) entries_[index].date = date.substr(0, 6);
}

void CheckHorseList::SetCheckHorseComment(int index, std::string_view text) {
  if (index < 0 || index >= count()) return;
  FillCheckHorseRecord(entries_[index]);
  entries_[index].comment = text;
}

// For a listed horse only the type changes, and a negative type leaves even that alone; date and
// comment stay. A new horse gets today's date and an empty comment, and there a negative type
// becomes 0. True means appended, false means already listed. The limit is for the caller to test.
bool CheckHorseList::Place(const UmaIndexEntry& summary, int type) {
  const std::string key(summary.UXCode.view());
  const int i = FindCheckHorse(key);
  if (i >= 0) {
    if (type >= 0) entries_[i].type = NormalType(type);
    return false;
  }
  entries_.push_back({summary, NormalType(type), Vlm().TodayDate6, {}});
  // The entry is already appended, so count() - 1 is its own position; index_ and order_ must both
  // learn it before the next look-up or drawing.
  index_.emplace(key, count() - 1);
  // Shown last until the next sort, so the display order holds every entry.
  order_.Added(count() - 1);
  return true;
}

// Takes only an 8-byte key that starts with a digit and whose record can be filled. False does not
// mean that nothing changed: for a listed horse Place may have set the type. At the limit even
// that is skipped, as the count is tested first.
bool CheckHorseList::TryAddCheckHorseByKey(std::string_view key, int type) {
  if (count() >= kLimit || key.size() != kKeySize || key[0] < '0' || key[0] > '9') return false;
  TCheckUmaList e;
  e.uma.UXCode = key;
  e.uma.UXMark = ' ';
  e.uma.UXPtr = kUXPtrSearching;
  return FillCheckHorseRecord(e) && Place(e.uma, type);
}

bool CheckHorseList::AddCheckHorseRecord(const UmaIndexEntry& summary, int type) {
  if (count() >= kLimit) return false;
  TCheckUmaList e;
  e.uma = summary;
  return FillCheckHorseRecord(e) && Place(e.uma, type);
}

// Notify runs even when nothing was added, because the type of a listed horse may have changed.
// The new horse is selected by its entry index, which is the last one, whatever row the sort gave
// it.
bool CheckHorseList::AddCheckHorse(std::string_view key, int type) {
  const bool added = TryAddCheckHorseByKey(key, type);
  if (added) {
    Redraw();
    ResortCheckHorseList();
    SelectCheckHorseRow(count() - 1);
  }
  Notify(key);
  return added;
}

void CheckHorseList::DeleteCheckHorse(std::string_view key) {
  const int i = FindCheckHorse(key);
  if (i >= 0) {
    entries_.erase(entries_.begin() + i);
    // Erasing entry 2 of 0-4 moves entries 3 and 4 down to 2 and 3, so the key map must be rebuilt
    // before anything looks up a key again.
    Reindex();
    ResortCheckHorseList();
    Redraw();
  }
  Notify(key);
}

// Merges an entry read elsewhere: a new horse is taken whole, a listed one gets the date and type,
// and the comment only when withComment is set. Nothing is drawn, sorted or broadcast, so many
// entries can be taken in a row and finished with one EndCheckHorseUpdate.
void CheckHorseList::TakeCheckHorseEntry(const TCheckUmaList& entry, bool withComment) {
  const std::string key(entry.uma.UXCode.view());
  const int i = FindCheckHorse(key);
  if (i < 0) {
    entries_.push_back(entry);
    entries_.back().type = NormalType(entry.type);
    index_.emplace(key, count() - 1);
    order_.Added(count() - 1);
    return;
  }
  TCheckUmaList& e = entries_[i];
  e.date = entry.date;
  e.type = NormalType(entry.type);
  if (withComment) e.comment = entry.comment;
}

int CheckHorseList::RemoveCheckHorsesIf(const std::function<bool(const TCheckUmaList&)>& drop) {
  int removed = 0;
  // Runs from the end so that an erase shifts only entries already tested. During the loop index_
  // still holds the old positions, so `drop` must judge by the entry it is given and not look up
  // keys in the list.
  for (int i = count() - 1; i >= 0; --i) {
    // Filled first, so that `drop` can test fields that come from the horse data, such as the
    // flags.
    FillCheckHorseRecord(entries_[i]);
    if (drop(entries_[i])) {
      entries_.erase(entries_.begin() + i);
      ++removed;
    }
  }
  if (removed > 0) {
    Reindex();
    order_.Clear();
    ResortCheckHorseList();
  }
  return removed;
}

void CheckHorseList::SetCheckHorseType(int index, int type) {
  if (index >= 0 && index < count()) entries_[index].type = NormalType(type);
}

// Closes a run of changes with one redraw, one sort and one message; the 0 tells the screens that
// more than one horse may have changed.
void CheckHorseList::EndCheckHorseUpdate() {
  Redraw();
  drawSuppressed_ = false;
  ResortCheckHorseList();
  BroadcastFormMessage(kRefreshCheckUma, 0);
}

// Returns the key for a listed horse too, whose type Place updates; empty comes only after one of
// the three warnings. The name is looked up before Place because the key is known only from the
// summary that FindHorseByName fills.
std::string CheckHorseList::AddCheckHorseByName(std::string_view name, int type) {
  Messenger& m = Vlm().messenger();
  if (!IsUmaNameWord(name)) {
    m.Show(SJ(u8"馬名として認識できません : ") + std::string(name), MessageKind::kWarning);
    return {};
  }
  if (count() >= kLimit) {
    m.Show(SJ(u8"これ以上の頭数を登録することはできません"), MessageKind::kWarning);
    return {};
  }
  UmaIndexEntry summary;
  summary.UXName = name;
  if (!Vlm().FindHorseByName(summary, 1, 30)) {
    m.Show(SJ(u8"馬データが登録されていません : ") + std::string(name), MessageKind::kWarning);
    return {};
  }
  if (Place(summary, type)) Redraw();
  return std::string(summary.UXCode.view());
}

// The silent counterpart of AddCheckHorseByName: no messages, no redraw, and a listed horse is
// refused before Place, so its type stays as it is.
bool CheckHorseList::TryAddCheckHorseByName(std::string_view name, int type) {
  if (!IsUmaNameWord(name) || count() >= kLimit) return false;
  UmaIndexEntry summary;
  summary.UXName = name;
  if (!Vlm().FindHorseByName(summary, 1, 30) || FindCheckHorse(summary.UXCode.view()) >= 0) {
    return false;
  }
  return Place(summary, type);
}

void CheckHorseList::EditCheckHorseComment(int index) {
  if (index < 0 || index >= count()) return;
  std::string text = entries_[index].comment;
  const std::string caption =
      LeftBytes(CheckHorseDisplayName(index, false) + SJ(u8"のチェック馬コメント"), 38);
  // Works on a copy of the comment: 1 stores the edited text, 2 empties the comment, and any other
  // answer leaves the entry untouched.
  const int result = ShowCommentEditor(&text, caption, false);
  if (result == 1) SetCheckHorseComment(index, text);
  if (result == 2) SetCheckHorseComment(index, "");
  // Cleared before the message goes out, so receivers that read it find it empty. Both steps run
  // whatever the editor answered.
  Vlm().ChangedCommentKey.clear();
  BroadcastFormMessage(kRefreshComments, 0);
}

void CheckHorseList::EditCheckHorseDate(int index) {
  if (index < 0 || index >= count()) return;
  const std::string title =
      SJ(u8"チェック馬[") + CheckHorseDisplayName(index, false) + SJ(u8"]の設定日付の変更");
  const std::string& stored = entries_[index].date;
  // A stored date that is not six characters long cannot serve as a starting value, so 000101 is
  // offered instead.
  const std::string start = stored.size() == 6 ? stored : "000101";
  for (;;) {
    // Set again on every round, so after a refused answer the question shows the starting date and
    // not the wrong input.
    std::string answer = start;
    // Closing the question answers its starting value; one that is no date
    // ends the question rather than asking for ever.
    if (!UserDialogs().InputText(title, SJ(u8"日付を入力して下さい   (yymmdd)"), answer) &&
        !(start.size() == 6 && IsDate6(start))) {
      return;
    }
    if (answer.size() == 6 && IsDate6(answer)) {
      if (answer != stored) entries_[index].date = answer;
      return;
    }
    Vlm().messenger().Show(SJ(u8"日付が異常です   [") + answer + "]", MessageKind::kWarning);
  }
}

void CheckHorseList::LoadCheckHorseList() {
  const std::string& name = Vlm().CheckUmaFile;
  std::string text;
  const ListFileState state = LoadListFile(name, &text, &fileKept_);
  // Only a file read replaces the entries: without one (or with one that
  // cannot be read) the entries stay, as after a switch to a new file.
  if (state == ListFileState::kRead || entries_.empty()) {
    entries_.clear();
    order_.Clear();
    index_.clear();
    resortPending_ = false;
    const int stored = Vlm().MainWindow.WindowFlag.Digit(14);
    // Only modes up to 7 are taken over; a stored 8 or 9 becomes mode 4.
    order_.set_mode(stored <= 7 ? stored : 4);
  }
  if (state == ListFileState::kRead) {
    drawSuppressed_ = true;
    for (const std::string& line : SplitTextLines(text)) {
      // A short or blank line is passed over; the entries after it still count.
      if (line.size() < kShortestLine) continue;
      TCheckUmaList e;
      e.uma.UXCode = FieldView(line, check_line::kKey);
      // Only the line's own fields are set here. The rest of the horse's record is left to
      // FillCheckHorseRecord, so loading a long list needs no look-up in this loop.
      e.uma.UXMark = ' ';
      e.uma.UXChokCode = -1;
      e.uma.UXPtr = kUXPtrSearching;
      e.date = FieldView(line, check_line::kDate);
      // One base-36 digit: "7" gives 7 and "A" gives 10. IntToCodeChar writes it back when saving.
      e.type = static_cast<uint8_t>(Base36Digit(FieldView(line, check_line::kType)[0]));
      e.comment = line.substr(kShortestLine);
      entries_.push_back(std::move(e));
    }
    // Built once after the loop, as the positions are final only then; the sort below comes after
    // it.
    Reindex();
    // Modes 1-3 only note that a sort is due, modes from 4 up sort at once, and mode 0 keeps the
    // order of the file.
    if (sortMode() >= 1 && sortMode() <= 3) resortPending_ = true;
    if (sortMode() >= 4) ResortCheckHorseList();
    drawSuppressed_ = false;
  }
  ShowCheckHorseList();
  // The yardstick for the backup test in SaveCheckHorseList.
  countAtLoad_ = count();
}

bool CheckHorseList::SaveCheckHorseList() {
  const std::string& name = Vlm().CheckUmaFile;
  // Set by LoadListFile; the file is then left as it is, and the caller still gets true.
  if (fileKept_) return true;
  const FileStat st = Vlm().files().Stat(SjisToPath(name));
  // With no entries and no file there is nothing to write. An existing file is still rewritten for
  // an empty list, or the deleted horses would come back at the next load.
  if (entries_.empty() && !st.exists) return true;
  std::vector<std::string> lines;
  lines.reserve(entries_.size());
  // Rows are 1-based and mapped through the display order, so the file keeps the order seen on the
  // screen.
  for (int row = 1; row <= count(); ++row) {
    const TCheckUmaList& e = entries_[CheckHorseRowToIndex(row)];
    std::string line(e.uma.UXCode.view());
    // Pads and cuts the date to exactly six bytes, so the type stays at byte 14: "2401" is written
    // with two blanks behind it.
    line += StrFormat("%-*.*s", check_line::kDate.len, check_line::kDate.len, e.date.c_str());
    line += IntToCodeChar(e.type);
    // Every control character, tabs and line breaks too, becomes a blank,
    // so that each entry stays one line.
    std::string comment = e.comment;
    for (char& c : comment) {
      // Without the cast, the bytes of Japanese characters from 0x80 up would be negative where
      // char is signed and would be blanked too.
      if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    lines.push_back(line + comment);
  }
  // Backups move on only for a file over 100 bytes, a list of 20 or more and a count that differs
  // by at least 2 from loading: 50 loaded and 52 now rotates, 51 does not. This must come before
  // the write, which replaces the old contents.
  if (st.exists && st.size > 100 && count() >= 20 && std::abs(count() - countAtLoad_) > 1) {
    RotateListBackups(name);
  }
  return SaveStringsToFile(lines, name);
}

// Empties only the list in memory: the file stays until the next save, and countAtLoad_ keeps its
// value.
void CheckHorseList::ClearCheckHorseList() {
  entries_.clear();
  order_.Clear();
  index_.clear();
  Redraw();
}

void CheckHorseList::ShowCheckHorseList() {
  if (view_) view_->LayOut();
}

// Takes an entry index, not a grid row.
void CheckHorseList::SelectCheckHorseRow(int index) {
  if (view_ && index >= 0 && index < count()) view_->SelectRow(index);
}

void CheckHorseList::Reindex() {
  index_.clear();
  index_.reserve(entries_.size());
  // emplace keeps the first position of a repeated key, so if a file lists a horse twice, look-ups
  // find the earlier entry while both stay in entries_.
  for (int i = 0; i < count(); ++i) index_.emplace(std::string(entries_[i].uma.UXCode.view()), i);
}

void CheckHorseList::Redraw() {
  if (view_) view_->Redraw();
}

void CheckHorseList::Notify(std::string_view key) {
  BroadcastFormMessage(kRefreshCheckUma, StrToIntZ(key));
}

}  // namespace zelq
