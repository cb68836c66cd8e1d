#pragma once
// The settings of "ZELQ.INI" that the application state holds, one struct per
// section of the file, with the names of its keys. Every member starts at its
// default, so a state that never read a settings file reads the defaults.
// Folder settings are members of ShellFolders (every path builder reads them).
// Texts are code page 932.

#include <array>
#include <string>

#include "foundation/flag_string.h"

namespace zelq {

// Defaults of the long switch texts (characters counted from 1).
inline constexpr const char* kMainWindowFlagDefault =
    "11001100000014111002121111111021100000010111120121001101100011000100000000060100003012"
    "345012000000000110100001102613000000";
inline constexpr const char* kMainWindowFlag2Default =
    "1201110011000000120000000000001000010000000000000000000011";
inline constexpr const char* kDenmaMainFlagDefault =
    "0111000011100010001000001000001100101000010000111010000001010100101";
inline constexpr const char* kDenmaMenuFlagDefault = "11002011201100000000";
inline constexpr const char* kEntdFlagDefault = "301100001110000000";
inline constexpr const char* kUmaDataFlagDefault = "100100000111100100000000000001360810000000010";
inline constexpr const char* kAdenFlagDefault = "01110000001011000010000110000000000000";
inline constexpr const char* kEnvFlagDefault = "1100000000000011111";
inline constexpr const char* kDrnkFlagDefault = "04011000000000";
inline constexpr const char* kKettoHyoFlagsDefault = "00100100010010000";
inline constexpr const char* kKettoDataFlagDefault = "00";
inline constexpr const char* kOddsFileFlagDefault = "000000101101000011000";
inline constexpr const char* kHtmlHeaderDefault =
    "<HTML><HEAD>\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=shift_jis\">\r\n"
    "<TITLE>%%TITLE%%</TITLE></HEAD>\r\n"
    "<BODY BGCOLOR=\"white\">";
inline constexpr const char* kHtmlFooterDefault = "</BODY></HTML>";
inline constexpr const char* kHtmlTableDefault =
    "BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"2\"\r\n"
    "BORDERCOLOR=\"white\" BGCOLOR=\"#E8E8C8\"";
inline constexpr std::array<const char*, 5> kJikeiCondDefaults = {
    "",  // number 0: the temporary condition of the odds screen, never stored
    "0300000100010010090001000012300", "0400000100010010090001000012300",
    "0502000100010010090000500012300", "0000000100010010090001000012300"};
// The fixed colours of jockey and trainer marks 1 to 12 ($BBGGRR); index 0 unused.
inline constexpr std::array<int, 13> kKCCheckColorDefaults = {
    0,        0xFFFF00, 0x00FF00, 0x00FFFF, 0xF0CAA6, 0xFFC0FF, 0x80C0FF,
    0xA4A4A4, 0x00C8C8, 0xFF80B8, 0xFFA080, 0x88C828, 0x9090C8};
inline constexpr int kUserMarkColorBDefault = 0xFFFF00;
inline constexpr int kUserMarkColorFDefault = 0;
inline constexpr int kUserMarkColorCount = 20;  // user cell colours 16 to 35

// Code page 932 defaults (converted once).
const std::string& RaceMarksDefault();       // 16 marks of 4 bytes
const std::string& CheckTypesDefault();      // 36 marks of 2 bytes
const std::string& CommentSeparatorDefault();  // "▼"
const std::string& UmaMarksDefault();   // 11 horse marks of 2 bytes
const std::string& UmaMarks3Default();  // 11 letters of 2 bytes

// [MAIN_WINDOW]
struct MainWindowSettings {
  FlagString WindowFlag{kMainWindowFlagDefault};
  FlagString WindowFlag2{kMainWindowFlag2Default};
  int BackColor = 0xDDFFFF;   // grid background
  int BackColor2 = 0xEFEFEF;  // alternate rows
  int BackColor3 = 0x603030;  // main window background
  int CellSize = 0;           // pixels added to every computed column width
  int KCMihoFColor = 0;
  int KCRittoFColor = 0xFF0000;
  int KCOtherFColor = 0x3300FF;
  int KCUnknownFColor = 0x008000;
  std::array<int, 13> KCCheckColor = kKCCheckColorDefaults;  // [1..12]
  std::array<int, kUserMarkColorCount> UserMarkColorB = Filled(kUserMarkColorBDefault);
  std::array<int, kUserMarkColorCount> UserMarkColorF = Filled(kUserMarkColorFDefault);
  std::array<std::string, 9> UMarkTitle = {"", "", "M2", "M3", "M4",
                                           "M5", "M6", "M7", "M8"};  // [2..8]
  std::string CommentSeparator = CommentSeparatorDefault();
  int BrowsLeft = -99, BrowsTop = -99, BrowsWidth = -99, BrowsHeight = -99;
  int DCSVLeft = -99, DCSVTop = -99, DCSVWidth = -99, DCSVHeight = -99;
  // The main window's own place at the last exit, and whether it was maximised.
  int MainLeft = -99, MainTop = -99, MainWidth = -99, MainHeight = -99;
  int MainMaximized = 0;
  std::string SelRaceSaveFlags;
  // The user's pedigree corrections ("VL_HCDF.LST", "VL_HCDM.LST") apply: 1 on, 0 off.
  int KettoCorrect = 1;
  // The PCI class range of the tallies (pci_range.h).
  int PciRangeLow = 36, PciRangeStep = 8;

