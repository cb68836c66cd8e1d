// The raw record viewer's window and the developer menu's command that
// opens it.
#include "screens/extras/raw_records/ui/draw_window.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/jockey_trainer_choosers.h"
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/ui/list_cell_grid.h"

namespace zelq {
namespace {

// The longest dropped name taken, in bytes.
constexpr size_t kDRawDropNameLimit = 256;

}  // namespace

// Builds the widgets in an order the later steps rely on: the spin boxes, the grid and its model
// must exist before the signals at the end are connected. The model reads through grid_, which
// holds a reference to list_ and no copy of the records, so each change of the list has to be
// followed by a reset of the model.
TfmDRaw::TfmDRaw(QWidget* parent) : ScreenWindow("fmDRaw", parent) {
  setWindowTitle(Q(u8"Data Labデータの表示"));
  setAcceptDrops(true);
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* bar = new QMenuBar(body);
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  file->addAction(Q(u8"ファイルの読み込み"), this, [this] { spbSelFileClick(); })
      ->setObjectName(QStringLiteral("mmSelFile"));
  file->addAction(Q(u8"閉じる(&X)"), this, [this] { close(); })
      ->setObjectName(QStringLiteral("mmClose"));
  layout->setMenuBar(bar);

  auto* tools = new QHBoxLayout;
  // Each call adds its button to the tool row at once, so the order of calls, mixed with the
  // labels and boxes, is the order from left to right. Without focus a button leaves the keyboard
  // with the widget that had it.
  const auto button = [&](const char* name, const char8_t* caption) {
    auto* b = new QPushButton(Q(caption), body);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    tools->addWidget(b);
    return b;
  };
  QPushButton* select = button("spbSelFile", u8"ファイル読込");
  tools->addWidget(new QLabel(Q(u8"データ種別"), body));
  edDataType_ = new QLineEdit(body);
  edDataType_->setObjectName(QStringLiteral("edDataType"));
  edDataType_->setReadOnly(true);
  tools->addWidget(edDataType_);
  QPushButton* dataList = button("spbDispData", u8"データ一覧");
  tools->addWidget(new QLabel(Q(u8"生データ表示開始"), body));
  udStartP_ = new QSpinBox(body);
  udStartP_->setObjectName(QStringLiteral("udStartP"));
  // The first byte counts from 1 as in CellOf, so 0 must stay out of the range. Start 12 with size
  // 8 shows bytes 12 to 19.
  udStartP_->setRange(1, 9999);
  udStartP_->setValue(1);
  tools->addWidget(udStartP_);
  tools->addWidget(new QLabel(Q(u8"サイズ"), body));
  udSize_ = new QSpinBox(body);
  udSize_->setObjectName(QStringLiteral("udSize"));
  // Here 0 is a real choice: it shows the record from the start byte to its end.
  udSize_->setRange(0, 20000);
  udSize_->setValue(0);
  tools->addWidget(udSize_);
  tools->addStretch(1);
  QPushButton* closer = button("sbClose", u8"×");
  closer->setToolTip(Q(u8"閉じる"));
  layout->addLayout(tools);

  stack_ = new QStackedWidget(body);
  model_ = new GridModel(grid_, this);
  dgDRaw_ = NewListCellGrid(stack_, "dgDRaw", model_);
  plMain_ = NoDataLabel(stack_, Q(u8"ファイルを読み込んでください"));
  plMain_->setObjectName(QStringLiteral("plMain"));
  stack_->addWidget(dgDRaw_);
  stack_->addWidget(plMain_);
  stack_->setCurrentWidget(plMain_);
  layout->addWidget(stack_, 1);

  auto* status = new QStatusBar(body);
  status->setObjectName(QStringLiteral("stbDRaw"));
  status->setSizeGripEnabled(false);
  countPanel_ = new QLabel(status);
  countPanel_->setFixedWidth(150);
  filePanel_ = new QLabel(status);
  status->addWidget(countPanel_);
  status->addWidget(filePanel_, 1);
  layout->addWidget(status);
  setWidget(body);

  connect(select, &QPushButton::clicked, this, [this] { spbSelFileClick(); });
  connect(dataList, &QPushButton::clicked, this, [this] { spbDispDataClick(); });
  connect(closer, &QPushButton::clicked, this, [this] { close(); });
  // grid_ keeps its own copies of the two values, so both are written before the reset makes the
  // view read the cells again. The boxes begin at 1 and 0, the defaults of DRawGrid, so no first
  // call is needed.
  const auto repaint = [this] {
    grid_.start = udStartP_->value();
    grid_.size = udSize_->value();
    model_->Reset();
  };
  connect(udStartP_, &QSpinBox::valueChanged, this, repaint);
  connect(udSize_, &QSpinBox::valueChanged, this, repaint);
  // The view counts rows from 0 while the handler counts from 1, the first record being row 1.
  connect(dgDRaw_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { dgDRawDblClick(i.row() + 1, i.column()); });
}

TfmDRaw::~TfmDRaw() { Vlm().ResetFunctionKeys(); }

// The window fills the main window's client area; it takes no place in the
// window history.
void TfmDRaw::Prepare() {
  TVLM& v = Vlm();
  // The lower bounds keep the window at 400 by 300 or more when the client area is smaller.
  resize(std::max(400, v.ClientWidthLimit()), std::max(300, v.ClientHeightLimit()));
  move(ChildLeftDefault(), ChildTopDefault());
  ApplyLayout();
  ShowWindow();
}

// Row height and column widths both follow from one character unit, so they change together with
// the grid font. With a unit of 8 a row is 18 pixels high, and the 4-character first column is 4 *
// 8 + 4 = 36 pixels wide plus CellSize. The floors of 4 and 6 keep a very small font setting from
// collapsing the grid.
void TfmDRaw::ApplyLayout() {
  TVLM& v = Vlm();
  const int unit = std::max(4, v.GridFontSize(0));
  const int size = std::max(6, v.GridFontSize(1));
  dgDRaw_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), size));
  // The background belongs to the delegate's own type, so the cast is tested; a grid with another
  // delegate keeps that delegate's colours.
  if (auto* d = dynamic_cast<ListCellDelegate*>(dgDRaw_->itemDelegate()))
    d->gridBack = ToQColor(GridBgColor(false));
  dgDRaw_->verticalHeader()->setDefaultSectionSize(2 * unit + 2);
  for (int c = 0; c < kDRawColumns; ++c)
    dgDRaw_->setColumnWidth(c, kDRawColumnChars[c] * unit + v.MainWindow.CellSize + 4);
}

