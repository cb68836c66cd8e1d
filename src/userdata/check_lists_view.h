#pragma once
// What a check list asks of the side grid that shows it: lay the grid out
// again, redraw it, make an entry's row current. The main window installs
// its grid; without one the list simply has nobody to tell.

namespace zelq {

class CheckListView {
 public:
  virtual ~CheckListView() = default;
  virtual void LayOut() = 0;
  virtual void Redraw() = 0;
  // The row of the entry at list index `index` becomes current.
  virtual void SelectRow(int index) = 0;
  // The list index of the current row's entry; -1 none.
  virtual int CurrentIndex() const { return -1; }
};

}  // namespace zelq
