/*
 * Completes the mark strings when the dialog loads and stores the mark pages' values in three
 * steps of the apply. Load pads the working copies so that later code finds a colour for each
 * mark. Apply copies the palettes before the model's comparison at steps 10 and 11, but the flags,
 * titles and check types after it, because the comparison needs the old stored values.
 */
#include "settings/setenv_mark_pages.h"

#include <array>

#include "foundation/settings_sections.h"
#include "foundation/small_utils.h"
#include "settings/mark_lists.h"
#include "settings/setenv_model.h"

namespace zelq {
namespace {

namespace step = setenv_step;

// Row 0 is mark 1. Its use entry is 0, meaning no character, which CopyFlag skips.
constexpr std::array<UmaMarkFlagChars, 8> kUmaMarkFlags = {{
    {0, 26, 47},
    {43, 45, 48},
    {44, 46, 49},
    {78, 83, 88},
    {79, 84, 89},
    {80, 85, 90},
    {81, 86, 91},
    {82, 87, 92},
}};

constexpr size_t kCheckTypeCount = 36;

void CopyFlag(const FlagString& from, FlagString& to, int n) {
  if (n > 0) to.Set(n, from.At(n));
}

class MarkPagesCore final : public SetEnvPageCore {
 public:
  void Load(SetEnvModel& m) override {
    MarkSettings& w = m.work().Mark;
    w.CheckTypes = FillFromTemplate(w.CheckTypes, CheckTypesDefault());
    if (w.CheckTypeColors.size() < kCheckTypeCount) w.CheckTypeColors.resize(kCheckTypeCount, '0');
    // Rounds up, so an incomplete last mark gets a colour too. A colour string that is already
    // longer is not cut.
    const size_t raceMarks = (w.RaceMarks.size() + kRaceMarkWidth - 1) / kRaceMarkWidth;
    if (w.RaceMarkColors.size() < raceMarks) w.RaceMarkColors.resize(raceMarks, '9');
  }

  void Apply(int at, SetEnvModel& m) override {
    const SettingsWork& w = m.work();
    TVLM& v = m.vlm();
    if (at == step::kMarkLists) {
      v.Mark.UmaMarks = w.Mark.UmaMarks;
      v.Mark.UmaMarks2 = w.Mark.UmaMarks2;
      v.Mark.UmaMarks3 = w.Mark.UmaMarks3;
      v.Mark.RaceMarks = w.Mark.RaceMarks;
      v.Mark.RaceMarkColors = w.Mark.RaceMarkColors;
    }
    if (at == step::kIndexAndMarks) {
      for (const UmaMarkFlagChars& f : kUmaMarkFlags) {
        for (const int n : {f.use, f.colour, f.lists}) CopyFlag(w.MainWindow.WindowFlag, v.MainWindow.WindowFlag, n);
      }
      // Titles are copied for marks 2 to 8; entries 0 and 1 stay as stored.
      for (size_t i = 2; i <= 8; ++i) v.MainWindow.UMarkTitle[i] = w.MainWindow.UMarkTitle[i];
      CopyFlag(w.MainWindow.WindowFlag, v.MainWindow.WindowFlag, kCheckUmaColorFlag);
      v.Mark.CheckTypes = FitMark(w.Mark.CheckTypes, kCheckTypeCount * kCheckMarkWidth);
      // Load has made the colours at least 36 long, so this only cuts a longer string.
      v.Mark.CheckTypeColors = w.Mark.CheckTypeColors.substr(0, kCheckTypeCount);
    }
    if (at == step::kOptions) {
      CopyFlag(w.MainWindow.WindowFlag, v.MainWindow.WindowFlag, kSortRaceMarkOrderFlag);
    }
  }
};

}  // namespace

UmaMarkFlagChars UmaMarkFlagsOf(int mark) { return kUmaMarkFlags[static_cast<size_t>(mark - 1)]; }

std::unique_ptr<SetEnvPageCore> MakeMarkPagesCore() { return std::make_unique<MarkPagesCore>(); }

}  // namespace zelq
