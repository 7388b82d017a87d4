// Speed of the INI layer: code page conversion, reading and editing a small settings file, and
// loading a 100 MB file (a realistic one and one of LF line ends only).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/cp932.h"
#include "platform/system/profile_document.h"
#include "platform/system/profile_file.h"

namespace tarvola {
namespace {

const char* const kDataKeys[] = {"片道料金",       "行程区分",       "回数",       "回数券区分",
                                 "回数券金額換算", "回数券枚数換算", "回数券金額", "定期券金額"};

std::string SmallSettingsBytes() {
  ProfileDocument document;
  document.WriteString("PROGRAM", "Name", "tarvola");
  document.WriteString("PROGRAM", "Path", "/opt/tarvola/bin/");
  document.WriteString("PROGRAM", "Version", "V1.8");
  for (const char* key : {"Flags", "ShowCmd", "MaxX", "MaxY", "Left", "Top", "Right", "Bottom"}) {
    document.WriteInteger("POSITION", key, 480);
  }
  document.WriteBool("MODE", "状態保存", true);
  document.WriteString("MODE", "フォルダ", "/home/user/定期券/");
  for (const char* key : kDataKeys) document.WriteString("DATA", key, "230");
  return document.Bytes();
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
    for (const char* key : {"Flags", "MaxX", "MaxY", "Top", "Left", "Right", "Bottom", "state"}) {
      benchmark::DoNotOptimize(document.ReadInteger("POSITION", key, 0));
    }
    benchmark::DoNotOptimize(document.ReadBool("MODE", "状態保存", false));
    for (const char* key : kDataKeys)
      benchmark::DoNotOptimize(document.ReadString("DATA", key, ""));
  }
}
BENCHMARK(BM_ReadSmallSettings);

// What a close does to the settings file, up to the bytes to write.
void BM_EditSmallSettings(benchmark::State& state) {
  const std::string bytes = SmallSettingsBytes();
  for (auto _ : state) {
    ProfileDocument document = ProfileDocument::FromBytes(bytes);
    document.WriteString("PROGRAM", "Name", "tarvola");
    for (const char* section : {"POSITION", "MODE", "DATA"}) document.RemoveSection(section);
    for (const char* key : {"Flags", "ShowCmd", "MaxX", "MaxY", "Left", "Top", "Right", "Bottom"}) {
      document.WriteInteger("POSITION", key, 480);
    }
    for (const char* key : kDataKeys) document.WriteString("DATA", key, "230");
    benchmark::DoNotOptimize(document.Bytes().data());
  }
}
BENCHMARK(BM_EditSmallSettings);

void BM_ReadSmallSettingsFile(benchmark::State& state) {
  const std::string path = TemporaryPath("small.ini");
  std::ofstream(path, std::ios::binary) << SmallSettingsBytes();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadProfileFile(path).ReadString("DATA", "回数", ""));
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadSmallSettingsFile);

// Includes the fsync of the file and its folder, so it mostly measures the disk.
void BM_SaveSmallSettingsFile(benchmark::State& state) {
  const std::string path = TemporaryPath("save.ini");
  const ProfileDocument document = ProfileDocument::FromBytes(SmallSettingsBytes());
  for (auto _ : state) benchmark::DoNotOptimize(SaveProfileFile(path, document).ok());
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
    const ProfileDocument document = ReadProfileFile(path);
    benchmark::DoNotOptimize(document.ReadString("DATA", "回数", ""));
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
    document.WriteString("DATA", "回数", "10");
    benchmark::DoNotOptimize(document.Bytes().size());
  }
}
BENCHMARK(BM_Edit100MbOfLineFeeds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tarvola
