// The bet memo window following its race and writing it out, in the program
// as main starts it, on a registered generated season: F5 reads the race's
// result and payouts into a new memo, the comment and a race mark typed on
// it are stored, F10 raises the race's odds window; F8 writes the formatted
// text to a chosen file, the selected rows go to the clipboard as CSV, and
// Shift+F2 stops at the voting gate. A race of the card's day made a
// real-time one takes its odds from the local JV-Link folder first.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "../../../bets/output_fixture_race.h"
#include "app/open_requests.h"
#include "app/tvlm.h"
#include "bets/bet_outputs.h"
#include "bets/bet_texts.h"
#include "bets/bets_state.h"
#include "bets/judgement.h"
#include "bets/multi_tickets.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "devtools/jv_record_builder.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/clipboard.h"
#include "foundation/code_chars.h"
#include "foundation/cp932.h"
#include "foundation/file_ops.h"
#include "foundation/flag_string.h"
#include "foundation/form_broadcast.h"
#include "foundation/html_pieces.h"
#include "foundation/jv_layout.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/ui/qt_text.h"
#include "foundation/year_window.h"
#include "intake/local_jv_link.h"
#include "intake/odds/odds_loader.h"
#include "screens/betmemo/bet_memo_odds.h"
#include "screens/betmemo/bet_memo_outputs.h"
#include "screens/betmemo/bet_memo_panels.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/betmemo/ui/bet_memo_pmfd_window.h"
#include "screens/odds/ui/odds_window.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "support/batched_records.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "userdata/marks_race.h"
#include "userdata/ui/race_mark_dialog.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

class TfmPmemLinksWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().resize(1280, 860);
    p_->window().show();
    devtools::SeasonSpan span(2024, 2024, devtools::SeasonOptions{.small = true});
    devtools::GeneratedSeason season;
    test::BatchedRecords batched(p_->vlm());
    while (span.Next(&season)) {
      ASSERT_TRUE(season.problem.empty()) << season.problem;
      for (const devtools::JvDataFile& f : season.files) {
        devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
        if (f.kind == "RA") day_ = f.name.substr(4, 6);  // the last day
      }
    }
    batched.Finish();
    p_->vlm().CloseStoreFiles();
    p_->vlm().ReloadStoredKCTables();
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  void TearDown() override {
    p_->window().mdiArea()->closeAllSubWindows();
    test::Settle(p_->window());
    menu_.reset();
  }
  static void Press(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(target, &up);
    test::Settle(p_->window());
  }
  static std::string Last() {
    const auto& t = p_->messenger().texts();
    return t.empty() ? std::string() : t.back();
  }
  static std::vector<TfmPmem*> Memos() {
    std::vector<TfmPmem*> out;
    for (QMdiSubWindow* sub : p_->window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmPmem*>(sub)) out.push_back(w);
    }
    return out;
  }
  // The card of the day's race `index` and its new memo from F11 (its
  // stored line deleted first).
  TfmPmem* OpenNewMemo(int index) {
    if (menu_ == nullptr) {
      menu_ = std::make_unique<TDden>(view_);
      if (!menu_->LoadRaceDay(day_)) return nullptr;
    }
    card_ = OpenRaceCard(std::make_unique<DdenRaceDay>(*menu_), index, p_->vlm().RaceCardRoot,
                         false, &p_->window());
    if (card_ == nullptr || card_->card().runnerCount < 3) return nullptr;
    RaceCard& card = card_->card();
    DeletePdCsvLine(RaceKeyToRaceId(card.raceKey, card.header.month + card.header.dayOfMonth));
    Press(card_->grid(), Qt::Key_F11);
    return Memos().size() == 1 ? Memos()[0] : nullptr;
  }
  static TFoData& AddTicket(TfmPmem* w, int type, int h1, int h2, int amount) {
    TFoData& fo = AddFo(w->memo().Tickets);
    fo.BetType = static_cast<uint8_t>(type);
    fo.Horse1 = static_cast<uint8_t>(h1);
    fo.Horse2 = static_cast<uint8_t>(h2);
    fo.Amount = amount;
    return fo;
  }
  static std::string FileText(const fs::path& file) {
    std::string text;
    LoadTextFile(file.string(), &text);
    return text;
  }

  static test::StartedProgram* p_;
  static std::string day_;
  HeadlessDdenView view_;
  std::unique_ptr<TDden> menu_;
  TMden* card_ = nullptr;
};

test::StartedProgram* TfmPmemLinksWindowTest::p_ = nullptr;
std::string TfmPmemLinksWindowTest::day_;

