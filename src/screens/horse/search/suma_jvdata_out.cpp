#include "screens/horse/search/suma_jvdata_out.h"

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"

namespace zelq {
namespace {

constexpr size_t kJvOutRaceIdSize = 18;

// The stored UM record of the horse, trimmed; empty when there is none.
std::string StoredMaster(const TXuma& horse) {
  // A copy: the lookup fills the index part, which must not change what the
  // list shows of the horse.
  UmaIndexEntry entry = horse;
  if (entry.UXPtr <= 0 && Vlm().FindHorseByPedigreeNo(entry) < 0) return {};
  std::string record;
  if (!Vlm().ReadUmaRecord(entry, record)) return {};
  return std::string(TrimView(record));
}

// The progress bar and its end, however the run leaves.
struct JvOutProgress {
  explicit JvOutProgress(int total) : divisor(Vlm().BeginProgress(total, 0)) {}
  ~JvOutProgress() { Vlm().EndProgress(); }
  int divisor;
};

}  // namespace

const std::string& SumaJvDataOutTitle() { return SJ(u8"JV-Data競走馬マスタ一括出力ファイル名の指定"); }

std::string SumaJvDataLine(const TXuma& horse, int tag) {
  std::string line;
  if (tag == kSumaJvMaster || tag == kSumaJvMasterRaces) {
    line = StoredMaster(horse);
  } else {
    line = UmaKeyToKettoNum(horse.UXCode.view());
  }
  if (tag == kSumaJvMaster) return line;
  std::string ids;
  Vlm().GetUmaRaceKeys(horse.UXCode.view(), ids);
  if (tag != kSumaJvKettoRacesCsv) return line + ids;
  for (size_t at = 0; at + kJvOutRaceIdSize <= ids.size(); at += kJvOutRaceIdSize) {
    line += ',';
    line.append(ids, at, kJvOutRaceIdSize);
  }
  return line;
}

std::string SumaJvDataProgressText(int row, int rows) {
  return SJ(u8"JV-Data一括出力中 処理 ") + StrFormat("%2d/%2d", row, rows) + SJ(u8"頭 出力");
}

bool WriteSumaJvData(const SumaList& list, int tag, const SumaLineSink& out, const SumaWaitPoll& poll) {
  const int rows = list.count();
  JvOutProgress progress(rows);
  for (int row = 1; row <= rows; ++row) {
    Vlm().SetProgressPosition(row / progress.divisor);
    const int at = list.RowToIndex(row);
    if (at < 0) continue;
    const bool stop = poll && poll(SumaJvDataProgressText(row, rows));
    const std::string line = SumaJvDataLine(list.Horses[static_cast<size_t>(at)], tag);
    if (!line.empty() && !out(line)) return false;
    if (stop) return false;
  }
  return true;
}

}  // namespace zelq
