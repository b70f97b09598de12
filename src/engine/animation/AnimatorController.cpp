/*
 * Turns the JSON description of an animator graph into an `AnimatorController` and answers name
 * and hash lookups on it. Parameters are read before layers, because conditions, blends and state
 * speeds turn parameter names into indices as they are read. A mistake in the file is reported at
 * its node and reading goes on, so one load can show several mistakes, but a graph with a reported
 * mistake ends as null. Lookups scan in file order and give -1 when nothing matches.
 */
#include "engine/animation/AnimatorController.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/Json.hpp"

namespace Engine {

namespace {

// Strips spaces but not tabs or line breaks. The result points into the caller's text, which has
// to outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Fills the graph it was given by reference, so that graph must outlive the reader. One reader
// serves one graph, since `ok` is never set back to true.
class GraphReader {
public:
    explicit GraphReader(AnimatorController& graph) : graph_(graph) {}

    bool ok = true;

    void Fail(const JsonNode& node, std::string_view message) {
        node.Fail(message);
        ok = false;
    }

    void Parameters(const JsonNode& list) {
        if (!list.Exists()) return;
        for (const JsonNode& item : list.Items()) {
            AnimatorParameterDef parameter;
            parameter.name = item["name"].String();
            parameter.hash = AnimatorController::Hash(parameter.name);
            const std::string type = item.String("type", "float");
            if (type == "float")
                parameter.type = AnimatorParameterType::Float;
            else if (type == "int")
                parameter.type = AnimatorParameterType::Int;
            else if (type == "bool")
                parameter.type = AnimatorParameterType::Bool;
            else if (type == "trigger")
                parameter.type = AnimatorParameterType::Trigger;
            else
                Fail(item["type"], "expected float, int, bool or trigger");
            // Defaults of all four types are stored as one float: a number is taken as written,
            // while `true` becomes 1 and `false` 0.
            const JsonNode value = item["default"];
            if (value.Exists()) {
                parameter.defaultValue = value.IsNumber() ? value.Float() : (value.Bool() ? 1.0f : 0.0f);
            }
            // Has to run before the push, or the parameter would find itself and be reported as
            // its own duplicate.
            if (graph_.FindParameter(parameter.name) >= 0) Fail(item["name"], "a second parameter of this name");
            graph_.parameters.push_back(std::move(parameter));
        }
    }

    // `numeric` tells which kind the caller needs: float or int when true, bool or trigger when
    // false. An unknown name gives -1, while a known name of the wrong kind fails the load but
    // still gives its real index.
    int Parameter(const JsonNode& node, std::string_view name, bool numeric) {
        const int index = graph_.FindParameter(name);
        if (index < 0) {
            Fail(node, "no parameter called \"" + std::string(name) + "\"");
            return -1;
        }
        const auto type = graph_.parameters[static_cast<size_t>(index)].type;
        const bool isNumber = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        if (numeric != isNumber) {
            Fail(node,
                 "\"" + std::string(name) + (numeric ? "\" is not a number parameter" : "\" is not a bool or trigger"));
        }
        return index;
    }

