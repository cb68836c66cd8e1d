/*
 * Lets the user pick one of the registered course groups and shows which of them already hold the
 * given course. The constructor makes one row per group line, with the raw line and a membership
 * flag stored as item data, and PickDelegate paints from those two. OK, a double click and Enter
 * all go through Choose, which stores the row number. A right click first selects the row under
 * the cursor, then offers to take the course out of that group.
 */
#include "userdata/ui/course_group_picker.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <vector>

#include "foundation/code_chars.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

constexpr int kPickItemHeight = 20;
// The raw group line as text, from which both the painting and the group code are taken.
constexpr int kLineRole = Qt::UserRole;
// Whether the course is in the group; it decides the star.
constexpr int kMemberRole = Qt::UserRole + 1;

// Fields split on commas and tabs.
std::vector<std::string> PickFields(const std::string& line) {
  std::string commas = line;
  for (char& c : commas) {
    if (c == '\t') c = ',';
  }
  std::vector<std::string> f;
  SplitCsvLine(commas, f);
  return f;
}

class PickDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    return {QStyledItemDelegate::sizeHint(o, i).width(), kPickItemHeight};
  }
  // The row is painted white whether selected or not, so the dark red frame of the focused row is
  // what marks the current line.
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    const QRect r = o.rect;
    p->save();
    p->fillRect(r, Qt::white);
    const std::string line = FromQString(index.data(kLineRole).toString());
    const std::vector<std::string> f = PickFields(line);
    if (f.size() < 3) {
      // Drawn as it stands.
      p->setPen(Qt::black);
      p->drawText(r.adjusted(0, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, ToQString(line));
    } else {
      // The second character of the third field is the colour code. The added "0" supplies it when
      // the field has one character: "A" becomes "A0" and gives '0'.
      const std::string mark = f[2] + "0";
      const int code = CodeCharToInt(mark[1]);
      p->setPen(Qt::black);
      p->setBrush(ToQColor(CellColorOfCode(code)));
      p->drawRoundedRect(QRect(QPoint(r.left() + 9, r.top() + 1), QPoint(r.left() + 60, r.bottom() - 1)), 2, 2);
      p->setPen(ToQColor(CellTextColorOfCode(code)));
      // The label is up to four bytes after the first two, so "13ABCDE" gives code '3' and label
      // "ABCD". The length test leaves a shorter field with an empty label.
      const std::string label = f[2].size() > 2 ? f[2].substr(2, 4) : std::string();
      p->drawText(QRect(QPoint(r.left(), r.top() + 2), QPoint(r.left() + 68, r.bottom() - 1)), Qt::AlignCenter,
                  ToQString(label));
      p->setPen(Qt::black);
      // The full-width blank takes the star's place so that the group names line up.
      const QString star = index.data(kMemberRole).toBool() ? QStringLiteral("★") : QStringLiteral("　");
      p->drawText(QRect(QPoint(r.left() + 70, r.top() + 2), r.bottomRight()), Qt::AlignLeft | Qt::AlignTop,
                  star + QStringLiteral(" ") + ToQString(f[1]));
    }
    if (o.state & QStyle::State_HasFocus) {
      p->setPen(QColor(0x80, 0, 0));
      p->setBrush(Qt::NoBrush);
      // An outline is drawn one pixel beyond its rectangle's width and height, so it is shrunk to
      // stay inside the row.
      p->drawRect(r.adjusted(0, 0, -1, -1));
    }
    p->restore();
  }
};

