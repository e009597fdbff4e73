// velmora-packer: compiles the web build into the host's asset table.
//
//   velmora-packer list <web-dir> <listing-file>
//       writes the build's fingerprint, touching the file only when it changed
//   velmora-packer pack <web-dir> --function NAME --source OUT.cpp --blob OUT.bin [--inject FILE]...
//       packs every file and writes the table's C++ source and its blob
#include "listing.hpp"
#include "pack.hpp"
#include "table_source.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace velmora::packer;

// source and blob have no default: parsePack refuses the command while either is empty.
struct PackOptions {
  fs::path webDir, source, blob;
  std::string function = "shippedAssets";
  std::vector<fs::path> injected;
};

int usage() {
  std::cerr << "usage: velmora-packer list <web-dir> <listing-file>\n"
               "       velmora-packer pack <web-dir> --function NAME --source OUT.cpp --blob OUT.bin"
               " [--inject FILE]...\n";
  return 2;
}

// Reads argv[2] unchecked, so argc must be at least 3; main ensures that by leaving the command
// empty for shorter calls.
bool parsePack(int argc, char** argv, PackOptions& options) {
  options.webDir = argv[2];
  // Flags come in pairs with their values. A last flag without a value ends the loop unread and is
  // caught by the parity test below.
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--function") options.function = argv[i + 1];
    else if (flag == "--source") options.source = argv[i + 1];
    else if (flag == "--blob") options.blob = argv[i + 1];
    else if (flag == "--inject") options.injected.emplace_back(argv[i + 1]);
    else return false;
  }
  // Program, command and directory make three, and each pair adds two, so a complete call has an
  // odd argc: "pack web --source a --blob b" gives 7.
  return argc % 2 == 1 && !options.source.empty() && !options.blob.empty();
}

int runPack(const PackOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  // hardware_concurrency may return 0 when the count is unknown; packDirectory then still starts
  // one thread.
  const Pack pack = packDirectory(options.webDir, options.injected, std::thread::hardware_concurrency());
  const std::string blob = tableBlob(pack);
  writeIfChanged(options.blob, blob);
  // The generated source names the blob for the assembler, so an absolute path keeps it
  // independent of the directory the compiler runs in. The blob is written first, so it is in
  // place before the source that embeds it.
  writeIfChanged(options.source, tableSource(pack, options.function, fs::absolute(options.blob)));
  std::uintmax_t original = 0;
  for (const auto& asset : pack.assets) original += asset.size;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("velmora-packer: %zu assets, %.1f MB packed to %.1f MB in %.1f s\n", pack.assets.size(),
              static_cast<double>(original) / 1e6, static_cast<double>(blob.size()) / 1e6, seconds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Fewer than three arguments leave an empty command, which matches neither branch and ends in
    // usage().
    const std::string command = argc > 2 ? argv[1] : "";
    if (command == "list" && argc == 4) {
      writeIfChanged(argv[3], listing(argv[2]));
      return 0;
    }
    PackOptions options;
    if (command == "pack" && parsePack(argc, argv, options)) return runPack(options);
    return usage();
  } catch (const std::exception& e) {
    std::cerr << "velmora-packer: " << e.what() << '\n';
    // 1 reports a failed run, while usage() returns 2 for a wrong call.
    return 1;
  }
}
