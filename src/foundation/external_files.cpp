/*
 * Works out the folder for a kind of external file, finds the files there whose names begin with
 * given names, and either opens the list dialog or just answers whether there are any.
 * GetExternalFolder expands the stored setting with a race key and month-day, so the same kind can
 * lead to different folders for different dates. The diary and place memo functions build their
 * names and keys and then go through ShowExternalFile.
 */
#include "foundation/external_files.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/common_dialogs.h"
#include "foundation/cp932.h"
#include "foundation/date_checks.h"
#include "foundation/date_texts.h"
#include "foundation/file_info.h"
#include "foundation/folder_path.h"
#include "foundation/output_name_templates.h"
#include "foundation/racecourse.h"
#include "foundation/safe_name.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"

namespace zelq {
std::string ExternalFolderSetting(int kind) {
  const ShellFolders& f = Shared();
  switch (kind) {
    case 0: return f.ExKishu;
    case 1: return f.ExUma;
    case 2: return f.ExKettoF;
    case 3: return f.ExKettoM;
    case 4: return f.ExKettoMF;
    case 5: return f.ExChokyo;
    case 6: return f.ExUmanushi;
    case 7: return f.ExSeisan;
    case 8: return f.ExDiary;
    case 9: return f.ExCourse;
    case 10: return f.ExRace;
    case 11: return f.ExPlace;
    // Kind 12 borrows the folder of kind 1 while its own is empty.
    case 12: return f.ExSanku.empty() ? f.ExUma : f.ExSanku;
    default: return {};
  }
}

std::string GetExternalFolder(int kind, std::string_view raceKey, std::string_view mmdd) {
  const std::string setting = ExternalFolderSetting(kind);
  // A blank setting, which an unknown kind also gives, means the common data folder; the race key
  // and month-day then play no part.
  if (TrimView(setting).empty()) return AddBackslash(Shared().ExDataDir);
  return AddBackslash(OutputFileNameTemplate(setting, raceKey, mmdd, 0, 0));
}

std::vector<std::string> FindExternalFiles(std::string_view folder,
                                           const std::vector<std::string>& names) {
  std::vector<std::string> found, entries;
  const std::string dir = AddBackslash(folder);
  // A folder that cannot be listed gives the same empty result as one without a match.
  if (!Shared().files().ListFolder(SjisToPath(dir), &entries).ok()) return found;
  for (const std::string& entry : entries) {
    const std::string name = PathToSjis(entry);
    const std::string full = dir + name;
    if (!HasFileAttr(full, kFileAttrArchive)) continue;
    for (const std::string& n : names) {
      // Empty names are skipped because any file name begins with an empty text. The name gets the
      // same SafePathComponent treatment as in ExternalNamedFile, so files created under it are
      // found again. As a prefix, "DI240501" matches both "DI240501.TXT" and "DI240501b.TXT".
      if (!n.empty() && StartsWithCI(name, SafePathComponent(n))) {
        found.push_back(full);
        // A file that fits several names is listed once.
        break;
      }
    }
  }
  std::sort(found.begin(), found.end(), TextLessCI());
  return found;
}

std::string ExternalFilesTitle(std::string_view name1) {
  std::string title = "[";
  title += TrimBlanks(ExpandZenkakuSpaces(name1));
  return title + SJ(u8"]の関連ファイル一覧");
}

std::string ExternalNamedFile(std::string_view folder, std::string_view name) {
  return AddBackslash(folder) + SafePathComponent(name) + ".TXT";
}

std::string ExternalTextFile(std::string_view folder, std::string_view name1,
                             std::string_view name2, bool* exists) {
  const std::string first = ExternalNamedFile(folder, name1);
  *exists = HasFileAttr(first, kFileAttrArchive);
  if (*exists || name2.empty()) return first;
  const std::string second = ExternalNamedFile(folder, name2);
  if (HasFileAttr(second, kFileAttrArchive)) {
    *exists = true;
    return second;
  }
  // Neither file is there: the path of the first name is returned with *exists false.
  return first;
}

bool ShowExternalFile(std::string_view name1, std::string_view name2, std::string_view name3,
                      int kind, void* owner, int mode, std::string_view mmdd,
                      std::string_view raceKey) {
  // Without a date or race key, zeros go to the folder template and on to the dialog.
  const std::string md = mmdd.empty() ? std::string("0000") : std::string(mmdd);
  const std::string key = raceKey.empty() ? std::string("00000000") : std::string(raceKey);
  const std::string folder = GetExternalFolder(kind, key, md);
  // Mode 2 only asks and opens nothing. With no name at all it answers true without looking into
  // the folder.
  if (mode == 2) {
    if (name1.empty() && name2.empty() && name3.empty()) return true;
    for (std::string_view n : {name1, name2, name3}) {
      if (!n.empty() && !FindExternalFiles(folder, {std::string(n)}).empty()) return true;
    }
    return false;
  }
  ExternalFilesRequest r;
  r.name1 = name1;
  r.name2 = name2;
  r.name3 = name3;
  r.mode = mode;
  r.kind = kind;
  r.raceKey = key;
  r.mmdd = md;
  r.folder = folder;
  r.anchor = owner;
  // The true that follows says that the dialog was called, not that a file was found.
  Dialogs().ShowExternalFiles(r);
  return true;
}

namespace {

// Shapes a date into the template's arguments: "240501" gives the race key "00240000" and the
// month-day "0501". The text must already be trimmed and checked, as the substr calls rely on its
// length.
std::string DiaryFolder(std::string_view date6) {
  return GetExternalFolder(kExternalDiary, std::string("00").append(date6.substr(0, 2)) + "0000",
                           date6.substr(2, 4));
}

}  // namespace

void OpenDiary(std::string_view date6, void* owner) {
  if (!IsDate6(date6)) return;
  const std::string d(TrimView(date6));
  const std::string folder = DiaryFolder(d);
  const std::string name = "DI" + d;
  // A file beginning with either "DI240501" or plain "240501" counts as the day's diary; a new one
  // gets the "DI" form.
  if (FindExternalFiles(folder, {name, d}).empty()) {
    const Answer a = Shared().messenger().Ask(
        std::string(" ") + Date6ToJpText(d) + SJ(u8" の日記(本日メモ)ファイルがありません.") + "\r\n" +
            SJ(u8" 新しく作成しますか？ "),
        Buttons::kYesNo, Answer::kYes);
    if (a != Answer::kYes) return;
    // The diary folder is the user's setting: a missing one is not made
    // here, the file is reported as not created.
    const std::string file = ExternalNamedFile(folder, name);
    if (!WriteWholeFile(Shared().files(), SjisToPath(file), "").ok()) {
      Shared().messenger().Show(SJ(u8"日記ファイル[") + file + SJ(u8"]を作成できませんでした"),
                                MessageKind::kError);
      return;
    }
  }
  // The month-day and race key are built as in DiaryFolder, so ShowExternalFile arrives at the
  // folder just searched.
  ShowExternalFile(name, d, "", kExternalDiary, owner, 3, d.substr(2, 4),
                   std::string("00") + d.substr(0, 2) + "0000");
}

std::string DiaryFile(std::string_view date6) {
  if (!IsDate6(date6)) return {};
  const std::string d(TrimView(date6));
  // DiaryFolder ends in a backslash, so the name can follow directly. The path is given whether or
  // not the file exists.
  return DiaryFolder(d) + "DI" + d + ".TXT";
}

// Narrower than the search in OpenDiary: it wants exactly "DI" + date + ".TXT", so a day with only
// "240501.TXT" gives false here though OpenDiary would list that file.
bool DiaryExists(std::string_view date6) {
  if (!IsDate6(date6)) return false;
  const std::string d(TrimView(date6));
  return HasFileAttr(DiaryFolder(d) + "DI" + d + ".TXT", kFileAttrArchive);
}

// The code leads the race key and zeros fill the rest: "05" gives "05000000" and the second name
// "PLACE_05".
void OpenPlaceMemo(std::string_view placeCode, void* owner) {
  const std::string code(placeCode);
  ShowExternalFile(std::string(TrimBlanks(PlaceCodeName(code))), "PLACE_" + code, "",
                   kExternalPlace, owner, 3, "", code + "000000");
}

}  // namespace zelq
