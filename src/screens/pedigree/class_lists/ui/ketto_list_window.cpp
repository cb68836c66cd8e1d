/*
 * Puts a window around one KettoList: age range, filters, tabs, grid and menus. Controls write
 * their choice into the list, which reads, filters or sorts its rows; the window then resets the
 * grid model and lays the grid out again. The busy flags keep other actions and cell painting away
 * from rows that are being read. The registered openers create a window for a list kind and call
 * ShowClassList, which does the first read. View switches are copied at the start and stored back
 * when the window is destroyed.
 */
#include "screens/pedigree/class_lists/ui/ketto_list_window.h"

#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/command_registry.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "app/ui/help_key.h"
#include "foundation/blank_text.h"
#include "foundation/input_dialogs.h"
#include "foundation/refresh_codes.h"
#include "foundation/run_texts.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/class_lists/ketto_list_settings.h"
#include "screens/pedigree/class_lists/ui/ketto_list_silks_panel.h"
#include "screens/pedigree/class_lists/ui/ketto_list_window_panel.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

constexpr int kKettoListImage = 3;

QString KettoListQ(const std::string& sjis) { return ToQString(sjis); }

TfmKetto* NewKettoWindow(int kind, const OpenContext& ctx) {
  auto* w = NewChildScreen<TfmKetto>(ctx, kind);
  w->ShowWindow();
  return w;
}

}  // namespace

// ---- the grid ----

void KettoListDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  // While a read is running the rows are changing, so no cell may be asked for its content.
  if (cells_.busy) return;
  const KettoListCell cell =
      index.isValid() ? cells_.CellOf(index.row(), index.column()) : KettoListCell{};
  const QRect r = option.rect;
  p->save();
  p->fillRect(r, ToQColor(cell.background));
  // Keeps long text and the silks inside the cell, as neither is cut to its width.
  p->setClipRect(r);
  QFont font = option.font;
  if (cell.nameFont) font.setFamily(MapFont(SJ(u8"MS UI Gothic"), font.pointSize()).family());
  p->setFont(font);
  // A cell with a line at its left moves its text one pixel to the right to clear it.
  const int shift = cell.leftLine ? 1 : 0;
  if (cell.leftLine) {
    p->setPen(Qt::black);
    p->drawLine(r.topLeft(), r.bottomLeft());
  }
  QRect textRect = r.adjusted(2 + shift, 2, 0, 0);
  // The silks take the start of the cell, and the text begins where the drawing function says.
  if (cell.silksOwner > 0) textRect.setLeft(DrawCellSilks(p, r, cell.silksOwner, cell.background));
  const QString text = KettoListQ(cell.text);
  p->setPen(ToQColor(cell.color));
  p->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  if (!cell.suffix.empty()) {
    // The suffix has its own colour, so it is drawn separately, right after the measured width of
    // the text.
    const int after = QFontMetrics(font).horizontalAdvance(text);
    p->setPen(ToQColor(cell.suffixColor));
    p->drawText(textRect.adjusted(after, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                KettoListQ(cell.suffix));
  }
  if (lineCursor && index.row() == currentRow) {
    p->setPen(Qt::black);
    p->drawLine(r.bottomLeft(), r.bottomRight());
  }
  p->setClipping(false);
  if ((option.state & QStyle::State_HasFocus) != 0) DrawCursorFrame(p, r);
  p->restore();
}

// ---- the window ----

