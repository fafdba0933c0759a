#pragma once
// The desktop on Linux: GTK 3 windows with one WebKitGTK view each, served from
// the compiled-in bundle through the zarn:// scheme, keybinder for system-wide
// shortcuts and XTest through zarn_native for input.
#include <map>
#include <memory>
#include <string>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "core/app.hpp"
#include "core/bridge.hpp"
#include "core/platform.hpp"
#include "linux/gobject_ptr.hpp"

namespace zarn::gtk {

inline constexpr std::string_view kBenchFirstMessage = "__bench_first_message";

struct LinuxOptions {
    PageSource pages = PageSource::Bundle;
    std::optional<std::string> api_base;       // ZARN_API_BASE
    std::optional<std::string> operator_base;  // ZARN_OPERATOR_BASE
    // bench/startup hands over a pipe in ZARN_BENCH_FD: each page of ours then
    // reports its first script message there, as "<window label>\n".
    int bench_fd = -1;
};

struct BoundShortcut;  // gtk_platform.cpp

// One window of the table and what the shell knows about its page.
struct ShellWindow {
    WindowSpec spec;
    GtkWidget* window = nullptr;  // owned by GTK as a toplevel
    WebKitWebView* view = nullptr;
    WebKitUserContentManager* content = nullptr;
    // The URI of the document that is actually showing. webkit_web_view_get_uri
    // changes as soon as a navigation starts, while the old page can still send
    // messages, so the bridge checks this one.
    std::string committed_uri;
    std::function<void()> focus_lost;
    std::optional<std::vector<Rect>> paint_limit;
    class GtkPlatform* owner = nullptr;
};

class GtkPlatform : public Platform {
public:
    explicit GtkPlatform(LinuxOptions options);
    ~GtkPlatform() override;

    // The dispatcher's target; set before the first page loads.
    void attach(App* app) { app_ = app; }

    // For the test control channel.
    ShellWindow* find(std::string_view label);
    std::vector<std::string> labels() const;

    Result<void> create_window(const WindowSpec& spec) override;
    bool has_window(std::string_view label) const override;
    Result<void> show(std::string_view label) override;
    Result<void> hide(std::string_view label) override;
    Result<void> close(std::string_view label) override;
    Result<void> focus(std::string_view label) override;
    Result<void> centre(std::string_view label) override;
    Result<void> move(std::string_view label, int x, int y) override;
    Result<void> resize(std::string_view label, int width, int height) override;
    Result<bool> is_visible(std::string_view label) override;
    Result<void> set_click_through(std::string_view label) override;
    void limit_painting(std::string_view label, std::optional<std::vector<Rect>> region) override;
    void on_focus_lost(std::string_view label, std::function<void()> handler) override;
    Result<void> emit(std::string_view event, const nlohmann::json& payload) override;
    void post_to_ui(std::function<void()> task) override;
    std::optional<MonitorGeometry> primary_monitor() override;
    void set_shortcut_handler(ShortcutHandler handler) override;
    Result<void> register_shortcut(const Shortcut& shortcut) override;
    Result<void> move_mouse(int x, int y) override;
    Result<void> click_at(int x, int y) override;
    Result<void> double_click_at(int x, int y) override;
    Result<void> scroll(int amount) override;
    Result<void> type_text(const std::string& text) override;
    Result<void> press_key(const KeyChoice& key) override;
    Result<std::string> capture_screen() override;
    std::string frontmost() override;
    void run_later(int milliseconds, std::function<void()> task) override;

    // Called by keybinder and the root-window filter.
    void on_shortcut_pressed(const Shortcut& shortcut);

    // Called by the web view glue.
    void handle_message(ShellWindow& window, JSCValue* message, WebKitScriptMessageReply* reply);
    void forget(ShellWindow& window);
    void apply_paint_limit(ShellWindow& window);
    void reapply_paint_limits();
    const Origin& own_origin() const { return origin_; }
    // Starts the page loads held back while the splash page loads.
    void load_deferred_pages();

private:
    Result<ShellWindow*> lookup(std::string_view label);
    void unbind_shortcuts();
    int scale();

    LinuxOptions options_;
    Origin origin_;
    std::string channel_key_;  // see bridge_script
    ObjectPtr<WebKitWebContext> context_;
    std::map<std::string, std::unique_ptr<ShellWindow>, std::less<>> windows_;
    ShortcutHandler shortcut_handler_;
    std::vector<std::unique_ptr<BoundShortcut>> bound_shortcuts_;  // keybinder's user data
    App* app_ = nullptr;
    // Hidden windows load their pages once the splash page has loaded: on a
    // busy machine four pages loading at once keep the first one off the
    // screen for longer.
    bool holding_hidden_loads_ = false;
    std::vector<std::string> deferred_loads_;
};

// web_views.cpp
ObjectPtr<WebKitWebContext> make_web_context();
WebKitUserContentManager* make_content_manager(const Origin& origin, const LinuxOptions& options,
                                               std::string_view channel_key);
std::string random_channel_key();
void connect_view(ShellWindow& window);

}  // namespace zarn::gtk
