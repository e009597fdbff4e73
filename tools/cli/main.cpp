// velmora-cli: plays a case without a screen.
//
//   velmora-cli run --case FILE                    one JSON request per input line, one answer each
//   velmora-cli replay --case FILE WALKTHROUGH     prints the replay record of a walkthrough
//
// The case is read as it stands: its text fields are passed through untranslated, so events carry
// the authored English lines. Exit status: 0 after a run or a replay, 1 when a file cannot be read
// or is no valid case or walkthrough, 2 for a usage error.

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "velmora/engine/engine.hpp"
#include "velmora/engine/protocol.hpp"

namespace {

using velmora::Json;

constexpr const char* kUsage =
    "usage: velmora-cli run --case FILE\n"
    "       velmora-cli replay --case FILE WALKTHROUGH.json\n";

struct Options {
  std::string mode;
  std::string casePath;
  std::vector<std::string> rest;
};

// Problems that end the program before or instead of a session.
struct Failure {
  int status;
  std::string message;
};

Options parseOptions(int argc, char** argv) {
  if (argc < 2) throw Failure{2, kUsage};
  Options options;
  options.mode = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--case") {
      if (i + 1 >= argc) throw Failure{2, "velmora-cli: --case needs a file\n"};
      options.casePath = argv[++i];
    } else if (arg == "-h" || arg == "--help") {
      throw Failure{0, kUsage};
    } else {
      options.rest.push_back(arg);
    }
  }
  bool replay = options.mode == "replay";
  if (options.mode != "run" && !replay) throw Failure{2, kUsage};
  if (options.casePath.empty()) throw Failure{2, "velmora-cli: --case FILE is required\n"};
  if (options.rest.size() != (replay ? 1u : 0u)) throw Failure{2, kUsage};
  return options;
}

Json readJsonFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure{1, "velmora-cli: cannot read " + path + "\n"};
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return Json::parse(text.str());
  } catch (const Json::parse_error& error) {
    throw Failure{1, "velmora-cli: " + path + " is not JSON: " + error.what() + "\n"};
  }
}

velmora::Session openSession(const std::string& casePath) {
  Json json = readJsonFile(casePath);
  try {
    return velmora::Session(velmora::caseFromJson(json), velmora::builtinPuzzleTypes());
  } catch (const velmora::CaseFault& fault) {
    throw Failure{1, "velmora-cli: " + casePath + ": " + fault.what() + "\n"};
  }
}

bool blank(const std::string& line) { return line.find_first_not_of(" \t\r\n") == std::string::npos; }

int run(velmora::Session& session) {
  std::string line;
  while (std::getline(std::cin, line)) {
    if (blank(line)) continue;
    // Flushed per line so that a client can talk to the driver through a pipe, request by request.
    std::cout << session.handleLine(line) << std::endl;
  }
  return 0;
}

int replay(velmora::Session& session, const std::string& walkthroughPath) {
  Json request{{"query", "replayWalkthrough"}, {"args", {{"walkthrough", readJsonFile(walkthroughPath)}}}};
  Json answer = session.handle(request);
  if (answer.contains("error")) throw Failure{1, "velmora-cli: " + answer["error"].get<std::string>() + "\n"};
  std::cout << answer["result"].dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options = parseOptions(argc, argv);
    velmora::Session session = openSession(options.casePath);
    return options.mode == "run" ? run(session) : replay(session, options.rest.front());
  } catch (const Failure& failure) {
    (failure.status == 0 ? std::cout : std::cerr) << failure.message;
    return failure.status;
  }
}
