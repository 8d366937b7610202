/*
 * Draws small scenes on an engine canvas, saves them as PNG files, loads those again and checks
 * single pixels; two further tests cover the font. The canvas measures 1080 by 1920 units and the
 * picture 540 by 960 pixels, so a pixel index is half the canvas coordinate. Tests with sprites
 * write the images into the art folder of the fixture's temporary directory before they call Take.
 * Pixels that no drawing reaches are expected to be 0x3A1F16.
 */
#include "platform/Screenshot.h"

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/GlyphShape.h"
#include "platform/Options.h"
#include "support/TempDirectory.h"

#include <array>
#include <gtest/gtest.h>
#include <map>

namespace platform {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr Color kWhite{};
constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kBlue = Color::Hex(0x0000FF);
constexpr Rect kScreen{{0, 0}, {1080, 1920}};

// Covers the area with two triangles that share a diagonal. The texture coordinates run from 0 to
// 1 across it, so the sprite is stretched over the area once; `scale` should be drawn units per
// sprite unit, such as 8 / 64 = 0.125.
void Fill(Canvas& canvas, const Rect& area, Color color, const engine::SpriteInfo* sprite = nullptr, float scale = 1) {
    const auto corner = [&](Vec2 share) { return engine::Vertex{area.min + area.Size() * share, share}; };
    const std::array vertices{corner({0, 0}), corner({1, 0}), corner({1, 1}),
                              corner({0, 0}), corner({1, 1}), corner({0, 1})};
    canvas.DrawTriangles(sprite, vertices, color, scale);
}

int RgbAt(const Bitmap& picture, int x, int y) {
    const Bitmap::Pixel pixel = picture.At(x, y);
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

class ScreenshotTest : public testing::Test {
protected:
    // Goes through a real file so that saving is tested too. The next call overwrites that file,
    // but the returned picture has been loaded by then.
    Bitmap Take(const std::function<void(Canvas&)>& draw) {
        const std::string path = folder.Path() + "/shot.png";
        screenshot.Save(draw, path);
        return Bitmap::Load(path);
    }

    // Declared first, because the screenshot is built with its path, and destroyed last.
    TempDirectory folder;
    Font font{FindAssetDirectory()};
    Screenshot screenshot{font, folder.Path()};
};

TEST_F(ScreenshotTest, ClipsAndLeavesNoSeamBetweenPiecesAtFractionsOfAPixel) {
    const Bitmap shot = Take([](Canvas& canvas) {
        // The clip of 400 by 100 units is 200 by 50 pixels, so (199, 49) is the last red pixel,
        // and the checks below look just beyond it to the right and below.
        canvas.SetClip({{0, 0}, {400, 100}});
        for (int piece = 0; piece < 50; ++piece) {
            // A piece is 5.35 pixels wide, so most of its edges fall inside a pixel, where
            // blending two partly covered neighbours would show the background.
            Fill(canvas, {{piece * 10.7, 0}, {(piece + 1) * 10.7, 200}}, kRed);
        }
        // An empty clip lets nothing through: the blue that follows must leave no trace anywhere.
        canvas.SetClip({});
        Fill(canvas, kScreen, kBlue);
    });

    ASSERT_EQ(Vec2(shot.Width(), shot.Height()), Vec2(540, 960));
    for (int x = 0; x < 200; ++x) {
        ASSERT_EQ(RgbAt(shot, x, 49), 0xFF0000) << x;
    }
    EXPECT_EQ(RgbAt(shot, 200, 49), 0x3A1F16);
    EXPECT_EQ(RgbAt(shot, 199, 50), 0x3A1F16);
}

TEST_F(ScreenshotTest, AHugeTurnedSpriteIsReadFromInsideItsTexture) {
    const Bitmap white(1024, 1024);
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 1024; ++x) {
            white.At(x, y) = {255, 255, 255, 255};
        }
    }
    std::filesystem::create_directory(folder.Path() + "/art");
    white.Save(folder.Path() + "/art/white.png");
    const engine::SpriteInfo sprite{.name = "white", .box = {{0, 0}, {1024, 1024}}};
    // All three corners lie outside the screen, so what is visible comes from texture coordinates
    // worked out far from the corners. White tinted red must stay pure red down the whole column.
    const std::array<engine::Vertex, 3> turned{{{{-900, 100}, {0, 0}}, {{2000, -200}, {1, 0}}, {{600, 2400}, {1, 1}}}};

    const Bitmap shot = Take([&](Canvas& canvas) { canvas.DrawTriangles(&sprite, turned, kRed, 2); });

