/*
 * Checks the rules that compare a horse's entry for a race with its latest run (jockey changed,
 * trainer changed, newly gelded) and the mark set from a symbol and the sire's name. The
 * comparison cases start from one horse in which nothing has changed and overwrite the fields a
 * rule reads, so a true result can come only from those fields. The latest run is the front of
 * OURuns, and an end entry closes that list. Tables hold the cases, and a failure prints the
 * case's text or values.
 */
#include "store/horse_row_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// The name replaces whatever InitKCRecord put there, so a case can pair any code with any name,
// including 0 or -1 for a person known by name only.
KCRecord Person(int code, const std::string& name) {
  KCRecord r = InitKCRecord(code);
  r.KCName = name;
  return r;
}

// A decoded horse whose latest run was on 2024-05-12, before a race on
// 2024-06-01, with the same jockey and trainer as now.
O_UD HorseWithLatestRun() {
  O_UD horse;
  horse.OUDecoded = 1;
  horse.OUSex = 1;
  horse.OUKisi = Person(1001, SJ(u8"武豊"));
  horse.OUChok = Person(2001, SJ(u8"藤沢和"));
  OS_UD run;
  run.OSJyoCD = "05";
  run.OSYear = "24";
  run.OSMonth = "05";
  run.OSDay = "12";
  run.OSStatus = kRunLoaded;
  run.OSSexCD = 1;
  // Copying the entry's people into the run makes every rule answer "no change" until a test
  // overwrites one side.
  run.OSKisi = horse.OUKisi;
  run.OSChok = horse.OUChok;
  horse.OURuns.push_back(run);
  horse.OURuns.push_back(MakeEndEntry());
  return horse;
}

// Written yymmdd like the run's joined date parts, so 240512 lies before 240601.
constexpr const char* kRaceDay = "240601";

class HorseRowChecksTest : public test::VlmTest {};

// Between two coded jockeys the code decides, so 1002 against 1001 is a change even under one
// name. The name rule counts double-byte characters: ルメール and ルメー agree in three, which is the
// same person, while ルメ agrees in only two and counts as a change.
TEST_F(HorseRowChecksTest, JockeyChange) {
  struct Case {
    const char* what;
    KCRecord now, before;
    bool changed;
  } cases[] = {
      {"same jockey", Person(1001, SJ(u8"武豊")), Person(1001, SJ(u8"武豊")), false},
      {"another coded jockey", Person(1002, SJ(u8"横山典")), Person(1001, SJ(u8"武豊")), true},
      {"another code, same name", Person(1002, SJ(u8"武豊")), Person(1001, SJ(u8"武豊")), true},
      {"no entry jockey", Person(0, ""), Person(1001, SJ(u8"武豊")), false},
      // The latest run knows its jockey by name only: the name rule decides.
      {"name only, other person", Person(1002, SJ(u8"横山典弘")), Person(0, SJ(u8"武豊")), true},
      {"name only, same name", Person(1002, SJ(u8"武豊")), Person(0, SJ(u8"武豊")), false},
      {"name only, three pairs equal", Person(1002, SJ(u8"ルメール")), Person(0, SJ(u8"ルメー")),
       false},
      {"name only, two pairs equal", Person(1002, SJ(u8"ルメール")), Person(0, SJ(u8"ルメ")), true},
      {"name only, made from a name", Person(1002, SJ(u8"横山典")), Person(-1, SJ(u8"武豊")), true},
  };
  for (const auto& c : cases) {
    // A fresh horse for each case keeps one case's people out of the next.
    O_UD horse = HorseWithLatestRun();
    horse.OUKisi = c.now;
    horse.OURuns.front().OSKisi = c.before;
    EXPECT_EQ(IsJockeyChanged(horse, kRaceDay), c.changed) << c.what;
  }
}

// Unlike the jockey rule, equal names win over different codes here: 2002 against 2001 with the
// name 藤沢和 on both sides is no change.
TEST_F(HorseRowChecksTest, TrainerChange) {
  struct Case {
    const char* what;
    KCRecord now, before;
    bool changed;
  } cases[] = {
      {"same trainer", Person(2001, SJ(u8"藤沢和")), Person(2001, SJ(u8"藤沢和")), false},
      {"another trainer", Person(2002, SJ(u8"国枝")), Person(2001, SJ(u8"藤沢和")), true},
      // Equal short names never count, even with another code.
      {"another code, same name", Person(2002, SJ(u8"藤沢和")), Person(2001, SJ(u8"藤沢和")),
       false},
      {"name only, other person", Person(2002, SJ(u8"国枝")), Person(0, SJ(u8"藤沢和")), true},
      {"name only, three pairs equal", Person(2002, SJ(u8"藤沢和雄")), Person(0, SJ(u8"藤沢和")),
       false},
      // A run without a trainer code that names nobody tells nothing.
      {"no code, blank name", Person(2002, SJ(u8"国枝")), Person(0, SJ(u8"　 　")), false},
      {"no code, empty name", Person(2002, SJ(u8"国枝")), Person(0, ""), false},
      {"no entry trainer", Person(0, SJ(u8"国枝")), Person(2001, SJ(u8"藤沢和")), false},
  };
  for (const auto& c : cases) {
    O_UD horse = HorseWithLatestRun();
    horse.OUChok = c.now;
    horse.OURuns.front().OSChok = c.before;
    EXPECT_EQ(IsTrainerChanged(horse, kRaceDay), c.changed) << c.what;
  }
}

