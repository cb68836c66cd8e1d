// The course-record list's window: the racecourse and switches or the
// course panel, the grid with its class colours and course-group labels,
// the menus, the keys, and the requests that open it.
#include "screens/courses/records/ui/course_record_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/command_registry.h"
#include "app/enlarge_switches.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "app/ui/help_key.h"
#include "foundation/racecourse.h"
#include "foundation/refresh_codes.h"
#include "foundation/run_texts.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/ui/list_cell_grid.h"
#include "userdata/ui/course_group_labels.h"

namespace zelq {

namespace {

constexpr int kDrecImage = 4;    // its picture in the window history
constexpr int kDrecScreen = 21;  // its number in the list of screens
// OpenList picks between these two help pages: the list, or the history of one course.
constexpr int kListHelp = 21952, kCourseHelp = 21953;
// CourseRecordGrid::Cell stores the group codes in the cell's note, and the delegate asks for them
// under this role.
constexpr int kGroupsRole = grid_role::kNote;

// Course-group labels in place of the text where the cell has groups.
class DrecDelegate : public ListCellDelegate {
 public:
  using ListCellDelegate::ListCellDelegate;
  // Set by ApplyLayout together with gridBack, so that the labels follow the grid's font size.
  int labelSize = 12;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QString groups = index.data(kGroupsRole).toString();
    if (groups.isEmpty()) {
      ListCellDelegate::paint(painter, option, index);
      return;
    }
    // Saving and restoring keeps pen, font and other painter changes of the labels from reaching
    // the cells painted next.
    painter->save();
    DrawCourseGroupLabels(painter, labelSize, FromQString(groups), option.rect, gridBack, false);
    painter->restore();
  }
};

}  // namespace