    for (int y = 100; y < 900; ++y) {
        ASSERT_EQ(RgbAt(shot, 270, y), 0xFF0000) << y;
    }
}

TEST_F(ScreenshotTest, ASliceThinnerThanATexelKeepsItsSpritesColour) {
    const Bitmap green(1, 1);
    green.At(0, 0) = {0, 255, 0, 255};
    std::filesystem::create_directory(folder.Path() + "/art");
    green.Save(folder.Path() + "/art/green.png");
    const engine::SpriteInfo sprite{.name = "green", .box = {{0, 0}, {1, 1}}};
    // Texture coordinates run from 0.4 to 0.6, a fifth of the sprite's single texel, stretched
    // over 40 units. Rounding them to whole texels would leave nothing to draw.
    const auto corner = [](Vec2 share) { return engine::Vertex{share * 40.F, 0.4F + share * 0.2F}; };
    const std::array slice{corner({0, 0}), corner({1, 0}), corner({1, 1}),
                           corner({0, 0}), corner({1, 1}), corner({0, 1})};

    const Bitmap shot = Take([&](Canvas& canvas) { canvas.DrawTriangles(&sprite, slice, kWhite, 40); });

    EXPECT_EQ(RgbAt(shot, 10, 10), 0x00FF00);
}

TEST_F(ScreenshotTest, DrawsOfOneTextureGoTogetherOnlyWhereNothingBetweenThemOverlaps) {
    std::filesystem::create_directory(folder.Path() + "/art");
    int sprites = 0;
    const auto sprite = [&](const std::string& name, Bitmap::Pixel colour) {
        const Bitmap pixel(1, 1);
        pixel.At(0, 0) = colour;
        pixel.Save(folder.Path() + "/art/" + name + ".png");
        // Sprites are numbered in the order of their making, so no two share a number.
        return engine::SpriteInfo{.name = name, .number = sprites++, .box = {{0, 0}, {1, 1}}};
    };
    const engine::SpriteInfo red = sprite("red", {.b = 0, .g = 0, .r = 255, .a = 255});
    const engine::SpriteInfo blue = sprite("blue", {.b = 255, .g = 0, .r = 0, .a = 255});
    const engine::SpriteInfo green = sprite("green", {.b = 0, .g = 255, .r = 0, .a = 255});
    // Squares are 200 wide and start 150 apart, so neighbours overlap by 50 units. Pixel (137,
    // 100) is (274, 200) on the canvas, inside both the first red and the blue, and must show the
    // blue drawn later.
    const auto square = [](float x, float y) { return Rect{{x, y}, {x + 200, y + 200}}; };

    const Bitmap shot = Take([&](Canvas& canvas) {
        Fill(canvas, square(100, 100), kWhite, &red, 200);
        Fill(canvas, square(250, 100), kWhite, &blue, 200);
        // Red again, over the blue: it may not join the first red.
        Fill(canvas, square(400, 100), kWhite, &red, 200);
        // Red apart from everything, which joins the first; then green over it alone.
        Fill(canvas, square(100, 600), kWhite, &red, 200);
        Fill(canvas, square(250, 600), kWhite, &green, 200);
    });

    const std::map<std::pair<int, int>, int> expected{
        {{75, 100}, 0xFF0000}, {{137, 100}, 0x0000FF}, {{212, 100}, 0xFF0000}, {{262, 100}, 0xFF0000},
        {{75, 350}, 0xFF0000}, {{137, 350}, 0x00FF00}, {{212, 350}, 0x00FF00},
    };
    for (const auto& [place, colour] : expected) {
        EXPECT_EQ(RgbAt(shot, place.first, place.second), colour) << place.first << ", " << place.second;
    }
}

TEST_F(ScreenshotTest, AFineWhitePatternDrawnSmallIsEvenAndStaysWhite) {
    // White columns alternate with clear ones. The file holds the half-size level, 32 pixels for a
    // sprite of 64 units, and is the one image that exists, so the small drawing must use it.
    const Bitmap stripes(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; x += 2) {
            stripes.At(x, y) = {255, 255, 255, 255};
        }
    }
    std::filesystem::create_directory(folder.Path() + "/art");
    stripes.Save(folder.Path() + "/art/stripes.half.png");
    const engine::SpriteInfo sprite{.name = "stripes", .box = {{0, 0}, {64, 64}}};

    const Bitmap shot = Take([&](Canvas& canvas) {
        Fill(canvas, kScreen, kRed);
        Fill(canvas, {{0, 0}, {8, 8}}, kWhite, &sprite, 0.125F);
    });

    // Half white over red keeps red at 255 and lifts green to about 128. If the black of the clear
    // texels were averaged in without regard to their alpha, red would drop to about 192.
    EXPECT_NEAR(shot.At(2, 2).r, 255, 3);
    EXPECT_NEAR(shot.At(2, 2).g, 128, 3);
}

