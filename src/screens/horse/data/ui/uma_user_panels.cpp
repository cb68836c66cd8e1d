/*
 * Shows and edits the user's own data on a horse: the mark buttons, the check horse button and its
 * menus, and the bottom bars with the comments. The constructor creates the widgets hidden or
 * empty, and Show() copies the screen's present state into them, so it has to run again after that
 * state changes. Clicks, double clicks and menu items go to the screen, which does the work. The
 * pop-up menus are made when first needed and brought up to date before they open.
 */
#include "screens/horse/data/ui/uma_user_panels.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "app/ui/font_mapping.h"
#include "app/ui/shared_menus.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/data/ui/uma_check_type_item_style.h"
#include "screens/horse/data/uma_data_screen.h"
#include "userdata/check_horses.h"

namespace zelq {
namespace {

// The check button's glyph: a silver square holding a rounded box in the
// type's background colour with its title in the type's text colour.
QPixmap CheckTypeGlyph(int type, int size) {
  QFont font = MapFont(SJ(u8"ＭＳ ゴシック"), 10);
  QPixmap pixmap(size, size);
  pixmap.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Leaves a silver edge of 2 pixels on each side, so a glyph of size 18 holds a box of 14 by 14.
  // The box is drawn before the title, which would otherwise be covered.
  const QRect box(2, 2, size - 4, size - 4);
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(CheckHorseList::CheckHorseTypeColor(type)));
  p.drawRoundedRect(box, 4, 4);
  p.setPen(ToQColor(CheckHorseList::CheckHorseTypeFontColor(type)));
  p.setFont(font);
  p.drawText(box, Qt::AlignCenter, ToQString(CheckHorseList::CheckHorseTypeName(type)));
  return pixmap;
}

QLabel* BarLabel(QWidget* parent, const char* name) {
  QLabel* l = NamedLabel(parent, name);
  // A comment that looks like HTML is shown as typed; the label's default format would render it.
  l->setTextFormat(Qt::PlainText);
  return l;
}

// Returns the frame with an empty horizontal row, which the caller fills through layout().
QFrame* BarPanel(QWidget* parent, const char* name) {
  auto* f = new QFrame(parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setFrameShape(QFrame::StyledPanel);
  auto* row = new QHBoxLayout(f);
  row->setContentsMargins(2, 1, 2, 1);
  return f;
}

}  // namespace

// The window is the Qt parent of this object and of the widgets made here. The screen is kept by
// reference and must outlive them.
UmaUserPanels::UmaUserPanels(UmaDataScreen& screen, QWidget* window, QMenuBar* bar)
    : QObject(window), screen_(screen), window_(window) {
  buttons_ = new QWidget(window);
  buttons_->setObjectName(QStringLiteral("plUserButtons"));
  auto* row = new QHBoxLayout(buttons_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  // Sets count from 1 and the array from 0, so set 8 is in marks_[7].
  for (int set = 1; set <= 8; ++set) {
    auto* b = new QToolButton(buttons_);
    b->setObjectName(QStringLiteral("plUMark%1").arg(set));
    // A click on a mark leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumWidth(28);
    connect(b, &QToolButton::clicked, this, [this, set] { screen_.plUMarkClick(set); });
    marks_[set - 1] = b;
    row->addWidget(b);
    // Stays hidden until Show() learns from the screen which sets are in use.
    b->hide();
  }
  spbCUma_ = NamedToolButton(buttons_, "spbCUma", u8"ﾁｪｯｸ馬OFF");
  spbCUma_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  connect(spbCUma_, &QToolButton::clicked, this, [this] { PopupCheckMenu(spbCUma_); });
  row->addWidget(spbCUma_);

  // The bottom panel: forecast, horse comment and check horse bars.
  plBottom_ = new QFrame(window);
  plBottom_->setObjectName(QStringLiteral("plBottom"));
  auto* lines = new QVBoxLayout(plBottom_);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(1);
  plYoComm_ = BarPanel(plBottom_, "plYoComm");
  lbYoComm_ = BarLabel(plYoComm_, "lbYoComm");
  QToolButton* yo = NamedToolButton(plYoComm_, "spbEditYoComm", u8"編集");
  connect(yo, &QToolButton::clicked, this, [this] { screen_.spbEditYoCommClick(); });
  plYoComm_->layout()->addWidget(new QLabel(Q(u8"予想"), plYoComm_));
  plYoComm_->layout()->addWidget(lbYoComm_);
  // layout() returns the base class, which has no addStretch. The cast holds because BarPanel
  // makes a QHBoxLayout. The stretch pushes what follows to the right edge.
  static_cast<QHBoxLayout*>(plYoComm_->layout())->addStretch(1);
  plYoComm_->layout()->addWidget(yo);
  plUmaComm_ = BarPanel(plBottom_, "plUmaComm");
  lbUmaComm_ = BarLabel(plUmaComm_, "lbUmaComm");
  QToolButton* uma = NamedToolButton(plUmaComm_, "spbUmaCom", u8"編集");
  connect(uma, &QToolButton::clicked, this, [this] { screen_.mnEditUmaComClick(); });
  plUmaComm_->layout()->addWidget(new QLabel(Q(u8"馬コメ"), plUmaComm_));
  plUmaComm_->layout()->addWidget(lbUmaComm_);
  static_cast<QHBoxLayout*>(plUmaComm_->layout())->addStretch(1);
  plUmaComm_->layout()->addWidget(uma);
  plCheckUma_ = BarPanel(plBottom_, "plCheckUma");
  lbCheckUma_ = BarLabel(plCheckUma_, "lbCheckUma");
  lbCheckUma_->setAutoFillBackground(true);
  lbCheckUmaComm_ = BarLabel(plCheckUma_, "lbCheckUmaComm");
  lbCheckUmaDate_ = BarLabel(plCheckUma_, "lbCheckUmaDate");
  QToolButton* check = NamedToolButton(plCheckUma_, "spbEditCheckUmaComm", u8"編集");
  connect(check, &QToolButton::clicked, this, [this] { screen_.pmEditCUCommClick(); });
  plCheckUma_->layout()->addWidget(lbCheckUma_);
  plCheckUma_->layout()->addWidget(lbCheckUmaComm_);
  static_cast<QHBoxLayout*>(plCheckUma_->layout())->addStretch(1);
  plCheckUma_->layout()->addWidget(lbCheckUmaDate_);
  plCheckUma_->layout()->addWidget(check);
  // The order here is the order of the bars from top to bottom.
  for (QFrame* f : {plYoComm_, plUmaComm_, plCheckUma_}) {
    lines->addWidget(f);
    f->hide();
  }
  // Double clicks: the comment bars edit, the date its date.
  for (QWidget* w : {static_cast<QWidget*>(plYoComm_), static_cast<QWidget*>(lbYoComm_),
                     static_cast<QWidget*>(plUmaComm_), static_cast<QWidget*>(lbUmaComm_),
                     static_cast<QWidget*>(plCheckUma_), static_cast<QWidget*>(lbCheckUmaComm_),
                     static_cast<QWidget*>(lbCheckUmaDate_)}) {
    // Both a bar and its labels are watched, so a double click counts on the text as well as on
    // the empty space beside it.
    w->installEventFilter(this);
  }

  // The menu items.
  QMenu* menu =
      bar->actions().isEmpty() ? bar->addMenu(Q(u8"馬データ(&U)")) : bar->actions().first()->menu();
  // The new items go in front of this action. When the menu is empty it is null, and insertAction
  // then appends.
  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
  // Each item is inserted directly before the same action, so the items end up in the order of the
  // calls.
  auto add = [&](const char* name, const char8_t* caption, std::function<void()> act) {
    QAction* a = new QAction(Q(caption), menu);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, std::move(act));
    menu->insertAction(first, a);
    return a;
  };
  add("mmEntryCheckUma", u8"チェック馬に登録する", [this] { PopupCheckMenu(spbCUma_); });
  add("mmDelCheckUma", u8"チェック馬から削除する", [this] { screen_.pmDelCheckUmaClick(); });
  add("mmSetUMark", u8"馬印1の設定\tShift+F2", [this] { screen_.plUMarkClick(1); });
  add("mnEditUmaCom", u8"馬コメント編集\tF2", [this] { screen_.mnEditUmaComClick(); });
  add("mmEditYoComm", u8"出馬表用の予想コメントの編集", [this] { screen_.spbEditYoCommClick(); });
  // Divides the new items from those the menu already had.
  menu->insertSeparator(first);
  // The screen's state is read at each opening, since the horse or the card can have changed. In
  // card mode, kind 3 shows both the mark and the forecast item, kind 1 or 2 shows neither, and
  // any other nonzero kind shows just the mark item.
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    const bool card = screen_.CardMode();
    const int kind = screen_.CardKind();
    menu->findChild<QAction*>(QStringLiteral("mmDelCheckUma"))
        ->setVisible(screen_.CheckShow().checked);
    menu->findChild<QAction*>(QStringLiteral("mmSetUMark"))
        ->setVisible(card && kind != 1 && kind != 2);
    menu->findChild<QAction*>(QStringLiteral("mmEditYoComm"))
        ->setVisible(card && (kind == 0 || kind == 3));
  });
}

