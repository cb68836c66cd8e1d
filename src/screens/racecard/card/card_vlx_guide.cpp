// The standard-time guide panel's message and download button.
#include "screens/racecard/card/card_vlx_guide.h"

#include "app/stx_download.h"
#include "app/tvlm.h"
#include "foundation/day_numbers.h"
#include "foundation/messages.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

void CompleteVlxRows(RaceCard& card) {
  // Takes the smaller of the declared count and the loaded vector, so the 1-based rows never run
  // past the runners. The return value of VlxCell is dropped.
  const int n = std::min(card.runnerCount, static_cast<int>(card.runners.size()));
  for (int row = 1; row <= n; ++row) VlxCell(card, row, 0);
}

std::string VlxGuideMessage(const RaceCard& card) {
  const int state = card.indexes.guideState;
  if (state <= 0) return {};
  const std::string& stx = Shared().STXDate;
  // An empty date gives the download message in state 5 alone; in other positive states it goes on
  // to the day comparison.
  if (stx.empty() && state == 5) {
    return SJ(u8" 【注意】VLXの指数を表示させるためには、基準タイムファイルをダウンロードする必要があります.");
  }
  const int days = DaysDiffYymmdd(stx, card.header.Date6());
  // A difference of 11 days still gets the missing-data message, 12 gets the old-file one, and so
  // does the value -99999.
  if (days > 11 || days == -99999) {
    return SJ(u8"　基準タイムファイルが古いため、VLXの指数が正常に算出できていない可能性があります.");
  }
  return SJ(u8"　基準タイムデータが不足しているため、VLXの指数が正常に算出できていない可能性があります.");
}

bool DownloadStandardTimeFile(const RaceCard& card) {
  if (!StxServerReady()) return false;
  // State 5 short-circuits the question; otherwise anything but yes returns before the download
  // starts.
  if (card.indexes.guideState != 5 &&
      Vlm().messenger().Ask(SJ(u8"基準タイムファイルをダウンロードすると、現在の内容に上書きされますがよろしいですか？"),
                            Buttons::kYesNo) != Answer::kYes) {
    return false;
  }
  return DownloadStxFile();
}

}  // namespace zelq
