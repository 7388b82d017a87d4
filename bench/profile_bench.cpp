// Speed of the INI layer: code page conversion, reading and editing a small settings file, and
// loading a 100 MB file (a realistic one and one of LF line ends only).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/cp932.h"
#include "platform/system/profile_document.h"
#include "platform/system/profile_file.h"

namespace tarvola {
namespace {

const std::string_view kDataKeys[] = {"片道料金",   "行程区分",       "回数",
                                      "回数券区分", "回数券金額換算", "回数券枚数換算",
                                      "回数券金額", "定期券金額"};

const std::string_view kPositionKeys[] = {"Flags", "ShowCmd", "MaxX",  "MaxY",
                                          "Left",  "Top",     "Right", "Bottom"};

// Every key of `keys` with the same value.
std::vector<ProfileEntry> Entries(std::span<const std::string_view> keys, const char* value) {
  std::vector<ProfileEntry> entries;
  for (const std::string_view key : keys) entries.push_back({std::string(key), value});
  return entries;
}

// A close's writes: PROGRAM in place, POSITION and DATA anew.
void WriteCloseSections(ProfileDocument& document) {
  const ProfileEntry program[] = {
      {"Name", "tarvola"}, {"Path", "/opt/tarvola/bin/"}, {"Version", "V1.8"}};
  document.WriteSection("PROGRAM", program);
  document.WriteSection("POSITION", Entries(kPositionKeys, "480"));
  document.WriteSection("DATA", Entries(kDataKeys, "230"));
}

std::string SmallSettingsBytes() {
  ProfileDocument document;
  WriteCloseSections(document);
  const ProfileEntry mode[] = {{"状態保存", "1"}, {"フォルダ", "/home/user/定期券/"}};
  document.WriteSection("MODE", mode);
  return document.Bytes();
}

std::string ReadTrips(const ProfileDocument& document) {
  const std::string_view key = "回数";
  return document.ReadSection("DATA", {&key, 1}).ReadString(key, "");
}

std::string TemporaryPath(const char* name) {
  return (std::filesystem::temp_directory_path() /
          (std::string("tarvola-bench-") + std::to_string(getpid()) + "-" + name))
      .string();
}

void BM_Utf8ToCp932Key(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Utf8ToCp932("回数券金額換算"));
}
BENCHMARK(BM_Utf8ToCp932Key);

void BM_Cp932ToUtf8Value(benchmark::State& state) {
  const std::string bytes = Utf8ToCp932("/home/user/定期券/回数券～比較.dat");
  for (auto _ : state) benchmark::DoNotOptimize(Cp932ToUtf8(bytes));
}
BENCHMARK(BM_Cp932ToUtf8Value);

// A megabyte of text that CP932 cannot hold (Hangul), as a file saved in UTF-16 may bring: every
// character becomes "?".
void BM_Utf8ToCp932Unconvertible1Mb(benchmark::State& state) {
  std::string text;
  while (text.size() < 1024 * 1024) text += "한";
  for (auto _ : state) benchmark::DoNotOptimize(Utf8ToCp932(text));
}
BENCHMARK(BM_Utf8ToCp932Unconvertible1Mb)->Unit(benchmark::kMillisecond);

// The same amount of text that CP932 holds.
void BM_Utf8ToCp932Japanese1Mb(benchmark::State& state) {
  std::string text;
  while (text.size() < 1024 * 1024) text += "回数券金額換算=230円\r\n";
  for (auto _ : state) benchmark::DoNotOptimize(Utf8ToCp932(text));
}
BENCHMARK(BM_Utf8ToCp932Japanese1Mb)->Unit(benchmark::kMillisecond);

// Parsing the settings file and reading what start-up reads.
void BM_ReadSmallSettings(benchmark::State& state) {
  const std::string bytes = SmallSettingsBytes();
  for (auto _ : state) {
    const ProfileDocument document = ProfileDocument::FromBytes(bytes);
    const std::string_view modeKeys[] = {"状態保存"};
    const ProfileSectionRequest requests[] = {
        {"POSITION", kPositionKeys}, {"MODE", modeKeys}, {"DATA", kDataKeys}};
    const std::vector<ProfileSection> sections = document.ReadSections(requests);
    for (const std::string_view key : kPositionKeys) {
      benchmark::DoNotOptimize(sections[0].ReadInteger(key, 0));
    }
    benchmark::DoNotOptimize(sections[1].ReadBool("状態保存", false));
    for (const std::string_view key : kDataKeys) {
      benchmark::DoNotOptimize(sections[2].ReadString(key, ""));
    }
  }
}
BENCHMARK(BM_ReadSmallSettings);

// What a close does to the settings file, up to the bytes to write.
void BM_EditSmallSettings(benchmark::State& state) {
  const std::string bytes = SmallSettingsBytes();
  for (auto _ : state) {
    ProfileDocument document = ProfileDocument::FromBytes(bytes);
    for (const char* section : {"POSITION", "MODE", "DATA"}) document.RemoveSection(section);
    WriteCloseSections(document);
    benchmark::DoNotOptimize(document.Bytes().data());
  }
}
BENCHMARK(BM_EditSmallSettings);

void BM_ReadSmallSettingsFile(benchmark::State& state) {
  const std::string path = TemporaryPath("small.ini");
  std::ofstream(path, std::ios::binary) << SmallSettingsBytes();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadTrips(ReadProfileFile(path)));
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadSmallSettingsFile);

// Includes the fsync of the file and its folder, so it mostly measures the disk.
void BM_SaveSmallSettingsFile(benchmark::State& state) {
  const std::string path = TemporaryPath("save.ini");
  const ProfileDocument document = ProfileDocument::FromBytes(SmallSettingsBytes());
  for (auto _ : state) benchmark::DoNotOptimize(SaveProfileFile(path, document).has_value());
  std::remove(path.c_str());
}
BENCHMARK(BM_SaveSmallSettingsFile)->Unit(benchmark::kMicrosecond);

// Loading a 100 MB file and looking up a key that is not there (a scan of the whole file).
void LoadLargeFile(benchmark::State& state, const std::string& line) {
  const std::string path = TemporaryPath("large.ini");
  {
    std::ofstream file(path, std::ios::binary);
    const std::size_t lines = 100u * 1024 * 1024 / line.size();
    std::string block;
    for (std::size_t i = 0; i < 1024; ++i) block += line;
    for (std::size_t i = 0; i < lines / 1024; ++i) file << block;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadTrips(ReadProfileFile(path)));
  }
  std::remove(path.c_str());
}

void BM_Load100MbIniFile(benchmark::State& state) {
  LoadLargeFile(state, "[SECTION]\r\nkey=value with some text 0123456789\r\n");
}
BENCHMARK(BM_Load100MbIniFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Load100MbOfLineFeeds(benchmark::State& state) {
  LoadLargeFile(state, "\n");
}
BENCHMARK(BM_Load100MbOfLineFeeds)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same file edited: every LF gets its CR before the edit.
void BM_Edit100MbOfLineFeeds(benchmark::State& state) {
  const std::string bytes(100u * 1024 * 1024, '\n');
  for (auto _ : state) {
    ProfileDocument document = ProfileDocument::FromBytes(bytes);
    const ProfileEntry trips[] = {{"回数", "10"}};
    document.WriteSection("DATA", trips);
    benchmark::DoNotOptimize(document.Bytes().size());
  }
}
BENCHMARK(BM_Edit100MbOfLineFeeds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tarvola
