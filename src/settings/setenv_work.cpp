/*
 * Fills the working copy that the settings pages edit, so that changes stay out of the stored
 * settings until the apply steps carry them back.
 */
#include "settings/setenv_work.h"

#include "screens/odds/odds_settings.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/results/race/results_settings.h"
#include "userdata/comment_state.h"
#include "userdata/course_groups.h"
#include "userdata/marks_state.h"

namespace zelq {

// Whatever an apply step writes back must be filled here first; a field left out would overwrite
// the stored setting with its default, even if the user never touched it.
SettingsWork CopySettings(TVLM& v) {
  SettingsWork w;
  // TVLM has the folders as a base class, so the cast picks out just that part of it.
  w.Folders = static_cast<const ShellFolders&>(v);
  w.MainWindow = v.MainWindow;
  w.TextOut = v.TextOut;
  w.Mark = v.Mark;
  w.OddsFile = v.OddsFile;
  w.JvLink = v.JvLink;
  w.DenmaMain = v.DenmaMain;
  w.Entd = v.Entd;
  w.UmaData = v.UmaData;
  w.Drnk = v.Drnk;
  w.KettoHyo = v.KettoHyo;
  w.CardWindowFlag2 = v.Part<RaceCardState>().WindowFlag2;
  w.HelpMode = v.HelpMode;
  const ResultsState& results = v.Part<ResultsState>();
  w.SeisekiWindowFlag = results.WindowFlag;
  w.SeisekiIndexNo = results.IndexNo;
  const OddsWindowState& odds = v.Part<OddsWindowState>();
  w.OddsWindowMode = odds.WindowMode;
  w.JikeiAHyo = odds.JikeiAHyo;
  w.JikeiASahre = odds.JikeiASahre;
  w.JikeiARate = odds.JikeiARate;
  w.UmaLinks = v.UmaLinkList.items;
  w.UmaVarLinks = v.UmaVarLinkList.items;
  w.RaceLinks = v.RaceLinkList.items;
  w.ExtIndexes = v.Part<MarkState>().ExtIndexList;
  const CourseGroupState& groups = v.Part<CourseGroupState>();
  w.CourseGroups = groups.groups;
  w.CourseGroupMembers = groups.members;
  // The comment templates come from functions of their own, not from the TVLM passed in.
  w.ComTemps = CommentTemplates();
  w.ComTempsS = CommentSearchTemplates();
  return w;
}

}  // namespace zelq
