#pragma once
// The window history: a tree of the open screens under root nodes (the
// general root and the race-card root), each node with a caption and the
// picture index of its screen kind, mirrored by a flat list of the screens
// in tree order that the back "戻る" and forward "進む" buttons walk. Every
// screen adds its node when it opens, renames it when its content changes
// and removes it when it closes. The tree panel of the main window shows
// this model; the texts are code page 932.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class Messenger;

// A screen as the history sees it.
class HistoryWindow {
 public:
  virtual ~HistoryWindow() = default;
  // The screen's form name ("fmDods", "fmDERK"...).
  virtual std::string FormName() const = 0;
  virtual void ShowWindow() = 0;
  // Closes the screen; it removes its own node while it closes.
  virtual void CloseWindow() = 0;
};

class WindowHistory {
 public:
  using NodeId = int;  // 0: no node
  struct Node {
    NodeId id = 0;
    NodeId parent = 0;
    HistoryWindow* window = nullptr;  // nullptr for a root
    int image = 0;
    std::string caption;
    bool expanded = false;
    std::vector<NodeId> children;
  };

  explicit WindowHistory(Messenger& messenger) : messenger_(messenger) {}

  NodeId AddRoot(std::string caption, int image);
  // Adds a screen under `parent`, expands the parent and selects the new
  // node. Without a parent: "［追加］親ノードが指定されていません", no node (0).
  NodeId AddHistoryNode(NodeId parent, HistoryWindow* window, int image, std::string caption);
  // A node that is gone: "［名前変更］当該ノードが見つかりません".
  void RenameHistoryNode(NodeId node, std::string caption);
  void SelectHistoryNode(NodeId node);
  // Removes a live node with its subtree; false when it was not live.
  bool RemoveHistoryNode(NodeId node);
  bool IsHistoryNode(NodeId node) const { return Find(node) != nullptr; }

  // Whether a screen whose form name begins with `prefix` hangs under the node.
  bool HasHistoryChild(NodeId node, std::string_view prefix) const;
  // The same, and that screen is brought to the front.
  bool ShowHistoryChild(NodeId node, std::string_view prefix);
  // Closes the screens under the node, last first.
  void CloseHistoryChildren(NodeId node);
  // Closes, last first, the screens under the node whose form name does not
  // occur in `names` ("/fmDods/fmDERK/"); true when one was kept.
  bool CloseHistoryChildrenExcept(NodeId node, std::string_view names);

  const Node* Find(NodeId node) const;
  NodeId selected() const { return selected_; }
  // The screens in tree order (roots are not in it).
  const std::vector<NodeId>& flatList() const { return flat_; }
  size_t windowCount() const { return flat_.size(); }

  // Back is enabled off the first screen, forward off the last; the hints
  // are the neighbour's caption + "のウインドウを表示する". With fewer than
  // two screens both are disabled and the hints empty.
  bool BackEnabled() const;
  bool ForwardEnabled() const;
  std::string BackHint() const;
  std::string ForwardHint() const;
  // Selects the neighbour and returns its screen to show (nullptr when none).
  HistoryWindow* Back();
  HistoryWindow* Forward();

 private:
  Node* FindMutable(NodeId node);
  void RebuildFlatList();
  void Walk(NodeId node);
  int FlatIndex(NodeId node) const;
  std::string HintOf(int index) const;
  std::vector<HistoryWindow*> ChildWindows(NodeId node) const;

  Messenger& messenger_;
  std::vector<Node> nodes_;  // live nodes
  std::vector<NodeId> roots_;
  std::vector<NodeId> flat_;
  NodeId selected_ = 0;
  NodeId nextId_ = 1;
};

}  // namespace zelq
