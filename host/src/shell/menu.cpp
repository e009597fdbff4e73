// The default application menu as GTK offers it: an application menu that desktops with a
// global menu show, and its accelerators everywhere.
#include "shell.hpp"

namespace velmora::host {

namespace {

// Quitting only ends the main loop; run() then still tears the window down and writes the stores.
void onQuit(GSimpleAction*, GVariant*, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  g_application_quit(G_APPLICATION(shell.application));
}

void onFullscreen(GSimpleAction*, GVariant*, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  // The action belongs to the application, so it can fire when no window exists.
  if (!shell.window) return;
  auto* gdk = gtk_widget_get_window(GTK_WIDGET(shell.window));
  // The state is asked of GDK, not kept in a flag, so changes made by the desktop or by a page
  // command count too. A window not yet realized has no GdkWindow and counts as not full screen.
  const bool full = gdk && (gdk_window_get_state(gdk) & GDK_WINDOW_STATE_FULLSCREEN);
  if (full) gtk_window_unfullscreen(shell.window);
  else gtk_window_fullscreen(shell.window);
}

}  // namespace

void installDefaultMenu(Shell& shell) {
  const GActionEntry actions[] = {
      {"quit", onQuit, nullptr, nullptr, nullptr, {}},
      {"fullscreen", onFullscreen, nullptr, nullptr, nullptr, {}},
  };
  // The actions keep a pointer to the shell, which must therefore outlive them. Menu items and
  // accelerators reach them under the "app." prefix.
  g_action_map_add_action_entries(G_ACTION_MAP(shell.application), actions, G_N_ELEMENTS(actions), &shell);
  auto* menu = g_menu_new();
  auto* view = g_menu_new();
  g_menu_append(view, "Toggle Full Screen", "app.fullscreen");
  g_menu_append_section(menu, nullptr, G_MENU_MODEL(view));
  auto* app = g_menu_new();
  g_menu_append(app, "Quit Velmora", "app.quit");
  g_menu_append_section(menu, nullptr, G_MENU_MODEL(app));
  gtk_application_set_app_menu(shell.application, G_MENU_MODEL(menu));
  const char* quitKeys[] = {"<Primary>q", nullptr};
  const char* fullKeys[] = {"F11", nullptr};
  gtk_application_set_accels_for_action(shell.application, "app.quit", quitKeys);
  gtk_application_set_accels_for_action(shell.application, "app.fullscreen", fullKeys);
  // The application and the outer menu hold their own references, so the local ones are dropped.
  g_object_unref(app);
  g_object_unref(view);
  g_object_unref(menu);
}

}  // namespace velmora::host
