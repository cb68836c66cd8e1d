/*
 * Connects the horse window's labels, past-run grid, buttons and menus to the screens they lead
 * to. The constructor tags and filters the header labels and builds the link menu, the button row
 * and the pop-ups; WatchGrid adds the grid. Mouse events then run through eventFilter, which opens
 * the context menu, opens the matching screen or starts a drag. PrepareKettoMenu must run before
 * the context menu is shown, because it saves the key, kind and text that the actions read when
 * triggered. The screen is held by reference and has to outlive these controls.
 */
#include "screens/horse/data/ui/uma_link_controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolButton>

#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/sjis_literal.h"
#include "foundation/system_links.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_links.h"
#include "screens/horse/data/ui/uma_header_panel.h"

namespace zelq {
namespace {

// The header names with their Tags (the key kind of the context menu).
struct UmaLinkLabel {
  const char* name;
  int tag;
};
// plKettoM and plKettoMM share kTagDam, so the context menu treats both as a dam. DoubleClicked
// goes by the label's name instead and tells them apart.
constexpr UmaLinkLabel kUmaLinkLabels[] = {
    {"lbKisi", kTagJockey},  {"lbBamei", kTagHorse},         {"plKettoF", kTagSire},
    {"plKettoM", kTagDam},   {"plKettoMM", kTagDam},         {"plKettoMF", kTagBroodmareSire},
    {"plChokyo", kTagTrainer}, {"plUmanushi", kTagOwner},    {"plSeisan", kTagBreeder},
};
constexpr const char* kUmaTagProperty = "umaTag";
// The mime type that names the control a drag came from.
constexpr const char* kDragSourceMime = "application/x-zelq-drag-source";

// The grid items whose cells start a drag: jockey, placed horses, trainer, owner.
bool UmaDraggableItem(int item) { return item == 9 || item == 30 || item == 68 || item == 69; }

// The grid's own items (layout commands), shown on the grid only.
constexpr const char* kUmaGridOwnItems[] = {"pmSetFixedCol", "pmUnvisibleThis", "pmSetThisItem", "pmResetItemOrder"};

}  // namespace

// Qt::Popup makes this a window of its own that closes on a click outside. The layout made here
// stays for the pop-up's life: Rebuild casts it back and empties it instead of making another.
OtherUmaPopup::OtherUmaPopup(UmaDataScreen& screen, QWidget* parent)
    : QFrame(parent, Qt::Popup), screen_(screen) {
  setObjectName(QStringLiteral("pmOtherUma"));
  setFrameShape(QFrame::StyledPanel);
  new QGridLayout(this);
}

// Makes one button for each runner of the present card. Without a card it returns false with the
// pop-up already emptied, and ShowOtherUma then does not show it.
bool OtherUmaPopup::Rebuild() {
  auto* grid = static_cast<QGridLayout*>(layout());
  // takeAt hands the layout item over to the caller, so the item and its button are both deleted
  // here, and the button takes its labels along. Index 0 is right each time because the remaining
  // items move up.
  while (QLayoutItem* i = grid->takeAt(0)) {
    delete i->widget();
    delete i;
  }
  if (screen_.Card() == nullptr) return false;
  grid->setSpacing(0);
  grid->setContentsMargins(2, 2, 2, 2);
  int column = 0, row = 0;
  for (const OtherUmaItem& it : BuildOtherUmaMenu(*screen_.Card())) {
    // Of four items where only the third has newColumn, the first two go to rows 0 and 1 of column
    // 0, the others to rows 0 and 1 of column 1.
    if (it.newColumn) {
      ++column;
      row = 0;
    }
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("pmOtherUma%1").arg(it.tag));
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* line = new QHBoxLayout(b);
    line->setContentsMargins(6, 1, 6, 1);
    auto* left = new QLabel(ToQString(it.caption), b);
    auto* right = new QLabel(ToQString(it.right), b);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The labels lie on top of the button, so mouse events must pass through them for a click on
    // the text to reach it.
    for (QLabel* l : {left, right}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(left);
    line->addStretch(1);
    line->addWidget(right);
    // A tool button takes its size hint from its own text, empty here, and not from the layout
    // inside it, so the minimum is set by hand. The 28 covers the two side margins of 6 and a gap
    // of 16: texts 100 and 40 wide give 168.
    b->setMinimumWidth(left->sizeHint().width() + right->sizeHint().width() + 28);
    b->setMinimumHeight(left->sizeHint().height() + 4);
    const int tag = it.tag;
    // The tag is captured by value because it ends with the loop body. The pop-up is hidden first,
    // so it is already closed while the screen acts.
    connect(b, &QToolButton::clicked, this, [this, tag] {
      hide();
      screen_.ShowOtherUma(tag);
    });
    grid->addWidget(b, row++, column);
  }
  // Fits the frame to the new set of buttons, which may be smaller than the one shown before.
  adjustSize();
  return true;
}

// Gives nullptr for a tag that is not on the card, and also before the first Rebuild.
QToolButton* OtherUmaPopup::item(int tag) const {
  return findChild<QToolButton*>(QStringLiteral("pmOtherUma%1").arg(tag));
}

UmaLinkControls::UmaLinkControls(UmaDataScreen& screen, QWidget* window, UmaHeaderPanel* header, QMenuBar* bar)
    : QObject(window), screen_(screen), window_(window), header_(header) {
  for (const UmaLinkLabel& n : kUmaLinkLabels) {
    if (QLabel* l = header_->label(n.name)) {
      // The tag travels on the widget as a dynamic property, so PrepareKettoMenu can read the key
      // kind from whichever control it is given.
      l->setProperty(kUmaTagProperty, n.tag);
      l->installEventFilter(this);
      // The right press is handled in eventFilter. This policy also stops Qt from passing the
      // context menu request on to the parent widget, which could open a menu of its own.
      l->setContextMenuPolicy(Qt::PreventContextMenu);
    }
  }
  // The silks get no tag: eventFilter leaves them out of the context menu and of dragging, and
  // only a double click acts on them.
  header_->silks()->installEventFilter(this);
  pmOtherUma_ = new OtherUmaPopup(screen_, window_);
  if (QToolButton* other = header_->button("spbOther")) {
    connect(other, &QToolButton::clicked, this, [this, other] { ShowOtherUma(other); });
  }
  pmOutLink_ = new QMenu(window_);
  pmOutLink_->setObjectName(QStringLiteral("pmOutLink"));
  connect(pmOutLink_, &QMenu::aboutToShow, this, [this] { FillOutLinkMenu(); });
  BuildLinkMenu(bar);
  BuildButtons();
}

void UmaLinkControls::BuildLinkMenu(QMenuBar* bar) {
  mnLinks_ = bar->addMenu(Q(u8"関連画面(&L)"));
  mnLinks_->setObjectName(QStringLiteral("mnLinks"));
  // The part of a caption after the tab is shown in the shortcut column but registers no key. The
  // object name matters more than it seems, because the header pass and the handler for opening
  // the menu both find items by it.
  auto add = [this](QMenu* m, const char* name, const char8_t* caption, auto click) {
    QAction* a = m->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, click);
    return a;
  };
  // s is itself a reference, so a lambda with [&s] is bound to the screen and not to something
  // that ends with this method.
  UmaDataScreen& s = screen_;
  add(mnLinks_, "mnKisiD", u8"騎手データ\tF3", [&s] { s.OpenJockey(false); });
  add(mnLinks_, "mnChokD", u8"調教師データ\tF5", [&s] { s.OpenTrainer(); });
  add(mnLinks_, "mnOwner", u8"馬主データ", [&s] { s.OpenOwner(); });
  add(mnLinks_, "mnBreeder", u8"生産者データ", [&s] { s.OpenBreeder(); });
  mnLinks_->addSeparator();
  struct Today {
    const char* name;
    const char8_t* caption;
  };
  static constexpr Today kToday[] = {{"mnKisiS", u8"本日騎乗馬\tF4"},      {"mnChokS", u8"本日同厩馬\tF6"},
                                     {"mnUmanushi", u8"本日同一馬主"},     {"mnSeisan", u8"本日同一生産者"},
                                     {"mnKettoF", u8"本日同一種牡馬"},     {"mnKettoMF", u8"本日同一母父馬"}};
  // The index doubles as the argument of FindTodaySame, so the order of the table matters:
  // mnSeisan at index 3 calls FindTodaySame(3). The property -1 marks an item that needs card
  // mode.
  for (int tag = 0; tag < 6; ++tag) {
    add(mnLinks_, kToday[tag].name, kToday[tag].caption, [&s, tag] { s.FindTodaySame(tag); })->setProperty(kUmaTagProperty, -1);
  }
  QMenu* suma = mnLinks_->addMenu(Q(u8"馬データ検索"));
  suma->setObjectName(QStringLiteral("mnSuma"));
  struct Suma {
    const char8_t* caption;
    int tag;
  };
  static constexpr Suma kSuma[] = {{u8"本馬", kTagHorseKey}, {u8"馬主", kTagOwner},  {u8"生産者", kTagBreeder},
                                   {u8"種牡馬", kTagSire},   {u8"母馬", kTagDam},    {u8"母父馬", kTagBroodmareSire}};
  for (const Suma& k : kSuma) {
    const int tag = k.tag;
    QAction* a = suma->addAction(Q(k.caption));
    a->setObjectName(QStringLiteral("mnSuma%1").arg(tag));
    // The horse is read when the item is clicked, not when the menu is built, so the search uses
    // the one shown at that moment. Five tags have a case and default serves the sixth,
    // kTagBroodmareSire; a new table entry needs a case of its own.
    connect(a, &QAction::triggered, this, [&s, tag] {
      const O_UD& h = s.Horse();
      std::string text;
      switch (tag) {
        case kTagHorseKey: text = h.OUIndex.UXCode.str(); break;
        case kTagOwner: text = h.OUOwnrName; break;
        case kTagBreeder: text = h.OUBrdrName; break;
        case kTagSire: text = h.OUFName.str(); break;
        case kTagDam: text = h.OUMName.str(); break;
        default: text = h.OUMFName.str(); break;
      }
      s.OpenSumaBy(tag, text);
    });
  }
  mnLinks_->addSeparator();
  add(mnLinks_, "mmDlog", u8"過去の成績をレース検索で一覧(限定反映)\tShift+F4", [&s] { s.mmDlogClick(); });
  add(mnLinks_, "mmDlogS", u8"過去のレースを対象として、条件を指定して検索(限定反映)", [&s] { s.mmDlogSClick(); });
  add(mnLinks_, "mnDrnk", u8"過去の成績を開催分析に送る(限定反映)", [&s] { s.mnDrnkClick(); });
  add(mnLinks_, "mmTana", u8"過去の成績をタイム分析に送る(限定反映)", [&s] { s.mmTanaClick(); });
  add(mnLinks_, "mmUmaList", u8"対戦馬一覧\tF7", [&s] { s.FunctionKeyPressed(7); });
  mnLinks_->addSeparator();
  add(mnLinks_, "mmHanroNow", u8"坂路調教データ(直近)\tShift+F7", [&s] { s.spbHanroClick(); });
  add(mnLinks_, "mmHanroLast", u8"坂路調教データ(前走前)", [&s] { s.mmHanroLastClick(); });
  add(mnLinks_, "pmScanChokyoMVListM", u8"調教映像リストの検索", [&s] { s.pmScanChokyoMVListClick(); });
  mnLinks_->addSeparator();
  add(mnLinks_, "mmKettoHyo", u8"血統表の表示\tF9", [&s] { s.spbKettoHyoClick(); });
  add(mnLinks_, "mmBrother", u8"兄弟馬\tShift+F6", [&s] { s.spbBrotherClick(); });
  add(mnLinks_, "mmKinshin", u8"近親馬(登録馬のみ)", [&s] { s.spbKinshinClick(0); });
  add(mnLinks_, "mmKinshinX", u8"兄弟馬(別名の母も検索)", [&s] { s.spbKinshinClick(1); })->setVisible(false);
  add(mnLinks_, "mmAllBrother", u8"兄弟馬(産駒データ一覧画面)", [&s] { s.pmBrotherXClick(); })->setVisible(false);
  add(mnLinks_, "mmDJBT", u8"父系の系統解説の表示", [&s] { s.mmDJBTClick(); });
  mnLinks_->addSeparator();
  // The card's odds and bet memo of this runner (a normal card only).
  add(mnLinks_, "mmUmaOdds", u8"馬別オッズの表示\tF10", [&s] { s.FunctionKeyPressed(10); })->setProperty(kUmaTagProperty, -2);
  add(mnLinks_, "mmPmem", u8"買い目記入\tF11", [&s] { s.FunctionKeyPressed(11); })->setProperty(kUmaTagProperty, -2);
  // This action carries the real key and sits in no menu. It has to be added to the window for the
  // shortcut to work, and fires while the focus is on the window or one of its children.
  QAction* odds = new QAction(Q(u8"馬ｵｯｽﾞ"), window_);
  odds->setObjectName(QStringLiteral("mmUmaOddsKey"));
  odds->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  odds->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(odds, &QAction::triggered, this, [&s] { s.FunctionKeyPressed(10); });
  window_->addAction(odds);
  mnLinks_->addSeparator();
  add(mnLinks_, "mmExtraText", u8"メモファイルを開く", [&s] { s.mmExtraClick(1); });
  QAction* extra = add(mnLinks_, "mmExtraData", u8"外部ファイル", [&s] { s.mmExtraClick(0); });
  add(mnLinks_, "mmDispNarUmaData", u8"この馬をNARホームページで検索する",
      [&s] { OpenUmaInfoWebPage(s.Horse().OUIndex.UXCode.view()); });
  // Entries whose condition fails are greyed.
  connect(mnLinks_, &QMenu::aboutToShow, this, [this, extra] {
    // The conditions are asked again at each opening. A property that was never set reads as 0, so
    // unmarked items pass both tests untouched; -1 needs card mode, and -2 also needs a card of
    // kind 0.
    const bool card = screen_.CardMode();
    const bool runs = screen_.RunCount() > 0;
    for (QAction* a : mnLinks_->actions()) {
      const QString n = a->objectName();
      if (a->property(kUmaTagProperty).toInt() == -1) a->setEnabled(card);
      if (a->property(kUmaTagProperty).toInt() == -2) a->setEnabled(card && screen_.CardKind() == 0);
      if (n == QStringLiteral("mnKisiD")) a->setEnabled(card && screen_.Horse().OUKisi.KCCode > 0);
      // The prefix catches both mmDlog and mmDlogS. These four items work on past runs, so a horse
      // without runs greys them.
      if (n.startsWith(QStringLiteral("mmDlog")) || n == QStringLiteral("mnDrnk") || n == QStringLiteral("mmTana")) {
        a->setEnabled(runs);
      }
    }
    extra->setEnabled(screen_.HasExternalFile(HorseNameKey(screen_.Horse()), kTagHorse));
  });
}

