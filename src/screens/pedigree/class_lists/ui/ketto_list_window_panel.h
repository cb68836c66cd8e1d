#pragma once
// The horse-list panel of the class lists, right of the grid: the list box
// `lbxKetto` that a double click on a count fills, its label `lbKetto` and
// the buttons "馬データ検索へ", "戦歴へ" and "コピー" (enabled while the list
// has items). The items come from the core's ShowHorseList.

#include <QWidget>
#include <functional>
#include <string>

#include "screens/pedigree/class_lists/ketto_list_commands.h"

class QLabel;
class QListWidget;
class QToolButton;

namespace zelq {

class KettoHorsePanel : public QWidget {
 public:
  explicit KettoHorsePanel(QWidget* parent);
  void Show(KettoHorseList list);
  void Clear();
  const KettoHorseList& list() const { return list_; }
  QListWidget* box() const { return box_; }
  QLabel* label() const { return label_; }
  QToolButton* button(const char* name) const;
  // "戦歴へ": the numbers and the title (the label's hint).
  std::function<void(const std::string& keys, const std::string& title)> onRaceHistory;
  // "馬データ検索へ" and a double click on an item.
  std::function<void(const std::string&keys)> onHorseSearch, onHorse;

 private:
  KettoHorseList list_;
  QListWidget* box_;
  QLabel* label_;
  QToolButton *suma_, *dlog_, *copy_;
};

}  // namespace zelq
