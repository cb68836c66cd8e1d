// The summary grid's pop-up menu as the selection and the kind on show ask
// (pmDlogSPopup), and "この項目を非表示にする" of a user summary tab.
#include <QAction>
#include <QMenu>
#include <QTableWidget>

#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_list_options.h"
#include "screens/racelist/dlog_sum_columns.h"
#include "screens/racelist/dlog_sum_popup_rules.h"
#include "screens/racelist/ui/dlog_grid.h"
#include "screens/racelist/ui/dlog_sum_view.h"

namespace zelq {
namespace {

// Tells range commands from the rest by an object name starting with pmRange or a true
// dlogRangeItem property. The search recurses through nested submenus and stops at the first
// match.
bool IsRangeAction(const QAction* a) {
  if (a->objectName().startsWith(QStringLiteral("pmRange")) || a->property("dlogRangeItem").toBool()) return true;
  // A submenu of range commands counts as one.
  if (const QMenu* sub = a->menu(); sub != nullptr) {
    for (const QAction* inner : sub->actions()) {
      if (IsRangeAction(inner)) return true;
    }
  }
  return false;
}

}  // namespace

void DlogSumView::AttachPopupRules() {
  unvisibleThis_ = gridPopup_->addAction(Q(u8"この項目を非表示にする"));
  unvisibleThis_->setObjectName(QStringLiteral("pmUnvisibleThis"));
  connect(unvisibleThis_, &QAction::triggered, this, [this] { pmUnvisibleThisClick(); });
  // Connected after the other parts' own rules, so that this one decides.
  connect(gridPopup_, &QMenu::aboutToShow, this, [this] { pmDlogSPopup(); });
}

// Works in two passes: the first sorts every entry by selection size, the second refines the
// single-cell entries by tab and kind.
void DlogSumView::pmDlogSPopup() {
  const bool multi = HasMultiCellSelection(grid_);
  for (QAction* a : gridPopup_->actions()) {
    // Separators carry no range mark, so the test below would hide them during a block selection.
    if (a->isSeparator()) {
      a->setVisible(true);
      continue;
    }
    // The comparison shows range commands only for a block and all others only for a single cell.
    a->setVisible(IsRangeAction(a) == multi);
  }
  if (multi) return;
  const bool user = UserSumTab() >= 0;
  for (const char* name : {"pmSumSetDispItem", "pmChangeSumTabTitle"}) {
    if (auto* a = gridPopup_->findChild<QAction*>(QString::fromLatin1(name))) a->setVisible(user);
  }
  if (unvisibleThis_ != nullptr) {
    // popupColumn_ holds the column under the mouse, stored by the context menu handler before the
    // menu opens.
    unvisibleThis_->setVisible(SumHideItemShown(user, SumColumnItem(items_, popupColumn_)));
  }
  // The tags match those in the object names given by BuildGridPopup. An empty caption means the
  // kind on show has no such command, so the entry is hidden.
  for (int tag = 0; tag <= 2; ++tag) {
    if (auto* a = gridPopup_->findChild<QAction*>(QStringLiteral("pmClipAllTitles%1").arg(tag))) {
      const std::string caption = SumTitleCopyCaption(engine_.kind, tag);
      a->setVisible(!caption.empty());
      if (!caption.empty()) a->setText(ToQString(caption));
    }
    if (auto* a = gridPopup_->findChild<QAction*>(QStringLiteral("pmListUpperTitles%1").arg(tag))) {
      const std::string caption = SumTitleListCaption(engine_.kind, tag);
      a->setVisible(!caption.empty());
      if (!caption.empty()) a->setText(ToQString(caption));
    }
  }
}

void DlogSumView::pmUnvisibleThisClick() {
  const int n = UserSumTab();
  if (n < 0) return;
  const int item = SumColumnItem(items_, popupColumn_);
  if (item == kNoSumItem) return;
  // When nothing was hidden the command ends here, so the layout is not marked for saving.
  if (!HideSumLayoutItem(layouts_[static_cast<size_t>(n)], item)) return;
  layoutChanged_[static_cast<size_t>(n)] = true;
  // The column list comes first, because LayoutSumGrid takes its count and titles from items_.
  BuildSumColumns();
  LayoutSumGrid();
}

}  // namespace zelq