TfmKetto::TfmKetto(int kind, QWidget* parent) : ScreenWindow("fmKetto", parent) {
  setWindowTitle(Q(u8"種牡馬検索"));
  setAttribute(Qt::WA_DeleteOnClose);
  // A font set in pixels reports -1 as its point size; 9 is used then. The value stays fixed as
  // the base for the large view, so repeated scaling does not add up.
  basePointSize_ = font().pointSizeF() > 0 ? font().pointSizeF() : 9;
  TVLM& v = Vlm();
  list_.ListKind = kind;
  list_.CurrentYear = v.CurYear;
  // The window works on its own copy of the switches. Of several open windows, the one destroyed
  // last decides what is kept.
  flags_ = KtowbrSettings().WindowFlag.text();

  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  top->setMenuBar(new QMenuBar(body));

  auto* bar = new QWidget(body);
  bar->setObjectName("plAge");
  auto* row = new FlowLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  const auto spin = [bar](const char* name) {
    auto* s = new QSpinBox(bar);
    s->setObjectName(name);
    s->setRange(2, 99);
    return s;
  };
  ageLow_ = spin("seAgeLow");
  lowLabel_ = NamedLabel(bar, "lbAgeLow");
  ageHigh_ = spin("seAgeHigh");
  highLabel_ = NamedLabel(bar, "lbAgeHigh");
  QToolButton* single = NamedToolButton(bar, "spbSingle", u8"単一");
  QToolButton* all = NamedToolButton(bar, "spbAll", u8"全");
  QToolButton* pick = NamedToolButton(bar, "spbSelectAge", u8"参照");
  QToolButton* read = NamedToolButton(bar, "spbReadData", u8"追加読込");
  status_ = new QComboBox(bar);
  status_->setObjectName("cbxGeneki");
  // The position in this box is passed on as the status group, so the order must follow the group
  // constants.
  for (const char8_t* t : {u8"現役馬+抹消馬", u8"中央現役馬のみ", u8"中央抹消馬のみ",
                           u8"在厩馬のみ", u8"不在厩馬のみ"}) {
    status_->addItem(Q(t));
  }
  ages_ = NamedToolButton(bar, "spbAge", u8"年齢");
  years_ = NamedToolButton(bar, "spbBirthYear", u8"生年");
  for (QToolButton* b : {ages_, years_}) b->setCheckable(true);
  ages_->setChecked(true);
  count_ = NamedLabel(bar, "lbDataCount");
  QToolButton* exit = NamedToolButton(bar, "spbExit", u8"閉じる");
  for (QWidget* w :
       std::initializer_list<QWidget*>{ageLow_, lowLabel_, ageHigh_, highLabel_, single, all, pick,
                                       read, status_, ages_, years_, count_, exit}) {
    row->addWidget(w);
  }
  top->addWidget(bar);
  gentei_ = new QWidget(body);
  gentei_->setObjectName("plGentei");
  auto* filters = new FlowLayout(gentei_);
  filters->setContentsMargins(0, 0, 0, 0);
  typeLabel_ = NamedLabel(gentei_, "lbCheckType");
  types_ = new QComboBox(gentei_);
  types_->setObjectName("cbxCkGentei");
  genteiText_ = NamedLabel(gentei_, "sttGentei");
  genteiText_->setMinimumWidth(120);
  genteiText_->setFrameShape(QFrame::Panel);
  genteiText_->setFrameShadow(QFrame::Sunken);
  QToolButton* input = NamedToolButton(gentei_, "spbGentei", u8"入力");
  filters->addWidget(typeLabel_);
  filters->addWidget(types_);
  filters->addWidget(genteiText_);
  filters->addWidget(input);
  const char8_t* modeCaptions[] = {u8"無し", u8"先頭", u8"含む"};
  for (int m = 0; m < 3; ++m) {
    modes_[static_cast<size_t>(m)] = new QRadioButton(Q(modeCaptions[m]), gentei_);
    modes_[static_cast<size_t>(m)]->setObjectName(QStringLiteral("rgGentei%1").arg(m));
    filters->addWidget(modes_[static_cast<size_t>(m)]);
  }
  modes_[0]->setChecked(true);
  gentei_->hide();
  top->addWidget(gentei_);
  // The entry's position is handed over; SetTypeFilter turns it into a type.
  connect(types_, &QComboBox::currentIndexChanged, this, [this](int i) { SetTypeFilter(i); });
  connect(input, &QToolButton::clicked, this, [this] {
    bool ok = false;
    const QString text =
        QInputDialog::getText(this, Q(u8"検索文字入力"), Q(u8"検索する文字を入力して下さい"),
                              QLineEdit::Normal, KettoListQ(list_.NameFilter), &ok);
    // Cancelling keeps the old filter, while confirming an empty text clears it.
    if (ok) SetNameFilter(std::string(TrimBlanks(FromQString(text))), list_.NameFilterMode);
  });
  for (int m = 0; m < 3; ++m) {
    connect(modes_[static_cast<size_t>(m)], &QRadioButton::toggled, this, [this, m](bool on) {
      // A change of mode fires twice, once for the button going off and once for the one going on;
      // the second alone counts.
      if (on) SetNameFilter(list_.NameFilter, m);
    });
  }
  message_ = NamedLabel(body, "lbMes");
  message_->setWordWrap(true);
  top->addWidget(message_);

  tabs_ = new QTabBar(body);
  tabs_->setObjectName("tcKetto");
  for (int t = 0; t < kKettoListTabs; ++t) {
    if (!KettoListHasTab(kind, t)) continue;
    // Not all kinds have all tabs, so a position in the bar may differ from the tab number. The
    // number is stored as the tab's data and read back from there.
    tabs_->setTabData(tabs_->addTab(KettoListQ(KettoListTabCaption(t))), t);
  }
  tabs_->hide();
  top->addWidget(tabs_);
  grid_ = new QTableView(body);
  grid_->setObjectName("dgKetto");
  model_ = new GridModel(cells_, this);
  delegate_ = new KettoListDelegate(cells_, grid_);
  grid_->setModel(model_);
  grid_->setItemDelegate(delegate_);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->horizontalHeader()->setSectionsClickable(true);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FrameCursorCell(grid_);
  frozen_ = new FrozenColumns(grid_);
  auto* data = new QHBoxLayout;
  data->addWidget(grid_, 1);
  horses_ = new KettoHorsePanel(body);
  data->addWidget(horses_);
  top->addLayout(data, 1);
  setWidget(body);
  // Needs the body to be set already, since BuildMenus finds the menu bar through widget().
  BuildMenus();

  // Stored ages are limited to the range of the boxes. The label update is not connected yet,
  // hence the direct call below.
  ageLow_->setValue(std::clamp(v.SearchAgeMin, 2, 99));
  ageHigh_->setValue(std::clamp(v.SearchAgeMax, 2, 99));
  UpdateAgeLabels();
  connect(ageLow_, &QSpinBox::valueChanged, this, [this] { UpdateAgeLabels(); });
  connect(ageHigh_, &QSpinBox::valueChanged, this, [this] { UpdateAgeLabels(); });
  connect(single, &QToolButton::clicked, this, [this] { ageHigh_->setValue(ageLow_->value()); });
  connect(all, &QToolButton::clicked, this, [this] { SetAgeRange(2, 99); });
  connect(pick, &QToolButton::clicked, this, [this] {
    int low = ageLow_->value(), high = ageHigh_->value();
    if (SelectSearchAge(low, high)) SetAgeRange(low, high);
  });
  connect(read, &QToolButton::clicked, this, [this] { spbReadDataClick(); });
  connect(exit, &QToolButton::clicked, this, [this] { close(); });
  connect(status_, &QComboBox::currentIndexChanged, this, [this](int g) { SetStatusGroup(g); });
  connect(ages_, &QToolButton::clicked, this, [this] {
    // The click has already toggled the button, so it is checked again; together the two buttons
    // act as a pair with one always on. Just the header is repainted, as the choice changes
    // captions and not counts.
    ages_->setChecked(true);
    years_->setChecked(false);
    cells_.view.birthYears = false;
    grid_->horizontalHeader()->viewport()->update();
  });
  connect(years_, &QToolButton::clicked, this, [this] {
    years_->setChecked(true);
    ages_->setChecked(false);
    cells_.view.birthYears = true;
    grid_->horizontalHeader()->viewport()->update();
  });
  connect(tabs_, &QTabBar::currentChanged, this,
          [this](int i) { SelectTab(tabs_->tabData(i).toInt()); });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    // Class items stay in key order, so a click on their header does nothing.
    if (list_.ListKind != kListClassItems) SortRows(column);
  });
  // Must come after setModel, which gives the view a new selection model. The underline spans the
  // whole row, so the viewport is repainted when the current cell moves.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& now) {
            delegate_->currentRow = now.row();
            if (delegate_->lineCursor) grid_->viewport()->update();
          });

  if (!isMaximized()) {
    resize(std::max(v.ClientWidthLimit(), 400), std::max(v.ClientHeightLimit(), 300));
    move(ChildLeftDefault(), ChildTopDefault());
  }
  RegisterFunctionKeys();
  InstallCommandInput();
  LayoutGrid();
  // From here on the window gets refresh messages; the destructor takes it off the list again.
  v.receivers().Add(this);
}

