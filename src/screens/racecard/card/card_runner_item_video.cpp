/*
 * Finds and plays the training video of one runner by matching the runner's eight-character horse
 * key against the list lines held by the race-day menu. FindChokyoVideoLine takes the first
 * matching line, while PlayRunnerChokyoVideo takes the greatest one through BestLine. When nothing
 * matches, playing asks the user, has the menu refresh its lists and searches once more before
 * giving up. The list is reached through card.day, so a card without a race-day menu gets an empty
 * or false result.
 */
#include "screens/racecard/card/card_runner_item_video.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

// The length test comes first, so a line too short to hold the key field never matches.
bool HorseOfLine(std::string_view line, std::string_view umaKey) {
  return line.size() >= static_cast<size_t>(cv_entry::kHorseKey.End()) && FieldView(line, cv_entry::kHorseKey) == umaKey;
}

// The horse's line that compares highest (above "00"); empty when none.
std::string BestLine(const RaceCard& card, std::string_view umaKey) {
  std::string best;
  for (const std::string& line : card.day->ChokyoVideoLines()) {
    if (HorseOfLine(line, umaKey) && line > "00" && line > best) best = line;
  }
  return best;
}

}  // namespace

std::string FindChokyoVideoLine(const RaceCard& card, int n) {
  if (card.day == nullptr || n < 1 || n > static_cast<int>(card.runners.size())) return {};
  const std::string_view key = card.runners[static_cast<size_t>(n - 1)].OUIndex.UXCode.view();
  // FillTokuRunners gives a horse without a usable number a key of eight blanks; such a key must
  // not be searched for.
  if (key.size() != 8 || key[0] == ' ') return {};
  for (const std::string& line : card.day->ChokyoVideoLines()) {
    if (HorseOfLine(line, key)) return line;
  }
  return {};
}

bool UpdateChokyoVideoList(RaceCard& card) {
  if (card.day == nullptr || !card.day->UpdateChokyoVideoLists()) return false;
  BuildColumns(card);
  return true;
}

bool PlayRunnerChokyoVideo(RaceCard& card, int n) {
  if (card.kind != kCardNormal && card.kind != kCardEntryList) return false;
  if (card.day == nullptr || n < 1 || n > static_cast<int>(card.runners.size())) return false;
  const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
  const std::string key = r.OUIndex.UXCode.str();
  const std::string name = StripSpaces(r.OUIndex.UXName.str() + r.OUBamei2.str(), 36);
  Messenger& m = Shared().messenger();
  std::string line = BestLine(card, key);
  if (line.empty()) {
    const bool listEmpty = card.day->ChokyoVideoLines().empty();
    const std::string question =
        listEmpty ? SJ(u8"開催日前３週間以内の調教映像リストが取得されていません．") + "\r\n\r\n" +
                        SJ(u8"調教映像リストを取得しますか？")
                  : SJ(u8"開催日前３週間以内の調教映像リスト内に") + name +
                        SJ(u8"の調教映像が見つかりません．") + "\r\n\r\n" +
                        SJ(u8"調教映像リストを更新しますか？");
    if (m.Ask(question, Buttons::kYesNo) != Answer::kYes) return false;
    // The result is not looked at: the second search below decides, whether the update failed or
    // just brought no line for this horse.
    UpdateChokyoVideoList(card);
    line = BestLine(card, key);
    if (line.empty()) {
      m.Show(card.day->ChokyoVideoLines().empty()
                 ? SJ(u8"調教映像リストが取得できないか、あるいはこのレースの出走馬の調教映像はありません．")
                 : name + SJ(u8"の調教映像が見つかりませんでした．"));
      return false;
    }
  }
  Vlm().PlayChokyoVideo(line);
  return true;
}

}  // namespace zelq
