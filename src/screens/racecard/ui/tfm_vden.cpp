/*
 * Runs the window in which a race card is made up by hand: race details in the input fields,
 * horses in a table, and a panel that adds or edits one horse. The data lives in maker_ and the
 * widgets are a view of it. ReadInputs copies the fields into maker_.inputs before an action that
 * uses them, ShowInputs copies them back after a load, and RefreshList redraws the table after the
 * entries change. Menus, buttons and function keys lead to the same methods. Open or OpenWithList
 * must follow construction, since they make the history node and install the function keys.
 */
#include "screens/racecard/ui/tfm_vden.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>

#include "app/command_registry.h"
#include "app/jockey_trainer_choosers.h"
#include "app/open_screens.h"
#include "app/shell_geometry.h"
#include "app/shell_lookups.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/number_parse.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/vden_file.h"
#include "screens/racecard/vden_grid.h"

namespace zelq {
namespace {

constexpr int kVdenLargeFlag = 33;  // MAIN_WINDOW WindowFlag2: the maker enlarged

QComboBox* VdenCombo(const std::vector<std::string>& items, int current) {
  auto* c = new QComboBox;
  for (const std::string& s : items) c->addItem(ToQString(s));
  c->setCurrentIndex(current);
  return c;
}

// Full-width labels for 1 to n; an item's combo index is its number less one. 12 becomes "１" from
// 12 / 10 followed by "２" from 12 % 10, and 7 gets no leading digit. The single leading digit
// limits n to 99.
std::vector<std::string> VdenNumbers(int n) {
  std::vector<std::string> out;
  static const char8_t* const kDigits[] = {u8"０", u8"１", u8"２", u8"３", u8"４",
                                           u8"５", u8"６", u8"７", u8"８", u8"９"};
  for (int i = 1; i <= n; ++i) {
    std::string s = i >= 10 ? detail::SjisFromU8(kDigits[i / 10]) : std::string();
    out.push_back(s + detail::SjisFromU8(kDigits[i % 10]));
  }
  return out;
}

// With this shortcut context the keys work while the focus is in a widget that holds the action,
// or in a child of it. BuildMenus therefore adds the keyed actions to the window as well as to
// their menu. `ctx` ends the connection: once it is gone, `run` is no longer called.
QAction* VdenAction(QMenu* menu, const char8_t* caption, const char* name, QObject* ctx,
                    std::function<void()> run, const QKeySequence& keys = {}) {
  QAction* a = menu->addAction(Q(caption));
  a->setObjectName(QString::fromLatin1(name));
  if (!keys.isEmpty()) {
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  }
  QObject::connect(a, &QAction::triggered, ctx, std::move(run));
  return a;
}

}  // namespace

TfmVden::TfmVden(QWidget* parent) : QWidget(parent) {
  // An accepted close deletes the object, so the final clean-up sits in the destructor.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(u8"仮想出馬表作成"));
  setAcceptDrops(true);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);
  auto* bar = new QMenuBar(this);
  root->setMenuBar(bar);

  inputs_ = new QWidget(this);
  BuildInputs(inputs_);
  root->addWidget(inputs_);
  lbFileName_ = new QLabel(this);
  root->addWidget(lbFileName_);

  listArea_ = new QStackedWidget(this);
  auto* empty = new QLabel(Q(u8"出走馬未登録"), listArea_);
  empty->setAlignment(Qt::AlignCenter);
  dgVden_ = new QTableWidget(0, kVdenColumns, listArea_);
  dgVden_->setObjectName(QStringLiteral("dgVden"));
  dgVden_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgVden_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgVden_->verticalHeader()->hide();
  dgVden_->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background-color: blue; color: white; }"));
  dgVden_->horizontalHeader()->setSectionsClickable(true);
  dgVden_->setStyleSheet(QStringLiteral(
      "QTableWidget::item:focus { background-color: rgb(255,255,128); border: 1px solid maroon; }"));
  QStringList titles;
  for (int c = 0; c < kVdenColumns; ++c) titles << ToQString(VdenColumnTitle(c));
  dgVden_->setHorizontalHeaderLabels(titles);
  dgVden_->installEventFilter(this);
  dgVden_->setContextMenuPolicy(Qt::CustomContextMenu);
  // RefreshList picks the page by number, so the order matters: 0 is the note for an empty list, 1
  // the table.
  listArea_->addWidget(empty);
  listArea_->addWidget(dgVden_);
  root->addWidget(listArea_, 1);

  BuildEntryPanel();
  root->addWidget(plUmaEdit_);

  auto* status = new QStatusBar(this);
  lbCount_ = new QLabel(status);
  lbSort_ = new QLabel(status);
  status->addWidget(lbCount_);
  status->addWidget(lbSort_, 1);
  root->addWidget(status);

  BuildMenus();
  connect(dgVden_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (!(QApplication::mouseButtons() & Qt::RightButton)) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      maker_.SortByColumn(column);
      QApplication::restoreOverrideCursor();
      RefreshList();
    }
  });
  // A left press in the first column toggles the horse's mark. The table counts rows from 0 and
  // maker_ from 1, hence row + 1, and EntryOfRow turns the displayed row into an index into the
  // entries.
  connect(dgVden_, &QTableWidget::cellPressed, this, [this](int row, int column) {
    if (column == 0 && (QApplication::mouseButtons() & Qt::LeftButton)) {
      maker_.ToggleMark(maker_.EntryOfRow(row + 1));
      RefreshList();
    }
  });
  connect(dgVden_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int column) { GridDoubleClicked(row, column); });
  connect(dgVden_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { pmVden_->popup(dgVden_->viewport()->mapToGlobal(at)); });

  // With the filter on the children, eventFilter sees their keys before they do. This has to come
  // after the fields, table, panel and menus are built, as a widget created later would not be
  // covered.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  // If the stored flag is on, this fires toggled and so ArrangeWindow, which uses the table, the
  // entry panel and the labels; those must exist by now. If it is off nothing fires, and Open does
  // the arranging.
  ckbLarge_->setChecked(Vlm().MainWindow.WindowFlag2.IsOn(kVdenLargeFlag));
  Vlm().receivers().Add(this);
  ShowInputs();
  RefreshList();
}

