#pragma once
// The native commands page script may call, with their argument decoding. A
// wrong argument never reaches a command; an unknown name runs nothing.
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/app.hpp"
#include "core/result.hpp"

namespace zarn {

// Success: the command's JSON result (null for commands without one).
// Failure: the text page script receives as the call's error.
Result<nlohmann::json> dispatch_command(App& app, std::string_view name, const nlohmann::json& args);

// The error texts of the dispatcher itself, so callers and tests can tell them
// from a command's own failure.
std::string argument_error(std::string_view command, std::string_view key, std::string_view problem);
std::string command_not_found_error(std::string_view command);

}  // namespace zarn
