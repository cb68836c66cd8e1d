/*
 * Edits a working set of selectable mark colours in a modal dialog and hands it to the settings on
 * OK. The colours sit in colours_, which is filled from the settings when the dialog shows and
 * again on reset; cancel leaves through reject without calling StoreToSettings. The list painter
 * reads colours_ while painting, so a change needs a viewport update for the list and
 * ShowColorPreview for the samples. The enlarge tick goes its own way: it rescales at once and is
 * saved by the destructor.
 */
#include "settings/ui/tfm_set_cp.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "settings/ui/mark_list_box.h"

namespace zelq {
namespace {

// Sizes at 100 percent; SizeColourList scales them for the enlarged dialog.
constexpr int kSetCPItemHeight = 18;
constexpr int kSetCPItemWidth = 110;

QPushButton* SetCPButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  // Buttons in a QDialog start as auto-default and would take Enter when focused; the constructor
  // makes OK the default instead.
  b->setAutoDefault(false);
  return b;
}

QLabel* SampleLabel(const char* name, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setAlignment(Qt::AlignCenter);
  l->setMinimumSize(48, 24);
  // ShowColorPreview colours the label through the palette's Window role, which a child label
  // paints only with this set.
  l->setAutoFillBackground(true);
  return l;
}

}  // namespace