TEST_F(TfmPmemLinksWindowTest, F5ReadsTheResultAndTheCommentAndRaceMarkAreStored) {
  TfmPmem* w = OpenNewMemo(0);
  ASSERT_NE(w, nullptr) << Last();
  const std::string raceKey = w->memo().OpenRaceKey;
  const std::string raceId = w->GetRaceId();
  EXPECT_EQ(w->memo().Memo.Order[0], 0);  // a new memo knows no result yet
  // The balance line names the vote account before the result.
  EXPECT_EQ(FromQString(w->findChild<QLabel*>(QStringLiteral("lbShushiN"))->text()),
            SJ(u8"現投票先"));

  // The store's result and payouts, read as the odds window reads them.
  TOddsData odds;
  const BetMemo& m = w->memo();
  LoadRaceOdds(raceKey, m.OpenMonth + m.OpenDay, odds, m.OpenRaceAttr, m.OpenRunners);
  const OddsPayout& winner = odds.TanPays[0];
  ASSERT_NE(winner.nums[0], 0);
  AddTicket(w, kFoWin, winner.nums[0], 0, 2);
  w->RefreshTickets();
  const size_t said = p_->messenger().texts().size();
  Press(w->grid(), Qt::Key_F5);
  EXPECT_EQ(p_->messenger().texts().size(), said) << Last();  // a final result: no download
  EXPECT_EQ(w->memo().Memo.Order[0], winner.nums[0]);
  EXPECT_EQ(w->memo().Memo.PayWin[0] * 10, winner.pay);
  EXPECT_EQ(FromQString(w->payoutLabel(kPayRowWin, 0)->text()),
            StrFormat("%7d", winner.pay) + SJ(u8"円"));
  EXPECT_EQ(FromQString(w->combinationLabel(kPayRowWin, 0)->text()),
            StrFormat("%2d", winner.nums[0]));
  EXPECT_EQ(FromQString(w->paySumLabel()->text()), StrFormat("%8d", 200) + SJ(u8"円"));
  EXPECT_EQ(FromQString(w->payBackLabel()->text()), StrFormat("%8d", 2 * winner.pay) + SJ(u8"円"));

  // Shift+F5: the comment, typed and taken with Enter.
  Press(w->grid(), Qt::Key_F5, Qt::ShiftModifier);
  ASSERT_TRUE(w->commentEdit()->isVisible());
  w->commentEdit()->setText(Q(u8"本命から"));
  Press(w->commentEdit(), Qt::Key_Return);
  EXPECT_FALSE(w->commentEdit()->isVisible());
  EXPECT_EQ(w->memo().Memo.Memo, SJ(u8"本命から"));
  EXPECT_EQ(FromQString(w->memoLabel()->text()), SJ(u8"本命から"));
  // Esc keeps it.
  Press(w->grid(), Qt::Key_F5, Qt::ShiftModifier);
  w->commentEdit()->setText(QStringLiteral("x"));
  Press(w->commentEdit(), Qt::Key_Escape);
  EXPECT_EQ(w->memo().Memo.Memo, SJ(u8"本命から"));

  // The first race-mark panel: the chooser stores the mark, the panel shows it.
  SetRaceMark(raceKey, std::string(6, ' '), 1, false);
  QToolButton* panel = w->raceMarkPanel(1);
  EXPECT_EQ(FromQString(panel->text()), SJ(u8"ﾚｰｽ印1"));
  test::AnswerModal<RaceMarkDialog>([](RaceMarkDialog* d) {
    d->markList()->setCurrentRow(1);
    d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  });
  panel->click();
  test::Settle(p_->window());
  const std::string mark = GetRaceMark(raceKey, 1);
  EXPECT_NE(mark[0], ' ');
  EXPECT_EQ(FromQString(panel->text()), mark.substr(2, 4));

  // "右項目" > "全て" shows every right-hand item; F11 goes back to the first
  // and to six columns.
  auto* rightMenu = w->findChild<QMenu*>(QStringLiteral("pmRightContents"));
  ASSERT_NE(rightMenu, nullptr);
  rightMenu->actions().back()->trigger();
  EXPECT_EQ(w->memo().RightColumn, kPmemAllRight);
  EXPECT_EQ(w->grid()->columnCount(), 11);
  Press(w->grid(), Qt::Key_F11);
  EXPECT_EQ(w->memo().RightColumn, 0);
  EXPECT_EQ(w->grid()->columnCount(), 6);

  // F10 raises the race's odds window; F12 stores the memo with its comment.
  Press(w->grid(), Qt::Key_F10);
  const std::vector<TfmDods*> oddsWindows = test::ChildWindows<TfmDods>(p_->session());
  ASSERT_EQ(oddsWindows.size(), 1u) << Last();
  EXPECT_EQ(p_->window().mdiArea()->activeSubWindow()->widget(), oddsWindows[0]);
  oddsWindows[0]->CloseWindow();
  test::Settle(p_->window());
  w->ShowWindow();
  Press(w->grid(), Qt::Key_F12);
  TPmemData stored;
  TFoList tickets;
  ASSERT_EQ(ParsePmemCsv(ReadPdCsvLine(raceId), stored, tickets), kPmemParsed);
  EXPECT_EQ(stored.Memo, SJ(u8"本命から"));
  EXPECT_EQ(stored.Order[0], winner.nums[0]);
  ClearFoList(tickets);
  SetRaceMark(raceKey, std::string(6, ' '), 1, false);
}

