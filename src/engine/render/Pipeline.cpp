// The frame's drawing: shadow map, cameras by depth (into a multisampled target when the quality level
// asks), then the interface over the screen.
#include "engine/render/Pipeline.hpp"

#include <algorithm>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DriverAllocations.hpp"
#include "engine/render/Frustum.hpp"
#include "engine/render/Gl.hpp"
#include "engine/render/InterfaceDraw.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Quality.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/ShaderLibrary.hpp"
#include "engine/render/ShadowMap.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureRegistry.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine::Detail {

namespace {

// GL objects kept from frame to frame and made on first use. A zero name means "not made yet", the
// state `ReleaseDeviceObjects` returns to. The width, height and samples record the request the
// multisampled storage was last allocated for.
struct Resources {
    std::shared_ptr<Texture> white, clear;
    GLuint emptyVertexArray = 0;
    GLuint msaaFramebuffer = 0, msaaColor = 0, msaaDepth = 0;
    int msaaWidth = 0, msaaHeight = 0, msaaSamples = 0;
} resources;

// `stats` fills while a frame is drawn; `lastStats` is copied from it at the end of `RenderFrame`,
// so its readers see a whole frame's figures.
FrameStats stats, lastStats;
// Raised before it is handed out, so the first pass gets 1 and never the 0 a default `PassState`
// carries.
uint64_t stamp = 0;
// Shared by all cameras: `Collect` empties and refills them, and `DrawCamera` uses them up before
// the next camera starts.
std::vector<DrawItem> opaque, transparent;
constexpr size_t ReservedItems = 1024;
std::vector<Camera*> cameras;

// Makes whichever defaults are absent, so repeated calls cost only the tests. The texture getters
// call it too and therefore work before the first frame, but a GL context must be current.
void EnsureDefaults() {
    if (!resources.white) resources.white = Texture::Solid(Color(1.0f));
    if (!resources.clear) {
        const uint8_t zero[4] = {0, 0, 0, 0};
        resources.clear = Texture::FromPixels(1, 1, zero, Texture::Format::Rgba8, {.srgb = false, .mipmaps = false});
    }
    // The sky triangle reads no vertex buffers, yet a core GL profile refuses to draw without a
    // vertex array bound.
    if (!resources.emptyVertexArray) glGenVertexArrays(1, &resources.emptyVertexArray);
}

// Linear to sRGB for the three colour channels; alpha is dropped and values outside 0..1 are
// clamped. 0.5 becomes about 0.735, while 0.002 falls on the straight part and becomes about
// 0.026.
Vector3 Encode(Color linear) {
    Vector3 out;
    for (int i = 0; i < 3; ++i) {
        const float c = std::clamp(linear[i], 0.0f, 1.0f);
        out[i] = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    }
    return out;
}

/// The multisampled screen-sized target, or 0 when the level asks for none.
GLuint MultisampleTarget() {
    const int samples = Quality::Current().msaaSamples;
    if (samples <= 0) return 0;
    const int w = Screen::Width(), h = Screen::Height();
    if (resources.msaaFramebuffer && w == resources.msaaWidth && h == resources.msaaHeight &&
        samples == resources.msaaSamples)
        return resources.msaaFramebuffer;
    // The names are generated once. A new size or sample count only replaces the storage behind
    // them.
    if (!resources.msaaFramebuffer) {
        glGenFramebuffers(1, &resources.msaaFramebuffer);
        glGenRenderbuffers(1, &resources.msaaColor);
        glGenRenderbuffers(1, &resources.msaaDepth);
    }
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for more samples than the driver allows is a GL error and would leave the buffers
    // without storage.
    const int used = std::min(samples, static_cast<int>(maxSamples));
    glBindRenderbuffer(GL_RENDERBUFFER, resources.msaaColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, used, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, resources.msaaDepth);
    // The same depth format as the window's, so depth resolves too and the interface's world lists can test it.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, used, GL_DEPTH24_STENCIL8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, resources.msaaFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resources.msaaColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, resources.msaaDepth);
    resources.msaaWidth = w;
    resources.msaaHeight = h;
    // Keeps the count asked for, not `used`. With 4 asked and a limit of 2, storing 2 would fail
    // the comparison above and reallocate the target every frame.
    resources.msaaSamples = samples;
    return resources.msaaFramebuffer;
}

// After the opaque scene, at the far plane: only the pixels nothing covers run the sky's shader, which on a
// software rasteriser saves a full-screen pass whenever the stadium's dome or stands fill the view.
void DrawSky(const PassState& pass) {
    Program* program = GetProgram("sky", FullScreen);
    if (!program) return;
    glUseProgram(program->id);
    BindPassValues(*program, pass);
    // The sky is only tested against depth; it writes none, so the transparent draws that follow
    // meet the scene's depths unchanged.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(resources.emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The program and state set here did not go through `DrawItems`, so what the draw cache
    // remembers no longer holds for the transparent items.
    ResetDrawCache();
    ++stats.drawCalls;
    ++stats.triangles;
}

// Relies on the scissor rectangle `DrawCamera` has set: `glClear` obeys it, so a camera with a
// small viewport clears only its own part of the target.
void Clear(const Camera& camera, const PassState& pass) {
    switch (camera.clearFlags) {
        case Camera::Clear::Sky:  // The sky itself follows the opaque draws.
            // `glClear` also obeys the depth mask; with the mask off the old depths would stay.
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::Clear::Color: {
            // The screen takes encoded colour; an sRGB texture encodes what it is given.
            const Vector3 c = pass.outputSrgb ? Encode(camera.background) : Vector3(camera.background);
            // The screen stays opaque, or a compositor would show the desktop through the window.
            glClearColor(c.r, c.g, c.b, pass.outputSrgb ? 1.0f : camera.background.a);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case Camera::Clear::Depth:
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::Clear::Nothing:
            break;
    }
}

// Decides whether a camera draws a renderer, with the cheap tests before the bounds and the
// frustum. `distance` is written only once the box has passed the frustum, so it means something
// only when the result is true.
bool Visible(const Renderer& renderer, const Camera& camera, const Frustum& frustum, const PassState& pass,
             float& distance) {
    if (renderer.onlyShadows || !renderer.IsActiveAndEnabled() || !renderer.SharedMaterial()) return false;
    // The mask holds one bit a layer: layer 3 is tested with the value 8.
    if ((camera.cullingMask & (1 << renderer.Owner().Layer())) == 0) return false;
    const Bounds bounds = renderer.WorldBounds();
    if (!frustum.Intersects(bounds)) return false;
    distance = Math::Distance(bounds.Center(), pass.cameraPosition);
    // The two tests split the range without gap or overlap: at a LOD distance of 45, an object
    // exactly 45 m away shows its `Near` renderer, and anything farther its `Far` one.
    if (renderer.lod == Renderer::Lod::Near && distance > pass.lodDistance) return false;
    if (renderer.lod == Renderer::Lod::Far && distance <= pass.lodDistance) return false;
    return true;
}

// Fills the two lists for one camera and sorts them. A renderer whose shader gives no program is
// left out, so `DrawItems` can count on `program` being set.
void Collect(const Camera& camera, const PassState& pass) {
    opaque.clear();
    transparent.clear();
    // Room for every renderer of a match the first time, so that a camera that sees more later does not grow them.
    opaque.reserve(ReservedItems);
    transparent.reserve(ReservedItems);
    const Frustum frustum(pass.viewProjection);
    for (Renderer* renderer : Renderer::All()) {
        float distance = 0.0f;
        if (!Visible(*renderer, camera, frustum, pass, distance)) continue;
        const Material* material = renderer->SharedMaterial().get();
        const bool skinned = renderer->DrawMesh() && renderer->DrawMesh()->Skinned();
        const Program* program = GetProgram(material->ShaderName(), skinned ? Skinned : 0);
        if (!program) continue;
        auto& list = material->IsTransparent() ? transparent : opaque;
        // `order` is the item's index in its own list, taken before the push. It settles ties in
        // the sorts below, since `std::sort` alone may swap equal items from one frame to the
        // next.
        list.push_back({renderer, material, program, distance, static_cast<uint32_t>(list.size())});
    }
    // Opaque: by queue, then program to save state changes, near first within them.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material->renderQueue != b.material->renderQueue)
            return a.material->renderQueue < b.material->renderQueue;
        // Program outranks distance: within a queue, an item of program 3 at 50 m comes before one
        // of program 7 at 5 m. Near first within a program lets the depth test reject more hidden
        // pixels.
        if (a.program != b.program) return a.program->id < b.program->id;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.order < b.order;
    });
    // Transparent: by queue, then back to front.
    std::sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material->renderQueue != b.material->renderQueue)
            return a.material->renderQueue < b.material->renderQueue;
        // Blending mixes with what is already in the target, so the farther surface has to be
        // there first.
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.order < b.order;
    });
}