    /// "Name", "!Name", "Name > 1.5", "Name < 0", "Name == 2", "Name != 0".
    AnimatorCondition Condition(const JsonNode& node) {
        AnimatorCondition condition;
        // `rest` is a view into this string, so the string has to stay alive until the function
        // returns.
        const std::string text = node.String();
        std::string_view rest = Trim(text);
        // Looks at the first character alone, so "!Grounded" is a negation while "Count != 0" goes
        // on to the operator search.
        if (!rest.empty() && rest.front() == '!') {
            condition.mode = AnimatorCondition::Mode::IfNot;
            // The clamp turns the -1 of an unknown name into index 0, so the condition holds no
            // negative index; the load has already failed by then.
            condition.parameter = std::max(0, Parameter(node, Trim(rest.substr(1)), false));
            return condition;
        }
        static constexpr std::pair<std::string_view, AnimatorCondition::Mode> operators[] = {
            {"==", AnimatorCondition::Mode::Equals},
            {"!=", AnimatorCondition::Mode::NotEqual},
            {">", AnimatorCondition::Mode::Greater},
            {"<", AnimatorCondition::Mode::Less}};
        // The first operator of the table found anywhere in the text decides. There is no ">=" or
        // "<=": "Speed >= 1" matches ">", leaves "= 1" as the number and is rejected below.
        for (const auto& [symbol, mode] : operators) {
            const size_t at = rest.find(symbol);
            if (at == std::string_view::npos) continue;
            condition.mode = mode;
            condition.parameter = std::max(0, Parameter(node, Trim(rest.substr(0, at)), true));
            // For "Speed > 1.5" the operator is at 6, so the name is "Speed" and the number "1.5".
            const std::string_view number = Trim(rest.substr(at + symbol.size()));
            const auto result = std::from_chars(number.data(), number.data() + number.size(), condition.threshold);
            // The end pointer is checked as well, because `from_chars` stops quietly at the first
            // character it can't use: "1.5x" would otherwise pass as 1.5.
            if (result.ec != std::errc() || result.ptr != number.data() + number.size()) {
                Fail(node, "expected a number after " + std::string(symbol));
            }
            return condition;
        }
        // With no operator, the whole text is the name of a bool or trigger that must be set.
        condition.mode = AnimatorCondition::Mode::If;
        condition.parameter = std::max(0, Parameter(node, rest, false));
        return condition;
    }

    // Takes the names of all the layer's states rather than `layer.states`, which is still being
    // filled: a transition may lead to a state further down the file.
    AnimatorTransitionDef Transition(const JsonNode& item, const AnimatorLayerDef& layer,
                                     const std::vector<std::string>& stateNames) {
        AnimatorTransitionDef transition;
        transition.name = item.String("name", "");
        transition.nameHash = AnimatorController::Hash(transition.name);
        const std::string to = item["to"].String();
        transition.target = -1;
        for (size_t i = 0; i < stateNames.size(); ++i) {
            if (stateNames[i] == to) transition.target = static_cast<int>(i);
        }
        if (transition.target < 0) Fail(item["to"], "no state \"" + to + "\" in layer " + layer.name);
        transition.target = std::max(transition.target, 0);
        if (item.Has("when")) {
            for (const JsonNode& condition : item["when"].Items())
                transition.conditions.push_back(Condition(condition));
        }
        // The presence of the key decides, not its value: an `exitTime` of 0 still counts as an
        // exit time, and the 1.0 below merely fills the field when the key is absent.
        transition.hasExitTime = item.Has("exitTime");
        transition.exitTime = item.Float("exitTime", 1.0f);
        transition.duration = std::max(0.0f, item.Float("duration", 0.1f));
        transition.fixedDuration = item.Bool("fixedDuration", true);
        transition.offset = item.Float("offset", 0.0f);
        transition.canTransitionToSelf = item.Bool("canTransitionToSelf", false);
        // Without either, nothing would say when to leave the state. An empty "when" list counts
        // as no conditions.
        if (!transition.hasExitTime && transition.conditions.empty()) {
            Fail(item, "a transition needs an exitTime or conditions (\"when\")");
        }
        return transition;
    }

