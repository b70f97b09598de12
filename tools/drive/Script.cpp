/*
 * Turns one line of a script into a typed Command, or into an error message for the user.
 * ParseLine splits the line with SplitWords, drops blank and comment lines, and gives the rest to
 * Parse, which picks a branch by the first word. Each branch checks the number of words before it
 * reads them by index, mostly through a Reader that keeps the message of a failed check. An until
 * with repeated commands calls Parse again for each of them. Nothing is run here, and no state is
 * kept between lines.
 */
#include "drive/Script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Morwick::Drive {
namespace {

// Seconds an until waits when the line gives no time.
constexpr double kDefaultUntil = 30.0;

// The whole word must be a number: "12s" stops before its end and is refused. from_chars also
// accepts "inf" and "nan", which the isfinite test turns away.
std::optional<double> Number(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// It only refers to the words, so they must outlive it. Index 0 is the verb and arguments start at
// 1. A method that fails leaves its message in error, which the caller returns through failed().
struct Reader {
    const std::vector<std::string>& words;
    std::string error;

    // The verb is not counted. The words must not be empty, or size() - 1 would wrap to a huge
    // number; ParseLine and the until branch both see to that before they call Parse.
    bool Count(size_t least, size_t most, std::string_view usage) {
        if (words.size() - 1 < least || words.size() - 1 > most) {
            error = "expected: " + std::string(usage);
            return false;
        }
        return true;
    }

    // The index is not checked here, so the word count must be checked first. Zero is a valid
    // time.
    std::optional<double> Seconds(size_t index) {
        auto value = Number(words[index]);
        if (!value || *value < 0) {
            error = "not a number of seconds: " + words[index];
            return std::nullopt;
        }
        return value;
    }

    // Reads the words at index and index + 1, both of which must exist. The bounds themselves are
    // allowed. The message shows them as whole numbers, so low and high should be whole.
    std::optional<Engine::Vector2> Point(size_t index, float low, float high) {
        auto x = Number(words[index]);
        auto y = Number(words[index + 1]);
        if (!x || !y || *x < low || *x > high || *y < low || *y > high) {
            error = "not a point from " + std::to_string(static_cast<int>(low)) + " to " +
                    std::to_string(static_cast<int>(high)) + ": " + words[index] + " " + words[index + 1];
            return std::nullopt;
        }
        return Engine::Vector2(static_cast<float>(*x), static_cast<float>(*y));
    }

    // An index past the last word means that no phase was given, which is a full press.
    std::optional<Phase> PhaseAt(size_t index) {
        if (index >= words.size()) return Phase::Press;
        if (words[index] == "down") return Phase::Down;
        if (words[index] == "up") return Phase::Up;
        error = "expected down or up, not " + words[index];
        return std::nullopt;
    }
};

template <class T>
ParseResult Ok(T command) {
    return ParseResult{Command(std::move(command)), {}};
}

ParseResult Fail(std::string error) { return ParseResult{std::nullopt, std::move(error)}; }

// Expects at least one word. A result without a command carries an error here; the result with
// neither comes only from ParseLine.
ParseResult Parse(const std::vector<std::string>& words) {
    Reader read{words, {}};
    const std::string& verb = words[0];
    auto failed = [&] { return Fail(read.error); };

    if (verb == "wait") {
        if (!read.Count(1, 1, "wait SECONDS")) return failed();
        auto seconds = read.Seconds(1);
        return seconds ? Ok(Wait{*seconds}) : failed();
    }
    if (verb == "tap") {
        if (!read.Count(1, 2, "tap NAME [down|up] or tap X Y")) return failed();
        if (words.size() == 2) return Ok(TapControl{words[1]});
        // The second word decides the form: "tap Play down" names a control, "tap 0.5 0.5" is a
        // point. With the word known to be down or up, PhaseAt cannot come back empty, so it is
        // dereferenced at once.
        if (words[2] == "down" || words[2] == "up") return Ok(TapControl{words[1], *read.PhaseAt(2)});
        auto point = read.Point(1, 0, 1);
        return point ? Ok(TapPoint{*point}) : failed();
    }
    if (verb == "finger") {
        if (!read.Count(4, 4, "finger ID down|move|up X Y")) return failed();
        auto id = Number(words[1]);
        // Comparing with the floor refuses fractions such as 1.5.
        if (!id || *id < 0 || *id != std::floor(*id)) return Fail("not a finger id: " + words[1]);
        FingerPhase phase;
        if (words[2] == "down")
            phase = FingerPhase::Down;
        else if (words[2] == "move")
            phase = FingerPhase::Move;
        else if (words[2] == "up")
            phase = FingerPhase::Up;
        else
            return Fail("expected down, move or up, not " + words[2]);
        auto point = read.Point(3, 0, 1);
        return point ? Ok(Finger{static_cast<int>(*id), phase, *point}) : failed();
    }
    if (verb == "swipe") {
        // Two points are the least: verb, seconds and four numbers make 6 words. The words after
        // the first two must pair up, so 7 words leave 5 and fail.
        if (words.size() < 6 || (words.size() - 2) % 2 != 0) return Fail("expected: swipe SECONDS X Y X Y ...");
        auto seconds = read.Seconds(1);
        if (!seconds) return failed();
        Swipe swipe{*seconds, {}};
        for (size_t i = 2; i < words.size(); i += 2) {
            auto point = read.Point(i, 0, 1);
            if (!point) return failed();
            swipe.points.push_back(*point);
        }
        return Ok(std::move(swipe));
    }
    // Must stay ahead of the next branch, which would take "plug" and "unplug" for button names.
    if (verb == "pad" && words.size() == 2 && (words[1] == "unplug" || words[1] == "plug"))
        return Ok(PadPlug{words[1] == "plug"});
    if (verb == "key" || verb == "pad") {
        if (!read.Count(1, 2, verb == "key" ? "key NAME [down|up]" : "pad BUTTON [down|up], pad unplug|plug"))
            return failed();
        auto phase = read.PhaseAt(2);
        if (!phase) return failed();
        if (verb == "key") return Ok(Key{words[1], *phase});
        return Ok(Pad{words[1], *phase});
    }
    if (verb == "stick") {
        if (!read.Count(2, 2, "stick X Y")) return failed();
        auto value = read.Point(1, -1, 1);
        return value ? Ok(Stick{*value}) : failed();
    }
    if (verb == "type") {
        if (!read.Count(1, 1, "type TEXT (quote words with spaces)")) return failed();
        return Ok(Type{words[1]});
    }
    if (verb == "background" || verb == "foreground" || verb == "dump") {
        if (!read.Count(0, 0, verb)) return failed();
        if (verb == "background") return Ok(Background{});
        if (verb == "foreground") return Ok(Foreground{});
        return Ok(Dump{});
    }
    if (verb == "resize") {
        if (!read.Count(1, 1, "resize WxH")) return failed();
        int width = 0, height = 0;
        char x = 0, extra = 0;
        // The fourth conversion is there to catch trailing characters: "1280x720" fills three
        // values, while "1280x720p" fills four and is refused.
        if (std::sscanf(words[1].c_str(), "%d%c%d%c", &width, &x, &height, &extra) != 3 || x != 'x' || width < 64 ||
            height < 64)
            return Fail("not a size such as 1280x720: " + words[1]);
        return Ok(Resize{width, height});
    }
    if (verb == "until") {
        constexpr std::string_view usage =
            "until scene NAME [SECONDS] [every SECONDS COMMAND [then COMMAND]...] or until text TEXT [SECONDS] [every "
            "SECONDS COMMAND [then COMMAND]...]";
        // The words before "every" are the wait's own; the name or text itself may be "every".
        const auto every = std::find(words.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(3, words.size())),
                                     words.end(), "every");
        // In "until scene Menu 10 every 2 tap Play" the word "every" is at index 4, so own is 4
        // and words[3] holds the 10 seconds. With own at 3 the default time applies. Without
        // "every" the search ends at words.end(), and own is the number of words.
        const auto own = static_cast<size_t>(every - words.begin());
        if (own < 3 || own > 4) return Fail("expected: " + std::string(usage));
        double seconds = kDefaultUntil;
        if (own == 4) {
            auto given = read.Seconds(3);
            if (!given) return failed();
            seconds = *given;
        }
        std::shared_ptr<const Repeated> repeated;
        if (every != words.end()) {
            // "every", its seconds and one word of a command are the least.
            if (words.end() - every < 3) return Fail("expected: every SECONDS COMMAND");
            auto period = read.Seconds(own + 1);
            if (!period) return failed();
            Repeated turns{*period, {}};
            // Each turn takes the words up to the next "then" or the end. "tap A then tap B" gives
            // two commands.
            for (auto from = every + 2;;) {
                const auto to = std::find(from, words.end(), "then");
                const std::vector<std::string> rest(from, to);
                // Catches a "then" at the end, at the start or next to another one.
                if (rest.empty()) return Fail("expected a command after every SECONDS and each then");
                // Refusing until here also keeps Parse from nesting more than one level deep.
                if (rest[0] == "wait" || rest[0] == "until" || rest[0] == "monkey")
                    return Fail("every cannot repeat " + rest[0]);
                ParseResult inner = Parse(rest);
                // An error in a repeated command becomes the error of the whole line.
                if (!inner.command) return inner;
                turns.commands.push_back(std::move(*inner.command));
                if (to == words.end()) break;
                from = to + 1;
            }
            // The shared pointer breaks a cycle of types: Repeated holds Commands, and a Command
            // can hold an until. Copies of the command share one unchanging list.
            repeated = std::make_shared<const Repeated>(std::move(turns));
        }
        if (words[1] == "scene") return Ok(UntilScene{words[2], seconds, std::move(repeated)});
        if (words[1] == "text") return Ok(UntilText{words[2], seconds, std::move(repeated)});
        return Fail("expected until scene or until text, not until " + words[1]);
    }
    if (verb == "restart") {
        constexpr std::string_view usage = "restart kickoff|throwin|corner|goalkick home|away";
        if (!read.Count(2, 2, usage)) return failed();
        static constexpr std::pair<std::string_view, RestartKind> kinds[] = {{"kickoff", RestartKind::KickOff},
                                                                             {"throwin", RestartKind::ThrowIn},
                                                                             {"corner", RestartKind::Corner},
                                                                             {"goalkick", RestartKind::GoalKick}};
        const auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                                       [&](const auto& entry) { return entry.first == words[1]; });
        if (kind == std::end(kinds) || (words[2] != "home" && words[2] != "away"))
            return Fail("expected: " + std::string(usage));
        return Ok(Restart{kind->second, words[2] == "home"});
    }
    if (verb == "monkey") {
        if (!read.Count(1, 1, "monkey SECONDS")) return failed();
        auto seconds = read.Seconds(1);
        return seconds ? Ok(Monkey{*seconds}) : failed();
    }
    if (verb == "shot") {
        if (!read.Count(1, 1, "shot FILE.png")) return failed();
        // The length test refuses a bare ".png" and keeps size() - 4 from wrapping on shorter
        // words.
        if (words[1].size() < 5 || words[1].substr(words[1].size() - 4) != ".png")
            return Fail("a shot is a .png file: " + words[1]);
        return Ok(Shot{words[1]});
    }
    return Fail("unknown command: " + verb);
}

}  // namespace

// Goes through the line once. inWord is kept apart from the text collected, because a word begun
// by quotes may be empty and still counts.
std::optional<std::vector<std::string>> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Works inside and outside quotes, so \" gives a plain quote mark. A backslash at the very
        // end has nothing to keep and is added as it stands.
        if (c == '\\' && i + 1 < line.size()) {
            word += line[++i];
            inWord = true;
        } else if (c == '"') {
            // Quotes may open in the middle of a word: ab"c d"e is the one word abc de.
            quoted = !quoted;
            inWord = true;  // "" is an empty word.
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            // A carriage return separates words too, so lines with Windows endings leave none in
            // the last word. Several spaces in a row add no empty words.
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words.push_back(std::move(word));
    return words;
}

ParseResult ParseLine(std::string_view line) {
    auto words = SplitWords(line);
    if (!words) return Fail("a quote is not closed");
    // Neither a command nor an error, which tells the caller to skip the line.
    if (words->empty() || (*words)[0].starts_with('#')) return {};
    return Parse(*words);
}

}  // namespace Morwick::Drive
