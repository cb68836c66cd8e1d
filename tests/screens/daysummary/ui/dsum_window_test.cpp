// The day summary window on the offscreen platform, opened from the
// race-day menu of a started program over a generated day.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <memory>

#include "../../../app/ui/session_fixture.h"
#include "app/open_requests.h"
#include "app/open_requests_races.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "devtools/jv_layout.h"
#include "devtools/season_generator.h"
#include "foundation/clipboard.h"
#include "foundation/date_texts.h"
#include "foundation/file_system.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "intake/local_jv_link.h"
#include "register_screens.h"
#include "screens/analysis/meeting/ui/meeting_analysis_window.h"
#include "screens/courses/map/ui/course_data_window.h"
#include "screens/daysummary/ui/dsum_grid_view.h"
#include "screens/daysummary/ui/dsum_window.h"
#include "screens/extras/video_guide/ui/rvgd_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "support/batched_records.h"
#include "support/fake_launcher.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// A field of a stored record by its published name.
int DsumField(std::string_view record, std::string_view kind, std::string_view name, int i = 0) {
  const devtools::JvField* f = devtools::FindJvLayout(kind)->Find(name);
  return FieldToInt(record, f->Offset(i), f->len);
}

class TfmDsumWindowTest : public test::SessionFixture {};

