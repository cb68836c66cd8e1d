/*
 * Loads a racing day's WIN5 record and turns it into the text, leg numbers and race ids that
 * screens use. LoadWin5Record returns an empty text for a day outside the WIN5 period or a failed
 * read, and the result text, the leg lookup and the day check each take that as no data. Fields
 * are read through the jv::Wf layout, and nothing is cached between calls. The year check reads
 * Shared(), which must be set before a record is loaded. CollectWin5RaceIds goes through the
 * year's folder and reads the files itself.
 */
#include "foundation/win5_texts.h"

#include <algorithm>
#include <cmath>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/date_texts.h"
#include "foundation/file_info.h"
#include "foundation/folder_path.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

constexpr size_t kRecordChars = 631;
constexpr int kMaxPayouts = jv::Wf::PayKumiban.count;
constexpr const char* kNl2 = "\r\n\r\n";

// Element i of a number field; short records give what is there.
int64_t Num(std::string_view r, const jv::Field<jv::WfKind>& f, int i = 0) {
  return StrToInt64Z(jv::WfView(r).Text(f, i));
}
// Leg i's race within the day: racecourse, meeting, day and race number.
constexpr auto kLegRace = jv::Wf::WFJyoCD.Part(0, 8);
// The racing day's date "yyyymmdd".
std::string_view DayOf(std::string_view r) {
  return jv::WfView(r).Span(jv::Wf::Year, jv::Wf::MonthDay);
}
// Legs count from 1, the layout's elements from 0. Date and leg part are eight characters each:
// "20240107" and "06010209" give "2024010706010209".
std::string LegRaceId(std::string_view r, int leg) {
  return std::string(DayOf(r)) + std::string(jv::WfView(r).Text(kLegRace, leg - 1));
}

// The racing day has WIN5 at all: from its first day, not after this year.
bool Win5Day(std::string_view date8) {
  // Comparing the dates as text gives their order in time only when both have eight digits, so the
  // length is tested first.
  return date8.size() == 8 && date8 >= kFirstWin5Day &&
         StrToIntZ(date8.substr(0, 4)) <= Shared().CurYear;
}

// The prefix is tested first, so the empty text of a failed load is false before the data kind is
// read.
bool Live(std::string_view r) {
  return r.substr(0, 2) == "WF" && r.size() > 2 && jv::DataKubunOf(r) != '0' &&
         jv::DataKubunOf(r) != '9';
}

std::string PayoutLine(std::string_view r, int n) {
  std::string line = SJ(u8"　[");
  for (int h = 0; h < 5; ++h) {
    if (h > 0) line += '-';
    line += StrFormat("%2d", static_cast<int>(Num(r, jv::Wf::PayKumiban.Part(2 * h, 2), n)));
  }
  const int64_t payout = Num(r, jv::Wf::PayJyushosikiPay, n);
  // Horse numbers with a payout of 0 mean that nobody hit the combination.
  if (payout > 0) {
    // Eleven places hold the longest nine-digit payout with its commas, "999,999,999".
    line += "] " + StrFormat("%11s", Int64ToCommaStr(payout).c_str()) + SJ(u8"円") +
            StrFormat(" (%5d ", static_cast<int>(Num(r, jv::Wf::PayTekichuHyo, n))) + SJ(u8"票)");
  } else {
    line += SJ(u8"] 　(的中無し)");
  }
  return line + "\r\n";
}

}  // namespace

std::string Win5ManYenText(int64_t votes) {
  // 12,345,678 votes give 123456.78, rounded to 123457 and shown as "12億3457".
  const auto man = static_cast<int64_t>(std::nearbyint(static_cast<double>(votes) / 100.0));
  std::string digits = std::to_string(man);
  if (digits.size() > 4) digits.insert(digits.size() - 4, SJ(u8"億"));
  return digits;
}

std::string LoadWin5Record(std::string_view date) {
  const std::string d8 = AnyDateTo8(date);
  if (!Win5Day(d8)) return {};
  std::string text;
  if (!LoadTextFile(Win5FilePath(d8), &text)) return {};
  return text.substr(0, kRecordChars);
}

