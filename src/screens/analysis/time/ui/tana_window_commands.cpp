// The time analysis window's menus, its pop-up menu, the layout commands
// of the user tabs and its registration behind the openers.
#include <QActionGroup>
#include <QMdiArea>
#include <QMenu>
#include <QTabBar>
#include <QTableView>

#include "app/command_registry.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/shared_menus.h"
#include "foundation/common_dialogs.h"
#include "foundation/item_settings.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/shell_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "intake/jv_features.h"
#include "screens/analysis/time/tana_commands.h"
#include "screens/analysis/time/tana_settings.h"
#include "screens/analysis/time/tana_tabs.h"
#include "screens/analysis/time/ui/tana_window.h"
#include "screens/results/race/results_layout_edits.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

// Adds a checkable item without a handler. The callers connect `toggled` themselves, so a change
// of the check from code runs the handler just as a click does.
QAction* TanaCheck(QMenu* menu, const char* name, const char8_t* caption) {
  QAction* a = AddNamedItem(menu, name, Q(caption));
  a->setCheckable(true);
  return a;
}

// The long names of every item, for the item selection dialog.
const std::vector<std::string>& TanaDialogNames() {
  // Built once, on the first call, and kept for the life of the program. The position in the list
  // is the item number, so the order must stay that of the items.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (int item = 0; item < kTanaItemCount; ++item) out.push_back(TanaItemName(item));
    return out;
  }();
  return names;
}

}  // namespace

