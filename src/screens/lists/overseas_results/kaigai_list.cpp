// Loading, cleaning, filtering and sorting the overseas results list, and
// the commands on its rows.
#include "screens/lists/overseas_results/kaigai_list.h"

#include <algorithm>
#include <array>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/file_messages.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "store/uma_files.h"

namespace zelq {

namespace {

// The region box: its items and the country codes each admits ("" all).
struct KaigaiRegion {
  const char8_t* name;
  // Each code has a slash on both sides, so a search for "/G0/" cannot match characters that
  // straddle two neighbouring codes.
  std::string_view codes;
};
// The position in this table is the item number that the region box and the filter pass around, so
// "全場" has to stay at 0. Regions may overlap: G0 is admitted by both アジア and 香港.
constexpr std::array<KaigaiRegion, 14> kKaigaiRegions = {{
    {u8"全場", ""},
    {u8"アジア", "/A2/B0/F0/F1/G0/H8/L0/M0/J4/K0/E8/"},
    {u8"オセアニア", "/B6/B4/"},
    {u8"中東", "/C5/C6/C7/C8/K6/"},
    {u8"ヨーロッパ", "/A6/A8/B2/C0/C2/D0/D2/D4/D6/E6/G2/H0/H4/H6/I4/I6/J2/K2/K8/L2/L6/L8/"},
    {u8"北米", "/A4/B8/"},
    {u8"香港", "/G0/"},
    {u8"UAE", "/C7/"},
    {u8"オーストラリア", "/B6/"},
    {u8"アメリカ", "/A4/"},
    {u8"フランス", "/A8/"},
    {u8"イギリス", "/A6/"},
    {u8"アイルランド", "/B2/"},
    {u8"イタリア", "/C0/"},
}};

// The race id of a race or runner line (positions 12-27).
std::string_view LineRaceId(std::string_view line) {
  return jv::SeView(line).Span(jv::Se::Year, jv::Se::RaceNum);
}

// Two runner lines of one runner: the race id and pedigree number agree
// and, for pedigree number 0 (an unregistered foreign horse), the name too.
bool SameRunner(std::string_view a, std::string_view b) {
  const jv::SeView x(a), y(b);
  if (LineRaceId(a) != LineRaceId(b) || x[jv::Se::KettoNum] != y[jv::Se::KettoNum]) return false;
  return x.Int(jv::Se::KettoNum) != 0 || x[jv::Se::Bamei] == y[jv::Se::Bamei];
}

// Does not begin with "SE", which is what makes the last pass of the cleaning drop a line marked
// with it.
constexpr std::string_view kDeletedLine = "*DEL";

// The part of a field from `pos` on; empty for a field cut short.
std::string_view From(std::string_view s, size_t pos, size_t n = std::string_view::npos) {
  // substr throws when the position lies past the end, so a short field is caught first; a field
  // cut short inside the range gives what is left of it.
  return pos < s.size() ? s.substr(pos, n) : std::string_view();
}

// Reads the file's lines; false when it cannot be read.
bool ReadLines(const std::string& name, std::vector<std::string>* lines) {
  std::string bytes;
  // An empty name counts as unreadable. On failure *lines is left as it was.
  if (name.empty() || !ReadWholeFile(Shared().files(), SjisToPath(name), &bytes).ok()) return false;
  *lines = SplitTextLines(bytes);
  return true;
}

}  // namespace

int KaigaiRegionCount() { return static_cast<int>(kKaigaiRegions.size()); }

std::string KaigaiRegionName(int item) {
  if (item < 0 || item >= KaigaiRegionCount()) return {};
  return detail::SjisFromU8(kKaigaiRegions[static_cast<size_t>(item)].name);
}

// Item 0 and numbers outside the table admit each row, even one with an empty country code. For
// the others, "G0" is turned into "/G0/" and searched for in the region's codes.
bool KaigaiRegionAdmits(int item, std::string_view country) {
  if (item <= 0 || item >= KaigaiRegionCount()) return true;
  // Without the length check a longer text such as "A2/B0" would match across two entries.
  if (country.size() != 2) return false;
  const std::string code = "/" + std::string(country) + "/";
  return kKaigaiRegions[static_cast<size_t>(item)].codes.find(code) != std::string_view::npos;
}

bool CleanKaigaiRunnerLines(std::vector<std::string>& lines) {
  const size_t before = lines.size();
  std::erase_if(lines,
                [](const std::string& l) { return l.starts_with("SE0") || !l.starts_with("SE"); });
  bool marked = false;
  // A marked line still takes part with its own values: only its first
  // bytes change, so keep a copy of what was compared.
  std::vector<std::string> original = lines;
  // Compares each pair once. Of several copies, the one with the newest make date survives, and
  // among equal newest dates the one that comes first.
  for (size_t i = 0; i + 1 < original.size(); ++i) {
    for (size_t j = i + 1; j < original.size(); ++j) {
      if (!SameRunner(original[i], original[j])) continue;
      const std::string_view di = jv::SeView(original[i])[jv::Se::MakeDate];
      const std::string_view dj = jv::SeView(original[j])[jv::Se::MakeDate];
      // The dates compare as text. With 20230105 at i and 20230112 at j, line i is marked; with
      // equal dates line j is marked. A line may be marked more than once, which changes nothing
      // further.
      lines[di < dj ? i : j].replace(0, kDeletedLine.size(), kDeletedLine);
      marked = true;
    }
  }
  if (marked) std::erase_if(lines, [](const std::string& l) { return !l.starts_with("SE"); });
  // The size comparison also catches lines dropped by the first pass, so LoadYear rewrites the
  // file when either pass removed something.
  return marked || lines.size() != before;
}

// A key of three characters or fewer gives 0. From "21104567" the characters "04567" are taken,
// giving 4567.
int KaigaiKeySerial(const OS_UD& run) {
  const std::string_view key = run.OSUma.UXCode.view();
  return key.size() > 3 ? StrToIntZ(key.substr(3, 5)) : 0;
}

KaigaiList::KaigaiList() = default;
KaigaiList::~KaigaiList() = default;

bool KaigaiList::LoadYear(int year) {
  TVLM& v = Vlm();
  year_ = year;
  // shown_ holds plain pointers into the rows that rows_ owns, so the two are emptied together; a
  // pointer obtained earlier from RowAt is dead from here on.
  rows_.clear();
  shown_.clear();
  const std::string yearText = StrFormat("%4.4d", year);
  const std::string raceFile = OverseasFilePath(yearText, 'R');
  const std::string runnerFile = OverseasFilePath(yearText, 'U');
  std::vector<std::string> races, runners;
  // The runner file is read, and so possibly rewritten, only when the race file could be read.
  const bool read = ReadLines(raceFile, &races) && ReadLines(runnerFile, &runners);
  if (read) {
    if (CleanKaigaiRunnerLines(runners)) {
      // Written whole through a temporary file: a failure leaves the old file.
      if (!WriteWholeFile(v.files(), SjisToPath(runnerFile), JoinTextLines(runners)).ok()) {
        // A failed save does not stop the load: the cleaned lines in memory are used all the same.
        ShowSaveFailure(runnerFile);
      }
    }
    const int divisor = v.BeginProgress(static_cast<int>(races.size()));
    for (size_t n = 0; n < races.size(); ++n) {
      v.SetProgressPosition(static_cast<int>(n + 1) / divisor);
      const std::string& ra = races[n];
      const std::string_view raceId = LineRaceId(ra);
      // Only a complete 16-character race id is matched, so a race line cut short cannot pick up
      // runner lines that are cut short as well.
      if (!ra.starts_with("RA") || raceId.size() != 16) continue;
      // Runs from the last line to the first, so erasing line i leaves the indexes still to be
      // visited valid. The runners of one race therefore enter rows_ in reverse file order, and
      // later races search a shorter list.
      for (size_t i = runners.size(); i-- > 0;) {
        const jv::SeView se(runners[i]);
        if (LineRaceId(runners[i]) != raceId || se.Char(jv::Se::DataKubun) == '0') continue;
        auto row = std::make_unique<KaigaiRow>();
        // Copied, not moved: raceId still points into this race line, and the race's other runners
        // need it too.
        row->raLine = ra;
        // From here `se` must not be used, because the text it views has been moved away. The
        // emptied line is then erased, so a runner belongs to one race only.
        row->seLine = std::move(runners[i]);
        runners.erase(runners.begin() + static_cast<std::ptrdiff_t>(i));
        FillRun(*row);
        rows_.push_back(std::move(row));
      }
    }
    v.EndProgress();
  }
  // Runs after a failed read too; both lists are empty then.
  ApplyFilter();
  return read;
}

// Works from the two lines already stored in the row. The race fields come first, then the
// decoding, then the look-up in the horse master, which decides whether the horse's details come
// from there or from the runner line.
void KaigaiList::FillRun(KaigaiRow& row) {
  TVLM& v = Vlm();
  const jv::RaView ra(row.raLine);
  const jv::SeView se(row.seLine);
  OS_UD& run = row.run;
  run = OS_UD{};
  run.OSJyoCD = ra[jv::Ra::JyoCD];
  run.OSYear = From(ra[jv::Ra::Year], 2, 2);
  // Keeps the second digit only: "03" gives '3'. A field that is not two characters long gives
  // '0'.
  run.OSKai = ra[jv::Ra::Kaiji].size() == 2 ? ra[jv::Ra::Kaiji][1] : '0';
  run.OSNichi = ra[jv::Ra::Nichiji].size() == 2 ? ra[jv::Ra::Nichiji][1] : '0';
  run.OSRaceNum = ra[jv::Ra::RaceNum];
  run.OSUmaban = se[jv::Se::Umaban];
  run.OSMonth = From(ra[jv::Ra::MonthDay], 0, 2);
  run.OSDay = From(ra[jv::Ra::MonthDay], 2, 2);
  // Drops the first two characters of the pedigree number: 2021104567 becomes the key 21104567.
  const std::string horseKey(From(se[jv::Se::KettoNum], 2));
  InitUmaIndexEntry(run.OSUma, horseKey, 0);
  v.DecodeKaigaiRace(row.raLine, horseKey, row.seLine, run);
  // The run's own owner code stays for a horse the master does not know.
  const int32_t owner = run.OSUma.UXOwnrCode;
  // Set again so that the look-up goes by this line's horse, whatever the decoding left in the
  // entry.
  run.OSUma.UXCode = horseKey;
  const std::string lineName = ZenkakuFieldText(se[jv::Se::Bamei], 36);
  if (v.FindHorseByPedigreeNo(run.OSUma) >= 0) {
    // A name in the runner line takes precedence over the master's; a blank one leaves the
    // master's name standing.
    if (!TrimView(lineName).empty()) run.OSUma.UXName = SjisCut(lineName, 18);
    run.OSAge = 0;
    // With no trainer record from the decoding, the trainer code of the horse's own entry is used,
    // padded to five digits: 123 is looked up as "00123".
    if (run.OSChok.KCRecNo < 0) {
      run.OSChok = v.GetChokByCodeStr(StrFormat("%5.5d", run.OSUma.UXChokCode));
    }
    return;
  }
  // Starts the entry afresh after the failed look-up, which is why the owner code saved above is
  // put back next.
  InitUmaIndexEntry(run.OSUma, horseKey, 0);
  run.OSUma.UXOwnrCode = owner;
  run.OSUma.UXName = SjisCut(lineName, 18);
  run.OSSexCD = static_cast<uint8_t>(se.Int(jv::Se::SexCD));
  int age = se.Int(jv::Se::Barei);
  if (age > 1) {
    const int raceYear = ra.Int(jv::Ra::Year);
    // Ages counted the older way (one more) until 2001.
    if (raceYear < 2001) --age;
    // Replaces the key by the birth year and six zeros. A horse of 4 in a 2000 race counts as 3,
    // was born in 1997 and gets "97000000"; its serial is 0, so it passes as unregistered. Adding
    // 100 before the second remainder keeps the result from going negative when the year reads as
    // 0.
    run.OSUma.UXCode = StrFormat("%2.2d000000", ((raceYear - age) % 100 + 100) % 100);
  }
  run.OSAge = static_cast<uint8_t>(std::clamp(age, 0, 255));
}

// The conditions add up: a row must meet all that are switched on. The region test goes by the
// race's country code, not by where the horse comes from.
bool KaigaiList::Passes(const KaigaiRow& r) const {
  const OS_UD& run = r.run;
  switch (kind) {
    case KaigaiKind::kAll:
      break;
    case KaigaiKind::kWithCode:
      if (KaigaiKeySerial(run) <= 0) return false;
      break;
    case KaigaiKind::kJapanOnly:
      if (KaigaiKeySerial(run) <= 0 || (run.OSUma.UXFlag & uma::kFlagForeignBracket) != 0)
        return false;
      break;
  }
  if (winnersOnly && run.OSKakutei != 1) return false;
  if (gradedOnly && std::string_view("ABCFGH").find(run.OSGrade) == std::string_view::npos)
    return false;
  if (flatOnly && (run.OSCourseFlags & kCourseJump) != 0) return false;
  return KaigaiRegionAdmits(region, run.OSJyoCD.view());
}

void KaigaiList::ApplyFilter() {
  shown_.clear();
  for (const auto& r : rows_) {
    if (Passes(*r)) shown_.push_back(r.get());
  }
  Resort();
}

// shown_ is kept in ascending order whatever the direction; RowIndex does the reversing. Keys are
// built once per row, not once per comparison. The sort is stable, so after a change of column,
// rows with equal keys stay in the order of the previous column.
void KaigaiList::Resort() {
  if (shown_.empty()) return;
  std::vector<std::pair<std::string, const KaigaiRow*>> keyed;
  keyed.reserve(shown_.size());
  for (const KaigaiRow* r : shown_) keyed.emplace_back(SortKey(*r, sortColumn_), r);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return CompareTextCI(a.first, b.first) < 0;
  });
  for (size_t i = 0; i < keyed.size(); ++i) shown_[i] = keyed[i].second;
}