TEST_F(TfmPmemLinksWindowTest, F8WritesTheFormattedTextAndTheSelectionGoesToTheClipboard) {
  TfmPmem* w = OpenNewMemo(1);
  ASSERT_NE(w, nullptr) << Last();
  AddTicket(w, kFoWin, 1, 0, 2).Odds10 = 52;
  AddTicket(w, kFoQuinella, 1, 3, 1).Odds10 = 1234;
  AddTicket(w, kFoWin, 2, 0, 3).Odds10 = 71;
  w->RefreshTickets();
  // Their odds as the race's odds gave them.
  const auto odds = [w](int i) { return w->memo().Tickets[static_cast<size_t>(i)]->Odds10; };

  test::TempDir dir;
  test::FakeCommonDialogs dialogs;
  const fs::path txt = dir.path() / "memo.txt";
  dialogs.onFile = [&](const FileChooserRequest&) { return txt.string(); };
  Press(w->grid(), Qt::Key_F8);
  QMenu* out = w->outputMenu();
  // The menu drops down below the button "出力".
  const auto* outButton = w->findChild<QToolButton*>(QStringLiteral("spbTextOut"));
  EXPECT_EQ(out->pos(), outButton->mapToGlobal(QPoint(0, outButton->height())));
  // No row marked: the marked-only items hide.
  EXPECT_FALSE(out->findChild<QAction*>(QStringLiteral("pmOutTextS"))->isVisible());
  out->close();
  // Shift+F4's odds sources drop down below "ｵｯｽﾞ読".
  QTest::keyClick(w->grid(), Qt::Key_F4, Qt::ShiftModifier);
  QApplication::processEvents();
  auto* sources = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(sources, nullptr);
  EXPECT_EQ(sources->objectName(), QStringLiteral("pmChangeOdds"));
  const auto* readOdds = w->findChild<QToolButton*>(QStringLiteral("spbReadOdds"));
  EXPECT_EQ(sources->pos(), readOdds->mapToGlobal(QPoint(0, readOdds->height())));
  sources->close();
  out->findChild<QAction*>(QStringLiteral("pmOutText"))->trigger();
  test::Settle(p_->window());
  ASSERT_FALSE(dialogs.files.empty());
  EXPECT_EQ(dialogs.files.back().title, SJ(u8"整形テキスト形式買い目出力ファイル名の指定"));
  const BetMemo& m = w->memo();
  const std::string key = m.OpenRaceKey;
  const auto yen = [](int units) { return StrFormat("%7d", units * 100); };
  const std::string text = FileText(txt);
  // The heading, then the two win tickets (the race number on the first
  // line only) and the quinella, the total of 600 yen.
  const std::string race = StrFormat("%2dR   ", std::stoi(key.substr(6, 2)));
  const std::string lines = "\r\n" + race + SJ(u8"単勝     ") + " 1   " +
                            StrFormat(" %8.1f", odds(0) / 10.0) + " " + yen(2) + "\r\n" + "      " +
                            std::string(9, ' ') + " 2   " + StrFormat(" %8.1f", odds(2) / 10.0) +
                            " " + yen(3) + "\r\n" + "      " + SJ(u8"馬連     ") + " 1- 3" +
                            StrFormat(" %8.1f", odds(1) / 10.0) + " " + yen(1) + "\r\n" +
                            SJ(u8"      合計                  ") + "      600" + "\r\n\r\n";
  EXPECT_TRUE(text.starts_with("\r\n" + StrFormat("%2d", std::stoi(m.OpenMonth)) + SJ(u8"月 ")))
      << text;
  EXPECT_TRUE(text.ends_with(lines)) << text;

  // Rows 2-3 selected, the pop-up's clipboard item of CSV: their CSV lines
  // replace the clipboard's text and the work file is gone.
  CopyToClipboard("old");
  w->grid()->clearSelection();
  w->grid()->setRangeSelected(QTableWidgetSelectionRange(2, 1, 3, 2), true);
  QMenu* clip = nullptr;
  for (QAction* a : w->popup()->actions()) {
    if (a->objectName() == QStringLiteral("pmRangeClip")) clip = a->menu();
  }
  ASSERT_NE(clip, nullptr);
  QAction* csv = nullptr;
  for (QAction* a : clip->actions()) {
    if (a->text() == Q(u8"買い目CSV形式")) csv = a;
  }
  ASSERT_NE(csv, nullptr);
  csv->trigger();
  test::Settle(p_->window());
  std::string copied;
  ASSERT_TRUE(Clipboard().GetText(&copied));
  TFoList two;
  for (int i : {1, 2}) two.push_back(std::make_unique<TFoData>(*m.Tickets[static_cast<size_t>(i)]));
  std::string csvLines;
  WriteFoCsv(m.Memo, two, 0, &csvLines);
  EXPECT_EQ(copied, csvLines);
  EXPECT_FALSE(fs::exists(SjisToPath(TempFileName1())));
  for (const auto& t : m.Tickets) EXPECT_EQ(t->Flags & kFoFilter2, 0);  // the range bit is gone

  // Shift+F2: the voting gate's message, once.
  const size_t said = p_->messenger().texts().size();
  Press(w->grid(), Qt::Key_F2, Qt::ShiftModifier);
  ASSERT_EQ(p_->messenger().texts().size(), said + 1);
  EXPECT_EQ(Last(), SJ(u8"このZELQでは、IPAT連動等に関する機能は使えません."));
  w->mmNoSaveCloseClick();
}

