// The right-hand side of the special-registration window: the shown race's
// labels and course-group badges, the nominee check list and the tabs.
#include <climits>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/date_texts.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/specialreg/ui/toku_window.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"
#include "userdata/course_groups.h"
#include "userdata/ui/cell_drag.h"
#include "userdata/ui/course_group_labels.h"

namespace zelq {
namespace {

// Builds the race panel and the tabs once, then refills them from core_ each time another race is
// shown. RaceShown writes the labels, moves the race grid's cursor and refills the nominee list
// and the course badges; the other tabs are filled by TabChanged when one of them comes to the
// front. Labels are found again by object name, so the panel has to be built before RaceShown
// runs. The flag filling_ marks changes made by the code itself, so that the list's handler does
// not take them for the user's.
constexpr const char* kTtdsLabels[] = {"lbMakeDate", "lbRaceName", "lbDate",  "plKaisai", "plRaceNum",
                                       "lbClass",    "plCourse",   "lbTosu",  "lbHandi"};

QLabel* TtdsLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

// A grid of the check-horse or comment tab: its captions and widths.
QTableWidget* TtdsHorseGrid(QWidget* parent, const char* name, const QStringList& captions) {
  auto* g = new QTableWidget(0, static_cast<int>(captions.size()), parent);
  g->setObjectName(QString::fromLatin1(name));
  g->setHorizontalHeaderLabels(captions);
  g->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background-color: #0000FF; color: white; }"));
  g->horizontalHeader()->setStretchLastSection(true);
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  return g;
}

// A panel showing a grid, or its "none" text while the grid is hidden.
QWidget* TtdsGridPage(QWidget* parent, QTableWidget* grid, QLabel* none) {
  // Adding the widgets to a layout installed on the page makes the page their parent, although
  // both were created under the tab widget. TtdsShowGridOrNone depends on this, as it reaches the
  // stack through the grid's parent.
  auto* page = new QWidget(parent);
  auto* stack = new QStackedLayout(page);
  stack->addWidget(grid);
  stack->addWidget(none);
  none->setAlignment(Qt::AlignCenter);
  return page;
}

void TtdsShowGridOrNone(QTableWidget* grid, QLabel* none, bool showGrid) {
  auto* stack = qobject_cast<QStackedLayout*>(grid->parentWidget()->layout());
  // The cast gives both branches the common type QWidget*, without which the conditional would not
  // compile. A grid whose parent has no stacked layout is left as it is.
  if (stack != nullptr) stack->setCurrentWidget(showGrid ? static_cast<QWidget*>(grid) : none);
}

}  // namespace

QLabel* TtdsWindow::label(const char* name) const {
  // Searches all levels below the window and gives null for an unknown name. RaceShown uses the
  // result without a test, so each name it asks for must be one that BuildRacePanel has set.
  return findChild<QLabel*>(QString::fromLatin1(name));
}

QWidget* TtdsWindow::BuildRacePanel() {
  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  std::array<QLabel*, 9> l{};
  // The index here is the position in kTtdsLabels, not the place on screen: l[2], the date, sits a
  // row above l[1], the race name. A new name needs a larger array and its own addWidget.
  for (size_t i = 0; i < l.size(); ++i) l[i] = TtdsLabel(panel, kTtdsLabels[i]);
  grid->addWidget(l[0], 0, 0, 1, 3);          // data creation date
  grid->addWidget(l[2], 1, 0);                // date
  grid->addWidget(l[3], 1, 1);                // meeting
  grid->addWidget(l[4], 1, 2);                // race number
  grid->addWidget(l[1], 2, 0, 1, 3);          // race name
  grid->addWidget(l[5], 3, 0, 1, 2);          // class
  grid->addWidget(l[6], 3, 2);                // course
  grid->addWidget(l[7], 4, 0, 1, 2);          // count
  grid->addWidget(l[8], 0, 3, 3, 1);          // handicap date
  l[1]->setFrameShape(QFrame::Panel);
  l[1]->setFrameShadow(QFrame::Raised);
  // The badges get a panel with a layout of its own, so ShowCourseGroups can empty and hide them
  // without touching the grid around them.
  badgePanel_ = new QWidget(panel);
  badgePanel_->setObjectName(QStringLiteral("plCourseGroup"));
  badges_ = new QHBoxLayout(badgePanel_);
  badges_->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(badgePanel_, 4, 2, 1, 2);
  auto* all = new QPushButton(Q(u8"全選択"), panel);
  all->setObjectName(QStringLiteral("btAllCheck"));
  auto* none = new QPushButton(Q(u8"全解除"), panel);
  none->setObjectName(QStringLiteral("btAllClear"));
  grid->addWidget(all, 5, 0);
  grid->addWidget(none, 5, 1);
  // Changes the nominees in core_ first and then rebuilds the list from them. Both buttons copy
  // this lambda, so it may go out of scope when the method returns.
  auto check = [this](bool on) {
    core_->CheckAll(on);
    FillNominees();
  };
  connect(all, &QPushButton::clicked, this, [check] { check(true); });
  connect(none, &QPushButton::clicked, this, [check] { check(false); });
  return panel;
}

QWidget* TtdsWindow::BuildTabs() {
  tcTTDS_ = new QTabWidget(this);
  tcTTDS_->setObjectName(QStringLiteral("tcTTDS"));
  clbxTTDS_ = new QListWidget(tcTTDS_);
  clbxTTDS_->setObjectName(QStringLiteral("clbxTTDS"));
  clbxTTDS_->setFlow(QListView::TopToBottom);
  clbxTTDS_->setWrapping(true);
  clbxTTDS_->setResizeMode(QListView::Adjust);
  clbxTTDS_->installEventFilter(this);
  // The row of an item serves as its index in Nominees, which holds because FillNominees adds the
  // items in that order. Sorting or filtering the list widget would break this link.
  connect(clbxTTDS_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int row = clbxTTDS_->row(item);
    if (filling_ || row < 0 || row >= static_cast<int>(core_->Nominees.size())) return;
    core_->Nominees[static_cast<size_t>(row)].checked = item->checkState() == Qt::Checked;
  });
  connect(clbxTTDS_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { core_->OpenNominee(clbxTTDS_->row(item)); });
  memDup_ = new QPlainTextEdit(tcTTDS_);
  memDup_->setObjectName(QStringLiteral("memDup"));
  memDup_->setReadOnly(true);
  dgCheckUma_ = TtdsHorseGrid(tcTTDS_, "dgCheckUma",
                              {Q(u8"馬名"), Q(u8"Ｃ"), Q(u8"登録日"), Q(u8"チェック馬コメント")});
  dgUmaComm_ = TtdsHorseGrid(tcTTDS_, "dgUmaComm", {Q(u8"馬名"), Q(u8"馬コメント")});
  noCheck_ = new QLabel(Q(u8"このレースにチェック馬の登録はありません"), tcTTDS_);
  noComment_ = new QLabel(Q(u8"このレースに該当馬の登録はありません"), tcTTDS_);
  tcTTDS_->addTab(clbxTTDS_, Q(u8"登録馬一覧"));
  tcTTDS_->addTab(memDup_, Q(u8"重複登録馬"));
  tcTTDS_->addTab(TtdsGridPage(tcTTDS_, dgCheckUma_, noCheck_), Q(u8"チェック馬"));
  tcTTDS_->addTab(TtdsGridPage(tcTTDS_, dgUmaComm_, noComment_), Q(u8"馬コメント馬"));
  connect(tcTTDS_, &QTabWidget::currentChanged, this, [this](int) { TabChanged(); });
  for (QTableWidget* g : {dgCheckUma_, dgUmaComm_}) {
    // A comment cell dragged elsewhere hands over its comment.
    const int comment = g == dgCheckUma_ ? 3 : 1;
    // Dragging from another column, or from a cell without an item, yields an empty text. The
    // comment is column 3 of the four check-horse columns and column 1 of the two comment columns.
    InstallCellDrag(g, [g, comment](int row, int column) {
      const QTableWidgetItem* item = column == comment ? g->item(row, column) : nullptr;
      return item != nullptr ? item->text() : QString();
    });
    g->installEventFilter(this);
    // A double click in whichever column reads column 0, where FillHorseGrid stored the whole
    // line: the first 8 characters are the horse's key and the rest its name.
    connect(g, &QTableWidget::cellDoubleClicked, this, [g](int row, int) {
      QTableWidgetItem* item = g->item(row, 0);
      if (item == nullptr) return;
      const std::string line = FromQString(item->data(Qt::UserRole).toString());
      DispUmaOrSanku(line.substr(0, 8), line.substr(8));
    });
  }
  return tcTTDS_;
}

