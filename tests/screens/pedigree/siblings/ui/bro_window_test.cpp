// The sibling search "兄弟馬検索" / "産駒検索" on the offscreen platform, in the
// program as main() starts it, over a registered generated season: opened
// from a race's results window ("兄弟馬検索(&B)"), its slots against the
// foals the store holds for each dam, "賞金", a sort by an age column, F3 on
// a slot, the CSV of all foals from F8; and "母馬産駒検索(クリップボードから)"
// with two dam names; the name dialog's "種牡馬リストから選択".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/input_dialogs.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/siblings/bro_window.h"
#include "screens/pedigree/siblings/ui/bro_window.h"
#include "screens/pedigree/table/ui/khyo_window.h"
#include "screens/pedigree/table/ui/khyo_window_x.h"
#include "screens/pedigree/sire_picker/ui/sel_kt_window.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/results/race/ui/results_window.h"
#include "support/fake_common_dialogs.h"

namespace zelq {
namespace {

class TfmDBroWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().resize(1280, 860);
    p_->window().show();
    day_ = p_->RegisterSmallSeason();
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  void TearDown() override {
    p_->messenger().Script(Answer::kYes);
    p_->window().mdiArea()->closeAllSubWindows();
    test::Settle(p_->window());
  }
  template <class W>
  static std::vector<W*> Subs() {
    std::vector<W*> out;
    for (QMdiSubWindow* sub : p_->window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<W*>(sub)) out.push_back(w);
    }
    return out;
  }
  // The results window of the day's first race.
  TfmDsei* OpenResults() {
    menu_ = std::make_unique<TDden>(view_);
    if (!menu_->LoadRaceDay(day_)) return nullptr;
    menu_->OpenResultsAt(0);
    test::Settle(p_->window());
    const std::vector<TfmDsei*> all = test::ChildWindows<TfmDsei>(p_->session());
    return all.empty() ? nullptr : all.back();
  }
  // The sibling window `act` opened.
  TfmDBro* Opened(const std::function<void()>& act) {
    const size_t before = Subs<TfmDBro>().size();
    act();
    test::Settle(p_->window(), 5);  // as briefly as the walk looks
    const std::vector<TfmDBro*> all = Subs<TfmDBro>();
    return all.size() == before + 1 ? all.back() : nullptr;
  }
  TfmDBro* SiblingsOfResults() {
    TfmDsei* results = OpenResults();
    if (results == nullptr) return nullptr;
    QAction* a = results->findChild<QAction*>(QStringLiteral("mmDBro"));
    if (a == nullptr) return nullptr;
    return Opened([a] { a->trigger(); });
  }

  static test::StartedProgram* p_;
  static std::string day_;
  HeadlessDdenView view_;
  std::unique_ptr<TDden> menu_;
};

test::StartedProgram* TfmDBroWindowTest::p_ = nullptr;
std::string TfmDBroWindowTest::day_;

void DBroPress(QWidget* w, int key) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(w, &up);
}

// The stored horse of a key, by its horse master record.
std::string UmaOf(const std::string& key) {
  for (uint8_t part = 1; part <= 2; ++part) {
    UmaIndexEntry e;
    InitUmaIndexEntry(e, key, part);
    if (Vlm().FindHorseByPedigreeNo(e) < 0) continue;
    std::string um;
    if (Vlm().ReadUmaRecord(e, um)) return um;
  }
  return {};
}

