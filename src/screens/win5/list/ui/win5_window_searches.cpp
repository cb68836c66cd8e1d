// The WIN5 data list's race searches: the leg races of the listed or
// selected days handed to the race search, and the "対象レース集計▼" menu.
#include <QMenu>
#include <QPushButton>
#include <initializer_list>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/win5/list/ui/win5_window.h"
#include "screens/win5/list/win5_searches.h"

namespace zelq {

// Copies the search into a request and opens the race search with this window as its context. An
// empty key list ends here, so a click that finds no races opens nothing and the callers need no
// check of their own.
void TfmDLW5::RunSearch(const Win5Search& search) {
  if (search.keys.empty()) return;
  DispRaceListDlogExReq req;
  req.keys = search.keys;
  req.preset = search.preset;
  req.tallyKind = search.tallyKind;
  req.openConditions = search.openConditions;
  Vlm().Screens().Call(req, OpenContext{node(), this});
}

// The selection flag travels with first and last to tell Win5TagSearch whether there is a range at
// all. The range menu's tags are the whole-list tags plus 2000 (28 becomes 2028, 1000 becomes
// 3000), and a leg's tag is leg * 10000 + 1000, so leg 3 sends 31000.
void TfmDLW5::mmW5DlogClick(int tag) {
  int first = 0, last = 0;
  const bool selection = SelectedListRows(&first, &last);
  RunSearch(Win5TagSearch(screen_.rows(), tag, selection, first, last));
}

void TfmDLW5::mmDlogSingleRaceClick() { RunSearch(Win5SingleRaceSearch(screen_.rows())); }

// Tally kinds are numbered apart from the tags of mmW5DlogClick: kind 1 is the tally by jockey,
// while tag 1 lists the winners. The two must not be mixed when a menu item is added.
void TfmDLW5::pmDlogSumSClick(int tallyKind) {
  RunSearch(Win5TallySearch(screen_.rows(), tallyKind));
}

namespace {

struct Win5TaggedItem {
  const char* name;
  const char8_t* text;
  int tag;
};

template <class Act>
void AddWin5TaggedItems(QMenu* menu, std::initializer_list<Win5TaggedItem> items, Act act) {
  for (const Win5TaggedItem& i : items) {
    QAction* a = menu->addAction(Q(i.text));
    a->setObjectName(QString::fromLatin1(i.name));
    // The tag is copied into the lambda because i refers to a list that is gone once the items are
    // added. With menu as the context object, the connection ends when the menu is destroyed.
    QObject::connect(a, &QAction::triggered, menu, [act, tag = i.tag] { act(tag); });
  }
}

}  // namespace

void TfmDLW5::AddSearchItems(QMenu* menu) {
  const auto search = [this](int tag) { mmW5DlogClick(tag); };
  AddWin5TaggedItems(menu,
                     {{"pmDlogWinners", u8"全対象レースの [１着馬] をレース検索で一覧する", 1},
                      {"pmDlogAll", u8"全対象レースの [ 全馬 ] をレース検索で一覧する", 28},
                      {"pmDlogFavourites", u8"全対象レースの [１人気] をレース検索で一覧する", 101},
                      {"pmDlogCond", u8"全対象レースに対して、条件を設定して検索する", 1000}},
                     search);
  QMenu* legs = menu->addMenu(Q(u8"特定の順番のレースに対して、条件を設定して検索する"));
  legs->setObjectName(QStringLiteral("pmDlogLeg"));
  AddWin5TaggedItems(legs,
                     {{"pmDlogLeg1", u8"第１レース", 11000},
                      {"pmDlogLeg2", u8"第２レース", 21000},
                      {"pmDlogLeg3", u8"第３レース", 31000},
                      {"pmDlogLeg4", u8"第４レース", 41000},
                      {"pmDlogLeg5", u8"第５レース", 51000}},
                     search);
  QAction* single =
      menu->addAction(Q(u8"単独レース(５回中１場のみのレース)を条件を設定して検索する"));
  single->setObjectName(QStringLiteral("mmDlogSingleRace"));
  connect(single, &QAction::triggered, this, [this] { mmDlogSingleRaceClick(); });
}

void TfmDLW5::AddRangeSearchItems(QMenu* menu) {
  AddWin5TaggedItems(
      menu,
      {{"pmRangeDlog1C", u8"選択範囲の対象レースの [１着馬] をレース検索で一覧する", 2001},
       {"pmRangeDlogAll", u8"選択範囲の対象レースの [ 全馬 ] をレース検索で一覧する", 2028},
       {"pmRangeDlog1N", u8"選択範囲の対象レースの [１人気] をレース検索で一覧する", 2101},
       {"pmRangeDlogC", u8"選択範囲の対象レースに対して、条件を設定して検索する", 3000}},
      [this](int tag) { mmW5DlogClick(tag); });
}

QMenu* TfmDLW5::BuildDlogSumMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmDlogSum"));
  // Each click builds a new menu, so a closed one deletes itself instead of piling up as a child
  // of the window. The parent still frees it if the window goes first.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  AddWin5TaggedItems(menu,
                     {{"pmDlogSum1C", u8"１着馬一覧", 1},
                      {"pmDlogSum1N", u8"１番人気馬一覧", 101},
                      {"pmDlogSumAll", u8"全レース全馬一覧", 28}},
                     [this](int tag) { mmW5DlogClick(tag); });
  menu->addSeparator();
  AddWin5TaggedItems(menu,
                     {{"pmDlogSumNinki", u8"人気別集計", 9},
                      {"pmDlogSumKisi", u8"騎手別集計", 1},
                      {"pmDlogSumChok", u8"調教師別集計", 2},
                      {"pmDlogSumOdds", u8"オッズ別集計", 19}},
                     [this](int kind) { pmDlogSumSClick(kind); });
  return menu;
}

void TfmDLW5::spbDlogSumClick() {
  if (screen_.RowCount() == 0) {
    Vlm().messenger().Show(SJ(u8"データがありません"));
    return;
  }
  // popup returns at once, so the menu has to live on the heap and outlast this call. The point
  // (0, button height) opens it at the button's lower left corner.
  BuildDlogSumMenu()->popup(spbDlogSum_->mapToGlobal(QPoint(0, spbDlogSum_->height())));
}

}  // namespace zelq