// The child widgets are still alive in this body, so the check box can be read. The receiver list
// and the function keys refer to this window and must let go of it before it disappears. The
// history node may be gone already, hence the test; its children are closed before it is removed.
TfmVden::~TfmVden() {
  TVLM& v = Vlm();
  v.receivers().Remove(this);
  v.MainWindow.WindowFlag2.SetOn(kVdenLargeFlag, ckbLarge_->isChecked());
  if (node_ != 0 && v.IsHistoryNode(node_)) {
    v.History.CloseHistoryChildren(node_);
    v.RemoveHistoryNode(node_);
  }
  if (v.FunctionKeys.window() == static_cast<HistoryWindow*>(this)) v.ResetFunctionKeys();
}

void TfmVden::BuildInputs(QWidget* box) {
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  meDate_ = new QLineEdit;
  meDate_->setInputMask(QStringLiteral("999999"));
  meDate_->setMinimumWidth(70);
  meNKai_ = new QLineEdit;
  meNKai_->setValidator(new QIntValidator(0, 999, meNKai_));
  meNKai_->setMaximumWidth(40);
  edRaceName_ = new QLineEdit;
  edRaceName_->setMinimumWidth(240);
  cbxKai_ = VdenCombo(VdenNumbers(9), 4);
  cbxPlace_ = VdenCombo(VdenPlaceNames(), 5);
  cbxNichi_ = VdenCombo(VdenNumbers(12), 7);
  cbxRaceNo_ = VdenCombo(VdenNumbers(12), 8);
  cbxAgeGentei_ = VdenCombo(VdenAgeNames(), 2);
  cbxClass_ = VdenCombo(VdenClassNames(), 11);
  cbxGentei_ = VdenCombo(VdenRestrictionNames(), 1);
  cbxJuryo_ = VdenCombo(VdenWeightTypeNames(), 1);
  cbxTrack_ = VdenCombo(VdenTrackNames(), 0);
  udKyori_ = new QSpinBox;
  udKyori_->setRange(0, 5000);
  udKyori_->setSingleStep(100);
  udKyori_->setSpecialValueText(QStringLiteral(" "));
  ckbHinba_ = new QCheckBox(Q(u8"牝馬限定"));
  ckbLarge_ = new QCheckBox(Q(u8"拡大"));
  int col = 0;
  // Fills the next cells of a row; col goes back to 0 before a new row. A label stands in front of
  // its widget but can read as the suffix of the one before: cbxKai_ has no label, and the "回" put
  // with cbxPlace_ follows it on screen.
  auto put = [&](int row, const char8_t* label, QWidget* w) {
    if (label != nullptr) g->addWidget(new QLabel(Q(label)), row, col++);
    g->addWidget(w, row, col++);
  };
  put(0, u8"日付", meDate_);
  put(0, nullptr, cbxKai_);
  put(0, u8"回", cbxPlace_);
  put(0, nullptr, cbxNichi_);
  put(0, u8"日目", cbxRaceNo_);
  put(0, u8"R  第", meNKai_);
  put(0, u8"回", edRaceName_);
  col = 0;
  put(1, u8"年齢", cbxAgeGentei_);
  put(1, u8"クラス", cbxClass_);
  put(1, u8"限定", cbxGentei_);
  put(1, u8"重量", cbxJuryo_);
  put(1, nullptr, cbxTrack_);
  put(1, u8"距離", udKyori_);
  put(1, nullptr, ckbHinba_);
  col = 0;
  // Without focus of their own the buttons leave the cursor in the field being edited, so a click
  // doesn't set off the date field's editingFinished. SaveFile and OpenCard therefore call
  // ReadInputs themselves.
  auto button = [&](const char8_t* caption, const char* name, std::function<void()> run) {
    auto* b = new QPushButton(Q(caption));
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, std::move(run));
    g->addWidget(b, 2, col++);
  };
  button(u8"保存", "spbSave", [this] { SaveFile(); });
  button(u8"読込", "spbLoad", [this] { ReadFile(); });
  button(u8"馬追加", "spbAddUmaData", [this] { ShowEntryPanel(false); });
  button(u8"仮想出馬表", "spbVdenOpen", [this] { OpenCard(); });
  button(u8"重賞選択", "spbSelJusho", [this] { SelectGradedRace(); });
  g->addWidget(ckbLarge_, 2, col++);
  button(u8"閉じる", "spbClose", [this] { CloseWindow(); });
  connect(ckbLarge_, &QCheckBox::toggled, this, [this] { ArrangeWindow(); });
  // Leaving the date field repaints the ages.
  connect(meDate_, &QLineEdit::editingFinished, this, [this] {
    ReadInputs();
    RefreshList();
  });
}