  static std::array<int, kUserMarkColorCount> Filled(int v) {
    std::array<int, kUserMarkColorCount> a{};
    a.fill(v);
    return a;
  }
};

// [TEXT_OUT]
struct TextOutSettings {
  FlagString EnvFlag{kEnvFlagDefault};
  std::string HtmlHeader = kHtmlHeaderDefault;  // with CR LF line breaks
  std::string HtmlFooter = kHtmlFooterDefault;
  std::string HtmlTable = kHtmlTableDefault;
};

// [MARK]
struct MarkSettings {
  std::string UmaMarks = UmaMarksDefault();  // horse-mark palettes, 2 bytes a mark
  std::string UmaMarks2 = "010203040506070809101112131415161718";
  std::string UmaMarks3 = UmaMarks3Default();
  std::string RaceMarks = RaceMarksDefault();
  std::string RaceMarkColors = "0000000000000000";
  std::string RaceMarkTemp = "00    ";
  std::string CheckTypes = CheckTypesDefault();
  std::string CheckTypeColors = std::string(36, '0');
};

// [ODDS_FILE] (the folders are in ShellFolders)
struct OddsFileSettings {
  FlagString OddsFileFlag{kOddsFileFlagDefault};
  // [0] the temporary condition, [1..4] the keys JikeiCond1 to JikeiCond4.
  std::array<std::string, 5> JikeiCond = {kJikeiCondDefaults[0], kJikeiCondDefaults[1],
                                          kJikeiCondDefaults[2], kJikeiCondDefaults[3],
                                          kJikeiCondDefaults[4]};
  // OutCondCont: the conditions a chosen-snapshot output applies, as the
  // decimal digits of their numbers in order (1, 12, 123, 1234, 24, ...).
  int OutCondCont = 1;
  // OutRaceData: 1 puts a race data line before each popularity table.
  int OutRaceData = 0;
};

// [JV_LINK]
struct JvLinkSettings {
  std::string ChokyoMvFromDate = "070915";
  std::string FromDate;
};

// [DENMA_MAIN], [DENMA_MENU], [DERK], [ADEN], [ENTD], [SEISEKI], [UMA_DATA]: the keys
// that the shared routines read; each screen adds its own when it is built.
struct DenmaMainSettings {
  FlagString WindowFlag{kDenmaMainFlagDefault};
  std::string RaceFieldFlag;
  // The external-index definitions of the card's index slots 1 to 4
  // ("IndexNo", "IndexNo1" to "IndexNo3"); 0 or below the mining prediction.
  std::array<int, 4> IndexNo{1, 1, 1, 1};
};
struct DenmaMenuSettings {
  FlagString WindowFlag{kDenmaMenuFlagDefault};
  std::string HideFlag, HideFlag2;  // completed by the race-day menu
  int SortType = 0, SortType2 = 0, SortType3 = 0;
  int WindowLeft = 0, WindowTop = 0, WindowHeight = 0, WindowWidth = 0;
  int PageNo = 0, VSepPos = 460;
};
struct DerkSettings {
  std::string RaceFieldFlag;
};
// [EDITOR]: the simple editor's kept place (0 until one was kept).
struct EditorSettings {
  int WindowLeft = 0, WindowTop = 0, WindowWidth = 0, WindowHeight = 0;
};
// [ADEN]: the card analysis window's switches; the race card's analysis CSV
// reads character 9 (long race ids).
struct AdenSettings {
  FlagString WindowFlag{kAdenFlagDefault};
};
struct EntdSettings {
  FlagString WindowFlag{kEntdFlagDefault};
  // The version the local JV-Link reports; "0460" passes every version gate.
  std::string JvLinkVersion = "0460";
};
// [DRNK] WindowFlag: the meeting analysis's switches (character 9 its fast
// mode, 10 and 13 the meeting selection dialog's); DispFieldFlag1 to 4 the
// item layouts of its tabs "★１" to "★４".
struct DrnkSettings {
  FlagString WindowFlag{kDrnkFlagDefault};
  std::array<std::string, 4> DispFieldFlag;
};
// [KETTO_HYO] Flags: the pedigree tables' switches (character 9 opens the
// extended table); WindowLeft to WindowHeight the kept bounds of the
// five-generation table.
struct KettoHyoSettings {
  FlagString Flags{kKettoHyoFlagsDefault};
  int WindowLeft = 0, WindowTop = 0, WindowWidth = 0, WindowHeight = 0;
  // The nine-generation table's kept bounds.
  int WindowLeftX = 0, WindowTopX = 0, WindowWidthX = 0, WindowHeightX = 0;
};
// [KETTO_DATA] WindowFlag: the pedigree search's stripes (character 1) and
// enlargement (character 2), shared by all its windows.
struct KettoDataSettings {
  FlagString WindowFlag{kKettoDataFlagDefault};
};
struct SeisekiSettings {
  std::string RaceFieldFlag, RaceFieldFlag2, SeiOutSeFieldFlag;
  int FukaWindowTop = -1, FukaWindowLeft = -1;
};
struct UmaDataSettings {
  std::string UmaFieldFlag;
  int HtmlOutRaceLimit = 5;  // races of a horse's outputs; 0 all, at most 999
  // Character 14: the past runs' external indexes A to D are shown (also on
  // the race card); "IndexNo", "IndexNo1" to "IndexNo3" their definitions,
  // 0 or below the mining prediction.
  FlagString WindowFlag{kUmaDataFlagDefault};
  std::array<int, 4> IndexNo{1, 1, 1, 1};
  // "TabTitle1" to "TabTitle6": the titles of the horse data window's user
  // tabs; empty means the default caption.
  std::array<std::string, 6> TabTitle;
  // "DispFieldFlag1" to "DispFieldFlag6": the item layouts of those user
  // tabs; empty means the tab's default layout.
  std::array<std::string, 6> DispFieldFlag;
  // The horse data window's place when it last closed (0: none).
  int WindowLeft = 0, WindowTop = 0, WindowWidth = 0, WindowHeight = 0;
};

}  // namespace zelq
