// The sire-line explanation "JRA-VANデータによる血統系統解説" in the started
// program: from a race card's "種牡馬の系統解説の表示" over sire-line records
// registered through the store ("上位系統へ", "戻る", the keys, the font
// sizes and Esc), and with no sire-line data at all.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "../../../racecard/card/ui/card_window_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "app/ui/window_fit.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/sire_lines/ui/keito_window.h"
#include "screens/racecard/card/ui/card_window.h"

namespace zelq {
namespace {

// Builds one BT record as the store takes it in. The name and the text are turned into code page
// 932 first, and the founder's number is padded to eight digits, so 1234567 becomes "01234567". A
// field the builder rejects is reported here with its error, but the record is still returned.
std::string BtRecord(int founder, const char* code, const char8_t* name, const char8_t* text) {
  devtools::JvRecordBuilder b("BT");
  b.Header('1', "20240101")
      .Set("HansyokuNum", StrFormat("%8.8d", founder))
      .Set("KeitoId", code)
      .Set("KeitoName", detail::SjisFromU8(name))
      .Set("KeitoEx", detail::SjisFromU8(text));
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// Sends the press straight to the widget and returns once it is handled, so neither keyboard focus
// nor the event loop is involved. No release follows, so what the tests expect must happen on the
// press alone.
void PressKeyIn(QWidget* w, int key) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &down);
}

TEST(DjbeWindowTest, TheCardsSireClimbsToItsTopLineAndBack) {
  test::StartedProgram p;
  TMden* card = test::OpenGeneratedCard(p.session());
  ASSERT_NE(card, nullptr);
  RaceCard& c = card->card();
  // Rows count from 1, hence the minus 1 when the runner is read below; a card without a current
  // row is put on its first.
  if (c.currentRow < 1) c.currentRow = 1;
  ASSERT_GE(static_cast<int>(c.runners.size()), c.currentRow);
  const int sire = c.runners[static_cast<size_t>(c.currentRow - 1)].OUIndex.UXKtF1Code;
  ASSERT_GT(sire, 0);
  // The two lines need different founders, so the top line moves to 9999998 if the sire already
  // has 9999999.
  const int top = sire == 9999999 ? 9999998 : 9999999;
  // The codes make the chain: "0103" lies below "01", so climbing from the sire's line has to end
  // at the second record.
  ASSERT_TRUE(p.vlm().EntJvBT(BtRecord(sire, "0103", u8"ゼルク", u8"ゼルク系の解説")));
  ASSERT_TRUE(p.vlm().EntJvBT(BtRecord(top, "01", u8"エクリプス", u8"始祖の解説")));

  bool walked = false;
  // The walk is handed over before the menu item is triggered, because the modal window holds up
  // the trigger until it closes. The flag proves that the walk really ran.
  test::AnswerModal<TfmDJBE>([&](TfmDJBE* d) {
    walked = true;
    EXPECT_EQ(d->windowTitle(), Q(u8"JRA-VANデータによる血統系統解説"));
    for (const QString& fault : test::WindowFitFaults(d)) ADD_FAILURE() << fault.toStdString();
    EXPECT_TRUE(d->memo()->isVisible());
    // The record holds only the second line; the heading in brackets is made from the line's name.
    EXPECT_EQ(d->memo()->toPlainText(), Q(u8"【ゼルク系】\nゼルク系の解説\n"));
    EXPECT_EQ(d->roots()->text(), Q(u8"◆エクリプス系→【ゼルク系】"));
    EXPECT_TRUE(d->upButton()->isEnabled());
    EXPECT_FALSE(d->backButton()->isEnabled());

    d->upButton()->click();
    EXPECT_EQ(d->explain().number(), top);
    EXPECT_EQ(d->roots()->text(), Q(u8"(三大始祖の一頭)【エクリプス系】"));
    EXPECT_EQ(d->memo()->toPlainText(), Q(u8"【エクリプス系】\n始祖の解説\n"));
    EXPECT_FALSE(d->upButton()->isEnabled());
    EXPECT_TRUE(d->backButton()->isEnabled());
    d->backButton()->click();
    EXPECT_EQ(d->explain().number(), sire);
    EXPECT_EQ(d->explain().position(), 0);

    // "+" and "-" from the memo, Backspace back again.
    PressKeyIn(d->memo(), Qt::Key_Plus);
    EXPECT_EQ(d->explain().position(), 1);
    PressKeyIn(d->memo(), Qt::Key_Minus);
    EXPECT_EQ(d->explain().position(), 0);
    PressKeyIn(d, Qt::Key_Plus);
    PressKeyIn(d, Qt::Key_Backspace);
    EXPECT_EQ(d->explain().position(), 0);

    // "大" then "小": the window comes back to its size at "小".
    d->fontGroup()->button(0)->click();
    // Measured only after the smallest font is chosen, as the window may open with another choice.
    const QSize small = d->size();
    EXPECT_EQ(d->percent(), 100);
    EXPECT_EQ(d->memo()->font().pointSize(), 10);
    d->fontGroup()->button(2)->click();
    // The percentage follows the point size: 14 points against 10 gives 140.
    EXPECT_EQ(d->percent(), 140);
    EXPECT_EQ(d->memo()->font().pointSize(), 14);
    EXPECT_GT(d->width(), small.width());
    d->fontGroup()->button(0)->click();
    EXPECT_EQ(d->size(), small);
    // Leaves the largest font as the last choice, which the settings check after the walk relies
    // on; Esc then closes the window and lets the trigger return.
    d->fontGroup()->button(2)->click();
    PressKeyIn(d, Qt::Key_Escape);
  });
  const size_t said = p.messenger().texts().size();
  QAction* item = card->findChild<QAction*>(QStringLiteral("mmKeitoExplain"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  test::Settle(p.window());
  EXPECT_TRUE(walked);
  EXPECT_EQ(p.messenger().texts().size(), said);
  // The font size chosen last is kept for the next window.
  EXPECT_EQ(p.vlm().MainWindow.WindowFlag2.At(9), '2');
}

TEST(DjbeWindowTest, WithoutSireLineDataTheWindowSaysSo) {
  test::StartedProgram p;
  bool walked = false;
  test::AnswerModal<TfmDJBE>([&](TfmDJBE* d) {
    walked = true;
    EXPECT_FALSE(d->memo()->isVisible());
    EXPECT_TRUE(d->panelCaption()->isVisible());
    EXPECT_EQ(d->panelCaption()->text(),
              Q(u8"血統系統解説データが未登録です。データを取得する場合には、メインメニューから血統"
                u8"系統一覧を実行して下さい。"));
    EXPECT_FALSE(d->upButton()->isEnabled());
    // "+" works while the button is disabled: nothing above no line.
    PressKeyIn(d, Qt::Key_Plus);
    ASSERT_EQ(p.messenger().texts().size(), 1u);
    EXPECT_EQ(p.messenger().texts()[0], SJ(u8"上位系統が見つかりません"));
    PressKeyIn(d, Qt::Key_F12);
  });
  // Opens the window by request instead of from a card. The call comes back after F12 has closed
  // the window, and it succeeds even though there was no line to show.
  EXPECT_TRUE(p.vlm().Screens().Call(ShowKeitoExplainReq{12345678}, OpenContext{0, &p.window()}));
  EXPECT_TRUE(walked);
}

}  // namespace
}  // namespace zelq
