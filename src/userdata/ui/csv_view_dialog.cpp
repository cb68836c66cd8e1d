/*
 * Shows delimited text as a grid in a modal dialog. Lines from the caller, clipboard, a file, the
 * editor or a drop go into `view_`; RebuildRows then splits them again, SetGridSize passes the new
 * size to the model, ApplyLayout sets fonts and widths, and FitLastColumn fills the remaining
 * width. Code that changes `view_` must call RebuildRows afterwards, or the grid keeps its old
 * size. The constructor reads the switches and window place from the shared main window settings
 * and the destructor writes them back.
 */
#include "userdata/ui/csv_view_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include "app/enlarge_switches.h"
#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/kept_place.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/window_defaults.h"

namespace zelq {

// [MAIN_WINDOW] WindowFlag2 characters of the viewer.
// "拡大": the viewer's switch in the screen list (99).
constexpr int kCsvFlagLarge = EnlargeSwitchCharacter(99);
constexpr int kCsvFlagKeepPlace = 56;
constexpr int kCsvFlagGothic = 57;

namespace {

// The button takes no focus, so a click on the bar leaves the keyboard focus where it was, for
// instance in the grid. It is created without a parent and is owned by the bar once a layout there
// takes it in.
QPushButton* BarButton(const char* name, const char8_t* caption) {
  auto* b = new QPushButton(Q(caption));
  b->setObjectName(name);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

// `cells_` is built from `view_` and `model_` from `cells_`, so the class must keep declaring
// these three in this order.
CsvViewDialog::CsvViewDialog(QWidget* parent)
    : QDialog(parent),
      cells_(view_),
      model_(new GridModel(cells_, this)),
      grid_(new QTableView),
      empty_(new QLabel(Q(u8"有効なデータが読み込めません"))),
      count_(new QLabel),
      autoButton_(BarButton("spbSpcAuto", u8"自動")),
      loadMenu_(new QMenu(this)),
      addTitle_(new QCheckBox(Q(u8"最初のデータを項目名とする"))),
      useOnlyCR_(new QCheckBox(Q(u8"空行を認める"))),
      gothic_(new QCheckBox(Q(u8"等幅フォントで表示"))),
      large_(new QCheckBox(Q(u8"拡大"))),
      keepPlace_(new QCheckBox(Q(u8"次回も現在の位置とサイズで開く"))) {
  setObjectName(QStringLiteral("fmDCSV"));
  setWindowTitle(Q(u8"CSVデータ読込"));
  setAcceptDrops(true);
  const FlagString& flags = Vlm().MainWindow.WindowFlag2;
  addTitle_->setObjectName(QStringLiteral("ckbAddTitle"));
  useOnlyCR_->setObjectName(QStringLiteral("ckbUseOnlyCR"));
  // Checked before its signal is connected, so nothing is rebuilt here and `view_.useOnlyCR` keeps
  // its own starting value. The same order lets the other boxes take their stored state without a
  // layout run.
  useOnlyCR_->setChecked(true);
  gothic_->setObjectName(QStringLiteral("ckbUseGothic"));
  gothic_->setChecked(flags.IsOn(kCsvFlagGothic));
  large_->setObjectName(QStringLiteral("ckbLarge"));
  large_->setChecked(flags.IsOn(kCsvFlagLarge));
  keepPlace_->setObjectName(QStringLiteral("ckbKeepPlace"));
  keepPlace_->setChecked(flags.IsOn(kCsvFlagKeepPlace));
  keepPlace_->setToolTip(Q(u8"この画面の初期表示位置・サイズをキープする"));
  count_->setObjectName(QStringLiteral("lbDataCount"));
  empty_->setObjectName(QStringLiteral("plMain"));
  empty_->setAlignment(Qt::AlignCenter);
  grid_->setObjectName(QStringLiteral("dgDCSV"));
  // The font is fetched through this callback, so assigning `font_` and redrawing the model is
  // enough to restyle the cells.
  model_->cellFont = [this](const GridCell&) { return QVariant(font_); };
  grid_->setModel(model_);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setStyleSheet(QStringLiteral("QTableView::item:focus { border: 1px solid maroon; }"));
  // The grid and the message label share one place in the layout. RebuildRows shows one and hides
  // the other.
  grid_->hide();

  // "データ読込▼" and its items (Ctrl+V also from anywhere in the window).
  loadMenu_->setObjectName(QStringLiteral("pmLoadData"));
  const std::pair<const char*, const char8_t*> loads[] = {
      {"pmLoadFromClip", u8"クリップボードから新たに読み込む(&P)"},
      {"N1", u8"ファイルから新たに読み込む(&F)"},
      {"E1", u8"新規に手入力する(&E)"}};
  // Tags count from 1 and the table from 0, so the table's order must match the tags Load
  // understands: entry 0 gives tag 1, the clipboard.
  for (int tag = 1; tag <= 3; ++tag) {
    QAction* a = loadMenu_->addAction(Q(loads[tag - 1].second));
    a->setObjectName(loads[tag - 1].first);
    connect(a, &QAction::triggered, this, [this, tag] { Load(tag); });
  }
  auto* paste = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_V), this);
  connect(paste, &QShortcut::activated, this, [this] { Load(1); });
  QPushButton* load = BarButton("spbLoadData", u8"データ読込▼");
  connect(load, &QPushButton::clicked, this,
          [this, load] { loadMenu_->popup(load->mapToGlobal(QPoint(0, load->height()))); });
  QPushButton* show1 = BarButton("spbDispOriginalData", u8"表示1");
  QPushButton* show2 = BarButton("SpeedButton1", u8"表示2");
  QPushButton* edit = BarButton("spbEditOriginalData", u8"直接編集");
  connect(show1, &QPushButton::clicked, this, [this] { ShowSource(0); });
  connect(show2, &QPushButton::clicked, this, [this] { ShowSource(1); });
  connect(edit, &QPushButton::clicked, this, &CsvViewDialog::EditSource);