// The parts are built in the order they depend on each other: menu and panels first, then the
// model, the grid and its delegate, and ApplyLayout once all of them exist. Nothing is loaded
// here; the prompt to choose a racecourse stays up until OpenList.
TfmDrec::TfmDrec(QWidget* parent) : ScreenWindow("fmDrec", parent) {
  setWindowTitle(Q(u8"コースレコード一覧"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  BuildMenu(body);
  BuildTop(body);
  stack_ = new QStackedWidget(body);
  stack_->setObjectName(QStringLiteral("Panel2"));
  model_ = new GridModel(cells_, this);
  dgDrec_ = NewListCellGrid(stack_, "dgDrec", model_);
  // ApplyLayout casts the grid's delegate to DrecDelegate without a check, so no other type may be
  // set here.
  dgDrec_->setItemDelegate(new DrecDelegate(dgDrec_));
  dgDrec_->horizontalHeader()->setSectionsClickable(true);
  // Lowers the style's own minimum, which could otherwise widen the narrow columns ApplyLayout
  // asks for.
  dgDrec_->horizontalHeader()->setMinimumSectionSize(1);
  dgDrec_->installEventFilter(this);
  panel2_ = NoDataLabel(stack_, Q(u8"場所を選択して下さい"));
  stack_->addWidget(dgDrec_);
  stack_->addWidget(panel2_);
  stack_->setCurrentWidget(panel2_);
  layout->addWidget(stack_, 1);
  setWidget(body);
  installEventFilter(this);
  connect(dgDrec_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { SortByColumn(column); });
  connect(dgDrec_, &QTableView::doubleClicked, this, [this](const QModelIndex&) { OpenCurrent(); });
  connect(dgDrec_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // For a scroll area Qt gives this position in viewport coordinates, so it fits indexAt
    // directly and is mapped from the viewport below.
    const QModelIndex i = dgDrec_->indexAt(at);
    if (!i.isValid()) return;
    // BuildPopup takes its row from the current cell, so the clicked cell must become current
    // first.
    dgDrec_->setCurrentIndex(i);
    BuildPopup()->popup(dgDrec_->viewport()->mapToGlobal(at));
  });
  TVLM& v = Vlm();
  move(ChildLeftDefault(), ChildTopDefault());
  resize(std::max(v.ClientWidthLimit(), 400), std::max(v.ClientHeightLimit(), 300));
  // The stored switch must be restored before ApplyLayout, which reads the check mark; the
  // destructor writes it back.
  mmLarge_->setChecked(EnlargeSwitchOn(v, kDrecScreen));
  ApplyLayout();
  // From here on OnRefresh can be called; the destructor ends that again.
  v.receivers().Add(this);
}

TfmDrec::~TfmDrec() {
  TVLM& v = Vlm();
  SetEnlargeSwitch(v, kDrecScreen, mmLarge_->isChecked());
  v.receivers().Remove(this);
}

void TfmDrec::BuildTop(QWidget* body) {
  // The body must already have its QVBoxLayout; the constructor creates it before calling this.
  auto* layout = static_cast<QVBoxLayout*>(body->layout());
  plRecords_ = new QWidget(body);
  plRecords_->setObjectName(QStringLiteral("plRecords"));
  // Two rows, so that every switch keeps its whole caption in a window of
  // the smallest screen.
  auto* rows = new QVBoxLayout(plRecords_);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  auto* second = new QHBoxLayout;
  rows->addLayout(row);
  rows->addLayout(second);
  plPlace_ = new QWidget(plRecords_);
  plPlace_->setObjectName(QStringLiteral("plPlace"));
  auto* place = new QHBoxLayout(plPlace_);
  place->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(Q(u8"場所(&P)"), plPlace_);
  label->setObjectName(QStringLiteral("Label1"));
  cbxSelPlace_ = new QComboBox(plPlace_);
  cbxSelPlace_->setObjectName(QStringLiteral("cbxSelPlace"));
  cbxSelPlace_->addItem(Q(u8"全場"));
  // The item's index is the racecourse code itself, with 0 for all. LoadChosen and OpenList depend
  // on that, so items may not be reordered or inserted.
  for (int p = 1; p <= kRecordPlaces; ++p) cbxSelPlace_->addItem(ToQString(PlaceName(p)));
  // Qt selects the first item by itself when it is added. Going back to -1 makes a later choice of
  // 0 count as a change and so start a load; the signal is not connected yet, so this line loads
  // nothing.
  cbxSelPlace_->setCurrentIndex(-1);
  label->setBuddy(cbxSelPlace_);
  place->addWidget(label);
  place->addWidget(cbxSelPlace_);
  row->addWidget(plPlace_);
  // Every switch reloads the list when toggled, because the filters act while the files are read.
  // As long as no racecourse is chosen, LoadChosen returns at once.
  const auto check = [&](const char* name, const char8_t* text, QHBoxLayout* in) {
    auto* box = new QCheckBox(Q(text), plRecords_);
    box->setObjectName(QString::fromLatin1(name));
    in->addWidget(box);
    connect(box, &QCheckBox::toggled, this, [this] { LoadChosen(); });
    return box;
  };
  ckbArabu_ = check("ckbArabu", u8"アラブを含める(&A)", row);
  ckbShougai_ = check("ckbShougai", u8"障害を含める(&S)", row);
  ckbOldNiigata_ = check("ckbOldNiigata", u8"旧新潟を含める(&N)", second);
  ckbAll_ = check("ckbAll", u8"過去の履歴・参考タイムも表示する(&H)", second);
  second->addStretch(1);
  row->addStretch(1);
  auto* close = new QPushButton(Q(u8"閉じる"), plRecords_);
  close->setObjectName(QStringLiteral("spbClose"));
  // Without focus of its own, the button leaves the keyboard with the grid when it is clicked.
  close->setFocusPolicy(Qt::NoFocus);
  row->addWidget(close);
  connect(close, &QPushButton::clicked, this, [this] { this->close(); });
  connect(cbxSelPlace_, &QComboBox::currentIndexChanged, this, [this] { LoadChosen(); });
  layout->addWidget(plRecords_);

  // The panel for single-course mode, which takes the place of the switches. OpenList shows
  // exactly one of the two.
  pl1Course_ = new QWidget(body);
  pl1Course_->setObjectName(QStringLiteral("pl1Course"));
  auto* course = new QHBoxLayout(pl1Course_);
  course->setContentsMargins(0, 0, 0, 0);
  courseCaption_ = NamedLabel(pl1Course_, "pl1CourseCaption");
  course->addWidget(courseCaption_, 1);
  auto* close1 = new QPushButton(Q(u8"閉じる"), pl1Course_);
  close1->setObjectName(QStringLiteral("SpeedButton1"));
  close1->setFocusPolicy(Qt::NoFocus);
  course->addWidget(close1);
  connect(close1, &QPushButton::clicked, this, [this] { this->close(); });
  layout->addWidget(pl1Course_);
  pl1Course_->hide();
}

void TfmDrec::BuildMenu(QWidget* body) {
  auto* bar = new QMenuBar(body);
  bar->setObjectName(QStringLiteral("mmDrec"));
  body->layout()->setMenuBar(bar);
  QMenu* file = bar->addMenu(Q(u8"ﾌｧｲﾙ(&F)"));
  AddNamedItem(file, "mmCopyName", Q(u8"表示中の全馬名をクリップボードにコピーする"),
               [this] { list_.CopyNames(); });
  // The text after the tab only displays the key; Qt makes no shortcut of it. The key itself
  // arrives through the event filter or the function-key handler.
  AddNamedItem(file, "Close1", Q(u8"この画面を閉じる(&X)\tF12"), [this] { close(); });
  QMenu* find = bar->addMenu(Q(u8"検索(&S)"));
  AddNamedItem(find, "mmDlog", Q(u8"表示中のレースをレース検索で一覧\tF5"),
               [this] { DoFunctionKey(5); });
  AddNamedItem(find, "mmSuma", Q(u8"表示中の馬を馬データ検索で一覧\tF6"),
               [this] { DoFunctionKey(6); });
  QMenu* settings = bar->addMenu(Q(u8"この画面の設定(&C)"));
  mmLarge_ = AddNamedItem(settings, "mmLarge", Q(u8"この画面の表以外の文字等をを拡大する"),
                          [this] { ApplyLayout(); });
  mmLarge_->setCheckable(true);
}

// The caller must have set listKind, and for one course also singleCourse, distance and surface,
// because the captions, the visible panel and the load all depend on them.
void TfmDrec::OpenList(WindowHistory::NodeId parent, int place) {
  // G1 records are not tied to one racecourse, so all files are read whatever was asked, and the
  // list starts in date order (column 6).
  if (list_.listKind == 1) {
    place = 0;
    list_.sortColumn = 6;
  }
  Register(parent, kDrecImage, list_.Caption());
  setWindowTitle(ToQString(list_.Caption()));
  SetKeys();
  ShowWindow();
  plRecords_->setVisible(!list_.singleCourse);
  pl1Course_->setVisible(list_.singleCourse);
  if (list_.singleCourse) {
    SetHelpContext(this, kCourseHelp);
    // A course's history needs its superseded records, jump races and old Niigata entries, so
    // these switches are forced on. Their signals are blocked because the load is started
    // explicitly below.
    for (QCheckBox* box : {ckbAll_, ckbShougai_, ckbOldNiigata_}) {
      const QSignalBlocker block(box);
      box->setChecked(true);
    }
    SwitchesToList();
    courseCaption_->setText(ToQString(list_.CourseCaption(place)));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Loads directly, since LoadChosen returns at once in single-course mode.
    list_.Load(list_.listKind == 1 ? 0 : place);
    QApplication::restoreOverrideCursor();
    ShowRows();
    return;
  }
  SetHelpContext(this, kListHelp);
  plPlace_->setVisible(list_.listKind != 1);
  // A place such as the -1 sent by the menu leaves the prompt up until the user chooses. The G1
  // list never stops here, its place having been set to 0 above.
  if (place < 0 || place > kRecordPlaces) {
    stack_->setCurrentWidget(panel2_);
    return;
  }
  // Setting the index a combo box already has sends no change signal, so in that case the load
  // must be called by hand.
  if (cbxSelPlace_->currentIndex() == place) {
    LoadChosen();
  } else {
    cbxSelPlace_->setCurrentIndex(place);  // loads
  }
}

// Must run before each load: the list knows only its own copies of the switches and consults them
// while loading.
void TfmDrec::SwitchesToList() {
  list_.withArab = ckbArabu_->isChecked();
  list_.withJump = ckbShougai_->isChecked();
  list_.withOldNiigata = ckbOldNiigata_->isChecked();
  list_.withHistory = ckbAll_->isChecked();
}

// The common path for the combo box and all switches: copy the switches, load, show. Single-course
// mode and an empty choice (-1) leave the list as it is.
void TfmDrec::LoadChosen() {
  if (list_.singleCourse) return;
  const int place = cbxSelPlace_->currentIndex();
  if (place < 0) return;
  // The switch can only affect racecourse 4, so it is offered for that one and for all racecourses
  // together.
  ckbOldNiigata_->setVisible(place == 0 || place == 4);
  SwitchesToList();
  TVLM& v = Vlm();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (place == 0) {
    // Load reports each code from 1 to 10 just before reading its file, which matches the range
    // given here. For a single racecourse it reports nothing, so no progress is started.
    v.BeginProgress(kRecordPlaces);
    list_.Load(0, [&v](int p) { v.SetProgressPosition(p); });
    v.EndProgress();
  } else {
    list_.Load(place);
  }
  QApplication::restoreOverrideCursor();
  ShowRows();
}

// The model is reset first, so that it has the new row count before the first cell is made
// current. An empty list shows a message in place of the grid.
void TfmDrec::ShowRows() {
  model_->Reset();
  if (list_.Count() == 0) {
    panel2_->setText(Q(u8"データがありません"));
    stack_->setCurrentWidget(panel2_);
    return;
  }
  stack_->setCurrentWidget(dgDrec_);
  dgDrec_->setCurrentIndex(model_->index(0, 0));
  if (isVisible()) dgDrec_->setFocus();
}

// A click on the column already sorted by reverses the order; another column sorts ascending.
// Either way the rows now show other entries, so the model is reset.
void TfmDrec::SortByColumn(int column) {
  list_.SortByColumn(column);
  model_->Reset();
  dgDrec_->horizontalHeader()->viewport()->update();
}

// Runs at the start, when the enlarge item is used and on a layout refresh. The enlargement
// applies to the panels only; the grid takes its size from the grid font settings.
void TfmDrec::ApplyLayout() {
  TVLM& v = Vlm();
  const int percent = mmLarge_->isChecked() ? GetLargeScalePercent() : 100;
  ScaleWidgetFonts(percent, &scale_, {plRecords_, pl1Course_, panel2_});
  const int size = std::max(6, v.GridFontSize(1));
  dgDrec_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), size));
  // Cells and delegate get the same background, so cells with labels do not stand out from their
  // neighbours.
  cells_.gridBack = GridBgColor(false);
  auto* delegate = static_cast<DrecDelegate*>(dgDrec_->itemDelegate());
  delegate->gridBack = ToQColor(cells_.gridBack);
  delegate->labelSize = size;
  model_->Reset();
  const int unit = std::max(4, v.GridFontSize(0));
  for (int c = 0; c < model_->columnCount(); ++c) {
    // With a unit of 8, a column of 10 units and a CellSize of 1, the width is 8 * 10 + 1 + 4 = 85
    // pixels.
    dgDrec_->setColumnWidth(c, unit * CourseRecordList::ColumnUnits(c) + v.MainWindow.CellSize + 4);
  }
  dgDrec_->verticalHeader()->setDefaultSectionSize(unit * 2 + 2);
}

