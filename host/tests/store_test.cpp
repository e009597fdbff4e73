/*
 * Exercises the JSON-backed store and the plugin commands built on it, using real files in a
 * temporary directory and a clock that moves only by hand. Each fixture test starts without its
 * directory, prepares files if it needs them, opens a Store and then compares both the store's
 * answers and the exact bytes on disk. A probe passed to the store sees each step of a write,
 * which lets a test count writes or stop one midway. Auto-saves fire only inside clock.advance(),
 * so a test that never advances the clock sees only the writes it asks for with save() or
 * saveAll(). The plugin tests send the same operations through a command router and collect the
 * change events.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "velmora/host/store.hpp"

namespace velmora::host {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// ── Fixtures ─────────────────────────────────────────────────────────────────────────────────
// A timer on a clock that only the test moves.
class FakeClock {
 public:
  // A new timer has no deadline and stays idle until restart(). It registers its own address with
  // the clock, so the clock must outlive it.
  class Timer final : public RestartableTimer {
   public:
    Timer(FakeClock& clock, std::function<void()> action) : clock_(clock), action_(std::move(action)) {
      clock_.timers_.push_back(this);
    }
    // Unregistering here keeps advance() from following a pointer to a destroyed timer.
    ~Timer() override { std::erase(clock_.timers_, this); }
    // Overwrites any earlier deadline, so repeated calls postpone the one pending action instead
    // of queueing several.
    void restart(std::chrono::milliseconds delay) override { deadline_ = clock_.now_ + delay; }

   private:
    friend class FakeClock;
    FakeClock& clock_;
    std::function<void()> action_;
    std::optional<std::chrono::milliseconds> deadline_;
  };

  TimerFactory factory() {
    return [this](std::function<void()> action) { return std::make_unique<Timer>(*this, std::move(action)); };
  }
  // Jumps straight to the new time and runs each due timer at most once, however large the jump.
  // An action may restart its timer, but must not create or destroy one, because that would change
  // timers_ during the loop.
  void advance(std::chrono::milliseconds by) {
    now_ += by;
    for (auto* t : timers_)
      if (t->deadline_ && *t->deadline_ <= now_) {
        // Cleared before the action runs, so that a restart() made by the action is not wiped out
        // afterwards.
        t->deadline_.reset();
        t->action_();
      }
  }

 private:
  std::chrono::milliseconds now_{0};
  // Not owned: whoever called the factory owns the timer.
  std::vector<Timer*> timers_;
};

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's files.
    dir = fs::temp_directory_path() / ("velmora-store-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    // The parent directory is also the data directory given to the plugin in StorePluginTest, so
    // "game.json" there names this same file. SetUp creates neither directory.
    file = dir / "com.velmora.game" / "game.json";
  }
  void TearDown() override { fs::remove_all(dir); }

  // A missing file reads as an empty string, so a test that cares about the difference must check
  // existence itself.
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void writeRaw(const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a test opens a Store on it.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // Writes of the store's file, counted by its modification through the probe.
  int writes = 0;
  WriteProbe countWrites() {
    return [this](WriteStep step) {
      // A write passes this step once, so the count rises by one per write that gets as far as
      // replacing the file. Returning true lets every step go ahead.
      if (step == WriteStep::Rename) ++writes;
      return true;
    };
  }

  fs::path dir, file;
  FakeClock clock;
};

// ── File format ──────────────────────────────────────────────────────────────────────────────
TEST(StoreFormat, IndentedObjectByteForByte) {
  // The expected bytes fix two spaces per level, no final newline and empty containers on one
  // line. In "nested", x is given before e but comes out after it, since object keys are written
  // in sorted order.
  const struct {
    const char* name;
    StoreMap map;
    std::string bytes;
  } cases[] = {
      {"empty", {}, "{}"},
      {"one member", {{"quorril.locale", "\"de-DE\""}}, "{\n  \"quorril.locale\": \"\\\"de-DE\\\"\"\n}"},
      {"two members", {{"a", "true"}, {"b", "false"}}, "{\n  \"a\": \"true\",\n  \"b\": \"false\"\n}"},
      {"escapes and UTF-8", {{"k", "q\"b\\n\nt\tc\x01 é ж"}},
       "{\n  \"k\": \"q\\\"b\\\\n\\nt\\tc\\u0001 é ж\"\n}"},
      {"slash stays", {{"k", "a/b"}}, "{\n  \"k\": \"a/b\"\n}"},
      {"nested", {{"n", Json{{"x", Json::array({1, 2})}, {"e", Json::array()}}}},
       "{\n  \"n\": {\n    \"e\": [],\n    \"x\": [\n      1,\n      2\n    ]\n  }\n}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(serializeStore(c.map), c.bytes);
  }
}

// The copies of damaged store files moved aside in the store's directory, by name.
std::vector<std::string> damagedCopies(const fs::path& file) {
  std::vector<std::string> names;
  // The iterator throws if the directory is missing, and its order is unspecified, so callers must
  // not rely on the order of the names.
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged-"))
      names.push_back(entry.path().filename().string());
  return names;
}

TEST_F(StoreTest, DamagedOrForeignFileStartsEmptyAndIsReplaced) {
  // Well-formed JSON, but 50,000 arrays deep; the store is expected to treat it as damaged.
  const std::string nested = std::string(50000, '[') + std::string(50000, ']');
  // Covers valid JSON that is not an object, cut-off text, invalid UTF-8 outside and inside a
  // string, and a number too large for a double. One bad member condemns the whole file: the
  // readable "quorril.save" beside 1e400 is not salvaged.
  const std::string contents[] = {"[1, 2, 3]",
                                  "{\"a\": ",
                                  "\"text\"",
                                  "\xff\xfe",
                                  "{\n  \"old\": \"x\"\n",
                                  "{\n  \"quorril.save\": \"{}\",\n  \"n\": 1e400\n}",
                                  "{\"quorril.locale\": \"de\xc3\"}",
                                  "{\"quorril.deep\": " + nested + "}"};
  for (const auto& bytes : contents) {
    SCOPED_TRACE(bytes.substr(0, 40));
    // Removes the previous round's copy too, so that exactly one is expected below.
    fs::remove_all(dir);
    writeRaw(bytes);
    Store store(file, clock.factory());
    EXPECT_TRUE(store.entries().empty());
    // The damaged file is kept intact beside the new one before anything is written.
    const auto copies = damagedCopies(file);
    // Fatal on a mismatch, because copies[0] is read next.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(read(file.parent_path() / copies[0]), bytes);
    store.set("quorril.save", "{}");
    ASSERT_EQ(store.save(), std::nullopt);
    EXPECT_EQ(read(file), "{\n  \"quorril.save\": \"{}\"\n}");
    EXPECT_EQ(read(file.parent_path() / copies[0]), bytes);
  }
}

// A file of zero bytes holds nothing worth keeping, so it opens as an empty store and leaves no
// damaged copy.
TEST_F(StoreTest, EmptyFileIsReplacedWithoutACopy) {
  writeRaw("");
  Store store(file, clock.factory());
  EXPECT_TRUE(store.entries().empty());
  EXPECT_TRUE(damagedCopies(file).empty());
}

TEST_F(StoreTest, OnlyTheMostRecentDamagedCopiesAreKept) {
  // Every round damages the file anew and opens it, making one copy each time. Of the contents 0
  // to 4, the last three remain.
  for (int i = 0; i < 5; ++i) {
    writeRaw("{broken " + std::to_string(i));
    Store store(file, clock.factory());
  }
  // The newest copies are the ones kept.
  std::set<std::string> kept;
  for (const auto& name : damagedCopies(file)) kept.insert(read(file.parent_path() / name));
  EXPECT_EQ(kept, (std::set<std::string>{"{broken 2", "{broken 3", "{broken 4"}));
}

TEST_F(StoreTest, OpeningRemovesTheLeftoversOfInterruptedWritesOnly) {
  writeRaw("{\"k\": \"v\"}");
  const auto in = [&](const std::string& name) { return file.parent_path() / name; };
  // A leftover is a dot, the store's file name, another dot and exactly six letters or digits. The
  // names in others each miss by one detail: five or seven characters, another store's name, no
  // such suffix, or a hyphen among the six.
  const std::string leftovers[] = {".game.json.a1B2c3", ".game.json.XXXXXX"};
  const std::string others[] = {".game.json.a1B2c", ".game.json.a1B2c3d", ".other.json.a1B2c3", "game.json.bak",
                                ".game.json.a1-2c3"};
  for (const auto& name : leftovers) std::ofstream(in(name)) << "{";
  for (const auto& name : others) std::ofstream(in(name)) << "{";
  Store store(file, clock.factory());
  EXPECT_EQ(store.get("k"), Json("v"));
  for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(in(name))) << name;
  for (const auto& name : others) EXPECT_TRUE(fs::exists(in(name))) << name;
}

TEST_F(StoreTest, FirstWriteCreatesTheDirectoryAndValuesSurviveAFreshStart) {
  const std::string tricky = "say \"hi\"\\ \n\xc3\xa9t\xc3\xa9";
  {
    Store store(file, clock.factory());
    // An absent key gives nullopt, which differs from a stored JSON null.
    EXPECT_EQ(store.get("quorril.save"), std::nullopt);
    store.set("quorril.save", tricky);
    ASSERT_EQ(store.save(), std::nullopt);
  }
  // The first store is already destroyed, so the value can only come from the file.
  Store again(file, clock.factory());
  EXPECT_EQ(again.get("quorril.save"), Json(tricky));
}

// ── Atomic replacement ───────────────────────────────────────────────────────────────────────
TEST_F(StoreTest, InterruptedWriteLeavesThePreviousFileIntact) {
  // Stopping at any step up to and including the rename must leave the target untouched; the step
  // after it has its own test below.
  const WriteStep steps[] = {WriteStep::CreateDirectories, WriteStep::CreateTemporary, WriteStep::WriteHalf,
                             WriteStep::WriteRest, WriteStep::SyncFile, WriteStep::Rename};
  const std::string old = "{\n  \"quorril.save\": \"old\"\n}";
  for (const auto stop : steps) {
    SCOPED_TRACE(static_cast<int>(stop));
    fs::remove_all(dir);
    writeRaw(old);
    // The probe answers false at one step, which ends the write there and makes save() return an
    // error.
    Store store(file, clock.factory(), [stop](WriteStep step) { return step != stop; });
    store.set("quorril.save", std::string(4096, 'n'));
    EXPECT_TRUE(store.save().has_value());
    EXPECT_EQ(read(file), old);
    // The next start still reads the old content.
    EXPECT_EQ(Store(file, clock.factory()).get("quorril.save"), Json("old"));
  }
}

TEST_F(StoreTest, WriteStoppedAfterTheRenameHoldsTheNewContent) {
  writeRaw("{}");
  // By this step the new file is already in place, so an error from save() does not mean that the
  // old content is still there.
  Store store(file, clock.factory(), [](WriteStep step) { return step != WriteStep::SyncDirectory; });
  store.set("k", "new");
  EXPECT_TRUE(store.save().has_value());
  EXPECT_EQ(read(file), "{\n  \"k\": \"new\"\n}");
}

TEST_F(StoreTest, FailedWriteIsReportedAndTheNextSaveSucceeds) {
  // A plain file where the directory should be makes the directory impossible to create.
  fs::create_directories(dir);
  std::ofstream(dir / "com.velmora.game") << "not a directory";
  Store store(file, clock.factory());
  store.set("k", "v");
  EXPECT_TRUE(store.save().has_value());
  // The failed save keeps the value in memory, which is what lets the second save() write it
  // without another set().
  EXPECT_EQ(store.get("k"), Json("v"));
  fs::remove(dir / "com.velmora.game");
  EXPECT_EQ(store.save(), std::nullopt);
  EXPECT_EQ(read(file), "{\n  \"k\": \"v\"\n}");
}

// ── Auto-save ────────────────────────────────────────────────────────────────────────────────
TEST_F(StoreTest, BurstOfChangesWritesOnce100msAfterTheLast) {
  Store store(file, clock.factory(), countWrites());
  // Sets the deadline to 100 ms. The change to b at 60 ms moves it to 160 ms, so nothing is
  // written at 120 or 159 ms and the single write comes at 160 ms.
  store.set("a", "1");
  clock.advance(60ms);
  store.set("b", "2");
  clock.advance(60ms);  // 120 ms after the first change, 60 after the last
  EXPECT_EQ(writes, 0);
  EXPECT_FALSE(fs::exists(file));
  clock.advance(39ms);
  EXPECT_EQ(writes, 0);
  clock.advance(1ms);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(read(file), "{\n  \"a\": \"1\",\n  \"b\": \"2\"\n}");
  // The write does not arm the timer again, so a long quiet time adds no second one.
  clock.advance(1000ms);
  EXPECT_EQ(writes, 1);
}

TEST_F(StoreTest, SameValueStillWritesAndAbsentDeleteSchedulesNothing) {
  Store store(file, clock.factory(), countWrites());
  store.set("a", "1");
  clock.advance(100ms);
  store.set("a", "1");
  clock.advance(100ms);
  EXPECT_EQ(writes, 2);
  // Removing an absent key returns false and leaves the timer idle, unlike setting a value equal
  // to the stored one, which does cost a write.
  EXPECT_FALSE(store.remove("missing"));
  clock.advance(100ms);
  EXPECT_EQ(writes, 2);
  EXPECT_TRUE(store.remove("a"));
  clock.advance(100ms);
  EXPECT_EQ(writes, 3);
  // Removing the last key leaves a file with an empty object rather than deleting the file.
  EXPECT_EQ(read(file), "{}");
}

// ── Plugin commands ──────────────────────────────────────────────────────────────────────────
class StorePluginTest : public StoreTest {
 protected:
  void SetUp() override {
    // Must come first: it sets dir, from which the plugin's data directory is built.
    StoreTest::SetUp();
    events.setSink([this](std::uint64_t, const std::string& e, std::uint64_t, const Json& p) {
      announced.push_back({{"event", e}, {"payload", p}});
    });
    events.listen("store://change", 1);
    plugin = std::make_unique<StorePlugin>(dir / "com.velmora.game", clock.factory(), events);
    plugin->addCommands(router);
  }
  // Sends one command as the "main" window and returns its answer. The router runs tasks inline,
  // so the reply has filled ok and out before dispatch() returns. A failure's value must be a
  // string, which becomes the text of the CommandError thrown.
  Json call(const std::string& name, Json args) {
    Json out;
    bool ok = false;
    router.dispatch({"plugin:store|" + name, std::move(args), "main"}, [&](bool o, Json v) { ok = o, out = v; });
    if (!ok) throw CommandError(out.get<std::string>());
    return out;
  }

  EventBus events;
  std::vector<Json> announced;
  CommandRouter router{[](std::function<void()> task) { task(); }};
  // Declared last and so destroyed first, while the event bus, the router and the base fixture's
  // clock still exist.
  std::unique_ptr<StorePlugin> plugin;
};

TEST_F(StorePluginTest, CommandsAnswerAsTheAdapterExpects) {
  const auto rid = call("load", {{"path", "game.json"}});
  EXPECT_EQ(call("load", {{"path", "game.json"}}), rid);
  // The answer is a pair of value and existence, so a missing key can be told from a stored null.
  EXPECT_EQ(call("get", {{"rid", rid}, {"key", "quorril.save"}}), Json::array({nullptr, false}));
  EXPECT_TRUE(call("set", {{"rid", rid}, {"key", "quorril.save"}, {"value", "{\"version\":1}"}}).is_null());
  EXPECT_EQ(call("get", {{"rid", rid}, {"key", "quorril.save"}}), Json::array({"{\"version\":1}", true}));
  EXPECT_TRUE(call("save", {{"rid", rid}}).is_null());
  EXPECT_EQ(read(file), "{\n  \"quorril.save\": \"{\\\"version\\\":1}\"\n}");
  EXPECT_EQ(call("delete", {{"rid", rid}, {"key", "nothing"}}), false);
  EXPECT_EQ(call("delete", {{"rid", rid}, {"key", "quorril.save"}}), true);
  // Only the set and the successful delete are announced; load, get, save and the delete of an
  // absent key add nothing. A deletion carries a null value with exists false.
  const std::vector<Json> expected{
      {{"event", "store://change"},
       {"payload", {{"resourceId", rid}, {"key", "quorril.save"}, {"value", "{\"version\":1}"}, {"exists", true}}}},
      {{"event", "store://change"},
       {"payload", {{"resourceId", rid}, {"key", "quorril.save"}, {"value", nullptr}, {"exists", false}}}},
  };
  EXPECT_EQ(announced, expected);
}

TEST_F(StorePluginTest, UnknownResourceIsRejectedAndSaveAllWritesEveryStore) {
  EXPECT_THROW(call("get", {{"rid", 99}, {"key", "k"}}), CommandError);
  const auto rid = call("load", {{"path", "game.json"}});
  call("set", {{"rid", rid}, {"key", "k"}, {"value", "v"}});
  // The clock has not moved since the set, so this write does not wait for the auto-save delay.
  plugin->saveAll();
  EXPECT_EQ(read(file), "{\n  \"k\": \"v\"\n}");
}

TEST_F(StorePluginTest, PathsOutsideTheDataDirectoryAreRefused) {
  const auto data = dir / "com.velmora.game";
  fs::create_directories(data / "saves");
  const auto outside = dir / "outside.json";
  std::ofstream(outside) << "{\"secret\": \"s\"}";
  fs::create_symlink(outside, data / "link.json");
  // A link to the parent directory, so "up/outside.json" leaves the data directory without
  // containing "..".
  fs::create_symlink(dir, data / "up");
  // "saves/../game.json" is refused although it would end up inside the directory. The last three
  // name no file: an empty path, the directory itself and a subdirectory.
  const std::string refused[] = {outside.string(), "../outside.json", "saves/../../outside.json",
                                 "saves/../game.json", "link.json", "up/outside.json", "", ".", "saves"};
  for (const auto& path : refused) {
    SCOPED_TRACE(path);
    try {
      call("load", {{"path", path}});
      // Records the failure without leaving the loop, so the remaining paths are still tried.
      ADD_FAILURE() << "opened";
    } catch (const CommandError& e) {
      // The message must quote the path as the caller gave it, not a resolved form.
      EXPECT_NE(std::string(e.what()).find("store path \"" + path + "\""), std::string::npos) << e.what();
    }
    EXPECT_THROW(call("get_store", {{"path", path}}), CommandError);
  }
  EXPECT_EQ(read(outside), "{\"secret\": \"s\"}");
  // Plain names inside the directory still open, the same one under one id.
  const auto rid = call("load", {{"path", "game.json"}});
  // Ids follow the resolved file rather than the spelling, so "./game.json" finds the store
  // already open.
  EXPECT_EQ(call("load", {{"path", "./game.json"}}), rid);
  EXPECT_NE(call("load", {{"path", "saves/other.json"}}), rid);
}

TEST(AppDataDir, XdgDataHomeOrTheDefault) {
  EXPECT_EQ(appDataDir("/x/data", "/home/p", "com.velmora.game"), fs::path("/x/data/com.velmora.game"));
  // An unset, empty or relative first argument falls back to .local/share under the home
  // directory; only an absolute path is used as given.
  EXPECT_EQ(appDataDir(nullptr, "/home/p", "id"), fs::path("/home/p/.local/share/id"));
  EXPECT_EQ(appDataDir("", "/home/p", "id"), fs::path("/home/p/.local/share/id"));
  EXPECT_EQ(appDataDir("relative", "/home/p", "id"), fs::path("/home/p/.local/share/id"));
}

}  // namespace
}  // namespace velmora::host
