// The offspring tally "産駒数集計" and the names of unregistered foals in the
// started program over a generated season: a sire's offspring list, "集計"
// (F7) with its tabs and shares against the list's rows; F11 naming the
// unregistered foals from name-meaning records stored for them; and the main
// menu's "未登録馬馬名・意味由来検索" finding them by name.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/command_registry.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "devtools/jv_record_builder.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/offspring/dsnk_ssnk_tally.h"
#include "screens/pedigree/offspring/ui/dsnk_window.h"
#include "screens/pedigree/offspring/ui/dsnk_fuma_window.h"
#include "screens/pedigree/offspring/ui/dsnk_ssnk_window.h"
#include "store/keyed_record_file.h"
#include "store/sanku_files.h"

namespace zelq {
namespace {

// Takes the offspring lists now in the MDI area. Subwindows of other kinds fail the cast and are
// skipped. subWindowList gives creation order by default, so the newest list comes last.
std::vector<TfmDsnk*> SsnkDsnkWindows(test::StartedProgram& p) {
  std::vector<TfmDsnk*> out;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmDsnk*>(sub)) out.push_back(w);
  }
  return out;
}

// Runs `act` and returns the list it opened, found by comparing the window count before and after.
// Unless exactly one list was added the result is null, so callers assert on it before use. An
// ASSERT inside `act` leaves only the lambda, and a failed command then shows up here as a null
// window.
TfmDsnk* SsnkListOpened(test::StartedProgram& p, const std::function<void()>& act) {
  const size_t before = SsnkDsnkWindows(p).size();
  act();
  test::Settle(p.window());
  const std::vector<TfmDsnk*> all = SsnkDsnkWindows(p);
  return all.size() == before + 1 ? all.back() : nullptr;
}

// Sends press and release straight to the widget, whichever widget has the focus. sendEvent is
// synchronous, so a modal dialog opened by the key runs while this call is still on the stack.
void SsnkPress(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &up);
  QApplication::processEvents();
}

// Row 0 and column 0 of the upper grid hold headings, so the figures start at 1,1, with the sexes
// down and the status groups across.
QString UpperText(TfmSSnk* t, int row, int column) {
  return t->upperGrid()->model()->index(row, column).data().toString();
}

