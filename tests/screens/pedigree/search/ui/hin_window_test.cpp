// The pedigree search on the offscreen platform, in the program as main()
// starts it, over breeding horses registered through the store: "血統検索"
// of the main menu, "*" and "検索開始", a row against its record, the sort by
// "父", the pop-up's pedigree table, the close question, the horse search's
// list of its horses' sires, F8's CSV, the check types of every sire and
// the names read from the clipboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/ui/suma_window.h"
#include "screens/pedigree/search/ui/hin_grid.h"
#include "screens/pedigree/search/ui/hin_tree_panel.h"
#include "screens/pedigree/search/ui/hin_window.h"
#include "screens/pedigree/table/ui/khyo_window.h"
#include "support/fake_common_dialogs.h"
#include "userdata/check_lists_names.h"
#include "userdata/ui/check_type_picker.h"

namespace zelq {
namespace {

// Every horse gets the same record date, coat and origin, which is why those columns agree in all
// the rows checked below. A field the builder refuses shows up as a failed expectation with its
// error text.
std::string DhinHn(int number, int sex, const char8_t* name, int year, int sire, int dam) {
  devtools::JvRecordBuilder b("HN");
  b.Header('1', "20240501").Set("HansyokuNum", number).Set("Bamei", detail::SjisFromU8(name));
  b.Set("BirthYear", year).Set("SexCD", sex).Set("HansyokuFNum", sire).Set("HansyokuMNum", dam);
  b.Set("KeiroCD", 3).Set("SanchiName", SJ(u8"日本"));
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// The key is the eight-digit form that the requests between screens carry; the "20" in front makes
// it the ten-digit registration number. Places 0 and 1 of the pedigree numbers are the sire and
// the dam, which is how the horse search reaches the breeding horses.
std::string DhinUm(const std::string& key, int sire, int dam) {
  devtools::JvRecordBuilder b("UM");
  b.Header('1', "20240501")
      .Set("KettoNum", "20" + key)
      .Set("DelKubun", "0")
      .Set("Bamei", SJ(u8"ゼルクスター"));
  b.Set("SexCD", 1).Set("BirthDate", "20210405").SetAt("Ketto3HansyokuNum", 0, sire);
  b.SetAt("Ketto3HansyokuNum", 1, dam);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// Both events go straight to the widget and are handled before the call returns, so the test needs
// no keyboard focus on the offscreen platform.
void DhinKey(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(target, &down);
  QKeyEvent up(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(target, &up);
}

// The list comes in the order the windows were created, so back() is the newest one. The cast
// works on the subwindow itself, since the screens are subwindows and not widgets placed inside
// one.
template <class W>
std::vector<W*> DhinWindows(test::StartedProgram& p) {
  std::vector<W*> out;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<W*>(sub)) out.push_back(w);
  }
  return out;
}

class TfmDHinWindowTest : public ::testing::Test {
 protected:
  // Three sires and one mare. ディープ alone has both parents registered, so his row can show their
  // names. The other three have none, which is needed for the sort by sire.
  void SetUp() override {
    p_.window().resize(1280, 860);
    p_.window().show();
    TVLM& v = p_.vlm();
    ASSERT_TRUE(v.EntJvHN(DhinHn(11000001, 1, u8"サンデーサイレンス", 1986, 0, 0)));
    ASSERT_TRUE(v.EntJvHN(DhinHn(11000002, 1, u8"ディープ", 2002, 11000001, 12000001)));
    ASSERT_TRUE(v.EntJvHN(DhinHn(11000013, 1, u8"キング", 2001, 0, 0)));
    ASSERT_TRUE(v.EntJvHN(DhinHn(12000001, 2, u8"ウインド", 1991, 0, 0)));
  }
  // Takes the model's row and column counted from zero. BuildPopup, RowAt and CursorRow count the
  // grid's rows from one, so the same horse has a row number one higher there.
  std::string Cell(TfmDHin* w, int row, int column) {
    return FromQString(w->model()->index(row, column).data().toString());
  }
  // Opens the search from the main menu's action and lists every sire with "*". It returns a
  // value, so a fatal assertion cannot be used here; it gives null when no window opened, and the
  // callers have to check for that.
  TfmDHin* SearchAll() {
    p_.window().findChild<QAction*>(QStringLiteral("spbDHinClick"))->trigger();
    test::Settle(p_.window());
    const std::vector<TfmDHin*> open = DhinWindows<TfmDHin>(p_);
    EXPECT_EQ(open.size(), 1u);
    if (open.empty()) return nullptr;
    TfmDHin* w = open.back();
    w->wordBox()->setEditText(QStringLiteral("*"));
    w->scanButton()->click();
    return w;
  }
  test::StartedProgram p_;
};

TEST_F(TfmDHinWindowTest, MenuSearchListsSortsAndOpensThePedigreeTable) {
  TfmDHin* w = SearchAll();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->guideBar()->isHidden());
  // ウインド is registered too, but she is a mare and the word search lists sires.
  ASSERT_EQ(w->model()->rowCount(), 3);
  EXPECT_EQ(FromQString(w->countLabel()->text()), SJ(u8"該当馬頭数 3 頭"));
  EXPECT_EQ(FromQString(w->windowTitle()), SJ(u8"血統検索・種牡馬 [*]"));
  // By name: キング, サンデーサイレンス, ディープ; the last against its record.
  EXPECT_EQ(Cell(w, 2, 1), SJ(u8" ディープ"));
  EXPECT_EQ(Cell(w, 2, 2), SJ(u8"牡"));
  // The age is 2024 - 2002 = 22, so this text depends on the program's clock standing in 2024.
  EXPECT_EQ(Cell(w, 2, 3), SJ(u8"2002(22歳)"));
  EXPECT_EQ(Cell(w, 2, 4), SJ(u8"鹿毛"));
  EXPECT_EQ(Cell(w, 2, 6), SJ(u8"サンデーサイレンス"));
  EXPECT_EQ(Cell(w, 2, 7), SJ(u8"ウインド"));
  EXPECT_EQ(Cell(w, 2, 10), "11000002");
  EXPECT_EQ(Cell(w, 2, 11), "20240501");

  // "父": the horses without a sire (their numbers "00000000") after the
  // named sires, by name.
  w->grid()->horizontalHeader()->sectionPressed(6);
  EXPECT_EQ(w->search().SortColumn, 6);
  EXPECT_EQ(Cell(w, 0, 1), SJ(u8" ディープ"));
  EXPECT_EQ(Cell(w, 1, 1), SJ(u8" キング"));
  EXPECT_EQ(Cell(w, 1, 6), "00000000");
  w->grid()->horizontalHeader()->sectionPressed(6);  // reversed
  EXPECT_EQ(Cell(w, 2, 1), SJ(u8" ディープ"));

  // After the reversal ディープ is in model row 2, which is grid row 3. The menu belongs to the
  // caller, so it is deleted below once its action has run.
  QMenu* popup = w->BuildPopup(3, 1);
  QAction* table = popup->findChild<QAction*>(QStringLiteral("pmKettoHyo"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(FromQString(table->text()), SJ(u8"ディープ の血統表"));
  // The virtual mating entry is missing for a sire. The test for a mare finds it in her menu.
  EXPECT_EQ(popup->findChild<QAction*>(QStringLiteral("pmVKHyo")), nullptr);
  table->trigger();
  delete popup;
  test::Settle(p_.window());
  EXPECT_EQ(DhinWindows<TfmKHyo>(p_).size(), 1u);

  // Three rows: the close asks, and No keeps the window.
  w->close();
  test::Settle(p_.window());
  ASSERT_FALSE(p_.messenger().texts().empty());
  EXPECT_EQ(p_.messenger().texts().back(), SJ(u8" 血統検索を終了しますか？  "));
  ASSERT_EQ(DhinWindows<TfmDHin>(p_).size(), 1u);
  p_.messenger().Script(Answer::kYes);
  w->close();
  test::Settle(p_.window());
  EXPECT_TRUE(DhinWindows<TfmDHin>(p_).empty());
}

TEST_F(TfmDHinWindowTest, ANewSearchAsksBeforeClearingAndNothingFoundSaysSo) {
  TfmDHin* w = SearchAll();
  ASSERT_NE(w, nullptr);
  // Stripes on the even display rows, whichever way the rows are sorted.
  w->findChild<QAction*>(QStringLiteral("mmUseStripe"))->trigger();
  // Reads the brush the model gives out for a display row. The stripe is on the second row,
  // counted from zero as 1, before and after the sort is turned round, so it follows the position
  // and not the horse.
  const auto back = [w](int row) {
    return w->model()->index(row, 2).data(Qt::BackgroundRole).value<QBrush>().color();
  };
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(back(0), ToQColor(GridBgColor(false)));
    EXPECT_EQ(back(1), ToQColor(GridBgColor(true)));
    EXPECT_EQ(back(2), ToQColor(GridBgColor(false)));
    w->SortByColumn(w->search().SortColumn);  // the other way
  }
  // Two passes reversed the order twice, so the sort is back in its first direction before the
  // next search.
  EXPECT_TRUE(w->search().Ascending);
  w->wordBox()->setEditText(QStringLiteral("ZZ"));
  w->scanButton()->click();  // No: the rows stay
  EXPECT_EQ(p_.messenger().texts().back(),
            SJ(u8"検索済みのデータがクリアされますがよろしいですか？"));
  EXPECT_EQ(w->model()->rowCount(), 3);
  p_.messenger().Script(Answer::kYes);
  w->scanButton()->click();
  EXPECT_EQ(p_.messenger().texts().back(), SJ(u8"該当する種牡馬が見つかりませんでした"));
  EXPECT_EQ(w->model()->rowCount(), 0);
  // Either state is accepted: the grid may be hidden itself or be invisible because of a parent.
  EXPECT_TRUE(w->grid()->isHidden() || !w->grid()->isVisible());
  // The F-keys of the guide.
  const std::vector<std::string>& keys = w->keyLabels();
  // Twelve labels for the plain keys and twelve more for the keys with Shift. F2 is at 1 and F9 at
  // 8, and Shift+F8 is at 12 + 7 = 19, the tree output that the last test reaches with that key.
  ASSERT_EQ(keys.size(), 24u);
  EXPECT_EQ(keys[1], SJ(u8"ﾁｪｯｸ指定"));
  EXPECT_EQ(keys[8], SJ(u8"血統表"));
  EXPECT_EQ(keys[19], SJ(u8"系統図出"));
}

TEST_F(TfmDHinWindowTest, TheHorseSearchListsItsHorsesSiresAndTheirOffspring) {
  TVLM& v = p_.vlm();
  // Two horses with different sires and the same dam, so the list of sires must come to two rows.
  ASSERT_TRUE(v.StoreUmaRecord(DhinUm("21100001", 11000002, 12000001)));
  ASSERT_TRUE(v.StoreUmaRecord(DhinUm("21100002", 11000013, 12000001)));
  // Both keys are passed as one text of eight digits each, the form in which a pedigree search
  // hands its horses to the horse search.
  v.Screens().Call(SendToSumaReq{"2110000121100002", false}, OpenContext{v.GeneralRoot, nullptr});
  test::Settle(p_.window());
  ASSERT_EQ(DhinWindows<TfmSuma>(p_).size(), 1u);
  TfmSuma* suma = DhinWindows<TfmSuma>(p_).front();
  ASSERT_EQ(suma->list().count(), 2);
  QAction* sires = suma->findChild<QAction*>(QStringLiteral("mmDhinF0"));
  ASSERT_NE(sires, nullptr);
  sires->trigger();
  test::Settle(p_.window());
  const std::vector<TfmDHin*> open = DhinWindows<TfmDHin>(p_);
  ASSERT_EQ(open.size(), 1u);
  TfmDHin* w = open.front();
  // Opened from another screen with its numbers ready, the window needs no typed word and shows no
  // guide bar.
  EXPECT_TRUE(w->guideBar()->isHidden());
  EXPECT_EQ(FromQString(w->windowTitle()), SJ(u8"血統検索・種牡馬一括検索"));
  std::vector<int> numbers;
  for (const THinData& r : w->search().Rows) numbers.push_back(r.number);
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<int>{11000002, 11000013}));

