// The window "main" with its web view, the window and webview command groups, and the window
// system the pnc-shell plugin changes the appearance through.
#include <cstdio>
#include <cstdlib>

#include "shell.hpp"
#include "velmora/host/config.hpp"
#include "velmora/host/painting.hpp"

namespace velmora::host {

// ── Window ───────────────────────────────────────────────────────────────────────────────────
namespace {

// Maps channels from 0–255 to GDK's 0–1 range, so 51 becomes 0.2. The divisor is a double because
// integer division would turn every value below 255 into 0.
GdkRGBA toGdk(Rgba c) { return {c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0}; }

// Script-opened windows are allowed so that a link click made by script or keyboard reaches the
// link interception as the player's own clicks do; no second window is ever created, because
// the navigation policy ignores every new-window request.
// A web process that paints on the CPU (`cpu`) draws its canvases there too: on the GPU path
// without a GPU they are the software rasteriser's textures as well, and the painted sheet of every
// document opened, with the canvases it was painted on, stayed in the web process (about 350 MiB
// more once every scene and document of the case had been shown).
WebKitSettings* webviewSettings(const Shell& shell, bool cpu) {
  auto* settings = webkit_settings_new();
  g_object_set(settings, "enable-developer-extras", FALSE, "javascript-can-open-windows-automatically", TRUE,
               "media-playback-requires-user-gesture", FALSE, "enable-webaudio", TRUE, "enable-media", TRUE,
               "enable-back-forward-navigation-gestures", FALSE, "allow-file-access-from-file-urls", FALSE,
               "enable-write-console-messages-to-stdout", !shell.options.testScript.empty(), nullptr);
  if (cpu) webkit_settings_set_enable_2d_canvas_acceleration(settings, FALSE);
  return settings;
}

// Without a GPU, WebKit's GPU painting runs on Mesa's software rasteriser, which keeps every
// photo the page has drawn as a texture in the web process (16 MiB for each room's photo, several
// hundred MiB after a walk through the flat) and paints no faster than WebKit's own CPU painting.
// There the web process is asked to paint on the CPU; a choice already in the environment stands.
// Read once, when the first web process starts. True when the web process paints on the CPU.
bool paintOnTheCpuWithoutAGpu() {
  const bool cpu = paintsOnTheCpu(std::getenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING"), hasGpuRenderNode());
  if (cpu) setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", 0);
  return cpu;
}

// The web process's allocator returns large freed buffers, and its JavaScript engine compiles on
// two threads (painting.hpp); settings already in the environment stand. Read once, when the
// first web process starts.
void lightenTheWebProcess() {
  for (const auto& variable : kWebProcessVariables) setenv(variable.name, variable.value, 0);
}

WebKitWebView* createWebview(Shell& shell) {
  const bool cpu = paintOnTheCpuWithoutAGpu();
  lightenTheWebProcess();
  // A persistent (not ephemeral) data manager: the page's local storage outlives the run.
  auto* context = webkit_web_context_new();
  registerAssetScheme(shell, context);
  auto* manager = createBridge(shell);
  auto* settings = webviewSettings(shell, cpu);
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                            manager, "settings", settings, nullptr));
  g_object_unref(settings);
  g_object_unref(manager);
  g_object_unref(context);
  const auto background = toGdk(kMainWindow.background);
  webkit_web_view_set_background_color(view, &background);
  return view;
}

// The emblem in every embedded size; the window manager picks the one it draws.
void setWindowIcons(GtkWindow* window) {
  GList* pixbufs = nullptr;
  for (const auto& icon : windowIcons()) {
    if (auto* pixbuf = iconPixbuf(icon)) pixbufs = g_list_append(pixbufs, pixbuf);
  }
  gtk_window_set_icon_list(window, pixbufs);
  g_list_free_full(pixbufs, g_object_unref);
}

// Clears the borrowed pointers once GTK destroys the window. Event deliveries and colour changes
// that run later test them and do nothing, and run() sees that no window is left to destroy.
void onDestroy(GtkWidget*, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  shell.window = nullptr;
  shell.webview = nullptr;
}

}  // namespace

GdkPixbuf* iconPixbuf(const EmbeddedIcon& icon) {
  auto* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  if (!loader) return nullptr;
  GdkPixbuf* pixbuf = nullptr;
  if (gdk_pixbuf_loader_write(loader, icon.bytes, icon.size, nullptr) && gdk_pixbuf_loader_close(loader, nullptr)) {
    pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
    if (pixbuf) g_object_ref(pixbuf);
  }
  g_object_unref(loader);
  return pixbuf;
}

