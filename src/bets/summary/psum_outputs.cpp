// The summary's formatted text and CSV files.
#include "bets/summary/psum_outputs.h"

#include "app/tvlm.h"
#include "bets/bet_outputs.h"
#include "bets/summary/psum_cells.h"
#include "foundation/code_chars.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_files.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

// Turns the records held by a PsumScreen into fixed-width text or CSV lines in one string, then
// writes that string to a file the user picks. PsumTextOut gets its text from WritePsumViewText,
// which chooses a writer by the current view; PsumCsvOut gets its lines from WritePsumMonthCsv,
// one month at a time. The text writers append to the string they are given and leave the screen
// as it is, while PsumCsvOut in a year view reloads the screen month by month. Column widths count
// a Japanese character as two, so headings, rows, totals and dashes have to change together.
void PsumLine(std::string* out, std::string_view line) {
  out->append(line);
  out->append("\r\n");
}

// Place 0 stands for no place filter, and the title then gets no suffix.
std::string PlaceSuffix(const PsumScreen& s) {
  return s.filters.place != 0 ? " (" + PlaceName(s.filters.place) + ")" : std::string();
}

// %lld needs a long long argument, and int64_t may be a plain long on some platforms; the cast
// keeps the variadic calls correct.
long long L(int64_t v) { return static_cast<long long>(v); }

// Both branches fill seven columns, so the next amount stays in place when nothing was staked. The
// test also keeps the division from zero: Stake 4000 and Return 5000 give " 125.0%".
std::string TotalsRate(const TPsumData& r) {
  return r.Stake < 1 ? std::string(7, ' ')
                     : StrFormat("%6.1f%%", static_cast<double>(r.Return) * 100.0 / r.Stake);
}

// This is the last column of its line, so a record with nothing bought can give an empty string
// instead of padding. Won 3 and Bought 8 give " 37.5%".
std::string WinRate(const TPsumData& r) {
  return r.Bought != 0 ? StrFormat("%5.1f%%", r.Won * 100.0 / r.Bought) : std::string();
}

// The columns after the title are 73 wide when a win rate is present; with a title of four, such
// as " 5日", the line fills the 77 dashes.
std::string TotalsLine(const std::string& title, const TPsumData& r) {
  return title + StrFormat("%5lld%10lld", L(r.Bought), L(r.Stake)) + SJ(u8"円") +
         StrFormat("%10lld", L(r.Return)) + SJ(u8"円") + TotalsRate(r) +
         StrFormat("%10lld", L(r.Return - r.Stake)) + SJ(u8"円") +
         StrFormat("%10lld", L(r.Balance)) + SJ(u8"円") + StrFormat("%7lld", L(r.Points)) + WinRate(r);
}

}  // namespace

