# pizza_find_benchmark(<result variable>)
#
# Finds Google Benchmark and sets the result variable to TRUE when the target benchmark::benchmark
# exists and a program built with it runs here; benchmark_VERSION then holds its version. The run
# matters: a library built against another standard library (an installed one made for
# libstdc++, used from a build with libc++) links but crashes, as its classes are laid out
# differently. Where it cannot be used, configure says so in one line, and the benchmarks are left
# out; nothing is ever downloaded. A cross build, whose programs cannot be run here, takes the
# library that it finds.

set(PIZZA_BENCHMARK_HELP
    "Debian/Ubuntu: libbenchmark-dev; Fedora: google-benchmark-devel; Homebrew: google-benchmark")

function(pizza_find_benchmark result)
    set(${result} FALSE PARENT_SCOPE)
    find_package(benchmark QUIET)
    if(NOT TARGET benchmark::benchmark)
        message(STATUS
            "Benchmarks not built: Google Benchmark was not found (${PIZZA_BENCHMARK_HELP}).")
        return()
    endif()
    if(NOT CMAKE_CROSSCOMPILING AND NOT DEFINED PIZZA_BENCHMARK_RUNS_HERE)
        set(probe ${CMAKE_BINARY_DIR}/benchmark-probe/Probe.cpp)
        file(WRITE ${probe} [=[
#include <benchmark/benchmark.h>

static void probe(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(state.iterations());
    }
}

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("probe", probe)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
]=])
        try_run(run_status builds ${CMAKE_BINARY_DIR}/benchmark-probe ${probe}
            CXX_STANDARD 17
            LINK_LIBRARIES benchmark::benchmark
            COMPILE_OUTPUT_VARIABLE build_output
            RUN_OUTPUT_VARIABLE run_output)
        if(builds AND run_status EQUAL 0)
            set(runs TRUE)
        else()
            set(runs FALSE)
        endif()
        set(PIZZA_BENCHMARK_RUNS_HERE ${runs} CACHE INTERNAL
            "Whether a program built with the Google Benchmark that was found runs here")
    endif()
    if(NOT CMAKE_CROSSCOMPILING AND NOT PIZZA_BENCHMARK_RUNS_HERE)
        message(STATUS "Benchmarks not built: a program built with the Google Benchmark found at "
                       "${benchmark_DIR} does not run with this compiler and standard library.")
        return()
    endif()
    set(benchmark_VERSION ${benchmark_VERSION} PARENT_SCOPE)
    set(${result} TRUE PARENT_SCOPE)
endfunction()