// Needs shell.windowStyle to exist already. With channels up to 255 the rule takes about 70
// characters, well within the buffer.
void setWindowBackground(Shell& shell, Rgba c) {
  char css[160];
  std::snprintf(css, sizeof css, "window.velmora-main { background-color: rgba(%d, %d, %d, %.3f); }", c.red, c.green,
                c.blue, c.alpha / 255.0);
  // Loading replaces what the provider held before, so repeated colour changes do not pile up
  // rules.
  gtk_css_provider_load_from_data(shell.windowStyle, css, -1, nullptr);
}

void createMainWindow(Shell& shell) {
  const auto& config = kMainWindow;
  auto* window = GTK_WINDOW(gtk_application_window_new(shell.application));
  gtk_window_set_title(window, std::string(config.title).c_str());
  setWindowIcons(window);
  gtk_window_set_default_size(window, config.width, config.height);
  GdkGeometry geometry{};
  geometry.min_width = config.minWidth;
  geometry.min_height = config.minHeight;
  gtk_window_set_geometry_hints(window, nullptr, &geometry, GDK_HINT_MIN_SIZE);

  shell.windowStyle = gtk_css_provider_new();
  gtk_style_context_add_class(gtk_widget_get_style_context(GTK_WIDGET(window)), "velmora-main");
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(shell.windowStyle),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  setWindowBackground(shell, config.background);

  shell.window = window;
  connectMenuBar(shell);
  shell.webview = createWebview(shell);
  if (shell.interceptLinks) connectLinkInterception(shell);
  g_signal_connect(window, "destroy", G_CALLBACK(onDestroy), &shell);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(shell.webview));
  if (config.maximized) gtk_window_maximize(window);
  if (config.fullscreen) gtk_window_fullscreen(window);

  const auto entry = std::string(kAssetOrigin) + "/" + std::string(kEntryPage);
  webkit_web_view_load_uri(shell.webview, entry.c_str());
  gtk_widget_show_all(GTK_WIDGET(window));
  gtk_widget_grab_focus(GTK_WIDGET(shell.webview));
}

// ── Window commands ──────────────────────────────────────────────────────────────────────────
namespace {

// Finds the window a command is meant for: a "label" argument wins over the calling window's
// label. Arguments that are not an object are never searched, since value() would throw on them.
// An unknown label and a destroyed window give the same error.
GtkWindow* windowOf(Shell& shell, const Invocation& call) {
  const auto label = call.args.is_object() ? call.args.value("label", call.window) : call.window;
  if (label != kMainWindow.label || !shell.window) throw CommandError("window not found");
  return shell.window;
}

// False while the window is unrealized, because it has no GdkWindow to ask.
bool hasState(GtkWindow* window, GdkWindowState state) {
  auto* gdk = gtk_widget_get_window(GTK_WIDGET(window));
  return gdk && (gdk_window_get_state(gdk) & state) != 0;
}

Json sizeJson(int w, int h) { return Json{{"width", w}, {"height", h}}; }
Json pointJson(int x, int y) { return Json{{"x", x}, {"y", y}}; }

// GDK 3 measures monitors in logical pixels, while the reply is in device pixels: a width of 1920
// at scale 2 is reported as 3840. A null monitor becomes JSON null, so callers can pass a failed
// lookup straight in.
Json monitorJson(GdkMonitor* monitor) {
  if (!monitor) return nullptr;
  GdkRectangle geometry, work;
  gdk_monitor_get_geometry(monitor, &geometry);
  gdk_monitor_get_workarea(monitor, &work);
  const int scale = gdk_monitor_get_scale_factor(monitor);
  const char* model = gdk_monitor_get_model(monitor);
  return Json{{"name", model ? Json(model) : Json(nullptr)},
              {"size", sizeJson(geometry.width * scale, geometry.height * scale)},
              {"position", pointJson(geometry.x * scale, geometry.y * scale)},
              {"workArea", Json{{"position", pointJson(work.x * scale, work.y * scale)},
                                {"size", sizeJson(work.width * scale, work.height * scale)}}},
              {"scaleFactor", static_cast<double>(scale)}};
}

// An unrealized window is on no monitor yet; the null ends up as JSON null.
GdkMonitor* currentMonitor(GtkWindow* window) {
  auto* gdk = gtk_widget_get_window(GTK_WIDGET(window));
  return gdk ? gdk_display_get_monitor_at_window(gdk_display_get_default(), gdk) : nullptr;
}

Json allMonitors() {
  Json list = Json::array();
  auto* display = gdk_display_get_default();
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) list.push_back(monitorJson(gdk_display_get_monitor(display, i)));
  return list;
}

}  // namespace