void KaigaiList::SortByColumn(int column) {
  if (shown_.empty()) return;
  if (column == sortColumn_) {
    sortAscending_ = !sortAscending_;
    return;
  }
  sortColumn_ = column;
  sortAscending_ = true;
  Resort();
}

// With 5 rows shown, grid row 1 is index 0 ascending and index 4 descending. Row 0 gives -1 or 5,
// both of which RowAt rejects.
int KaigaiList::RowIndex(int row) const { return sortAscending_ ? row - 1 : ShownCount() - row; }

const KaigaiRow* KaigaiList::RowAt(int row) const {
  const int i = RowIndex(row);
  return row >= 1 && i >= 0 && i < ShownCount() ? shown_[static_cast<size_t>(i)] : nullptr;
}

std::string KaigaiList::CountText() const {
  return StrFormat(SJ(u8"表示 %1d 件/全 %1d 件").c_str(), ShownCount(), TotalCount());
}

std::string KaigaiList::DumpText(int row) const {
  const KaigaiRow* r = RowAt(row);
  if (r == nullptr) return {};
  return r->raLine + "\r\n=====================================\r\n" + r->seLine;
}

// ---- commands ----

namespace {

// The number in characters 3-8 of the horse key: 0 for no registered horse.
int KeyNumber(const OS_UD& run) {
  const std::string_view key = run.OSUma.UXCode.view();
  // Takes one character more than KaigaiKeySerial, so the two can differ: for "20100000" this
  // gives 100000 and the serial gives 0.
  return key.size() > 2 ? StrToIntZ(key.substr(2, 6)) : 0;
}

}  // namespace

