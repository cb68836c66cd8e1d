#pragma once
// One page of the settings dialog: a widget that shows and edits the working
// copies of the dialog's model. Each built page derives from SetEnvPage,
// overrides the hooks it needs and is listed in setenv_page_list.cpp; its
// values reach the running state only through its SetEnvPageCore's apply
// steps (settings/setenv_model.h).

#include <QWidget>

#include "settings/setenv_model.h"

namespace zelq {

class SetEnvPage : public QWidget {
 public:
  SetEnvPage(SetEnvModel& model, QWidget* parent) : QWidget(parent), model_(model) {}

  // The controls take their values from the working copies (the load; the
  // change flags are cleared afterwards).
  virtual void LoadControls() {}
  // After the flags were cleared: values shown last (dates, versions).
  virtual void AfterLoad() {}
  // The dialog is being shown.
  virtual void DialogShown() {}
  // Before and after the page becomes the one shown.
  virtual void Prepare() {}
  virtual void Shown() {}
  // OK: the controls' values go into the working copies before the apply.
  virtual void StoreControls() {}
  // The dialog's scale changed from one percent to another (item heights,
  // column widths and offsets scale by the same rule).
  virtual void Rescale(int /*from*/, int /*to*/) {}

 protected:
  SetEnvModel& model() { return model_; }

 private:
  SetEnvModel& model_;
};

// The widget of a built page, or null for a page that is not built yet.
SetEnvPage* MakeSetEnvPage(int page, SetEnvModel& model, QWidget* parent);

}  // namespace zelq
