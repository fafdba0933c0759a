// The floor of the command round trip: a bare WebKitGTK window whose script
// message handler (the variant with reply) answers every message with the
// message itself. Page script times the same await loop the shell bench runs
// through window.__ZARN_SHELL__.invoke.
//
// It stays up between measurements, like the shell does: it prints "ready",
// then for each line "SAMPLES BATCH" read on standard input it runs the loop
// and prints the result as one line of JSON. End of input ends it.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <string>

namespace {

// `timed_calls` is shared with the shell bench (see timing.js); it is pasted in
// by the build so both measure with the very same code.
#include "timing_js.inc"

gboolean on_echo(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer) {
    webkit_script_message_reply_return_value(reply, value);
    return TRUE;
}

// Results (and the first "ready") come back through a handler with reply too:
// in this API version its callback gets the JSCValue directly.
gboolean on_report(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer) {
    char* text = jsc_value_to_string(value);
    std::printf("%s\n", text);
    std::fflush(stdout);
    g_free(text);
    webkit_script_message_reply_return_value(reply, value);
    return TRUE;
}

gboolean on_command(GIOChannel* channel, GIOCondition, gpointer data) {
    gchar* line = nullptr;
    if (g_io_channel_read_line(channel, &line, nullptr, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
        gtk_main_quit();
        return G_SOURCE_REMOVE;
    }
    int samples = 0, batch = 0;
    if (std::sscanf(line, "%d %d", &samples, &batch) == 2 && samples > 0 && batch > 0) {
        const std::string script = "run(" + std::to_string(samples) + ", " + std::to_string(batch) + ");";
        webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(data), script.c_str(), -1, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
    }
    g_free(line);
    return G_SOURCE_CONTINUE;
}

} // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    webkit_user_content_manager_register_script_message_handler_with_reply(content, "echo", nullptr);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, "report", nullptr);
    g_signal_connect(content, "script-message-with-reply-received::echo", G_CALLBACK(on_echo), nullptr);
    g_signal_connect(content, "script-message-with-reply-received::report", G_CALLBACK(on_report), nullptr);

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 640, 480);
    GtkWidget* view = webkit_web_view_new_with_user_content_manager(content);
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    const std::string page =
        std::string("<!doctype html><html><body><script>") + kTimingJs +
        "\nconst report = (value) => window.webkit.messageHandlers.report.postMessage(JSON.stringify(value));"
        "\nconst echo = () => window.webkit.messageHandlers.echo.postMessage({command: 'echo', args: {}});"
        "\nfunction run(samples, batch) { timed_calls(echo, samples, batch).then(report); }"
        "\nreport('ready');"
        "</script></body></html>";
    webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), page.c_str(), "about:blank");
    gtk_widget_show_all(window);

    GIOChannel* input = g_io_channel_unix_new(0);
    g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), on_command, view);
    g_io_channel_unref(input);
    gtk_main();
    return 0;
}
