// The profit-and-loss search's outputs as texts.
#include "bets/plsearch/plog_outputs.h"

#include <array>

#include "app/tvlm.h"
#include "bets/bet_outputs.h"
#include "bets/plsearch/plog_tally.h"
#include "bets/summary/psum_settings.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/file_chooser.h"
#include "foundation/finish_codes.h"
#include "foundation/item_settings.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

long long PlogLl(int64_t v) { return static_cast<long long>(v); }

// The key carries no month or day, so they are passed beside it.
std::string PlogRaceId(const TPlogData& row) {
  return RaceKeyToRaceId(row.RaceKey8, row.Month + row.Day);
}

// Characters 2 and 3 of the race key are the two-digit year, which FullYear widens to four digits.
// The key needs at least two characters, because the second substr throws when it starts past the
// end.
std::string PlogDate8(const TPlogData& row) {
  const int year = FullYear(std::string_view(row.RaceKey8).substr(0, 4).substr(2, 2));
  return StrFormat("%4.4d", year) + row.Month + row.Day;
}

// Drops the first two bytes of a six-byte race mark and returns the other four. A shorter mark, or
// one whose last four bytes are blank, gives an empty text, which the callers write as an empty
// field without quotes.
std::string PlogMarkText(const std::string& mark) {
  if (mark.size() < 6 || TrimView(std::string_view(mark).substr(2, 4)).empty()) return {};
  return mark.substr(2, 4);
}

// Return in percent of the stake with one decimal: 12340 yen back on 10000 staked gives "123.4".
// Without a stake the text is empty, which also avoids a division by zero.
std::string PlogRate(const PlogFigures& fig) {
  if (fig.Stake < 1) return {};
  return StrFormat("%3.1f", static_cast<double>(fig.Pay) * 100.0 / static_cast<double>(fig.Stake));
}

int PlogWeightRule(const TPlogData& row) { return row.KigoJuryo >> 4; }

// "1540" becomes "15:40"; a time of fewer than four characters is returned as it is.
std::string PlogStartTime(const TPlogData& row) {
  if (row.HassoTime.size() < 4) return row.HassoTime;
  return row.HassoTime.substr(0, 2) + ":" + row.HassoTime.substr(2, 2);
}

}  // namespace

std::string PlogRaceCsvTitle() {
  return SJ(
      u8"レースID,レース名,クラスC,競走記号C,競走種別C,重量C,レース印,1着馬名,頭数,芝ダ,"
      u8"距離,トラックコード,馬場状態,天気,点数,購入金額,払戻金額,収支,回収率,最高配当額");
}

// The fields must stay in the order of PlogRaceCsvTitle, as nothing but the position ties a value
// to its heading. Points, stake, return, profit, rate and highest payout follow the bet-type
// choice; the rest are facts of the race. The line end is left to the caller.
std::string PlogRaceCsvLine(const PlogScreen& s, const TPlogData& row) {
  const PlogFigures fig = FiguresFor(row, s.TypeChoice);
  const std::string mark = PlogMarkText(row.RMark[0]);
  const std::array<std::string, 20> fields{RaceIdForCsv(PlogRaceId(row)),
                                           QuoteCsvField(row.RaceName),
                                           std::to_string(row.ClassCode),
                                           row.KigoCode,
                                           StrFormat("%2.2d", row.SyubetsuCode),
                                           StrFormat("%2d", PlogWeightRule(row)),
                                           mark.empty() ? std::string() : QuoteCsvField(mark),
                                           row.WinnerName,
                                           std::to_string(row.Tosu),
                                           std::string(SurfaceLetterJ(row.CourseFlags)),
                                           StrFormat("%4d", row.Kyori),
                                           StrFormat("%1d", row.CourseFlags),
                                           std::string(BabaLetter(row.Baba)),
                                           std::string(TrimView(WeatherName(row.Tenko))),
                                           std::to_string(fig.Tensu),
                                           std::to_string(fig.Stake),
                                           std::to_string(fig.Pay),
                                           std::to_string(fig.Pay - fig.Stake),
                                           PlogRate(fig),
                                           std::to_string(static_cast<int64_t>(fig.MaxPay) * 10)};
  std::string line;
  for (const std::string& f : fields) line += f + ",";
  return line;
}

