/*
 * Builds and runs three modal dialogs: search text input, the choice of what to do with existing
 * data, and the choice of a race mark. Each dialog lives on the stack of its function, and its
 * widgets are children that go with it, so handlers may refer to local variables while exec runs.
 * The search options and the list of marks come from the shared state; the other inputs come in
 * the request or the arguments. A dialog closed without a choice gives false, 0 or -1, in that
 * order.
 */
#include "foundation/ui/choice_dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/dialog_enlarge.h"
#include "foundation/dialog_models.h"
#include "foundation/shared_state.h"
#include "foundation/text_regex.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/simple_input_dialogs.h"

namespace zelq {

// The request's texts and the two shared search options are written only after OK. Mode 1 adds the
// replacement row; in other modes `text2` still exists, hidden, and hands its text back to the
// request.
bool RunFindDialog(QWidget* parent, FindTextRequest& request) {
  QDialog d(parent);
  d.setObjectName(QStringLiteral("fmFind"));
  d.setWindowTitle(QStringLiteral("検索文字列の入力"));
  auto* layout = new QVBoxLayout(&d);
  if (!request.caption.empty()) {
    auto* caption = new QLabel(ToQString(request.caption), &d);
    caption->setWordWrap(true);
    layout->addWidget(caption);
  }
  auto* text1 = new QLineEdit(ToQString(request.text1), &d);
  auto* text2 = new QLineEdit(ToQString(request.text2), &d);
  text1->setObjectName(QStringLiteral("edFind"));
  text2->setObjectName(QStringLiteral("edReplace"));
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("検索"), text1);
  if (request.mode == 1) form->addRow(QStringLiteral("置換"), text2);
  // Outside mode 1 the edit belongs to no layout but is still a child of the dialog, so unless
  // hidden it would show on top of the other widgets.
  text2->setVisible(request.mode == 1);
  layout->addLayout(form);
  auto* matchCase = new QCheckBox(QStringLiteral("大文字と小文字を区別する"), &d);
  auto* regex = new QCheckBox(QStringLiteral("正規表現を使う"), &d);
  matchCase->setObjectName(QStringLiteral("cbMatchCase"));
  regex->setObjectName(QStringLiteral("cbRegex"));
  SharedState& s = Shared();
  // Runs before the two options are read, so the boxes show them as this call leaves them.
  regex->setEnabled(PrepareFindOptions(IsRegexAvailable()));
  matchCase->setChecked(s.FindMatchCase);
  regex->setChecked(s.FindRegex);
  layout->addWidget(matchCase);
  layout->addWidget(regex);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  layout->addWidget(buttons);
  EnlargeBySwitch(&d, kFindScreen);
  if (d.exec() != QDialog::Accepted) return false;
  request.text1 = FromQString(text1->text());
  request.text2 = FromQString(text2->text());
  s.FindMatchCase = matchCase->isChecked();
  // A box that is ticked but disabled counts as off, so the regex option is not stored as on when
  // the dialog could not offer it.
  s.FindRegex = regex->isEnabled() && regex->isChecked();
  return true;
}

