#pragma once
// A row of tool-bar controls that goes on in a further row where the
// window is too narrow for it: every control keeps the width its text
// needs and none covers another. An item added with AddPushedRight starts
// the part that keeps to the right end of its row (a close button).

#include <QLayout>
#include <QList>

namespace zelq {

class FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent = nullptr, int spacing = 2);
  ~FlowLayout() override;

  // The next widgets keep to the right end of the last row.
  void AddPushedRight(QWidget* widget);

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override { return items_.value(index); }
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;
  void invalidate() override;

 private:
  // Lays the items out in `rect` (or only measures); the height used.
  int Arrange(const QRect& rect, bool place) const;

  QList<QLayoutItem*> items_;
  int rightFrom_ = -1;  // the first item kept to the right; -1 none
  // The last height asked for a width: a window's layout asks the same
  // width many times while it settles.
  mutable int heightWidth_ = -1;
  mutable int height_ = 0;
};

}  // namespace zelq