// Makes the buttons from the table first and connects them by name afterwards, so a name used
// below must appear in the table. The row is left unplaced as a child of the window.
void UmaLinkControls::BuildButtons() {
  buttons_ = new QWidget(window_);
  auto* row = new QHBoxLayout(buttons_);
  row->setContentsMargins(0, 0, 0, 0);
  struct Button {
    const char* name;
    const char8_t* caption;
  };
  static constexpr Button kButtons[] = {{"spbKettoHyo", u8"血統表"}, {"spbBrother", u8"兄弟"},
                                        {"spbKinshin", u8"近親"},    {"spbUmaList", u8"対戦馬"},
                                        {"spbHanro", u8"坂路調教"},  {"spbOutLink", u8"外部ﾌｧｲﾙ"}};
  for (const Button& b : kButtons) {
    auto* w = new QToolButton(buttons_);
    w->setObjectName(QString::fromLatin1(b.name));
    w->setText(Q(b.caption));
    w->setFocusPolicy(Qt::NoFocus);
    row->addWidget(w);
  }
  auto button = [this](const char* name) { return buttons_->findChild<QToolButton*>(QString::fromLatin1(name)); };
  UmaDataScreen& s = screen_;
  connect(button("spbKettoHyo"), &QToolButton::clicked, this, [&s] { s.spbKettoHyoClick(); });
  connect(button("spbBrother"), &QToolButton::clicked, this, [&s] { s.spbBrotherClick(); });
  button("spbKinshin")->setToolTip(Q(u8"母方3代内同一牝馬がいる登録馬を一覧表示する"));
  connect(button("spbKinshin"), &QToolButton::clicked, this, [&s] { s.spbKinshinClick(0); });
  connect(button("spbUmaList"), &QToolButton::clicked, this, [&s] { s.FunctionKeyPressed(7); });
  connect(button("spbHanro"), &QToolButton::clicked, this, [&s] { s.spbHanroClick(); });
  QToolButton* out = button("spbOutLink");
  // The point (0, height) is the button's lower left corner, so the menu drops down from it.
  connect(out, &QToolButton::clicked, this, [this, out] { pmOutLink_->popup(out->mapToGlobal(QPoint(0, out->height()))); });
}

