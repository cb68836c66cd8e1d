/*
 * Carries the result of a header pass into the window's menus: two items take new captions, the
 * items tied to a mode are shown or hidden, and the silks download is enabled or greyed. Actions
 * are looked up by object name below the window, and a name that is not found is skipped.
 */
#include "screens/horse/data/ui/uma_header_menus.h"

#include <QAction>
#include <QWidget>
#include <utility>

#include "foundation/ui/qt_text.h"
#include "screens/horse/data/uma_header.h"

namespace zelq {
namespace {

QAction* Item(QWidget* window, const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }

}  // namespace

void ShowHeaderMenus(QWidget* window, const UmaHeader& u) {
  if (!u.visible) return;  // a failed pass leaves the menus as they were
  // A name is text, never a mnemonic.
  auto caption = [](const std::string& text) { return ToQString(text).replace(QLatin1Char('&'), QStringLiteral("&&")); };
  if (QAction* a = Item(window, "mmExtraText")) a->setText(caption(u.memoItem));
  if (QAction* a = Item(window, "mmExtraData")) a->setText(caption(u.externalItem));
  const HeaderCommands& c = u.commands;
  // Only visibility is set here; the link menu sets the enabled state of its items each time it
  // opens, so neither undoes the other.
  const std::pair<const char*, bool> shown[] = {
      {"mnKisiS", c.todaySearch},   {"mnChokS", c.todaySearch}, {"mnUmanushi", c.todaySearch},
      {"mnSeisan", c.todaySearch},  {"mnKettoF", c.todaySearch}, {"mnKettoMF", c.todaySearch},
      {"mnKisiD", c.jockeyItem},    {"mmUmaOdds", c.odds},       {"mmPmem", c.betMemo},
      {"mmSetUMark", c.mark1},      {"mmEditYoComm", c.forecastComment},
      {"pmBackUma", c.backNextPopup}, {"pmNextUma", c.backNextPopup}};
  for (const auto& [name, on] : shown) {
    if (QAction* a = Item(window, name)) a->setVisible(on);
  }
  // The silks download needs an owner.
  if (QAction* a = Item(window, "mmDownloadFukuDta")) a->setEnabled(c.silks);
}

}  // namespace zelq