// Where each visible label and button of the memo shows, in the window:
// its rectangle within every panel around it (a scrolled panel shows part
// of what it holds).
std::vector<std::pair<QString, QRect>> ShownControls(QWidget* window) {
  std::vector<std::pair<QString, QRect>> out;
  for (QWidget* c : window->findChildren<QWidget*>()) {
    // (a pop-up menu's own controls are not the window's)
    if (!c->isVisibleTo(window) || c->window() != window->window()) continue;
    if (qobject_cast<QLabel*>(c) == nullptr && qobject_cast<QToolButton*>(c) == nullptr) continue;
    QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
    for (QWidget* p = c->parentWidget(); p != nullptr && p != window; p = p->parentWidget())
      r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    if (r.width() > 1 && r.height() > 1) out.emplace_back(c->objectName(), r);
  }
  return out;
}

// At 1024x768 and at 1600x1000, with the texts beside the grid enlarged
// or not and the rate panel below the grid or ("[→]") beside the result
// panel: no two labels or buttons of the memo overlap, no label is
// narrower than its text, and the window stays in the client area.
TEST_F(TfmPmemLinksWindowTest, NoTwoLabelsOverlapEnlargedOrNotAndBelowOrBeside) {
  const QSize before = p_->window().size();
  const FlagString savedFlags = Bets().WindowFlag;
  Bets().WindowFlag.SetOn(5, false);  // the width follows the panels
  for (const QSize screen : {QSize(1024, 768), QSize(1600, 1000)}) {
    p_->window().resize(screen);
    test::Settle(p_->window());
    TfmPmem* w = OpenNewMemo(0);
    ASSERT_NE(w, nullptr) << Last();
    // A ticket in every area shows every rate; the result every payout.
    for (int area = 0; area < 12; ++area) AddTicket(w, kFoWin, 1 + area % 3, 0, 1).Area = area;
    Press(w->grid(), Qt::Key_F5);
    const int gridPoints = w->grid()->font().pointSize();
    for (const bool large : {false, true}) {
      for (const bool beside : {false, true}) {
        const std::string what = std::to_string(screen.width()) + (large ? " enlarged" : "") +
                                 (beside ? " beside" : " below");
        // The menu item and the button, as the user switches them.
        if (Bets().WindowFlag.IsOn(36) != large)
          w->findChild<QAction*>(QStringLiteral("mmPmemLarge"))->trigger();
        if (Bets().WindowFlag.IsOn(37) != beside) w->extendButton()->click();
        test::Settle(p_->window());
        EXPECT_EQ(w->scalePercent(), large ? GetLargeScalePercent() : 100) << what;
        EXPECT_EQ(w->grid()->font().pointSize(), gridPoints) << what;  // the table is not enlarged
        EXPECT_EQ(w->extendButton()->text(), beside ? QStringLiteral("[←]") : QStringLiteral("[→]"))
            << what;
        EXPECT_EQ(w->ratePanel()->parentWidget() == w->splitter(), !beside) << what;
        const auto shown = ShownControls(w);
        // The rates, payouts and buttons; on the small screen part of them
        // is scrolled out of view.
        EXPECT_GT(shown.size(), screen.width() > 1024 ? 60u : 20u) << what;
        for (size_t i = 0; i < shown.size(); ++i) {
          for (size_t j = i + 1; j < shown.size(); ++j) {
            const QRect both = shown[i].second & shown[j].second;
            EXPECT_FALSE(both.width() > 1 && both.height() > 1)
                << what << ": " << shown[i].first.toStdString() << " over "
                << shown[j].first.toStdString();
          }
        }
        for (QLabel* l : w->findChildren<QLabel*>()) {
          if (!l->isVisibleTo(w) || l->wordWrap() || l->text().isEmpty()) continue;
          EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()))
              << what << ": " << l->objectName().toStdString();
        }
        const QRect client = p_->window().mdiArea()->viewport()->rect();
        EXPECT_TRUE(client.contains(w->geometry()))
            << what << " " << w->x() << "," << w->y() << " " << w->width() << "x" << w->height()
            << " in " << client.width() << "x" << client.height() << " limit "
            << p_->vlm().ClientWidthLimit() << " needed " << w->minimumSizeHint().width();
      }
    }
    // The texts beside the grid start from the table size's form font.
    EXPECT_GT(w->findChild<QLabel*>(QStringLiteral("lbKingakuA"))->font().pointSizeF(),
              p_->vlm().GridFontSize(1));
    // The settings applied (0x600) with both switched off: the memo lays
    // itself out again at 100 % with its rates under the grid.
    Bets().WindowFlag.SetOn(36, false);
    Bets().WindowFlag.SetOn(37, false);
    BroadcastFormMessage(kRefreshLayout);
    test::Settle(p_->window());
    EXPECT_EQ(w->scalePercent(), 100);
    EXPECT_EQ(w->ratePanel()->parentWidget(), w->splitter());
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lbKingakuA"))->font().pointSizeF(),
              p_->vlm().GridFontSize(1));
    // The table size (its menu broadcasts 0x600 too) sizes the grid's font.
    const int tableSize = p_->vlm().MainWindow.WindowFlag.Digit(6);
    p_->vlm().SetTableSize(tableSize == 4 ? 3 : 4);
    test::Settle(p_->window());
    EXPECT_EQ(w->grid()->font().pointSize(), p_->vlm().GridFontSize(1));
    EXPECT_NE(w->grid()->font().pointSize(), gridPoints);
    // ...and of the texts beside it, which follow it at 100 %.
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lbKingakuA"))->font().pointSizeF(),
              p_->vlm().GridFontSize(1));
    p_->vlm().SetTableSize(tableSize);
    test::Settle(p_->window());
    EXPECT_EQ(w->grid()->font().pointSize(), gridPoints);
    w->mmNoSaveCloseClick();
    test::Settle(p_->window());
  }
  Bets().WindowFlag = savedFlags;
  p_->window().resize(before);
  test::Settle(p_->window());
}

