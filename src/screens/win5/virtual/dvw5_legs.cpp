// The five legs of the virtual WIN5 screen: from the day's WF record, guessed
// from the race-day list, from chosen race keys, and the stored tickets
// brought into the legs' order.
#include <algorithm>
#include <utility>

#include "foundation/jv_layouts_other.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "intake/odds/payout_rates.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_screen.h"

namespace zelq {
namespace {

// A leg's racecourse, meeting, day and race in the WF record.
constexpr auto kDvw5LegRace = jv::Wf::WFJyoCD.Part(0, 8);
constexpr int kWin5BetCode = 50;
constexpr int kWinBetCode = 0;

// Kind '1' counts as a leg only when the caller allows it. Of the callers here only
// SetLegsFromWin5Record passes that choice on; the guess and the chosen keys refuse it.
bool LegKind(char kind, bool allowKind1) {
  return kind == '2' || kind == '6' || kind == '7' || (allowKind1 && kind == '1');
}

// The sort text of a candidate: post time, row index (1-based) and runners
// "%2.2d%2.2d", the race key.
std::string CandidateText(const RaceTable& row, int index) {
  // The post time is brought to exactly five characters so that the index sits at offset 5 for
  // CandidateIndex. Row 11 with post time "15:40" and 16 runners gives "15:40" + "1216" + key. The
  // round trip holds for indexes 0 to 98, as only two digits are kept.
  char digits[8];
  std::snprintf(digits, sizeof digits, "%2.2d%2.2d", (index + 1) % 100, row.EntryCount % 100);
  std::string post = row.PostTime;
  post.resize(5, ' ');
  return post + digits + row.RaceKey;
}

// Takes the 0-based row back out of a CandidateText: "15:401216..." holds "12" at offset 5, so row
// 11.
int CandidateIndex(const std::string& text) { return std::stoi(text.substr(5, 2)) - 1; }

}  // namespace

const RaceTable* Dvw5Screen::LegRow(int leg) const {
  // LegRaceIndex is 1-based and 0 means that the leg has no race, so callers test the result for
  // null.
  if (leg < 0 || leg >= kW5Legs || LegRaceIndex[static_cast<size_t>(leg)] <= 0) return nullptr;
  return Menu.Row(LegRaceIndex[static_cast<size_t>(leg)] - 1);
}

int Dvw5Screen::LegCount() const {
  int n = 0;
  for (int leg = 0; leg < kW5Legs; ++leg) n += LegRow(leg) != nullptr ? 1 : 0;
  return n;
}

void Dvw5Screen::ClearLegData() {
  LegRaceIndex = {};
  LegRunners = {};
  // The same value that SetLeg falls back on when it finds no rate.
  TanRate.fill(788);
  OddsTiming = {};
  TanOdds = {};
  FukuOdds = {};
  TanNinki = {};
  FukuNinki = {};
  Chakujun = {};
  SelMarks = {};
  ShareDeviation = {};
  MiningRank = {};
  TaisenRank = {};
  ExtIndexRank = {};
  MiningDiff = {};
  TaisenDiff = {};
  ExtIndexDiff = {};
  // This also drops the date, return rate and race keys, so SetDayRates and SetLeg have to run
  // after it, as in SetLegsFromKeys. The leg order starts again as 0 to 4.
  Win5 = TWin5Data{};
  for (int i = 0; i < kW5Legs; ++i) Win5.LegOrder[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
}

void Dvw5Screen::SetDayRates() {
  Win5.Date = DayDate;
  const int rate = TakeoutRate(kWin5BetCode, DayDate, ' ', 0);
  Win5.ReturnRate = rate != 0 ? rate : 738;
}

// Binds row `index` (0-based, stored plus one) to the leg. With raceRate the race's own grade and
// kind go into the rate lookup, else blanks. DayDate must hold at least four characters, or substr
// throws.
void Dvw5Screen::SetLeg(int leg, int index, const RaceTable& row, bool raceRate) {
  const size_t j = static_cast<size_t>(leg);
  LegRaceIndex[j] = index + 1;
  Win5.RunnerCounts[j] = row.EntryCount;
  LegRunners[j] = row.EntryCount;
  Win5.RaceKeys[j] = row.RaceKey.substr(0, 8);
  const int rate =
      raceRate
          ? TakeoutRate(kWinBetCode, RaceKeyToRaceId(row.RaceKey, DayDate.substr(4, 4)),
                        row.GradeCode, row.RaceKind)
          : TakeoutRate(kWinBetCode, RaceKeyToRaceId(row.RaceKey, DayDate.substr(4, 4)), ' ', 0);
  TanRate[j] = rate != 0 ? rate : 788;
}

// Looks up the record's five races in the day's list by key. Legs that are found stay set even
// when the result is false; the others keep index 0.
bool Dvw5Screen::SetLegsFromWin5Record(bool allowKind1) {
  LegRaceIndex = {};
  if (Win5Record.empty()) return false;
  SetDayRates();
  const jv::WfView wf(Win5Record);
  const RaceDay& day = Menu.Day;
  int found = 0;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    // A record that ends before this leg's field ends the search, so the view is not read past the
    // text.
    if (Win5Record.size() < static_cast<size_t>(kDvw5LegRace.Offset(leg) + kDvw5LegRace.len)) break;
    const std::string key = RaceIdToRaceKey(DayDate + std::string(wf.Text(kDvw5LegRace, leg)));
    for (int i = 0; i < day.RaceCount; ++i) {
      const RaceTable& row = day.RaceRows[static_cast<size_t>(i)];
      if (row.RaceKey == key && LegKind(row.DataKind, allowKind1)) {
        SetLeg(leg, i, row, true);
        ++found;
        break;
      }
    }
  }
  return found == kW5Legs;
}

// Chooses legs from the last one backwards over the candidates in post-time order. With checkOnly
// the legs are not set, but LegRaceIndex is still emptied and the day's rates are still written.
bool Dvw5Screen::GuessLegs(bool checkOnly) {
  LegRaceIndex = {};
  const RaceDay& day = Menu.Day;
  std::vector<std::string> texts;
  for (int i = 0; i < day.RaceCount; ++i) {
    const RaceTable& row = day.RaceRows[static_cast<size_t>(i)];
    if (LegKind(row.DataKind, false)) texts.push_back(CandidateText(row, i));
  }
  if (texts.size() < static_cast<size_t>(kW5Legs)) return false;
  SetDayRates();
  std::sort(texts.begin(), texts.end());
  // One meeting's races: the five latest.
  if (texts.size() < 13) texts.erase(texts.begin(), texts.end() - kW5Legs);
  // `left` counts the candidates not passed over; choosing one does not lower it. With 14
  // candidates of which two start after 15:54, it falls from 14 to 12 and the next five become
  // legs 4 to 0.
  int leg = kW5Legs - 1;
  size_t left = texts.size();
  for (size_t n = texts.size(); n-- > 0 && leg >= 0 && left >= static_cast<size_t>(kW5Legs);) {
    const std::string& text = texts[n];
    // Late races are passed over only while more than five candidates remain, so five can still be
    // chosen when nearly all are late. The times compare as text.
    if (text.substr(0, 5) > "15:54" && left > static_cast<size_t>(kW5Legs)) {
      --left;
      continue;
    }
    if (!checkOnly) {
      const int index = CandidateIndex(text);
      SetLeg(leg, index, day.RaceRows[static_cast<size_t>(index)], false);
    }
    --leg;
  }
  return leg < 0 && left >= static_cast<size_t>(kW5Legs);
}

// The keys are eight characters each, run together. Their order does not matter, since legs follow
// post time. A wrong number of keys leaves the screen as it was; a later failure leaves the legs
// cleared.
bool Dvw5Screen::SetLegsFromKeys(std::string_view keys) {
  Messenger& m = Vlm().messenger();
  const size_t n = keys.size() / 8;
  if (n != static_cast<size_t>(kW5Legs)) {
    m.Show(SJ(u8"指定されたレースの数が５つではありません．") + std::to_string(n));
    return false;
  }
  ClearLegData();
  SetDayRates();
  const RaceDay& day = Menu.Day;
  std::vector<std::string> texts;
  for (int i = 0; i < day.RaceCount; ++i) {
    const RaceTable& row = day.RaceRows[static_cast<size_t>(i)];
    if (!LegKind(row.DataKind, false)) continue;
    for (size_t k = 0; k < n; ++k) {
      if (keys.substr(k * 8, 8) == row.RaceKey) {
        texts.push_back(CandidateText(row, i));
        // A row is taken once however often its key is given, so a repeated key leaves fewer than
        // five texts and ends in the message below.
        break;
      }
    }
  }
  if (texts.size() != static_cast<size_t>(kW5Legs)) {
    m.Show(SJ(u8"指定されたレースの数が５つではありません．") + std::to_string(texts.size()));
    return false;
  }
  std::sort(texts.begin(), texts.end());
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const int index = CandidateIndex(texts[static_cast<size_t>(leg)]);
    SetLeg(leg, index, day.RaceRows[static_cast<size_t>(index)], false);
  }
  return true;
}