void WritePsumMonthList(const PsumScreen& s, std::string* out) {
  if (s.Rows.empty()) return;
  const std::string yen = SJ(u8"円");
  // One column wider than TotalsRate, blanks included, so the two cannot be swapped without
  // shifting the later columns.
  auto rate = [](const TPsumData& r) {
    return r.Stake <= 0 ? std::string(8, ' ')
                        : StrFormat("%7.1f%%", static_cast<double>(r.Return) * 100.0 / r.Stake);
  };
  PsumLine(out, StrFormat("[ %4d", s.year) + SJ(u8"年") + StrFormat("%2d", s.month) + SJ(u8"月 ]") +
                    PlaceSuffix(s));
  PsumLine(out, "");
  PsumLine(out,
           SJ(u8"日付 場所  Ｒ 購入金額計   払い戻し計  回収率       損益        損益累計 点数"));
  // 77 is the sum of a row's parts: 5 for the day, 9 for the race, 10 stake, 13 return, 8 rate, 13
  // profit or loss, 14 running balance and 5 points, each amount counted with its yen sign.
  PsumLine(out, std::string(77, '-'));
  for (const TPsumData& r : s.Rows) {
    std::string line = StrFormat("%2d", StrToIntZ(r.Day)) + SJ(u8"日 ");
    if (r.IsWin5()) {
      // Six columns of text and three blanks take the same nine columns as a place name of two
      // characters, the day character and the race number.
      line += SJ(u8"◆WIN5") + "   ";
    } else if (r.RaceKey.size() >= 8) {
      line += PlaceName(PsumPlaceCode(r.RaceKey)) + r.RaceKey[5] +
              StrFormat(" %2dR", StrToIntZ(std::string_view(r.RaceKey).substr(6, 2)));
    }
    line += StrFormat("%8lld", L(r.Stake)) + yen + StrFormat("%11lld", L(r.Return)) + yen + rate(r);
    line += StrFormat("%11lld", L(r.Return - r.Stake)) + yen + StrFormat("%12lld", L(r.Balance)) +
            yen + StrFormat("%5lld", L(r.Points));
    PsumLine(out, line);
  }
  PsumLine(out, std::string(77, '-'));
  const TPsumData& t = s.MonthTotal;
  // The total has no running balance of its own. Its profit or loss is padded to 25 columns, the
  // 11 + 2 + 12 of the two row columns, so it ends under the balance.
  PsumLine(out, SJ(u8"購入Ｒ計") + StrFormat("%4lld%10lld", L(t.Bought), L(t.Stake)) + yen +
                    StrFormat("%11lld", L(t.Return)) + yen + rate(t) +
                    StrFormat("           %14lld", L(t.Return - t.Stake)) + yen +
                    StrFormat("%5lld", L(t.Points)));
  PsumLine(out, "");
}

void WritePsumTotalsList(const PsumScreen& s, std::string* out) {
  const bool month = s.view == kPsumMonthTotals;
  std::string title = StrFormat("[ %4d", s.year) + SJ(u8"年");
  if (month) title += StrFormat("%2d", s.month) + SJ(u8"月");
  title += " ]  ";
  if (s.filters.place != 0) title += PlaceName(s.filters.place) + "  ";
  title += month ? SJ(u8"月間日") : s.view == kPsumYearTotals ? SJ(u8"年間月") : SJ(u8"年間場所");
  title += SJ(u8"別収支") + SJ(u8"  (勝敗ボーダー回収率 = ") + StrFormat("%3d%%)", s.BorderPercent);
  PsumLine(out, title);
  PsumLine(out, "");
  PsumLine(out,
           (s.view == kPsumYearPlaces ? SJ(u8"場所") : SJ(u8"日付")) +
               SJ(u8" Ｒ数  購入金額計  払い戻し計 回収率        損益    損益累計   点数  勝率"));
  PsumLine(out, std::string(77, '-'));
  if (month) {
    for (const TPsumData& d : s.DayRows)
      PsumLine(out, TotalsLine(StrFormat("%2d", StrToIntZ(d.Day)) + SJ(u8"日"), d));
  } else if (s.view == kPsumYearTotals) {
    for (int m = 1; m <= 12; ++m) {
      PsumLine(out,
               TotalsLine(ZenkakuNum2(m) + SJ(u8"月"), s.MonthRecords[static_cast<size_t>(m - 1)]));
    }
  } else {
    for (int p = 1; p <= kPsumPlaces; ++p)
      PsumLine(out, TotalsLine(PlaceName(p), s.PlaceRecords[static_cast<size_t>(p - 1)]));
  }
  PsumLine(out, std::string(77, '-'));
  // The day list sums up to the month's total; both year lists, by month and by place, share the
  // year's total.
  const TPsumData& t = month ? s.MonthTotal : s.YearTotal;
  // As in the month list, the net amount moves under the running balance: 12 blanks and 10 digits
  // replace the 10 + 2 + 10 columns of a row.
  PsumLine(out, SJ(u8"合計") + StrFormat("%5lld%10lld", L(t.Bought), L(t.Stake)) + SJ(u8"円") +
                    StrFormat("%10lld", L(t.Return)) + SJ(u8"円") + TotalsRate(t) +
                    StrFormat("            %10lld", L(t.Return - t.Stake)) + SJ(u8"円") +
                    StrFormat("%7lld", L(t.Points)) + WinRate(t));
  PsumLine(out, "");
}

