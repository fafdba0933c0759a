#include "core/commands.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/key_table.hpp"

namespace zarn {

using nlohmann::json;

std::string argument_error(std::string_view command, std::string_view key, std::string_view problem) {
    return "invalid args `" + std::string(key) + "` for command `" + std::string(command) +
           "`: " + std::string(problem);
}

std::string command_not_found_error(std::string_view command) {
    return "command " + std::string(command) + " not found";
}

namespace {

// Reads named arguments of one call; the first bad one ends the call.
class Arguments {
public:
    Arguments(std::string_view command, const json& args) : command_(command), args_(args) {}

    Result<std::int32_t> integer(std::string_view key) const {
        auto value = find(key);
        if (!value) return value.error();
        const json& v = *value.value();
        if (v.is_number_integer() && !v.is_number_unsigned()) {
            auto n = v.get<std::int64_t>();
            if (in_range(n)) return static_cast<std::int32_t>(n);
            return fail(key, "a whole number in the signed 32-bit range");
        }
        if (v.is_number_unsigned()) {
            auto n = v.get<std::uint64_t>();
            if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return static_cast<std::int32_t>(n);
            return fail(key, "a whole number in the signed 32-bit range");
        }
        if (v.is_number_float()) {
            // Script numbers are doubles; 5 may arrive as 5.0, 5.5 never passes.
            double d = v.get<double>();
            if (std::isfinite(d) && std::trunc(d) == d && d >= std::numeric_limits<std::int32_t>::min() &&
                d <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(d);
            return fail(key, "a whole number in the signed 32-bit range");
        }
        return fail(key, "expected a number");
    }

    Result<std::string> string(std::string_view key) const {
        auto value = find(key);
        if (!value) return value.error();
        if (!value.value()->is_string()) return fail(key, "expected a string");
        return value.value()->get<std::string>();
    }

    Result<json> any(std::string_view key) const {
        auto value = find(key);
        if (!value) return value.error();
        return *value.value();
    }

private:
    static bool in_range(std::int64_t n) {
        return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
    }

    Result<const json*> find(std::string_view key) const {
        auto it = args_.find(key);
        if (it == args_.end()) return fail(key, "missing key");
        return &*it;
    }

    Error fail(std::string_view key, std::string_view problem) const {
        return make_error(argument_error(command_, key, problem));
    }

    std::string_view command_;
    const json& args_;
};

Result<json> done(Result<void> outcome) {
    if (!outcome) return outcome.error();
    return json(nullptr);
}

using Pointer = Result<void> (Platform::*)(int, int);

Result<json> pointer_command(App& app, const Arguments& a, Pointer operation) {
    auto x = a.integer("x");
    if (!x) return x.error();
    auto y = a.integer("y");
    if (!y) return y.error();
    return done((app.platform().*operation)(x.value(), y.value()));
}

struct Command {
    std::string_view name;
    Result<json> (*run)(App& app, const Arguments& args);
};

constexpr std::array<Command, 12> kCommands{{
    {"move_mouse", [](App& app, const Arguments& a) { return pointer_command(app, a, &Platform::move_mouse); }},
    {"click_at", [](App& app, const Arguments& a) { return pointer_command(app, a, &Platform::click_at); }},
    {"double_click_at",
     [](App& app, const Arguments& a) { return pointer_command(app, a, &Platform::double_click_at); }},
    {"scroll",
     [](App& app, const Arguments& a) -> Result<json> {
         auto amount = a.integer("amount");
         if (!amount) return amount.error();
         return done(app.platform().scroll(amount.value()));
     }},
    {"type_text",
     [](App& app, const Arguments& a) -> Result<json> {
         auto text = a.string("text");
         if (!text) return text.error();
         return done(app.platform().type_text(text.value()));
     }},
    {"press_key",
     [](App& app, const Arguments& a) -> Result<json> {
         auto name = a.string("key");
         if (!name) return name.error();
         auto key = resolve_key(name.value());  // before any synthesiser exists
         if (!key) return key.error();
         return done(app.platform().press_key(key.value()));
     }},
    {"capture_screen",
     [](App& app, const Arguments&) -> Result<json> {
         auto png = app.platform().capture_screen();
         if (!png) return png.error();
         return json(std::move(png).value());
     }},
    {"screen_size",
     [](App& app, const Arguments&) -> Result<json> {
         auto monitor = app.platform().primary_monitor();
         if (!monitor) return json::array({0, 0});
         return json::array({monitor->width, monitor->height});
     }},
    {"frontmost", [](App& app, const Arguments&) -> Result<json> { return json(app.platform().frontmost()); }},
    {"draw_overlay",
     [](App& app, const Arguments& a) -> Result<json> {
         auto shapes = a.any("shapes");
         if (!shapes) return shapes.error();
         return done(app.draw_overlay(shapes.value()));
     }},
    {"clear_overlay",
     [](App& app, const Arguments&) -> Result<json> {
         app.clear_overlay();
         return json(nullptr);
     }},
    {"app_ready",
     [](App& app, const Arguments&) -> Result<json> {
         app.app_ready();
         return json(nullptr);
     }},
}};

}  // namespace

Result<json> dispatch_command(App& app, std::string_view name, const json& args) {
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        // Keys beyond a command's own are ignored, as a caller adding optional
        // fields later must not break older shells.
        if (!args.is_object()) return make_error(argument_error(name, "args", "expected an object"));
        return command.run(app, Arguments(name, args));
    }
    return make_error(command_not_found_error(name));
}

}  // namespace zarn
