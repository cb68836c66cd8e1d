// zelq-tool jv-register: a data registration run over a local JV-Data folder,
// without any window, through the same run as the registration window. Exit
// code 1 when the run did not complete (a file could not be read) or a
// record could not be stored.
#include <filesystem>
#include <ostream>

#include "app/startup_steps.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "intake/jv_link.h"
#include "intake/registration_run.h"
#include "tools/headless_vlm.h"
#include "tools/tool_args.h"
#include "tools/tool_command.h"

namespace zelq::tools {

namespace {

int ModeNumber(const std::string& name) {
  if (name == "differential") return kRegDifferential;
  if (name == "weekly") return kRegWeekly;
  if (name == "setup") return kRegSetup;
  return 0;
}

}  // namespace

int RunJvRegister(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  namespace fs = std::filesystem;
  const ToolArgs parsed = ParseToolArgs(args, {"jv-folder", "data-folder", "mode"}, {});
  std::string problem = parsed.error;
  for (const char* name : {"jv-folder", "data-folder", "mode"}) {
    if (problem.empty() && !parsed.values.count(name)) problem = std::string("--") + name + " is required";
  }
  const int mode = problem.empty() ? ModeNumber(parsed.values.at("mode")) : 0;
  if (problem.empty() && mode == 0) problem = "--mode must be differential, weekly or setup";
  if (!problem.empty()) {
    err << "zelq-tool jv-register: " << problem << "\n";
    return kToolBadUsage;
  }
  const std::string& jvFolder = parsed.values.at("jv-folder");
  const std::string& dataFolder = parsed.values.at("data-folder");
  std::error_code ec;
  if (!fs::is_directory(dataFolder, ec)) {
    err << "zelq-tool jv-register: data folder '" << dataFolder << "' does not exist\n";
    return kToolFailed;
  }
  FolderWriterLock lock;
  if (!TakeDataFolder(lock, "jv-register", dataFolder, err)) return kToolFailed;
  HeadlessVlm session(dataFolder, err);
  TVLM& v = session.vlm();
  // The settings, with the kept from-time, stay with the data they describe.
  v.ProgramDir = v.VelmorDir;
  v.LoadIniFile();
  v.JvDataDir = PathToSjis(fs::absolute(jvFolder, ec)) + "/";
  if (!v.CheckJvLink()) {
    err << "zelq-tool jv-register: '" << jvFolder << "' holds no stored or realtime folder\n";
    return kToolFailed;
  }
  // The tables a registration needs, as the program loads them at its start.
  LoadStartupTables();
  RegistrationRequest request;
  request.mode = mode;
  RegistrationRun run(v, v.jvLink());
  const RegistrationResult r = run.Run(request);
  for (const auto& [kind, count] : r.byKind) out << kind << " " << count << "\n";
  out << r.registered << " registered, " << r.refused << " refused, " << r.failed << " failed, "
      << r.files << " files; next from-time " << (r.fromTime.empty() ? "(none)" : r.fromTime)
      << "\n";
  for (const auto& [kind, count] : r.unreadByKind) {
    out << "not read: " << count << " lines of the unknown kind " << kind << "\n";
  }
  if (r.emptyFiles > 0) out << "not read: " << r.emptyFiles << " empty files\n";
  if (!r.completed) {
    err << "zelq-tool jv-register: the run did not complete"
        << (r.jvError ? " (JV-Link error " + std::to_string(r.jvError) + ")" : std::string())
        << "\n";
  }
  if (r.failed > 0) {
    err << "zelq-tool jv-register: " << r.failed
        << " records could not be stored (the log in the data folder names them)\n";
  }
  return r.completed && r.failed == 0 ? kToolOk : kToolFailed;
}

}  // namespace zelq::tools