// Fills five menus the caller has made. Most handlers only forward to a public command of the
// window, and items whose state is needed later are kept in members. The handlers read grids and
// models when they run, not while the menus are built.
void TfmTANA::BuildMenus(QMenu* file, QMenu* edit, QMenu* search, QMenu* view, QMenu* options) {
  mmAddSei_ =
      AddNamedItem(file, "mmAddSei", Q(u8"開催成績加算(&A)\tF10"), [this] { spbAddSeiClick(); });
  AddNamedItem(file, "mmTextOut", Q(u8"ファイル出力(&O)\tF8"), [this] { FunctionKey(8); });
  BuildExtIndexMenu(file);
  file->addSeparator();
  AddNamedItem(file, "mmClose", Q(u8"タイム分析を閉じる(&X)\tF12"), [this] { close(); });

  // Notes the action in modeItems_ and hands it back, so it can wrap AddNamedItem. An item that
  // makes sense only for the race list has to go through here, or it is left out when modeItems_
  // is switched.
  const auto mode = [this](QAction* a) {
    modeItems_.push_back(a);
    return a;
  };
  mode(AddNamedItem(edit, "mmRangeMarkOff", Q(u8"この行を集計対象から外す\tDel"),
                    [this] { MarkSelection(0); }));
  mode(AddNamedItem(edit, "mmRangeMarkOn", Q(u8"この行を集計対象にする\tIns"),
                    [this] { MarkSelection(1); }));
  mode(AddNamedItem(edit, "mmRangeMarkRev", Q(u8"この行の集計対象状態を反転させる"),
                    [this] { MarkSelection(2); }));
  edit->addSeparator();
  mode(AddNamedItem(edit, "mmAllMarkOff", Q(u8"全行を集計対象から外す"), [this] { MarkAll(0); }));
  mode(AddNamedItem(edit, "mmAllMarkOn", Q(u8"全行を集計対象にする"), [this] { MarkAll(1); }));
  mode(AddNamedItem(edit, "mmAllMarkRev", Q(u8"全行の集計対象状態を反転する"),
                    [this] { MarkAll(2); }));
  edit->addSeparator();
  // `kind` picks the condition as the captions below use it: 0 heavy or bad going, 1 slightly
  // heavy, 2 rain or snow. `all` widens the marking from the current distance to every distance.
  // These items are not put in modeItems_, so they do not depend on the display mode.
  const auto byCondition = [this](int kind, bool all) {
    rows_.MarkByCondition(kind, all);
    dgTana_->viewport()->update();
  };
  AddNamedItem(edit, "mmMarkOmo", Q(u8"この距離の重・不良馬場のレースを集計対象から外す"),
               [byCondition] { byCondition(0, false); });
  AddNamedItem(edit, "mmMarkYayaomo", Q(u8"この距離の稍重馬場のレースを集計対象から外す"),
               [byCondition] { byCondition(1, false); });
  AddNamedItem(edit, "mmMarkRain", Q(u8"この距離の降雨降雪のレースを集計対象から外す"),
               [byCondition] { byCondition(2, false); });
  AddNamedItem(edit, "mmMarkOmoAll", Q(u8"全距離の重・不良馬場のレースを集計対象から外す"),
               [byCondition] { byCondition(0, true); });
  AddNamedItem(edit, "mmMarkYayaomoAll", Q(u8"全距離の稍重馬場のレースを集計対象から外す"),
               [byCondition] { byCondition(1, true); });
  AddNamedItem(edit, "mmMarkRainAll", Q(u8"全距離の降雨降雪のレースを集計対象から外す"),
               [byCondition] { byCondition(2, true); });
  edit->addSeparator();
  mode(AddNamedItem(edit, "mmSelectAll", Q(u8"全行選択"), [this] {
    dgTana_->selectAll();
    dgTana_->viewport()->update();
  }));
  edit->addSeparator();
  mmClearAll_ =
      AddNamedItem(edit, "mmClearAll", Q(u8"全データのクリア"), [this] { spbClearClick(); });
  mode(AddNamedItem(edit, "mmClearMarkOff", Q(u8"集計対象除外データをクリアする"),
                    [this] { mmClearMarkOffClick(); }));

  AddNamedItem(search, "mmSelDlog", Q(u8"この距離の集計対象データをレース検索で一覧"),
               [this] { mmSelDlogClick(); });
  AddNamedItem(search, "mmSelSuma", Q(u8"この距離の集計対象データの１着馬を馬データ検索で一覧"),
               [this] { mmSelSumaClick(); });

  // 31 is 20 + 11, the code FunctionKey expects for Shift+F11.
  mmKaisaiList_ = AddNamedItem(view, "mmKaisaiList", Q(u8"選択開催リスト\tShift+F11"),
                               [this] { FunctionKey(31); });

  mmSelInOut_ = TanaCheck(options, "mmSelInOut", u8"内外の区分をする(新潟･京都・阪神)");
  // Checked before the handler is connected, so building the menu does not call Refresh.
  mmSelInOut_->setChecked(true);
  connect(mmSelInOut_, &QAction::toggled, this, [this](bool on) {
    rows_.SelInOut = on;
    Refresh();
  });
  QMenu* styles = options->addMenu(Q(u8"走破タイム等の表記書式の指定"));
  styles->setObjectName("mmTimeFormat");
  auto* styleGroup = new QActionGroup(styles);
  const std::array<const char8_t*, 5> styleNames{u8"m.ss.s (初期値)", u8"msss", u8"m:ss.s",
                                                 u8"sss.s", u8"  s.s"};
  // k is at once the index of the caption, the number in the object name and the TimeStyle value
  // stored in the settings, so the order of styleNames must not change.
  for (int k = 0; k < 5; ++k) {
    QAction* a = AddNamedItem(styles, QStringLiteral("mmTimeFormat%1").arg(k),
                              Q(styleNames[static_cast<size_t>(k)]));
    a->setCheckable(true);
    styleGroup->addAction(a);
    timeStyles_[static_cast<size_t>(k)] = a;
    // Uses `triggered`, which setChecked does not emit, so ticking the current style when the menu
    // opens neither writes the settings nor resets the models. Both models are reset because both
    // cell sources read the same list_.
    connect(a, &QAction::triggered, this, [this, k] {
      list_.TimeStyle = k;
      TanaSettings().SetTimeStyle(k);
      listModel_->Reset();
      classModel_->Reset();
    });
  }
  // The tick is set each time the menu opens, so it follows a TimeStyle changed elsewhere. The
  // clamp keeps the index inside the five actions: a value of 7 ticks item 4. The action group
  // clears the previous tick.
  connect(options, &QMenu::aboutToShow, this, [this] {
    timeStyles_[static_cast<size_t>(std::clamp(list_.TimeStyle, 0, 4))]->setChecked(true);
  });
  mmUseStripe_ = TanaCheck(options, "mmUseStripe", u8"背景色をストライプ表示にする");
  // grid_ is shared by the cell sources of both grids, so one flag serves the race list and the
  // class averages.
  connect(mmUseStripe_, &QAction::toggled, this, [this](bool on) {
    grid_.stripes = on;
    Repaint();
  });
  mmUseLineCursor_ =
      TanaCheck(options, "mmUseLineCursor", u8"カーソル行にアンダーラインを表示する");
  connect(mmUseLineCursor_, &QAction::toggled, this, [this](bool on) {
    grid_.underline = on;
    Repaint();
  });
  mmLarge_ = TanaCheck(options, "mmLarge", u8"この画面の表以外の文字等をを拡大する");
  connect(mmLarge_, &QAction::toggled, this, [this] { ApplyLayout(); });
  options->addSeparator();
  QMenu* fields = options->addMenu(Q(u8"項目レイアウトの設定"));
  fields->setObjectName("mmSetField");
  // Captions and object names count from 1, the layouts from 0: "mmSetDispItem3" edits user tab 2.
  for (int n = 1; n <= kTanaUserTabs; ++n) {
    QAction* a = AddNamedItem(fields, QStringLiteral("mmSetDispItem%1").arg(n),
                              Q(u8"ユーザー★") + ToQString(ZenkakuNum2(n)));
    connect(a, &QAction::triggered, this, [this, n] { EditUserLayout(n - 1); });
  }
}

