#include "linux/test_control.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace zarn::gtk {
namespace {

struct Channel {
    GtkPlatform* platform;
    int fd;
    std::string pending;
};

void send(int fd, const nlohmann::json& reply) {
    std::string line = reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::size_t written = 0;
    while (written < line.size()) {
        ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

struct PendingCall {
    int fd;
    nlohmann::json id;
};

// A field of the request as text; anything else reads as empty, so a
// malformed request is answered with an error instead of ending the program.
std::string text_field(const nlohmann::json& request, const char* key) {
    auto it = request.find(key);
    return it != request.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

void run_request(Channel& channel, const nlohmann::json& request) {
    nlohmann::json id = request.contains("id") ? request["id"] : nlohmann::json();
    std::string op = text_field(request, "op");
    std::string label = text_field(request, "window");
    auto fail = [&](const std::string& error) { send(channel.fd, {{"id", id}, {"ok", false}, {"error", error}}); };
    if (op == "windows") {
        send(channel.fd, {{"id", id}, {"ok", true}, {"value", channel.platform->labels()}});
        return;
    }
    ShellWindow* window = channel.platform->find(label);
    if (!window) return fail("no window " + label);
    if (op == "committed") {
        send(channel.fd, {{"id", id}, {"ok", true}, {"value", window->committed_uri}});
    } else if (op == "load_html") {
        webkit_web_view_load_html(window->view, text_field(request, "html").c_str(), text_field(request, "base_uri").c_str());
        send(channel.fd, {{"id", id}, {"ok", true}, {"value", nullptr}});
    } else if (op == "load_uri") {
        webkit_web_view_load_uri(window->view, text_field(request, "uri").c_str());
        send(channel.fd, {{"id", id}, {"ok", true}, {"value", nullptr}});
    } else if (op == "eval") {
        // The body of an async function: `return await ...` waits for promises.
        std::string body = text_field(request, "script");
        webkit_web_view_call_async_javascript_function(
            window->view, body.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
            +[](GObject* view, GAsyncResult* result, gpointer data) {
                std::unique_ptr<PendingCall> call(static_cast<PendingCall*>(data));
                GError* raw_error = nullptr;
                JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &raw_error);
                GErrorPtr error(raw_error);
                if (!value) {
                    send(call->fd, {{"id", call->id}, {"ok", false}, {"error", error ? error->message : "no result"}});
                    return;
                }
                ObjectPtr<JSCValue> owned = ObjectPtr<JSCValue>::adopt(value);
                nlohmann::json parsed;
                if (!jsc_value_is_undefined(value)) {
                    GCharPtr text(jsc_value_to_json(value, 0));
                    if (text) parsed = nlohmann::json::parse(text.get(), nullptr, false);
                }
                send(call->fd, {{"id", call->id}, {"ok", true}, {"value", parsed}});
            },
            new PendingCall{channel.fd, id});
    } else {
        fail("unknown op " + op);
    }
}

gboolean on_readable(GIOChannel*, GIOCondition condition, gpointer data) {
    auto* channel = static_cast<Channel*>(data);
    char buffer[4096];
    ssize_t n = (condition & G_IO_IN) ? ::read(channel->fd, buffer, sizeof buffer) : 0;
    if (n <= 0) {
        // The test is gone: so is the reason to run.
        gtk_main_quit();
        return G_SOURCE_REMOVE;
    }
    channel->pending.append(buffer, static_cast<std::size_t>(n));
    std::size_t newline;
    while ((newline = channel->pending.find('\n')) != std::string::npos) {
        std::string line = channel->pending.substr(0, newline);
        channel->pending.erase(0, newline + 1);
        nlohmann::json request = nlohmann::json::parse(line, nullptr, false);
        if (request.is_object()) run_request(*channel, request);
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace

void open_test_control(GtkPlatform& platform) {
    const char* value = std::getenv("ZARN_TEST_CONTROL_FD");
    if (!value) return;
    char* end = nullptr;
    long fd = std::strtol(value, &end, 10);
    unsetenv("ZARN_TEST_CONTROL_FD");
    if (!end || *end != '\0' || fd < 3 || fcntl(static_cast<int>(fd), F_GETFD) < 0) return;
    // WebKit's helper processes must not inherit it.
    fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
    auto* channel = new Channel{&platform, static_cast<int>(fd), {}};  // lives for the run
    GIOChannel* io = g_io_channel_unix_new(channel->fd);
    g_io_add_watch(io, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), on_readable, channel);
    g_io_channel_unref(io);
}

}  // namespace zarn::gtk
