// The race-video guide on the offscreen platform, reached as a user reaches
// it in a started program over a generated season: the race card's F9
// opens the results, whose "RV" finds race 11's video in the local JV-Link
// folder, says it cannot play here and shows the guide over the minimised
// main window; the guide's rows and win box, its next race, its closing
// settings, and its racing-silks list "勝負服一覧" with "全取得".
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <filesystem>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/file_system.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "foundation/whole_file.h"
#include "screens/extras/video_guide/rvgd_settings.h"
#include "screens/extras/silks/ui/fuku_window.h"
#include "screens/extras/video_guide/ui/rvgd_window.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/results/race/results_header.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/ui/results_window.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

using test::PressKey;

class TfmRvgdWindowTest : public ::testing::Test {
 protected:
  TfmRvgdWindowTest() {
    p_.window().resize(1280, 860);
    p_.window().show();
    day_ = p_.RegisterSmallSeason();
    FlagString& entd = p_.vlm().Entd.WindowFlag;
    entd.SetOn(9, true);   // the racing viewer
    entd.SetOn(11, true);  // the guide with a race video
  }
  // The results of race 11 of the day's first meeting, opened by F9 on its card.
  TfmDsei* OpenResultsOfRace11() {
    // "ファイル" > "出馬表", the chooser's first day.
    test::AnswerModal<QDialog>([](QDialog* d) {
      test::ChooseLine(d, 0);
      d->accept();
    });
    p_.window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(p_.window());
    const std::vector<DdenWindow*> menus = test::ChildWindows<DdenWindow>(p_.session());
    if (menus.size() != 1) {
      ADD_FAILURE() << "no race-day menu";
      return nullptr;
    }
    TDden* menu_ = &menus[0]->core();
    int index = -1;
    for (int i = 0; menu_->Row(i) != nullptr && index < 0; ++i) {
      if (menu_->Row(i)->RaceId().substr(14, 2) == "11") index = i;
    }
    if (index < 0) {
      ADD_FAILURE() << "no race 11";
      return nullptr;
    }
    raceId_ = menu_->Row(index)->RaceId();
    fs::create_directories(p_.jvFolder() / "video");
    if (!WriteWholeFile(RealFileSystem(), p_.jvFolder() / "video" / "available.txt",
                        "00 " + raceId_ + "\r\n")
             .ok())
      return nullptr;
    if (!menu_->OpenRaceCard(index, 0)) {
      ADD_FAILURE() << "no card";
      return nullptr;
    }
    test::Settle(p_.window());
    const std::vector<TMden*> cards = test::ChildWindows<TMden>(p_.session());
    if (cards.empty()) {
      ADD_FAILURE() << "no card window";
      return nullptr;
    }
    PressKey(cards.back()->grid(), Qt::Key_F9);
    test::Settle(p_.window());
    const std::vector<TfmDsei*> all = test::ChildWindows<TfmDsei>(p_.session());
    return all.empty() ? nullptr : all.back();
  }
  std::string RaceKey() const { return PartText(RaceIdToRaceKey(raceId_), race_key::Race); }

  test::StartedProgram p_;
  std::string day_, raceId_;
};

