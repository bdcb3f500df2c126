#include "platform/sdl/window_presenter.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/frame.h"
#include "platform/screen.h"

namespace kes::platform {

namespace {

constexpr std::string_view kSurfaceName = "surface";
// The height of the 4:3 picture of a screen 640 pixels wide.
constexpr int kShapeHeight = Screen::kWidth * 3 / 4;

SDL_Rect ToSdl(const WindowRect& rect) { return SDL_Rect{rect.x, rect.y, rect.width, rect.height}; }

// The palette as pixels of `format`.
std::array<uint32_t, 16> MapPalette(const SDL_PixelFormat* format) {
  std::array<uint32_t, 16> mapped{};
  for (size_t i = 0; i < mapped.size(); ++i) {
    mapped[i] = SDL_MapRGB(format, kEgaPalette[i].r, kEgaPalette[i].g, kEgaPalette[i].b);
  }
  return mapped;
}

// Writes the frame as 32-bit pixels into rows `pitch` bytes apart.
void ExpandFrame(const std::vector<uint8_t>& frame, const std::array<uint32_t, 16>& palette, void* pixels,
                 int pitch) {
  for (int y = 0; y < Screen::kHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
    const uint8_t* indices = frame.data() + y * Screen::kWidth;
    for (int x = 0; x < Screen::kWidth; ++x) row[x] = palette[indices[x] & 0x0F];
  }
}

// The frame expanded into a 640 x 350 surface of the window surface's own
// format, then stretched onto the window surface by SDL's nearest-pixel blit
// and sent to the display as one image (over X11, a shared-memory put).
class SurfacePresenter final : public WindowPresenter {
 public:
  explicit SurfacePresenter(SDL_Window* window) : window_(window) {}
  ~SurfacePresenter() override { SDL_FreeSurface(frame_surface_); }

  void Show(const std::vector<uint8_t>& frame, bool whole_window) override {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr || !FitFrameSurface(target->format)) return;
    ExpandFrame(frame, palette_, frame_surface_->pixels, frame_surface_->pitch);
    SDL_Rect picture = ToSdl(LetterboxRect(target->w, target->h));
    const SDL_Rect shown = picture;  // the blit writes its clipped rectangle into `picture`
    if (whole_window) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_BlitScaled(frame_surface_, nullptr, target, &picture);
    if (whole_window) {
      SDL_UpdateWindowSurface(window_);
    } else {
      SDL_UpdateWindowSurfaceRects(window_, &shown, 1);
    }
  }

 private:
  // SDL stretches quickly only between surfaces of one format, so the frame
  // takes the window surface's; beside a window surface of other than 32 bits
  // it is ARGB8888, which SDL converts as it stretches (some ten times slower).
  bool FitFrameSurface(const SDL_PixelFormat* target) {
    const uint32_t format = target->BytesPerPixel == 4 ? target->format : uint32_t{SDL_PIXELFORMAT_ARGB8888};
    if (frame_surface_ != nullptr && frame_surface_->format->format == format) return true;
    SDL_FreeSurface(frame_surface_);
    frame_surface_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::kWidth, Screen::kHeight, 32, format);
    if (frame_surface_ == nullptr) return false;
    palette_ = MapPalette(frame_surface_->format);
    return true;
  }

  SDL_Window* window_;
  SDL_Surface* frame_surface_ = nullptr;
  std::array<uint32_t, 16> palette_{};
};

// The frame as a streaming texture, drawn by one of SDL's renderers.
class RendererPresenter final : public WindowPresenter {
 public:
  // Gives none when the renderer or its texture cannot be made.
  static std::unique_ptr<RendererPresenter> Open(SDL_Window* window, int driver) {
    std::unique_ptr<RendererPresenter> presenter(new RendererPresenter);
    presenter->renderer_.reset(SDL_CreateRenderer(window, driver, 0));
    if (!presenter->renderer_) return nullptr;
    presenter->texture_.reset(SDL_CreateTexture(presenter->renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STREAMING, Screen::kWidth, Screen::kHeight));
    if (!presenter->texture_) return nullptr;
    SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
    if (format == nullptr) return nullptr;
    presenter->palette_ = MapPalette(format);
    SDL_FreeFormat(format);
    return presenter;
  }

  void Show(const std::vector<uint8_t>& frame, bool) override {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) == 0) {
      ExpandFrame(frame, palette_, pixels, pitch);
      SDL_UnlockTexture(texture_.get());
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const SDL_Rect picture = ToSdl(LetterboxRect(width, height));
    // A renderer's back buffer holds nothing worth keeping, so it is cleared every time.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &picture);
    SDL_RenderPresent(renderer_.get());
  }

 private:
  struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };

  RendererPresenter() = default;

  // The texture goes before its renderer.
  std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
  std::unique_ptr<SDL_Texture, SdlDeleter> texture_;
  std::array<uint32_t, 16> palette_{};
};

// The index of SDL's render driver of that name, or -1.
int RenderDriverNamed(std::string_view name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
  }
  return -1;
}

std::string PresenterNames() {
  std::string names(kSurfaceName);
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0) names += std::string(", ") + info.name;
  }
  return names;
}

}  // namespace

WindowRect LetterboxRect(int window_width, int window_height) {
  if (window_width <= 0 || window_height <= 0) return {};
  WindowRect picture;
  if (const int n = std::min(window_width / Screen::kWidth, window_height / kShapeHeight); n >= 1) {
    picture.width = Screen::kWidth * n;
    picture.height = kShapeHeight * n;
  } else if (window_width * 3 <= window_height * 4) {
    picture.width = window_width;
    picture.height = (window_width * 3 + 2) / 4;
  } else {
    picture.height = window_height;
    picture.width = (window_height * 4 + 1) / 3;
  }
  picture.x = (window_width - picture.width) / 2;
  picture.y = (window_height - picture.height) / 2;
  return picture;
}

std::unique_ptr<WindowPresenter> WindowPresenter::Open(SDL_Window* window, std::string& problem) {
  // Otherwise SDL backs the window surface, which its software renderer draws
  // into too, with a texture of a GPU renderer. SDL_FRAMEBUFFER_ACCELERATION
  // in the environment still wins.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const char* chosen = std::getenv(kRendererVariable);
  const std::string_view name = chosen != nullptr ? chosen : "";
  int driver = -1;
  if (!name.empty() && name != kSurfaceName) {
    driver = RenderDriverNamed(name);
    if (driver < 0) {
      problem = std::string(kRendererVariable) + " is \"" + std::string(name) +
                "\", which names no way to present; there are " + PresenterNames();
      return nullptr;
    }
  }
  const char* sdl_choice = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool renderer = driver >= 0 || (name.empty() && sdl_choice != nullptr && *sdl_choice != '\0');
  // A video driver without a window surface of its own (Wayland's) presents
  // through a renderer instead.
  if (!renderer && SDL_GetWindowSurface(window) != nullptr) return std::make_unique<SurfacePresenter>(window);
  std::unique_ptr<WindowPresenter> presenter = RendererPresenter::Open(window, driver);
  if (!presenter) problem = SDL_GetError();
  return presenter;
}

}  // namespace kes::platform
