#include "linux/gtk_platform.hpp"

#include <gdk/gdkx.h>
#include <unistd.h>
#include <keybinder.h>

#include "core/bundle.hpp"
#include "core/capture_file.hpp"
#include "core/identity.hpp"
#include "linux/workarounds.hpp"
#include "core/commands.hpp"
#include "x11/x11_native.hpp"

namespace zarn::gtk {
namespace {

std::string page_route_url(const LinuxOptions& options, std::string_view route) {
    return page_url(options.pages, route);
}

// Compositors that draw shadows (picom and its ancestors) leave out windows
// carrying _COMPTON_SHADOW = 0; there is no standard hint for this on X11.
void drop_compositor_shadow(GtkWidget* window) {
    GdkWindow* gdk_window = gtk_widget_get_window(window);
    if (!gdk_window || !GDK_IS_X11_WINDOW(gdk_window)) return;
    const guint32 off = 0;
    gdk_property_change(gdk_window, gdk_atom_intern_static_string("_COMPTON_SHADOW"),
                        gdk_atom_intern_static_string("CARDINAL"), 32, GDK_PROP_MODE_REPLACE,
                        reinterpret_cast<const guchar*>(&off), 1);
}

cairo_region_t* region_of(const std::vector<Rect>& rects) {
    cairo_region_t* region = cairo_region_create();
    for (const Rect& r : rects) {
        if (r.width <= 0 || r.height <= 0) continue;
        cairo_rectangle_int_t rect{r.x, r.y, r.width, r.height};
        cairo_region_union_rectangle(region, &rect);
    }
    return region;
}

std::string accelerator_for(const Shortcut& shortcut) {
    std::string accelerator;
    if (shortcut.modifiers & static_cast<unsigned>(Modifier::Super)) accelerator += "<Super>";
    if (shortcut.modifiers & static_cast<unsigned>(Modifier::Shift)) accelerator += "<Shift>";
    accelerator += shortcut.key == ShortcutKey::Space ? "space" : "d";
    return accelerator;
}

constexpr std::chrono::milliseconds kLongestHold{1500};

}  // namespace

struct BoundShortcut {
    GtkPlatform* platform;
    Shortcut shortcut;
    std::string accelerator;
    bool filtered = false;  // read by shifted_letter_filter
};

// keybinder holds the grab of a shifted letter; the key presses it delivers
// are read here (see workarounds::keybinder_misses_shifted_letters).
static GdkFilterReturn shifted_letter_filter(GdkXEvent* native, GdkEvent*, gpointer data) {
    auto* b = static_cast<BoundShortcut*>(data);
    auto* event = static_cast<XEvent*>(native);
    if (event->type == KeyPress && workarounds::is_shifted_letter_press(event->xkey, b->shortcut))
        b->platform->on_shortcut_pressed(b->shortcut);
    return GDK_FILTER_CONTINUE;
}

namespace {

// The product's icons come with the web client's files; every window uses them.
void set_icons_from_bundle() {
    GList* icons = nullptr;
    for (std::string_view icon : kIdentity.icons) {
        std::string path = "/" + std::string(icon);
        BundleResponse file = lookup_bundle(bundled_web_client(), path);
        if (file.status != BundleStatus::Ok || file.served_path != path) continue;  // not the entry page
        GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
        if (gdk_pixbuf_loader_write(loader, file.data.data(), file.data.size(), nullptr) &&
            gdk_pixbuf_loader_close(loader, nullptr)) {
            if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader))
                icons = g_list_append(icons, g_object_ref(pixbuf));
        } else {
            gdk_pixbuf_loader_close(loader, nullptr);
        }
        g_object_unref(loader);
    }
    if (icons) gtk_window_set_default_icon_list(icons);
    g_list_free_full(icons, g_object_unref);
}

}  // namespace

GtkPlatform::GtkPlatform(LinuxOptions options)
    : options_(std::move(options)),
      origin_(app_origin(options_.pages)),
      channel_key_(random_channel_key()),
      context_(make_web_context()) {
    set_icons_from_bundle();
    g_signal_connect(gdk_screen_get_default(), "composited-changed",
                     G_CALLBACK(+[](GdkScreen*, gpointer self) {
                         static_cast<GtkPlatform*>(self)->reapply_paint_limits();
                     }),
                     this);
}

GtkPlatform::~GtkPlatform() {
    unbind_shortcuts();
    g_signal_handlers_disconnect_by_data(gdk_screen_get_default(), this);
    while (!windows_.empty()) gtk_widget_destroy(windows_.begin()->second->window);
}

