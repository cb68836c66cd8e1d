// The pedigree table's window: its panels, tool bar, menu, keys, mouse and
// kept settings around the drawing of khyo_image.h.
#include "screens/pedigree/table/ui/khyo_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/number_parse.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/screen_fit.h"
#include "screens/pedigree/table/khyo_commands.h"
#include "screens/pedigree/table/ui/khyo_card_panel.h"
#include "screens/pedigree/table/ui/khyo_image.h"
#include "screens/pedigree/table/ui/khyo_widgets.h"

namespace zelq {
namespace {

constexpr int kKettoImage = 1;  // its picture in the window history
constexpr int kFirstLineTag = 9100;
// The name fonts of the sire, dam and subject panels, in pixels at 100 %.
constexpr int kNamePixels[] = {19, 16, 16};

int WindowScale(int value, int percent) { return ScaleByPercent(value, percent); }

}  // namespace

// Builds the whole window once; the data comes later through Load. The settings are read before
// the body because the menu and tool bar take their check marks from options_.
TfmKHyo::TfmKHyo(QWidget* parent) : KettoHyoWindow("fmKHyo", parent) {
  setWindowTitle(Q(u8"血統表"));
  options_ = LoadKettoOptions();
  QWidget* body = BuildBody();
  // The cast relies on the body having a QVBoxLayout.
  auto* layout = static_cast<QVBoxLayout*>(body->layout());
  layout->addWidget(BuildDenMode(body));

  // The panels and the drawing keep their design sizes; the area asks for
  // all five generations and scrolls only where the workspace is smaller.
  auto* plMain = new QWidget;
  plMain->setObjectName(QStringLiteral("plMain"));
  auto* row = new QHBoxLayout(plMain);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  pl1st_ = new QWidget(plMain);
  pl1st_->setObjectName(QStringLiteral("pl1st"));
  auto* column = new QVBoxLayout(pl1st_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // Sire, subject and dam stand from top to bottom as slots 1, 0 and 2, with equal stretch, so
  // each gets a third of the height.
  column->addWidget(BuildPanel(1, u8"父"), 1);
  column->addWidget(BuildPanel(0, nullptr), 1);
  column->addWidget(BuildPanel(2, u8"母"), 1);
  row->addWidget(pl1st_);
  image_ = new KettoImageView(table_, options_, plMain);
  image_->installEventFilter(this);
  row->addWidget(image_, 0, Qt::AlignTop | Qt::AlignLeft);
  row->addStretch(1);
  scroll_ = ScrollingBody(plMain, body);
  scroll_->setObjectName(QStringLiteral("plImage"));
  scroll_->setFrameShape(QFrame::StyledPanel);
  // The scroll area does not resize its content, so plMain has to be adjusted by hand, here and
  // again in ApplyScale.
  scroll_->setWidgetResizable(false);
  plMain->adjustSize();
  layout->addWidget(scroll_, 1);

  auto* foot = new QWidget(body);
  foot->setObjectName(QStringLiteral("Panel8"));
  auto* footRow = new QHBoxLayout(foot);
  footRow->setContentsMargins(0, 0, 0, 0);
  lbCross_ = NamedLabel(foot, "lbCross");
  lbCross_->setText(Q(u8"５代血統内\nクロス馬リスト"));
  footRow->addWidget(lbCross_, 0, Qt::AlignTop);
  memKHyo_ = new QPlainTextEdit(foot);
  memKHyo_->setObjectName(QStringLiteral("memKHyo"));
  memKHyo_->setReadOnly(true);
  memKHyo_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), 9));
  QPalette info = memKHyo_->palette();
  info.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
  memKHyo_->setPalette(info);
  memKHyo_->setMaximumHeight(110);
  memKHyo_->installEventFilter(this);
  footRow->addWidget(memKHyo_, 1);
  layout->addWidget(foot);
  setWidget(body);

  image_->onDoubleClick = [this](int slot) { OpenSlot(slot); };
  // The search by name is offered only when the last painting had unknown ancestors and no loading
  // is under way.
  image_->onUnknownDrawn = [this] {
    spbScanByName_->setVisible(image_->unknownDrawn() && !table_.busy);
  };
  image_->onShiftClick = [this](int slot, const QPoint& at) {
    if (!Vlm().DeveloperMode) return;
    std::string text = StrFormat("X:%1d , Y:%1d [%1d]", at.x(), at.y(), slot);
    // Slot 0 and -1 show only the position.
    if (slot > 0) text += "\r\n\r\n" + table_.slot(slot).name;
    Vlm().messenger().Show(text);
  };
  image_->onPopup = [this](int slot, const QPoint& at) { PopupSlot(slot, at); };
  // Redraws in the middle of a running search and then lets waiting events through. User commands
  // can therefore arrive while the table is busy, which is why the handlers test table_.busy.
  table_.onRedraw = [this] {
    ShowKetto(true);
    Vlm().ProcessMessages();
  };
  // ApplyWindowSize scales only when the percent changes, so the first scaling is done outright.
  ApplyScale();
  ApplyWindowSize(false);
  SetKeys();
  // Comes last, since OnRefresh uses the widgets built above.
  Vlm().receivers().Add(this);
}

