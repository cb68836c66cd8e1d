// The pedigree search's commands of the 編集, ﾂｰﾙ, ﾌｧｲﾙ and 検索 menus and of
// the pop-up that act on its rows and on the check-sire list, its outputs
// and name lists. The core does the work (search/hin_commands.h, search/hin_outputs.h);
// the window shows the rows, the count and the tree again afterwards.
#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

#include "app/check_sire_popup.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/search/hin_outputs.h"
#include "screens/pedigree/search/ui/hin_grid.h"
#include "screens/pedigree/search/ui/hin_tree_panel.h"
#include "screens/pedigree/search/ui/hin_window.h"

namespace zelq {

// Carries out the window's commands on its rows, its outputs and its name lists, with busy_ as the
// shared lock. Run drops the job when another is under way, so callers preset a false flag or an
// empty optional that then reads as "nothing done". Follow-up work such as AfterDeletion or
// opening another screen comes after Run has returned, because BuildLineTree refuses to work while
// busy_ is set.
void TfmDHin::Run(const std::function<void()>& job) {
  if (busy_) return;
  busy_ = true;
  job();
  busy_ = false;
}

// The tree is emptied first so that the panel shows no nodes of deleted rows while the grid is
// laid out again. It is rebuilt only when the search has a Depth above 0.
void TfmDHin::AfterDeletion() {
  lineTree_.clear();
  treePanel_->Show(lineTree_);
  ApplyLayout();
  ShowResult();
  if (search_.Depth > 0) BuildLineTree();
}

void TfmDHin::ChooseRowCheckType() {
  Run([&] {
    if (HinChooseRowCheckType(search_, CursorRow(), CheckKettoDamItemsVisible(Vlm())))
      grid_->viewport()->update();
  });
}

void TfmDHin::BulkCheckTypes(HinCheckBulk command) {
  Run([&] { HinBulkCheckTypes(search_, command); });
  grid_->viewport()->update();
}

// CursorRow is read when the job runs, so a caller that means a certain row must move the cursor
// there first, as PopupCommand does.
void TfmDHin::DeleteByRule(int tag) {
  bool done = false;
  Run([&] { done = HinDeleteByRule(search_, tag, CursorRow()); });
  if (done) AfterDeletion();
}

void TfmDHin::DeleteDuplicates() {
  // AfterDeletion follows without a result to test, so the busy case has to be stopped here and
  // not just inside Run.
  if (busy_ || search_.count() == 0) return;
  Run([&] { HinDeleteDuplicates(search_); });
  AfterDeletion();
}

void TfmDHin::DeleteRow(int row) {
  bool done = false;
  Run([&] { done = HinDeleteRow(search_, row); });
  if (done) AfterDeletion();
}

void TfmDHin::DeleteOthers(int row) {
  bool done = false;
  Run([&] { done = HinDeleteOthers(search_, row); });
  if (done) AfterDeletion();
}

void TfmDHin::ShowDuplicates() {
  Run([&] { ShowHinDuplicates(search_); });
}

void TfmDHin::SameNames(int tag) {
  std::optional<OpenRequest> request;
  Run([&] { request = HinSameNameCommand(search_, tag, maresMode()); });
  if (request) Vlm().Screens().Open(*request, OpenContext{node(), this});
}

void TfmDHin::ShowLongestName() {
  Run([&] { ShowHinLongestName(search_); });
}

void TfmDHin::WriteCsv() {
  Run([&] { WriteGridCsv(search_, [this](bool on) { Disable(on); }); });
  grid_->viewport()->update();
}

// Qt stacks override cursors, so each call with true needs exactly one later call with false.
void TfmDHin::Disable(bool on) {
  setEnabled(!on);
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

QMenu* TfmDHin::BuildTreeOutputMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmTextOutLine"));
  // The menu deletes itself when it closes, so callers must not keep the pointer.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const char* names[] = {"pmLineTextOut", "N20", "N22", "a1"};
  const char8_t* captions[] = {u8"系統図・整形テキスト形式出力(性別無し)",
                               u8"系統図・整形テキスト形式出力(性別有り)", u8"系統図・CSV形式出力",
                               u8"系統図・タブインデント形式出力"};
  // The loop index is the tag that WriteTree gets, so the order of names and captions fixes the
  // format: "N22" at index 2 writes the CSV form.
  for (int tag = 0; tag < 4; ++tag)
    AddNamedItem(menu, names[tag], Q(captions[tag]), [this, tag] { WriteTree(tag); });
  return menu;
}

void TfmDHin::OpenTreeOutputMenu() {
  if (busy_) return;
  if (search_.Depth == 0) {
    Vlm().messenger().Show(SJ(u8"系統図が作成されていません"));
    return;
  }
  const QToolButton* button = treePanel_->button("spbTextOutLine");
  BuildTreeOutputMenu()->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void TfmDHin::WriteTree(int tag) {
  Run([&] { WriteHinTree(search_, lineTree_, tag); });
}

void TfmDHin::CopyAllNames() {
  Run([&] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CopyHinAllNames(search_);
    QApplication::restoreOverrideCursor();
  });
}

void TfmDHin::ReadNameList(int tag) {
  if (busy_) return;
  // The mode is taken once, so that the list, the reading and the later SelectMode agree.
  const bool mares = maresMode();
  const std::optional<HinNameList> list = HinNameListOf(tag, mares);
  if (!list) return;
  std::string single;
  bool read = false;
  Run([&] {
    read = ReadHinNameList(
        search_, *list, mares, &single,
        [this] {
          // Shows the rows and the count while the reading is still going on.
          model_->Reset();
          count_->setText(ToQString(search_.CountText()));
        },
        [this](bool on) { Disable(on); });
  });
  // A reading that did not take place leaves the tree, the caption and the layout as they were.
  if (!read) return;
  lineTree_.clear();
  treePanel_->Show(lineTree_);
  // The box shows the history the one name went onto.
  SelectMode(mares);
  if (!single.empty()) word_->setEditText(ToQString(single));
  SetCaption(search_.Caption);
  ApplyLayout();
  ShowResult();
}

void TfmDHin::SendToSuma() {
  std::optional<OpenRequest> request;
  Run([&] { request = HinSendToSumaRequest(search_); });
  // Opened under the general root, not under this window's node as the other lists are.
  if (request) Vlm().Screens().Open(*request, OpenContext{Vlm().GeneralRoot, this});
}

void TfmDHin::OpenRecentSires() {
  std::optional<OpenRequest> request;
  Run([&] { request = HinRecentSiresRequest(); });
  if (request) Vlm().Screens().Open(*request, OpenContext{node(), this});
}

void TfmDHin::OpenSuppliedParents() {
  if (busy_) return;
  Vlm().Screens().Open(HinSuppliedParentsRequest(), OpenContext{node(), this});
}

}  // namespace zelq