TfmKetto::~TfmKetto() {
  // Removed first, so no refresh can reach a window that is being destroyed.
  Vlm().receivers().Remove(this);
  KtowbrSettings().WindowFlag.text() = flags_;
}

// Positions count from 1. With "110000", 2 is on and 3 is off; a position beyond the text reads as
// off instead of failing.
bool TfmKetto::flag(int pos) const {
  return pos >= 1 && pos <= static_cast<int>(flags_.size()) && flags_[pos - 1] == '1';
}

void TfmKetto::SetFlag(int pos, bool on) {
  if (pos < 1) return;
  // A shorter stored text is filled up with "0", so the switches in between stay off.
  if (static_cast<int>(flags_.size()) < pos) flags_.resize(pos, '0');
  flags_[pos - 1] = on ? '1' : '0';
  switch (pos) {
    // This switch changes which rows are displayed, so the list is rebuilt. The others affect the
    // look alone, and LayoutGrid reads them again.
    case ktowbr_flag::kZeroData:
      list_.DispZeroData = on;
      list_.BuildDisplayList();
      ShowRows();
      break;
    case ktowbr_flag::kRowNumbers:
    case ktowbr_flag::kFixedName:
    case ktowbr_flag::kLarge:
      LayoutGrid();
      break;
    default:
      LayoutGrid();
      break;
  }
}

