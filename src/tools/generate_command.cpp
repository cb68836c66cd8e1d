// zelq-tool generate and generate-folder: synthetic seasons as JV-Data, one
// year or consecutive years of one world.
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <unordered_set>

#include "devtools/jv_folder_writer.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "devtools/season_standard_times.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/race_keys.h"
#include "foundation/year_window.h"
#include "tools/headless_vlm.h"
#include "tools/tool_args.h"
#include "tools/tool_command.h"

namespace zelq::tools {

namespace {

// The checked options of one run. The other fields may be used only while problem is empty; for a
// single year, from and to are equal.
struct GenerateRequest {
  long long from = 0, to = 0, seed = 1;
  bool span = false;  // --from/--to: one world over the years
  std::string out;
  std::string problem;
};

// Each check runs only while no problem is set, so the first one found is the one reported. The
// order matters: the later at() calls rely on the presence checks before them, as at() throws for
// an option that was not given.
GenerateRequest ParseGenerate(const ToolArgs& parsed) {
  GenerateRequest r;
  r.problem = parsed.error;
  const bool year = parsed.values.count("year") > 0;
  const bool from = parsed.values.count("from") > 0, to = parsed.values.count("to") > 0;
  // Called only for an option known to be given. An earlier problem skips the parse and leaves the
  // year at 0.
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
    // Set even when both years are equal, so --from 2020 --to 2020 takes the span path with its
    // extra records, while --year 2020 does not.
    r.span = true;
    if (r.problem.empty() && r.to < r.from) r.problem = "--to must not be before --from";
  }
  // Without --seed the default of 1 stays. The upper bound is the largest signed 64-bit number.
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
  // The caller keeps one set for the whole run, so a horse with masters in several files or
  // seasons counts once.
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "UM") continue;
    devtools::ForEachRecord(
        f, [&](std::string_view r) { horses.emplace(jv::UmView(r)[jv::Um::KettoNum]); });
  }
}

// The standard-time file of `dataFolder` filled with the tally's times, so
// that a sample's corrected times are not all zero. False, said on `err`,
// when the folder cannot be taken or a year not written.
bool WriteStandardTimes(const devtools::StandardTimeTally& tally, const std::string& dataFolder,
                        const char* command, std::ostream& err) {
  // The error code keeps a failure here from throwing; whether the run goes on is decided by
  // taking the lock below.
  std::error_code ec;
  std::filesystem::create_directories(dataFolder, ec);
  FolderWriterLock lock;
  if (!TakeDataFolder(lock, command, dataFolder, err)) return false;
  // Built only once the lock is held, and declared after it, so the session is destroyed before
  // the lock object.
  HeadlessVlm session(dataFolder, err);
  TVLM& v = session.vlm();
  v.LoadStxTables();
  std::set<int> years;
  for (const auto& [key, time] : tally.Times()) {
    // The key holds the year in two digits; FullYear widens it for the messages and for the save
    // below.
    const int year = FullYear(PartOf(key, race_key::Year2));
    // A refused time ends the run before any year is saved, since saving starts only after the
    // last time is set.
    if (!v.SetRaceStx(time, key, true)) {
      err << "zelq-tool " << command << ": no standard time can be kept for " << year << "\n";
      return false;
    }
    // Many times share a year; the set lets each year be written once.
    years.insert(year);
  }
  // Years go out in ascending order, and a failure leaves the earlier ones written.
  for (int year : years) {
    if (!v.SaveStxYearOf(year)) {
      err << "zelq-tool " << command << ": the standard times of " << year
          << " could not be written to '" << dataFolder << "'\n";
      return false;
    }
  }
  return true;
}

