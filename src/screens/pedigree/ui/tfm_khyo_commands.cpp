// The five-generation table's commands: the slot pop-up, the "兄弟馬他" and
// "産駒" drop-downs, the memo and external files, the nine-generation
// button, and the virtual mating with its father change. What each command
// hands on is screens/pedigree/ketto_commands.h.
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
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
#include "screens/pedigree/ketto_commands.h"
#include "screens/pedigree/ui/ketto_widgets.h"
#include "screens/pedigree/ui/tfm_khyo.h"
#include "store/uma_index_entry.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// [KETTO_HYO] Flags: the wrappers open the extended table.
constexpr int kKcExtendedFlag = 9;
// Base of the slot pop-up's "tag" property; the slot number is added to it, so slot 5 gives 9005.
constexpr int kKcFirstPopupTag = 9000;

}  // namespace

// Common end of the commands: shows the message if there is one, then opens the request if there
// is one. The two are independent, so an action may carry both, either or neither. generalRoot
// puts the new window under the general root of the history instead of under this window's node.
void TfmKHyo::Run(const std::optional<OpenRequest>& request, const std::string& message,
                  bool generalRoot) {
  if (!message.empty()) Vlm().messenger().Show(message);
  if (!request) return;
  const OpenContext ctx{generalRoot ? Vlm().GeneralRoot : node(), this};
  Vlm().Screens().Open(*request, ctx);
}

// Builds a new menu for the slot at each call, because its items depend on the table's present
// content and options. The menu deletes itself when closed, so the caller must not keep the
// pointer after that. The slot's name is copied into the handlers while the menu is built; the
// rest of the slot is read from the table at the click.
QMenu* TfmKHyo::BuildSlotPopup(int slot) {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmKHyo"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setProperty("tag", kKcFirstPopupTag + slot);
  const std::string name = KettoSlotName(table_, slot);
  for (const KettoCommandItem& item :
       KettoPopupItems(table_, slot, options_.checkMares, Vlm().DeveloperMode)) {
    const std::string id = item.name;
    const int tag = item.tag;
    QAction* a =
        AddNamedItem(menu, id.c_str(), ToQString(item.caption), [this, id, tag, slot, name] {
          // Tested at the click as well, since a load may have begun after the menu was built.
          if (table_.busy) return;
          // The commands that act through this window or need only the name are carried out here.
          // Whatever else the item list holds goes to KettoSlotAction, whose answer Run shows or
          // opens.
          if (id == "pmCheckKetto") {
            // The table is drawn again only when a type was really chosen, so that the new
            // colouring shows.
            if (ChooseCheckKettoType(name)) ShowKetto(false);
          } else if (id == "pmKettoHyo") {
            OpenAncestor(slot);
          } else if (id == "pmExtraMemo") {
            OpenExtraFile(tag, slot);
          } else if (id == "pmCopytoClipBoard") {
            CopyToClipboard(name);
          } else if (id == "pmDispRawData") {
            const KettoSlot& s = table_.slot(slot);
            ShowDataDump(
                Vlm().GetHanshokuRecord(StrToIntZ(s.hanshokuNo), SlotSex(slot, table_.sex)),
                SJ(u8"JRA-VAN繁殖データ ") + name + " [" + s.hanshokuNo + "]");
          } else {
            const KettoAction r = KettoSlotAction(table_, id, tag, slot, Vlm().CurYear);
            Run(r.request, r.message, r.generalRoot);
          }
        });
    a->setProperty("tag", tag);
    if (id == "pmExtraMemo") {
      // The web links of the name follow the memo file.
      menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyS1"));
      menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyE1"));
      BuildUmaLinkMenu(menu, name);
    }
  }
  return menu;
}

// The slot is checked against the ancestors before a menu is built, so a position outside the
// table makes no menu that would never be closed and deleted. Slot 0, the subject, is allowed.
void TfmKHyo::PopupSlot(int slot, const QPoint& at) {
  if (table_.busy || slot < 0 || slot >= static_cast<int>(table_.ancestors.size())) return;
  BuildSlotPopup(slot)->popup(at);
}

QMenu* TfmKHyo::BuildBrotherMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmBrother"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const KettoCommandItem& item : KettoBrotherItems()) {
    const std::string id = item.name;
    const int tag = item.tag;
    AddNamedItem(menu, id.c_str(), ToQString(item.caption), [this, id, tag] {
      const KettoAction r = KettoBrotherAction(table_, id, tag);
      Run(r.request, r.message, r.generalRoot);
    })->setProperty("tag", tag);
  }
  return menu;
}

// The items are taken from the table as it stands, unlike the fixed list of the brothers' menu, so
// this menu must be built anew for each drop-down.
QMenu* TfmKHyo::BuildChildMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmChild"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const KettoCommandItem& item : KettoChildItems(table_)) {
    const std::string id = item.name;
    const int tag = item.tag;
    AddNamedItem(menu, id.c_str(), ToQString(item.caption), [this, id, tag] {
      const KettoAction r = KettoChildAction(table_, id, tag, Vlm().CurYear);
      Run(r.request, r.message, r.generalRoot);
    })->setProperty("tag", tag);
  }
  return menu;
}

// Opens the menu at the button's lower left corner, or at the mouse pointer when the button does
// not exist or is not visible.
void TfmKHyo::PopupBelow(QMenu* menu, const char* buttonName) {
  QToolButton* b = button(buttonName);
  menu->popup(b != nullptr && b->isVisible() ? b->mapToGlobal(QPoint(0, b->height()))
                                             : QCursor::pos());
}

