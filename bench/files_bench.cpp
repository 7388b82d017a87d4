// Speed of the data and settings files: loading and saving a data file through the input model,
// the close's edit of a settings file, and start-up reading 100 MB files made to be slow to
// search (every line a section header, or one DATA section of millions of keys).
#include "files/comparison_data.h"
#include "files/settings_file.h"
#include "platform/system/profile_file.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace tarvola {
namespace {

std::string TemporaryPath(const char* name) {
  return (std::filesystem::temp_directory_path() /
          (std::string("tarvola-files-bench-") + std::to_string(getpid()) + "-" + name))
      .string();
}

void EnterTypicalInputs(ComparisonForm& form) {
  form.SetEditText(EditId::LabeledEdit1, "230");
  form.SetSpinPosition(SpinId::UpDown2, 22);
  form.SetEditText(EditId::LabeledEdit5, "9430");
}

// A typical data file; the form it is loaded into alternates with another, so that every load
// changes every control and runs its rules.
void BM_LoadDataFile(benchmark::State& state) {
  const std::string path = TemporaryPath("load.dat");
  ComparisonForm form;
  EnterTypicalInputs(form);
  if (SaveComparisonData(path, true, form)) state.SkipWithError("could not write the file");
  const std::string other = TemporaryPath("other.dat");
  ComparisonForm otherForm;
  if (SaveComparisonData(other, true, otherForm)) state.SkipWithError("could not write");
  bool typical = true;
  for (auto _ : state) {
    LoadComparisonData(typical ? path : other, form);
    typical = !typical;
    benchmark::DoNotOptimize(form.LastCalculation().label2.data());
  }
  std::remove(path.c_str());
  std::remove(other.c_str());
}
BENCHMARK(BM_LoadDataFile)->Repetitions(10)->ReportAggregatesOnly(true);

// A whole Save Data: read the old file, replace DATA, write a temporary file, flush it to disk
// and rename it over the old one. The flush makes this mostly a measure of the disk.
void BM_SaveDataFile(benchmark::State& state) {
  const std::string path = TemporaryPath("save.dat");
  ComparisonForm form;
  EnterTypicalInputs(form);
  for (auto _ : state) {
    if (SaveComparisonData(path, true, form)) state.SkipWithError("could not write");
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_SaveDataFile)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The same save up to the bytes to write, without the disk.
void BM_SaveDataFileInMemory(benchmark::State& state) {
  ComparisonForm form;
  EnterTypicalInputs(form);
  const std::string path = "/home/user/定期券/route.dat";
  ProfileDocument previous;
  PutComparisonData(previous, form, &path);
  const std::string bytes = previous.Bytes();
  for (auto _ : state) {
    ProfileDocument document = ProfileDocument::FromBytes(bytes);
    PutComparisonData(document, form, &path);
    benchmark::DoNotOptimize(document.Bytes().data());
  }
}
BENCHMARK(BM_SaveDataFileInMemory)->Repetitions(10)->ReportAggregatesOnly(true);

// What a close with the option on does to a settings file, up to the bytes to write.
void BM_CloseSettingsInMemory(benchmark::State& state) {
  ComparisonForm form;
  EnterTypicalInputs(form);
  CloseSettings close;
  close.executableName = "tarvola";
  close.executableFolder = "/opt/tarvola/bin/";
  close.saveState = true;
  close.placement = {0, 1, -1, -1, 395, 313, 884, 711};
  close.lastFolder = "/home/user/定期券/";
  ProfileDocument previous;
  PutCloseSettings(previous, close, form);
  const std::string bytes = previous.Bytes();
  for (auto _ : state) {
    ProfileDocument document = ProfileDocument::FromBytes(bytes);
    PutCloseSettings(document, close, form);
    benchmark::DoNotOptimize(document.Bytes().data());
  }
}
BENCHMARK(BM_CloseSettingsInMemory)->Repetitions(10)->ReportAggregatesOnly(true);

// Start-up on a 100 MB settings file made of `line` after `head`: reading it, the placement,
// option and inputs, all applied to a form.
void StartUpOnLargeFile(benchmark::State& state, const std::string& head, const std::string& line) {
  const std::string path = TemporaryPath("large.ini");
  {
    std::ofstream file(path, std::ios::binary);
    file << head;
    std::string block;
    while (block.size() < (1u << 20)) block += line;
    for (int i = 0; i < 100; ++i) file << block;
  }
  PlacementDefaults defaults;
  defaults.screenWidth = 1280;
  defaults.screenHeight = 1024;
  defaults.windowWidth = 489;
  defaults.windowHeight = 398;
  for (auto _ : state) {
    const ProfileDocument settings = ReadProfileFile(path);
    const StartupSettings startup = ReadStartupSettings(settings, defaults);
    ComparisonForm form;
    ApplyComparisonData(startup.data, form);
    benchmark::DoNotOptimize(form.LastCalculation().label1.data());
  }
  std::remove(path.c_str());
}

void BM_StartUpOn100MbOfSectionHeaders(benchmark::State& state) {
  StartUpOnLargeFile(state, "", "[a]\r\n");
}
BENCHMARK(BM_StartUpOn100MbOfSectionHeaders)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartUpOn100MbOfBrackets(benchmark::State& state) {
  StartUpOnLargeFile(state, "", "[\r\n");
}
BENCHMARK(BM_StartUpOn100MbOfBrackets)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartUpOn100MbDataSection(benchmark::State& state) {
  StartUpOnLargeFile(state, "[DATA]\r\n", "x=1\r\n");
}
BENCHMARK(BM_StartUpOn100MbDataSection)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartUpOn100MbIniFile(benchmark::State& state) {
  StartUpOnLargeFile(state, "", "[SECTION]\r\nkey=value with some text 0123456789\r\n");
}
BENCHMARK(BM_StartUpOn100MbIniFile)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tarvola

BENCHMARK_MAIN();