// Runs just before the menu appears, so the items match the horse and mode of that moment. clear()
// also deletes the actions of the last opening together with their connections.
void UmaLinkControls::FillOutLinkMenu() {
  pmOutLink_->clear();
  for (const UmaOutLinkItem& it : BuildOutLinkItems(screen_.Horse(), screen_.CardMode())) {
    QAction* a = pmOutLink_->addAction(ToQString(it.caption));
    a->setObjectName(QStringLiteral("pmOutLink%1").arg(it.tag));
    // The item list is a temporary that ends with the loop, so the lambda takes copies of the name
    // and tag.
    const std::string name = it.name;
    const int tag = it.tag;
    connect(a, &QAction::triggered, this, [this, name, tag] { screen_.OpenNameFile(name, tag, 1); });
  }
}

void UmaLinkControls::ShowOtherUma(QWidget* under) {
  if (!pmOtherUma_->Rebuild()) return;
  pmOtherUma_->move(under->mapToGlobal(QPoint(0, under->height())));
  pmOtherUma_->show();
}

// Puts the horse's items above what the menu already holds: each is inserted before the action
// that was first on entry, so they appear in the order of the calls. For an empty menu first is
// null and Qt appends instead.
void UmaLinkControls::AddKettoItems(QMenu* menu) {
  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
  auto add = [&](const char* name, auto click) {
    auto* a = new QAction(menu);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, click);
    menu->insertAction(first, a);
    return a;
  };
  auto separator = [&](const char* name) {
    QAction* a = menu->insertSeparator(first);
    if (name != nullptr) a->setObjectName(QString::fromLatin1(name));
  };
  UmaDataScreen& s = screen_;
  // This action and the four after it read the members when triggered, so they act on the control
  // PrepareKettoMenu last looked at.
  add("pmToSuma", [this] { screen_.OpenSumaBy(memoKind_, memoKey_); });
  add("pmCopy", [this] { QApplication::clipboard()->setText(ToQString(copyText_)); });
  add("pmExtraText", [this] { screen_.OpenNameFile(memoKey_, memoKind_, 1); });
  add("pmExtraData", [this] { screen_.OpenNameFile(memoKey_, memoKind_, 0); });
  add("pmExtraData2", [this] { screen_.OpenNameFile(pedigreeName_, kTagPedigreeName, 0); });
  separator("ILinkUmaDummyS1");
  separator("ILinkUmaDummyE1");
  add("pmKettoHyo", [&s] { s.spbKettoHyoClick(); });
  add("pmBrother", [&s] { s.spbBrotherClick(); });
  add("pmBrotherX", [&s] { s.pmBrotherXClick(); });
  separator(nullptr);
  add("pmKisiData", [&s] { s.OpenJockey(false); });
  add("pmKisiDlog", [&s] { s.OpenJockeyHistory(false); });
  add("pmKisiData2", [&s] { s.OpenJockey(true); });
  add("pmKisiDlog2", [&s] { s.OpenJockeyHistory(true); });
  add("pmChokData", [&s] { s.OpenTrainer(); });
  add("pmChokDlog", [&s] { s.OpenTrainerHistory(); });
  add("pmDispOwner", [&s] { s.OpenOwner(); });
  add("pmDispBreeder", [&s] { s.OpenBreeder(); });
  // The captions of this item and the next two are fixed here; the actions above get theirs from
  // PrepareKettoMenu at each opening.
  add("pmHanroNow", [&s] { s.spbHanroClick(); })->setText(Q(u8"直近の坂路調教"));
  add("pmHanroThis", [&s] { s.pmHanroThisClick(); })->setText(Q(u8"このレースの前の坂路調教"));
  add("pmScanChokyoMVList", [&s] { s.pmScanChokyoMVListClick(); })->setText(Q(u8"調教映像リストの検索"));
  auto* race = new QMenu(Q(u8"このレースのリンク"), menu);
  race->setObjectName(QStringLiteral("RaceILinkMenu"));
  race->addSeparator()->setObjectName(QStringLiteral("pmILinkRaceBar"));
  menu->insertMenu(first, race)->setObjectName(QStringLiteral("RaceILink"));
  separator(nullptr);
  // Lets PrepareKettoMenu see that this menu already has the items, so opening it again does not
  // add them twice.
  kettoItemsOf_ = menu;
}