// With "「オッズ読(F5)」で速報オッズを自動的に取得する" on, F5 on the memo of
// a race not yet final (data kind 2) takes the race's odds from the local
// JV-Link folder's real-time data before reading them: the win ticket gets
// the downloaded odds, which the store did not hold (with the option off
// it keeps 0).
TEST_F(TfmPmemLinksWindowTest, F5TakesTheRealTimeOddsFirstWhenTheOptionIsOn) {
  TfmPmem* w = OpenNewMemo(3);
  ASSERT_NE(w, nullptr) << Last();
  const std::string raceKey = w->memo().OpenRaceKey;
  // The race's records of the same season: its odds as the service would
  // send them in real time, its race record to store as not yet final.
  const std::string raceId = w->GetRaceId().substr(0, 16);
  const devtools::GeneratedSeason season = devtools::GenerateSeason(
      2024, devtools::SeasonOptions{
                .small = true, .odds = true, .votesRace = std::stoi(raceKey.substr(6, 2))});
  std::string records, final;
  std::vector<std::string> stored;  // its race, runner and payout records
  int horse = 0, expected = 0;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "O1" && f.kind != "RA" && f.kind != "SE" && f.kind != "HR") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      if (r.size() <= 27 || r.substr(11, 16) != raceId) return;
      if (f.kind == "O1")
        records += std::string(r);
      else
        stored.emplace_back(r);
      if (f.kind == "RA") final = std::string(r);
    });
  }
  ASSERT_FALSE(records.empty());
  ASSERT_FALSE(final.empty());
  // The race's final record taken out of the store (the store keeps the
  // record of the later make date) and the memo's race not final: the memo
  // of a race before its result, which F5 downloads for.
  std::string gone = final;
  PutField(gone, jv::Ra::DataKubun, "0");
  PutField(gone, jv::Ra::MakeDate, "20241230");
  p_->vlm().DispatchRecord(gone);
  p_->vlm().CloseStoreFiles();
  // The race's records back, and no real-time file left, however the test
  // ends.
  const fs::path realtime = p_->jvFolder() / ("realtime/0B30/" + raceId + ".txt");
  struct Restore {
    std::function<void()> run;
    ~Restore() { run(); }
  } restore{[&] {
    for (std::string again : stored) {
      PutField(again, jv::Head::MakeDate, "20241231");
      p_->vlm().DispatchRecord(again);
    }
    p_->vlm().CloseStoreFiles();
    std::error_code ignored;
    fs::remove(realtime, ignored);
  }};
  ASSERT_EQ(StoredRaceDataKind(raceKey), '\0');
  BetMemo& m = w->memo();
  m.RaceDataKind = '2';
  fs::create_directories(realtime.parent_path());
  test::WriteAll(realtime, records);
  {
    // The store holds no odds of the race yet.
    TOddsData before;
    LoadRaceOdds(raceKey, m.OpenMonth + m.OpenDay, before, m.OpenRaceAttr, m.OpenRunners);
    for (int h = 1; h <= m.OpenRunners && horse == 0; ++h) {
      if (before.TanOdds[static_cast<size_t>(h)] == 0) horse = h;
    }
  }
  ASSERT_NE(horse, 0);
  AddTicket(w, kFoWin, horse, 0, 1);
  const FlagString savedFlags = Bets().WindowFlag;
  Bets().WindowFlag.SetOn(14, true);
  const size_t said = p_->messenger().texts().size();
  Press(w->grid(), Qt::Key_F5);
  Bets().WindowFlag = savedFlags;
  EXPECT_EQ(p_->messenger().texts().size(), said) << Last();
  TOddsData after;
  LoadRaceOdds(raceKey, m.OpenMonth + m.OpenDay, after, m.OpenRaceAttr, m.OpenRunners);
  expected = after.TanOdds[static_cast<size_t>(horse)];
  EXPECT_GT(expected, 0);
  EXPECT_EQ(m.Tickets[0]->Odds10, expected);
  w->mmNoSaveCloseClick();
}

