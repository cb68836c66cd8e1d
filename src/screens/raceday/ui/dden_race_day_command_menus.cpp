/*
 * Fills the race-day window's menus with named actions that hand the work to TDden, and builds the
 * find button and the WIN5 page. The actions keep a plain pointer to the core, so the core must
 * outlive the widgets made here. Entries whose state can change between two openings are refreshed
 * in the menu's aboutToShow handler, while the race pop-up decides its entries at the moment it is
 * filled. The WIN5 button and memo change when ShowWin5State is called, not by themselves.
 */
#include "screens/raceday/ui/dden_race_day_command_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "app/shell_lookups.h"
#include "app/ui/shared_menus.h"
#include "foundation/racecourse.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/dden_race_day_commands.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "userdata/ui/horse_name_drop.h"

namespace zelq {
namespace {

// The menu owns the action and is also the context of the connection, so both go with the menu. Qt
// draws the part of a caption after a tab in the shortcut column; that is display alone, since no
// shortcut is set on the action here.
QAction* AddDayCommand(QMenu* menu, const char* name, const char8_t* caption,
                       std::function<void()> run) {
  QAction* a = menu->addAction(Q(caption));
  a->setObjectName(QString::fromLatin1(name));
  QObject::connect(a, &QAction::triggered, menu, std::move(run));
  return a;
}

}  // namespace

void AddRaceDayViewCommands(QMenu* view, TDden& core) {
  TDden* d = &core;
  view->addSeparator();
  AddDayCommand(view, "mmDsum", u8"本日集計\tF7", [d] { d->RunFunctionKey(7); });
  // Shift is passed as 20 on top of the key's number: F7 is 7, Shift+F7 is 27.
  AddDayCommand(view, "mmDsumS", u8"本日収支(本日集計画面内)\tShift+F7",
                [d] { d->RunFunctionKey(27); });
  AddDayCommand(view, "mmPlog", u8"本日収支(レース収支検索画面内)", [d] { d->mmPlogClick(); });
  view->addSeparator();
  struct Tally {
    const char* name;
    const char8_t* caption;
    int tag;
  };
  // These tags are a different numbering from the values of the find button's pop-up: the owners
  // are 5 here but 2 there.
  for (const Tally t : {Tally{"mmDrnkKisi", u8"騎手別成績集計(全着順確定成績のみ対象)", 0},
                        Tally{"mmDrnkChok", u8"調教師別成績集計(全着順確定成績のみ対象)", 1},
                        Tally{"mmDrnkSire", u8"種牡馬別成績集計(全着順確定成績のみ対象)", 4},
                        Tally{"mmDrnkOwner", u8"馬主別成績集計(全着順確定成績のみ対象)", 5}}) {
    // The loop's `t` is gone by the time the item is chosen, so the lambda copies the number.
    const int tag = t.tag;
    AddDayCommand(view, t.name, t.caption, [d, tag] { d->mmDrnkClick(tag); });
  }
  view->addSeparator();
  AddDayCommand(view, "mmSuma", u8"今回の全レースの全馬を馬データ検索で一覧",
                [d] { d->mmSumaClick(); });
  AddDayCommand(view, "mmDlog", u8"今回の全レースの全馬をレース検索で一覧(確定成績取得済みのみ)",
                [d] { d->mmDlogClick(); });
  AddDayCommand(view, "mmDlog1", u8"今回の全レースの１着馬をレース検索で一覧(確定成績取得済みのみ)",
                [d] { d->mmDlog1Click(); });
  AddDayCommand(view, "mmVWin5", u8"WIN5 (仮想５重勝オッズ画面)\tShift+F11",
                [d] { d->spbVWin5Click(); });
}

void AddRaceDaySearchMenu(QMenuBar* bar, TDden& core) {
  TDden* d = &core;
  QMenu* search = bar->addMenu(Q(u8"検索(&S)"));
  search->setObjectName(QStringLiteral("mmSearch"));
  AddDayCommand(search, "mmScan1Uma", u8"全レース内１頭検索\tF4", [d] { d->mmScan1UmaClick(); });
  AddDayCommand(search, "mmScanListFile", u8"馬名リスト(ファイル)で検索",
                [d] { d->mmScanListFileClick(); });
  AddDayCommand(search, "mmScanListClipBoard", u8"馬名リスト(クリップボード)で検索\tCtrl+V",
                [d] { d->mmScanListClipBoardClick(); });
  search->addSeparator();
  // The card analysis of the day: the jockeys' and trainers' count lists
  // and the check horses.
  AddDayCommand(search, "K2", u8"騎手･騎乗数一覧\tF3", [d] { d->OpenCardAnalysis(2, 0); });
  AddDayCommand(search, "K3", u8"調教師･出走数一覧\tShift+F3", [d] { d->OpenCardAnalysis(2, 1); });
  AddDayCommand(search, "mmCheckUma", u8"チェック馬一覧\tF11",
                [d] { d->OpenCardAnalysis(1, 112); });
  search->addSeparator();
  AddDayCommand(search, "mmDispHanro", u8"全馬の坂路調教一覧(過去１週間)\tShift+F6",
                [d] { d->mmDispHanroClick(); });
  AddDayCommand(search, "mmDispAllJogaiba", u8"本日の抽選除外馬一覧(詳細/テキスト)",
                [d] { d->mmDispAllJogaibaClick(); });
  AddDayCommand(search, "mmSumaJogaiba", u8"本日の抽選除外馬一覧(馬データ検索)",
                [d] { d->mmSumaJogaibaClick(); });
  QAction* checks = AddDayCommand(search, "mmSumaCheckUma", u8"チェック馬を馬データ検索で一覧",
                                  [d] { d->mmSumaCheckUmaClick(); });
  search->addSeparator();
  QAction* scan =
      AddDayCommand(search, "mmScanRVContents", u8"レーシングビュアー映像の有無を直接確認する",
                    [d] { d->mmScanRVContentsClick(); });
  // The check horses and the viewer setting can change while the menu exists, so both items are
  // judged anew at each opening: the first needs at least one check-horse row, the second the
  // racing viewer switched on.
  QObject::connect(search, &QMenu::aboutToShow, search, [d, checks, scan] {
    checks->setEnabled(!d->Day.CheckHorseRows.empty());
    scan->setEnabled(TDden::RacingViewerOn());
  });
}

void AddRaceDaySettingsMenu(QMenuBar* bar, TDden& core) {
  TDden* d = &core;
  QMenu* settings = bar->addMenu(Q(u8"この画面の設定(&C)"));
  settings->setObjectName(QStringLiteral("mmDdenSetEnv"));
  QMenu* modes = settings->addMenu(Q(u8"レーシングビュアー映像の直接確認方法"));
  modes->menuAction()->setObjectName(QStringLiteral("mmRVScanType"));
  auto* group = new QActionGroup(modes);
  std::vector<QAction*> items;
  // `mode` serves as the object name's suffix, the argument of mmRVScanTypeClick and the index
  // into `items`, so the order of the captions fixes the meaning of the numbers.
  int mode = 0;
  for (const char8_t* caption :
       {u8"開催情報取得時", u8"随時", u8"レース当日は手動", u8"手動実行のみ"}) {
    QAction* a = modes->addAction(Q(caption));
    a->setObjectName(QStringLiteral("mmRVScanType%1").arg(mode));
    a->setCheckable(true);
    group->addAction(a);
    // `triggered` answers the user's choice and not setChecked(), so marking the current mode at
    // opening does not run the click handler.
    QObject::connect(a, &QAction::triggered, modes, [d, mode] { d->mmRVScanTypeClick(mode); });
    items.push_back(a);
    ++mode;
  }
  QAction* noIcon = settings->addAction(Q(u8"レーシングビュアーのアイコンを表示しない"));
  noIcon->setObjectName(QStringLiteral("mmNotDispRvIcon"));
  noIcon->setCheckable(true);
  // `toggled`, unlike `triggered`, also fires when code changes the check mark; the handler below
  // has to block it for that reason.
  QObject::connect(noIcon, &QAction::toggled, settings, [d](bool on) {
    d->NotDispRvIcon = on;
    d->view().RefreshGrids();
  });
  // `items` is captured by value because the local vector ends with this function; the copied
  // pointers stay good as long as the actions in `modes` do.
  QObject::connect(settings, &QMenu::aboutToShow, settings, [d, items, modes, noIcon] {
    const bool viewer = TDden::RacingViewerOn();
    // The group is exclusive, so checking one mode clears the others. The scan type is used as an
    // index without a check and has to be 0 to 3; a 2 marks "mmRVScanType2".
    items[static_cast<size_t>(TDden::RvScanType())]->setChecked(true);
    modes->menuAction()->setEnabled(viewer);
    for (QAction* a : items) a->setEnabled(viewer);
    noIcon->setEnabled(viewer);
    // Without the blocker, bringing the check mark in line would fire `toggled`, writing the flag
    // back and refreshing the grids just because the menu was opened.
    const QSignalBlocker block(noIcon);
    noIcon->setChecked(d->NotDispRvIcon);
  });
}

QToolButton* MakeRaceDayFindButton(QWidget* parent, TDden& core) {
  TDden* d = &core;
  auto* button = new QToolButton(parent);
  button->setObjectName(QStringLiteral("spbFind"));
  button->setText(Q(u8"検索"));
  auto* menu = new QMenu(button);
  menu->setObjectName(QStringLiteral("pmFind"));
  AddDayCommand(menu, "pmScan1Uma", u8"１頭", [d] { d->mmScan1UmaClick(); });
  AddDayCommand(menu, "pmScanListClipBoard", u8"クリップボード",
                [d] { d->mmScanListClipBoardClick(); });
  menu->addSeparator();
  // Count lists of the card analysis (sorted by ride count), and its
  // extractions; 10105 reads the previous runs first.
  struct Find {
    const char* name;
    const char8_t* caption;
    int action, value;
  };
  // Each row is the argument pair of OpenCardAnalysis: "pmFindOwner" calls it with (2, 2), and
  // "N62" with (1, 112), the same call as "mmCheckUma" in the search menu.
  for (const Find& f :
       {Find{"pmFindKisi", u8"騎手", 2, 0}, Find{"pmFindChok", u8"調教師", 2, 1},
        Find{"pmFindSire", u8"種牡馬", 2, 4}, Find{"pmFindOwner", u8"馬主", 2, 2},
        Find{"pmFindBreeder", u8"生産者", 2, 3}, Find{"N62", u8"チェック馬", 1, 112},
        Find{"pmSelRentou", u8"連闘馬", 1, 10105}}) {
    const int action = f.action, value = f.value;
    AddDayCommand(menu, f.name, f.caption,
                  [d, action, value] { d->OpenCardAnalysis(action, value); });
  }
  QObject::connect(button, &QToolButton::clicked, button, [button, menu] {
    // popup() wants global coordinates; the point (0, height) of the button puts the menu's top
    // left corner right under it.
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
  });
  return button;
}

void AddRacePopupCommands(QMenu* popup, TDden& core) {
  TDden* d = &core;
  const RaceTable* race = core.Row(core.CurrentRaceIndex());
  // Without a current race the pop-up stays as it was, without even a separator. Otherwise the
  // items are appended and nothing is removed, so a second call on the same menu would double
  // them.
  if (race == nullptr) return;
  popup->addSeparator();
  AddDayCommand(popup, "pmDsum", u8"本日集計(&S)", [d] { d->RunFunctionKey(7); });
  AddDayCommand(popup, "pmDsumS", u8"本日収支", [d] { d->RunFunctionKey(27); });
  AddDayCommand(popup, "pmDispCourseData", u8"コース図の表示(&C)",
                [d] { d->pmDispCourseDataClick(); });
  AddDayCommand(popup, "pmAddCourseGroup", u8"このコースをコースグループに登録する(&G)",
                [d] { d->pmAddCourseGroupClick(); });
  AddDayCommand(popup, "pmOpenRacingViewerP", u8"レーシングビュアーでパドック映像を再生する(&P)",
                [d] { d->pmOpenRacingViewerPClick(); });
  // Playing the race itself is offered after its start and with the viewer on; the paddock item
  // above is added regardless. The test is made while the pop-up is filled, not when the item is
  // chosen.
  if (TDden::RacingViewerOn() && core.RaceStarted(core.CurrentRaceIndex(), 0)) {
    AddDayCommand(popup, "pmOpenRacingViewer", u8"レーシングビュアーでレース映像を再生する(&V)",
                  [d] { d->pmOpenRacingViewerClick(); });
  }
  // The number is copied so that the action does not hold on to the race's row.
  const int place = race->PlaceCode;
  QAction* aden = popup->addAction(ToQString(PlaceName(place)) + Q(u8" だけの出馬表分析"));
  aden->setObjectName(QStringLiteral("pmDispAdenX"));
  QObject::connect(aden, &QAction::triggered, popup, [d, place] { d->pmDispAdenXClick(place); });
  // The user's race links for the race: its key, month and day, track and distance.
  popup->addSeparator();
  // The action count as position puts the links at the end. Track and distance are padded with
  // zeros to two and four digits: track 5 over 800 gives "050800", track 17 over 1600 gives
  // "171600".
  BuildRaceLinkMenu(popup, static_cast<int>(popup->actions().size()),
                    race->RaceKey + race->Month + race->Day +
                        StrFormat("%2.2d%4.4d", race->TrackCode, race->Distance));
}

bool HandleHorseNameDrop(QEvent* event, TDden& core) {
  // The result tells the drag handling whether the name was accepted; a text that fails the name
  // test never reaches the search.
  return HandleHorseNameDragDrop(event, [&core](const std::string& name) {
    if (!IsDragUmaName(name)) return false;
    core.FindHorseInDay(name);
    return true;
  });
}

// `memo` must not be null: it receives the text field, which the page owns, for later calls of
// ShowWin5State.
QWidget* MakeWin5Page(QWidget* parent, TDden& core, QPlainTextEdit** memo) {
  auto* page = new QWidget(parent);
  auto* box = new QVBoxLayout(page);
  box->setContentsMargins(0, 0, 0, 0);
  auto* fetch = new QToolButton(page);
  fetch->setObjectName(QStringLiteral("spbGetWin5"));
  fetch->setText(Q(u8"WIN5データ取得・更新"));
  TDden* d = &core;
  QObject::connect(fetch, &QToolButton::clicked, page, [d] { d->spbUpdateWin5DataClick(); });
  *memo = new QPlainTextEdit(page);
  (*memo)->setObjectName(QStringLiteral("memWin5"));
  (*memo)->setReadOnly(true);
  box->addWidget(fetch);
  // The stretch factor gives the memo the height that the button leaves over.
  box->addWidget(*memo, 1);
  return page;
}

void ShowWin5State(const TDden& core, QToolButton* button, QPlainTextEdit* memo) {
  const Win5ButtonLook& look = core.Win5Button;
  // Font and palette are copied, changed and set back, so the attributes not named here keep their
  // values.
  QFont font = button->font();
  font.setPointSize(look.pointSize);
  font.setBold(look.bold);
  button->setFont(font);
  button->setText(ToQString(look.caption.empty() ? std::string("WIN5") : look.caption));
  QPalette palette = button->palette();
  palette.setColor(QPalette::ButtonText, ToQColor(look.color));
  button->setPalette(palette);
  // The whole text is replaced, so the core's progress string has to hold everything that is to be
  // shown.
  memo->setPlainText(ToQString(core.Win5Progress));
}

}  // namespace zelq
