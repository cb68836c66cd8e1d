/*
 * Lets the user pick a race mark and gives the choice back as one integer. The buttons and a
 * double click in the list all end in Finish, which stores the code and closes the dialog. The
 * typed mark's text and colour are not held by the dialog but read and set through the functions
 * of the chooser rules, which the painting code also reads. The enlarge switch is read in the
 * constructor and written back in the destructor. RunRaceMarkChooser derives a position from the
 * anchor and must pass it on before exec, because showEvent is where it is applied.
 */
#include "userdata/ui/race_mark_dialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/mark_colors.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/simple_input_dialogs.h"
#include "userdata/race_mark_chooser.h"

namespace zelq {
namespace {

// Heights at 100 percent; SetItemHeights scales them.
constexpr int kMarkItemHeight = 22;
constexpr int kColourItemHeight = 19;
constexpr int kMarkColumns = 5;
constexpr int kRaceMarkScreenNo = 68;  // its "拡大" switch: app/enlarge_switches.h

// A text on a white item, only the text's own cell in the code's colours.
void PaintMarkText(QPainter* p, const QRect& item, const QPoint& at, const QString& text,
                   int code) {
  p->save();
  p->fillRect(item, Qt::white);
  // The coloured cell is measured with the painter's current font, so it grows with the enlarged
  // font.
  const QRect cell(at, QSize(p->fontMetrics().horizontalAdvance(text), p->fontMetrics().height()));
  // Without the clip a text wider than its item would run into the neighbouring one; restore()
  // lifts it again.
  p->setClipRect(item);
  p->fillRect(cell, ToQColor(CellColorOfCode(code)));
  p->setPen(ToQColor(CellTextColorOfCode(code)));
  p->drawText(cell, Qt::AlignLeft | Qt::AlignTop, text);
  p->restore();
}

// Draws a mark in brackets, coloured by its row number, so the list rows must stay in the order of
// RaceMarkChoices. The base class paint is not called, which is why the selection has to be drawn
// here as well.
class MarkListDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    const QString text = QStringLiteral("[") + index.data().toString() + QStringLiteral("]");
    PaintMarkText(p, o.rect, o.rect.topLeft() + QPoint(4, 2), text,
                  RaceMarkChoiceColour(index.row()));
    if (o.state & QStyle::State_Selected) {
      p->save();
      p->setPen(QColor(0x80, 0, 0));
      // With a one-pixel pen drawRect reaches one pixel beyond the given width and height, so a 60
      // by 22 item is framed as 59 by 21 to stay inside.
      p->drawRect(o.rect.adjusted(0, 0, -1, -1));
      p->restore();
    }
  }
};

// Each colour item previews the typed mark in its colour code.
class ColourListDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    // The row number serves directly as the colour code, so rows outside the code range are not
    // drawn.
    if (index.row() < 0 || index.row() >= kChooserColourCount) return;
    PaintMarkText(p, o.rect, o.rect.topLeft() + QPoint(2, 2), ToQString(TypedRaceMarkText()),
                  index.row());
  }
};

// QLabel has no clicked signal, so a release of the left button runs the callback, which must not
// be empty.
class ClickLabel final : public QLabel {
 public:
  ClickLabel(const QString& text, QWidget* parent, std::function<void()> clicked)
      : QLabel(text, parent), clicked_(std::move(clicked)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) clicked_();
  }

 private:
  std::function<void()> clicked_;
};

QPushButton* MarkDialogButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  // Push buttons in a QDialog are auto-default and would take over the Enter key when focused;
  // switching that off leaves Enter to the button made default, OK.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

