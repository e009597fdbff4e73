// velmora-cli: plays a case without a screen.
//
//   velmora-cli run [--case FILE [--prepare]]             one JSON request per input line, one answer each
//   velmora-cli replay [--case FILE [--prepare]] [WALKTHROUGH]  the replay record of a walkthrough
//   velmora-cli case                                      the shipped case, prepared, as JSON
//   velmora-cli strings [--locale CODE]                   the shipped case's text table as JSON
//   velmora-cli check-locales [TABLE.json ...]            compares translations with the English table
//   velmora-cli check [--case FILE [--prepare]] [--json] [--budget N] [--strict]
//                                                         explores the case for dead ends and hints that lie
//
// Without --case the shipped case is played, prepared (its texts are keys) and with its own
// walkthrough. A --case file is read as it stands, its text fields passed through untranslated so
// that events carry the authored English lines, unless --prepare turns them into keys first.
// Exit status: 0 on success, 1 when a file cannot be read or is no valid case or walkthrough, 2 for
// a usage error. `check` exits 1 when it finds an error (and with --strict a warning too).

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "check.hpp"
#include "velmora/content/quorril.hpp"
#include "velmora/content/text.hpp"
#include "velmora/engine/engine.hpp"
#include "velmora/engine/protocol.hpp"
#include "velmora/render/queries.hpp"

namespace {

using velmora::Json;

constexpr const char* kUsage =
    "usage: velmora-cli run [--case FILE [--prepare]]\n"
    "       velmora-cli replay [--case FILE [--prepare]] [WALKTHROUGH.json]\n"
    "       velmora-cli case\n"
    "       velmora-cli strings [--locale CODE]\n"
    "       velmora-cli check-locales [TABLE.json ...]\n"
    "       velmora-cli check [--case FILE [--prepare]] [--json] [--budget N] [--strict]\n";

// Problems that end the program before or instead of a session.
struct Failure {
  int status;
  std::string message;
};

struct Options {
  std::string mode;
  std::string casePath;
  bool prepare = false;
  std::string locale = "en-US";
  bool json = false;
  bool strict = false;
  std::optional<std::size_t> budget;
  std::vector<std::string> rest;
};

// A positive whole number of states, at most a hundred million.
std::size_t budgetArg(const std::string& text) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    throw Failure{2, "velmora-cli: --budget needs a whole number of states from 1 to 999999999\n"};
  std::size_t n = std::stoul(text);
  if (n == 0) throw Failure{2, "velmora-cli: --budget needs a whole number of states from 1 to 999999999\n"};
  return n;
}

Options parseOptions(int argc, char** argv) {
  if (argc < 2) throw Failure{2, kUsage};
  Options options;
  options.mode = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--case") {
      if (i + 1 >= argc) throw Failure{2, "velmora-cli: --case needs a file\n"};
      options.casePath = argv[++i];
    } else if (arg == "--prepare") {
      options.prepare = true;
    } else if (arg == "--json" && options.mode == "check") {
      options.json = true;
    } else if (arg == "--strict" && options.mode == "check") {
      options.strict = true;
    } else if (arg == "--budget" && options.mode == "check") {
      if (i + 1 >= argc) throw Failure{2, "velmora-cli: --budget needs a number of states\n"};
      options.budget = budgetArg(argv[++i]);
    } else if (arg == "--locale") {
      if (i + 1 >= argc) throw Failure{2, "velmora-cli: --locale needs a language code\n"};
      options.locale = argv[++i];
    } else if (arg == "-h" || arg == "--help") {
      throw Failure{0, kUsage};
    } else {
      options.rest.push_back(arg);
    }
  }
  const std::string& mode = options.mode;
  if (mode == "check-locales") {
    if (!options.casePath.empty() || options.prepare) throw Failure{2, kUsage};
    return options;
  }
  if (mode != "run" && mode != "replay" && mode != "case" && mode != "strings" && mode != "check") throw Failure{2, kUsage};
  if (options.prepare && options.casePath.empty()) throw Failure{2, "velmora-cli: --prepare goes with --case\n"};
  bool shippedOnly = mode == "case" || mode == "strings";
  if (shippedOnly && !options.casePath.empty()) throw Failure{2, kUsage};
  // A replay of a case file needs its walkthrough; the shipped case brings its own.
  std::size_t most = mode == "replay" ? 1 : 0;
  std::size_t least = mode == "replay" && !options.casePath.empty() ? 1 : 0;
  if (options.rest.size() < least || options.rest.size() > most) throw Failure{2, kUsage};
  return options;
}

Json readJsonFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure{1, "velmora-cli: cannot read " + path + "\n"};
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return velmora::parseOutsideJson(text.str());
  } catch (const Json::parse_error& error) {
    throw Failure{1, "velmora-cli: " + path + " is not JSON: " + error.what() + "\n"};
  }
}

velmora::PreparedCase shippedCase() {
  return velmora::prepareCase(velmora::quorril::authoredCase(), velmora::quorril::puzzleTypes(),
                              velmora::builtinInterfaceTable());
}

// A file's case knows the shipped case's phone type too, so that a dumped shipped case plays.
velmora::Session openSession(const Options& options) {
  const auto& types = velmora::quorril::puzzleTypes();
  if (options.casePath.empty()) return velmora::Session(shippedCase().game, types, velmora::renderQueries());
  Json json = readJsonFile(options.casePath);
  try {
    velmora::CaseDefinition game = velmora::caseFromJson(json);
    if (options.prepare) game = velmora::prepareCase(game, types, velmora::builtinInterfaceTable()).game;
    return velmora::Session(std::move(game), types, velmora::renderQueries());
  } catch (const velmora::CaseFault& fault) {
    throw Failure{1, "velmora-cli: " + options.casePath + ": " + fault.what() + "\n"};
  }
}