ShellWindow* GtkPlatform::find(std::string_view label) {
    auto it = windows_.find(label);
    return it == windows_.end() ? nullptr : it->second.get();
}

std::vector<std::string> GtkPlatform::labels() const {
    std::vector<std::string> out;
    for (const auto& [label, window] : windows_) out.push_back(label);
    return out;
}

Result<ShellWindow*> GtkPlatform::lookup(std::string_view label) {
    if (ShellWindow* window = find(label)) return window;
    return make_error("window not found: " + std::string(label));
}

Result<void> GtkPlatform::create_window(const WindowSpec& spec) {
    if (find(spec.label)) return make_error("a window labelled " + std::string(spec.label) + " exists already");
    auto owned = std::make_unique<ShellWindow>();
    ShellWindow& w = *owned;
    w.spec = spec;
    w.owner = this;
    // A borderless, always-on-top window that never takes focus is a surface,
    // not an application window: created unmanaged, so that no window-manager
    // frame around it catches the pointer its empty input shape lets through.
    const bool surface = spec.decorations == Decorations::No && spec.always_on_top == AlwaysOnTop::Yes &&
                         spec.focus_at_creation == FocusAtCreation::No;
    w.window = gtk_window_new(surface ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(w.window);
    gtk_window_set_title(window, std::string(spec.title).c_str());
    gtk_window_set_resizable(window, spec.resizable == Resizable::Yes);
    gtk_window_set_decorated(window, spec.decorations == Decorations::Yes);
    gtk_window_set_keep_above(window, spec.always_on_top == AlwaysOnTop::Yes);
    gtk_window_set_skip_taskbar_hint(window, spec.skip_taskbar == SkipTaskbar::Yes);
    gtk_window_set_skip_pager_hint(window, spec.skip_taskbar == SkipTaskbar::Yes);
    gtk_window_set_focus_on_map(window, spec.focus_at_creation == FocusAtCreation::Yes);
    gtk_window_set_deletable(window, TRUE);
    if (spec.centred == Centred::Yes) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    gtk_window_set_default_size(window, spec.size.width, spec.size.height);
    if (spec.min_size) {
        GdkGeometry hints{};
        hints.min_width = spec.min_size->width;
        hints.min_height = spec.min_size->height;
        gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MIN_SIZE);
    }

    w.content = make_content_manager(origin_, options_, channel_key_);
    w.view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_.get(),
                                          "user-content-manager", w.content, nullptr));
    // A fixed-size GTK 3 window takes its size from its content, not from the
    // default size, so the view asks for the table's size.
    if (spec.resizable == Resizable::No)
        gtk_widget_set_size_request(GTK_WIDGET(w.view), spec.size.width, spec.size.height);

    if (spec.transparent == Transparent::Yes) {
        if (GdkVisual* rgba = gdk_screen_get_rgba_visual(gtk_widget_get_screen(w.window)))
            gtk_widget_set_visual(w.window, rgba);
        gtk_widget_set_app_paintable(w.window, TRUE);
        const GdkRGBA clear{0, 0, 0, 0};
        webkit_web_view_set_background_color(w.view, &clear);
    }
    gtk_container_add(GTK_CONTAINER(w.window), GTK_WIDGET(w.view));

    g_signal_connect(w.window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                         auto* sw = static_cast<ShellWindow*>(data);
                         sw->owner->forget(*sw);
                     }),
                     &w);
    g_signal_connect(w.window, "focus-out-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer data) -> gboolean {
                         auto* sw = static_cast<ShellWindow*>(data);
                         if (sw->focus_lost) {
                             // Hiding inside the focus handler confuses GTK's
                             // focus bookkeeping; do it right after.
                             std::string label(sw->spec.label);
                             GtkPlatform* owner = sw->owner;
                             owner->post_to_ui([owner, label] {
                                 if (ShellWindow* still = owner->find(label); still && still->focus_lost)
                                     still->focus_lost();
                             });
                         }
                         return FALSE;
                     }),
                     &w);
    if (spec.shadow == Shadow::No)
        g_signal_connect(w.window, "realize", G_CALLBACK(+[](GtkWidget* widget, gpointer) {
                             drop_compositor_shadow(widget);
                         }),
                         nullptr);

    connect_view(w);
    gtk_widget_show(GTK_WIDGET(w.view));
    // Every window exists on the X server from launch, hidden or not, so its
    // shape and placement apply before it is first shown.
    gtk_widget_realize(w.window);
    windows_.emplace(std::string(spec.label), std::move(owned));
    if (spec.visible_at_launch == VisibleAtLaunch::No && holding_hidden_loads_) {
        deferred_loads_.emplace_back(spec.label);
    } else {
        webkit_web_view_load_uri(w.view, page_route_url(options_, spec.route).c_str());
    }
    if (spec.visible_at_launch == VisibleAtLaunch::Yes && deferred_loads_.empty() && !holding_hidden_loads_) {
        holding_hidden_loads_ = true;
        // Whatever happens to the splash page, the others load soon.
        g_timeout_add(kLongestHold.count(), +[](gpointer self) -> gboolean {
            static_cast<GtkPlatform*>(self)->load_deferred_pages();
            return G_SOURCE_REMOVE;
        }, this);
    }
    if (spec.visible_at_launch == VisibleAtLaunch::Yes) {
        gtk_widget_show(w.window);
        // Focus on map is only a hint that window managers may pass over for a
        // window kept out of the taskbar (openbox does); an explicit
        // activation request is what they honour.
        if (spec.focus_at_creation == FocusAtCreation::Yes) (void)focus(spec.label);
    }
    return {};
}