TEST_F(TfmDBroWindowTest, SiblingsOfARacesRunnersWithPrizeSortAndPedigree) {
  TfmDBro* w = SiblingsOfResults();
  ASSERT_NE(w, nullptr) << (p_->messenger().texts().empty() ? "" : p_->messenger().texts().back());
  BroList& l = w->list();
  EXPECT_EQ(l.Mode, kBroSibling);
  EXPECT_EQ(w->windowTitle(), Q(u8"兄弟馬検索"));
  ASSERT_GT(l.Count(), 1);
  // The info panel shows the first row, wide enough for its texts.
  for (const char* name : {"lbName", "lbKettoF", "lbKettoM", "lbKettoMF", "lbSeisan"}) {
    const QLabel* label = w->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->text().isEmpty()) << name;
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
  }
  // The first search ran over the default ages.
  EXPECT_NE(l.StateOfAge(l.AgeLow), 0);

  // Every filled slot is a horse the store holds out of the row's dam, born
  // in the slot's year, and each runner stands in its own year's slot.
  int filled = 0;
  for (int r = 0; r < l.Count(); ++r) {
    const TBrotherListTable& row = l.Row(r);
    for (int k = 0; k < kBroSlots; ++k) {
      if (row.SlotEmpty(k)) continue;
      ++filled;
      const std::string um = UmaOf(row.Slot(k).UXCode.str());
      ASSERT_FALSE(um.empty()) << row.Slot(k).UXCode.str();
      const jv::UmView u(um);
      // Or, by the extended search, the same mare under a second number:
      // the same dam's dam.
      if (u.Int(jv::Um::Ketto3HansyokuNum, 1) != row.DamNo()) {
        EXPECT_EQ(u.Int(jv::Um::Ketto3HansyokuNum, 5), row.horse.UXKtM2Code);
      }
      EXPECT_EQ(StrToIntZ(u[jv::Um::KettoNum].substr(0, 4)), BroSlotBirthYear(k));
    }
    const std::string own = row.horse.UXCode.str();
    const std::string ownUm = UmaOf(own);
    if (ownUm.empty()) continue;
    const int k = Vlm().CurYear -
                  static_cast<int>(StrToIntZ(jv::UmView(ownUm)[jv::Um::KettoNum].substr(0, 4))) - 2;
    if (row.DamNo() > 0 && k >= 0 && k + 2 >= l.AgeLow && k + 2 <= l.AgeHigh) {
      EXPECT_FALSE(row.SlotEmpty(k)) << own;
    }
  }
  EXPECT_GE(filled, l.Count());

  // "賞金": the runner's own slot shows its prize money from its record.
  w->itemButton(4)->click();
  EXPECT_EQ(l.DisplayItem, 4);
  const TBrotherListTable& first = l.Row(0);
  for (int k = 0; k < kBroSlots; ++k) {
    if (first.SlotEmpty(k) || first.Slot(k).UXCode != first.horse.UXCode) continue;
    const jv::UmView u(UmaOf(first.horse.UXCode.str()));
    const int main = static_cast<int>(StrToIntZ(u[jv::Um::RuikeiHonsyoHeiti].substr(0, 7)));
    const int earned = static_cast<int>(StrToIntZ(u[jv::Um::RuikeiSyutokuHeichi].substr(0, 7)));
    const QString text = w->upper()->model()->index(0, k + 2).data().toString();
    const int runs = u.Int(jv::Um::ChakuSogo, 0) + u.Int(jv::Um::ChakuSogo, 1) +
                     u.Int(jv::Um::ChakuSogo, 2) + u.Int(jv::Um::ChakuSogo, 3) +
                     u.Int(jv::Um::ChakuSogo, 4) + u.Int(jv::Um::ChakuSogo, 5);
    EXPECT_EQ(text,
              runs == 0 ? Q(u8" (未出走)     ") : ToQString(StrFormat("%7d/%6d", main, earned)));
  }

  // A sort by the youngest searched age column puts the empty slots last.
  const int col = l.AgeLow;
  w->upper()->horizontalHeader()->sectionPressed(col);
  test::Settle(p_->window());
  EXPECT_EQ(l.SortColumn, col);
  bool empty = false;
  for (int r = 0; r < l.Count(); ++r) {
    if (l.Row(r).SlotEmpty(col - 2)) {
      empty = true;
    } else {
      EXPECT_FALSE(empty) << "a filled slot after an empty one, row " << r;
    }
  }
  // A new display item drops the mark, not the order.
  const std::string top = l.Row(0).horse.UXCode.str();
  w->itemButton(0)->click();
  EXPECT_EQ(l.SortColumn, -1);
  EXPECT_EQ(l.Row(0).horse.UXCode.str(), top);

  // F3 on a filled slot opens its pedigree table.
  int row = -1, slot = -1;
  for (int r = 0; r < l.Count() && row < 0; ++r) {
    for (int k = 0; k < kBroSlots; ++k) {
      if (!l.Row(r).SlotEmpty(k) && l.Row(r).Slot(k).UXPtr >= 0) {
        row = r;
        slot = k;
        break;
      }
    }
  }
  ASSERT_GE(row, 0);
  w->ClickCell(slot + 2, row + 1);
  EXPECT_EQ(w->selectedRow(), row);
  EXPECT_FALSE(w->lower()->isHidden());
  EXPECT_EQ(w->lower()->model()->rowCount(), static_cast<int>(l.SlotList(row).size()));
  const size_t tables = Subs<TfmKHyo>().size() + Subs<TfmKHyoX>().size();
  w->FunctionKeyPressed(3);
  test::Settle(p_->window());
  EXPECT_EQ(Subs<TfmKHyo>().size() + Subs<TfmKHyoX>().size(), tables + 1);
}

