#include "settings/setenv_folders.h"

#include "app/tvlm.h"
#include "foundation/folder_path.h"
#include "foundation/text_trim.h"
#include "settings/setenv_check_files.h"
#include "settings/setenv_model.h"

namespace zelq {
namespace {

// A folder as it is stored: trimmed, with the final "/" that the code
// appending names to it expects (the settings file's loader adds it too).
std::string StoredFolder(std::string_view typed) { return AddBackslash(TrimView(typed)); }

// Stored only when the trimmed text differs from what is stored.
void StoreIfChanged(std::string& stored, std::string_view typed) {
  const std::string_view t = TrimView(typed);
  if (t != stored) stored = AddBackslash(t);
}

// A folder that was the old data folder's default follows the new one; the
// settings key behind it, when one names it, follows too.
void FollowDefault(std::string& folder, std::string& key, const std::string& was, const std::string& now) {
  if (folder != was) return;
  folder = now;
  if (!key.empty()) key = now;
}

void ApplyDataFolder(SetEnvModel& m) {
  TVLM& v = m.vlm();
  const std::string_view typed = TrimView(m.work().Folders.VelmorDir);
  // An empty box is no folder: the data folder stays.
  if (typed.empty()) return;
  const std::string now = AddBackslash(typed);
  const std::string old = v.VelmorDir;
  if (now == old) return;
  // The store's open files and pending calendar belong to the old folder.
  v.CloseStoreFiles();
  v.SetDataFolder(now);
  v.PmemDir = now + "MY_DATA/";
  FollowDefault(v.PersonalDataFolder, v.MYData, old + "MY_DATA/", now + "MY_DATA/");
  FollowDefault(v.KolDataFolder, v.KComData, old + "KCOM_DATA/", now + "KCOM_DATA/");
  // A new standard-time file is read after the dialog; read it only once.
  const bool stxFileChanges = TrimView(m.work().Folders.STXFile) != v.STXFile;
  m.ReloadDataFolderTables(!stxFileChanges);
}

void ApplyFolders(SetEnvModel& m) {
  TVLM& v = m.vlm();
  const ShellFolders& w = m.work().Folders;
  StoreIfChanged(v.EntdDir, w.EntdDir);
  // Compared after the data folder's step: a box still showing the old
  // folder sets it back.
  StoreIfChanged(v.PmemDir, w.PmemDir);
  v.TextInDir = StoredFolder(w.TextInDir);
  v.TextOutDir = StoredFolder(w.TextOutDir);
  v.ExDataDir = StoredFolder(w.ExDataDir);
  v.PatBetDir = StoredFolder(w.PatBetDir);
  // The templates as typed, blanks and all.
  v.PatBetRaceFName = w.PatBetRaceFName;
  v.PatBetDayFName = w.PatBetDayFName;
}

void ApplyOddsFolders(SetEnvModel& m) {
  for (const OddsSource& s : OddsSources()) {
    if (s.folder) m.vlm().*s.value = StoredFolder(m.work().Folders.*s.value);
  }
}

void ApplyOddsFiles(SetEnvModel& m) {
  TVLM& v = m.vlm();
  for (const OddsSource& s : OddsSources()) {
    if (!s.folder) v.*s.value = m.work().Folders.*s.value;
    v.OddsFile.OddsFileFlag.Set(s.flagChar, m.work().OddsFile.OddsFileFlag.At(s.flagChar));
  }
}

void ApplyStxFile(SetEnvModel& m) {
  TVLM& v = m.vlm();
  const std::string_view typed = TrimView(m.work().Folders.STXFile);
  if (typed == v.STXFile) return;
  // Only the name: the file is looked up in the data folder. An empty box
  // names the default file rather than the folder itself.
  const std::string name = NamePart(typed);
  v.STXFile = name.empty() ? ShellFolders{}.STXFile : name;
  m.changes().ChangedStxFile = true;
}

class FolderPagesCore final : public SetEnvPageCore {
 public:
  void Apply(int step, SetEnvModel& m) override {
    switch (step) {
      case setenv_step::kDataFolder:
        ApplyDataFolder(m);
        break;
      case setenv_step::kFolders:
        ApplyFolders(m);
        break;
      case setenv_step::kOddsFolders:
        ApplyOddsFolders(m);
        break;
      case setenv_step::kOddsFiles:
        ApplyOddsFiles(m);
        break;
      case setenv_step::kIndexAndMarks:
        m.vlm().MainWindow.WindowFlag.Set(kRelativeFoldersFlagChar,
                                          m.work().MainWindow.WindowFlag.At(kRelativeFoldersFlagChar));
        break;
      case setenv_step::kFiles:
        ApplyStxFile(m);
        ApplyCheckListFiles(m);
        break;
      default:
        break;
    }
  }
};

}  // namespace

DataFolderFollowers SuggestDataFolderFollowers(const ShellFolders& stored, std::string_view typed) {
  DataFolderFollowers r;
  if (typed.empty()) return r;
  const std::string t = AddBackslash(typed);
  const std::string& old = stored.VelmorDir;
  if (stored.PersonalDataFolder == old + "MY_DATA/") r.pmem = t + "MY_DATA/";
  if (stored.TextInDir == old + "TXT/") r.textIn = t + "TXT/";
  if (stored.TextOutDir == old + "TXT/") r.textOut = t + "TXT/";
  if (stored.ExDataDir == old + "EX_DATA/") r.exData = t + "EX_DATA/";
  return r;
}

const std::array<OddsSource, kOddsSourceCount>& OddsSources() {
  static const std::array<OddsSource, kOddsSourceCount> sources = {{
      {"edPatV60", "ckbPatV60", "PAT V60 でのｵｯｽﾞの取込み機能を使用する(&V)", "PAT V60がインストールされている",
       "btnCnfPatV60", true, 16, &ShellFolders::PatV60Dir},
      {"edPatV50", "ckbPatV50", "PAT V50 でのｵｯｽﾞの取込み機能を使用する(&V)", "PAT V50がインストールされている",
       "btnCnfPatV50", true, 15, &ShellFolders::PatV50Dir},
      {"edPatWin95", "ckbPatWin95", "PAT for Win98/Win95 でのｵｯｽﾞの取込み機能を使用する(&W)",
       "Pat for Win95がインストールされている", "btnCnfPatWin95", true, 4, &ShellFolders::PatWin95Dir},
      {"edPatWin", "ckbPatWin", "PAT for WIN でのｵｯｽﾞの取込み機能を使用する(&P)",
       "Pat for Winがインストールされている", "btnCnfPatWin", true, 3, &ShellFolders::PatWinDir},
      {"edMjhOdds", "ckbMjhOdds", "MJHodds(文字放送)形式のデータを使用する(&C)", "MJHOddsのログファイル出力用の",
       "btnCnfMjhOdds", true, 1, &ShellFolders::MJHOddsDir},
      {"edFhwarsLog2", "ckbFhwarsLog2", "ニフティ FHWARSの17番会議室オッズを使用する(&W)",
       "FHWARS17番会議室オッズのログファイルの選択", "btnCnfFhwarsLog2", false, 8, &ShellFolders::FhwarsLogDir2},
      {"edFhraceLog", "ckbFhraceLog", "ニフティ FHRACEの掲示板のオッズを使用する(&R)",
       "FHRACE掲示板オッズのログファイルの選択", "btnCnfFhraceLog", false, 6, &ShellFolders::FhraceLogDir},
      {"edFkeibadoLog", "ckbFkeibadoLog", "ニフティ FKEIBADの予想オッズを使用する(&K)",
       "FKEIBADO会議室オッズのログファイルの選択", "btnCnfFKeibadoLog", false, 11, &ShellFolders::FkeibadoLogDir},
  }};
  return sources;
}

std::unique_ptr<SetEnvPageCore> MakeFolderPagesCore() { return std::make_unique<FolderPagesCore>(); }

}  // namespace zelq
