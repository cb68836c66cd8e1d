/*
 * Two settings pages, each editing a list of marks with a colour code per mark, on copies held in
 * `lists_`. LoadControls fills the copies and the widgets, and StoreControls puts the copies and
 * the check box into the model's working settings. One colour list serves both pages: Prepare
 * moves it onto its page and points its clicks at that page's marks. An edit changes the copy
 * first and then calls Repaint, which refills the mark list and runs the page's click handler to
 * bring the other controls into step.
 */
#include "settings/ui/mark_colour_pages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/mark_colors.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "settings/selection_colours.h"
#include "settings/setenv_mark_pages.h"
#include "settings/ui/mark_list_box.h"
#include "settings/ui/setenv_folder_widgets.h"
#include "settings/ui/setenv_option_widgets.h"
#include "settings/ui/tfm_set_cp.h"

namespace zelq {
namespace {

constexpr int kCheckItemHeight = 21;
constexpr int kRaceItemHeight = 20;
constexpr int kSetColorItemHeight = 16;
// Rows visible at once, not the number of colours; the list holds kSetColorCount rows and scrolls
// to the rest.
constexpr int kSetColorListItems = 16;

// "色の指定(&C)": a double click gives every mark the first one's colour.
class MarkColourLabel final : public QLabel {
 public:
  MarkColourLabel(const char* name, QWidget* parent, std::function<void()> doubleClicked)
      : QLabel(QStringLiteral("色の指定(&C)"), parent), doubleClicked_(std::move(doubleClicked)) {
    setObjectName(QString::fromLatin1(name));
    setToolTip(QStringLiteral("ここをﾀﾞﾌﾞﾙｸﾘｯｸすると全ての色を一番上の色と同一にできます"));
  }

 protected:
  // The base class sees the event first; the callback then recolours the marks, and the label
  // itself holds no state.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    QLabel::mouseDoubleClickEvent(e);
    doubleClicked_();
  }

 private:
  std::function<void()> doubleClicked_;
};

QPushButton* MarkPageButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  // Inside a dialog a push button is auto-default unless told otherwise, and Enter could then
  // press it.
  b->setAutoDefault(false);
  return b;
}

// An unselected row gets a full-width space instead of the arrow, so the text behind it keeps
// roughly the same place.
QString Arrow(bool selected) { return selected ? QStringLiteral("→") : QStringLiteral("　"); }

int Scaled(int value, int percent) { return ScaleByPercent(value, percent); }

// Both colours come from the same code, so the text colour always belongs to its background. The
// style sheet stays on the edit until another one replaces it.
void PaintCodeEdit(QLineEdit* edit, int code) {
  edit->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                          .arg(ToQColor(CellColorOfCode(code)).name(), ToQColor(CellTextColorOfCode(code)).name()));
}

}  // namespace

// ---- both pages

MarkColourPageBase::MarkColourPageBase(SetEnvModel& model, QWidget* parent)
    : SetEnvPage(model, parent), lists_(model.vlm(), model.work()) {}

// The list is found by its object name below the top-level window, which is how both pages come to
// share one. A page therefore has to be inside the dialog when it asks: without a parent, window()
// is the page itself and the search would not reach the other page's list. The object name must
// stay unique in the dialog.
MarkListBox* MarkColourPageBase::colourList() {
  if (auto* list = window()->findChild<MarkListBox*>(QStringLiteral("lbxSetColor"))) return list;
  auto* list = new MarkListBox("lbxSetColor", Scaled(kSetColorItemHeight, percent_), this);
  // The row number is the colour code. The painter captures nothing of the page that made the
  // list, because the list moves between pages.
  list->SetPainter([](QPainter* p, const QRect& r, int row, bool selected) {
    p->fillRect(r, Qt::white);
    const QRect cell = r.adjusted(0, 0, -8, 0);
    p->fillRect(cell, ToQColor(CellColorOfCode(row)));
    p->setPen(ToQColor(CellTextColorOfCode(row)));
    p->drawText(cell.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                Arrow(selected) + QString::fromUtf8(SelectionColours::Caption(row)));
  });
  // No row is selected yet; ShowMarkColour sets the selection once a mark is known.
  list->ShowCount(kSetColorCount, -1);
  // At 100 percent this is 16 * 16 + 13 = 269 pixels. The 13 is not scaled; Rescale uses the same
  // formula, so change both together.
  list->setFixedHeight(kSetColorListItems * list->itemHeight() + 13);
  return list;
}

