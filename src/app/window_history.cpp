/*
 * Keeps the open screens as a tree held in one vector of nodes that refer to each other by id, and
 * derives from it the flat list that Back and Forward step through. Adding a screen or removing a
 * node changes the tree first and then rebuilds the flat list, so that list holds only live nodes
 * with a window. The selection is the shared cursor: adding, renaming, selecting and stepping move
 * it, and the button states and hints are worked out from its place in the flat list. Ids count
 * upward and are not reused, so an id kept after its node is gone finds nothing.
 */
#include "app/window_history.h"

#include <algorithm>
#include <utility>

#include "foundation/messages.h"
#include "foundation/sjis_literal.h"

namespace zelq {

// No rebuild of the flat list is needed: a new root has neither a window nor children. The
// selection stays where it was.
WindowHistory::NodeId WindowHistory::AddRoot(std::string caption, int image) {
  Node n;
  n.id = nextId_++;
  n.image = image;
  n.caption = std::move(caption);
  nodes_.push_back(std::move(n));
  roots_.push_back(nodes_.back().id);
  return nodes_.back().id;
}

WindowHistory::NodeId WindowHistory::AddHistoryNode(NodeId parent, HistoryWindow* window,
                                                    int image, std::string caption) {
  Node* p = FindMutable(parent);
  if (p == nullptr) {
    messenger_.Show(SJ(u8"［追加］親ノードが指定されていません"), MessageKind::kWarning);
    return 0;
  }
  const NodeId id = nextId_++;
  // The parent is finished with before the push_back below, which may move the nodes and leave p
  // dangling.
  p->children.push_back(id);
  p->expanded = true;
  Node n;
  n.id = id;
  n.parent = parent;
  n.window = window;
  n.image = image;
  n.caption = std::move(caption);
  nodes_.push_back(std::move(n));
  RebuildFlatList();
  selected_ = id;
  return id;
}

void WindowHistory::RenameHistoryNode(NodeId node, std::string caption) {
  Node* n = FindMutable(node);
  if (n == nullptr) {
    messenger_.Show(SJ(u8"［名前変更］当該ノードが見つかりません"), MessageKind::kWarning);
    return;
  }
  n->caption = std::move(caption);
  // A rename also makes the node the current one, so Back and Forward continue from it.
  selected_ = node;
}

void WindowHistory::SelectHistoryNode(NodeId node) {
  if (IsHistoryNode(node)) selected_ = node;
}

bool WindowHistory::RemoveHistoryNode(NodeId node) {
  const Node* n = Find(node);
  if (n == nullptr) return false;
  // The node and everything under it.
  std::vector<NodeId> doomed{node};
  // The list grows while it is walked, which gathers all levels below the node. An index is used
  // because the insert may reallocate and would invalidate an iterator.
  for (size_t i = 0; i < doomed.size(); ++i) {
    const Node* d = Find(doomed[i]);
    doomed.insert(doomed.end(), d->children.begin(), d->children.end());
  }
  // Uses n, so it has to come before the erase from nodes_. For a root the parent is 0, which
  // finds nothing, and the erase from roots_ does the work.
  if (Node* p = FindMutable(n->parent)) std::erase(p->children, node);
  std::erase(roots_, node);
  std::erase_if(nodes_, [&](const Node& x) {
    return std::find(doomed.begin(), doomed.end(), x.id) != doomed.end();
  });
  // The selection does not pass to a neighbour. With 0 selected both buttons are off until another
  // node is selected.
  if (std::find(doomed.begin(), doomed.end(), selected_) != doomed.end()) selected_ = 0;
  RebuildFlatList();
  return true;
}

std::vector<HistoryWindow*> WindowHistory::ChildWindows(NodeId node) const {
  std::vector<HistoryWindow*> out;
  if (const Node* n = Find(node)) {
    for (NodeId c : n->children) {
      if (const Node* child = Find(c); child != nullptr && child->window != nullptr) {
        out.push_back(child->window);
      }
    }
  }
  return out;
}

// Looks only at direct children, not at deeper screens.
bool WindowHistory::HasHistoryChild(NodeId node, std::string_view prefix) const {
  for (HistoryWindow* w : ChildWindows(node)) {
    if (w->FormName().starts_with(prefix)) return true;
  }
  return false;
}

bool WindowHistory::ShowHistoryChild(NodeId node, std::string_view prefix) {
  for (HistoryWindow* w : ChildWindows(node)) {
    if (w->FormName().starts_with(prefix)) {
      w->ShowWindow();
      return true;
    }
  }
  return false;
}

void WindowHistory::CloseHistoryChildren(NodeId node) { CloseHistoryChildrenExcept(node, {}); }

bool WindowHistory::CloseHistoryChildrenExcept(NodeId node, std::string_view names) {
  const Node* n = Find(node);
  if (n == nullptr) return false;
  // Closing a screen changes the tree, so walk a copy and look each one up.
  const std::vector<NodeId> children = n->children;
  bool kept = false;
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // An earlier CloseWindow may have removed this node too, so a failed lookup is normal and
    // skipped.
    const Node* c = Find(*it);
    if (c == nullptr || c->window == nullptr) continue;
    const std::string name = c->window->FormName();
    // Empty `names` keeps nothing, which is how CloseHistoryChildren closes them all. A screen
    // without a form name is closed as well, because an empty string would be found in any list.
    if (!names.empty() && !name.empty() && names.find(name) != std::string_view::npos) {
      kept = true;
      continue;
    }
    c->window->CloseWindow();
  }
  return kept;
}

