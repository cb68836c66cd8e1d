// The nine-generation table's ancestor commands: the slot pop-up from a
// label, a panel or the drawing, double clicks and drags, "前の血統表に戻る",
// "不明検索", the "兄弟馬他" and "産駒" drop-downs, the memo and external
// files, the data sheet, and the virtual mating with its sire change. What
// each command hands on is screens/pedigree/table/khyo_commands.h, which the
// five-generation table shares.
#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/table/khyo_commands.h"
#include "screens/pedigree/table/khyo_x_commands.h"
#include "screens/pedigree/table/ui/khyo_card_panel.h"
#include "screens/pedigree/table/ui/khyo_image_x.h"
#include "screens/pedigree/table/ui/khyo_menus.h"
#include "screens/pedigree/table/ui/khyo_window_x.h"

namespace zelq {
namespace {

// The tags of the panels (9000 + slot) and labels (8000 + 100 line + slot).
constexpr int kKxPanelTag = 9000;
constexpr int kKxLabelTag = 8000;

}  // namespace

int TfmKHyoX::SlotOfWidget(QObject* w, int& line) const {
  const int tag = w->property("tag").toInt();
  if (tag >= kKxPanelTag && tag < kKxPanelTag + kKettoXSlotCount) {
    line = 0;
    return tag - kKxPanelTag;
  }
  if (tag >= kKxLabelTag + 100 && tag < kKxLabelTag + 400) {
    line = (tag - kKxLabelTag) / 100;
    return tag % 100;
  }
  return -1;
}

bool TfmKHyoX::FilterSlotEvent(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ContextMenu && type != QEvent::MouseButtonDblClick &&
      type != QEvent::MouseButtonPress && type != QEvent::MouseMove) {
    return false;
  }
  int line = 0;
  const int slot = SlotOfWidget(watched, line);
  if (slot < 0) return false;
  if (type == QEvent::ContextMenu) {
    PopupSlot(slot, static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  if (type == QEvent::MouseButtonDblClick) {
    drag_.Filter(static_cast<QWidget*>(watched), event, slot, table_.busy, {});
    OpenSlot(slot, line);
    return true;
  }
  // The name labels and the grandparent panels over the drawing drag the name.
  const bool overImage = line == 0 && slot >= 3 && watched == imagePanel(slot);
  if (line != 1 && !overImage) return false;
  return drag_.Filter(static_cast<QWidget*>(watched), event, slot, table_.busy,
                      KettoSlotName(table_, slot));
}

QMenu* TfmKHyoX::BuildSlotPopup(int slot) {
  QMenu* menu = BuildKettoMenu(
      this, "pmKHyo", KettoPopupItems(table_, slot, options_.checkMares, Vlm().DeveloperMode, true),
      [this, slot](const std::string& id, int tag) {
        if (table_.busy) return;
        if (id == "pmHighLight") {
          HighlightCode(StrToIntZ(table_.slot(slot).hanshokuNo));
        } else if (id == "pmKettoHyo5") {
          OpenFiveGenerations(slot);
        } else if (id == "pmKettoHyo") {
          OpenAncestor(slot);
        } else if (id == "pmExtraMemo") {
          OpenExtraFile(tag, slot);
        } else if (id == "pmDispData") {
          ShowDataSheet(slot);
        } else {
          RunKettoSlotItem(this, table_, id, tag, slot, [this] { Recolour(); });
        }
      },
      KettoSlotName(table_, slot));
  menu->setProperty("tag", kKxPanelTag + slot);
  return menu;
}

void TfmKHyoX::PopupSlot(int slot, const QPoint& at) {
  if (table_.busy) return;
  // Outside every slot of the drawing the menu is that of its last opening.
  if (slot < 0 || slot >= kKettoXSlotCount) slot = popupSlot_;
  if (slot < 0) return;
  popupSlot_ = slot;
  BuildSlotPopup(slot)->popup(at);
}

QMenu* TfmKHyoX::BuildChildMenu() {
  return BuildKettoMenu(this, "pmChild", KettoChildItems(table_, true),
                        [this](const std::string& id, int tag) {
                          RunKettoAction(this, KettoChildAction(table_, id, tag, Vlm().CurYear));
                        });
}

void TfmKHyoX::OpenSlot(int slot, int line) {
  if (table_.busy) return;
  switch (KettoXDoubleClick(table_, slot, line)) {
    case KettoXClick::kHorseData: {
      const KettoSlot& s = table_.slot(slot);
      DispUmaOrSanku(SlotUmaKey(s), KettoSlotName(table_, slot), OpenContext{node(), this});
      break;
    }
    case KettoXClick::kAncestor:
      OpenAncestor(slot);
      break;
    case KettoXClick::kNone:
      break;
  }
}

void TfmKHyoX::OpenFiveGenerations(int slot) {
  if (table_.busy) return;
  const std::optional<OpenRequest> request = SlotTableRequest(table_, slot);
  if (!request) return;
  // The five-generation table opens unless Ctrl is held, under this
  // window's parent, owned by the application.
  OpenKettoTableAs(false, *request, OpenContext{parent_, nullptr});
}

void TfmKHyoX::ShowDataSheet(int slot) {
  if (table_.busy) return;
  ShowDataDump(KettoDataSheet(table_, slot), KettoDataSheetTitle(table_, slot));
}

void TfmKHyoX::spbScanByNameClick() {
  if (table_.busy) return;
  Vlm().messenger().Show(ScanByNameNotice());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  table_.ScanByName();
  QApplication::restoreOverrideCursor();
  AfterLoad();
  ShowKetto(false);
}

void TfmKHyoX::OpenVirtualMating(std::string_view sire, std::string_view dam, int damKind,
                                 int sireKind, std::string_view damName,
                                 WindowHistory::NodeId parent) {
  spbBack_->hide();
  lbSeirei_->hide();
  lines2_[0]->hide();
  plChangeFather_->hide();
  mmVirtualDam_->setVisible(false);
  names_[0]->setText(Q(u8"(仮想配合血統表)"));
  SetKettoBack(panels_[0], KettoBack{true, 0xFFFFFF});
  if (table_.firstLoad) {
    card_->hide();
    parent_ = parent != 0 ? parent : Vlm().GeneralRoot;
    Register(parent_, 1, SJ(u8"仮想配合血統表"));
  }
  lbNoCross_->setText(Q(u8"検索中..."));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  table_.malesOnly = options_.malesOnly;
  table_.OpenVirtualMating(sire, dam, damKind, sireKind, damName);
  QApplication::restoreOverrideCursor();
  lbNoCross_->setText(Q(u8"クロスデータはありません"));
  // The subject's panel keeps its name line now that the flag is set.
  pl1stResize();
  AfterLoad();
  mmVirtualDam_->setVisible(false);
  Rename(KettoXCaption(table_));
  ShowKetto(false);
  table_.firstLoad = false;
  plChangeFather_->show();
}

}  // namespace zelq
