/*
 * Carries out what the user asks of a check list: a question or file dialog where one is needed,
 * then the change to the CheckNameList, then the notice, redraw or re-sort that shows it. Indexes
 * count entries rather than grid rows, and one out of range changes nothing. Export and import go
 * through FileLines and TakeLine with the same tag, so both use one line format.
 */
#include "userdata/check_names_commands.h"

#include "app/tvlm.h"
#include "foundation/form_broadcast.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "userdata/check_lists_files.h"
#include "userdata/check_names.h"
#include "userdata/check_names_params.h"
#include "userdata/check_type_choice.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {
namespace {

std::string ListName(const CheckNameList& list) {
  return detail::SjisFromU8(list.params().listName);
}

void Announce(const CheckNameList& list) { BroadcastFormMessage(list.params().notice, 0); }

bool Asked(std::string_view question) {
  // No is passed as the default, and only a Yes counts, so any other outcome leaves the data
  // alone.
  return Vlm().messenger().Ask(question, Buttons::kYesNo, Answer::kNo) == Answer::kYes;
}

}  // namespace

bool ChangeCheckNameType(CheckNameList& list, int index) {
  if (index < 0 || index >= list.count()) return false;
  const int type = list.SelectColor(list.entry(index).name, 1);
  if (type < 0) return false;
  list.SetTypeAt(index, type);
  Announce(list);
  list.Resort();
  return true;
}

void RemoveCheckName(CheckNameList& list, int index) {
  // The name is copied first, so the argument cannot refer into the very entry that Delete takes
  // out of the list.
  if (index >= 0 && index < list.count()) list.Delete(std::string(list.entry(index).name));
}

void EditCheckNameTitle(CheckNameList& list, int index) {
  if (index < 0 || index >= list.count()) return;
  EditCheckTypeTitle(list, list.entry(index).type);
  list.Redraw();
}

void EditCheckNameTypes(CheckNameList& list) {
  UserDialogs().SelectCheckType(list.params().family, 2, "", 999);
}

bool ExportCheckNames(CheckNameList& list, int tag) {
  if (list.count() == 0) {
    Vlm().messenger().Show(ListName(list) + SJ(u8"のデータがありません"));
    return false;
  }
  const std::string file =
      UserDialogs().ChooseFile(ListName(list) + SJ(u8"CSV形式・出力ファイル名の指定"), true);
  OutputTextFile out;
  // An empty name means no file was chosen; testing it first keeps the open from being tried.
  if (file.empty() || !OpenOutputTextFile(file, &out, 1)) return false;
  for (const std::string& line : list.FileLines(tag)) out.WriteLine(line);
  return out.Close();
}

bool ImportCheckNames(CheckNameList& list, int tag) {
  const std::string file =
      UserDialogs().ChooseFile(ListName(list) + SJ(u8"CSV形式・読み込みファイル選択"), false);
  std::string text;
  if (file.empty() || ReadListFile(file, &text) != ListFileState::kRead || text.empty())
    return false;
  const std::vector<std::string> lines = SplitTextLines(text);
  TVLM& v = Vlm();
  const int divisor = v.BeginProgress(static_cast<int>(lines.size()));
  for (size_t i = 0; i < lines.size(); ++i) {
    // A refusal ends the loop, but lines taken before it stay in the list, and the refresh and
    // notice below still run.
    if (!list.TakeLine(lines[i], tag)) break;
    v.SetProgressPosition(static_cast<int>(i + 1) / divisor);
  }
  list.RefreshGrid();
  list.Resort();
  Announce(list);
  v.EndProgress();
  return true;
}

void DeleteAllCheckNames(CheckNameList& list) {
  if (list.count() == 0) return;
  const std::string name = ListName(list);
  if (Asked(SJ(u8"全") + name + SJ(u8"データを削除しますか？ ")) &&
      ConfirmBulkDeletion(name + SJ(u8"の一括削除"))) {
    list.Clear();
  }
  list.RefreshGrid();
  Announce(list);
}

void ResetCheckNameTitles(CheckNameList& list) {
  if (Asked(ListName(list) + SJ(u8"のタイトル・色指定を初期化しますか？ "))) list.ResetTitles();
  list.RefreshGrid();
  Announce(list);
}

void ReloadCheckNames(CheckNameList& list) {
  if (!list.params().reload) return;
  if (!Asked(ListName(list) + SJ(u8"データを起動時の状態に戻しますか？ "))) return;
  // Load empties the list only after a successful read, so clearing here means the old entries are
  // gone even when the file cannot be read.
  list.Clear();
  list.Load();
}

void SetCheckNameColouring(CheckNameList& list, bool on) {
  list.set_colour_option(on);
  Announce(list);
}

}  // namespace zelq
