#pragma once
// The two shared item dialogs behind the core's ItemSetDialogs
// (foundation/item_set_dialogs.h): "項目設定変更画面" (tick lines and change
// their order) and "項目選択画面" (a chosen list and the master list of every
// item, with the default order to restore and, in the three-state form, the
// lines the user fixes). Fixed lines stay ticked; a dialog changes its
// request only when confirmed.

#include <QDialog>

#include "foundation/item_list_model.h"
#include "foundation/item_set_dialogs.h"

class QListWidget;
class QPushButton;

namespace zelq {

class ItemDialog : public QDialog {
  Q_OBJECT

 public:
  // `master` empty: the item-settings dialog; otherwise the selection dialog.
  ItemDialog(std::vector<ItemLine> lines, std::vector<ItemLine> master, bool threeState,
             QWidget* parent = nullptr);

  ItemListModel& model() { return model_; }
  QListWidget* chosenList() const { return chosen_; }
  QListWidget* masterList() const { return master_; }
  void SetDefault(std::string defaultString, std::vector<std::string> names);
  void MoveUp();
  void MoveDown();
  void AddFromMaster();
  void RemoveCurrent();
  void RestoreDefault();
  void ToggleFixed();

 private:
  void Fill(int current);
  ItemListModel model_;
  std::vector<ItemLine> masterLines_;
  bool threeState_;
  std::string default_;
  std::vector<std::string> names_;
  QListWidget* chosen_;
  QListWidget* master_ = nullptr;
  bool filling_ = false;
};

class QtItemSetDialogs final : public ItemSetDialogs {
 public:
  explicit QtItemSetDialogs(QWidget* owner) : owner_(owner) {}
  bool EditItemLines(ItemSettingsDialogRequest& request) override;
  bool SelectItems(ItemSelectionDialogRequest& request) override;

 private:
  QWidget* owner_;
};

}  // namespace zelq
