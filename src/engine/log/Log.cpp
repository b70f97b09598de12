#include "engine/log/Log.hpp"

#include <atomic>
#include <cstdio>

namespace Engine::Log {

namespace {
Level currentLevel = Level::Warning;
std::atomic<uint64_t> errors{0}, warnings{0};
std::function<void(Level, std::string_view)>& Listener() {
    static std::function<void(Level, std::string_view)> listener;
    return listener;
}
const char* Name(Level level) {
    switch (level) {
        case Level::Trace:
            return "trace";
        case Level::Debug:
            return "debug";
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
        case Level::Off:
            return "off";
    }
    return "?";
}
}  // namespace

void SetLevel(Level value) { currentLevel = value; }
Level GetLevel() { return currentLevel; }

bool ParseLevel(std::string_view text, Level& out) {
    struct Entry {
        std::string_view name;
        Level level;
    };
    static constexpr Entry entries[] = {{"trace", Level::Trace},  {"debug", Level::Debug},     {"info", Level::Info},
                                        {"warn", Level::Warning}, {"warning", Level::Warning}, {"error", Level::Error},
                                        {"off", Level::Off}};
    for (const Entry& entry : entries) {
        if (entry.name == text) {
            out = entry.level;
            return true;
        }
    }
    return false;
}

void Write(Level lineLevel, std::string_view line) {
    if (lineLevel == Level::Error) ++errors;
    if (lineLevel == Level::Warning) ++warnings;
    if (!Enabled(lineLevel)) return;
    std::fprintf(stderr, "[%s] %.*s\n", Name(lineLevel), static_cast<int>(line.size()), line.data());
    if (auto& listener = Listener()) listener(lineLevel, line);
}

uint64_t ErrorCount() { return errors; }
uint64_t WarningCount() { return warnings; }
void SetListener(std::function<void(Level, std::string_view)> listener) { Listener() = std::move(listener); }

}  // namespace Engine::Log
