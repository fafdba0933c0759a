/*
 * Decides which pages count as the application's own and builds the JavaScript text the shell runs
 * inside them. app_origin and page_url give the bundle or development-server address; origin_of
 * splits a URI into scheme, host and port, so is_app_origin can compare the parts exactly.
 * bridge_script defines window.__ZARN_SHELL__: its invoke posts messages carrying the channel key,
 * and its __emit is the function that emit_script's output calls. config_script publishes the
 * optional settings. Each value placed in script text goes through a JSON dump, so it lands there
 * as a literal.
 */
#include "core/bridge.hpp"

#include <algorithm>
#include <cctype>

namespace zarn {

Origin app_origin(PageSource source) {
    if (source == PageSource::DevServer) return {"http", "localhost", 5175};
    return {"zarn", "app", -1};
}

std::string page_url(PageSource source, std::string_view route) {
    Origin o = app_origin(source);
    std::string url = o.scheme + "://" + o.host;
    if (o.port >= 0) url += ":" + std::to_string(o.port);
    return url + std::string(route);
}

std::optional<Origin> origin_of(std::string_view uri) {
    std::size_t colon = uri.find(':');
    // Without a colon, or with one as the first character, there is no scheme to read.
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    Origin origin;
    for (char c : uri.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
        origin.scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    std::string_view rest = uri.substr(colon + 1);
    // A URI such as "about:blank" yields an empty host and port -1, which never equals either app
    // origin, since both have a host.
    if (rest.substr(0, 2) != "//") return origin;  // data:, about:blank: no host at all
    rest.remove_prefix(2);
    // The authority ends at the first '/', '?' or '#'; the min turns npos into the end of the
    // string.
    std::string_view authority = rest.substr(0, std::min(rest.find_first_of("/?#"), rest.size()));
    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    std::size_t port_colon = authority.rfind(':');
    // An authority containing ']' (a bracketed IPv6 literal) is kept whole as the host, port
    // digits included.
    if (port_colon != std::string_view::npos && authority.find(']') == std::string_view::npos) {
        std::string_view digits = authority.substr(port_colon + 1);
        authority = authority.substr(0, port_colon);
        // An empty port ("localhost:") is refused, and so is one longer than five digits, which
        // also keeps the int from overflowing.
        if (digits.empty() || digits.size() > 5) return std::nullopt;
        int port = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            port = port * 10 + (c - '0');
        }
        // Five digits can still exceed the range: "99999" is refused here.
        if (port > 65535) return std::nullopt;
        origin.port = port;
    }
    // Only the scheme is lowercased; the host is kept exactly as written.
    origin.host = std::string(authority);
    return origin;
}

bool is_app_origin(std::string_view uri, const Origin& app) {
    std::optional<Origin> origin = origin_of(uri);
    // A URI that origin_of refuses never matches; otherwise scheme, host and port must all be
    // equal.
    return origin && *origin == app;
}

std::string refused_origin_error(std::string_view uri) {
    // The URI is cut to 200 characters, so the error text stays bounded.
    return "refused: the page at " + std::string(uri.substr(0, 200)) +
           " is not one of the application's own pages";
}

std::string refused_frame_error() {
    return "refused: the message did not come from the application's own page";
}

std::string bridge_script(const Origin& app, std::string_view channel_key) {
    std::string origin = app.scheme + "://" + app.host + (app.port >= 0 ? ":" + std::to_string(app.port) : "");
    // The origin is ours and plain ASCII; dumped as JSON it is a safe JS literal.
    std::string literal = nlohmann::json(origin).dump();
    // The script runs only in the top frame and only on a page whose origin matches, and it
    // defines nothing if the name already exists. invoke sends args through JSON first, so a value
    // that JSON cannot hold is rejected before posting; a missing or null reply becomes null.
    // __emit loops over a copy, so a handler can unsubscribe during dispatch, and a handler that
    // throws does not stop the rest. The frozen, non-configurable property cannot be replaced by
    // page code.
    return R"JS((() => {
  if (window.top !== window) return;
  if (location.protocol + '//' + location.host !== )JS" +
           literal + R"JS() return;
  if (Object.prototype.hasOwnProperty.call(window, '__ZARN_SHELL__')) return;
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers && handlers.zarn;
  if (!channel) return;
  const post = channel.postMessage.bind(channel);
  const key = )JS" + nlohmann::json(std::string(channel_key)).dump() + R"JS(;
  const listeners = new Map();
  const shell = {
    invoke(command, args) {
      let message;
      try {
        message = { command: String(command), args: args === undefined ? {} : JSON.parse(JSON.stringify(args)), key };
      } catch (e) {
        return Promise.reject(new Error('arguments are not JSON: ' + (e && e.message)));
      }
      return post(message).then(
        (reply) => (reply === undefined || reply === null ? null : JSON.parse(reply)),
        (e) => { throw e instanceof Error ? e : new Error(String(e)); });
    },
    listen(event, handler) {
      const name = String(event);
      if (typeof handler !== 'function') throw new TypeError('handler must be a function');
      if (!listeners.has(name)) listeners.set(name, new Set());
      const entry = (payload) => handler(payload);
      listeners.get(name).add(entry);
      return () => { const set = listeners.get(name); if (set) set.delete(entry); };
    },
    __emit(event, payload) {
      const set = listeners.get(String(event));
      if (!set) return;
      for (const entry of Array.from(set)) {
        try { entry(payload); } catch (e) { console.warn('zarn event handler failed', e); }
      }
    },
  };
  Object.defineProperty(window, '__ZARN_SHELL__', { value: Object.freeze(shell), writable: false, configurable: false, enumerable: false });
})();)JS";
}

std::string config_script(const std::optional<std::string>& api_base,
                          const std::optional<std::string>& operator_base) {
    nlohmann::json config = nlohmann::json::object();
    if (api_base) config["apiBase"] = *api_base;
    if (operator_base) config["operatorBase"] = *operator_base;
    // With neither setting present, the empty string tells the caller there is nothing to inject.
    if (config.empty()) return {};
    // ensure_ascii escapes U+2028/U+2029 and anything else outside ASCII; an
    // invalid UTF-8 byte becomes U+FFFD instead of aborting start-up.
    std::string literal = config.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    return "Object.defineProperty(window, '__ZARN_CONFIG__', { value: Object.freeze(" + literal +
           "), writable: false, configurable: false });";
}

Result<std::string> emit_script(std::string_view event, const nlohmann::json& payload) {
    try {
        // The event name and payload are dumped with ensure_ascii and the default strict handler,
        // so invalid UTF-8 throws and is caught below.
        std::string name = nlohmann::json(std::string(event)).dump(-1, ' ', true);
        std::string data = payload.dump(-1, ' ', true);
        // The guard makes the call do nothing on a page where the bridge was never defined.
        return "window.__ZARN_SHELL__ && window.__ZARN_SHELL__.__emit(" + name + ", " + data + ");";
    } catch (const nlohmann::json::exception& e) {
        return make_error(std::string("could not deliver the event: ") + e.what());
    }
}

}  // namespace zarn