  auto* bar = new QWidget;
  bar->setStyleSheet(QStringLiteral("background-color: #FFFBF0;"));
  // Two rows, so that the bar fits the window's default width.
  auto* rows = new QVBoxLayout(bar);
  rows->setContentsMargins(4, 2, 4, 2);
  auto* row = new QHBoxLayout;
  auto* row2 = new QHBoxLayout;
  rows->addLayout(row);
  rows->addLayout(row2);
  row->addWidget(load);
  row->addWidget(new QLabel(Q(u8"元データ")));
  row->addWidget(show1);
  row->addWidget(show2);
  row->addWidget(edit);
  row->addWidget(new QLabel(Q(u8"区切り")));
  const std::pair<QPushButton*, CsvSeparator> separators[] = {
      {autoButton_, CsvSeparator::kAuto},
      {BarButton("spbSpcCma", u8"カンマ"), CsvSeparator::kComma},
      {BarButton("spbSpcTab", u8"タブ"), CsvSeparator::kTab},
      {BarButton("spbSpcAll", u8"全体"), CsvSeparator::kNone}};
  for (const auto& [button, separator] : separators) {
    button->setCheckable(true);
    // Auto-exclusive buttons exclude each other only under one parent. Adding them to this row
    // makes the bar that parent, so exactly one separator stays pressed.
    button->setAutoExclusive(true);
    row->addWidget(button);
    // The separator is copied into the handler because the loop's table no longer exists when the
    // button is clicked.
    connect(button, &QPushButton::clicked, this, [this, s = separator] {
      view_.separator = s;
      RebuildRows();
    });
  }
  // Checking from code does not emit `clicked`, so no rebuild is started before the dialog has
  // data.
  autoButton_->setChecked(true);
  row->addStretch(1);
  // Room for a long count is reserved, so the boxes to its right do not shift as the numbers grow.
  count_->setMinimumWidth(
      count_->fontMetrics().horizontalAdvance(Q(u8"データ数 99999 件 / 項目数 999")));
  row2->addWidget(count_);
  row2->addWidget(addTitle_);
  row2->addWidget(useOnlyCR_);
  row2->addWidget(gothic_);
  row2->addStretch(1);
  // The title switch only changes how the split rows are presented, so SetGridSize is enough. The
  // blank-line switch below changes the rows themselves and needs a full rebuild.
  connect(addTitle_, &QCheckBox::toggled, this, [this](bool on) {
    view_.addTitle = on;
    SetGridSize();
  });
  connect(useOnlyCR_, &QCheckBox::toggled, this, [this](bool on) {
    view_.useOnlyCR = on;
    RebuildRows();
  });
  connect(gothic_, &QCheckBox::toggled, this, &CsvViewDialog::ApplyLayout);
  connect(large_, &QCheckBox::toggled, this, &CsvViewDialog::ApplyLayout);