void TfmVden::BuildMenus() {
  auto* bar = qobject_cast<QMenuBar*>(layout()->menuBar());
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  VdenAction(file, u8"仮想出馬表をファイルへ保存(&S)", "mmSaveFile", this, [this] { SaveFile(); });
  VdenAction(file, u8"仮想出馬表ファイルの読込み(&L)", "mmReadFile", this, [this] { ReadFile(); });
  // Ctrl+V works in the window; an edit box takes it for itself.
  addAction(VdenAction(file, u8"クリップボードから仮想出馬表の読み込み", "mmReadClipBoard", this,
                       [this] { ReadClipboard(); }, QKeySequence(Qt::CTRL | Qt::Key_V)));
  file->addSeparator();
  VdenAction(file, u8"馬名リストファイルの読込み", "mmReadBameiList", this, [this] { ReadNameListFile(); });
  VdenAction(file, u8"クリップボードから馬名リストの読込み", "mmReadBameiClip", this,
             [this] { ReadNameListClipboard(); });
  file->addSeparator();
  VdenAction(file, u8"仮想出馬表作成を閉じる(&X)", "Close1", this, [this] { CloseWindow(); });

  QMenu* card = bar->addMenu(Q(u8"出馬表(&D)"));
  VdenAction(card, u8"仮想出馬表を開く", "mmOpenDenma", this, [this] { OpenCard(); });
  VdenAction(card, u8"出馬表分析", "mmAden", this, [this] { OpenAnalysis(); });

  QMenu* horses = bar->addMenu(Q(u8"馬(&U)"));
  VdenAction(horses, u8"馬データの追加入力", "mmInputUma", this, [this] { ShowEntryPanel(false); });
  VdenAction(horses, u8"馬データの編集", "mmEditUma", this, [this] { ShowEntryPanel(true); });
  VdenAction(horses, u8"騎手空欄に前走の騎手を取り込む", "mmSetKisi", this, [this] { SetJockeys(); });
  QMenu* weights = horses->addMenu(Q(u8"斤量の一括設定"));
  VdenAction(weights, u8"指定した同一斤量", "mmSetAllKinryo", this, [this] { SetWeights(0); });
  VdenAction(weights, u8"指定した同一斤量(牝馬-2k)", "N2k1", this, [this] { SetWeights(1); });
  VdenAction(weights, u8"馬齢重量", "N11", this, [this] { SetWeights(2); });
  horses->addSeparator();
  VdenAction(horses, u8"全馬をリストから削除", "mmDelAll", this, [this] { DeleteAll(); });
  VdenAction(horses, u8"全マークのクリア", "mmClearAllMark", this, [this] { ClearMarks(); });
  VdenAction(horses, u8"マーク馬をリストから削除", "mmDelMarkUma", this, [this] { DeleteMarked(); });

  pmVden_ = new QMenu(this);
  VdenAction(pmVden_, u8"馬データの編集", "pmEditUma", this, [this] { ShowEntryPanel(true); });
  VdenAction(pmVden_, u8"馬データの表示", "pmDispUmaData", this, [this] { ShowHorseData(); });
  VdenAction(pmVden_, u8"前走の騎手を取り込む", "pmSetKisi", this, [this] { SetJockeyOfCursor(); });
  VdenAction(pmVden_, u8"マーク オン/オフ", "pmMark", this, [this] { ToggleMarkOfCursor(); },
             QKeySequence(Qt::CTRL | Qt::Key_M));
  VdenAction(pmVden_, u8"リストから削除", "pmDelUma", this, [this] { DeleteHorseOfCursor(); },
             QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  pmVden_->addSeparator();
  VdenAction(pmVden_, u8"閉じる", "Close2", this, [this] { CloseWindow(); });
  // The pop-up's keys work in the window without the pop-up open.
  addActions(pmVden_->actions());
}

void TfmVden::BuildEntryPanel() {
  plUmaEdit_ = new QWidget(this);
  plUmaEdit_->setObjectName(QStringLiteral("plUmaEdit"));
  auto* h = new QHBoxLayout(plUmaEdit_);
  h->setContentsMargins(0, 0, 0, 0);
  lbUmaNo_ = new QLabel(plUmaEdit_);
  cbUmaName_ = new QComboBox(plUmaEdit_);
  cbUmaName_->setEditable(true);
  cbUmaName_->setMinimumWidth(140);
  cbKisi_ = new QComboBox(plUmaEdit_);
  cbKisi_->setEditable(true);
  auto* pick = new QPushButton(Q(u8"参照"), plUmaEdit_);
  edKinryo_ = new QLineEdit(plUmaEdit_);
  edKinryo_->setMaximumWidth(50);
  udKinryo_ = new QSpinBox(plUmaEdit_);
  // The range binds the spin box alone. The weight that EnterHorse passes on is the text of
  // edKinryo_, which can hold other values, such as the "  0" of a new horse.
  udKinryo_->setRange(470, 995);
  udKinryo_->setSingleStep(5);
  btnOk_ = new QPushButton(QStringLiteral("OK"), plUmaEdit_);
  auto* cancel = new QPushButton(Q(u8"キャンセル"), plUmaEdit_);
  h->addWidget(lbUmaNo_);
  h->addWidget(new QLabel(Q(u8"馬名")));
  h->addWidget(cbUmaName_);
  h->addWidget(new QLabel(Q(u8"騎手")));
  h->addWidget(cbKisi_);
  h->addWidget(pick);
  h->addWidget(new QLabel(Q(u8"斤量")));
  h->addWidget(edKinryo_);
  h->addWidget(udKinryo_);
  h->addWidget(btnOk_);
  h->addWidget(cancel);
  h->addStretch(1);
  plUmaEdit_->hide();
  connect(udKinryo_, &QSpinBox::valueChanged, this,
          [this](int v) { edKinryo_->setText(ToQString(StrFormat("%3d", v))); });
  // A jockey typed by hand holds no code of a jockey picked before.
  connect(cbKisi_, &QComboBox::editTextChanged, this, [this] {
    if (cbKisi_->hasFocus()) jockeyCode_ = 0;
  });
  connect(pick, &QPushButton::clicked, this, [this] {
    KCRecord r;
    if (!SelectCK(0, &r)) return;
    const std::string name(TrimBlanks(r.KCName.view()));
    ComboMruPush(cbKisi_, name);
    // Set after the push: if that changes the text while the box has the focus, the handler above
    // resets the code to 0 and the pick would be lost.
    jockeyCode_ = r.KCCode;
  });
  connect(btnOk_, &QPushButton::clicked, this, [this] { EnterHorse(); });
  connect(cancel, &QPushButton::clicked, this, [this] { HideEntryPanel(); });
}

// Until this runs, maker_ doesn't know of edits in the fields. The combo values are 0-based list
// positions, not the numbers shown: the item "９" of cbxRaceNo_ is stored as 8.
void TfmVden::ReadInputs() {
  VdenInputs& in = maker_.inputs;
  in.date = FromQString(meDate_->text().trimmed());
  in.meeting = cbxKai_->currentIndex();
  in.place = cbxPlace_->currentIndex();
  in.day = cbxNichi_->currentIndex();
  in.raceNo = cbxRaceNo_->currentIndex();
  in.edition = StrToIntZ(FromQString(meNKai_->text().trimmed()));
  const std::string title = FromQString(edRaceName_->text());
  // Cut at a character boundary, so that the byte limit can't leave half of a two-byte character
  // at the end.
  in.title = title.substr(0, SjisBoundary(title, kVdenRaceNameBytes));
  in.age = cbxAgeGentei_->currentIndex();
  in.cls = cbxClass_->currentIndex();
  in.restriction = cbxGentei_->currentIndex();
  in.weightType = cbxJuryo_->currentIndex();
  in.track = cbxTrack_->currentIndex();
  in.distance = udKyori_->value();
  in.fillies = ckbHinba_->isChecked();
}

// The reverse of ReadInputs, for use after maker_.inputs was changed by a load or a chosen race.
// Edits not yet read are overwritten. setText doesn't raise editingFinished, so filling the date
// causes no read back while the other fields still hold old values.
void TfmVden::ShowInputs() {
  const VdenInputs& in = maker_.inputs;
  meDate_->setText(ToQString(in.date));
  cbxKai_->setCurrentIndex(in.meeting);
  cbxPlace_->setCurrentIndex(in.place);
  cbxNichi_->setCurrentIndex(in.day);
  cbxRaceNo_->setCurrentIndex(in.raceNo);
  meNKai_->setText(in.edition > 0 ? QString::number(in.edition) : QString());
  edRaceName_->setText(ToQString(in.title));
  cbxAgeGentei_->setCurrentIndex(in.age);
  cbxClass_->setCurrentIndex(in.cls);
  cbxGentei_->setCurrentIndex(in.restriction);
  cbxJuryo_->setCurrentIndex(in.weightType);
  cbxTrack_->setCurrentIndex(in.track);
  udKyori_->setValue(in.distance);
  ckbHinba_->setChecked(in.fillies);
}

// Has to follow each change of the entries, their marks or their order. Sizes come from u, half
// the pixel size ArrangeWindow gives the font: with u = 6 the font is 12 pixels and a row 2 * 6 +
// 2 = 14 high.
void TfmVden::RefreshList() {
  const int n = static_cast<int>(maker_.entries.size());
  const int u = std::max(4, Vlm().GridFontSize(0));
  // Shrinking drops the surplus rows with their items. New rows have no items yet, which the null
  // test in the loop makes up for; items already there are reused.
  dgVden_->setRowCount(n);
  // A table cell has margins of its own beside the text.
  const QFontMetrics fm(dgVden_->font());
  for (int c = 0; c < kVdenColumns; ++c) {
    const int chars = VdenColumnChars(c);
    dgVden_->setColumnWidth(c, std::max(chars * u + Vlm().MainWindow.CellSize + 4,
                                        fm.horizontalAdvance(QString(chars, QLatin1Char('0'))) + 12));
  }
  const QColor grid = ToQColor(static_cast<Color>(Vlm().MainWindow.BackColor));
  for (int r = 1; r <= n; ++r) {
    dgVden_->setRowHeight(r - 1, 2 * u + 2);
    for (int c = 0; c < kVdenColumns; ++c) {
      const VdenCell cell = VdenCellOf(maker_, c, r);
      auto* item = dgVden_->item(r - 1, c);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        dgVden_->setItem(r - 1, c, item);
      }
      item->setText(ToQString(cell.text));
      item->setForeground(ToQColor(cell.font));
      item->setBackground(cell.ownBack ? ToQColor(cell.back) : grid);
    }
  }
  listArea_->setCurrentIndex(n > 0 ? 1 : 0);
  lbCount_->setText(ToQString(maker_.CountText()));
  lbSort_->setText(ToQString(maker_.SortText()));
}

