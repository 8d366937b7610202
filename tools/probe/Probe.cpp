// Loaded into the game ahead of SDL, it says on standard error when each frame has been handed to the screen, so that
// a launch can be timed to its first frame rather than to its exit.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    constexpr char kLine[] = "Presented a frame\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
}