// The title line is not counted in *written, so a caller can tell a file with only a title from
// one with races. `written` may be null.
std::string PlogRaceCsvText(const PlogScreen& s, bool passingOnly, bool title, int* written) {
  std::string out = title ? PlogRaceCsvTitle() + "\r\n" : std::string();
  int n = 0;
  for (const TPlogData* row : s.Shown) {
    if (passingOnly && !s.Passes(*row)) continue;
    out += PlogRaceCsvLine(s, *row) + "\r\n";
    ++n;
  }
  if (written != nullptr) *written = n;
  return out;
}

std::string PlogTicketCsvText(const PlogScreen& s, bool passingOnly, bool title, int* written) {
  std::string out;
  if (title) WriteRaceFoCsv("TITLE", &out);
  int n = 0;
  for (const TPlogData* row : s.Shown) {
    if (passingOnly && !s.Passes(*row)) continue;
    // Only races for which the writer reports success are counted, so *written can be lower than
    // the number of rows visited.
    if (WriteRaceFoCsv(PlogRaceId(*row), &out)) ++n;
  }
  if (written != nullptr) *written = n;
  return out;
}

// Reads the setting in steps of three characters: a '1' for chosen, then the item number in two
// digits. "100017105" gives items 0 and 5, as the middle entry starts with '0'. The limit of 255
// counts skipped entries too, a rest of one or two characters is ignored, and a repeated item is
// kept twice.
std::vector<int> PlogCsvItems(const std::string& setting) {
  std::vector<int> items;
  for (size_t at = 0, entries = 0; at + 3 <= setting.size() && entries < 255; at += 3, ++entries) {
    if (setting[at] != '1') continue;
    const char a = setting[at + 1], b = setting[at + 2];
    if (a < '0' || a > '9' || b < '0' || b > '9') continue;
    const int item = (a - '0') * 10 + (b - '0');
    if (item < kPlogCsvItems) items.push_back(item);
  }
  return items;
}

// The position in the table is the item number, which must agree with the cases of
// PlogCsvItemValue and with the numbers kept in the user's setting. Moving a name would therefore
// change the meaning of stored choices. The table is built once, on the first call.
std::string PlogCsvItemName(int item) {
  static const std::array<std::string, kPlogCsvItems> kNames{
      SJ(u8"日付S"),          SJ(u8"開催 Ｒ"),
      SJ(u8"レース名"),       SJ(u8"R印1"),
      SJ(u8"R印2"),           SJ(u8"R印3"),
      SJ(u8" １着馬名"),      SJ(u8"頭"),
      SJ(u8"距離"),           SJ(u8"状"),
      SJ(u8"点数"),           SJ(u8"購入額計"),
      SJ(u8"  払戻額計"),     SJ(u8"    損益"),
      SJ(u8"  回収率"),       SJ(u8"最高配当"),
      SJ(u8" 損益累計"),      SJ(u8"発走"),
      SJ(u8"新レースID"),     SJ(u8"クラスC"),
      SJ(u8"競走記号C"),      SJ(u8"重量C"),
      SJ(u8"トラックコード"), SJ(u8"天気"),
      SJ(u8"芝ダ"),           SJ(u8"買い目コメント")};
  if (item < 0 || item >= kPlogCsvItems) return {};
  return kNames[static_cast<size_t>(item)];
}