bool KaigaiList::HasHorseData(int row) const {
  const KaigaiRow* r = RowAt(row);
  return r != nullptr && KeyNumber(r->run) > 0;
}

std::string KaigaiList::HorseDataCaption(int row) const {
  const KaigaiRow* r = RowAt(row);
  if (r == nullptr) return {};
  return StripSpaces(r->run.OSUma.UXName.view(), 36) + SJ(u8" の馬データを表示する");
}

void KaigaiList::ShowHorseData(int row, const OpenContext& ctx) {
  // HasHorseData is false outside the list, so RowAt cannot return nullptr here.
  if (HasHorseData(row)) DispUmaData(RowAt(row)->run.OSUma.UXCode.view(), ctx);
}

void KaigaiList::OpenCell(int column, int row, const OpenContext& ctx) {
  using namespace kaigai_col;
  const KaigaiRow* r = RowAt(row);
  if (r == nullptr) return;
  const OS_UD& run = r->run;
  switch (column) {
    case kHorse:
    case kCheck:
      // A key made from the birth year, such as "97000000", gives 0 and leads to the message.
      if (KeyNumber(run) != 0) {
        DispUmaOrSanku(run.OSUma.UXCode.view(), run.OSUma.UXName.view(), ctx);
      } else {
        Vlm().messenger().Show(SJ(u8"馬データがありません"));
      }
      return;
    case kJockey:
      if (run.OSKisi.KCCode > 0) DispKisiData(run.OSKisi, ctx);
      return;
    case kTrainer:
      if (run.OSChok.KCCode > 0) DispChokData(run.OSChok, ctx);
      return;
    case kOwner:
      if (run.OSUma.UXOwnrCode > 0) DispOwnerData(run.OSUma.UXOwnrCode, ctx);
      return;
    default: {
      // The race id followed by the horse number, so the request names the runner as well as the
      // race.
      const std::string id = std::string(LineRaceId(r->raLine)) + run.OSUmaban.str();
      Vlm().Screens().Call(DispKaigaiRaceReq{id, run.OSUma.UXCode.str()}, ctx);
      return;
    }
  }
}

bool KaigaiList::SendAllToSuma(const OpenContext& ctx) {
  std::vector<std::string> keys;
  for (const KaigaiRow* r : shown_) {
    // Blank keys are left out. Birth-year keys are not blank and go along, once however many
    // horses share one.
    const std::string key(TrimView(r->run.OSUma.UXCode.view()));
    if (!key.empty()) keys.push_back(key);
  }
  // unique removes only neighbouring duplicates, so the keys must be sorted first.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  if (keys.empty()) {
    Vlm().messenger().Show(SJ(u8"有効なデータがありません"));
    return false;
  }
  std::string joined;
  // Joined without a separator: 21104567 and 21104568 become 2110456721104568.
  for (const std::string& k : keys) joined += k;
  return Vlm().Screens().Call(SendToSumaReq{joined, false},
                              OpenContext{Vlm().GeneralRoot, ctx.owner});
}

}  // namespace zelq
