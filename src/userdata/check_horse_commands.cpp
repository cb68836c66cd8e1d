/*
 * Carries out the menu commands on the check horse list: importing from name lists or CSV,
 * exporting, searching, deleting, reverting and retyping. The horses live in the shared
 * CheckHorses() object, and the functions here turn files, dialogs and grid rows into calls on it.
 * Imports put their additions between a begin and an end call, so that the open screens repaint
 * once. The other changes refresh the grid where needed and then broadcast, with a horse's number
 * for a single horse and 0 for the whole list.
 */
#include "userdata/check_horse_commands.h"

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/shell_lookups.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/form_broadcast.h"
#include "foundation/input_dialogs.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_regex.h"
#include "foundation/text_trim.h"
#include "userdata/check_lists_files.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_notice.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {
namespace {

constexpr uint16_t kCommandDeregistered = 0x0001;

bool TypeCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }
// '0'-'9' give 0-9 and 'A'-'Z' give 10-35. The argument must have passed TypeCharacter; a
// lower-case letter would give a number above 35.
int TypeOfCharacter(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }
char CharacterOfType(int type) {
  return static_cast<char>(type < 10 ? '0' + type : 'A' + type - 10);
}

void AnnounceCheckHorses(intptr_t key) { BroadcastFormMessage(kRefreshCheckUma, key); }

// The lines of a chosen file; false when none was chosen or read.
bool ChosenFileLines(std::string_view title, std::vector<std::string>* lines) {
  const std::string file = UserDialogs().ChooseFile(title, false);
  std::string text;
  if (file.empty() || ReadListFile(file, &text) != ListFileState::kRead) return false;
  *lines = SplitTextLines(text);
  return true;
}

// True when the line's first character after blanks (half-width, TAB or
// full-width) is ";".
bool CommentLine(std::string_view line) {
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
    } else if (line.substr(i, 2) == "\x81\x40") {
      i += 2;
    } else {
      break;
    }
  }
  return i < line.size() && line[i] == ';';
}

// Tries each run of katakana in the line until the list accepts one, and then stops, so a line
// adds one horse at most. False means that no run was added.
bool NamesInLine(std::string_view line, int type) {
  CheckHorseList& list = CheckHorses();
  size_t i = 0;
  while (i < line.size()) {
    const auto b = static_cast<unsigned char>(line[i]);
    // Only a lead byte starts a character: a trail byte 0x83 of another
    // character never begins a name.
    const size_t width = IsSjisLead(b) && i + 1 < line.size() ? 2 : 1;
    if (b != 0x83 || width != 2 || !IsKatakanaChar(b, static_cast<unsigned char>(line[i + 1]))) {
      i += width;
      continue;
    }
    size_t end = i;
    // Moves in whole two-byte characters and needs both bytes within the line, so a cut-off last
    // character is not read past the end.
    while (end + 1 < line.size() &&
           IsKatakanaChar(static_cast<unsigned char>(line[end]), static_cast<unsigned char>(line[end + 1]))) {
      end += 2;
    }
    const size_t bytes = end - i;
    // A run is an even number of bytes, so the limits admit 4 to 18 bytes, that is 2 to 9
    // characters. A longer run is skipped whole and not shortened to fit.
    if (bytes > 3 && bytes < 19 && list.TryAddCheckHorseByName(line.substr(i, bytes), type)) return true;
    // The pair at `i` has already passed the katakana test, so `end` lies beyond it and the scan
    // moves forward.
    i = end;
  }
  return false;
}

bool AskSearchText(std::string* text) {
  return InputFindText(SJ(u8"入力した文字が含まれる馬コメントを一覧します"), *text);
}

}  // namespace

int AskCheckHorseType(std::string_view title, std::string_view prompt) {
  for (;;) {
    // Set back to "0" on each round, so a refused answer is not offered again.
    std::string answer = "0";
    // Cancelling gives 0, the same as answering 0; the callers cannot tell the two apart and carry
    // on with type 0.
    if (!UserDialogs().InputText(title, prompt, answer)) return 0;
    std::string t(TrimView(answer));
    for (char& c : t) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    // Only the first character counts, and small letters were raised above: " b2" gives 11.
    // Anything else asks again.
    if (!t.empty() && TypeCharacter(t[0])) return TypeOfCharacter(t[0]);
  }
}

int ImportCheckHorseNames() {
  std::vector<std::string> lines;
  if (!ChosenFileLines(SJ(u8"馬名リストファイル選択"), &lines)) return 0;
  const int type = AskCheckHorseType(
      SJ(u8"チェック馬Typeの指定"),
      SJ(u8"チェック馬登録時のTypeを指定して下さい(0～9,A～Z)   ただし、既登録馬のTypeは変更されません"));
  return ImportCheckHorseNameText(JoinTextLines(lines), type);
}

