/*
 * Reads, writes and edits external-index definition lines, and moves the definition numbers and
 * display switches of three screens between the running settings and the dialog's working copy. A
 * screen is picked by number: 0 is results, 1 the race card and any other value horse data. Load
 * drops numbers that no longer fit the list, the free functions change the working copy or a list
 * passed in, and Apply writes the copy back in two steps. Definition numbers are positions in the
 * list, so the list and the numbers have to agree.
 */
#include "settings/ext_index_settings.h"

#include <algorithm>
#include <utility>

#include "foundation/csv_fields.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/results/race/results_settings.h"
#include "settings/setenv_model.h"
#include "userdata/external_index_defs.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

using ExtDef = ExternalIndexDefinition;
// Entry i belongs to CSV field i + 2 (counted from 0) and to kExtIndexChoiceItems[i]; the parser
// and the writer both rely on this order, so the two arrays must change together.
constexpr std::array<int ExtDef::*, 5> kExtChoiceFields = {
    &ExtDef::fileType, &ExtDef::content, &ExtDef::idType, &ExtDef::digits, &ExtDef::order};

// The screens' switches: results WindowFlag character 6, race card 20,
// horse data 14 (counted from 1).
constexpr int kSeisekiSwitch = results_flag::kExtIndexColumns + 1;
constexpr int kUmaDataSwitch = 14;

FlagString& ExtSwitchFlags(SettingsWork& w, int screen) {
  if (screen == 0) return w.SeisekiWindowFlag;
  return screen == 1 ? w.DenmaMain.WindowFlag : w.UmaData.WindowFlag;
}
constexpr int ExtSwitchChar(int screen) {
  return screen == 0 ? kSeisekiSwitch : screen == 1 ? kCardIndexSwitch : kUmaDataSwitch;
}

struct RunningIndexRefs {
  FlagString& flags;
  std::array<int, 4>& numbers;
};
// The references point into the live state, so writing through the result changes the running
// settings at once.
RunningIndexRefs RunningIndexNumbers(TVLM& v, int screen) {
  if (screen == 0) {
    ResultsState& r = v.Part<ResultsState>();
    return {r.WindowFlag, r.IndexNo};
  }
  if (screen == 1) return {v.DenmaMain.WindowFlag, v.DenmaMain.IndexNo};
  return {v.UmaData.WindowFlag, v.UmaData.IndexNo};
}

class ExtIndexPageCore final : public SetEnvPageCore {
 public:
  void Load(SetEnvModel& m) override {
    // A number beyond the list names nothing: it goes back to 0 in the
    // running settings and in the copy alike.
    const int count = static_cast<int>(m.work().ExtIndexes.size());
    for (int screen = 0; screen < kExtIndexScreens; ++screen) {
      std::array<int, 4>& running = RunningIndexNumbers(m.vlm(), screen).numbers;
      std::array<int, 4>& copy = ExtIndexNumbers(m, screen);
      for (size_t i = 0; i < 4; ++i) {
        // Numbers count from 1 and 0 means none, so count itself is still valid: with three
        // definitions 3 stays and 4 becomes 0.
        if (running[i] < 0 || running[i] > count) running[i] = 0;
        if (copy[i] < 0 || copy[i] > count) copy[i] = 0;
      }
    }
  }
  void Apply(int step, SetEnvModel& m) override {
    if (step == setenv_step::kIndexAndMarks) {
      for (int screen = 0; screen < kExtIndexScreens; ++screen) {
        RunningIndexRefs r = RunningIndexNumbers(m.vlm(), screen);
        // Copies a single character, because the same flag string holds other switches of that
        // screen which this page must not overwrite.
        r.flags.Set(ExtSwitchChar(screen),
                    ExtSwitchFlags(m.work(), screen).At(ExtSwitchChar(screen)));
        r.numbers = ExtIndexNumbers(m, screen);
      }
    } else if (step == setenv_step::kLists) {
      MarkState& marks = Marks();
      marks.ExtIndexList = m.work().ExtIndexes;
      // A slot may hold a definition whose line changed or moved.
      for (ExtIndexSlot& s : marks.ExtIndexSlots) s = ExtIndexSlot{};
    }
  }
};

}  // namespace