// Returns the number of the button pressed; `request.choice` only decides which button starts with
// the focus and is not updated. Mode 1 shows the existing and the new data side by side and
// disables button 5.
int RunProcessingChoiceDialog(QWidget* parent, ProcessingChoiceRequest& request) {
  QDialog d(parent);
  d.setObjectName(QStringLiteral("fmSComP"));
  d.setWindowTitle(QStringLiteral("処理の選択"));
  auto* layout = new QVBoxLayout(&d);
  if (request.mode == 1) {
    auto* message = new QLabel(ToQString(ProcessingChoiceMessage(request)), &d);
    message->setObjectName(QStringLiteral("lbMessage"));
    message->setWordWrap(true);
    layout->addWidget(message);
    auto* form = new QFormLayout;
    form->addRow(ToQString(request.existingTitle), new QLabel(ToQString(request.existingComment), &d));
    form->addRow(QStringLiteral("新しいデータ"), new QLabel(ToQString(request.newComment), &d));
    layout->addLayout(form);
  }
  auto* joinRow = new QHBoxLayout;
  auto* join = new QLabel(ToQString(request.joinText), &d);
  join->setObjectName(QStringLiteral("lbJoin"));
  auto* change = new QPushButton(QStringLiteral("変更"), &d);
  // Push buttons in a QDialog are auto-default unless told otherwise, and one with the focus would
  // take Enter for itself. With this off here and on the buttons below, Enter stays with the one
  // made default.
  change->setAutoDefault(false);
  QObject::connect(change, &QPushButton::clicked, &d, [&] {
    // The input box works on a copy, so cancelling it leaves the join text alone. A confirmed text
    // goes into the request at once and stays there even when this dialog is then stopped or
    // closed.
    std::string text = request.joinText;
    if (RunInputBox(&d, "", "", &text)) {
      request.joinText = text;
      join->setText(ToQString(text));
    }
  });
  joinRow->addWidget(join, 1);
  joinRow->addWidget(change);
  layout->addLayout(joinRow);
  // The order here is the order on screen, three to a row: the fifth entry, i = 4, lands in row 1,
  // column 1. The numbers are the return values and are independent of that order.
  const struct {
    int number;
    const char* caption;
    const char* name;
  } kButtons[] = {{1, "上書き", "btnOverwrite"}, {2, "スキップ", "btnSkip"},
                  {3, "後に結合", "btnAppend"},  {4, "前に結合", "btnPrepend"},
                  {5, "毎回選択", "btnAsk"},     {0, "中止", "btnStop"}};
  auto* grid = new QGridLayout;
  int result = 0;
  int focus = ProcessingChoiceFocus(request.choice);
  if (focus == 5 && request.mode == 1) focus = 3;  // "毎回選択" is disabled there
  int i = 0;
  for (const auto& b : kButtons) {
    auto* button = new QPushButton(QString::fromUtf8(b.caption), &d);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setAutoDefault(false);
    if (b.number == 5 && request.mode == 1) button->setEnabled(false);
    // The number is captured by value because `b` is gone once the loop ends, while `result`
    // outlives exec and can be held by reference.
    QObject::connect(button, &QPushButton::clicked, &d, [&d, &result, n = b.number] {
      result = n;
      d.done(QDialog::Accepted);
    });
    grid->addWidget(button, i / 3, i % 3);
    if (b.number == focus) {
      button->setDefault(true);
      // The first focus, once the dialog is shown and active.
      QTimer::singleShot(0, button, [button] { button->setFocus(Qt::OtherFocusReason); });
    }
    ++i;
  }
  layout->addLayout(grid);
  // Esc or the close box gives 0, the same as the stop button, so callers cannot tell them apart.
  if (d.exec() != QDialog::Accepted) return 0;
  return result;
}

namespace {
// While this is null, RunRaceMarkDialog shows its own list; setting it back to null brings that
// list back.
RaceMarkDialogRunner installedRaceMarkRunner = nullptr;
}  // namespace

void SetRaceMarkDialogRunner(RaceMarkDialogRunner runner) { installedRaceMarkRunner = runner; }

// Returns the 0-based index of the mark chosen, kRaceMarkClear or kRaceMarkDefault, or -1 when
// cancelled. An installed runner takes over the whole call, and its result is passed on unchanged.
int RunRaceMarkDialog(QWidget* parent, bool placeBeside, bool placeBelow, QWidget* anchor) {
  if (installedRaceMarkRunner != nullptr) {
    return installedRaceMarkRunner(parent, placeBeside, placeBelow, anchor);
  }
  QDialog d(parent);
  d.setObjectName(QStringLiteral("fmSRMD"));
  d.setWindowTitle(QStringLiteral("レース印の選択"));
  auto* list = new QListWidget(&d);
  const MarkSettings& m = Shared().Mark;
  // Marks stand in pieces of 4 bytes, and an incomplete last piece is left out: 10 bytes give two
  // marks. Adding to n * 4 instead of subtracting from the size keeps an empty text from wrapping
  // around.
  for (size_t n = 0; n * 4 + 4 <= m.RaceMarks.size(); ++n) {
    auto* item = new QListWidgetItem(ToQString(m.RaceMarks.substr(n * 4, 4)), list);
    item->setData(Qt::UserRole, static_cast<int>(n));
  }
  auto* clear = new QListWidgetItem(QStringLiteral("クリア"), list);
  clear->setData(Qt::UserRole, kRaceMarkClear);
  auto* def = new QListWidgetItem(QStringLiteral("既定の印"), list);
  def->setData(Qt::UserRole, kRaceMarkDefault);
  int result = -1;
  // There is no OK button, so activating a row is what accepts the dialog, and the row's stored
  // number becomes the result.
  QObject::connect(list, &QListWidget::itemActivated, &d, [&](QListWidgetItem* item) {
    result = item->data(Qt::UserRole).toInt();
    d.accept();
  });
  auto* layout = new QVBoxLayout(&d);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &d);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  layout->addWidget(buttons);
  d.adjustSize();
  if (anchor != nullptr && (placeBeside || placeBelow)) {
    // A dialog is a window of its own, so the anchor's corner is needed in screen coordinates.
    // `placeBeside` takes the anchor's left edge as x, and `placeBelow` sets y 3 pixels under its
    // bottom edge; a coordinate not asked for stays as it was. With the corner at (100, 200), a
    // height of 20 and both set, the dialog goes to (100, 223).
    const QPoint corner = anchor->mapToGlobal(QPoint(0, 0));
    QPoint at = d.pos();
    if (placeBeside) at.setX(corner.x());
    if (placeBelow) at.setY(corner.y() + anchor->height() + 3);
    d.move(at);
  }
  if (d.exec() != QDialog::Accepted) return -1;
  return result;
}

}  // namespace zelq