int ImportCheckHorseNameText(std::string_view text, int type) {
  CheckHorseList& list = CheckHorses();
  TVLM& v = Vlm();
  const std::vector<std::string> lines = SplitTextLines(text);
  const int divisor = v.BeginProgress(static_cast<int>(lines.size()));
  const int before = list.count();
  // Must be matched by EndCheckHorseUpdate, so a new early exit from the loop may not skip the end
  // call.
  list.BeginCheckHorseUpdate();
  // Stops as soon as the list is full; the remaining lines could add nothing.
  for (size_t n = 0; n < lines.size() && list.count() < CheckHorseList::kLimit; ++n) {
    if (!CommentLine(lines[n])) NamesInLine(lines[n], type);
    v.SetProgressPosition(static_cast<int>(n + 1) / divisor);
  }
  // Every open screen repaints its check horses.
  list.EndCheckHorseUpdate();
  v.EndProgress();
  // The growth of the list, so names that were already listed are not counted.
  return list.count() - before;
}

int ImportCheckHorseCsv() {
  std::vector<std::string> lines;
  if (!ChosenFileLines(SJ(u8"チェック馬CSV形式・読み込みファイルの選択"), &lines)) return 0;
  return ImportCheckHorseCsvText(JoinTextLines(lines));
}

int ImportCheckHorseCsvText(std::string_view text) {
  CheckHorseList& list = CheckHorses();
  TVLM& v = Vlm();
  const std::vector<std::string> lines = SplitTextLines(text);
  const int divisor = v.BeginProgress(static_cast<int>(lines.size()));
  int defaultType = -1;
  int taken = 0;
  std::vector<std::string> f;
  list.BeginCheckHorseUpdate();
  for (size_t n = 0; n < lines.size(); ++n) {
    v.SetProgressPosition(static_cast<int>(n + 1) / divisor);
    const std::string_view line = TrimView(lines[n]);
    // The fields are name, type, date and key, with the comment as an optional fifth. Lines with
    // fewer than four are skipped, which makes the accesses to f[0] to f[3] below valid.
    if (line.starts_with(';') || SplitCsvLine(lines[n], f) < 4) continue;
    const std::string typeField(TrimView(f[1]));
    int type = !typeField.empty() && TypeCharacter(typeField[0]) ? TypeOfCharacter(typeField[0]) : -1;
    if (type < 0) {
      // Asked at the first line without a usable type and then reused. The answer is 0 or more, so
      // the question comes once per import.
      if (defaultType < 0) {
        v.messenger().Show(SJ(u8"Typeを指定されていない馬がいます\r\n続いて初期Typeを指定して下さい") + f[0],
                           MessageKind::kInformation);
        defaultType = AskCheckHorseType(
            SJ(u8"チェック馬初期Typeの指定"),
            SJ(u8"チェック馬登録時の初期Typeを半角文字で指定して下さい(0～9,A～Z)  "));
      }
      type = defaultType;
    }
    std::string key(TrimView(f[3]));
    // Brings the key to 8 characters: "UX2015104308" loses its prefix to become "2015104308", and
    // then its first two digits to become "15104308".
    if (key.size() >= 2 && (key[0] == 'U' || key[0] == 'u') && (key[1] == 'X' || key[1] == 'x')) {
      key.erase(0, 2);
    }
    if (key.size() == 10 && (key[0] == '1' || key[0] == '2')) key.erase(0, 2);
    const bool numericKey = key.size() == 8 && StrToIntZ(key) > 0;
    TCheckUmaList e;
    e.uma.UXPtr = kUXPtrSearching;
    e.uma.UXMark = ' ';
    bool found = false;
    if (numericKey) {
      e.uma.UXCode = key;
      // A filled record counts as found only with a pointer of 0 or more; otherwise the name from
      // the file is used below.
      found = list.FillCheckHorseRecord(e) && e.uma.UXPtr >= 0;
    }
    if (!found) {
      std::string name(TrimView(f[0]));
      char mark = ' ';
      // The export puts the mark directly before the name, so it is taken off here and would
      // otherwise become part of the name searched for.
      if (!name.empty() && (name[0] == '$' || name[0] == '*' || name[0] == 'x')) {
        mark = name[0];
        name.erase(0, 1);
      }
      name = LeftBytes(name, 36);
      // A valid key without a record is kept with the file's name and no record pointer. Without a
      // valid key, the horse is looked up by name, and a failed lookup empties the code so that
      // the line is dropped below.
      if (numericKey) {
        e.uma.UXName = LeftBytes(name, 18);
        e.uma.UXPtr = kUXPtrNone;
      } else {
        e.uma = UmaIndexEntry();
        e.uma.UXName = LeftBytes(name, 18);
        if (!v.FindHorseByName(e.uma, 1, 99)) e.uma.UXCode = "";
      }
      e.uma.UXMark = mark;
    }
    if (StrToIntZ(e.uma.UXCode.view()) <= 0) continue;
    std::string date(TrimView(f[2]));
    date = date.substr(0, 6);
    // Puts back leading zeros that were lost: "50401" becomes "050401". An empty date becomes
    // "000000".
    if (date.size() < 6) date = std::string(6 - date.size(), '0') + date;
    e.date = date;
    e.type = static_cast<uint8_t>(type);
    // Tells the list whether the line had a comment field at all, so that four fields can be told
    // from an empty comment.
    const bool withComment = f.size() > 4;
    if (withComment) e.comment = ControlCharsToSpace(f[4]);
    list.TakeCheckHorseEntry(e, withComment);
    // Counts the entries handed to the list, unlike the name import, which counts the growth of
    // the list.
    ++taken;
  }
  list.EndCheckHorseUpdate();
  v.EndProgress();
  return taken;
}