bool Win5HorseNumbersValid(std::string_view r) {
  constexpr int kMaxHorse = 18;
  const auto horse = [r](int combo, int leg) {
    return Num(r, jv::Wf::PayKumiban.Part(2 * leg, 2), combo);
  };
  // This pass matters for a first combination whose first-leg horse is 0, which the loop below
  // does not enter. Once that horse is set, the loop demands 1 to 18 in all five legs.
  for (int leg = 0; leg < 5; ++leg) {
    if (horse(0, leg) < 0 || horse(0, leg) > kMaxHorse) return false;
  }
  for (int n = 0; n < kMaxPayouts && horse(n, 0) != 0; ++n) {
    for (int leg = 0; leg < 5; ++leg) {
      if (horse(n, leg) < 1 || horse(n, leg) > kMaxHorse) return false;
    }
  }
  return true;
}

std::string Win5ResultText(std::string_view r, int takeoutTenths) {
  if (r.empty()) return SJ(u8"現在この開催日のWIN5のデータがありません.");
  if (r.substr(0, 2) != "WF" || !Win5HorseNumbersValid(r))
    return SJ(u8"この開催日のWIN5のデータは正常ではありません.");
  const char kind = r.size() > 2 ? r[2] : ' ';
  std::string t = SJ(u8"[WIN5 経過/結果]　") + FormatDate8(DayOf(r), 3) + SJ(u8"開催");
  if (Shared().DeveloperMode) t += std::string("[") + kind + "] ";
  switch (kind) {
    case '0':
      t += kNl2 + SJ(u8"【このデータは無効です】");
      break;
    case '2':
      t += SJ(u8"【経過発表中】");
      break;
    case '3':
    case '7':
      t += SJ(u8"【成績確定】");
      break;
    case '9':
      t += kNl2 + SJ(u8"【発売は中止になりました】");
      break;
    default:
      break;
  }
  t += kNl2;
  // Invalid and cancelled records get no figures, only the heading above and the update date at
  // the end.
  if (kind != '0' && kind != '9') {
    const int64_t carried = Num(r, jv::Wf::COShoki), votes = Num(r, jv::Wf::HatubaiHyo);
    const double rate = takeoutTenths > 0 ? takeoutTenths : 738;
    if (carried > 0) {
      t += SJ(u8"◆前回からのキャリーオーバー [ ") + Int64ToCommaStr(carried) + SJ(u8" 円 ]") + kNl2;
      if (votes > 0) {
        // A vote is 100 yen, so the pool is in hundreds of yen and the carried yen divided by it
        // is already a percentage. With 10,000,000 votes, a rate of 700 and 50,000,000 yen
        // carried, the pool is 7,000,000, the ratio 7.14% and the expected value (7,000,000 +
        // 500,000) / 10,000,000 = 0.75.
        const double pool = static_cast<double>(votes) * rate / 1000.0;
        t += SJ(u8"　　配当上乗せ比率： ") +
             StrFormat("+%4.2f%%", static_cast<double>(carried) / pool) + SJ(u8" (期待値：") +
             StrFormat("%4.2f", (pool + static_cast<double>(carried) / 100.0) / votes) + ")" + kNl2;
      }
    }
    if (votes > 0) {
      t += SJ(u8"◆発売総票数　") + Int64ToCommaStr(votes) + SJ(u8" 票　(約") +
           Win5ManYenText(votes) + SJ(u8"万円)") + kNl2;
    }
    t += SJ(u8"◆対象レース　　　　　　残り票数 　 (残存率)") + "\r\n";
    for (int leg = 1; leg <= 5; ++leg) {
      const std::string id = LegRaceId(r, leg);
      t += std::string(" ") + ZenkakuDigits(leg) + SJ(u8"レース目　") +
           RaceKeyText(RaceIdToRaceKey(id), 15);
      const int64_t alive = Num(r, jv::Wf::YukoHyo, leg - 1);
      // The test of votes also guards the division; without votes alive the line shows the race
      // alone.
      if (alive > 0 && votes > 0) {
        t += StrFormat("%12s", Int64ToCommaStr(alive).c_str()) + SJ(u8"票 ") +
             StrFormat("(%8.5f%%)", static_cast<double>(alive) / votes * 100.0);
      }
      t += "\r\n";
    }
    t += "\r\n";
    int count = 0;
    // Stops at the first payout without a first-leg horse, as Win5HorseNumbersValid does, so the
    // numbers printed are ones it has checked. The offset test ends the count where a short record
    // ends.
    while (count < kMaxPayouts &&
           static_cast<size_t>(jv::Wf::PayKumiban.Offset(count)) < r.size() &&
           Num(r, jv::Wf::PayKumiban.Part(0, 2), count) != 0) {
      ++count;
    }
    // Several combinations go on lines below the heading, while a single one continues the
    // heading's line, since PayoutLine brings its own leading blank and line end. A count of 0
    // prints nothing.
    if (count > 1) {
      t += SJ(u8"◆配当(同着あり/配当計") + std::to_string(count) + SJ(u8"件)") + "\r\n";
      for (int n = 0; n < count; ++n) t += PayoutLine(r, n);
      t += "\r\n";
    } else if (count == 1) {
      t += SJ(u8"◆配当") + PayoutLine(r, 0) + "\r\n";
    }
    const int64_t next = Num(r, jv::Wf::COZanDaka);
    if (next > 0)
      t += SJ(u8"◆次回へのキャリーオーバー [ ") + Int64ToCommaStr(next) + SJ(u8" 円 ]") + kNl2;
    if (jv::WfView(r).Char(jv::Wf::HenkanFlag) == '1') t += SJ(u8"【返還あり】") + kNl2;
    if (jv::WfView(r).Char(jv::Wf::FuseirituFlag) == '1')
      t += SJ(u8"◆このWIN5は不成立です．") + kNl2;
    if (jv::WfView(r).Char(jv::Wf::TekichuNashiFlag) == '1')
      t += SJ(u8"◆このWIN5には的中者はいません．") + kNl2;
  }
  return t + SJ(u8"(データ更新日：") + FormatDate8(jv::WfView(r).Text(jv::Wf::MakeDate), 3) +
         ")\r\n";
}