void GtkPlatform::load_deferred_pages() {
    holding_hidden_loads_ = false;
    std::vector<std::string> labels;
    labels.swap(deferred_loads_);
    for (const std::string& label : labels)
        if (ShellWindow* w = find(label)) webkit_web_view_load_uri(w->view, page_route_url(options_, w->spec.route).c_str());
}

void GtkPlatform::forget(ShellWindow& window) {
    g_signal_handlers_disconnect_by_data(window.content, &window);
    g_signal_handlers_disconnect_by_data(window.view, &window);
    g_object_unref(window.content);
    auto it = windows_.find(window.spec.label);
    if (it != windows_.end() && it->second.get() == &window) windows_.erase(it);
}

bool GtkPlatform::has_window(std::string_view label) const { return windows_.contains(label); }

Result<void> GtkPlatform::show(std::string_view label) {
    auto w = lookup(label);
    if (!w) return w.error();
    // Focus is given only by focus(): the start-up fallback shows the main
    // window without taking the focus from what the person is doing.
    gtk_window_set_focus_on_map(GTK_WINDOW(w.value()->window), FALSE);
    gtk_widget_show(w.value()->window);
    return {};
}

Result<void> GtkPlatform::hide(std::string_view label) {
    auto w = lookup(label);
    if (!w) return w.error();
    gtk_widget_hide(w.value()->window);
    return {};
}

Result<void> GtkPlatform::close(std::string_view label) {
    auto w = lookup(label);
    if (!w) return w.error();
    gtk_widget_destroy(w.value()->window);  // "destroy" drops it from the table
    return {};
}

Result<void> GtkPlatform::focus(std::string_view label) {
    auto w = lookup(label);
    if (!w) return w.error();
    GtkWidget* window = w.value()->window;
    // Window managers refuse focus requests without a current timestamp.
    guint32 time = GDK_CURRENT_TIME;
    if (GdkWindow* gdk_window = gtk_widget_get_window(window); gdk_window && GDK_IS_X11_WINDOW(gdk_window))
        time = gdk_x11_get_server_time(gdk_window);
    gtk_window_present_with_time(GTK_WINDOW(window), time);
    return {};
}

Result<void> GtkPlatform::centre(std::string_view label) {
    auto w = lookup(label);
    if (!w) return w.error();
    GtkWidget* window = w.value()->window;
    GdkDisplay* display = gtk_widget_get_display(window);
    GdkMonitor* monitor = nullptr;
    if (GdkWindow* gdk_window = gtk_widget_get_window(window))
        monitor = gdk_display_get_monitor_at_window(display, gdk_window);
    if (!monitor) monitor = gdk_display_get_primary_monitor(display);
    if (!monitor) monitor = gdk_display_get_monitor(display, 0);
    if (!monitor) return make_error("no monitor to centre on");
    GdkRectangle area;
    gdk_monitor_get_geometry(monitor, &area);
    int width = 0;
    int height = 0;
    gtk_window_get_size(GTK_WINDOW(window), &width, &height);
    gtk_window_move(GTK_WINDOW(window), area.x + (area.width - width) / 2, area.y + (area.height - height) / 2);
    return {};
}

