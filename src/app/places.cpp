#include "app/places.h"

#include <cstdlib>
#include <filesystem>

#include "foundation/cp932.h"

namespace zelq {
namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? std::string(v) : std::string();
}

// A folder from the environment: the override, else the XDG base folder plus
// `sub`, else the home folder plus `fallback` plus `sub`.
std::string Place(const char* override, const char* xdg, const char* fallback, const char* sub) {
  std::filesystem::path p;
  if (const std::string o = Env(override); !o.empty()) {
    p = o;
  } else if (const std::string x = Env(xdg); !x.empty()) {
    p = std::filesystem::path(x) / sub;
  } else {
    p = std::filesystem::path(Env("HOME")) / fallback / sub;
  }
  std::string s = PathToSjis(p);
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

}  // namespace

std::string DefaultProgramDir() {
  return Place("ZELQ_CONFIG_DIR", "XDG_CONFIG_HOME", ".config", "zelq");
}

std::string DefaultDataDir() {
  return Place("ZELQ_DATA_DIR", "XDG_DATA_HOME", ".local/share", "zelq/DATA");
}

std::string DataDirFromEnvironment() {
  if (Env("ZELQ_DATA_DIR").empty()) return {};
  return DefaultDataDir();
}

}  // namespace zelq
