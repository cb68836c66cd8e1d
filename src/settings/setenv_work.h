#pragma once
// The working copies of the settings dialog: every value its pages edit,
// copied from the application state when the dialog opens and read back by
// the apply on OK. Until then nothing of the running state changes, so a
// cancelled dialog leaves the settings as they were.

#include <array>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/flag_string.h"
#include "foundation/settings_sections.h"
#include "foundation/shell_state.h"
#include "settings/setenv_bet_pages.h"
#include "settings/setenv_jv_pages.h"

namespace zelq {

struct SettingsWork {
  // The folders and files, and the settings sections of the shared state.
  ShellFolders Folders;
  MainWindowSettings MainWindow;
  TextOutSettings TextOut;
  MarkSettings Mark;  // horse-mark palettes A-C, check-type and race marks with colours
  OddsFileSettings OddsFile;  // the four time-series pick conditions
  JvLinkSettings JvLink;
  DenmaMainSettings DenmaMain;
  EntdSettings Entd;
  UmaDataSettings UmaData;
  DrnkSettings Drnk;
  KettoHyoSettings KettoHyo;
  FlagString CardWindowFlag2;  // [DENMA_MAIN] WindowFlag2, the race card's
  int HelpMode = 1;

  // The results window's index switch and numbers ([SEISEKI]).
  FlagString SeisekiWindowFlag;
  std::array<int, 4> SeisekiIndexNo{};
  // The odds window's switches and abnormal-interval values ([ODDS_FILE]).
  FlagString OddsWindowMode;
  int JikeiAHyo = 0, JikeiASahre = 0, JikeiARate = 0;

  // The eight lists: the three internet-link lists, the external-index
  // definitions, the course groups and their members, and two work lists of
  // the internet-link and course-group pages.
  std::vector<std::string> UmaLinks, UmaVarLinks, RaceLinks;
  std::vector<std::string> ExtIndexes;
  std::vector<std::string> CourseGroups, CourseGroupMembers;
  std::vector<std::string> LinkWork, CourseGroupWork;

  // The comment templates for input and for the search.
  std::vector<std::string> ComTemps, ComTempsS;

  // Pages 5 and 8 (the accounts, [PMEM] and [DENMA_MENU]) and page 16,
  // copied by their page cores' loads.
  BetPagesWork Bet;
  HanroWork Hanro;
};

// Every copy taken from the running state; the work lists start empty.
SettingsWork CopySettings(TVLM& v);

}  // namespace zelq
