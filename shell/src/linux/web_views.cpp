// The WebKit side of each window: one shared web context (one network process
// for all four windows), the zarn:// scheme serving the bundle, the command
// channel and the rules for where a page may go.
#include <gio/gio.h>
#include <sys/random.h>

#include <cstdlib>
#include <filesystem>

#include "core/bundle.hpp"
#include "core/identity.hpp"
#include "linux/gtk_platform.hpp"

namespace zarn::gtk {
namespace {

std::string user_dir(const char* variable, const char* fallback_under_home) {
    const char* base = std::getenv(variable);
    std::filesystem::path dir = (base && *base) ? std::filesystem::path(base)
                                                : std::filesystem::path(g_get_home_dir()) / fallback_under_home;
    return (dir / kIdentity.bundle_id).string();
}

// Page script sees the type only through real response headers.
void set_content_type(WebKitURISchemeResponse* response, const char* mime) {
    webkit_uri_scheme_response_set_content_type(response, mime);
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", mime);
    webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
}

void finish_with_status(WebKitURISchemeRequest* request, int status, const char* reason) {
    GInputStream* empty = g_memory_input_stream_new();
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(empty, 0);
    webkit_uri_scheme_response_set_status(response, status, reason);
    set_content_type(response, "text/plain; charset=utf-8");
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(empty);
}

// Pages, scripts, styles, fonts and images of the web client, from memory only.
void serve_bundle(WebKitURISchemeRequest* request, gpointer) {
    const char* uri = webkit_uri_scheme_request_get_uri(request);
    std::string_view text(uri ? uri : "");
    if (!is_app_origin(text, app_origin(PageSource::Bundle))) {
        finish_with_status(request, 404, "Not Found");
        return;
    }
    // The path exactly as sent, still percent-encoded: the bundle lookup
    // decodes it once itself.
    std::string_view after_scheme = text.substr(text.find("//") + 2);
    std::size_t slash = after_scheme.find_first_of("/?#");
    std::string_view path = slash == std::string_view::npos ? std::string_view("/") : after_scheme.substr(slash);

    BundleResponse answer = lookup_bundle(bundled_web_client(), path);
    switch (answer.status) {
    case BundleStatus::HostilePath: finish_with_status(request, 400, "Bad Request"); return;
    case BundleStatus::Missing: finish_with_status(request, 404, "Not Found"); return;
    case BundleStatus::Corrupt: finish_with_status(request, 500, "Internal Server Error"); return;
    case BundleStatus::Ok: break;
    }
    auto* bytes = new std::vector<std::uint8_t>(std::move(answer.data));
    GBytes* body = g_bytes_new_with_free_func(bytes->data(), bytes->size(),
                                              +[](gpointer data) { delete static_cast<std::vector<std::uint8_t>*>(data); },
                                              bytes);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(body);
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(body)));
    webkit_uri_scheme_response_set_status(response, 200, "OK");
    set_content_type(response, answer.mime.c_str());
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
    g_bytes_unref(body);
}

// Links that ask for a new window leave the program: only web addresses, in
// the person's browser.
void open_outside(const char* uri) {
    if (!uri) return;
    auto origin = origin_of(uri);
    if (!origin || (origin->scheme != "http" && origin->scheme != "https") || origin->host.empty()) return;
    g_app_info_launch_default_for_uri(uri, nullptr, nullptr);
}

gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    WebKitURIRequest* request = webkit_navigation_action_get_request(action);
    open_outside(webkit_uri_request_get_uri(request));
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

}  // namespace