// The bounds are taken while the window still exists, and the receiver is removed so that no
// refresh reaches a destroyed window.
TfmKHyo::~TfmKHyo() {
  FormDestroy();
  Vlm().receivers().Remove(this);
}

// Builds the panel of slot 0 (subject), 1 (sire) or 2 (dam) and files its widgets under that
// index, which ShowKetto and eventFilter rely on. `side` is the caption of the side mark, null for
// none. Only slot 0 has the age line, and only slots 0 and 1 have buttons.
QFrame* TfmKHyo::BuildPanel(int slot, const char8_t* side) {
  static const char* const kNames[] = {"lbMaster", "lbKetto", "Label3"};
  static const char* const kLine2[] = {"Label11", "Label12", "Label6"};
  static const char* const kLine3[] = {"Label4", "Label5", "Label10"};
  static const char* const kPanels[] = {"plMaster", "plFather", "plMother"};
  auto* panel = new QFrame(pl1st_);
  panel->setObjectName(QString::fromLatin1(kPanels[slot]));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(slot == 0 ? 3 : 1);
  panel->installEventFilter(this);
  panels_[slot] = panel;
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(2, 2, 2, 2);
  if (side != nullptr) {
    auto* mark = new QLabel(Q(side), panel);
    mark->setObjectName(slot == 1 ? QStringLiteral("lbSideF") : QStringLiteral("lbSideM"));
    mark->setStyleSheet(
        QStringLiteral("background: gray; color: white; font-weight: bold; padding: 2px;"));
    row->addWidget(mark);
  }
  auto* lines = new QVBoxLayout;
  row->addLayout(lines, 1);
  names_[slot] = NamedLabel(panel, kNames[slot]);
  lines2_[slot] = NamedLabel(panel, kLine2[slot]);
  lines3_[slot] = NamedLabel(panel, kLine3[slot]);
  for (QLabel* l : {names_[slot], lines2_[slot], lines3_[slot]}) {
    // The labels cover most of the panel and get the mouse first, so they need the filter as well
    // as the panel.
    l->installEventFilter(this);
    lines->addWidget(l);
  }
  names_[slot]->setProperty("slotTag", kFirstLineTag + slot);
  if (slot == 0) {
    lbSeirei_ = NamedLabel(panel, "lbSeirei");
    lines->addWidget(lbSeirei_);
  }
  auto* buttons = new QHBoxLayout;
  lines->addLayout(buttons);
  buttons->addStretch(1);
  if (slot == 0) {
    thisButtons_[0] = KettoTool(panel, "spbSankuThis", u8"産駒一覧");
    thisButtons_[1] = KettoTool(panel, "spbDlogThis", u8"産駒戦歴");
    for (QToolButton* b : thisButtons_) buttons->addWidget(b);
  } else if (slot == 1) {
    sireButtons_[0] = KettoTool(panel, "spbSankuKettoF", u8"産駒一覧");
    sireButtons_[1] = KettoTool(panel, "spbDlogKettoF", u8"産駒戦歴");
    for (QToolButton* b : sireButtons_) buttons->addWidget(b);
  }
  for (QToolButton* b : slot == 0 ? thisButtons_ : sireButtons_) {
    // For slot 2 the loop runs over the sire's buttons. Skipping them keeps buttons that are
    // already wired from being connected twice and acting twice on one click.
    if (b == nullptr || slot == 2) continue;
    // The object name decides what the button does: the "spbSanku" buttons pass true to
    // KettoPanelAction, the "spbDlog" ones false. A renamed button would change its action.
    const bool list = b->objectName().startsWith(QStringLiteral("spbSanku"));
    connect(b, &QToolButton::clicked, this, [this, list, slot] {
      const KettoAction a = KettoPanelAction(table_, list, slot);
      Run(a.request, a.message, false);
    });
    // Hidden until ShowKetto knows whether the sire or subject has an entry.
    b->hide();
  }
  lines->addStretch(1);
  return panel;
}

