// Serving a 1 MB film from the asset table against Brotli's own decoding of the same stream.
// The server's work beyond the decoder (lookup, path rules, media type, headers, the response's
// buffer) should cost at most half as much again as the decoding itself.
//
// The film is the web build's MP4 nearest to 1 MB when there is a web build, otherwise 1 MiB of
// noise behind an MP4 header: packed films are stored meta-blocks, whose decoding does not depend
// on the bytes.
#include <benchmark/benchmark.h>

#include "compress.hpp"
#include "pack.hpp"
#include "velmora/host/asset_server.hpp"
#include "velmora/packer/perfect_hash.hpp"

#include <brotli/decode.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;
using namespace velmora;

std::string syntheticFilm() {
  std::string film(std::size_t{1} << 20, '\0');
  std::mt19937_64 random(7);
  for (auto& c : film) c = static_cast<char>(random());
  const std::string header("\0\0\0\x20" "ftypisom\0\0\2\0", 16);
  film.replace(0, header.size(), header);
  return film;
}

std::string benchFilm() {
  const fs::path assets = fs::path(VELMORA_WEB_DIR) / "assets";
  fs::path best;
  std::uintmax_t bestDistance = ~std::uintmax_t{0};
  if (fs::is_directory(assets))
    for (const auto& item : fs::directory_iterator(assets))
      if (item.path().extension() == ".mp4") {
        const auto size = item.file_size();
        const auto distance = size > (1u << 20) ? size - (1u << 20) : (1u << 20) - size;
        if (distance < bestDistance) bestDistance = distance, best = item.path();
      }
  return best.empty() ? syntheticFilm() : packer::readFile(best);
}

// A one-entry table built in memory the way the packer builds the shipped one.
struct FilmTable {
  std::string key = "/assets/film-0a1b2c3d.mp4";
  std::string film = benchFilm();
  std::string stored = packer::packFile(key, film);
  packer::PerfectHash hash = packer::buildPerfectHash(std::vector<std::string>{key});
  std::vector<host::AssetEntry> entries{{key, 0, static_cast<std::uint32_t>(stored.size()),
                                         static_cast<std::uint32_t>(film.size()), 0, 0}};
  host::AssetTable table{hash.seed, hash.bucketSeeds, entries,
                         reinterpret_cast<const unsigned char*>(stored.data()), {}, {}};
};

const FilmTable& filmTable() {
  static const FilmTable table;
  return table;
}

void BM_BrotliDecompressFilm(benchmark::State& state) {
  const FilmTable& t = filmTable();
  std::string out(t.film.size(), '\0');
  for (auto _ : state) {
    std::size_t written = out.size();
    BrotliDecoderDecompress(t.stored.size(), reinterpret_cast<const std::uint8_t*>(t.stored.data()), &written,
                            reinterpret_cast<std::uint8_t*>(out.data()));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.film.size()));
}
BENCHMARK(BM_BrotliDecompressFilm);

void BM_ServeFilm(benchmark::State& state) {
  const FilmTable& t = filmTable();
  for (auto _ : state) {
    auto response = host::serveAsset(t.table, "/assets/film-0a1b2c3d.mp4?t=1");
    benchmark::DoNotOptimize(response.body.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.film.size()));
}
BENCHMARK(BM_ServeFilm);

// For comparison: the same film as a quality-1 stream, which runs the full decoder.
void BM_BrotliDecompressFilmQuality1(benchmark::State& state) {
  const FilmTable& t = filmTable();
  const std::string stream = packer::brotliCompress(t.film, 1, false);
  std::string out(t.film.size(), '\0');
  for (auto _ : state) {
    std::size_t written = out.size();
    BrotliDecoderDecompress(stream.size(), reinterpret_cast<const std::uint8_t*>(stream.data()), &written,
                            reinterpret_cast<std::uint8_t*>(out.data()));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.film.size()));
}
BENCHMARK(BM_BrotliDecompressFilmQuality1);

}  // namespace

BENCHMARK_MAIN();
