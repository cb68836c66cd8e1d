// The summary view's kind menus and its per-kind buttons: "オッズ指定", the
// range button and the trend selector.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/input_dialogs.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_sum_ranges.h"
#include "screens/racelist/ui/dlog_sum_view.h"

namespace zelq {
namespace {

// Both name lists are indexed by the number of the SumMenu value, 0 to 5, so they must keep the
// same order and length.
constexpr const char* kMenuNames[] = {"pmShukei", "pmSumUma", "pmSumRace", "pmSumUmaData", "pmSumZenso", "pmSumOther"};
constexpr const char* kButtonNames[] = {"spbSumAll", "spbSumUma", "spbSumRace", "spbSumUmaData", "spbSumZenso",
                                        "spbSumOther"};

}  // namespace

// Builds the six kind menus with their buttons, then the arrows to the previous and next kind. The
// menus are kept in kindMenus_ by their SumMenu number, and the arrows are kept so that
// ShowKindButtons can enable or disable them.
QWidget* DlogSumView::BuildKindBar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  menuLabel_ = new QLabel(Q(u8"集計項目メニュー"), bar);
  menuLabel_->installEventFilter(this);
  row->addWidget(menuLabel_);
  for (int m = 0; m < 6; ++m) {
    const auto which = static_cast<SumMenu>(m);
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(kMenuNames[m]));
    auto* group = new QActionGroup(menu);
    // Sub-entries go to the submenu opened last, and to the menu itself as long as none has been
    // opened.
    QMenu* into = menu;
    for (const SumMenuEntry& e : SumKindMenu(which)) {
      QMenu* target = e.what == SumMenuEntry::kSubKind || e.what == SumMenuEntry::kSubSeparator ? into : menu;
      switch (e.what) {
        case SumMenuEntry::kSeparator:
        case SumMenuEntry::kColumn:  // Qt lays long menus out in columns itself
        case SumMenuEntry::kSubSeparator:
          target->addSeparator();
          break;
        case SumMenuEntry::kKind:
          // Entry 147 is no kind to pick but the heading of a submenu, which receives the
          // sub-entries that follow. Other kinds fall through and become ordinary items, built the
          // same way as sub-entries.
          if (e.kind == 147) {
            into = menu->addMenu(ToQString(e.caption));
            break;
          }
          [[fallthrough]];
        case SumMenuEntry::kSubKind: {
          QAction* a = target->addAction(ToQString(e.caption));
          const int kind = e.kind;
          // An entry of kind 0 opens the word editor. It stays out of the action group and gets no
          // check or data, so CheckKindItem passes it over.
          if (kind == 0) {
            a->setObjectName(QStringLiteral("pmEditSumWord"));
            connect(a, &QAction::triggered, this, [this] { pmEditSumWordClick(); });
            break;
          }
          a->setCheckable(true);
          a->setData(kind);
          group->addAction(a);
          connect(a, &QAction::triggered, this, [this, kind] { PickKind(kind); });
          break;
        }
      }
    }
    // Captions and checks are renewed just before the menu opens, so they need no upkeep when the
    // kind changes.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { CheckKindItem(menu); });
    kindMenus_[static_cast<size_t>(m)] = menu;
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(kButtonNames[m]));
    button->setText(ToQString(SumMenuButtonCaption(which)));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMenu(menu);
    row->addWidget(button);
  }
  // "↑" and "↓": the previous and next kind of the full menu.
  for (const bool next : {false, true}) {
    auto* b = new QToolButton(bar);
    b->setObjectName(next ? QStringLiteral("spbNextSumType") : QStringLiteral("spbBackSumType"));
    b->setText(next ? Q(u8"↓") : Q(u8"↑"));
    b->setToolTip(next ? Q(u8"次集計 (Shift+F6)") : Q(u8"前集計 (Shift+F5)"));
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, this, [this, next] { next ? spbNextSumTypeClick() : spbBackSumTypeClick(); });
    (next ? nextKind_ : backKind_) = b;
    row->addWidget(b);
  }
  row->addStretch();
  return bar;
}

void DlogSumView::CheckKindItem(QMenu* menu) {
  // The horse marks' items show the marks' symbols as they are now; the
  // item of the kind on show is checked.
  for (QAction* a : menu->actions()) {
    // Each caption is worked out from the text the item has now and written back. This loop covers
    // the top level of the menu, submenu headings included, but not the items inside a submenu.
    if (!a->isSeparator()) a->setText(ToQString(KindMenuCaption(FromQString(a->text()))));
  }
  // Unlike actions(), findChildren also reaches the items inside submenus. With no kind on show, a
  // kind of 0 or less, all of them are unchecked.
  for (QAction* a : menu->findChildren<QAction*>()) {
    if (a->isCheckable()) a->setChecked(engine_.kind > 0 && a->data().toInt() == engine_.kind);
  }
}

