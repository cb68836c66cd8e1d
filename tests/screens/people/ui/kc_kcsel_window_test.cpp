// The jockey and trainer list on the offscreen platform, in a started
// program: a race card's jockeys listed and marked through its search
// menu, a header sort, the keys of the list, a jockey picked for the
// virtual card maker through the chooser, and the main menu's lists.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "../../../app/ui/started_program.h"
#include "../../racecard/card/ui/card_window_fixture.h"
#include "app/function_keys.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/people/kc_list_columns.h"
#include "screens/people/ui/kc_kcdata_window.h"
#include "screens/people/ui/kc_kcsel_window.h"
#include "screens/racecard/virtual/ui/vden_window.h"
#include "screens/racecard/card/ui/card_window.h"
#include "store/ck_colors.h"
#include "support/fake_common_dialogs.h"

namespace zelq {
namespace {

// A jockey master record of this year with `wins` flat wins.
std::string Jockey(int code, const std::string& name, int wins) {
  devtools::JvRecordBuilder b("KS");
  b.Header('1', "20240501")
      .Set("KisyuCode", code)
      .Set("DelKubun", 0)
      .Set("IssueDate", "20100301")
      .Set("BirthDate", "19900101")
      .Set("KisyuRyakusyo", name)
      .Set("SexCD", 1)
      .Set("SikakuCD", 1)
      .Set("TozaiCD", 1);
  b.SetAt("SetYear", 0, 2024).SetAt("SetYear", 1, 2023).SetAt("ChakuHeichi", 0, 0, wins);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.record();
}

// A key pressed and released in `w`.
void Press(QWidget* w, int key) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(w, &up);
  QApplication::processEvents();
}

std::vector<TfmKCSel*> Lists(AppSession& s) {
  std::vector<TfmKCSel*> out;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmKCSel*>(sub)) out.push_back(w);
  }
  return out;
}