void addWindowCommands(Shell& shell) {
  auto add = [&](const std::string& name, std::function<Json(GtkWindow*, const Invocation&)> query) {
    shell.router.add("plugin:window|" + name, Mode::Sync,
                     [&shell, query](const Invocation& c) { return query(windowOf(shell, c), c); });
  };
  auto flag = [&](const std::string& name, std::function<bool(GtkWindow*)> test) {
    add(name, [test](GtkWindow* w, const Invocation&) { return Json(test(w)); });
  };
  flag("is_fullscreen", [](GtkWindow* w) { return hasState(w, GDK_WINDOW_STATE_FULLSCREEN); });
  flag("is_maximized", [](GtkWindow* w) { return hasState(w, GDK_WINDOW_STATE_MAXIMIZED); });
  flag("is_minimized", [](GtkWindow* w) { return hasState(w, GDK_WINDOW_STATE_ICONIFIED); });
  flag("is_focused", [](GtkWindow* w) { return gtk_window_is_active(w) != FALSE; });
  flag("is_visible", [](GtkWindow* w) { return gtk_widget_is_visible(GTK_WIDGET(w)) != FALSE; });
  flag("is_decorated", [](GtkWindow* w) { return gtk_window_get_decorated(w) != FALSE; });
  flag("is_resizable", [](GtkWindow* w) { return gtk_window_get_resizable(w) != FALSE; });
  flag("is_enabled", [](GtkWindow* w) { return gtk_widget_is_sensitive(GTK_WIDGET(w)) != FALSE; });
  flag("is_always_on_top", [](GtkWindow*) { return false; });
  for (const char* always : {"is_maximizable", "is_minimizable", "is_closable"})
    flag(always, [](GtkWindow*) { return true; });
  add("title", [](GtkWindow* w, const Invocation&) { return Json(gtk_window_get_title(w)); });
  add("scale_factor", [](GtkWindow* w, const Invocation&) {
    return Json(static_cast<double>(gtk_widget_get_scale_factor(GTK_WIDGET(w))));
  });
  add("theme", [](GtkWindow*, const Invocation&) {
    gboolean dark = FALSE;
    g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
    return Json(dark ? "dark" : "light");
  });
  // The window's content area without its frame: the menu bar, when the window shows it, and the web view.
  add("inner_size", [](GtkWindow* w, const Invocation&) {
    const int s = gtk_widget_get_scale_factor(GTK_WIDGET(w));
    int width = 0, height = 0;
    gtk_window_get_size(w, &width, &height);
    return sizeJson(width * s, height * s);
  });
  add("outer_size", [](GtkWindow* w, const Invocation&) {
    GdkRectangle frame{};
    if (auto* gdk = gtk_widget_get_window(GTK_WIDGET(w))) gdk_window_get_frame_extents(gdk, &frame);
    const int s = gtk_widget_get_scale_factor(GTK_WIDGET(w));
    return sizeJson(frame.width * s, frame.height * s);
  });
  add("inner_position", [](GtkWindow* w, const Invocation&) {
    int x = 0, y = 0;
    if (auto* gdk = gtk_widget_get_window(GTK_WIDGET(w))) gdk_window_get_origin(gdk, &x, &y);
    const int s = gtk_widget_get_scale_factor(GTK_WIDGET(w));
    return pointJson(x * s, y * s);
  });
  add("outer_position", [](GtkWindow* w, const Invocation&) {
    GdkRectangle frame{};
    if (auto* gdk = gtk_widget_get_window(GTK_WIDGET(w))) gdk_window_get_frame_extents(gdk, &frame);
    const int s = gtk_widget_get_scale_factor(GTK_WIDGET(w));
    return pointJson(frame.x * s, frame.y * s);
  });
  add("current_monitor", [](GtkWindow* w, const Invocation&) { return monitorJson(currentMonitor(w)); });
  add("primary_monitor", [](GtkWindow*, const Invocation&) {
    auto* display = gdk_display_get_default();
    auto* primary = gdk_display_get_primary_monitor(display);
    return monitorJson(primary ? primary : gdk_display_get_monitor(display, 0));
  });
  add("available_monitors", [](GtkWindow*, const Invocation&) { return allMonitors(); });
  add("monitor_from_point", [](GtkWindow*, const Invocation& c) {
    const int x = c.args.value("x", 0), y = c.args.value("y", 0);
    return monitorJson(gdk_display_get_monitor_at_point(gdk_display_get_default(), x, y));
  });
  add("cursor_position", [](GtkWindow*, const Invocation&) {
    int x = 0, y = 0;
    auto* seat = gdk_display_get_default_seat(gdk_display_get_default());
    if (auto* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr) gdk_device_get_position(pointer, nullptr, &x, &y);
    return pointJson(x, y);
  });
  // Only mobile systems have activities and scenes.
  add("activity_name", [](GtkWindow*, const Invocation&) { return Json(nullptr); });
  add("scene_identifier", [](GtkWindow*, const Invocation&) { return Json(nullptr); });
  add("set_fullscreen", [](GtkWindow* w, const Invocation& c) {
    if (requireBool(c.args, "value")) gtk_window_fullscreen(w);
    else gtk_window_unfullscreen(w);
    return Json(nullptr);
  });
  add("internal_toggle_maximize", [](GtkWindow* w, const Invocation&) {
    if (hasState(w, GDK_WINDOW_STATE_MAXIMIZED)) gtk_window_unmaximize(w);
    else gtk_window_maximize(w);
    return Json(nullptr);
  });
  add("close", [](GtkWindow* w, const Invocation&) {
    gtk_window_close(w);
    return Json(nullptr);
  });
  shell.router.add("plugin:window|get_all_windows", Mode::Sync, [&shell](const Invocation&) {
    return shell.window ? Json::array({std::string(kMainWindow.label)}) : Json::array();
  });

  // ── webview group ──
  auto webview = [&](const std::string& name, std::function<Json(WebKitWebView*)> query) {
    shell.router.add("plugin:webview|" + name, Mode::Sync, [&shell, query](const Invocation&) {
      if (!shell.webview) throw CommandError("webview not found");
      return query(shell.webview);
    });
  };
  webview("get_all_webviews", [](WebKitWebView*) {
    const std::string label(kMainWindow.label);
    return Json::array({Json{{"label", label}, {"windowLabel", label}}});
  });
  webview("webview_size", [](WebKitWebView* v) {
    const int s = gtk_widget_get_scale_factor(GTK_WIDGET(v));
    return sizeJson(gtk_widget_get_allocated_width(GTK_WIDGET(v)) * s, gtk_widget_get_allocated_height(GTK_WIDGET(v)) * s);
  });
  webview("webview_position", [](WebKitWebView*) { return pointJson(0, 0); });
  webview("internal_toggle_devtools", [](WebKitWebView* v) {
    auto* settings = webkit_web_view_get_settings(v);
    if (webkit_settings_get_enable_developer_extras(settings)) webkit_web_inspector_show(webkit_web_view_get_inspector(v));
    return Json(nullptr);
  });
}