// Fits the shared context menu to one control. It gathers the control's tag, text and run, lets
// BuildKettoMenu decide the captions, saves the keys for the actions and then shows or hides each
// item.
void UmaLinkControls::PrepareKettoMenu(QMenu* menu, QWidget* control, bool onGrid) {
  if (kettoItemsOf_ != menu) AddKettoItems(menu);
  const O_UD& h = screen_.Horse();
  KettoMenuIn in;
  const QVariant tag = control->property(kUmaTagProperty);
  // A control without the property, one that is not among the tagged header labels, counts as tag
  // 0.
  in.tag = tag.isValid() ? tag.toInt() : 0;
  in.text = GetFocusedControlText(control);
  if (onGrid && grid_ != nullptr && grid_->currentColumn() >= 0) {
    // The grid paints its cells: the text is the cell's own.
    in.text = screen_.dgUDSGetEditText(itemOfColumn_(grid_->currentColumn()), screen_.CurrentRow(), {});
  }
  in.onGrid = onGrid;
  if (onGrid && screen_.RunCount() > 0) {
    // Grid rows count from 1 for the runs, so row 3 stands for OURuns[2]. Row 0 gives -1 and fails
    // the range check, as does a row past the last run, and in.run is then not set.
    const int run = screen_.CurrentRow() - 1;
    if (run >= 0 && run < screen_.RunCount()) in.run = &h.OURuns[static_cast<size_t>(run)];
  }
  in.cardMode = screen_.CardMode();
  const std::string key = MemoKeyText(in.text);
  in.extFileExists = screen_.HasExternalFile(key, in.tag);
  // The pedigree name file is looked up for the horse itself only, not for its parents or people.
  if (in.tag == kTagHorse) in.pedigreeFileExists = screen_.HasExternalFile(PedigreeName(h), kTagPedigreeName);
  const UmaKettoMenu m = BuildKettoMenu(h, in);
  // These are members and not locals because the menu is popped up without waiting: its actions
  // run after this method has returned.
  memoKey_ = m.memoKey;
  memoKind_ = m.memoKind;
  pedigreeName_ = m.pedigreeName;
  // For a trainer the key is copied to the clipboard; for other controls it is the text as shown.
  copyText_ = in.tag == kTagTrainer ? m.memoKey : in.text;
  // An empty caption means that the item does not apply to this control, so it is hidden. Setting
  // text and visibility every time leaves nothing over from the control before.
  auto set = [menu](const char* name, const std::string& caption) {
    QAction* a = menu->findChild<QAction*>(QString::fromLatin1(name));
    if (a == nullptr) return;
    a->setText(ToQString(caption));
    a->setVisible(!caption.empty());
  };
  set("pmToSuma", m.toSuma);
  set("pmCopy", m.copy);
  set("pmExtraText", m.extraText);
  set("pmExtraData", m.extraData);
  set("pmExtraData2", m.extraData2);
  set("pmKettoHyo", m.kettoHyo);
  set("pmBrother", m.brother);
  set("pmBrotherX", m.brotherX);
  set("pmKisiData", m.kisiData);
  set("pmKisiDlog", m.kisiDlog);
  set("pmKisiData2", m.kisiData2);
  set("pmKisiDlog2", m.kisiDlog2);
  set("pmChokData", m.chokData);
  set("pmChokDlog", m.chokDlog);
  set("pmDispOwner", m.dispOwner);
  set("pmDispBreeder", m.dispBreeder);
  // The result is used unchecked, which relies on AddKettoItems having run for this menu at the
  // top of the method.
  menu->findChild<QAction*>(QStringLiteral("pmHanroThis"))->setVisible(m.hanroThis);
  BuildUmaLinkMenu(menu, in.text.empty() ? std::string_view() : std::string_view(m.memoKey));
  QMenu* race = menu->findChild<QMenu*>(QStringLiteral("RaceILinkMenu"));
  // The submenu is rebuilt even when no race links are wanted, with an empty key. It is shown only
  // if they are wanted and at least one was made, so a wanted menu with 0 links stays hidden.
  const int links = m.raceLinks ? BuildRaceLinkMenu(race, 1, m.raceLinkKey) : BuildRaceLinkMenu(race, 1, "");
  menu->findChild<QAction*>(QStringLiteral("RaceILink"))->setVisible(m.raceLinks && links > 0);
  for (const char* name : kUmaGridOwnItems) {
    if (QAction* a = menu->findChild<QAction*>(QString::fromLatin1(name))) a->setVisible(onGrid);
  }
  if (QMenu* copy = menu->findChild<QMenu*>(QStringLiteral("pmCopyItemOrder"))) copy->menuAction()->setVisible(onGrid);
  // Called last, so the hook sees the items in their final state and its own changes are not
  // overwritten.
  if (kettoPrepared_) kettoPrepared_(menu, in.tag, onGrid);
}

