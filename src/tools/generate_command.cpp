// zelq-tool generate and generate-folder: synthetic seasons as JV-Data, one
// year or consecutive years of one world.
#include <ostream>
#include <string>
#include <unordered_set>

#include "devtools/jv_folder_writer.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/jv_layouts_master.h"
#include "tools/tool_args.h"
#include "tools/tool_command.h"

namespace zelq::tools {

namespace {

struct GenerateRequest {
  long long from = 0, to = 0, seed = 1;
  bool span = false;  // --from/--to: one world over the years
  std::string out;
  std::string problem;
};

GenerateRequest ParseGenerate(const ToolArgs& parsed) {
  GenerateRequest r;
  r.problem = parsed.error;
  const bool year = parsed.values.count("year") > 0;
  const bool from = parsed.values.count("from") > 0, to = parsed.values.count("to") > 0;
  auto yearOf = [&](const char* name, long long* value) {
    if (r.problem.empty() && !ParseToolInt(parsed.values.at(name), 1990, 2099, value)) {
      r.problem = std::string("--") + name + " must be a year from 1990 to 2099";
    }
  };
  if (r.problem.empty() && year && (from || to))
    r.problem = "give --year or --from and --to, not both";
  if (r.problem.empty() && from != to) r.problem = "--from and --to go together";
  if (r.problem.empty() && !year && !from) r.problem = "--year is required (or --from and --to)";
  if (r.problem.empty() && !parsed.values.count("out")) r.problem = "--out is required";
  if (year) {
    yearOf("year", &r.from);
    r.to = r.from;
  } else if (from && to) {
    yearOf("from", &r.from);
    yearOf("to", &r.to);
    r.span = true;
    if (r.problem.empty() && r.to < r.from) r.problem = "--to must not be before --from";
  }
  if (r.problem.empty() && parsed.values.count("seed") &&
      !ParseToolInt(parsed.values.at("seed"), 0, 0x7FFFFFFFFFFFFFFFLL, &r.seed)) {
    r.problem = "--seed must be a whole number from 0";
  }
  if (r.problem.empty()) r.out = parsed.values.at("out");
  if (r.problem.empty() && r.out.empty()) r.problem = "--out must not be empty";
  return r;
}

// A horse's master is sent again as it changes (at three, at retirement):
// the horses are the distinct pedigree numbers of the masters.
void AddHorses(const devtools::GeneratedSeason& season, std::unordered_set<std::string>& horses) {
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "UM") continue;
    devtools::ForEachRecord(
        f, [&](std::string_view r) { horses.emplace(jv::UmView(r)[jv::Um::KettoNum]); });
  }
}

int Generate(const char* command, const std::vector<std::string>& args, bool folder,
             std::ostream& out, std::ostream& err) {
  const ToolArgs parsed = ParseToolArgs(args, {"year", "from", "to", "out", "seed"}, {"small"});
  const GenerateRequest r = ParseGenerate(parsed);
  if (!r.problem.empty()) {
    err << "zelq-tool " << command << ": " << r.problem << "\n";
    return kToolBadUsage;
  }
  devtools::SeasonOptions options;
  options.seed = static_cast<uint64_t>(r.seed);
  options.small = parsed.Has("small");
  auto fail = [&](const std::string& problem) {
    err << "zelq-tool " << command << ": " << problem << "\n";
    return kToolFailed;
  };
  size_t races = 0, runners = 0, masters = 0;
  std::unordered_set<std::string> horses;
  std::string error;
  if (!r.span) {
    const devtools::GeneratedSeason season =
        devtools::GenerateSeason(static_cast<int>(r.from), options);
    if (!season.problem.empty()) return fail(season.problem);
    const bool written = folder
                             ? devtools::WriteSeasonFolder(RealFileSystem(), season, r.out, &error)
                             : devtools::WriteSeasonFile(RealFileSystem(), season, r.out, &error);
    if (!written) return fail(error);
    AddHorses(season, horses);
    out << "wrote " << season.Count("RA") << " races, " << season.Count("SE") << " runners, "
        << horses.size() << " horses and " << season.Count("UM") << " horse masters of " << r.from
        << " to " << r.out << "\n";
    return kToolOk;
  }
  // A season at a time: the world between seasons is small, a season's
  // records are not.
  devtools::SeasonSpan span(static_cast<int>(r.from), static_cast<int>(r.to), options);
  devtools::SeasonFileStream file(RealFileSystem(), r.out);
  devtools::GeneratedSeason season;
  while (span.Next(&season)) {
    if (!season.problem.empty()) return fail(season.problem);
    const bool written = folder
                             ? devtools::WriteSeasonFolder(RealFileSystem(), season, r.out, &error)
                             : file.Add(season, &error);
    if (!written) return fail(error);
    races += season.Count("RA");
    runners += season.Count("SE");
    masters += season.Count("UM");
    AddHorses(season, horses);
  }
  if (!folder && !file.Finish(&error)) return fail(error);
  out << "wrote " << races << " races, " << runners << " runners, " << horses.size()
      << " horses and " << masters << " horse masters of " << r.from << "-" << r.to << " to "
      << r.out << "\n";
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
