// zelq-tool generate and generate-folder: a synthetic season as JV-Data.
#include <ostream>

#include "devtools/jv_folder_writer.h"
#include "devtools/season_generator.h"
#include "tools/tool_args.h"
#include "tools/tool_command.h"

namespace zelq::tools {

namespace {

int Generate(const char* command, const std::vector<std::string>& args, bool folder,
             std::ostream& out, std::ostream& err) {
  const ToolArgs parsed = ParseToolArgs(args, {"year", "out", "seed"}, {"small"});
  std::string problem = parsed.error;
  long long year = 0, seed = 1;
  if (problem.empty() && !parsed.values.count("year")) problem = "--year is required";
  if (problem.empty() && !parsed.values.count("out")) problem = "--out is required";
  if (problem.empty() && !ParseToolInt(parsed.values.at("year"), 1990, 2099, &year)) {
    problem = "--year must be a year from 1990 to 2099";
  }
  if (problem.empty() && parsed.values.count("seed") &&
      !ParseToolInt(parsed.values.at("seed"), 0, 0x7FFFFFFFFFFFFFFFLL, &seed)) {
    problem = "--seed must be a whole number from 0";
  }
  if (problem.empty() && parsed.values.at("out").empty()) problem = "--out must not be empty";
  if (!problem.empty()) {
    err << "zelq-tool " << command << ": " << problem << "\n";
    return kToolBadUsage;
  }
  devtools::SeasonOptions options;
  options.seed = static_cast<uint64_t>(seed);
  options.small = parsed.Has("small");
  const devtools::GeneratedSeason season = devtools::GenerateSeason(static_cast<int>(year), options);
  if (!season.problem.empty()) {
    err << "zelq-tool " << command << ": " << season.problem << "\n";
    return kToolFailed;
  }
  const std::string& target = parsed.values.at("out");
  std::string error;
  const bool written = folder ? devtools::WriteSeasonFolder(RealFileSystem(), season, target, &error)
                              : devtools::WriteSeasonFile(RealFileSystem(), season, target, &error);
  if (!written) {
    err << "zelq-tool " << command << ": " << error << "\n";
    return kToolFailed;
  }
  out << "wrote " << season.Count("RA") << " races, " << season.Count("SE") << " runners and "
      << season.Count("UM") << " horses of " << year << " to " << target << "\n";
  return kToolOk;
}

}  // namespace

int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return Generate("generate", args, false, out, err);
}

int RunGenerateFolder(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return Generate("generate-folder", args, true, out, err);
}

}  // namespace zelq::tools
