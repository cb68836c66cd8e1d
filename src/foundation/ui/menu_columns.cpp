/*
 * Builds multi-column menus in two ways, both by placing a panel in the menu through a
 * QWidgetAction. The first makes a grid of tool buttons whose tag, column and check live in
 * dynamic properties; the lookup functions find a button again by its tag and read those, so no
 * separate table is kept. The second puts whole QMenus side by side in the panel and ties their
 * showing and closing to the outer menu.
 */
#include "foundation/ui/menu_columns.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

namespace zelq {

namespace {
constexpr const char* kColumnTag = "menuColumnTag";
constexpr const char* kColumnIndex = "menuColumnIndex";
// A check item keeps its check in its text: a checkable tool button would
// show a pressed button, not a menu's check mark.
constexpr const char* kColumnChecked = "menuColumnChecked";
// Set on check items alone, so its presence also tells SetMenuColumnChecked that a button is one.
constexpr const char* kColumnCaption = "menuColumnCaption";

// Builds the text anew from the two properties, so either must be set before the call. The
// unchecked form starts with a wide space to hold the mark's place.
void ShowCheck(QToolButton* b) {
  const bool on = b->property(kColumnChecked).toBool();
  b->setText((on ? QStringLiteral("✓ ") : QStringLiteral("　 ")) + b->property(kColumnCaption).toString());
}
}  // namespace

void AddMenuColumns(QMenu* menu, const QString& namePrefix,
                    const std::vector<MenuColumnItem>& items, std::function<void(int tag)> chosen) {
  if (items.empty()) return;
  auto* action = new QWidgetAction(menu);
  auto* panel = new QWidget(menu);
  panel->setObjectName(namePrefix + QStringLiteral("Columns"));
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(0);
  int column = 0, row = 0;
  for (const MenuColumnItem& item : items) {
    // A break at the top of a column is ignored, so a first item marked newColumn still lands in
    // column 0. A separator takes a row, so a break right after one does count.
    if (item.newColumn && row > 0) {
      ++column;
      row = 0;
    }
    if (item.separator) {
      auto* line = new QFrame(panel);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      grid->addWidget(line, row++, column);
      continue;
    }
    auto* b = new QToolButton(panel);
    b->setObjectName(namePrefix + QString::number(item.tag));
    b->setProperty(kColumnTag, item.tag);
    b->setProperty(kColumnIndex, column);
    // A toolbutton reads '&' as a mnemonic: double it so the mark shows.
    const QString caption = QString(item.caption).replace('&', QStringLiteral("&&"));
    if (item.checkable) {
      b->setProperty(kColumnCaption, caption);
      b->setProperty(kColumnChecked, item.checked);
      ShowCheck(b);
    } else {
      b->setText(caption);
    }
    b->setEnabled(item.enabled);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Copied because `item` refers into the caller's vector, which may be gone when the click
    // comes.
    const int tag = item.tag;
    const bool checkable = item.checkable;
    QObject::connect(b, &QToolButton::clicked, menu, [menu, b, chosen, tag, checkable] {
      if (checkable) {
        b->setProperty(kColumnChecked, !b->property(kColumnChecked).toBool());
        ShowCheck(b);
      }
      // A palette in a sub-menu closes the menus it was opened from too.
      for (QWidget* w = menu; w != nullptr; w = w->parentWidget()) {
        // Parents that aren't menus are passed over and the walk goes on to the top.
        if (auto* m = qobject_cast<QMenu*>(w)) m->close();
      }
      // Comes last, so the callback reads the new check from MenuColumnChecked and runs after the
      // menus were told to close.
      chosen(tag);
    });
    grid->addWidget(b, row++, column);
  }
  // The action takes ownership of the panel.
  action->setDefaultWidget(panel);
  menu->addAction(action);
}

QToolButton* MenuColumnButton(const QMenu* menu, int tag) {
  for (QToolButton* b : menu->findChildren<QToolButton*>()) {
    // The validity test matters for tag 0: a tool button without the property would read as 0 and
    // match. With duplicate tags the first button found is returned.
    if (b->property(kColumnTag).isValid() && b->property(kColumnTag).toInt() == tag) return b;
  }
  return nullptr;
}

int MenuColumnOf(const QMenu* menu, int tag) {
  const QToolButton* b = MenuColumnButton(menu, tag);
  return b != nullptr ? b->property(kColumnIndex).toInt() : -1;
}

bool MenuColumnChecked(const QMenu* menu, int tag) {
  const QToolButton* b = MenuColumnButton(menu, tag);
  return b != nullptr && b->property(kColumnChecked).toBool();
}

void SetMenuColumnChecked(const QMenu* menu, int tag, bool checked) {
  QToolButton* b = MenuColumnButton(menu, tag);
  // A plain item has no caption property; going on would replace its text with a blank mark and
  // nothing else.
  if (b == nullptr || !b->property(kColumnCaption).isValid()) return;
  b->setProperty(kColumnChecked, checked);
  ShowCheck(b);
}

}  // namespace zelq

namespace zelq {

std::vector<QMenu*> AddActionColumns(QMenu* menu, const QString& namePrefix, int columns) {
  return InsertActionColumns(menu, nullptr, namePrefix, columns);
}

// With no columns asked for, the menu stays untouched and the result is empty. The menus returned
// belong to the panel, so the caller must not delete them.
std::vector<QMenu*> InsertActionColumns(QMenu* menu, QAction* before, const QString& namePrefix,
                                        int columns) {
  std::vector<QMenu*> out;
  if (columns <= 0) return out;
  auto* action = new QWidgetAction(menu);
  auto* panel = new QWidget(menu);
  panel->setObjectName(namePrefix + QStringLiteral("Columns"));
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  for (int i = 0; i < columns; ++i) {
    // A menu drawn as a plain widget of the panel, not as a window.
    auto* column = new QMenu(panel);
    column->setWindowFlags(Qt::Widget);
    column->setObjectName(namePrefix + QString::number(i));
    column->setToolTipsVisible(menu->toolTipsVisible());
    row->addWidget(column, 0, Qt::AlignTop);
    // A triggered action hides its column as a menu hides itself: the
    // whole menu closes and shows the column again as it next opens.
    QObject::connect(column, &QMenu::triggered, menu, [menu] {
      for (QWidget* w = menu; w != nullptr; w = w->parentWidget()) {
        if (auto* m = qobject_cast<QMenu*>(w)) m->close();
      }
    });
    QObject::connect(menu, &QMenu::aboutToShow, column, [column] {
      // The column is never popped up itself, so the signal is passed on by hand for handlers that
      // prepare its actions. They run before show, which also brings back a column hidden by an
      // earlier trigger.
      emit column->aboutToShow();
      column->show();
    });
    out.push_back(column);
  }
  action->setDefaultWidget(panel);
  menu->insertAction(before, action);
  return out;
}

}  // namespace zelq
