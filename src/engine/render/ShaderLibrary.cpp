/*
 * Turns a shader name and its variant bits into a linked GL program, once for each pair, and keeps
 * the result until ReleasePrograms. GetProgram searches the shared list first; on a miss Build
 * reads the sources, compiles and links both stages, and FindUniforms records where the uniforms
 * sit. A failed build is reported through DataErrors and stored as null, so a broken shader costs
 * one attempt and not one per draw. Building and releasing call GL, so a context must be current.
 */
#include "engine/render/ShaderLibrary.hpp"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/assets/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Shader.hpp"

namespace Engine::Detail {

namespace {

// One remembered answer of GetProgram. The bits change the text that is compiled, so "standard"
// with 0 and "standard" with Skinned are two entries.
struct Entry {
    std::string shader;
    uint32_t variants = 0;
    std::unique_ptr<Program> program;  ///< Null when it failed: not tried again.
};

// Destroying this list frees memory but no GL programs, so ReleasePrograms has to run while the
// context still exists.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

// Indexed by Std, so the order must follow the enum: Std::Bones is 4, and "u_Bones" is entry 4
// here.
constexpr const char* StdNames[] = {
    "u_Model",      "u_NormalMatrix", "u_ViewProj",  "u_CameraPos",    "u_Bones",     "u_SunDir",
    "u_SunColor",   "u_Ambient",      "u_FogColor",  "u_FogParams",    "u_SpotPos",   "u_SpotDir",
    "u_SpotColor",  "u_SpotParams",   "u_SpotCount", "u_ShadowMatrix", "u_ShadowMap", "u_ShadowParams",
    "u_OutputSrgb", "u_InvViewProj",  "u_SkyTop",    "u_SkyHorizon",   "u_SkyGround", "u_LayerCount"};
// Catches a missing or extra name, but not two swapped ones, which would send values to the wrong
// uniform with no error.
static_assert(std::size(StdNames) == static_cast<size_t>(Std::Count));

std::optional<std::string> ReadSource(const std::string& path) {
    auto file = Assets::ReadFile(path);
    if (!file) return std::nullopt;
    return std::string(file->Text());
}

// GLSL wants the version on the first line, so this text has to come before the common code.
std::string Header(uint32_t variants, const char* stage) {
    std::string header = "#version 300 es\n";
    header += stage;
    // Set alike for both stages: a fragment shader has no default float precision, sampler2DShadow
    // has none in either stage, and a uniform declared in both must have the same precision in
    // each.
    header += "precision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
    header +=
        "#define MAX_BONES " + std::to_string(MaxBones) + "\n#define MAX_SPOTS " + std::to_string(MaxSpotLights) + "\n";
    if (variants & Skinned) header += "#define SKINNED 1\n";
    if (variants & FullScreen) header += "#define FULLSCREEN 1\n";
    return header;
}

// The result points into the caller's buffer, so that buffer must outlive it. An empty log gives
// an empty view.
std::string_view FirstLine(std::string_view log) {
    while (!log.empty() && (log.front() == '\n' || log.front() == ' ')) log.remove_prefix(1);
    return log.substr(0, log.find('\n'));
}

/// Compiles the shared code and one stage's file, marked as sources 1 and 2 so that the driver's message
/// points into the file that holds the fault; that file is named in the one line reporting it.
GLuint Compile(GLenum stage, const std::string& header, const std::string& common, const std::string& source,
               const std::string& file) {
    GLuint shader = glCreateShader(stage);
    // Each #line restarts the count at 1, so the header's lines do not shift the line numbers in
    // the driver's message.
    const std::string whole = header + "#line 1 1\n" + common + "\n#line 1 2\n" + source;
    const char* text = whole.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        const std::string_view first = FirstLine(log);
        // A first line such as "1:12: ..." is laid to the common file; one that starts otherwise,
        // such as "2:7: ...", to the stage's own file.
        DataErrors::Add(first.starts_with("1:") ? "shaders/common.glsl" : file,
                        fmt::format("does not compile ({}): {}", file, first));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

/// Values for unset properties, written in the shader as `uniform float _Power; // default 1`.
std::vector<std::pair<std::string, Vector4>> ParseDefaults(std::string_view source) {
    std::vector<std::pair<std::string, Vector4>> defaults;
    size_t at = 0;
    while ((at = source.find("uniform ", at)) != std::string_view::npos) {
        const size_t end = source.find('\n', at);
        const std::string_view line =
            source.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        // Goes on from the end of this line, so a line yields at most one default and the search
        // always moves forward.
        at = end == std::string_view::npos ? source.size() : end;
        const size_t note = line.find("// default");
        if (note == std::string_view::npos) continue;
        const size_t semicolon = line.find(';');
        const std::string_view declaration = line.substr(0, semicolon);
        // The name is the last word before the semicolon: "uniform float _Power" has its last
        // space at 13, so the name starts at 14.
        const size_t nameStart = declaration.rfind(' ') + 1;
        Vector4 value(0.0f);
        std::string numbers(line.substr(note + 10));
        // Components without a number stay 0: "// default 1" gives (1, 0, 0, 0).
        std::sscanf(numbers.c_str(), "%f %f %f %f", &value.x, &value.y, &value.z, &value.w);
        defaults.emplace_back(std::string(declaration.substr(nameStart)), value);
    }
    return defaults;
}

void FindUniforms(Program& program, std::string_view sources) {
    const auto defaults = ParseDefaults(sources);
    // A uniform the program does not use gets -1, a location GL ignores when it is set.
    for (size_t i = 0; i < std::size(StdNames); ++i) program.std[i] = glGetUniformLocation(program.id, StdNames[i]);
    GLint count = 0;
    glGetProgramiv(program.id, GL_ACTIVE_UNIFORMS, &count);
    // The glUniform1i calls below write to the program in use, so it must be this one. It is still
    // in use on return.
    glUseProgram(program.id);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.id, static_cast<GLuint>(i), sizeof name, &length, &size, &type, name);
        std::string_view view(name, static_cast<size_t>(length));
        // Names with this prefix belong to the pipeline and are reached through Std, never through
        // a material.
        if (view.starts_with("u_")) continue;
        // GL reports an array as "_Name[0]"; cutting the bracket lets a material find it as
        // "_Name".
        if (auto bracket = view.find('['); bracket != std::string_view::npos) view = view.substr(0, bracket);
        ProgramUniform uniform;
        uniform.property = Shader::PropertyToId(view);
        uniform.location = glGetUniformLocation(program.id, name);
        uniform.type = type;
        uniform.texture = type == GL_SAMPLER_2D;
        uniform.defaultClear = view.ends_with("RenderTexture");
        for (const auto& [defaultName, value] : defaults) {
            if (defaultName == view) uniform.fallback = value;
        }
        program.properties.push_back(uniform);
    }
    // The shadow sampler has a unit to itself because GL refuses to draw when samplers of
    // different types share one.
    if (program.Location(Std::ShadowMap) >= 0) glUniform1i(program.Location(Std::ShadowMap), ShadowUnit);
    // Samplers take fixed units in the order found, from 1.
    int unit = 1;
    for (auto& uniform : program.properties) {
        if (uniform.texture) glUniform1i(uniform.location, unit++);
    }
}

std::unique_ptr<Program> Build(const std::string& shader, uint32_t variants) {
    const std::string files[] = {"shaders/common.glsl", "shaders/" + shader + ".vert", "shaders/" + shader + ".frag"};
    auto common = ReadSource(files[0]);
    auto vert = ReadSource(files[1]);
    auto frag = ReadSource(files[2]);
    // Names the first file that is absent, in the order common, vertex, fragment.
    if (!common || !vert || !frag) {
        DataErrors::Add(files[!common ? 0 : !vert ? 1 : 2], "file not found");
        return nullptr;
    }
    // The driver would read a zero byte as the end of the text and blame a later file.
    for (int i = 0; i < 3; ++i) {
        const std::string& text = i == 0 ? *common : i == 1 ? *vert : *frag;
        if (auto zero = text.find('\0'); zero != std::string::npos) {
            DataErrors::Add(files[i], fmt::format("not text (a zero byte at {})", zero));
            return nullptr;
        }
    }
    GLuint vs = Compile(GL_VERTEX_SHADER, Header(variants, "#define VERTEX 1\n"), *common, *vert, files[1]);
    // The fragment stage is tried only after the vertex stage compiled, so a mistake in the common
    // code is reported once, not twice.
    GLuint fs =
        vs ? Compile(GL_FRAGMENT_SHADER, Header(variants, "#define FRAGMENT 1\n"), *common, *frag, files[2]) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return nullptr;
    }
    auto program = std::make_unique<Program>();
    program->id = glCreateProgram();
    glAttachShader(program->id, vs);
    glAttachShader(program->id, fs);
    // Attribute slots are the same for every shader, so one vertex layout serves them all.
    constexpr const char* attributes[] = {"a_Position", "a_Normal", "a_Uv0",    "a_Uv1",
                                          "a_Color",    "a_Joints", "a_Weights"};
    // Slots bound by name take effect at the next link, so this has to stay before glLinkProgram.
    for (GLuint i = 0; i < std::size(attributes); ++i) glBindAttribLocation(program->id, i, attributes[i]);
    glLinkProgram(program->id);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program->id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program->id, sizeof log, nullptr, log);
        DataErrors::Add(files[1], fmt::format("does not link with {}: {}", files[2], FirstLine(log)));
        glDeleteProgram(program->id);
        return nullptr;
    }
    FindUniforms(*program, *common + *vert + *frag);
    return program;
}

}  // namespace

