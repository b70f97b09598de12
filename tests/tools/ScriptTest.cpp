/*
 * Checks how one line of a drive script becomes a command. SplitWords cuts the line into words,
 * and ParseLine turns it into a result that holds a command, an error text, or neither for a line
 * with nothing to do. Commands are alternatives of one variant, so the tests pick the expected
 * type with std::get, which throws if the line was read as another kind. Error texts are compared
 * whole, so a change of wording has to be made here too.
 */
#include <gtest/gtest.h>

#include "drive/Script.hpp"

namespace {

using namespace Morwick::Drive;

TEST(ScriptTest, WordsSplitOnSpacesAndQuotesKeepThemTogether) {
    // The result is an optional, empty when the line cannot be split, so it is dereferenced here
    // and tested for emptiness in the last case below.
    EXPECT_EQ(*SplitWords(R"(until text "KICK OFF" 12)"),
              (std::vector<std::string>{"until", "text", "KICK OFF", "12"}));
    EXPECT_EQ(*SplitWords(R"(type "say \"hi\"")"), (std::vector<std::string>{"type", "say \"hi\""}));
    // Empty quotes still give a word. Dropping it would leave the command one argument short.
    EXPECT_EQ(*SplitWords(R"(type "")"), (std::vector<std::string>{"type", ""}));
    EXPECT_FALSE(SplitWords(R"(tap "Play)"));
}

TEST(ScriptTest, EveryCommandReadsItsArguments) {
    // Reports a failed parse with its line and then falls back to a Dump, so that there is a value
    // to return. A std::get for another type on that fallback throws and ends this test.
    auto command = [](std::string_view line) {
        ParseResult result = ParseLine(line);
        EXPECT_EQ(result.error, "") << line;
        EXPECT_TRUE(result.command) << line;
        return result.command.value_or(Dump{});
    };
    EXPECT_EQ(std::get<Wait>(command("wait 1.5")).seconds, 1.5);
    EXPECT_EQ(std::get<TapControl>(command("tap StartMatch")).name, "StartMatch");
    EXPECT_EQ(std::get<TapControl>(command("tap \"Quick Match\"")).name, "Quick Match");
    // Two numbers make a point; a word makes a control name, as in the lines above.
    EXPECT_EQ(std::get<TapPoint>(command("tap 0.25 0.75")).point, Engine::Vector2(0.25f, 0.75f));
    EXPECT_EQ(std::get<TapControl>(command("tap Tackle down")).phase, Phase::Down);
    // With no phase word a tap is a full press, not just the down half.
    EXPECT_EQ(std::get<TapControl>(command("tap Tackle")).phase, Phase::Press);
    const Restart corner = std::get<Restart>(command("restart corner away"));
    EXPECT_EQ(corner.kind, RestartKind::Corner);
    EXPECT_FALSE(corner.home);
    EXPECT_TRUE(std::get<Restart>(command("restart kickoff home")).home);
    Finger finger = std::get<Finger>(command("finger 2 move 0.5 0.5"));
    EXPECT_EQ(finger.id, 2);
    EXPECT_EQ(finger.phase, FingerPhase::Move);
    // The first number is the duration, 0.3 s. The six after it pair up into three points.
    EXPECT_EQ(std::get<Swipe>(command("swipe 0.3 0.5 0.9 0.5 0.4 0.6 0.1")).points.size(), 3u);
    EXPECT_EQ(std::get<Key>(command("key Space")).phase, Phase::Press);
    EXPECT_EQ(std::get<Pad>(command("pad a down")).phase, Phase::Down);
    EXPECT_FALSE(std::get<PadPlug>(command("pad unplug")).plugged);
    EXPECT_TRUE(std::get<PadPlug>(command("pad plug")).plugged);
    // The word plug means the cable when it stands alone; followed by a phase it is read as a
    // button's name.
    EXPECT_EQ(std::get<Pad>(command("pad plug down")).button, "plug") << "only alone is it the cable";
    EXPECT_EQ(std::get<Stick>(command("stick -1 0.5")).value, Engine::Vector2(-1.0f, 0.5f));
    EXPECT_EQ(std::get<Type>(command("type \"Sam Okoro\"")).text, "Sam Okoro");
    EXPECT_EQ(std::get<Resize>(command("resize 844x390")).height, 390);
    // A wait with no limit of its own gets 30 seconds.
    EXPECT_EQ(std::get<UntilScene>(command("until scene MainMenu")).seconds, 30.0);
    EXPECT_EQ(std::get<UntilText>(command("until text GOAL 5")).seconds, 5.0);
    // The limit comes before "every", the period right after it, and the rest of the line is
    // parsed as a command in its own right.
    const UntilText pressing = std::get<UntilText>(command("until text \"BACK TO MENU\" 400 every 3 key S"));
    EXPECT_EQ(pressing.seconds, 400.0);
    // Stops the test if the clause is missing, since the next lines dereference it.
    ASSERT_TRUE(pressing.every);
    EXPECT_EQ(pressing.every->seconds, 3.0);
    EXPECT_EQ(std::get<Key>(pressing.every->commands.at(0)).name, "S");
    // The first "every" is taken as the scene's name and the second opens the clause. No number
    // stands between them, so the limit stays at 30.
    const UntilScene tapping = std::get<UntilScene>(command("until scene every every 0.5 tap Pass"));
    EXPECT_EQ(tapping.name, "every") << "a name may be the word itself";
    EXPECT_EQ(tapping.seconds, 30.0);
    EXPECT_EQ(std::get<TapControl>(tapping.every->commands.at(0)).name, "Pass");
    const UntilText turns = std::get<UntilText>(command("until text GOAL! 400 every 1 key D then key S"));
    ASSERT_TRUE(turns.every);
    // Both entries are read by plain index below, which has no bounds check, so a wrong size must
    // stop the test here.
    ASSERT_EQ(turns.every->commands.size(), 2u);
    EXPECT_EQ(std::get<Key>(turns.every->commands[0]).name, "D");
    EXPECT_EQ(std::get<Key>(turns.every->commands[1]).name, "S");
    EXPECT_EQ(std::get<Monkey>(command("monkey 60")).seconds, 60.0);
    EXPECT_EQ(std::get<Shot>(command("shot menu.png")).file, "menu.png");
    EXPECT_TRUE(std::holds_alternative<Background>(command("background")));
    EXPECT_TRUE(std::holds_alternative<Dump>(command("dump")));
}

