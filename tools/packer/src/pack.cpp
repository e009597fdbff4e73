/*
 * Turns a web directory into a Pack, using several threads. listFiles fixes the order of the
 * assets, workOrder decides only the sequence in which they are processed, and the workers claim
 * files through a shared counter. Each result goes to its file's place in the sorted list, so
 * thread timing does not affect the output. A failure is kept until all workers have ended and is
 * then thrown to the caller.
 */
#include "pack.hpp"

#include "compress.hpp"
#include "source_hash.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace velmora::packer {
namespace fs = std::filesystem;

namespace {

// The script hashes come from the original bytes, because a browser hashes the text it gets after
// decompression.
PackedAsset packOne(const std::string& key, const fs::path& path) {
  const std::string data = readFile(path);
  PackedAsset asset{key, packFile(key, data), data.size(), {}};
  if (key.ends_with(".html"))
    for (const auto& script : inlineScripts(data, kScriptNoncePlaceholder))
      asset.scriptHashes.push_back(sha256Source(script));
  return asset;
}

// Quality 11 costs by the byte, so the largest compressible files start first and no thread is
// left with one big script at the end.
std::vector<std::size_t> workOrder(const std::vector<std::pair<std::string, fs::path>>& files) {
  std::vector<std::uintmax_t> cost(files.size());
  // Storing is little more than a copy, so these files count as free and go last: a large .mp4
  // comes after a small .css.
  for (std::size_t i = 0; i < files.size(); ++i)
    cost[i] = isPrecompressedPath(files[i].first) ? 0 : fs::file_size(files[i].second);
  std::vector<std::size_t> order(files.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return cost[a] > cost[b]; });
  return order;
}

}  // namespace

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw std::runtime_error("cannot read " + path.string());
  return data;
}

std::vector<std::pair<std::string, fs::path>> listFiles(const fs::path& dir) {
  std::vector<std::pair<std::string, fs::path>> files;
  if (!fs::is_directory(dir)) return files;
  // Without this option the iterator would not descend into directories reached through symbolic
  // links.
  for (const auto& item : fs::recursive_directory_iterator(dir, fs::directory_options::follow_directory_symlink))
    if (item.is_regular_file())
      files.emplace_back("/" + fs::relative(item.path(), dir).generic_string(), item.path());
  std::sort(files.begin(), files.end());
  return files;
}

Pack packDirectory(const fs::path& webDir, std::span<const fs::path> injectedScripts, unsigned threads) {
  Pack pack;
  for (const auto& script : injectedScripts) pack.globalHashes.push_back(sha256Source(readFile(script)));
  const auto files = listFiles(webDir);
  const auto order = workOrder(files);
  // Sized before any thread starts: each worker writes only its own elements, so they need no lock
  // and never move.
  pack.assets.resize(files.size());
  std::atomic<std::size_t> next = 0;
  std::mutex failureLock;
  std::string failure;
  auto worker = [&] {
    // The atomic increment hands out each index once. With three files the values 0, 1 and 2 are
    // work, and a thread stops at its first value of 3 or more.
    for (std::size_t i; (i = next++) < order.size();) {
      try {
        pack.assets[order[i]] = packOne(files[order[i]].first, files[order[i]].second);
      } catch (const std::exception& e) {
        // An exception leaving a thread would terminate the program. The remaining files are still
        // packed, and the last message recorded wins.
        std::lock_guard lock(failureLock);
        failure = e.what();
      }
    }
  };
  std::vector<std::jthread> pool;
  for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
  // Destroying the jthreads joins them, so from here on assets and failure can be read without the
  // lock.
  pool.clear();
  if (!failure.empty()) throw std::runtime_error(failure);
  return pack;
}

}  // namespace velmora::packer
