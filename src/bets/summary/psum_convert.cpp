// The one-shot conversion of the old binary bet files into month files.
#include "bets/summary/psum_convert.h"

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "bets/me_file.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/summary/psum_screen.h"
#include "foundation/input_dialogs.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

// Carries the races of the old monthly bet files over into the month files, one block at a time.
// PsumConvertOldData asks the user, has ConvertOldBetData run inside the wait window, then reports
// and reloads the screen. The counts, the collected error lines and the stop flag travel in one
// PsumConversion, from which the progress text is also made.
std::string ConvertProgress(int year, int month, const PsumConversion& c) {
  return StrFormat("%4.4d", year) + SJ(u8"年") + StrFormat("%2d", month) + SJ(u8"月 処理計 ") +
         StrFormat("%1d", c.converted) + SJ(u8" R/変換済 ") + StrFormat("%1d", c.present) +
         SJ(u8" R/異常 ") + StrFormat("%1d", c.readErrors + c.writeErrors) + " R";
}

// Each line ends in CR LF, so the caller can append them into one text for the error list.
std::string ConvertErrorLine(const char8_t* what, int year, int month, int day,
                             const std::string& key) {
  return detail::SjisFromU8(what) + StrFormat("%4.4d", year) + SJ(u8"年") +
         StrFormat("%2d", month) + SJ(u8"月") + StrFormat("%2d", day) + SJ(u8"日(") + key + ")\r\n";
}

}  // namespace

PsumConversion ConvertOldBetData(WaitSession& wait, int lastYear) {
  PsumConversion c;
  const std::string& folder = Vlm().PmemDir;
  for (int year = kPsumFirstYear; year <= lastYear && !c.stopped; ++year) {
    for (int month = 1; month <= 12 && !c.stopped; ++month) {
      // Polling at the start of each month moves the progress on and lets the user stop even where
      // a month yields no blocks.
      c.stopped = wait.PollWait(ConvertProgress(year, month, c));
      if (c.stopped) break;
      // The file name takes two digits each of year and month: March 1985 is "ME8503.DAT".
      const std::string file = folder + StrFormat("ME%2.2d%2.2d.DAT", year % 100, month);
      ForEachMeBlock(file, [&](std::string_view block) {
        const std::string key = MeBlockRaceKey(block);
        // A block without a valid race key is passed over and not counted as an error, but the
        // poll below still runs.
        if (IsRaceKey(key)) {
          const std::string mmdd(block.substr(2, 4));
          const int day = StrToIntZ(block.substr(4, 2));
          const std::string id = RaceKeyToRaceId(key, mmdd);
          // Checked before parsing: a race the month files hold is never overwritten, and a
          // repeated run adds no second line.
          if (HasBetTickets(id)) {
            ++c.present;
          } else {
            TPmemData memo;
            TFoList list;
            if (ParseMeBlock(block, key, memo, list)) {
              if (WritePdCsvLine(BuildPmemCsv(memo, list))) {
                ++c.converted;
              } else {
                ++c.writeErrors;
                c.errors += ConvertErrorLine(u8"書き込みエラー : ", year, month, day, key);
              }
            } else {
              ++c.readErrors;
              c.errors += ConvertErrorLine(u8"読み込みエラー : ", year, month, day, key);
            }
          }
        }
        if (!c.stopped) c.stopped = wait.PollWait(ConvertProgress(year, month, c));
        // Returning false ends the walk through the file. The block in hand is finished by then,
        // so a stop leaves no half-converted race.
        return !c.stopped;
      });
    }
  }
  return c;
}

bool PsumConvertOldData(PsumScreen& s,
                        const std::function<void(const std::function<void(WaitSession&)>&)>& run) {
  Messenger& m = Vlm().messenger();
  if (m.Ask(SJ(u8"旧形式の買い目データを全て新形式の買い目データに変換しますか？\r\n    "
               u8"(事前に他の買い目画面を全て閉じておく必要があります)")) != Answer::kYes) {
    return false;
  }
  PsumConversion c;
  // The result is captured by reference and read right after, so `run` must not return before the
  // work is done.
  run([&](WaitSession& wait) {
    wait.StartWait();
    c = ConvertOldBetData(wait, s.maxYear);
  });
  const std::string word = c.stopped ? SJ(u8"を中断") : SJ(u8"が完了");
  const int errors = c.readErrors + c.writeErrors;
  const std::string head = SJ(u8"データの変換") + word + SJ(u8"しました。") + "\r\n";
  if (errors == 0) {
    m.Show(head + SJ(u8"変換したデータ ") + StrFormat("%1d", c.converted) + SJ(u8"件 です"));
  } else if (m.Ask(head + SJ(u8"変換したデータ ") + StrFormat("%1d", c.converted) + SJ(u8"件") +
                   "\r\n" + SJ(u8"異常データが ") + StrFormat("%1d", errors) +
                   SJ(u8"件 ありました。") + "\r\n\r\n" + SJ(u8"異常データのIDを確認しますか？")) ==
             Answer::kYes) {
    ShowDataDump(c.errors, SJ(u8"異常買い目データの日付とレースID"));
  }
  if (c.converted == 0) return false;
  // LoadYear returns at once for the year it gathered last; 0 makes it read the converted races.
  s.GatheredYear = 0;
  s.Reload();
  return true;
}

}  // namespace zelq