void WritePsumAnalysis(const PsumScreen& s, std::string* out) {
  std::string title = StrFormat("[ %4d", s.year) + SJ(u8"年");
  if (s.view != kPsumYearAnalysis) title += StrFormat("%2d", s.month) + SJ(u8"月");
  title += " ]" + PlaceSuffix(s) + SJ(u8"   勝敗ボーダー回収率 = ") +
           StrFormat("%3d%%", s.BorderPercent);
  PsumLine(out, title);
  PsumLine(out, SJ(u8"                   全       単勝       複勝       枠連       馬連     ワイド "
                   u8"    馬単　     ３連複     ３連単"));
  for (int row = 0; row < kPsumAnalysisRows; ++row) {
    // A heading row becomes a dashed rule in the text, and its cells are not asked for.
    if (PsumAnalysisHeadingRow(row)) {
      PsumLine(out, std::string(111, '-'));
      continue;
    }
    std::string line = StrFormat("%-12s", PsumAnalysisCell(s, 0, row).text.c_str());
    // Column 0 held the row's title; columns 1 to 9 are the overall figures and the eight bet
    // types, in the order of the heading above.
    for (int c = 1; c <= 9; ++c) {
      const std::string cell = PsumAnalysisCell(s, c, row).text;
      line += cell.empty() ? std::string(11, ' ') : StrFormat("%10s", cell.c_str());
    }
    PsumLine(out, line);
  }
  PsumLine(out, std::string(111, '-'));
  PsumLine(out, "");
}

void WritePsumViewText(const PsumScreen& s, std::string* out) {
  switch (s.view) {
    case kPsumMonthList:
      WritePsumMonthList(s, out);
      break;
    case kPsumMonthAnalysis:
    case kPsumYearAnalysis:
      WritePsumAnalysis(s, out);
      break;
    default:
      WritePsumTotalsList(s, out);
      break;
  }
}

const std::string& PsumCsvHeader() {
  return SJ(
      u8"年,月,日,回次,場所名,場所コード,日次,レース番号,頭数,クラスコード,購入額計,払戻額計,"
      u8"買い目点数,コメント,芝・ダコード,距離,馬場状態コード,単勝購入計,単勝払戻計,単勝点数,"
      u8"単勝的中数,複勝購入計,複勝払戻計,複勝点数,複勝的中数,枠連購入計,枠連払戻計,枠連点数,"
      u8"枠連的中数,馬連購入計,馬連払戻計,馬連点数,馬連的中数,ワイド購入計,ワイド払戻計,ワイド点数,"
      u8"ワイド的中数,馬単購入計,馬単払戻計,馬単点数,馬単的中数,３連複購入計,３連複払戻計,"
      u8"３連複点数,３連複的中数,３連単購入計,３連単払戻計,３連単点数,３連単的中数");
}

