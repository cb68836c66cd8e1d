/*
 * Converts time-series odds conditions between fixed-width digit text and a structure, and applies
 * the page's settings to the running program. One field table drives the reading: it gives the
 * position in the text, the accepted range and the range of the control for each value. Writing
 * uses a format string instead, so the table and that format must describe the same layout. The
 * page's edits go into the working copy, which Apply later copies out in two steps.
 */
#include "settings/jikei_conditions.h"

#include <algorithm>

#include "foundation/folder_path.h"
#include "foundation/number_parse.h"
#include "foundation/odds_timing.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/odds/odds_settings.h"
#include "settings/setenv_model.h"

namespace zelq {
namespace {

using JikeiValues = TimeSeriesOddsCondition;

// One field: where it stands, the values a text may give it, the values its
// control holds.
struct JikeiField {
  OddsConditionField at;
  // A text value outside low..high is rejected; one inside it is then clamped to
  // controlLow..controlHigh, which can be narrower.
  int low, high;
  int controlLow, controlHigh;
  int JikeiValues::*value;
};

const std::array<JikeiField, 12>& JikeiFields() {
  using namespace odds_condition;
  // The two clock times are four-digit fields split into an hour part and a minute part, each
  // checked on its own.
  static const std::array<JikeiField, 12> fields = {{
      {Method, 0, 8, 0, 8, &JikeiValues::kind},
      {Choice, 0, 2, 0, 2, &JikeiValues::position},
      {FromFirst, 0, 9999, 1, 9999, &JikeiValues::topPos},
      {FromLast, 0, 9999, 1, 9999, &JikeiValues::lastPos},
      {MinutesBefore, 0, 9999, 0, 9999, &JikeiValues::restTime},
      {ClockTime.Part(0, 2), 0, 23, 0, 23, &JikeiValues::timeH},
      {ClockTime.Part(2, 2), 0, 59, 0, 59, &JikeiValues::timeM},
      {VoteShare, 0, 100, 0, 100, &JikeiValues::share},
      {BeforeFinal, 0, 9999, 1, 9999, &JikeiValues::limitPos},
      {DayBeforeTime.Part(0, 2), 0, 23, 0, 23, &JikeiValues::timeH2},
      {DayBeforeTime.Part(2, 2), 0, 59, 0, 59, &JikeiValues::timeM2},
      {Source, 0, 99, 0, 99, &JikeiValues::source},
  }};
  return fields;
}

// The field's characters that the text has; missing ones are no digits.
int FieldValue(std::string_view text, OddsConditionField f) {
  // Field positions count from 1, string offsets from 0.
  const auto from = static_cast<size_t>(f.first - 1);
  // substr throws when its start lies beyond the end, so a text that stops before the field gives
  // 0 here; one that stops inside the field gives the digits it has.
  if (from >= text.size()) return 0;
  return StrToIntZ(text.substr(from, static_cast<size_t>(f.len)));
}

// The abnormal-interval switches of the odds window's WindowMode.
constexpr std::array<int, 3> kAbnormalFlags = {odds_mode::kAbnormalVotes, odds_mode::kAbnormalShare,
                                               odds_mode::kAbnormalRate};

class JikeiPageCore final : public SetEnvPageCore {
 public:
  void Apply(int step, SetEnvModel& m) override {
    SettingsWork& w = m.work();
    TVLM& v = m.vlm();
    if (step == setenv_step::kOddsFiles) {
      v.JikeiretsuOutputDir = AddBackslash(TrimView(w.Folders.JikeiretsuOutputDir));
      // Conditions are numbered 1 to 4, so index 0 is left alone.
      for (size_t n = 1; n <= 4; ++n) v.OddsFile.JikeiCond[n] = w.OddsFile.JikeiCond[n];
    } else if (step == setenv_step::kOptions) {
      OddsWindowState& odds = v.Part<OddsWindowState>();
      // Copies just the three abnormal-interval switches; the window's other mode characters keep
      // their running values.
      for (const int f : kAbnormalFlags) odds.WindowMode.Set(f, w.OddsWindowMode.At(f));
      odds.JikeiAHyo = w.JikeiAHyo;
      odds.JikeiASahre = w.JikeiASahre;
      odds.JikeiARate = w.JikeiARate;
    }
  }
};

}  // namespace

void ReadTimeSeriesOddsCondition(std::string_view text, TimeSeriesOddsCondition& into) {
  for (const JikeiField& f : JikeiFields()) {
    const int value = FieldValue(text, f.at);
    // A rejected value leaves what the caller had in the structure, so defaults should be set
    // before the call.
    if (value < f.low || value > f.high) continue;
    // A topPos of 0000 is accepted and raised to 1. An empty text reads as 0 throughout, so
    // topPos, lastPos and limitPos become 1 and the other values 0.
    into.*f.value = std::clamp(value, f.controlLow, f.controlHigh);
  }
}

std::string TimeSeriesOddsConditionText(const TimeSeriesOddsCondition& c) {
  const auto ranged = [](int v, int high) { return v < 0 || v > high ? 0 : v; };
  // Only negative values are corrected here. The format pads with zeros but does not cut, so a
  // value must fit its width or the fields after it shift; the full text is 34 digits.
  const auto pos = [](int v) { return std::max(v, 0); };
  return StrFormat("%2.2d%2.2d%4.4d%4.4d%4.4d%2.2d%2.2d%4.4d%4.4d%2.2d%2.2d%2.2d",
                   ranged(c.kind, kJikeiConditionKinds - 1), ranged(c.position, 2), pos(c.topPos),
                   pos(c.lastPos), pos(c.restTime), pos(c.timeH), pos(c.timeM), pos(c.share),
                   pos(c.limitPos), pos(c.timeH2), pos(c.timeM2), ranged(c.source, 99));
}

// The rows are not in tag order, so a tag has to be searched for and cannot serve as an index.
const std::array<OddsListItem, kOddsListItems>& OddsListItems() {
  static const std::array<OddsListItem, kOddsListItems> items = {{
      {14, "IPAT"},
      {16, "PAT V60"},
      {15, "PAT V50"},
      {4, "PAT Win95/98"},
      {5, "PAT for WIN"},
      {7, "MJHodds形式"},
      {8, "FHWARS会議室ログ"},
      {9, "FHRACE掲示板ログ"},
      {13, "FKEIBADO会議室ログ"},
      {10, "ZELQ CSV形式オッズ"},
      {11, "KOL確定オッズ"},
      {12, "KOL予想オッズ"},
  }};
  return items;
}

// Tag 0 and a tag missing from the list both give the unspecified caption.
std::string OddsListCaption(int tag) {
  if (tag != 0) {
    for (const OddsListItem& item : OddsListItems()) {
      if (item.tag == tag) return item.caption;
    }
  }
  return "(未指定)";
}

void SetPageJikeiCondition(SetEnvModel& m, int part, const std::string& condition) {
  if (part < 1 || part > 4) return;
  std::string& stored = m.work().OddsFile.JikeiCond[static_cast<size_t>(part)];
  // The comparison must precede the assignment. Storing an equal text does not raise the flag, and
  // nothing here lowers it again.
  if (stored != condition) m.changes().ChangedJikeiCond = true;
  stored = condition;
}

std::unique_ptr<SetEnvPageCore> MakeJikeiPageCore() { return std::make_unique<JikeiPageCore>(); }

}  // namespace zelq
