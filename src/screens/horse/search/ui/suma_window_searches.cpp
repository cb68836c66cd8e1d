// The horse list's new searches: the "ﾂｰﾙ(&T)" items that turn the listed
// horses into sibling, offspring, pedigree, horse and race searches, the
// hill-training list (Shift+F6) and the virtual race card, and the pop-up's
// dam-offspring item.
#include <QAction>
#include <QApplication>
#include <QMenu>

#include <string>

#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_new_searches.h"
#include "screens/horse/search/ui/suma_window.h"

namespace zelq {
namespace {

// Builds the tool menu's new searches from small tables and passes each click, with its tag, to
// the core function that runs it. The tag is the only thing that tells items sharing a handler
// apart, so its value must stay in step with what the core expects. Handlers pass list_ and this
// window's node along, and the longer scans also take the ScanBusy callback to lock the window
// while they work. Sibling keys are the exception: they come back as text and are opened as a new
// horse list from here.
struct SearchItem {
  const char* name;
  const char8_t* caption;
  int tag;
};

// Even tags cover the whole list and the odd tag after each one the marked horses: 4 lists races
// after a rest for all, 5 in kMarkedRaceItems for the marked. Tags 10 and 12 have no marked
// partner. Both tables feed mmDispRacesClick, so a tag must not occur twice across them.
constexpr SearchItem kAllRaceItems[] = {
    {"mmDispRaces0", u8"近～走一覧", 0},
    {"mmDispRaces2", u8"デビュー～戦一覧", 2},
    {"mmDispRaces4", u8"休み明けのレース一覧", 4},
    {"mmDispRaces6", u8"連闘時のレース一覧", 6},
    {"mmDispRaces8", u8"同場連闘時のレース一覧", 8},
    {"mmDispRaces10", u8"地方デビュー馬の中央初戦", 10},
    {"mmDispRaces12", u8"海外出走馬の海外出走後の次走(JRAのレースのみ)", 12},
};
constexpr SearchItem kMarkedRaceItems[] = {
    {"mmDispRaces1", u8"近～走一覧(マーク馬)", 1},
    {"mmDispRaces3", u8"デビュー～戦一覧", 3},
    {"mmDispRaces5", u8"休み明けのレース一覧", 5},
    {"mmDispRaces7", u8"連闘時のレース一覧", 7},
    {"mmDispRaces9", u8"同場連闘時のレース一覧", 9},
};
// The tens digit is the age and the ones digit the part of the year: 0 all of it, 1 spring, 2
// summer, 3 autumn. So 42 is the summer at age four. 69 breaks the pattern and means six years and
// older.
constexpr SearchItem kSeasonItems[] = {
    {"mmScanRace20", u8"２歳全て", 20}, {"mmScanRace30", u8"３歳全て", 30}, {"mmScanRace40", u8"４歳全て", 40},
    {"mmScanRace50", u8"５歳全て", 50}, {"mmScanRace69", u8"６歳以降", 69}, {"mmScanRace22", u8"２歳夏", 22},
    {"mmScanRace23", u8"２歳秋", 23},   {"mmScanRace31", u8"３歳春", 31},   {"mmScanRace32", u8"３歳夏", 32},
    {"mmScanRace33", u8"３歳秋", 33},   {"mmScanRace41", u8"４歳春", 41},   {"mmScanRace42", u8"４歳夏", 42},
    {"mmScanRace43", u8"４歳秋", 43},   {"mmScanRace51", u8"５歳春", 51},   {"mmScanRace52", u8"５歳夏", 52},
    {"mmScanRace53", u8"５歳秋", 53},
};
// The tens digit picks the span: 0 everything since the check date, 1 a number of races, 2 a
// number of days. A ones digit of 1 starts on the day after the check date, so 21 is n days
// counted from the next day.
constexpr SearchItem kCheckItems[] = {
    {"mmDlogCheckUma0", u8"チェック馬のチェック日以降の全戦歴", 0},
    {"mmDlogCheckUma1", u8"チェック馬のチェック日翌日以降の全戦歴", 1},
    {"mmDlogCheckUma10", u8"チェック馬のチェック日以降の戦歴(n戦)", 10},
    {"mmDlogCheckUma11", u8"チェック馬のチェック日翌日以降の戦歴(n戦)", 11},
    {"mmDlogCheckUma20", u8"チェック馬のチェック日以降n日間の戦歴", 20},
    {"mmDlogCheckUma21", u8"チェック馬のチェック日翌日以降n日間の戦歴", 21},
};
// The ones digit chooses sires (0) or dams (1), and adding 10 narrows the search to marked horses:
// 11 looks up the dams of the marked ones.
constexpr SearchItem kParentItems[] = {
    {"mmDhinF0", u8"全馬の種牡馬を血統検索で一覧", 0},
    {"mmDhinF1", u8"全馬の母馬を血統検索で一覧", 1},
    {"mmDhinF10", u8"マークした馬の種牡馬を血統検索で一覧", 10},
    {"mmDhinF11", u8"マークした馬の母馬を血統検索で一覧", 11},
};

}  // namespace

void TfmSuma::BuildNewSearchMenus() {
  QMenu* t = tools_;
  const auto add = [this](QMenu* menu, const SearchItem& it, void (TfmSuma::*click)(int)) {
    // Copied out because the braced calls below pass a temporary item; a click handler holding a
    // reference to it would dangle once that call ends.
    const int tag = it.tag;
    AddNamedItem(menu, it.name, Q(it.caption), [this, click, tag] { (this->*click)(tag); })->setData(tag);
  };
  t->addSeparator();
  add(t, {"mmDispAllBros", u8"全馬の兄弟馬の一覧(年齢別)検索(&B)", 0}, &TfmSuma::mmDispAllBrosClick);
  add(t, {"mmDispAllBrosMark", u8"マークした馬の兄弟馬の一覧(年齢別)検索", 1}, &TfmSuma::mmDispAllBrosClick);
  add(t, {"mmDispChild", u8"全牝馬の産駒の一覧検索(&H)", 0}, &TfmSuma::mmDispChildClick);
  add(t, {"mmDispChildMark", u8"マークした牝馬の産駒の一覧検索", 1}, &TfmSuma::mmDispChildClick);
  add(t, {"mmDispBrothers", u8"全ての主な兄弟馬を別画面で一覧", 0}, &TfmSuma::mmDispBrothersClick);
  add(t, {"mmDispBrothersSelf", u8"全ての主な兄弟馬と本馬を別画面で一覧", 1}, &TfmSuma::mmDispBrothersClick);
  t->addSeparator();
  for (const SearchItem& it : kParentItems) add(t, it, &TfmSuma::mmDhinFClick);
  AddNamedItem(t, "mmScanMother", Q(u8"母名を馬データ検索で検索する(全年例範囲)(&M)"), [this] { mmScanMotherClick(); });
  t->addSeparator();
  QMenu* races = t->addMenu(Q(u8"各馬のレース一覧"));
  races->setObjectName("mmDispRaces");
  for (const SearchItem& it : kAllRaceItems) add(races, it, &TfmSuma::mmDispRacesClick);
  QMenu* seasons = races->addMenu(Q(u8"特定時期のレース一覧"));
  seasons->setObjectName("mmScanRace");
  for (const SearchItem& it : kSeasonItems) add(seasons, it, &TfmSuma::mmScanRaceClick);
  QMenu* marked = t->addMenu(Q(u8"マーク馬のレース一覧"));
  marked->setObjectName("mmDispRacesMark");
  for (const SearchItem& it : kMarkedRaceItems) add(marked, it, &TfmSuma::mmDispRacesClick);
  QMenu* checked = t->addMenu(Q(u8"チェック馬の戦歴"));
  checked->setObjectName("mmDlogCheckUma");
  for (const SearchItem& it : kCheckItems) add(checked, it, &TfmSuma::mmDlogCheckUmaClick);
  t->addSeparator();
  add(t, {"mmDispHanro", u8"坂路調教一覧(過去１週間)\tShift+F6", 0}, &TfmSuma::mmDispHanroClick);
  add(t, {"mmDispHanroMark", u8"坂路調教一覧(マーク馬)", 1}, &TfmSuma::mmDispHanroClick);
  add(t, {"mmMakeVDen", u8"全馬で仮想出馬表を作成する", 0}, &TfmSuma::mmMakeVDenClick);
  add(t, {"mmMakeVDenMark", u8"全馬で仮想出馬表を作成する(マーク馬のみ)", 1}, &TfmSuma::mmMakeVDenClick);

  // Kept hidden: a negative tag keeps it out of the pop-up's rebuild.
  QAction* all = AddNamedItem(popup_, "pmAllBrothers", Q(u8"兄弟馬(未登録馬も含む)"), [this] { pmAllBrothersClick(); });
  all->setData(-1);
  all->setVisible(false);
}

// Gives the scans a callback to call with true at the start and false at the end. Override cursors
// stack in Qt, so each true needs its false, on early exits too; otherwise the window stays
// disabled and the wait cursor remains. The callback holds this window's pointer and must not
// outlive it.
SumaBusy TfmSuma::ScanBusy() {
  return [this](bool on) {
    setEnabled(!on);
    if (on) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  };
}

// Shares its core function with mmDispChildClick: the third argument is false for siblings and
// true for offspring, while tag 1 limits either one to marked horses.
void TfmSuma::mmDispAllBrosClick(int tag) { DispAllBrosOfList(list_, tag == 1, false, {node(), this}); }

void TfmSuma::mmDispChildClick(int tag) { DispAllBrosOfList(list_, tag == 1, true, {node(), this}); }

void TfmSuma::mmDhinFClick(int tag) {
  DispParentsInKettoSearch(list_, tag, {node(), this});
  UpdateControls();
}

void TfmSuma::mmDispBrothersClick(int tag) {
  const std::string keys = CollectMainSiblings(list_, tag == 1, ScanBusy());
  // An empty key string means that no sibling was collected, and then no empty window is opened.
  if (!keys.empty()) OpenCopyOfHorses(keys);
}

void TfmSuma::mmScanMotherClick() { ScanMothersOfList(list_, {node(), this}); }

void TfmSuma::mmScanRaceClick(int tag) { OpenAgeSeasonRaces(list_, tag, {node(), this}, ScanBusy()); }

void TfmSuma::mmDispRacesClick(int tag) {
  OpenPatternRaces(list_, tag, {node(), this}, ScanBusy());
  UpdateControls();
}

void TfmSuma::mmDlogCheckUmaClick(int tag) { OpenCheckHorseRaces(list_, tag, {node(), this}); }

void TfmSuma::mmMakeVDenClick(int tag) { MakeVirtualCardOfList(list_, tag, {node(), this}); }

void TfmSuma::mmDispHanroClick(int tag) {
  OpenHanroOfList(list_, tag, {node(), this}, ScanBusy());
  UpdateControls();
}

void TfmSuma::pmAllBrothersClick() {
  // Without a horse at the cursor the pointer is null and the command does nothing.
  if (const TXuma* h = CursorHorse()) DispDamOffspringOf(*h, {node(), this});
}

}  // namespace zelq