Program* GetProgram(std::string_view shader, uint32_t variants) {
    auto& entries = Entries();
    for (auto& entry : entries) {
        if (entry.variants == variants && entry.shader == shader) return entry.program.get();
    }
    std::string name(shader);
    // "standard" is let through even when its files are missing: Build then reports it and null is
    // stored. Falling back from it to itself would never end.
    if (!Shader::Exists(name) && name != "standard") {
        DataErrors::Add("shaders/" + name + ".vert", "file not found; drawn as standard");
        // Asked for before the new entry is added, since this call may append one too and
        // entries.back() below must be the alias.
        Program* fallback = GetProgram("standard", variants);
        entries.push_back({name, variants, nullptr});
        // Remember the fallback under the missing name so the error shows once.
        if (fallback) {
            auto alias = std::make_unique<Program>(*fallback);
            alias->id = fallback->id;
            entries.back().program = std::move(alias);
        }
        return entries.back().program.get();
    }
    // Programs are held by pointer, so those already handed out stay valid when the list grows.
    entries.push_back({name, variants, Build(name, variants)});
    return entries.back().program.get();
}

void ReleasePrograms() {
    for (auto& entry : Entries()) {
        // An alias carries the id of "standard", so only entries whose own files exist delete
        // theirs; the shared id is deleted once. Pointers from GetProgram are invalid afterwards.
        if (entry.program && Shader::Exists(entry.shader)) glDeleteProgram(entry.program->id);
    }
    Entries().clear();
}

}  // namespace Engine::Detail
