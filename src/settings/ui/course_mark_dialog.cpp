/*
 * Lets the user choose a colour and a short text and joins them into one mark. The constructor
 * splits the given mark into text_ and a colour; every list item then carries the same text, and
 * an item's row number is its colour code, which the painting code and btnOKClick both rely on.
 * btnTextClick changes the text of all items at once. result_ is filled only by OK, and
 * RunCourseMarkDialog returns it to the caller.
 */
#include "settings/ui/course_mark_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "foundation/common_dialogs.h"
#include "foundation/mark_colors.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "settings/course_select.h"

namespace zelq {
namespace {

constexpr int kColourItemHeight = 19;

// The user's colours are numbered from 1 with two digits: 16 gives 1, shown as 01, and 31 gives
// 16.
QString ColourCaption(int i) {
  return i < 16 ? QStringLiteral("色指定") : QStringLiteral("設定%1").arg(i - 15, 2, 10, QLatin1Char('0'));
}

// One colour item: the mark's text in the item's colours, its caption beside.
void PaintColourItem(QPainter* p, const QRect& r, int i, const QString& text, int height) {
  p->save();
  p->fillRect(r, Qt::white);
  // The colour box is 60 wide with the caption 8 past its right edge. In an item 200 wide the box
  // covers 2 to 61 and the caption starts at 69 with a width of 130, which ends just inside the
  // item.
  const QRect box(r.left() + 2, r.top() + 1, 60, r.height() - 2);
  p->fillRect(box, ToQColor(CellColorOfCode(i)));
  p->setPen(ToQColor(CellTextColorOfCode(i)));
  p->drawText(box, Qt::AlignCenter, text);
  p->setPen(Qt::black);
  p->drawText(QRect(box.right() + 8, r.top(), r.width() - box.width() - 10, height), Qt::AlignLeft | Qt::AlignVCenter,
              ColourCaption(i));
  p->restore();
}

class ColourDelegate final : public QStyledItemDelegate {
 public:
  ColourDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    // Only the height is fixed, so that the rows follow the enlarged size; the width still comes
    // from the item.
    return {QStyledItemDelegate::sizeHint(o, i).width(), height_};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    PaintColourItem(p, o.rect, index.row(), index.data().toString(), o.rect.height());
    // The item has been painted over in white and its own colours, so the usual highlight cannot
    // show; a frame marks the selection. It is drawn one pixel smaller because drawRect's outline
    // reaches one pixel past the rectangle's size.
    if (o.state & QStyle::State_Selected) {
      p->save();
      p->setPen(QColor(0x80, 0, 0));
      p->drawRect(o.rect.adjusted(0, 0, -1, -1));
      p->restore();
    }
  }

 private:
  int height_;
};

// The closed list shows the chosen item as the open one does.
class ColourCombo final : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent* e) override {
    // The base class draws the frame and the arrow first. The item is then painted inside them, 3
    // pixels in from the edges and 24 from the right, which leaves the arrow visible.
    QComboBox::paintEvent(e);
    if (currentIndex() < 0) return;
    QPainter p(this);
    const QRect r = rect().adjusted(3, 3, -24, -3);
    PaintColourItem(&p, r, currentIndex(), currentText(), r.height());
  }
};

QPushButton* MarkButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfmSCMD::TfmSCMD(std::string_view mark, bool large, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmSCMD"));
  setWindowTitle(QStringLiteral("マーク作成"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  text_ = CourseMarkText(mark);
  int percent = GetLargeScalePercent();
  const int height = large ? ScaleByPercent(kColourItemHeight, percent) : kColourItemHeight;
  cbxTempColor_ = new ColourCombo(this);
  cbxTempColor_->setObjectName(QStringLiteral("cbxTempColor"));
  cbxTempColor_->setItemDelegate(new ColourDelegate(height, cbxTempColor_));
  cbxTempColor_->setMaxVisibleItems(kCourseMarkColours);
  cbxTempColor_->setMinimumWidth(200);
  // The items must exist before the mark's colour is selected, as an index cannot be chosen in an
  // empty list.
  for (int i = 0; i < kCourseMarkColours; ++i) cbxTempColor_->addItem(ToQString(text_));
  cbxTempColor_->setCurrentIndex(CourseMarkColour(mark));

  QPushButton* enter = MarkButton(this, "btnText", QStringLiteral("文字入力"));
  QPushButton* ok = MarkButton(this, "btnOK", QStringLiteral("OK"));
  QPushButton* cancel = MarkButton(this, "btnCancel", QStringLiteral("ｷｬﾝｾﾙ"));
  ok->setDefault(true);
  connect(enter, &QPushButton::clicked, this, &TfmSCMD::btnTextClick);
  connect(ok, &QPushButton::clicked, this, &TfmSCMD::btnOKClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(cbxTempColor_, 1);
  row->addWidget(enter);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);
  // percent has served for the item height; it is set to 100 before EnlargeWidget gets its
  // address. The call comes last, when the child widgets and layouts are in place.
  percent = 100;
  if (large) EnlargeWidget(this, font().pointSizeF(), true, &percent);
}

void TfmSCMD::btnTextClick() {
  // The input works on a copy, so a cancelled or refused text leaves text_ and the list as they
  // were.
  std::string text = text_;
  if (!Dialogs().InputText(SJ(u8"マーク文字入力"), SJ(u8"全角２字(半角4字)以内で指定して下さい"), &text)) return;
  if (!AcceptCourseMarkText(text)) return;
  text_ = text;
  // Every item shows the new text; the chosen colour stays.
  for (int i = 0; i < cbxTempColor_->count(); ++i) cbxTempColor_->setItemText(i, ToQString(text_));
  cbxTempColor_->update();
}

void TfmSCMD::btnOKClick() {
  result_ = BuildCourseMark(cbxTempColor_->currentIndex(), text_);
  accept();
}

std::string RunCourseMarkDialog(QWidget* parent, std::string_view mark, bool large) {
  // The dialog lives only for this call, so the result is returned by value; an empty string means
  // that it was not accepted.
  TfmSCMD d(mark, large, parent);
  return d.exec() == QDialog::Accepted ? d.result() : std::string();
}

}  // namespace zelq
