// The settings keys of the application shell and of the shared routines,
// with the rules that tie several keys together.

#include <cstdio>

#include "app/help_search.h"
#include "app/ini_file.h"
#include "app/settings_registry.h"
#include "foundation/code_chars.h"
#include "foundation/help_links.h"

namespace zelq {
namespace {

constexpr auto K = SettingKind::kText;  // short names for the tables below
using SK = SettingKind;

// Pads with a zero, so 5 becomes "05" and the result fills a two-character slot. The precision
// sets a minimum only: 100 would come out as three characters, so callers must stay within 0..99.
std::string TwoDigits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%2.2d", n);
  return buf;
}

// Reads the two characters that start at position `n`; the load hook's calls at 19 and 21
// therefore use 19-20 and 21-22.
int AgeCode(const FlagString& f, int n) { return Code2ToInt(f.Slice(n, 2)); }

// Layoff weeks: short (111-112) and long (113-114) outside 5..99 take 10
// and 26; a long one below the short one changes places with it.
void NormaliseLayoffWeeks(FlagString& f) {
  int s = f.Number(111, 2), l = f.Number(113, 2);
  // Both numbers are brought into 5..99 before they are compared, so the swap works on the
  // replaced values. A stored 60 and 0 become 60 and 26, then 26 and 60.
  if (s < 5 || s > 99) s = 10;
  if (l < 5 || l > 99) l = 26;
  if (l < s) std::swap(s, l);
  // The result goes back into the flag string itself, so later readers of these characters and the
  // next save see the corrected pair.
  f.SetSlice(111, TwoDigits(s));
  f.SetSlice(113, TwoDigits(l));
}

// Binds each folder or file key to its ShellFolders member, with the default as the last argument.
// Section and key names are the settings file's format: after a rename, the value in an existing
// file would no longer be found and the default would apply.
void RegisterFolders(SettingsRegistry& r) {
  const char* env = "VELMOR_ENV";
  // The one entry here of kind kDataFolder. It is the member from which ShellPart::SetDataFolder
  // builds the data sub-folders, so a new ordinary folder should take kFolder instead.
  r.AddFolder(env, "VelmorDir", SK::kDataFolder, &ShellFolders::VelmorDir, "");
  r.AddFolder(env, "EntdDir", SK::kFolder, &ShellFolders::EntdDir, "%FD/RDATA/");
  r.AddFolder(env, "PmemDir", SK::kFolder, &ShellFolders::PmemDir, "%FD/MY_DATA/");
  r.AddFolder(env, "TextInDir", SK::kFolder, &ShellFolders::TextInDir, "%FD/TXT/");
  r.AddFolder(env, "TextOutDir", SK::kFolder, &ShellFolders::TextOutDir, "%FD/TXT/");
  r.AddFolder(env, "ExDataDir", SK::kFolder, &ShellFolders::ExDataDir, "%FD/EX_DATA/");
  r.AddFolder(env, "PatBetDir", SK::kFolder, &ShellFolders::PatBetDir, "");
  r.AddText(env, "PatBetDayFName", &ShellFolders::PatBetDayFName);
  r.AddText(env, "PatBetRaceFName", &ShellFolders::PatBetRaceFName);
  // The four list entries name files, not folders, hence kFile.
  r.AddFolder(env, "CheckUmaFile", SK::kFile, &ShellFolders::CheckUmaFile, "%FP/CHECKUMA.LST");
  r.AddFolder(env, "CheckKettoFile", SK::kFile, &ShellFolders::CheckKettoFile,
              "%FP/CheckKetto.LST");
  r.AddFolder(env, "CheckOwnerFile", SK::kFile, &ShellFolders::CheckOwnerFile,
              "%FP/CheckOwner.LST");
  r.AddFolder(env, "CheckBreederFile", SK::kFile, &ShellFolders::CheckBreederFile,
              "%FP/CheckBreeder.LST");
  r.AddText(env, "STXFile", &ShellFolders::STXFile);
  r.AddText(env, "STXDate", &ShellFolders::STXDate);
  r.AddText(env, "STXServer", &ShellFolders::STXServer);

  using M = std::string ShellFolders::*;
  // The table works because its members are all std::string fields of ShellFolders, so one pointer
  // type covers them. A further folder needs just a row here; the loop below gives it the section
  // and an empty default.
  const std::pair<const char*, M> odds[] = {
      {"JikeiretsuOutputDir", &ShellFolders::JikeiretsuOutputDir},
      {"CsvOutputDir", &ShellFolders::CsvOutputDir},
      {"CsvOutputDir2", &ShellFolders::CsvOutputDir2},
      {"MjhOutputDir", &ShellFolders::MjhOutputDir},
      {"PatV50OutputDir", &ShellFolders::PatV50OutputDir},
      {"MJHOddsDir", &ShellFolders::MJHOddsDir},
      {"PatWinDir", &ShellFolders::PatWinDir},
      {"PatWin95Dir", &ShellFolders::PatWin95Dir},
      {"PatV50Dir", &ShellFolders::PatV50Dir},
      {"PatV60Dir", &ShellFolders::PatV60Dir},
      {"FhwarsLogDir2", &ShellFolders::FhwarsLogDir2},
      {"FhraceLogDir", &ShellFolders::FhraceLogDir},
      {"FkeibadoLogDir", &ShellFolders::FkeibadoLogDir},
  };
  for (const auto& [key, m] : odds) r.AddFolder("ODDS_FILE", key, SK::kFolder, m, "");

  const std::pair<const char*, M> holder[] = {
      {"ExKishu", &ShellFolders::ExKishu},
      {"ExChokyo", &ShellFolders::ExChokyo},
      {"ExUma", &ShellFolders::ExUma},
      {"ExKettoF", &ShellFolders::ExKettoF},
      {"ExKettoM", &ShellFolders::ExKettoM},
      {"ExKettoMF", &ShellFolders::ExKettoMF},
      {"ExSeisan", &ShellFolders::ExSeisan},
      {"ExUmanushi", &ShellFolders::ExUmanushi},
      {"ExDiary", &ShellFolders::ExDiary},
      {"ExCourse", &ShellFolders::ExCourse},
      {"ExRace", &ShellFolders::ExRace},
      {"ExPlace", &ShellFolders::ExPlace},
      {"ExSanku", &ShellFolders::ExSanku},
      {"PatBet", &ShellFolders::PatBet},
      {"MYData", &ShellFolders::MYData},
      {"KComData", &ShellFolders::KComData},
      {"EntdSaveDir", &ShellFolders::EntdSaveDir},
  };
  // The empty default carries meaning for MYData and KComData: the load hook takes an empty value
  // as a sign to use the data folder's own sub-folder. A default text here would switch that
  // fallback off.
  for (const auto& [key, m] : holder) r.AddFolder("HOLDER", key, SK::kFolder, m, "");
}

void RegisterMainWindow(SettingsRegistry& r) {
  const char* s = "MAIN_WINDOW";
  // Each key is reached in two steps, first the settings struct within the shared state, then the
  // field within that struct. No state object is needed while the keys are registered.
  const auto mw = &SharedState::MainWindow;
  using W = MainWindowSettings;
  r.Add(s, "WindowFlag", SK::kFlags, mw, &W::WindowFlag);
  r.Add(s, "WindowFlag2", SK::kFlags, mw, &W::WindowFlag2);
  r.Add(s, "BackColor", SK::kColour, mw, &W::BackColor);
  r.Add(s, "BackColor2", SK::kColour, mw, &W::BackColor2);
  r.Add(s, "BackColor3", SK::kColour, mw, &W::BackColor3);
  r.Add(s, "CellSize", SK::kInteger, mw, &W::CellSize);
  // The page "表示" > "環境設定" showed last, where it opens again.
  SettingKey page{s, "SetEnvPage", SK::kInteger, {}, 0, {}, {}};
  // SettingsPage is reached from the state directly and not through MainWindowSettings, so the
  // pair of member pointers cannot name it. The accessor returns a reference, which lets one
  // function serve both reading and writing.
  page.number = [](TVLM& v) -> int& { return v.SettingsPage; };
  r.Add(std::move(page));
  r.Add(s, "KCMihoFColor", SK::kInteger, mw, &W::KCMihoFColor);
  r.Add(s, "KCRittoFColor", SK::kInteger, mw, &W::KCRittoFColor);
  r.Add(s, "KCOtherFColor", SK::kInteger, mw, &W::KCOtherFColor);
  r.Add(s, "KCUnknownFColor", SK::kInteger, mw, &W::KCUnknownFColor);
  // Shared by the loops below. The longest name, such as "UserMarkColorB00", needs 17 bytes with
  // its terminator.
  char key[32];
  // The key number is also the array index: "KCCheckColor01" is element 1. The array therefore
  // needs an element 12, and element 0 is not registered.
  for (size_t i = 1; i <= 12; ++i) {
    std::snprintf(key, sizeof key, "KCCheckColor%2.2zu", i);
    r.AddAt(s, key, SK::kInteger, mw, &W::KCCheckColor, i);
  }
  // Unlike the loop above this one counts from 0, so the first keys end in "00". Both arrays must
  // hold kUserMarkColorCount elements, as each pass registers one of each under the same number.
  for (size_t i = 0; i < kUserMarkColorCount; ++i) {
    std::snprintf(key, sizeof key, "UserMarkColorB%2.2zu", i);
    r.AddAt(s, key, SK::kInteger, mw, &W::UserMarkColorB, i);
    std::snprintf(key, sizeof key, "UserMarkColorF%2.2zu", i);
    r.AddAt(s, key, SK::kInteger, mw, &W::UserMarkColorF, i);
  }
  // Registers "UMark2Title" to "UMark8Title", again with the number as the index; elements 0 and 1
  // get no key here.
  for (size_t i = 2; i <= 8; ++i) {
    std::snprintf(key, sizeof key, "UMark%zuTitle", i);
    r.AddAt(s, key, K, mw, &W::UMarkTitle, i);
  }
  r.Add(s, "CommentSeparator", K, mw, &W::CommentSeparator);
  r.Add(s, "PciRangeLow", SK::kInteger, mw, &W::PciRangeLow);
  r.Add(s, "PciRangeStep", SK::kInteger, mw, &W::PciRangeStep);
  r.Add(s, "BrowsLeft", SK::kInteger, mw, &W::BrowsLeft);
  r.Add(s, "BrowsTop", SK::kInteger, mw, &W::BrowsTop);
  r.Add(s, "BrowsWidth", SK::kInteger, mw, &W::BrowsWidth);
  r.Add(s, "BrowsHeight", SK::kInteger, mw, &W::BrowsHeight);
  r.Add(s, "DCSVLeft", SK::kInteger, mw, &W::DCSVLeft);
  r.Add(s, "DCSVTop", SK::kInteger, mw, &W::DCSVTop);
  r.Add(s, "DCSVWidth", SK::kInteger, mw, &W::DCSVWidth);
  r.Add(s, "DCSVHeight", SK::kInteger, mw, &W::DCSVHeight);
  r.Add(s, "MainLeft", SK::kInteger, mw, &W::MainLeft);
  r.Add(s, "MainTop", SK::kInteger, mw, &W::MainTop);
  r.Add(s, "MainWidth", SK::kInteger, mw, &W::MainWidth);
  r.Add(s, "MainHeight", SK::kInteger, mw, &W::MainHeight);
  r.Add(s, "MainMaximized", SK::kInteger, mw, &W::MainMaximized);
  r.Add(s, "SelRaceSaveFlags", K, mw, &W::SelRaceSaveFlags);
  r.Add(s, "KettoCorrect", SK::kInteger, mw, &W::KettoCorrect);
  SettingKey help{s, "HelpHost", K, kDefaultHelpHost, 0, {}, {}};
  // Text kinds fill in `text`, where the integer key SetEnvPage above fills in `number`. The
  // accessor has to be set before the key is moved into the registry.
  help.text = [](TVLM& v) -> std::string& { return v.HelpHost; };
  r.Add(std::move(help));
  SettingKey search{s, "HelpSearchUrl", K, "", 0, {}, {}};
  // The part is looked up each time the accessor runs, so the key works on whichever state it is
  // handed and keeps no pointer into one.
  search.text = [](TVLM& v) -> std::string& { return v.Part<HelpSearchState>().HelpSearchUrl; };
  r.Add(std::move(search));
}

void RegisterSharedSections(SettingsRegistry& r) {
  r.Add("TEXT_OUT", "EnvFlag", SK::kFlags, &SharedState::TextOut, &TextOutSettings::EnvFlag);
  r.Add("TEXT_OUT", "HtmlHeader", SK::kHtml, &SharedState::TextOut, &TextOutSettings::HtmlHeader);
  r.Add("TEXT_OUT", "HtmlFooter", SK::kHtml, &SharedState::TextOut, &TextOutSettings::HtmlFooter);
  r.Add("TEXT_OUT", "HtmlTable", SK::kHtml, &SharedState::TextOut, &TextOutSettings::HtmlTable);

  r.Add("MARK", "UmaMarks", K, &SharedState::Mark, &MarkSettings::UmaMarks);
  r.Add("MARK", "UmaMarks2", K, &SharedState::Mark, &MarkSettings::UmaMarks2);
  r.Add("MARK", "UmaMarks3", K, &SharedState::Mark, &MarkSettings::UmaMarks3);
  r.Add("MARK", "RaceMarks", K, &SharedState::Mark, &MarkSettings::RaceMarks);
  r.Add("MARK", "RaceMarkColors", SK::kFlags, &SharedState::Mark, &MarkSettings::RaceMarkColors);
  r.Add("MARK", "RaceMarkTemp", K, &SharedState::Mark, &MarkSettings::RaceMarkTemp);
  r.Add("MARK", "CheckTypes", K, &SharedState::Mark, &MarkSettings::CheckTypes);
  r.Add("MARK", "CheckTypeColors", SK::kFlags, &SharedState::Mark, &MarkSettings::CheckTypeColors);

  // RegisterFolders puts its output folders in this section too, so a new key must differ from
  // those names as well.
  r.Add("ODDS_FILE", "OddsFileFlag", SK::kFlags, &SharedState::OddsFile,
        &OddsFileSettings::OddsFileFlag);
  char key[16];
  // Counts from 1 with the number as the index: "JikeiCond1" is element 1, and element 0 has no
  // key.
  for (size_t i = 1; i <= 4; ++i) {
    std::snprintf(key, sizeof key, "JikeiCond%zu", i);
    r.AddAt("ODDS_FILE", key, K, &SharedState::OddsFile, &OddsFileSettings::JikeiCond, i);
  }
  r.Add("ODDS_FILE", "OutCondCont", SK::kInteger, &SharedState::OddsFile,
        &OddsFileSettings::OutCondCont);
  r.Add("ODDS_FILE", "OutRaceData", SK::kInteger, &SharedState::OddsFile,
        &OddsFileSettings::OutRaceData);

  r.Add("JV_LINK", "ChokyoMvFromDate", K, &SharedState::JvLink, &JvLinkSettings::ChokyoMvFromDate);
  r.Add("JV_LINK", "FromDate", K, &SharedState::JvLink, &JvLinkSettings::FromDate);

  // "WindowFlag" occurs in several sections, each bound to a different struct; the section name is
  // what keeps them apart.
  r.Add("DENMA_MAIN", "WindowFlag", SK::kFlags, &SharedState::DenmaMain,
        &DenmaMainSettings::WindowFlag);
  r.Add("DENMA_MAIN", "RaceFieldFlag", K, &SharedState::DenmaMain,
        &DenmaMainSettings::RaceFieldFlag);
  // The first key has no number: elements 0 to 3 are "IndexNo", "IndexNo1", "IndexNo2" and
  // "IndexNo3". Numbering the first one as well would lose the value held in existing files.
  for (size_t i = 0; i < 4; ++i) {
    r.AddAt("DENMA_MAIN", i == 0 ? std::string("IndexNo") : "IndexNo" + std::to_string(i),
            SK::kInteger, &SharedState::DenmaMain, &DenmaMainSettings::IndexNo, i);
  }
  r.Add("DENMA_MENU", "WindowFlag", SK::kFlags, &SharedState::DenmaMenu,
        &DenmaMenuSettings::WindowFlag);
  r.Add("DENMA_MENU", "HideFlag", K, &SharedState::DenmaMenu, &DenmaMenuSettings::HideFlag);
  r.Add("DENMA_MENU", "HideFlag2", K, &SharedState::DenmaMenu, &DenmaMenuSettings::HideFlag2);
  // The braced list needs one common type, so each row must be a field of the same type in
  // DenmaMenuSettings. A text or flag field cannot join it and needs an Add call of its own, like
  // those above.
  for (auto [key, member] : {std::pair{"SortType", &DenmaMenuSettings::SortType},
                             std::pair{"SortType2", &DenmaMenuSettings::SortType2},
                             std::pair{"SortType3", &DenmaMenuSettings::SortType3},
                             std::pair{"WindowLeft", &DenmaMenuSettings::WindowLeft},
                             std::pair{"WindowTop", &DenmaMenuSettings::WindowTop},
                             std::pair{"WindowHeight", &DenmaMenuSettings::WindowHeight},
                             std::pair{"WindowWidth", &DenmaMenuSettings::WindowWidth},
                             std::pair{"PageNo", &DenmaMenuSettings::PageNo},
                             std::pair{"VSepPos", &DenmaMenuSettings::VSepPos}}) {
    r.Add("DENMA_MENU", key, SK::kInteger, &SharedState::DenmaMenu, member);
  }
  r.Add("DERK", "RaceFieldFlag", K, &SharedState::Derk, &DerkSettings::RaceFieldFlag);
  for (auto [key, member] : {std::pair{"WindowLeft", &EditorSettings::WindowLeft},
                             std::pair{"WindowTop", &EditorSettings::WindowTop},
                             std::pair{"WindowWidth", &EditorSettings::WindowWidth},
                             std::pair{"WindowHeight", &EditorSettings::WindowHeight}}) {
    r.Add("EDITOR", key, SK::kInteger, &SharedState::Editor, member);
  }
  r.Add("ADEN", "WindowFlag", SK::kFlags, &SharedState::Aden, &AdenSettings::WindowFlag);
  r.Add("ENTD", "WindowFlag", SK::kFlags, &SharedState::Entd, &EntdSettings::WindowFlag);
  // Edited by the settings dialog before their screens exist.
  r.Add("DRNK", "WindowFlag", SK::kFlags, &SharedState::Drnk, &DrnkSettings::WindowFlag);
  // Here the key number is one more than the index: "DispFieldFlag1" is element 0 and
  // "DispFieldFlag4" is element 3. The loops for KCCheckColor and JikeiCond use the number itself.
  for (size_t i = 0; i < 4; ++i) {
    r.AddAt("DRNK", "DispFieldFlag" + std::to_string(i + 1), K, &SharedState::Drnk,
            &DrnkSettings::DispFieldFlag, i);
  }
  r.Add("KETTO_HYO", "Flags", SK::kFlags, &SharedState::KettoHyo, &KettoHyoSettings::Flags);
  // Two separate sets of window bounds, told apart by the "X" at the end of the key.
  for (const auto& [key, member] : {std::pair{"WindowLeft", &KettoHyoSettings::WindowLeft},
                                    std::pair{"WindowTop", &KettoHyoSettings::WindowTop},
                                    std::pair{"WindowWidth", &KettoHyoSettings::WindowWidth},
                                    std::pair{"WindowHeight", &KettoHyoSettings::WindowHeight},
                                    std::pair{"WindowLeftX", &KettoHyoSettings::WindowLeftX},
                                    std::pair{"WindowTopX", &KettoHyoSettings::WindowTopX},
                                    std::pair{"WindowWidthX", &KettoHyoSettings::WindowWidthX},
                                    std::pair{"WindowHeightX", &KettoHyoSettings::WindowHeightX}}) {
    r.Add("KETTO_HYO", key, SK::kInteger, &SharedState::KettoHyo, member);
  }
  r.Add("KETTO_DATA", "WindowFlag", SK::kFlags, &SharedState::KettoData,
        &KettoDataSettings::WindowFlag);
  r.Add("SEISEKI", "RaceFieldFlag", K, &SharedState::Seiseki, &SeisekiSettings::RaceFieldFlag);
  r.Add("SEISEKI", "RaceFieldFlag2", K, &SharedState::Seiseki, &SeisekiSettings::RaceFieldFlag2);
  r.Add("SEISEKI", "SeiOutSeFieldFlag", K, &SharedState::Seiseki,
        &SeisekiSettings::SeiOutSeFieldFlag);
  r.Add("SEISEKI", "FukaWindowTop", SK::kInteger, &SharedState::Seiseki,
        &SeisekiSettings::FukaWindowTop);
  r.Add("SEISEKI", "FukaWindowLeft", SK::kInteger, &SharedState::Seiseki,
        &SeisekiSettings::FukaWindowLeft);
  r.Add("UMA_DATA", "UmaFieldFlag", K, &SharedState::UmaData, &UmaDataSettings::UmaFieldFlag);
  r.Add("UMA_DATA", "WindowFlag", SK::kFlags, &SharedState::UmaData, &UmaDataSettings::WindowFlag);
  // Same naming as in DENMA_MAIN, element 0 being plain "IndexNo", but stored in UmaDataSettings.
  for (size_t i = 0; i < 4; ++i) {
    r.AddAt("UMA_DATA", i == 0 ? std::string("IndexNo") : "IndexNo" + std::to_string(i),
            SK::kInteger, &SharedState::UmaData, &UmaDataSettings::IndexNo, i);
  }
  r.Add("UMA_DATA", "HtmlOutRaceLimit", SK::kInteger, &SharedState::UmaData,
        &UmaDataSettings::HtmlOutRaceLimit);
  for (const auto& [key, member] : {std::pair{"WindowLeft", &UmaDataSettings::WindowLeft},
                                    std::pair{"WindowTop", &UmaDataSettings::WindowTop},
                                    std::pair{"WindowWidth", &UmaDataSettings::WindowWidth},
                                    std::pair{"WindowHeight", &UmaDataSettings::WindowHeight}}) {
    r.Add("UMA_DATA", key, SK::kInteger, &SharedState::UmaData, member);
  }
  // A title and a field flag with the same number belong to the same index, so "TabTitle1" and
  // "DispFieldFlag1" both use element 0. Raising the count needs both arrays to grow.
  for (size_t i = 0; i < 6; ++i) {
    r.AddAt("UMA_DATA", "TabTitle" + std::to_string(i + 1), K, &SharedState::UmaData,
            &UmaDataSettings::TabTitle, i);
    r.AddAt("UMA_DATA", "DispFieldFlag" + std::to_string(i + 1), K, &SharedState::UmaData,
            &UmaDataSettings::DispFieldFlag, i);
  }
}

}  // namespace