// The memo's own outputs of a fixture race (Tokyo 11R of 2024-06-01, the
// tickets of the batch list's fixtures), each through its menu item to a
// chosen file: every ticket, the row-marked ones and the selected rows.
TEST_F(TfmPmemLinksWindowTest, OutputsOfAFixtureMemoEqualTheirFixtures) {
  TfmPmem* w = OpenNewMemo(2);
  ASSERT_NE(w, nullptr) << Last();
  BetMemo& m = w->memo();
  ClearFoList(m.Tickets);
  test::FillOutputFixtureRace(m.Memo, m.Tickets);
  // Tallied without the generated race's odds filling the empty ones.
  TallyFoList(m.Memo, m.Tickets);
  w->Redraw();

  const std::string fixtures = ZELQ_BETS_FIXTURES;
  const std::string pat = test::ReadAll(fs::path(fixtures) / "PAT.TXT");
  const std::string csv = test::ReadAll(fs::path(fixtures) / "FO.CSV");
  ASSERT_FALSE(pat.empty());
  const std::string patHead = pat.substr(0, pat.find(" 11R"));
  const std::string csvLines = csv.substr(csv.find("\r\n") + 2);
  const std::string raceId = "2024060105030211";
  // The win on 3 and the exacta 7-3 row-marked; rows 2-4 (the place, the
  // quinella and the wide) selected.
  const auto mark = [&m](bool on) {
    for (size_t i : {0u, 4u}) {
      m.Tickets[i]->Flags = on ? static_cast<uint8_t>(m.Tickets[i]->Flags | kFoFilter1)
                               : static_cast<uint8_t>(m.Tickets[i]->Flags & ~kFoFilter1);
    }
  };
  // The HTML table of the columns "券種" and "金額": every ticket with a
  // first horse (the struck-out one too), then the totals with the stake of
  // every ticket not struck out, 1522 + 4 + 2 x 6 units.
  const std::string savedColumns = Bets().OutFieldFlag;
  Bets().OutFieldFlag = "102106";
  const HtmlCellTags& tags = HtmlTags();
  const auto row = [&tags](const char8_t* type, const std::string& amount) {
    return "<TR>" + tags.HtmlTdNowrapCenter + detail::SjisFromU8(type) + "</TD>" +
           tags.HtmlTdNowrapRight + amount + "</TD></TR>\r\n";
  };
  // The page head and foot are lines of their own.
  const std::string htmlHead =
      HtmlHeader(m.Caption()) + "\r\n" + SJ(u8"<H3>[ 2024. 6. 1 ]　　３回東京２日目11Ｒ</H3>\r\n") +
      HtmlTableTag() + "\r\n" +
      SJ(u8"<TR BGCOLOR=\"blue\"><TH><FONT COLOR=\"white\">券種</FONT></TH>"
         u8"<TH><FONT COLOR=\"white\">金額</FONT></TH></TR>\r\n");
  const std::string htmlFoot = "</TABLE>\r\n" + HtmlFooter() + "\r\n";
  const std::string htmlAll =
      htmlHead + row(u8"単勝", "1000") + row(u8"複勝", "500") + row(u8"馬連", "200") +
      row(u8"ワイド", "150000") + row(u8"馬単", "100") + row(u8"３連複", "300") +
      row(u8"３連単", "100") + row(u8"３連複", SJ(u8"@100<BR>合計金額<BR>    400")) +
      row(u8"３連単", SJ(u8"@200<BR>合計金額<BR>   1200")) + row(u8"単勝", "100") +
      SJ(u8"<TR BGCOLOR=\"aqua\"><TD>　</TD>") + tags.HtmlTdNowrapRight + "153800</TD></TR>\r\n" +
      htmlFoot;
  const std::string htmlRange =
      htmlHead + row(u8"複勝", "500") + row(u8"馬連", "200") + row(u8"ワイド", "150000") + htmlFoot;
  struct Case {
    const char* item;          // an item of "出力"
    const char8_t* rangeItem;  // or one of the pop-up's file menu
    bool marked;
    std::string expected;
  };
  const Case cases[] = {
      {"pmOutPatBet", nullptr, false, pat},
      {"pmOutPatBetS", nullptr, true,
       patHead + SJ(u8" 11R  単勝     03         3.3    1000\r\n") +
           SJ(u8"      馬単     07-03    123.4     100\r\n") + " " + std::string(36, '=') + "\r\n" +
           SJ(u8"      合計                       1100\r\n") + "\r\n"},
      {"", u8"買い目リスト形式", false,
       SJ(u8"--------【東京11Ｒ】 2024. 6. 1  05243211 --------\r\n") +
           SJ(u8"複07   1.5[  5] 03-07 12.3[  2] 01w03  0.0 1500 \r\n") + "\r\n"},
      {"pmOutCSV", nullptr, false, csvLines},
      {"CSV3", nullptr, true,
       raceId + SJ(u8",0,0,3,0,0,1000,3.3,330,A,◎\r\n") + raceId + ",0,5,7,3,0,100,123.4,0,C,\r\n"},
      {"", u8"買い目CSV形式", false,
       raceId + ",0,1,7,0,0,500,1.5,250,A,\r\n" + raceId + ",0,3,3,7,0,200,12.3,1230,B,\r\n" +
           raceId + ",0,4,1,3,0,150000,,300,A,\r\n"},
      {"pmPmemOutHtml", nullptr, false, htmlAll},
      {"", u8"買い目HTML形式", false, htmlRange},
  };
  QMenu* rangeFile = nullptr;
  for (QAction* a : w->popup()->actions()) {
    if (a->objectName() == QStringLiteral("pmRangeFile")) rangeFile = a->menu();
  }
  ASSERT_NE(rangeFile, nullptr);
  test::TempDir dir;
  test::FakeCommonDialogs dialogs;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rangeItem == nullptr ? c.item : "range");
    const fs::path file = dir.path() / ("out" + std::to_string(++n) + ".txt");
    dialogs.onFile = [&](const FileChooserRequest&) { return file.string(); };
    mark(c.marked);
    QAction* item = c.rangeItem != nullptr
                        ? nullptr
                        : w->outputMenu()->findChild<QAction*>(QLatin1String(c.item));
    if (c.rangeItem != nullptr) {
      // The selected rows, from the pop-up.
      w->grid()->clearSelection();
      w->grid()->setRangeSelected(QTableWidgetSelectionRange(2, 1, 4, 2), true);
      for (QAction* a : rangeFile->actions()) {
        if (a->text() == Q(c.rangeItem)) item = a;
      }
    }
    ASSERT_NE(item, nullptr);
    item->trigger();
    test::Settle(p_->window());
    EXPECT_EQ(test::ReadAll(file), c.expected);
  }
  mark(false);
  Bets().OutFieldFlag = savedColumns;
  for (const auto& t : m.Tickets) EXPECT_EQ(t->Flags & kFoFilter2, 0);
  w->mmNoSaveCloseClick();
}