// A real click on the title of fixed column `column`, on the overlay that
// "名前欄固定" lays over the grid's first columns.
void ClickFixedTitle(KCSelPanel* panel, int column) {
  auto* fixed = panel->grid()->findChild<QTableView*>(QStringLiteral("frozenColumns"));
  ASSERT_NE(fixed, nullptr);
  ASSERT_TRUE(fixed->isVisible());
  QHeaderView* titles = fixed->horizontalHeader();
  ASSERT_TRUE(titles->isVisible());
  const QPoint at(titles->sectionViewportPosition(column) + titles->sectionSize(column) / 2,
                  titles->height() / 2);
  QTest::mouseClick(titles->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QApplication::processEvents();
}

std::set<int> ShownCodes(KCList& list, bool markedOnly) {
  std::set<int> codes;
  for (int row = 1; row <= list.RowCount(); ++row) {
    const KCRecord* r = list.RowEntry(row);
    if (!markedOnly || KCList::IsMarked(*r)) codes.insert(r->KCCode);
  }
  return codes;
}

TEST(TfmKCSelWindow, ACardsJockeysAreMarkedSortedAndOneIsPickedForAVirtualCard) {
  test::StartedProgram env;
  AppSession& s = env.session();
  s.window().show();
  TMden* card = test::OpenTodaysCard(s, 0);
  ASSERT_NE(card, nullptr) << (env.messenger().texts().empty() ? "" : env.messenger().texts().back());
  std::set<int> cardJockeys;
  for (int i = 0; i < card->card().runnerCount; ++i) cardJockeys.insert(card->card().runners[i].OUKisi.KCCode);
  ASSERT_FALSE(cardJockeys.empty());
  // The card's jockeys and two others in the jockey master, the card's
  // with more wins the later they come.
  TVLM& v = env.vlm();
  int wins = 5;
  for (const int code : cardJockeys) ASSERT_TRUE(v.EntJvKS(Jockey(code, SJ(u8"騎手") + std::to_string(code % 100), wins += 5)));
  ASSERT_TRUE(v.EntJvKS(Jockey(2001, SJ(u8"別人一"), 1)));
  ASSERT_TRUE(v.EntJvKS(Jockey(2002, SJ(u8"別人二"), 0)));
  v.LoadKisiTable();

  // "検索(&S)" > "全騎手現成績一覧": a list of the card's jockeys, marked.
  QAction* search = card->findChild<QAction*>(QStringLiteral("mmListUpKisi"));
  ASSERT_NE(search, nullptr);
  search->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Lists(s).size(), 1u) << (env.messenger().texts().empty() ? "" : env.messenger().texts().back());
  TfmKCSel* w = Lists(s)[0];
  KCList& list = w->panel()->list();
  EXPECT_EQ(ShownCodes(list, false), cardJockeys);
  EXPECT_EQ(ShownCodes(list, true), cardJockeys);
  EXPECT_EQ(w->windowTitle(), Q(u8"騎手一覧"));
  ASSERT_NE(v.History.Find(w->node()), nullptr);
  EXPECT_EQ(v.History.Find(w->node())->parent, card->card().ownNode);
  EXPECT_TRUE(w->panel()->statusLeft()->text().endsWith(
      QStringLiteral("(%1 %2 %3)").arg(Q(u8"マーク")).arg(cardJockeys.size()).arg(Q(u8"件"))));
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 4), SJ(u8"成績"));
  // The age column shows a woman's widest age with its "♀" whole.
  {
    const std::vector<int> columns = list.ColumnMap();
    const auto age = std::find(columns.begin(), columns.end(), kc_col::kAge);
    ASSERT_NE(age, columns.end());
    QTableView* grid = w->panel()->grid();
    EXPECT_GE(grid->columnWidth(static_cast<int>(age - columns.begin())),
              grid->fontMetrics().horizontalAdvance(Q(u8"(99歳)♀")));
  }

  // The list opens sorted by this year's results (the setting's default); a
  // click on "名前" sorts by name, then one on "本年成績(平地)" by the
  // results again, most wins first.
  EXPECT_EQ(list.sortKey, kc_col::kThisYear);
  emit w->panel()->grid()->horizontalHeader()->sectionClicked(1);
  EXPECT_EQ(list.sortKey, kc_col::kName);
  EXPECT_FALSE(list.descending);
  const std::vector<int> map = list.ColumnMap();
  const int column = static_cast<int>(std::find(map.begin(), map.end(), kc_col::kThisYear) - map.begin());
  ASSERT_LT(column, static_cast<int>(map.size()));
  emit w->panel()->grid()->horizontalHeader()->sectionClicked(column);
  EXPECT_EQ(list.sortKey, kc_col::kThisYear);
  EXPECT_TRUE(list.descending);
  EXPECT_EQ(list.RowEntry(1)->KCCode, *cardJockeys.rbegin());
  EXPECT_EQ(w->panel()->grid()->model()->index(0, 1).data().toString(),
            ToQString(list.RowEntry(1)->KCName.str()));
  EXPECT_TRUE(w->panel()->statusRight()->text().startsWith(Q(u8" ソート状態:本年着度数(平地)・降順")));
  // "名前欄固定" keeps the columns up to the name in place: an overlay view
  // over the grid's first two columns.
  auto* fixedName = w->panel()->findChild<QCheckBox*>(QStringLiteral("cbFixedName"));
  ASSERT_NE(fixedName, nullptr);
  const auto overlays = [&] {
    int shown = 0;
    for (QTableView* t : w->panel()->grid()->findChildren<QTableView*>()) shown += t->isVisible() ? 1 : 0;
    return shown;
  };
  fixedName->setChecked(false);
  EXPECT_EQ(overlays(), 0);
  fixedName->setChecked(true);
  EXPECT_EQ(overlays(), 1);
  // A click on the fixed "名前" title sorts by name, as on the grid's own.
  ClickFixedTitle(w->panel(), 1);
  EXPECT_EQ(list.sortKey, kc_col::kName);
  EXPECT_FALSE(list.descending);
  fixedName->setChecked(false);
  // F4 opens the data screen of the cursor row's jockey, under the list.
  w->panel()->grid()->setFocus();
  const int row = w->panel()->CurrentRow();
  ASSERT_GT(row, 0);
  w->panel()->FunctionKey(4);
  test::Settle(s.window());
  TfmKCData* data = nullptr;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* d = qobject_cast<TfmKCData*>(sub)) data = d;
  }
  ASSERT_NE(data, nullptr) << (env.messenger().texts().empty() ? "" : env.messenger().texts().back());
  EXPECT_EQ(data->data().person.KCCode, list.RowEntry(row)->KCCode);
  EXPECT_EQ(v.History.Find(data->node())->parent, w->node());
  data->close();
  test::Settle(s.window());
  w->ShowWindow();
  // Space steps to the next tab; Escape closes the list.
  Press(w->panel()->grid(), Qt::Key_Space);
  EXPECT_EQ(w->panel()->tabs()->currentIndex(), 1);
  Press(w->panel()->grid(), Qt::Key_Escape);
  test::Settle(s.window());
  EXPECT_TRUE(Lists(s).empty());

  // The virtual card maker's "参照" beside "騎手": the chooser, cancelled,
  // then a pick of 別人一.
  s.window().findAction(QStringLiteral("mmVden"))->trigger();
  test::Settle(s.window());
  const std::vector<TfmVden*> makers = test::ChildWindows<TfmVden>(s);
  ASSERT_EQ(makers.size(), 1u);
  TfmVden* maker = makers[0];
  Press(maker->grid(), Qt::Key_F3);
  QPushButton* pick = nullptr;
  for (QPushButton* b : maker->entryPanel()->findChildren<QPushButton*>()) {
    if (b->text() == Q(u8"参照")) pick = b;
  }
  ASSERT_NE(pick, nullptr);
  int rows = 0;
  test::AnswerModal<TfmKCSelModal>([&rows](TfmKCSelModal* d) {
    rows = d->panel()->list().RowCount();
    d->panel()->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  });
  pick->click();
  EXPECT_EQ(rows, static_cast<int>(cardJockeys.size()) + 2);
  EXPECT_EQ(v.KCSelResult, 0);
  EXPECT_TRUE(maker->jockeyBox()->currentText().isEmpty());
  QString title;
  test::AnswerModal<TfmKCSelModal>([&title](TfmKCSelModal* d) {
    title = d->windowTitle();
    KCList& chooser = d->panel()->list();
    // Sorted by name on showing; the marks of a chooser are not drawn.
    EXPECT_EQ(chooser.sortKey, kc_col::kName);
    EXPECT_FALSE(chooser.descending);
    // With "名前欄固定" a click on the fixed name title turns the order.
    auto* fixedName = d->panel()->findChild<QCheckBox*>(QStringLiteral("cbFixedName"));
    ASSERT_NE(fixedName, nullptr);
    fixedName->setChecked(true);
    ClickFixedTitle(d->panel(), 1);
    EXPECT_EQ(chooser.sortKey, kc_col::kName);
    EXPECT_TRUE(chooser.descending);
    for (int row = 1; row <= chooser.RowCount(); ++row) {
      if (chooser.RowEntry(row)->KCCode == 2001) {
        d->panel()->grid()->setCurrentIndex(d->panel()->grid()->model()->index(row - 1, 1));
      }
    }
    Press(d->panel()->grid(), Qt::Key_Return);
  });
  pick->click();
  EXPECT_EQ(title, Q(u8"騎手一覧"));
  EXPECT_EQ(maker->jockeyBox()->currentText().trimmed(), Q(u8"別人一"));
  EXPECT_GT(v.KCSelResult, 0);
  EXPECT_EQ(v.KisiTable[static_cast<size_t>(v.KCSelResult - 1)].KCCode, 2001);
}

