/*
 * Reads a widget's current text according to its type and cleans it with NameFromCellText, and
 * keeps a combo box's recent entries in order by rebuilding its list. Texts are handled as the
 * program's byte strings and converted at the Qt calls.
 */
#include "foundation/ui/focused_text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "foundation/cp932.h"
#include "foundation/small_texts.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

std::string GetFocusedControlText(const QWidget* control) {
  std::string text;
  // A QListWidget is also a QAbstractItemView, so it must be tested first or the branch with the
  // name check would never run.
  if (const auto* list = qobject_cast<const QListWidget*>(control)) {
    if (const QListWidgetItem* item = list->currentItem()) text = FromQString(item->text());
    if (list->objectName() == QLatin1String("clbxTTDS")) text = text.substr(0, SjisBoundary(text, 18));
  } else if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
    const QModelIndex index = view->currentIndex();
    if (index.isValid()) text = FromQString(index.data(Qt::DisplayRole).toString());
  } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
    text = FromQString(label->text());
    const size_t amp = text.find("&&");
    if (amp != std::string::npos) text.erase(amp, 1);
  } else {
    return {};
  }
  return NameFromCellText(text);
}

void ComboMruPush(QComboBox* combo, std::string_view text) {
  if (text.empty()) return;
  std::vector<std::string> items;
  for (int i = 0; i < combo->count(); ++i) items.push_back(FromQString(combo->itemText(i)));
  StringsMruPush(items, text);
  combo->clear();
  for (const std::string& item : items) combo->addItem(ToQString(item));
  combo->setEditText(ToQString(text));
  // setEditText does nothing on a box that is not editable; there this call selects the item with
  // exactly this text.
  combo->setCurrentText(ToQString(text));
}

}  // namespace zelq
