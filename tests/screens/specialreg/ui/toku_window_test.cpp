// The special-registration window in the started program: a generated
// season registered from the menu, with the special registrations of its
// last racing day made from that day's main races; the week opened from the
// race-day menu of the day, and a virtual card of two checked nominees.
#include "screens/specialreg/ui/toku_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "../../../app/ui/session_fixture.h"
#include "../../racecard/card/ui/card_window_fixture.h"
#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "devtools/jv_folder_writer.h"
#include "devtools/jv_record_builder.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/file_system.h"
#include "foundation/record_fields.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/specialreg/toku_select.h"
#include "support/temp_dir.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// A field of a record by its published 1-based position.
std::string WindowTestField(std::string_view record, int pos, int length) {
  return std::string(FieldView(record, pos - 1, length));
}

// The TK records of the main races (race 11) of the season's last racing
// day, made from their race and runner records: every runner a nominee.
devtools::JvDataFile SpecialRegistrationsOf(const devtools::GeneratedSeason& season,
                                            std::string* day8) {
  std::map<std::string, std::string> races;  // race id -> RA record
  std::map<std::string, std::vector<std::string>> runners;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "RA" && f.kind != "SE") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      const std::string id = WindowTestField(r, 12, 16);
      if (id.substr(14, 2) != "11") return;
      if (f.kind == "RA") races[id] = std::string(r);
      if (f.kind == "SE") runners[id].emplace_back(r);
    });
  }
  *day8 = races.empty() ? std::string() : races.rbegin()->first.substr(0, 8);
  devtools::JvDataFile out{"TOKU", "TK", "TK" + *day8, "20991231000000", {}, 0};
  for (const auto& [id, ra] : races) {
    if (id.substr(0, 8) != *day8) continue;
    devtools::JvRecordBuilder b("TK");
    b.Header('2', *day8)
        .SetRaceId(id)
        .Set("Hondai", WindowTestField(ra, 33, 60))
        .Set("GradeCD", WindowTestField(ra, 615, 1))
        .Set("SyubetuCD", WindowTestField(ra, 617, 2))
        .Set("KigoCD", WindowTestField(ra, 619, 3))
        .Set("JyuryoCD", WindowTestField(ra, 622, 1))
        .SetAt("JyokenCD", 4, WindowTestField(ra, 635, 3))
        .Set("Kyori", WindowTestField(ra, 698, 4))
        .Set("TrackCD", WindowTestField(ra, 706, 2))
        .Set("CourseKubunCD", WindowTestField(ra, 710, 2))
        .Set("TorokuTosu", static_cast<int>(runners[id].size()));
    for (size_t i = 0; i < runners[id].size(); ++i) {
      const std::string& se = runners[id][i];
      const int k = static_cast<int>(i);
      b.SetAt("TokuUmaNum", k, k + 1)
          .SetAt("TokuUmaKettoNum", k, WindowTestField(se, 31, 10))
          .SetAt("TokuUmaBamei", k, WindowTestField(se, 41, 36))
          .SetAt("TokuUmaSexCD", k, WindowTestField(se, 79, 1))
          .SetAt("TokuUmaChokyosiCode", k, WindowTestField(se, 86, 5))
          .SetAt("TokuUmaFutan", k, WindowTestField(se, 289, 3));
    }
    EXPECT_TRUE(b.ok()) << b.error();
    out.records += b.Take();
    ++out.count;
  }
  return out;
}

class TtdsWindowTest : public test::SessionFixture {
 protected:
  // The card analysis windows (screen windows of their own).
  std::vector<TfmAden*> Analyses() {
    std::vector<TfmAden*> out;
    for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
      if (auto* a = qobject_cast<TfmAden*>(sub)) out.push_back(a);
    }
    return out;
  }
  // The program started in the developer mode with the season registered
  // from a file through the menu.
  void StartWithSeason() {
    devtools::GeneratedSeason season =
        devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
    season.files.push_back(SpecialRegistrationsOf(season, &day8_));
    ASSERT_GT(season.files.back().count, 0u);
    const fs::path file = dir_ / "season.txt";
    std::string error;
    ASSERT_TRUE(devtools::WriteSeasonFile(RealFileSystem(), season, file, &error)) << error;
    session_ = std::make_unique<AppSession>(clock_, RegisterScreens, &messenger_);
    ASSERT_TRUE(session_->Start({"-developer"}));
    session_->window().show();
    test::AnswerModal<QFileDialog>([&](QFileDialog* d) {
      d->selectFile(QString::fromStdString(file.string()));
      QMetaObject::invokeMethod(d, "accept");
    });
    session_->window().findAction(QStringLiteral("mmEntFromFile"))->trigger();
    test::Settle(session_->window());
  }
  // The race-day menu of the season's last day, chosen in its day chooser.
  DdenWindow* OpenRaceDay() {
    test::ChooseNextItem(ToQString(Date8ToJpText(day8_)));
    session_->window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(session_->window());
    const std::vector<DdenWindow*> menus = Windows<DdenWindow>(*session_);
    return menus.size() == 1 ? menus[0] : nullptr;
  }

  std::unique_ptr<AppSession> session_;
  std::string day8_;
};