// Registers the keys, then the rules that tie them together. The hooks do not run here but with a
// load or a save, and the load hook depends on keys from all three helpers: the main window flags,
// the MYData and KComData folders, and the ENTD flags.
void RegisterShellSettings(SettingsRegistry& reg) {
  RegisterFolders(reg);
  RegisterMainWindow(reg);
  RegisterSharedSections(reg);

  // Apart from the corrected layoff weeks, this derives run-time values from the stored ones. It
  // uses the state alone and not the file, so it works equally on defaults.
  reg.AddLoadHook([](TVLM& v, const IniFile&) {
    FlagString& f = v.MainWindow.WindowFlag;
    NormaliseLayoffWeeks(f);
    // The default age range of searches: stored ages + 1.
    v.SearchAgeMin = AgeCode(f, 19) - 1;
    // Stored ages of 4 and 6 give a range of 3 to 5.
    v.SearchAgeMax = AgeCode(f, 21) - 1;
    // The two ends fall back differently: a low minimum rises to 2, while a low maximum opens up
    // to 12. Stored zeros thus give the wide range 2 to 12 and not an empty one.
    if (v.SearchAgeMin < 2) v.SearchAgeMin = 2;
    if (v.SearchAgeMax < 2) v.SearchAgeMax = 12;
    // Help mode 0 (no choice yet) counts as online help.
    InitHelp(f.Digit(122));
    // A folder set by the user wins over the data folder's sub-folder. MyDataDir and KcomDataDir
    // must be filled by now; SetDataFolder does not touch the two results, so they follow a new
    // data folder only when this choice is made again.
    v.PersonalDataFolder = v.MYData.empty() ? v.MyDataDir : v.MYData;
    v.KolDataFolder = v.KComData.empty() ? v.KcomDataDir : v.KComData;
    // NoOnlineBetting overrides the viewer flag without changing it, so the stored choice is kept.
    v.RaceVideoEnabled = v.Entd.WindowFlag.IsOn(kRacingViewerFlag) && !v.NoOnlineBetting;
  });
  // Changes the running state and not just what is written: character 18 stays '1' in memory after
  // a save, whatever it was before.
  reg.AddSaveHook([](TVLM& v, IniFile&) { v.TextOut.EnvFlag.Set(18, '1'); });
}

}  // namespace zelq