// The menu comes from a callback, and until one is set a right click shows nothing. Preparing has
// to come before popup, which returns at once.
void UmaLinkControls::ShowHeaderMenu(QWidget* label, const QPoint& global) {
  if (!kettoMenu_) return;
  QMenu* menu = kettoMenu_();
  PrepareKettoMenu(menu, label, false);
  menu->popup(global);
}

// Goes by object name, since the tag cannot separate the dam from the second dam; the latter
// passes kUmaSecondDamPanel. The silks are compared by pointer and lead to the owner like
// plUmanushi. A label without a branch, such as lbBamei, does nothing.
void UmaLinkControls::DoubleClicked(QWidget* label) {
  const QString n = label->objectName();
  if (n == QStringLiteral("lbKisi")) screen_.OpenJockey(false);
  else if (n == QStringLiteral("plChokyo")) screen_.OpenTrainer();
  else if (n == QStringLiteral("plUmanushi") || label == header_->silks()) screen_.OpenOwner();
  else if (n == QStringLiteral("plSeisan")) screen_.OpenBreeder();
  else if (n == QStringLiteral("plKettoF")) screen_.KettoPanelDblClick(kTagSire);
  else if (n == QStringLiteral("plKettoM")) screen_.KettoPanelDblClick(kTagDam);
  else if (n == QStringLiteral("plKettoMF")) screen_.KettoPanelDblClick(kTagBroodmareSire);
  else if (n == QStringLiteral("plKettoMM")) screen_.KettoPanelDblClick(kUmaSecondDamPanel);
}

