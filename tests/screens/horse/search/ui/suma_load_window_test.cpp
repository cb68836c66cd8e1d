// Loads of the horse search window in the program as main() starts it: the
// main menu's "馬データ検索" with its condition dialog, the race card's pop-up
// that opens the search by a sire, and the dialog giving back what it showed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "../../../racecard/card/ui/card_window_fixture.h"
#include "app/tvlm.h"
#include "support/batched_records.h"
#include "support/large_paste.h"
#include "support/test_vlm.h"
#include "devtools/season_generator.h"
#include "foundation/blank_text.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/ui/suma_srsel_window.h"
#include "screens/horse/search/ui/suma_window.h"
#include "screens/racecard/card/card_grid_popup.h"
#include "screens/racecard/card/ui/card_window.h"

namespace zelq {
namespace {

namespace Um = jv::Um;

// The horses of the season's horse records by key: the last record of each.
std::map<std::string, std::string> SeasonHorses(const devtools::GeneratedSeason& season) {
  // A later record of the same key overwrites the earlier one, so the files must be walked in the
  // season's order. Files of another kind than "UM" are skipped before their records are read.
  std::map<std::string, std::string> horses;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "UM") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      // The key is eight characters of KettoNum from offset 2, so the century is dropped:
      // "2021100001" becomes "21100001". The first two characters of a key are therefore the year,
      // which the callers rely on, and the form matches UXCode in the list.
      horses[std::string(jv::UmView(r).Text(Um::KettoNum.Part(2, 8)))] = std::string(r);
    });
  }
  return horses;
}

std::vector<TfmSuma*> SumaWindows(test::StartedProgram& p) {
  std::vector<TfmSuma*> out;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    // The cast gives null for windows of other screens, which are left out. subWindowList() runs
    // in creation order by default, so the newest search window comes last.
    if (auto* w = qobject_cast<TfmSuma*>(sub)) out.push_back(w);
  }
  return out;
}

std::set<std::string> Keys(const TfmSuma* w) {
  std::set<std::string> keys;
  // The const_cast is there only to reach list(); the horses are just read. A set makes
  // comparisons independent of the list's sort order.
  for (const TXuma& h : const_cast<TfmSuma*>(w)->list().Horses) keys.insert(std::string(h.UXCode.view()));
  return keys;
}

template <class T>
T* Child(QWidget* w, const char* name) {
  // Searches all descendants, not just direct children, for this object name and type T. The
  // result is null when either does not fit, so T must be the control's class or a base of it.
  return w->findChild<T*>(QString::fromLatin1(name));
}

