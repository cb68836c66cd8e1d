/*
 * Builds a sub-menu whose items choose which PART conditions apply, plus an item for editing those
 * conditions. One overload wraps default handlers, which store the choice in the shared settings
 * or open the dialog and then reopen the menu; the other builds the items and calls whatever
 * handlers it is given. Captions and check marks are not kept current in between: each opening of
 * the parent menu rebuilds them from the shared settings.
 */
#include "screens/raceday/ui/dden_series_condition_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QTimer>
#include <array>
#include <string>

#include "app/tvlm.h"
#include "foundation/odds_timing.h"
#include "foundation/shared_state.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// The combinations in menu order; a combination's digits are the PARTs it
// applies, in order.
constexpr std::array<int, 14> kSeriesCombinations = {1, 2, 3, 4, 12, 13, 14, 23, 24, 34, 123, 124, 134, 1234};

// "PART 1+PART 2" for 12.
QString SeriesCombinationCaption(int combination) {
  QString caption;
  for (const QChar c : QString::number(combination)) {
    if (!caption.isEmpty()) caption += QLatin1Char('+');
    caption += QStringLiteral("PART ") + c;
  }
  return caption;
}

// "1+2" for 12: the digits of the stored combination.
QString SeriesCombinationDigits(int combination) {
  QString digits;
  for (const QChar c : QString::number(combination)) {
    // Drops a minus sign, so -12 would also read "1+2".
    if (!c.isDigit()) continue;
    if (!digits.isEmpty()) digits += QLatin1Char('+');
    digits += c;
  }
  return digits;
}

}  // namespace

void AddSeriesConditionMenu(QMenu* menu, std::function<void()> reopen) {
  SeriesConditionActions actions;
  actions.select = [menu, reopen](int combination) {
    Shared().OddsFile.OutCondCont = combination;
    // The zero delay lets the current menu event finish before the menu pops up again; with `menu`
    // as context, the call is dropped if the menu is destroyed first.
    if (reopen) QTimer::singleShot(0, menu, reopen);
  };
  actions.setConditions = [menu, reopen] {
    Vlm().ShowSetEnvDialog(21, false);
    if (reopen) QTimer::singleShot(0, menu, reopen);
  };
  AddSeriesConditionMenu(menu, actions);
}

void AddSeriesConditionMenu(QMenu* menu, const SeriesConditionActions& actions) {
  QMenu* sub = menu->addMenu(QString());
  sub->setObjectName(QStringLiteral("pmSelJikeiCondCont"));
  auto* group = new QActionGroup(sub);
  // Picking the checked item clears its mark but still triggers it; the next opening restores the
  // mark from the setting.
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  std::array<QAction*, 4> parts{};
  for (const int combination : kSeriesCombinations) {
    if (combination == 12 || combination == 123) sub->addSeparator();
    QAction* a = sub->addAction(SeriesCombinationCaption(combination));
    a->setObjectName(QStringLiteral("pmSelJikeiP%1").arg(combination));
    a->setCheckable(true);
    group->addAction(a);
    if (combination <= 4) parts[static_cast<size_t>(combination - 1)] = a;
    // The handler is captured by copy because `actions` may be a local of the caller, gone before
    // a click.
    QObject::connect(a, &QAction::triggered, menu, [select = actions.select, combination] {
      if (select) select(combination);
    });
  }
  sub->addSeparator();
  QAction* conditions = sub->addAction(Q(u8"[設定] 指定時系列オッズ条件設定"));
  conditions->setObjectName(QStringLiteral("pmSetJikeiCond"));
  QObject::connect(conditions, &QAction::triggered, menu, [set = actions.setConditions] {
    if (set) set();
  });

  // Hooked to the parent, not `sub`, because the title set here is shown in the parent's own list.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [sub, group, parts] {
    const OddsFileSettings& s = Shared().OddsFile;
    for (int n = 1; n <= 4; ++n) {
      // JikeiCond is read from index 1, while `parts` starts at 0: PART 3 pairs JikeiCond[3] with
      // parts[2].
      const std::string text = OddsTimingText(s.JikeiCond[static_cast<size_t>(n)], 1);
      QAction* a = parts[static_cast<size_t>(n - 1)];
      a->setText(text.empty() ? SeriesCombinationCaption(n)
                              : QStringLiteral("PART %1 ( ").arg(n) + ToQString(text) + QStringLiteral(" )"));
    }
    sub->setTitle(Q(u8"　[設定] 指定時系列オッズの出力内容 (PART ") + SeriesCombinationDigits(s.OutCondCont) +
                  QLatin1Char(')'));
    // Only the stored combination is checked; a stored value of no item
    // checks none.
    if (QAction* on = group->checkedAction()) on->setChecked(false);
    for (QAction* a : group->actions()) {
      // setChecked emits toggled, not triggered, so this sync never runs `select`.
      if (a->objectName() == QStringLiteral("pmSelJikeiP%1").arg(s.OutCondCont)) a->setChecked(true);
    }
  });
}

}  // namespace zelq