TEST(ScriptTest, BlankAndCommentLinesAreNothingAndBadLinesSayWhy) {
    // Nothing to do is not an error: a blank line gives neither a command nor a message. The same
    // goes for a note, even when it is indented.
    EXPECT_FALSE(ParseLine("").command);
    EXPECT_FALSE(ParseLine("   # a note").command);
    EXPECT_EQ(ParseLine("   ").error, "");
    struct Case {
        const char* line;
        const char* error;
    };
    // Tap points run from 0 to 1 and stick values from -1 to 1, and the message repeats the words
    // as typed. A negative time is refused with the same text as a word that is no number. A bad
    // command inside an every clause reports its own error, as "sideways" does with and without
    // the clause. Wait and monkey, which take a time of their own, cannot be repeated.
    const Case cases[] = {
        {"jump", "unknown command: jump"},
        {"wait", "expected: wait SECONDS"},
        {"wait -1", "not a number of seconds: -1"},
        {"wait soon", "not a number of seconds: soon"},
        {"tap 1.5 0.5", "not a point from 0 to 1: 1.5 0.5"},
        {"finger 1 hover 0.5 0.5", "expected down, move or up, not hover"},
        {"swipe 0.2 0.5 0.5", "expected: swipe SECONDS X Y X Y ..."},
        {"key Space sideways", "expected down or up, not sideways"},
        {"stick 2 0", "not a point from -1 to 1: 2 0"},
        {"resize big", "not a size such as 1280x720: big"},
        {"until time 3", "expected until scene or until text, not until time"},
        {"until text GOAL 5 6",
         "expected: until scene NAME [SECONDS] [every SECONDS COMMAND [then COMMAND]...] or until text TEXT "
         "[SECONDS] [every SECONDS COMMAND [then COMMAND]...]"},
        {"until text GOAL every 3", "expected: every SECONDS COMMAND"},
        {"until text GOAL every 3 wait 1", "every cannot repeat wait"},
        {"until text GOAL every soon key S", "not a number of seconds: soon"},
        {"until text GOAL every 3 key S sideways", "expected down or up, not sideways"},
        {"until text GOAL every 3 key S then", "expected a command after every SECONDS and each then"},
        {"until text GOAL every 3 key S then monkey 5", "every cannot repeat monkey"},
        {"shot picture.jpg", "a shot is a .png file: picture.jpg"},
        {"dump now", "expected: dump"},
        {"restart penalty home", "expected: restart kickoff|throwin|corner|goalkick home|away"},
        {"restart corner", "expected: restart kickoff|throwin|corner|goalkick home|away"},
        {"tap \"Play", "a quote is not closed"},
    };
    for (const Case& c : cases) {
        ParseResult result = ParseLine(c.line);
        EXPECT_FALSE(result.command) << c.line;
        EXPECT_EQ(result.error, c.error) << c.line;
    }
}

}  // namespace
