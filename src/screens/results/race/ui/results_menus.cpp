/*
 * Builds the results window's menu bar and its pop-up menus, tying each item to a screen command,
 * a link or a search. The bar is filled in one pass, and its parts that depend on the race are
 * refreshed by aboutToShow handlers. The past-race, grid and external-file menus are emptied and
 * built again on each call, from the loaded race and the grid's cursor. The actions keep a
 * reference to the window, so it must outlive the menus.
 */
#include "screens/results/race/ui/results_menus.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/blank_text.h"
#include "foundation/external_files.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/results/race/results_links.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_layout_menus.h"
#include "screens/results/race/ui/results_option_menus.h"
#include "screens/results/race/ui/results_output_menu.h"
#include "screens/results/race/ui/results_window.h"
#include "screens/results/prizes/ui/prize_window.h"
#include "screens/results/race/ui/results_user_menus.h"
#include "screens/results/race/ui/results_guide_menus.h"

namespace zelq {
namespace {


// A caption made of data: "&" doubled so it shows as itself.
QString DataCaption(const std::string& text, const char8_t* tail) {
  // Only the data part is escaped; the tail is fixed text and may hold a tab and a key name. "A&B"
  // is passed to the menu as "A&&B" and shows as "A&B".
  return ToQString(text).replace('&', QStringLiteral("&&")) + Q(tail);
}

QAction* AddLink(QMenu* menu, TfmDsei& w, const char* name, const char8_t* caption, ResultLink link) {
  // The runner is read when the item is chosen, not when the menu is built, so items of the
  // lasting menu bar follow the cursor. The window is turned into a QWidget pointer first, because
  // the void pointer it is passed as no longer carries its type.
  return AddNamedItem(menu, name, Q(caption), [&w, link] {
    OpenResultLink(w.screen(), link, w.CursorRunner(), static_cast<QWidget*>(&w));
  });
}

QAction* AddSearch(QMenu* menu, TfmDsei& w, const char* name, const char8_t* caption, int kind) {
  return AddNamedItem(menu, name, Q(caption),
                 [&w, kind] { OpenResultSearch(w.screen(), kind, static_cast<QWidget*>(&w)); });
}

// The external-file kind of a cell's text by its item.
int FileKindOfItem(int item) {
  if (item == 8) return 0;
  if (item == 20) return 5;
  if ((item >= 27 && item <= 31) || (item >= 213 && item <= 215)) return 2;
  return 1;
}

}  // namespace

// The prefix keeps object names apart between menus: "pmGradeNo" gives "pmGradeNoDlog" and
// "mmGradeNo" gives "mmGradeNoDlog". The actions are returned so that the caller can show or hide
// them; the braced list is evaluated in order, which is also their order in the menu.
std::vector<QAction*> AddResultsGradeItems(TfmDsei& w, QMenu& menu, const char* prefix) {
  const std::string p(prefix);
  return {
      AddSearch(&menu, w, (p + "Dlog").c_str(), u8"同重賞・過去10年", 10),
      AddSearch(&menu, w, (p + "DlogC").c_str(), u8"同重賞・過去10年(同コースのみ)", 11),
      AddSearch(&menu, w, (p + "DlogT").c_str(), u8"同重賞・過去10年(同コース・タイム)", 12),
      AddSearch(&menu, w, (p + "ALL").c_str(), u8"同重賞・過去10年(全着順)", 13),
  };
}

void PreparePastRaceMenu(TfmDsei& w, QMenu& menu) {
  menu.clear();
  menu.setObjectName("pmGradeNoScan");
  const std::vector<QAction*> graded = AddResultsGradeItems(w, menu, "pmGradeNo");
  // loadFailed is tested first so that sd() is not read without a race. Deciding once is enough
  // here, as the menu is built anew on each call; the separator is added only when there are items
  // above it.
  const bool shown = !w.screen().loadFailed() && GradeItemsShown(w.screen().sd());
  for (QAction* a : graded) a->setVisible(shown);
  if (shown) menu.addSeparator();
  AddSearch(&menu, w, "pmSrSameTime", u8"同コース・タイム(本年)", 3);
}

void BuildResultsMenuBar(TfmDsei& w, QMenuBar& bar) {
  AddResultsFileItems(w, *AddResultsFileMenu(w, bar));
  QMenu* edit = bar.addMenu(Q(u8"編集(&E)"));
  QAction* stime = AddNamedItem(edit, "mmSTime", Q(u8"基準タイム\tF5"), [&w] { w.screen().FunctionKeyPressed(5); });
  // The bar outlives a race, so the state is worked out again at each opening: disabled without a
  // loaded race and for jump races.
  QObject::connect(edit, &QMenu::aboutToShow, stime, [&w, stime] {
    stime->setEnabled(!w.screen().loadFailed() && !w.screen().sd().IsJump());
  });
  // The flag picks the comment: false for the result comment, true for the forecast comment.
  AddNamedItem(edit, "mmEditSCom", Q(u8"結果コメントの入力(&R)\tF2"), [&w] { w.CommentCommand(false); });
  AddNamedItem(edit, "mmEditYCom", Q(u8"予想コメントの入力(&Y)"), [&w] { w.CommentCommand(true); });
  AddResultsUserEditItems(w, *edit);
  AddResultsGuideEditItems(w, *edit);

  edit->addSeparator();
  AddLink(edit, w, "K2", u8"この成績のメモファイルを開く(&M)", ResultLink::kRaceMemo);
  AddLink(edit, w, "mnDiary", u8"本日メモ(日記)を開く(&D)", ResultLink::kDiary);
  AddLink(edit, w, "mmTrackComment", u8"コースメモを開く(&C)", ResultLink::kCourseMemo);
  AddLink(edit, w, "mmPlaceMemo", u8"場所メモを開く(&P)", ResultLink::kPlaceMemo);

  QMenu* search = bar.addMenu(Q(u8"検索(&S)"));
  AddLink(search, w, "mnKisiD", u8"騎手データ(&K)\tF3", ResultLink::kJockey);
  AddLink(search, w, "mnChokD", u8"調教師データ(&C)\tF4", ResultLink::kTrainer);
  AddLink(search, w, "mmDispOwner", u8"馬主データ", ResultLink::kOwner);
  AddLink(search, w, "mmDispBreeder", u8"生産者データ", ResultLink::kBreeder);
  AddLink(search, w, "N27", u8"血統表\tShift+F7", ResultLink::kPedigree);
  search->addSeparator();
  AddLink(search, w, "mmMden", u8"このレースの出馬表(&D)\tF9", ResultLink::kRaceCard);
  AddLink(search, w, "mmHanro", u8"このレースより前の出走馬の坂路調教", ResultLink::kHillTraining);
  AddLink(search, w, "mnDrnk", u8"開催分析(&A)\tShift+F8", ResultLink::kMeetingAnalysis);
  AddLink(search, w, "mmTana", u8"開催タイム分析(&T)", ResultLink::kTimeAnalysis);
  AddLink(search, w, "mmSuma", u8"全馬を馬データ検索に送る(&S)", ResultLink::kSendToSuma);
  AddLink(search, w, "mmAden", u8"全馬を指定した日の全レース内で検索", ResultLink::kDayHorseSearch);
  search->addSeparator();
  AddLink(search, w, "mmListUpKisi", u8"全騎手現成績一覧", ResultLink::kAllJockeys);
  AddLink(search, w, "mmListUpChok", u8"全調教師現成績一覧", ResultLink::kAllTrainers);
  AddLink(search, w, "mmDBro", u8"兄弟馬検索(&B)", ResultLink::kSiblings);
  AddLink(search, w, "mmChild", u8"牝馬の産駒検索", ResultLink::kMaresOffspring);
  search->addSeparator();
  // Shared by the search menu and its two submenus. The list is captured by value because the
  // action runs long after this call has returned.
  const auto history = [&w](QMenu* m, const char* name, const char8_t* caption, ResultHistoryList list) {
    AddNamedItem(m, name, Q(caption),
            [&w, list] { OpenResultHistoryList(w.screen(), list, static_cast<QWidget*>(&w)); });
  };
  history(search, "mmDlogThis", u8"この成績をレース検索で一覧(&R)", ResultHistoryList::kThisRace);
  history(search, "mmDlogGroupAll", u8"全馬の全中央成績を一覧", ResultHistoryList::kGroupAll);
  history(search, "mmDlogGroupAfter", u8"全馬のこのレースより後の中央成績を一覧", ResultHistoryList::kGroupAfter);
  history(search, "mmDlogGroupBefore", u8"全馬のこのレースより前の中央成績を一覧", ResultHistoryList::kGroupBefore);
  history(search, "mmDlogNext", u8"全馬の次走成績(中央のみ)を一覧", ResultHistoryList::kNextRuns);
  history(search, "mmDlogPrev", u8"全馬の前走成績(中央のみ)を一覧", ResultHistoryList::kPrevRuns);
  history(search, "mmDlogKisi", u8"全騎手一括戦歴", ResultHistoryList::kAllJockeys);
  history(search, "mmDlogChok", u8"全調教師一括戦歴", ResultHistoryList::kAllTrainers);
  history(search, "mmDlogPair", u8"全馬と同じ騎手・調教師組み合せ一括戦歴", ResultHistoryList::kPairs);
  history(search, "mmDlogKisiSameC", u8"全騎手一括戦歴(同コース)", ResultHistoryList::kJockeysSameCourse);
  history(search, "mmDlogKettoF", u8"全種牡馬(父)産駒一括戦歴", ResultHistoryList::kAllSires);
  history(search, "mmDlogKettoFSameC", u8"全種牡馬(父)産駒一括戦歴(同コース)", ResultHistoryList::kSiresSameCourse);
  QMenu* meeting = search->addMenu(Q(u8"同開催内"));
  history(meeting, "mmDlogKaisai", u8"１着馬", ResultHistoryList::kMeetingWinners);
  history(meeting, "N68", u8"全馬", ResultHistoryList::kMeetingAll);
  QMenu* day = search->addMenu(Q(u8"同場同日内"));
  history(day, "mmDlogToday", u8"１着馬", ResultHistoryList::kDayWinners);
  history(day, "N70", u8"全馬", ResultHistoryList::kDayAll);
  search->addSeparator();
  AddNamedItem(search, "mmOpenKakoRaceMenu", Q(u8"過去レース検索メニューを開く\tShift+F9"),
          [&w] { w.ShowPastRaceMenu(); });
  // Kept by value in the handler below, which shows or hides the four items together at each
  // opening.
  std::vector<QAction*> graded = AddResultsGradeItems(w, *search, "mmGradeNo");
  AddSearch(search, w, "mmSrSameRace", u8"同条件レース検索(条件変更可)", 0);
  AddSearch(search, w, "mmSrSameTrack", u8"同コースレース検索(条件変更可)\tShift+F10", 1);
  AddSearch(search, w, "mmSrSameTitle", u8"同名レース検索(条件変更可)\tShift+F11", 4);
  AddResultsVideoItems(w, *search);
  // The race's web links follow the marker.
  search->addSeparator()->setObjectName("mmRaceLinkDummy");
  // Runs before each opening, since both the graded-race items and the web links depend on the
  // race loaded at that moment.
  QObject::connect(search, &QMenu::aboutToShow, search, [&w, search, graded] {
    const bool shown = !w.screen().loadFailed() && GradeItemsShown(w.screen().sd());
    for (QAction* a : graded) a->setVisible(shown);
    const QList<QAction*> items = search->actions();
    // Starts at the end of the menu, for the case that no marker is found. With the marker at
    // index 40 the links go in from 41, and links already behind it do not move that place.
    int at = static_cast<int>(items.size());
    for (int i = 0; i < items.size(); ++i) {
      if (items[i]->objectName() == "mmRaceLinkDummy") at = i + 1;
    }
    // A failed load gives an empty key, and with an empty key BuildRaceLinkMenu is not called.
    const std::string key = w.screen().loadFailed() ? std::string() : ResultRaceLinkKey(w.screen().sd());
    if (!key.empty()) BuildRaceLinkMenu(search, at, key);
  });

  QMenu* view = bar.addMenu(Q(u8"表示(&V)"));
  AddLink(view, w, "mmDispOdds", u8"オッズ画面(&O)\tF7", ResultLink::kOdds);
  AddLink(view, w, "mmPmem", u8"買い目画面(&P)\tF11", ResultLink::kBetMemo);
  view->addSeparator();
  AddNamedItem(view, "mmDispShokin", Q(u8"入着賞金"), [&w] {
    // The load is checked when the item is chosen; without a race nothing opens.
    if (!w.screen().loadFailed()) NewPrizeDialog(&w)->ShowResultPrize(w.screen().sd());
  });
  AddLink(view, w, "mmDispCourseData", u8"コース図・解説", ResultLink::kCourseMap);
  AddLink(view, w, "mmDispThisRec", u8"当コースレコード履歴一覧\tShift+F6", ResultLink::kCourseRecordHistory);
  AddLink(view, w, "mmDispRecord", u8"当場コースレコード一覧(&R)", ResultLink::kCourseRecords);
  AddLink(view, w, "mmDispRecordRace", u8"この日時点のコースレコードを記録したレース", ResultLink::kRecordRace);
  AddLink(view, w, "mmOpenToku", u8"この週の特別登録レース選択画面(データがある場合)", ResultLink::kSpecialRegistrations);
  QMenu* files = view->addMenu(Q(u8"外部ファイル"));
  files->setObjectName("mnExtraData");
  // Filled at each opening, because its items depend on the cursor's row and runner.
  QObject::connect(files, &QMenu::aboutToShow, files, [&w, files] { PrepareResultsOutLinkMenu(w, *files); });
  AddResultsViewItems(w, *view);

  QMenu* options = bar.addMenu(Q(u8"この画面の設定(&C)"));
  AddResultsDisplayOptions(w, *options);
  AddResultsLayoutOptionItems(w, *options);
}

// Builds one of two menus: outputs only when several cells are selected, otherwise items for the
// cell under the cursor. For a cell it first finds the runner, the column's item, the runner's
// name and the cell's text, and these decide which items are added.
void PrepareResultsGridMenu(TfmDsei& w, QMenu& menu) {
  menu.clear();
  ResultsGridView* grid = w.grid();
  if (grid->selectionModel()->selectedIndexes().size() > 1) {
    // A range: its copies and outputs only.
    const auto range = [&](const char* name, const char8_t* caption, int tag) {
      AddNamedItem(&menu, name, Q(caption), [&w, tag] { RunRangeOutput(w, tag); });
    };
    range("pmRangeCopy", u8"選択範囲をクリップボードにコピー(HTML/レース名等付き)", 1360);
    range("pmRangeCopy", u8"選択範囲をクリップボードにコピー(HTML/表内データのみ)", 1361);
    range("pmRangeCopy", u8"選択範囲をクリップボードにコピー(CSV)", 1760);
    range("pmRangeCopy", u8"選択範囲をクリップボードにコピー(CSV/エクセル用)", 1960);
    range("pmRangeNames", u8"選択行の馬名のみをクリップボードにコピー", 1009);
    menu.addSeparator();
    range("pmRangeFile", u8"選択範囲をファイルに出力(HTML/レース名等付き)", 360);
    range("pmRangeFile", u8"選択範囲をファイルに出力(HTML/表内データのみ)", 361);
    range("pmRangeFile", u8"選択範囲をファイルに出力(CSV)", 760);
    return;
  }
  const QModelIndex at = grid->currentIndex();
  const int runner = w.CursorRunner();
  const int item = w.columns().ColumnItem(at.column());
  std::string name;
  // Without a runner the name stays empty, and the items that need a horse are left out below.
  // Horse numbers start at 1: runner 5 is Runners[4].
  if (runner > 0) {
    const SU_SD& r = w.screen().sd().Runners[static_cast<size_t>(runner - 1)];
    name = StripSpaces(r.Horse.UXName.view(), 18) + r.NameRest;
  }
  // The runner's EditText comes first. If it is empty, the cell's shown text is taken with its
  // blanks trimmed, except on row 0, which holds the titles.
  std::string text = runner > 0 ? w.screen().EditText(runner, item, false) : std::string();
  if (text.empty() && at.row() > 0) {
    text = TrimBlanks(ResultGridCell(w.screen().sd(), w.screen().load(), w.gridState(), at.column(), at.row(),
                                     false, false).text);
  }
  void* owner = static_cast<QWidget*>(&w);
  if (!name.empty()) {
    // AddLink takes fixed captions only, so the item is made with an empty one and then given the
    // text that holds the name.
    AddLink(&menu, w, "mmDispUma", u8"", ResultLink::kHorseData)->setText(DataCaption(name, u8" の馬データ画面を表示する\tCtrl+D"));
    AddLink(&menu, w, "mmKetto", u8"", ResultLink::kPedigree)->setText(DataCaption(name, u8" の血統表を表示する"));
    AddLink(&menu, w, "mmKeitoExplain", u8"", ResultLink::kKeitoExplain)
        ->setText(DataCaption(name, u8" の父系の系統解説を表示する"));
  }
  if (!name.empty()) AddResultsCheckItems(w, menu, runner, item);
  // Called without a runner too, with 0 in its place.
  AddResultsGuidePopupItems(w, menu, name.empty() ? 0 : runner);
  // The cell's text serves as the jockey's name in the caption, so an empty cell gets no item; the
  // same goes for the trainer below.
  if (item == 8 && !text.empty()) {
    AddLink(&menu, w, "pmKisiD", u8"", ResultLink::kJockey)->setText(DataCaption(text, u8" の騎手データを表示する"));
  }
  if (item == 20 && !text.empty()) {
    AddLink(&menu, w, "pmChokD", u8"", ResultLink::kTrainer)->setText(DataCaption(text, u8" の調教師データを表示する"));
  }
  if (!text.empty()) {
    menu.addSeparator();
    AddNamedItem(&menu, "pmCopy", DataCaption(text, u8" をクリップボードにコピーする\tCtrl+C"),
            [text] { QApplication::clipboard()->setText(ToQString(text)); });
    // The copy item needs only a text, but the file items also need a runner, so a text found off
    // the runners' cells can be copied and nothing more.
    if (runner > 0) {
      const int kind = FileKindOfItem(item);
      // Text, kind and owner are copied into the action, so it opens the file of the cell the menu
      // was built for. The last argument picks the action: 1 here for the memo file.
      AddNamedItem(&menu, "pmMemoFile", DataCaption(text, u8" のメモファイルを開く"),
              [text, kind, owner] { ShowExternalFile(text, "", "", kind, owner, 1); });
      // Called with 2, it is a test made while the menu is built: the item is added only when the
      // answer is true, and its action then calls with 0 to open the file.
      if (ShowExternalFile(text, "", "", kind, owner, 2)) {
        AddNamedItem(&menu, "pmExtFile", DataCaption(text, u8" の外部ファイルを開く"),
                [text, kind, owner] { ShowExternalFile(text, "", "", kind, owner, 0); });
      }
    }
  }
  AddResultsLayoutPopupItems(w, menu, item);
  // The horse web links of the cell's text, or of the runner's name.
  menu.addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyS"));
  // Both named separators are in place before BuildUmaLinkMenu runs, which is given the menu and a
  // text but no position.
  menu.addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyE"));
  BuildUmaLinkMenu(&menu, text.empty() ? name : text);
  AddNamedItem(&menu, "pmSelectAll", Q(u8"全て選択\tCtrl+A"), [grid] {
    // Every cell below the titles.
    QAbstractItemModel* m = grid->model();
    if (m->rowCount() < 2 || m->columnCount() < 1) return;
    // Row 0 holds the titles, so the range runs from row 1 to the last cell, and the check above
    // needs at least two rows. ClearAndSelect drops the earlier selection. With more than one cell
    // selected, the next pop-up is the range menu.
    grid->selectionModel()->select(QItemSelection(m->index(1, 0), m->index(m->rowCount() - 1, m->columnCount() - 1)),
                                   QItemSelectionModel::ClearAndSelect);
  });
  AddNamedItem(&menu, "pmPrevRace", Q(u8"↑前のレース"), [&w] { w.StepRace(-1); });
  AddNamedItem(&menu, "pmNextRace", Q(u8"↓次のレース"), [&w] { w.StepRace(1); });
  AddNamedItem(&menu, "pmClose", Q(u8"閉じる"), [&w] { w.CloseWindow(); });
}

// Builds the memo and external-file items in up to three steps: the race's own files, the diary,
// course and place memos, then the runner's horse, jockey and trainer. The middle group is there
// even without a race.
void PrepareResultsOutLinkMenu(TfmDsei& w, QMenu& menu) {
  menu.clear();
  const int row = w.grid()->currentIndex().row();
  // Row 0 is the title row and -1 means no current cell, so both count as not being on a row.
  const bool onRow = !w.screen().loadFailed() && row >= 1;
  if (onRow) {
    AddLink(&menu, w, "mmRaceMemo", u8"この出馬表(成績)のメモファイルを開く", ResultLink::kRaceMemo);
    AddLink(&menu, w, "mmRaceExFile", u8"この出馬表(成績)の外部ファイルを開く", ResultLink::kRaceExternalFile);
  }
  AddLink(&menu, w, "mmDiary", u8"日記を開く", ResultLink::kDiary);
  AddLink(&menu, w, "mmCourseMemo", u8"コースメモを開く", ResultLink::kCourseMemo);
  AddLink(&menu, w, "mmPlaceMemo2", u8"場所メモを開く", ResultLink::kPlaceMemo);
  const int runner = w.CursorRunner();
  // Past this point sd() is read and the runner used as an index, so a loaded race and a number of
  // at least 1 are required.
  if (!onRow || runner < 1) return;
  const SU_SD& r = w.screen().sd().Runners[static_cast<size_t>(runner - 1)];
  menu.addSeparator();
  // "&1" is joined on outside DataCaption, which would double its "&" and lose the access key; an
  // "&" in the horse's name is still doubled.
  AddLink(&menu, w, "mmUmaMemo", u8"", ResultLink::kHorseMemo)
      ->setText(Q(u8"&1: 【競走馬】 ") + DataCaption(StripSpaces(r.Horse.UXName.view(), 18) + r.NameRest, u8" のメモファイルを開く"));
  AddLink(&menu, w, "mmKisiMemo", u8"", ResultLink::kJockeyMemo)
      ->setText(Q(u8"&2: 【騎手】    ") + DataCaption(StripSpaces(r.Kisi.KCName.view(), 8), u8" のメモファイルを開く"));
  AddLink(&menu, w, "mmChokMemo", u8"", ResultLink::kTrainerMemo)
      ->setText(Q(u8"&3: 【調教師】 ") + DataCaption(StripSpaces(r.Chok.KCName.view(), 8), u8" のメモファイルを開く"));
}

}  // namespace zelq