TEST_F(TtdsWindowTest, TheWeekOpensFromTheRaceDayMenuAndMakesAVirtualCardOfTwoNominees) {
  StartWithSeason();
  DdenWindow* menu = OpenRaceDay();
  ASSERT_NE(menu, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  ASSERT_EQ(menu->core().Day.DayDate, day8_);
  menu->findChild<QAction*>(QStringLiteral("mmDispToku"))->trigger();
  test::Settle(session_->window());
  const std::vector<TtdsWindow*> windows = Windows<TtdsWindow>(*session_);
  ASSERT_EQ(windows.size(), 1u) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  TtdsWindow* w = windows[0];
  TfmTTDS& core = w->core();
  ASSERT_GE(core.RaceCount(), 1);
  EXPECT_EQ(w->raceGrid()->rowCount(), core.RaceCount());
  EXPECT_EQ(core.Race(0).RaceId.substr(0, 8), day8_);
  EXPECT_EQ(w->windowTitle(), ToQString(core.Caption()));
  EXPECT_EQ(w->label("plRaceNum")->text(), Q(u8"11Ｒ"));

  // Two nominees checked in the list (the second by Space, which moves on).
  QListWidget* list = w->nomineeList();
  ASSERT_GE(list->count(), 3);
  list->item(0)->setCheckState(Qt::Checked);
  list->setCurrentRow(2);
  Press(list, Qt::Key_Space);
  EXPECT_EQ(list->currentRow(), 3 < list->count() ? 3 : 2);
  EXPECT_TRUE(core.Nominees[0].checked);
  EXPECT_TRUE(core.Nominees[2].checked);
  EXPECT_FALSE(core.Nominees[1].checked);

  // F6: the virtual card of the two.
  Press(w->raceGrid(), Qt::Key_F6);
  test::Settle(session_->window());
  const std::vector<TMden*> cards = Windows<TMden>(*session_);
  ASSERT_EQ(cards.size(), 1u);
  RaceCard& card = cards[0]->card();
  EXPECT_EQ(card.kind, kCardTokubetsu);
  EXPECT_EQ(card.runnerCount, 2);
  EXPECT_EQ(ToQString(card.runners[0].OUIndex.UXName.str()).trimmed(),
            ToQString(core.Nominees[0].text.substr(0, 18)).trimmed());
  EXPECT_EQ(ToQString(card.runners[1].OUIndex.UXName.str()).trimmed(),
            ToQString(core.Nominees[2].text.substr(0, 18)).trimmed());
}

TEST_F(TtdsWindowTest, TheTabsAndOutputsOfTheWindowAct) {
  StartWithSeason();
  DdenWindow* menu = OpenRaceDay();
  ASSERT_NE(menu, nullptr);
  menu->findChild<QAction*>(QStringLiteral("mmDispToku"))->trigger();
  test::Settle(session_->window());
  ASSERT_EQ(Windows<TtdsWindow>(*session_).size(), 1u);
  TtdsWindow* w = Windows<TtdsWindow>(*session_)[0];
  w->tabs()->setCurrentIndex(1);
  EXPECT_FALSE(w->duplicateMemo()->toPlainText().isEmpty());
  w->tabs()->setCurrentIndex(2);
  EXPECT_EQ(w->checkGrid()->rowCount(), 0);             // no check horses
  EXPECT_EQ(w->raceOutputMenu()->actions().size(), 6);  // heading and five items
  EXPECT_EQ(w->weekOutputMenu()->actions().size(), 4);
  // A settings change lays the window out again and keeps its rows.
  const int rows = w->raceGrid()->rowCount();
  session_->vlm().receivers().Deliver(kRefreshLayout);
  EXPECT_EQ(w->raceGrid()->rowCount(), rows);
  // F7: the card analysis of every nominee of the week, under the window's node.
  Press(w->raceGrid(), Qt::Key_F7);
  test::Settle(session_->window());
  std::vector<TfmAden*> analyses = Analyses();
  ASSERT_EQ(analyses.size(), 1u);
  const CardAnalysis& all = analyses[0]->core();
  EXPECT_EQ(all.CardSource, kAdenSpecialRegs);
  EXPECT_EQ(all.RaceCount, w->core().RaceCount());
  int nominees = 0;
  for (int i = 0; i < w->core().RaceCount(); ++i) nominees += w->core().Race(i).NomineeCount;
  EXPECT_EQ(all.RunnerCount(), nominees);
  EXPECT_EQ(session_->vlm().History.Find(analyses[0]->node())->parent, w->core().OwnNode());
  // No drawn race: no odds to read.
  EXPECT_FALSE(analyses[0]->findChild<QToolButton*>(QStringLiteral("spbOdds"))->isEnabled());
  // Nor the extractions by results, odds, numbers, comments or the day's rides.
  for (const char* name :
       {"mnSelWIn", "mnSelRentai", "mnSelFuku", "mnSel1Ninki", "mnBlinker", "mmSelYComm",
        "mmSelRComm", "mmSelUmaNo", "mmSelWakuNo", "mmSelKisi12", "mmSelCheckKisi",
        "mmSelMiningRank", "mmSelIndexRank", "mmSelIndexRank2"}) {
    QAction* entry = analyses[0]->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_FALSE(entry->isEnabled()) << name;
  }
  // Nor jockeys: F4 opens no chooser and extracts nothing.
  bool chooser = false;
  test::AnswerModal<QDialog>(
      [&chooser](QDialog* d) {
        chooser = true;
        d->reject();
      },
      50);
  Press(analyses[0]->fixedGrid(), Qt::Key_F4);
  test::Settle(session_->window(), 100);
  EXPECT_FALSE(chooser);
  EXPECT_EQ(all.SelCode, 0);
  EXPECT_EQ(all.RowCount(), all.RunnerCount());
  // "２歳戦のみ一覧(出馬表分析)": the races for two-year-olds only.
  w->findChild<QAction*>(QStringLiteral("mmADen2"))->trigger();
  test::Settle(session_->window());
  analyses = Analyses();
  ASSERT_EQ(analyses.size(), 2u);
  for (const TADen& d : analyses[1]->core().Runners) EXPECT_EQ(d.RaceKind, 11);
  // They hold a week: closing asks first.
  for (TfmAden* a : analyses) {
    messenger_.Script(Answer::kYes);
    a->close();
  }
  test::Settle(session_->window());
  EXPECT_TRUE(Analyses().empty());
  // The list is the active window again (the menu became it when they closed).
  session_->window().mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
  test::Settle(session_->window());
  // Another file without a special registration empties the window.
  test::WriteAll(dir_ / "empty.dat", "RA\r\n");
  EXPECT_FALSE(w->core().LoadTokuFile(PathToSjis(dir_ / "empty.dat")));
  EXPECT_EQ(w->raceGrid()->rowCount(), 0);
  EXPECT_EQ(w->nomineeList()->count(), 0);
  EXPECT_EQ(w->windowTitle(), Q(u8"特別登録出馬表選択"));
  // F12 closes the window and its history node.
  Press(w->raceGrid(), Qt::Key_F12);

  test::Settle(session_->window());
  EXPECT_TRUE(Windows<TtdsWindow>(*session_).empty());
}

// The course-group badges carry the pop-up that takes the course out of the
// group; the check-horse and comment cells take the settings' comment font
// and hand their comment on when dragged; the enlargement stays for the
// next window.
TEST_F(TtdsWindowTest, TheBadgesCommentCellsAndEnlargement) {
  StartWithSeason();
  DdenWindow* menu = OpenRaceDay();
  ASSERT_NE(menu, nullptr);
  menu->findChild<QAction*>(QStringLiteral("mmDispToku"))->trigger();
  test::Settle(session_->window());
  ASSERT_EQ(Windows<TtdsWindow>(*session_).size(), 1u);
  TtdsWindow* w = Windows<TtdsWindow>(*session_)[0];
  const int shown = w->core().ShownRace();
  ASSERT_GE(shown, 0);
  const TTDTable race = w->core().Race(shown);

  // A group holding the race's course: its badge, and the pop-up's item.
  test::WriteAll(SjisToPath(CourseGroupFileName()), "@G,G001,mile,0AMILE\r\n");
  LoadCourseGroups();
  ASSERT_TRUE(AddCourseToGroup("G001", race.RaceId, race.TrackCode, race.Distance));
  test::Settle(session_->window());
  QLabel* badge = nullptr;
  for (QLabel* l : w->findChildren<QLabel*>(QStringLiteral("sttCG1"))) {
    if (l->isVisibleTo(w)) badge = l;
  }
  ASSERT_NE(badge, nullptr);
  bool offered = false;
  QTimer::singleShot(50, qApp, [&offered] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (popup == nullptr) return;
    QAction* out = popup->findChild<QAction*>(QStringLiteral("pmRemoveCourseGroup"));
    offered = out != nullptr && out->text() == Q(u8"このコースグループの登録から外す");
    if (out != nullptr) out->trigger();
    popup->close();
  });
  emit badge->customContextMenuRequested(QPoint(2, 2));
  test::Settle(session_->window());
  EXPECT_TRUE(offered);
  EXPECT_EQ(CourseGroupsOfCourse(race.RaceId, race.Distance, race.TrackCode), "");
  for (QLabel* l : w->findChildren<QLabel*>(QStringLiteral("sttCG1"))) EXPECT_FALSE(l->isVisibleTo(w));

  // A nominee as a check horse with a comment, in the settings' comment font.
  int key = 0;
  for (const TokuNomineeItem& n : w->core().Nominees) {
    if (key == 0 && n.key > 0) key = n.key;
  }
  ASSERT_GT(key, 0);
  const std::string key8 = StrFormat("%8.8d", key);
  ASSERT_TRUE(CheckHorses().AddCheckHorse(key8, 0));
  CheckHorses().SetCheckHorseComment(CheckHorses().FindCheckHorse(key8), SJ(u8"逃げ馬"));
  session_->vlm().MainWindow.WindowFlag.SetOn(39, true);
  w->tabs()->setCurrentIndex(2);
  ASSERT_EQ(w->checkGrid()->rowCount(), 1);
  QTableWidgetItem* comment = w->checkGrid()->item(0, 3);
  ASSERT_NE(comment, nullptr);
  EXPECT_EQ(comment->text(), Q(u8"逃げ馬"));
  EXPECT_EQ(comment->font().family(), MapFontFamily(SJ(u8"MS UI Gothic")));
  session_->vlm().MainWindow.WindowFlag.SetOn(39, false);
  w->tabs()->setCurrentIndex(0);
  w->tabs()->setCurrentIndex(2);
  EXPECT_NE(w->checkGrid()->item(0, 3)->font().family(), MapFontFamily(SJ(u8"MS UI Gothic")));

  // "この画面の表以外の文字等をを拡大する": kept for the next window.
  QAction* large = w->findChild<QAction*>(QStringLiteral("mmLarge"));
  ASSERT_NE(large, nullptr);
  EXPECT_FALSE(large->isChecked());
  large->trigger();
  ASSERT_TRUE(large->isChecked());
  Press(w->raceGrid(), Qt::Key_F12);
  test::Settle(session_->window());
  ASSERT_TRUE(Windows<TtdsWindow>(*session_).empty());
  EXPECT_TRUE(EnlargeSwitchOn(session_->vlm(), 18));
  menu->findChild<QAction*>(QStringLiteral("mmDispToku"))->trigger();
  test::Settle(session_->window());
  ASSERT_EQ(Windows<TtdsWindow>(*session_).size(), 1u);
  EXPECT_TRUE(Windows<TtdsWindow>(*session_)[0]->findChild<QAction*>(QStringLiteral("mmLarge"))->isChecked());
}

