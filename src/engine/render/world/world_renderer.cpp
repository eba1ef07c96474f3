/*
 * Draws one camera's picture in a fixed order and picks the camera that fills the screen. Passes
 * holds the GL resources and is made on the first Draw, then reused for every camera. For each
 * picture it bundles the camera's matrices and sky into a View, paints the sky over everything,
 * and then draws meshes, flares and sprites on top. Each stage relies on the GL state set before
 * it, so the order of calls matters.
 */
#include "engine/render/world/world_renderer.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/particles/particle_system.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/flare_pass.h"
#include "engine/render/world/mesh_pass.h"
#include "engine/render/world/mesh_renderer.h"
#include "engine/render/world/shaders.h"
#include "engine/render/world/sky.h"
#include "engine/render/world/sprite_pass.h"
#include "engine/render/world/sprite_renderer.h"

namespace resonel::render {

class WorldRenderer::Passes {
 public:
  Passes() {
    // One triangle covers the screen: its long edge runs from (-1, 3) to (3, -1) and passes
    // through the corner (1, 1).
    whole_screen_.Upload(std::array<Vec2, 3>{{{-1, -1}, {-1, 3}, {3, -1}}});
    // The big programs have been built, and the compiler's tables take megabytes.
    glReleaseShaderCompiler();
  }

  void Draw(const Camera& camera, const gl::Viewport& viewport) {
    // The View only refers to its sky, so the fallback is a member that outlives it.
    plain_sky_.top = plain_sky_.bottom = camera.background();
    const Sky* sky = camera.object().Get<Sky>();
    const View view{camera.View(), camera.Projection(), viewport.size, sky ? *sky : plain_sky_};
    const Scenes& scenes = Engine::Current().scenes();

    viewport.Bind();
    for (const GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(test);
    // glClear respects the depth mask, which the previous picture left off; without this line the
    // old depths would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawSky(view);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDepthMask(GL_FALSE);
    meshes_.Draw(view, scenes.FindAll<MeshRenderer>(), flares_);

    SpritePass sprites(view);
    // Added before the particles, so at equal depth a particle is painted over a sprite.
    for (const SpriteRenderer* sprite : scenes.FindAll<SpriteRenderer>()) sprites.Add(*sprite);
    for (const auto* system : scenes.FindAll<particles::ParticleSystem>()) {
      if (!system->Live()) continue;
      if (SpritePass::Takes(*system)) {
        sprites.Add(*system);
      } else {
        AddSparks(view, *system);
      }
    }
    // The mesh pass was handed flares_ too, so the flush waits until the sparks are in, and comes
    // before the sprites that cover them.
    flares_.Flush();
    sprites.Draw(viewport);
  }

 private:
  void DrawSky(const View& view) const {
    sky_.Use();
    sky_.Set("aspect", view.pixels.x / view.pixels.y);
    sky_.Set("top", Vec3(Channels(view.sky.top)));
    sky_.Set("bottom", Vec3(Channels(view.sky.bottom)));
    sky_.Set("glow", Vec3(Channels(view.sky.glow)));
    sky_.Set("glow_area", Vec4(view.sky.glow_centre, view.sky.glow_radii));
    whole_screen_.Draw();
  }

  void AddSparks(const View& view, const particles::ParticleSystem& system) {
    for (const particles::Particle& particle : system.particles()) {
      flares_.Add(view, FlarePass::Shape::Star, view.to_camera * Vec4(particle.position, 1),
                  particle.size / 2, particle.ShownColor());
    }
  }

  gl::Program sky_ = shaders::Sky();
  gl::VertexBuffer whole_screen_{2};
  MeshPass meshes_;
  FlarePass flares_;
  Sky plain_sky_;
};

WorldRenderer::WorldRenderer() { Renderer::Current().SetWorld(*this); }
// Defined here because unique_ptr needs the complete Passes to delete it.
WorldRenderer::~WorldRenderer() = default;

WorldRenderer& WorldRenderer::Current() {
  Engine& engine = Engine::Current();
  WorldRenderer* renderer = engine.Find<WorldRenderer>();
  return renderer ? *renderer : engine.Provide(std::make_shared<WorldRenderer>());
}

void WorldRenderer::Add(Camera& camera) {
  // Drops the references whose cameras are gone, so the list does not grow with each scene.
  std::erase(cameras_, nullptr);
  cameras_.emplace_back(camera);
}

void WorldRenderer::Draw(const Camera& camera, const gl::Viewport& viewport) {
  if (!passes_) passes_ = std::make_unique<Passes>();
  passes_->Draw(camera, viewport);
}

// The first match in the order of adding wins. The one-argument Draw dereferences the result, so
// it may be called only while Visible() is true.
Camera* WorldRenderer::ScreenCamera() const {
  for (const Ref<Camera>& camera : cameras_) {
    if (!camera || camera->subject() != Camera::Subject::World) continue;
    if (camera->Looking() && !camera->HasFilm()) return camera.get();
  }
  return nullptr;
}

}  // namespace resonel::render
