// zelq-tool register: JV-Data text files into a data folder, without any
// window, through the same registration as the developer command. The
// tables a registration needs are loaded as the program loads them at its
// start, so a folder that already holds data is added to, never doubled.
//
// Prints per file "<file>: <n> of <lines> lines registered, <r> refused, <f>
// failed" and at the end the totals; every refused record and every error
// of the store goes to the error stream with its file and line. Exit code 1
// when a record failed to store or a file could not be read.
#include <filesystem>
#include <ostream>

#include "app/startup_steps.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "store/file_registration.h"
#include "tools/headless_vlm.h"
#include "tools/tool_args.h"
#include "tools/tool_command.h"

namespace zelq::tools {

int RunRegister(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  namespace fs = std::filesystem;
  const ToolArgs parsed = ParseToolArgs(args, {"data-folder"}, {}, true);
  std::string problem = parsed.error;
  if (problem.empty() && !parsed.values.count("data-folder")) problem = "--data-folder is required";
  if (problem.empty() && parsed.operands.empty()) problem = "name at least one JV-Data file";
  if (!problem.empty()) {
    err << "zelq-tool register: " << problem << "\n";
    return kToolBadUsage;
  }
  const std::string& folder = parsed.values.at("data-folder");
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    err << "zelq-tool register: data folder '" << folder << "' does not exist\n";
    return kToolFailed;
  }
  for (const std::string& file : parsed.operands) {
    if (!fs::is_regular_file(file, ec)) {
      err << "zelq-tool register: file '" << file << "' does not exist\n";
      return kToolFailed;
    }
  }
  FolderWriterLock lock;
  if (!TakeDataFolder(lock, "register", folder, err)) return kToolFailed;
  HeadlessVlm session(folder, err);
  TVLM& v = session.vlm();
  LoadStartupTables();
  long long registered = 0, refused = 0, failed = 0;
  bool unreadable = false;
  for (const std::string& file : parsed.operands) {
    const auto r = v.RegisterRecordFile(PathToSjis(file));
    if (r.unreadable) {
      err << "zelq-tool register: file '" << file << "' could not be read\n";
      unreadable = true;
      if (r.lines == 0) continue;
    }
    for (const std::string& line : r.log) err << "zelq-tool register: " << SjisToUtf8(line) << "\n";
    out << file << ": " << r.registered << " of " << r.lines << " lines registered, " << r.refused
        << " refused, " << r.failed << " failed\n";
    for (const auto& [kind, count] : r.unreadByKind) {
      out << file << ": not read: " << count << " lines of the kind " << kind << "\n";
    }
    registered += r.registered;
    refused += r.refused;
    failed += r.failed;
  }
  out << registered << " registered, " << refused << " refused, " << failed << " failed\n";
  return failed > 0 || unreadable ? kToolFailed : kToolOk;
}

}  // namespace zelq::tools
