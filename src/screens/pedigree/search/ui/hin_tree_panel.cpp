/*
 * Builds the panel's widgets and turns a finished line tree into tree items, keeping only a node
 * number, a text and a colour in each. Clicks go out through callbacks that carry the node number,
 * and the owner drives the panel back by the same numbers. Those numbers are positions in the tree
 * last given to Show, so they mean nothing for another tree. The delegate paints from the item
 * data and from the tree's palette, which is where a new background colour has to be set.
 */
#include "screens/pedigree/search/ui/hin_tree_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/vga_colors.h"

namespace zelq {
namespace {

// The node's position in HinLineTree::nodes is stored under this role; clicks, ItemOf and
// CurrentNode read it back.
constexpr int kNodeRole = Qt::UserRole;
constexpr int kNodeColorRole = Qt::UserRole + 1;

// A selected or focused node on silver in a maroon frame, any other on the
// tree's background; the text red for broodmares.
class HinNodeDelegate : public QStyledItemDelegate {
 public:
  HinNodeDelegate(QTreeWidget* tree, QObject* parent) : QStyledItemDelegate(parent), tree_(tree) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool current = (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) != 0;
    const QString text = index.data().toString();
    QRect r = option.rect;
    // The highlight hugs the text but never leaves the item: a text 120 wide in an item 300 wide
    // gets a frame of 124, a text 400 wide one of 300.
    r.setWidth(std::min(r.width(), option.fontMetrics.horizontalAdvance(text) + 4));
    p->save();
    // The whole item is filled first, because the highlight of a selected node covers only the
    // text's width.
    p->fillRect(option.rect, tree_->palette().color(QPalette::Base));
    if (current) {
      p->fillRect(r, ToQColor(vga::kSilver));
      DrawCursorFrame(p, r);
    }
    p->setPen(ToQColor(static_cast<Color>(index.data(kNodeColorRole).toUInt())));
    p->drawText(r.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                text);
    p->restore();
  }

 private:
  QTreeWidget* tree_;
};

}  // namespace

HinTreePanel::HinTreePanel(QWidget* parent) : QWidget(parent) {
  setObjectName("plLine");
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QWidget(this);
  bar->setObjectName("plLineGuide");
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  QToolButton* all = NamedToolButton(bar, "spbExpandLine", u8"全展開");
  QToolButton* none = NamedToolButton(bar, "spbCloseLine", u8"全閉");
  QToolButton* rebuild = NamedToolButton(bar, "spbRestruct", u8"再構築");
  rebuild->setToolTip(Q(u8"表のソート状態を反映して系統図を作り直します"));
  QToolButton* output = NamedToolButton(bar, "spbTextOutLine", u8"系統図出力");
  link_ = new QCheckBox(Q(u8"左右クリックリンク"), bar);
  link_->setObjectName("cbxClickLink");
  link_->setChecked(true);
  link_->setToolTip(Q(u8"表と系統図間のクリック時のリンクの指定"));
  for (QWidget* w : std::initializer_list<QWidget*>{all, none, rebuild, output, link_})
    row->addWidget(w);
  row->addStretch(1);
  top->addWidget(bar);
  building_ = new QLabel(Q(u8"系統図の作成中"), this);
  building_->setAlignment(Qt::AlignCenter);
  building_->hide();
  top->addWidget(building_, 1);
  tree_ = new QTreeWidget(this);
  tree_->setObjectName("tvLine");
  tree_->setHeaderHidden(true);
  tree_->setIndentation(19);
  tree_->setRootIsDecorated(false);
  tree_->setMouseTracking(true);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A view does not own its delegate, so the tree is passed as the parent too and deletes it.
  tree_->setItemDelegate(new HinNodeDelegate(tree_, tree_));
  tree_->setContextMenuPolicy(Qt::PreventContextMenu);
  top->addWidget(tree_, 1);

  connect(all, &QToolButton::clicked, this, [this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tree_->expandAll();
    QApplication::restoreOverrideCursor();
  });
  connect(none, &QToolButton::clicked, this, [this] { tree_->collapseAll(); });
  // The callbacks may be unset, and calling an empty std::function throws, so each is tested
  // before use.
  connect(rebuild, &QToolButton::clicked, this, [this] {
    if (onRebuild) onRebuild();
  });
  connect(output, &QToolButton::clicked, this, [this] {
    if (onOutput) onOutput();
  });
  connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (onClicked) onClicked(item->data(0, kNodeRole).toInt());
  });
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    if (onDoubleClicked) onDoubleClicked(item->data(0, kNodeRole).toInt());
  });
}

QToolButton* HinTreePanel::button(const char* name) const {
  return findChild<QToolButton*>(QString::fromLatin1(name));
}

bool HinTreePanel::linkOn() const { return link_->isChecked(); }

// Exactly one of the two widgets shows; both have stretch 1 in the layout, so the label fills the
// tree's place.
void HinTreePanel::SetBuilding(bool on) {
  tree_->setVisible(!on);
  building_->setVisible(on);
}

void HinTreePanel::Show(const HinLineTree& tree) {
  // Updates stay off until every item exists, which spares a repaint for each insertion in a large
  // tree.
  tree_->setUpdatesEnabled(false);
  tree_->clear();
  // Indexed by node number, not by tree position, so that a child finds its parent's item
  // directly.
  std::vector<QTreeWidgetItem*> items(tree.nodes.size(), nullptr);
  const auto make = [&](int node, QTreeWidgetItem* parent) {
    const HinTreeNode& n = tree.nodes[static_cast<size_t>(node)];
    auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setText(0, ToQString(n.text));
    item->setData(0, kNodeRole, node);
    item->setData(0, kNodeColorRole, static_cast<uint>(HinNodeColor(n.row)));
    items[static_cast<size_t>(node)] = item;
  };
  // In the tree's order, so that every parent is made before its children.
  for (int node : tree.InTreeOrder()) {
    const int parent = tree.nodes[static_cast<size_t>(node)].parent;
    make(node, parent < 0 ? nullptr : items[static_cast<size_t>(parent)]);
  }
  if (tree_->topLevelItemCount() > 0) tree_->topLevelItem(0)->setExpanded(true);
  tree_->setUpdatesEnabled(true);
}

// Walks the items one by one, so the cost grows with the tree; a number that no item holds gives
// null.
QTreeWidgetItem* HinTreePanel::ItemOf(int node) const {
  for (QTreeWidgetItemIterator it(tree_); *it != nullptr; ++it) {
    if ((*it)->data(0, kNodeRole).toInt() == node) return *it;
  }
  return nullptr;
}

// A negative or unknown node leaves the selection as it is. Setting the current item from code
// does not emit itemClicked, so onClicked is not called back.
void HinTreePanel::SelectNode(int node) {
  QTreeWidgetItem* item = node < 0 ? nullptr : ItemOf(node);
  if (item == nullptr) return;
  tree_->setCurrentItem(item);
  tree_->scrollToItem(item);
}

int HinTreePanel::CurrentNode() const {
  const QTreeWidgetItem* item = tree_->currentItem();
  return item == nullptr ? -1 : item->data(0, kNodeRole).toInt();
}

void HinTreePanel::SetColors(Color background, int pointSize) {
  QPalette p = tree_->palette();
  p.setColor(QPalette::Base, ToQColor(background));
  tree_->setPalette(p);
  QFont f = tree_->font();
  // A size of zero or less keeps the present size, since QFont accepts only positive point sizes.
  if (pointSize > 0) f.setPointSize(pointSize);
  tree_->setFont(f);
}

}  // namespace zelq
