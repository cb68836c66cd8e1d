#pragma once
// Registration of the files that lie in the entry folder ([VELMOR_ENV]
// EntdDir, "RDATA/") after an archive was extracted there: standard-time
// files are copied into the data folder, the odds files of the older KOL
// service split into odds files below the vote-count folder ("HY_DATA/"),
// one per record key, and its comment files stored as KOL comments and
// forecast comments (kol_records.h has the kinds and layouts).
//
// A registered input is deleted from the entry folder, and so is an input of
// no known kind. An input whose registration failed (a read or write error,
// a folder that cannot be made, a copy that failed) stays there, so the next
// run registers it again; its odds outputs are written through temporary
// files and replace the old ones only when the whole input went through.
// Within one odds input a key that comes back later appends to its output;
// the output starts afresh when the key is first met in that input.

#include <string>
#include <string_view>

#include "foundation/file_system.h"

namespace zelq {

struct KolFileKind;

// The labels of the guide panel that the registration writes (code page
// 932 texts). The window shows them; headless runs leave them.
class EntdLabels {
 public:
  virtual ~EntdLabels() = default;
  // The input file being handled (lbDataType).
  virtual void SetDataType(std::string_view) {}
  // The kind being registered (lbContents; the second line lbContents2 is
  // cleared with it).
  virtual void SetContents(std::string_view) {}
  // The output file or the comment being stored (lbUpdateFile).
  virtual void SetUpdateFile(std::string_view) {}
};

// The outcome of one input file.
enum class EntryFileOutcome {
  kRegistered,  // registered (or of no known kind): deleted
  kKept,        // its registration failed: left in the entry folder
  kStopped,     // a read or write error: left, and the run ends
};

class EntryRegistrar {
 public:
  explicit EntryRegistrar(EntdLabels* labels = nullptr);

  // TfmEntd.RegisterEntryFolder: the entry folder's "STX*.DAT",
  // "KOL_*.KD3", "KOL_*.KD2" and "KOL_*.DAT", each pattern in turn. False
  // when a read or write error ended it (shown with the system's text).
  bool RegisterEntryFolder();

  // TfmEntd.SplitOddsFile: one odds input of the kind's row.
  EntryFileOutcome SplitOddsFile(std::string_view input, const KolFileKind& kind);
  // TfmEntd.RegisterKolComments: one comment input (3010-byte records for
  // ".KD3", else 2050). Broadcasts the comment refresh code once at its end
  // when it stored anything.
  EntryFileOutcome RegisterKolComments(std::string_view input);

  // A standard-time file was copied into the data folder by this registrar.
  bool stxCopied() const { return stxCopied_; }
  // Inputs deleted and inputs left by the registrations so far.
  int registeredFiles() const { return registered_; }
  int keptFiles() const { return kept_; }

 private:
  EntryFileOutcome RegisterOne(std::string_view input, std::string_view pattern);
  EntryFileOutcome CopyStxFile(std::string_view input);
  void ShowIoError(std::string_view path, const IoStatus& status);

  EntdLabels own_;
  EntdLabels* labels_;
  bool stxCopied_ = false;
  int registered_ = 0;
  int kept_ = 0;
};

}  // namespace zelq