void TtdsWindow::RaceShown() {
  const TokuRaceLabels& t = core_->Labels();
  // The order must match kTtdsLabels entry by entry, as the loop pairs them by index: entry 3, for
  // example, puts the meeting into "plKaisai".
  const std::string* texts[] = {&t.makeDate, &t.raceName, &t.date, &t.meeting, &t.raceNo,
                                &t.classText, &t.course,  &t.count, &t.handicap};
  for (size_t i = 0; i < std::size(kTtdsLabels); ++i) label(kTtdsLabels[i])->setText(ToQString(*texts[i]));
  QLabel* course = label("plCourse");
  course->setAutoFillBackground(true);
  course->setStyleSheet(BackgroundStyle(t.courseColor));
  // The empty text also clears the hint left by an earlier race whose full gate was known.
  label("lbTosu")->setToolTip(
      t.fullGateKnown ? Q(u8"フルゲート頭数はレース等によって例外が認められたり、適宜変更されることもありますので、"
                          u8"この値が正しくない可能性もあります.")
                      : QString());
  label("lbHandi")->setVisible(!t.handicap.empty());
  filling_ = true;
  // Keeps the user's column while the row moves to the shown race. With no current cell the column
  // is -1, and 0 is used instead.
  dgTTDS1_->setCurrentCell(core_->ShownRace(), dgTTDS1_->currentColumn() < 0 ? 0 : dgTTDS1_->currentColumn());
  filling_ = false;
  dgTTDS1_->viewport()->update();
  FillNominees();
  ShowCourseGroups();
  // Tab 0 is the nominee list, which FillNominees has just refilled. A different tab in front
  // still shows the previous race and is built again here.
  if (tcTTDS_->currentIndex() != 0) TabChanged();
}

