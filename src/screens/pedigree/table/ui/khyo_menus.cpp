// The pedigree tables' shared menus and command runs.
#include "screens/pedigree/table/ui/khyo_menus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "app/ui/screen_window.h"
#include "app/ui/shared_menus.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/external_files.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "userdata/check_lists_names.h"

namespace zelq {

// The menu deletes itself once closed, so a caller must not use the pointer after that. An empty
// `linkName` leaves the link part out.
QMenu* BuildKettoMenu(QWidget* parent, const char* name, const std::vector<KettoCommandItem>& items,
                      const std::function<void(const std::string& id, int tag)>& run,
                      std::string_view linkName) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QString::fromLatin1(name));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const KettoCommandItem& item : items) {
    // Name and tag are copied into the action, because the list of items may be gone by the time
    // one is chosen.
    const std::string id = item.name;
    const int tag = item.tag;
    AddNamedItem(menu, id.c_str(), ToQString(item.caption), [run, id, tag] {
      run(id, tag);
    })->setProperty("tag", tag);
    if (id == "pmExtraMemo" && !linkName.empty()) {
      // The web links of the name follow the memo file.
      menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyS1"));
      menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyE1"));
      BuildUmaLinkMenu(menu, linkName);
    }
  }
  return menu;
}

// Message and request are independent: an action may carry both, one or neither, and the message
// is shown before the screen opens.
void RunKettoAction(ScreenWindow* window, const KettoAction& action) {
  if (!action.message.empty()) Vlm().messenger().Show(action.message);
  if (!action.request) return;
  const OpenContext ctx{action.generalRoot ? Vlm().GeneralRoot : window->node(), window};
  Vlm().Screens().Open(*action.request, ctx);
}

void OpenKettoTable(const OpenRequest& request, const OpenContext& ctx) {
  if (const auto* sanku = request.If<DispKettoHyoBySankuCodeReq>()) {
    DispKettoHyoBySankuCode(sanku->key, sanku->name, ctx);
  } else {
    Vlm().Screens().Open(request, ctx);
  }
}

// The flag is a shared setting, so everything that reads it while the request is being opened sees
// the forced value. The earlier state is read first and written back after the opening returns.
void OpenKettoTableAs(bool extended, const OpenRequest& request, const OpenContext& ctx) {
  FlagString& flags = Vlm().KettoHyo.Flags;
  const bool was = flags.IsOn(kKettoExtendedFlag);
  flags.SetOn(kKettoExtendedFlag, extended);
  OpenKettoTable(request, ctx);
  Vlm().KettoHyo.Flags.SetOn(kKettoExtendedFlag, was);
}

// Does nothing while the table is busy. Three names are handled here; any other name goes to
// KettoSlotAction, whose message and request are then run.
void RunKettoSlotItem(ScreenWindow* window, KettoTable& t, const std::string& id, int tag, int slot,
                      const std::function<void()>& redraw) {
  if (t.busy) return;
  const std::string name = KettoSlotName(t, slot);
  if (id == "pmCheckKetto") {
    // Redraws only when ChooseCheckKettoType reports true, so otherwise the table stays as
    // painted.
    if (ChooseCheckKettoType(name)) redraw();
  } else if (id == "pmCopytoClipBoard") {
    CopyToClipboard(name);
  } else if (id == "pmDispRawData") {
    const KettoSlot& s = t.slot(slot);
    ShowDataDump(Vlm().GetHanshokuRecord(StrToIntZ(s.hanshokuNo), SlotSex(slot, t.sex)),
                 SJ(u8"JRA-VAN繁殖データ ") + name + " [" + s.hanshokuNo + "]");
  } else {
    RunKettoAction(window, KettoSlotAction(t, id, tag, slot, Vlm().CurYear));
  }
}

void OpenKettoExtraFile(QWidget* owner, const KettoTable& t, int tag, int slot) {
  if (t.busy) return;
  // The last digit of the tag picks the file: tag 21 gives 1, tag 12 gives 2.
  ShowExternalFile(KettoSlotName(t, slot), {}, {}, SlotSex(slot, t.sex) + 1, owner, tag % 10);
}

// Returns a choice only if it has a number. A message does not by itself mean refusal: it is
// shown, and a sire that has both is still returned.
std::optional<KettoSireChoice> AskNewSire(const KettoTable& t, int tag) {
  // InputNames fills two texts; the second is not needed here.
  std::string text(TrimBlanks(t.slot(1).name)), unused;
  if (!InputNames(tag, text, unused) || TrimBlanks(text).empty()) return std::nullopt;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  KettoSireChoice sire = ChooseNewSire(tag, text);
  // The normal cursor comes back before a message is shown.
  QApplication::restoreOverrideCursor();
  if (!sire.message.empty()) Vlm().messenger().Show(sire.message);
  if (sire.number.empty()) return std::nullopt;
  return sire;
}

// The action belongs to the menu, while the connection also ends with `owner`, so `toggled` is not
// called after the owner is destroyed.
QAction* AddKettoOutputSwitch(QMenu* menu, QWidget* owner, const char* name, const QString& caption,
                              bool on, std::function<void(bool)> toggled) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  a->setCheckable(true);
  // Set before the connection is made, so the starting state does not call `toggled`.
  a->setChecked(on);
  QObject::connect(a, &QAction::toggled, owner,
                   [toggled = std::move(toggled)](bool checked) { toggled(checked); });
  return a;
}

// Qt stacks override cursors, so each call with true needs exactly one with false, or the
// hourglass stays on.
void KettoHourglass(bool on) {
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace zelq