// Gives one cell of the user's CSV. Items 10 to 15 come from the figures for the bet-type choice,
// the others straight from the row. An unknown number gives an empty text, so the columns after it
// keep their place.
std::string PlogCsvItemValue(const PlogScreen& s, const TPlogData& row, int item) {
  const PlogFigures fig = FiguresFor(row, s.TypeChoice);
  switch (item) {
    case 0:
      return DateToStyleText(PlogDate8(row));
    case 1:
      return RaceKeyText(row.RaceKey8, 8);
    case 2:
      return QuoteCsvField(row.RaceName);
    case 3:
    case 4:
    case 5: {
      // Items 3, 4 and 5 are the race marks at index 0, 1 and 2.
      const std::string mark = PlogMarkText(row.RMark[static_cast<size_t>(item - 3)]);
      return mark.empty() ? std::string() : QuoteCsvField(mark);
    }
    case 6:
      return row.WinnerName;
    case 7:
      return std::to_string(row.Tosu);
    case 8:
      return StrFormat("%4.4d", row.Kyori);
    case 9:
      return std::string(BabaLetter(row.Baba));
    case 10:
      return std::to_string(fig.Tensu);
    case 11:
      return std::to_string(fig.Stake);
    case 12:
      return std::to_string(fig.Pay);
    case 13:
      return std::to_string(fig.Pay - fig.Stake);
    case 14:
      return PlogRate(fig);
    case 15:
      return std::to_string(static_cast<int64_t>(fig.MaxPay) * 10);
    case 16:
      // The running total is taken from the row as stored; it is not added up here over the rows
      // written.
      return StrFormat("%1lld", PlogLl(row.CumShushi));
    case 17:
      return PlogStartTime(row);
    case 18:
      return RaceIdForCsv(PlogRaceId(row));
    case 19:
      return std::to_string(row.ClassCode);
    case 20:
      return row.KigoCode;
    case 21:
      return StrFormat("%2d", PlogWeightRule(row));
    case 22:
      return StrFormat("%1d", row.CourseFlags);
    case 23:
      return std::string(TrimView(WeatherName(row.Tenko)));
    case 24:
      return std::string(SurfaceLetterJ(row.CourseFlags));
    case 25:
      return QuoteCsvField(row.Memo);
    default:
      return {};
  }
}

// With no items the result is empty, even when a title is asked for. Title and rows go through the
// same `joined` helper, so both have the same columns in the same order.
std::string PlogUserCsvText(const PlogScreen& s, const std::vector<int>& items, char sep,
                            bool title, bool passingOnly) {
  if (items.empty()) return {};
  const auto joined = [&](auto value) {
    std::string line;
    for (size_t i = 0; i < items.size(); ++i) {
      // The separator stands only between items, so unlike the race CSV a line has none at its
      // end.
      if (i > 0) line += sep;
      line += value(items[i]);
    }
    return line + "\r\n";
  };
  std::string out;
  if (title) out += joined([](int item) { return PlogCsvItemName(item); });
  for (const TPlogData* row : s.Shown) {
    if (passingOnly && !s.Passes(*row)) continue;
    out += joined([&](int item) { return PlogCsvItemValue(s, *row, item); });
  }
  return out;
}

// Takes the key apart by position: place 0-1, year 2-3, meeting 4, day 5, race 6-7. Key "05233811"
// with month "11" and day "26" starts "231126 3", then the letter of place 5, then "8" and "11R".
// A key under eight characters loses the meeting and race name, one under four also the date.
std::string HighScoreRaceText(const TPlogData& row) {
  const std::string& key = row.RaceKey8;
  std::string text = key.size() >= 4 ? key.substr(2, 2) + row.Month + row.Day : std::string();
  text += " ";
  if (key.size() >= 8) {
    const int place = (key[0] - '0') * 10 + (key[1] - '0');
    const int race = (key[6] - '0') * 10 + (key[7] - '0');
    text += std::string(1, key[4]) + PlaceLetter(place) + std::string(1, key[5]) +
            StrFormat("%2dR %-12s ", race, row.RaceName.c_str());
  }
  return text + std::string(SurfaceLetterJ(row.CourseFlags)) + StrFormat("%4d ", row.Kyori) +
         row.WinnerName;
}