// Gives null for a set outside 1 to 8, which callers must check.
QToolButton* UmaUserPanels::markPanel(int set) const {
  return set >= 1 && set <= 8 ? marks_[set - 1] : nullptr;
}

// Searches below the bottom panel, so it finds labels of the three bars and gives null for any
// other name.
QLabel* UmaUserPanels::label(const char* name) const {
  return plBottom_->findChild<QLabel*>(QString::fromLatin1(name));
}

// Copies the marks, the check horse state and the comment bars from the screen into the widgets.
// It changes nothing in the screen and can be called repeatedly.
void UmaUserPanels::Show() {
  // Sizes grow with the window's enlargement.
  int percent = screen_.GridLayout().scalePercent;
  for (int set = 1; set <= 8; ++set) {
    const UMarkPanel& p = screen_.UMarkPanels()[static_cast<size_t>(set - 1)];
    QToolButton* b = marks_[set - 1];
    b->setVisible(p.visible);
    // A hidden button keeps its old text and colours; they are replaced when it is shown again.
    if (!p.visible) continue;
    b->setText(ToQString(p.text));
    b->setToolTip(ToQString(p.hint));
    // A set mark is drawn flat, bold, larger and with a black border, while an unset one keeps the
    // raised button look.
    b->setAutoRaise(p.marked);
    QFont f = b->font();
    f.setBold(p.marked);
    f.setPointSize(ScaleByPercent(p.marked ? 12 : 10, percent));
    b->setFont(f);
    b->setStyleSheet(QStringLiteral("QToolButton { color: %1; background-color: %2; %3 }")
                         .arg(ToQColor(p.color).name(), ToQColor(p.back).name(),
                              p.marked ? QStringLiteral("border: 1px solid black;") : QString()));
  }
  const CheckHorseShow& c = screen_.CheckShow();
  spbCUma_->setText(ToQString(c.caption));
  spbCUma_->setToolTip(ToQString(c.hint));
  const int glyph = ScaleByPercent(18, percent);
  spbCUma_->setIconSize(QSize(glyph, glyph));
  // For a horse that is not checked, the empty icon removes the glyph of the one shown before and
  // leaves the caption alone.
  spbCUma_->setIcon(c.checked ? QIcon(CheckTypeGlyph(c.type, glyph)) : QIcon());
  // This label is not made here, so it is looked up by name, and colouring is skipped if the
  // window has none.
  if (QLabel* name = window_->findChild<QLabel*>(QStringLiteral("lbBamei"))) {
    // A check horse black on aqua, else white on the window's name colour.
    name->setStyleSheet(
        c.checked ? QStringLiteral("color: black; background-color: aqua; padding: 1px 4px;")
        : screen_.SourceKind() == kUmaSourceSanku
            ? QStringLiteral("color: white; background-color: #008000; padding: 1px 4px;")
            : QStringLiteral("color: white; background-color: #0000FF; padding: 1px 4px;"));
  }
  lbCheckUma_->setText(ToQString(c.label));
  lbCheckUma_->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                                 .arg(ToQColor(c.color).name(), ToQColor(c.back).name()));
  lbCheckUmaComm_->setText(ToQString(c.comment));
  lbCheckUmaDate_->setText(ToQString(c.date));

  const UmaCommentBar& b = screen_.CommentBar();
  // Hiding the bottom panel hides the bars in it too, whatever their own flags say.
  plBottom_->setVisible(b.visible);
  plYoComm_->setVisible(b.forecastVisible);
  lbYoComm_->setText(ToQString(b.forecast));
  lbYoComm_->setToolTip(ToQString(b.forecastHint));
  plUmaComm_->setVisible(b.umaVisible);
  lbUmaComm_->setText(ToQString(b.uma));
  lbUmaComm_->setToolTip(ToQString(b.umaHint));
  plCheckUma_->setVisible(b.checkVisible);
  lbCheckUmaComm_->setToolTip(ToQString(b.checkHint));
}

