// The race card's runner-by-runner outputs: the names on the clipboard, the
// people's codes, the limits and their menu captions, the PDF refusal.
#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "card_output_fixture.h"
#include "foundation/clipboard.h"
#include "foundation/sjis_literal.h"
#include "foundation/cp932.h"
#include "screens/racecard/card/card_bulk_outputs.h"
#include "screens/racecard/card/card_pdf.h"
#include "screens/racecard/card/card_pdf_layout.h"
#include "screens/racecard/card/card_screen_image.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/fake_common_dialogs.h"
#include "support/fake_launcher.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

using CardBulkOutputsTest = test::CardOutputTest;

// The clipboard is seeded first, so the expected text can only come from the copy itself. Each
// name ends in CR LF, the last one included.
TEST_F(CardBulkOutputsTest, HorseNamesGoToTheClipboard) {
  CopyToClipboard("before");
  ASSERT_TRUE(CopyAllHorseNames(card_));
  std::string clip;
  ClipboardText(&clip);
  EXPECT_EQ(clip, SJ(u8"ゼルクアロー\r\nゼルクボウ\r\nゼルクスタージュニア\r\n"));
  // A card without names says so and leaves the clipboard alone.
  for (O_UD& r : card_.runners) {
    // Both name fields are emptied, so no name is left to fall back on.
    r.OUIndex.UXName = "";
    r.OUBamei2 = "";
  }
  // Seeded again because the successful copy replaced the text; finding "before" afterwards shows
  // that a refused copy writes nothing, not even an empty string.
  CopyToClipboard("before");
  EXPECT_FALSE(CopyAllHorseNames(card_));
  ClipboardText(&clip);
  EXPECT_EQ(clip, "before");
  ASSERT_FALSE(env_.messenger().texts().empty());
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"有効な馬名がありません"));
}

// The second argument picks the group of people. Codes come out as five digits with leading zeros,
// one per line, and a runner without a code gets no line rather than a line of zeros.
TEST_F(CardBulkOutputsTest, PeopleCodesInCardOrder) {
  EXPECT_EQ(CardPeopleCodes(card_, 0), "01001\r\n01002\r\n");  // runner 3 has no jockey yet
  EXPECT_EQ(CardPeopleCodes(card_, 1), "00501\r\n00501\r\n");  // duplicates kept
  // Code 0 means no person, so with every jockey at 0 the list is empty and opening it fails with
  // a message.
  for (O_UD& r : card_.runners) r.OUKisi.KCCode = 0;
  EXPECT_FALSE(OpenCardPeopleList(card_, 0));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"有効な名前がありません"));
}

TEST_F(CardBulkOutputsTest, LimitsAndTheirCaptions) {
  // Answers are trimmed and held to 0 to 999: "-4" rises to 0, "1000" drops to 999, and text that
  // is no number counts as 0.
  const struct {
    const char* answer;
    int stored;
  } races[] = {{"0", 0}, {"-4", 0}, {"1000", 999}, {"x", 0}, {" 12 ", 12}, {"999", 999}};
  for (const auto& c : races) EXPECT_EQ(SetHorseDataRaceLimit(c.answer), c.stored) << c.answer;
  // A stored 0 stands for no limit, so the caption says all races instead of showing a number.
  SetHorseDataRaceLimit("0");
  EXPECT_EQ(RaceLimitCaption(), SJ(u8"　[設定] レース数の変更 ( 現在 [ 全レース ] )"));
  SetHorseDataRaceLimit("5");
  EXPECT_EQ(RaceLimitCaption(), SJ(u8"　[設定] レース数の変更 ( 現在 [ 近 5 戦内 ] )"));
  SetScreenImagePastLimit("12");
  EXPECT_EQ(PastLimitCaption(), SJ(u8"　[設定] 過去走数の変更 ( 現在 [ 過去 12 戦内 ] )"));

  // The input boxes: the answer is stored, a cancel keeps the limit.
  test::FakeCommonDialogs dialogs;
  // One answer serves both boxes: 99 exceeds the past-run limit's maximum and is stored as 60,
  // while the race limit, which goes up to 999, keeps 99.
  dialogs.onText = [](std::string* text) {
    *text = "99";
    return true;
  };
  EXPECT_TRUE(AskScreenImagePastLimit());
  EXPECT_EQ(ScreenImagePastLimit(), 60);
  ASSERT_EQ(dialogs.captions.size(), 1u);
  EXPECT_EQ(dialogs.captions[0], SJ(u8"過去走出力レース数の設定"));
  EXPECT_TRUE(AskHorseDataRaceLimit());
  EXPECT_EQ(Shared().UmaData.HtmlOutRaceLimit, 99);
  // The text is changed although the box returns false, which proves that the return value
  // decides: had the text been read, the limit would now be 1 and not 60.
  dialogs.onText = [](std::string* text) {
    *text = "1";
    return false;
  };
  EXPECT_FALSE(AskScreenImagePastLimit());
  EXPECT_EQ(ScreenImagePastLimit(), 60);
}

