/*
 * Turns the stored race, payout and runner records of one race into the S_SD the results window
 * works from, plus row orders, notices and lap sums in a ResultLoad. LoadRace drives the work: it
 * empties both outputs and reads the header first, because the entry count, track flags and
 * distance set there steer the later steps. Corner positions from the race record go in before the
 * runner records, which only fill the gaps. RankRunners and PlaceRunners follow the runner loop,
 * since they compare runners with each other. A missing runner record sets dataShort, and the
 * steps that need a complete field are then skipped or done differently.
 */
#include "screens/results/race/results_loader.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/pace_index.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/record_fields.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "foundation/win5_texts.h"
#include "userdata/added_times.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_layout.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_race.h"
#include "userdata/mining_values.h"

namespace zelq {
namespace {

// Also the stride of the joined runner text: slot 2 starts at twice this length.
constexpr size_t kSeSize = jv::SeKind::kLength;
constexpr int kMarkHorses = 18;        // a horse-mark record holds 18 horses
constexpr int kYoungestCondition = 4;  // the condition code of the youngest group

namespace Ra = jv::Ra;
namespace Se = jv::Se;
namespace Hr = jv::Hr;

// '1' to '9' give 1 to 9, 'A' gives 10 and 'B' 11. A '0', a blank or another character gives 0, so
// 0 does not tell an unknown kind from a zero.
uint8_t SdLoadHexKind(char c) {
  if (c >= '1' && c <= '9') return static_cast<uint8_t>(c - '0');
  if (c == 'A') return 10;
  if (c == 'B') return 11;
  return 0;
}

// Slots count from 0, so horse number 5 is slot 4. An empty view means the record is missing:
// either the text ends too early or the piece does not start with "SE". Callers test for empty
// before building a view on it.
std::string_view RunnerRecord(std::string_view runners, int slot) {
  const size_t at = static_cast<size_t>(slot) * kSeSize;
  if (at + kSeSize > runners.size()) return {};
  const std::string_view r = runners.substr(at, kSeSize);
  return r.substr(0, 2) == "SE" ? r : std::string_view{};
}

// The value is in tenths of a second and 999 stands for none, so it becomes 0. On the flat, 1 to
// 249 would mean three furlongs in under 25 seconds; such a value is taken as a time over a minute
// without its minute, so 052 becomes 652, which is 65.2 seconds. Jump races keep the small value.
int AdjustedLast3F(jv::SeView se, bool jump) {
  int l3 = se.Int(Se::HaronTimeL3);
  if (l3 == 999) l3 = 0;
  if (!jump && l3 >= 1 && l3 <= 249) l3 += 600;
  return l3;
}

// Must run before the other readers: they use EntryCount, the track flags, the distance and the
// race key parts set here.
void ReadHeader(jv::RaView ra, S_SD& sd) {
  const std::string id(ra.Span(Ra::Year, Ra::RaceNum));
  const std::string key = RaceIdToRaceKey(id);
  // With a shorter key the place, year, meeting, day and race number keep their initial values,
  // and the fixed positions 4 and 5 are not touched.
  if (key.size() >= 8) {
    sd.PlaceCode = PartText(key, race_key::Place);
    sd.Year2 = PartText(key, race_key::Year2);
    sd.KaisaiChar = key[4];
    sd.NichiChar = key[5];
    sd.RaceNo = PartText(key, race_key::RaceNum);
  }
  sd.MonthText = std::string(ra.Text(Ra::MonthDay.Part(0, 2)));
  sd.DayText = std::string(ra.Text(Ra::MonthDay.Part(2, 2)));
  sd.WeekdayCode = static_cast<uint8_t>(ra.Int(Ra::YoubiCD));
  sd.RaDataKind = SdLoadHexKind(ra.Char(Ra::DataKubun));
  sd.RaceName = AbbrevRaceName(TrimView(ra[Ra::Hondai]), 0);
  sd.RaceNameEn = std::string(TrimView(ra[Ra::HondaiEng]));
  sd.JushoKai = ra.Int(Ra::Nkai);
  sd.StartTime = std::string(ra[Ra::HassoTime]);
  sd.StartTimeOld = std::string(ra[Ra::HassoTimeBefore]);
  sd.GradeChar = ra.Char(Ra::GradeCD);
  sd.ClassCode = EncodeClassCode(ra.Int(Ra::JyokenCD, kYoungestCondition), sd.GradeChar);
  sd.RaceKind = static_cast<uint8_t>(ra.Int(Ra::SyubetuCD));
  sd.RaceSymbol = std::string(ra[Ra::KigoCD]);
  sd.WeightType = static_cast<uint8_t>(ra.Int(Ra::JyuryoCD));
  sd.SymbolWeight = EncodeRaceSymbolWeight(sd.RaceKind, sd.RaceSymbol, sd.WeightType);
  sd.TokuNo = ra.Int(Ra::TokuNum);
  // The later loops run up to EntryCount and index tables sized by kResultSlots, so the clamp is
  // what keeps a broken count from running past them.
  sd.EntryCount = static_cast<uint8_t>(std::clamp(ra.Int(Ra::TorokuTosu), 0, kResultSlots));
  sd.StarterCount = static_cast<uint8_t>(std::clamp(ra.Int(Ra::SyussoTosu), 0, kResultSlots));
  sd.TrackCode = static_cast<uint8_t>(ra.Int(Ra::TrackCD));
  sd.TrackFlags = MakeCourseFlags(sd.TrackCode, ra.Char(Ra::SyubetuCD));
  sd.CourseKubun = std::string(TrimView(ra[Ra::CourseKubunCD]));
  // Only when the low two flag bits equal 1 is the dirt going read; turf and jump courses take the
  // turf going. A character that is no digit gives code 0, as for the weather below.
  const char going = (sd.TrackFlags & 3) == 1 ? ra.Char(Ra::DirtBabaCD) : ra.Char(Ra::SibaBabaCD);
  sd.BabaCode = going >= '0' && going <= '9' ? static_cast<uint8_t>(going - '0') : 0;
  const char weather = ra.Char(Ra::TenkoCD);
  sd.TenkoCode = weather >= '0' && weather <= '9' ? static_cast<uint8_t>(weather - '0') : 0;
  sd.Distance = static_cast<uint16_t>(ra.Int(Ra::Kyori));
  // Prizes: the first six of eight digits.
  for (int i = 0; i < 5; ++i)
    sd.Prize[static_cast<size_t>(i)] = ra.Int(Ra::Honsyokin.Part(0, 6), i);
  // Scaled the other way from Prize: the stored number is multiplied by 100 here, while Prize
  // drops its last two digits, so the two arrays must not be added as they stand.
  for (int i = 0; i < 3; ++i) {
    sd.AddedPrize[static_cast<size_t>(i)] = ra.Int(Ra::Fukasyokin, i) * 100;
  }
}

// Walks the four stored texts from last to first and packs those that are not blank, so
// CornerText[0] is the latest corner. The label number comes from the record, not from the place
// in the list.
void ReadCorners(jv::RaView ra, S_SD& sd) {
  size_t next = 0;
  std::array<std::string, 4> raw;
  for (int i = 4; i >= 1; --i) {
    std::string_view text = TrimView(ra.Text(Ra::Jyuni, i - 1));
    if (text.empty()) continue;
    // Three half-width blanks end the passing order; whatever stands after them is dropped.
    const size_t blanks = text.find("   ");
    if (blanks != std::string_view::npos) text = TrimView(text.substr(0, blanks));
    const std::string letters = CornerLetters(text);
    const std::string number = HankakuToZenkaku(ra.Text(Ra::Corner, i - 1));
    raw[next] = letters;
    sd.CornerText[next++] = number + SJ(u8"角 : ") + letters;
  }
  if (ra.Char(Ra::DataKubun) == '7') return;  // final data: positions from the runners
  // The latest text found goes to corner index 3, the one before it to index 2 and so on. A race
  // with two texts therefore fills indexes 3 and 2 and leaves 1 and 0 at zero for ReadRunner to
  // fill.
  int k = 3;
  for (size_t t = 0; t < next && k >= 0; ++t, --k) {
    if (!raw[t].empty()) ReadCornerPositions(raw[t], k, sd);
  }
}

// Laps has two meanings. For a flat race it holds one time per furlong from the start; for a jump
// race only the first four entries are used, for other times. Readers must check IsJump() first.
void ReadLaps(jv::RaView ra, S_SD& sd) {
  if (sd.IsJump()) {
    // The mile time as minutes and seconds, then the last four and three furlongs.
    sd.Laps[0] = static_cast<uint16_t>(ra.Int(Ra::SyogaiMileTime.Part(0, 1)));
    sd.Laps[1] = static_cast<uint16_t>(ra.Int(Ra::SyogaiMileTime.Part(1, 3)));
    sd.Laps[2] = static_cast<uint16_t>(ra.Int(Ra::HaronTimeL4));
    sd.Laps[3] = static_cast<uint16_t>(ra.Int(Ra::HaronTimeL3));
    return;
  }
  for (int i = 0; i < Ra::LapTime.count; ++i) {
    sd.Laps[static_cast<size_t>(i)] = static_cast<uint16_t>(ra.Int(Ra::LapTime, i));
  }
}

void ReadRaceNotices(jv::RaView ra, const S_SD& sd, std::string& notice) {
  const char before = ra.Char(Ra::GradeCDBefore);
  // 'A' to 'C' become the digits 1 to 3, so a former grade 'B' is shown as G2. Other codes give no
  // notice.
  if (before >= 'A' && before <= 'C') {
    notice += SJ(u8"◆このレースはグレードが変更になっています") + "\r\n" +
              SJ(u8"　(変更前のグレードは [ G") +
              std::string(1, static_cast<char>('1' + before - 'A')) + " ] )\r\n";
  }
  const int oldDistance = ra.Int(Ra::KyoriBefore);
  const int oldTrack = ra.Int(Ra::TrackCDBefore);
  // The record may give only one of the two former values; the other half is then taken from the
  // present course, so ReadHeader must have run.
  if (oldDistance > 0 || oldTrack > 0) {
    const int d = oldDistance > 0 ? oldDistance : sd.Distance;
    const CourseFlags flags =
        oldTrack > 0 ? MakeCourseFlags(static_cast<uint8_t>(oldTrack), ' ') : sd.TrackFlags;
    notice += SJ(u8"◆このレースはコースが変更になっています") + "\r\n" +
              SJ(u8"　(変更前のコースは [ ") +
              CourseDistText(0, static_cast<uint8_t>(StrToIntZ(sd.PlaceCode)), flags, sd.Year2,
                             sd.PlaceCode, static_cast<uint16_t>(d)) +
              " ] )\r\n";
  }
}

// Horse or bracket `k` (from 0) of a combination of `width`-digit numbers.
template <class F>
uint8_t Member(jv::HrView hr, const F& kumi, int i, int k, int width) {
  // With width 2 and k = 1 the text "0512" gives 12; with width 1 the bracket pair "38" gives 3
  // and 8.
  return static_cast<uint8_t>(hr.Int(kumi.Part(k * width, width), i));
}

// Without an "HR" record it returns at once, and the payouts, refund mask and refund flags keep
// the values LoadRace reset them to.
void ReadPayouts(std::string_view bytes, S_SD& sd) {
  if (bytes.substr(0, 2) != "HR") return;
  const jv::HrView hr(bytes);
  sd.HrDataKind = SdLoadHexKind(hr.Char(Hr::DataKubun));
  // Refund flags by bet type, skipping the reserved sixth.
  static constexpr int kFlagOf[8] = {0, 1, 2, 3, 4, 6, 7, 8};
  // The bit number is the place in kFlagOf, not the flag's place in the record: flag index 6 sets
  // bit 5.
  for (int b = 0; b < 8; ++b) {
    if (hr.Char(Hr::HenkanFlag, kFlagOf[b]) == '1') sd.RefundMask |= static_cast<uint16_t>(1u << b);
  }
  // Payouts: the first eight of nine digits.
  auto pay = [&](const auto& f, int i) { return hr.Int(f.Part(0, 8), i); };
  // Each bet type has several entries because ties pay more than one combination. Cutting the
  // ninth digit divides by ten, so "000001230" is kept as 123.
  for (int i = 0; i < 3; ++i) {
    const auto u = static_cast<size_t>(i);
    sd.TanUma[u] = static_cast<uint8_t>(hr.Int(Hr::PayTansyoKumi, i));
    sd.TanPay[u] = pay(Hr::PayTansyoPay, i);
    sd.WakuPair[u] = {Member(hr, Hr::PayWakurenKumi, i, 0, 1),
                      Member(hr, Hr::PayWakurenKumi, i, 1, 1)};
    sd.WakuPay[u] = pay(Hr::PayWakurenPay, i);
    sd.WakuNinki[u] = static_cast<uint8_t>(hr.Int(Hr::PayWakurenNinki, i));
    sd.UmarenPair[u] = {Member(hr, Hr::PayUmarenKumi, i, 0, 2),
                        Member(hr, Hr::PayUmarenKumi, i, 1, 2)};
    sd.UmarenPay[u] = pay(Hr::PayUmarenPay, i);
    sd.UmarenNinki[u] = static_cast<uint8_t>(hr.Int(Hr::PayUmarenNinki, i));
    sd.SanrenpukuTriple[u] = {Member(hr, Hr::PaySanrenpukuKumi, i, 0, 2),
                              Member(hr, Hr::PaySanrenpukuKumi, i, 1, 2),
                              Member(hr, Hr::PaySanrenpukuKumi, i, 2, 2)};
    sd.SanrenpukuPay[u] = pay(Hr::PaySanrenpukuPay, i);
    // Sixteen bits are needed: 18 horses make 816 unordered triples, 306 ordered pairs and 4896
    // ordered triples. Unordered pairs reach only 153 and fit in eight.
    sd.SanrenpukuNinki[u] = static_cast<uint16_t>(hr.Int(Hr::PaySanrenpukuNinki, i));
  }
  for (int i = 0; i < 5; ++i) {
    const auto u = static_cast<size_t>(i);
    sd.FukuUma[u] = static_cast<uint8_t>(hr.Int(Hr::PayFukusyoKumi, i));
    sd.FukuPay[u] = pay(Hr::PayFukusyoPay, i);
  }
  for (int i = 0; i < 7; ++i) {
    const auto u = static_cast<size_t>(i);
    sd.WidePair[u] = {Member(hr, Hr::PayWideKumi, i, 0, 2), Member(hr, Hr::PayWideKumi, i, 1, 2)};
    sd.WidePay[u] = pay(Hr::PayWidePay, i);
    sd.WideNinki[u] = static_cast<uint8_t>(hr.Int(Hr::PayWideNinki, i));
  }
  for (int i = 0; i < 6; ++i) {
    const auto u = static_cast<size_t>(i);
    sd.UmatanPair[u] = {Member(hr, Hr::PayUmatanKumi, i, 0, 2),
                        Member(hr, Hr::PayUmatanKumi, i, 1, 2)};
    sd.UmatanPay[u] = pay(Hr::PayUmatanPay, i);
    sd.UmatanNinki[u] = static_cast<uint16_t>(hr.Int(Hr::PayUmatanNinki, i));
    sd.SanrentanTriple[u] = {Member(hr, Hr::PaySanrentanKumi, i, 0, 2),
                             Member(hr, Hr::PaySanrentanKumi, i, 1, 2),
                             Member(hr, Hr::PaySanrentanKumi, i, 2, 2)};
    sd.SanrentanPay[u] = pay(Hr::PaySanrentanPay, i);
    sd.SanrentanNinki[u] = static_cast<uint16_t>(hr.Int(Hr::PaySanrentanNinki, i));
  }
  // Loops over EntryCount, so the header must be read first. RefundFlag is set per horse number,
  // whether or not that runner has a record.
  for (int n = 1; n <= sd.EntryCount; ++n) {
    sd.Runners[static_cast<size_t>(n - 1)].RefundFlag =
        hr.Char(Hr::HenkanUma, n - 1) == '1' ? 1 : 0;
  }
}

// Race marks are read one by one, while a horse-mark set is one record for the whole race, cut
// into fields by horse number. Sets not in use are skipped, and their marks stay empty.
void ReadMarks(const std::string& raceKey, S_SD& sd) {
  for (int k = 1; k <= 3; ++k) sd.RaceMarks[static_cast<size_t>(k - 1)] = GetRaceMark(raceKey, k);
  for (int set = 1; set <= 8; ++set) {
    if (!ResultMarkSetInUse(set)) continue;
    const std::string record = ReadUmaMarkRecord(raceKey, set);
    // The second bound keeps the field offset inside the 18 horses of a mark record.
    const int horses = std::min<int>(sd.EntryCount, kMarkHorses);
    for (int n = 1; n <= horses; ++n) {
      sd.Runners[static_cast<size_t>(n - 1)].UmaMarks[static_cast<size_t>(set - 1)] =
          std::string(FieldView(record, marks::UmaMarkAt(n), marks::kUmaMarkSize));
    }
  }
}

// The head of a weight or jockey change notice.
std::string ChangeHead(jv::SeView se, const SU_SD& r) {
  // Reads mostly from the runner, so number, name rest, jockey, weight and MinaraiCode must be
  // filled before a notice is built. The name is the first 18 bytes plus NameRest, which holds the
  // other 18.
  return SJ(u8"◆") + std::to_string(r.Umaban) + SJ(u8"番 ") +
         ResultNoBlanks(se.Text(Se::Bamei.Part(0, 18))) + r.NameRest + " " +
         ResultNoBlanks(r.Kisi.KCName.view()) + "(" +
         std::string(TrimView(KinryoText(r.Kinryo, r.MinaraiCode))) + ")";
}

// Expects r.Umaban to be set already, since the mining, added-time and notice steps use it. Corner
// values already in `r` are kept. `miningOk` and `notice` are shared by the whole field and carry
// over from runner to runner.
void ReadRunner(jv::SeView se, const S_SD& sd, const std::string& raceId, bool& miningOk,
                const ResultLoadOptions& options, SU_SD& r, std::string& notice) {
  // The stored horse code is the pedigree number without its first two digits.
  r.Horse.UXCode = se.Text(Se::KettoNum.Part(2, 8));
  r.Horse.UXName = se.Text(Se::Bamei.Part(0, 18));
  r.SexCode = static_cast<uint8_t>(se.Int(Se::SexCD));
  r.Horse.UXSex = r.SexCode;
  r.Horse.UXPtr = kUXPtrNone;
  r.NameRest = ResultNoBlanks(se.Text(Se::Bamei.Part(18, 18)));
  r.Wakuban = static_cast<uint8_t>(se.Int(Se::Wakuban));
  r.Chakujun = static_cast<uint8_t>(se.Int(Se::KakuteiJyuni));
  r.Nyusen = static_cast<uint8_t>(se.Int(Se::NyusenJyuni));
  r.IjoCode = static_cast<uint8_t>(se.Int(Se::IJyoCD));
  r.Ninki = static_cast<uint8_t>(se.Int(Se::Ninki));
  r.Kinryo = static_cast<uint16_t>(se.Int(Se::Futan));
  r.RaceTime = static_cast<uint16_t>(ParseTimeCode4(se[Se::Time]));
  r.Chakusa = std::string(se[Se::ChakusaCD]);
  r.BodyWeight = static_cast<uint16_t>(se.Int(Se::BaTaijyu));
  const std::string_view diff = se.Span(Se::ZogenFugo, Se::ZogenSa);
  // 999 marks a runner without a stored weight change, to keep it apart from a change of 0.
  // Otherwise the sign character applies: '-' with 012 gives -12.
  if (TrimView(diff).empty()) {
    r.WeightDiff = 999;
  } else {
    r.WeightDiff = se.Int(Se::ZogenSa) * (diff[0] == '-' ? -1 : 1);
  }
  r.Last3F = static_cast<uint16_t>(AdjustedLast3F(se, sd.IsJump()));
  // Prize in 100 yen: the first six of eight digits.
  if (r.Chakujun >= 1 && r.Chakujun <= 5) {
    r.EarnedPrize = static_cast<uint16_t>(se.Int(Se::Honsyokin.Part(0, 6)));
  }
  if (r.Chakujun >= 1 && r.Chakujun <= 3) r.EarnedAdded = se.Int(Se::Fukasyokin);
  TVLM& v = Vlm();
  r.Kisi = v.GetKisiByCodeStr(se[Se::KisyuCode]);
  // A negative record number means the lookup gave no stored jockey, so the short name in the
  // runner record is used; the change notices print this name too.
  if (r.Kisi.KCRecNo < 0) r.Kisi.KCName = se[Se::KisyuRyakusyo];
  r.Chok = v.GetChokByCodeStr(se[Se::ChokyosiCode]);
  r.Blinker = static_cast<uint8_t>(se.Int(Se::Blinker));
  r.MinaraiCode = static_cast<uint8_t>(se.Int(Se::MinaraiCD));
  r.UmaSymbol = static_cast<uint8_t>(se.Int(Se::UmaKigoCD));
  r.TanOdds = static_cast<uint16_t>(se.Int(Se::Odds));
  r.OwnerCode = se.Int(Se::BanusiCode);
  r.OwnerName = ZenkakuNameText(se[Se::BanusiName], 64);
  r.Fukushoku = ResultNoBlanks(se[Se::Fukusyoku]);

  // Mining: the record's values unless the main window takes them elsewhere.
  const bool miningSource = Shared().MainWindow.WindowFlag.IsOn(77);
  if (!miningSource) {
    // Hundredths of a second: one digit of minutes, then four of seconds and hundredths. "12345"
    // gives 6000 + 2345 = 8345, or 1:23.45.
    r.MiningTime = se.Int(Se::DMTime.Part(0, 1)) * 6000 + se.Int(Se::DMTime.Part(1, 4));
    r.MiningRank = static_cast<uint8_t>(se.Int(Se::DMJyuni));
  }
  const std::string runnerId = raceId + StrFormat("%2.2d", r.Umaban);
  // A successful lookup overwrites the record's value. With the option off and the window flag on,
  // neither source is used, and time and rank stay at their initial values.
  if (options.realtimeMining && miningOk &&
      ((sd.RaDataKind >= 3 && sd.RaDataKind <= 6) || miningSource)) {
    int time = 0, diffValue = 0, rank = 0;
    if (GetDmMiningTime(runnerId, &time, &diffValue, &rank)) {
      r.MiningTime = time;
      r.MiningRank = static_cast<uint8_t>(rank);
    } else {
      // The first failed lookup ends these lookups for the remaining runners of the race; values
      // already taken stay.
      miningOk = false;
    }
  }
  // This score depends neither on the option nor on miningOk, so it is looked up for each runner
  // that has a record.
  int score = 0, gap = 0, rank = 0;
  if (GetTmMiningScore(runnerId, false, &score, &gap, &rank)) {
    r.TmScore = score;
    r.TmRank = static_cast<uint8_t>(rank);
  }
  static constexpr jv::Field<jv::SeKind> kCorners[4] = {Se::Jyuni1c, Se::Jyuni2c, Se::Jyuni3c,
                                                        Se::Jyuni4c};
  // Only zero corners are filled, so positions read from the race record's passing texts take
  // precedence. With final data those were not read, and the values come from here.
  for (int k = 0; k < 4; ++k) {
    if (r.Corner[static_cast<size_t>(k)] == 0) {
      r.Corner[static_cast<size_t>(k)] = static_cast<uint8_t>(se.Int(kCorners[k]));
    }
  }
  r.FukaTime = GetFukaTime(sd.HorseKey(r.Umaban));

  if (se.Int(Se::FutanBefore) > 0) {
    notice += ChangeHead(se, r) + SJ(u8" は斤量が変更になっています") + "\r\n" +
              SJ(u8"　(変更前の斤量は [ ") +
              KinryoText(se.Int(Se::FutanBefore), se.Int(Se::MinaraiCDBefore)) + " ] )\r\n";
  }
  if (se.Int(Se::KisyuCodeBefore) > 0) {
    notice += ChangeHead(se, r) + SJ(u8" は騎手が変更になっています") + "\r\n" +
              SJ(u8"　(変更前の騎手は [ ") + ResultNoBlanks(se[Se::KisyuRyakusyoBefore]) +
              " ] )\r\n";
  }
}

// The free row at `from` or after it up to `last`, else the last free row
// counting down from `last`; 0 when every row is taken.
int FreeRowFrom(const std::array<uint8_t, kResultSlots + 1>& rows, int from, int last) {
  // Row 0 is unused, hence the lower bound of 1. Callers pass `last` + 1 as `from` to skip this
  // loop and get the lowest free row on the list, counting up from the bottom.
  for (int p = std::max(from, 1); p <= last; ++p) {
    if (rows[static_cast<size_t>(p)] == 0) return p;
  }
  for (int p = last; p >= 1; --p) {
    if (rows[static_cast<size_t>(p)] == 0) return p;
  }
  return 0;
}

// Gives the runners their rows by arrival order and by finishing position. Runners are visited by
// horse number, so of two with the same position the lower number gets the upper row.
void PlaceRunners(std::string_view runners, S_SD& sd, ResultLoad& load) {
  const int n = sd.EntryCount;
  std::array<uint8_t, kResultSlots + 1> taken{};
  // Smallest (time - last 3F) of the field.
  int smallest = 9999;
  // Time less last 3F is the time at the point three furlongs from home; the smallest belongs to
  // the runner leading there.
  for (int s = 0; s < n; ++s) {
    const SU_SD& r = sd.Runners[static_cast<size_t>(s)];
    if (r.RaceTime > 0 && r.Last3F > 0) smallest = std::min(smallest, r.RaceTime - r.Last3F);
  }
  for (int s = 0; s < n; ++s) {
    SU_SD& r = sd.Runners[static_cast<size_t>(s)];
    load.sortedRunners.push_back(s + 1);
    int row = 0;
    // An arrival position past the rows (a broken record) counts as none.
    const int p = r.Nyusen <= n ? r.Nyusen : 0;
    // In an incomplete field a runner without an arrival position gets a row only if it has an
    // IjoCode or a position beyond the field. The others keep RowPos 0 and are left out of
    // ArrivalOrder, and dead heats are not marked.
    if (load.dataShort) {
      if (p > 0) {
        row = FreeRowFrom(taken, p, n);
      } else if (r.IjoCode > 0 || r.Nyusen > n) {
        row = FreeRowFrom(taken, n + 1, n);
      }
      r.GapAt3F = -1;
    } else {
      if (p > 0) {
        int q = p;
        // Each taken row passed on the way down is marked as tied with the one below it. With two
        // runners arriving third, the second finds row 3 taken, sets DeadHeat[3] and gets row 4.
        while (q <= n && taken[static_cast<size_t>(q)] != 0) {
          sd.DeadHeat[static_cast<size_t>(q)] = 1;
          ++q;
        }
        row = q <= n ? q : FreeRowFrom(taken, n + 1, n);
      } else {
        row = FreeRowFrom(taken, n + 1, n);
      }
      // Tenths behind the leader at that point: with 945 and 345 the runner was there at 600, so
      // against a smallest of 594 the gap is 6. The leader has 0, and -1 means unknown.
      r.GapAt3F = r.RaceTime > 0 && r.Last3F > 0 && smallest != 9999
                      ? (r.RaceTime - r.Last3F) - smallest
                      : -1;
    }
    if (row <= 0) continue;
    taken[static_cast<size_t>(row)] = static_cast<uint8_t>(s + 1);
    r.RowPos = static_cast<uint8_t>(row);
    sd.TimeByArrival[static_cast<size_t>(row)] = r.RaceTime;
    sd.ArrivalOrder[static_cast<size_t>(row)] = static_cast<uint8_t>(s + 1);
  }
  // Demoted runners without a margin take the plus margin of the next row.
  for (int s = 0; s < n; ++s) {
    SU_SD& r = sd.Runners[static_cast<size_t>(s)];
    // Needs the final rows, so it runs after the placing loop. A runner on the last row has no row
    // below to take a margin from.
    if (r.IjoCode != 7 || !TrimView(r.Chakusa).empty() || r.RowPos == 0 || r.RowPos >= n) continue;
    const int next = sd.ArrivalOrder[static_cast<size_t>(r.RowPos + 1)];
    const std::string_view se = RunnerRecord(runners, next - 1);
    if (next > 0 && !se.empty()) r.Chakusa = std::string(jv::SeView(se)[Se::ChakusaCDP]);
  }
  for (int row = 1; row <= n; ++row)
    load.arrivalRows[static_cast<size_t>(row)] = sd.ArrivalOrder[static_cast<size_t>(row)];
  // The same placing by official finishing position, without marking ties. Runners with no
  // position, or one beyond the field, fill up from the bottom; as there are n runners for n rows,
  // each gets one.
  for (int s = 0; s < n; ++s) {
    const SU_SD& r = sd.Runners[static_cast<size_t>(s)];
    const int f = r.Chakujun <= n ? r.Chakujun : 0;
    const int row = FreeRowFrom(load.finishRows, f > 0 ? f : n + 1, n);
    if (row > 0) load.finishRows[static_cast<size_t>(row)] = static_cast<uint8_t>(s + 1);
  }
}

// Ranks and counts that need the whole field (complete data only), and the
// fourth corner of the straight course at 新潟.
void RankRunners(S_SD& sd, bool dataShort) {
  const int n = sd.EntryCount;
  const bool straight = sd.PlaceCode == "04" && StrToIntZ(sd.Year2) < 50 &&
                        StrToIntZ(sd.Year2) > 0 && sd.Distance == 1000 && (sd.TrackFlags & 3) == 0;
  for (int s = 0; s < n; ++s) {
    SU_SD& r = sd.Runners[static_cast<size_t>(s)];
    if (r.Umaban == 0) continue;
    if (straight && r.Corner[3] == 0 && r.RaceTime > 0 && r.Last3F > 0 && !dataShort) {
      // This course has no corner position to read, so the rank at the three-furlong point stands
      // in for it. A runner at 330 with others at 325, 328 and 335 gets 3; equal times share a
      // rank.
      const int own = r.RaceTime - r.Last3F;
      int before = 0;
      for (int o = 0; o < n; ++o) {
        const SU_SD& x = sd.Runners[static_cast<size_t>(o)];
        const int d = x.RaceTime - x.Last3F;
        if (o != s && x.RaceTime > 0 && d > 0 && d < own) ++before;
      }
      r.Corner[3] = static_cast<uint8_t>(1 + before);
    }
    r.Kyakusitu = CalcKyakusitu(r.Corner[1], r.Corner[2], r.Corner[3], n);
    if (!dataShort) {
      // Code 0 means no known trainer and is not counted as a match. Only strictly faster last 3F
      // times count, so 341, 345 and 345 rank 1, 2 and 2; a runner without a time gets no rank.
      int same = 0, faster = 0;
      for (int o = 0; o < n; ++o) {
        if (o == s) continue;
        const SU_SD& x = sd.Runners[static_cast<size_t>(o)];
        if (x.Chok.KCCode != 0 && x.Chok.KCCode == r.Chok.KCCode) ++same;
        if (x.Last3F > 0 && x.Last3F < r.Last3F) ++faster;
      }
      r.SameChokCount = static_cast<uint8_t>(same);
      if (r.Last3F > 0 && r.Last3F != 999 && !sd.IsJump())
        r.Last3FRank = static_cast<uint8_t>(1 + faster);
    }
    // The field is unsigned, so a negative result is raised to 0 before the cast.
    r.Pci = static_cast<uint16_t>(std::max(0, CalcPci(r.RaceTime, r.Last3F, sd.Distance)));
  }
}

}  // namespace

// Steps through Shift_JIS one character at a time. A plain search for the bytes 81 40 could match
// the second byte of one character and the '@' after it, and cut a character in half.
std::string ResultNoBlanks(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsSjisLead(c)) {
      if (i + 1 >= text.size()) break;  // half a character cut at the field's end
      if (!(c == 0x81 && static_cast<unsigned char>(text[i + 1]) == 0x40)) {
        out.append(text.substr(i, 2));
      }
      i += 2;
      continue;
    }
    if (c != ' ') out.push_back(text[i]);
    ++i;
  }
  return out;
}