TfmSetCP::TfmSetCP(QWidget* parent) : QDialog(parent), colours_(Vlm()) {
  setObjectName(QStringLiteral("fmSetCP"));
  setWindowTitle(QStringLiteral("選択色の設定"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  auto* layout = new QVBoxLayout(this);
  auto* guide = new QLabel(
      QStringLiteral(
          "レース印、チェック馬マーク、コースグループマークで、印の色を選択する場合の色パターンを"
          "設定・変更します．３つの指定で設定は共通になります．"),
      this);
  guide->setWordWrap(true);
  layout->addWidget(guide);
  layout->addWidget(new QLabel(QStringLiteral("選択可能色一覧"), this));

  lbxSetCP_ = new MarkListBox("lbxSetCP", kSetCPItemHeight, this);
  lbxSetCP_->setFlow(QListView::TopToBottom);
  lbxSetCP_->setWrapping(true);
  lbxSetCP_->setResizeMode(QListView::Adjust);
  lbxSetCP_->SetPainter([this](QPainter* p, const QRect& r, int row, bool selected) {
    // The white shows as an 8 pixel strip at the right of the item, because the coloured cell
    // stops short of it.
    p->fillRect(r, Qt::white);
    const QRect cell = r.adjusted(0, 0, -8, 0);
    p->fillRect(cell, ToQColor(colours_.Background(row)));
    p->setPen(ToQColor(colours_.Text(row)));
    // The full-width space stands in for the arrow, so the captions keep their place when the
    // selection moves.
    QString text = (selected ? QStringLiteral("→") : QStringLiteral("　")) +
                   QString::fromUtf8(SelectionColours::Caption(row));
    if (colours_.Changed(row)) text += QStringLiteral("変");
    p->drawText(cell.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
  });
  lbxSetCP_->ShowCount(kSetCPItemCount, -1);
  lbxSetCP_->chosen = [this](int) { ShowColorPreview(); };
  lbxSetCP_->SetItemWidth(kSetCPItemWidth);
  // SizeColourList makes the list just large enough for its two columns, so scroll bars would only
  // take room from them.
  lbxSetCP_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lbxSetCP_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Needed even when the dialog opens unenlarged, since ckbLargeClick then does not run and
  // nothing else sets the list's size.
  SizeColourList(100);

  auto* notes = new QVBoxLayout;
  for (const QString& text :
       {QStringLiteral("※指01～16に対して任意に色を指定できます．"),
        QStringLiteral("左から変更する箇所(指01～16)"
                       "をクリックし、下部のボタンを押して、色を指定して下さい．")}) {
    auto* note = new QLabel(text, this);
    note->setWordWrap(true);
    notes->addWidget(note);
  }
  QPushButton* back = SetCPButton(this, "spbChangeColorB", QStringLiteral("背景色の変更"));
  QPushButton* fore = SetCPButton(this, "SpeedButton1", QStringLiteral("文字色の変更"));
  QPushButton* reset = SetCPButton(this, "spbResetColor", QStringLiteral("元の色に戻す"));
  // The tag goes through to ChangeColour: 0 for the background, 1 for the text.
  connect(back, &QPushButton::clicked, this, [this] { spbChangeColorBClick(0); });
  connect(fore, &QPushButton::clicked, this, [this] { spbChangeColorBClick(1); });
  connect(reset, &QPushButton::clicked, this, &TfmSetCP::spbResetColorClick);
  notes->addWidget(back);
  notes->addWidget(fore);
  notes->addWidget(reset);

  auto* sample = new QGridLayout;
  sample->addWidget(new QLabel(QStringLiteral("－　Saple　－"), this), 0, 0, 1, 3);
  samples_[0] = SampleLabel("plCheckUma", QStringLiteral("Ｃ"), this);
  samples_[1] = SampleLabel("plRMark", QStringLiteral("Ｒ印"), this);
  samples_[2] = SampleLabel("sttCourseG", QStringLiteral("ｺｰｽG"), this);
  for (int i = 0; i < 3; ++i) sample->addWidget(samples_[i], 1, i);
  lbColorBalance_ = new QLabel(QStringLiteral("色配合"), this);
  lbColorBalance_->setObjectName(QStringLiteral("lbColorBalance"));
  // Keeps room for nine lines, so the layout stays put while the text changes with the selection.
  lbColorBalance_->setMinimumHeight(lbColorBalance_->fontMetrics().lineSpacing() * 9);
  sample->addWidget(lbColorBalance_, 2, 0, 1, 3);
  notes->addLayout(sample);
  notes->addStretch(1);

  auto* body = new QHBoxLayout;
  body->addWidget(lbxSetCP_, 1);
  body->addLayout(notes);
  layout->addLayout(body, 1);

  ckbLarge_ = new QCheckBox(QStringLiteral("拡大"), this);
  ckbLarge_->setObjectName(QStringLiteral("ckbLarge"));
  auto* ok = SetCPButton(this, "spbOK", QStringLiteral("OK"));
  ok->setDefault(true);
  auto* cancel = SetCPButton(this, "btnCancel", QStringLiteral("ｷｬﾝｾﾙ(&C)"));
  connect(ok, &QPushButton::clicked, this, &TfmSetCP::spbOKClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ckbLarge_);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // Taken before any enlarging, because ckbLargeClick works out every font size from this base.
  baseFontSize_ = font().pointSizeF();
  const bool large = EnlargeSwitchOn(Vlm(), kSetCPScreenNo);
  ckbLarge_->setChecked(large);
  // Called by hand because the toggled signal is connected only afterwards; connecting first would
  // run it twice.
  if (large) ckbLargeClick(true);
  connect(ckbLarge_, &QCheckBox::toggled, this, &TfmSetCP::ckbLargeClick);
}

// Saved here so that the tick is kept after cancel as well as after OK.
TfmSetCP::~TfmSetCP() { SetEnlargeSwitch(Vlm(), kSetCPScreenNo, ckbLarge_->isChecked()); }

void TfmSetCP::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  colours_.TakeFromSettings();
  lbxSetCP_->viewport()->update();
  ShowColorPreview();
}

void TfmSetCP::ShowColorPreview() {
  // The current row is -1 when nothing is selected; the returned preview tells through its shown
  // flag whether there is a colour to show.
  const SelectionColours::Preview p = colours_.ShowColorPreview(lbxSetCP_->currentRow());
  for (QWidget* s : samples_) {
    s->setVisible(p.shown);
    if (!p.shown) continue;
    QPalette pal = s->palette();
    pal.setColor(QPalette::Window, ToQColor(p.background));
    pal.setColor(QPalette::WindowText, ToQColor(p.text));
    s->setPalette(pal);
  }
  lbColorBalance_->setText(ToQString(p.balance));
  lbColorBalance_->setToolTip(QString::fromLatin1(p.hint));
}

void TfmSetCP::spbChangeColorBClick(int tag) {
  // The list is repainted only when ChangeColour reports a change; the preview is refreshed either
  // way.
  if (colours_.ChangeColour(lbxSetCP_->currentRow(), tag)) lbxSetCP_->viewport()->update();
  ShowColorPreview();
}

void TfmSetCP::spbResetColorClick() {
  // Takes the whole set from the settings again, so every edit since the dialog opened is dropped,
  // not just the selected row's.
  colours_.TakeFromSettings();
  lbxSetCP_->viewport()->update();
  ShowColorPreview();
}

void TfmSetCP::spbOKClick() {
  colours_.StoreToSettings();
  accept();
}

void TfmSetCP::ckbLargeClick(bool ticked) {
  // from is the divisor in the resize below, so a zero is taken as 100.
  const int from = percent_ == 0 ? 100 : percent_;
  const int to = ticked ? GetLargeScalePercent() : 100;
  percent_ = to;
  if (from == to) return;
  QFont f = font();
  // Scaled from the base, not from the current font, so repeated ticking cannot drift: with 9
  // points and 150 percent it gives 13.5, and unticking gives 9 again.
  f.setPointSizeF(baseFontSize_ * to / 100.0);
  setFont(f);
  // Scales the present size, so a size the user dragged is respected. At 150 percent a width of
  // 400 becomes 600 and comes back as 400; other widths may lose a pixel to integer division.
  resize(width() * to / from, height() * to / from);
  // Has to follow setFont, as this and the next line measure the new font.
  SizeColourList(to);
  lbColorBalance_->setMinimumHeight(lbColorBalance_->fontMetrics().lineSpacing() * 9);
}

void TfmSetCP::SizeColourList(int percent) {
  // Two columns of 16; an item never lower than its text.
  int p = percent;
  const int height =
      std::max(ScaleByPercent(kSetCPItemHeight, p), lbxSetCP_->fontMetrics().height() + 2);
  // At 150 percent an item becomes 27 high and 165 wide, unless the font needs more height.
  lbxSetCP_->SetItemHeight(height);
  lbxSetCP_->SetItemWidth(ScaleByPercent(kSetCPItemWidth, p));
  // The list wraps to a new column when the next item no longer fits, so the height must hold 16
  // whole items besides the frame. With a frame width of 1 and items of 18 by 110 the list is 224
  // by 292.
  const int frame = 2 * lbxSetCP_->frameWidth() + 2;
  lbxSetCP_->setFixedSize(2 * lbxSetCP_->itemWidth() + frame, 16 * height + frame);
}

void RunSetCPDialog(QWidget* parent) {
  TfmSetCP dialog(parent);
  dialog.exec();
}

}  // namespace zelq