void TfmKetto::BuildMenus() {
  auto* bar = static_cast<QMenuBar*>(widget()->layout()->menuBar());
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  AddNamedItem(file, "mmReadData", Q(u8"データ読込み(&R)\tF10"), [this] { spbReadDataClick(); });
  BuildSilksAndOutputs(file);
  AddNamedItem(file, "mmChangeAge", Q(u8"検索対象範囲の変更(&G)\tF2"), [this] {
    int low = ageLow_->value(), high = ageHigh_->value();
    if (SelectSearchAge(low, high)) SetAgeRange(low, high);
  });
  file->addSeparator();
  AddNamedItem(file, "mmClearAll", Q(u8"全データのクリア(&D)"), [this] { ClearAllData(); });
  AddNamedItem(file, "mmDelMarked", Q(u8"マークしたデータを全て削除する"),
               [this] { DeleteMarkedRows(); });
  file->addSeparator();
  AddNamedItem(file, "mmClose", Q(u8"閉じる(&X)\tF12"), [this] { close(); });
  QMenu* view = bar->addMenu(Q(u8"この画面の設定(&C)"));
  static constexpr FlagOptionItem kItems[] = {
      {"mmUseStripe", u8"背景色をストライプ表示にする", ktowbr_flag::kStripes},
      {"mmDispZeroData", u8"総頭数0のデータも表示する", ktowbr_flag::kZeroData},
      {"mmDispNo", u8"「M」欄に行番号も表示する", ktowbr_flag::kRowNumbers},
      {"mmFixedName", u8"名前欄を固定する", ktowbr_flag::kFixedName},
      {"mmUseLineCursor", u8"カーソル行にアンダーラインを表示する", ktowbr_flag::kLineCursor},
      {"mmLarge", u8"この画面の表以外の文字等をを拡大する", ktowbr_flag::kLarge},
  };
  // The menu items get and set the switches through these two functions and hold no state of the
  // window themselves.
  AddFlagOptionItems(
      view, kItems, [this](int pos) { return flag(pos); },
      [this](int pos, bool on) { SetFlag(pos, on); });
  BuildCommandMenus(bar);
}

// With CurrentYear 2024 an age of 3 shows 2021. The labels follow the boxes, not the range last
// read.
void TfmKetto::UpdateAgeLabels() {
  const int year = list_.CurrentYear;
  lowLabel_->setText(KettoListQ(StrFormat("(%4.4d", year - ageLow_->value()) + SJ(u8"年産)～")));
  highLabel_->setText(KettoListQ(StrFormat("(%4.4d", year - ageHigh_->value()) + SJ(u8"年産)")));
}

