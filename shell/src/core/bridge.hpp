#pragma once
// The page side of the command channel: which pages are the application's own,
// the script that gives those pages `window.__ZARN_SHELL__`, and the scripts
// that hand settings and events to them. Platform-neutral so the origin rule is
// tested without a webview.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/result.hpp"

namespace zarn {

struct Origin {
    std::string scheme;
    std::string host;
    int port = -1;  // -1: none given
    friend bool operator==(const Origin&, const Origin&) = default;
};

enum class PageSource { Bundle, DevServer };

// zarn://app for the bundle; http://localhost:5175 for a development build.
Origin app_origin(PageSource source);
std::string page_url(PageSource source, std::string_view route);

// Scheme, host and port of a URI; nullopt when it has none we could trust
// (no authority, user info, a malformed port).
std::optional<Origin> origin_of(std::string_view uri);

// Exact comparison of scheme, host and port; never a prefix match.
bool is_app_origin(std::string_view uri, const Origin& app);

// Defines window.__ZARN_SHELL__ over the script message handler "zarn". The
// script checks the page's own origin again before defining anything. Every
// message carries `channel_key`, a secret of this run: frames that did not get
// the script (a foreign iframe inside one of our pages) cannot produce it.
std::string bridge_script(const Origin& app, std::string_view channel_key);
inline constexpr std::string_view kChannelKeyField = "key";

// window.__ZARN_CONFIG__ with the keys whose values are set; empty when none is.
std::string config_script(const std::optional<std::string>& api_base,
                          const std::optional<std::string>& operator_base);

// The call that delivers an application-wide event in one page.
Result<std::string> emit_script(std::string_view event, const nlohmann::json& payload);

std::string refused_origin_error(std::string_view uri);
std::string refused_frame_error();

}  // namespace zarn