// The race card's "この週の特別登録レース選択画面": the week near the card's day,
// or the message that there is none.
TEST_F(TtdsWindowTest, TheRaceCardOpensTheWeekOfItsDay) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* card = test::OpenTodaysCard(s, 0);
  ASSERT_NE(card, nullptr);
  QAction* toku = card->findChild<QAction*>(QStringLiteral("mmDispToku"));
  ASSERT_NE(toku, nullptr);
  toku->trigger();
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"2024年 6月 1日の特別登録データはありません."));
  EXPECT_TRUE(Windows<TtdsWindow>(s).empty());

  devtools::JvRecordBuilder b("TK");
  b.Header('2', "20240527")
      .SetRaceId("2024060205030111")
      .Set("Hondai", SJ(u8"青嵐特別"))
      .Set("SyubetuCD", 13)
      .Set("Kyori", 1400)
      .Set("TrackCD", 11)
      .Set("TorokuTosu", 1)
      .SetAt("TokuUmaNum", 0, 1)
      .SetAt("TokuUmaKettoNum", 0, 2021100001LL)
      .SetAt("TokuUmaBamei", 0, SJ(u8"ゼルクアロー"))
      .SetAt("TokuUmaSexCD", 0, 1)
      .SetAt("TokuUmaFutan", 0, 560);
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(s.vlm().EntJvTK(b.Take()));
  toku->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Windows<TtdsWindow>(s).size(), 1u);
  TtdsWindow* w = Windows<TtdsWindow>(s)[0];
  EXPECT_EQ(w->core().RaceCount(), 1);
  EXPECT_EQ(w->nomineeList()->count(), 1);
  EXPECT_TRUE(w->nomineeList()->item(0)->text().startsWith(Q(u8"ゼルクアロー")));
}

}  // namespace
}  // namespace zelq