Result<void> GtkPlatform::move(std::string_view label, int x, int y) {
    auto w = lookup(label);
    if (!w) return w.error();
    gtk_window_move(GTK_WINDOW(w.value()->window), x, y);
    return {};
}

Result<void> GtkPlatform::resize(std::string_view label, int width, int height) {
    auto w = lookup(label);
    if (!w) return w.error();
    ShellWindow& sw = *w.value();
    if (sw.spec.resizable == Resizable::No) gtk_widget_set_size_request(GTK_WIDGET(sw.view), width, height);
    gtk_window_resize(GTK_WINDOW(sw.window), width, height);
    return {};
}

Result<bool> GtkPlatform::is_visible(std::string_view label) {
    auto w = lookup(label);
    if (!w) return w.error();
    return static_cast<bool>(gtk_widget_get_visible(w.value()->window));
}

Result<void> GtkPlatform::set_click_through(std::string_view label) {
    auto w = lookup(label);
    if (!w) return w.error();
    cairo_region_t* nothing = cairo_region_create();
    gtk_widget_input_shape_combine_region(w.value()->window, nothing);
    cairo_region_destroy(nothing);
    return {};
}

void GtkPlatform::limit_painting(std::string_view label, std::optional<std::vector<Rect>> region) {
    ShellWindow* w = find(label);
    if (!w) return;
    w->paint_limit = std::move(region);
    apply_paint_limit(*w);
}

// Without a compositor an RGBA window is painted opaque: the transparent parts
// turn black. The overlay then keeps only the shapes' areas, so the rest of the
// desktop stays visible; with a compositor the whole window stays, see-through.
void GtkPlatform::apply_paint_limit(ShellWindow& window) {
    if (!window.paint_limit || gdk_screen_is_composited(gtk_widget_get_screen(window.window))) {
        gtk_widget_shape_combine_region(window.window, nullptr);
        return;
    }
    cairo_region_t* region = region_of(*window.paint_limit);
    gtk_widget_shape_combine_region(window.window, region);
    cairo_region_destroy(region);
}

void GtkPlatform::reapply_paint_limits() {
    for (auto& [label, window] : windows_) apply_paint_limit(*window);
}

void GtkPlatform::on_focus_lost(std::string_view label, std::function<void()> handler) {
    if (ShellWindow* w = find(label)) w->focus_lost = std::move(handler);
}

