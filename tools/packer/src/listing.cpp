/*
 * Describes a directory as text that can be compared between builds, and writes files only when
 * their bytes differ. listing takes the files in the sorted order of listFiles, so an unchanged
 * tree gives the same text again.
 */
#include "listing.hpp"

#include "pack.hpp"
#include "velmora/packer/perfect_hash.hpp"

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmora::packer {
namespace {

// Eight bytes a step: hashing the 40 MB of media stays in the tens of milliseconds.
std::uint64_t contentHash(std::string_view data) {
  std::uint64_t h = data.size();
  std::size_t i = 0;
  for (; i + 8 <= data.size(); i += 8) {
    std::uint64_t word;
    // memcpy because the data need not be aligned for a 64-bit read. The word has the machine's
    // byte order, and so does the hash built on it.
    std::memcpy(&word, data.data() + i, 8);
    h = mix64(h ^ word) + 0x9e3779b97f4a7c15ULL;
  }
  for (; i < data.size(); ++i) h = (h ^ static_cast<unsigned char>(data[i])) * 0x100000001b3ULL;
  return mix64(h);
}

}  // namespace

std::string listing(const std::filesystem::path& webDir) {
  // An existing but empty directory gives an empty text instead, so the two cases differ.
  if (!std::filesystem::is_directory(webDir)) return "absent\n";
  std::ostringstream out;
  for (const auto& [key, path] : listFiles(webDir)) {
    const std::string data = readFile(path);
    // std::hex sticks to the stream; without std::dec the next size would print in hexadecimal.
    out << key << '\t' << data.size() << '\t' << std::hex << contentHash(data) << std::dec << '\n';
  }
  return out.str();
}

bool writeIfChanged(const std::filesystem::path& path, std::string_view content) {
  if (std::filesystem::exists(path) && readFile(path) == content) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // Flushing here brings out errors the destructor would swallow; a failed open also ends up here.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
  return true;
}

}  // namespace velmora::packer
