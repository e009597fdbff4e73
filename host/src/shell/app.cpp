// Start-up, the event loop and exit.
#include <pthread.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "commands/commands.hpp"
#include "shell.hpp"
#include "velmora/host/config.hpp"

namespace velmora::host {

namespace {

[[noreturn]] void panic(const std::string& message) {
  std::fprintf(stderr, "velmora: %s\n", message.c_str());
  std::fflush(stderr);
  std::exit(101);
}

// ── Context ──────────────────────────────────────────────────────────────────────────────────
// Everything fixed at build time that the shell is built from.
struct Context {
  const WindowConfig* window = nullptr;
  std::filesystem::path dataDir;
};

struct ContextJob {
  Context context;
  std::string error;
};

void* buildContext(void* raw) {
  auto* job = static_cast<ContextJob*>(raw);
  try {
    job->context.window = &kMainWindow;
    job->context.dataDir = appDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), kAppId);
  } catch (const std::exception& e) {
    job->error = e.what();
  }
  return nullptr;
}

// The context is built on its own thread with a large stack and joined before anything else.
Context buildContextOnWorker() {
  ContextJob job;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 8u << 20);
  pthread_t thread;
  const int created = pthread_create(&thread, &attr, buildContext, &job);
  pthread_attr_destroy(&attr);
  if (created != 0) panic("unable to create thread with 8MiB stack");
  pthread_setname_np(thread, "velmora-context");
  pthread_join(thread, nullptr);
  if (!job.error.empty()) {
    std::fprintf(stderr, "velmora: the generated context failed during creation: %s\n", job.error.c_str());
    std::exit(101);
  }
  return job.context;
}

// ── Plugins ──────────────────────────────────────────────────────────────────────────────────
struct Plugin {
  const char* name;
  std::function<void(Shell&, const Context&)> setup;
};

std::vector<Plugin> registeredPlugins() {
  return {
      {"store",
       [](Shell& s, const Context& c) {
         s.store = std::make_unique<StorePlugin>(c.dataDir, makeThreadTimer, s.events);
         s.store->addCommands(s.router);
       }},
      {"opener",
       [](Shell& s, const Context&) {
         addOpenerCommands(s);
         s.interceptLinks = true;
       }},
      {"pnc-shell",
       [](Shell& s, const Context&) {
         s.windowSystem = makeGtkWindowSystem(s);
         s.pncShell = std::make_unique<pnc_shell::PncShell>(*s.windowSystem, pnc_shell::makeSystemReviewPrompt());
         pnc_shell::addCommands(s.router, *s.pncShell);
       }},
  };
}

std::string baseDirectory(const Context& context, int directory) {
  // The numbering of the path group's base directories.
  switch (directory) {
    case 2: return g_get_user_cache_dir();
    case 3: return g_get_user_config_dir();
    case 4: case 5: return g_get_user_data_dir();
    case 12: return g_get_tmp_dir();
    case 14: case 15: return context.dataDir.string();
    case 21: return g_get_home_dir();
    default: return {};
  }
}

void registerCoreCommands(Shell& shell, const Context& context) {
  addPathCommands(shell.router, [context](int d) { return baseDirectory(context, d); });
  addEventCommands(shell.router, shell.events);
  addWindowCommands(shell);  // window and webview
  shell.app = std::make_unique<AppCommands>([&shell](int code) {
    shell.exitCode = code;
    if (shell.application) g_application_quit(G_APPLICATION(shell.application));
  });
  shell.app->addTo(shell.router);
}

void onActivate(GtkApplication*, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  if (!shell.window) createMainWindow(shell);
}

void onStartup(GtkApplication*, gpointer data) { installDefaultMenu(*static_cast<Shell*>(data)); }

// Runs what is ready on the main loop, without waiting for more.
void settleMainLoop() {
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

}  // namespace

int run(const RunOptions& options) {
  // Plugins are registered first; their set-up runs once the core command groups exist.
  const auto plugins = registeredPlugins();
  const Context context = buildContextOnWorker();
  if (!gtk_init_check(nullptr, nullptr)) panic("failed to start the game shell: cannot open the display");

  Shell shell(options);
  shell.application = gtk_application_new(std::string(kAppId).c_str(), G_APPLICATION_NON_UNIQUE);
  if (!shell.application) panic("failed to start the game shell: cannot create the application");
  g_set_application_name(std::string(kProductName).c_str());
  g_signal_connect(shell.application, "startup", G_CALLBACK(onStartup), &shell);
  g_signal_connect(shell.application, "activate", G_CALLBACK(onActivate), &shell);

  registerCoreCommands(shell, context);
  for (const auto& plugin : plugins) plugin.setup(shell, context);

  g_application_run(G_APPLICATION(shell.application), 0, nullptr);
  // The window and its web view go before the process does: a web view still alive at exit
  // raced WebKit's own threads and crashed the host now and then after an exit asked for by the
  // page. Replies already queued for the page are handed over first, then what the teardown
  // queued runs too.
  settleMainLoop();
  if (shell.window) gtk_widget_destroy(GTK_WIDGET(shell.window));
  settleMainLoop();
  closeMainThread();
  // Calls already started finish first, so the final write holds their changes.
  shell.commandTasks.reset();
  shell.assetTasks.reset();
  // Every store is written once more, whether the window was closed or an exit was requested.
  shell.store->saveAll();
  g_object_unref(shell.application);
  return shell.exitCode;
}

// ── Main thread ──────────────────────────────────────────────────────────────────────────────
namespace {
std::atomic<bool> mainLoopClosed{false};

gboolean runPosted(gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
  return G_SOURCE_REMOVE;
}

void deletePosted(gpointer data) { delete static_cast<std::function<void()>*>(data); }
}  // namespace

std::optional<std::string> postToMain(std::function<void()> task) {
  if (mainLoopClosed) return "the event loop has already closed";
  g_main_context_invoke_full(nullptr, G_PRIORITY_DEFAULT, runPosted, new std::function<void()>(std::move(task)),
                             deletePosted);
  return std::nullopt;
}

void closeMainThread() { mainLoopClosed = true; }

Shell::Shell(RunOptions opts)
    : options(std::move(opts)),
      commandTasks(std::make_unique<WorkerPool>(1)),
      assetTasks(std::make_unique<WorkerPool>(2)),
      router([this](std::function<void()> task) {
        if (commandTasks) commandTasks->submit(std::move(task));
      }) {}

}  // namespace velmora::host
