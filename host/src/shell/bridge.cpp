// The IPC bridge, in the wire format of runtime/platform/README.md: a script message handler
// with replies named "pnc"; each message is {cmd, args, id}; the reply is the command's JSON
// result as a script value, or a rejection whose message is the error text. Events reach the
// page as window.__PNC_IPC__.callback(id, payload).
#include <cstdio>
#include <memory>

#include "shell.hpp"

namespace velmora::host {

namespace {

constexpr const char* kHandler = "pnc";

// A pending answer: the reply object and the script context it belongs to, kept alive until
// the answer is sent on the main thread.
struct PendingReply {
  WebKitScriptMessageReply* reply;
  JSCContext* context;
  PendingReply(WebKitScriptMessageReply* r, JSCContext* c)
      : reply(webkit_script_message_reply_ref(r)), context(JSC_CONTEXT(g_object_ref(c))) {}
  ~PendingReply() {
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
  }
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;
};

std::string dumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

void answer(const PendingReply& pending, bool ok, const Json& value) {
  if (!ok) {
    const auto text = value.is_string() ? value.get<std::string>() : dumpJson(value);
    webkit_script_message_reply_return_error_message(pending.reply, text.c_str());
    return;
  }
  auto* result = jsc_value_new_from_json(pending.context, dumpJson(value).c_str());
  webkit_script_message_reply_return_value(pending.reply, result);
  g_object_unref(result);
}

Invocation readInvocation(JSCValue* message) {
  char* raw = jsc_value_to_json(message, 0);
  const std::string text(raw ? raw : "null");
  g_free(raw);
  return parseInvocation(text);
}

gboolean onMessage(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(message));
  Invocation call;
  try {
    call = readInvocation(message);
  } catch (const std::exception& e) {
    answer(*pending, false, Json(e.what()));
    return TRUE;
  }
  shell.router.dispatch(std::move(call), [pending](bool ok, Json value) {
    // Asynchronous commands answer from a worker; the reply object belongs to the main thread.
    (void)postToMain([pending, ok, value = std::move(value)] { answer(*pending, ok, value); });
  });
  return TRUE;
}

// In this API version the plain handler's signal carries a result wrapper, not the value.
void onTestMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
  std::printf("velmora-test: %s\n", text ? text : "");
  std::fflush(stdout);
  g_free(text);
}

void addTestScript(WebKitUserContentManager* manager, const std::string& source) {
  auto* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
}

void deliverEvent(Shell& shell, std::uint64_t callback, const std::string& event, std::uint64_t id, const Json& payload) {
  const Json data{{"event", event}, {"id", id}, {"payload", payload}};
  const auto script = "window.__PNC_IPC__ && window.__PNC_IPC__.callback(" + std::to_string(callback) + ", " +
                      dumpJson(data) + ")";
  (void)postToMain([&shell, script] {
    if (shell.webview)
      webkit_web_view_evaluate_javascript(shell.webview, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  });
}

}  // namespace

WebKitUserContentManager* createBridge(Shell& shell) {
  auto* manager = webkit_user_content_manager_new();
  // Connected before registering, so no message can arrive unheard.
  g_signal_connect(manager, (std::string("script-message-with-reply-received::") + kHandler).c_str(),
                   G_CALLBACK(onMessage), &shell);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, kHandler, nullptr);
  if (!shell.options.testScript.empty()) {
    g_signal_connect(manager, "script-message-received::velmoraTest", G_CALLBACK(onTestMessage), nullptr);
    webkit_user_content_manager_register_script_message_handler(manager, "velmoraTest");
    addTestScript(manager, shell.options.testScript);
  }
  shell.events.setSink([&shell](std::uint64_t callback, const std::string& event, std::uint64_t id, const Json& payload) {
    deliverEvent(shell, callback, event, id, payload);
  });
  return manager;
}

}  // namespace velmora::host