// The ★ items of the horse-data outputs take the horse data window's user
// tab titles.
TEST_F(CardBulkOutputsTest, StarItemsTakeTheUserTabTitles) {
  std::array<std::string, 6>& titles = Shared().UmaData.TabTitle;
  // Tab n reads titles[n - 1]. A plain title gets a star in front, one that already starts with a
  // star does not get a second, and an empty or blank title falls back to the star and the tab's
  // full-width number.
  titles = {"", SJ(u8"血統"), SJ(u8"★調教"), " ", "", ""};
  const struct {
    int tab;
    std::string caption;
  } cases[] = {{1, SJ(u8"★１")}, {2, SJ(u8"★血統")}, {3, SJ(u8"★調教")}, {4, SJ(u8"★４")}, {6, SJ(u8"★６")}};
  for (const auto& c : cases) EXPECT_EQ(HorseDataStarCaption(c.tab), c.caption) << c.tab;
}

TEST_F(CardBulkOutputsTest, ThePdfIsRefusedFromOneHundredRunners) {
  const struct {
    int runners;
    bool allowed;
  } cases[] = {{3, true}, {99, true}, {100, false}, {150, false}};
  for (const auto& c : cases) {
    // Only the count changes while the runner list keeps its length, so the decision rests on
    // runnerCount.
    card_.runnerCount = c.runners;
    EXPECT_EQ(NewspaperPdfAllowed(card_), c.allowed) << c.runners;
  }
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"100頭以上の出馬表では競馬新聞形式の出力はできません"));
  Shared().TextOutDir = "/tmp/out/";
  EXPECT_EQ(NewspaperPdfFileName(), "/tmp/out/ZERF.pdf");
}

// "→表示" with no PDF viewer: the file is written and a message names it.
TEST_F(CardBulkOutputsTest, AShownPdfWithoutAViewerSaysWhereItWasWritten) {
  // Draws nothing; Close leaves a stub file under the name given to Open and reports success
  // through the comma operator, whatever the write returns.
  struct TouchingPdf : NewspaperPdfSink {
    bool Open(const std::string& name, const std::string&) override {
      file = name;
      return true;
    }
    void WriteRace(RaceCard&) override {}
    void NewPage() override {}
    bool Close() override { return test::WriteAll(SjisToPath(file), "%PDF"), true; }
    std::string file;
  } pdf;
  SetNewspaperPdf(&pdf);
  Shared().TextOutDir = PathToSjis(env_.dir().path()) + "/";
  test::FakeLauncher viewer;
  for (const bool opens : {true, false}) {
    viewer.openOk = opens;
    // The messenger keeps earlier messages, so each pass compares with the number present before
    // its call: no new one when the viewer opens, exactly one when it does not.
    const size_t said = env_.messenger().texts().size();
    EXPECT_EQ(ShowNewspaperPdf(card_), opens);
    // The launcher's list grows over both passes; the second entry shows that the viewer was asked
    // even though it failed.
    ASSERT_EQ(viewer.files.size(), opens ? 1u : 2u);
    EXPECT_EQ(viewer.files.back(), NewspaperPdfFileName());
    if (opens) {
      EXPECT_EQ(env_.messenger().texts().size(), said);
    } else {
      ASSERT_EQ(env_.messenger().texts().size(), said + 1);
      EXPECT_EQ(env_.messenger().texts().back(),
                SJ(u8"PDFファイルを表示するプログラムが見つかりません.\r\n\r\n") + NewspaperPdfFileName() +
                    SJ(u8"\r\nに出力しました."));
    }
  }
  // The sink is a local object, so it is unregistered before it goes out of scope.
  SetNewspaperPdf(nullptr);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// Looks for a text step that equals the given text exactly; a longer text that merely contains it
// does not count.
bool PageHasText(const PdfCardPage& page, const std::string& text) {
  for (const PdfCardStep& s : page.steps) {
    if (s.kind == PdfCardStep::Kind::kText && s.text == text) return true;
  }
  return false;
}

TEST_F(CardBulkOutputsTest, NewspaperPagesHoldEighteenRunnersEach) {
  const struct {
    // Pages are the runners divided by 18, rounded up: 19 need a second page, and 99 fill five
    // pages (90 runners) and leave 9 for the sixth.
    int runners;
    size_t pages;
  } cases[] = {{3, 1}, {18, 1}, {19, 2}, {99, 6}};
  for (const auto& c : cases) {
    // Added runners are copies of the first, which is why its name must also turn up on the last
    // page.
    card_.runners.resize(static_cast<size_t>(c.runners), card_.runners[0]);
    card_.runnerCount = c.runners;
    card_.header.runnerCount = c.runners;
    const std::vector<PdfCardPage> pages = NewspaperPdfPages(card_);
    ASSERT_EQ(pages.size(), c.pages) << c.runners;
    EXPECT_TRUE(PageHasText(pages[0], SJ(u8"第5回ゼルク記念"))) << c.runners;
    EXPECT_TRUE(PageHasText(pages.back(), SJ(u8"ゼルクアロー"))) << c.runners;
  }
  // The loop leaves the card at 99 runners, so index 5 is its last page.
  EXPECT_TRUE(PageHasText(NewspaperPdfPages(card_)[5], SJ(u8"Page 6/6 (全 99 頭)")));
  card_.runners.resize(100, card_.runners[0]);
  card_.runnerCount = card_.header.runnerCount = 100;
  // From 100 runners on the result is not empty: it is one page that carries the refusal and no
  // runner.
  const std::vector<PdfCardPage> refused = NewspaperPdfPages(card_);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_TRUE(PageHasText(refused[0], SJ(u8"100頭以上の出馬表は作成できません")));
  EXPECT_FALSE(PageHasText(refused[0], SJ(u8"ゼルクアロー")));
}

}  // namespace
}  // namespace zelq