// Adding the list to `slot` takes it away from the page that had it. `marks` is kept by reference
// in the callback, so it must live as long as the callback; the pages pass members of their own
// `lists_`.
void MarkColourPageBase::TakeColourList(QVBoxLayout* slot, QLabel* label, MarkList& marks) {
  MarkListBox* list = colourList();
  label->setBuddy(list);
  slot->addWidget(list);
  // Changing a widget's parent hides it, so it has to be shown again.
  list->show();
  // This replaces the callback of the page shown before; otherwise a click would still colour that
  // page's mark. Repaint comes back to the colour list through ShowCount, which blocks the list's
  // signals, so the callback does not start itself again.
  list->chosen = [this, &marks](int code) {
    if (MarkColourLists::SetColour(marks, code)) Repaint();
  };
}

// With no selected mark the code is -1. A code of kSetColorCount or more also becomes -1, so no
// row is marked rather than one that does not exist.
void MarkColourPageBase::ShowMarkColour(const MarkList& marks) {
  MarkListBox* list = colourList();
  const int code = marks.HasSelection() ? marks.ColourCode(marks.selected) : -1;
  list->ShowCount(kSetColorCount, code < kSetColorCount ? code : -1);
}

// The painters look up the colour of a code each time they draw, so after the dialog a redraw is
// enough to show new colours; the marks' codes are not touched here.
void MarkColourPageBase::OpenSelectionColours() {
  RunSetCPDialog(window());
  Repaint();
  colourList()->viewport()->update();
}

// Only the target scale counts. Both pages may rescale the shared list in turn, and the second
// call gives the same size as the first, since nothing is multiplied onto the current height.
void MarkColourPageBase::Rescale(int, int to) {
  percent_ = to;
  // A list not made yet is made at the new scale.
  auto* list = window()->findChild<MarkListBox*>(QStringLiteral("lbxSetColor"));
  if (list == nullptr) return;
  // The new item height must be set first, because the next line reads it back. With rows of 20
  // pixels the list becomes 16 * 20 + 13 = 333 high.
  list->SetItemHeight(Scaled(kSetColorItemHeight, to));
  list->setFixedHeight(kSetColorListItems * list->itemHeight() + 13);
}

// ---- page 11

