/*
 * A modal dialog that picks race courses in one of two ways: from a table of the courses at one
 * racecourse, where several may be selected, or by entering place, distance and track code
 * directly. Place, surface button and check box together decide what FillCourses lists. Both ways
 * produce a text, and the dialog closes as accepted only if that text is not empty. RunSelTrack
 * returns it, or an empty string after a cancel.
 */
#include "settings/ui/sel_track_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <vector>

#include "app/ui/help_key.h"
#include "foundation/str_format.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "settings/course_select.h"

namespace zelq {
namespace {

constexpr int kSelTrackHelp = 30011;
// Holds the course key of a row in lbxCourse_, so a choice never has to be read back from the
// displayed text.
constexpr int kKeyRole = Qt::UserRole;

QPushButton* TrackButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  // Keeps Enter from pressing whichever button has the focus or comes first.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfmSelTrack::TfmSelTrack(std::string_view initial, bool large, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmSelTrack"));
  setWindowTitle(QStringLiteral("コース選択"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  SetHelpContext(this, kSelTrackHelp);

  // The course table of one racecourse.
  lbxSelPlace_ = new QListWidget(this);
  lbxSelPlace_->setObjectName(QStringLiteral("lbxSelPlace"));
  lbxSelPlace_->setFixedWidth(80);
  // Row 0 is place 1. The combo box below is filled from the same names in the same order, and the
  // code that reads either one adds 1.
  for (const std::string& name : CoursePlaceNames()) lbxSelPlace_->addItem(ToQString(name));
  lbxCourse_ = new QListWidget(this);
  lbxCourse_->setObjectName(QStringLiteral("lbxCourse"));
  lbxCourse_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lbxCourse_->setMinimumSize(420, 260);
  // Lets eventFilter see Enter before the list handles it.
  lbxCourse_->installEventFilter(this);
  ckbFormer_ = new QCheckBox(QStringLiteral("過去のコースも含める"), this);
  ckbFormer_->setObjectName(QStringLiteral("ckbFormer"));
  auto* surfaces = new QHBoxLayout;
  const char* names[] = {"btnAll", "btnTurf", "btnDirt", "btnJump"};
  const QString texts[] = {QStringLiteral("全"), QStringLiteral("芝"), QStringLiteral("ダ"), QStringLiteral("障")};
  // The index becomes `surface_` and goes to CourseChoices unchanged, so the order of the two
  // arrays is also the numbering: 0 全, 1 芝, 2 ダ, 3 障.
  for (int i = 0; i < 4; ++i) {
    QPushButton* b = TrackButton(this, names[i], texts[i]);
    b->setFixedWidth(32);
    connect(b, &QPushButton::clicked, this, [this, i] {
      surface_ = i;
      FillCourses();
    });
    surfaces->addWidget(b);
  }
  surfaces->addWidget(ckbFormer_);
  surfaces->addStretch(1);
  QPushButton* all = TrackButton(this, "btnSelAll", QStringLiteral("全選択"));
  QPushButton* none = TrackButton(this, "btnSelNone", QStringLiteral("全非選択"));
  QPushButton* decide = TrackButton(this, "btnDecide", QStringLiteral("選択決定"));
  surfaces->addWidget(all);
  surfaces->addWidget(none);
  connect(all, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { SelectAll(false); });
  connect(decide, &QPushButton::clicked, this, &TfmSelTrack::btnDecideClick);
  connect(lbxSelPlace_, &QListWidget::itemClicked, this, [this] { FillCourses(); });
  connect(ckbFormer_, &QCheckBox::clicked, this, [this] { FillCourses(); });
  connect(lbxCourse_, &QListWidget::itemDoubleClicked, this, &TfmSelTrack::btnDecideClick);

  // Direct entry.
  cbxSelPlace_ = new QComboBox(this);
  cbxSelPlace_->setObjectName(QStringLiteral("cbxSelPlace"));
  for (const std::string& name : CoursePlaceNames()) cbxSelPlace_->addItem(ToQString(name));
  udKyori_ = new QSpinBox(this);
  udKyori_->setObjectName(QStringLiteral("udKyori"));
  // setValue keeps to this range, so a start distance outside it becomes the nearest limit.
  udKyori_->setRange(1000, 5000);
  udKyori_->setSingleStep(100);
  udKyori_->setValue(1600);
  edJvTC_ = new QLineEdit(QStringLiteral("00"), this);
  edJvTC_->setObjectName(QStringLiteral("edJvTC"));
  edJvTC_->setMaxLength(2);
  edJvTC_->setFixedWidth(40);
  QPushButton* drop = TrackButton(this, "btnTrackCode", QStringLiteral("▼"));
  drop->setFixedWidth(28);
  pmTrackCode_ = new QMenu(this);
  pmTrackCode_->setObjectName(QStringLiteral("pmTrackCode"));
  // The dirt and jump codes stand in a second column.
  std::vector<MenuColumnItem> codes;
  for (const std::string& item : TrackCodeMenuItems()) {
    MenuColumnItem code;
    // An empty text stands for a separator line and has no code.
    code.separator = item.empty();
    if (!code.separator) {
      code.caption = ToQString(item);
      code.tag = TrackCodeOfMenuItem(item);
      code.newColumn = code.tag == kFirstDirtTrackCode;
    }
    codes.push_back(code);
  }
  AddMenuColumns(pmTrackCode_, QStringLiteral("pmTrackCode"), codes,
                 [this](int code) { edJvTC_->setText(ToQString(StrFormat("%2.2d", code))); });
  connect(drop, &QPushButton::clicked, this,
          [this] { pmTrackCode_->popup(edJvTC_->mapToGlobal(QPoint(0, edJvTC_->height()))); });
  QPushButton* direct = TrackButton(this, "btnDirect", QStringLiteral("直接決定"));
  connect(direct, &QPushButton::clicked, this, &TfmSelTrack::btnDirectClick);
  auto* directRow = new QHBoxLayout;
  directRow->addWidget(new QLabel(QStringLiteral("直接指定"), this));
  directRow->addWidget(cbxSelPlace_);
  directRow->addWidget(udKyori_);
  directRow->addWidget(new QLabel(QStringLiteral("m  TrC"), this));
  directRow->addWidget(edJvTC_);
  directRow->addWidget(drop);
  directRow->addStretch(1);
  directRow->addWidget(direct);

  QPushButton* cancel = TrackButton(this, "btnCancel", QStringLiteral("キャンセル"));
  QPushButton* help = TrackButton(this, "btnHelp", QStringLiteral("ヘルプ"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kSelTrackHelp); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(decide);
  buttons->addWidget(cancel);
  buttons->addWidget(help);

  auto* lists = new QHBoxLayout;
  lists->addWidget(lbxSelPlace_);
  lists->addWidget(lbxCourse_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(surfaces);
  layout->addLayout(lists, 1);
  layout->addLayout(directRow);
  layout->addLayout(buttons);

  const InitialCourse start = ParseInitialCourse(initial);
  // Places count from 1, and 0 means none given: place 5 selects index 4. For the track code the
  // test is >= 0, because 0 is a code of its own.
  if (start.place > 0) cbxSelPlace_->setCurrentIndex(start.place - 1);
  if (start.distance > 0) udKyori_->setValue(start.distance);
  if (start.trackCode >= 0) edJvTC_->setText(ToQString(StrFormat("%2.2d", start.trackCode)));
  // Without a start place the first one is taken, so the table has a place to show.
  lbxSelPlace_->setCurrentRow(start.place > 0 ? start.place - 1 : 0);
  // Setting the row from code does not emit itemClicked, so the table has to be filled here.
  FillCourses();
  int percent = 100;
  // Comes last, when all child widgets have been made.
  if (large) EnlargeWidget(this, font().pointSizeF(), true, &percent);
}

void TfmSelTrack::FillCourses() {
  lbxCourse_->clear();
  const int place = lbxSelPlace_->currentRow() + 1;
  // With no current place, row -1 gives 0, and the table stays empty.
  if (place < 1) return;
  for (const CourseChoice& c : CourseChoices(place, surface_, ckbFormer_->isChecked())) {
    // Passing the list as parent also adds the item to it.
    auto* item = new QListWidgetItem(ToQString(c.text), lbxCourse_);
    item->setData(kKeyRole, c.key);
  }
}

void TfmSelTrack::btnDecideClick() {
  std::vector<int> keys;
  // The keys are collected from top to bottom, whatever the order in which the rows were selected.
  for (int i = 0; i < lbxCourse_->count(); ++i) {
    if (lbxCourse_->item(i)->isSelected()) keys.push_back(lbxCourse_->item(i)->data(kKeyRole).toInt());
  }
  const std::string chosen = DecideCourses(keys);
  // Nothing usable was chosen: the dialog stays open and an earlier result is left alone.
  if (chosen.empty()) return;
  result_ = chosen;
  accept();
}

void TfmSelTrack::btnDirectClick() {
  // Distance and track code go over as the text shown in the boxes, the place as its number from
  // 1.
  const std::string chosen = DirectCourse(cbxSelPlace_->currentIndex() + 1, FromQString(udKyori_->text()),
                                          FromQString(edJvTC_->text()));
  if (chosen.empty()) return;
  result_ = chosen;
  accept();
}

void TfmSelTrack::SelectAll(bool on) {
  // The scroll position and the cursor stay.
  const int scroll = lbxCourse_->verticalScrollBar()->value();
  const int current = lbxCourse_->currentRow();
  for (int i = 0; i < lbxCourse_->count(); ++i) lbxCourse_->item(i)->setSelected(on);
  // The selection command is given explicitly, because setCurrentRow alone may select the row and
  // so undo 全非選択 for it.
  if (current >= 0) lbxCourse_->setCurrentRow(current, on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
  // Making a row current can scroll the list, so the old position is restored last.
  lbxCourse_->verticalScrollBar()->setValue(scroll);
}

bool TfmSelTrack::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbxCourse_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      btnDecideClick();
      // The key ends here; neither the list nor the dialog's keyPressEvent sees it.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfmSelTrack::keyPressEvent(QKeyEvent* event) {
  // Only the slash on the number pad closes the dialog; the one on the main keyboard goes on to
  // the base class.
  const bool padSlash = event->key() == Qt::Key_Slash && (event->modifiers() & Qt::KeypadModifier);
  if (event->key() == Qt::Key_Escape || padSlash) {
    reject();
    return;
  }
  if (event->key() == Qt::Key_F1) {
    ShowHelpContext(kSelTrackHelp);
    return;
  }
  // Elsewhere in the dialog Enter does nothing. Passed on, QDialog would use it to press a default
  // button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(event);
}

std::string RunSelTrack(QWidget* parent, std::string_view initial, bool large) {
  TfmSelTrack d(initial, large, parent);
  // Both decide handlers refuse an empty text before accepting, so an empty return means the
  // dialog was cancelled.
  return d.exec() == QDialog::Accepted ? d.result() : std::string();
}

}  // namespace zelq
