/*
 * Holds two bookmark lists in memory as text lines, a fixed-width key followed by a name, and
 * serves the side grids, the pop-up list and the menu commands from them. LoadBookmarks fills the
 * lists and the flags that protect unreadable files, so it has to run before anything is saved.
 * Adding, deleting, moving and clearing all end in BookmarksChanged, which writes the file and
 * refreshes the grid. Cells and captions are worked out from the lines at each call, while ages
 * and comments are looked up by key.
 */
#include "userdata/bookmarks.h"

#include <algorithm>

#include "app/open_requests.h"
#include "foundation/cp932.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "foundation/confirm_by_number.h"
#include "foundation/horse_ages.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "userdata/check_lists_files.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_stores.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {
namespace {

size_t BookmarkKeySize(int kind) { return kind == kBookmarkRaces ? 16 : 8; }
bool BookmarkKind(int kind) { return kind == kBookmarkRaces || kind == kBookmarkHorses; }
std::string BookmarkKindWord(int kind) { return kind == kBookmarkRaces ? SJ(u8"レース") : SJ(u8"馬名"); }

// Set when the list's file exists but could not be read. While it is set, BookmarksChanged and
// SaveBookmarks leave the file alone, so changes to that list live in memory only.
bool& BookmarkKept(int kind) {
  return kind == kBookmarkRaces ? Bookmarks().racesKept : Bookmarks().horsesKept;
}

// A line shorter than the key gives the whole line, which cannot equal a full-size key in
// FindBookMark.
std::string_view BookmarkKeyOf(int kind, std::string_view line) {
  return line.substr(0, std::min(line.size(), BookmarkKeySize(kind)));
}

// Writes the list and lays its grid out.
void BookmarksChanged(int kind) {
  if (!BookmarkKept(kind)) SaveStringsToFile(BookmarkList(kind), BookmarkFileName(kind));
  // The view may be absent, in which case the list still changes and is saved.
  if (BookmarkView* v = Bookmarks().view) v->LayOutBookmarks(kind);
}

OpenContext BookmarkContext() { return OpenContext{Vlm().GeneralRoot, nullptr}; }

std::string BookmarkComment(int kind, std::string_view line) {
  std::string text;
  if (kind == kBookmarkRaces) {
    GetRaceComment(BookmarkKeyOf(kind, line), &text);
  } else {
    GetUmaComment(BookmarkKeyOf(kind, line), &text);
  }
  return text;
}

}  // namespace

// A kind other than races yields the horse list, so functions that must refuse other kinds test
// BookmarkKind before they come here.
std::vector<std::string>& BookmarkList(int kind) {
  return kind == kBookmarkRaces ? Bookmarks().races : Bookmarks().horses;
}

std::string BookmarkFileName(int kind) {
  return Vlm().ProgramDir + (kind == kBookmarkRaces ? "VLBMRace.LST" : "VLBMUma.LST");
}

void LoadBookmarks() {
  for (int kind : {kBookmarkRaces, kBookmarkHorses}) {
    std::vector<std::string>& list = BookmarkList(kind);
    // Cleared before the read, so that a missing or unreadable file leaves an empty list and a
    // second load does not double the entries.
    list.clear();
    std::string text;
    if (LoadListFile(BookmarkFileName(kind), &text, &BookmarkKept(kind)) == ListFileState::kRead) {
      for (std::string& line : SplitTextLines(text)) {
        // Blank lines are dropped, so grid rows and menu tags count real entries only.
        if (!line.empty()) list.push_back(std::move(line));
      }
    }
  }
}

