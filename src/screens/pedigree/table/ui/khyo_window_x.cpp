// The nine-generation pedigree table's window: its panels, tool bar, menu,
// display modes and the showing of the slots around the drawing of
// khyo_image_x.h. The commands, keys and kept settings are in
// khyo_window_x_commands.cpp.
#include "screens/pedigree/table/ui/khyo_window_x.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/code_colors.h"
#include "foundation/number_parse.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/table/ui/khyo_cross_grid_x.h"
#include "screens/pedigree/table/ui/khyo_image_x.h"
#include "screens/pedigree/table/ui/khyo_menus.h"
#include "screens/pedigree/table/ui/khyo_widgets.h"

namespace zelq {
namespace {

// Builds the nine-generation window's widgets once, in the constructor, and afterwards refills and
// resizes them. ShowKetto takes the slots of table_ through ShowPanel into the labels and passes
// the drawing its state; RefreshCrossGrid and FillHighlightBox do the same for the cross list and
// the highlight box. ApplyDisplayMode sets the scale percent_ and the row unit u_, on which the
// sizes depend, moves the two ancestor columns between the left pane and the scroll area, and
// calls the resize methods last. The panels, tool bar and image have to exist before it runs.
int Sw(int value, int percent) { return ScaleByPercent(value, percent); }

// The smallest grandparent panel; the columns never get lower than their
// panels at their smallest.
constexpr int kGrandparentMin = 40;
// This comes to 190: four panels of 40, 24 for the three strips of 8 pixels above them, and 6 for
// the one-pixel gaps between these seven widgets of pl2nd_.
constexpr int kColumnsMin = 4 * kGrandparentMin + 24 + 6;

QString Lines(const std::string& text) {
  return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

TfmKHyoX::TfmKHyoX(QWidget* parent) : KettoHyoWindow("fmKHyoX", parent) {
  setWindowTitle(Q(u8"血統表"));
  options_ = LoadKettoXOptions();
  table_.malesOnly = options_.malesOnly;
  table_.sortByType = options_.typeSort && options_.ChecksSires();
  QWidget* body = BuildBody();
  // The cast is unchecked, so BuildBody has to return a widget whose layout is a QVBoxLayout. The
  // card panel and then the splitter are appended to it.
  auto* layout = static_cast<QVBoxLayout*>(body->layout());
  layout->addWidget(BuildCardPanel(body));

  auto* spltLeft = new QSplitter(Qt::Horizontal, body);
  spltLeft->setObjectName(QStringLiteral("spltLeft"));
  plLeft_ = new QWidget(spltLeft);
  plLeft_->setObjectName(QStringLiteral("plLeft"));
  auto* left = new QVBoxLayout(plLeft_);
  left->setContentsMargins(0, 0, 0, 0);
  spltCross_ = new QSplitter(Qt::Vertical, plLeft_);
  spltCross_->setObjectName(QStringLiteral("spltCross"));
  left->addWidget(spltCross_);
  pl1st2nd_ = new QWidget(spltCross_);
  pl1st2nd_->setObjectName(QStringLiteral("pl1st2nd"));
  auto* columns = new QHBoxLayout(pl1st2nd_);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(1);
  pl1st_ = new QWidget(pl1st2nd_);
  pl1st_->setObjectName(QStringLiteral("pl1st"));
  auto* first = new QVBoxLayout(pl1st_);
  first->setContentsMargins(0, 0, 0, 0);
  first->setSpacing(1);
  first->addWidget(BuildPanel(pl1st_, 0, "plMaster"));
  first->addWidget(BuildPanel(pl1st_, 1, "plFather"), 1);
  first->addWidget(BuildPanel(pl1st_, 2, "plMother"), 1);
  pl2nd_ = new QWidget(pl1st2nd_);
  pl2nd_->setObjectName(QStringLiteral("pl2nd"));
  auto* second = new QVBoxLayout(pl2nd_);
  second->setContentsMargins(0, 0, 0, 0);
  second->setSpacing(1);
  const QString headers[] = {QStringLiteral("purple"), QStringLiteral("maroon"),
                             QStringLiteral("navy")};
  for (const QString& colour : headers) {
    auto* head = new QLabel(QStringLiteral("2"), pl2nd_);
    head->setAlignment(Qt::AlignCenter);
    head->setStyleSheet(
        QStringLiteral("background: %1; color: white; font-weight: bold;").arg(colour));
    // The three strips make up the 24 pixels counted in kColumnsMin and subtracted in pl2ndResize;
    // another height or number of strips has to be carried over to both.
    head->setFixedHeight(8);
    second->addWidget(head);
  }
  static const char* const kSecond[] = {"pl21", "pl22", "pl23", "pl24"};
  for (int i = 0; i < 4; ++i) second->addWidget(BuildPanel(pl2nd_, 3 + i, kSecond[i]));
  columns->addWidget(pl1st_, 1);
  columns->addWidget(pl2nd_, 1);
  pl1st2nd_->setMinimumHeight(kColumnsMin);
  plCross_ = new QWidget(spltCross_);
  plCross_->setObjectName(QStringLiteral("plCross"));
  BuildCrossPanel(plCross_);
  spltCross_->addWidget(pl1st2nd_);
  spltCross_->addWidget(plCross_);
  pl1st_->installEventFilter(this);
  pl2nd_->installEventFilter(this);
  plLeft_->installEventFilter(this);

  scbKHyoX_ = new QScrollArea(spltLeft);
  scbKHyoX_->setObjectName(QStringLiteral("scbKHyoX"));
  plMain_ = new QWidget(scbKHyoX_);
  plMain_->setObjectName(QStringLiteral("plMain"));
  auto* row = new QHBoxLayout(plMain_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  image_ = new KettoXImageView(table_, options_, plMain_);
  image_->installEventFilter(this);
  row->addWidget(image_, 0, Qt::AlignTop | Qt::AlignLeft);
  row->addStretch(1);
  // These four are children of image_, so they scroll along with the drawing. They show slots 3 to
  // 6 a second time, beside pl21 to pl24, and slot s sits at index s - 3: slot 5 is overImage_[2].
  overImage_[0] = BuildImagePanel(3, "plFFG", u8"父の父");
  overImage_[1] = BuildImagePanel(4, "plFMG", u8"父の母");
  overImage_[2] = BuildImagePanel(5, "plMFG", u8"母の父");
  overImage_[3] = BuildImagePanel(6, "plMMG", u8"母の母");
  scbKHyoX_->setWidget(plMain_);
  // ApplyDisplayMode gives plMain_ a fixed size worked out from the drawing; the scroll area must
  // leave that size alone and scroll over it.
  scbKHyoX_->setWidgetResizable(false);
  scbKHyoX_->installEventFilter(this);
  scbKHyoX_->viewport()->installEventFilter(this);
  spltLeft->addWidget(plLeft_);
  spltLeft->addWidget(scbKHyoX_);
  spltLeft->setStretchFactor(1, 1);
  spltLeft->setSizes({300, 900});
  layout->addWidget(spltLeft, 1);
  setWidget(body);

  // The number of unknown ancestors drawn is taken after a paint, so the button for the search by
  // name is shown or hidden from here and not from ShowKetto. It stays hidden while the table is
  // busy.
  image_->onPainted = [this] {
    spbScanByName_->setVisible(image_->unknownDrawn() > 0 && !table_.busy);
    if (Vlm().DeveloperMode) spbScanByName_->setToolTip(QString::number(image_->unknownDrawn()));
  };
  image_->onDoubleClick = [this](int slot) { OpenSlot(slot, -1); };
  image_->onShiftClick = [this](int slot, const QPoint& at) {
    if (!Vlm().DeveloperMode) return;
    std::string text = "X:" + std::to_string(at.x()) + " , Y:" + std::to_string(at.y()) + " [" +
                       std::to_string(slot) + "]";
    if (slot > 0) text += "\r\n\r\n" + table_.slot(slot).name;
    Vlm().messenger().Show(text);
  };
  image_->onPopup = [this](int slot, const QPoint& at) { PopupSlot(slot, at); };
  // Shows the state of a running search: ShowKetto(true) repaints the drawing at once and
  // ProcessMessages lets waiting events in. User input can therefore arrive in the middle of a
  // load, which is why handlers such as those of the highlight box and the cross grid's pop-up
  // test table_.busy.
  table_.onRedraw = [this] {
    ShowKetto(true);
    Vlm().ProcessMessages();
  };
  ApplyBounds();
  // The stored display byte: 10 and above is the press mode.
  spbPressMode_->setChecked(options_.pressMode);
  // setChecked does not emit clicked, so restoring the stored mode does not run
  // spbCheckKettoClick. A stored number that belongs to no button gives null here and leaves the
  // group without a checked button.
  if (QAbstractButton* b = modes_->button(options_.mode)) b->setChecked(true);
  ApplyDisplayMode();
  scbKHyoX_->horizontalScrollBar()->setValue(0);
  scbKHyoX_->verticalScrollBar()->setValue(0);
  SetKeys();
  installEventFilter(this);
  body->installEventFilter(this);
  // Done last, when the widgets exist, so that a refresh sent to the receivers does not meet a
  // half-built window. The destructor takes the entry out again.
  Vlm().receivers().Add(this);
}

// FormDestroy runs while the members and child widgets are still alive. Without the removal the
// list of receivers would keep a pointer to a destroyed window.
TfmKHyoX::~TfmKHyoX() {
  FormDestroy();
  Vlm().receivers().Remove(this);
}

QFrame* TfmKHyoX::BuildPanel(QWidget* parent, int slot, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setProperty("tag", 9000 + slot);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(slot == 0 ? 2 : 1);
  panel->installEventFilter(this);
  panels_[slot] = panel;
  auto* lines = new QVBoxLayout(panel);
  lines->setContentsMargins(3, 2, 2, 2);
  lines->setSpacing(1);
  if (slot == 1 || slot == 2) {
    auto* side = new QLabel(slot == 1 ? Q(u8"父") : Q(u8"母"), panel);
    side->setStyleSheet(QStringLiteral("color: gray; font-weight: bold;"));
    lines->addWidget(side);
  }
  names_[slot] = new QLabel(panel);
  names_[slot]->setObjectName(QStringLiteral("lbName%1").arg(8100 + slot));
  names_[slot]->setProperty("tag", 8100 + slot);
  names_[slot]->setWordWrap(true);
  lines2_[slot] = new QLabel(panel);
  lines2_[slot]->setProperty("tag", 8200 + slot);
  lines3_[slot] = new QLabel(panel);
  lines3_[slot]->setProperty("tag", 8300 + slot);
  // The columns are narrow: the lines wrap rather than being cut.
  for (QLabel* l : {names_[slot], lines2_[slot], lines3_[slot]}) {
    l->setWordWrap(true);
    l->installEventFilter(this);
    lines->addWidget(l);
  }
  if (slot == 0) {
    lbSeirei_ = NamedLabel(panel, "lbSeirei");
    lbSeirei_->setWordWrap(true);
    lines->addWidget(lbSeirei_);
  }
  // Just the subject and its sire get this pair of buttons, and both start hidden. The action is
  // worked out from table_ at the click, so the connection made here stays right when another
  // horse is loaded.
  if (slot <= 1) {
    auto* buttons = new QHBoxLayout;
    lines->addLayout(buttons);
    QToolButton** pair = slot == 0 ? thisButtons_ : sireButtons_;
    pair[0] = KettoTool(panel, slot == 0 ? "spbSankuThis" : "spbSankuKettoF", u8"産駒一覧");
    pair[1] = KettoTool(panel, slot == 0 ? "spbDlogThis" : "spbDlogKettoF", u8"産駒戦歴");
    connect(pair[0], &QToolButton::clicked, this,
            [this, slot] { RunKettoAction(this, KettoPanelAction(table_, true, slot)); });
    connect(pair[1], &QToolButton::clicked, this,
            [this, slot] { RunKettoAction(this, KettoPanelAction(table_, false, slot)); });
    for (int i = 0; i < 2; ++i) {
      buttons->addWidget(pair[i]);
      pair[i]->hide();
    }
    buttons->addStretch(1);
  }
  if (slot == 1) {
    // The sire of a virtual mating is changed here.
    plChangeFather_ = new QWidget(panel);
    plChangeFather_->setObjectName(QStringLiteral("plChangeFather"));
    auto* change = new QHBoxLayout(plChangeFather_);
    change->setContentsMargins(0, 0, 0, 0);
    QToolButton* sire = KettoTool(plChangeFather_, "spbChangeFatherS", u8"種牡馬");
    sire->setProperty("tag", 1);
    connect(sire, &QToolButton::clicked, this, [this] { spbChangeFatherClick(1); });
    auto* caption = NamedLabel(plChangeFather_, "lbChangeFather");
    caption->setText(Q(u8"変更"));
    QToolButton* horse = KettoTool(plChangeFather_, "spbChangeFatherU", u8"競走馬");
    horse->setProperty("tag", 0);
    connect(horse, &QToolButton::clicked, this, [this] { spbChangeFatherClick(0); });
    change->addWidget(sire);
    change->addWidget(caption);
    change->addWidget(horse);
    change->addStretch(1);
    lines->addWidget(plChangeFather_);
    // Hidden until OpenVirtualMating has filled the table; it hides the row at its start too, so
    // the sire cannot be changed from here during that load.
    plChangeFather_->hide();
  }
  lines->addStretch(1);
  return panel;
}

// The panel carries the same tag as the left-hand panel of its slot, so both lead to the same
// pop-up and double click. Its labels have neither tag nor filter: a plain QLabel ignores mouse
// events, which then reach the panel. The slot has to be 3 to 6, as slot - 3 indexes overNames_.
QFrame* TfmKHyoX::BuildImagePanel(int slot, const char* name, const char8_t* caption) {
  auto* panel = new QFrame(image_);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setProperty("tag", 9000 + slot);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->installEventFilter(this);
  auto* lines = new QVBoxLayout(panel);
  lines->setContentsMargins(2, 1, 2, 1);
  lines->setSpacing(0);
  auto* head = new QLabel(Q(caption), panel);
  head->setStyleSheet(QStringLiteral("color: gray;"));
  lines->addWidget(head);
  overNames_[slot - 3] = new QLabel(panel);
  overNames_[slot - 3]->setWordWrap(true);
  overNames_[slot - 3]->setObjectName(QString::fromLatin1(name) + QStringLiteral("Name"));
  lines->addWidget(overNames_[slot - 3]);
  return panel;
}

void TfmKHyoX::BuildCrossPanel(QWidget* parent) {
  auto* column = new QVBoxLayout(parent);
  column->setContentsMargins(0, 2, 0, 0);
  auto* head = new QHBoxLayout;
  lbCross_ = NamedLabel(parent, "lbCross");
  lbCross_->setText(Q(u8"クロスリスト"));
  head->addWidget(lbCross_, 1);
  QToolButton* dump = KettoTool(parent, "spbDumpCrossList", u8"一覧");
  connect(dump, &QToolButton::clicked, this, [this] { spbDumpCrossListClick(); });
  head->addWidget(dump);
  column->addLayout(head);
  lbNoCross_ = NamedLabel(parent, "plCrossCaption");
  lbNoCross_->setText(Q(u8"クロスデータはありません"));
  lbNoCross_->setAlignment(Qt::AlignCenter);
  column->addWidget(lbNoCross_, 1);
  // The model is made once over crossCells_ and kept. A changed list is announced to it by Reset
  // in RefreshCrossGrid, a mere change of colours by Redraw in Recolour.
  crossModel_ = new GridModel(crossCells_, this);
  dgCross_ = NewCrossGrid(parent, crossModel_, crossCells_);
  dgCross_->hide();
  dgCross_->installEventFilter(this);
  dgCross_->viewport()->installEventFilter(this);
  column->addWidget(dgCross_, 1);
  // Row 0 of the grid is its heading, and a press there sorts by that column. The crosses start at
  // row 1, so row 3 shows crossList[2]; the double click and the pop-up below make the same shift
  // by one.
  connect(dgCross_, &QTableView::pressed, this, [this](const QModelIndex& index) {
    if (table_.crossList.empty()) return;
    if (index.row() == 0) SortCrossList(index.column());
  });
  connect(dgCross_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.row() >= 1)
      HighlightCode(table_.crossList[static_cast<size_t>(index.row() - 1)].hanshokuNo);
  });
  connect(dgCross_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // A point below the last row gives an invalid index, whose row is -1, so the one test for row
    // < 1 turns away both the heading and the empty space.
    const int row = dgCross_->indexAt(at).row();
    if (row < 1 || table_.busy) return;
    // A copy, which the menu items capture by value: popup() returns at once, and the list may be
    // sorted or reloaded before an item is chosen. The menu deletes itself on closing for the same
    // reason, as nothing here waits for it.
    const TCrossList r = table_.crossList[static_cast<size_t>(row - 1)];
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddNamedItem(menu, "pmSetHighLight", Q(u8"この馬をハイライト表示する"),
                 [this, r] { HighlightCode(r.hanshokuNo); });
    // A cross without a positive number opens nothing. The request takes the number as eight
    // digits with leading zeros, so 1234567 is passed on as "01234567".
    AddNamedItem(menu, "pmDispKHyo5", Q(u8"この馬からの５代血統表を別画面で開く"), [this, r] {
      if (r.hanshokuNo <= 0) return;
      Vlm().Screens().Call(
          DispKettoHyoByHanshokuReq{StrFormat("%8.8d", r.hanshokuNo), SlotSex(r.slot, 0)},
          OpenContext{node(), this});
    });
    menu->popup(dgCross_->viewport()->mapToGlobal(at));
  });
}

void TfmKHyoX::BuildToolBar(QWidget* bar) {
  auto* row = new FlowLayout(bar, 4);
  row->setContentsMargins(0, 0, 0, 0);
  AddCloseAndBack(bar, row);
  AddSearchButtons(bar, row);
  QToolButton* out = KettoTool(bar, "spbTextOut", u8"出力");
  connect(out, &QToolButton::clicked, this, [this] { FunctionKey(8); });
  row->addWidget(out);
  QToolButton* change =
      KettoTool(bar, "spbChangeDispMode", u8"表示切換", u8"３種類の表示モードを切り換える");
  connect(change, &QToolButton::clicked, this, [this] { spbChangeDispModeClick(); });
  row->addWidget(change);
  spbPressMode_ = KettoTool(bar, "spbPressMode", u8"可変", u8"縦サイズを自動調整する");
  spbPressMode_->setCheckable(true);
  connect(spbPressMode_, &QToolButton::clicked, this, [this] { spbPressModeClick(); });
  row->addWidget(spbPressMode_);
  auto* caption = NamedLabel(bar, "lbColor");
  caption->setText(Q(u8"  配色"));
  row->addWidget(caption);
  modes_ = new QButtonGroup(bar);
  modes_->setExclusive(true);
  const struct {
    const char* name;
    const char8_t* text;
    const char8_t* hint;
    int mode;
  } kModes[] = {
      {"spbCheckKetto", u8"チェック種牡馬", u8"チェック種牡馬による色分け", kKettoCheckSire},
      {"spbThisCross", u8"本馬クロス", u8"父方と母方の両方に重複馬している馬(最上位)のみ色分け表示",
       kKettoOwnCrosses},
      {"spbCross", u8"全クロス", u8"９代内の全重複馬を色分け表示する", kKettoAllCrosses},
      {"spbTypeName", u8"タイプ名", u8"チェック種牡馬による色分けとタイプ名表示", kKettoTypeName},
      {"spbNoColor", u8"無し", u8"色分けしない", kKettoNoColor},
      {"spbHighLight", u8"ハイライト", u8"右で指定した１頭のみハイライト表示する",
       kKettoHighlight}};
  for (const auto& m : kModes) {
    QToolButton* b = KettoTool(bar, m.name, m.text, m.hint);
    b->setCheckable(true);
    // The button's id in the group is the colouring mode itself. idClicked can thus hand it
    // straight to spbCheckKettoClick, and the constructor can find the button of the stored mode
    // with modes_->button().
    modes_->addButton(b, m.mode);
    row->addWidget(b);
  }
  connect(modes_, &QButtonGroup::idClicked, this, [this](int mode) { spbCheckKettoClick(mode); });
  cbxName_ = new QComboBox(bar);
  cbxName_->setObjectName(QStringLiteral("cbxName"));
  cbxName_->setMaxVisibleItems(40);
  cbxName_->setMinimumContentsLength(24);
  cbxName_->setFocusPolicy(Qt::NoFocus);
  // Choosing a horse also switches the colouring to the highlight mode. The signal comes for
  // changes made by code as well, so whoever refills the box has to block it, as FillHighlightBox
  // does.
  connect(cbxName_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (table_.busy) return;
    table_.highlightIndex = index;
    spbCheckKettoClick(kKettoHighlight);
  });
  row->addWidget(cbxName_);
}