    // Reads a state or, by recursion, one child of a blend, so blends can nest. "clip" wins when
    // both keys are there. With neither, the motion keeps its initial kind, which a state may have
    // but a blend's child may not.
    AnimatorMotionDef Motion(const JsonNode& owner) {
        AnimatorMotionDef motion;
        if (owner.Has("clip")) {
            motion.kind = AnimatorMotionDef::Kind::Clip;
            motion.clip = owner["clip"].String();
            return motion;
        }
        if (!owner.Has("blend")) return motion;
        const JsonNode blend = owner["blend"];
        const std::string type = blend.String("type", "1d");
        if (type == "1d") {
            motion.kind = AnimatorMotionDef::Kind::Blend1D;
            motion.parameterX = std::max(0, Parameter(blend["parameter"], blend["parameter"].String(), true));
        } else if (type == "2d") {
            motion.kind = AnimatorMotionDef::Kind::Blend2D;
            const JsonNode names = blend["parameters"];
            if (names.Size() != 2) Fail(names, "expected two parameter names");
            motion.parameterX = std::max(0, Parameter(names[0], names[0].String(), true));
            motion.parameterY = std::max(0, Parameter(names[1], names[1].String(), true));
        } else {
            Fail(blend["type"], "expected 1d or 2d");
        }
        // `children`, `positions` and `timeScales` run in parallel, one entry each per child. A 1d
        // blend keeps its threshold in x: a threshold of 2.5 is stored as (2.5, 0).
        for (const JsonNode& child : blend["motions"].Items()) {
            motion.children.push_back(Motion(child));
            if (motion.children.back().kind == AnimatorMotionDef::Kind::None) Fail(child, "expected a clip or a blend");
            if (motion.kind == AnimatorMotionDef::Kind::Blend2D) {
                motion.positions.push_back(child["position"].Vec2());
            } else {
                motion.positions.push_back({child["threshold"].Float(), 0.0f});
            }
            motion.timeScales.push_back(child.Float("timeScale", 1.0f));
        }
        if (motion.children.empty()) Fail(blend["motions"], "a blend needs motions");
        return motion;
    }

    // Part names are checked against a fixed list, but bone names are taken as written, since no
    // model is at hand here to check them against.
    AnimatorMaskDef Mask(const JsonNode& node) {
        AnimatorMaskDef mask;
        if (!node.Exists()) return mask;
        static constexpr std::string_view parts[] = {"Head",     "Body",      "LeftArm", "RightArm",
                                                     "LeftHand", "RightHand", "LeftLeg", "RightLeg"};
        if (node.Has("parts")) {
            for (const JsonNode& part : node["parts"].Items()) {
                std::string name = part.String();
                if (std::find(std::begin(parts), std::end(parts), name) == std::end(parts)) {
                    Fail(part, "expected Head, Body, LeftArm, RightArm, LeftHand, RightHand, LeftLeg or RightLeg");
                }
                mask.parts.push_back(std::move(name));
            }
        }
        if (node.Has("bones")) {
            for (const JsonNode& bone : node["bones"].Items()) mask.bones.push_back(bone.String());
        }
        if (node.Has("exclude")) {
            for (const JsonNode& bone : node["exclude"].Items()) mask.excludeBones.push_back(bone.String());
        }
        return mask;
    }