void TfmKetto::SetAgeRange(int low, int high) {
  ageHigh_->setValue(high);
  ageLow_->setValue(low);
}

// Finishes the window for its kind, then reads the data. The order matters: the history entry must
// exist before it is renamed, and the status group is chosen before the read so that the first
// rows already follow it.
void TfmKetto::ShowClassList(WindowHistory::NodeId parent) {
  const int kind = list_.ListKind;
  Register(parent != 0 ? parent : Vlm().GeneralRoot, kKettoListImage,
           ListNoun(kind, 0) + SJ(u8"一覧"));
  ApplyKindCaptions();
  if (kind == kListSires || kind == kListOwners || kind == kListBreeders) {
    // Indexed by the list kind, so the three captions must keep the order sires, owners, breeders.
    static constexpr const char8_t* kLabels[] = {u8"◆チェック種牡馬", u8"◆チェック馬主",
                                                 u8"◆チェック生産者"};
    FillTypeFilter();
    typeLabel_->setText(Q(kLabels[kind]));
    gentei_->show();
  }
  if (kind == kListTrainers) {
    Rename(SJ(u8"調教師・管理馬頭数一覧"));
    // Changing the box runs SetStatusGroup through its signal, so the list gets the group too.
    status_->setCurrentIndex(kGroupActive);
  } else if (kind == kListClassItems) {
    Rename(SJ(u8"平地クラス等別等・世代別頭数一覧"));
    status_->setCurrentIndex(kGroupActive);
  }
  std::string text =
      SJ(u8"　この画面は、指定した年齢範囲の中央競馬の馬名登録済みの馬データから、各") +
      ListNoun(kind, 0) + SJ(u8"の") + ListNoun(kind, 1) +
      SJ(u8"数を世代別・クラス別等で集計して表示したものです.");
  if (kind == kListSires) {
    text += "\r\n" + SJ(u8"　これら以外にも、該当する登録産駒のいない種牡馬もいますので、他の種牡馬"
                        u8"を検索する場合は、血統検索を使用して下さい.");
  }
  // One entry per list kind, in the order of the kind numbers.
  static constexpr int kHelpContexts[] = {25301, 25401, 25501, 23031, 0, 22302};
  if (kind >= 0 && kind <= kListClassItems) SetHelpContext(this, kHelpContexts[kind]);
  message_->setText(KettoListQ(text));
  message_->setToolTip(KettoListQ(text));
  LayoutGrid();
  spbReadDataClick();
  // The tabs are visible when rows were found. The cursor then starts in the first row, on the
  // name column.
  if (!tabs_->isHidden() && list_.DisplayCount() > 0) {
    grid_->setCurrentIndex(model_->index(0, 1));
    grid_->setFocus();
  }
}

// Takes the ages from the boxes at this moment; changing them has no effect on the rows until this
// runs. A call during a running read returns at once.
void TfmKetto::spbReadDataClick() {
  if (busy_) return;
  busy_ = true;
  cells_.busy = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list_.AgeLow = ageLow_->value();
  list_.AgeHigh = ageHigh_->value();
  list_.spbReadDataClick();
  QApplication::restoreOverrideCursor();
  // Must be cleared before ShowRows, or the repaint that follows would leave the cells empty.
  cells_.busy = false;
  busy_ = false;
  ShowRows();
}

// The common last step after the set of displayed rows changed: grid, count text and tabs are
// brought in line with the list. Without rows the tabs are hidden.
void TfmKetto::ShowRows() {
  model_->Reset();
  count_->setText(KettoListQ(list_.DataCountText()));
  tabs_->setVisible(list_.DisplayCount() > 0);
  LayoutGrid();
}