// Builds the pop-up menu once; PreparePopup then adapts it to the clicked cell. PreparePopup finds
// the items by object name, so a renamed item, or a new one with the prefix "pmRange", changes
// what is shown. Captions that depend on data are left empty here.
void TfmTANA::BuildPopup() {
  pmTana_ = new QMenu(this);
  pmTana_->setObjectName("pmTana");
  AddNamedItem(pmTana_, "pmRangeMarkOff", Q(u8"この行を集計対象から外す"),
               [this] { MarkSelection(0); });
  AddNamedItem(pmTana_, "pmRangeMarkOn", Q(u8"この行を集計対象に戻す"),
               [this] { MarkSelection(1); });
  AddNamedItem(pmTana_, "pmRangeMarkRev", Q(u8"この行の集計対象状態を反転させる"),
               [this] { MarkSelection(2); });
  pmTana_->addSeparator();
  // The clipboard tags are the file tags plus 1000: HTML is 22 for a file and 1022 for the
  // clipboard. The CSV form for Excel, 1024, has no file item in this menu.
  AddOutputItems(pmTana_,
                 {{"pmRangeCopyHtml", u8"選択範囲をクリップボードにコピー(HTML)", 1022},
                  {"pmRangeCopyCsv", u8"選択範囲をクリップボードにコピー(CSV)", 1023},
                  {"pmRangeCopyExcel", u8"選択範囲をクリップボードにコピー(CSV/エクセル用)", 1024},
                  {"pmRangeCopyText", u8"選択範囲をクリップボードにコピー(整形テキスト)", 1020},
                  {"pmRangeOutHtml", u8"選択範囲をファイルに出力(HTML)", 22},
                  {"pmRangeOutCsv", u8"選択範囲をファイルに出力(CSV)", 23},
                  {"pmRangeOutText", u8"選択範囲をファイルに出力(整形テキスト)", 20}});
  pmTana_->addSeparator();
  // The winner as a check horse: 36 types to register it with or change to.
  pmEntryCheckUma_ = MakeCheckHorseTypeMenu(pmTana_, [this](int type) {
    // The row is looked up at the click, not when the menu is built, because the menu outlives the
    // rows. Without a current data row nothing is registered.
    if (const TanaRec* row = CurrentRow()) {
      CheckHorses().AddCheckHorse(row->WinnerKey, type);
      Repaint();
    }
  });
  pmEntryCheckUma_->menuAction()->setObjectName("pmEntryCheckUma");
  const std::vector<std::string> types = TanaCheckTypeCaptions();
  const QList<QAction*> typeItems = pmEntryCheckUma_->actions();
  // Stops at the shorter of the two lists, so a differing number of menu items and captions cannot
  // index past either; items left over keep their own caption and name.
  for (int t = 0; t < typeItems.size() && t < static_cast<int>(types.size()); ++t) {
    typeItems[t]->setText(ToQString(types[static_cast<size_t>(t)]));
    typeItems[t]->setObjectName(QStringLiteral("pmCheckType%1").arg(t));
  }
  pmTana_->addMenu(pmEntryCheckUma_);
  // The caption is empty until PreparePopup sets it for the current row.
  pmDelCheckUma_ = AddNamedItem(pmTana_, "pmDelCheckUma", QString(), [this] {
    if (const TanaRec* row = CurrentRow()) {
      CheckHorses().DeleteCheckHorse(row->WinnerKey);
      Repaint();
    }
  });
  pmLinkRacingViewer_ = AddNamedItem(
      pmTana_, "pmLinkRacingViewer", Q(u8"このレースの映像をレーシングビュアーで表示"), [this] {
        const TanaRec* row = CurrentRow();
        // Only places 1 to 10 are passed on to the video player; for other places, or without a
        // row, the click does nothing.
        if (row != nullptr && row->Place() >= 1 && row->Place() <= 10)
          Vlm().PlayRaceVideo(kVideoPlay, -1, RaceKeyToRaceId(row->RaceKey, row->MonthDay), -1);
      });
  AddNamedItem(pmTana_, "pmDispSeiseki", Q(u8"成績の表示"), [this] { OpenCell(); });
  AddNamedItem(pmTana_, "pmDispCourseData", Q(u8"このレースのコース図を表示\tF6"),
               [this] { FunctionKey(6); });
  AddNamedItem(pmTana_, "pmAddCourseGroup", Q(u8"このコースをコースグループに登録する"),
               [this] { AddCourseGroup(); });
  pmTana_->addSeparator();
  AddNamedItem(pmTana_, "pmSelAll", Q(u8"全て選択する\tCtrl+A"), [this] {
    // The class averages have their own grid, so the command must not select rows in the race list
    // hidden behind them.
    if (ClassMode()) return;
    dgTana_->selectAll();
    dgTana_->viewport()->update();
  });
  AddNamedItem(pmTana_, "pmSetFixedCol", Q(u8"左端固定項目数を一時的に変更する"),
               [this] { SetFixedColumns(); });
  QMenu* copy = pmTana_->addMenu(Q(u8"この画面の項目レイアウトをユーザー設定にコピーする"));
  copy->setObjectName("mmCopyItemOrder");
  // These captions also start empty. As in the options menu, the name counts from 1 and the
  // argument of CopyItemOrder from 0.
  for (int n = 1; n <= kTanaUserTabs; ++n) {
    copyItems_[static_cast<size_t>(n - 1)] =
        AddNamedItem(copy, QStringLiteral("mmCopyItemOrder%1").arg(n), QString());
    connect(copyItems_[static_cast<size_t>(n - 1)], &QAction::triggered, this,
            [this, n] { CopyItemOrder(n - 1); });
  }
  pmTana_->addSeparator();
  AddNamedItem(pmTana_, "pmSetThisItem", Q(u8"この画面の項目レイアウトを設定する"),
               [this] { SetThisItem(); });
  AddNamedItem(pmTana_, "pmUnvisibleThis", Q(u8"この項目を非表示にする"),
               [this] { UnvisibleThis(); });
  AddNamedItem(pmTana_, "pmResetItemOrder", Q(u8"この画面の項目表示順を初期値に戻す"),
               [this] { ResetItemOrder(); });
  AddNamedItem(pmTana_, "pmChangeTabTitle", Q(u8"この★タブの名前を変更する"),
               [this] { ChangeTabTitle(); });
  pmTana_->addSeparator();
  AddNamedItem(pmTana_, "pmClose", Q(u8"閉じる"), [this] { close(); });
  ShowTabTitles();
}

