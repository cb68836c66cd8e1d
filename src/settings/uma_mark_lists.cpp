/*
 * Keeps three lists of short marks in memory, apart from the settings texts they come from.
 * LoadUmaMarkLists splits those texts into cells of one mark and StoreUmaMarkLists joins them
 * back; the list edits in between touch only the lists, so without the store they are lost.
 * EditTitle differs, as it writes straight into the working settings. The exports turn a list into
 * lines of text, and both imports meet in ImportText, which filters the lines, lets the user
 * confirm them and appends the rest.
 */
#include "settings/uma_mark_lists.h"

#include "app/ini_file.h"
#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/item_settings.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/width_convert.h"
#include "settings/setenv_work.h"

namespace zelq {
namespace {

constexpr const char* kPaletteKeys[3] = {"UmaMarks", "UmaMarks2", "UmaMarks3"};

void SayNoMarks(TVLM& v) { v.messenger().Show(SJ(u8"有効な馬印がありません")); }

}  // namespace

UmaMarkLists::UmaMarkLists(TVLM& v, SettingsWork& work) : v_(v), work_(work) {}

std::string& UmaMarkLists::WorkCopy(int n) {
  return n == 1 ? work_.Mark.UmaMarks : n == 2 ? work_.Mark.UmaMarks2 : work_.Mark.UmaMarks3;
}

void UmaMarkLists::LoadUmaMarkLists(int which) {
  for (int n = 1; n <= 3; ++n) {
    if (which != 0 && which != n) continue;
    // A fresh MarkList also drops the selection, which could otherwise point past the end of the
    // reloaded marks.
    list(n) = MarkList{};
    list(n).marks = SplitMarkCells(WorkCopy(n), kUmaMarkWidth);
  }
}

void UmaMarkLists::StoreUmaMarkLists() {
  for (int n = 1; n <= 3; ++n) WorkCopy(n) = JoinMarkCells(list(n).marks, kUmaMarkWidth);
}

bool UmaMarkLists::EditMark(int n) {
  MarkList& l = list(n);
  if (!l.HasSelection()) {
    v_.messenger().Show(SJ(u8"最初に変更したい印を選択して下さい"));
    return false;
  }
  std::string text = l.Selected();
  if (!Dialogs().InputText(SJ(u8"馬印の変更"), SJ(u8"馬印を編集して下さい"), &text)) return false;
  if (text == l.Selected()) return false;
  l.marks[l.selected] = NormalizeUmaMark(text);
  return true;
}

bool UmaMarkLists::AddMark(int n) {
  std::string text;
  const std::string prompt = SJ(u8"[馬印") + std::to_string(n) +
                             SJ(u8"] に追加する馬印を入力して下さい(全角1字あるいは半角2字)");
  if (!Dialogs().InputText(SJ(u8"馬印の追加"), prompt, &text)) return false;
  MarkList& l = list(n);
  // The selection is put back after the append, so the user's row stays selected whatever Insert
  // does to it.
  const int keep = l.selected;
  l.Insert(l.count(), NormalizeUmaMark(text));
  l.selected = keep;
  return true;
}

// Takes a mark out of one list and puts it into another; a row outside the source, such as -1,
// changes nothing. Within a single list Move does the whole job.
void UmaMarkLists::DropMark(int from, int row, int to, int at) {
  MarkList& source = list(from);
  if (row < 0 || row >= source.count()) return;
  if (from == to) {
    source.Move(row, at);
    return;
  }
  // Copied before the removal, since the element it comes from is gone afterwards. RemoveSelected
  // works on the selection, so the row is selected first and the selection cleared after.
  const std::string mark = source.marks[row];
  source.selected = row;
  source.RemoveSelected();
  source.selected = -1;
  list(to).Insert(at, mark);
}

void UmaMarkLists::ReloadFromSettingsFile(int n) {
  const std::string question =
      SJ(u8"[ 馬印リスト") + std::string(1, Letter(n)) + SJ(u8" ] を起動時の状態に戻しますか？");
  if (v_.messenger().Ask(question) != Answer::kYes) return;
  // Read only: the settings file is written by the program's end, never here.
  IniFile ini;
  ini.Load(v_.files(), SjisToPath(v_.IniFilePath()));
  const MarkSettings defaults;
  const std::string& fallback = n == 1 ? defaults.UmaMarks : n == 2 ? defaults.UmaMarks2 : defaults.UmaMarks3;
  const std::string text = UnquoteStr(ini.ReadString("MARK", kPaletteKeys[n - 1], fallback));
  // Only the list changes here; the working copy keeps its text until StoreUmaMarkLists, so
  // LoadUmaMarkLists can still bring that state back.
  list(n) = MarkList{};
  list(n).marks = SplitMarkCells(text, kUmaMarkWidth);
}

void UmaMarkLists::DeleteAll(int n) { list(n) = MarkList{}; }

std::string UmaMarkLists::ExportText(int n) const {
  std::string text;
  for (const std::string& m : list(n).marks) text += m + "\r\n";
  return text;
}

void UmaMarkLists::ExportToClipboard(int n) {
  const std::string text = ExportText(n);
  if (TrimAscii(text).empty()) {
    SayNoMarks(v_);
    return;
  }
  CopyToClipboard(text);
}

void UmaMarkLists::ExportToFile(int n) {
  const std::string name = SelectTextOutputFile(SJ(u8"馬印リスト・エクスポートファイル名の指定"), "");
  if (name.empty()) return;
  if (v_.files().Stat(SjisToPath(name)).exists &&
      v_.messenger().Ask(SJ(u8" 同名ファイルがあります.上書きしますか？ ")) != Answer::kYes) {
    return;
  }
  // Trimmed, unlike the clipboard text, so what goes to SaveTextFile does not end with the last
  // mark's CR LF.
  const std::string text(TrimAscii(ExportText(n)));
  if (text.empty()) {
    SayNoMarks(v_);
    return;
  }
  if (SaveTextFile(name, text)) AddOutputFileHistory(name);
}

void UmaMarkLists::ImportFromClipboard(int n) {
  std::string text;
  ClipboardText(&text);
  ImportText(n, text);
}

void UmaMarkLists::ImportFromFile(int n) {
  const std::string name = SelectFileEx(SJ(u8"馬印リスト・インポートファイルの選択"), v_.TextInDir,
                                        SJ(u8"ﾃｷｽﾄﾌｧｲﾙ(*.TXT,*.CSV)|*.TXT;*.CSV|全てのﾌｧｲﾙ(*.*)|*.*"), false);
  if (name.empty()) return;
  std::string text;
  if (!LoadTextFile(name, &text)) {
    v_.messenger().Show(SJ(u8"ファイル[") + name + SJ(u8"]が読み込めません"), MessageKind::kError);
    return;
  }
  ImportText(n, text);
}

void UmaMarkLists::ImportText(int n, const std::string& text) {
  if (TrimAscii(text).empty()) {
    SayNoMarks(v_);
    return;
  }
  std::vector<std::string> lines = SplitTextLines(text);
  // Runs from the last line to the first, so erasing line i leaves the indexes still to be visited
  // unchanged.
  for (size_t i = lines.size(); i-- > 0;) {
    std::string& line = lines[i];
    if (line.empty()) {
      lines.erase(lines.begin() + static_cast<long>(i));
    } else if (line.size() > kUmaMarkWidth) {
      const std::string_view trimmed = TrimAscii(line);
      // A line that is too long only through the blanks around it is saved by trimming: " ab "
      // becomes "ab", while "abcd" still has four bytes and is dropped.
      if (trimmed.size() < 3) {
        line = std::string(trimmed);
      } else {
        lines.erase(lines.begin() + static_cast<long>(i));
      }
    }
  }
  if (lines.empty()) {
    SayNoMarks(v_);
    return;
  }
  if (!SelectListLines(lines, SJ(u8"以下の馬印をこの順番でリストの後に追加します(チェックを外すと取り込まれません)"))) {
    return;
  }
  MarkList& l = list(n);
  const int keep = l.selected;
  for (const std::string& line : lines) l.Insert(l.count(), FitMark(line, kUmaMarkWidth));
  l.selected = keep;
}

bool UmaMarkLists::EditTitle(int mark) {
  if (mark < 2 || mark > 8) return false;
  std::string& title = work_.MainWindow.UMarkTitle[static_cast<size_t>(mark)];
  const std::string digit = std::to_string(mark);
  std::string text = title;
  if (!Dialogs().InputText(SJ(u8"[馬印") + digit + SJ(u8"] タイトル指定"),
                           SJ(u8"[馬印") + digit + SJ(u8"] のタイトルを指定して下さい(全角１字または半角２字内)"),
                           &text)) {
    return false;
  }
  // A blank entry is refused, so a title can be replaced but not emptied here.
  if (TrimAscii(text).empty()) return false;
  if (text.size() > 2) text = FitBytes(text, 2);
  if (text == title) return false;
  title = text;
  return true;
}

}  // namespace zelq