PassState MakePass(const Camera& camera, bool intoTexture) {
    PassState pass;
    pass.view = camera.ViewMatrix();
    pass.projection = camera.ProjectionMatrix();
    // Multiplying on the left flips y after projection, which stores the rows from the top. It
    // also mirrors every triangle's winding, which `DrawCamera` answers with the opposite
    // `glFrontFace`; the two must change together.
    if (intoTexture) pass.projection = glm::scale(Matrix4(1.0f), Vector3(1.0f, -1.0f, 1.0f)) * pass.projection;
    pass.viewProjection = pass.projection * pass.view;
    pass.cameraPosition = camera.GetTransform().Position();
    pass.flipY = intoTexture;
    pass.outputSrgb = !intoTexture;
    pass.lodDistance = Quality::Current().lodDistance;
    pass.stamp = Pipeline::NextStamp();
    return pass;
}

// Draws one camera into its texture, or into `screenFramebuffer` when it has none. The scissor
// must be set before `Clear`, and `Collect` needs the pass's matrices and camera position.
void DrawCamera(Camera& camera, GLuint screenFramebuffer) {
    const bool intoTexture = camera.targetTexture != nullptr;
    const GLuint framebuffer = intoTexture ? camera.targetTexture->NativeFramebuffer() : screenFramebuffer;
    // Framebuffer 0 is the window, so going on would draw the texture's picture onto the screen.
    if (intoTexture && framebuffer == 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const int targetW = intoTexture ? camera.targetTexture->Width() : Screen::Width();
    const int targetH = intoTexture ? camera.targetTexture->Height() : Screen::Height();
    // Adding 0.5 rounds to the nearest pixel: 0.3 of 1282 is 384.6 and gives 385, not 384.
    int x = static_cast<int>(camera.viewport.x * static_cast<float>(targetW) + 0.5f);
    int y = static_cast<int>(camera.viewport.y * static_cast<float>(targetH) + 0.5f);
    const int w = camera.PixelWidth(), h = camera.PixelHeight();
    // A camera 64 rows high at the bottom of a 256-row texture starts at row 192.
    if (intoTexture) y = targetH - y - h;  // Rows from the top in textures.
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // The sky lies at the far plane, the same depth an empty pixel is cleared to; `GL_LESS` would
    // reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(intoTexture ? GL_CCW : GL_CW);
    const PassState pass = MakePass(camera, intoTexture);
    Clear(camera, pass);
    Collect(camera, pass);
    ResetDrawCache();
    DrawItems(pass, opaque);
    if (camera.clearFlags == Camera::Clear::Sky) DrawSky(pass);
    // Transparent items come after the sky because they write over it by blending; drawn earlier,
    // they would have mixed with the bare target.
    DrawItems(pass, transparent);
    // Puts back what later steps depend on: clears need the depth mask on, and a scissor left on
    // would crop the next full-window clear and the multisample blit.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Runs before the shadow map and the cameras because both draw the meshes rebuilt here. They are
// turned to one viewer only, and other cameras in the frame see them as built for that one.
void PrepareRenderers(Vector3 viewer) {
    for (Renderer* renderer : Renderer::All()) {
        if (renderer->IsActiveAndEnabled()) renderer->PrepareDraw(viewer);
    }
}

// The main camera, else the first one that draws to the screen. Null when there is neither;
// `RenderFrame` then prepares the meshes for the world's origin.
Camera* ViewerCamera() {
    if (Camera* main = Camera::Main()) return main;
    for (Camera* camera : Camera::All()) {
        if (!camera->targetTexture) return camera;
    }
    return nullptr;
}

}  // namespace

namespace Pipeline {

FrameStats& Stats() { return stats; }
uint64_t NextStamp() { return ++stamp; }
uint32_t WhiteTexture() {
    EnsureDefaults();
    return resources.white->NativeId();
}
uint32_t ClearTexture() {
    EnsureDefaults();
    return resources.clear->NativeId();
}
const FrameStats& LastStats() { return lastStats; }

// Does nothing without a GL context. Otherwise the order matters: meshes are rebuilt first, the
// shadow map is made before any camera reads it, and the multisampled picture is resolved before
// the interface goes on top.
void RenderFrame() {
    if (!Gl::HasContext()) return;
    stats = {};
    EnsureDefaults();
    Shader::SetGlobalFloat("_Time", static_cast<float>(Time::GameTime()));
    Camera* viewer = ViewerCamera();
    PrepareRenderers(viewer ? viewer->GetTransform().Position() : Vector3(0.0f));
    ShadowMap::Render(viewer);

    // By depth, keeping the order they were enabled in among equals; a few cameras, sorted by insertion.
    cameras.assign(Camera::All().begin(), Camera::All().end());
    // The strict comparison never moves a camera past an equal one: depths 0, 1, 0 become first,
    // third, second.
    for (size_t i = 1; i < cameras.size(); ++i) {
        for (size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j)
            std::swap(cameras[j], cameras[j - 1]);
    }
    // Cameras that draw into textures go first, so the screen's cameras can show what they made.
    for (Camera* camera : cameras) {
        if (camera->targetTexture && camera->IsActiveAndEnabled()) DrawCamera(*camera, 0);
    }
    const GLuint screen = MultisampleTarget();
    // Clears the whole window once, as each camera clears no more than its own viewport and the
    // rest would keep old pixels.
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : cameras) {
        if (!camera->targetTexture && camera->IsActiveAndEnabled()) DrawCamera(*camera, screen);
    }
    if (screen) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screen);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Resolves the samples into the window. The two rectangles must be the same size for a
        // multisampled source, and copying depth or stencil allows only `GL_NEAREST`.
        glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), 0, 0, Screen::Width(), Screen::Height(),
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    DrawInterface(stats);
    lastStats = stats;
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        // Counts over the whole run, so an error that returns every frame is logged five times and
        // then kept quiet.
        static int reported = 0;
        if (reported++ < 5) Log::Error("Drawing: GL error 0x{:x} in this frame", error);
    }
}

