#pragma once
// The window-history tree panel: the roots and the open screens of
// Vlm().History; choosing a screen shows it.

#include <QTreeWidget>

namespace zelq {

class HistoryPanel : public QTreeWidget {
  Q_OBJECT

 public:
  explicit HistoryPanel(QWidget* parent = nullptr);
  // Rebuilds the tree from the history and selects its selected node.
  void Refresh();

 private:
  bool refreshing_ = false;
};

}  // namespace zelq
