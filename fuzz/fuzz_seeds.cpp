// Writes the seed corpus of a fuzz target into a folder.
// Usage: zelq_fuzz_seeds FOLDER [TARGET]
//   dispatch (the default)  for every record kind a blank but well-formed
//                           record, and the first records of each kind of a
//                           small generated season;
//   lines                   pieces of a season file with CR LF, LF and CR
//                           line ends;
//   settings                settings files;
//   jvfolder, readers       a few bytes to start from (those targets read
//                           their input as choices);
//   safe_name               names with separators, dots, control characters
//                           and broken double-byte characters;
//   bet_imports             bet files of each form (free text, bet CSV, WARS,
//                           telephone votes), in code page 932 and UTF-8,
//                           with and without a byte order mark;
//   sale_list               market-sale files of HS records, whole and cut;
//   win5                    the WF records of a small generated season, each
//                           after a byte of choices;
//   csv_view                comma- and tab-separated texts with quotes, blank
//                           and ";" lines, after a byte of choices.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "devtools/jv_layout.h"
#include "devtools/jv_record_builder.h"
#include "devtools/season_generator.h"

namespace {

void Write(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// Pieces of the season's records joined with each kind of line end.
void WriteLines(const std::filesystem::path& folder) {
  namespace dv = zelq::devtools;
  const dv::GeneratedSeason season = dv::GenerateSeason(2024, {1, true});
  const char* breaks[] = {"\r\n", "\n", "\r"};
  int n = 0;
  for (const dv::JvDataFile& f : season.files) {
    if (n >= 30) break;
    std::string text;
    int records = 0;
    dv::ForEachRecord(f, [&](std::string_view r) {
      if (records++ < 3) text += std::string(r.substr(0, r.size() - 2)) + breaks[n % 3];
    });
    Write(folder / ("lines_" + std::to_string(n++)), text);
  }
}

void WriteSettings(const std::filesystem::path& folder) {
  Write(folder / "settings_0", "[MAIN_WINDOW]\r\nWindowFlag=1100\r\n[JV_LINK]\r\nFromDate=20240101000000\r\n");
  Write(folder / "settings_1", "; comment\n[A]\nk = \"v w\"\nx='1'\n\n[B]\rn=$FF\r");
  Write(folder / "settings_2", "MAIN\x00\x81\x40=\r\n[\r\n]=\r\n");
}

void WriteBytes(const std::filesystem::path& folder, const char* name) {
  for (int i = 0; i < 4; ++i) {
    std::string bytes;
    for (int j = 0; j < 64 * (i + 1); ++j) bytes += static_cast<char>((j * 37 + i * 11) & 0xFF);
    Write(folder / (std::string(name) + "_" + std::to_string(i)), bytes);
  }
}

// The first byte chooses the form (0 free text, 1 bet CSV, 2 WARS, 3
// telephone votes; 4 added: lines of any race); the rest is the file.
void WriteBetImports(const std::filesystem::path& folder) {
  const std::string text = reinterpret_cast<const char*>(
      u8"東京11R\r\n３連単　1→2→3 1,000円\r\nワイド 3-7 1.5K\r\n馬連 3-3 100\r\n単勝 3 -100\r\n"
      u8"枠連 8-8 300円\r\n\r\n\r\n\r\n\r\n\r\n複勝 4 200\r\n12345 ID:abc\r\n");
  const std::string csv =
      "2024060105030211,0,0,3,0,0,1000,3.3,330,a,\x81\x9D\r\n2024060105030211,0,87,2,5,0,200,,0,D,,1,3\r\n"
      "2024060105030211,0,81,1,2,1,100,,0,A,,4,5,6,7\r\n2024060105030211,0,0,5,0,0,200\r\n"
      "RX2024060105030211,0,2,3,12,0,100,,,A,\r\n";
  const std::string wars = "11R   3  3- 7  5- 9\r\n12R   4  1- 2\r\n\r\n\r\n\r\n11R        38\r\n";
  const std::string phone = "05\r\n11103010\r\n118030701005\r\n113380020\r\n08399010\r\n";
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    const char* name;
    char form;
    std::string bytes;
  } seeds[] = {
      {"text_utf8", 0, text},         {"text_bom", 4, bom + text}, {"csv", 1, csv},
      {"csv_bom", 5, bom + csv},      {"wars", 2, wars},           {"phone", 3, phone},
      {"phone_any", 7, phone},        {"text_cp932", 0, "\x94\x6E\x98\x41 3-7 500\r\n"},
  };
  for (const auto& s : seeds) Write(folder / (std::string("bet_imports_") + s.name), std::string(1, s.form) + s.bytes);
}

// HS records of three trades joined with CR LF; the same cut short.
void WriteSaleList(const std::filesystem::path& folder) {
  std::string file;
  for (int i = 0; i < 3; ++i) {
    zelq::devtools::JvRecordBuilder b("HS");
    b.Header('1', "20240801")
        .Set("KettoNum", "202110" + std::to_string(5430 + i))
        .Set("HansyokuFNum", 1001 + i)
        .Set("HansyokuMNum", 2001)
        .Set("BirthYear", 2021)
        .Set("SaleCode", "000101")
        .Set("FromDate", "20230708")
        .Set("ToDate", "20230709")
        .Set("Barei", 2)
        .Set("Price", 10000000 * (i + 1));
    file += b.record();
  }
  Write(folder / "sale_list_0", file);
  Write(folder / "sale_list_1", file.substr(0, 300));
  Write(folder / "sale_list_2", "HS\r\nHS1\r\n" + file.substr(0, 196));
}

void WriteWin5(const std::filesystem::path& folder) {
  namespace dv = zelq::devtools;
  const dv::GeneratedSeason season = dv::GenerateSeason(2024, {1, true});
  int n = 0;
  for (const dv::JvDataFile& f : season.files) {
    if (f.kind != "WF") continue;
    dv::ForEachRecord(f, [&](std::string_view r) {
      if (n < 6) {
        Write(folder / ("win5_" + std::to_string(n)),
              std::string(1, static_cast<char>(n)) + std::string(r));
      }
      ++n;
    });
  }
}

void WriteCsvView(const std::filesystem::path& folder) {
  const char* const texts[] = {
      "a,b,c\r\n1,2,3\r\n",
      "x\ty,z\n\n;c\n",
      "\"a,b\",\"c\"\"d\"\r\n ,, ,\r\n",
      ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n",
      "\x83\x41\x83\x43,\x81\x40\r\n\t\t\r\n",
  };
  int n = 0;
  for (const char* t : texts) {
    Write(folder / ("csv_view_" + std::to_string(n)), std::string(1, static_cast<char>(n * 5)) + t);
    ++n;
  }
}

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: zelq_fuzz_seeds FOLDER [dispatch|lines|settings|jvfolder|readers|safe_name|bet_imports|sale_list|win5|csv_view]\n");
    return 2;
  }
  namespace dv = zelq::devtools;
  const std::filesystem::path folder = argv[1];
  const std::string target = argc == 3 ? argv[2] : "dispatch";
  std::filesystem::create_directories(folder);
  if (target == "lines") {
    WriteLines(folder);
    return 0;
  }
  if (target == "settings") {
    WriteSettings(folder);
    return 0;
  }
  if (target == "safe_name") {
    const std::string names[] = {"Deep Impact", "../../etc/passwd", "..", "\x81/..\x81/x",
                                 "\x81\n", std::string("a\0b\r\n\x7F", 6), "\x83\x5C\x90\x5C",
                                 "\xE0\\", "\xB1\xB2."};
    int n = 0;
    for (const std::string& name : names) Write(folder / ("safe_name_" + std::to_string(n++)), name);
    return 0;
  }
  if (target == "bet_imports") {
    WriteBetImports(folder);
    return 0;
  }
  if (target == "sale_list") {
    WriteSaleList(folder);
    return 0;
  }
  if (target == "win5") {
    WriteWin5(folder);
    return 0;
  }
  if (target == "csv_view") {
    WriteCsvView(folder);
    return 0;
  }
  if (target == "jvfolder" || target == "readers") {
    WriteBytes(folder, target.c_str());
    return 0;
  }
  if (target != "dispatch") {
    std::fprintf(stderr, "zelq_fuzz_seeds: unknown target '%s'\n", target.c_str());
    return 2;
  }
  for (const dv::JvLayout* layout : dv::AllJvLayouts()) {
    dv::JvRecordBuilder b(layout->kind);
    b.Header('1', "20240601");
    if (layout->Find("RaceNum")) b.SetRaceId("2024060105030111");
    Write(folder / (layout->kind + "_blank"), b.record());
  }
  const dv::GeneratedSeason season = dv::GenerateSeason(2024, {1, true});
  std::map<std::string, int> written;
  for (const dv::JvDataFile& f : season.files) {
    dv::ForEachRecord(f, [&](std::string_view r) {
      int& n = written[f.kind];
      if (n < 3) Write(folder / (f.kind + "_" + std::to_string(n++)), r);
    });
  }
  return 0;
}
