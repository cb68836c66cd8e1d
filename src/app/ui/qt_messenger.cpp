/*
 * Shows messages and questions as modal boxes and turns the clicked button back into an Answer.
 * Show and Ask both create a MessageOwner before the box: locals are destroyed in reverse order,
 * so the box is gone before the focus is given back. Both also set the plain-text format before
 * the text.
 */
#include "app/ui/qt_messenger.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <utility>
#include <vector>

#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

const QString kTitle = QStringLiteral("ZELQ");

// A message belongs to the window the user works in (a dialog open over the
// main window), so that closing it activates that window again; the
// control that had the focus gets it back.
class MessageOwner {
 public:
  // The focus is read here, before the box opens and takes it.
  explicit MessageOwner(QWidget* fallback) : focus_(QApplication::focusWidget()) {
    owner_ = QApplication::activeModalWidget();
    if (owner_ == nullptr) owner_ = QApplication::activeWindow();
    // A menu is only a passing popup, so the fallback window owns the box instead.
    if (owner_ == nullptr || owner_->inherits("QMenu")) owner_ = fallback;
  }
  ~MessageOwner() {
    // The QPointer is null if the control was destroyed while the box was open; a hidden control
    // is left alone too.
    if (focus_.isNull() || !focus_->isVisible()) return;
    focus_->activateWindow();
    focus_->setFocus(Qt::OtherFocusReason);
  }
  QWidget* owner() const { return owner_; }

 private:
  QWidget* owner_;
  QPointer<QWidget> focus_;
};

}  // namespace

void QtMessenger::Show(std::string_view sjisText, MessageKind kind) {
  const MessageOwner owner(parent_);
  QMessageBox::Icon icon = QMessageBox::Information;
  switch (kind) {
    case MessageKind::kInformation:
      break;
    case MessageKind::kWarning:
      icon = QMessageBox::Warning;
      break;
    case MessageKind::kError:
      icon = QMessageBox::Critical;
      break;
  }
  // Messages carry names and addresses from the data: never markup.
  QMessageBox box(icon, kTitle, QString(), QMessageBox::Ok, owner.owner());
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(sjisText));
  box.exec();
}

Answer QtMessenger::Ask(std::string_view sjisText, Buttons buttons, Answer focus) {
  std::vector<std::pair<Answer, QString>> choices;
  switch (buttons) {
    case Buttons::kYesNo:
      choices = {{Answer::kYes, QStringLiteral("はい(&Y)")}, {Answer::kNo, QStringLiteral("いいえ(&N)")}};
      break;
    case Buttons::kYesNoCancel:
      choices = {{Answer::kYes, QStringLiteral("はい(&Y)")},
                 {Answer::kNo, QStringLiteral("いいえ(&N)")},
                 {Answer::kCancel, QStringLiteral("キャンセル")}};
      break;
    case Buttons::kOkCancel:
      choices = {{Answer::kOk, QStringLiteral("OK")}, {Answer::kCancel, QStringLiteral("キャンセル")}};
      break;
    case Buttons::kAppendOverwriteCancel:
      choices = {{Answer::kAppend, QStringLiteral("追加")},
                 {Answer::kOverwrite, QStringLiteral("上書き")},
                 {Answer::kCancel, QStringLiteral("ｷｬﾝｾﾙ")}};
      break;
  }
  const MessageOwner owner(parent_);
  QMessageBox box(QMessageBox::Question, kTitle, QString(), QMessageBox::NoButton, owner.owner());
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(sjisText));
  // Pairs each button with its answer, in the order of the choices; the box owns the buttons.
  std::vector<std::pair<QAbstractButton*, Answer>> made;
  for (const auto& [answer, caption] : choices) {
    // Only Cancel gets the reject role, and Qt takes a single reject button as the one for Esc.
    // "No" counts as an accept button here.
    const auto role = answer == Answer::kCancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
    QPushButton* b = box.addButton(caption, role);
    made.emplace_back(b, answer);
    if (answer == focus) box.setDefaultButton(b);
  }
  // Yes/No has no reject button, so Esc and the close button would do nothing without this. The
  // last button made is "No".
  if (buttons == Buttons::kYesNo) box.setEscapeButton(made.back().first);
  box.exec();
  for (const auto& [button, answer] : made) {
    if (box.clickedButton() == button) return answer;
  }
  // Esc or closing the box.
  return buttons == Buttons::kYesNo ? Answer::kNo : Answer::kCancel;
}

}  // namespace zelq