CheckMarkPage::CheckMarkPage(SetEnvModel& model, QWidget* parent) : MarkColourPageBase(model, parent) {
  setObjectName(QStringLiteral("CheckMarkPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("チェック馬マークの設定"));
  layout->addWidget(NoteLabel(QStringLiteral("チェック馬Typeのマークは、０～３５の数字で保存されていますので、新規の追加、"
                                             "及び位置の変更はできません．後半16色は任意に変更可能です．"),
                              this));
  lbxCMark_ = new MarkListBox("lbxCMark", kCheckItemHeight, this);
  // The painter reads the marks and `percent_` when it draws, so a change to either shows at the
  // next repaint without setting the painter again.
  lbxCMark_->SetPainter([this](QPainter* p, const QRect& r, int row, bool selected) {
    const MarkList& l = lists_.checkMarks();
    p->fillRect(r, Qt::white);
    if (selected) p->fillRect(QRect(r.left(), r.top(), Scaled(20, percent_), r.height()), QColor(0xE0, 0xE0, 0xE0));
    p->setPen(Qt::black);
    p->drawText(r.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, Arrow(selected));
    // A row beyond the marks stays blank; this also keeps the index into `marks` below in range.
    if (row >= l.count()) return;
    const int code = l.ColourCode(row);
    const QString mark = ToQString(l.marks[static_cast<size_t>(row)]);
    const int at = r.left() + Scaled(20, percent_);
    // The box holds a full-width mark whatever the font.
    const int right = std::max(r.left() + Scaled(40, percent_), at + p->fontMetrics().horizontalAdvance(mark) + 6);
    const QRect box(QPoint(at + 2, r.top() + 2), QPoint(right, r.bottom() - 1));
    p->setBrush(ToQColor(CellColorOfCode(code)));
    p->drawRoundedRect(box, 4, 4);
    p->setPen(ToQColor(CellTextColorOfCode(code)));
    p->drawText(box, Qt::AlignCenter, mark);
  });
  // The selection goes into the copy first, since lbxCMarkClick reads it from there, as does a
  // later click on the colour list.
  lbxCMark_->chosen = [this](int row) {
    lists_.checkMarks().selected = row;
    lbxCMarkClick();
  };
  edCMark_ = new QLineEdit(this);
  edCMark_->setObjectName(QStringLiteral("edCMark"));
  // Display only; the text changes through EditCheckMark, and Repaint follows when that returns
  // true.
  edCMark_->setReadOnly(true);
  QPushButton* edit = MarkPageButton(this, "spbEditCMark", QStringLiteral("印の変更→"));
  connect(edit, &QPushButton::clicked, this, [this] {
    if (lists_.EditCheckMark()) Repaint();
  });
  QPushButton* setCP = MarkPageButton(this, "spbSetCP", QStringLiteral("選択色の設定"));
  connect(setCP, &QPushButton::clicked, this, &MarkColourPageBase::OpenSelectionColours);

  auto* right = new QVBoxLayout;
  auto* editRow = new QHBoxLayout;
  editRow->addWidget(edit);
  editRow->addWidget(edCMark_);
  right->addLayout(editRow);
  lbCMarkColor_ = new MarkColourLabel("lbCMarkColor", this, [this] { lbCMarkColorDblClick(); });
  right->addWidget(lbCMarkColor_);
  // Stays empty until Prepare moves the shared colour list in.
  colourSlot_ = new QVBoxLayout;
  right->addLayout(colourSlot_);
  right->addWidget(setCP);
  right->addStretch(1);
  auto* row = new QHBoxLayout;
  row->addWidget(lbxCMark_, 1);
  row->addLayout(right, 1);
  layout->addLayout(row, 1);
  ckbCUColor_ = new QCheckBox(QStringLiteral("チェック馬の馬名の背景色を水色で表示する(&B)"), this);
  ckbCUColor_->setObjectName(QStringLiteral("ckbCUColor"));
  layout->addWidget(ckbCUColor_);
}

// The marks have to be loaded before ShowMarks, which copies count, texts and selection from them.
void CheckMarkPage::LoadControls() {
  lists_.LoadCheckMarks();
  ckbCUColor_->setChecked(model().work().MainWindow.WindowFlag.IsOn(kCheckUmaColorFlag));
  lbxCMark_->ShowMarks(lists_.checkMarks());
  edCMark_->clear();
}

// The order matters: the colour list may still show the other page's colour, so it is taken over
// first and then set to this page's mark.
void CheckMarkPage::Prepare() {
  TakeColourList(colourSlot_, lbCMarkColor_, lists_.checkMarks());
  ShowMarkColour(lists_.checkMarks());
}

void CheckMarkPage::StoreControls() {
  lists_.StoreCheckMarks();
  model().work().MainWindow.WindowFlag.SetOn(kCheckUmaColorFlag, ckbCUColor_->isChecked());
}

// The base class sets `percent_`, which the painter uses for its horizontal offsets; the row
// height has to follow the same scale.
void CheckMarkPage::Rescale(int from, int to) {
  MarkColourPageBase::Rescale(from, to);
  lbxCMark_->SetItemHeight(Scaled(kCheckItemHeight, to));
}

void CheckMarkPage::lbxCMarkClick() {
  const MarkList& l = lists_.checkMarks();
  edCMark_->setText(ToQString(l.Selected()));
  ShowMarkColour(l);
}

void CheckMarkPage::lbCMarkColorDblClick() {
  if (lists_.SameCheckColourForAll()) Repaint();
}

// ShowMarks blocks the list's signals, so `chosen` does not run; the click handler is called
// directly to refresh the edit and the colour list.
void CheckMarkPage::Repaint() {
  lbxCMark_->ShowMarks(lists_.checkMarks());
  lbxCMarkClick();
}

// ---- page 12

RaceMarkPage::RaceMarkPage(SetEnvModel& model, QWidget* parent) : MarkColourPageBase(model, parent) {
  setObjectName(QStringLiteral("RaceMarkPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("レース印の設定"));
  layout->addWidget(NoteLabel(QStringLiteral("ドラッグでも順番の変更ができます"), this));
  lbxRMark_ = new MarkListBox("lbxRMark", kRaceItemHeight, this);
  lbxRMark_->SetPainter([this](QPainter* p, const QRect& r, int row, bool selected) {
    const MarkList& l = lists_.raceMarks();
    p->fillRect(r, Qt::white);
    if (row >= l.count()) return;
    const int code = l.ColourCode(row);
    // The colour leaves a white strip of 10 pixels on either side, while the text starts at 4, so
    // the arrow begins in the left strip.
    p->fillRect(r.adjusted(10, 0, -10, 0), ToQColor(CellColorOfCode(code)));
    p->setPen(ToQColor(CellTextColorOfCode(code)));
    p->drawText(r.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                Arrow(selected) + QStringLiteral("[") + ToQString(l.marks[static_cast<size_t>(row)]) +
                    QStringLiteral("]"));
  });
  lbxRMark_->chosen = [this](int row) {
    lists_.raceMarks().selected = row;
    lbxRMarkClick();
  };
  // Taking drops from itself alone makes this a reordering list. It also switches dragging on,
  // because MarkListBox starts a drag only when it accepts drops.
  lbxRMark_->AcceptDropsFrom([this](MarkListBox* source) { return source == lbxRMark_; });
  // `row` is where the drag began and `at` the row dropped on. The source is ignored, as it can
  // only be this list.
  lbxRMark_->dropped = [this](MarkListBox*, int row, int at) {
    lists_.DropRaceMark(row, at);
    Repaint();
  };
  // The clicks of a double click have already chosen the row, so the edit works on the mark under
  // the mouse.
  connect(lbxRMark_, &QListWidget::itemDoubleClicked, this, [this] {
    if (lists_.EditRaceMark()) Repaint();
  });
  lbRMarkCount_ = new QLabel(this);
  lbRMarkCount_->setObjectName(QStringLiteral("lbRMarkCount"));
  edRMark_ = new QLineEdit(this);
  edRMark_->setObjectName(QStringLiteral("edRMark"));
  edRMark_->setReadOnly(true);
  QPushButton* edit = MarkPageButton(this, "spbEditRMark", QStringLiteral("印の変更→"));
  QPushButton* add = MarkPageButton(this, "btnAddRMark", QStringLiteral("レース印の新規追加(&N)"));
  QPushButton* remove = MarkPageButton(this, "spbDelRMark", QStringLiteral("削除(&R)"));
  QPushButton* up = MarkPageButton(this, "spbRMarkUP", QStringLiteral("上へ(&U)"));
  QPushButton* down = MarkPageButton(this, "spbRMarkDown", QStringLiteral("下へ(&D)"));
  QPushButton* setCP = MarkPageButton(this, "SpeedButton1", QStringLiteral("選択色の設定"));
  connect(edit, &QPushButton::clicked, this, [this] {
    if (lists_.EditRaceMark()) Repaint();
  });
  connect(add, &QPushButton::clicked, this, [this] {
    if (lists_.AddRaceMark()) Repaint();
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    // Without a selected mark there is nothing to remove, and the list and focus stay as they are.
    if (!lists_.raceMarks().HasSelection()) return;
    lists_.raceMarks().RemoveSelected();
    // Focus returns from the button to the list, so the arrow keys work there again.
    lbxRMark_->setFocus();
    Repaint();
  });
  // Here and in the handler for down, Repaint runs whether or not the mark could move.
  connect(up, &QPushButton::clicked, this, [this] {
    lists_.raceMarks().MoveSelected(-1);
    Repaint();
  });
  connect(down, &QPushButton::clicked, this, [this] {
    lists_.raceMarks().MoveSelected(1);
    Repaint();
  });
  connect(setCP, &QPushButton::clicked, this, &MarkColourPageBase::OpenSelectionColours);

  auto* left = new QVBoxLayout;
  left->addWidget(lbxRMark_, 1);
  left->addWidget(lbRMarkCount_);
  auto* right = new QVBoxLayout;
  auto* editRow = new QHBoxLayout;
  editRow->addWidget(edit);
  editRow->addWidget(edRMark_);
  right->addLayout(editRow);
  auto* buttons = new QGridLayout;
  buttons->addWidget(add, 0, 0, 1, 3);
  buttons->addWidget(remove, 1, 0);
  buttons->addWidget(up, 1, 1);
  buttons->addWidget(down, 1, 2);
  right->addLayout(buttons);
  lbRMarkColor_ = new MarkColourLabel("lbRMarkColor", this, [this] { lbRMarkColorDblClick(); });
  right->addWidget(lbRMarkColor_);
  colourSlot_ = new QVBoxLayout;
  right->addLayout(colourSlot_);
  right->addWidget(NoteLabel(QStringLiteral("「色の指定」の後半16色は任意の色に変更可能です．"), this));
  right->addWidget(setCP);
  right->addStretch(1);
  auto* row = new QHBoxLayout;
  row->addLayout(left, 1);
  row->addLayout(right, 1);
  layout->addLayout(row, 1);
  ckbSortRMarkOrd_ = new QCheckBox(QStringLiteral("各画面でレース印順にソートするとき、印の登録順にソートする"), this);
  ckbSortRMarkOrd_->setObjectName(QStringLiteral("ckbSortRMarkOrd"));
  layout->addWidget(ckbSortRMarkOrd_);
}

// RaceMarkCountText describes the loaded copy, so it is asked for only after LoadRaceMarks.
void RaceMarkPage::LoadControls() {
  lists_.LoadRaceMarks();
  ckbSortRMarkOrd_->setChecked(model().work().MainWindow.WindowFlag.IsOn(kSortRaceMarkOrderFlag));
  lbxRMark_->ShowMarks(lists_.raceMarks());
  edRMark_->clear();
  lbRMarkCount_->setText(ToQString(lists_.RaceMarkCountText()));
}

void RaceMarkPage::Prepare() {
  TakeColourList(colourSlot_, lbRMarkColor_, lists_.raceMarks());
  ShowMarkColour(lists_.raceMarks());
}

void RaceMarkPage::StoreControls() {
  lists_.StoreRaceMarks();
  model().work().MainWindow.WindowFlag.SetOn(kSortRaceMarkOrderFlag, ckbSortRMarkOrd_->isChecked());
}

void RaceMarkPage::Rescale(int from, int to) {
  MarkColourPageBase::Rescale(from, to);
  lbxRMark_->SetItemHeight(Scaled(kRaceItemHeight, to));
}

// Edit and style are cleared first, so after a removal that leaves no selection neither the old
// mark nor its colour remains. The count and the colour list are refreshed in that case too; only
// the code lookup and the text need a selected mark.
void RaceMarkPage::lbxRMarkClick() {
  const MarkList& l = lists_.raceMarks();
  edRMark_->clear();
  edRMark_->setStyleSheet(QString());
  lbRMarkCount_->setText(ToQString(lists_.RaceMarkCountText()));
  ShowMarkColour(l);
  if (!l.HasSelection()) return;
  PaintCodeEdit(edRMark_, l.ColourCode(l.selected));
  edRMark_->setText(ToQString(l.Selected()));
}

void RaceMarkPage::lbRMarkColorDblClick() {
  if (lists_.SameRaceColourForAll()) Repaint();
}

// Adding, removing, moving and recolouring all end here, so the count label and edit are brought
// up to date by way of the click handler.
void RaceMarkPage::Repaint() {
  lbxRMark_->ShowMarks(lists_.raceMarks());
  lbxRMarkClick();
}

}  // namespace zelq