TEST(SumaLoadWindowTest, MainMenuLoadsTheFilliesOfOneAge) {
  test::StartedProgram p;
  p.window().show();
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
  // The whole season is stored before the window opens: first every record through the batch, then
  // Finish(), then CloseStoreFiles(). The search afterwards has to find the horses in the store.
  test::BatchedRecords batched(p.vlm());
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
  }
  batched.Finish();
  p.vlm().CloseStoreFiles();
  // Today is 2024-06-01; the year of the most fillies among the season's
  // horses (only horses that ran have records) and its age.
  std::map<std::string, std::set<std::string>> filliesByYear;
  for (const auto& [key, r] : SeasonHorses(season)) {
    const jv::UmView um(r);
    // The expectation is built from the raw records and not through the window's own code. Records
    // with DataKubun '0' do not count, as in the sire test below.
    if (um.Int(Um::SexCD) == 2 && um.Char(Um::DataKubun) != '0') filliesByYear[key.substr(0, 2)].insert(key);
  }
  ASSERT_FALSE(filliesByYear.empty());
  std::string year = filliesByYear.begin()->first;
  for (const auto& [y, keys] : filliesByYear) {
    // Only a strictly larger year replaces the choice, so on a tie the earliest year stays. `year`
    // starts as an existing key, so the [] lookup adds no empty entry to the map being walked.
    if (keys.size() > filliesByYear[year].size()) year = y;
  }
  const std::set<std::string> fillies = filliesByYear[year];
  // Age is counted by calendar year, whatever the birthday: year "21" gives 2024 - 2021 = 3. Below
  // 2 the horses would fall outside the dialog's default range, which the next check rules out.
  const int age = 2024 - (2000 + std::stoi(year));
  ASSERT_GE(age, 2);

  QString title;
  int shownLow = 0, shownHigh = 0;
  // The answer is set up before the menu action that brings up the dialog. What the dialog shows
  // is copied into locals, because the checks run after it has been closed.
  test::AnswerModal<TfmSRSel>([&](TfmSRSel* d) {
    title = d->windowTitle();
    shownLow = Child<QSpinBox>(d, "edAgeLow")->value();
    shownHigh = Child<QSpinBox>(d, "edAgeHigh")->value();
    // The low age goes in first, since btAgeSingle then takes it over as the high age too. For age
    // 3 the range goes from 2..11 over 3..11 to 3..3; the check of LoadCond.AgeHigh below covers
    // the second step.
    Child<QSpinBox>(d, "edAgeLow")->setValue(age);
    Child<QPushButton>(d, "btAgeSingle")->click();
    Child<QCheckBox>(d, "ckbSexM")->setChecked(false);
    Child<QCheckBox>(d, "ckbSexS")->setChecked(false);
    Child<QPushButton>(d, "btStart")->click();
  });
  p.window().findAction(QStringLiteral("mmUmaDataSearch"))->trigger();
  test::Settle(p.window());
  const std::vector<TfmSuma*> windows = SumaWindows(p);
  ASSERT_EQ(windows.size(), 1u);
  TfmSuma* w = windows[0];
  EXPECT_EQ(title, Q(u8"馬データ検索・馬データ読み込み条件の指定"));
  EXPECT_EQ(shownLow, 2);
  EXPECT_EQ(shownHigh, 11);
  EXPECT_TRUE(w->newScanButtons());
  EXPECT_EQ(Keys(w), fillies);
  EXPECT_EQ(w->messagePanel()->text(), QString::number(static_cast<int>(fillies.size())) + Q(u8" 頭 読み込みました"));
  EXPECT_EQ(w->list().LoadCond.AgeHigh, age);

  // F3 again with "追加読込": the dialog shows the last load's conditions;
  // cancelled, nothing changes.
  w->addLoadBox()->setChecked(true);
  // Starts false, so the check after F3 also fails if the dialog never came up and the answer
  // never ran.
  bool femaleOnly = false;
  test::AnswerModal<TfmSRSel>([&](TfmSRSel* d) {
    femaleOnly = Child<QCheckBox>(d, "ckbSexF")->isChecked() && !Child<QCheckBox>(d, "ckbSexM")->isChecked();
    d->reject();
  });
  w->FunctionKey(3);
  test::Settle(p.window());
  EXPECT_TRUE(femaleOnly);
  EXPECT_EQ(Keys(w), fillies);

  // The first preset search of the main menu, "　　新規登録馬(２歳)".
  p.window().findAction(QStringLiteral("mmSumaPreset"))->trigger();
  test::Settle(p.window());
  ASSERT_EQ(SumaWindows(p).size(), 2u);
  // Index 1 is the window the preset has just opened; the one from the first load is still there
  // at index 0.
  EXPECT_EQ(SumaWindows(p)[1]->list().StartMode, 99);
  EXPECT_EQ(SumaWindows(p)[1]->list().LoadCond.DateKind, kSumaEntryDate);
}

TEST(SumaLoadWindowTest, CardPopupOpensTheSireHorses) {
  test::StartedProgram p;
  p.window().show();
  TMden* card = test::OpenGeneratedCard(p.session());
  ASSERT_NE(card, nullptr);
  RaceCard& rc = card->card();
  const O_UD& runner = rc.runners[0];
  const int sire = runner.OUIndex.UXKtF1Code;
  // The store's horses of that sire within the default ages 2..11.
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
  std::set<std::string> expected;
  // The default ages are turned into birth years: 2024 - 11 = 2013 and 2024 - 2 = 2022, both
  // included. Field 0 of Ketto3HansyokuNum is compared with the runner's UXKtF1Code.
  for (const auto& [key, r] : SeasonHorses(season)) {
    const jv::UmView um(r);
    const int born = um.Int(Um::BirthDate.Part(0, 4));
    if (um.Int(Um::Ketto3HansyokuNum, 0) == sire && born >= 2013 && born <= 2022 && um.Char(Um::DataKubun) != '0') {
      expected.insert(key);
    }
  }
  ASSERT_FALSE(expected.empty());
  const KettoMenu m = BuildKettoMenu(rc, 17, 1, false);  // the sire's cell
  const KettoMenuItem* open = nullptr;
  for (const KettoMenuItem& i : m.items) {
    // `open` points into m.items, so m must stay unchanged until RunKettoItem has used both.
    if (i.id == KettoItem::kToSuma) open = &i;
  }
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->caption.ends_with(SJ(u8" をキーとして馬データ検索を開く")));
  EXPECT_TRUE(RunKettoItem(rc, m, *open));
  test::Settle(p.window());
  const std::vector<TfmSuma*> windows = SumaWindows(p);
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]->list().StartMode, 2);
  EXPECT_EQ(windows[0]->list().LoadCond.Sire.name, std::string(TrimBlanks(m.cellText)));
  EXPECT_EQ(Keys(windows[0]), expected);
  EXPECT_FALSE(windows[0]->newScanButtons());
}

