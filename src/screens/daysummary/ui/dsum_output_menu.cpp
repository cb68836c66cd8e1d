/*
 * Builds one popup menu from constant tables of captions and tags. Choosing a tagged item calls
 * one of two callbacks with its tag, so the menu knows nothing of the outputs themselves. The
 * comparison tables have a callback of their own because their tags 0 to 2 also occur among the
 * text lists. The title switch writes straight into the core's settings and is read back from them
 * each time the menu is about to show.
 */
#include "screens/daysummary/ui/dsum_output_menu.h"

#include <QAction>
#include <QMenu>

#include "foundation/ui/qt_text.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_settings.h"

namespace zelq {
namespace {

struct DsumOutputItem {
  const char8_t* caption;
  int tag;  // -1 a heading, -2 a separator
};

constexpr DsumOutputItem kDsumTextItems[] = {
    {u8"<<テキスト出力選択メニュー>>", -1},
    {u8"配当一覧", 0}, {u8"１着馬一覧", 1}, {u8"１～３着・騎手一覧", 2}, {u8"１～３着・調教師一覧", 3},
    {u8"１～３着・種牡馬一覧", 4}, {u8"本日収支一覧", 5}, {u8"本日収支一覧2", 40}, {u8"レースコメント一覧", 6},
    {u8"単勝人気順データ", 7}, {u8"着順データ", 8}, {u8"馬番順データ", 9}};

// The comparison tables, in menu order, with their pmOutTextClick tags.
constexpr DsumOutputItem kDsumTableItems[] = {
    {u8"馬単・３連複配当データ", 0}, {u8"馬単・表裏と馬連の対比表", 2}, {u8"ワイドと馬連オッズの対比表", 1}};

constexpr DsumOutputItem kDsumHtmlItems[] = {
    {u8"<<　HTML形式出力選択メニュー　>>", -1},
    {u8"配当一覧(HTML)", 10}, {u8"１着馬一覧(HTML)", 11}, {u8"１～３着・馬一覧(HTML)", 21},
    {u8"１～３着・騎手一覧(HTML)", 12}, {u8"１～３着・調教師一覧(HTML)", 13},
    {u8"１～３着・種牡馬・母父馬一覧(HTML)", 14}, {u8"１～３着・種牡馬・母父タイプ一覧(HTML)", 15},
    {u8"レースコメント一覧(HTML)", 16}, {u8"単勝人気順データ(画面イメージ/HTML)", 17},
    {u8"着順データ(画面イメージ/HTML)", 18}, {u8"馬番順データ(画面イメージ/HTML)", 19}, {u8"単複売上比(HTML)", 20}};

constexpr DsumOutputItem kDsumCsvItems[] = {
    {u8"<<　CSV形式出力選択メニュー　>>", -1},
    {u8"本日集計CSV形式", 50}, {u8"単勝人気順一覧(画面イメージ/CSV形式)", 77}, {u8"着順一覧(画面イメージ/CSV形式)", 78},
    {u8"馬番順一覧(画面イメージ/CSV形式)", 79}, {u8"単複売上比(CSV形式)", 80}};

constexpr DsumOutputItem kDsumIdItems[] = {
    {u8"レースID(新仕様)のみ", 68}, {u8"レースID(旧仕様)のみ", 69}, {u8"レースコメント・エクスポート(CSV形式)", 60}};

// Same captions and order as the CSV block, with 100 added to each tag: 50 becomes 150, 77 becomes
// 177.
constexpr DsumOutputItem kDsumClipboardItems[] = {
    {u8"<<クリップボードにコピー/エクセル内貼り付け用>>", -1},
    {u8"本日集計CSV形式", 150}, {u8"単勝人気順一覧(画面イメージ/CSV形式)", 177},
    {u8"着順一覧(画面イメージ/CSV形式)", 178}, {u8"馬番順一覧(画面イメージ/CSV形式)", 179},
    {u8"単複売上比(CSV形式)", 180}};

}  // namespace

// The menu's connections hold core by reference, so it has to outlive the menu; the callbacks are
// copied into them.
QMenu* BuildDsumOutputMenu(QWidget* owner, DaySummary& core, DsumOutputMenuActions actions) {
  auto* menu = new QMenu(owner);
  menu->setObjectName("pmTextOut");
  auto add = [menu](QMenu* into, const DsumOutputItem& item, const char* prefix,
                    const std::function<void(int)>& run) {
    QAction* a = into->addAction(Q(item.caption));
    // An item with a negative tag gets no name, data or connection, so it can't reach a callback.
    if (item.tag < 0) {
      a->setEnabled(false);  // a heading
      return;
    }
    a->setObjectName(QString::fromLatin1(prefix) + QString::number(item.tag));
    a->setData(item.tag);
    QObject::connect(a, &QAction::triggered, menu, [run, tag = item.tag] { run(tag); });
  };
  auto block = [&](QMenu* into, const auto& items, const char* prefix, const std::function<void(int)>& run) {
    for (const DsumOutputItem& item : items) add(into, item, prefix, run);
  };
  block(menu, kDsumTextItems, "pmTextOutS", actions.textOutS);
  menu->addSeparator();
  // The other prefix keeps object names apart: tag 0 gives pmOutText0 here and pmTextOutS0 in the
  // text block.
  block(menu, kDsumTableItems, "pmOutText", actions.outText);
  menu->addSeparator();
  block(menu, kDsumHtmlItems, "pmTextOutS", actions.textOutS);
  menu->addSeparator();
  block(menu, kDsumCsvItems, "pmTextOutS", actions.textOutS);
  menu->addSeparator();
  QAction* title = menu->addAction(Q(u8"　[設定] タイトル行を付加する"));
  title->setObjectName("pmCsvAddTitle");
  title->setCheckable(true);
  QObject::connect(title, &QAction::triggered, menu, [&core, reopen = actions.reopen](bool checked) {
    core.WindowFlag.SetOn(dsum_flag::kCsvTitle, checked);
    // Opened again, so that the user can go on choosing.
    if (reopen) reopen();
  });
  menu->addSeparator();
  block(menu, kDsumIdItems, "pmTextOutS", actions.textOutS);
  QMenu* marks = menu->addMenu(Q(u8"レース印・エクスポート(CSV形式)"));
  marks->setObjectName("pmRaceMarkExport");
  // The list type is spelled out because a bare braced list can't be deduced for a generic
  // lambda's parameter.
  block(marks, std::initializer_list<DsumOutputItem>{{u8"レース印１", 61}, {u8"レース印２", 62}, {u8"レース印３", 63}},
        "pmTextOutS", actions.textOutS);
  menu->addSeparator();
  block(menu, kDsumClipboardItems, "pmTextOutS", actions.textOutS);
  // setChecked emits toggled, not triggered, so this refresh neither writes the setting nor
  // reopens the menu.
  QObject::connect(menu, &QMenu::aboutToShow, menu,
                   [&core, title] { title->setChecked(core.IsOn(dsum_flag::kCsvTitle)); });
  return menu;
}

}  // namespace zelq
