/*
 * Sets the visibility of two menu actions, found by caption, from one answer about the program's
 * state.
 */
#include "app/ui/check_sire_popup_menu.h"

#include <QAction>
#include <QMenu>

#include "app/check_sire_popup.h"
#include "app/tvlm.h"

namespace zelq {
namespace {

QString FromU8(std::u8string_view s) {
  return QString::fromUtf8(reinterpret_cast<const char*>(s.data()), static_cast<qsizetype>(s.size()));
}

}  // namespace

void PmCheckKettoPopup(QMenu* menu) {
  const bool visible = CheckKettoDamItemsVisible(Vlm());
  const QString pedigree = FromU8(kCheckKettoAsDamPedigree);
  const QString offspring = FromU8(kCheckKettoAsDamOffspring);
  for (QAction* a : menu->actions()) {
    // Set both ways, so an item hidden at one opening can return at the next.
    if (a->text() == pedigree || a->text() == offspring) a->setVisible(visible);
  }
}

}  // namespace zelq