    void Layer(const JsonNode& item) {
        AnimatorLayerDef layer;
        layer.name = item.String("name", "Layer" + std::to_string(graph_.layers.size()));
        // The first layer starts at full weight and later ones at 0 unless the file says
        // otherwise, so an added layer shows nothing until it is given weight. Values outside 0..1
        // are clamped.
        layer.weight = Math::Clamp01(item.Float("weight", graph_.layers.empty() ? 1.0f : 0.0f));
        const std::string blending = item.String("blending", "override");
        if (blending == "additive")
            layer.blending = AnimatorLayerDef::Blending::Additive;
        else if (blending != "override")
            Fail(item["blending"], "expected override or additive");
        layer.mask = Mask(item["mask"]);

        const std::vector<JsonNode> states = item["states"].Items();
        if (states.empty()) Fail(item["states"], "a layer needs states");
        // Names are gathered in a pass of their own, before any transition is read, so that
        // targets can be resolved in both directions.
        std::vector<std::string> names;
        for (const JsonNode& state : states) {
            names.push_back(state["name"].String());
            // Compares with the earlier names and leaves out the one just added, which would match
            // itself.
            for (size_t i = 0; i + 1 < names.size(); ++i) {
                if (names[i] == names.back()) Fail(state["name"], "a second state of this name");
            }
        }
        for (size_t i = 0; i < states.size(); ++i) {
            const JsonNode& source = states[i];
            AnimatorStateDef state;
            state.name = names[i];
            state.nameHash = AnimatorController::Hash(state.name);
            // The layer's name is part of this hash, so states called "Idle" in two layers can be
            // told apart by "Base.Idle" and "Upper.Idle".
            state.fullPathHash = AnimatorController::Hash(layer.name + "." + state.name);
            state.tag = source.String("tag", "");
            state.tagHash = AnimatorController::Hash(state.tag);
            state.motion = Motion(source);
            state.speed = source.Float("speed", 1.0f);
            // Unlike the blend parameters this index isn't clamped to 0. Without the key the field
            // keeps its initial value.
            if (source.Has("speedParameter")) {
                state.speedParameter = Parameter(source["speedParameter"], source["speedParameter"].String(), true);
            }
            state.loop = source.Bool("loop", false);
            if (source.Has("transitions")) {
                for (const JsonNode& transition : source["transitions"].Items()) {
                    state.transitions.push_back(Transition(transition, layer, names));
                }
            }
            layer.states.push_back(std::move(state));
        }
        if (item.Has("default")) {
            const std::string name = item["default"].String();
            const auto found = std::find(names.begin(), names.end(), name);
            if (found == names.end())
                Fail(item["default"], "no state \"" + name + "\"");
            else
                layer.defaultState = static_cast<int>(found - names.begin());
        }
        // These transitions belong to the layer rather than to one state, but follow the same
        // rules, including the need for an exit time or conditions.
        if (item.Has("anyState")) {
            for (const JsonNode& transition : item["anyState"].Items()) {
                layer.anyState.push_back(Transition(transition, layer, names));
            }
        }
        // Added last, so while a layer is being read `graph_.layers.size()` is its own index; the
        // fallback name and the starting weight above rely on that.
        graph_.layers.push_back(std::move(layer));
    }

private:
    AnimatorController& graph_;
};

}  // namespace

// 32-bit FNV-1a over the bytes of the name, case-sensitive. The result is often negative, as for
// "a", which gives -468965076, so a negative hash must not be taken for "none".
int AnimatorController::Hash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where `char` is signed, so UTF-8
        // names hash the same on every platform.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const JsonNode& root, std::string name) {
    auto graph = std::make_shared<AnimatorController>();
    graph->name = std::move(name);
    graph->clipSource = root.String("clips", "");
    graph->rootBone = root.String("rootBone", "Hips");
    graph->rootRotation = root.Bool("rootRotation", false);
    GraphReader reader(*graph);
    reader.Parameters(root["parameters"]);
    const std::vector<JsonNode> layers = root["layers"].Items();
    if (layers.empty()) reader.Fail(root["layers"], "a graph needs at least one layer");
    for (const JsonNode& layer : layers) reader.Layer(layer);
    // Checked after all layers are read, so that their mistakes are reported too. Past this point
    // the parameter and state indices in the graph were resolved from real names.
    if (!reader.ok) return nullptr;
    return graph;
}

std::shared_ptr<AnimatorController> AnimatorController::FromText(std::string_view text, std::string name) {
    auto document = JsonDocument::Parse(text, name);
    if (!document) return nullptr;
    // `name` is moved only here, since the parse above still needs it.
    return FromJson(document->Root(), std::move(name));
}

int AnimatorController::FindParameter(std::string_view parameter) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameter) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindLayer(std::string_view layer) const {
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name == layer) return static_cast<int>(i);
    }
    return -1;
}

// A layer index out of range gives -1, just as an unknown state does, so callers can pass an
// unchecked index.
int AnimatorController::FindState(int layer, std::string_view state) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindStateByHash(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        // Accepts the hash of "State" as well as of "Layer.State". The first state that matches
        // either wins.
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    }
    return -1;
}

// Loads a graph from an asset file, with the resource path as the graph's name. A file that can't
// be parsed and a graph with mistakes both give null.
std::shared_ptr<AnimatorController> AssetReader<AnimatorController>::Read(const AssetFile& file) {
    auto document = JsonDocument::Parse(file);
    if (!document) return nullptr;
    return AnimatorController::FromJson(document->Root(), file.resourcePath);
}

}  // namespace Engine
