/*
 * Keeps the four check-list boxes from naming a file that serves another purpose, and carries
 * accepted names into the working copy on OK. One table ties each kind to its default name, texts,
 * stored path, history and change flag through member pointers, so the same code serves all four.
 * A second table of reserved names backs the guard, which picks the text a box goes back to. The
 * apply step compares the working copy with the stored names, which it leaves alone, and raises
 * flags for the opener to act on.
 */
#include "settings/setenv_check_files.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/file_info.h"
#include "foundation/folder_path.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "settings/setenv_model.h"

namespace zelq {
namespace {

// Equals no CheckFileKind value, so an entry carrying it is refused in all four boxes.
constexpr int kAnyBox = -1;

// A name must be written here in upper case, since the typed name is upper-cased before an exact
// comparison and a lower-case entry would not match.
struct ReservedFile {
  const char* name;     // upper case
  const char* purpose;  // UTF-8
  int allowedIn;        // the kind whose box may name it, or kAnyBox for none
};

constexpr const char* kHistoryFile = "履歴ファイル";

// The history files of the program folder and the lists of other purposes.
// Beside the names the dialog always refused, the check-list histories and
// the other input histories of the program folder are refused too: a check
// list saved under one of them would be written over by the history at exit.
constexpr ReservedFile kReserved[] = {
    {"CHECKUMA.LST", "チェック馬ファイル", static_cast<int>(CheckFileKind::kUma)},
    {"CHECKKETTO.LST", "チェック種牡馬ファイル", static_cast<int>(CheckFileKind::kKetto)},
    {"CKKETTO.LST", "チェック種牡馬ファイル", static_cast<int>(CheckFileKind::kKetto)},
    {"CHECK_KI.LST", "チェック騎手ファイル", kAnyBox},
    {"CHECK_CH.LST", "チェック調教師ファイル", kAnyBox},
    {"CHECKOWNER.LST", "チェック馬主ファイル", static_cast<int>(CheckFileKind::kOwner)},
    {"CHECKBREEDER.LST", "チェック生産者ファイル", static_cast<int>(CheckFileKind::kBreeder)},
    {"VLRACE.LST", kHistoryFile, kAnyBox},
    {"VLCHOK.LST", kHistoryFile, kAnyBox},
    {"VLKISI.LST", kHistoryFile, kAnyBox},
    {"VLSEISAN.LST", kHistoryFile, kAnyBox},
    {"VLUMANUS.LST", kHistoryFile, kAnyBox},
    {"VLIFILE.LST", kHistoryFile, kAnyBox},
    {"VLOFILE.LST", kHistoryFile, kAnyBox},
    {"VLKETTOF.LST", kHistoryFile, kAnyBox},
    {"VLKETTOM.LST", kHistoryFile, kAnyBox},
    {"VLBAMEI.LST", kHistoryFile, kAnyBox},
    {"VLCOLOR.LST", kHistoryFile, kAnyBox},
    {"VLCUFILE.LST", kHistoryFile, kAnyBox},
    {"VLDIR.LST", kHistoryFile, kAnyBox},
    {"VLLAUNCH.LST", kHistoryFile, kAnyBox},
    {"VLCKFILE.LST", kHistoryFile, kAnyBox},
    {"VLCOFILE.LST", kHistoryFile, kAnyBox},
    {"VLCBFILE.LST", kHistoryFile, kAnyBox},
    {"VLFINDTT.LST", kHistoryFile, kAnyBox},
    {"VLFINDRT.LST", kHistoryFile, kAnyBox},
    {"VLHELPWD.LST", kHistoryFile, kAnyBox},
    {"VLHELPSS.LST", kHistoryFile, kAnyBox},
    {"VLOUTFILE.LST", kHistoryFile, kAnyBox},
};

// Follows directly after a list name, so "チェック馬" and this text read as one sentence.
constexpr const char* kNotice =
    "ファイルは存在しませんので、新規に作成します\r\n\r\n現在設定されている内容はコピーされます";

}  // namespace

// The rows must stay in the order of CheckFileKind, because CheckFileInfoOf uses the enum value as
// the index.
const std::array<CheckFileInfo, kCheckFileKinds>& CheckFileInfos() {
  static const std::array<CheckFileInfo, kCheckFileKinds> infos = {{
      {CheckFileKind::kUma, "CHECKUMA.LST", "チェック馬", "チェック馬ファイルの選択",
       &ShellFolders::CheckUmaFile, &ShellLists::CuFileHistory, &SetEnvChanges::ChangedCheckUmaFile},
      {CheckFileKind::kKetto, "CheckKetto.LST", "チェック種牡馬", "チェック種牡馬ファイルの選択",
       &ShellFolders::CheckKettoFile, &ShellLists::CkFileHistory, &SetEnvChanges::ChangedCheckKettoFile},
      {CheckFileKind::kOwner, "CheckOwner.LST", "チェック馬主", "チェック馬主ファイルの選択",
       &ShellFolders::CheckOwnerFile, &ShellLists::CoFileHistory, &SetEnvChanges::ChangedCheckOwnerFile},
      {CheckFileKind::kBreeder, "CheckBreeder.LST", "チェック生産者", "チェック生産者ファイルの選択",
       &ShellFolders::CheckBreederFile, &ShellLists::CbFileHistory,
       &SetEnvChanges::ChangedCheckBreederFile},
  }};
  return infos;
}

const CheckFileInfo& CheckFileInfoOf(CheckFileKind kind) { return CheckFileInfos()[static_cast<size_t>(kind)]; }

std::string ReservedCheckFilePurpose(std::string_view path, CheckFileKind kind) {
  // Only the file name counts: "D:/x/checkuma.lst" becomes "CHECKUMA.LST", which passes for kUma
  // but gives "チェック馬ファイル" for kOwner, whatever the folder.
  const std::string name = UpperCaseSjis(NamePart(TrimView(path)));
  for (const ReservedFile& r : kReserved) {
    if (name != r.name) continue;
    if (r.allowedIn == static_cast<int>(kind)) return {};
    return Utf8ToSjis(r.purpose);
  }
  return {};
}

std::string GuardCheckFileText(std::string_view text, CheckFileKind kind, std::string_view current) {
  const std::string purpose = ReservedCheckFilePurpose(text, kind);
  if (purpose.empty()) return std::string(text);
  Vlm().messenger().Show(std::string(text) + "\r\n\r\n" + SJ(u8"このファイルは、") + purpose +
                             SJ(u8" ですので、ここでは指定できません"),
                         MessageKind::kWarning);
  // The current name goes through the same test, so a reserved one is not put back into the box.
  return ReservedCheckFilePurpose(current, kind).empty() ? std::string(current) : std::string();
}

void ApplyCheckListFiles(SetEnvModel& model) {
  TVLM& v = model.vlm();
  for (const CheckFileInfo& info : CheckFileInfos()) {
    std::string& chosen = model.work().Folders.*info.file;
    std::string name(TrimView(chosen));
    if (name == v.*info.file) continue;
    // This runs after the comparison, so an emptied box counts as a change whenever a name is
    // stored.
    if (name.empty()) name = v.ProgramDir + info.defaultName;
    // Written back so that the opener receives the trimmed or default name rather than the raw
    // text.
    chosen = name;
    // A missing file does not stop the change; the user is told, and nothing is created here.
    if (!HasFileAttr(name, 0)) {
      v.messenger().Show(SJ(u8"指定した") + Utf8ToSjis(info.listName) + Utf8ToSjis(kNotice),
                         MessageKind::kInformation);
    }
    // Both flags are needed: RunSetEnvClosing looks at the flag of a kind only when ChangedDisplay
    // is set.
    model.changes().*info.changed = true;
    model.changes().ChangedDisplay = true;
  }
}

}  // namespace zelq
