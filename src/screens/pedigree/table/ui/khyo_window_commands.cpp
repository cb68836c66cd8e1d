// The five-generation table's commands: the slot pop-up, the "兄弟馬他" and
// "産駒" drop-downs, the memo and external files, the nine-generation
// button, and the virtual mating with its father change. What each command
// hands on is screens/pedigree/table/khyo_commands.h.
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/external_files.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/table/khyo_commands.h"
#include "screens/pedigree/table/khyo_html.h"
#include "screens/pedigree/table/ui/khyo_menus.h"
#include "screens/pedigree/table/ui/khyo_widgets.h"
#include "screens/pedigree/table/ui/khyo_window.h"
#include "store/uma_index_entry.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// A slot's pop-up carries this base plus its slot number, so slot 0 gives 9000 and slot 5 gives
// 9005.
constexpr int kKcFirstPopupTag = 9000;

}  // namespace

// Packs the three values into a KettoAction, whose other fields keep their defaults, so they go
// through the same RunKettoAction as the menu commands.
void TfmKHyo::Run(const std::optional<OpenRequest>& request, const std::string& message,
                  bool generalRoot) {
  KettoAction a;
  a.request = request;
  a.message = message;
  a.generalRoot = generalRoot;
  RunKettoAction(this, a);
}

// The handler keeps its own copy of the slot, so a menu stays tied to the slot it was built for.
// The slot isn't range-checked here; PopupSlot does that before calling.
QMenu* TfmKHyo::BuildSlotPopup(int slot) {
  const std::string name = KettoSlotName(table_, slot);
  QMenu* menu = BuildKettoMenu(
      this, "pmKHyo", KettoPopupItems(table_, slot, options_.checkMares, Vlm().DeveloperMode),
      [this, slot](const std::string& id, int tag) {
        // Tested again at the click, because PopupSlot's test was made when the menu opened.
        if (table_.busy) return;
        if (id == "pmKettoHyo") {
          OpenAncestor(slot);
        } else if (id == "pmExtraMemo") {
          OpenExtraFile(tag, slot);
        } else {
          RunKettoSlotItem(this, table_, id, tag, slot, [this] { ShowKetto(false); });
        }
      },
      name);
  menu->setProperty("tag", kKcFirstPopupTag + slot);
  return menu;
}

void TfmKHyo::PopupSlot(int slot, const QPoint& at) {
  if (table_.busy || slot < 0 || slot >= static_cast<int>(table_.ancestors.size())) return;
  BuildSlotPopup(slot)->popup(at);
}

// CurYear is read when an item is chosen, not when the menu is built.
QMenu* TfmKHyo::BuildChildMenu() {
  return BuildKettoMenu(this, "pmChild", KettoChildItems(table_),
                        [this](const std::string& id, int tag) {
                          RunKettoAction(this, KettoChildAction(table_, id, tag, Vlm().CurYear));
                        });
}

// Built anew for each opening, so the switch shows the present value of appendCrossHtml.
void TfmKHyo::PopupTextOut() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmTextOut"));
  // Without this, every opening would leave one more menu owned by the window until the window
  // itself goes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  AddNamedItem(menu, "pmOutHtml", Q(u8"５代血統表・HTML形式出力"), [this] { pmOutHtmlClick(5); });
  AddNamedItem(menu, "HTML1", Q(u8"４代血統表・HTML形式出力"), [this] { pmOutHtmlClick(4); });
  AddNamedItem(menu, "HTML2", Q(u8"３代血統表・HTML形式出力"), [this] { pmOutHtmlClick(3); });
  menu->addSeparator();
  AddKettoOutputSwitch(menu, this, "pmOutCrossList", Q(u8"[設定] クロス馬リストを付加する"),
                       options_.appendCrossHtml, [this](bool on) {
                         // Set before the save, which writes from options_.
                         options_.appendCrossHtml = on;
                         SaveKettoOptions(options_);
                         // The menu comes back once the chosen one has closed.
                         QTimer::singleShot(0, this, [this] { PopupTextOut(); });
                       });
  PopupBelow(menu, "spbTextOut");
}

void TfmKHyo::pmOutHtmlClick(int g) {
  if (table_.busy) return;
  OutputKettoHtml(table_, options_, g, KettoHourglass);
}

void TfmKHyo::spbDisp9thKHyoClick() {
  if (table_.busy) return;
  const std::optional<OpenRequest> request = NinthGenerationRequest(table_);
  if (!request) return;
  // A virtual mating's larger table goes under this window's own node; any other goes under
  // parent_, beside this window in the history.
  const bool virtualTable = request->Holds<DispVirtualKettoHyoReq>();
  OpenKettoTableAs(true, *request, OpenContext{virtualTable ? node() : parent_, this});
}

// Serves both a new window and a sire change in an open one; `parent` counts only on the first
// load. The slots are cleared before sire, dam and damName are read, so those views must not point
// into the slots' text.
void TfmKHyo::OpenVirtualMating(std::string_view sire, std::string_view dam, int damKind,
                                int sireKind, std::string_view damName,
                                WindowHistory::NodeId parent) {
  table_.ClearSlots();
  ApplyWindowSize(false);
  spbBack_->hide();
  lbSeirei_->hide();
  lines2_[0]->hide();
  plChangeFather_->hide();
  names_[0]->setText(Q(u8"(仮想配合血統表)"));
  SetKettoBack(panels_[0], KettoBack{true, 0xFFFFFF});
  if (table_.firstLoad) {
    // Node 0 means no opener was given.
    parent_ = parent != 0 ? parent : Vlm().GeneralRoot;
    Register(parent_, 1, SJ(u8"仮想配合血統表"));
    // The subject's panel shrinks to twice the middle of its name line; the
    // parents share what it gives up equally.
    if (auto* column = qobject_cast<QBoxLayout*>(pl1st_->layout())) {
      const int top = panels_[0]->frameWidth() + panels_[0]->layout()->contentsMargins().top();
      panels_[0]->setFixedHeight(2 * top + names_[0]->sizeHint().height());
      column->setStretch(0, 1);
      column->setStretch(1, 0);
      column->setStretch(2, 1);
    }
  }
  // Override cursors stack, so each one set needs its restore; a return between the two would
  // leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  table_.LoadVirtualMating(sire, dam, damKind, sireKind, damName);
  QApplication::restoreOverrideCursor();
  // Needs the loaded table, since the caption is made from it; it replaces the general title given
  // to Register.
  Rename(KettoCaption(table_));
  ShowKetto(false);
  // Comes after ShowKetto so that this call has the last word on the item.
  mmVirtualDam_->setVisible(false);
  // Cleared only after the load, since the block above tests it. From here a sire change keeps the
  // node and layout, and CanCloseScreen no longer refuses on its account.
  table_.firstLoad = false;
  plChangeFather_->show();
}

}  // namespace zelq