// Fields the line lacks keep their defaults, so an empty or short line still gives a usable
// definition.
ExternalIndexDefinition ParseExternalIndexDefinition(std::string_view line) {
  ExternalIndexDefinition d;
  std::vector<std::string> f;
  const int n = SplitCsvLine(line, f);
  if (n > 0) d.name = std::string(TrimView(f[0]));
  if (n > 1) d.path = std::string(TrimView(f[1]));
  for (size_t i = 0; i < kExtChoiceFields.size(); ++i) {
    // A line of four fields sets fileType and content, then stops at i = 2 and leaves the other
    // three choices at 0.
    if (static_cast<int>(i) + 2 >= n) break;
    const int value = StrToIntZ(f[i + 2]);
    // An item number outside its choice is ignored rather than clamped: content has two items, so
    // a stored 2 leaves it at 0.
    if (value >= 0 && value < kExtIndexChoiceItems[i]) d.*kExtChoiceFields[i] = value;
  }
  return d;
}

// Writes seven fields whatever the definition was parsed from, which is how a short line becomes a
// whole one.
std::string ExternalIndexDefinitionLine(const ExternalIndexDefinition& d) {
  std::vector<std::string> f = {QuoteCsvFieldBlank(TrimView(d.name)),
                                QuoteCsvFieldBlank(TrimView(d.path))};
  for (const int ExtDef::*choice : kExtChoiceFields) f.push_back(std::to_string(d.*choice));
  return JoinCsvFields(f, ",");
}

int AppendExtIndex(std::vector<std::string>& list, const std::string& line) {
  if (line.empty()) return -1;
  list.push_back(line);
  return static_cast<int>(list.size()) - 1;
}

// A move past either end changes nothing and returns the old row, so the cursor stays where it
// was.
int MoveExtIndex(std::vector<std::string>& list, int row, int delta) {
  const int to = row + delta;
  if (row < 0 || row >= static_cast<int>(list.size()) || to < 0 ||
      to >= static_cast<int>(list.size()))
    return row;
  std::swap(list[static_cast<size_t>(row)], list[static_cast<size_t>(to)]);
  return to;
}

int DeleteExtIndex(std::vector<std::string>& list, int row) {
  if (row < 0 || row >= static_cast<int>(list.size())) return row;
  list.erase(list.begin() + row);
  // The cursor stays at the same place, or steps back when the last row went: deleting row 2 of
  // three gives 1, and deleting the sole row gives -1.
  return std::min(row, static_cast<int>(list.size()) - 1);
}

std::string DeleteExtIndexQuestion(std::string_view line) {
  return SJ(u8"　【") + ParseExternalIndexDefinition(line).name +
         SJ(u8"】　の指定を削除しますか？");
}

std::array<int, 4>& ExtIndexNumbers(SetEnvModel& m, int screen) {
  SettingsWork& w = m.work();
  if (screen == 0) return w.SeisekiIndexNo;
  return screen == 1 ? w.DenmaMain.IndexNo : w.UmaData.IndexNo;
}

bool ExtIndexSwitchOn(SetEnvModel& m, int screen) {
  return ExtSwitchFlags(m.work(), screen).IsOn(ExtSwitchChar(screen));
}

void SetExtIndexSwitch(SetEnvModel& m, int screen, bool on) {
  ExtSwitchFlags(m.work(), screen).SetOn(ExtSwitchChar(screen), on);
}

std::unique_ptr<SetEnvPageCore> MakeExtIndexPageCore() {
  return std::make_unique<ExtIndexPageCore>();
}

}  // namespace zelq