RaceMarkDialog::RaceMarkDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmSRMD"));
  setWindowTitle(QStringLiteral("レース印の選択"));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("lbxRMark"));
  list_->setFlow(QListView::LeftToRight);
  list_->setWrapping(true);
  list_->setResizeMode(QListView::Adjust);
  list_->setUniformItemSizes(true);
  list_->setItemDelegate(new MarkListDelegate(list_));
  // Room for five columns and five rows: 5 * 64 + 8 = 328 by 5 * 22 + 8 = 118 pixels.
  list_->setMinimumSize(kMarkColumns * 64 + 8, 5 * kMarkItemHeight + 8);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Finish(list_->currentRow()); });

  clear_ = MarkDialogButton(this, "spbClear", QStringLiteral("削除(&D)"));
  clear_->setToolTip(QStringLiteral("レース印を消す(無印)"));
  connect(clear_, &QPushButton::clicked, this, [this] { Finish(kChooserNoMark); });
  auto* ok = MarkDialogButton(this, "btnOK", QStringLiteral("OK"));
  ok->setDefault(true);
  // With no current row currentRow() is -1, the same number a cancelled dialog reports.
  connect(ok, &QPushButton::clicked, this, [this] { Finish(list_->currentRow()); });
  auto* cancel = MarkDialogButton(this, "btnCancel", QStringLiteral("ｷｬﾝｾﾙ"));
  connect(cancel, &QPushButton::clicked, this, [this] { Finish(kChooserCancelled); });
  auto* customize = MarkDialogButton(this, "btnCustomize", QStringLiteral("印リストの設定"));
  customize->setToolTip(QStringLiteral("印の追加・削除、背景色の変更を行う"));
  connect(customize, &QPushButton::clicked, this, [this] {
    Vlm().ShowSetEnvDialog(12, false);
    // The settings opened above can change the marks, so the list is read again once that call
    // returns.
    LoadMarkList();
  });
  large_ = new QCheckBox(QStringLiteral("拡大"), this);
  large_->setObjectName(QStringLiteral("ckbLarge"));

  // The typed mark: its text, its colour and its pop-up menu.
  auto* typedPanel = new QWidget(this);
  typedPanel->setObjectName(QStringLiteral("plTemp"));
  auto* label = new ClickLabel(QStringLiteral("－ 直接作成入力 －"), typedPanel,
                               [this] { EnterTypedMark(); });
  label->setObjectName(QStringLiteral("Label1"));
  auto* enter = MarkDialogButton(typedPanel, "spbEntTemp", QStringLiteral("文字入力"));
  connect(enter, &QPushButton::clicked, this, &RaceMarkDialog::EnterTypedMark);
  typed_ = MarkDialogButton(typedPanel, "spbEntryTemp", QStringLiteral("作成した印を選択"));
  connect(typed_, &QPushButton::clicked, this, [this] { Finish(kChooserTypedMark); });
  colours_ = new QComboBox(typedPanel);
  colours_->setObjectName(QStringLiteral("cbxTempColor"));
  colours_->setToolTip(QStringLiteral("色を変更できます"));
  colours_->setItemDelegate(new ColourListDelegate(colours_));
  colours_->setMaxVisibleItems(24);
  for (int i = 0; i < kChooserColourCount; ++i) colours_->addItem(QString::number(i));
  // Runs before the signal is connected, so showing 0 in place of an out-of-range colour does not
  // overwrite the stored code.
  colours_->setCurrentIndex(TypedRaceMarkColour() < kChooserColourCount ? TypedRaceMarkColour()
                                                                        : 0);
  connect(colours_, &QComboBox::currentIndexChanged, this, [this](int code) {
    // The index is -1 when the box has no current item; that is not a colour and is not stored.
    if (code >= 0) SetTypedRaceMarkColour(code);
    colours_->update();
  });
  auto* menu = new QMenu(typedPanel);
  menu->setObjectName(QStringLiteral("pmSMRDX"));
  QAction* add = menu->addAction(QStringLiteral("作成した印を選択リストに追加する"));
  add->setObjectName(QStringLiteral("pmTempAddList"));
  connect(add, &QAction::triggered, this, &RaceMarkDialog::AddTypedMarkToList);
  typedPanel->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(typedPanel, &QWidget::customContextMenuRequested, this,
          [typedPanel, menu](const QPoint& at) { menu->popup(typedPanel->mapToGlobal(at)); });
  auto* typedRow = new QHBoxLayout(typedPanel);
  typedRow->addWidget(label);
  typedRow->addWidget(enter);
  typedRow->addWidget(colours_, 1);
  typedRow->addWidget(typed_);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(clear_);
  buttons->addWidget(customize);
  buttons->addWidget(large_);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addWidget(typedPanel);
  layout->addLayout(buttons);

  // Needs both the list and the colour box to exist, since it ends in SetItemHeights, which sizes
  // the items of both.
  LoadMarkList();
  // LoadMarkList only restores an earlier row, and on the first load there is none.
  if (list_->count() > 0) list_->setCurrentRow(0);
  large_->setChecked(EnlargeSwitchOn(Vlm(), kRaceMarkScreenNo));
  ApplyScale(large_->isChecked());
  // Connected after setChecked, so the initial state is applied once, by the direct call above.
  connect(large_, &QCheckBox::toggled, this, [this](bool on) { ApplyScale(on); });
}

// Saves the switch however the dialog was closed. The check box is still alive here, because child
// widgets are deleted only after this body, in the base class destructors.
RaceMarkDialog::~RaceMarkDialog() {
  SetEnlargeSwitch(Vlm(), kRaceMarkScreenNo, large_->isChecked());
}

void RaceMarkDialog::RequestPlace(std::optional<int> left, std::optional<int> top) {
  left_ = left;
  top_ = top;
}

void RaceMarkDialog::LoadMarkList() {
  // clear() drops the current row, so it is remembered by position, not by mark. If the new list
  // is too short for row 3, for example, no row is restored.
  const int row = list_->currentRow();
  list_->clear();
  for (const std::string& mark : RaceMarkChoices()) list_->addItem(ToQString(mark));
  if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
  SetItemHeights();
  list_->viewport()->update();
}

