/*
 * Shows the window history as a tree and brings a clicked screen forward. Items carry only a
 * node's id, so a click looks the node up again in the history instead of relying on a pointer
 * from the last rebuild.
 */
#include "app/ui/history_panel.h"

#include <functional>

#include "app/tvlm.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

HistoryPanel::HistoryPanel(QWidget* parent) : QTreeWidget(parent) {
  setObjectName(QStringLiteral("tvHistory"));
  setHeaderHidden(true);
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (refreshing_) return;
    const int id = item->data(0, Qt::UserRole).toInt();
    const WindowHistory::Node* node = Vlm().History.Find(id);
    // An id no longer in the history, or a node without a window, makes the click do nothing.
    if (node != nullptr && node->window != nullptr) node->window->ShowWindow();
  });
}

void HistoryPanel::Refresh() {
  refreshing_ = true;
  clear();
  const WindowHistory& h = Vlm().History;
  QTreeWidgetItem* selected = nullptr;
  // Adds a node and then its children, depth first; an id the history does not know is left out
  // with its whole branch.
  std::function<void(QTreeWidgetItem*, int)> add = [&](QTreeWidgetItem* parent, int id) {
    const WindowHistory::Node* node = h.Find(id);
    if (node == nullptr) return;
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, ToQString(node->caption));
    item->setData(0, Qt::UserRole, id);
    if (id == h.selected()) selected = item;
    for (int child : node->children) add(item, child);
    item->setExpanded(true);
  };
  for (int root : {Vlm().GeneralRoot, Vlm().RaceCardRoot}) add(nullptr, root);
  if (selected) setCurrentItem(selected);
  refreshing_ = false;
}

}  // namespace zelq