void print(const Json& json) { std::cout << json.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl; }

int strings(const std::string& locale) {
  if (locale == "en-US") {
    print(velmora::toJson(shippedCase().strings));
    return 0;
  }
  for (const auto& [code, table] : velmora::quorril::locales())
    if (code == locale) {
      print(velmora::toJson(table));
      return 0;
    }
  throw Failure{1, "velmora-cli: no text table for " + locale + "\n"};
}

// Each table named on the command line (its code is the file name without ".json"), or else every
// table compiled in, against the English one. Problems go to standard output, one a line.
int checkLocales(const std::vector<std::string>& files) {
  std::vector<std::pair<std::string, velmora::StringTable>> tables;
  for (const auto& file : files) {
    std::string code = file.substr(file.find_last_of('/') + 1);
    if (code.ends_with(".json")) code.resize(code.size() - 5);
    try {
      tables.emplace_back(code, velmora::stringTableFromJson(readJsonFile(file)));
    } catch (const velmora::CaseFault& fault) {
      throw Failure{1, "velmora-cli: " + file + ": " + fault.what() + "\n"};
    }
  }
  if (files.empty()) tables = velmora::quorril::locales();
  if (tables.empty()) throw Failure{1, "velmora-cli: no translation tables to check\n"};
  const velmora::StringTable english = shippedCase().strings;
  std::size_t problems = 0;
  for (const auto& [code, table] : tables) {
    auto found = velmora::checkTranslation(code, english, table);
    for (const auto& problem : found) std::cout << problem << "\n";
    problems += found.size();
    std::cerr << code << ": " << table.size() << " keys, " << found.size() << " problem(s)\n";
  }
  return problems == 0 ? 0 : 1;
}

bool blank(const std::string& line) { return line.find_first_not_of(" \t\r\n") == std::string::npos; }

// The case to check: the shipped one, or a file read as `run` reads it.
int check(const Options& options) {
  velmora::Session session = openSession(options);
  velmora::check::Options settings;
  if (options.budget) settings.budget = *options.budget;
  // the shipped case keeps a few findings on purpose; a case file is checked in full
  if (options.casePath.empty()) settings.allow = velmora::quorril::checkAllowList();
  velmora::check::Report report = velmora::check::checkCase(session.game(), session.types(), settings);
  bool failed = false;
  for (const auto& finding : report.findings) {
    bool error = velmora::check::isError(finding.kind);
    failed = failed || error || options.strict;
    if (options.json) {
      print(velmora::check::toJson(finding));
      continue;
    }
    std::cout << finding.kind << (error ? "" : " (warning)") << ": " << finding.message << "\n";
    if (!finding.path.empty()) {
      std::cout << "  path:";
      for (std::size_t i = 0; i < finding.path.size(); ++i)
        std::cout << (i == 0 ? " " : "; ") << velmora::check::describe(finding.path[i]);
      std::cout << "\n";
    }
  }
  const auto& s = report.summary;
  if (options.json) {
    print(Json{{"summary", velmora::check::toJson(s)}});
  } else {
    std::cout << s.states << " states, "
              << (s.exhaustive ? "explored exhaustively"
                               : "search stopped at the budget, then " + std::to_string(s.walks) + " random playthroughs")
              << "\n";
    std::cout << "best score: " << (s.bestScore < 0 ? std::string("none (no ending)") : std::to_string(s.bestScore)) << "\n";
    for (const auto& route : s.endings) std::cout << "ending " << route.ending << ": " << route.commands << " commands after the start\n";
    std::cout << report.findings.size() << " finding(s)";
    if (s.allowed > 0) std::cout << ", " << s.allowed << " allowed by the case";
    std::cout << "\n";
  }
  return failed ? 1 : 0;
}

int run(velmora::Session& session) {
  std::string line;
  while (std::getline(std::cin, line)) {
    if (blank(line)) continue;
    // Flushed per line so that a client can talk to the driver through a pipe, request by request.
    std::cout << session.handleLine(line) << std::endl;
  }
  return 0;
}

int replay(velmora::Session& session, const std::vector<std::string>& files) {
  Json walkthrough = files.empty() ? velmora::toJson(velmora::quorril::walkthrough()) : readJsonFile(files.front());
  Json answer = session.handle(Json{{"query", "replayWalkthrough"}, {"args", {{"walkthrough", walkthrough}}}});
  if (answer.contains("error")) throw Failure{1, "velmora-cli: " + answer["error"].get<std::string>() + "\n"};
  print(answer["result"]);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options = parseOptions(argc, argv);
    if (options.mode == "strings") return strings(options.locale);
    if (options.mode == "check-locales") return checkLocales(options.rest);
    if (options.mode == "case") {
      print(velmora::caseToJson(shippedCase().game));
      return 0;
    }
    if (options.mode == "check") return check(options);
    velmora::Session session = openSession(options);
    return options.mode == "run" ? run(session) : replay(session, options.rest);
  } catch (const Failure& failure) {
    (failure.status == 0 ? std::cout : std::cerr) << failure.message;
    return failure.status;
  }
}