void TfmKetto::SelectTab(int tab) {
  if (tab == list_.CurrentTab || !KettoListHasTab(list_.ListKind, tab)) return;
  // Set before the tab bar is moved: setCurrentIndex calls this method again through its signal,
  // and the inner call then ends at the test above.
  list_.CurrentTab = tab;
  for (int i = 0; i < tabs_->count(); ++i) {
    if (tabs_->tabData(i).toInt() == tab && tabs_->currentIndex() != i) tabs_->setCurrentIndex(i);
  }
  // The choice between age and birth year concerns the captions of the ages tab, so the buttons
  // are hidden on the others.
  ages_->setVisible(tab == kKettoTabAges);
  years_->setVisible(tab == kKettoTabAges);
  // Each tab has its own columns, so the model is reset before the widths are set.
  model_->Reset();
  LayoutGrid();
}

// A change of order does not alter the row count, so the model and the layout are renewed without
// the count text.
void TfmKetto::SortRows(int column) {
  if (busy_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list_.SortRows(column);
  QApplication::restoreOverrideCursor();
  model_->Reset();
  LayoutGrid();
}

void TfmKetto::SetStatusGroup(int group) {
  if (busy_) return;
  list_.SetStatusGroup(group);
  ShowRows();
}

void TfmKetto::SetTypeFilter(int item) {
  if (busy_) return;
  // The first entry gives -1, and from the second on the types count from 0: entry 3 becomes type
  // 2.
  list_.TypeFilter = item - 1;
  list_.BuildDisplayList();
  ShowRows();
}

void TfmKetto::SetNameFilter(const std::string& text, int mode) {
  if (busy_) return;
  // The rows change when the text differs while a mode is on, or when the mode differs while there
  // is a text. A text typed with the mode off is just kept; choosing a mode later then applies it.
  const bool rebuild = (text != list_.NameFilter && mode != kGenteiNone) ||
                       (mode != list_.NameFilterMode && !text.empty());
  // Both values are stored before the rebuild, which reads them from the list.
  list_.NameFilter = text;
  list_.NameFilterMode = mode;
  genteiText_->setText(KettoListQ(text));
  if (rebuild) {
    list_.BuildDisplayList();
    ShowRows();
  }
}

void TfmKetto::ClearAllData() {
  if (busy_ || list_.RowCount() == 0) return;
  // Asked after the test for rows, so an empty list brings up no question.
  if (Vlm().messenger().Ask(SJ(u8"全データをクリアしますか？ "), Buttons::kYesNo) != Answer::kYes) {
    return;
  }
  list_.ClearAllData();
  ShowRows();
}

void TfmKetto::DeleteMarkedRows() {
  if (busy_ || list_.RowCount() == 0) return;
  if (Vlm().messenger().Ask(SJ(u8"マークしたデータを全て削除しますか？ "), Buttons::kYesNo) !=
      Answer::kYes) {
    return;
  }
  // Other actions of the window return at once while rows are being deleted.
  busy_ = true;
  list_.DeleteMarkedRows();
  busy_ = false;
  ShowRows();
}

// Derives the whole look from the switches and shared settings, so it can be called after a change
// of any of them. The constructor's call also hands the zero-row switch to the list before the
// first read.
void TfmKetto::LayoutGrid() {
  TVLM& v = Vlm();
  const QSize size = this->size();
  const int wanted = flag(ktowbr_flag::kLarge) ? GetLargeScalePercent() : 100;
  // Fonts are touched only when the scale changes. The size is always taken from the base: 9
  // points at 120 percent give 10.8, however often the view was switched.
  if (wanted != percent_) {
    percent_ = wanted;
    QFont controls = font();
    controls.setPointSizeF(basePointSize_ * percent_ / 100.0);
    for (QWidget* w : widget()->findChildren<QWidget*>()) {
      // The grid and its children are left out, as they get their own font below.
      if (w != grid_ && !grid_->isAncestorOf(w)) w->setFont(controls);
    }
    // New fonts can change the size the layout asks for, so the former window size is set again.
    resize(size);
  }
  const QFont gridFont = MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1)));
  grid_->setFont(gridFont);
  grid_->horizontalHeader()->setFont(gridFont);
  // The unit for widths and heights is at least the width of a digit, so numbers fit even when the
  // font is wider than its nominal size.
  const int unit =
      std::max(v.GridFontSize(0), QFontMetrics(gridFont).horizontalAdvance(QLatin1Char('0')));
  cells_.view.stripe = flag(ktowbr_flag::kStripes);
  if (cells_.view.developer != v.DeveloperMode) {
    // The kana column of "他データ" comes and goes with the developer mode.
    cells_.view.developer = v.DeveloperMode;
    // The reset comes before columnCount() is read, since the number of columns depends on this
    // mode.
    model_->Reset();
  }
  cells_.view.rowNumbers = flag(ktowbr_flag::kRowNumbers);
  list_.DispZeroData = flag(ktowbr_flag::kZeroData);
  delegate_->lineCursor = flag(ktowbr_flag::kLineCursor);
  const int columns = model_->columnCount();
  for (int c = 0; c < columns; ++c) {
    grid_->setColumnWidth(c, KettoListColumnWidth(list_.ListKind, list_.CurrentTab, c, unit,
                                                  v.MainWindow.CellSize, cells_.view.rowNumbers));
  }
  // Lowers the style's own minimum, which could otherwise keep the rows higher than asked for.
  grid_->verticalHeader()->setMinimumSectionSize(1);
  // With a unit of 9 and a font height of 17 this is max(20, 19) = 20.
  grid_->verticalHeader()->setDefaultSectionSize(
      std::max(2 * unit + 2, QFontMetrics(gridFont).height() + 2));
  QPalette palette = grid_->palette();
  palette.setColor(QPalette::Base, ToQColor(GridBgColor(false)));
  grid_->setPalette(palette);
  // Two columns are fixed, the mark and the name, because the name is column 1.
  frozen_->SetCount(flag(ktowbr_flag::kFixedName) ? 2 : 0);
  frozen_->Place();
  grid_->horizontalHeader()->viewport()->update();
  grid_->viewport()->update();
}

