#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/render/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Draws through an SDL_Renderer with SDL_RenderGeometry. Design space (y
// up) is mapped onto the target's pixels (y down); triangles are collected
// while texture and blend mode stay the same and sent in one call. A frame
// is first recorded whole; when it is the same as the frame last shown
// (same triangles, textures, clips and target size) nothing is drawn or
// presented, so a still screen costs the graphics driver nothing. Each
// texture is copied to the SDL renderer on first use and freed when the
// texture dies. Backends differ only in where the SDL renderer draws.
class SdlRenderer : public Renderer, public TextureReleaseListener {
 public:
  SdlRenderer();
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void beginFrame(const ColorRGBA& clearColor, float designToPixels) override;
  void endFrame() override;
  void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount, BlendMode blend) override;
  void drawQuad(const Texture* texture, const Vertex corners[4], BlendMode blend) override;
  void pushScissor(const RectF& designRect) override;
  void popScissor() override;

  void textureReleased(uint64_t textureId) override;

  SDL_Renderer* getSdlRenderer() const { return renderer_; }
  // SDL calls the last frame's triangles need.
  int getDrawCallCount() const { return static_cast<int>(frame_.batches.size()); }
  // Frames drawn and presented, and frames left out as unchanged.
  uint64_t getFramesShown() const { return framesShown_; }
  uint64_t getFramesSkipped() const { return framesSkipped_; }
  // Triangles drawn in the frames drawn, as they were handed in (before
  // large ones are cut), skipped frames adding none: what a measurement of
  // drawing checks it drew.
  uint64_t getTrianglesDrawn() const { return trianglesDrawn_; }
  // On by default; off draws every frame (to measure drawing).
  void setSkipsUnchangedFrames(bool skips) { skipsUnchanged_ = skips; }
  // The next frame is drawn even when unchanged: the target lost what it
  // showed (a window uncovered).
  void invalidateFrame() { invalidated_ = true; }
  // Frees a texture's decoded pixels once this renderer holds its copy;
  // only for a renderer that is the one place the texture is drawn.
  void setReleasesUploadedPixels(bool releases) { releasesPixels_ = releases; }

 protected:
  // The derived backend hands over the SDL renderer it draws with; it stays
  // the backend's to destroy, after releaseDeviceTextures.
  void setSdlRenderer(SDL_Renderer* renderer);
  void releaseDeviceTextures();
  // Shows the finished frame.
  virtual void present() = 0;

 private:
  SDL_Texture* deviceTexture(const Texture* texture);
  void useBatch(const Texture* texture, SDL_Texture* device, BlendMode blend, int vertexCount);
  SDL_Vertex toSdl(const Vertex& vertex) const;
  // Adds a triangle of vertices already in the batch. SDL's software
  // triangles overflow inside once twice their pixel area times the
  // texture's larger side passes about 7e8 (a full-screen picture turned a
  // little crashes it), so larger textured triangles are cut into four at
  // their edge midpoints, again and again, until they are safe.
  void addTriangle(int a, int b, int c, int textureSide, int depth = 0);
  int addMidpoint(int a, int b);
  static bool isUprightRectangle(const SDL_Vertex quad[4]);
  static int textureSide(const Texture* texture);
  // Ends the batch being collected and records it in the frame.
  void flush();
  // False when SDL refused any of the frame's triangles.
  bool replayFrame();
  void applyClip(bool clipped, const SDL_Rect& clip);

  struct Batch {
    uint64_t textureId;
    SDL_Texture* texture;
    BlendMode blend;
    bool clipped;
    int clip[4];
    int firstVertex;
    int vertexCount;
    int firstIndex;
    int indexCount;
  };
  // What a frame draws; two frames that compare equal give the same pixels,
  // textures being immutable and their ids never reused.
  struct Frame {
    ColorRGBA clearColor;
    int width = 0;
    int height = 0;
    std::vector<Batch> batches;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // The triangles handed in, before any was cut.
    uint64_t triangles = 0;
    void clear();
    bool sameAs(const Frame& other) const;
  };

  static constexpr double kSafeAreaTimesSide = 2.5e8;
  // Beyond this many cuts (4^8 pieces) a triangle is dropped, not drawn.
  static constexpr int kMaxSplits = 8;

  SDL_Renderer* renderer_ = nullptr;
  uint32_t textureFormat_ = 0;
  std::unordered_map<uint64_t, SDL_Texture*> deviceTextures_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batchTexture_ = nullptr;
  BlendMode batchBlend_ = BlendMode::Normal;
  uint64_t batchTextureId_ = 0;
  std::vector<SDL_Rect> clips_;
  float scale_ = 1.0f;
  float outputHeight_ = 0.0f;
  Frame frame_;
  Frame shown_;
  bool hasShown_ = false;
  bool skipsUnchanged_ = true;
  bool invalidated_ = false;
  bool releasesPixels_ = false;
  // Device textures of textures that died while a frame that may use them
  // was being recorded; destroyed once it is drawn.
  std::vector<SDL_Texture*> released_;
  uint64_t framesShown_ = 0;
  uint64_t framesSkipped_ = 0;
  uint64_t trianglesDrawn_ = 0;
};

}  // namespace engine