// Draws one camera outside the frame's order. The dynamic meshes are rebuilt for its position and
// stay that way until the next preparation. The shadow map is bound, not rendered again, and the
// draws add to the current `stats`, which only `RenderFrame` resets.
void RenderCamera(Camera& camera) {
    if (!Gl::HasContext()) return;
    const DriverAllocations driver;
    EnsureDefaults();
    PrepareRenderers(camera.GetTransform().Position());
    ShadowMap::Bind();
    DrawCamera(camera, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

const ShadowState& Shadow() { return ShadowMap::State(); }

// Must run while the context is still current, since GL names can be deleted only through it;
// without one it returns and changes nothing.
void ReleaseDeviceObjects() {
    if (!Gl::HasContext()) return;
    resources.white.reset();
    resources.clear.reset();
    if (resources.emptyVertexArray) glDeleteVertexArrays(1, &resources.emptyVertexArray);
    if (resources.msaaFramebuffer) {
        glDeleteFramebuffers(1, &resources.msaaFramebuffer);
        glDeleteRenderbuffers(1, &resources.msaaColor);
        glDeleteRenderbuffers(1, &resources.msaaDepth);
    }
    // Zeroes the names and sizes, so a later frame makes everything anew instead of using deleted
    // objects.
    resources = {};
    ShadowMap::Release();
    ReleaseMergedMeshes();
    ReleaseInterface();
    ReleasePrograms();
    TextureRegistry::Clear();
}

}  // namespace Pipeline
}  // namespace Engine::Detail
