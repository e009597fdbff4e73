// Engine benchmarks on the committed benchmark case (bench_case.json, bench_walkthrough.json, made
// by make_bench_case.mjs).
//
// Sections
//   1. Data     the case, the walkthrough and the late-game state every figure starts from
//   2. Engine   the engine's own functions, called directly
//   3. Module   the same work as the WebAssembly module does it: JSON text in, JSON text out
//   4. Main
//
// The engine figures are the ones the goals speak of (a click under 10 µs, an anchor point under
// 150 µs, the worst walkthrough prefix under 50 ms). The module figures are their fair native
// counterpart for core/bench/bench.mjs: the module parses every argument from text and writes every
// answer as text, and a click's answer carries the state's fields that it changed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "velmora/engine/engine.hpp"
#include "velmora/engine/protocol.hpp"

namespace velmora {

using namespace velmora::authoring;

namespace {

// ─── 1. Data ─────────────────────────────────────────────────────────────────────────────────────

// The room with 16 hotspots, the hotspot listed last under all the others, a point on it that no
// earlier shape covers, and the room only the whole walkthrough opens.
constexpr const char* kHall = "room_00";
constexpr const char* kFloor = "floor";
constexpr Point kFloorPoint{0.9, 0.9};
constexpr const char* kLastRoom = "room_19";
constexpr const char* kClickTarget = "lamp";

Json readJson(const std::string& name) {
  std::ifstream in(std::string(VELMORA_BENCH_DATA) + "/" + name);
  if (!in) throw std::runtime_error("cannot read " + name);
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

struct BenchData {
  Json caseJson;
  Json walkthroughJson;
  CaseDefinition game;
  PuzzleTypes types;
  std::vector<WalkthroughStep> walkthrough;
  // After the whole walkthrough, back in the hall: every door open, a realistic late-game state.
  GameState late;
};

BenchData loadData() {
  BenchData d;
  d.caseJson = readJson("bench_case.json");
  d.walkthroughJson = readJson("bench_walkthrough.json");
  d.game = caseFromJson(d.caseJson);
  d.types = builtinPuzzleTypes();
  d.walkthrough = walkthroughFromJson(d.walkthroughJson);
  ReplayResult replay = replayWalkthrough(d.game, d.types, d.walkthrough);
  if (!replay.errors.empty()) throw std::runtime_error("the bench walkthrough fails: " + replay.errors.front());
  d.late = applyCommand(d.game, d.types, replay.state, Command::goTo(kHall)).state;
  return d;
}

const BenchData& data() {
  static const BenchData d = loadData();
  return d;
}

// ─── 2. Engine ───────────────────────────────────────────────────────────────────────────────────

void applyClick(benchmark::State& run) {
  const BenchData& d = data();
  Command click = Command::click(kClickTarget);
  for (auto _ : run) benchmark::DoNotOptimize(applyCommand(d.game, d.types, d.late, click));
}

void hitTestFloor(benchmark::State& run) {
  const BenchData& d = data();
  for (auto _ : run) benchmark::DoNotOptimize(hitTest(d.game, d.late, kFloorPoint));
}

void anchorFloor(benchmark::State& run) {
  const BenchData& d = data();
  for (auto _ : run) benchmark::DoNotOptimize(anchorPoint(d.game, d.late, kFloor, 32));
}

void routeToLastRoom(benchmark::State& run) {
  const BenchData& d = data();
  for (auto _ : run) benchmark::DoNotOptimize(findRoute(d.game, d.late, kLastRoom));
}

void replayAll(benchmark::State& run) {
  const BenchData& d = data();
  for (auto _ : run) benchmark::DoNotOptimize(replayWalkthrough(d.game, d.types, d.walkthrough));
}

void worstPrefix(benchmark::State& run) {
  const BenchData& d = data();
  for (auto _ : run) benchmark::DoNotOptimize(walkthroughPrefix(d.game, d.types, d.walkthrough, kLastRoom));
}

// ─── 3. Module ───────────────────────────────────────────────────────────────────────────────────
// core/bench/bench.mjs runs the same calls, by the same names, through the WebAssembly module.

std::string dumped(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A session on the late-game state, as the page holds one. A click changes its state (a tick, a
// line in the log), as it does in the module; the log stops growing at 60 lines.
Session lateSession() {
  const BenchData& d = data();
  Session session(d.game, d.types);
  session.setState(d.late);
  return session;
}

void moduleApply(benchmark::State& run) {
  Session session = lateSession();
  const std::string command = dumped(toJson(Command::click(kClickTarget)));
  // Answered as the page asks for it: the events and the state's fields that changed.
  for (auto _ : run) benchmark::DoNotOptimize(session.applyForChanges(commandFromJson(Json::parse(command))));
}

void moduleHitTest(benchmark::State& run) {
  Session session = lateSession();
  for (auto _ : run) {
    // Written as core/src/binding.cpp writes it.
    auto hit = hitTest(session.game(), session.state(), kFloorPoint);
    benchmark::DoNotOptimize(hit ? R"({"kind":")" + std::string(nameOf(hit->kind)) + R"(","id":)" + dumped(Json(hit->id)) + "}" : std::string("null"));
  }
}

// The scene view's call on every pointer move: the floor point on a 1000 × 750 photo, unzoomed, a
// mouse; the answer is one number, as core/src/binding.cpp gives it.
constexpr StagePoint kFloorOnStage{{900, 675}, {1000, 750}, {900, 675}, {1000, 750}};

void moduleHitStage(benchmark::State& run) {
  Session session = lateSession();
  for (auto _ : run)
    benchmark::DoNotOptimize(hitStageIndex(session.game(), session.state(), kFloorOnStage, 0));
}

void moduleQuery(benchmark::State& run, const std::string& name, const std::string& args) {
  Session session = lateSession();
  for (auto _ : run) benchmark::DoNotOptimize(dumped(session.query(name, Json::parse(args))));
}

struct QueryBench {
  const char* label;
  const char* query;
  Json args;
  benchmark::TimeUnit unit;
};

std::vector<QueryBench> moduleQueries() {
  const Json& walkthrough = data().walkthroughJson;
  return {
      {"module/anchor_point", "anchorPoint", Json{{"hotspot", kFloor}}, benchmark::kMicrosecond},
      {"module/find_route", "findRoute", Json{{"target", kLastRoom}}, benchmark::kMicrosecond},
      {"module/replay_walkthrough", "replayWalkthrough", Json{{"walkthrough", walkthrough}}, benchmark::kMicrosecond},
      {"module/walkthrough_prefix_worst", "walkthroughPrefix", Json{{"walkthrough", walkthrough}, {"target", kLastRoom}},
       benchmark::kMillisecond},
  };
}

// ─── 4. Main ─────────────────────────────────────────────────────────────────────────────────────

// With --benchmark_repetitions, the fastest repetition is the figure least disturbed by whatever
// else the machine is doing; core/bench/bench.mjs compares against it.
double fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

void add(benchmark::internal::Benchmark* bench, benchmark::TimeUnit unit = benchmark::kMicrosecond) {
  bench->Unit(unit)->ComputeStatistics("min", fastest);
}

void registerAll() {
  add(benchmark::RegisterBenchmark("engine/apply_click", applyClick));
  add(benchmark::RegisterBenchmark("engine/hit_test", hitTestFloor));
  add(benchmark::RegisterBenchmark("engine/anchor_point", anchorFloor));
  add(benchmark::RegisterBenchmark("engine/find_route", routeToLastRoom));
  add(benchmark::RegisterBenchmark("engine/replay_walkthrough", replayAll));
  add(benchmark::RegisterBenchmark("engine/walkthrough_prefix_worst", worstPrefix), benchmark::kMillisecond);

  add(benchmark::RegisterBenchmark("module/apply_click", moduleApply));
  add(benchmark::RegisterBenchmark("module/hit_test", moduleHitTest));
  add(benchmark::RegisterBenchmark("module/hit_stage", moduleHitStage));
  for (const QueryBench& q : moduleQueries()) {
    add(benchmark::RegisterBenchmark(q.label, moduleQuery, std::string(q.query), dumped(q.args)), q.unit);
  }
}

}  // namespace

}  // namespace velmora

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  velmora::registerAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
