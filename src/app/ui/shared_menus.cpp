/*
 * Fills and builds pop-up menus whose items carry a number as their action data, and connects each
 * item to its effect. The link builders first take out the items of an earlier build, found by
 * named marker actions, by a property or by position, and then insert fresh ones, so they can run
 * each time a menu is about to be shown. The Make functions return a new menu owned by the parent
 * or list passed in. Callbacks capture their values by copy, because a click comes long after the
 * builder has returned.
 */
#include "app/ui/shared_menus.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPixmap>

#include "app/menu_models.h"
#include "app/tvlm.h"
#include "foundation/link_menus.h"
#include "foundation/output_name_templates.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/web_links.h"

namespace zelq {
namespace {

// Dynamic property set on each race link item, so that the next build finds the old ones wherever
// they stand in the menu.
const char* const kRaceLinkMark = "zelqRaceLink";

bool CtrlHeld() { return QGuiApplication::keyboardModifiers() & Qt::ControlModifier; }

// An action tagged with the item's number that opens `text` as link `link`
// (the item's own number unless given).
QAction* LinkAction(QMenu* menu, const LinkMenuItem& item, std::string text, int link = -1) {
  auto* a = new QAction(ToQString(item.caption), menu);
  a->setData(item.tag);
  a->setToolTip(ToQString(item.hint));
  // A negative `link` falls back to the item's tag. Ctrl is read when the item is clicked, not
  // when the menu is built.
  QObject::connect(a, &QAction::triggered, menu,
                   [text, link = link < 0 ? item.tag : link] { OpenLink(text, link, CtrlHeld()); });
  return a;
}

int IndexOf(const QList<QAction*>& actions, const char* name) {
  for (int i = 0; i < actions.size(); ++i) {
    if (actions[i]->objectName() == QLatin1String(name)) return i;
  }
  return -1;
}

// Removes the actions strictly between the two markers; the index of the
// first marker, or -1 when either is missing.
int ClearBetween(QMenu* menu, const char* first, const char* last) {
  // This list is a snapshot, so the indexes s and e stay valid while actions are removed from the
  // menu itself.
  const QList<QAction*> actions = menu->actions();
  const int s = IndexOf(actions, first), e = IndexOf(actions, last);
  if (s < 0 || e < 0 || e < s) return -1;
  for (int i = s + 1; i < e; ++i) {
    menu->removeAction(actions[i]);
    // removeAction only detaches the action. Its deletion is deferred, so an action whose
    // triggered signal is still being delivered is not destroyed under it.
    actions[i]->deleteLater();
  }
  return s;
}

}  // namespace

QIcon ColorSwatchIcon(Color c) {
  QPixmap p(12, 12);
  p.fill(ToQColor(c));
  return QIcon(p);
}

// A null action and an action without data both give 0, so a caller cannot tell them from an item
// tagged 0.
int ActionTag(const QAction* action) { return action ? action->data().toInt() : 0; }

void AppendClearEnterItems(QMenu* menu, const std::function<void(int)>& onClick) {
  if (menu->actions().isEmpty()) return;
  menu->addSeparator();
  for (const auto& [caption, tag] :
       {std::pair{QStringLiteral("クリア(&C)"), -2}, std::pair{QStringLiteral("入力(&E)"), -1}}) {
    QAction* a = menu->addAction(caption);
    a->setData(tag);
    // The init capture copies the tag, as a structured binding cannot be captured by its plain
    // name in C++17.
    QObject::connect(a, &QAction::triggered, menu, [onClick, tag = tag] { onClick(tag); });
  }
}

void BuildUmaLinkMenu(QMenu* menu, std::string_view name) {
  for (const auto& [first, last] : {std::pair{"ILinkUmaDummyS", "ILinkUmaDummyE"},
                                    std::pair{"ILinkUmaDummyS1", "ILinkUmaDummyE1"}}) {
    const int s = ClearBetween(menu, first, last);
    // A menu may hold just one of the two marker pairs; the pair that is absent is passed over.
    if (s < 0) continue;
    // After the clearing the end marker directly follows the start marker, so it is at s + 1.
    // Inserting each item before it keeps the items in their order.
    QAction* end = menu->actions().at(s + 1);
    for (const LinkMenuItem& item : UmaLinkItems(name)) {
      menu->insertAction(end, LinkAction(menu, item, std::string(name)));
    }
  }
}

int BuildRaceLinkMenu(QMenu* menu, int position, std::string_view key18) {
  // The old links go first, so `position` counts the menu's actions without them.
  for (QAction* a : menu->actions()) {
    if (a->property(kRaceLinkMark).toBool()) {
      menu->removeAction(a);
      a->deleteLater();
    }
  }
  const std::vector<LinkMenuItem> items = RaceLinkItems(key18);
  const QList<QAction*> actions = menu->actions();
  // A position outside the menu gives a null `before`, and insertAction then appends. With 5
  // actions, position 2 inserts ahead of the third one, while 5 or -1 adds at the end.
  QAction* before = position >= 0 && position < actions.size() ? actions[position] : nullptr;
  for (const LinkMenuItem& item : items) {
    QAction* a = LinkAction(menu, item, std::string(key18));
    a->setProperty(kRaceLinkMark, true);
    menu->insertAction(before, a);
  }
  return static_cast<int>(items.size());
}

void BuildUmaVarLinkMenu(QMenu* menu, int position, const UmaTemplateData& horse) {
  const QList<QAction*> actions = menu->actions();
  // A negative position clears the whole menu; position 3 in a menu of 5 removes the actions at 3
  // and 4 and keeps the first three.
  for (int i = std::max(position, 0); i < actions.size(); ++i) {
    menu->removeAction(actions[i]);
    actions[i]->deleteLater();
  }
  // Each item keeps its line as its tag (2000 + line); a click plans its line
  // for the horse again, so that values go into an address encoded and into
  // a program as part of one argument.
  for (const LinkMenuItem& item : UmaVarLinkItems(horse)) {
    auto* a = new QAction(ToQString(item.caption), menu);
    a->setData(item.tag);
    a->setToolTip(ToQString(item.hint));
    QObject::connect(a, &QAction::triggered, menu, [tag = item.tag, horse] {
      OpenLinkPlan(UmaVarLinkPlan(tag, horse), CtrlHeld());
    });
    menu->addAction(a);
  }
}

int ClearExtIndexMenu(QMenu* menu, bool hasDefinitions) {
  const int s = ClearBetween(menu, "ExtIndexDummyS", "ExtIndexDummyE");
  std::vector<std::string> names;
  // The names are collected after the clearing, so the position worked out from them fits the
  // shortened menu.
  for (QAction* a : menu->actions()) names.push_back(a->objectName().toStdString());
  return s < 0 ? -1 : ExtIndexInsertPosition(names, hasDefinitions);
}

QMenu* MakeListSelectMenu(QListWidget* list, std::function<void()> changed) {
  auto* menu = new QMenu(list);
  menu->setObjectName(QStringLiteral("pmLBX"));
  for (const auto& [caption, op] :
       {std::pair{QStringLiteral("全て選択する(&S)"), ListSelectOp::kAll},
        std::pair{QStringLiteral("全ての選択を解除する(&C)"), ListSelectOp::kNone},
        std::pair{QStringLiteral("全ての選択状態を反転させる(&R)"), ListSelectOp::kInvert}}) {
    // The selection is copied to flags, changed there as a whole and written back; only then does
    // `changed` run, once per command. An empty `changed` is allowed. With `list` as the context,
    // the connection ends when the list is destroyed.
    QObject::connect(menu->addAction(caption), &QAction::triggered, list, [list, changed, op = op] {
      std::vector<bool> selected(static_cast<size_t>(list->count()));
      for (int i = 0; i < list->count(); ++i) selected[i] = list->item(i)->isSelected();
      ApplyListSelection(op, selected);
      for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(selected[i]);
      if (changed) changed();
    });
  }
  return menu;
}

QMenu* MakeKCCheckTypeMenu(QWidget* parent, int kind, std::string_view name, int code) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("pmSelKCType"));
  for (const CheckTypeItem& item : KCCheckTypeItems(name)) {
    QAction* a = menu->addAction(ToQString(item.caption));
    a->setData(item.type);
    // Only types above 0 get a colour swatch; the others show their caption alone.
    if (item.type > 0) a->setIcon(ColorSwatchIcon(item.color));
    QObject::connect(a, &QAction::triggered, menu, [kind, code, type = item.type] {
      // Kind 0 sets the Kisi flag, and any other kind sets the Chok flag.
      if (kind == 0) {
        Vlm().SetKisiCheckFlag(code, type);
      } else {
        Vlm().SetChokCheckFlag(code, type);
      }
    });
  }
  return menu;
}

QMenu* MakeCheckHorseTypeMenu(QWidget* parent, std::function<void(int)> chosen) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("pmSelCUType"));
  const std::vector<std::string> captions = CheckHorseTypeCaptions();
  for (size_t t = 0; t < captions.size(); ++t) {
    QAction* a = menu->addAction(ToQString(captions[t]));
    a->setData(static_cast<int>(t));
    // The caption's index is the type handed on. `chosen` must hold a function, as it is called
    // without a test.
    QObject::connect(a, &QAction::triggered, menu, [chosen, t] { chosen(static_cast<int>(t)); });
  }
  return menu;
}

}  // namespace zelq