std::vector<std::string> CheckHorseOutputLines(int tag) {
  CheckHorseList& list = CheckHorses();
  std::vector<std::string> out;
  // The leading ";" makes this heading a comment line for the name import, so an exported list can
  // be read back there.
  if (tag == 0) out.push_back(SJ(u8";【チェック馬リスト】"));
  for (int row = 1; row <= list.count(); ++row) {
    // Goes by grid row, so the output has the order that the user sees and not the order of
    // storage.
    const int index = list.CheckHorseRowToIndex(row);
    const UmaIndexEntry u = list.GetCheckHorseRecord(index);
    const TCheckUmaList& e = list.entry(index);
    const std::string mark(1, u.UXMark == '\0' ? ' ' : u.UXMark);
    const std::string key(u.UXCode.view());
    const char type = CharacterOfType(e.type);
    if (tag == 0) {
      std::string name = mark + list.CheckHorseDisplayName(index, true);
      // Pads to 20 bytes so that the type column lines up. The maximum is needed because resize
      // would cut a longer name.
      name.resize(std::max<size_t>(name.size(), 20), ' ');
      out.push_back(name + "[" + type + "] " + e.date + " " + key + " " + e.comment);
    } else {
      // The comment's own quotes are doubled, so it reads back whole.
      std::string comment;
      for (char c : e.comment) {
        comment += c;
        if (c == '"') comment += '"';
      }
      out.push_back(QuoteCsvField(mark + list.CheckHorseDisplayName(index, false)) + "," + type + "," +
                    e.date + "," + UmaIdForCsv(key) + ",\"" + comment + "\"");
    }
  }
  if (tag == 0) out.emplace_back();
  return out;
}

bool ExportCheckHorses(int tag) {
  if (CheckHorses().count() == 0) {
    Vlm().messenger().Show(SJ(u8"チェック馬のデータがありません"), MessageKind::kInformation);
    return false;
  }
  const std::string file =
      UserDialogs().ChooseFile(SJ(u8"チェック馬リスト・出力ファイル名の指定"), true);
  OutputTextFile out;
  if (file.empty() || !OpenOutputTextFile(file, &out, 1)) return false;
  for (const std::string& line : CheckHorseOutputLines(tag)) out.WriteLine(line);
  return out.Close();
}

std::string CheckHorseKeysOf(int tag, std::string_view search) {
  CheckHorseList& list = CheckHorses();
  // Tags 198 and 199 choose the same horses as 98 and 99; they differ only in the screen that
  // ListCheckHorses opens.
  const int kind = tag >= 198 ? tag - 100 : tag >= 100 && tag < 136 ? tag : tag;
  const bool ignoreCase = !CommentSearchCaseSensitive();
  const bool regex = CommentSearchRegex();
  std::string pattern(search);
  if (ignoreCase) {
    for (char& c : pattern) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
  }
  std::string keys;
  for (int i = 0; i < list.count(); ++i) {
    const TCheckUmaList& e = list.entry(i);
    const bool commented = !TrimView(e.comment).empty();
    bool take = false;
    // 98 takes all horses, 99 those with a comment that is not blank, 97 those whose comment
    // matches the search text, and 100 to 135 those of type 0 to 35, so 110 takes type 10, shown
    // as "A".
    if (kind == 98) take = true;
    if (kind == 99) take = commented;
    if (kind == 97) take = commented && MatchText(pattern, e.comment, ignoreCase, regex).matched;
    if (kind >= 100 && kind < 136) take = e.type == kind - 100;
    if (take) keys += std::string(e.uma.UXCode.view());
  }
  return keys;
}