// Fills either kind of panel from what KettoXPanelOf returns for the slot. The font is set again
// on each call because the underline depends on the horse and the pixel size on percent_; the
// subject's name starts from 16 pixels, the others from 13.
void TfmKHyoX::ShowPanel(int slot, QFrame* panel, QLabel* name, bool overImage, bool searching) {
  const KettoPanel p = KettoXPanelOf(table_, slot, options_, searching, overImage);
  name->setText(Lines(p.name));
  QFont f = MapFont(SJ(u8"MS UI Gothic"), 9);
  f.setPixelSize(Sw(slot == 0 ? 16 : 13, percent_));
  f.setBold(!overImage);
  f.setUnderline(p.underline);
  name->setFont(f);
  QPalette pal = name->palette();
  pal.setColor(QPalette::WindowText, ToQColor(p.font));
  name->setPalette(pal);
  panel->setToolTip(ToQString(p.hint));
  SetKettoBack(panel, p.back);
  // A panel over the drawing has a name line alone. lines2_ and lines3_ belong to the left-hand
  // panel of the same slot, which ShowKetto fills in its own call.
  if (overImage) return;
  lines2_[slot]->setText(ToQString(p.line2));
  lines3_[slot]->setText(ToQString(p.line3));
}

void TfmKHyoX::ShowKetto(bool searching) {
  for (int i = 0; i < 7; ++i) {
    // OpenVirtualMating writes its own caption and background into the subject's panel, and
    // filling slot 0 here would overwrite them.
    if (i == 0 && table_.virtualMating) continue;
    ShowPanel(i, panels_[i], names_[i], false, searching);
  }
  for (int i = 0; i < 4; ++i) ShowPanel(3 + i, overImage_[i], overNames_[i], true, searching);
  lbSeirei_->setText(Lines(KettoXAgeLine(table_, Vlm().CurYear)));
  QPalette age = lbSeirei_->palette();
  age.setColor(QPalette::WindowText, ToQColor(SexFontColor(static_cast<uint8_t>(table_.sex))));
  lbSeirei_->setPalette(age);
  DrawKettoImage(searching);
}