TEST(TfmKCSelWindow, TheMainMenuOpensTheListsAndTheCommentLists) {
  test::StartedProgram env;
  AppSession& s = env.session();
  s.window().show();
  TVLM& v = env.vlm();
  ASSERT_TRUE(v.EntJvKS(Jockey(11, SJ(u8"甲"), 3)));
  v.LoadKisiTable();
  s.window().findAction(QStringLiteral("mmKisiList"))->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Lists(s).size(), 1u);
  TfmKCSel* jockeys = Lists(s)[0];
  EXPECT_EQ(jockeys->windowTitle(), Q(u8"騎手一覧"));
  EXPECT_EQ(v.History.Find(jockeys->node())->parent, v.RaceCardRoot);
  EXPECT_EQ(jockeys->panel()->list().RowCount(), 1);
  EXPECT_FALSE(v.MenuPanelVisible);
  // The trainers' comment list: on the comment tab, five columns, nobody
  // with a comment yet.
  s.window().findAction(QStringLiteral("mmChokComment"))->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Lists(s).size(), 2u);
  TfmKCSel* comments = Lists(s)[1];
  EXPECT_EQ(comments->windowTitle(), Q(u8"調教師一覧"));
  EXPECT_EQ(comments->panel()->tabs()->currentIndex(), kKCTabComment);
  EXPECT_EQ(comments->panel()->grid()->model()->columnCount(), 5);
  EXPECT_EQ(comments->panel()->emptyText()->text(), Q(u8"該当するデータがありません"));
  EXPECT_TRUE(comments->panel()->emptyText()->isVisibleTo(comments));
  // F8: the output menu.
  comments->panel()->FunctionKey(8);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), QStringLiteral("pmTextOut"));
  menu->close();
}