// Finds the best payout for each of the eight bet types in one pass over the passing rows,
// whatever type is chosen in the window, then prints the winners in list order. `best` points into
// the screen's rows and is used only within this call.
std::string HighScoreText(const PlogScreen& s) {
  // Bet types in the list's order: win, place, bracket quinella, quinella,
  // exacta, wide, trio, trifecta.
  static constexpr std::array<int, kPlogBetTypes> kOrder{0, 1, 2, 3, 5, 4, 6, 7};
  static const std::array<std::string, kPlogBetTypes> kLabels{
      SJ(u8"単勝最高配当　 ："), SJ(u8"複勝最高配当　 ："), SJ(u8"枠連最高配当　 ："),
      SJ(u8"馬連最高配当　 ："), SJ(u8"ワイド最高配当 ："), SJ(u8"馬単最高配当　 ："),
      SJ(u8"３連複最高配当 ："), SJ(u8"３連単最高配当 ：")};
  std::array<const TPlogData*, kPlogBetTypes> best{};
  for (const TPlogData* row : s.Shown) {
    if (!s.Passes(*row)) continue;
    for (size_t t = 0; t < best.size(); ++t) {
      const int32_t pay = row->TypeMaxPay[t];
      // The strict comparison keeps the first row in display order when payouts are equal. A type
      // without a payout stays null and gets no line.
      if (pay > 0 && (best[t] == nullptr || pay > best[t]->TypeMaxPay[t])) best[t] = row;
    }
  }
  std::string lines;
  for (const int t : kOrder) {
    const TPlogData* row = best[static_cast<size_t>(t)];
    if (row == nullptr) continue;
    lines += kLabels[static_cast<size_t>(t)] +
             StrFormat("%8lld",
                       PlogLl(static_cast<int64_t>(row->TypeMaxPay[static_cast<size_t>(t)]) * 10)) +
             SJ(u8"円　 ") + HighScoreRaceText(*row) + "\r\n";
  }
  if (lines.empty()) lines = SJ(u8"データ無し");
  return SJ(u8"◆的中最高配当一覧\r\n\r\n") + lines;
}

// Puts captions before the label texts already held by the screen; nothing is totalled here, so
// the labels must be up to date before the call.
std::string SummaryText(const PlogScreen& s) {
  // Caption, index of its label in PlogTotalLabels, and whether a group ends.
  struct Part {
    std::string caption;
    size_t label;
    bool groupEnd;
  };
  // The numbers are positions in s.Labels, not the printing order: label 0 comes sixth, and 17
  // comes before 16.
  static const std::array<Part, 18> kParts{{
      {SJ(u8"購入合計   "), 1, false},
      {SJ(u8"払戻し計   "), 2, false},
      {SJ(u8"収　　支   "), 3, false},
      {SJ(u8"回収率　　　  "), 4, false},
      {SJ(u8"最高配当   "), 5, true},
      {SJ(u8"購入レース数   "), 0, false},
      {SJ(u8"勝利レース数   "), 6, false},
      {SJ(u8"勝率　　　　    "), 7, false},
      {SJ(u8"勝利平均回収値"), 8, false},
      {SJ(u8"Ｒ平均購入額 "), 9, true},
      {SJ(u8"的中レース数   "), 10, false},
      {SJ(u8"的中率  　　    "), 11, false},
      {SJ(u8"的中平均回収値"), 12, true},
      {SJ(u8"購入点数計   "), 13, false},
      {SJ(u8"的中点数計   "), 14, false},
      {SJ(u8"目的中率        "), 15, false},
      {SJ(u8"Ｒ平均点数       "), 17, false},
      {SJ(u8"点平均購入額 "), 16, true},
  }};
  std::string out;
  for (const Part& p : kParts) {
    out += p.caption;
    // A missing label leaves its caption on the line without a value.
    if (p.label < s.Labels.size()) out += s.Labels[p.label].Text;
    out += p.groupEnd ? "\r\n\r\n" : "\r\n";
  }
  return out;
}