// Gives an index into maker_.entries, which need not equal the table row. Without a current cell
// currentRow() is -1 and row 0 is asked for. ShowEntryPanel and ShowHorseData take a negative
// result as no horse.
int TfmVden::CursorEntry() const { return maker_.EntryOfRow(dgVden_->currentRow() + 1); }

void TfmVden::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) ArrangeWindow();
  if (code == kRefreshKCCheck) RefreshList();
}

void TfmVden::ShowWindow() {
  QWidget* f = Frame();
  f->show();
  f->raise();
  f->activateWindow();
}

// Inside the workspace the close goes to the sub-window. Qt's sub-window closes this widget in
// turn, so closeEvent still asks its question and can refuse.
void TfmVden::CloseWindow() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->close();
  } else {
    close();
  }
}

// The window to move, size and raise: the sub-window when the maker sits in the workspace,
// otherwise the maker itself. It goes by the parent, so OpenVdenMaker adds the sub-window before
// it opens the maker.
QWidget* TfmVden::Frame() {
  return qobject_cast<QMdiSubWindow*>(parentWidget()) != nullptr ? parentWidget() : this;
}

// The node comes first because activation, the choosers and the virtual card are given node_.
// Place and size are set before ShowWindow, so the window doesn't jump after it appears.
void TfmVden::Open(WindowHistory::NodeId parent) {
  setWindowTitle(Q(u8"仮想出馬表作成"));
  node_ = Vlm().AddHistoryNode(parent, this, 2, SJ(u8"仮想出馬表作成"));
  Frame()->move(ChildLeftDefault(), ChildTopDefault());
  ArrangeWindow();
  RefreshList();
  ShowWindow();
  InstallFunctionKeys();
}