// Collects the click, the mode, the tab and the row into one input, lets TanaPopupOf decide, and
// then carries the result over to the actions by name. New conditions belong in TanaPopupOf; this
// method only maps them to items.
void TfmTANA::PreparePopup() {
  const TanaRec* row = CurrentRow();
  TanaPopupInput in;
  in.multiCell = dgTana_->selectionModel()->selectedIndexes().size() > 1;
  in.classMode = ClassMode();
  in.userTab = UserTab();
  in.lastRow = lastRow_;
  in.lastCol = lastCol_;
  in.item = list_.Columns.ItemOf(lastCol_);
  in.row = row;
  in.racingViewer = Shared().RaceVideoEnabled;
  const TanaPopupState s = TanaPopupOf(in);
  for (QAction* a : pmTana_->actions()) {
    const QString name = a->objectName();
    if (a->isSeparator()) continue;
    // In this state just the items named "pmRange..." stay, the marks among them, and the
    // `continue` keeps the single-cell rules below from overriding that.
    if (s.rangeOnly) {
      a->setVisible(name.startsWith(QStringLiteral("pmRange")));
      continue;
    }
    // The general prefix is tested first and "pmRangeMark" after it, since both match the mark
    // items. So "pmRangeCopyCsv" ends up hidden, while "pmRangeMarkOff" follows markItems.
    bool shown = !name.startsWith(QStringLiteral("pmRange"));
    if (name.startsWith(QStringLiteral("pmRangeMark"))) shown = s.markItems;
    if (name == QStringLiteral("pmSetThisItem") || name == QStringLiteral("pmUnvisibleThis") ||
        name == QStringLiteral("pmResetItemOrder") || name == QStringLiteral("pmChangeTabTitle")) {
      shown = s.layoutItems;
    }
    if (name == QStringLiteral("pmEntryCheckUma")) shown = s.entryCheck;
    if (name == QStringLiteral("pmDelCheckUma")) shown = s.deleteCheck;
    if (name == QStringLiteral("pmLinkRacingViewer")) shown = s.video;
    a->setVisible(shown);
  }
  pmEntryCheckUma_->setTitle(ToQString(s.entryCaption));
  pmDelCheckUma_->setText(ToQString(s.deleteCaption));
}