  auto* ok = new QPushButton(Q(u8"&OK"));
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(Q(u8"キャンセル"));
  cancel->setObjectName(QStringLiteral("btnCancel"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(large_);
  bottom->addWidget(keepPlace_);
  bottom->addStretch(1);
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bar);
  layout->addWidget(empty_, 1);
  layout->addWidget(grid_, 1);
  layout->addLayout(bottom);

  MainWindowSettings& mw = Vlm().MainWindow;
  // The stored bounds are passed by pointer and copied back to the settings, so a correction made
  // to them on the way is kept.
  WindowBounds kept{mw.DCSVLeft, mw.DCSVTop, mw.DCSVWidth, mw.DCSVHeight};
  const WindowBounds b = KeptWindowPlace(&kept, keepPlace_->isChecked());
  mw.DCSVLeft = kept.left, mw.DCSVTop = kept.top, mw.DCSVWidth = kept.width,
  mw.DCSVHeight = kept.height;
  setGeometry(b.left, b.top, b.width, b.height);
  // ApplyLayout returns at once until this point. Registering for refreshes comes last, so a
  // refresh can only reach a fully built dialog.
  creating_ = false;
  Vlm().receivers().Add(this);
}

// Deregistering comes first, so no refresh arrives during the teardown. The check boxes still
// exist here, since the base class deletes child widgets later. Settings are stored whether the
// dialog ended with OK or cancel.
CsvViewDialog::~CsvViewDialog() {
  Vlm().receivers().Remove(this);
  StoreSettings();
}

void CsvViewDialog::OnRefresh(int code, intptr_t) {
  if (code != kRefreshLayout) return;
  ApplyLayout();
  grid_->viewport()->update();
}

void CsvViewDialog::StoreSettings() {
  MainWindowSettings& mw = Vlm().MainWindow;
  mw.WindowFlag2.SetOn(kCsvFlagLarge, large_->isChecked());
  mw.WindowFlag2.SetOn(kCsvFlagKeepPlace, keepPlace_->isChecked());
  mw.WindowFlag2.SetOn(kCsvFlagGothic, gothic_->isChecked());
  // The geometry without the window frame is stored, matching the constructor's setGeometry, so
  // the window does not creep between openings. It is stored even when the keep-place box is off.
  const QRect g = geometry();
  mw.DCSVLeft = g.x(), mw.DCSVTop = g.y(), mw.DCSVWidth = g.width(), mw.DCSVHeight = g.height();
}

// The first rebuild waits until here because the caller fills `view_` only after construction.
void CsvViewDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  empty_->setText(Q(u8"データを読み込んで下さい."));
  // A window lost outside its monitor's work area comes back into it.
  QScreen* screen = this->screen();
  if (screen != nullptr) {
    const QRect work = screen->availableGeometry();
    QRect g = geometry();
    // Horizontal and vertical positions are tested separately. With a work area from 0 to 1919, a
    // window whose left edge is at 1950 exceeds 1914 and gets left 100 and width 1720. setLeft
    // alone would keep the right edge, so the width must be set after it.
    if (g.right() < work.left() - 5 || g.left() > work.right() - 5) {
      g.setLeft(work.left() + 100);
      g.setWidth(work.width() - 200);
    }
    if (g.top() < work.top() - 5 || g.top() > work.bottom() - 5) {
      g.moveTop(work.top() + 50);
      g.setHeight(work.height() - 100);
    }
    if (g != geometry()) setGeometry(g);
  }
  RebuildRows();
  ApplyLayout();
}

// Splits the source lines again with the current separator and switches. Without data the grid
// shrinks to zero cells and gives way to the message.
void CsvViewDialog::RebuildRows() {
  view_.RebuildRows();
  if (view_.separator == CsvSeparator::kAuto) autoButton_->setToolTip(ToQString(view_.AutoHint()));
  if (!view_.HasData()) {
    model_->Reset([this] { cells_.rows = cells_.columns = 0; });
    grid_->hide();
    empty_->show();
    count_->clear();
    layout()->activate();
    return;
  }
  empty_->hide();
  grid_->show();
  // The grid takes the panel's place now, so that its widths see its size.
  layout()->activate();
  SetGridSize();
}

// Takes over the row and column counts without splitting the lines again, then lays the grid out,
// because the widths depend on the column count.
void CsvViewDialog::SetGridSize() {
  if (!view_.HasData()) return;
  model_->Reset([this] {
    cells_.rows = view_.GridRows();
    cells_.columns = view_.GridColumns();
  });
  count_->setText(ToQString(view_.CountText()));
  ApplyLayout();
}

void CsvViewDialog::ApplyLayout() {
  if (creating_) return;
  TVLM& v = Vlm();
  // Enlarging may change the window's size, so the size the user had is put back afterwards. The
  // call also updates `percent_`, which scales the font below: 9 points at 150 percent become
  // 13.5.
  const QSize kept = size();
  if (EnlargeWidget(this, QApplication::font().pointSizeF(), large_->isChecked(), &percent_))
    resize(kept);
  QFont font = gothic_->isChecked() ? QFont(Q(u8"ＭＳ ゴシック")) : QApplication::font();
  font.setPointSizeF(QApplication::font().pointSizeF() * percent_ / 100.0);
  font_ = font;
  cells_.back = v.MainWindow.BackColor;
  model_->Redraw();
  // Half the font height, rounded up, serves as the width of one narrow character: a height of 17
  // gives 9, and rows of 2 * 9 + 2 = 20 pixels.
  const int unit = std::max(2, (QFontMetrics(font).height() + 1) / 2);
  const int columns = model_->columnCount({});
  if (columns == 0) return;
  int first = v.MainWindow.CellSize + 6 * unit + 4;
  if (!view_.RowLabels.empty()) {
    size_t longest = 6;
    // The size counts bytes, so a two-byte character takes two units. With unit 9 and CellSize 2,
    // a 10-byte label gives 13 * 9 + 2 + 7 = 126 pixels. The cap of 66 percent of the viewport
    // leaves room for data beside long labels.
    for (const std::string& label : view_.RowLabels) longest = std::max(longest, label.size() + 3);
    first = std::min(static_cast<int>(unit * longest) + v.MainWindow.CellSize + 7,
                     static_cast<int>(0.66 * grid_->viewport()->width()));
  }
  const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The other columns share what the first leaves, at least 64 pixels each. A viewport of 800,
  // first column 126, 5 columns and a scroll bar of 17 give 651 / 4 = 162. A single column is
  // handled apart, as it would divide by zero.
  const int other = columns > 1
                        ? std::max(64, (grid_->viewport()->width() - first - columns - scroll - 1) /
                                           (columns - 1))
                        : 64;
  // One pass over the sections: a width set column by column makes the
  // header place every section again each time.
  QHeaderView* header = grid_->horizontalHeader();
  // This resizes the existing sections too, so the first and last columns must get their own
  // widths after it.
  header->setDefaultSectionSize(other);
  grid_->setColumnWidth(0, first);
  grid_->verticalHeader()->setDefaultSectionSize(2 * unit + 2);
  FitLastColumn();
}

// Gives the last column the width the others leave. With a viewport of 800 and 612 used by four
// columns, it gets 800 - 612 - 5 - 3 = 180. When the columns overflow and less than 64 would
// remain, its width stays and the grid scrolls.
void CsvViewDialog::FitLastColumn() {
  const int columns = model_->columnCount({});
  if (columns < 2) return;
  const int used = grid_->horizontalHeader()->length() - grid_->columnWidth(columns - 1);
  const int rest = grid_->viewport()->width() - used - columns - 3;
  if (used + grid_->columnWidth(columns - 1) <= grid_->viewport()->width() || rest >= 64) {
    grid_->setColumnWidth(columns - 1, std::max(rest, 64));
  }
}

// Only the last column follows a resize; the others keep their widths until the next ApplyLayout.
void CsvViewDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitLastColumn();
}