bool ResultMarkSetInUse(int set) { return UmaMarkSetInUse(set); }

std::string CornerLetters(std::string_view text) {
  std::string out(text);
  // One letter per horse lets ReadCornerPositions work by single characters: "3,(10,11)5" becomes
  // "3,(A,B)5". Left as digits, 10 would be read as horse 1.
  for (int h = 10; h <= 18; ++h) {
    const size_t at = out.find(std::to_string(h));
    if (at != std::string::npos) out.replace(at, 2, 1, static_cast<char>('A' + h - 10));
  }
  return out;
}

// `count` is one more than the horses read so far and `pos` is the position the next horse gets.
// Horses in brackets run side by side and share a position, and the horse after them continues
// from the count: "(1,2)3" gives 1, 1 and 3. Characters other than horses and brackets only matter
// as neighbours.
void ReadCornerPositions(std::string_view source, int k, S_SD& sd) {
  static constexpr std::string_view kHorses = "123456789ABCDEFGHI";
  const std::string text = std::string(source) + " ";
  int count = 1, pos = 1;
  bool inGroup = false;
  const auto at = [&](size_t j) { return j < text.size() ? text[j] : '\0'; };
  for (size_t j = 0; j < text.size(); ++j) {
    const char c = text[j];
    const size_t h = kHorses.find(c);
    if (h != std::string_view::npos) {
      SU_SD& r = sd.Runners[h];
      r.Corner[static_cast<size_t>(k)] = static_cast<uint8_t>(pos);
      // A star marks the horse in front of its group. In "(3,*5)" at the head of the field, horse
      // 3 is followed by the star, so it gets 2 and horse 5 gets 1.
      if (inGroup && pos == 1 && at(j + 2) == '*') r.Corner[static_cast<size_t>(k)] = 2;
      ++count;
      // A starred horse does not share its position, so in "(*3,5)8" the horses 3, 5 and 8 get 1,
      // 2 and 3.
      const bool shares = at(j + 1) == ',' && inGroup && (j == 0 || text[j - 1] != '*');
      if (!shares) pos = count;
    } else if (c == '(') {
      inGroup = true;
    } else if (c == ')') {
      inGroup = false;
    }
  }
}