TEST_F(TfmDBroWindowTest, F8WritesTheCsvOfAllFoals) {
  TfmDBro* w = SiblingsOfResults();
  ASSERT_NE(w, nullptr);
  const std::filesystem::path out = p_->dir() / "bro_all.csv";
  test::FakeCommonDialogs dialogs;
  dialogs.onFile = [&](const FileChooserRequest&) { return PathToSjis(out); };
  w->FunctionKeyPressed(8);
  QMenu* menu = w->outputs();
  QAction* csv = menu->findChild<QAction*>(QStringLiteral("N51"));
  ASSERT_NE(csv, nullptr);
  EXPECT_EQ(csv->text(), Q(u8"&5 : 全馬CSV形式出力(項目固定/項目名付)"));
  menu->hide();
  csv->trigger();
  test::Settle(p_->window());
  std::ifstream in(out, std::ios::binary);
  ASSERT_TRUE(in.good());
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  const std::string head =
      SJ(u8"本馬,本馬性別,本馬年齢,母,母の父,父,馬名,血統登録番号,生年,年齢,性別,毛色,区分,");
  EXPECT_TRUE(all.starts_with(head)) << all.substr(0, 80);
  // One line per filled slot under the item-name line.
  int filled = 0;
  for (const TBrotherListTable& row : w->list().Rows) {
    for (int k = 0; k < kBroSlots; ++k) filled += row.SlotEmpty(k) ? 0 : 1;
  }
  int lines = 0;
  for (const char c : all) lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, filled + 1);
  // F12 asks before it closes a window with rows.
  const QPointer<TfmDBro> alive = w;
  p_->window().mdiArea()->setActiveSubWindow(w);
  p_->messenger().Script(Answer::kNo);
  DBroPress(w->upper(), Qt::Key_F12);
  test::Settle(p_->window());
  ASSERT_FALSE(alive.isNull());
  EXPECT_EQ(p_->messenger().texts().back(), SJ(u8"兄弟馬検索を終了しますか？"));
  p_->messenger().Script(Answer::kYes);
  DBroPress(w->upper(), Qt::Key_F12);
  test::Settle(p_->window());
  EXPECT_TRUE(alive.isNull());
}