bool ListCheckHorses(int tag) {
  TVLM& v = Vlm();
  if (CheckHorses().count() == 0) {
    v.messenger().Show(SJ(u8"チェック馬データがありません"), MessageKind::kInformation);
    return false;
  }
  std::string search;
  if (tag == 97 && !AskSearchText(&search)) return false;
  const std::string keys = CheckHorseKeysOf(tag, search);
  if (keys.empty()) {
    v.messenger().Show(SJ(u8"該当するチェック馬データがありません"), MessageKind::kInformation);
    return false;
  }
  v.ShowMenuPanel(false);
  const OpenContext ctx{v.GeneralRoot, nullptr};
  // The original tag decides here, not the reduced kind: 98 opens the horse search, while 198
  // lists the same keys on the other screen.
  if (tag < 100) return v.Screens().Call(SendToSumaReq{keys, true}, ctx);
  return v.Screens().Call(DispSankuListOfTextReq{keys, tag == 199 ? 1 : 0}, ctx);
}

void DeleteCheckHorseRow(int row) {
  CheckHorseList& list = CheckHorses();
  const int index = list.CheckHorseRowToIndex(row);
  // A row without a horse gives a negative index and is ignored. The deletion itself goes by horse
  // key.
  if (index >= 0) list.DeleteCheckHorse(list.entry(index).uma.UXCode.view());
}

int DeleteDeregisteredCheckHorses() {
  CheckHorseList& list = CheckHorses();
  TVLM& v = Vlm();
  v.BeginProgress(list.count(), 1);
  const int removed = list.RemoveCheckHorsesIf(
      [](const TCheckUmaList& e) { return (e.uma.UXFlag & kCommandDeregistered) != 0 && e.uma.UXPtr >= 0; });
  list.ShowCheckHorseList();
  v.EndProgress();
  AnnounceCheckHorses(0);
  return removed;
}

bool DeleteAllCheckHorses() {
  CheckHorseList& list = CheckHorses();
  if (list.count() == 0) return false;
  bool cleared = false;
  if (Vlm().messenger().Ask(SJ(u8"全チェック馬データを削除しますか？ "), Buttons::kYesNo, Answer::kNo) ==
          Answer::kYes &&
      ConfirmBulkDeletion(SJ(u8"チェック馬の一括削除"))) {
    list.ClearCheckHorseList();
    cleared = true;
  }
  // The grid is shown again whatever the answer, but the other screens are told only when
  // something was cleared.
  list.ShowCheckHorseList();
  if (cleared) AnnounceCheckHorses(0);
  return cleared;
}

bool RevertCheckHorses() {
  if (Vlm().messenger().Ask(SJ(u8"チェック馬データを起動時の状態に戻しますか？ "), Buttons::kYesNo,
                            Answer::kNo) != Answer::kYes) {
    return false;
  }
  CheckHorseList& list = CheckHorses();
  // Emptied before loading, so that horses added since do not remain beside the loaded ones.
  list.ClearCheckHorseList();
  list.LoadCheckHorseList();
  list.ShowCheckHorseList();
  AnnounceCheckHorses(0);
  return true;
}

void SetCheckHorseRowType(int row, int type) {
  CheckHorseList& list = CheckHorses();
  const int index = list.CheckHorseRowToIndex(row);
  if (index < 0) return;
  list.SetCheckHorseType(index, type);
  list.ShowCheckHorseList();
  // One horse changed, so its number is sent in place of the 0 that stands for the whole list.
  AnnounceCheckHorses(StrToIntZ(list.entry(index).uma.UXCode.view()));
}

std::string DropCheckHorseName(std::string_view text) {
  if (!IsDragUmaName(text)) return {};
  CheckHorseList& list = CheckHorses();
  const std::string key = list.AddCheckHorseByName(TrimView(text), -1);
  if (key.empty()) return {};
  // Sorting comes before the lookup, because the index to select is the one the new horse has
  // after it.
  list.ResortCheckHorseList();
  list.SelectCheckHorseRow(list.FindCheckHorse(key));
  AnnounceCheckHorses(StrToIntZ(key));
  return key;
}

}  // namespace zelq
