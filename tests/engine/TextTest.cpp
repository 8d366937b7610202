/*
 * Checks how text is laid out in a box, how a label follows changes, and how a text field edits.
 * Layouts are compared as strings with a bar between lines. The text field tests send taps and
 * typed text through the world, then read what the field reported, what its label shows and where
 * the caret stands.
 */
#include "engine/device/Device.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// Glyphs carry no line number, so a change of y between neighbours marks a new line.
std::u32string Lines(const TextLayout& layout) {
    std::u32string text;
    for (std::size_t position = 0; position < layout.glyphs.size(); ++position) {
        if (position > 0 && layout.glyphs[position].position.y != layout.glyphs[position - 1].position.y) {
            text += U'|';
        }
        text += layout.glyphs[position].character;
    }
    return text;
}

TEST(TextLayoutTest, TextWrapsThenShrinksThenIsCut) {
    const support::Stage stage;
    struct Case {
        std::string text;
        bool wraps;
        float height;
        std::u32string lines;
        float size;
    };
    // A glyph is half the text size wide, so ten fill the width of 100 at size 20. Unwrapped, "one
    // two three" needs 13 halves and shrinks to 15. "thunderstorm" shrinks to 16 rather than
    // break, while 25 letters would not fit even at size 10 and are broken at full size. Only text
    // too long for the smallest size is cut.
    const std::vector<Case> cases{
        {"", true, 20, U"", 20},
        {"0123456789", false, 20, U"0123456789", 20},
        {"low", false, 15, U"low", 15},
        {"lower", false, 5, U"lower", 10},
        {"one two three", true, 43, U"one two|three", 20},
        {"one two three", false, 43, U"one two three", 15},
        {"một\nhai", false, 43, U"một|hai", 20},
        {"a thunderstorm", true, 43, U"a|thunderstorm", 16},
        {std::string(25, 'x'), true, 70, U"xxxxxxxxxx|xxxxxxxxxx|xxxxx", 20},
        {std::string(10000, 'x'), false, 70, std::u32string(19, U'x') + U'…', 10},
        {std::string(10000, 'x'), true, 22, std::u32string(20, U'x') + U'|' + std::u32string(19, U'x') + U'…', 10},
        {"<color=#ff0000>", false, 20, U"<color=#ff0000>", 13},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text.substr(0, 30));
        const TextLayout layout = TextLayout::Of(test.text, {.size = 20, .wraps = test.wraps, .smallestSize = 10},
                                                 {100, test.height}, stage.world.GetDevice().typeface);
        EXPECT_EQ(Lines(layout), test.lines);
        EXPECT_EQ(layout.size, test.size);
        EXPECT_EQ(layout.isCut, test.lines.ends_with(U'…'));
    }
}

TEST(TextLayoutTest, ColourTagsNestAndBrokenOnesAreText) {
    const support::Stage stage;
    const TextLayout layout = TextLayout::Of("<color=#ff0000>a<color=#00ff00>b</color>c</color></color>d<color=#ff",
                                             {.isRich = true}, {900, 50}, stage.world.GetDevice().typeface);
    // The closing tag after "b" brings back the outer red, the surplus one vanishes, and the
    // unfinished tag at the end stays as text.
    ASSERT_EQ(Lines(layout), U"abcd<color=#ff");
    EXPECT_EQ(layout.glyphs[1].color, Color::Hex(0x00FF00));
    EXPECT_EQ(layout.glyphs[2].color, Color::Hex(0xFF0000));
    EXPECT_FALSE(layout.isTagged[3]);
}

TEST(LabelTest, ItCentresOnItsCapitalsAndFollowsItsTextBoxAndColour) {
    support::Stage stage;
    auto& label = stage.AddBox("Label", {100, 100}, {200, 100}).Add<Label>(TextStyle{.size = 40}, "ab");
    EXPECT_LT(Distance(stage.Draw().at(0).bounds.Centre(), {200, 150}), 0.01);
    label.SetText("abcd");
    label.SetColor(Color::Hex(0xFF0000));
    label.Owner().opacity = 0.5F;
    EXPECT_EQ(stage.Draw().at(0).text, U"abcd");
    EXPECT_EQ(stage.Draw().at(0).color, Color::Hex(0xFF0000, 0.5F));
    // At size 40 the four letters are about 80 wide, so the layout has to be made again for the
    // new width.
    label.Owner().SetWidth(50);
    EXPECT_LE(stage.Draw().at(0).bounds.Size().x, 50.1);
}

class TextFieldTest : public testing::Test {
protected:
    TextFieldTest() {
        // Each edit that is kept adds its text, and each loss of focus adds a dot, so an abandoned
        // edit shows as a dot alone.
        field.onEndEdit.Add(kWholeScene, [this](const std::string& text) { heard += text; });
        field.onDeselect.Add(kWholeScene, [this] { heard += '.'; });
        field.SetText("a");
        stage.Step();
    }

    void TapAndType(const std::string& text) {
        stage.Tap({150, 120});
        stage.world.Post({.kind = Kind::Text, .text = text});
        stage.Step();
    }

    support::Stage stage;
    // The members below refer to one another as they are built, so their order matters.
    Object& box = stage.AddBox("Field", {100, 100}, {100, 40});
    Label& label = box.Add<Label>(TextStyle{.size = 40, .align = Align::Start});
    Object& caret = box.AddChild("Caret");
    TextField& field = box.Add<TextField>({.label = label, .caret = caret});
    std::string heard;
};

TEST_F(TextFieldTest, AnEditIsKeptByEnterOrAPressElsewhereAndAbandonedByEscapeOrHiding) {
    // The line break does not get into the text, and the Backspace leaves no byte of the accented
    // letter behind.
    TapAndType("b\nệ");
    stage.Send(Kind::Backspace);
    stage.Send(Kind::Enter);
    TapAndType("x");
    stage.Send(Kind::Escape);
    TapAndType("c");
    // The tap lands on a field that already has focus, so the edit goes on and no dot is heard
    // between "c" and "d".
    TapAndType("d");
    stage.Tap({500, 500});
    TapAndType("x");
    box.SetActive(false);
    EXPECT_EQ(heard, "ab..abcd..");
    EXPECT_EQ(label.Text(), "abcd");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(caret.IsActive());
}

TEST_F(TextFieldTest, ALongTextShowsItsTailWithTheCaretAfterIt) {
    TapAndType("bcdệfghi");
    EXPECT_EQ(field.Text(), "abcdệfghi");
    // Each letter is 20 wide at size 40, so the last five of nine fill the box, and the caret
    // stands at its right edge, x = 200.
    EXPECT_EQ(label.Text(), "ệfghi");
    EXPECT_LT(Distance(caret.ScreenRect().Centre(), {200, 120}), 0.01);
}

} // namespace
} // namespace engine
