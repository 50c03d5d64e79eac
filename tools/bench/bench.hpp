#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace gw::bench {

/// Prints one figure as "name value unit".
void Report(std::string_view name, double value, std::string_view unit);

/// The sample that this share (0 to 1) of all samples does not exceed. There must be at least one.
double Percentile(std::vector<double> samples, double share);

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time that this thread has had, which other programs on the machine hardly change.
double ThreadMilliseconds();
/// The processor time of all the threads of this process, such as the graphics driver's.
double ProcessMilliseconds();

/// Real pixels to a screen unit in the windows that the game draws in: half, as on a 1080-line display, or whole with
/// `--full-size`.
float WindowDensity();

/// A process's figure such as "VmRSS", as the kernel gives it.
double StatusMegabytes(int process, std::string_view field);

// The groups, which main.cpp lists. One that cannot measure what it set out to throws.
void BenchEngineFrame();
void BenchGameFrames();
void BenchGameLoads();
void BenchGameMemory();
void BenchEmbeddedServices();
void BenchServerLoad();
void BenchDurableSaves();
void BenchIdle();

}  // namespace gw::bench