  // A sire's offspring breeding horses from the pop-up, in a window of their own.
  const int row = w->search().RowToIndex(1) == w->search().IndexOfCode(11000002) ? 1 : 2;
  QMenu* popup = w->BuildPopup(row, 1);
  QAction* same = popup->findChild<QAction*>(QStringLiteral("pmSameSire"));
  ASSERT_NE(same, nullptr);
  same->trigger();
  delete popup;
  test::Settle(p_.window());
  ASSERT_EQ(DhinWindows<TfmDHin>(p_).size(), 2u);
  TfmDHin* same2 = DhinWindows<TfmDHin>(p_).back();
  EXPECT_EQ(FromQString(same2->windowTitle()), SJ(u8"血統検索・同父・種牡馬 [サンデーサイレンス]"));
  // ディープ is the one registered sire with サンデーサイレンス as his sire, so the list of sires by the same
  // sire holds just himself.
  ASSERT_EQ(same2->search().count(), 1);
  EXPECT_EQ(same2->search().Rows[0].number, 11000002);
}

TEST_F(TfmDHinWindowTest, ASireLineExpandedBesideItsTree) {
  // Adds a third generation: サンデーサイレンス, his son ディープ and his grandson キタサン. キング is not of this
  // line and must stay out of the expansion.
  ASSERT_TRUE(p_.vlm().EntJvHN(DhinHn(11000003, 1, u8"キタサン", 2012, 11000002, 0)));
  p_.window().findAction(QStringLiteral("spbDHinClick"))->trigger();
  test::Settle(p_.window());
  ASSERT_EQ(DhinWindows<TfmDHin>(p_).size(), 1u);
  TfmDHin* w = DhinWindows<TfmDHin>(p_).front();
  w->wordBox()->setEditText(QString::fromUtf8(u8"サンデー"));
  w->scanButton()->click();
  ASSERT_EQ(w->search().count(), 1);
  EXPECT_TRUE(w->treePanel()->isHidden());  // not expanded

  w->findChild<QToolButton*>(QStringLiteral("spbExpandSireLine"))->click();
  test::Settle(p_.window());
  EXPECT_EQ(w->search().count(), 3);
  // The depth counts the generations added below the root, here two. It is also what tells the
  // tree panel and the tree outputs that the search has been expanded.
  EXPECT_EQ(w->search().Depth, 2);
  EXPECT_FALSE(w->treePanel()->isHidden());
  EXPECT_EQ(FromQString(w->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString()),
            SJ(u8"関係"));
  QTreeWidget* tree = w->treePanel()->tree();
  // One root with one child that has one child in turn, the same three horses as the rows of the
  // grid.
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_TRUE(FromQString(tree->topLevelItem(0)->text(0)).starts_with(SJ(u8"サンデーサイレンス")));
  ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->child(0)->childCount(), 1);