bool TfmDRaw::gridShown() const { return stack_->currentWidget() == dgDRaw_; }
QString TfmDRaw::statusCount() const { return countPanel_->text(); }
QString TfmDRaw::dataType() const { return edDataType_->text(); }

void TfmDRaw::spbSelFileClick() {
  LoadFile(SelectFile(0, SJ(u8"Data Labデータファイル選択"), true));
}

// When the load fails the list keeps its lines, so the grid, the kind box and the count still
// match it and ShowLines is left out. An empty name returns before anything is touched.
void TfmDRaw::LoadFile(std::string_view fileName) {
  if (fileName.empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  filePanel_->setText(ToQString(fileName));
  const bool loaded = list_.LoadFile(fileName);
  // Override cursors stack up in Qt, so this one is taken off before the failure return; otherwise
  // the wait cursor would stay.
  QApplication::restoreOverrideCursor();
  if (!loaded) {
    filePanel_->clear();
    return;
  }
  ShowLines();
}

// Brings every part of the window in line with list_ after a load. A file can load and still leave
// no lines, as those under 10 bytes are dropped; then the placeholder comes back in place of an
// empty grid.
void TfmDRaw::ShowLines() {
  model_->Reset();
  stack_->setCurrentWidget(list_.empty() ? static_cast<QWidget*>(plMain_) : dgDRaw_);
  edDataType_->setText(ToQString(list_.KindBoxText()));
  edDataType_->setToolTip(ToQString(list_.kindName()));
  countPanel_->setText(ToQString(list_.CountText()));
}

// `row` counts from 1. The range check is needed because Line indexes the vector without one. The
// data kind and code columns (3 and 4) open the related screen, the others dump the whole record,
// whatever part column 6 shows.
void TfmDRaw::dgDRawDblClick(int row, int column) {
  if (row < 1 || row > list_.count()) return;
  if (column == 3 || column == 4) {
    OpenRelated(row);
  } else {
    ShowDataDump(list_.Line(row - 1), list_.KindBoxText());
  }
}

// The list decides what the row opens and fills the fields of that class only, so each case may
// read just its own. The row is not checked here; dgDRawDblClick does that before it calls.
void TfmDRaw::OpenRelated(int row) {
  TVLM& v = Vlm();
  const DRawOpen o = list_.OpenRelated(row);
  const OpenContext ctx{v.GeneralRoot, this};
  switch (o.cls) {
    case DRawClass::None:
      v.messenger().Show(DRawUnsupportedMessage());
      break;
    case DRawClass::Race:
    case DRawClass::Runner:
      DispRaceResult(o.raceKey, o.monthDay, {}, ctx);
      break;
    case DRawClass::Horse:
      DispUmaOrSanku(o.horseKey, o.name, ctx);
      break;
    case DRawClass::Jockey:
      DispKisiData(v.GetKisi(StrToIntZ(o.code)), ctx);
      break;
    case DRawClass::Trainer:
      DispChokData(v.GetChok(StrToIntZ(o.code)), ctx);
      break;
    case DRawClass::Breeder:
      DispBreederData(StrToIntZ(o.code), ctx);
      break;
    case DRawClass::Owner:
      DispOwnerData(StrToIntZ(o.code), ctx);
      break;
    case DRawClass::BreedingHorse:
      // The pedigree request opens under the race card root, unlike the other cases, so it builds
      // its own context.
      v.Screens().Call(DispKettoHyoByHanshokuReq{o.code, o.sex}, OpenContext{v.RaceCardRoot, this});
      break;
    case DRawClass::Schedule:
    case DRawClass::SireLine:
      break;
  }
}

// Works on the whole file, not on a selected row. DataListText gives codes for horses, jockeys and
// trainers only, so the other classes with a related screen pass the first test and end without
// opening a list. The first argument of OpenCKList picks jockeys (0) or trainers (1).
void TfmDRaw::spbDispDataClick() {
  TVLM& v = Vlm();
  const DRawClass cls = list_.kindClass();
  if (cls == DRawClass::None) {
    v.messenger().Show(DRawUnsupportedMessage());
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string codes = list_.DataListText();
  QApplication::restoreOverrideCursor();
  const OpenContext ctx{v.GeneralRoot, this};
  if (cls == DRawClass::Horse) {
    v.Screens().Call(DispSankuListOfTextReq{codes, 0}, ctx);
  } else if (cls == DRawClass::Jockey) {
    OpenCKList(0, codes, {}, ctx);
  } else if (cls == DRawClass::Trainer) {
    OpenCKList(1, codes, {}, ctx);
  }
}

// Qt delivers no drop unless the drag was accepted here. Whether the URL is a local file is tested
// in dropEvent.
void TfmDRaw::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// The first dropped file only; a name that is no existing file is ignored.
void TfmDRaw::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  const std::string name = FromQString(urls.front().toLocalFile());
  event->acceptProposedAction();
  // The limit counts the bytes of the converted name, not its characters: 256 bytes are taken, 257
  // are not.
  if (name.size() <= kDRawDropNameLimit) LoadFile(name);
}

// Adds only the menu command; the registry argument is not used. Each use of the command makes a
// new window, and Prepare must follow because the constructor neither sizes nor shows it.
void RegisterDRawScreens(ScreenRegistry&) {
  Commands().Add({"mmDispRawData", 0, SJ(u8"開発(&T)"), SJ(u8"Data Labデータの表示"), true, false,
                  [](const OpenContext& ctx) {
                    Vlm().ShowMenuPanel(false);
                    auto* w = NewChildScreen<TfmDRaw>(ctx);
                    w->Prepare();
                  }});
}

}  // namespace zelq
