#include "foundation/ui/item_choice_list.h"

#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <algorithm>

namespace zelq {
namespace {

// A line as a radio button: the round mark, on for the chosen line, and the
// text beside it; the focus frame on the current line while the list has
// the focus. No selection colour: a radio group has none.
class RadioLineDelegate : public QStyledItemDelegate {
 public:
  explicit RadioLineDelegate(ItemChoiceList* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyle* style = list_->style();
    QStyleOptionButton button;
    button.initFrom(list_);
    button.rect = option.rect;
    button.text = index.data(Qt::DisplayRole).toString();
    button.state = QStyle::State_Enabled;
    button.state |= index.row() == list_->chosen() ? QStyle::State_On : QStyle::State_Off;
    if ((option.state & QStyle::State_HasFocus) != 0 && list_->hasFocus())
      button.state |= QStyle::State_HasFocus;
    if ((option.state & QStyle::State_MouseOver) != 0) button.state |= QStyle::State_MouseOver;
    style->drawControl(QStyle::CE_RadioButton, &button, painter, list_);
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    return list_->lineSize(
        list_->fontMetrics().horizontalAdvance(index.data(Qt::DisplayRole).toString()));
  }

 private:
  ItemChoiceList* list_;
};

}  // namespace

ItemChoiceList::ItemChoiceList(const QStringList& lines, int preset, QWidget* parent)
    : QListView(parent), model_(new QStringListModel(lines, this)) {
  setModel(model_);
  setItemDelegate(new RadioLineDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setMouseTracking(true);
  setSpacing(1);
  // A press on the current line chooses it too (no current change comes).
  connect(this, &QAbstractItemView::pressed, this,
          [this](const QModelIndex& at) { MarkChosen(at.row()); });
  choose(preset);
}

void ItemChoiceList::choose(int line) {
  if (line < 0 || line >= lineCount()) return;
  setCurrentIndex(model_->index(line));
  MarkChosen(line);
}

void ItemChoiceList::MarkChosen(int line) {
  if (line < 0 || line >= lineCount() || line == chosen_) return;
  const int before = chosen_;
  chosen_ = line;
  if (before >= 0) update(model_->index(before));
  update(model_->index(line));
}

QSize ItemChoiceList::lineSize(int textWidth) const {
  QStyleOptionButton button;
  button.initFrom(this);
  return style()->sizeFromContents(QStyle::CT_RadioButton, &button,
                                   QSize(textWidth, fontMetrics().height()), this);
}

int ItemChoiceList::lineCount() const { return model_->rowCount(); }

QString ItemChoiceList::line(int at) const {
  return model_->index(at).data(Qt::DisplayRole).toString();
}

QSize ItemChoiceList::linesSize() const {
  const int rows = lineCount();
  if (rows == 0) return {};
  // Every line is as tall as the first; the widest decides the width. A
  // line is measured by its characters' advances, each character once (a
  // season's days are hundreds of lines of the same few characters); the
  // slack of one average character covers the kerning pairs of a font.
  // A line with surrogates or combining marks is measured whole.
  const QFontMetrics metrics = fontMetrics();
  QHash<char16_t, int> advances;
  int widest = 0;
  for (const QString& text : model_->stringList()) {
    int width = 0;
    for (const QChar c : text) {
      if (c.isSurrogate() || c.category() == QChar::Mark_NonSpacing) {
        width = metrics.horizontalAdvance(text);
        break;
      }
      auto found = advances.constFind(c.unicode());
      if (found == advances.constEnd())
        found = advances.insert(c.unicode(), metrics.horizontalAdvance(c));
      width += *found;
    }
    widest = std::max(widest, width);
  }
  const QSize line = lineSize(widest + metrics.averageCharWidth());
  return {line.width() + 2 * spacing(), (line.height() + spacing()) * rows + spacing()};
}

void ItemChoiceList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QListView::currentChanged(current, previous);
  if (!focusing_ && current.isValid()) MarkChosen(current.row());
}

void ItemChoiceList::keyPressEvent(QKeyEvent* event) {
  // The space bar chooses the current line, as on a radio button.
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier &&
      currentIndex().isValid()) {
    MarkChosen(currentIndex().row());
    return;
  }
  QListView::keyPressEvent(event);
}

void ItemChoiceList::focusInEvent(QFocusEvent* event) {
  focusing_ = true;
  QListView::focusInEvent(event);
  focusing_ = false;
}

}  // namespace zelq