// Makes a fresh menu for the given set at each call; the set number is bound into the handler that
// passes the chosen tag to the screen.
void UmaUserPanels::PopupUMarkMenu(int set) {
  // Removes the menu of the previous call, which would otherwise pile up under the window with the
  // same name. Deleting null on the first call does nothing.
  delete window_->findChild<QMenu*>(QStringLiteral("pmUMark"), Qt::FindDirectChildrenOnly);
  auto* menu = new QMenu(window_);
  menu->setObjectName(QStringLiteral("pmUMark"));
  menu->setProperty("set", set);
  auto chosen = [this, set](int tag) { screen_.pmUMarkSClick(set, tag); };
  // The palette in columns of 16, then the clear and enter items.
  std::vector<MenuColumnItem> marks;
  // Separators and negative tags are left out here. The clear and enter items are appended
  // afterwards with the same handler.
  for (const UMarkMenuItem& item : BuildUMarkMenu(set)) {
    if (!item.separator && item.tag >= 0)
      marks.push_back({ToQString(item.caption), item.tag, item.newColumn});
  }
  AddMenuColumns(menu, QStringLiteral("pmUMarkS"), marks, chosen);
  AppendClearEnterItems(menu, chosen);
  QWidget* under = markPanel(set);
  // The menu is built even when the window is hidden, but then it does not open. The same holds
  // when the set has no button.
  if (window_->isVisible() && under != nullptr)
    menu->popup(under->mapToGlobal(QPoint(0, under->height() + 4)));
}