// Horse 3 with 1500 yen in race "05233811" gives "0523381103    1500": eight characters of key,
// two of horse number, and the stake padded to eight.
std::vector<std::string> PlogBoughtHorses(const PlogScreen& s, bool place) {
  std::vector<std::string> work;
  for (const TPlogData* row : s.Shown) {
    if (!s.Passes(*row)) continue;
    const uint32_t set = place ? row->FukuSet : row->TanSet;
    // Stops at the field size or at 18, whichever is lower, so the stake index below stays inside
    // its array.
    for (int h = 1; h <= row->Tosu && h <= kPlogMaxHorse; ++h) {
      if ((set & (1u << h)) == 0) continue;
      // The bit set counts from horse 1 at bit 1, but the stakes start at index 0, hence h - 1.
      const int64_t stake = (place ? row->FukuStake : row->TanStake)[static_cast<size_t>(h - 1)];
      work.push_back(row->RaceKey8 + StrFormat("%2.2d%8lld", h, PlogLl(stake)));
    }
  }
  return work;
}

// Gives false when there are no rows, the choice of a name is cancelled, the file can't be opened
// or closed, or no race was written.
bool mmPmemOutCSVClick(const PlogScreen& s, bool tickets, bool passingOnly) {
  if (s.Rows.empty()) return false;
  const std::string name = SelectCsvOutputFile(SJ(u8"CSV形式一括出力ファイル名の指定"), {});
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  TVLM& v = Vlm();
  const bool title = PsumSettings().WindowFlag.IsOn(psum_flag::kPlogCsvTitle);
  int written = 0;
  v.BeginProgress(1);
  file.Write(tickets ? PlogTicketCsvText(s, passingOnly, title, &written)
                     : PlogRaceCsvText(s, passingOnly, title, &written));
  v.EndProgress();
  // Closed before the message is shown. The file exists even when no race was written, perhaps
  // with just its title line.
  const bool closed = file.Close();
  if (written == 0) v.messenger().Show(SJ(u8"出力するレースがありませんでした"));
  return closed && written > 0;
}

// Edits a copy of the setting, so a cancelled dialog leaves the stored choice as it was.
bool ChoosePlogCsvItems() {
  std::array<int, kPlogCsvItems> order{};
  std::array<std::string, kPlogCsvItems> names;
  for (int i = 0; i < kPlogCsvItems; ++i) {
    order[static_cast<size_t>(i)] = i;
    names[static_cast<size_t>(i)] = PlogCsvItemName(i);
  }
  std::string& setting = PsumSettings().CsvOutFieldFlag;
  std::string choice = setting.empty() ? std::string(kPlogCsvItemsDefault) : setting;
  if (!SelectItemSet(choice, order, kPlogCsvItems - 1, 0, {}, kPlogCsvItemsDefault,
                     kPlogCsvItems - 1, names)) {
    return false;
  }
  setting = choice;
  return true;
}

// Separator and title line come from two window flags, and an empty item setting falls back to the
// default items. Races are not counted here: the result tells only whether the file closed well,
// even if no row passed.
bool pmPlogOutCCsvClick(const PlogScreen& s, bool passingOnly) {
  if (s.Rows.empty()) return false;
  const std::string name = SelectCsvOutputFile(SJ(u8"ユーザー設定CSV形式出力ファイル名の指定"), {});
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  const FlagString& flags = PsumSettings().WindowFlag;
  const std::vector<int> items =
      PlogCsvItems(PsumSettings().CsvOutFieldFlag.empty() ? std::string(kPlogCsvItemsDefault)
                                                          : PsumSettings().CsvOutFieldFlag);
  file.Write(PlogUserCsvText(s, items, flags.IsOn(psum_flag::kPlogUserTab) ? '\t' : ',',
                             flags.IsOn(psum_flag::kPlogUserTitle), passingOnly));
  return file.Close();
}

}  // namespace zelq
