// The horse data window's output pop-up menu "pmOutUD" (F8): the formatted
// text and the HTML page of the horse, then the screen-image outputs with
// their settings; of those only the horse data area's CSV lines and their
// item choice are built, the others say that they are not.
#include "screens/horse/ui/uma_output_menu.h"

#include <QAction>
#include <QMenu>

#include <string_view>
#include <utility>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/uma_data_screen.h"

namespace zelq {
namespace {

QAction* AddItem(QMenu* menu, const char* name, const char8_t* caption) {
  QAction* a = menu->addAction(Q(caption));
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

}  // namespace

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
  for (const Item& item : kImageItems) {
    if (item.caption == nullptr) {
      menu->addSeparator();
      continue;
    }
    QAction* a = AddItem(menu, item.name, item.caption);
    int kind = 0;
    for (const auto& [name, k] : kKinds) {
      if (std::string_view(name) == item.name) kind = k;
    }
    if (kind != 0) {
      QObject::connect(a, &QAction::triggered, menu, [&screen, kind] { screen.pmImageOutClick(kind); });
    } else if (std::string_view(item.name) == "pmSetUmaCsvItem") {
      QObject::connect(a, &QAction::triggered, menu, [&screen] { screen.pmSetUmaCsvItemClick(); });
    } else {
      QObject::connect(a, &QAction::triggered, menu, [] {
        Vlm().messenger().Show(ScreenRegistry::NotBuiltText(u8"馬データ画面イメージ出力"));
      });
    }
  }
  return menu;
}

}  // namespace zelq