// ── Window system for pnc-shell ──────────────────────────────────────────────────────────────
namespace {

// Applies appearance changes on the main thread, whichever thread asks. Each returns the error
// from postToMain if the loop has closed, otherwise nothing. The labels are ignored because there
// is one window. Posted tasks capture this object, so it must live until they have run.
class GtkWindowSystem final : public pnc_shell::WindowSystem {
 public:
  explicit GtkWindowSystem(Shell& shell) : shell_(shell) {}

  std::vector<std::string> webviews() override { return {std::string(kMainWindow.label)}; }

  std::optional<std::string> setTheme(const std::string&, std::optional<pnc_shell::Theme> theme) override {
    return postToMain([this, theme] {
      // No theme means going back to the preference recorded at start-up, not to light.
      const bool dark = theme ? *theme == pnc_shell::Theme::Dark : shell_.initialDarkPreference;
      g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", dark, nullptr);
    });
  }
  std::optional<std::string> setWindowBackground(const std::string&, Rgba colour) override {
    return postToMain([this, colour] {
      // The style provider is null until the window is created, so an earlier colour is dropped.
      // The host:: prefix is needed because this method hides the free function of the same name.
      if (shell_.windowStyle) host::setWindowBackground(shell_, colour);
    });
  }
  std::optional<std::string> setWebviewBackground(const std::string&, Rgba colour) override {
    return postToMain([this, colour] {
      const auto rgba = toGdk(colour);
      // The view may have been destroyed between posting and running, so it is tested here, on the
      // main thread.
      if (shell_.webview) webkit_web_view_set_background_color(shell_.webview, &rgba);
    });
  }
  // Without the host:: prefix this would call itself without end.
  std::optional<std::string> postToMain(std::function<void()> task) override { return host::postToMain(std::move(task)); }

 private:
  Shell& shell_;
};

}  // namespace

// Needs GTK initialized, and must run before the first setTheme: that call overwrites the setting,
// and the desktop's own preference could no longer be read. The result refers to the shell, which
// must outlive it.
std::unique_ptr<pnc_shell::WindowSystem> makeGtkWindowSystem(Shell& shell) {
  gboolean dark = FALSE;
  g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
  shell.initialDarkPreference = dark != FALSE;
  return std::make_unique<GtkWindowSystem>(shell);
}

}  // namespace velmora::host