TEST(SumaLoadWindowTest, DialogGivesBackEveryFieldItShows) {
  test::StartedProgram p;
  TSelData c;
  c.Horse = {SJ(u8"アイ"), 1};
  // The second number is 0 here and 1 in the other names, so both values make the trip through the
  // dialog. The same mix is used in the type pairs below.
  c.Sire = {SJ(u8"チチ"), 0};
  c.Dam = {SJ(u8"ハハ"), 1};
  c.DamSire = {SJ(u8"ハハチチ"), 1};
  c.SecondDam = {SJ(u8"ソボ"), 1};
  c.SecondDamSire = {SJ(u8"ソボチチ"), 1};
  c.SireDamSire = {SJ(u8"チチハハチチ"), 1};
  c.Stallion3 = {SJ(u8"シュボバ"), 1};
  // Stallion and mare get opposite sides, so a mix-up of the two side controls would show in the
  // comparison.
  c.Stallion3Side = kSumaDamSide;
  c.Mare3 = {SJ(u8"ヒンバ"), 1};
  c.Mare3Side = kSumaSireSide;
  c.SireType = {3, 1};
  c.DamSireType = {4, 0};
  c.SecondDamSireType = {5, 1};
  c.SireDamSireType = {6, 1};
  c.Owner = SJ(u8"オーナー");
  c.OwnerType = {7, 1};
  c.Breeder = SJ(u8"ボクジョウ");
  c.BreederType = {8, 1};
  c.BirthPlace = SJ(u8"日高");
  c.South = 1;
  c.Coat = 11;
  c.EarnedLow = 100, c.EarnedHigh = 200;
  c.PrizeLow = 300, c.PrizeHigh = 400;
  c.AgeLow = 4, c.AgeHigh = 7;
  c.BirthMonth = 12, c.BirthDay = 31;
  c.Sexes = kSumaSexFilly | kSumaSexGelding;
  c.Trainer = kSumaUnknownTrainer;
  c.TrainerName = SJ(u8"ダレモイナイ");
  c.Symbol = 5;
  c.AtCentreOnly = 1;
  c.IncludeDeleted = 0;
  c.IncludeUnraced = 0;
  c.ExcludeMaruchi = 1;
  c.ExcludeKakuchi = 1;
  c.CommentOnly = 1;
  c.RawPos = 1999;
  c.RawText = "AB";
  c.DateKind = kSumaDeleteDate;
  c.DateFrom = "20240101";
  c.DateTo = "20241231";
  c.SaleCount = 2;
  c.PriceLow = 500, c.PriceHigh = 600;
  c.Market = SJ(u8"セール");
  // The dialog works on `round`, while `c` stays untouched as the measure for the comparison after
  // DialogToCond().
  TSelData round = c;
  {
    TfmSRSel d(round, false);
    // The labels are made from the conditions: 100 and 200 give "100～200 万円", and the sire type 3
    // is shown with two digits as "[03]". SaleCount 2 is what turns ckbSeriC2 on.
    EXPECT_EQ(Child<QLabel>(&d, "lbShutokuRange")->text(), Q(u8"100～200 万円"));
    EXPECT_EQ(Child<QLabel>(&d, "lbCKF")->text(), Q(u8"タイプ [03]"));
    EXPECT_TRUE(Child<QCheckBox>(&d, "ckbSeriC2")->isEnabled());
    d.DialogToCond();
  }
  EXPECT_EQ(round, c);
  // A new window's conditions come back unchanged too, and without a sale
  // the sale's controls are off.
  TSelData fresh;
  ResetLoadConditions(fresh, p.vlm(), 2, 11);
  round = fresh;
  {
    TfmSRSel d(round, true);
    EXPECT_FALSE(Child<QCheckBox>(&d, "ckbSeriC2")->isEnabled());
    // Without a chosen type the label shows its plain caption instead of a number in brackets.
    EXPECT_EQ(Child<QLabel>(&d, "lbCKF")->text(), Q(u8"種牡馬タイプ"));
    EXPECT_TRUE(Child<QComboBox>(&d, "cbChokyo")->currentText().isEmpty());
    d.DialogToCond();
    EXPECT_TRUE(d.enlarged());
  }
  EXPECT_EQ(round, fresh);
}

// A 10 MB text pasted into a name box of the load conditions keeps its
// first 64 characters.
TEST(SumaLoadDialogTest, ATenMegabyteTextPastedIntoANameBoxKeepsItsFirstCharacters) {
  test::TestVlm env;
  const QString big = test::PutLargeTextOnClipboard();
  TSelData c;
  TfmSRSel d(c, false);
  test::ExpectPasteKeepsFirstCharacters(&d, {"cbBamei", "cbKettoF", "cbKetto3M", "cbUmanushi", "cbSeisan", "cbChokyo"},
                                        big, 64);
}

}  // namespace
}  // namespace zelq