// ---- the layouts of the user tabs ----

void TfmTANA::EditUserLayout(int userTab) {
  // The tab has to be chosen first, because SetThisItem works on list_.Tab and returns at once on
  // a fixed tab. User tabs follow the fixed ones, hence the sum.
  SelectTab(kTanaFixedTabs + userTab);
  SetClassMode(false);
  SetThisItem();
}

void TfmTANA::SetThisItem() {
  if (!UserTab()) return;
  const int user = list_.Tab - kTanaFixedTabs;
  // A reference into list_.Layouts, so the dialog edits the stored layout itself. The items of the
  // last fixed tab serve as the full set to choose from.
  std::string& layout = list_.Layouts[static_cast<size_t>(user)];
  const std::vector<int>& all = TanaFixedTabItems(kTanaFixedTabs - 1);
  if (!SelectItemSet(layout, all, static_cast<int>(all.size()) - 1, 0, {}, TanaDefaultLayout(user),
                     kTanaItemCount - 1, TanaDialogNames())) {
    return;
  }
  // The columns are derived from the layout text, so each change to the shown tab's layout is
  // followed by this pair of calls.
  BuildColumns();
  ApplyLayout();
}

void TfmTANA::UnvisibleThis() {
  if (!UserTab()) return;
  std::string& layout = list_.Layouts[static_cast<size_t>(list_.Tab - kTanaFixedTabs)];
  // The item comes from the last clicked column, not from the grid's current cell. If
  // HideLayoutItem reports no change, the columns are not rebuilt.
  if (!HideLayoutItem(layout, list_.Columns.ItemOf(lastCol_))) return;
  BuildColumns();
  ApplyLayout();
}

void TfmTANA::ResetItemOrder() {
  if (!UserTab()) return;
  if (Vlm().messenger().Ask(SJ(u8" 項目の表示順を初期値に戻しますか？  "), Buttons::kYesNo) !=
      Answer::kYes)
    return;
  const int user = list_.Tab - kTanaFixedTabs;
  list_.Layouts[static_cast<size_t>(user)] = std::string(TanaDefaultLayout(user));
  BuildColumns();
  ApplyLayout();
}