ObjectPtr<WebKitWebContext> make_web_context() {
    // Local storage (the access token) survives restarts under the bundle id.
    std::string data_dir = user_dir("XDG_DATA_HOME", ".local/share");
    std::string cache_dir = user_dir("XDG_CACHE_HOME", ".cache") + "/webkit";
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new("base-data-directory", data_dir.c_str(),
                                                                     "base-cache-directory", cache_dir.c_str(), nullptr);
    auto context = ObjectPtr<WebKitWebContext>::adopt(webkit_web_context_new_with_website_data_manager(data));
    g_object_unref(data);
    webkit_web_context_register_uri_scheme(context.get(), "zarn", serve_bundle, nullptr, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context.get());
    // Module scripts need a CORS-capable scheme; "secure" gives the pages a
    // secure context like https.
    webkit_security_manager_register_uri_scheme_as_secure(security, "zarn");
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "zarn");
    return context;
}

std::string random_channel_key() {
    unsigned char bytes[16] = {};
    std::size_t filled = 0;
    while (filled < sizeof bytes) {
        ssize_t n = getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (n <= 0) std::abort();  // no randomness: no safe bridge either
        filled += static_cast<std::size_t>(n);
    }
    std::string key;
    for (unsigned char b : bytes) {
        char hex[3];
        g_snprintf(hex, sizeof hex, "%02x", b);
        key += hex;
    }
    return key;
}

WebKitUserContentManager* make_content_manager(const Origin& origin, const LinuxOptions& options,
                                               std::string_view channel_key) {
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    std::string origin_text = origin.scheme + "://" + origin.host + (origin.port >= 0 ? ":" + std::to_string(origin.port) : "");
    // WebKit's URL patterns do not compare ports, so the scripts check the
    // page's origin themselves as well.
    std::string pattern = origin_text + "/*";
    const char* allow[] = {pattern.c_str(), nullptr};
    std::string guarded = "if (location.protocol + '//' + location.host === " + nlohmann::json(origin_text).dump() +
                          " && window.top === window) {" + config_script(options.api_base, options.operator_base) +
                          "}\n" + bridge_script(origin, channel_key);
    WebKitUserScript* user_script =
        webkit_user_script_new(guarded.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
    webkit_user_content_manager_add_script(content, user_script);
    webkit_user_script_unref(user_script);
    if (options.bench_fd >= 0) {
        std::string ping = "if (location.protocol + '//' + location.host === " + nlohmann::json(origin_text).dump() +
                           " && window.top === window) addEventListener('load', () => "
                           "window.webkit.messageHandlers.zarn.postMessage({command: " +
                           nlohmann::json(std::string(kBenchFirstMessage)).dump() + ", args: {}}));";
        WebKitUserScript* bench = webkit_user_script_new(ping.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
        webkit_user_content_manager_add_script(content, bench);
        webkit_user_script_unref(bench);
    }
    webkit_user_content_manager_register_script_message_handler_with_reply(content, "zarn", nullptr);
    return content;
}

void connect_view(ShellWindow& window) {
    g_signal_connect(window.content, "script-message-with-reply-received::zarn",
                     G_CALLBACK(+[](WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                                    gpointer data) -> gboolean {
                         auto* sw = static_cast<ShellWindow*>(data);
                         sw->owner->handle_message(*sw, message, reply);
                         return TRUE;
                     }),
                     &window);
    g_signal_connect(window.view, "load-changed", G_CALLBACK(+[](WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
                         auto* sw = static_cast<ShellWindow*>(data);
                         if (event == WEBKIT_LOAD_FINISHED && sw->spec.visible_at_launch == VisibleAtLaunch::Yes) {
                             sw->owner->load_deferred_pages();
                             return;
                         }
                         if (event != WEBKIT_LOAD_COMMITTED) return;
                         const char* uri = webkit_web_view_get_uri(view);
                         sw->committed_uri = uri ? uri : "";
                     }),
                     &window);
    g_signal_connect(window.view, "decide-policy", G_CALLBACK(decide_policy), nullptr);
    // A page of ours runs no other window.
    g_signal_connect(window.view, "create", G_CALLBACK(+[](WebKitWebView*, WebKitNavigationAction* action, gpointer) -> GtkWidget* {
                         open_outside(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
                         return nullptr;
                     }),
                     nullptr);
}

}  // namespace zarn::gtk