int Win5LegOfRace(std::string_view raceId) {
  if (raceId.size() < 16) return 0;
  const std::string r = LoadWin5Record(PartOf(raceId, race_id::Date));
  if (!Live(r)) return 0;
  for (int leg = 1; leg <= 5; ++leg) {
    // The date part has already chosen the record, so only the eight characters after it are
    // compared; anything past the 16th is ignored.
    if (jv::WfView(r).Text(kLegRace, leg - 1) == raceId.substr(8, 8)) return leg;
  }
  return 0;
}

bool HasWin5Data(std::string_view date) { return Live(LoadWin5Record(date)); }

bool CollectWin5RaceIds(int year, std::vector<std::string>& ids) {
  const std::string yearText = StrFormat("%4.4d", year);
  // Only the folder of this path is used; the month and day just complete a date.
  const std::string folder = FolderPart(Win5FilePath(yearText + "0424"));
  std::vector<std::string> names;
  if (folder.empty() || !Shared().files().ListFolder(SjisToPath(folder), &names).ok()) return false;
  // The year 2024 gives "WF24*.DAT".
  const std::string pattern = std::string("WF") + yearText.substr(2) + "*.DAT";
  bool any = false;
  for (const std::string& utf8 : names) {
    const std::string name = PathToSjis(utf8);
    if (!MatchesFilePattern(name, pattern)) continue;
    std::string text;
    if (!LoadTextFile(folder + name, &text) || !Live(text)) continue;
    for (int leg = 1; leg <= 5; ++leg) {
      const std::string id = LegRaceId(text, leg);
      if (IsRaceId(id)) {
        ids.push_back(id);
        any = true;
      }
    }
  }
  // Sorts the whole list, ids the caller already had in it included, and keeps duplicates. The
  // result tells only whether this call added an id.
  std::sort(ids.begin(), ids.end());
  return any;
}

}  // namespace zelq