void TfmKetto::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) LayoutGrid();
  // A change in the check lists leaves rows and widths alone; repainting is enough, since cells
  // are asked for their content anew.
  if (code == kRefreshLayout || code == kRefreshCheckSire || code == kRefreshCheckOwnerBreeder) {
    grid_->viewport()->update();
  }
}

// ---- the openers ----

void RegisterKettoListScreens(ScreenRegistry&) {
  // Returns the function a menu command runs: it hides the menu panel, creates the window for the
  // kind and reads its data. The general root is used as parent in both places, whatever node the
  // caller was on.
  const auto open = [](int kind) {
    return [kind](const OpenContext& ctx) {
      TVLM& v = Vlm();
      v.ShowMenuPanel(false);
      NewKettoWindow(kind, OpenContext{v.GeneralRoot, ctx.owner})->ShowClassList(v.GeneralRoot);
    };
  };
  const std::string& menu = SJ(u8"ファイル(&F)");
  const std::string& lists = SJ(u8"種牡馬/馬主/生産者一覧等");
  MenuCommand sires{"mmKettoClick", 0, menu, SJ(u8"種牡馬一覧(&K)"), false, true, open(0), lists};
  sires.toolButton = SJ(u8"種牡馬");
  Commands().Add(std::move(sires));
  // Shares its name with the sire list command and differs by tag 10; it opens the same kind, 0.
  Commands().Add({"mmKettoClick", 10, menu,
                  SJ(u8"種牡馬別産駒数一覧(近年に産駒のいた種牡馬の一覧)"), false, false, open(0),
                  lists});
  MenuCommand owners{"mmKettoClick", 1, menu, SJ(u8"馬主一覧"), false, false, open(1), lists};
  owners.toolButton = SJ(u8"馬  主");
  Commands().Add(std::move(owners));
  MenuCommand breeders{"mmKettoClick", 2, menu, SJ(u8"生産者一覧"), false, false, open(2), lists};
  breeders.toolButton = SJ(u8"生 産 者");
  Commands().Add(std::move(breeders));
  // The kinds here are the plain numbers of the list kinds, 3 for trainers and 5 for class items.
  Commands().Add({"spbChokUmaClick", 0, menu, SJ(u8"管理馬"), false, false, open(3), lists});
  Commands().Add({"mmDispClassTousuClick", 0, menu, SJ(u8"クラス別等所属頭数一覧"), false, false,
                  open(5), lists});
  RegisterKettoSearchCommands();
}

}  // namespace zelq