TEST_F(TfmRvgdWindowTest, TheResultsVideoButtonShowsTheGuideOfTheStoredRace) {
  TfmDsei* results = OpenResultsOfRace11();
  ASSERT_NE(results, nullptr) << (p_.messenger().texts().empty() ? ""
                                                                 : p_.messenger().texts().back());
  auto* rv = results->findChild<QPushButton*>(QStringLiteral("spbPlayRV"));
  ASSERT_NE(rv, nullptr);
  const size_t said = p_.messenger().texts().size();
  const std::string key = RaceKey();
  const std::string ra = p_.vlm().GetJraRaceData(key, 0);
  const int runners = jv::RaView(ra).Int(jv::Ra::TorokuTosu);
  const std::string se = p_.vlm().GetJraRaceData(key, 100 + runners);
  const std::string hr = p_.vlm().GetJraRaceData(key, 99);
  bool shown = false;
  test::AnswerModal<TfmRvgd>([&](TfmRvgd* g) {
    shown = true;
    EXPECT_EQ(p_.messenger().texts().size(), said + 1);
    EXPECT_EQ(p_.messenger().texts().back(), SJ(u8"現在、このレースの映像の再生ができません."));
    // No second guide from a video played in it.
    EXPECT_FALSE(p_.vlm().Entd.WindowFlag.IsOn(11));
    EXPECT_TRUE(p_.window().isMinimized());
    EXPECT_EQ(g->guide().raceKey, key);
    const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
      g->resize(520, 560);
      test::Settle(p_.window());
      g->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/race-video-guide.png"));
    }
    // The mark menu of mark set 1 ("印" on "出馬"): the palette, then the
    // clear and input items.
    ASSERT_EQ(g->guide().ColumnItem(1), 3);
    g->PreparePopup(1, 1);
    emit g->markMenu()->aboutToShow();
    const QList<QAction*> marks = g->markMenu()->actions();
    ASSERT_GE(marks.size(), 3);
    EXPECT_TRUE(marks[marks.size() - 3]->isSeparator());
    EXPECT_EQ(marks[marks.size() - 2]->text(), Q(u8"クリア(&C)"));
    EXPECT_EQ(marks[marks.size() - 1]->text(), Q(u8"入力(&E)"));
    // The palette in menu columns of 16, as the other mark menus.
    const std::vector<UmaMarkPaletteItem> palette = UmaMarkPaletteItems(1);
    ASSERT_FALSE(palette.empty());
    for (const UmaMarkPaletteItem& item : palette) {
      QToolButton* b = MenuColumnButton(g->markMenu(), item.tag);
      ASSERT_NE(b, nullptr) << item.tag;
      EXPECT_EQ(b->text(), ToQString(item.caption));
    }
    // Space and Shift+Space on the grid step through the tabs, round.
    g->SelectTab(rvgd_tab::kEntries);
    PressKey(g->grid(), Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(g->tabs()->currentIndex(), rvgd_tab::kUser2);
    PressKey(g->grid(), Qt::Key_Space);
    EXPECT_EQ(g->tabs()->currentIndex(), rvgd_tab::kEntries);
    // "着順": each row the horse that arrived there, as its record says.
    g->SelectTab(rvgd_tab::kArrival);
    QAbstractItemModel* m = g->grid()->model();
    ASSERT_EQ(m->rowCount(), runners);
    ASSERT_EQ(FromQString(m->headerData(1, Qt::Horizontal).toString()), SJ(u8"馬"));
    for (int s = 0; s < runners; ++s) {
      const jv::SeView r(std::string_view(se).substr(static_cast<size_t>(s) * jv::SeKind::kLength,
                                                     jv::SeKind::kLength));
      const int arrival = r.Int(jv::Se::NyusenJyuni);
      if (arrival < 1 || arrival > runners) continue;
      EXPECT_EQ(FromQString(m->index(arrival - 1, 1).data().toString()),
                StrFormat("%2d", r.Int(jv::Se::Umaban)))
          << "arrival " << arrival;
    }
    const jv::HrView pay(hr);
    const std::string win = " " + ZenkakuNum2(pay.Int(jv::Hr::PayTansyoKumi, 0)) + " " +
                            PayoutText(pay.Int(jv::Hr::PayTansyoPay.Part(0, 8), 0),
                                       ResultsSettings().IsOn(results_flag::kDiv3Keta));
    EXPECT_EQ(FromQString(g->label("lbTansho")->text()).substr(0, win.size()), win);
    // The next race is race 12.
    g->findChild<QPushButton*>(QStringLiteral("spbNextRace"))->click();
    EXPECT_EQ(g->guide().raceKey.substr(6, 2), "12");
    // Closed on "通過" with "馬印を表示しない" ticked.
    g->SelectTab(rvgd_tab::kPassing);
    g->envItem("pmNotDispUMark")->trigger();
    PressKey(g, Qt::Key_Escape);
  });
  rv->click();
  test::Settle(p_.window());
  ASSERT_TRUE(shown);
  EXPECT_FALSE(p_.window().isMinimized());
  EXPECT_TRUE(p_.vlm().Entd.WindowFlag.IsOn(11));
  EXPECT_EQ(RvgdSettings().WindowFlag.str(), "14010000000001000");
  // Written to the settings file and read back.
  p_.Restart();
  EXPECT_EQ(RvgdSettings().WindowFlag.str(), "14010000000001000");
}

