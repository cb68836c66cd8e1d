/*
 * Supplies what the time analysis list needs to act on a cell: the popup menu's state, the action
 * an item leads to, and the keys, titles and texts for opening results or editing comments. An
 * item code decides whether a comment belongs to the race or to its winning horse, and
 * TanaCommentKey and TanaCommentTitle make the same split so that key and title agree. Two further
 * functions gather race or winner keys from the shown rows in display order.
 */
#include "screens/analysis/time/tana_commands.h"

#include "foundation/blank_text.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "screens/analysis/time/tana_items.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_stores.h"

namespace zelq {

namespace {

std::string WinnerText(const TanaRec& row) { return StripSpaces(row.WinnerName, 18); }

// Each shown row in display order.
template <class F>
void ForEachShown(const TanaRows& rows, const TanaList& list, F&& f) {
  const int n = static_cast<int>(rows.ShownRows.size());
  for (int r = 1; r <= n; ++r) {
    const int index = list.RowIndex(r);
    // RowIndex takes row numbers from 1 but returns an index from 0; rows without a valid index
    // are passed over.
    if (index >= 0 && index < n) f(*rows.ShownRows[static_cast<size_t>(index)]);
  }
}

}  // namespace

// Fills the state in stages and returns early, so what is not reached keeps its default. A
// selection of several cells offers only the range entries, and without a row only the mark and
// layout entries are decided.
TanaPopupState TanaPopupOf(const TanaPopupInput& in) {
  TanaPopupState s;
  if (in.multiCell) {
    s.rangeOnly = true;
    return s;
  }
  s.markItems = !in.classMode && in.lastRow > 0 && in.lastCol >= 0;
  s.layoutItems = in.userTab && !in.classMode;
  if (in.row == nullptr) return s;
  const std::string w = WinnerText(*in.row);
  // A negative result means the horse is not on the check list. The same entry then registers the
  // horse instead of changing its type, and deletion is not offered.
  const bool listed = CheckHorses().FindCheckHorse(in.row->WinnerKey) >= 0;
  if (in.item == kTanaWinnerName) {
    s.entryCheck = true;
    s.entryCaption =
        w + (listed ? SJ(u8" のチェック馬Typeを変更する") : SJ(u8" をチェック馬に登録する"));
    s.deleteCheck = listed;
    s.deleteCaption = w + SJ(u8" をチェック馬から削除する");
  }
  const int place = in.row->Place();
  s.video = in.racingViewer && place >= 1 && place <= 10;
  return s;
}

// The position in the result is the type number, which the caption also shows, so the order must
// stay that of the types.
std::vector<std::string> TanaCheckTypeCaptions() {
  std::vector<std::string> out;
  for (int t = 0; t < CheckHorseList::kTypes; ++t) {
    out.push_back(StrFormat("%2d :", t) + SJ(u8"［") +
                  StrFormat("%2s", CheckHorseList::CheckHorseTypeName(t).c_str()) + SJ(u8"］"));
  }
  return out;
}

// Returns 0 for an item that is not a race mark, which TanaActionOf uses as its test.
int TanaRaceMarkKind(int item) {
  switch (item) {
    case kTanaRaceMark1:
      return 1;
    case kTanaRaceMark2:
      return 2;
    case kTanaRaceMark3:
      return 3;
    default:
      return 0;
  }
}

TanaCellAction TanaActionOf(int item) {
  if (TanaRaceMarkKind(item) > 0) return TanaCellAction::kRaceMark;
  // Item 38 is the comment on the race; 53 to 56 are those on its winner. The same range is tested
  // in TanaCommentKey and TanaCommentTitle and must change with them.
  if (item == 38 || (item >= 53 && item <= 56)) return TanaCellAction::kComment;
  return TanaCellAction::kResults;
}

std::string TanaResultsKey(const TanaRec& row) { return row.RaceKey + "00"; }

std::string TanaCommentKey(const TanaRec& row, int item) {
  // A horse's comment key is the race key plus its two-digit number, so number 7 adds "07".
  if (item >= 53 && item <= 56) return row.RaceKey + StrFormat("%2.2d", row.TopUmaban[1]);
  return row.RaceKey;
}

// The text stays empty for an item that has no comment.
std::string TanaCommentText(const TanaRec& row, int item) {
  const std::string key = TanaCommentKey(row, item);
  std::string text;
  switch (item) {
    case kTanaRaceCommentS:
      GetRaceComment(key, &text);
      break;
    case kTanaWinnerForecastCommentS:
      GetYosKekComment(key, 0, &text);
      break;
    case kTanaWinnerResultCommentS:
      GetYosKekComment(key, 1, &text);
      break;
    case kTanaWinnerKolCommentS:
      GetKolComment(key, row.MonthDay, 0, true, &text);
      break;
    case kTanaWinnerKolNextMemoS:
      GetKolComment(key, row.MonthDay, 1, true, &text);
      break;
    default:
      break;
  }
  return text;
}

std::string TanaCommentTitle(const TanaRec& row, int item) {
  std::string title = RaceKeyText(row.RaceKey, 8) + " " + row.RaceName;
  if (item >= 53 && item <= 56) title += SJ(u8" の１着入線馬 ") + WinnerText(row);
  return title;
}

// True tells the caller that the comment was changed. For the KOL items the editor's own result is
// passed on.
bool TanaEditComment(const TanaRec& row, int item) {
  const std::string key = TanaCommentKey(row, item);
  const std::string title = TanaCommentTitle(row, item);
  switch (item) {
    case kTanaRaceCommentS:
      return EditComment(key, title, 3) == kEditorChanged;
    case kTanaWinnerForecastCommentS:
      return EditComment(key, title, 0) == kEditorChanged;
    case kTanaWinnerResultCommentS:
      return EditComment(key, title, 1) == kEditorChanged;
    case kTanaWinnerKolCommentS:
      return EditKolComment(key, row.MonthDay, title + SJ(u8"のKOLコメント"), 0);
    case kTanaWinnerKolNextMemoS:
      return EditKolComment(key, row.MonthDay, title + SJ(u8"のKOL次走へのメモ"), 1);
    default:
      return false;
  }
}

std::string TanaCourseKey(const TanaRec& row) {
  // Characters 2 and 3 of the race key go before MonthDay to form a six-digit date, and characters
  // 0 and 1 follow the date. With 1600 m and track code 23 the key ends in "160023". The race key
  // needs at least two characters, or substr throws.
  return Date6To8(row.RaceKey.substr(2, 2) + row.MonthDay) + row.RaceKey.substr(0, 2) +
         StrFormat("%4.4d%2.2d", row.Kyori, row.TrackCode);
}

std::string TanaRaceSearchKeys(const TanaRows& rows, const TanaList& list) {
  std::string keys;
  ForEachShown(rows, list, [&](const TanaRec& r) {
    // Malformed keys are left out. Every key ends with a line break, including the last.
    if (!r.Excluded() && r.RaceKey.size() == 8 && IsRaceKey(r.RaceKey)) keys += r.RaceKey + "\r\n";
  });
  return keys;
}

std::string TanaWinnerKeys(const TanaRows& rows, const TanaList& list) {
  std::string keys;
  ForEachShown(rows, list, [&](const TanaRec& r) {
    // The keys are joined without a separator, and a horse that won several shown races appears
    // once for each.
    if (!r.Excluded()) keys += r.WinnerKey;
  });
  return keys;
}

}  // namespace zelq
