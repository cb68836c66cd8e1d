/*
 * Sets up the breeder window on top of the shared person body: two buttons for the common horse
 * lists and a pop-up menu with the full set. Each command ends in person_.OpenHorseList, which
 * gets a relation, a view number, an all-ages flag and this window.
 */
#include <QToolButton>

#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/owners/ui/person_down_window.h"

namespace zelq {
namespace {

constexpr int kBreederScreenNo = 46;  // its "拡大" switch: app/enlarge_switches.h

}  // namespace

TfmDBRD::TfmDBRD(QWidget* parent)
    : PersonDataWidget(PersonKind::kBreeder, kBreederScreenNo, parent) {
  QToolButton* list = AddButton("spbSuma", u8"生産馬一覧(登録馬)");
  connect(list, &QToolButton::clicked, this,
          [this] { person_.OpenHorseList(kBreederHorses, 0, false, this); });
  QToolButton* all = AddButton("spbDsnk", u8"(+未登録馬)");
  connect(all, &QToolButton::clicked, this,
          [this] { person_.OpenHorseList(kBreederAllHorses, 0, false, this); });
  AddMenuButton("spbDbrdMenu");
  struct ListItem {
    const char* name;
    const char8_t* caption;
    int relation, view;
    bool allAges;
  };
  // View 0 goes with the plain lists and the other views with the summaries: N1 and N4 pass the
  // same relation and differ only in view, 0 against 2002.
  static constexpr ListItem kLists[] = {
      {"N1", u8"生産馬一覧(登録馬)", kBreederHorses, 0, false},
      {"N2", u8"生産馬一覧(登録馬＋未登録馬)", kBreederAllHorses, 0, false},
      {"N7", u8"生産馬・年齢・クラス別頭数分布(登録馬)", kBreederHorses, 2000, false},
      {"N4", u8"生産馬・馬主別集計(登録馬)", kBreederHorses, 2002, false},
      {"N5", u8"生産馬・調教師別集計(登録馬)", kBreederHorses, 2001, false},
      {"N6", u8"生産馬・種牡馬別集計(登録馬)", kBreederHorses, 2004, false},
      {"pmSumaAllAge", u8"生産馬一覧(登録馬/全年齢範囲)", kBreederHorses, 0, true},
  };
  for (const ListItem& item : kLists) {
    // The item is captured by value, so the handler holds its own copy after the loop has ended.
    AddNamedItem(menu_, item.name, Q(item.caption), [this, item] {
      person_.OpenHorseList(item.relation, item.view, item.allAges, this);
    });
  }
}

}  // namespace zelq
