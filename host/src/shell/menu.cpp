// The window's menu as a game on the desktop has it: a Game menu with full screen and quit, a Help
// menu with About, every item showing its key. Desktops with a global menu bar show it there; on
// the others the window shows it above the game, except in full screen.
#include <string>

#include "shell.hpp"
#include "velmora/host/asset_server.hpp"
#include "velmora/host/config.hpp"

namespace velmora::host {

namespace {

bool isFullscreen(GtkWindow* window) {
  auto* gdk = gtk_widget_get_window(GTK_WIDGET(window));
  return gdk && (gdk_window_get_state(gdk) & GDK_WINDOW_STATE_FULLSCREEN);
}

// Quitting only ends the main loop; run() then still tears the window down and writes the stores.
void onQuit(GSimpleAction*, GVariant*, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  g_application_quit(G_APPLICATION(shell.application));
}

void onFullscreen(GSimpleAction*, GVariant*, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  if (!shell.window) return;
  if (isFullscreen(shell.window)) gtk_window_unfullscreen(shell.window);
  else gtk_window_fullscreen(shell.window);
}

// The game's own terms and the licences of the fonts and cursor pictures it carries, read from
// the web build that the host serves (a build without it names only the game's terms).
std::string licenceText() {
  std::string text =
      "Velmora, its story, photographs, films, voices and texts: © 2026 Velmora Games. "
      "All rights reserved; see the terms at " VELMORA_SITE_URL "/legal/.\n";
  for (const char* path : {"/licenses/fonts.txt", "/licenses/icons.txt"}) {
    const auto served = serveAsset(AssetRequest{path});
    if (served.status == 200 && served.mediaType == "text/plain") text += "\n" + served.body;
  }
  return text;
}

GdkPixbuf* aboutLogo() {
  const auto icons = windowIcons();
  auto* largest = icons.empty() ? nullptr : iconPixbuf(icons.back());
  if (!largest) return nullptr;
  auto* logo = gdk_pixbuf_scale_simple(largest, 128, 128, GDK_INTERP_BILINEAR);
  g_object_unref(largest);
  return logo;
}

void onAbout(GSimpleAction*, GVariant*, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  auto* logo = aboutLogo();
  const std::string version(kVersion);
  const auto licence = licenceText();
  gtk_show_about_dialog(shell.window, "program-name", std::string(kProductName).c_str(), "version", version.c_str(),
                        "comments", "A point-and-click detective game in a Berlin flat.", "website",
                        VELMORA_SITE_URL, "copyright", "© 2026 Velmora Games", "license", licence.c_str(),
                        "wrap-license", TRUE, "logo", logo, nullptr);
  if (logo) g_object_unref(logo);
}

// In full screen the game has the whole screen; the menu bar returns with the window.
gboolean onWindowState(GtkWidget* window, GdkEventWindowState* event, gpointer) {
  if (event->changed_mask & GDK_WINDOW_STATE_FULLSCREEN) {
    const bool full = (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
    gtk_application_window_set_show_menubar(GTK_APPLICATION_WINDOW(window), !full);
  }
  return FALSE;
}

void appendItem(GMenu* menu, const char* label, const char* action, const char* key, GtkApplication* app) {
  g_menu_append(menu, label, action);
  const char* keys[] = {key, nullptr};
  gtk_application_set_accels_for_action(app, action, keys);
}

}  // namespace

void installDefaultMenu(Shell& shell) {
  const GActionEntry actions[] = {
      {"quit", onQuit, nullptr, nullptr, nullptr, {}},
      {"fullscreen", onFullscreen, nullptr, nullptr, nullptr, {}},
      {"about", onAbout, nullptr, nullptr, nullptr, {}},
  };
  auto* app = shell.application;
  g_action_map_add_action_entries(G_ACTION_MAP(app), actions, G_N_ELEMENTS(actions), &shell);

  auto* bar = g_menu_new();
  auto* game = g_menu_new();
  auto* view = g_menu_new();
  appendItem(view, "Full Screen", "app.fullscreen", "F11", app);
  g_menu_append_section(game, nullptr, G_MENU_MODEL(view));
  auto* leave = g_menu_new();
  appendItem(leave, "Quit", "app.quit", "<Primary>q", app);
  g_menu_append_section(game, nullptr, G_MENU_MODEL(leave));
  g_menu_append_submenu(bar, "_Game", G_MENU_MODEL(game));
  auto* help = g_menu_new();
  appendItem(help, "About Velmora", "app.about", "<Shift>F1", app);
  g_menu_append_submenu(bar, "_Help", G_MENU_MODEL(help));
  gtk_application_set_menubar(app, G_MENU_MODEL(bar));
  for (auto* menu : {help, leave, view, game, bar}) g_object_unref(menu);
}

void connectMenuBar(Shell& shell) {
  gtk_application_window_set_show_menubar(GTK_APPLICATION_WINDOW(shell.window), TRUE);
  g_signal_connect(shell.window, "window-state-event", G_CALLBACK(onWindowState), nullptr);
}

}  // namespace velmora::host