void TfmVden::OpenWithList(WindowHistory::NodeId parent, const std::vector<std::string>& lines) {
  Open(parent);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Open has already drawn the list without these names, so the refresh below is needed as well.
  maker_.AddHorsesFromList(lines);
  QApplication::restoreOverrideCursor();
  RefreshList();
}

// Runs on opening, on a layout refresh and when the enlarge box is toggled. The font is scaled
// from the application's font and not from the widget's own, so repeated calls don't add up: 9
// points at 150 percent give 13.5 each time.
void TfmVden::ArrangeWindow() {
  TVLM& v = Vlm();
  const int scale = ckbLarge_->isChecked() ? GetLargeScalePercent() : 100;
  QFont f = QApplication::font();
  f.setPointSizeF(f.pointSizeF() * scale / 100.0);
  for (QWidget* w : findChildren<QWidget*>()) {
    if (w != dgVden_ && w->parentWidget() != dgVden_) w->setFont(f);
  }
  // The grid's fixed-pitch font: a half-width character is one unit wide.
  QFont gf = MapFont(SJ(u8"ＭＳ ゴシック"), 9);
  gf.setPixelSize(2 * std::max(4, v.GridFontSize(0)));
  dgVden_->setFont(gf);
  // The column widths summed below are set by this refresh from the new font, so it has to come
  // before the sum.
  RefreshList();
  QWidget* frame = Frame();
  if (frame->isMaximized()) return;
  int columns = 0;
  for (int c = 0; c < kVdenColumns; ++c) columns += dgVden_->columnWidth(c);
  const int width = std::max({columns + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 20,
                              inputs_->sizeHint().width() + 20, plUmaEdit_->sizeHint().width() + 20});
  frame->resize(v.ClampChildWidth(width), std::max(v.ClientHeightLimit(), 200));
}

// labels[0] stands for F1 and stays empty; the captions fill places 1 to 11, so kLabels[0] belongs
// to F2 and kLabels[10] to F12. The empty caption falls on F7, for which FunctionKey has no case.
// A new key needs its caption here and its case there.
void TfmVden::InstallFunctionKeys() {
  std::vector<std::string> labels(12);
  const char8_t* const kLabels[] = {u8" 馬 編集", u8" 馬 追加", u8"馬データ", u8"前走騎手", u8"出馬分析", u8"",
                                    u8"ﾌｧｲﾙ保存", u8"ﾌｧｲﾙ読込", u8"仮想出馬", u8"馬名ﾘｽﾄ", u8"閉じる"};
  for (int i = 0; i < 11; ++i) labels[static_cast<size_t>(i + 1)] = detail::SjisFromU8(kLabels[i]);
  Vlm().SetFunctionKeys(
      static_cast<HistoryWindow*>(this),
      [this](void*, int code) {
        ShowWindow();
        FunctionKey(code);
      },
      12, labels);
}

