// The bet entry dialog's keys: the form's (key preview), those of its input
// lines and lists, and the navigation keys passed on to its owner.

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "bets/entry/entry_owner.h"
#include "bets/ui/tfm_ent_focus.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"

namespace zelq {

// Returns the owner's answer to a navigation key, which callers read as "go on" below 1 and as
// "stop" from 1 up. In picker use or without an owner the answer is 0, so callers go on. Going on
// in amount mode also reloads the keypad from the owner's default amount.
int TfmEntFocus::CallKey(int key) {
  if (MarkPickerOnly || owner_ == nullptr) return 0;
  const int result = owner_->EntryKey(key);
  if (result < 1 && Mode == kEntryAmountMode) LoadAmount();
  return result;
}

void TfmEntFocus::keyPressEvent(QKeyEvent* event) {
  if (!FormKeyDown(event)) QDialog::keyPressEvent(event);
}

// Sees a key before the watched widget does, and true keeps it from that widget. A key that
// FormKeyDown declines still reaches the widget, so lists keep their arrows and input lines their
// editing keys.
bool TfmEntFocus::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* k = static_cast<QKeyEvent*>(event);
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (watched == lbxFoMark_ && enter) {
    MarkListAccept();
    return true;
  }
  if (watched == lbxBuyList_ && enter) {
    btnOKClick();
    return true;
  }
  if (qobject_cast<QLineEdit*>(watched) != nullptr) {
    if (enter) {
      btnOKClick();
      return true;
    }
    // The amount line is read-only, so typed digits become keypad tags instead: Key_5 minus Key_0
    // gives tag 5.
    if (watched == edBuy_ && k->modifiers() == Qt::NoModifier) {
      if (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9) {
        KeypadPress(k->key() - Qt::Key_0);
        return true;
      }
      if (k->key() == Qt::Key_Backspace) {
        KeypadPress(kKeypadBack);
        return true;
      }
    }
    if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && !MarkPickerOnly) {
      if (CallKey(k->key() == Qt::Key_Up ? kEntryKeyUp : kEntryKeyDown) >= 1) reject();
      return true;
    }
  }
  return FormKeyDown(k);
}

bool TfmEntFocus::FormKeyDown(QKeyEvent* k) {
  const bool shift = (k->modifiers() & Qt::ShiftModifier) != 0;
  const bool ticket = Mode == kEntryTicketMode;
  const bool keypadView = Mode == kEntryAmountMode && EntryView(settings_, Mode) == 0;
  switch (k->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F12:
      reject();
      return true;
    case Qt::Key_Slash:
      // Only the numeric keypad's slash closes the dialog; the main one stays available as text.
      if ((k->modifiers() & Qt::KeypadModifier) == 0) return false;
      reject();
      return true;
    case Qt::Key_Home:
      // Plain Home is left to the input line's cursor; with Ctrl the dialog is centred on its
      // screen.
      if ((k->modifiers() & Qt::ControlModifier) == 0) return false;
      if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
      return true;
    case Qt::Key_F1:
      ShowHelpContext(EntryHelpContext(Mode));
      return true;
    case Qt::Key_F2:
      if (!ticket) return true;
      // Adding the count before the modulo keeps a backward step in range: with 5 areas, Shift+F2
      // at index 0 gives (0 - 1 + 5) % 5 = 4. The combo must not be empty.
      cbxArea_->setCurrentIndex((cbxArea_->currentIndex() + (shift ? -1 : 1) + cbxArea_->count()) %
                                cbxArea_->count());
      edFocusInput_->setFocus();
      return true;
    case Qt::Key_F3:
      if (!ticket) return true;
      grid_.StepType(shift ? -1 : 1);
      ShowTypes();
      edFocusInput_->setFocus();
      return true;
    case Qt::Key_F4:
      if (!ticket || settings_.TicketView != 0) return true;
      grid_.StepMethod(shift ? -1 : 1);
      ShowMethods();
      return true;
    case Qt::Key_F5:
      if (MarkPickerOnly) return true;
      if (CallKey(kEntryKeyOdds) >= 1) {
        reject();
        return true;
      }
      // The odds may have changed in the owner's call, so the horses' popularity and scratched
      // flags are copied again before the count is redone.
      CopyHorseStates();
      RefreshCount();
      return true;
    case Qt::Key_F6:
      if (ticket || MarkPickerOnly) return true;
      // Mode changes only after the owner agrees, and FormShow then sets the dialog up again for
      // the new mode with both input lines emptied.
      if (CallKey(kEntryKeyTicket) < 1) {
        edFocusInput_->clear();
        edInput2_->clear();
        Mode = kEntryTicketMode;
        FormShow();
      } else {
        reject();
      }
      return true;
    case Qt::Key_F7:
      if (Mode == kEntryAmountMode || MarkPickerOnly) return true;
      if (CallKey(kEntryKeyAmount) < 1) {
        edFocusInput_->clear();
        edInput2_->clear();
        Mode = kEntryAmountMode;
        FormShow();
      } else {
        // Unlike the other navigation keys, a refusal here keeps the dialog open and asks for the
        // ticket first.
        Vlm().messenger().Show(SJ(u8"先に買い目を入力して下さい"));
      }
      return true;
    case Qt::Key_F9:
      if (keypadView) lbxBuyList_->setFocus();
      return keypadView;
    case Qt::Key_Up:
    case Qt::Key_Down:
      // When the amount list has the focus, the arrows move its selection rather than the owner's
      // row.
      if (!keypadView || lbxBuyList_->hasFocus() || MarkPickerOnly) return false;
      if (CallKey(k->key() == Qt::Key_Up ? kEntryKeyUp : kEntryKeyDown) >= 1) reject();
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (MarkPickerOnly) return true;
      if (CallKey(k->key() == Qt::Key_PageUp ? kEntryKeyUp : kEntryKeyDown) >= 1) reject();
      return true;
    case Qt::Key_Delete:
      if (!keypadView) return false;
      KeypadPress(kKeypadBack);
      return true;
    default:
      return false;
  }
}

}  // namespace zelq
