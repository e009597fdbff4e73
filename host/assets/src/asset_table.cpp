// Lookup in a generated asset table and Brotli decompression of its entries.
#include "velmora/host/asset_table.hpp"

#include "velmora/packer/perfect_hash.hpp"

#include <brotli/decode.h>

namespace velmora::host {

const AssetEntry* findAsset(const AssetTable& table, std::string_view key) {
  const auto slot = packer::slotFor(key, table.seed, table.bucketSeeds, table.entries.size());
  if (!slot || table.entries[*slot].key != key) return nullptr;
  return &table.entries[*slot];
}

namespace {

// The size is known, so the one-shot decoder writes straight into the response's buffer.
bool decodeInto(const AssetTable& table, const AssetEntry& entry, char* out) {
  std::size_t written = entry.size;
  const auto result = BrotliDecoderDecompress(entry.storedSize, table.blob + entry.offset, &written,
                                              reinterpret_cast<std::uint8_t*>(out));
  return result == BROTLI_DECODER_RESULT_SUCCESS && written == entry.size;
}

}  // namespace

std::optional<std::string> decompressAsset(const AssetTable& table, const AssetEntry& entry) {
  std::string bytes;
  bool ok = false;
#if defined(__cpp_lib_string_resize_and_overwrite)
  // Filling a film's megabyte with zeros first would cost a third of its decoding time.
  bytes.resize_and_overwrite(entry.size, [&](char* out, std::size_t) {
    ok = decodeInto(table, entry, out);
    return static_cast<std::size_t>(entry.size);  // GCC 12 may pass the grown capacity instead
  });
#else
  bytes.resize(entry.size);
  ok = decodeInto(table, entry, bytes.data());
#endif
  if (!ok) return std::nullopt;
  return bytes;
}

std::span<const SourceHash> pageHashes(const AssetTable& table, const AssetEntry& entry) {
  return table.pageHashes.subspan(entry.hashFirst, entry.hashCount);
}

std::vector<SourceHash> policyHashes(const AssetTable& table, const AssetEntry* entry) {
  std::vector<SourceHash> hashes(table.globalHashes.begin(), table.globalHashes.end());
  if (entry) {
    const auto own = pageHashes(table, *entry);
    hashes.insert(hashes.end(), own.begin(), own.end());
  }
  return hashes;
}

}  // namespace velmora::host