// Items that have a key go through FunctionKey with the key's code, so menu and keyboard do the
// same thing; shift adds 20, as in 22 for Shift+F2. The settings items change options_ directly.
void TfmKHyo::BuildMenu(QWidget* body) {
  QMenuBar* bar = AddMenuBar(body, "mmKHyo");
  QMenu* edit = bar->addMenu(Q(u8"編集(&E)"));
  AddBusyItem(edit, "mmMemoThis", u8"本馬の血統メモファイルを開く(&M)\tF2",
              [this] { FunctionKey(2); });
  AddBusyItem(edit, "mmMemoSire", u8"父の血統メモファイルを開く\tF3", [this] { FunctionKey(3); });
  AddBusyItem(edit, "mmFileThis", u8"本馬の血統外部ファイルを開く(&E)\tShift+F2",
              [this] { FunctionKey(22); });
  AddBusyItem(edit, "mmFileSire", u8"父の血統外部ファイルを開く\tShift+F3",
              [this] { FunctionKey(23); });
  QMenu* find = bar->addMenu(Q(u8"検索(&F)"));
  AddBusyItem(find, "mmBrother", u8"兄弟馬他\tF5", [this] { FunctionKey(5); });
  AddBusyItem(find, "mmSanku", u8"産駒\tF6", [this] { FunctionKey(6); });
  AddVirtualMenu(bar, false);
  QMenu* settings = bar->addMenu(Q(u8"血統表・設定(&C)"));
  // Adds a check item that stores its setting when toggled. The state is set before the
  // connection, so building the menu neither redraws nor saves.
  auto option = [&](const char* name, const char8_t* caption, bool on,
                    std::function<void(bool)> set) {
    QAction* a = settings->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setChecked(on);
    connect(a, &QAction::toggled, this, [this, set = std::move(set)](bool checked) {
      set(checked);
      // Saved after `set`, so that the stored options already hold the new value.
      SaveKettoOptions(options_);
    });
    return a;
  };
  mmCrossOnlyF_ =
      option("mmCrossOnlyF", u8"クロスの判定を牡のみにする", options_.malesOnly, [this](bool on) {
        options_.malesOnly = on;
        ShowKetto(false);
      });
  mmUseBackColor_ =
      option("mmUseBackColor", u8"表の背景色を使う(&B)", options_.useBackColor, [this](bool on) {
        options_.useBackColor = on;
        ShowKetto(false);
      });
  mmKeepBounds_ = option("mmKeepBounds", u8"画面の位置とサイズを保持する", options_.keepBounds,
                         [this](bool on) { options_.keepBounds = on; });
  mmLarge_ = option("mmLarge", u8"画面を拡大する", options_.large, [this](bool on) {
    options_.large = on;
    // True keeps the window's present size when the scale changes, unless kept bounds apply.
    ApplyWindowSize(true);
    ShowKetto(false);
  });
}

