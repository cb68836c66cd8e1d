#pragma once
// Stored meetings for the meeting analysis's tests: races of 東京 (racecourse
// 05) in June 2024 as the results fixture builds them (horse n arrives and
// finishes n-th with popularity n and odds n.0, jockey 01000 + n, trainer
// 00500 + n; win ¥350 to horse 1, places ¥150 and ¥210), changed by the
// callers before they are stored through the store's writers.

#include <array>
#include <functional>
#include <string>

#include "devtools/jv_record_builder.h"
#include "screens/analysis/meeting/meeting_analysis_tallies.h"
#include "support/test_vlm.h"

namespace zelq::test {

using RecordEdit = std::function<void(devtools::JvRecordBuilder&)>;
using RunnerEdit = std::function<void(int, devtools::JvRecordBuilder&)>;

// The race id of race `race` of day `day` of meeting `kaiji` of 東京 2024.
std::string DrnkRaceId(int kaiji, int day, int race);
// The short race key "05" "24" kaiji day of that meeting day.
std::string DrnkMeetingKey(int kaiji, int day = 1);

class MeetingAnalysisTest : public VlmTest {
 public:
  // Stores the race, its `runners` runners (data kind `kind`) and its payout
  // record (data kind `hrKind`), each changed by its edit.
  static void StoreRace(const std::string& raceId, int runners, const RecordEdit& ra = {},
                        const RecordEdit& hr = {}, const RunnerEdit& se = {}, char kind = '7',
                        char hrKind = '2');
  // Stores a horse record of the horse key with the sire's breeding number.
  static void StoreHorse(const std::string& horseKey10, int sire);
  // A jockey (KS) or trainer (CH) master record to register.
  struct Person {
    int code = 1;
    std::string name;  // code page 932, at most 8 bytes
    int area = 1;
    std::string issueDate = "20100301";  // the licence, giving the career's first year
    bool retired = false;
    std::array<int, 4> career{};  // flat 1st, 2nd, 3rd, 4th places of the career
  };
  static void StoreJockey(const Person& p);
  static void StoreTrainer(const Person& p);

 protected:
  // The person of `code` in a list; fails the test when it is missing.
  static const KAKC_RD& Find(const DrnkPersonList& list, int code);

  MeetingAnalysisTallies t;
};

}  // namespace zelq::test