// The pointer goes into nodes_ and holds only until a node is added or removed.
const WindowHistory::Node* WindowHistory::Find(NodeId node) const {
  if (node == 0) return nullptr;
  for (const Node& n : nodes_) {
    if (n.id == node) return &n;
  }
  return nullptr;
}

WindowHistory::Node* WindowHistory::FindMutable(NodeId node) {
  return const_cast<Node*>(std::as_const(*this).Find(node));
}

// Parent before children, in the order they were added. A root is passed over but its children are
// still visited.
void WindowHistory::Walk(NodeId node) {
  const Node* n = Find(node);
  if (n == nullptr) return;
  if (n->window != nullptr) flat_.push_back(node);
  for (NodeId c : n->children) Walk(c);
}

void WindowHistory::RebuildFlatList() {
  flat_.clear();
  for (NodeId r : roots_) Walk(r);
}

int WindowHistory::FlatIndex(NodeId node) const {
  const auto it = std::find(flat_.begin(), flat_.end(), node);
  return it == flat_.end() ? -1 : static_cast<int>(it - flat_.begin());
}

// A selected root or no selection gives index -1, so both buttons are off. With three screens and
// the second selected the index is 1 and both are on.
bool WindowHistory::BackEnabled() const {
  return flat_.size() >= 2 && FlatIndex(selected_) > 0;
}

bool WindowHistory::ForwardEnabled() const {
  const int i = FlatIndex(selected_);
  return flat_.size() >= 2 && i >= 0 && static_cast<size_t>(i) + 1 < flat_.size();
}

// The index must be one the enabled checks have passed; it is not tested here.
std::string WindowHistory::HintOf(int index) const {
  return Find(flat_[static_cast<size_t>(index)])->caption + SJ(u8"のウインドウを表示する");
}

std::string WindowHistory::BackHint() const {
  return BackEnabled() ? HintOf(FlatIndex(selected_) - 1) : std::string();
}

std::string WindowHistory::ForwardHint() const {
  return ForwardEnabled() ? HintOf(FlatIndex(selected_) + 1) : std::string();
}

// Moves only the selection; showing the returned window is left to the caller.
HistoryWindow* WindowHistory::Back() {
  if (!BackEnabled()) return nullptr;
  selected_ = flat_[static_cast<size_t>(FlatIndex(selected_) - 1)];
  return Find(selected_)->window;
}

HistoryWindow* WindowHistory::Forward() {
  if (!ForwardEnabled()) return nullptr;
  selected_ = flat_[static_cast<size_t>(FlatIndex(selected_) + 1)];
  return Find(selected_)->window;
}

}  // namespace zelq