// Creates the menu at the first call and keeps it. Everything below the creation block runs at
// each call, so callers should fetch the menu here again before opening it.
QMenu* UmaUserPanels::checkMenu() {
  if (pmSetCUma_ == nullptr) {
    pmSetCUma_ = new QMenu(window_);
    pmSetCUma_->setObjectName(QStringLiteral("pmSetCUma"));
    AddNamedItem(pmSetCUma_, "pmDelCUma", Q(u8"ﾁｪｯｸ馬から削除する"),
                 [this] { screen_.pmDelCheckUmaClick(); });
    AddNamedItem(pmSetCUma_, "pmEditCUComm", Q(u8"ﾁｪｯｸ馬ｺﾒﾝﾄの編集"),
                 [this] { screen_.pmEditCUCommClick(); });
    pmSetCUma_->addSeparator();
    AddNamedItem(pmSetCUma_, "pmCUMarkCustomize", Q(u8"ﾁｪｯｸ馬ﾏｰｸのｶｽﾀﾏｲｽﾞ"),
                 [this] { screen_.pmCUMarkCustomizeClick(); });
    for (int t = 0; t < CheckHorseList::kTypes; ++t) {
      QAction* a = AddNamedItem(pmSetCUma_, "pmEntryCUma", QString(),
                                [this, t] { screen_.pmEntryCUmaClick(t); });
      // The number makes the name unique, and the caption loop below needs it to find the action
      // of each type.
      a->setObjectName(QStringLiteral("pmEntryCUma%1").arg(t));
      a->setData(t);
      MarkCheckTypeItem(a, t);
    }
  }
  // The type items paint themselves at the window's enlargement.
  PaintCheckTypeItems(pmSetCUma_)->SetScalePercent(screen_.GridLayout().scalePercent);
  // Removing and editing the comment make sense just for a horse that is already checked.
  const bool checked = screen_.CheckShow().checked;
  pmSetCUma_->findChild<QAction*>(QStringLiteral("pmDelCUma"))->setVisible(checked);
  pmSetCUma_->findChild<QAction*>(QStringLiteral("pmEditCUComm"))->setVisible(checked);
  // The items are created without text and captioned here, so a type title changed since the last
  // opening is picked up.
  for (int t = 0; t < CheckHorseList::kTypes; ++t) {
    QAction* a = pmSetCUma_->findChild<QAction*>(QStringLiteral("pmEntryCUma%1").arg(t));
    a->setText(ToQString(CheckTypeItemCaption(t)));
  }
  return pmSetCUma_;
}