  // Grid row 3 (the grandson, 父父) selects his node; the root's node moves
  // the grid back to row 1.
  ASSERT_EQ(w->search().RowAt(3)->relation, SJ(u8"父父"));
  // The click signals of the grid and the tree are raised directly. Model row 2 is the same row as
  // RowAt(3) above.
  w->grid()->clicked(w->model()->index(2, 1));
  ASSERT_NE(tree->currentItem(), nullptr);
  EXPECT_TRUE(FromQString(tree->currentItem()->text(0)).starts_with(SJ(u8"キタサン")));
  tree->itemClicked(tree->topLevelItem(0), 0);
  EXPECT_EQ(w->CursorRow(), 1);

  // A new search clears the tree and the expansion.
  p_.messenger().Script(Answer::kYes);
  w->scanButton()->click();
  EXPECT_EQ(tree->topLevelItemCount(), 0);
  EXPECT_EQ(w->search().Depth, 0);
  EXPECT_TRUE(w->treePanel()->isHidden());
}

TEST_F(TfmDHinWindowTest, AMaresVirtualMatingOpensThePedigreeTableWithHerAsDam) {
  // The request names the mare by number with kind 2, so the window opens with her as its one row
  // and no word has to be typed.
  ASSERT_TRUE(p_.vlm().Screens().Call(DispKettoSearchReq{12000001, 2, SJ(u8"ウインド"), false},
                                      OpenContext{0, &p_.window()}));
  test::Settle(p_.window());
  const std::vector<TfmDHin*> open = DhinWindows<TfmDHin>(p_);
  ASSERT_EQ(open.size(), 1u);
  QMenu* popup = open[0]->BuildPopup(1, 1);
  QAction* vk = popup->findChild<QAction*>(QStringLiteral("pmVKHyo"));
  ASSERT_NE(vk, nullptr);
  vk->trigger();
  delete popup;
  test::Settle(p_.window());
  const std::vector<TfmKHyo*> tables = DhinWindows<TfmKHyo>(p_);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_TRUE(tables[0]->table().virtualMating);
  // Slot 2 of the table is the dam. The mating has no sire chosen yet, and so the place before the
  // "x" in the title is blank.
  EXPECT_EQ(tables[0]->table().slot(2).name, SJ(u8"ウインド"));
  EXPECT_EQ(tables[0]->table().slot(2).hanshokuNo, "12000001");
  EXPECT_EQ(FromQString(tables[0]->windowTitle()), SJ(u8"仮想配合血統表 [ x ウインド]"));
}

