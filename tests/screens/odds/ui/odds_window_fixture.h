#pragma once
// The odds window in the program as main starts it: the race-day menu of
// the generated season's first day, the card of its first main race and the
// odds window its F10 opens.

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTableWidget>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "../odds_season.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/ui/qt_text.h"
#include "screens/odds/ui/odds_window.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"

namespace zelq {

class TfmDodsWindowTest : public test::SessionFixture {
 protected:
  // The race-day menu of the season's first day (the chooser's last line).
  static TDden* OpenFirstDay(AppSession& s) {
    test::AnswerModal<QDialog>([](QDialog* d) {
      test::ChooseLine(d, -1);
      d->accept();
    });
    s.window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(s.window());
    const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
    return menus.size() == 1 ? &menus[0]->core() : nullptr;
  }
  std::string LastMessage() const {
    return messenger_.texts().empty() ? std::string() : messenger_.texts().back();
  }
  // The grid's texts (an empty horse mark shows as two blanks): one line per row up to the last row with text, cells
  // joined by "|" up to the last cell with text.
  static QStringList GridDump(const QTableWidget* grid) {
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < grid->columnCount(); ++c) cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
      while (!cells.isEmpty() && cells.back().isEmpty()) cells.removeLast();
      rows << cells.join(QLatin1Char('|'));
    }
    while (!rows.isEmpty() && rows.back().isEmpty()) rows.removeLast();
    return rows;
  }
  // The first race of the season's first day opened from its card with F10.
  TfmDods* OpenOddsOfFirstMainRace(AppSession& s) {
    test::RegisterOddsSeason();
    TDden* menu = OpenFirstDay(s);
    if (menu == nullptr) return nullptr;
    int index = -1;
    for (int place = 1; place <= 10 && index < 0; ++place) index = menu->Day.FindRaceByNo(place, 11);
    if (index < 0 || !menu->OpenRaceCard(index, 0)) return nullptr;
    test::Settle(s.window());
    if (Windows<TMden>(s).size() != 1) return nullptr;
    Press(Windows<TMden>(s)[0]->grid(), Qt::Key_F10);
    test::Settle(s.window());
    return Windows<TfmDods>(s).size() == 1 ? Windows<TfmDods>(s)[0] : nullptr;
  }
  // Starts the program with its main window shown at a size that fits the
  // odds window, then opens the odds of the first main race (null if either fails).
  TfmDods* StartWithOddsOfFirstMainRace(AppSession& s) {
    if (!s.Start({})) return nullptr;
    s.window().resize(1280, 860);
    s.window().show();
    return OpenOddsOfFirstMainRace(s);
  }
};

}  // namespace zelq
