#include "foundation/ui/menu_columns.h"

#include <QGridLayout>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

namespace zelq {

namespace {
constexpr const char* kColumnTag = "menuColumnTag";
}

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
    if (item.newColumn && row > 0) {
      ++column;
      row = 0;
    }
    auto* b = new QToolButton(panel);
    b->setObjectName(namePrefix + QString::number(item.tag));
    b->setProperty(kColumnTag, item.tag);
    // A toolbutton reads '&' as a mnemonic: double it so the mark shows.
    b->setText(QString(item.caption).replace('&', QStringLiteral("&&")));
    b->setAutoRaise(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const int tag = item.tag;
    QObject::connect(b, &QToolButton::clicked, menu, [menu, chosen, tag] {
      menu->close();
      chosen(tag);
    });
    grid->addWidget(b, row++, column);
  }
  action->setDefaultWidget(panel);
  menu->addAction(action);
}

QToolButton* MenuColumnButton(const QMenu* menu, int tag) {
  for (QToolButton* b : menu->findChildren<QToolButton*>()) {
    if (b->property(kColumnTag).isValid() && b->property(kColumnTag).toInt() == tag) return b;
  }
  return nullptr;
}

}  // namespace zelq
