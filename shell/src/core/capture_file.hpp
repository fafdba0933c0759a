#pragma once
// capture_screen's file handling, independent of how the pixels are grabbed.
#include <filesystem>
#include <functional>
#include <string>

#include "core/result.hpp"

namespace zarn {

// $XDG_CACHE_HOME/<bundle id>, else $HOME/.cache/<bundle id>; fails when neither
// variable names a folder.
Result<std::filesystem::path> capture_directory();

// Creates the directory (and parents), lets `write_capture` write the PNG at
// <dir>/zarn-screen.png, reads back exactly what this run wrote and answers it
// as standard padded base64. A file left by an earlier capture is never answered.
using CaptureWriter = std::function<Result<void>(const std::filesystem::path& file)>;
Result<std::string> capture_to_base64(const std::filesystem::path& directory,
                                      const CaptureWriter& write_capture);

} // namespace zarn
