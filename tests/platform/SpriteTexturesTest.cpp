/*
 * Checks when SpriteTextures reads image files and which level of a sprite it returns, using a
 * software renderer that draws into a bitmap. Both tests prepare textures, delete the art folder
 * and then ask for them, so whatever is still found must have been held in memory. Images are
 * written before and looked up after; the deletion between them is what gives the checks their
 * meaning.
 */
#include "platform/SpriteTextures.h"

#include "support/TempDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

Bitmap Plain(int side, Bitmap::Pixel colour) {
    Bitmap picture(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            picture.At(x, y) = colour;
        }
    }
    return picture;
}

TEST(SpriteTextures, DrawsTheLevelBesideANewOneFromWhatWasDecodedBetweenFrames) {
    TempDirectory folder;
    std::filesystem::create_directory(folder.Path() + "/art");
    for (const char* name : {"dot", "spot"}) {
        // Pixels list blue, green, red and alpha, so the full level is red and its half level
        // blue. The colour drawn later tells which of the two was used.
        Plain(4, {0, 0, 255, 255}).Save(folder.Path() + "/art/" + name + ".png");
        Plain(2, {255, 0, 0, 255}).Save(folder.Path() + "/art/" + name + ".half.png");
    }
    const engine::SpriteInfo sprite{.name = "dot", .number = 0, .box = {{0, 0}, {4, 4}}};
    const engine::SpriteInfo other{.name = "spot", .number = 1, .box = {{0, 0}, {4, 4}}};
    const Bitmap target(2, 2);
    // The renderer writes straight into the bitmap's surface, so the bitmap is declared first and
    // outlives it; the textures come last and go before the renderer they belong to.
    const SdlPointer<SDL_Renderer> renderer = Own(SDL_CreateSoftwareRenderer(target.Surface()), "No renderer");
    SpriteTextures textures(*renderer, folder.Path());

    ASSERT_TRUE(textures.Find(sprite, 0).handle);
    ASSERT_TRUE(textures.Find(other, 0).handle);
    textures.EndFrame(1 << 20);
    // The first decode fills this budget, so the other sprite's level waits for its frame.
    textures.DecodeAhead(SpriteTextures::Clock::now() + std::chrono::seconds(1), 1);
    // From here on nothing can be read from disk: the level decoded ahead is still found, while
    // the other sprite's level, which the budget left out, is not.
    std::filesystem::remove_all(folder.Path() + "/art");
    EXPECT_FALSE(textures.Find(other, 1).handle);

    const SpriteTextures::Texture& half = textures.Find(sprite, 1);
    ASSERT_TRUE(half.handle);
    EXPECT_TRUE(half.isOpaque);
    // Two by two pixels of four bytes each, 16 bytes.
    EXPECT_EQ(half.bytes, 2U * 2 * 4);
    SDL_RenderCopy(renderer.get(), half.handle.get(), nullptr, nullptr);
    // SDL may queue drawing commands, so they are carried out before the pixels are read.
    SDL_RenderFlush(renderer.get());
    EXPECT_EQ(target.At(1, 1).b, 255);
    EXPECT_EQ(target.At(1, 1).r, 0);
}

TEST(SpriteTextures, APreloadUploadsWhatItWasAskedForOnceAndLeavesAMissingFileToTheFrame) {
    TempDirectory folder;
    std::filesystem::create_directory(folder.Path() + "/art");
    std::vector<engine::SpriteInfo> sprites;
    for (int number = 0; number < 12; ++number) {
        const std::string name = "dot" + std::to_string(number);
        Plain(4, {0, 0, 255, 255}).Save(folder.Path() + "/art/" + name + ".png");
        sprites.push_back({.name = name, .number = number, .box = {{0, 0}, {4, 4}}});
    }
    sprites.push_back({.name = "missing", .number = 12, .box = {{0, 0}, {4, 4}}});
    const Bitmap target(2, 2);
    const SdlPointer<SDL_Renderer> renderer = Own(SDL_CreateSoftwareRenderer(target.Surface()), "No renderer");
    SpriteTextures textures(*renderer, folder.Path());

    textures.BeginPreload();
    // Asks for every sprite twice; the count of 12 below shows that the repeats cause no second
    // load and that the missing file is not counted.
    for (int pass = 0; pass < 2; ++pass) {
        for (const engine::SpriteInfo& sprite : sprites) {
            textures.Want(sprite, 0);
        }
    }
    textures.EndPreload();
    EXPECT_EQ(textures.Loads(), 12);
    std::filesystem::remove_all(folder.Path() + "/art");
    for (const engine::SpriteInfo& sprite : sprites) {
        EXPECT_EQ(static_cast<bool>(textures.Find(sprite, 0).handle), sprite.name != "missing") << sprite.name;
    }
    // The preloaded sprites add nothing. Looking up the missing one makes the one further attempt,
    // which counts although it fails.
    EXPECT_EQ(textures.Loads(), 13);
}

} // namespace
} // namespace platform
