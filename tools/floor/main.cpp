// The least that a windowed program can cost: the game's launch time and memory are held against this one's.
#include <SDL.h>
#include <cstdlib>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        SDL_Log("%s", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Quit();
    return EXIT_SUCCESS;
}