void UmaLinkControls::StartDrag(QWidget* label) {
  const std::string text = GetFocusedControlText(label);
  // A blank label starts no drag, so a target never receives an empty text from here.
  if (text.empty()) return;
  auto* drag = new QDrag(label);
  auto* mime = new QMimeData;
  mime->setText(ToQString(text));
  // The source travels beside the text, so a drag from the trainer's label carries "plChokyo" and
  // a target can tell where the text came from.
  mime->setData(QString::fromLatin1(kDragSourceMime), label->objectName().toLatin1());
  drag->setMimeData(mime);
  drag->exec(Qt::CopyAction);
}

// A table receives its mouse events on the viewport, not on the widget itself, so the filter goes
// there. itemOfColumn turns a visual column into its item code and must be callable, as it is used
// without a check.
void UmaLinkControls::WatchGrid(QTableWidget* grid, std::function<int(int)> itemOfColumn) {
  grid_ = grid;
  itemOfColumn_ = std::move(itemOfColumn);
  grid->viewport()->installEventFilter(this);
}

// Returning true consumes the event, false lets the widget handle it as usual. The grid's viewport
// is dealt with first and only ever starts drags; what remains are the header labels and the
// silks.
bool UmaLinkControls::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (w == nullptr) return false;
  if (grid_ != nullptr && w == grid_->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      // The press is only noted and passed on, so the table still selects the cell.
      pressAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
      pressed_ = w;
      return false;
    }
    if (event->type() != QEvent::MouseMove || pressed_ != w) return false;
    auto* e = static_cast<QMouseEvent*>(event);
    // Releases are not watched, so the held button is checked on each move. The distance is the
    // sum of both axes: with a drag distance of 10, a move of 6 and 5 starts a drag and one of 4
    // and 5 does not.
    if (!(e->buttons() & Qt::LeftButton) ||
        (e->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance()) {
      return false;
    }
    // Cleared before the checks, so one press leads to one attempt at most, even if the cell turns
    // out not to be draggable.
    pressed_ = nullptr;
    // The cell is the one under the press, since the pointer may have crossed into a neighbour by
    // now.
    const QModelIndex cell = grid_->indexAt(pressAt_);
    if (!cell.isValid()) return false;
    const int item = itemOfColumn_(cell.column());
    if (!UmaDraggableItem(item)) return false;
    // The view counts rows from 0 and the screen from 1, hence the + 1; it matches the - 1 in
    // PrepareKettoMenu.
    const std::string text = screen_.dgUDSGetEditText(item, cell.row() + 1, {});
    if (text.empty()) return false;
    auto* drag = new QDrag(grid_);
    auto* mime = new QMimeData;
    mime->setText(ToQString(text));
    mime->setData(QString::fromLatin1(kDragSourceMime), grid_->objectName().toLatin1());
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
    return true;
  }
  switch (event->type()) {
    case QEvent::MouseButtonDblClick:
      // Forgets the press, so moving the mouse during a double click does not start a drag.
      pressed_ = nullptr;
      DoubleClicked(w);
      return true;
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() == Qt::LeftButton) {
        pressed_ = w;
        pressAt_ = e->position().toPoint();
      } else if (e->button() == Qt::RightButton && w != header_->silks()) {
        ShowHeaderMenu(w, e->globalPosition().toPoint());
        return true;
      }
      return false;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (pressed_ == w && (e->buttons() & Qt::LeftButton) && w != header_->silks() &&
          (e->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before StartDrag because exec runs its own event loop until the drop, and the
        // old press must not count again afterwards.
        pressed_ = nullptr;
        StartDrag(w);
        return true;
      }
      return false;
    }
    default: return false;
  }
}

}  // namespace zelq