void TfmVden::Activated() {
  ChildWindowActivated(node_, [this] { InstallFunctionKeys(); });
}

void TfmVden::FunctionKey(int code) {
  switch (code) {
    case 2: ShowEntryPanel(true); break;
    case 3: ShowEntryPanel(false); break;
    case 4: ShowHorseData(); break;
    case 5: SetJockeys(); break;
    case 6: OpenAnalysis(); break;
    case 8: SaveFile(); break;
    case 9: ReadFile(); break;
    case 10: OpenCard(); break;
    case 11: ReadNameListFile(); break;
    case 12: CloseWindow(); break;
    default: break;
  }
}

void TfmVden::SaveFile() {
  ReadInputs();
  SaveVirtualCardFile(maker_);
}

void TfmVden::ReadFile() {
  const std::string name = SelectFile(0, SJ(u8"仮想出馬表ファイル選択"), false);
  if (!name.empty()) LoadFile(name);
}

void TfmVden::LoadFile(const std::string& sjisName) {
  lbFileName_->setText(ToQString(SJ(u8"読込ﾌｧｲﾙ名 : ") + sjisName));
  lbFileName_->setToolTip(lbFileName_->text());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  LoadVirtualCardFile(maker_, sjisName);
  QApplication::restoreOverrideCursor();
  ShowInputs();
  RefreshList();
}

void TfmVden::ReadClipboard() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  LoadVirtualCardClipboard(maker_);
  QApplication::restoreOverrideCursor();
  ShowInputs();
  RefreshList();
}