TEST_F(TfmDHinWindowTest, F8WritesTheGridAndOneTypeGoesToEverySire) {
  TfmDHin* w = SearchAll();
  ASSERT_NE(w, nullptr);
  test::FakeCommonDialogs dialogs;
  const std::string file = PathToSjis(p_.dir().path() / "dhin.csv");
  // The handler refers to the local path, so it must not be called after this test has ended. The
  // fake is local as well.
  dialogs.onFile = [&](const FileChooserRequest&) { return file; };
  DhinKey(w->grid(), Qt::Key_F8);
  std::string text;
  // If the file was not written, the last message shown by the program is printed as the likely
  // reason.
  ASSERT_TRUE(LoadTextFile(file, &text))
      << (p_.messenger().texts().empty() ? "" : p_.messenger().texts().back());
  const std::vector<std::string> lines = SplitTextLines(text);
  // The header and three rows.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(
      lines[0],
      SJ(u8"馬名,タイプ名,品種,性別,繁殖持込区分,生年,年齢,毛色,産地,父名,父タイプ,母名,輸入年,"
         u8"血統登録番号,繁殖登録番号,父繁殖登録番号,母繁殖登録番号,データ作成日,関係"));
  // キング first, as the grid shows the rows by name.
  EXPECT_EQ(lines[1], SJ(u8"キング,,,牡,0,2001,23,鹿毛,日本,,,,,,11000013,,,20240501,"));
  EXPECT_EQ(
      lines[3],
      SJ(u8"ディープ,,,牡,0,2002,22,鹿毛,日本,サンデーサイレンス,,ウインド,,,11000002,11000001,"
         u8"12000001,20240501,"));

  // "全種牡馬を同一タイプのチェック種牡馬に一括登録する": the type picker's third
  // type for every row.
  test::AnswerModal<TfmSelColor>([](TfmSelColor* d) {
    d->list()->setCurrentRow(2);
    d->btnOKClick();
  });
  w->findChild<QAction*>(QStringLiteral("mmCheckKettoAll"))->trigger();
  test::Settle(p_.window());
  const int type = CheckKettoType(SJ(u8"キング"));
  // A registered name gives its type, and an unregistered one gives 999, so the upper bound proves
  // that キング was registered at all.
  EXPECT_GE(type, 0);
  EXPECT_LT(type, 99);
  for (const THinData& r : w->search().Rows) EXPECT_EQ(CheckKettoType(r.name), type) << r.name;
  // The mare was not among the rows, so the registration of every listed sire must leave her name
  // alone.
  EXPECT_EQ(CheckKettoType(SJ(u8"ウインド")), 999);
}