std::array<int, 4> LapSums(const std::array<uint16_t, 25>& laps, int distance) {
  std::array<int, 4> sums{};
  // `j` is the index of the third lap from the end. For 1600 m it is 1750 / 200 - 3 = 5, so laps
  // 5, 6 and 7 make the last three furlongs. Adding 150 counts a short first furlong as a lap:
  // 1150 m has six.
  int j = (distance + 150) / 200 - 3;
  // A distance below 450 m (or none) gives no sum; nor does one past the laps.
  if (j < -1 || j + 2 >= static_cast<int>(laps.size())) return sums;
  int s = laps[static_cast<size_t>(j + 1)] + laps[static_cast<size_t>(j + 2)];
  // Moves back towards the start, adding one lap per sum. It stops at a zero lap, so missing laps
  // leave the remaining sums at 0 and not too small.
  for (size_t n = 0; n < 4 && j >= 0 && laps[static_cast<size_t>(j)] > 0; ++n, --j) {
    s += laps[static_cast<size_t>(j)];
    sums[n] = s;
  }
  return sums;
}

// Both outputs are emptied before the record check, so after a false return nothing of the
// previous race is left in them.
bool LoadRace(std::string_view bytes, std::string_view hr, std::string_view runners, S_SD& sd,
              ResultLoad& load, const ResultLoadOptions& options) {
  sd = S_SD{};
  load = ResultLoad{};
  if (bytes.substr(0, 2) != "RA") return false;
  const jv::RaView ra(bytes);
  ReadHeader(ra, sd);
  const std::string raceId(ra.Span(Ra::Year, Ra::RaceNum));
  const char record = ra.Char(Ra::RecordUpKubun);
  load.recordKind = record == '1' ? 1 : record == '2' ? 2 : 0;
  load.win5Leg = Win5LegOfRace(raceId);
  ReadCorners(ra, sd);
  ReadLaps(ra, sd);
  ReadRaceNotices(ra, sd, load.notice);
  ReadPayouts(hr, sd);
  const int n = sd.EntryCount;
  // Checked for the whole field before RankRunners and PlaceRunners, as both branch on it.
  for (int s = 0; s < n; ++s) {
    if (RunnerRecord(runners, s).empty()) load.dataShort = true;
  }
  const std::string key = sd.RaceKey();
  ReadMarks(key, sd);
  bool miningOk = true;
  for (int s = 0; s < n; ++s) {
    SU_SD& r = sd.Runners[static_cast<size_t>(s)];
    // The number comes from the slot, not from the record, so a runner whose record is missing
    // still has one.
    r.Umaban = static_cast<uint8_t>(s + 1);
    r.ExtraFlags = 0;
    const std::string_view se = RunnerRecord(runners, s);
    if (!se.empty()) ReadRunner(jv::SeView(se), sd, raceId, miningOk, options, r, load.notice);
  }
  RankRunners(sd, load.dataShort);
  PlaceRunners(runners, sd, load);
  // In a jump race Laps does not hold furlong times, so its sums stay 0.
  if (!sd.IsJump()) load.lapSums = LapSums(sd.Laps, sd.Distance);
  return true;
}

}  // namespace zelq