// Builds the tool bar. The colour buttons form an exclusive group whose ids are the mode numbers,
// so a click hands SetMode its mode directly and SetMode can find the button again by the same
// number.
void TfmKHyo::BuildToolBar(QWidget* bar) {
  auto* row = new FlowLayout(bar, 4);
  row->setContentsMargins(0, 0, 0, 0);
  AddCloseAndBack(bar, row);
  auto* caption = NamedLabel(bar, "Panel1");
  caption->setText(Q(u8"  配色"));
  row->addWidget(caption);
  modes_ = new QButtonGroup(bar);
  modes_->setExclusive(true);
  const struct {
    const char* name;
    const char8_t* text;
    int mode;
  } kModes[] = {{"spbCheckKetto", u8"チェック種牡馬", kKettoCheckSire},
                {"spbTypeName", u8"タイプ名", kKettoTypeName},
                {"spbCross", u8"全クロス", kKettoAllCrosses},
                {"spbInBreed", u8"本馬クロス", kKettoOwnCrosses}};
  for (const auto& m : kModes) {
    QToolButton* b = KettoTool(bar, m.name, m.text);
    b->setCheckable(true);
    b->setChecked(m.mode == options_.mode);
    modes_->addButton(b, m.mode);
    row->addWidget(b);
  }
  // idClicked answers user clicks only, so the setChecked in SetMode does not call SetMode again.
  connect(modes_, &QButtonGroup::idClicked, this, [this](int mode) { SetMode(mode); });
  AddSearchButtons(bar, row);
  QToolButton* nine = KettoTool(bar, "spbDisp9thKHyo", u8"９代血統表");
  connect(nine, &QToolButton::clicked, this, [this] { spbDisp9thKHyoClick(); });
  row->addWidget(nine);
  plChangeFather_ = new QWidget(bar);
  plChangeFather_->setObjectName(QStringLiteral("plChangeFather"));
  auto* father = new QHBoxLayout(plChangeFather_);
  father->setContentsMargins(0, 0, 0, 0);
  auto* fatherCaption = NamedLabel(plChangeFather_, "lbChangeFather");
  fatherCaption->setText(Q(u8"父変更"));
  father->addWidget(fatherCaption);
  for (const auto& [name, text, from] : {std::tuple{"spbChangeFatherS", u8"種牡馬から", 1},
                                         std::tuple{"spbChangeFatherU", u8"競走馬から", 0}}) {
    const int tag = from;
    QToolButton* b = KettoTool(plChangeFather_, name, text);
    b->setProperty("tag", tag);
    connect(b, &QToolButton::clicked, this, [this, tag] { spbChangeFatherClick(tag); });
    father->addWidget(b);
  }
  plChangeFather_->hide();
  row->addWidget(plChangeFather_);
  QToolButton* out = KettoTool(bar, "spbTextOut", u8"出力");
  connect(out, &QToolButton::clicked, this, [this] { FunctionKey(8); });
  row->addWidget(out);
}

