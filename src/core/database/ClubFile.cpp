// Reading one club file into records, with the checks that keep bad data out of a match.
#include <algorithm>

#include "core/data/FormationRules.hpp"
#include "core/database/DatabaseService.hpp"
#include "core/database/KitColors.hpp"
#include "core/database/SkillReading.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Json.hpp"
#include "engine/log/Log.hpp"

namespace Morwick {

namespace {

using Engine::JsonNode;
using namespace Database;

// Resource paths carry no extension; the messages below spell out ".png" themselves, so another
// extension here means changing them too.
constexpr std::string_view pictureExtensions[] = {".png"};

/// Club files name formations as "4-2-3-1-A"; the enumeration's members read "_4_2_3_1_A".
std::optional<Data::Formations> ParseFormation(std::string text) {
    // "4-4-2" becomes "4_4_2", then "_4_4_2" for the lookup. `text` is a copy, so the caller's
    // text keeps its dashes.
    std::replace(text.begin(), text.end(), '-', '_');
    return Utilities::Parse<Data::Formations>("_" + text);
}

std::string FormationNames() {
    std::string names;
    for (int i = 0; i < static_cast<int>(Data::Formations::ParametersCount); ++i) {
        // The leading underscore is cut before the others are swapped; otherwise "_4_4_2" would be
        // listed as "-4-4-2".
        std::string name = Utilities::ToString(static_cast<Data::Formations>(i)).substr(1);
        std::replace(name.begin(), name.end(), '_', '-');
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

void CheckPicture(const JsonNode& node, const std::string& resourcePath) {
    if (!Engine::Assets::Locate(resourcePath, pictureExtensions)) node.Fail("no picture " + resourcePath + ".png");
}

template <class E>
E ReadName(const JsonNode& node) {
    const std::string name = node.String();
    if (auto value = Utilities::Parse<E>(name)) return *value;
    // Only text that matches no name is reported here, not a node of another type.
    if (node.IsString())
        node.Fail(fmt::format("unknown name \"{}\"; expected one of {}", name, Utilities::NameList<E>()));
    // Value 0 fills the field so that reading goes on and one pass can report several mistakes.
    return E{};
}

template <class E>
E ReadIndex(const JsonNode& node, int last) {
    const int value = node.Int();
    if (node.IsNumber() && (value < 0 || value > last))
        node.Fail(fmt::format("expected 0 to {}, found {}", last, value));
    // Keeps the cast within the enumeration even after a report: with `last` 6, a 9 becomes 6 and
    // a -1 becomes 0.
    return static_cast<E>(std::clamp(value, 0, last));
}

Engine::Color ReadColour(const JsonNode& node, const KitColors* palette) {
    const std::string name = node.String();
    // A missing palette is reported once by `ReadTeam`, so it is passed over here instead of being
    // repeated for each colour.
    if (!palette || !node.IsString()) return Engine::Color(1.0f);
    if (auto colour = palette->Find(name)) return *colour;
    node.Fail("unknown colour \"" + name + "\"; the names are those of Singletons/KitColors.json");
    return Engine::Color(1.0f);
}

std::string ReadPattern(const JsonNode& node) {
    const std::string pattern = node.String();
    if (!node.IsString()) return {};
    if (std::find(std::begin(KitPatterns), std::end(KitPatterns), pattern) == std::end(KitPatterns)) {
        // The names in this message are written out by hand and have to follow `KitPatterns`.
        node.Fail("unknown kit pattern \"" + pattern +
                  "\"; expected plain, stripes, hoops, halves, pinstripes, "
                  "sash, quarters or chevron");
        return {};
    }
    std::string missing;
    // Each pattern needs its picture and a preview; both are checked before reporting, so one
    // message can name the two.
    for (const std::string& picture : {"textures/kits/" + pattern, "textures/kits/" + pattern + "_preview"}) {
        if (!Engine::Assets::Locate(picture, pictureExtensions))
            missing += (missing.empty() ? "" : ", ") + picture + ".png";
    }
    if (!missing.empty()) node.Fail("no picture " + missing);
    return pattern;
}

void ReadColours(const JsonNode& kit, const KitColors* palette, Engine::Color& first, Engine::Color& second,
                 Engine::Color& text) {
    const JsonNode colours = kit["colors"];
    // When the pair is malformed, `first` and `second` keep the values they came with, while the
    // text colour is still read.
    if (!colours.IsArray() || colours.Size() != 2) {
        colours.Fail("expected two colour names");
    } else {
        first = ReadColour(colours[0], palette);
        second = ReadColour(colours[1], palette);
    }
    text = ReadColour(kit["text"], palette);
}

KitPtr ReadKit(const JsonNode& node, const KitColors* palette) {
    auto kit = std::make_shared<KitEntry>();
    kit->PatternName = ReadPattern(node["pattern"]);
    kit->KitMaterial = "textures/kits/" + kit->PatternName;
    kit->PreviewTexture = kit->KitMaterial + "_preview";
    ReadColours(node, palette, kit->Color1, kit->Color2, kit->TextColor);
    const JsonNode keeper = node["keeper"];
    // The same check as for the outfield kit, so a keeper's pattern needs a preview picture too,
    // though only the kit path is kept.
    kit->GKPatternName = ReadPattern(keeper["pattern"]);
    kit->GKKitMaterial = "textures/kits/" + kit->GKPatternName;
    ReadColours(keeper, palette, kit->GKColor1, kit->GKColor2, kit->GKTextColor);
    return kit;
}

int ReadPositive(const JsonNode& node, std::string_view unit) {
    const int value = node.Int();
    // Unlike `ReadIndex`, this returns a reported value unchanged; the error count is what keeps
    // it out of a match.
    if (node.IsNumber() && value <= 0) node.Fail(fmt::format("expected a positive {}, found {}", unit, value));
    return value;
}

PlayerPtr ReadPlayer(const JsonNode& node) {
    auto player = std::make_shared<PlayerEntry>();
    player->Name = node["name"].String("Unnamed");
    // The full name is the fallback, so it has to be read first.
    player->RecordName = node["shirtName"].String(player->Name);
    player->SkinColor = ReadName<Data::SkinColor>(node["skin"]);
    // The limits 6 and 3 are the last hair style and beard; neither enumeration has a count to
    // take them from.
    player->HairStyles = ReadIndex<Data::HairStyles>(node["hair"], 6);
    player->HairColor = ReadName<Data::HairColors>(node["hairColor"]);
    player->FacialHairStyles = ReadIndex<Data::FacialHairStyles>(node["beard"], 3);
    // Falls back on the hair colour, which therefore has to be read before it.
    player->FacialHairColor =
        node.Has("beardColor") ? ReadName<Data::HairColors>(node["beardColor"]) : player->HairColor;
    player->BootColor = node.Has("boots") ? ReadName<Data::BootColor>(node["boots"]) : Data::BootColor::Black;
    player->SockAccessoryColor =
        node.Has("socks") ? ReadName<Data::SockAccessoryColor>(node["socks"]) : Data::SockAccessoryColor::None;
    player->height = ReadPositive(node["height"], "height in centimetres");
    player->weight = ReadPositive(node["weight"], "weight in kilograms");
    ReadSkills(node["skills"], *player);
    return player;
}

}  // namespace

// Reads the whole file even after a mistake, then judges it by the number of data errors added.
// The result is either a complete team or null, never a partly valid one.
TeamPtr DatabaseService::ReadTeam(std::string_view resourcePath) {
    const int errorsBefore = Engine::DataErrors::Count();
    auto document = Engine::JsonDocument::Load(resourcePath);
    if (!document) return nullptr;
    const JsonNode root = document->Root();
    const KitColors* palette = KitColors::Current();
    if (!palette) root.Fail("no colour list to read kit colours with: Singletons/KitColors.json is missing");

    auto team = std::make_shared<TeamEntry>();
    const std::string path(resourcePath);
    // The last part of the path: "a/b" gives "b". Without a slash, `npos + 1` wraps to 0 and the
    // whole path is kept.
    team->RecordName = path.substr(path.find_last_of('/') + 1);
    team->TeamName = root["name"].String(team->TeamName);
    const JsonNode formation = root["formation"];
    // An unknown formation leaves the entry's initial one in place and is reported with the
    // accepted names.
    if (auto value = ParseFormation(formation.String())) {
        team->Formation = *value;
    } else if (formation.IsString()) {
        formation.Fail(
            fmt::format("unknown formation \"{}\"; expected one of {}", formation.String(), FormationNames()));
    }
    auto logo = std::make_shared<LogoEntry>();
    logo->TeamLogoMaterial = root["crest"].String();
    if (root["crest"].IsString()) CheckPicture(root["crest"], logo->TeamLogoMaterial);
    team->TeamLogo = logo;
    team->HomeKit = ReadKit(root["homeKit"], palette);
    team->AwayKit = ReadKit(root["awayKit"], palette);

    const JsonNode players = root["players"];
    for (const JsonNode& item : players.Items()) {
        PlayerPtr player = ReadPlayer(item);
        // Set before the move below, which leaves `player` empty. The squad keeps the order of the
        // file.
        player->team = team;
        team->Players.push_back(std::move(player));
    }
    // Eleven matches the slots of a `TeamFormation`. A node that is not an array gets no message
    // about its size.
    if (players.IsArray() && team->Players.size() != 11) {
        players.Fail(fmt::format("expected a squad of eleven players, found {}", team->Players.size()));
    }
    // Compares with the count taken at the start, so errors from earlier files do not matter: 3
    // before and 3 after is valid, 3 and 4 is not.
    team->IsValid = Engine::DataErrors::Count() == errorsBefore;
    return team->IsValid ? team : nullptr;
}

}  // namespace Morwick
