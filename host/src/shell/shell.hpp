// The desktop shell on GTK 3 and WebKitGTK: one application, one window, one web view.
//
//   1. Main thread   posting work from worker tasks back to the event loop
//   2. Shell         what the host holds while it runs
//   3. Pieces        window, bridge, asset scheme, opener and menu set-up (one file each)
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "lib/pnc_shell.hpp"
#include "velmora/host/core_commands.hpp"
#include "velmora/host/host.hpp"
#include "velmora/host/ipc.hpp"
#include "velmora/host/store.hpp"
#include "velmora/host/window_icons.hpp"
#include "velmora/host/worker_pool.hpp"

namespace velmora::host {

// ── 1. Main thread ───────────────────────────────────────────────────────────────────────────
// Queues `task` on the main loop; after the loop has ended, returns the error instead.
std::optional<std::string> postToMain(std::function<void()> task);
void closeMainThread();

// ── 2. Shell ─────────────────────────────────────────────────────────────────────────────────
struct Shell {
  explicit Shell(RunOptions opts);
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  RunOptions options;
  std::unique_ptr<WorkerPool> commandTasks;  // one thread keeps the page's calls in their order
  std::unique_ptr<WorkerPool> assetTasks;
  CommandRouter router;
  EventBus events;
  std::unique_ptr<StorePlugin> store;
  std::unique_ptr<pnc_shell::WindowSystem> windowSystem;
  std::unique_ptr<pnc_shell::PncShell> pncShell;
  std::unique_ptr<AppCommands> app;

  GtkApplication* application = nullptr;
  GtkWindow* window = nullptr;  // "main"; null once destroyed
  WebKitWebView* webview = nullptr;
  GtkCssProvider* windowStyle = nullptr;
  bool initialDarkPreference = false;
  bool interceptLinks = false;  // set by the opener plugin
  int exitCode = 0;
};

// ── 3. Pieces ────────────────────────────────────────────────────────────────────────────────
void createMainWindow(Shell& shell);
void addWindowCommands(Shell& shell);
std::unique_ptr<pnc_shell::WindowSystem> makeGtkWindowSystem(Shell& shell);
void setWindowBackground(Shell& shell, Rgba colour);
GdkPixbuf* iconPixbuf(const EmbeddedIcon& icon);  // a new reference, or null for a damaged file

WebKitUserContentManager* createBridge(Shell& shell);
void registerAssetScheme(Shell& shell, WebKitWebContext* context);
void addOpenerCommands(Shell& shell);
void connectLinkInterception(Shell& shell);
void installDefaultMenu(Shell& shell);
void connectMenuBar(Shell& shell);  // once the window exists

}  // namespace velmora::host
