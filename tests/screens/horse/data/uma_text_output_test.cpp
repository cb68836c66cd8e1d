// The horse data window's formatted text and HTML page of a horse: the
// fixture horses A (with a full horse record), B (no runs) and D (local runs
// only) against files written by hand, and the cases the layouts branch on.
#include "screens/horse/data/uma_text_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_header.h"
#include "store/run_of_runner_id.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"

namespace zelq {
namespace {

class TextOutView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
  void SetBusy(bool busy) override { busy_ += busy ? 1 : -1; }
  int busy_ = 0;
};

std::string Fixture(const std::string& name) {
  return test::ReadAll(std::filesystem::path(ZELQ_HORSE_FIXTURES) / name);
}

// Horse A's horse record again, newer and full: owner "A&B", breeder,
// birthplace, ancestors, trainer, prize money and place counts.
std::string FullUmaOfA() {
  devtools::JvRecordBuilder b("UM");
  b.Header('1', "20240602").Set("KettoNum", test::kKettoA).Set("DelKubun", 0).Set("RegDate", 20220415);
  b.Set("BirthDate", 20200301).Set("Bamei", SJ(u8"ゼルクエース")).Set("ZaikyuFlag", 1).Set("SexCD", 1);
  b.Set("HinsyuCD", 1).Set("KeiroCD", 2).Set("UmaKigoCD", 7).Set("BanusiName", "A&B");
  b.Set("BreederName", SJ(u8"ゼルク牧場")).Set("SanchiName", SJ(u8"北海道日高町"));
  b.SetAt("Ketto3Bamei", 0, SJ(u8"ゼルクファーザー")).SetAt("Ketto3Bamei", 1, SJ(u8"ゼルクマザー"));
  b.SetAt("Ketto3Bamei", 4, SJ(u8"ゼルクグランパ")).SetAt("Ketto3Bamei", 5, SJ(u8"ゼルクグランマ"));
  b.Set("ChokyosiCode", 501).Set("ChokyosiRyakusyo", SJ(u8"調教師"));
  b.Set("RuikeiHonsyoHeiti", 123450).Set("RuikeiSyutokuHeichi", 45600);  // 100 yen, last digit dropped
  const auto counts = [&](const char* field, std::array<int, 6> c) {
    for (int i = 0; i < 6; ++i) b.SetAt(field, i, c[static_cast<size_t>(i)]);
  };
  counts("ChakuSogo", {6, 1, 1, 2, 1, 3});
  counts("ChakuSibaHidari", {5, 1, 0, 0, 0, 3});
  counts("ChakuDirtMigi", {1, 0, 1, 0, 1, 1});
  counts("ChakuSibaOmo", {1, 0, 0, 0, 0, 0});
  counts("ChakuDirtFuryo", {0, 0, 1, 0, 0, 0});
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class UmaTextOutputTest : public test::UmaDataSuite {
 protected:
  static void SetUpTestSuite() {
    UmaDataSuite::SetUpTestSuite();
    if (HasFatalFailure()) return;
    ASSERT_GT(Vlm().DispatchRecord(FullUmaOfA()), 0);
    Vlm().CloseStoreFiles();
  }
  // The horse as the window holds it when opened from its key, and the
  // header panel's trainer text.
  O_UD Open(const char* key) {
    UmaDataScreen s(view_);
    EXPECT_TRUE(s.OpenUma(key, root_)) << key;
    trainer_ = s.Header().trainer.text;
    return s.Horse();
  }
  UmaTextOptions Options() const {
    UmaTextOptions o;
    o.kakutei = true;
    o.trainerText = trainer_;
    return o;
  }

  TextOutView view_;
  std::string trainer_;
};

TEST_F(UmaTextOutputTest, HorsesABAndDAsTheFilesWrittenByHand) {
  for (const char* key : {test::kHorseA, test::kHorseB, test::kHorseD}) {
    const std::string name = key == std::string(test::kHorseA) ? "uma_a" : key == std::string(test::kHorseB) ? "uma_b" : "uma_d";
    O_UD horse = Open(key);
    EXPECT_EQ(UmaTextLines(horse, Options()), Fixture(name + ".txt")) << name;
    horse = Open(key);
    EXPECT_EQ(UmaHtmlLines(horse, Options()), Fixture(name + ".html")) << name;
  }
}

// The line (text) or row (HTML) that holds `part`; empty when none does.
std::string LineWith(const std::string& text, const std::string& part) {
  const size_t at = text.find(part);
  if (at == std::string::npos) return {};
  const size_t begin = text.rfind("\r\n", at);
  const size_t from = begin == std::string::npos ? 0 : begin + 2;
  return text.substr(from, text.find("\r\n", at) - from);
}

TEST_F(UmaTextOutputTest, PrizesJumpPlacesArrivalOrderCornersAndTheEndOfTheList) {
  // Earned prize 9 (thousands of yen): under 10,000 yen.
  O_UD b = Open(test::kHorseB);
  b.OUShutoku = 9;
  b.OUHonsho = 10;
  const std::string bText = UmaTextLines(b, Options());
  EXPECT_NE(bText.find(SJ(u8"    収得賞金:       0円 (障害:0万円)")), std::string::npos);
  EXPECT_NE(bText.find(SJ(u8"      本賞金:     1万円 / 1走当:     0円")), std::string::npos);
  const std::string bHtml = UmaHtmlLines(b, Options());
  EXPECT_NE(bHtml.find(SJ(u8"<TH>収得賞金</TH><TD ALIGN=\"right\">0円</TD>")), std::string::npos);
  EXPECT_NE(bHtml.find(SJ(u8"<TH>本賞金</TH><TD ALIGN=\"right\">     1万円</TD>")), std::string::npos);

  // Jump places replace the prize per run.
  O_UD a = Open(test::kHorseA);
  a.OUDosu[kDosuJump * 4 + 0] = 1;
  a.OUDosu[kDosuJump * 4 + 3] = 12;
  const std::string jumps = UmaTextLines(a, Options());
  EXPECT_NE(jumps.find(SJ(u8"      本賞金:  1234万円 障害  1- 0- 0-12\r\n")), std::string::npos);
  EXPECT_EQ(jumps.find(SJ(u8"1走当")), std::string::npos);

  // The finishing cell by arrival order; corners joined by "-"; a run after
  // the end entry is not written.
  a = Open(test::kHorseA);
  OS_UD& newest = a.OURuns[0];
  Vlm().LoadUmaRuns(a);
  newest.OSCorner1 = 0;
  newest.OSCorner2 = 12;
  newest.OSCorner3 = 5;
  newest.OSCorner4 = 3;
  a.OURuns.push_back(a.OURuns[0]);
  UmaTextOptions arrival = Options();
  arrival.kakutei = false;
  const std::string html = UmaHtmlLines(a, arrival);
  const std::string day7 = LineWith(html, "<TD>230710</TD>");
  EXPECT_NE(day7.find(SJ(u8"<TD ALIGN=\"right\" BGCOLOR=\"aqua\">失２</TD>")), std::string::npos) << day7;
  EXPECT_NE(LineWith(html, "<TD>240505</TD>").find("<TD ALIGN=\"right\">12-5-3</TD>"), std::string::npos);
  EXPECT_EQ(html.find("240505"), html.rfind("240505"));
  const std::string text = UmaTextLines(a, arrival);
  EXPECT_EQ(text.find("240505"), text.rfind("240505"));
  // The text's finishing column stays the confirmed one.
  EXPECT_NE(LineWith(text, "230710 ").find(SJ(u8"失格")), std::string::npos);
}

TEST_F(UmaTextOutputTest, ARaceNotStoredReadsDataMissing) {
  O_UD d = Open(test::kHorseD);
  // A run of a 東京 race that the store does not hold, before the end entry.
  d.OURuns.insert(d.OURuns.end() - 1, MakeRunOfRunnerId("202312100501010101"));
  const std::string text = UmaTextLines(d, Options());
  EXPECT_NE(text.find(SJ(u8"231210 1東1 データ無し\r\n")), std::string::npos) << text;
  const std::string html = UmaHtmlLines(d, Options());
  EXPECT_NE(html.find(SJ(u8"<TD ALIGN=\"center\">1東1</TD><TD>データ無し</TD></TR>\r\n")), std::string::npos);
}

TEST_F(UmaTextOutputTest, TheWindowAsksForTheFileAndAppendsOrOverwrites) {
  test::FakeCommonDialogs dialogs;
  const std::string path = (env_->dir() / "uma.txt").string();
  dialogs.onFile = [&](const FileChooserRequest&) { return path; };
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseB, root_));
  s.spbTextOutClick();
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"馬データ整形テキスト出力ファイル名の指定"));
  EXPECT_EQ(view_.busy_, 0);
  EXPECT_EQ(test::ReadAll(env_->dir() / "uma.txt"), Fixture("uma_b.txt"));
  // The same name again: append.
  env_->messenger().Script(Answer::kAppend);
  s.spbTextOutClick();
  EXPECT_EQ(test::ReadAll(env_->dir() / "uma.txt"), Fixture("uma_b.txt") + Fixture("uma_b.txt"));
  // A name that cannot be opened (a folder) says so and writes nothing.
  const std::string folder = env_->dir().path().string();
  dialogs.onFile = [&](const FileChooserRequest&) { return folder; };
  env_->messenger().Script(Answer::kOverwrite);
  s.mmOutHtmlClick();
  EXPECT_EQ(env_->messenger().texts().back(), SJ(u8"ファイル[ ") + folder + SJ(u8" ]が開けません"));
  EXPECT_EQ(view_.busy_, 0);
  // Cancelled: nothing written; the HTML dialog's own title.
  dialogs.onFile = nullptr;
  s.mmOutHtmlClick();
  EXPECT_EQ(dialogs.files.back().title, SJ(u8"馬データHTML形式出力ファイル名の指定"));
  EXPECT_EQ(dialogs.files.back().defaultExt, ".html");
}

}  // namespace
}  // namespace zelq
