#pragma once
// Scripted item dialogs for tests: installed for the fixture's lifetime, they
// record what each dialog was offered and answer through the test's function
// (none set: cancel).

#include <functional>

#include "foundation/item_set_dialogs.h"

namespace zelq::test {

class FakeItemDialogs final : public ItemSetDialogs {
 public:
  FakeItemDialogs() : before_(SetItemDialogs(this)) {}
  ~FakeItemDialogs() override { SetItemDialogs(before_); }
  FakeItemDialogs(const FakeItemDialogs&) = delete;
  FakeItemDialogs& operator=(const FakeItemDialogs&) = delete;

  bool EditItemLines(ItemSettingsDialogRequest& request) override {
    ++calls;
    lastEdit = request;
    return onEdit ? onEdit(request) : false;
  }
  bool SelectItems(ItemSelectionDialogRequest& request) override {
    ++calls;
    lastSelect = request;
    return onSelect ? onSelect(request) : false;
  }

  // The answers: change the request as the user would, return confirm.
  std::function<bool(ItemSettingsDialogRequest&)> onEdit;
  std::function<bool(ItemSelectionDialogRequest&)> onSelect;
  // What the last dialog of each kind was offered.
  ItemSettingsDialogRequest lastEdit;
  ItemSelectionDialogRequest lastSelect;
  int calls = 0;

 private:
  ItemSetDialogs* before_;
};

}  // namespace zelq::test
