// The card analysis's extraction by jockey, trainer, sire and dam-sire
// lists, and by horse-name list files.
#include "screens/analysis/card_analysis/aden_list_select.h"

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/csv_fields.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "screens/analysis/card_analysis/aden_name_list.h"

namespace zelq {
namespace {

// A list line names by its first usable field among its first four.
constexpr size_t kAlsFields = 4;

// Blanks around the line go first, then the split is cut to four fields, so text from the fifth
// field on names nobody, in the people lists and the horse lists alike.
std::vector<std::string> AlsFields(std::string_view line) {
  std::vector<std::string> fields;
  SplitCsvLine(TrimBlanks(line), fields);
  if (fields.size() > kAlsFields) fields.resize(kAlsFields);
  return fields;
}

std::string AlsNoBlanks(std::string_view text, size_t limit) {
  return std::string(TrimBlanks(StripSpaces(text, limit)));
}

bool AlsJockeyKind(AdenSelList kind) {
  return kind == AdenSelList::kJockey || kind == AdenSelList::kTrainer;
}

const std::string& AlsKindName(AdenSelList kind) {
  switch (kind) {
    case AdenSelList::kJockey:
      return SJ(u8"騎手");
    case AdenSelList::kTrainer:
      return SJ(u8"調教師");
    case AdenSelList::kSire:
      return SJ(u8"種牡馬");
    case AdenSelList::kDamSire:
      break;
  }
  return SJ(u8"母父馬");
}

// The condition number SelectByList hands to ExtractFlagged. The dam-sire kind leaves the switch
// and takes the value after it, as in AlsKindName.
int AlsCode(AdenSelList kind) {
  switch (kind) {
    case AdenSelList::kJockey:
      return 216;
    case AdenSelList::kTrainer:
      return 217;
    case AdenSelList::kSire:
      return 227;
    case AdenSelList::kDamSire:
      break;
  }
  return 228;
}

}  // namespace

// Fields are tried from left to right and the first that gives a code or a name ends the search,
// so a name in field one wins over a code in field two. When all fail, the entry keeps code 0 and
// an empty name, and FlagListRows skips the line.
AdenKCListEntry ReadKCListLine(std::string_view line, bool trainer) {
  AdenKCListEntry e;
  for (std::string f : AlsFields(line)) {
    if (!f.empty() && f[0] == ';') continue;
    // The prefix dropped depends on the list: with `trainer` false "KX0123" becomes "0123" and is
    // read as a number, while "CX0123" keeps its letters.
    if (f.starts_with(trainer ? "CX" : "KX")) f.erase(0, 2);
    if (f.empty()) continue;
    if (const int code = StrToIntZ(f); code > 0) {
      e.code = code;
      return e;
    }
    // The length is in bytes, so 4 to 10 means two to five full-width characters; a field outside
    // that range or opening with a bracket is passed over and the next one tried.
    if (f.size() >= 4 && f.size() <= 10 && f[0] != '(') {
      e.name = f;
      return e;
    }
  }
  return e;
}

std::string ReadKettoListLine(std::string_view line) {
  for (const std::string& f : AlsFields(line)) {
    if (f.empty() || f[0] == ';') continue;
    return AlsNoBlanks(f, 64);
  }
  return {};
}

// Each usable line is compared with all shown rows. `Rows` holds indexes into `Runners`, so
// runners that are not on show are neither flagged nor counted.
int FlagListRows(CardAnalysis& a, const std::vector<std::string>& lines, AdenSelList kind) {
  TVLM& v = Vlm();
  // The range is at least 1, so an empty list does not open a progress display of length 0.
  v.BeginProgress(std::max<int>(1, static_cast<int>(lines.size())));
  int n = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    v.SetProgressPosition(static_cast<int>(i + 1));
    AdenKCListEntry kc;
    std::string sire;
    if (AlsJockeyKind(kind)) {
      kc = ReadKCListLine(lines[i], kind == AdenSelList::kTrainer);
      if (kc.code <= 0 && kc.name.empty()) continue;
    } else {
      sire = ReadKettoListLine(lines[i]);
      if (sire.empty()) continue;
    }
    for (const int r : a.Rows) {
      TADen& d = a.Runners[static_cast<size_t>(r)];
      bool hit = false;
      if (AlsJockeyKind(kind)) {
        const KCRecord& rec = kind == AdenSelList::kJockey ? d.Kisi : d.Chok;
        // A code decides alone when the line gave one; the name is compared only without a code,
        // with the blanks taken out of the record's name first.
        hit = kc.code > 0 ? rec.KCCode == kc.code : AlsNoBlanks(rec.KCName.str(), 10) == kc.name;
      } else {
        hit = AlsNoBlanks(kind == AdenSelList::kSire ? d.Father : d.MotherFather, 64) == sire;
      }
      if (!hit) continue;
      // The bit is added to `Flags`, so the other flags of the runner stay.
      d.Flags |= kAdenListHit;
      ++n;
    }
  }
  v.EndProgress();
  return n;
}

std::string SelectByList(CardAnalysis& a, AdenSelMode mode, const std::vector<std::string>& lines,
                         std::string_view source, AdenSelList kind, const AdenEngineEnv& env) {
  // Flagging has to come first: ExtractFlagged works from the flags set here, and the count
  // decides both whether it runs and which message is returned.
  const int n = FlagListRows(a, lines, kind);
  if (n > 0) ExtractFlagged(a, mode, AlsCode(kind), "[" + std::string(source) + "]", env);
  const std::string what =
      std::string(source) + SJ(u8"のリスト内の") + AlsKindName(kind) +
      (AlsJockeyKind(kind) ? SJ(u8"名/コードに該当するデータが") : SJ(u8"名に該当するデータが"));
  return n > 0 ? what + " " + StrFormat("%1d", n) + SJ(u8" 件見つかりました.")
               : what + SJ(u8"見つかりませんでした.");
}

std::string ListFileSourceText(std::string_view fileName) {
  return SJ(u8"ファイル：") + std::filesystem::path(std::string(fileName)).filename().string();
}

int LoadNameListFile(CardAnalysis& a, AdenSelMode mode, std::string_view fileName, bool workOrder,
                     const AdenEngineEnv& env) {
  std::vector<std::string> lines;
  // The file is read before `a` is touched, so a failed read leaves the marks and the source text
  // as they were.
  if (!AppendFileToStrings(&lines, fileName, false)) return -1;
  a.ListSource = std::string(fileName);
  const int counted = ReadNameList(a, lines, workOrder);
  // Only the last part of the path is compared, so the folder of the work file does not matter.
  // The title has to be in place before Extract runs.
  if (std::filesystem::path(std::string(fileName)).filename() == "%%tmp2%%.dat") {
    a.ListSource = SJ(u8"クリップボード");
  }
  Extract(a, mode, 99, {}, 0, env);
  return counted;
}

bool ReadClipboardNameList(CardAnalysis& a, AdenSelMode mode, const std::vector<std::string>& lines,
                           bool workOrder, const AdenEngineEnv& env) {
  a.ListSource.clear();
  ReadNameList(a, lines, workOrder);
  // ReadNameList has already cleared the former marks here, so a list that names nobody returns
  // false with no runner marked, and the extraction on show stays.
  if (a.MarkCount() == 0) return false;
  return Extract(a, mode, 99, {}, 0, env).ran;
}

}  // namespace zelq