void TfmVden::ReadNameListFile() {
  const std::string name = SelectFile(0, SJ(u8"馬名リストファイル選択"), true);
  if (name.empty()) return;
  std::vector<std::string> lines;
  // The lines are gathered first and handed to maker_ in one call, so a file that can't be opened
  // leaves the horses as they were.
  if (!AppendFileToStrings(&lines, name, false)) {
    Vlm().messenger().Show(SJ(u8"ファイル[ ") + name + SJ(u8" ]が開けません"));
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  maker_.AddHorsesFromList(lines);
  QApplication::restoreOverrideCursor();
  RefreshList();
}

void TfmVden::ReadNameListClipboard() {
  std::vector<std::string> lines;
  PasteClipboardLines(lines, false, false);
  maker_.AddHorsesFromList(lines);
  RefreshList();
}

void TfmVden::OpenCard() {
  ReadInputs();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  maker_.OpenVirtualCard(node_, this);
  QApplication::restoreOverrideCursor();
}

void TfmVden::OpenAnalysis() {
  ReadInputs();
  Denma h;
  if (!maker_.BuildVirtualHeader(h)) return;
  Vlm().messenger().Show(ScreenRegistry::NotBuiltText(u8"出馬表分析"));
}

// Opens the panel to add a horse or, with `edit`, to change the one under the cursor; without such
// a horse an edit does nothing. editEntry_ keeps the index of the entry, so OK changes that horse
// even if the cursor moves meanwhile.
void TfmVden::ShowEntryPanel(bool edit) {
  const int entry = CursorEntry();
  if (edit && entry < 0) return;
  editMode_ = edit;
  editEntry_ = edit ? entry : -1;
  TVLM& v = Vlm();
  cbUmaName_->clear();
  for (const std::string& s : v.BameiHistory.items) cbUmaName_->addItem(ToQString(s));
  cbKisi_->clear();
  for (const std::string& s : v.KisiNameHistory.items) cbKisi_->addItem(ToQString(s));
  QWidget* focus = cbUmaName_;
  if (!edit) {
    // The first item added to an empty box becomes its current text, so the edit text is set after
    // the lists are filled.
    cbUmaName_->setEditText({});
    cbKisi_->setEditText({});
    jockeyCode_ = 0;
    edKinryo_->setText(QStringLiteral("  0"));
    lbUmaNo_->setText(Q(u8"追加"));
  } else {
    const VirtualCardEntry& e = maker_.entries[static_cast<size_t>(entry)];
    cbUmaName_->setEditText(ToQString(TrimBlanks(e.horse.UXName.view())));
    cbKisi_->setEditText(ToQString(TrimBlanks(e.jockey.KCName.view())));
    // A negative code counts as none, the same 0 that a jockey typed by hand gets.
    jockeyCode_ = std::max(e.jockey.KCCode, 0);
    edKinryo_->setText(ToQString(StrFormat("%3d", e.weight)));
    // The spin box clamps to 470 and above, and its valueChanged writes into edKinryo_. Unblocked,
    // an entry with weight 0 could have the "  0" just set replaced by 470, and OK would pass that
    // on.
    udKinryo_->blockSignals(true);
    udKinryo_->setValue(e.weight);
    udKinryo_->blockSignals(false);
    lbUmaNo_->setText(ToQString(StrFormat("%2d", dgVden_->currentRow() + 1) + SJ(u8"番")));
    const int column = dgVden_->currentColumn();
    if (column == 3) focus = cbKisi_;
    if (column == 4) focus = edKinryo_;
  }
  plUmaEdit_->show();
  focus->setFocus();
}

// The way out for OK, Cancel and Escape alike, so names pushed into the boxes reach the shared
// histories even when the horse itself is not entered. Each history is rebuilt from its box in the
// box's order and then trimmed.
void TfmVden::HideEntryPanel() {
  TVLM& v = Vlm();
  auto keep = [](QComboBox* c, SideList& list) {
    list.items.clear();
    for (int i = 0; i < c->count(); ++i) list.items.push_back(FromQString(c->itemText(i)));
    list.Trim();
  };
  keep(cbUmaName_, v.BameiHistory);
  keep(cbKisi_, v.KisiNameHistory);
  plUmaEdit_->hide();
  if (!maker_.entries.empty()) dgVden_->setFocus();
}

// Index -1 asks for a new entry. A negative result means the horse was not taken: the panel stays
// open with its texts, and the focus returns to the name.
void TfmVden::EnterHorse() {
  const int index = maker_.EnterHorse(editMode_ ? editEntry_ : -1, FromQString(cbUmaName_->currentText()),
                                      FromQString(cbKisi_->currentText()), jockeyCode_,
                                      FromQString(edKinryo_->text()));
  if (index < 0) {
    cbUmaName_->setFocus();
    return;
  }
  if (!editMode_) {
    // The name goes into the box as the entry holds it, not as typed. The push has to precede
    // HideEntryPanel, which copies the box's items to the history.
    ComboMruPush(cbUmaName_, TrimBlanks(maker_.entries[static_cast<size_t>(index)].horse.UXName.view()));
  }
  RefreshList();
  // RefreshList has to create the new horse's row before the cursor can move there.
  if (!editMode_) dgVden_->setCurrentCell(static_cast<int>(maker_.entries.size()) - 1, 1);
  // The grid takes the focus, and the panel goes with it.
  HideEntryPanel();
}

void TfmVden::ShowHorseData() {
  const int entry = CursorEntry();
  if (entry < 0) return;
  DispUmaData(maker_.entries[static_cast<size_t>(entry)].horse.UXCode.str(), {node_, this});
}

void TfmVden::SetJockeys() {
  maker_.SetJockeysFromLastRuns();
  RefreshList();
}

void TfmVden::SetJockeyOfCursor() {
  maker_.SetJockeyFromLastRun(CursorEntry());
  RefreshList();
}

// Tag 2 sets weights by age without a prompt, but reads the fields first because SetWeightsForAge
// works from what maker_ holds. Tags 0 and 1 ask for one weight for the whole list, tag 1 with 2
// kg less for fillies and mares, as its prompt says. Cancel leaves the weights alone.
void TfmVden::SetWeights(int tag) {
  if (tag == 2) {
    ReadInputs();
    maker_.SetWeightsForAge();
  } else {
    QString prompt = Q(u8"一括して設定する斤量を指定して下さい");
    if (tag == 1) prompt += Q(u8" (牝馬は-2kされます)");
    bool ok = false;
    const QString text = QInputDialog::getText(this, Q(u8"斤量の一括設定"), prompt, QLineEdit::Normal, {}, &ok);
    if (!ok) return;
    maker_.SetAllWeights(tag, FromQString(text));
  }
  RefreshList();
}

void TfmVden::ToggleMarkOfCursor() {
  maker_.ToggleMark(CursorEntry());
  RefreshList();
}

void TfmVden::DeleteHorseOfCursor() {
  maker_.RemoveEntry(CursorEntry());
  RefreshList();
}

void TfmVden::DeleteAll() {
  maker_.RemoveAll();
  RefreshList();
}

void TfmVden::ClearMarks() {
  maker_.ClearAllMarks();
  RefreshList();
}

void TfmVden::DeleteMarked() {
  maker_.RemoveMarked();
  RefreshList();
}

void TfmVden::SelectGradedRace() {
  const std::string line = Vlm().Screens().Call(ChooseGradedRaceReq{}, {node_, this});
  // Read before the line is applied, so that fields the line doesn't set keep what the user typed
  // when ShowInputs writes them back.
  ReadInputs();
  if (maker_.ApplyGradedRaceLine(line)) ShowInputs();
}

// Also called for Enter on the table, when the row can be -1 for want of a current cell. Column 0
// does nothing because a press there already toggles the mark.
void TfmVden::GridDoubleClicked(int row, int column) {
  if (row < 0 || column < 1) return;
  if (column == 1) {
    ShowHorseData();
  } else {
    ShowEntryPanel(true);
  }
}

// The order matters: Enter and Space on the table come first, then Enter within the visible entry
// panel, then keys that hold for the whole window. Returning true keeps the key from the widget;
// other keys go on to it as usual.
bool TfmVden::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (watched == dgVden_ && enter) {
      GridDoubleClicked(dgVden_->currentRow(), dgVden_->currentColumn());
      return true;
    }
    if (watched == dgVden_ && k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
      ShowEntryPanel(true);
      return true;
    }
    // In the entry panel Enter moves from the name to the jockey, to the
    // weight and to "OK".
    if (enter && plUmaEdit_->isVisible()) {
      QObject* w = watched;
      if (w == cbUmaName_ || w == cbUmaName_->lineEdit()) {
        cbKisi_->setFocus();
        return true;
      }
      if (w == cbKisi_ || w == cbKisi_->lineEdit()) {
        edKinryo_->setFocus();
        return true;
      }
      if (w == edKinryo_ || w == udKinryo_) {
        btnOk_->setFocus();
        return true;
      }
    }
  }
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const bool shift = (k->modifiers() & Qt::ShiftModifier) != 0;
    if (k->key() >= Qt::Key_F2 && k->key() <= Qt::Key_F12) {
      // The key becomes its number: Key_F5 - Key_F1 + 1 = 5, which FunctionKey maps to SetJockeys.
      // With Shift the key is swallowed and nothing runs.
      if (!shift) FunctionKey(k->key() - Qt::Key_F1 + 1);
      return true;
    }
    // Escape or the keypad's "/": the entry panel goes, else the window.
    if (k->key() == Qt::Key_Escape ||
        (k->key() == Qt::Key_Slash && (k->modifiers() & Qt::KeypadModifier) != 0)) {
      if (plUmaEdit_->isVisible()) {
        HideEntryPanel();
      } else {
        CloseWindow();
      }
      return true;
    }
    if (k->key() == Qt::Key_Shift || k->key() == Qt::Key_Control) {
      Vlm().FunctionKeys.UpdateFunctionKeyRow(shift, (k->modifiers() & Qt::ControlModifier) != 0);
      Vlm().NotifyShell();
    }
  } else if (event->type() == QEvent::KeyRelease) {
    FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  }
  return QWidget::eventFilter(watched, event);
}

