#pragma once
// The owner-drawn mark lists of the pages "馬印", "ﾁｪｯｸ馬" and "ﾚｰｽ印" and
// the colour list they share: each shows one item per mark of a MarkList
// (settings/mark_lists.h) and paints it through the page's painter. A list
// may let its marks be dragged: pressing the mouse on a mark selects it and
// a move starts the drag; a drop is accepted only above a mark of a list
// that takes drops from the source, and is handed to `dropped`.

#include <QListWidget>

#include <functional>

namespace zelq {

struct MarkList;

class MarkListBox : public QListWidget {
  Q_OBJECT

 public:
  using Painter = std::function<void(QPainter*, const QRect&, int row, bool selected)>;
  MarkListBox(const char* name, int itemHeight, QWidget* parent);

  void SetPainter(Painter painter) { painter_ = std::move(painter); }
  // The items again from the list: its count, its texts and its selection.
  void ShowMarks(const MarkList& list);
  // `count` items with no text (the colour lists), `selected` current.
  void ShowCount(int count, int selected);
  // The item height at the dialog's scale.
  void SetItemHeight(int height);
  int itemHeight() const { return itemHeight_; }
  // A fixed item width (lists in columns); 0: the view's width.
  void SetItemWidth(int width) { itemWidth_ = width; }
  int itemWidth() const { return itemWidth_; }

  // Drags: the source lists this list takes drops from (itself included
  // when it moves within), and what a drop does: the source, its row, and
  // the row dropped on.
  void AcceptDropsFrom(std::function<bool(MarkListBox*)> accepts);
  std::function<void(MarkListBox* source, int row, int at)> dropped;
  // A row chosen by the user (a click or the keys; not ShowMarks).
  std::function<void(int row)> chosen;

  void paintItem(QPainter* p, const QRect& rect, int row, bool selected) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  MarkListBox* Source(const QDropEvent* event) const;

  Painter painter_;
  std::function<bool(MarkListBox*)> accepts_;
  int itemHeight_;
  int itemWidth_ = 0;
  int pressedRow_ = -1;
  QPoint pressedAt_;
};

}  // namespace zelq
