// The floor for the start-up figure: the least a WebKitGTK program of ours
// can do, one window on a tiny page served through a custom scheme. It writes
// one line to the pipe in ZARN_BENCH_FD when the page's load event posts its
// first script message, then keeps running until it is told to stop, so its
// memory can be read like the shell's.
#include <fcntl.h>
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <cstring>

namespace {

int bench_fd = -1;

const char kPage[] = "<!doctype html><html><head><meta charset=utf-8><title>floor</title></head>"
                     "<body><p>floor</p></body></html>";

void serve(WebKitURISchemeRequest* request, gpointer) {
    GInputStream* stream = g_memory_input_stream_new_from_data(kPage, sizeof kPage - 1, nullptr);
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, sizeof kPage - 1);
    webkit_uri_scheme_response_set_content_type(response, "text/html; charset=utf-8");
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
}

void on_message(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
    if (bench_fd >= 0) {
        (void)!write(bench_fd, "floor\n", 6);
        close(bench_fd);
        bench_fd = -1;
    }
}

gboolean quit(gpointer) {
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
    // The same platform settings as the shell, so the two figures compare.
    gdk_set_allowed_backends("x11");
    setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 0);
    if (const char* fd = std::getenv("ZARN_BENCH_FD")) bench_fd = std::atoi(fd);
    if (bench_fd >= 0) fcntl(bench_fd, F_SETFD, FD_CLOEXEC);
    gtk_init(&argc, &argv);
    g_unix_signal_add(SIGTERM, quit, nullptr);

    WebKitWebContext* context = webkit_web_context_new();
    webkit_web_context_register_uri_scheme(context, "floor", serve, nullptr, nullptr);
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    g_signal_connect(content, "script-message-received::bench", G_CALLBACK(on_message), nullptr);
    webkit_user_content_manager_register_script_message_handler(content, "bench");
    const char* ping = "addEventListener('load', () => window.webkit.messageHandlers.bench.postMessage(1));";
    WebKitUserScript* script = webkit_user_script_new(ping, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 440, 320);
    GtkWidget* view = GTK_WIDGET(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content, nullptr));
    gtk_container_add(GTK_CONTAINER(window), view);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "floor://page/");
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
