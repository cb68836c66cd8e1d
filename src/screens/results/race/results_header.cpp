/*
 * Turns one race's results into the display texts, colours and flags of the results window: payout
 * boxes, split and lap texts, pace figures and the header lines. The functions read S_SD without
 * changing it and can be called in any order, except that FrontBackDiffs needs the SplitResult
 * that SplitText made with the same adjustLaps. Lap times are held in tenths of a second and
 * payouts in tens of yen until they are formatted. Jump races use the lap slots differently, so
 * the lap functions treat them apart.
 */
#include "screens/results/race/results_header.h"

#include <cmath>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/number_texts.h"
#include "foundation/pace_index.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/record_fields.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "foundation/weekdays.h"
#include "intake/odds/payout_rates.h"

namespace zelq {
namespace {

std::string HeaderNoData() { return SJ(u8"(データ無し)"); }

std::string HeaderDropLast(const std::string& text, size_t n = 1) {
  return text.substr(0, text.size() >= n ? text.size() - n : 0);
}

std::string HeaderTenths(const char* format, int tenths) { return StrFormat(format, tenths / 10.0); }

// Replaces every `from` by `to`.
std::string HeaderReplaced(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement that holds `from` is not
  // replaced again. `from` must not be empty, or the loop would not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string PopularityText(int popularity) {
  return popularity != 0 ? StrFormat(" (%1d)", popularity) : std::string();
}

std::string RaceIdOf(const S_SD& sd) { return RaceKeyToRaceId(sd.RaceKey(), sd.MonthText + sd.DayText); }

}  // namespace

std::string PayoutText(int payout, bool comma) {
  if (payout <= 0) return {};
  // The payout is held in tens of yen: 1234 gives \12,340 with commas and \12340 without. The
  // backslash byte is commonly shown as a yen sign in Japanese code page 932 fonts.
  return comma ? std::string("\\") + IntToCommaStr(payout * 10) : std::string("\\") + std::to_string(payout) + "0";
}

Color PayoutBoxColor(bool moreThanUsual) { return moreThanUsual ? kResultLightCyan : kResultWhite; }

void FinishPayoutBox(PayoutBox& box, size_t cut, bool spacedHint, int usual) {
  if (box.entries == 0) return;
  // Each entry ends in its separator, so the last one is cut here: two bytes for " /", one for the
  // "/" of the wide box.
  box.text = HeaderDropLast(box.text, cut) + " ";
  // The trio and trifecta texts hold a slash inside the popularity, as in (5/560), so only the
  // spaced " / " may break their lines. The wide box has no blank before its slash and needs the
  // plain replacement.
  box.hint = spacedHint ? HeaderReplaced(box.text, " / ", " \r\n ") : HeaderReplaced(box.text, "/", "\r\n");
  box.visible = true;
  box.color = PayoutBoxColor(box.entries > usual);
}

std::array<PayoutBox, 8> BuildPayoutBoxes(const S_SD& sd, bool comma, bool developer) {
  std::array<PayoutBox, 8> b;
  // Each of the eight loops ends at the first slot without a payout, so payouts must be packed
  // from the front. Entries are counted in the loop header, for FinishPayoutBox to compare with
  // the usual number.
  for (size_t i = 0; i < sd.TanPay.size() && sd.TanPay[i] >= 1; ++i, ++b[0].entries) {
    b[0].text += std::string(" ") + HankakuToZenkaku(StrFormat("%2.2d", sd.TanUma[i])) + " " +
                 PayoutText(sd.TanPay[i], comma) + " /";
  }
  for (size_t i = 0; i < sd.FukuPay.size() && sd.FukuPay[i] >= 1; ++i, ++b[1].entries) {
    b[1].text += std::string(" ") + HankakuToZenkaku(StrFormat("%2.2d", sd.FukuUma[i])) + " " +
                 PayoutText(sd.FukuPay[i], comma) + " /";
  }
  for (size_t i = 0; i < sd.WakuPay.size() && sd.WakuPay[i] >= 1; ++i, ++b[2].entries) {
    b[2].text += StrFormat(" %1d-%1d ", sd.WakuPair[i][0], sd.WakuPair[i][1]) +
                 PayoutText(sd.WakuPay[i], comma) + PopularityText(sd.WakuNinki[i]) + " /";
  }
  for (size_t i = 0; i < sd.UmarenPay.size() && sd.UmarenPay[i] >= 1; ++i, ++b[3].entries) {
    b[3].text += StrFormat(" %2.2d-%2.2d ", sd.UmarenPair[i][0], sd.UmarenPair[i][1]) +
                 PayoutText(sd.UmarenPay[i], comma) + PopularityText(sd.UmarenNinki[i]) + " /";
  }
  for (size_t i = 0; i < sd.WidePay.size() && sd.WidePay[i] != 0; ++i, ++b[4].entries) {
    b[4].text += StrFormat(" %2.2d-%2.2d ", sd.WidePair[i][0], sd.WidePair[i][1]) +
                 PayoutText(sd.WidePay[i], comma) + PopularityText(sd.WideNinki[i]) + "/";
  }
  for (size_t i = 0; i < sd.UmatanPay.size() && sd.UmatanPay[i] != 0; ++i, ++b[5].entries) {
    b[5].text += StrFormat(" %2.2d-%2.2d ", sd.UmatanPair[i][0], sd.UmatanPair[i][1]) +
                 PayoutText(sd.UmatanPay[i], comma) + PopularityText(sd.UmatanNinki[i]) + " /";
  }
  // The possible combinations come from the starters, not the entries: 16 starters give 560 trios
  // and 3360 trifectas. Two or fewer give 0.
  const int n = sd.StarterCount;
  const int trio = n * (n - 1) * (n - 2) / 6;
  const int trifecta = n * (n - 1) * (n - 2);
  for (size_t i = 0; i < sd.SanrenpukuPay.size() && sd.SanrenpukuPay[i] != 0; ++i, ++b[6].entries) {
    const auto& t = sd.SanrenpukuTriple[i];
    const int pop = sd.SanrenpukuNinki[i];
    b[6].text += StrFormat(" %2.2d-%2.2d-%2.2d ", t[0], t[1], t[2]) +
                 PayoutText(sd.SanrenpukuPay[i], comma) +
                 (pop != 0 ? StrFormat(" (%1d/%1d)", pop, trio) : std::string()) + " /";
  }
  for (size_t i = 0; i < sd.SanrentanPay.size() && sd.SanrentanPay[i] != 0; ++i, ++b[7].entries) {
    const auto& t = sd.SanrentanTriple[i];
    const int pop = sd.SanrentanNinki[i];
    std::string popText;
    if (pop != 0) {
      // The share is popularity over combinations: 336 of 3360 shows 10.0%. The test for more than
      // zero keeps the division from running with no combinations.
      popText = developer && trifecta > 0
                    ? StrFormat(" (%1d/%1d %3.1f%%)", pop, trifecta, pop * 100.0 / trifecta)
                    : StrFormat(" (%1d/%1d)", pop, trifecta);
    }
    b[7].text += StrFormat(" %2.2d-%2.2d-%2.2d ", t[0], t[1], t[2]) +
                 PayoutText(sd.SanrentanPay[i], comma) + popText + " /";
  }
  // Indexed like the boxes. A box turns light cyan when it has more entries than this, so a second
  // win payout, as in a dead heat, is enough.
  static constexpr int kUsual[8] = {1, 3, 1, 1, 3, 1, 1, 1};
  for (size_t i = 0; i < 8; ++i) {
    FinishPayoutBox(b[i], i == 4 ? 1 : 2, i >= 5, kUsual[i]);
  }
  b[0].visible = true;  // the win box stays, empty or not
  return b;
}

SplitResult SplitText(const S_SD& sd, bool adjustLaps) {
  SplitResult out;
  const auto& l = sd.Laps;
  std::string text;
  if (sd.IsJump()) {
    // For jump races slot 0 counts minutes and slot 1 tenths of a second: 1 and 452 give (600 +
    // 452) / 10 = 105.2.
    out.text = StrFormat(SJ(u8"マイル:%5.1f").c_str(), (l[0] * 600 + l[1]) / 10.0);
    return out;
  }
  if (sd.Distance % 200 != 0 && adjustLaps) {
    const int a = sd.Distance % 200;
    const int d = 200 - a;
    const auto part = [](int lap, int metres) { return static_cast<int>(std::nearbyint(lap * metres / 200.0)); };
    // A distance that is no multiple of 200 m has a short first lap, so a share of the next lap,
    // rounded to whole tenths, fills up to each mark. At 1700 m with laps 70, 110, 120, 120, b
    // starts at 60 + 70 + 110 = 240 for 400 m.
    int b = part(l[2], 200 - a) + l[0] + l[1];
    for (size_t i = 3; i <= 6 && l[i] > 0; ++i) {
      // Puts the whole previous lap in place of its share and adds a share of the new one: 240 +
      // 120 + 60 - 60 = 360, shown as 36.0 for 600 m.
      b += l[i - 1] + part(l[i], d) - part(l[i - 1], d);
      text += HeaderTenths("%4.1f-", b);
      out.sums[i - 3] = b;
    }
    if (!text.empty()) text = std::string("*") + text;
  } else {
    int b = l[0] + l[1];
    for (size_t i = 2; i <= 5 && l[i] > 0; ++i) {
      b += l[i];
      text += HeaderTenths("%4.1f-", b);
      out.sums[i - 2] = b;
    }
  }
  // The extra blank is there for HeaderDropLast to remove, so the closing bracket survives.
  if (text.empty()) text = HeaderNoData() + " ";
  out.text = HeaderDropLast(text);
  return out;
}

std::string LastFurlongText(const S_SD& sd) {
  const auto& l = sd.Laps;
  if (sd.IsJump()) return StrFormat("%4.1f-%4.1f", l[2] / 10.0, l[3] / 10.0);
  std::string text;
  // j is the index of the third lap from the end; a rest of 50 m or more counts as a lap. At 1600
  // m, 1750 / 200 - 3 = 5, and laps 5 to 7 make the last 600 m.
  int j = (sd.Distance + 150) / 200 - 3;
  if (j >= -1 && j + 2 < static_cast<int>(l.size())) {
    int s = l[static_cast<size_t>(j + 1)] + l[static_cast<size_t>(j + 2)];
    for (int n = 0; n < 4 && j >= 0 && l[static_cast<size_t>(j)] > 0; ++n, --j) {
      s += l[static_cast<size_t>(j)];
      // Each longer sum goes in front, so the text runs from at most six laps down to the last
      // three.
      text = HeaderTenths("%4.1f-", s) + text;
    }
  }
  if (text.empty()) text = HeaderNoData() + " ";
  return HeaderDropLast(text);
}

std::string LapStripHint(const S_SD& sd) {
  if (sd.IsJump()) return std::string(" ") + HeaderNoData() + " ";
  std::string text;
  for (size_t i = 0; i < sd.Laps.size() && sd.Laps[i] > 0; ++i) text += HeaderTenths("%4.1f-", sd.Laps[i]);
  if (text.empty()) text = std::string(" ") + HeaderNoData() + "  ";
  return HeaderDropLast(text);
}

std::vector<LapPiece> LapStripPieces(const S_SD& sd) {
  std::vector<LapPiece> out{{" "}};
  if (sd.IsJump() || sd.Laps[0] == 0) {
    out.push_back({HeaderNoData()});
  } else {
    for (size_t i = 0; i < sd.Laps.size() && sd.Laps[i] > 0; ++i) {
      const int lap = sd.Laps[i];
      LapPiece p{HeaderTenths("%4.1f", lap)};
      // Laps are in tenths: 9.5 to 10.9 seconds get a lime background, 11.0 to 11.9 red text and
      // 12.0 to 12.9 blue text; others keep the default colours.
      if (lap >= 95 && lap <= 109) p.back = 0x00FF00;        // lime
      else if (lap >= 110 && lap <= 119) p.fore = 0x0000FF;  // red
      else if (lap >= 120 && lap <= 129) p.fore = 0xFF0000;  // blue
      out.push_back(p);
      if (i + 1 < sd.Laps.size() && sd.Laps[i + 1] > 0) out.push_back({"-"});
    }
  }
  out.push_back({" "});
  return out;
}

std::array<std::string, 3> FrontBackDiffs(const S_SD& sd, const ResultLoad& load,
                                          const SplitResult& splits, bool adjustLaps) {
  std::array<std::string, 3> out;
  // Without adjustment the sums of a distance that is no multiple of 200 m do not end on the 600,
  // 800 and 1000 m marks, so all three texts stay empty.
  if (sd.IsJump() || (sd.Distance % 200 != 0 && !adjustLaps)) return out;
  if (load.lapSums[0] <= 0 || splits.sums[0] <= 0) return out;
  const auto diff = [&](size_t i) {
    return StrFormat("%4s", FloatToSigned1((load.lapSums[i] - splits.sums[i]) / 10.0).c_str());
  };
  out[0] = diff(0);
  out[1] = diff(1);
  // At 1000 m the third split sum would already be the whole race.
  if (sd.Distance > 1000) out[2] = diff(2);
  return out;
}

std::string AverageFurlongText(const S_SD& sd) {
  if (sd.Distance == 0) return {};
  // Tenths of a second x 20 / metres: seconds per 200 m.
  const double f = sd.TimeByArrival[1] * 20.0 / sd.Distance;
  // A time of 960 tenths over 1600 m gives 12.00 per furlong and 36.00 for three; a time of 0
  // gives an empty text.
  return f > 0 ? StrFormat("1F:%5.2f / 3F:%5.2f", f, f * 3) : std::string();
}

int RacePci(const S_SD& sd, const ResultLoad& load) {
  if (sd.IsJump()) return 0;
  return CalcPci(sd.TimeByArrival[1], load.lapSums[0], sd.Distance);
}

RaceHeaderTexts BuildRaceHeader(const S_SD& sd) {
  RaceHeaderTexts h;
  const std::string date6 = sd.Date6();
  const std::string id = RaceIdOf(sd);
  const std::string key = sd.RaceKey();
  const int place = StrToIntZ(sd.PlaceCode);
  h.date = Date6ToJpText(date6) + "(" + WeekdayOfDate6(date6) + ")";
  h.raceNo = ZenkakuDigits(StrToIntZ(sd.RaceNo)) + SJ(u8"Ｒ");
  h.meeting = RaceKeyText(PartText(key, race_key::Meeting), 2);
  const bool arab = (sd.TrackFlags & kCourseArab) != 0;
  const std::string cls = arab && sd.ClassCode >= 12 && sd.ClassCode <= 15
                              ? SJ(u8"300万下")
                              : ClassText(sd.ClassCode, sd.TrackFlags);
  h.classLine = std::string(" ") + RaceKindText(sd.RaceKind) + SJ(u8"・") + cls + "(" +
                std::string(WeightTypeText(sd.WeightType)) + ")" + RaceSymbolText(sd.RaceSymbol) + " ";
  h.runnerCount = std::string(" ") + std::to_string(sd.EntryCount) + SJ(u8"頭立 ");
  h.runnerHint = SJ(u8"フルゲート ") +
                 std::to_string(FullGateCount(id, sd.Distance, sd.TrackCode, sd.GradeChar, sd.CourseKubun)) +
                 SJ(u8" 頭");
  h.caption = SJ(u8"成績・") + PartText(id, race_id::Year) + SJ(u8"年") +
              std::to_string(StrToIntZ(PartText(id, race_id::Kaiji))) + PlaceLetter(place) +
              std::to_string(StrToIntZ(PartText(id, race_id::Nichiji))) + "/" +
              std::to_string(StrToIntZ(sd.RaceNo)) + "R";

  // Title and the note of a special payout rate.
  std::string name = ResultNoBlanks(sd.RaceName).substr(0, 60);
  std::string note;
  // A race that passes this test takes this note alone. The kind is asked for only otherwise, and
  // one outside 1 to 7 adds no note.
  if (IsSpecialRateRace(key)) {
    note = SJ(u8"(JRAプレミアム)");
  } else {
    static const char8_t* const kNotes[] = {
        u8"(JRA 夏トク/予定)", u8"(JRA ２連福/予定)", u8"(馬連5%UP/予定)", u8"(単勝5%UP/予定)",
        u8"(単勝・馬連5%UP/予定)", u8"(全券種・払戻率80%+単勝5%UP/予定)", u8"(全券種・払戻率80%/予定)"};
    const int kind = GetSpecialRateKind(key, sd.GradeChar, sd.RaceKind);
    if (kind >= 1 && kind <= 7) note = detail::SjisFromU8(kNotes[kind - 1]);
  }
  if (!name.empty() || !note.empty()) {
    name = name.empty() ? note : note.empty() ? name : name + " " + note;
    // Added before the running number is put in front, so the caption lacks the 第n回 that the title
    // has.
    h.caption += std::string(" ") + name;
    if (sd.JushoKai != 0) name = SJ(u8"第") + std::to_string(sd.JushoKai) + SJ(u8"回") + name;
    h.title = std::string(" ") + name + " ";
    h.titleHint = sd.RaceNameEn;
  }

  const int start = StrToIntZ(sd.StartTime);
  // The time is hours and minutes read as one number: 1540 gives 15:40 and 905 gives 9:05.
  h.postTime = StrFormat(SJ(u8"%1d:%2.2d 発走").c_str(), start / 100, start % 100);
  const int old = StrToIntZ(sd.StartTimeOld);
  if (old > 0) h.postTime += StrFormat(SJ(u8"(%1d:%2.2dから変更)").c_str(), old / 100, old % 100);

  std::string course = std::string(SurfaceNameJ(sd.TrackFlags)) + StrFormat(" %4dm", sd.Distance);
  const bool flatTurf = (sd.TrackFlags & 3) == 0;
  // Inner and outer marks are given only for flat turf at places 4, 8 and 9; place 4 can also show
  // a straight course, looked up with the race's year.
  if (flatTurf && (place == 4 || place == 8 || place == 9)) {
    if ((sd.TrackFlags & kCourseOuter) != 0) {
      course += SJ(u8"・外");
    } else if (place == 4) {
      const int year = StrToIntZ(PartText(id, race_id::Year));
      course += CourseDirection(year, 4, sd.Distance, sd.TrackFlags) == 2 ? SJ(u8"・直線") : SJ(u8"・内");
    } else {
      course += SJ(u8"・内");
    }
  }
  if (flatTurf && !sd.CourseKubun.empty()) course += std::string(" (") + sd.CourseKubun + ")";
  h.course = std::string(" ") + course + " ";
  h.courseColor = sd.IsJump() ? kResultLightGreen : (sd.TrackFlags & kCourseDirt) ? kResultWhite : kResultLightCyan;
  h.going = std::string(BabaName(sd.BabaCode));
  h.weather = std::string(WeatherName(sd.TenkoCode));
  h.goingAqua = sd.BabaCode > 2;
  h.weatherAqua = sd.TenkoCode > 2;
  h.refund = sd.RefundMask != 0;
  return h;
}

DataShortage DataShortageText(const S_SD& sd, const std::string& today6) {
  const int year = StrToIntZ(RaceIdOf(sd).substr(0, 4));
  // A year of 0 does not count as old and goes on to the two messages below.
  if (year != 0 && year <= 1985) {
    return {true, SJ(u8"現在、1985年以前のデータは、特定の馬のデータのみ提供されています. "
                     u8"また配当等、データも完全ではありません")};
  }
  if (sd.Date6() == today6) {
    return {false, SJ(u8"データが不足しています。\r\n時間をあけて、出馬表から成績データを取得しなおしてください")};
  }
  return {false, SJ(u8"データが不足しています。\r\n全てのデータを表示するためにはセットアップを行なってください")};
}

}  // namespace zelq