// Works from fixed tabs too, as it takes the columns now in list_.Columns rather than a stored
// layout. An empty result or a tab number out of range leaves the target untouched.
void TfmTANA::CopyItemOrder(int userTab) {
  const std::string layout = LayoutOfColumns(list_.Columns);
  if (layout.empty() || userTab < 0 || userTab >= kTanaUserTabs) return;
  list_.Layouts[static_cast<size_t>(userTab)] = layout;
  // Only a copy onto the tab on display changes the present columns; other tabs just keep the new
  // layout text.
  if (list_.Tab == kTanaFixedTabs + userTab) {
    BuildColumns();
    ApplyLayout();
  }
}

void TfmTANA::ChangeTabTitle() {
  if (!UserTab()) return;
  // n counts from 1 for the title, the stored titles from 0. An empty stored title means the tab
  // has no name of its own, so the dialog then starts with the full-width number.
  const int n = list_.Tab - kTanaFixedTabs + 1;
  std::string& stored = TanaSettings().TabTitle[static_cast<size_t>(n - 1)];
  std::string answer = stored.empty() ? ZenkakuNum2(n) : stored;
  if (!Dialogs().InputText(
          SJ(u8"タブ名の変更"),
          SJ(u8"タブ名を設定して下さい\r\n(全角10字/半角20字以内/頭に★が付きます)"), &answer)) {
    return;
  }
  // TanaRenamedTitle decides whether the answer is taken. `stored` refers to the settings entry,
  // so the assignment changes the settings directly; without a result the old title stays.
  if (const std::optional<std::string> title = TanaRenamedTitle(n, stored, answer)) {
    stored = *title;
    ShowTabTitles();
  }
}

void TfmTANA::SetFixedColumns() {
  const int columns = listModel_->columnCount();
  int visible = 0;
  // Counts the columns whose left edge lies inside the viewport. With a width of 300 and edges at
  // 0, 120, 240 and 360 that gives 3; a column partly scrolled off to the left has a negative edge
  // and is not counted.
  for (int c = 0; c < columns; ++c) {
    const int x = dgTana_->columnViewportPosition(c);
    if (x >= 0 && x < dgTana_->viewport()->width()) ++visible;
  }
  if (const std::optional<int> n = AskFixedColumns(columns, visible, fixedCols_)) {
    fixedCols_ = *n;
    frozen_->SetCount(fixedCols_);
    frozen_->Place();
  }
}

// ---- the openers ----

namespace {

// Creates the window and leaves it to the caller to open a meeting or races in it. With an MDI
// area the window is added to it, and the area's sub-window then owns it.
TfmTANA* NewTana(const OpenContext& ctx) {
  QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
  Vlm().ShowMenuPanel(false);
  auto* w = new TfmTANA;
  if (area != nullptr) area->addSubWindow(w);
  return w;
}

}  // namespace

void RegisterTanaScreens(ScreenRegistry& registry) {
  registry.Set<DispMeetingTimeAnalysisReq>(
      [](const DispMeetingTimeAnalysisReq& req, const OpenContext& ctx) {
        TfmTANA* w = NewTana(ctx);
        // Distance and surface must be set before OpenMeeting, which chooses the distance from
        // FocusKyori.
        w->rows().FocusKyori = req.distance;
        w->rows().FocusDirt = req.dirt ? 1 : 0;
        w->OpenMeeting(req.raceKey, Vlm().RaceCardRoot);
        return true;
      });
  registry.Set<OpenTanaRacesReq>([](const OpenTanaRacesReq& req, const OpenContext& ctx) {
    NewTana(ctx)->OpenRaces(req.raceKeys, Vlm().RaceCardRoot);
    return true;
  });
  // The menu command passes an empty key, which makes OpenMeeting start with the adding of
  // meetings.
  Commands().Add(
      {"mmTanaMenu", 0, SJ(u8"ファイル(&F)"), SJ(u8"タイム分析"), false, false,
       [](const OpenContext& ctx) { NewTana(ctx)->OpenMeeting({}, Vlm().RaceCardRoot); }});
}

}  // namespace zelq