TEST(SsnkWindowTest, ASiresTallyAgainstItsRows) {
  test::StartedProgram p;
  p.RegisterSmallSeason();
  p.window().show();
  TVLM& v = p.vlm();
  TfmDsnk* all = SsnkListOpened(p, [&] {
    ASSERT_TRUE(Commands().Run("btnSanku", 0, OpenContext{0, &p.window()}));
  });
  ASSERT_NE(all, nullptr);
  all->ageLow()->setValue(0);
  all->ageHigh()->setValue(5);
  SsnkPress(all->prompt(), Qt::Key_F10);
  test::Settle(p.window());
  ASSERT_GT(all->list().Count(), 0);
  // The sire of the most foals.
  std::map<int, int> bySire;
  for (const TSankuData& r : all->list().Rows) ++bySire[r.SireCode()];
  // The list was just asserted not to be empty, so max_element finds an entry. On a tie the lowest
  // sire code wins, because the map is ordered by code.
  const int sire = std::max_element(bySire.begin(), bySire.end(), [](const auto& a, const auto& b) {
                     return a.second < b.second;
                   })->first;
  all->list().CompleteRow(0);
  TfmDsnk* w = SsnkListOpened(p, [&] {
    // The 1 asks for a sire's foals. The context hands over the first list's node and window, so
    // the new list is opened from it.
    v.Screens().Call(DispSankuListReq{sire, 1, ""}, OpenContext{all->node(), all});
  });
  ASSERT_NE(w, nullptr) << (p.messenger().texts().empty() ? "" : p.messenger().texts().back());
  ASSERT_GT(w->list().Count(), 1);

  bool shown = false;
  // The handler is set up before F7 is pressed, because the dialog is modal and has to be answered
  // during the key press. `shown` proves afterwards that the checks in it ran at all.
  test::AnswerModal<TfmSSnk>([&](TfmSSnk* t) {
    shown = true;
    EXPECT_EQ(t->windowTitle(), Q(u8"産駒数集計"));
    // The counts by status and sex of the list's rows, all completed.
    const DsnkList& l = w->list();
    // First index: 0 for all rows, then one per status group. Second index: 0 for the group's
    // total, then the sexes 1 to 3. A foal of status slot 0 and sex 2 raises [0][0], [0][2],
    // [1][0] and [1][2].
    int counts[kSsnkStatusGroups][kSsnkSexColumns] = {};
    for (const TSankuData& r : l.Rows) {
      ASSERT_TRUE(r.Completed());
      // The slot is moved up by one, since index 0 is the group of all rows.
      const int g = SsnkSlotOfStatus(r.RowStatus) + 1;
      for (int group : {0, g}) {
        ++counts[group][0];
        // A sex outside 1 to 3 counts in the totals only, which also keeps the index inside the
        // array.
        if (r.UXSex >= 1 && r.UXSex <= 3) ++counts[group][r.UXSex];
      }
    }
    EXPECT_EQ(UpperText(t, 0, 1), Q(u8"  合計"));
    EXPECT_EQ(UpperText(t, 1, 0), Q(u8"合計"));
    for (int c = 1; c <= kSsnkStatusGroups; ++c) {
      for (int r = 1; r <= kSsnkSexColumns; ++r) {
        const int n = counts[c - 1][r - 1];
        // The grid is transposed against `counts`, hence r, c here and [c - 1][r - 1] there.
        // Before a share button is used the base is the whole list: 3 of 12 foals read "     3 (
        // 25.0%)".
        EXPECT_EQ(UpperText(t, r, c),
                  ToQString(StrFormat("%6d (%5.1f%%)", n, n * 100.0 / l.Count())))
            << c << "/" << r;
      }
    }
    // "チェック種牡馬": one group of the sire's type, none listed.
    t->tabs()->setCurrentIndex(kSsnkCheckSire);
    // With no check sire listed, all foals fall into the one group without a check, at 100
    // percent.
    ASSERT_EQ(t->lowerGrid()->model()->rowCount(), 1);
    EXPECT_EQ(t->lowerGrid()->model()->index(0, 0).data().toString(), Q(u8"(チェック無)"));
    EXPECT_EQ(t->lowerGrid()->model()->index(0, 1).data().toString(),
              ToQString(StrFormat("%6d (100.0%%)", l.Count())));
    // "縦シェア": each count of the column's total.
    t->shareButton(kShareOfColumn)->click();
    EXPECT_EQ(t->tally().ShareMode, kShareOfColumn);
    for (int c = 1; c <= kSsnkStatusGroups; ++c) {
      // Row 2 holds sex 1, and its base is now the total of its own column: 3 in a column of 4
      // give 75.0. A status group without foals would divide by zero, so the base is at least 1
      // and the share reads 0.0.
      const int n = counts[c - 1][1], d = std::max(1, counts[c - 1][0]);
      EXPECT_EQ(UpperText(t, 2, c), ToQString(StrFormat("%6d (%5.1f%%)", n, n * 100.0 / d)));
    }
    // Space to the next tab, Shift+Space back; Esc closes.
    SsnkPress(t->lowerGrid(), Qt::Key_Space);
    EXPECT_EQ(t->tally().Field, kSsnkDamSire);
    SsnkPress(t->lowerGrid(), Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(t->tally().Field, kSsnkCheckSire);
    // Esc has to end the dialog here, otherwise the F7 press below would not return.
    SsnkPress(t->lowerGrid(), Qt::Key_Escape);
  });
  SsnkPress(w->grid(), Qt::Key_F7);
  test::Settle(p.window());
  EXPECT_TRUE(shown);
  // A list that holds rows asks before it closes, so questions from here on get a Yes.
  p.messenger().set_fallback(Answer::kYes);
}

// A name-meaning record stored for the horse.
void StoreMeaning(TVLM& v, std::string_view key, const char8_t* name, const char8_t* meaning) {
  // The list's keys leave out the century, which is put back for the registration number:
  // "24199901" becomes "2024199901".
  devtools::JvRecordBuilder b("HY");
  b.Header('1', "20240510")
      .Set("KettoNum", "20" + std::string(key))
      .Set("Bamei", detail::SjisFromU8(name))
      .Set("Origin", detail::SjisFromU8(meaning));
  // This ASSERT leaves only the helper, so a caller goes on after a failure.
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(v.EntJvHY(b.Take()));
}

TEST(SsnkWindowTest, UnregisteredFoalsNamedByF11AndFoundByTheNameSearch) {
  test::StartedProgram p;
  p.RegisterSmallSeason();
  p.window().show();
  TVLM& v = p.vlm();
  TfmDsnk* w = SsnkListOpened(p, [&] {
    ASSERT_TRUE(Commands().Run("btnSanku", 0, OpenContext{0, &p.window()}));
  });
  ASSERT_NE(w, nullptr);
  w->ageLow()->setValue(0);
  w->ageHigh()->setValue(5);
  SsnkPress(w->prompt(), Qt::Key_F10);
  test::Settle(p.window());
  ASSERT_GT(w->list().Count(), 0);
  // Two foals that never reached the horse master: stored copies of a foal's
  // record under keys of their own, then searched again.
  const TSankuData& first = w->list().Rows[0];
  std::string stored;
  // The record is copied out, and the year below as well, before the second search, because
  // `first` refers into Rows and must not be used once they are renewed.
  ASSERT_TRUE(v.ReadSankuRecord(first.UXCode.view(), first.UXSex, stored, first.RecordNumber));
  // A key starts with the two digits of the birth year, so both copies get the year of the first
  // foal and stay within the ages searched.
  const std::string year = "20" + std::string(first.UXCode.view().substr(0, 2));
  for (const std::string& number : {year + "199901", year + "199902"}) {
    // Each copy starts from the untouched record, cut to one record length. Only the registration
    // number changes, so the parents stay those of the first foal.
    std::string record = stored.substr(0, kSkRecordSize);
    jv::PutField(record, jv::Sk::KettoNum, number);
    ASSERT_TRUE(v.EntJvSK(record));
  }
  p.messenger().Script(Answer::kYes);
  // The Yes was queued first, since a question raised by the key needs its answer during the
  // press.
  SsnkPress(w->grid(), Qt::Key_F10);
  test::Settle(p.window());
  // Two foals outside the horse index get name meanings.
  std::vector<std::string> unregistered;
  for (int i = 0; i < w->list().Count() && unregistered.size() < 2; ++i) {
    w->list().CompleteRow(i);
    const TSankuData& r = w->list().Rows[static_cast<size_t>(i)];
    // UXPtr is read only after CompleteRow has run for the row.
    if (r.UXPtr == kUXPtrNone) unregistered.push_back(r.UXCode.str());
  }
  ASSERT_EQ(unregistered.size(), 2u);
  // Both names begin with the same four characters, which the name search below relies on to find
  // the two together.
  StoreMeaning(v, unregistered[0], u8"ゼルクノナマエ", u8"名前");
  StoreMeaning(v, unregistered[1], u8"ゼルクノユメ", u8"夢");
  SsnkPress(w->grid(), Qt::Key_F11);
  test::Settle(p.window());
  std::set<std::string> named;
  for (const TSankuData& r : w->list().Rows) {
    if (r.RowStatus == kRowNamedUnregistered) named.insert(r.UXCode.str());
  }
  // Comparing sets ignores the row order and also proves that no other foal was named.
  EXPECT_EQ(named, std::set<std::string>(unregistered.begin(), unregistered.end()));

  // The main menu's name search: the dialog with the name, then the list.
  FumaConditions asked;
  test::AnswerModal<TfmFuma>([&](TfmFuma* d) {
    EXPECT_EQ(d->windowTitle(), Q(u8"未登録馬名検索"));
    EXPECT_EQ(d->ageHigh()->maximum(), 24);
    // Only the common beginning of the two names is entered.
    d->nameBox()->setEditText(Q(u8"ゼルクノ"));
    d->ageLow()->setValue(0);
    d->ageHigh()->setValue(3);
    d->btnOkClick();
  });
  TfmDsnk* found = SsnkListOpened(p, [&] {
    ASSERT_TRUE(Commands().Run("mmFuma", 0, OpenContext{0, &p.window()}));
  });
  ASSERT_NE(found, nullptr) << (p.messenger().texts().empty() ? "" : p.messenger().texts().back());
  EXPECT_EQ(found->windowTitle(), Q(u8"馬名・馬名の意味由来検索馬一覧"));
  std::set<std::string> keys;
  for (const TSankuData& r : found->list().Rows) {
    keys.insert(r.UXCode.str());
    // A registered horse in the result would fail here even if its key matched.
    EXPECT_EQ(r.RowStatus, kRowNamedUnregistered);
  }
  EXPECT_EQ(keys, std::set<std::string>(unregistered.begin(), unregistered.end()));
  QToolButton* again = found->findChild<QToolButton*>(QStringLiteral("spbScanBamei"));
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->isVisibleTo(found));
  // The searched text becomes the newest entry of the name history, held in code page 932.
  EXPECT_EQ(v.BameiHistory.items.front(), SJ(u8"ゼルクノ"));
  p.messenger().set_fallback(Answer::kYes);
}

}  // namespace
}  // namespace zelq