// A WARS log dropped on the memo: its race line under the meeting's heading
// opens "買い目取り込み選択" with the win horse and the quinellas and their
// composite odds; "取り込む" adds the taken ones at the cursor.
TEST_F(TfmPmemLinksWindowTest, AWarsLogDroppedOnTheMemoOpensTheChoice) {
  TfmPmem* w = OpenNewMemo(2);
  ASSERT_NE(w, nullptr) << Last();
  const std::string key = w->memo().OpenRaceKey;
  const int race = StrToIntZ(PartOf(key, race_key::RaceNum));
  const std::string heading =
      std::string(TrimView(PlaceCodeName(PartOf(key, race_key::Place)))) +
      StrFormat(SJ(u8" %d年 %d回 %d日目").c_str(), FullYear(PartOf(key, race_key::Year2)),
                CodeCharToInt(key[4]), CodeCharToInt(key[5]));
  const std::string hyphens(42, '-');
  // Race `race`: win horse 1, quinellas 1-2 and 2-3, one pair outside the field.
  const std::string text = hyphens + "\r\n" + heading + "\r\n" + hyphens + "\r\n" +
                           StrFormat("%2dR  01 01-02 02-03 05-19 ", race) + "\r\n" + hyphens +
                           "\r\n";
  test::TempDir dir;
  const fs::path log = dir.path() / "wars.log";
  test::WriteAll(log, text);

  // The store's quinella odds of the two pairs, as the memo reads them.
  TOddsData odds;
  const BetMemo& m = w->memo();
  LoadRaceOdds(key, m.OpenMonth + m.OpenDay, odds, m.OpenRaceAttr, m.OpenRunners);
  const int32_t o12 = SingleTicketOdds(odds, kFoQuinella, 1, 2, 0),
                o23 = SingleTicketOdds(odds, kFoQuinella, 2, 3, 0);
  double sum = 0;
  for (int32_t o : {o12, o23}) sum += o > 0 ? 10.0 / o : 0;
  const std::string composite = StrFormat("%5.2f", sum > 0 ? 1.0 / sum : 0.0);

  std::vector<std::string> shown;
  QString kitai;
  test::AnswerModal<TfmPmfd>([&](TfmPmfd* d) {
    for (int r = 1; r < d->grid()->rowCount(); ++r)
      shown.push_back(FromQString(d->grid()->item(r, 1)->text()));
    kitai = d->compositeLabel()->text();
    d->okButton()->click();
  });
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(log.string()))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w->widget(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w->widget(), &drop);
  test::Settle(p_->window());
  EXPECT_EQ(shown, (std::vector<std::string>{ShortTicketText(kFoWin, 1, 0, 0),
                                             ShortTicketText(kFoQuinella, 1, 2, 0),
                                             ShortTicketText(kFoQuinella, 2, 3, 0)}));
  EXPECT_EQ(FromQString(kitai), composite) << Last();
  ASSERT_EQ(w->memo().TicketCount(), 3);
  EXPECT_EQ(w->memo().Tickets[2]->BetType, kFoQuinella);
  EXPECT_EQ(w->memo().Tickets[2]->Horse2, 3);
  w->mmNoSaveCloseClick();
}

