#pragma once
// The sire-line tree panel plLine of the pedigree search: its button bar
// ("全展開", "全閉", "再構築", "系統図出力", "左右クリックリンク") over the tree
// tvLine, which shows the core's tree (search/hin_tree.h) as it is ordered, each
// item holding its node's number, broodmares in red.

#include <QWidget>
#include <functional>

#include "foundation/color.h"
#include "screens/pedigree/search/hin_tree.h"

class QCheckBox;
class QLabel;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zelq {

class HinTreePanel : public QWidget {
  Q_OBJECT

 public:
  explicit HinTreePanel(QWidget* parent = nullptr);

  // Shows the tree (empty: nothing), the first node expanded.
  void Show(const HinLineTree& tree);
  // "系統図の作成中" while a tree is built.
  void SetBuilding(bool on);
  void SelectNode(int node);
  // The node of the current item; -1 none.
  int CurrentNode() const;
  void SetColors(Color background, int pointSize);
  bool linkOn() const;

  std::function<void()> onRebuild;          // "再構築"
  std::function<void()> onOutput;           // "系統図出力"
  std::function<void(int node)> onClicked;  // a click on a node
  std::function<void(int node)> onDoubleClicked;

  QTreeWidget* tree() const { return tree_; }
  QCheckBox* linkBox() const { return link_; }
  QToolButton* button(const char* name) const;

 private:
  QTreeWidgetItem* ItemOf(int node) const;

  QTreeWidget* tree_;
  QLabel* building_;
  QCheckBox* link_;
};

}  // namespace zelq
