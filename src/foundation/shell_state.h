#pragma once
// The plain state of the application shell that the shared state carries:
// its folders, today's date, the main-form flags and the change notices.
// SharedState (shared_state.h) inherits these structs so that every reader
// writes Shared().VelmorDir, Vlm().CurYear, Store().StopRequested with the
// names the shared routines use.
//
// Folders are code page 932 texts of absolute paths with "/" as separator and
// a trailing "/" (empty when not set). On Linux the program folder is the
// user's configuration folder.

#include <cstdint>
#include <string>

namespace zelq {

struct ShellFolders {
  // The program folder: home of "ZELQ.INI", the ".LST" lists and "StartUp.log".
  std::string ProgramDir;

  // The data folder taken when the settings name none.
  std::string DefaultDataDir;

  // [VELMOR_ENV]
  std::string VelmorDir;   // the data folder
  std::string EntdDir;     // real-time entry folder, default data folder + "RDATA/"
  std::string PmemDir;     // bet memo folder, default data folder + "MY_DATA/"
  std::string TextOutDir;  // text output folder, default data folder + "TXT/"
  std::string TextInDir;   // text input folder, default data folder + "TXT/"
  std::string ExDataDir;   // outside data folder, default data folder + "EX_DATA/"
  std::string PatBetDir;
  std::string PatBetDayFName = "%Y1%M1%D1.BET";
  std::string PatBetRaceFName = "%Y1%M1%D1%P2%R1R.BET";
  std::string CheckUmaFile, CheckKettoFile, CheckOwnerFile, CheckBreederFile;
  std::string STXFile = "STX.DAT";
  std::string STXDate;  // "yymmdd" of the standard-time file, empty until one came
  std::string STXServer;  // where "基準タイムファイルのダウンロード" fetches from; empty: none set

  // Data sub-folders: the data folder + "KCOM_DATA/" ... "MY_DATA/"; set with
  // the data folder, never stored in the settings file.
  std::string KcomDataDir, UmDataDir, SeDataDir, DeDataDir, HyDataDir, EsDataDir;
  std::string KtDataDir, BrDataDir, OwDataDir, CkDataDir, RtDataDir, MyDataDir;

  // [ODDS_FILE] folders
  std::string JikeiretsuOutputDir, CsvOutputDir, CsvOutputDir2, MjhOutputDir;
  std::string PatV50OutputDir, MJHOddsDir, PatWinDir, PatWin95Dir, PatV50Dir, PatV60Dir;
  std::string FhwarsLogDir2, FhraceLogDir, FkeibadoLogDir;

  // [HOLDER] external-file folders
  std::string ExKishu, ExChokyo, ExUma, ExKettoF, ExKettoM, ExKettoMF, ExSeisan;
  std::string ExUmanushi, ExDiary, ExCourse, ExRace, ExPlace, ExSanku, PatBet;
  std::string MYData, KComData, EntdSaveDir;

  // [ENTD] JvDataDir: the folder the local JV-Link serves, default data
  // folder + "JV_DATA/".
  std::string JvDataDir;

  // Personal data folder: [HOLDER] MYData, else the data folder + "MY_DATA/";
  // outside-comment folder: [HOLDER] KComData, else data folder + "KCOM_DATA/".
  std::string PersonalDataFolder, KolDataFolder;

  // Jockey and trainer check-flag files: program folder + "CHECK_KI.LST" / "CHECK_CH.LST".
  std::string CheckKiFile, CheckChFile;
};

struct ShellToday {
  int CurYear = 0;           // 16-bit in the stored formats
  int TodayMonth = 0;
  int TodayDay = 0;
  std::string TodayDate6;    // "yymmdd"
  std::string Today;         // "yyyymmdd"
  int TodayNum = 0;          // today's serial day number (DateNumYymmdd)
};

// [ENTD] WindowFlag character of the racing-viewer switch.
inline constexpr int kRacingViewerFlag = 9;

struct ShellFlags {
  bool DeveloperMode = false;
  bool NoOnlineBetting = false;     // "-nopat" on the command line
  bool Closing = false;             // the main window is closing
  bool StopRequested = false;       // set only by the stop button; jobs poll it
  bool JvLinkRecognised = false;
  bool FreeStandingWindow = false;  // a browser window is active: no grid hints
  bool MenuPanelVisible = true;     // kept by the main window
  bool HistoryPanelVisible = false; // the window-history tree panel
  // "JV-Link レーシングビュアー機能を使う": race videos may be played and
  // checked through JV-Link. Follows [ENTD] WindowFlag character 9
  // (kRacingViewerFlag) when the settings are read and on the settings'
  // OK; always off with "-nopat".
  bool RaceVideoEnabled = false;
  int HelpMode = 1;                 // 1 online help, 2 built-in help file

  // Data registration: diagnostics of the record writers, the name-changed
  // flag and the forced update of the horse race-history index.
  std::string RegErrorText;
  bool NameChanged = false;
  bool ForceUmaRaceIndexUpdate = false;
  bool CalendarChanged = false;

  int KCSelResult = 0;              // 1-based pick of the jockey/trainer list, 0 none
  std::string LastDenFileKey;       // 6 characters, start key of SelectDenFile
  int SelSeiYear = 0;               // year last shown in the meeting selection
  int SettingsPage = 0;             // remembered page of the settings dialog

  // Odds timing: JikeiCondNo picks OddsFile.JikeiCond[0..4].
  int JikeiCondNo = 0;
  int JikeiStartMinutes = 0;        // race start, minutes since midnight
  int JikeiPickedIndex = 0;

  bool FindMatchCase = false;
  bool FindRegex = false;

  int BrowserWindowCount = 0;
  int ScreenPpi = 96;
  int SearchAgeMin = 2, SearchAgeMax = 11;  // default age range of searches

  // An unknown class code was reported ("不正クラスコード"); later ones are not.
  bool ClassCodeReported = false;
};

// What changed, recorded before the refresh code is broadcast.
struct ChangeNotices {
  std::string ChangedMarkKey;      // before 0x201: 8-character race key, empty = any
  int ChangedMarkKind = 0;         // 1..8 horse-mark set, 51..53 race mark 1..3
  std::string ChangedCommentKey;   // before 0x206: race key (+ horse number)
  std::string ChangedBetKey;       // before 0x207: race key, day or "%4.4d" code
  std::string ChangedTimeRaceKey;  // before 0x209 and 0x20A: short race key, empty = all
  std::string LastEditedFile;      // before 0x20E: file saved or deleted by an editor
};

}  // namespace zelq