// Common way in for the menu items and the arrows. A window that has set onPickKind takes over the
// change; otherwise the view tallies the rows the engine already has, and does nothing when there
// are none.
void DlogSumView::PickKind(int kind) {
  if (onPickKind) {
    onPickKind(kind);
  } else if (engine_.rows != nullptr) {
    ShowSumKind(kind, *engine_.rows);
  }
}

void DlogSumView::PopupFullMenu() {
  QMenu* menu = kindMenu(SumMenu::kAll);
  menu->popup(kindPanel_->mapToGlobal(QPoint(0, kindPanel_->height())));
}

// Builds the odds button, the range button and the trend list, all hidden until ShowKindButtons
// picks those that suit the kind.
QWidget* DlogSumView::BuildKindButtons() {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  oddsButton_ = new QToolButton(box);
  oddsButton_->setObjectName(QStringLiteral("spbEnterOddsRange"));
  oddsButton_->setText(Q(u8"オッズ指定"));
  connect(oddsButton_, &QToolButton::clicked, this, [this] { spbEnterOddsRangeClick(); });
  rangeButton_ = new QToolButton(box);
  rangeButton_->setObjectName(QStringLiteral("spbEnterPriceRange"));
  connect(rangeButton_, &QToolButton::clicked, this, [this] { spbEnterPriceRangeClick(); });
  trend_ = new QComboBox(box);
  trend_->setObjectName(QStringLiteral("cbxSelNinkiTrend"));
  for (const std::string& t : NinkiTrendItems()) trend_->addItem(ToQString(t));
  // Set before the signal is connected, so the initial choice does not start a regrouping.
  trend_->setCurrentIndex(engine_.ninkiTrend);
  connect(trend_, &QComboBox::currentIndexChanged, this, [this](int i) {
    engine_.ninkiTrend = i;
    RefreshSumKind();
  });
  for (QWidget* w : std::initializer_list<QWidget*>{oddsButton_, rangeButton_, trend_}) {
    w->setFocusPolicy(Qt::NoFocus);
    w->setVisible(false);
    row->addWidget(w);
  }
  return box;
}

// Must run after the kind changes, as it sets which buttons are visible, the caption of the range
// button and whether each arrow has a kind to go to.
void DlogSumView::ShowKindButtons() {
  const int kind = engine_.kind;
  oddsButton_->setVisible(SumKindHasOddsButton(kind));
  const SumRangeButton range = SumRangeButtonOf(kind);
  // A null range member means that the kind has no range to edit, so the button is hidden.
  rangeButton_->setVisible(range.range != nullptr);
  rangeButton_->setText(ToQString(range.caption));
  trend_->setVisible(kind == 138 || kind == 139);
  // "↑" and "↓" where there is a kind to go to.
  backKind_->setEnabled(NextSumKind(kind, false) > 0);
  nextKind_->setEnabled(NextSumKind(kind, true) > 0);
}

void DlogSumView::spbEnterOddsRangeClick() {
  // The kind selects which member of engine_.ranges is edited. The reference is used without a
  // check, so the kind must be one with an odds range; ShowKindButtons hides the button for the
  // others.
  SumRange& r = engine_.ranges.*SumOddsRangeOf(engine_.kind);
  int low = r.low, high = r.high;
  if (!InputRange(low, high, IndexDialogsLarge() ? 1 : 0)) return;
  r = {low, high};
  RefreshSumKind();
}

void DlogSumView::spbEnterPriceRangeClick() {
  const SumRangeButton b = SumRangeButtonOf(engine_.kind);
  // Guards the member pointer before it is used, in case the handler is called for a kind without
  // a range.
  if (b.range == nullptr) return;
  SumRange& r = engine_.ranges.*b.range;
  int low = r.low, high = r.high;
  const int large = IndexDialogsLarge() ? 1 : 0;
  // Ranges in tenths give the dialog a factor of 10 and a format with one decimal, the others
  // plain integers. The limits, step, prompt and unit come from the kind's entry in both cases.
  const bool ok = b.tenths ? InputRangeEx(low, high, b.minimum, b.maximum, 10, "%3.1f", b.prompt, b.unit, 0, large, 0, b.step)
                           : InputRangeEx(low, high, b.minimum, b.maximum, 0, "%1d", b.prompt, b.unit, 1, large, 0, b.step);
  if (!ok) return;
  // Both limits are replaced together, and only after the dialog was confirmed, so a cancel keeps
  // the old range and the old groups.
  r = {low, high};
  RefreshSumKind();
}

}  // namespace zelq