QPushButton* PickButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  // Keeps Enter from pressing the focused button; it reaches keyPressEvent and means Choose even
  // with the focus on "ｷｬﾝｾﾙ".
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfmSelCG::TfmSelCG(std::string_view raceId, int distance, int trackCode, QWidget* parent)
    : QDialog(parent), raceId_(raceId), distance_(distance), trackCode_(trackCode) {
  setObjectName(QStringLiteral("fmSelCG"));
  setWindowTitle(QStringLiteral("コースグループ選択"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  lbTitle_ = new QLabel(QStringLiteral("コースグループを選択して下さい．"), this);
  lbTitle_->setObjectName(QStringLiteral("lbTitle"));
  // Without a race id or with distance 0 there is no course to name, and the general prompt stays.
  // The place is cut out of the id only if that has at least 10 characters.
  const bool course = !TrimView(raceId_).empty() && distance_ != 0;
  if (course && raceId_.size() >= 10) {
    const int place = StrToIntZ(PartOf(raceId_, race_id::Place));
    lbTitle_->setText(ToQString(CourseLongText(static_cast<std::uint8_t>(place),
                                               static_cast<std::uint8_t>(trackCode_),
                                               static_cast<std::uint16_t>(distance_))));
  }
  lbxCG_ = new QListWidget(this);
  lbxCG_->setObjectName(QStringLiteral("lbxCG"));
  // The view does not take ownership of its delegate, so the list is made its parent to have it
  // deleted.
  lbxCG_->setItemDelegate(new PickDelegate(lbxCG_));
  lbxCG_->setUniformItemSizes(true);
  lbxCG_->setMinimumSize(320, 8 * kPickItemHeight + 4);
  // Rows follow the order of the groups, so a row number is also an index into
  // CourseGroups().groups. Sorting the list would break that.
  for (const std::string& line : CourseGroups().groups) {
    auto* item = new QListWidgetItem(lbxCG_);
    item->setData(kLineRole, ToQString(line));
  }
  // IsMember reads the line back from the item, so the lines must be stored first.
  for (int i = 0; i < lbxCG_->count(); ++i) lbxCG_->item(i)->setData(kMemberRole, IsMember(i));
  // Mouse presses arrive at the viewport, not at the list widget itself.
  lbxCG_->viewport()->installEventFilter(this);
  lbxCG_->setContextMenuPolicy(Qt::CustomContextMenu);
  pmSelCG_ = new QMenu(this);
  pmSelCG_->setObjectName(QStringLiteral("pmSelCG"));
  pmDelCG_ = pmSelCG_->addAction(QStringLiteral("この登録済みのコースグループを削除する"));
  pmDelCG_->setObjectName(QStringLiteral("pmDelCG"));
  connect(pmSelCG_, &QMenu::aboutToShow, this, &TfmSelCG::PreparePopup);
  connect(pmDelCG_, &QAction::triggered, this, &TfmSelCG::RemoveFromGroup);
  connect(lbxCG_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // Run before the test below, which would otherwise see the visibility left by an earlier
    // selection. When the action is hidden no empty menu opens.
    PreparePopup();
    if (pmDelCG_->isVisible()) pmSelCG_->popup(lbxCG_->viewport()->mapToGlobal(at));
  });
  connect(lbxCG_, &QListWidget::itemDoubleClicked, this, &TfmSelCG::Choose);

  auto* ok = PickButton(this, "btnOK", QStringLiteral("OK"));
  auto* cancel = PickButton(this, "btnCancel", QStringLiteral("ｷｬﾝｾﾙ"));
  connect(ok, &QPushButton::clicked, this, &TfmSelCG::Choose);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* note = new QLabel(QStringLiteral("　　　　　★：登録済みコースグループ／右クリックで削除可"), this);
  note->setObjectName(QStringLiteral("lbNote"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lbTitle_);
  layout->addWidget(lbxCG_, 1);
  layout->addWidget(note);
  layout->addLayout(buttons);
  // Gives OK and Enter a row to take from the start; an empty list has none.
  if (lbxCG_->count() > 0) lbxCG_->setCurrentRow(0);
  lbxCG_->setFocus();
}

// The first four characters of the line are the group's code. The track code is passed before the
// distance here, the reverse of the constructor's order; both are int, so a swap would compile.
bool TfmSelCG::IsMember(int row) const {
  if (row < 0 || row >= lbxCG_->count() || TrimView(raceId_).empty() || distance_ == 0) return false;
  const std::string line = FromQString(lbxCG_->item(row)->data(kLineRole).toString());
  return IsCourseInGroup(std::string_view(line).substr(0, 4), raceId_, trackCode_, distance_);
}

// Uses the selection, not the current item, because a click on empty space clears the former and
// leaves the latter. With nothing selected the dialog still closes as accepted, with -1.
void TfmSelCG::Choose() {
  const QList<QListWidgetItem*> chosen = lbxCG_->selectedItems();
  result_ = chosen.isEmpty() ? -1 : lbxCG_->row(chosen.front());
  accept();
}

// The action shows just for a group that holds the course, so there is something to remove.
void TfmSelCG::PreparePopup() {
  const QList<QListWidgetItem*> chosen = lbxCG_->selectedItems();
  pmDelCG_->setVisible(!chosen.isEmpty() && IsMember(lbxCG_->row(chosen.front())));
}

void TfmSelCG::RemoveFromGroup() {
  const QList<QListWidgetItem*> chosen = lbxCG_->selectedItems();
  if (chosen.isEmpty()) return;
  const int row = lbxCG_->row(chosen.front());
  const std::string line = FromQString(chosen.front()->data(kLineRole).toString());
  // The group's row stays in the list. Membership is asked again after a successful removal, and
  // the star follows the answer.
  if (RemoveCourseFromGroup(std::string_view(line).substr(0, 4), raceId_, trackCode_, distance_)) {
    chosen.front()->setData(kMemberRole, IsMember(row));
    lbxCG_->viewport()->update();
  }
}

bool TfmSelCG::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbxCG_->viewport() && event->type() == QEvent::MouseButtonPress) {
    // Any button selects the line under the cursor.
    QListWidgetItem* item = lbxCG_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    // A press below the last row drops the selection, so neither OK nor the pop-up acts on the row
    // chosen before.
    if (item == nullptr) {
      lbxCG_->clearSelection();
      lbxCG_->viewport()->update();
    } else {
      lbxCG_->setCurrentItem(item);
      lbxCG_->setFocus();
    }
  }
  // The press is passed on, so the list still handles it, double clicks included.
  return QDialog::eventFilter(watched, event);
}

void TfmSelCG::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Choose();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    // Drops any row stored earlier, so Escape leaves -1.
    result_ = -1;
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

int RunCourseGroupPicker(QWidget* parent, std::string_view raceId, int distance, int trackCode) {
  TfmSelCG d(raceId, distance, trackCode, parent);
  d.exec();
  return d.result();
}

}  // namespace zelq
