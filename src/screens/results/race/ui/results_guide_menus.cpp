/*
 * Fills the results window's menus and button panel with commands on its race. The functions here
 * run while a menu or the panel is being built, but the handlers ask the window for its race when
 * triggered, so they follow a change of race. The racing-viewer entries depend on
 * ResultsVideoLinksOn: the search menu asks it at each opening, the popup while its items are
 * added, and the buttons when ShowResultsVideoButtons is called.
 */
#include "screens/results/race/ui/results_guide_menus.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/qt_text.h"
#include "intake/intake_state.h"
#include "intake/jv_features.h"
#include "screens/results/race/results_guide_panels.h"
#include "screens/results/race/results_guide_texts.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_text_output.h"
#include "screens/results/race/results_tabs.h"
#include "screens/results/race/ui/results_window.h"

namespace zelq {
namespace {

// Runs `act` on the loaded race only.
std::function<void()> OnRace(TfmDsei& w, std::function<void(const S_SD&)> act) {
  // The race is looked up when the command runs, not when it is wrapped; after a failed load the
  // command does nothing. The window is held by reference and must outlive whatever holds the
  // wrapper.
  return [&w, act = std::move(act)] {
    if (!w.screen().loadFailed()) act(w.screen().sd());
  };
}

void PlayRaceVideoOf(const S_SD& sd) { Intake().PlayRaceVideo(kVideoPlay, -1, ResultRaceId(sd), -1); }
void PlayPaddockVideoOf(const S_SD& sd) { Intake().PlayPaddockVideo(kVideoPlay, ResultRaceId(sd)); }

}  // namespace

bool ResultsVideoLinksOn() { return Vlm().Entd.WindowFlag.IsOn(9); }

void AddResultsFileItems(TfmDsei& w, QMenu& file) {
  // The output menu, the copies and the training-video list come before the
  // menu's own items; closing the window ends it.
  QAction* before = file.actions().isEmpty() ? nullptr : file.actions().first();
  // Inserting ahead of the same `before` keeps the items in the order of the calls. With an empty
  // menu `before` is null and Qt appends instead.
  const auto item = [&file, before](const char* name, const char8_t* caption, std::function<void()> act) {
    auto* a = new QAction(Q(caption), &file);
    a->setObjectName(name);
    QObject::connect(a, &QAction::triggered, &file, [act = std::move(act)] { act(); });
    file.insertAction(before, a);
  };
  const auto separator = [&file, before] { file.insertSeparator(before); };
  // The part after the tab is only shown in the shortcut column; it binds no key.
  item("mmTextOutS", u8"ファイル出力メニュー(&O)\tF8", [&w] { w.ShowOutputMenu(); });
  separator();
  item("mmCopyUpper", u8"日付・レース名・条件等をクリップボードにコピー",
       OnRace(w, [](const S_SD& sd) { CopyToClipboard(HeaderCopyText(BuildRaceHeader(sd))); }));
  // The window is captured too, so the names follow the row order at the moment of the click.
  item("mmCopyAllName", u8"全馬名をクリップボードにコピー(&C)",
       OnRace(w, [&w](const S_SD& sd) { CopyToClipboard(AllNamesCopyText(sd, w.DisplayOrder())); }));
  item("mmCopyHaitou", u8"全配当をクリップボードにコピー", OnRace(w, [](const S_SD& sd) {
         // The comma setting and the developer mode are read at each click, so a change applies
         // without rebuilding the menu.
         const bool comma = ResultsSettings().IsOn(results_flag::kDiv3Keta);
         CopyToClipboard(PayoutsCopyText(BuildPayoutBoxes(sd, comma, Vlm().DeveloperMode)));
       }));
  item("mmCopyLapTime", u8"ラップタイムをクリップボードにコピー(&L)",
       OnRace(w, [](const S_SD& sd) { CopyToClipboard(LapsCopyText(sd)); }));
  item("mmCopyCornerPos", u8"コーナー位置をクリップボードにコピー(&P)",
       OnRace(w, [](const S_SD& sd) { CopyToClipboard(CornersCopyText(sd)); }));
  separator();
  item("mmUpdateChokyouVList", u8"調教映像リストの取得・更新(当該日より過去２週間前分)",
       OnRace(w, [](const S_SD& sd) { UpdateResultTrainingVideos(sd); }));
  separator();
  file.addSeparator();
  AddNamedItem(&file, "Exit1", Q(u8"この画面を閉じる(&X)\tF12"), [&w] { w.CloseWindow(); });
}

void AddResultsGuideEditItems(TfmDsei& w, QMenu& edit) {
  QAction* bookmark = edit.addAction(Q(u8"このレースをしおりに登録(&B)"));
  bookmark->setObjectName("mmBookMark");
  bookmark->setCheckable(true);
  // The tick is worked out at each opening, since the race may have changed in between; after a
  // failed load it is off. setChecked doesn't emit triggered, so this refresh can't store or
  // remove a bookmark.
  QObject::connect(&edit, &QMenu::aboutToShow, bookmark, [&w, bookmark] {
    const QSignalBlocker block(bookmark);
    bookmark->setChecked(!w.screen().loadFailed() && ResultBookmarked(w.screen().sd()));
  });
  // `on` is the state after the click, so one handler both sets and removes the bookmark.
  QObject::connect(bookmark, &QAction::triggered, &w, [&w](bool on) {
    if (!w.screen().loadFailed()) SetResultBookmark(w.screen().sd(), on);
  });
  AddNamedItem(&edit, "mmAddCourseGroup", Q(u8"このコースをコースグループに登録する"), OnRace(w, [&w](const S_SD& sd) {
                 // Repainted only when the call reports true, because the grid can show
                 // course-group labels.
                 if (AddResultCourseToGroup(sd)) w.RepaintGrid();
               }));
}

void AddResultsVideoItems(TfmDsei& w, QMenu& search) {
  search.addSeparator();
  QAction* race = AddNamedItem(&search, "mmLinkRacingViewer", Q(u8"このレースの映像をレーシングビュアーで表示する"),
                               OnRace(w, PlayRaceVideoOf));
  QAction* paddock = AddNamedItem(&search, "mmLinkRacingViewerP", Q(u8"このレースのパドック映像をレーシングビュアーで表示する"),
                                  OnRace(w, PlayPaddockVideoOf));
  // Both entries are switched at each opening, so a changed setting shows without building the
  // menu again.
  QObject::connect(&search, &QMenu::aboutToShow, race, [race, paddock] {
    race->setVisible(ResultsVideoLinksOn());
    paddock->setVisible(ResultsVideoLinksOn());
  });
}

void AddResultsViewItems(TfmDsei& w, QMenu& view) {
  view.addSeparator();
  AddNamedItem(&view, "mmDispKolCom", Q(u8"KOLコメント・メモ一覧(&M)"), OnRace(w, [](const S_SD& sd) {
                 ShowDataDump(BuildCommentsText(sd), SJ(u8"KOLコメント・メモデータの一覧"));
               }));
  AddNamedItem(&view, "N34", Q(u8"コーナー位置\tShift+F5"), OnRace(w, ShowCornerOrder));
  view.addSeparator();
  AddNamedItem(&view, "mmDataKubun", Q(u8"データ区分"),
               OnRace(w, [](const S_SD& sd) { Vlm().messenger().Show(DataKindText(sd)); }));
  // This entry and the two after it bypass OnRace: they get the whole screen, also when the race
  // failed to load.
  AddNamedItem(&view, "mmDispRawData", Q(u8"JRA-VANデータの表示"), [&w] { ShowResultRecords(w.screen()); });
  AddNamedItem(&view, "mmDispUIData", Q(u8"UIデータの表示"), [&w] { ShowResultIndexEntries(w.screen()); });
  AddNamedItem(&view, "mmDispCsvRaceData", Q(u8"CSVレースデータ"), [&w] { ShowResultCsvData(w.screen()); });
}

// Unlike the menus above, these items are chosen for the state at the time of the call. `runner`
// counts from 1; a smaller number leaves out the training video.
void AddResultsGuidePopupItems(TfmDsei& w, QMenu& menu, int runner) {
  const bool videos = ResultsVideoLinksOn() && !w.screen().loadFailed();
  // The two-digit year is completed first: "07" becomes 2007 and passes, "06" becomes 2006 and
  // doesn't.
  if (videos && runner >= 1 && StrToIntZ("20" + w.screen().sd().Year2) > 2006) {
    const SU_SD& r = w.screen().sd().Runners[static_cast<size_t>(runner - 1)];
    // Qt reads a single & in a caption as a mnemonic mark, so one in the name is doubled to be
    // shown.
    const QString name = ToQString(StripSpaces(r.Horse.UXName.view(), 18) + r.NameRest).replace('&', "&&");
    AddNamedItem(&menu, "mmPlayChokyoVideo", name + Q(u8" の直前の調教映像を再生する"),
                 [&w, runner] { PlayResultTrainingVideo(w.screen().sd(), runner); });
  }
  if (videos) {
    AddNamedItem(&menu, "pmLinkRacingViewer", Q(u8"このレースの映像をレーシングビュアーで表示する"),
                 OnRace(w, PlayRaceVideoOf));
  }
  if (w.tab() >= kResultFixedTabs) {
    // Star tabs are numbered from tab 12, so tab 15 gives 3. The titles are redrawn only if the
    // renaming reports true.
    const int k = w.tab() - 12;
    AddNamedItem(&menu, "pmRenameStarTab", Q(u8"この★タブの名前を変更する"), [&w, k] {
      if (RenameStarTab(k)) w.ShowStarTabTitles();
    });
  }
}

void AddResultsGuideButtons(TfmDsei& w, FlowLayout* row) {
  // In a panel of their own, so the video buttons keep their visibility
  // when the window shows its header.
  auto* panel = new QWidget(&w);
  panel->setObjectName("plGuideButtons");
  auto* inner = new QHBoxLayout(panel);
  inner->setContentsMargins(0, 0, 0, 0);
  row->AddPushedRight(panel);
  const auto button = [&w, panel, inner](const char* name, const char8_t* caption, std::function<void()> act) {
    auto* b = new QPushButton(Q(caption), panel);
    b->setObjectName(name);
    // The buttons take no focus, so a click leaves the keyboard where it was.
    b->setFocusPolicy(Qt::NoFocus);
    inner->addWidget(b);
    QObject::connect(b, &QPushButton::clicked, &w, [act = std::move(act)] { act(); });
    return b;
  };
  button("spbTsuka", u8"ｺｰﾅｰ順", OnRace(w, ShowCornerOrder));
  button("spbPlayRV", u8"RV", OnRace(w, PlayRaceVideoOf));
  button("spbPlayRVP", u8"P", OnRace(w, PlayPaddockVideoOf));
  // Has to follow the button calls, because it finds the buttons by their object names.
  ShowResultsVideoButtons(w);
}

void ShowResultsVideoButtons(TfmDsei& w) {
  for (const char* name : {"spbPlayRV", "spbPlayRVP"}) {
    // findChild also searches nested panels and returns null for a missing button, so a call
    // before the panel exists does nothing.
    if (QPushButton* b = w.findChild<QPushButton*>(name)) b->setVisible(ResultsVideoLinksOn());
  }
}

}  // namespace zelq
