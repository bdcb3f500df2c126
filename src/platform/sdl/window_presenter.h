// How a frame of the 640 x 350 screen reaches the window: blitted onto the
// window's own surface (the default: no GPU driver is loaded, which on a
// machine without a GPU would be a software OpenGL of some 90 MB), or drawn
// as a texture through one of SDL's renderers when the user names one.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kes::platform {

struct WindowRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend constexpr bool operator==(const WindowRect&, const WindowRect&) = default;
};

// Where the picture sits in a window of that size, centred, the rest black.
// The picture has the 4:3 shape of the original monitor: 640 n x 480 n for the
// largest whole n that fits, so each screen pixel is n window pixels wide and
// the 350 rows are spread evenly over 480 n; a window smaller than 640 x 480
// gets the largest 4:3 rectangle it holds.
WindowRect LetterboxRect(int window_width, int window_height);

// The environment variable that chooses the presenter: "surface", or the name
// of one of SDL's render drivers ("opengl", "opengles2", "software", ...).
inline constexpr const char* kRendererVariable = "KESTRELLA_RENDERER";

class WindowPresenter {
 public:
  // Presents by KESTRELLA_RENDERER; without it through SDL's renderer when
  // SDL_RENDER_DRIVER names one, otherwise onto the window surface (through
  // SDL's choice of renderer where the video driver has no such surface).
  // Gives none and says why in `problem` when that cannot be set up.
  static std::unique_ptr<WindowPresenter> Open(SDL_Window* window, std::string& problem);
  virtual ~WindowPresenter() = default;

  // Shows a frame of palette indices, row by row, in the window's picture
  // rectangle; `whole_window` paints the bars around it black again too.
  virtual void Show(const std::vector<uint8_t>& frame, bool whole_window) = 0;
};

}  // namespace kes::platform