void TtdsWindow::FillNominees() {
  // Without the flag, setFlags would already signal a change while the new item is still
  // unchecked. The handler would then store false in the very nominee that n refers to, and its
  // check mark would be lost before the next line reads it.
  filling_ = true;
  clbxTTDS_->clear();
  for (const TokuNomineeItem& n : core_->Nominees) {
    auto* item = new QListWidgetItem(ToQString(n.text), clbxTTDS_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(n.checked ? Qt::Checked : Qt::Unchecked);
  }
  filling_ = false;
}

void TtdsWindow::NomineeToggledBySpace() {
  QListWidgetItem* item = clbxTTDS_->currentItem();
  if (item == nullptr) return;
  // filling_ stays down here on purpose: the change signal is what carries the new state into
  // Nominees.
  item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  const int next = clbxTTDS_->row(item) + 1;
  // The cursor moves on so that repeated presses work down the list; on the last row it stays.
  if (next < clbxTTDS_->count()) clbxTTDS_->setCurrentRow(next);
}

void TtdsWindow::ShowCourseGroups() {
  // Later: the pop-up of a badge may still be open when its course leaves.
  while (QLayoutItem* item = badges_->takeAt(0)) {
    // takeAt hands over the layout item but not its widget, so each is disposed of separately. The
    // closing stretch has no widget and just its item is deleted. Hiding makes the old badge
    // vanish at once, before its delayed deletion.
    if (QWidget* w = item->widget()) {
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
  const int shown = core_->ShownRace();
  if (shown < 0) return badgePanel_->hide();
  const TTDTable& r = core_->Race(shown);
  // The codes come as one string of 4-character pieces, empty when the course is in no group.
  const std::string codes = CourseGroupsOfCourse(r.RaceId, r.Distance, r.TrackCode);
  badgePanel_->setVisible(!codes.empty());
  const std::vector<CourseGroupLabel> labels = CourseGroupLabels(2, codes, 0, INT_MAX, 31);
  // Shows at most eight badges; the rest are counted in a closing label. Ten groups give eight
  // badges and "他2件".
  for (size_t i = 0; i < labels.size() && i < 8; ++i) {
    // Label i belongs to the i-th code, so i = 2 takes characters 8 to 11. The code also opens the
    // member id in the hint, whose last part is the padded distance and track code: 800 and 11
    // give "080011".
    const std::string code = codes.substr(i * 4, 4);
    auto* badge = new QLabel(ToQString(labels[i].text), badgePanel_);
    badge->setObjectName(QStringLiteral("sttCG%1").arg(i + 1));
    badge->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                             .arg(ToQColor(CellColorOfCode(labels[i].colourCode)).name(),
                                  ToQColor(CellTextColorOfCode(labels[i].colourCode)).name()));
    // The hint ends in the member id (the code and the course) that the
    // pop-up takes the course out of the group with.
    badge->setToolTip(ToQString(CourseGroupInfo(code, 0) + "|" + code + r.RaceId.substr(8, 2) +
                                StrFormat("%4.4d%2.2d", r.Distance, r.TrackCode)));
    // The menu calls back into this method, which removes the badge the menu belongs to and builds
    // the row afresh.
    AddCourseGroupBadgeMenu(badge, [this] { ShowCourseGroups(); });
    badges_->addWidget(badge);
  }
  if (labels.size() > 8) {
    badges_->addWidget(new QLabel(ToQString(StrFormat(SJ(u8"他%1d件").c_str(), static_cast<int>(labels.size()) - 8)),
                                  badgePanel_));
  }
  badges_->addStretch();
}

void TtdsWindow::TabChanged() {
  // The lists are computed on each visit and not kept, so a tab reflects the data as it stands
  // when it comes to the front. The nominee tab needs nothing here.
  switch (tcTTDS_->currentIndex()) {
    case kTabDuplicates: {
      const std::string text = core_->BuildDuplicateText();
      memDup_->setPlainText(ToQString(text.empty() ? SJ(u8"\r\n\r\n　　このレースには重複登録馬はいません") : text));
      break;
    }
    case kTabCheckHorses: FillHorseGrid(dgCheckUma_, core_->BuildCheckHorseList(), true); break;
    case kTabHorseComments: FillHorseGrid(dgUmaComm_, core_->BuildCommentHorseList(), false); break;
    default: break;
  }
}

QTableWidgetItem* TtdsWindow::CommentItem(const std::string& comment) const {
  auto* item = new QTableWidgetItem(ToQString(comment));
  // "コメントを詰めて表示する" of the settings.
  if (Vlm().MainWindow.WindowFlag.IsOn(39)) item->setFont(MapFont(SJ(u8"MS UI Gothic"), font().pointSize()));
  return item;
}

void TtdsWindow::FillHorseGrid(QTableWidget* grid, const std::vector<std::string>& lines, bool check) {
  grid->setRowCount(static_cast<int>(lines.size()));
  CheckHorseList& list = CheckHorses();
  for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
    const std::string& line = lines[static_cast<size_t>(r)];
    // A line is an 8-character key followed by the name. It must have at least 8 characters, since
    // substr(8) throws on a shorter one.
    const std::string key = line.substr(0, 8);
    auto* name = new QTableWidgetItem(ToQString(line.substr(8)));
    name->setForeground(QColor(0x80, 0, 0));
    // The whole line is kept with the name for the double-click handler, which needs the key that
    // the cell does not show.
    name->setData(Qt::UserRole, ToQString(line));
    // The grid owns its items, and setting one deletes the item that was in that cell, so a refill
    // need not clear the grid first.
    grid->setItem(r, 0, name);
    if (check) {
      const int type = list.CheckHorseType(key);
      const int index = list.FindCheckHorse(key);
      auto* badge = new QTableWidgetItem(ToQString(CheckHorseList::CheckHorseTypeName(type)));
      badge->setBackground(ToQColor(CheckHorseList::CheckHorseTypeColor(type)));
      badge->setForeground(ToQColor(CheckHorseList::CheckHorseTypeFontColor(type)));
      grid->setItem(r, 1, badge);
      auto* date = new QTableWidgetItem(ToQString(Date6ToDotText(list.GetCheckHorseDate(index))));
      date->setForeground(Qt::blue);
      grid->setItem(r, 2, date);
      grid->setItem(r, 3, CommentItem(list.GetCheckHorseComment(index)));
    } else {
      // Declared inside the loop so that each horse starts with an empty text and cannot inherit
      // the comment of the row before.
      std::string comment;
      GetUmaComment(key, &comment);
      grid->setItem(r, 1, CommentItem(comment));
    }
  }
  TtdsShowGridOrNone(grid, check ? noCheck_ : noComment_, !lines.empty());
}

}  // namespace zelq