void RaceMarkDialog::EnterTypedMark() {
  std::string text = TypedRaceMarkText();
  if (!RunInputBox(this, SJ(u8"レース印の直接作成"), SJ(u8"全角２字(半角4字)以内で指定して下さい"),
                   &text)) {
    return;
  }
  // A refused text ends here with the colour box unchanged.
  if (!EnterTypedRaceMark(text)) return;
  // A closed, non-editable combo box shows the item's own text instead of the delegate's drawing,
  // so that text is replaced too.
  colours_->setItemText(colours_->currentIndex(), ToQString(TypedRaceMarkText()));
  colours_->update();
}

void RaceMarkDialog::AddTypedMarkToList() {
  if (AddTypedRaceMarkToList() == AddTypedResult::kAdded) LoadMarkList();
}

void RaceMarkDialog::Finish(int code) {
  // Stored before closing, so it is in place when exec returns. Escape calls reject() without
  // passing here, and the result then keeps its initial -1.
  result_ = code;
  if (code == kChooserCancelled) {
    reject();
  } else {
    accept();
  }
}

void RaceMarkDialog::SetItemHeights() {
  int percent = scalePercent_;
  const int h = ScaleByPercent(kMarkItemHeight, percent);
  // Splits the viewport into five columns: a width of 332 gives (332 - 2) / 5 = 66, and five cells
  // of 66 fit. The width has to be final for this, so showEvent calls the method again.
  list_->setGridSize(QSize((list_->viewport()->width() - 2) / kMarkColumns, h));
  for (int i = 0; i < list_->count(); ++i) list_->item(i)->setSizeHint(QSize(60, h));
  const int ch = ScaleByPercent(kColourItemHeight, percent);
  for (int i = 0; i < colours_->count(); ++i)
    colours_->setItemData(i, QSize(60, ch), Qt::SizeHintRole);
}

// Rescales from the present percentage to the new one, not from a stored original. At 150 percent
// a 9 point font becomes 9 * 150 / 100 = 13.5, and switching back gives 13.5 * 100 / 150 = 9.
// scalePercent_ must therefore always match the font and size in force.
void RaceMarkDialog::ApplyScale(bool large) {
  // Keeps the divisor below positive.
  const int old = scalePercent_ > 0 ? scalePercent_ : 100;
  const int now = large ? GetLargeScalePercent() : 100;
  if (now == old) return;
  QFont f = font();
  f.setPointSizeF(f.pointSizeF() * now / old);
  setFont(f);
  resize(size() * now / old);
  scalePercent_ = now;
  SetItemHeights();
}

// Placement waits until the base class has handled the show, because it needs the size of the
// window including its frame.
void RaceMarkDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const QPoint wanted(left_.value_or(x()), top_.value_or(y()));
  // The screen is taken from the wanted point, then from the parent, then the primary one, as the
  // point may lie on no screen at all.
  QScreen* s = QGuiApplication::screenAt(wanted);
  if (s == nullptr && parentWidget() != nullptr) s = parentWidget()->screen();
  if (s == nullptr) s = QGuiApplication::primaryScreen();
  if (s != nullptr) {
    const QRect area = s->availableGeometry();
    const QRect frame = frameGeometry();
    // Whether a coordinate was asked for is passed separately, because 0 is a valid position.
    const ChooserPlace p = PlaceRaceMarkChooser(
        {area.x(), area.y(), area.width(), area.height()}, frame.width(), frame.height(),
        left_.has_value(), left_.value_or(0), top_.has_value(), top_.value_or(0));
    move(p.left, p.top);
  }
  SetItemHeights();
}

int RunRaceMarkChooser(QWidget* parent, bool placeBeside, bool placeBelow, QWidget* anchor) {
  RaceMarkDialog d(parent);
  std::optional<int> left, top;
  if (anchor != nullptr && (placeBeside || placeBelow)) {
    QRect place(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    bool grid = false;
    if (auto* view = qobject_cast<QAbstractItemView*>(anchor)) {
      const QRect cell = view->visualRect(view->currentIndex());
      // A view without a current cell gives an invalid rectangle; the anchor as a whole is used
      // then.
      if (cell.isValid()) {
        // visualRect is in viewport coordinates, so it is mapped through the viewport and not the
        // view, whose headers would shift it.
        place = QRect(view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
        grid = true;
      }
    }
    // QRect::right() is the last pixel inside: a cell at 100 that is 40 wide ends at 139, and the
    // dialog starts at 140.
    if (placeBeside) left = grid ? place.right() + 1 : place.left();
    // bottom() is likewise inside: an anchor at 200 with height 20 gives 219 + 1 + 3 = 223,
    // leaving three free pixels.
    if (placeBelow) top = grid ? place.top() : place.bottom() + 1 + 3;
  }
  d.RequestPlace(left, top);
  d.exec();
  return d.resultCode();
}

}  // namespace zelq