// Rows count from 1 here, as in the list's own methods. 0 means no row, and it is also returned
// while the message panel covers the grid.
int TfmDrec::CurrentRow() const {
  const QModelIndex i = dgDrec_->currentIndex();
  return i.isValid() && stack_->currentWidget() == dgDrec_ ? i.row() + 1 : 0;
}

int TfmDrec::CurrentColumn() const {
  const QModelIndex i = dgDrec_->currentIndex();
  return i.isValid() ? i.column() : -1;
}

void TfmDrec::OpenCurrent() {
  if (CurrentRow() == 0) return;
  list_.OpenRow(CurrentColumn(), CurrentRow(), OpenContext{node(), this});
}

void TfmDrec::SetKeys() {
  ScreenWindow::SetKeys(
      12, KeyLabels({{5, u8"ﾚｰｽ一覧"}, {6, u8"馬一覧"}, {11, u8"ソート"}, {12, u8"閉じる"}}),
      [this](int code) { DoFunctionKey(code); });
}

void TfmDrec::DoFunctionKey(int code) {
  setFocus();
  switch (code) {
    case kKeyF5:
      list_.SendRaceList(OpenContext{node(), this});
      break;
    case kKeyF6:
      list_.SendHorses(OpenContext{node(), this});
      break;
    case kKeyF11:
      // Passing the current column makes SortByColumn reverse the order, so F11 toggles between
      // ascending and descending.
      SortByColumn(list_.sortColumn);
      break;
    case kKeyF12:
      close();
      break;
    default:
      break;
  }
}