TEST_F(TfmDsumWindowTest, OpensFromTheRaceDayMenuOverAGeneratedDay) {
  const devtools::GeneratedSeason season =
      devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1400, 860);
  s.window().show();
  s.vlm().ShowMenuPanel(false);
  std::string firstDay;
  test::BatchedRecords batched(s.vlm());
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
    if (f.kind == "RA" && firstDay.empty()) firstDay = f.name.substr(4, 6);
  }
  batched.Finish();
  s.vlm().CloseStoreFiles();
  ASSERT_TRUE(OpenDdenForDay(firstDay))
      << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  test::Settle(s.window());
  const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
  ASSERT_EQ(menus.size(), 1u);
  DdenWindow* menu = menus[0];

  // F7 on the race-day menu opens the summary under the menu's node.
  Press(menu, Qt::Key_F7);
  test::Settle(s.window());
  std::vector<TfmDsum*> sums = Windows<TfmDsum>(s);
  ASSERT_EQ(sums.size(), 1u) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  TfmDsum* w = sums[0];
  const WindowHistory::Node* node = s.vlm().History.Find(w->OwnNode);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->parent, menu->core().OwnNode);
  EXPECT_EQ(w->windowTitle(),
            Q(u8"出馬表・本日集計(") + ToQString(Date8ToJpText("20" + firstDay)) + ")");
  const DaySummary& d = w->core();
  ASSERT_EQ(d.RowCount(), 24);
  EXPECT_EQ(d.PlaceGroupCount, 2);
  EXPECT_EQ(w->grid()->model()->rowCount(), 25);
  EXPECT_FALSE(w->noDataLabel()->isVisibleTo(w));

  // The first race's winner and win payout as the store holds them.
  const TDsumData* first = d.RowEntry(1);
  ASSERT_NE(first, nullptr);
  const std::string hr = s.vlm().GetJraRaceData(first->RaceKey, 99);
  ASSERT_FALSE(hr.empty());
  int winner = 0;
  for (int h = 1; h <= first->RunnerCount && winner == 0; ++h) {
    const std::string se = s.vlm().GetJraRaceData(first->RaceKey, h);
    if (DsumField(se, "SE", "KakuteiJyuni") == 1) winner = DsumField(se, "SE", "Umaban");
  }
  ASSERT_GT(winner, 0);
  EXPECT_EQ(DsumField(hr, "HR", "PayTansyoKumi"), winner);
  const int pay = DsumField(hr, "HR", "PayTansyoPay");
  const int left = d.LeftCount;
  EXPECT_EQ(w->CellText(left, 1).substr(0, 2), StrFormat("%2d", winner));  // " １～５着馬番"
  EXPECT_EQ(w->CellText(left + 1, 1), StrFormat(" %2d%6d", winner, pay) + SJ(u8"円"));  // "単勝"
  EXPECT_EQ(w->CellText(left + 1, 0), SJ(u8"単勝"));

  // The balance grid shows on the result-number and balance tabs only.
  for (int tab = 0; tab < kDsumTabs; ++tab) {
    w->SelectTab(tab);
    EXPECT_EQ(w->balancePanel()->isVisibleTo(w), tab == 7 || tab == 8) << tab;
    EXPECT_EQ(w->oddsPanel()->isVisibleTo(w), tab >= 10 && tab <= 12) << tab;
  }
  // The place and the race number stay while the grid scrolls sideways.
  w->SelectTab(7);
  auto* frozen = w->grid()->findChild<QTableView*>(QStringLiteral("frozenColumns"));
  ASSERT_NE(frozen, nullptr);
  w->grid()->horizontalScrollBar()->setValue(w->grid()->horizontalScrollBar()->maximum());
  test::Settle(s.window());
  EXPECT_TRUE(frozen->isVisibleTo(w));
  EXPECT_FALSE(frozen->isColumnHidden(1));
  EXPECT_TRUE(frozen->isColumnHidden(2));
  EXPECT_EQ(frozen->width(), w->grid()->columnWidth(0) + w->grid()->columnWidth(1));
  EXPECT_EQ(w->balanceGrid()->horizontalScrollBar()->value(),
            w->grid()->horizontalScrollBar()->value());
  if (const QByteArray dir = qgetenv("ZELQ_DSUM_SCROLLED"); !dir.isEmpty()) {
    qobject_cast<QMdiSubWindow*>(w->parentWidget())->grab().save(QString::fromLocal8Bit(dir));
  }

  // Space steps round the tabs.
  w->SelectTab(kDsumTabs - 1);
  Press(w->grid(), Qt::Key_Space);
  EXPECT_EQ(w->tab(), 0);
  EXPECT_EQ(w->tabs()->currentIndex(), 0);

  // Sorting by two keys: the "時刻" button, then the title of "頭数".
  w->SelectTab(0);
  const size_t before = messenger_.texts().size();
  auto* byTime = w->findChild<QToolButton*>(QStringLiteral("spbSortTime"));
  byTime->click();
  EXPECT_TRUE(byTime->isChecked());
  for (int r = 2; r <= d.RowCount(); ++r)
    EXPECT_LE(d.RowEntry(r - 1)->StartTime, d.RowEntry(r)->StartTime) << r;
  int countCol = -1;
  for (int c = 0; c < d.LeftCount; ++c) {
    if (d.LeftItemAt(c) == 6) countCol = c;
  }
  ASSERT_GE(countCol, 0);
  w->grid()->scrollTo(w->grid()->model()->index(0, countCol));
  const QRect title = w->grid()->visualRect(w->grid()->model()->index(0, countCol));
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, QPointF(title.center()),
                      QPointF(w->grid()->viewport()->mapToGlobal(title.center())), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
    QApplication::sendEvent(w->grid()->viewport(), &click);
  }
  EXPECT_EQ(d.SortKind, 4);
  EXPECT_FALSE(byTime->isChecked());
  EXPECT_TRUE(w->findChild<QToolButton*>(QStringLiteral("spbSortTousu"))->isChecked());
  for (int r = 2; r <= d.RowCount(); ++r)
    EXPECT_LE(d.RowEntry(r - 1)->RunnerCount, d.RowEntry(r)->RunnerCount) << r;
  // The place buttons narrow the list to one meeting; "全場" brings all back.
  w->findChild<QToolButton*>(QStringLiteral("spbSelPlace2"))->click();
  ASSERT_GT(d.RowCount(), 0);
  ASSERT_LT(d.RowCount(), 24);
  for (int r = 1; r <= d.RowCount(); ++r) EXPECT_EQ(d.RowEntry(r)->PlaceGroup, 1);
  EXPECT_EQ(w->grid()->model()->rowCount(), d.RowCount() + 1);
  w->findChild<QToolButton*>(QStringLiteral("spbSelPlaceA"))->click();
  EXPECT_EQ(d.RowCount(), 24);
  // "買い目" and "WIN5" are never down together.
  auto* buy = w->findChild<QToolButton*>(QStringLiteral("spbBuy"));
  auto* win5 = w->findChild<QToolButton*>(QStringLiteral("spbWin5"));
  win5->click();
  buy->click();
  EXPECT_TRUE(buy->isChecked());
  EXPECT_FALSE(win5->isChecked());
  buy->click();
  EXPECT_EQ(d.RowCount(), 24);
  // The surface buttons are one group with one down: "芝" keeps the turf
  // races, pressing it again keeps it down, "全" brings all back.
  auto* allSurfaces = w->findChild<QToolButton*>(QStringLiteral("spbSelTD"));
  auto* turf = w->findChild<QToolButton*>(QStringLiteral("spbSelT"));
  turf->click();
  turf->click();
  EXPECT_TRUE(turf->isChecked());
  EXPECT_FALSE(allSurfaces->isChecked());
  ASSERT_GT(d.RowCount(), 0);
  ASSERT_LT(d.RowCount(), 24);
  for (int r = 1; r <= d.RowCount(); ++r) EXPECT_EQ(d.RowEntry(r)->CourseFlags & 3, 0) << r;
  allSurfaces->click();
  EXPECT_FALSE(turf->isChecked());
  EXPECT_EQ(d.RowCount(), 24);
  // Every race of the generated day is settled: "未確" empties the list, and
  // F10 then has no race to fetch by and says so.
  w->findChild<QToolButton*>(QStringLiteral("spbSelNotEnd"))->click();
  EXPECT_EQ(d.RowCount(), 0);
  EXPECT_TRUE(w->noDataLabel()->isVisibleTo(w));
  Press(w, Qt::Key_F10);
  ASSERT_EQ(messenger_.texts().size(), before + 1);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"データがありません"));
  Press(w, Qt::Key_Return);
  w->findChild<QToolButton*>(QStringLiteral("spbSelAllC"))->click();
  EXPECT_EQ(d.RowCount(), 24);
  EXPECT_EQ(messenger_.texts().size(), before + 1);
  w->findChild<QToolButton*>(QStringLiteral("spbSort"))->click();

  // A bet CSV file dropped on the window: 100 yen on horse 1 of the first
  // race becomes that race's temporary balance on the balance tab.
  const std::filesystem::path betFile =
      std::filesystem::path(::testing::TempDir()) / "dsum_drop_bets.csv";
  const std::string firstId = RaceKeyToRaceId(d.RowEntry(1)->RaceKey, d.DayDate.substr(4, 4));
  {
    std::ofstream out(betFile, std::ios::binary);
    out << firstId << ",1,0,1,0,0,100,,,A,\r\n";
  }
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(betFile.string()))});
  // The drag enters first: it makes the window the drop's target.
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(w, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(w, &drop);
  test::Settle(s.window());
  EXPECT_EQ(w->tab(), kDsumBalanceTab);
  EXPECT_EQ(d.TempBalanceFile, betFile.string());
  EXPECT_EQ(d.RowEntry(1)->TicketCount, 1);
  EXPECT_EQ(d.RowEntry(1)->Stake, 1);
  for (int r = 2; r <= d.RowCount(); ++r) EXPECT_EQ(d.RowEntry(r)->TicketCount, 0) << r;
  EXPECT_EQ(messenger_.texts().size(), before + 1);

  // "変更" asks for the win-odds range of the colours (kept as odds times
  // 10); the dialog and the label show it as odds.
  test::AnswerModal<QDialog>([](QDialog* dialog) {
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("edLow"))->text(),
              QStringLiteral("5.0"));
    dialog->findChild<QLineEdit*>(QStringLiteral("edLow"))->setText(QStringLiteral("6.0"));
    dialog->findChild<QLineEdit*>(QStringLiteral("edHigh"))->setText(QStringLiteral("12.5"));
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
      if (b->text() == QStringLiteral("OK") || b->text() == QStringLiteral("&OK")) b->click();
    }
  });
  w->SelectTab(10);
  w->findChild<QPushButton*>(QStringLiteral("spbSetOddsRange"))->click();
  test::Settle(s.window());
  EXPECT_EQ(d.OddsLow, 60);
  EXPECT_EQ(d.OddsHigh, 125);
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lbOddsRange"))->text(), Q(u8"6.0～12.5"));

  // A double click on the winner's jockey (tab 3) highlights that jockey;
  // "ハイライト表示のリセット" takes the highlight away.
  w->SelectTab(3);
  const QModelIndex jockeyCell = w->grid()->model()->index(1, d.LeftCount);
  w->grid()->setCurrentIndex(jockeyCell);
  w->CellPressed(d.LeftCount, 1);
  w->DoubleClicked();
  ASSERT_GT(d.RowEntry(1)->Jockeys[0].KCCode, 0);
  EXPECT_EQ(w->gridState().hiKisi, d.RowEntry(1)->Jockeys[0].KCCode);
  QAction* reset = w->findChild<QAction*>(QStringLiteral("mmStopHighLight"));
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->text(), Q(u8"ハイライト表示のリセット"));
  reset->trigger();
  EXPECT_EQ(w->gridState().hiKisi, -1);
  EXPECT_EQ(w->gridState().hiChok, -1);
  EXPECT_TRUE(w->gridState().hiSire.empty());

  // The grid's pop-up on the winner's jockey offers the jockey's items and
  // copies the name; on the winner's name (tab 2) it registers the horse as
  // a check horse and then offers to remove it.
  {
    QMenu* pop = w->BuildGridMenu();
    QAction* same = pop->findChild<QAction*>(QStringLiteral("pmSameKisi"));
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->text(),
              ToQString(DsumCellEditText(d, 3, d.LeftCount, 1, "") + SJ(u8" の騎乗馬一覧")));
    EXPECT_NE(pop->findChild<QAction*>(QStringLiteral("pmDispKCData")), nullptr);
    EXPECT_EQ(pop->findChild<QAction*>(QStringLiteral("pmDispUmaData")), nullptr);
    CopyToClipboard("");
    pop->findChild<QAction*>(QStringLiteral("pmClipCopy"))->trigger();
    std::string clip;
    ClipboardText(&clip);
    EXPECT_EQ(clip, DsumCellEditText(d, 3, d.LeftCount, 1, ""));
    delete pop;
    w->SelectTab(2);
    w->grid()->setCurrentIndex(w->grid()->model()->index(1, d.LeftCount + 1));  // "１着馬名"
    const std::string horse = d.RowEntry(1)->TopHorses[0].UXCode.str();
    CheckHorses().DeleteCheckHorse(horse);
    pop = w->BuildGridMenu();
    QAction* add = pop->findChild<QAction*>(QStringLiteral("pmEntryCheckUma"));
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->text().endsWith(Q(u8" をチェック馬に登録する")));
    add->trigger();
    delete pop;
    EXPECT_GE(CheckHorses().FindCheckHorse(horse), 0);
    pop = w->BuildGridMenu();
    QAction* del = pop->findChild<QAction*>(QStringLiteral("pmDelCheckUma"));
    ASSERT_NE(del, nullptr);
    del->trigger();
    delete pop;
    EXPECT_LT(CheckHorses().FindCheckHorse(horse), 0);

    // The horse web links of the name go to the browser; the racing viewer
    // plays the race (the local service has its video but no player); the
    // course items take the race's course.
    test::FakeLauncher browser;
    s.vlm().UmaLinkList.items = {"Search,http://s/?q=%DT"};
    const std::filesystem::path jv = std::filesystem::path(::testing::TempDir()) / "dsum_jv";
    std::filesystem::create_directories(jv / "video");
    std::filesystem::create_directories(jv / "stored");
    const TDsumData* race = d.RowEntry(1);
    const std::string raceId = RaceKeyToRaceId(race->RaceKey, d.DayDate.substr(4, 4));
    std::ofstream(jv / "video" / "available.txt") << "00 " << raceId << "\r\n";
    s.vlm().SetJvLink(std::make_shared<LocalJvLink>(RealFileSystem(), jv));
    s.vlm().JvLinkRecognised = true;
    s.vlm().RaceVideoEnabled = false;
    pop = w->BuildGridMenu();
    EXPECT_EQ(pop->findChild<QAction*>(QStringLiteral("pmLinkRacingViewer")), nullptr);
    delete pop;
    s.vlm().RaceVideoEnabled = true;
    // The course map dialog of the row's course, over the JV-Link above.
    std::vector<std::string> opened;
    const auto answer = [&opened](TfmTRAK* dialog) {
      opened.push_back(dialog->data().key());
      dialog->reject();
    };
    test::AnswerModal<TfmTRAK>(answer);
    pop = w->BuildGridMenu();
    QAction* link = nullptr;
    for (QAction* a : pop->actions()) {
      if (a->text().endsWith(Q(u8" を Search で検索する"))) link = a;
    }
    ASSERT_NE(link, nullptr);
    link->trigger();
    ASSERT_EQ(browser.urls.size(), 1u);
    EXPECT_TRUE(browser.urls[0].starts_with("http://s/?q=%")) << browser.urls[0];
    QAction* video = pop->findChild<QAction*>(QStringLiteral("pmLinkRacingViewer"));
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->text(), Q(u8"このレースの映像をレーシングビュアーで表示"));
    const size_t said = messenger_.texts().size();
    // The race-video guide follows the message (its option is on by default).
    bool guide = false;
    test::AnswerModal<TfmRvgd>([&guide](TfmRvgd* g) {
      guide = true;
      g->reject();
    });
    video->trigger();
    ASSERT_EQ(messenger_.texts().size(), said + 1);
    EXPECT_EQ(messenger_.texts().back(), SJ(u8"現在、このレースの映像の再生ができません."));
    EXPECT_TRUE(guide);
    pop->findChild<QAction*>(QStringLiteral("pmDispCorse"))->trigger();
    delete pop;
    const std::string course = d.DayDate + raceId.substr(8, 2) +
                               StrFormat("%4.4d%2.2d", static_cast<int>(race->Distance),
                                         static_cast<int>(race->TrackCode));
    EXPECT_EQ(opened, std::vector<std::string>{course});
    // A double click on "距離" opens the same map.
    for (int c = 0; c < d.LeftCount; ++c) {
      if (d.LeftItemAt(c) == 4) w->grid()->setCurrentIndex(w->grid()->model()->index(1, c));
    }
    w->CellPressed(w->gridState().currentCol, 1);
    test::AnswerModal<TfmTRAK>(answer);
    w->DoubleClicked();
    EXPECT_EQ(opened, (std::vector<std::string>{course, course}));
    s.vlm().RaceVideoEnabled = false;
    s.vlm().UmaLinkList.items.clear();
  }

  // "本日収支(レース収支検索画面)" and Shift+F7 search the day's balance; the
  // meeting analyses take every race of the day, whatever the filters show.
  {
    // The day holds no bet memos: the search of the day says so (dialog-free,
    // as its period is given) and leaves no window.
    const std::string noBets = SJ(u8"指定された期間にデータがありませんでした.\r\n\r\n") +
                               Date8ToJpText(d.DayDate) + SJ(u8"～") + Date8ToJpText(d.DayDate);
    const size_t shownBefore = messenger_.texts().size();
    // Each tally opens the meeting analysis "レース集計" over the day's races
    // in its view, closed again.
    std::vector<int> tallies;
    const auto analysed = [&] {
      test::Settle(s.window());
      for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
        if (auto* drnk = qobject_cast<TfmDRNK*>(sub)) {
          EXPECT_EQ(drnk->analysis().tallies.requestedRaceKeys.size(), 24u);
          tallies.push_back(drnk->analysis().view);
          drnk->CloseWindow();
        }
      }
      test::Settle(s.window());
      w->ShowWindow();
    };
    w->findChild<QAction*>(QStringLiteral("mmPlog"))->trigger();
    // The closed search gives the activation back to the summary.
    test::Settle(s.window());
    w->ShowWindow();
    Press(w->grid(), Qt::Key_F7, Qt::ShiftModifier);
    ASSERT_EQ(messenger_.texts().size(), shownBefore + 2);
    EXPECT_EQ(messenger_.texts()[shownBefore], noBets);
    EXPECT_EQ(messenger_.texts()[shownBefore + 1], noBets);
    test::Settle(s.window());
    w->findChild<QToolButton*>(QStringLiteral("spbSelPlace2"))->click();
    for (const char* name : {"mmDrnkKisi", "mmDrnkChok", "mmDrnkSire", "mmDrnkOwner"}) {
      w->findChild<QAction*>(QString::fromLatin1(name))->trigger();
      analysed();
    }
    EXPECT_EQ(tallies, (std::vector<int>{0, 1, 4, 5}));
    w->findChild<QToolButton*>(QStringLiteral("spbSelPlaceA"))->click();
  }

  // "CSV形式出力時の馬印": the sets in use can be chosen; a chosen set that is
  // no longer in use falls back to set 1 when the menu opens.
  {
    FlagString& flags = s.vlm().MainWindow.WindowFlag;
    flags.SetOn(78, true);  // mark set 4 in use
    QMenu* marks = w->csvMarkMenu();
    emit marks->aboutToShow();
    QAction* set4 = marks->findChild<QAction*>(QStringLiteral("mmSelUMark4"));
    ASSERT_NE(set4, nullptr);
    EXPECT_TRUE(set4->text().startsWith(Q(u8"[馬印４ : ")));
    EXPECT_TRUE(set4->isEnabled());
    EXPECT_FALSE(marks->findChild<QAction*>(QStringLiteral("mmSelUMark5"))->isEnabled());
    set4->trigger();
    EXPECT_EQ(d.CsvMarkSet, 4);
    flags.SetOn(78, false);
    emit marks->aboutToShow();
    EXPECT_EQ(d.CsvMarkSet, 1);
    EXPECT_TRUE(marks->findChild<QAction*>(QStringLiteral("mmSelUMark1"))->isChecked());
  }

  const size_t beforeOutput = messenger_.texts().size();
  // F8 pops up the output menu; its winner list goes into the file named in
  // the chooser: title block, one line per settled race, closing block.
  Press(w->grid(), Qt::Key_F8);
  EXPECT_EQ(QApplication::activePopupWidget(), w->outputMenu());
  w->outputMenu()->close();
  const QString folder = QString::fromStdString(::testing::TempDir());
  std::filesystem::remove(std::filesystem::path(::testing::TempDir()) / "dsum_winners.txt");
  test::AnswerModal<FileChooserDialog>([folder](FileChooserDialog* chooser) {
    chooser->folderEdit()->setText(folder);
    chooser->nameEdit()->setText(QStringLiteral("dsum_winners.txt"));
    chooser->accept();
  });
  QAction* winners = w->outputMenu()->findChild<QAction*>(QStringLiteral("pmTextOutS1"));
  ASSERT_NE(winners, nullptr);
  EXPECT_EQ(winners->text(), Q(u8"１着馬一覧"));
  winners->trigger();
  test::Settle(s.window());
  std::string list;
  {
    std::ifstream in(std::filesystem::path(::testing::TempDir()) / "dsum_winners.txt",
                     std::ios::binary);
    list.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string head = SJ(u8"結果集計・１着馬一覧(") + Date8ToJpText("20" + firstDay) + ")\r\n";
  EXPECT_EQ(list.substr(0, head.size()), head);
  size_t lines = 0;
  for (size_t at = list.find("\r\n"); at != std::string::npos; at = list.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 4u + 24u + 2u);
  EXPECT_EQ(messenger_.texts().size(), beforeOutput);

  const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR");
  if (!shots.isEmpty()) {
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    frame->showMaximized();
    w->SelectTab(0);
    test::Settle(s.window());
    frame->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/day-summary.png"));
  }

  // Shift+F7 on the menu ("本日収支") brings the same window to the balance tab.
  s.window().mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(menu->parentWidget()));
  test::Settle(s.window());
  Press(menu, Qt::Key_F7, Qt::ShiftModifier);
  test::Settle(s.window());
  sums = Windows<TfmDsum>(s);
  ASSERT_EQ(sums.size(), 1u);
  EXPECT_EQ(sums[0], w);
  EXPECT_EQ(w->tab(), 8) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  EXPECT_TRUE(w->balancePanel()->isVisibleTo(w));

  // Escape closes it and its node goes with it.
  const WindowHistory::NodeId own = w->OwnNode;
  Press(w->grid(), Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  test::Settle(s.window());
  EXPECT_TRUE(Windows<TfmDsum>(s).empty());
  EXPECT_FALSE(s.vlm().History.IsHistoryNode(own));

  // A summary open when the menu loads its day again is closed with the
  // menu's other windows: it never shows another day than its own.
  s.window().mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(menu->parentWidget()));
  test::Settle(s.window());
  Press(menu, Qt::Key_F7);
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDsum>(s).size(), 1u);
  ASSERT_TRUE(menu->core().ReloadRaceDay());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  test::Settle(s.window());
  EXPECT_TRUE(Windows<TfmDsum>(s).empty());
}

}  // namespace
}  // namespace zelq