Result<void> GtkPlatform::emit(std::string_view event, const nlohmann::json& payload) {
    auto script = emit_script(event, payload);
    if (!script) return script.error();
    for (auto& [label, window] : windows_) {
        // Only the application's own pages hear application events.
        if (!is_app_origin(window->committed_uri, origin_)) continue;
        webkit_web_view_evaluate_javascript(window->view, script.value().c_str(), -1, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
    }
    return {};
}

void GtkPlatform::post_to_ui(std::function<void()> task) {
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        +[](gpointer data) -> gboolean {
            (*static_cast<std::function<void()>*>(data))();
            return G_SOURCE_REMOVE;
        },
        new std::function<void()>(std::move(task)),
        +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

std::optional<MonitorGeometry> GtkPlatform::primary_monitor() {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return std::nullopt;
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (!monitor) monitor = gdk_display_get_monitor(display, 0);
    if (!monitor) return std::nullopt;
    GdkRectangle area;
    gdk_monitor_get_geometry(monitor, &area);
    return MonitorGeometry{area.x, area.y, area.width, area.height, gdk_monitor_get_scale_factor(monitor)};
}

int GtkPlatform::scale() {
    auto monitor = primary_monitor();
    return monitor ? monitor->scale : 1;
}

void GtkPlatform::set_shortcut_handler(ShortcutHandler handler) { shortcut_handler_ = std::move(handler); }

Result<void> GtkPlatform::register_shortcut(const Shortcut& shortcut) {
    static bool initialised = false;
    if (!initialised) {
        keybinder_init();
        initialised = true;
    }
    auto bound = std::make_unique<BoundShortcut>(BoundShortcut{this, shortcut, accelerator_for(shortcut)});
    bound->filtered = workarounds::keybinder_misses_shifted_letters(shortcut);
    // keybinder reports presses only; the core ignores releases anyway.
    gboolean ok = keybinder_bind(
        bound->accelerator.c_str(),
        bound->filtered ? +[](const char*, void*) {}  // reported by the root filter instead
                        : +[](const char*, void* data) {
                              auto* b = static_cast<BoundShortcut*>(data);
                              b->platform->on_shortcut_pressed(b->shortcut);
                          },
        bound.get());
    if (!ok)
        return make_error("the system refused the shortcut " + bound->accelerator + " (is another program using it?)");
    if (bound->filtered) gdk_window_add_filter(gdk_get_default_root_window(), shifted_letter_filter, bound.get());
    bound_shortcuts_.push_back(std::move(bound));
    return {};
}

void GtkPlatform::on_shortcut_pressed(const Shortcut& shortcut) {
    if (shortcut_handler_) shortcut_handler_({shortcut, KeyState::Pressed});
}

void GtkPlatform::unbind_shortcuts() {
    // keybinder and the root filter keep raw pointers to these records.
    for (const auto& bound : bound_shortcuts_) {
        keybinder_unbind_all(bound->accelerator.c_str());
        if (bound->filtered) gdk_window_remove_filter(gdk_get_default_root_window(), shifted_letter_filter, bound.get());
    }
    bound_shortcuts_.clear();
}

Result<void> GtkPlatform::move_mouse(int x, int y) { return x11::move_mouse(x, y, scale()); }
Result<void> GtkPlatform::click_at(int x, int y) { return x11::click_at(x, y, scale()); }
Result<void> GtkPlatform::double_click_at(int x, int y) { return x11::double_click_at(x, y, scale()); }
Result<void> GtkPlatform::scroll(int amount) { return x11::scroll(amount); }
Result<void> GtkPlatform::type_text(const std::string& text) { return x11::type_text(text); }
Result<void> GtkPlatform::press_key(const KeyChoice& key) { return x11::press_key(key); }

Result<std::string> GtkPlatform::capture_screen() {
    auto directory = capture_directory();
    if (!directory) return directory.error();
    return capture_to_base64(directory.value(), x11::write_primary_monitor_png);
}

std::string GtkPlatform::frontmost() { return x11::frontmost(); }

void GtkPlatform::run_later(int milliseconds, std::function<void()> task) {
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, static_cast<guint>(milliseconds),
        +[](gpointer data) -> gboolean {
            (*static_cast<std::function<void()>*>(data))();
            return G_SOURCE_REMOVE;
        },
        new std::function<void()>(std::move(task)),
        +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

void GtkPlatform::handle_message(ShellWindow& window, JSCValue* message, WebKitScriptMessageReply* reply) {
    // Checked here again, whatever the page script did: only the page that is
    // showing counts, and only an exact match of scheme, host and port.
    if (!is_app_origin(window.committed_uri, origin_)) {
        webkit_script_message_reply_return_error_message(reply, refused_origin_error(window.committed_uri).c_str());
        return;
    }
    GCharPtr text(jsc_value_to_json(message, 0));
    nlohmann::json parsed = text ? nlohmann::json::parse(text.get(), nullptr, false) : nlohmann::json();
    auto command = parsed.is_object() ? parsed.find("command") : parsed.end();
    if (!parsed.is_object() || command == parsed.end() || !command->is_string()) {
        webkit_script_message_reply_return_error_message(reply, "malformed message: expected {command, args}");
        return;
    }
    nlohmann::json args = parsed.contains("args") ? parsed["args"] : nlohmann::json::object();
    if (options_.bench_fd >= 0 && command->get<std::string>() == kBenchFirstMessage) {
        std::string line = std::string(window.spec.label) + "\n";
        (void)!::write(options_.bench_fd, line.data(), line.size());
        ObjectPtr<JSCValue> none = ObjectPtr<JSCValue>::adopt(jsc_value_new_null(jsc_value_get_context(message)));
        webkit_script_message_reply_return_value(reply, none.get());
        return;
    }
    auto key = parsed.find(kChannelKeyField);
    if (key == parsed.end() || !key->is_string() || key->get<std::string>() != channel_key_) {
        webkit_script_message_reply_return_error_message(reply, refused_frame_error().c_str());
        return;
    }
    if (!app_) {
        webkit_script_message_reply_return_error_message(reply, "the shell is not ready");
        return;
    }
    Result<nlohmann::json> answer = dispatch_command(*app_, command->get<std::string>(), args);
    if (!answer) {
        webkit_script_message_reply_return_error_message(reply, answer.error().message.c_str());
        return;
    }
    std::string json = answer.value().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    ObjectPtr<JSCValue> value = ObjectPtr<JSCValue>::adopt(jsc_value_new_string(jsc_value_get_context(message), json.c_str()));
    webkit_script_message_reply_return_value(reply, value.get());
}

}  // namespace zarn::gtk