bool SaveBookmarks() {
  bool ok = true;
  for (int kind : {kBookmarkRaces, kBookmarkHorses}) {
    if (BookmarkKept(kind)) continue;
    const std::vector<std::string>& list = BookmarkList(kind);
    // An empty list without a file is skipped, so no empty file appears. An empty list with a file
    // is still written, otherwise the deleted bookmarks would come back at the next load.
    if (list.empty() && !Vlm().files().Stat(SjisToPath(BookmarkFileName(kind))).exists) continue;
    // The save stands before `ok`, so that the second list is written even when the first one
    // failed.
    ok = SaveStringsToFile(list, BookmarkFileName(kind)) && ok;
  }
  return ok;
}

int AddBookMark(int kind, std::string_view key, std::string_view text) {
  if (!BookmarkKind(kind) || key.size() != BookmarkKeySize(kind) || FindBookMark(kind, key) >= 0) {
    return 0;
  }
  std::string line = std::string(key) + std::string(text);
  for (char& c : line) {
    // A CR or LF inside the name would split the bookmark into two lines at the next load. The
    // cast matters: bytes of double-byte characters are 0x80 or above and would be negative in a
    // signed char, so they would be blanked too.
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  BookmarkList(kind).push_back(std::move(line));
  BookmarksChanged(kind);
  return 1;
}

int DeleteBookMark(int kind, std::string_view key) {
  // An unknown kind or a key of the wrong length also gives -1, so the list below is reached with
  // a valid kind.
  const int at = FindBookMark(kind, key);
  if (at < 0) return 0;
  std::vector<std::string>& list = BookmarkList(kind);
  list.erase(list.begin() + at);
  BookmarksChanged(kind);
  return 1;
}

int FindBookMark(int kind, std::string_view key) {
  if (!BookmarkKind(kind) || key.size() != BookmarkKeySize(kind)) return -1;
  const std::vector<std::string>& list = BookmarkList(kind);
  for (size_t i = 0; i < list.size(); ++i) {
    // Only the key part is compared, so the same race or horse under another name still counts as
    // listed.
    if (BookmarkKeyOf(kind, list[i]) == key) return static_cast<int>(i);
  }
  return -1;
}

void OpenBookMark(int kind, int index) {
  if (!BookmarkKind(kind) || index < 0 || static_cast<size_t>(index) >= BookmarkList(kind).size()) {
    return;
  }
  const std::string& line = BookmarkList(kind)[static_cast<size_t>(index)];
  if (kind == kBookmarkRaces) {
    const std::string id(BookmarkKeyOf(kind, line));
    // The lines come from a text file and may hold anything, so the id is checked before it is
    // converted and handed to the results screen.
    if (!IsRaceId(id)) {
      Vlm().messenger().Show("[ " + id + SJ(u8" ]は、正常なレースIDではありません."),
                             MessageKind::kWarning);
      return;
    }
    Vlm().ShowMenuPanel(false);
    DispRaceResult(RaceIdToRaceKey(id), PartText(id, race_id::MonthDay), "", BookmarkContext());
    return;
  }
  // The name starts after the 8 key characters. The length test is needed because substr throws
  // when its start lies beyond the end.
  const std::string name(TrimView(line.size() > 8 ? std::string_view(line).substr(8, 100) : ""));
  Vlm().ShowMenuPanel(false);
  DispUmaOrSanku(BookmarkKeyOf(kind, line), name, BookmarkContext());
}

int MoveBookMark(int kind, int row, int step) {
  std::vector<std::string>& list = BookmarkList(kind);
  const int to = row + step;
  // Rows count from 1 and the list from 0. Row 3 with step -1 swaps entries 2 and 1 and returns 2;
  // row 1 with step -1 would lead to 0 and is returned unchanged, without a save.
  if (row < 1 || row > static_cast<int>(list.size()) || to < 1 || to > static_cast<int>(list.size())) {
    return row;
  }
  std::swap(list[static_cast<size_t>(row - 1)], list[static_cast<size_t>(to - 1)]);
  BookmarksChanged(kind);
  return to;
}

int BookmarkColumnCount(int kind) { return kind == kBookmarkRaces ? 4 : 3; }

std::string BookmarkColumnTitle(int kind, int column) {
  // The order of the columns is shared with BookmarkColumnChars, BookmarkCommentColumn and
  // BookmarkCellOf; a column moved here has to move there too.
  static const char8_t* races[] = {u8"年月日", u8"場所", u8"レース名", u8"レースコメント"};
  static const char8_t* horses[] = {u8"馬名", u8"年齢", u8"馬コメント"};
  if (column < 0 || column >= BookmarkColumnCount(kind)) return {};
  return detail::SjisFromU8(kind == kBookmarkRaces ? races[column] : horses[column]);
}

int BookmarkColumnChars(int kind, int column) {
  static constexpr int races[] = {6, 4, 12, 60};
  static constexpr int horses[] = {15, 4, 60};
  if (column < 0 || column >= BookmarkColumnCount(kind)) return 0;
  return kind == kBookmarkRaces ? races[column] : horses[column];
}

std::string BookmarkEmptyCaption(int kind) {
  return kind == kBookmarkRaces ? SJ(u8"レースのしおりはありません") : SJ(u8"馬名のしおりはありません");
}

int BookmarkCommentColumn(int kind) { return kind == kBookmarkRaces ? 3 : 2; }

BookmarkCell BookmarkCellOf(int kind, int index, int column) {
  BookmarkCell c;
  const std::vector<std::string>& list = BookmarkList(kind);
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return c;
  const std::string_view line = list[static_cast<size_t>(index)];
  // Gives an empty text when the line ends before the field, where substr alone would throw.
  const auto from = [&](size_t at, size_t n) {
    return at < line.size() ? std::string(line.substr(at, n)) : std::string();
  };
  // Handled before the split by kind, because the comment is the last column of both grids and
  // comes from the comment store, not from the line.
  if (column == BookmarkCommentColumn(kind)) {
    c.text = BookmarkComment(kind, line);
    c.nameFont = Vlm().MainWindow.WindowFlag.IsOn(39);  // the comment-font option
    return c;
  }
  if (kind == kBookmarkRaces) {
    switch (column) {
      case 0: c.text = from(static_cast<size_t>(race_id::Year2.at), 6); break;  // yymmdd
      case 1: c.text = PlaceCodeName(PartOf(line, race_id::Place)); break;
      case 2: c.text = from(kRaceIdLength, 100); c.colour = 0xFF0000; break;
      default: break;
    }
  } else if (column == 0) {
    c.text = from(BookmarkKeySize(kind), 36);
    c.colour = 0x000080;
    c.nameFont = true;
  } else if (column == 1) {
    // The age is worked out from the key at each call and is not part of the stored line, so it
    // does not go stale in the file.
    c.text = StrFormat("%2d", UmaAgeNow(BookmarkKeyOf(kind, line))) + SJ(u8"歳");
  }
  return c;
}

std::string BookmarkDragText(int kind, int index, int column) {
  if (column != BookmarkCommentColumn(kind)) return {};
  return std::string(TrimView(BookmarkCellOf(kind, index, column).text));
}

bool BookmarkDoubleClick(int kind, int index, int column) {
  const std::vector<std::string>& list = BookmarkList(kind);
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return false;
  // Opening a bookmark changes no comment, hence false for the other columns.
  if (column != BookmarkCommentColumn(kind)) {
    OpenBookMark(kind, index);
    return false;
  }
  const std::string& line = list[static_cast<size_t>(index)];
  if (kind == kBookmarkRaces) {
    return EditComment(RaceIdToRaceKey(BookmarkKeyOf(kind, line)), BookmarkCellOf(kind, index, 2).text,
                       kEditRace) != 0;
  }
  return EditComment(BookmarkKeyOf(kind, line), BookmarkCellOf(kind, index, 0).text, kEditUma) != 0;
}

void DeleteBookMarkOfRow(int kind, int index) {
  const std::vector<std::string>& list = BookmarkList(kind);
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
  const std::string key(BookmarkKeyOf(kind, list[static_cast<size_t>(index)]));
  // Goes by key and not by row, so that it takes the same search, save and grid refresh as other
  // deletions.
  if (DeleteBookMark(kind, key) == 0) {
    Vlm().messenger().Show(SJ(u8"しおりを削除できませんでした\r\n") + key, MessageKind::kWarning);
  }
}

bool ListBookmarksInSearch(int kind) {
  const std::vector<std::string>& list = BookmarkList(kind);
  std::string keys;
  for (const std::string& line : list) {
    if (kind == kBookmarkRaces) {
      const std::string key = RaceIdToRaceKey(BookmarkKeyOf(kind, line));
      // Race keys are separated by CR LF, while the 8-character horse keys below run together
      // without a separator: two horses make one text of 16 characters. An id that gives no race
      // key is left out.
      if (!key.empty()) keys += key + "\r\n";
    } else if (line.size() >= 8) {
      keys += line.substr(0, 8);
    }
  }
  if (keys.empty()) {
    Vlm().messenger().Show(SJ(u8"有効なしおりがありません"), MessageKind::kInformation);
    return false;
  }
  // The menu panel is hidden only once there is something to list, so the message above leaves the
  // screen as it was.
  Vlm().ShowMenuPanel(false);
  if (kind == kBookmarkRaces) return DispRaceListDlogEx(keys, 1, 0, false, BookmarkContext());
  return Vlm().Screens().Call(SendToSumaReq{keys, true}, BookmarkContext());
}

bool DeleteAllBookMarks(int kind) {
  const std::string what = kind == kBookmarkRaces ? SJ(u8"全てのレース") : SJ(u8"全ての馬");
  // Both questions must be agreed to. The first one defaults to No, and the second is not asked
  // unless the first was answered Yes.
  if (Vlm().messenger().Ask(what + SJ(u8"のしおりを削除しますか？"), Buttons::kYesNo, Answer::kNo) !=
          Answer::kYes ||
      !ConfirmBulkDeletion(what + SJ(u8"のしおりの削除"))) {
    return false;
  }
  BookmarkList(kind).clear();
  BookmarksChanged(kind);
  return true;
}

std::string BookmarkMenuTitle(int kind) {
  return "  << " + BookmarkKindWord(kind) + SJ(u8"・しおりリスト >>");
}

std::vector<BookmarkMenuItem> BookmarkMenuItems(int kind) {
  std::vector<BookmarkMenuItem> items;
  const std::vector<std::string>& list = BookmarkList(kind);
  if (list.empty()) {
    Vlm().messenger().Show(SJ(u8"現在、") + BookmarkKindWord(kind) + SJ(u8" のしおり はありません"),
                           MessageKind::kInformation);
    return items;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string_view line = list[i];
    BookmarkMenuItem item;
    if (kind == kBookmarkRaces) {
      const std::string name(FieldView(line, static_cast<int>(kRaceIdLength), 100));
      item.caption = std::string(PartOf(line, race_id::Year)) + "." + std::string(PartOf(line, race_id::Month)) +
                     "." + std::string(PartOf(line, race_id::Day)) + " [" +
                     PlaceCodeName(PartOf(line, race_id::Place)) + "] " + name;
    } else {
      const size_t key = BookmarkKeySize(kind);
      item.caption = StrFormat("%2d", UmaAgeNow(line.substr(0, key))) + SJ(u8"歳　") +
                     std::string(FieldView(line, TextPart{static_cast<int>(key), 36}));
    }
    // The first column holds 16 items and the later ones 20: new columns start at index 16, 36, 56
    // and so on.
    item.newColumn = (i + 4) % 20 == 0;
    // The kind is the last decimal digit: horse bookmark 7 gets 2 + 70 = 72, from which 72 % 10
    // gives the kind and 72 / 10 the index.
    item.tag = kind + 10 * static_cast<int>(i);
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace zelq