TEST_F(ScreenshotTest, OutlinesLieUnderAllLettersAlsoAfterTheAtlasHasOverflowed) {
    // The second bar starts 30 units after the first, so its blue outline reaches over the first
    // bar and would cover it if letters were finished one at a time.
    const std::array<engine::Glyph, 2> bars{{{U'I', {100, 300}, kRed}, {U'I', {130, 300}, kRed}}};
    const auto drawBars = [&](Canvas& canvas) { canvas.DrawGlyphs({bars, 160, 30, kBlue, {}}); };
    const Bitmap fresh = Take(drawBars);
    const Bitmap crowded = Take([&](Canvas& canvas) {
        drawBars(canvas);
        // Sixteen sizes of six letters make 96 large glyphs after the bars in the same picture.
        // The bars were drawn before the atlas ran out of room and must still come out right.
        for (int size = 132; size <= 192; size += 4) {
            for (const char32_t letter : std::u32string_view(U"MWOQ@%")) {
                const engine::Glyph glyph{letter, {500, 1500}, kWhite};
                canvas.DrawGlyphs({{&glyph, 1}, static_cast<float>(size), 30, kBlue, {}});
            }
        }
    });

    // Half the advance at size 160 is the advance times 80, which gives the middle of the first
    // bar in units; the division by 2 turns it into pixels. From there the checks go 12 pixels
    // left into the outline, down below the letter, and 25 left past both.
    const int middle = static_cast<int>(100 + font.Advance(U'I') * 80) / 2;
    for (const Bitmap* shot : {&fresh, &crowded}) {
        EXPECT_EQ(RgbAt(*shot, middle, 120), 0xFF0000);
        EXPECT_EQ(RgbAt(*shot, middle - 12, 120), 0x0000FF);
        EXPECT_EQ(RgbAt(*shot, middle, 152), 0x0000FF);
        EXPECT_EQ(RgbAt(*shot, middle - 25, 120), 0x3A1F16);
    }
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenIsAnError) {
    // The first path has no folder to hold the file. The second opens normally but refuses the
    // bytes, so errors at writing must be noticed as well as errors at opening.
    for (const std::string& path : {folder.Path() + "/missing/shot.png", std::string("/dev/full")}) {
        EXPECT_THROW(screenshot.Save([](Canvas&) {}, path), engine::Error) << path;
    }
}

TEST(Font, KernsPairsAndMeasuresAMissingCharacterAsItsStandIn) {
    const Font font(FindAssetDirectory());
    EXPECT_LT(font.Kerning(U'A', U'V'), -0.02F);
    EXPECT_NEAR(font.Kerning(U'H', U'H'), 0, 0.002F);
    EXPECT_EQ(font.Advance(U'漢'), font.Advance(U'?'));
    EXPECT_THROW(Font("/nowhere"), engine::Error);
}

TEST(Font, ShapesTracedSideBySideAreThoseTracedOneByOne) {
    Font together(FindAssetDirectory());
    Font alone(FindAssetDirectory());
    const std::u32string text = U"Wanderstaff ếỵ 0123456789 \U0001F600\x01";
    together.TraceAhead({text.begin(), text.end()});
    for (const char32_t character : text) {
        const GlyphShape& traced = together.Shape(character);
        const GlyphShape& expected = alone.Shape(character);
        // Compared exactly, without a tolerance: tracing ahead may save time but not change a
        // shape.
        ASSERT_EQ(traced.Bounds().min, expected.Bounds().min) << static_cast<int>(character);
        ASSERT_EQ(traced.Bounds().max, expected.Bounds().max) << static_cast<int>(character);
        for (float x = -0.1F; x < 1; x += 0.05F) {
            for (float y = -1; y < 0.3F; y += 0.05F) {
                ASSERT_EQ(traced.Distance({x, y}), expected.Distance({x, y})) << static_cast<int>(character);
            }
        }
    }
    // The emoji and the control character share the stand-in's shape.
    EXPECT_EQ(&together.Shape(U'\U0001F600'), &together.Shape(U'?'));
    EXPECT_EQ(&together.Shape(U'\x01'), &together.Shape(U'?'));
}

} // namespace
} // namespace platform