// Builds 49 fields in the order of PsumCsvHeader: 14 for the race and its sums, 3 for the course
// and 32 for the bet types. A field added here needs its name at the same position there.
std::string PsumCsvLine(const TPsumData& r) {
  const std::string_view key = r.RaceKey;
  // The key is cut at fixed positions: characters 2 and 3 give the year, 4 the meeting, 5 the day
  // and 6 and 7 the race number. A shorter key would make these reads run past its end.
  if (key.size() < 8) return {};
  const int place = PsumPlaceCode(key);
  std::string line = std::string(key.substr(2, 2)) + "," + r.Month + "," + r.Day + "," + key[4] +
                     "," + PlaceName(place) +
                     StrFormat(",%2d,%d,%2d,%2d,%3d,%10lld,%10lld,%3lld,", place, Base36Digit(key[5]),
                               StrToIntZ(key.substr(6, 2)), r.Runners, r.RaceCond, L(r.Stake),
                               L(r.Return), L(r.Points)) +
                     QuoteCsvField(r.Memo) + ",";
  const std::string rec = Vlm().GetJraRaceData(key, 0);
  // The length and the record type are checked before the view reads fields at fixed positions.
  if (rec.size() >= 890 && rec.compare(0, 2, "RA") == 0) {
    const jv::RaView ra(rec);
    const int track = ra.Int(jv::Ra::TrackCD);
    const int surface = track == 23 || track == 24 ? 1 : track == 52 ? 3 : track <= 50 ? 0 : 2;
    line += StrFormat("%d,%d,", surface, ra.Int(jv::Ra::Kyori)) +
            std::string(surface == 1 ? ra[jv::Ra::DirtBabaCD] : ra[jv::Ra::SibaBabaCD]);
  } else {
    // With the comma already written after the memo, two more leave three empty fields, so the bet
    // type columns stay in place for a race without a usable record.
    line += ",,";
  }
  // The index runs through the bet types in the header's order, four fields each: 8 x 4 = 32.
  for (size_t t = 0; t < 8; ++t) {
    line += StrFormat(",%lld,%lld,%lld,%lld", L(r.StakeByType[t]), L(r.ReturnByType[t]),
                      L(r.PointsByType[t]), L(r.HitsByType[t]));
  }
  return line;
}

void WritePsumMonthCsv(const PsumScreen& s, int tag, std::string* out) {
  for (const TPsumData& r : s.Rows) {
    if (r.IsWin5()) continue;
    // Only the ticket form goes back to the race's bets by its race id; the other two tags share
    // the summary line, as the header line is added by PsumCsvOut.
    if (tag == kPsumCsvTickets) {
      WriteRaceFoCsv(RaceKeyToRaceId(r.RaceKey, r.Month + r.Day), out);
      PsumLine(out, "");
    } else {
      PsumLine(out, PsumCsvLine(r));
    }
  }
}

bool PsumTextOut(PsumScreen& s) {
  const std::string name =
      SelectTextOutputFile(SJ(u8"買い目収支整形テキスト出力ファイル名の指定"), {});
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  std::string text;
  WritePsumViewText(s, &text);
  file.Write(text);
  return file.Close();
}

bool PsumCsvOut(PsumScreen& s, int tag) {
  TVLM& v = Vlm();
  if (s.MonthView() && s.Rows.empty()) {
    v.messenger().Show(SJ(u8"データがありません"));
    return false;
  }
  const std::string name = SelectCsvOutputFile(SJ(u8"買い目収支CSV形式出力ファイル名の指定"), {});
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  std::string text;
  // In a year view the header stays in the buffer and goes out with January's lines.
  if (tag == kPsumCsvWithHeader) PsumLine(&text, PsumCsvHeader());
  if (s.MonthView()) {
    WritePsumMonthCsv(s, tag, &text);
  } else {
    // The months are gathered again; the links keep the races they had.
    const std::vector<std::string> keys = s.RaceKeys, dates = s.RaceDates;
    v.BeginProgress(12);
    // A failed write ends the loop early, yet the progress display is still closed and the links
    // are still put back below.
    for (int m = 1; m <= 12 && !file.failed(); ++m) {
      v.SetProgressPosition(m);
      s.LoadMonth(s.year, m, false);
      WritePsumMonthCsv(s, tag, &text);
      file.Write(text);
      // Without this, each write would repeat the months before it.
      text.clear();
    }
    v.EndProgress();
    s.RaceKeys = keys;
    s.RaceDates = dates;
  }
  // Writes the whole month in a month view; after the year loop the buffer is already empty.
  file.Write(text);
  return file.Close();
}

}  // namespace zelq