// Runs `load`, which fills table_, and then shows the result. The window enters the history only
// at the first load; later loads only rename that entry. A parent of 0 means the general root.
void TfmKHyo::Load(WindowHistory::NodeId parent, const std::function<void()>& load) {
  ApplyWindowSize(false);
  if (table_.firstLoad) {
    parent_ = parent != 0 ? parent : Vlm().GeneralRoot;
    Register(parent_, kKettoImage, SJ(u8"血統表"));
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  load();
  QApplication::restoreOverrideCursor();
  // The runner's own table keeps its number in the caption, also after a back step.
  KettoRunners& runners = card_->runners();
  // Needs the loaded table, since both captions are made from it.
  Rename(runners.ShowsRunner(table_.slot(0)) ? RunnerCaption(runners.n(), table_.slot(0).name)
                                             : KettoCaption(table_));
  ShowKetto(false);
  // Cleared at the end, so the whole first load still counts as the first.
  table_.firstLoad = false;
}

// A registered horse opens its own screen, any other ancestor goes through OpenAncestor. A slot of
// -1, a click beside the cells, is ignored.
void TfmKHyo::OpenSlot(int slot) {
  if (table_.busy || slot < 0) return;
  const KettoSlot& s = table_.slot(slot);
  if (IsRegisteredHorse(s)) {
    DispUmaOrSanku(SlotUmaKey(s), s.name, OpenContext{node(), this});
  } else {
    OpenAncestor(slot);
  }
}

// Shows the notice before the search starts, and ends with a plain redraw so that the search state
// is no longer shown.
void TfmKHyo::spbScanByNameClick() {
  if (table_.busy) return;
  Vlm().messenger().Show(ScanByNameNotice());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  table_.ScanByName();
  QApplication::restoreOverrideCursor();
  ShowKetto(false);
}

// Makes `mode` the colour mode, saves it and redraws. Choosing the current mode again still saves
// and redraws.
void TfmKHyo::SetMode(int mode) {
  if (table_.busy) mode = options_.mode;  // a command while loading does nothing
  // The group has already checked the clicked button by now. While busy, `mode` is the old one
  // again, so this moves the check mark back before the return below. The lookup gives null for a
  // mode without a button.
  if (QAbstractButton* b = modes_->button(mode)) b->setChecked(true);
  if (mode == options_.mode && table_.busy) return;
  options_.mode = mode;
  SaveKettoOptions(options_);
  ShowKetto(false);
}

// Brings everything visible in line with table_ and options_; each change of data or setting ends
// here. `searching` is true for the redraws during a running search.
void TfmKHyo::ShowKetto(bool searching) {
  // Must come first: it marks the ancestors that the panels and the drawing are then made from.
  MarkCrosses(table_.ancestors, options_.mode == kKettoAllCrosses, options_.malesOnly);
  for (int i = 0; i < 3; ++i) {
    // In a virtual mating the subject's panel is left as it is.
    if (i == 0 && table_.virtualMating) continue;
    const KettoPanel p = KettoPanelOf(table_, i, options_, searching);
    QLabel* name = names_[i];
    name->setText(ToQString(p.name).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QFont f = MapFont(SJ(u8"MS UI Gothic"), 9);
    f.setBold(true);
    f.setUnderline(p.underline);
    // The pixel size replaces the size given to MapFont, so that the text follows the window's
    // scale.
    f.setPixelSize(WindowScale(kNamePixels[i], percent_));
    name->setFont(f);
    QPalette pal = name->palette();
    pal.setColor(QPalette::WindowText, ToQColor(p.font));
    name->setPalette(pal);
    panels_[i]->setToolTip(ToQString(p.hint));
    lines2_[i]->setText(ToQString(p.line2));
    lines3_[i]->setText(ToQString(p.line3));
    SetKettoBack(panels_[i], p.back);
  }
  lbSeirei_->setText(ToQString(KettoAgeLine(table_, Vlm().CurYear)));
  QPalette age = lbSeirei_->palette();
  age.setColor(QPalette::WindowText, ToQColor(SexFontColor(static_cast<uint8_t>(table_.sex))));
  lbSeirei_->setPalette(age);
  memKHyo_->setPlainText(
      ToQString(
          BuildCrossList(table_.ancestors, options_.mode == kKettoAllCrosses, options_.malesOnly))
          .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  spbBack_->setEnabled(table_.CanGoBack());
  // Exactly one of the two items is shown: the first when the subject's sex is 2, the second for
  // any other value.
  mmVirtualDam_->setVisible(table_.sex == 2);
  mmVirtualAsDam_->setVisible(table_.sex != 2);
  if (Vlm().DeveloperMode) spbBack_->setToolTip(QString::number(table_.history.size()));
  sireButtons_[0]->setVisible(Vlm().HasYoungSireEntry(StrToIntZ(table_.slot(1).hanshokuNo)));
  // isVisibleTo also gives the right answer before the window is on the screen, when isVisible
  // would still be false.
  sireButtons_[1]->setVisible(sireButtons_[0]->isVisibleTo(this));
  const bool listed =
      table_.sex == 1 && Vlm().HasYoungSireEntry(StrToIntZ(table_.slot(0).hanshokuNo));
  for (QToolButton* b : thisButtons_) b->setVisible(listed);
  image_->SetState(percent_, searching);
  // A search keeps the event loop waiting, so the drawing is painted at once instead of being left
  // to a later paint event.
  if (searching) image_->repaint();
}

// Takes over the scale of the large setting, then places the window. Usable kept bounds win;
// otherwise the default place and size are set, except when `keepSize` is true and the scale has
// changed. A maximized or minimized window is rescaled but not moved.
void TfmKHyo::ApplyWindowSize(bool keepSize) {
  TVLM& v = Vlm();
  const int percent = options_.large ? GetLargeScalePercent() : 100;
  const bool changed = percent != percent_;
  percent_ = percent;
  if (changed) ApplyScale();
  if (isMaximized() || isMinimized()) return;
  const KettoHyoSettings& kept = v.KettoHyo;
  // Both sizes must be above 300, so a width of 300 and a height of 700 fall through to the
  // default.
  if (options_.keepBounds && kept.WindowWidth > 300 && kept.WindowHeight > 300) {
    // A negative top becomes 0, which keeps the title bar within reach.
    setGeometry(kept.WindowLeft, std::max(0, kept.WindowTop), kept.WindowWidth, kept.WindowHeight);
  } else if (!keepSize || !changed) {
    // Adds room around the content and cuts at the workspace: a hint of 1100 x 700 asks for 1124 x
    // 740, and a width limit of 1024 makes that 1024 x 740.
    const QSize want = widget()->sizeHint() + QSize(24, 40);
    setGeometry(ChildLeftDefault(), ChildTopDefault(), std::min(want.width(), v.ClientWidthLimit()),
                std::min(want.height(), v.ClientHeightLimit()));
  }
}

// Enlarges the window once it is shown, so that the drawing fits without scrolling where the
// workspace allows. Kept bounds and a maximized or minimized window are left alone.
void TfmKHyo::ShowWindow() {
  ScreenWindow::ShowWindow();
  TVLM& v = Vlm();
  const KettoHyoSettings& kept = v.KettoHyo;
  if (isMaximized() || isMinimized() ||
      (options_.keepBounds && kept.WindowWidth > 300 && kept.WindowHeight > 300)) {
    return;
  }
  // The content's final size is known only once the table is drawn.
  const QWidget* drawing = scroll_->widget();
  // How much of the drawing the viewport hides. A drawing 950 wide in a viewport of 780 lacks 170.
  const int moreWidth = std::max(0, drawing->width() - scroll_->viewport()->width());
  const int moreHeight = std::max(0, drawing->height() - scroll_->viewport()->height());
  if (moreWidth == 0 && moreHeight == 0) return;
  // The window only grows: at 800 wide and 170 short it becomes 970, or 900 if that is the limit,
  // while one already wider than the limit keeps its width.
  resize(std::max(width(), std::min(width() + moreWidth, v.ClientWidthLimit())),
         std::max(height(), std::min(height() + moreHeight, v.ClientHeightLimit())));
}

// Sets fonts and fixed sizes for percent_. The panels and the image must exist already, so the
// constructor calls it only after building them.
void TfmKHyo::ApplyScale() {
  const int r = KettoUnit(percent_);
  for (int i = 0; i < 3; ++i) {
    // The age line exists only in panel 0; the other panels repeat their third line to fill the
    // list, which does no harm.
    for (QLabel* l : {lines2_[i], lines3_[i], i == 0 ? lbSeirei_ : lines3_[i]}) {
      QFont f = MapFont(SJ(u8"MS UI Gothic"), 9);
      f.setPixelSize(WindowScale(12, percent_));
      l->setFont(f);
    }
  }
  // The height follows the table's unit: a unit of 15 gives 482 pixels.
  pl1st_->setFixedSize(WindowScale(275, percent_), 32 * r + 2);
  image_->SetState(percent_, false);
  // Read after SetState, so that the hint is that of the new scale.
  image_->setFixedSize(image_->sizeHint());
  if (QWidget* main = image_->parentWidget()) main->adjustSize();
}

void TfmKHyo::SetKeys() { SetKettoKeys({}); }

// The common gate for keys, menu items and the output button: while the table is busy none of them
// does anything.
void TfmKHyo::FunctionKey(int code) {
  if (!table_.busy) KettoFunctionKey(code);
}

// A layout or check-sire change redraws the table; a change of marks touches only the card's
// buttons, and only when it has runners.
void TfmKHyo::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout || code == kRefreshCheckSire) ShowKetto(false);
  if (code == kRefreshMarks && card_->runners().n() > 0) card_->UpdateMarkButtons();
}

void TfmKHyo::FormDestroy() {
  KettoHyoSettings& kept = Vlm().KettoHyo;
  // The bounds go into the shared settings, and the options are written only when KeepBoundsOnce
  // returns true.
  if (KeepBoundsOnce(kept.WindowLeft, kept.WindowTop, kept.WindowWidth, kept.WindowHeight))
    SaveKettoOptions(options_);
}

// Sees the events of the panels, their labels, the drawing and the cross list. Keys are handled
// first for all of them; mouse events only for the panels and labels, after the watched widget has
// been matched to its slot.
bool TfmKHyo::eventFilter(QObject* watched, QEvent* event) {
  ChildWindowKeys keys;
  keys.functionKey = [this](int code) { FunctionKey(code); };
  keys.close = [this] {
    // The close key has no effect while the table is busy.
    if (!table_.busy) close();
  };
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
      // The step is taken on the press, but the release is swallowed too, so the cross list never
      // scrolls with these keys.
      if (event->type() == QEvent::KeyPress) {
        if (key == Qt::Key_PageUp) {
          pmBackUmaClick();
        } else {
          pmNextUmaClick();
        }
      }
      return true;
    }
    if (FilterChildWindowKey(event, keys)) return true;
    return ScreenWindow::eventFilter(watched, event);
  }
  int slot = -1;
  bool nameLine = false;
  for (int i = 0; i < 3; ++i) {
    if (watched == names_[i]) slot = i, nameLine = true;
    if (watched == panels_[i] || watched == lines2_[i] || watched == lines3_[i]) slot = i;
  }
  // The drawing and the cross list leave here; their mouse events take the normal way.
  if (slot < 0) return ScreenWindow::eventFilter(watched, event);
  if (event->type() == QEvent::ContextMenu) {
    PopupSlot(slot, static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick) {
    // A double click on the name opens the horse's own screen if it is registered, while one
    // elsewhere on the panel goes straight to the ancestor.
    if (nameLine) {
      OpenSlot(slot);
    } else {
      OpenAncestor(slot);
    }
    return true;
  }
  // A name label dragged, for the screens that take a dropped name.
  if (nameLine && drag_.Filter(names_[slot], event, slot, table_.busy, table_.slot(slot).name))
    return true;
  return ScreenWindow::eventFilter(watched, event);
}

}  // namespace zelq