void TfmKHyoX::DrawKettoImage(bool searching) {
  image_->SetState(u_, percent_, searching);
  // The search holds up the event loop, so a paint that was merely scheduled would come late;
  // repaint() draws before returning.
  if (searching) image_->repaint();
}

int TfmKHyoX::SlotAt(int x, int y) const { return KettoXSlotAt(x, y, u_, percent_); }

// The zelq:: is needed: inside the class the bare name finds this method, which takes no argument,
// and hides the free function.
int TfmKHyoX::PressRowUnit() const { return zelq::PressRowUnit(scbKHyoX_->height()); }

// Mode 0 keeps the two columns in the left pane above the cross list; the other modes put them
// before the drawing in the scroll area, and mode 2 also hides the left pane. The order matters:
// the scale comes first, then u_, then the image height, which is computed from both and used for
// the columns and for plMain_.
void TfmKHyoX::ApplyDisplayMode() {
  const int percent = options_.large ? GetLargeScalePercent() : 100;
  if (percent != percent_) {
    percent_ = percent;
    ApplyScale();
  }
  u_ = options_.pressMode ? PressRowUnit() : 9;
  const int m = options_.displayMode;
  plLeft_->setVisible(m != 2);
  auto* mainRow = static_cast<QHBoxLayout*>(plMain_->layout());
  auto* columns = static_cast<QHBoxLayout*>(pl1st2nd_->layout());
  const int imageHeight = KettoXImageHeight(u_, percent_);
  if (m == 0) {
    columns->insertWidget(0, pl1st_, 1);
    columns->insertWidget(1, pl2nd_, 1);
    // The other modes fix both columns to one size, and that limit would stay after the move back.
    // It is lifted here, and plLeftResize then sets the widths from the pane.
    for (QWidget* w : {pl1st_, pl2nd_}) {
      w->setMinimumSize(0, 0);
      w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    pl1st2nd_->show();
  } else {
    mainRow->insertWidget(0, pl1st_, 0, Qt::AlignTop);
    mainRow->insertWidget(1, pl2nd_, 0, Qt::AlignTop);
    for (QWidget* w : {pl1st_, pl2nd_}) w->setFixedSize(Sw(144, percent_), imageHeight);
    pl1st2nd_->hide();
  }
  // insertWidget gives a column a new parent when it moves between the panes, and Qt hides a
  // widget whose parent changes.
  pl1st_->show();
  pl2nd_->show();
  const bool over = m == 0 && !options_.pressMode;
  for (int i = 0; i < 4; ++i) {
    overImage_[i]->setVisible(over);
    overImage_[i]->setGeometry(Sw(4, percent_), GrandparentPanelTop(i, u_, percent_),
                               Sw(118, percent_), Sw(36, percent_));
  }
  plLeftResize();
  // The new unit and scale go in before sizeHint() is asked for the size of the drawing.
  image_->SetState(u_, percent_, false);
  image_->setFixedSize(image_->sizeHint());
  int width = KettoXImageWidth(percent_) + 1;
  // Outside mode 0 the two columns stand in the same row as the drawing, so their widths are
  // added: 288 pixels at 100 percent.
  if (m != 0) width += 2 * Sw(144, percent_);
  plMain_->setFixedSize(width, imageHeight);
  pl1stResize();
  pl2ndResize();
}

// The sire's column takes what the halving leaves, so an odd width loses no pixel: 301 gives 150
// for pl2nd_ and 151 for pl1st_. The lower bound of 1 covers a pane that has no width yet.
void TfmKHyoX::plLeftResize() {
  if (options_.displayMode != 0) return;
  const int half = plLeft_->width() / 2;
  pl2nd_->setFixedWidth(std::max(1, half));
  pl1st_->setFixedWidth(std::max(1, plLeft_->width() - half));
}

// The column's own spacing between its panels is left out of their heights.
void TfmKHyoX::pl1stResize() {
  const int h = pl1st_->height() - 2 * pl1st_->layout()->spacing();
  // About five thirteenths of the height, divided first and in whole numbers, within 120 to 200:
  // 400 gives 5 * 30 = 150, while 300 gives 5 * 23 = 115 and is raised to 120.
  int subject = std::clamp(5 * (h / 13), 120, 200);
  // A virtual mating's subject panel keeps its name line; the sire and the
  // dam share the rest.
  if (table_.virtualMating) subject = std::max(24, 2 * (names_[0]->y() + names_[0]->height() / 2));
  // Never more than the column holds.
  subject = std::max(1, std::min(subject, h - 2));
  panels_[0]->setFixedHeight(subject);
  // The sire and the dam share the rest by their equal stretch, which the
  // layout keeps also while the window settles.
}

// Shares out what the three strips and six gaps leave. With a spacing of 1, a column of 430 gives
// (430 - 24 - 6) / 4 = 100 for each panel; one of 150 would give 30 and is held at 40.
void TfmKHyoX::pl2ndResize() {
  const int each =
      std::max(kGrandparentMin, (pl2nd_->height() - 24 - 6 * pl2nd_->layout()->spacing()) / 4);
  for (int i = 3; i <= 6; ++i) panels_[i]->setFixedHeight(each);
}

// Sets the small fonts when the scale changes. The names in the left-hand panels are not touched:
// they get their size in ShowPanel and follow at the next ShowKetto.
void TfmKHyoX::ApplyScale() {
  QFont small = MapFont(SJ(u8"MS UI Gothic"), 9);
  small.setPixelSize(Sw(11, percent_));
  for (int i = 0; i < 7; ++i) {
    lines2_[i]->setFont(small);
    lines3_[i]->setFont(small);
  }
  lbSeirei_->setFont(small);
  for (QLabel* l : overNames_) l->setFont(small);
}

void TfmKHyoX::RefreshCrossGrid() {
  lbCross_->setText(ToQString(table_.CrossListCaption()));
  // The model is reset before the test for an empty list, so a hidden grid does not keep the rows
  // of the previous table. After that either the grid or the notice is shown, both having the same
  // place in the layout.
  crossModel_->Reset();
  if (table_.crossList.empty()) {
    dgCross_->hide();
    lbNoCross_->show();
    return;
  }
  int p = percent_;
  const int f = UnscaleDpi(ScaleByPercent(9, p));
  QFont font = MapFont(SJ(u8"ＭＳ ゴシック"), 9);
  // Qt rejects a point size of 0 or less, hence the bound.
  font.setPointSize(std::max(1, f));
  dgCross_->setFont(font);
  for (int c = 0; c < kCrossGridColumns; ++c)
    dgCross_->setColumnWidth(c, CrossGridColumnWidth(c, percent_));
  dgCross_->verticalHeader()->setDefaultSectionSize(Sw(15, percent_));
  // The style's own minimum row height may be above the small rows wanted here, so it is lowered
  // to 1.
  dgCross_->verticalHeader()->setMinimumSectionSize(1);
  lbNoCross_->hide();
  dgCross_->show();
}

void TfmKHyoX::FillHighlightBox() {
  // clear(), the first addItem() and setCurrentIndex() can each change the current index.
  // Unblocked, the handler would write that passing index, such as the -1 after clear(), into
  // table_.highlightIndex before it is read below, and would switch to the highlight mode.
  const QSignalBlocker block(cbxName_);
  cbxName_->clear();
  for (const HighlightItem& h : table_.highlightList) {
    cbxName_->addItem(ToQString(h.text), h.object);
  }
  cbxName_->setCurrentIndex(table_.highlightIndex);
  // The entries are long: the drop-down is three times as wide as the box.
  cbxName_->view()->setMinimumWidth(3 * cbxName_->width());
}

// For a change of colours alone: the slots and the cross list keep their contents, so the grid is
// redrawn without a reset. Qt stacks override cursors, so the set and the restore have to stay
// paired.
void TfmKHyoX::Recolour() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ShowKetto(false);
  crossModel_->Redraw();
  QApplication::restoreOverrideCursor();
}

}  // namespace zelq