// The choice's keys and buttons over a list of its own.
TEST_F(TfmPmemLinksWindowTest, TheChoiceTakesWhatItsKeysAndButtonsLeave) {
  TfmPmem* w = OpenNewMemo(0);
  ASSERT_NE(w, nullptr) << Last();
  PmemImport imp;
  {
    // An empty list: the title row only; OK takes nothing.
    TfmPmfd d(*w, imp);
    EXPECT_EQ(d.windowTitle().toStdString().empty(), false);
    EXPECT_EQ(d.grid()->rowCount(), 1);
    EXPECT_EQ(d.grid()->item(0, 1)->text(), Q(u8"買い目"));
    d.okButton()->click();
    EXPECT_EQ(w->memo().TicketCount(), 0);
  }
  ASSERT_TRUE(imp.ParseWarsRaceLine(w->memo(), " 1R  01 01-02 02-03 "));
  ASSERT_EQ(imp.ImportList.size(), 3u);
  imp.ImportList[1].Odds10 = 123;
  TfmPmfd d(*w, imp);
  d.show();
  test::Settle(p_->window());
  const auto key = [&d](int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, k, mods);
    QApplication::sendEvent(&d, &e);
  };
  key(Qt::Key_3);  // candidate 3 left out
  EXPECT_EQ(imp.ImportList[2].Taken, 0);
  EXPECT_EQ(d.grid()->item(2, 2)->text(), QStringLiteral("     12.3"));
  key(Qt::Key_F5);  // quinellas to wide: their odds go blank
  EXPECT_EQ(imp.ImportList[1].BetType, kFoWide);
  EXPECT_EQ(d.grid()->item(2, 2)->text(), QString());
  d.areaBox()->setCurrentIndex(2);
  emit d.areaBox()->activated(2);
  key(Qt::Key_F2);
  key(Qt::Key_F2, Qt::ShiftModifier);
  EXPECT_EQ(d.areaBox()->currentText(), QStringLiteral("C"));
  for (const ImportCandidate& c : imp.ImportList) EXPECT_EQ(c.Area, 2);
  d.cancelButton()->click();
  EXPECT_EQ(w->memo().TicketCount(), 0);
  // OK takes the two left taken, in area C.
  TfmPmfd again(*w, imp);
  again.okButton()->click();
  ASSERT_EQ(w->memo().TicketCount(), 2);
  EXPECT_EQ(w->memo().Tickets[1]->BetType, kFoWide);
  EXPECT_EQ(w->memo().Tickets[1]->Area, 2);
  w->mmNoSaveCloseClick();
}

}  // namespace
}  // namespace zelq