// Built anew for each opening and deleted when closed. The actions hold the row by value, so they
// act on the row the menu was opened for even if the current cell changes meanwhile.
QMenu* TfmDrec::BuildPopup() {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const int row = CurrentRow();
  const OpenContext ctx{node(), this};
  const auto item = [&](const char* name, const char8_t* text, std::function<void()> run) {
    QAction* a = AddNamedItem(menu, name, Q(text), std::move(run));
    a->setEnabled(row > 0);
    return a;
  };
  item("pmDSEI", u8"成績を表示する", [this, row, ctx] { list_.OpenResults(row, ctx); });
  item("pmDispUma", u8"馬データを表示する", [this, row, ctx] { list_.OpenHorse(row, ctx); });
  item("pmDispCourseLayout", u8"コース図を表示する",
       [this, row, ctx] { list_.OpenCourseData(row, ctx); });
  item("pmAddCourseGroup", u8"コースグループに登録する", [this, row] {
    // The grid draws its labels from the cells' course groups, so a new group shows only after a
    // repaint.
    if (list_.AddCourseGroup(row)) dgDrec_->viewport()->update();
  });
  item("pmSameCourse", u8"同コースレース検索",
       [this, row, ctx] { list_.SearchSameCourse(row, ctx); });
  menu->addSeparator()->setVisible(Shared().DeveloperMode);
  item("pmDispRaw", u8"JRA-VANデータ", [this, row] {
    list_.ShowRawData(row);
  })->setVisible(Shared().DeveloperMode);
  return menu;
}