TEST_F(TfmRvgdWindowTest, TheSilksListShowsTheOwnersRunnersAndFetchesTheirPictures) {
  fs::create_directories(p_.jvFolder() / "silks");
  QImage blue(48, 48, QImage::Format_RGB32);
  blue.fill(QColor(0, 0, 255));
  ASSERT_TRUE(
      blue.save(QString::fromStdString((p_.jvFolder() / "silks" / "blue.bmp").string()), "BMP"));
  TfmDsei* results = OpenResultsOfRace11();
  ASSERT_NE(results, nullptr);
  // Every runner's silks as the local JV-Link's picture.
  const std::string key = RaceKey();
  const int runners = jv::RaView(p_.vlm().GetJraRaceData(key, 0)).Int(jv::Ra::TorokuTosu);
  const std::string se = p_.vlm().GetJraRaceData(key, 100 + runners);
  std::string index;
  for (int s = 0; s < runners; ++s) {
    const jv::SeView r(std::string_view(se).substr(static_cast<size_t>(s) * jv::SeKind::kLength,
                                                   jv::SeKind::kLength));
    index += std::string(TrimView(r[jv::Se::Fukusyoku])) + "\tblue.bmp\r\n";
  }
  ASSERT_TRUE(WriteWholeFile(RealFileSystem(), p_.jvFolder() / "silks" / "index.txt", index).ok());
  bool shown = false;
  test::AnswerModal<TfmRvgd>([&](TfmRvgd* g) {
    shown = true;
    g->findChild<QPushButton*>(QStringLiteral("spbDispFuku"))->click();
    TfmFuku* f = g->silks();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), Q(u8"勝負服一覧"));
    int owners = 0;
    for (int s = 0; s < g->guide().runners(); ++s) {
      const int32_t owner = g->guide().race().sd.Runners[static_cast<size_t>(s)].Horse.UXOwnrCode;
      if (owner >= 1 && owner <= 999999) ++owners;
    }
    EXPECT_GT(owners, 0);
    EXPECT_EQ(f->grid()->model()->columnCount(), owners);
    f->button("spbDownloadAllFuku")->click();
    for (const TFukuData& e : f->list().entries()) {
      EXPECT_TRUE(fs::exists(SjisToPath(FukuDataPath(e.ownerCode)))) << e.ownerCode;
    }
    // "小" and "逆".
    f->box("cbFukuMini")->setChecked(true);
    EXPECT_EQ(f->grid()->columnWidth(0), 43);
    EXPECT_EQ(f->grid()->rowHeight(1), 34);
    f->box("cbRevOrder")->setChecked(true);
    EXPECT_EQ(f->list().ColumnEntry(0), owners - 1);
    // A double click fetches the silks of the horse the column shows.
    const int32_t last = f->list().entries().back().ownerCode;
    fs::remove(SjisToPath(FukuDataPath(last)));
    f->dgFukuDblClick(0);
    EXPECT_TRUE(fs::exists(SjisToPath(FukuDataPath(last))));
    g->accept();
  });
  results->findChild<QPushButton*>(QStringLiteral("spbPlayRV"))->click();
  test::Settle(p_.window());
  ASSERT_TRUE(shown);
  // The list was open at the close: the next guide opens it again.
  EXPECT_TRUE(RvgdSettings().WindowFlag.IsOn(16));
  EXPECT_EQ(RvgdSettings().FukuFlag.str().substr(0, 2), "11");
}

}  // namespace
}  // namespace zelq