void CsvViewDialog::ShowSource(int view) { ShowDataDump(view_.DumpText(view), view_.DumpTitle()); }

void CsvViewDialog::EditSource() {
  // A copy is edited, so cancelling leaves the source lines untouched.
  std::string text = view_.Text();
  if (!EditTextModal(&text)) return;
  view_.SetText(text);
  RebuildRows();
}

// Asks before replacing existing lines. Cancelling the file choice or the editor, or a failed file
// load, returns before `view_` changes, so the old data stays.
void CsvViewDialog::Load(int tag) {
  if (!view_.SourceLines.empty() &&
      Vlm().messenger().Ask(SJ(u8"現在のデータがクリアされますが、よろしいですか？"),
                            Buttons::kYesNo) != Answer::kYes) {
    return;
  }
  if (tag == 1) {
    std::vector<std::string> lines;
    PasteClipboardLines(lines, true, true);
    view_.SourceLines = std::move(lines);
  } else if (tag == 2) {
    const std::string file =
        SelectFileEx(SJ(u8"CSV形式ファイルの選択"), Vlm().TextOutDir,
                     SJ(u8"CSV形式ファイル(*.CSV)|*.CSV|全てのファイル(*.*)|*.*"), false);
    if (file.empty() || !LoadFile(file)) return;
  } else {
    std::string text;
    if (!EditTextModal(&text)) return;
    view_.SetText(text);
  }
  RebuildRows();
  ApplyLayout();
}

// Only replaces the text; the callers rebuild and lay out after a true result. On failure the old
// text stays.
bool CsvViewDialog::LoadFile(const std::string& fileName) {
  std::string text;
  if (!LoadTextFile(fileName, &text)) {
    Vlm().messenger().Show(SJ(u8"指定されたファイルがありません.\r\n\r\n") + fileName,
                           MessageKind::kError);
    return false;
  }
  view_.SetText(text);
  return true;
}

void CsvViewDialog::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CsvViewDialog::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Only the first dropped item counts, and anything but a local file is ignored.
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  if (LoadFile(PathToSjis(std::filesystem::path(urls.front().toLocalFile().toStdString())))) {
    RebuildRows();
    ApplyLayout();
  }
}

// exec shows the dialog, whose show event builds the grid from the lines moved in here. The
// settings are stored when the dialog goes out of scope.
void ShowCsvViewer(std::vector<std::string> rowLabels, std::vector<std::string> sourceLines,
                   QWidget* parent) {
  CsvViewDialog dialog(parent);
  dialog.view().RowLabels = std::move(rowLabels);
  dialog.view().SourceLines = std::move(sourceLines);
  dialog.exec();
}

}  // namespace zelq
