#pragma once
// The lines of the item chooser ("項目選択"): one choice of many, drawn as a
// column of radio buttons but held in a single list view, so that a long
// list (every race day of thirty seasons) opens at once; a widget per line
// would be made, polished and laid out line by line.
//
// The chosen line is the view's current line once the user or the preset
// set it; a list opened without a preset has no line chosen until the user
// picks one (focus alone chooses nothing).

#include <QListView>
#include <QStringList>

class QStringListModel;

namespace zelq {

class ItemChoiceList : public QListView {
  Q_OBJECT

 public:
  ItemChoiceList(const QStringList& lines, int preset, QWidget* parent);

  // The chosen line, -1 when none is.
  int chosen() const { return chosen_; }
  // Chooses `line` as a click on it would (out of range: no change).
  void choose(int line);
  int lineCount() const;
  QString line(int at) const;
  // The width and height that show every line without scrolling.
  QSize linesSize() const;
  // A line's size for a text `textWidth` wide: the radio mark beside it.
  QSize lineSize(int textWidth) const;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void MarkChosen(int line);

  QStringListModel* model_;
  int chosen_ = -1;
  bool focusing_ = false;  // the view makes a line current on focus: that is no choice
};

}  // namespace zelq