// Covers activation of the top-level window; the callback given to AddChildSubWindow covers that
// of the sub-window. Both end in Activated. The frame is moved only when the place asked for
// differs from its own.
void TfmVden::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    TVLM& v = Vlm();
    QWidget* frame = Frame();
    if (frame != this) {
      const ChildPlace at = v.ChildActivationPlace({frame->x(), frame->y()}, frame->isMaximized());
      if (at.left != frame->x() || at.top != frame->y()) frame->move(at.left, at.top);
    }
    Activated();
  }
  QWidget::changeEvent(event);
}

// Asks when horses would be lost, but not while the program itself is closing. Ignoring the event
// keeps the window open. After acceptance Qt deletes the window later, from the event loop, so the
// function keys are given up here already and not left to the destructor.
void TfmVden::closeEvent(QCloseEvent* event) {
  TVLM& v = Vlm();
  if (!maker_.entries.empty() && !v.Closing &&
      v.messenger().Ask(SJ(u8" 仮想出馬表作成を終了しますか？  "), Buttons::kYesNo) != Answer::kYes) {
    event->ignore();
    return;
  }
  if (v.FunctionKeys.window() == static_cast<HistoryWindow*>(this)) v.ResetFunctionKeys();
  event->accept();
}

void TfmVden::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* m = event->mimeData();
  if (m->hasUrls() && !m->urls().isEmpty() && m->urls().first().isLocalFile()) {
    event->acceptProposedAction();
  } else if (m->hasText() && IsDragUmaName(FromQString(m->text().trimmed()))) {
    event->acceptProposedAction();
  }
}

void TfmVden::dropEvent(QDropEvent* event) {
  const QMimeData* m = event->mimeData();
  if (m->hasUrls() && !m->urls().isEmpty() && m->urls().first().isLocalFile()) {
    // The first file dropped from the desktop is a virtual-card text.
    const std::filesystem::path p(m->urls().first().toLocalFile().toStdString());
    event->acceptProposedAction();
    LoadFile(PathToSjis(p));
    return;
  }
  // Text gets here after dragEnterEvent accepted the drag, so IsDragUmaName isn't asked again.
  if (m->hasText()) {
    event->acceptProposedAction();
    maker_.AddHorseByName(FromQString(m->text().trimmed()));
    RefreshList();
  }
}

// The window deletes itself on closing, so the returned pointer holds until then. Without a
// workspace it opens as a free window.
TfmVden* OpenVdenMaker(QWidget* owner, const std::vector<std::string>& lines) {
  QMdiArea* area = WorkspaceOf(owner);
  auto* maker = new TfmVden;
  if (area != nullptr) AddChildSubWindow(area, maker, [maker] { maker->Activated(); });
  maker->OpenWithList(Vlm().RaceCardRoot, lines);
  return maker;
}

// Makes the maker reachable in two ways: by a request that carries a list of horse names, and by a
// menu command that passes none and hides the menu panel first.
void RegisterVdenMaker(ScreenRegistry& registry) {
  registry.Set<DispVdenMakerReq>([](const DispVdenMakerReq& r, const OpenContext& ctx) {
    return OpenVdenMaker(static_cast<QWidget*>(ctx.owner), r.names) != nullptr;
  });
  Commands().Add({"mmVden", 0, SJ(u8"ファイル(&F)"), SJ(u8"仮想出馬表(&V)"), false, false,
                  [](const OpenContext& ctx) {
                    Vlm().ShowMenuPanel(false);
                    OpenVdenMaker(static_cast<QWidget*>(ctx.owner));
                  }});
}

}  // namespace zelq
