/*
 * Builds race and runner records as fixed-width text and hands them to a race card either from
 * memory or through the running store. CardRa and CardSe make the records, RunnerLineOf cuts a
 * runner record to card form, and FakeRaceDay::Add files the result under the index that OpenCard
 * and the lookups take. RegisterRecords and RegisterGeneratedSeason feed the store behind Vlm()
 * instead, which StoredRaceDay then reads. Both ways of opening fill the card's fields first and
 * call ShowRace last.
 */
#include "card_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/course_flags.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "support/batched_records.h"

namespace zelq::test {

using devtools::JvRecordBuilder;

JvRecordBuilder CardRa(std::string_view raceId, char dataKind, int runners) {
  JvRecordBuilder b("RA");
  b.Header(dataKind, "20240527").SetRaceId(raceId).Set("YoubiCD", 1)
      .Set("Hondai", SJ(u8"ゼルク記念")).Set("HondaiEng", "ZELQ MEMORIAL")
      .Set("SyubetuCD", 13).Set("KigoCD", "000").Set("JyuryoCD", 3)
      .SetAt("JyokenCD", 4, 999).Set("Kyori", 1600).Set("TrackCD", 11)
      .Set("CourseKubunCD", "B ").Set("HassoTime", 1540).Set("TorokuTosu", runners);
  return b;
}

JvRecordBuilder CardSe(std::string_view raceId, char dataKind, int n) {
  JvRecordBuilder b("SE");
  // Two horses share a frame: (n + 1) / 2 gives 1 for horses 1 and 2, and 2 for horse 3.
  b.Header(dataKind, "20240527").SetRaceId(raceId).Set("Wakuban", (n + 1) / 2).Set("Umaban", n)
      .Set("KettoNum", 2020100000 + n).Set("Bamei", SJ(u8"ゼルクアロー") + std::to_string(n))
      .Set("SexCD", 1).Set("TozaiCD", 1).Set("ChokyosiCode", 500 + n)
      .Set("ChokyosiRyakusyo", SJ(u8"調教師")).Set("BanusiCode", 300000 + n)
      .Set("Futan", 570).Set("KisyuCode", 1000 + n).Set("KisyuRyakusyo", SJ(u8"騎手") + std::to_string(n))
      .Set("MinaraiCD", 0).Set("UmaKigoCD", 0);
  return b;
}

std::string RunnerLineOf(const std::string& se) {
  // Offsets count from 0, and 104 + 36 + 17 bytes make the 157. A record shorter than 536 bytes
  // makes substr throw.
  return se.substr(0, 104) + se.substr(288, 36) + se.substr(536, 17);
}

int FakeRaceDay::Add(const std::string& ra, std::vector<std::string> runnerLines) {
  Race r;
  r.line = ra.substr(0, 890);
  r.runners = std::move(runnerLines);
  CardDayRow& row = r.row;
  // The 16-byte race id starts at byte 11, so the place at 19 and the race number at 25 lie inside
  // it: 2024060105030111 gives place 5 and race 11.
  row.raceKey = RaceIdToRaceKey(FieldView(ra, 11, 16));
  row.raceNo = FieldToInt(ra, 25, 2);
  row.placeCode = FieldToInt(ra, 19, 2);
  row.postTime = FieldToStr(ra, 873, 2) + ":" + FieldToStr(ra, 875, 2);
  row.distance = FieldToInt(ra, 697, 4);
  row.trackCode = static_cast<uint8_t>(FieldToInt(ra, 705, 2));
  row.courseFlags = MakeCourseFlags(row.trackCode, ra[616]);
  row.courseDivision = std::string(TrimView(FieldView(ra, 709, 2)));
  // The size before push_back is the index this race gets, so the first name ends in 0.
  row.shortName = SJ(u8"短縮名") + std::to_string(races.size());
  races.push_back(std::move(r));
  return static_cast<int>(races.size()) - 1;
}

std::string FakeRaceDay::RaceLine(int index) const {
  if (index < 0 || index >= RaceCount()) return {};
  return races[static_cast<size_t>(index)].line;
}

std::string FakeRaceDay::RunnerLine(int index, int horse) const {
  if (index < 0 || index >= RaceCount()) return {};
  const auto& runners = races[static_cast<size_t>(index)].runners;
  // Horses count from 1 by their position in the list given to Add; the number inside the line is
  // not consulted.
  if (horse < 1 || horse > static_cast<int>(runners.size())) return {};
  return runners[static_cast<size_t>(horse - 1)];
}

bool FakeRaceDay::RaceRow(int index, CardDayRow& row) const {
  if (index < 0 || index >= RaceCount()) return false;
  row = races[static_cast<size_t>(index)].row;
  return true;
}

void FakeRaceDay::SetRaceMarks(int index, const std::array<std::string, 3>& marks) {
  if (index >= 0 && index < RaceCount()) races[static_cast<size_t>(index)].marks = marks;
}

int FakeRaceDay::StepRace(int index, int step, bool placeOrder) const {
  // With order {2, 0, 1}, race 0 stepped by 1 gives 1 and by -1 gives 2. There is no wrapping:
  // race 1 stepped by 1 gives -1, as does a race missing from the list.
  if (placeOrder || order.empty()) {
    const int next = index + step;
    return next >= 0 && next < RaceCount() ? next : -1;
  }
  const auto it = std::find(order.begin(), order.end(), index);
  if (it == order.end()) return -1;
  const auto pos = (it - order.begin()) + step;
  return pos >= 0 && pos < static_cast<long>(order.size()) ? order[static_cast<size_t>(pos)] : -1;
}

std::string RegisterGeneratedSeason(int year) {
  const devtools::GeneratedSeason season =
      devtools::GenerateSeason(year, devtools::SeasonOptions{.small = true});
  EXPECT_TRUE(season.problem.empty()) << season.problem;
  std::string firstDay;
  test::BatchedRecords batched(Vlm());
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
    // The day is characters 4 to 9 of the first RA file's name, so the result depends on the order
    // in which the season lists its files.
    if (f.kind == "RA" && firstDay.empty()) firstDay = f.name.substr(4, 6);
  }
  batched.Finish();
  Vlm().CloseStoreFiles();
  return firstDay;
}

bool RegisterRecords(const std::vector<std::string>& records) {
  bool ok = true;
  for (const std::string& r : records) {
    const int stored = Vlm().DispatchRecord(r);
    // A refused record does not stop the ones after it. The 27 bytes shown reach to the end of the
    // race id in a race record.
    EXPECT_GT(stored, 0) << r.substr(0, 27);
    ok = ok && stored > 0;
  }
  Vlm().CloseStoreFiles();
  return ok;
}

int StoredRaceDay::IndexOfRace(int raceNo) const {
  for (int i = 0; i < menu.Day.RaceCount; ++i) {
    if (FieldToInt(menu.GetRaceLine(i), 25, 2) == raceNo) return i;
  }
  return -1;
}

void StoredRaceDay::Open(RaceCard& card, int index) {
  // The card keeps a pointer to this object's day, so this object has to outlive any use of the
  // card.
  card.day = &day;
  card.raceIndex = index;
  card.raceRecord = menu.GetRaceLine(index);
  card.noReproduction = menu.NotReold;
  card.ShowRace();
}

void OpenCard(RaceCard& card, FakeRaceDay& day, int index) {
  card.day = &day;
  card.raceIndex = index;
  card.raceRecord = day.RaceLine(index);
  card.ShowRace();
}

}  // namespace zelq::test
