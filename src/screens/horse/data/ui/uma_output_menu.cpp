// The horse data window's output pop-up menu "pmOutUD" (F8): the formatted
// text and the HTML page of the horse, then the screen-image outputs with
// their settings and race limit.
#include "screens/horse/data/ui/uma_output_menu.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

#include <string_view>
#include <utility>

#include "foundation/ui/qt_text.h"
#include "screens/horse/data/uma_data_screen.h"

namespace zelq {
namespace {

// The menu owns the action, and the returned pointer lets the caller disable or connect it in the
// same expression.
QAction* AddItem(QMenu* menu, const char* name, const char8_t* caption) {
  QAction* a = menu->addAction(Q(caption));
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

}  // namespace

// Builds the menu once, with fixed items, and leaves everything that can change to the aboutToShow
// handler at the end, which asks the screen for the present state at each opening. The handlers
// keep a reference to the screen, so it must outlive the menu.
QMenu* BuildUmaOutputMenu(QWidget* parent, UmaDataScreen& screen) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("pmOutUD"));
  AddItem(menu, "pmOutTitle", u8"<< 出力形式選択メニュー >>")->setEnabled(false);
  menu->addSeparator();
  QObject::connect(AddItem(menu, "spbTextOut", u8"馬データ画面(整形テキスト)"), &QAction::triggered, menu,
                   [&screen] { screen.spbTextOutClick(); });
  QObject::connect(AddItem(menu, "mmOutHtml", u8"馬データ画面(HTML)"), &QAction::triggered, menu,
                   [&screen] { screen.mmOutHtmlClick(); });
  // The screen-image outputs, in the order they will have.
  struct Item {
    const char* name;
    const char8_t* caption;
  };
  // The table order is the menu order, and a null caption stands for a separator. What an item
  // does is decided by finding its name in the two tables below or in the last branches of the
  // loop.
  static constexpr Item kImageItems[] = {
      {"", nullptr},
      {"pmImageOut", u8"★画面イメージ(HTML)"},
      {"pmUdHtmlUseLimit", u8"　[設定] 出力レース数を制限する(HTML)"},
      {"pmUdPickUpComm", u8"　[設定] コメントがある場合、別行にする(HTML)"},
      {"pmUdOutCommRace", u8"　[設定] コメントがある戦歴のみ出力する(HTML)"},
      {"pmHtmlTopUseHyo", u8"　[設定] 上部馬データエリアも表形式にする(HTML)"},
      {"pmImageOutTop", u8"上部馬データエリアのみ出力する(HTML)"},
      {"", nullptr},
      {"pmImageOutCsv", u8"★画面イメージCSV"},
      {"pmUdCsvOutTitle", u8"　[設定] 項目名を付加する(CSV形式)"},
      {"pmUdCsvUseLimit", u8"　[設定] 出力レース数を制限する(CSV形式)"},
      {"pmUdCsvGentei", u8"　[設定] 表示限定で除外されたレースを出力しない(CSV形式)"},
      {"pmUdCsvOneRecord", u8"　[設定] 過去走を同一レコード内に展開する(CSV形式)"},
      {"pmUdCsvAddUma1", u8"　[設定] 馬データエリアを先頭行に付加する(CSV形式)"},
      {"pmUdCsvAddUma2", u8"　[設定] 馬データエリアを行頭に付加する(CSV形式)"},
      {"pmUdCsvAddUma3", u8"　[設定] 馬データエリアを行末に付加する(CSV形式)"},
      {"pmSetUmaCsvItem", u8"　[設定] 馬データエリアの項目を設定する(CSV形式)"},
      {"pmImageOutCsvTop", u8"馬データエリアのみ出力する(CSV形式)"},
      {"", nullptr},
      {"pmUdOutRaceLimit", u8"レース数制限値の変更"},
  };
  // The items that carry an output kind as their tag.
  static constexpr std::pair<const char*, int> kKinds[] = {
      {"pmImageOut", 300}, {"pmImageOutTop", 301}, {"pmImageOutCsv", 700}, {"pmImageOutCsvTop", 701}};
  // The eleven setting items, in uma_image_flag::kAll order.
  static constexpr const char* kSettings[] = {
      "pmUdHtmlUseLimit", "pmUdPickUpComm",   "pmUdOutCommRace", "pmHtmlTopUseHyo", "pmUdCsvOutTitle", "pmUdCsvUseLimit",
      "pmUdCsvGentei",    "pmUdCsvOneRecord", "pmUdCsvAddUma1",  "pmUdCsvAddUma2",  "pmUdCsvAddUma3"};
  // Filled slot by slot in the loop below. The handlers share the array, so a handler connected
  // early still sees all eleven actions when it runs. Every name in kSettings must also be in
  // kImageItems, or its slot stays null and is dereferenced at the next opening.
  auto settings = std::make_shared<std::array<QAction*, 11>>();
  // The menu opens again where F8 opens it, so that several settings can be
  // changed in a row.
  auto reopen = [menu, parent] {
    // The zero timer waits until the click has been handled and the menu has closed. With the menu
    // as context, nothing runs if it is destroyed first.
    QTimer::singleShot(0, menu, [menu, parent] {
      if (parent->isVisible()) menu->popup(parent->mapToGlobal(QPoint(20, 40)));
    });
  };
  QAction* limit = nullptr;
  std::vector<QAction*> images;
  for (const Item& item : kImageItems) {
    if (item.caption == nullptr) {
      menu->addSeparator();
      continue;
    }
    QAction* a = AddItem(menu, item.name, item.caption);
    const std::string_view name(item.name);
    // Zero means no output kind, while a setting needs -1 as "none" because 0 is a valid index.
    // For example "pmImageOutCsv" gets kind 700, and "pmUdCsvUseLimit" keeps kind 0 and gets
    // setting 5.
    int kind = 0;
    for (const auto& [n, k] : kKinds) {
      if (name == n) kind = k;
    }
    int setting = -1;
    for (size_t i = 0; i < std::size(kSettings); ++i) {
      if (name == kSettings[i]) setting = static_cast<int>(i);
    }
    if (kind != 0) {
      a->setData(kind);
      // The outputs 301 and 701 are left out, so they stay enabled whatever the screen reports.
      if (kind == 300 || kind == 700) images.push_back(a);
      QObject::connect(a, &QAction::triggered, menu, [&screen, kind] { screen.pmImageOutClick(kind); });
    } else if (setting >= 0) {
      a->setCheckable(true);
      (*settings)[static_cast<size_t>(setting)] = a;
      // Qt flips a checkable action before it emits triggered, so the values read here include the
      // new one. The screen gets the whole set, not just the item clicked.
      QObject::connect(a, &QAction::triggered, menu, [&screen, settings, reopen] {
        std::array<bool, 11> checks{};
        for (size_t i = 0; i < checks.size(); ++i) checks[i] = (*settings)[i]->isChecked();
        screen.pmUdPickUpCommClick(checks);
        reopen();
      });
    } else if (name == "pmSetUmaCsvItem") {
      QObject::connect(a, &QAction::triggered, menu, [&screen] { screen.pmSetUmaCsvItemClick(); });
    } else if (name == "pmUdOutRaceLimit") {
      limit = a;
      // Opening again runs aboutToShow, which fetches the caption with the limit as it then is.
      QObject::connect(a, &QAction::triggered, menu, [&screen, reopen] {
        screen.pmUdOutRaceLimitClick();
        reopen();
      });
    }
  }
  // Connected after the loop because limit and images are copied into the handler and must be
  // complete. setChecked does not emit triggered, so loading the states does not call the screen's
  // setting handler.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [&screen, settings, limit, images] {
    const UmaImageMenuState state = screen.pmOutUDPopup();
    for (QAction* a : images) a->setEnabled(state.imageEnabled);
    for (size_t i = 0; i < settings->size(); ++i) (*settings)[i]->setChecked(state.checks[i]);
    if (limit != nullptr) limit->setText(ToQString(state.limitCaption));
  });
  return menu;
}

}  // namespace zelq
