/*
 * Turns the race on the host's screen into the bytes of one output mode and writes them to a file.
 * ResultsOutputText picks the branch by mode number and joins pieces from the text, HTML and grid
 * image writers. OutputText writes that string, and OutputRaces loads key after key into the same
 * screen and calls it for each race that loads. The window flags are shared state: modes 800 to
 * 899 change one of them for the length of the output and then restore it.
 */
#include "screens/results/race/results_output_dispatch.h"

#include "foundation/html_pieces.h"
#include "foundation/output_files.h"
#include "screens/results/race/results_grid_image_writer.h"
#include "screens/results/race/results_html_output.h"
#include "screens/results/race/results_output_options.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_text_output.h"

namespace zelq {
namespace {

constexpr const char* kDispatchCrLf = "\r\n";

std::string DispatchLine(const std::string& text) { return text + kDispatchCrLf; }

std::string DispatchPageHead(ResultsScreen& screen) { return DispatchLine(HtmlHeader(screen.caption())); }

// An empty footer stays empty, without a line break of its own.
std::string DispatchPageFoot() {
  const std::string footer = HtmlFooter();
  return footer.empty() ? std::string() : DispatchLine(footer);
}

std::string DispatchImage(ResultsOutputHost& host, int mode) {
  GridImageSource* grid = host.GridImage();
  if (grid == nullptr) return {};
  // The options are read again for each image, so a change made between two races of a batch takes
  // effect.
  const GridOutputOptions options = ReadGridOutputOptions(ResultsSettings().WindowFlag);
  return WriteGridImage(*grid, options, mode, 0, 0, -1, -1);
}

// The formatted text modes: the body between the header and the laps.
std::string DispatchTextBody(ResultsOutputHost& host, int mode) {
  ResultsScreen& screen = host.screen();
  const S_SD& sd = screen.sd();
  switch (mode) {
    case kResultsOutTable: case kResultsOutIndexRanking: return WriteResultsText(sd, mode, {});
    case kResultsOutMargins: return WriteResultsText(sd, kResultsOutMargins, host.ResortAgari());
    case kResultsOutComments: return BuildCommentsText(sd);
    case kResultsOutVotes: {
      // This call has to finish before votes() is read, because it loads the counts. As an
      // argument of the call below it could run after votes(), since C++ leaves the order of
      // arguments open.
      const int tab = host.ShowVoteCounts();
      return WriteVotesText(screen.sd(), screen.votes(), tab);
    }
    default: return {};
  }
}

// Modes 800-899: the invalid-item option switched off around the body.
std::string DispatchWithInvalidItems(ResultsOutputHost& host, int mode) {
  // The flag is forced on for the image and then put back to the value found here, so the user's
  // own setting survives. OptionsChanged follows both writes, which lets the host take up the
  // change and its reversal.
  FlagString& flags = ResultsSettings().WindowFlag;
  // FlagString counts positions from 1, the flag constant from 0.
  const int pos = results_flag::kShowInvalidItems + 1;
  const bool was = flags.IsOn(pos);
  flags.SetOn(pos, true);
  host.OptionsChanged();
  // A failed load gives no image but still passes through the switch and the restore.
  const bool image = (mode == kResultsOutImagePlain || mode >= 860) && !host.screen().loadFailed();
  std::string out = image ? DispatchImage(host, mode) : std::string();
  ResultsSettings().WindowFlag.SetOn(pos, was);
  host.OptionsChanged();
  return out;
}

}  // namespace

std::string ResultsOutputText(ResultsOutputHost& host, int mode) {
  ResultsScreen& screen = host.screen();
  // Comes before the loadFailed test, because this branch makes that test itself.
  if (mode >= 800 && mode <= 899) return DispatchWithInvalidItems(host, mode);
  if (screen.loadFailed()) return {};
  const S_SD& sd = screen.sd();
  if (mode == kResultsOutTable || mode == kResultsOutMargins || mode == kResultsOutIndexRanking ||
      mode == kResultsOutComments || mode == kResultsOutVotes) {
    std::string out = DispatchLine(ResultRuleLine()) + BuildRaceHeaderText(sd);
    out += DispatchTextBody(host, mode);
    // The extra line break leaves an empty line after each race, which separates the races of a
    // batch.
    return out + DispatchLine(ResultRuleLine()) + DispatchLine(BuildLapsPayoutsText(BuildResultGuideTexts(sd))) +
           kDispatchCrLf;
  }
  if (mode >= 300 && mode <= 399) {
    std::string out = DispatchPageHead(screen);
    // Modes 301 to 319 match none of these branches, so the foot follows the head directly.
    if (mode == kResultsOutHtmlPage) {
      out += WriteRaceHeaderHtml(sd) + WriteResultsHtml(sd) + WriteLapsPayoutsHtml(BuildResultGuideTexts(sd));
    } else if (mode >= 320 && mode <= 359) {
      out += WriteTopListHtml(screen, mode, BuildResultGuideTexts(sd));
    } else if (mode >= 360) {
      out += WriteRaceHeaderHtml(sd);
      out += DispatchImage(host, mode);
      out += WriteLapsPayoutsHtml(BuildResultGuideTexts(screen.sd()));
    }
    return out + DispatchPageFoot();
  }
  if (mode == kResultsOutHtmlBody) {
    return WriteRaceHeaderHtml(sd) + WriteResultsHtml(sd) + WriteLapsPayoutsHtml(BuildResultGuideTexts(sd)) +
           DispatchLine("<HR>");
  }
  if (mode >= 420 && mode <= 459) return WriteTopListHtml(screen, mode, BuildResultGuideTexts(sd));
  if (mode >= 460 && mode <= 499) {
    std::string out = WriteRaceHeaderHtml(sd) + DispatchImage(host, mode);
    return out + WriteLapsPayoutsHtml(BuildResultGuideTexts(screen.sd())) + DispatchLine("<HR>");
  }
  if (mode == kResultsOutImageCsv || (mode >= 760 && mode <= 799)) return DispatchImage(host, mode);
  return {};
}

bool OutputText(ResultsOutputHost& host, OutputTextFile& file, int mode) {
  // A mode that gives no text writes an empty string and still counts as success unless the file
  // has failed.
  file.Write(ResultsOutputText(host, mode));
  return !file.failed();
}

int OutputRaces(ResultsOutputHost& host, OutputTextFile& file, const std::vector<std::string>& keys, int mode) {
  ResultsScreen& screen = host.screen();
  bool opened = false;
  int written = 0;
  for (const std::string& key : keys) {
    // `opened` turns true at the first race that loads, so keys that fail before it are still
    // tried with OpenRace.
    const bool loaded = opened ? screen.OpenRaceAlt(key) : screen.OpenRace(key);
    if (!loaded) continue;
    opened = true;
    // Leaves before the count goes up, so a race whose write failed is not counted.
    if (!OutputText(host, file, mode)) break;
    ++written;
  }
  return written;
}

}  // namespace zelq
