// The notice under the tabs of the horse data window: what the data shown
// may be missing (offspring data only, runs after a deregistration, a
// prompt result not yet in the totals, runs not in the store).
#include "foundation/sjis_literal.h"
#include "foundation/year_window.h"
#include "screens/horse/data/uma_header.h"

namespace zelq {
namespace {

// Picks at most one notice about gaps in the horse's data, testing the cases in a fixed order and
// returning at the first that fits. Offspring data comes first, then runs after a deregistration,
// then a newest run later than the make date, and last a count of stored central runs against the
// totals. When none fits, the default notice goes back with visible false.
bool NoticeIsLocalSymbol(int symbol) { return (symbol >= 21 && symbol <= 25) || symbol == 41; }

bool IsCentralCourse(const OS_UD& run) {
  const std::string_view c = run.OSJyoCD.view();
  // The size test matters because this is text comparison: "010" would otherwise pass as lying
  // between "01" and "10".
  return c.size() == 2 && c >= "01" && c <= "10";
}

}  // namespace

HeaderNotice BuildUmaHeaderNotice(const O_UD& h, int sourceKind) {
  HeaderNotice n;
  const bool runs = RunCount(h) > 0;
  const bool deleted = (h.OUMassyo & 1) != 0;
  auto set = [&](Color back, const std::string& one, const std::string& two, bool twoShown) {
    n.visible = true;
    n.back = back;
    n.line1 = one;
    n.line2 = two;
    n.line2Visible = twoShown;
  };
  if (sourceKind == 3) {
    const std::string first = SJ(
        u8"この馬は中央競馬での出走経験が無い等のため、競走馬データとしては登録されていません(中央未登録馬)。"
        u8"表示されているデータが古い可能性もあります。");
    std::string second;
    if (!runs) {
      second = h.OUIndex.UXName.view().find(SJ(u8"の")) != std::string_view::npos
                   ? SJ(u8"地方競馬に出走している可能性も低いと思われます。")
                   : SJ(u8"すでに地方競馬に出走している可能性があります。"
                        u8"また、中央競馬に登録される場合、馬名が変更される可能性があります。");
    } else {
      second = SJ(u8"この地方競馬の戦歴は、データがあるものだけを表示していますので、これで全てとは限りません。");
    }
    set(0xC0C0FF, first, second, true);
    return n;
  }
  const OS_UD* newest = runs ? &h.OURuns.front() : nullptr;
  // The order of the tests guards newest, which is null without runs. The front run is taken as
  // the newest, so OURuns must be sorted newest first. A run on the deregistration day itself does
  // not count as later.
  if (deleted && runs && h.OUMassyoDate.view() < RunDate8(*newest)) {
    if (!NoticeIsLocalSymbol(h.OUUmaKigo)) {
      set(0xC0FFC0,
          SJ(u8"この馬は中央競馬で抹消された後に地方へ転厩している可能性があり、"
             u8"各着度数・賞金・馬主・調教師等は現在と違う可能性があります。"),
          SJ(u8"抹消日以降の戦歴データは、地方レースが抜けている可能性があり、これで全てとは限りません"), true);
    } else {
      set(0xC0FFC0,
          SJ(u8"この馬は[地]として中央競馬に出走後に地方競馬に出走している可能性があり、"
             u8"各着度数・賞金・馬主・調教師等は最新の状態とは違う可能性があります。"),
          SJ(u8"中央抹消日以降の戦歴データは、地方競馬のレースが抜けている可能性があり、これで全てとは限りません"),
          true);
    }
    return n;
  }
  if (!deleted && sourceKind == 0 && runs && IsCentralCourse(*newest) &&
      Date6To8(h.OUMakeDate.view()) < RunDate8(*newest)) {
    set(0xA0E0FF,
        SJ(u8"現在の直近のレースの成績は速報成績データの一時的な追加によるもので、"
           u8"上部の賞金額や着度数にはそのレースの成績は反映されていません(ひとつ前のレースまでの状態のままです)。"),
        SJ(u8"正しい成績は、通常の場合、翌月曜日の14時以降に提供される確定成績データを登録した後に更新されます。"),
        true);
    return n;
  }
  int central = 0;
  for (const OS_UD& r : h.OURuns) {
    if (r.OSStatus < kRunNoRunFirst && IsCentralCourse(r)) ++central;
  }
  // With totals of 12 flat and 3 jump starts, 14 counted runs bring up the notice and 15 do not.
  // Entries with a status from kRunNoRunFirst up are left out of the count.
  if (central < DosuSum(h, kDosuFlat) + DosuSum(h, kDosuJump)) {
    set(0xFFFFC0, SJ(u8"この馬の戦歴データは、データ未登録/未提供等のため、不足している可能性があります。"), {},
        false);
  }
  return n;
}

}  // namespace zelq