TEST_F(TfmDBroWindowTest, DamsFromTheClipboard) {
  // Two dams of the day's runners by name.
  TfmDBro* siblings = SiblingsOfResults();
  ASSERT_NE(siblings, nullptr);
  std::vector<std::string> dams;
  std::vector<int> numbers;
  for (const TBrotherListTable& row : siblings->list().Rows) {
    const std::string name(TrimBlanks(row.damName));
    if (name.empty() || row.DamNo() <= 0 || dams.size() >= 2) continue;
    if (!dams.empty() && dams[0] == name) continue;
    dams.push_back(name);
    numbers.push_back(row.DamNo());
  }
  ASSERT_EQ(dams.size(), 2u);
  QApplication::clipboard()->setText(
      ToQString(dams[0] + "\r\n" + SJ(u8"母 ") + dams[1] + SJ(u8" ;メモ") + "\r\n"));
  QAction* item = p_->window().findAction(QStringLiteral("mmMotherClip"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), Q(u8"母馬産駒検索(クリップボードから)"));
  TfmDBro* w = Opened([item] { item->trigger(); });
  ASSERT_NE(w, nullptr) << (p_->messenger().texts().empty() ? "" : p_->messenger().texts().back());
  BroList& l = w->list();
  EXPECT_EQ(l.Mode, kBroOffspring);
  EXPECT_EQ(w->windowTitle(), Q(u8"産駒検索"));
  ASSERT_EQ(l.Count(), 2);
  EXPECT_EQ(l.Row(0).damName, dams[0]);
  EXPECT_EQ(l.Row(1).damName, dams[1]);
  // Offspring mode waits for its first search.
  EXPECT_EQ(l.StateOfAge(l.AgeLow), 0);
  w->SetDisplayItem(0);
  w->RunSearch(kBroStepMaster);
  for (int r = 0; r < 2; ++r) {
    int filled = 0;
    for (int k = 0; k < kBroSlots; ++k) {
      if (l.Row(r).SlotEmpty(k)) continue;
      ++filled;
      EXPECT_EQ(jv::UmView(UmaOf(l.Row(r).Slot(k).UXCode.str())).Int(jv::Um::Ketto3HansyokuNum, 1),
                numbers[static_cast<size_t>(r)]);
    }
    EXPECT_GT(filled, 0) << r;
  }
}

// An empty clipboard says what it missed and opens nothing.
TEST_F(TfmDBroWindowTest, AClipboardWithoutDamNames) {
  QApplication::clipboard()->setText(Q(u8"漢字\r\n"));
  QAction* item = p_->window().findAction(QStringLiteral("mmMotherClip"));
  ASSERT_NE(item, nullptr);
  TfmDBro* w = Opened([item] { item->trigger(); });
  EXPECT_EQ(w, nullptr);
  ASSERT_FALSE(p_->messenger().texts().empty());
  EXPECT_EQ(p_->messenger().texts().back(),
            SJ(u8"母名と思われる文字列が見つかりませんでした\r\n(クリップボード)"));
}

// "名前の指定" of a sire name: "種牡馬リストから選択" and a double click on a
// sire of the picker put the sire's name into the name box.
TEST_F(TfmDBroWindowTest, TheNameDialogTakesASireFromTheSireList) {
  p_->vlm().BuildYoungSireList();
  int sire = -1;
  test::AnswerModal<QDialog>([&sire](QDialog* names) {
    EXPECT_EQ(names->objectName(), QStringLiteral("fmEntName"));
    test::AnswerModal<TfmSelKt>([&sire](TfmSelKt* d) {
      ASSERT_FALSE(d->items().empty());
      sire = d->items()[0].number;
      emit d->list()->itemDoubleClicked(d->list()->item(0));
    });
    auto* list = names->findChild<QPushButton*>(QStringLiteral("spbKettoList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(), Q(u8"種牡馬リストから選択"));
    list->click();
    names->accept();
  });
  std::string name, second;
  ASSERT_TRUE(InputNames(1, name, second));
  ASSERT_GT(sire, 0);
  EXPECT_EQ(name, std::string(TrimBlanks(Vlm().GetHanshokuName(sire, 1))));
  EXPECT_FALSE(name.empty());
}

}  // namespace
}  // namespace zelq