// The rule needs sex 3 now and another sex in the latest run. Once that run carries 3 as well, the
// gelding is no longer new.
TEST_F(HorseRowChecksTest, NewlyGelded) {
  O_UD horse = HorseWithLatestRun();
  EXPECT_FALSE(IsNewlyGelded(horse, kRaceDay));
  horse.OUSex = 3;
  EXPECT_TRUE(IsNewlyGelded(horse, kRaceDay));
  horse.OURuns.front().OSSexCD = 3;
  EXPECT_FALSE(IsNewlyGelded(horse, kRaceDay));
  // A filly never becomes a gelding.
  horse = HorseWithLatestRun();
  horse.OUSex = 2;
  EXPECT_FALSE(IsNewlyGelded(horse, kRaceDay));
}

// Every test needs a decoded horse whose latest run is a real run before
// the race day.
TEST_F(HorseRowChecksTest, NoLatestRunNoChange) {
  // All three rules hold for this horse, so each "---" below comes from the one condition broken
  // after it is made.
  auto changedHorse = [] {
    O_UD horse = HorseWithLatestRun();
    horse.OUSex = 3;
    horse.OUKisi = Person(1002, SJ(u8"横山典"));
    horse.OUChok = Person(2002, SJ(u8"国枝"));
    return horse;
  };
  // Gives one letter per rule in the order jockey, trainer, gelded, with '-' for false, so one
  // comparison covers all three.
  auto all = [](const O_UD& h, const char* day) {
    return std::string{IsJockeyChanged(h, day) ? 'J' : '-', IsTrainerChanged(h, day) ? 'T' : '-',
                       IsNewlyGelded(h, day) ? 'G' : '-'};
  };
  EXPECT_EQ(all(changedHorse(), kRaceDay), "JTG");

  O_UD horse = changedHorse();
  horse.OURuns.clear();
  EXPECT_EQ(all(horse, kRaceDay), "---");

  horse = changedHorse();
  horse.OURuns.erase(horse.OURuns.begin());  // only the end entry
  EXPECT_EQ(all(horse, kRaceDay), "---");

  horse = changedHorse();
  horse.OUDecoded = 0;
  EXPECT_EQ(all(horse, kRaceDay), "---");

  horse = changedHorse();
  horse.OURuns.front().OSStatus = kRunRaceMissing;
  EXPECT_EQ(all(horse, kRaceDay), "---");

  horse = changedHorse();
  // This status still counts as a real run, unlike kRunRaceMissing above.
  horse.OURuns.front().OSStatus = kRunNoRunFirst;
  EXPECT_EQ(all(horse, kRaceDay), "JTG");

  // The latest run on the race day itself or later is this race.
  EXPECT_EQ(all(changedHorse(), "240512"), "---");
  // The limit is strict: the run of 240512 is not before 240512, and 240513 is the first race day
  // that sees it.
  EXPECT_EQ(all(changedHorse(), "240513"), "JTG");
}

// Symbols 6 and 41 give '$' whatever the name. With the other symbols tried, a sire's name that
// starts with a Latin letter gives '*'. '@' and '{' are the characters just before 'A' and just
// after 'z', so they test both ends of the letter ranges.
TEST(HorseRowChecks, NameMark) {
  struct Case {
    int symbol;
    std::string sire;
    char mark;
  } cases[] = {
      {6, SJ(u8"サンデーサイレンス"), '$'},
      {41, "Sadler's Wells", '$'},
      {0, "Sadler's Wells", '*'},
      {0, "zeta", '*'},
      {0, SJ(u8"サンデーサイレンス"), ' '},
      {0, "", ' '},
      {0, "@A", ' '},
      {0, "{A", ' '},
      {12, "A", '*'},
  };
  for (const auto& c : cases) {
    O_UD horse;
    horse.OUUmaKigo = static_cast<uint8_t>(c.symbol);
    horse.OUFName = c.sire;
    SetUmaNameMark(horse);
    EXPECT_EQ(horse.OUMark, c.mark) << c.symbol << " " << c.sire;
  }
}

}  // namespace
}  // namespace zelq