// Rearranges the tickets' picks and Win5.RaceKeys together so that position n holds the race of
// leg n. False means the tickets could not be aligned: simulation mode, a leg without a race, a
// bad key, a declined question or no free position.
bool Dvw5Screen::AlignFocusToLegs() {
  if (SimulationMode) return false;
  Messenger& m = Vlm().messenger();
  std::array<std::string, kW5Legs> legKeys;
  int a = 0, b = 0;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const RaceTable* row = LegRow(leg);
    if (row == nullptr) return false;
    legKeys[static_cast<size_t>(leg)] = row->RaceKey.substr(0, 8);
    a += IsRaceKey(row->RaceKey) ? 1 : 0;
    b += IsRaceKey(Win5.RaceKeys[static_cast<size_t>(leg)]) ? 1 : 0;
  }
  if (a != kW5Legs) {
    m.Show(SJ(u8"WIN5データに異常があります． ") + std::to_string(a));
    return false;
  }
  if (b != kW5Legs) {
    m.Show(SJ(u8"買い目データのレースIDに異常があります． ") + std::to_string(b));
    return false;
  }
  // A reference, so the changes below go straight into Win5.
  std::array<std::string, kW5Legs>& stored = Win5.RaceKeys;
  if (stored == legKeys) return true;
  // Moves the 18 picks of leg position `from` to `to` in every ticket (or
  // exchanges them).
  const auto swapPicks = [this](int x, int y) {
    // Picks is one flat array of 18 per leg: horse 5 of position 2 is at 18 * 2 + 4 = 40.
    for (auto& fo : FocusList) {
      for (int h = 0; h < 18; ++h)
        std::swap(fo->Picks[static_cast<size_t>(18 * x + h)],
                  fo->Picks[static_cast<size_t>(18 * y + h)]);
    }
  };
  bool cleared = false;
  // Stored races that are not among today's legs lose their picks after the user agrees. The
  // emptied key marks the position as free for the placing loop.
  for (int k = 0; k < kW5Legs; ++k) {
    std::string& key = stored[static_cast<size_t>(k)];
    if (std::find(legKeys.begin(), legKeys.end(), key) != legKeys.end()) continue;
    const std::string question =
        SJ(u8"買い目データ内の[ ") + RaceKeyText(key, 14) + SJ(u8" ]はWIN5の対象外のレースです.") +
        "\r\n" + SJ(u8"　　　 そのレースに関する選択状態をクリアして開きますか？") + "\r\n\r\n" +
        SJ(u8"(「いいえ」を押すと、全てクリアするか、シミュレーションモードに変更できます)");
    if (m.Ask(question) != Answer::kYes) return false;
    for (auto& fo : FocusList) {
      for (int h = 0; h < 18; ++h) fo->Picks[static_cast<size_t>(18 * k + h)] = 0;
    }
    key.clear();
    cleared = true;
  }
  if (!cleared) {
    m.Show(
        SJ(u8"この買い目データでは、対象レースは同じですが、レース順が違っていますので、選択の位置"
           u8"を変更します."));
  }
  // Positions before j are already final. Stored B A C D E for legs A B C D E finds A at 1 and
  // exchanges 0 and 1, picks and keys alike.
  for (int j = 0; j < kW5Legs; ++j) {
    const std::string& want = legKeys[static_cast<size_t>(j)];
    if (stored[static_cast<size_t>(j)] == want) continue;
    int k = -1;
    for (int i = 0; i < kW5Legs && k < 0; ++i) {
      if (i != j && stored[static_cast<size_t>(i)] == want) k = i;
    }
    if (k >= 0) {
      swapPicks(j, k);
      std::swap(stored[static_cast<size_t>(j)], stored[static_cast<size_t>(k)]);
      continue;
    }
    // No ticket position has the wanted race, so it takes a free one, possibly j itself.
    for (int i = 0; i < kW5Legs && k < 0; ++i) {
      if (stored[static_cast<size_t>(i)].empty()) k = i;
    }
    // Reached when nothing was cleared and a stored race appears twice, such as A A C D E for legs
    // A B C D E.
    if (k < 0) {
      m.Show(SJ(u8"レース順の変更に失敗しました．"));
      return false;
    }
    // The race now at j moves to the free position k with its picks, and j starts empty. For legs
    // B A C D E, stored A, free, C, D, E becomes B, A, C, D, E.
    if (k != j) {
      swapPicks(j, k);
      for (auto& fo : FocusList) {
        for (int h = 0; h < 18; ++h) fo->Picks[static_cast<size_t>(18 * j + h)] = 0;
      }
      stored[static_cast<size_t>(k)] = stored[static_cast<size_t>(j)];
    }
    stored[static_cast<size_t>(j)] = want;
  }
  return true;
}

}  // namespace zelq