TEST_F(TfmDHinWindowTest, CtrlVListsTheClipboardsNamesInTheirOrder) {
  TfmDHin* w = SearchAll();
  ASSERT_NE(w, nullptr);
  // The line after ";" is a comment and is dropped by the cleaning, which leaves three names.
  CopyToClipboard(SJ(u8"ディープ\r\n; 注\r\nサンデーサイレンス\r\nキング\r\n"));
  p_.messenger().Script(Answer::kYes);  // the listed rows cleared
  DhinKey(w->grid(), Qt::Key_V, Qt::ControlModifier);
  test::Settle(p_.window());
  std::vector<int> numbers;
  for (const THinData& r : w->search().Rows) numbers.push_back(r.number);
  // Compared without sorting: the order of the clipboard is neither that of the names nor that of
  // the numbers, so a sort of either kind would be noticed.
  EXPECT_EQ(numbers, (std::vector<int>{11000002, 11000001, 11000013}));
  EXPECT_EQ(w->model()->rowCount(), 3);
  EXPECT_EQ(FromQString(w->windowTitle()), SJ(u8"血統検索・種牡馬 [種牡馬リスト(クリップボード)]"));
  EXPECT_EQ(FromQString(w->countLabel()->text()), SJ(u8"該当馬頭数 3 頭"));
  EXPECT_EQ(w->search().SortColumn, -1);
}