void TfmDrec::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) ApplyLayout();
}

bool TfmDrec::eventFilter(QObject* watched, QEvent* event) {
  // The constructor installs this filter on the window and on the grid. Enter opens the row only
  // in the grid, and is consumed there; other keys go on to the keys shared by child windows.
  if (event->type() == QEvent::KeyPress && watched == dgDrec_) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      OpenCurrent();
      return true;
    }
  }
  ChildWindowKeys keys;
  keys.functionKey = [this](int code) { DoFunctionKey(code); };
  keys.close = [this] { close(); };
  if (FilterChildWindowKey(event, keys)) return true;
  return ScreenWindow::eventFilter(watched, event);
}

namespace {

TfmDrec* NewDrec(const OpenContext& ctx) { return NewChildScreen<TfmDrec>(ctx); }

void OpenDrecFromMenu(int kind, const OpenContext& ctx) {
  // The course -1 means none chosen: the course list then opens with its prompt, while the G1 list
  // replaces it with 0 in OpenList.
  Vlm().Screens().Call(DispCourseRecordListReq{-1, kind}, ctx);
}

}  // namespace

void RegisterCourseRecordScreens(ScreenRegistry& registry) {
  registry.Set<DispCourseRecordListReq>(
      [](const DispCourseRecordListReq& req, const OpenContext& ctx) {
        TfmDrec* w = NewDrec(ctx);
        // Must be set before OpenList, which takes the caption, the sort column and the place to
        // read from it.
        w->list().listKind = req.listKind;
        w->OpenList(ctx.parent, req.course);
        return true;
      });
  registry.Set<DispCourseRecordOfRaceReq>(
      [](const DispCourseRecordOfRaceReq& req, const OpenContext& ctx) {
        TfmDrec* w = NewDrec(ctx);
        CourseRecordList& list = w->list();
        list.listKind = req.listKind;
        list.singleCourse = true;
        list.distance = req.distance;
        // AddRecord compares this with the low two bits of an entry's flags, so the higher bits
        // must go.
        list.surface = req.surface & 3;
        w->OpenList(ctx.parent, req.course);
        return true;
      });
  // Opens no window; the request is answered with the race id, or an empty string when there is
  // none.
  registry.Set<FindRecordRaceReq>([](const FindRecordRaceReq& req, const OpenContext&) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string id =
        FindRecordRace(req.raceId, req.distance, req.surface, req.raceKind, req.trackCode);
    QApplication::restoreOverrideCursor();
    return id;
  });
  // Both menu commands share one name and differ in the number after it, which equals the list
  // kind each of them opens.
  Commands().Add({"mmDispRecord", 0, SJ(u8"ファイル(&F)"), SJ(u8"コースレコード一覧"), false, false,
                  [](const OpenContext& ctx) { OpenDrecFromMenu(0, ctx); }});
  Commands().Add({"mmDispRecord", 1, SJ(u8"ファイル(&F)"), SJ(u8"G1レコード一覧"), false, false,
                  [](const OpenContext& ctx) { OpenDrecFromMenu(1, ctx); }});
}

}  // namespace zelq