// Adds the check horse items to the context menu the first time it is seen, then sets whether
// removal is offered. Call it before each opening, as the horse's check state can differ from the
// last time.
void UmaUserPanels::PrepareKettoMenu(QMenu* menu) {
  if (menu->findChild<QMenu*>(QStringLiteral("pmEntryCheckUma")) == nullptr) {
    menu->addSeparator();
    QMenu* types =
        MakeCheckHorseTypeMenu(menu, [this](int type) { screen_.pmEntryCUmaClick(type); });
    // The test at the top looks for this name; without it, the items would be added again at every
    // call.
    types->setObjectName(QStringLiteral("pmEntryCheckUma"));
    types->setTitle(Q(u8"チェック馬に登録する"));
    menu->addMenu(types);
    // The sub-items show their type numbers and titles when it opens.
    connect(types, &QMenu::aboutToShow, this, [this, types] {
      const QList<QAction*> items = types->actions();
      // The position in the submenu serves as the type number, so its actions must stay in type
      // order with nothing in between.
      for (int t = 0; t < items.size(); ++t) {
        items[t]->setText(ToQString(CheckTypeItemCaption(t)));
        MarkCheckTypeItem(items[t], t);
      }
      PaintCheckTypeItems(types)->SetScalePercent(screen_.GridLayout().scalePercent);
    });
    AddNamedItem(menu, "pmDelCheckUma", Q(u8"チェック馬から削除する"),
                 [this] { screen_.pmDelCheckUmaClick(); });
  }
  menu->findChild<QAction*>(QStringLiteral("pmDelCheckUma"))
      ->setVisible(screen_.CheckShow().checked);
}

// Used by the check button and by the menu bar's register item. In the second case the mouse is
// normally not over the button, so the menu opens below it.
void UmaUserPanels::PopupCheckMenu(QWidget* under) {
  QMenu* menu = checkMenu();
  // At the mouse cursor, 20 pixels lower (under the button for a key).
  const QPoint at =
      under->underMouse() ? QCursor::pos() : under->mapToGlobal(QPoint(0, under->height()));
  if (window_->isVisible()) menu->popup(at + QPoint(0, 20));
}

// Handles double clicks on the watched bars and labels and leaves other events to the base class.
bool UmaUserPanels::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == lbCheckUmaDate_) {
      screen_.lbCheckUmaDateDblClick();
    } else if (watched == plYoComm_ || watched == lbYoComm_) {
      screen_.spbEditYoCommClick();
    } else if (watched == plUmaComm_ || watched == lbUmaComm_) {
      screen_.mnEditUmaComClick();
    } else {
      // Reached for the check horse bar itself and its comment label, since the date label was
      // handled first.
      screen_.pmEditCUCommClick();
    }
    // Stops the event here. Passed on, a double click on a label could go up to its bar, which is
    // watched too, and start the edit a second time.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zelq
