#pragma once
// The log. Warnings and errors show by default; a line whose level is off costs no formatting.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Engine::Log {

enum class Level { Trace, Debug, Info, Warning, Error, Off };

void SetLevel(Level level);
Level GetLevel();
inline bool Enabled(Level level) { return level >= GetLevel(); }
/// Parses "trace", "debug", "info", "warn"/"warning", "error" or "off"; false when unknown.
bool ParseLevel(std::string_view text, Level& level);

void Write(Level level, std::string_view line);
/// Errors written since the program started, whatever the level: tools fail a run that logged one.
uint64_t ErrorCount();
uint64_t WarningCount();
/// Called with every line that is written, after the console; for tools that watch the log.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled(Level::Info)) Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled(Level::Debug)) Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, Enabled(Level::Warning) ? fmt::format(format, std::forward<Args>(args)...) : std::string());
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    // Errors are always formatted: listeners and counters see them even when the console is quiet.
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Engine::Log