TEST_F(TfmDHinWindowTest, ShiftDeleteTakesTheCursorRowAndShiftF8WantsATree) {
  TfmDHin* w = SearchAll();
  ASSERT_NE(w, nullptr);
  // The rows are sorted by name, so model row 1 is サンデーサイレンス between キング and ディープ.
  w->grid()->setCurrentIndex(w->model()->index(1, 1));  // サンデーサイレンス
  DhinKey(w->grid(), Qt::Key_Delete, Qt::ShiftModifier);
  ASSERT_EQ(w->model()->rowCount(), 2);
  // The horse is gone from the search's own rows and not just from the view; -1 means that the
  // number is not listed.
  EXPECT_EQ(w->search().IndexOfCode(11000001), -1);
  EXPECT_EQ(FromQString(w->countLabel()->text()), SJ(u8"該当馬頭数 2 頭"));
  // The search was not expanded, so its depth is 0 and the output is refused with the same message
  // that WriteHinTree gives.
  DhinKey(w->grid(), Qt::Key_F8, Qt::ShiftModifier);
  EXPECT_EQ(p_.messenger().texts().back(), SJ(u8"系統図が作成されていません"));
  QMenu* outputs = w->BuildTreeOutputMenu();
  // One entry for each of the four forms of tree text. The caller owns this menu too and deletes
  // it.
  EXPECT_EQ(outputs->actions().size(), 4);
  delete outputs;
}

}  // namespace
}  // namespace zelq