// The text of a file.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(TfmKCSelWindow, OutputsCheckStateFilesAndMarksFromTheClipboard) {
  test::StartedProgram env;
  AppSession& s = env.session();
  s.window().show();
  TVLM& v = env.vlm();
  ASSERT_TRUE(v.EntJvKS(Jockey(11, SJ(u8"横山武"), 3)));
  ASSERT_TRUE(v.EntJvKS(Jockey(12, SJ(u8"柴田善"), 2)));
  ASSERT_TRUE(v.EntJvKS(Jockey(13, SJ(u8"武豊"), 1)));
  v.LoadKisiTable();
  s.window().findAction(QStringLiteral("mmKisiList"))->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Lists(s).size(), 1u);
  TfmKCSel* w = Lists(s)[0];
  KCList& list = w->panel()->list();
  ASSERT_EQ(list.RowCount(), 3);
  std::filesystem::create_directories(SjisToPath(v.TextOutDir));
  test::FakeCommonDialogs dialogs;

  // F8 > "CSV形式(項目名付き)": every item (the setting was empty), names first.
  const std::filesystem::path csv = env.dir() / "jockeys.csv";
  dialogs.onFile = [&csv](const FileChooserRequest&) { return csv.string(); };
  w->panel()->grid()->setFocus();
  Press(w->panel()->grid(), Qt::Key_F8);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), QStringLiteral("pmTextOut"));
  menu->close();
  menu->findChild<QAction*>(QStringLiteral("pmCsvNamedOut"))->trigger();
  const std::string written = FileBytes(csv);
  EXPECT_TRUE(
      written.starts_with(SJ(u8"順位,名前(ZELQ内表記),フルネーム(JRA-VANデータ内表記),読み("
                             u8"半角仮名/欧字),欧字表記名,所属,")))
      << SjisToUtf8(written);
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 4);
  EXPECT_NE(written.find("\r\n1," + list.RowEntry(1)->KCName.str() + ","), std::string::npos);

  // The check states exported into the offered file, cleared, and read back.
  SetCKColor(11, 0, 3);
  SetCKColor(13, 0, 12);
  dialogs.onFile = [](const FileChooserRequest& r) { return r.initialName; };
  w->findChild<QAction*>(QStringLiteral("mmExportCheck"))->trigger();
  EXPECT_EQ(env.messenger().texts().back(), SJ(u8"現在の選択状態に関わらず、チェック指定済みの全騎手を対象とします"));
  ASSERT_FALSE(dialogs.files.empty());
  const std::string exported = dialogs.files.back().initialName;
  EXPECT_EQ(exported, v.TextOutDir + "ZECheckKisi.CSV");
  // The short names as the table keeps them, padded to 8 bytes.
  EXPECT_EQ(FileBytes(SjisToPath(exported)), SJ(u8"1,00011,03,横山武　\r\n1,00013,12,武豊　　\r\n"));
  SetCKColor(11, 0, 0);
  SetCKColor(13, 0, 0);
  w->findChild<QAction*>(QStringLiteral("mmImportCheck"))->trigger();
  EXPECT_EQ(dialogs.files.back().title, SJ(u8"チェック騎手ファイルの読込(インポート)"));
  EXPECT_EQ(v.GetKisiCheckFlag(11), 3);
  EXPECT_EQ(v.GetKisiCheckFlag(12), 0);
  EXPECT_EQ(v.GetKisiCheckFlag(13), 12);

  // Ctrl+V in the grid marks the clipboard's names, blanks or none.
  CopyToClipboard(SJ(u8"横山　武\r\n武豊\r\n"));
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(w->panel()->grid(), &paste);
  std::set<int> marked;
  for (const KCRecord& r : v.KisiTable) {
    if (KCList::IsMarked(r)) marked.insert(r.KCCode);
  }
  EXPECT_EQ(marked, (std::set<int>{11, 13}));
  EXPECT_TRUE(w->panel()->statusLeft()->text().endsWith(QStringLiteral("(%1 2 %2)").arg(Q(u8"マーク"), Q(u8"件"))));
}

}  // namespace
}  // namespace zelq