void TfmKHyo::OpenExtraFile(int tag, int slot) {
  if (table_.busy) return;
  const std::string name = KettoSlotName(table_, slot);
  // Only the last digit of the tag selects the file: a tag of 21 would pass 1, the memo. The
  // slot's sex is passed one higher than SlotSex gives it.
  ShowExternalFile(name, {}, {}, SlotSex(slot, table_.sex) + 1, this, tag % 10);
}

// Opens the request with the extended flag raised, which the open-screen wrappers read to choose
// the extended table. The former state is saved first and put back after Open returns, so the
// user's own setting survives the command.
void TfmKHyo::spbDisp9thKHyoClick() {
  if (table_.busy) return;
  const std::optional<OpenRequest> request = NinthGenerationRequest(table_);
  if (!request) return;
  FlagString& flags = Vlm().KettoHyo.Flags;
  const bool was = flags.IsOn(kKcExtendedFlag);
  flags.SetOn(kKcExtendedFlag, true);
  // A virtual table is opened under this window's node. Any other request goes under this window's
  // own parent, which makes the new table its sibling in the history.
  const bool virtualTable = std::holds_alternative<DispVirtualKettoHyoReq>(*request);
  Vlm().Screens().Open(*request, OpenContext{virtualTable ? node() : parent_, this});
  Vlm().KettoHyo.Flags.SetOn(kKcExtendedFlag, was);
}

void TfmKHyo::OpenVirtualFromMenu(bool asDam, bool femaleOnly) {
  if (table_.busy) return;
  if (femaleOnly && table_.sex != 2) {
    Vlm().messenger().Show(SJ(u8"この馬は牝馬ではありません"));
    return;
  }
  // Slot 0 is the subject and slot 2 its dam, so the choice of slot decides which of them becomes
  // the dam of the virtual mating.
  Run(VirtualMatingWithDam(table_, asDam ? 0 : 2), {}, false);
}

// Loads a virtual mating into this window, both for a first opening and for a change of father.
// The views are still read after ClearSlots, so the caller must pass text that does not live in
// the table's slots.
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
  // Only the first load enters the window in the history and changes the panel stretches; a parent
  // of 0 stands for the general root. A later load reuses the same node and only changes the
  // caption through Rename.
  if (table_.firstLoad) {
    parent_ = parent != 0 ? parent : Vlm().GeneralRoot;
    Register(parent_, 1, SJ(u8"仮想配合血統表"));
    // The subject's panel keeps its name line; the parents share the rest.
    if (auto* column = qobject_cast<QBoxLayout*>(pl1st_->layout())) {
      column->setStretch(0, 3);
      column->setStretch(1, 1);
      column->setStretch(2, 3);
    }
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  table_.LoadVirtualMating(sire, dam, damKind, sireKind, damName);
  QApplication::restoreOverrideCursor();
  Rename(KettoCaption(table_));
  ShowKetto(false);
  mmVirtualDam_->setVisible(false);
  table_.firstLoad = false;
  plChangeFather_->show();
}

// Replaces the sire of a virtual mating and keeps its dam. Both ways end in OpenVirtualMating, and
// sireKind tells it whether the sire's key is a breeding number or a racehorse's code.
void TfmKHyo::spbChangeFatherClick(int tag) {
  if (table_.busy || !table_.virtualMating) return;
  // Taken out before anything else, because OpenVirtualMating clears the slots the dam is read
  // from.
  const KettoParent dam = KettoParentOf(table_.slot(2));
  std::string text(TrimBlanks(table_.slot(1).name)), unused;
  // The dialog starts with the present sire's name. Cancelling it or leaving only blanks changes
  // nothing.
  if (!InputNames(tag, text, unused) || TrimBlanks(text).empty()) return;
  if (tag == 1) {
    const KettoSireChoice sire = ChooseSireByText(text);
    if (!sire.message.empty()) {
      Vlm().messenger().Show(sire.message);
      return;
    }
    OpenVirtualMating(sire.number, dam.key, dam.kind, kKettoParentHanshoku, {});
    return;
  }
  TVLM& v = Vlm();
  const RacehorseQuery q = ParseRacehorseText(text, v.CurYear, v.SearchAgeMin, v.SearchAgeMax);
  if (!q.message.empty()) {
    v.messenger().Show(q.message);
    return;
  }
  if (q.name.empty()) return;
  UmaIndexEntry entry;
  InitUmaIndexEntry(entry, {}, 1);
  entry.UXName = q.name;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool found = v.FindHorseByName(entry, q.from, q.to);
  QApplication::restoreOverrideCursor();
  // A mare cannot be the sire, so a match of sex 2 is refused with its own message. A match whose
  // code does not give a number above 0 is answered like no match at all.
  if (found && entry.UXSex == 2) {
    v.messenger().Show(q.name + SJ(u8" は牝馬です"));
  } else if (found && StrToIntZ(entry.UXCode.view()) > 0) {
    OpenVirtualMating(entry.UXCode.view(), dam.key, dam.kind, kKettoParentUma, {});
  } else {
    v.messenger().Show(RacehorseNotFoundText(q, v.SearchAgeMin, v.SearchAgeMax));
  }
}

}  // namespace zelq