// Shared by both commands; `folder` chooses between a folder and a single file at --out. Wrong
// arguments give kToolBadUsage before anything is generated, later failures give kToolFailed, and
// the "wrote" line appears only when every step succeeded.
int Generate(const char* command, const std::vector<std::string>& args, bool folder,
             std::ostream& out, std::ostream& err) {
  const ToolArgs parsed = ParseToolArgs(args, {"year", "from", "to", "out", "seed", "standard-times"}, {"small"});
  const GenerateRequest r = ParseGenerate(parsed);
  if (!r.problem.empty()) {
    err << "zelq-tool " << command << ": " << r.problem << "\n";
    return kToolBadUsage;
  }
  devtools::SeasonOptions options;
  // The parser admits no negative seed, so the cast keeps the value.
  options.seed = static_cast<uint64_t>(r.seed);
  options.small = parsed.Has("small");
  // The offspring lists of a span's last year find its young horses.
  options.youngCrops = r.span;
  // ...and its year screens its hill-training runs and overseas races.
  options.hillTraining = r.span;
  options.overseas = r.span;
  // Reports the problem and hands back the exit code, so a caller can return it in one step.
  auto fail = [&](const std::string& problem) {
    err << "zelq-tool " << command << ": " << problem << "\n";
    return kToolFailed;
  };
  // Running totals for a span; a single year reads its counts straight from its season.
  size_t races = 0, runners = 0, masters = 0;
  std::unordered_set<std::string> horses;
  std::string error;
  // --standard-times DIR: the data folder whose standard-time file gets the
  // generated courses' times.
  const std::string standardTimes =
      parsed.values.count("standard-times") ? parsed.values.at("standard-times") : std::string();
  devtools::StandardTimeTally tally;
  if (!r.span) {
    const devtools::GeneratedSeason season =
        devtools::GenerateSeason(static_cast<int>(r.from), options);
    if (!season.problem.empty()) return fail(season.problem);
    const bool written = folder
                             ? devtools::WriteSeasonFolder(RealFileSystem(), season, r.out, &error)
                             : devtools::WriteSeasonFile(RealFileSystem(), season, r.out, &error);
    if (!written) return fail(error);
    AddHorses(season, horses);
    // The season is already written by now, so a failure here leaves it in place though the
    // command fails.
    if (!standardTimes.empty()) {
      tally.Add(season);
      if (!WriteStandardTimes(tally, standardTimes, command, err)) return kToolFailed;
    }
    out << "wrote " << season.Count("RA") << " races, " << season.Count("SE") << " runners, "
        << horses.size() << " horses and " << season.Count("UM") << " horse masters of " << r.from
        << " to " << r.out << "\n";
    return kToolOk;
  }
  // A season at a time: the world between seasons is small, a season's
  // records are not.
  devtools::SeasonSpan span(static_cast<int>(r.from), static_cast<int>(r.to), options);
  // Made for a folder run too, but records are added to it, and Finish is called, only when a
  // single file is wanted.
  devtools::SeasonFileStream file(RealFileSystem(), r.out);
  devtools::GeneratedSeason season;
  // The same season object is filled anew in each round, so whatever is needed later must be taken
  // from it before the next call.
  while (span.Next(&season)) {
    if (!season.problem.empty()) return fail(season.problem);
    // A folder run writes each season by itself, so a failure in a later year leaves the earlier
    // ones on disk.
    const bool written = folder
                             ? devtools::WriteSeasonFolder(RealFileSystem(), season, r.out, &error)
                             : file.Add(season, &error);
    if (!written) return fail(error);
    races += season.Count("RA");
    runners += season.Count("SE");
    // Counts master records, not horses: one horse with masters in three seasons adds at least
    // three here but one to the set.
    masters += season.Count("UM");
    AddHorses(season, horses);
    // One tally gathers the whole span, so the standard times are written once, after the loop.
    if (!standardTimes.empty()) tally.Add(season);
  }
  // The single file is complete only after Finish, so its result is checked before the standard
  // times are written and success is reported.
  if (!folder && !file.Finish(&error)) return fail(error);
  if (!standardTimes.empty() && !WriteStandardTimes(tally, standardTimes, command, err))
    return kToolFailed;
  out << "wrote " << races << " races, " << runners << " runners, " << horses.size()
      << " horses and " << masters << " horse masters of " << r.from << "-" << r.to << " to "
      << r.out << "\n";
  return kToolOk;
}

}  // namespace

int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return Generate("generate", args, false, out, err);
}

// Differs from RunGenerate only in the folder flag and the command name used in error messages.
int RunGenerateFolder(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return Generate("generate-folder", args, true, out, err);
}

}  // namespace zelq::tools
