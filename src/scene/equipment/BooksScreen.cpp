#include "scene/equipment/BooksScreen.h"

#include "engine/Camera.h"
#include "game/equipment/BookDetailScreen.h"
#include "game/equipment/BookManager.h"

#include <cmath>

namespace scene {
namespace {

using namespace kit;

constexpr float kCellPitch = 113;
constexpr float kRowPitch = 206;
/// What dims a book that is still locked.
constexpr Color kShade = Color::Hex(0x1C0E08, 0.55F);

BookObject& BuildCell(Object& row, int number, float x) {
    Button& button = Control(row, "Book" + std::to_string(number), Top(x, 84, 110, 152));
    Object& cell = button.Owner();

    Object& glow = Picture(cell, Fill(-10), "shelves/halo").Owner();
    glow.name = "Glow";
    Loop(glow, 1.6F, [&glow](float share) { glow.opacity = 0.8F + 0.2F * std::sin(share * 360 * kRadiansPerDegree); });
    Image& background = Picture(cell, Fill());
    Image& book = Picture(cell, Top(0, 60, 86, 98));

    Object& lock = Picture(cell, Fill(3), "ui/round", kShade).Owner();
    lock.name = "Lock";
    Picture(lock, Top(0, 60, 52, 52), "icons/lock");
    Label& level = Text(cell, "Level", Bottom(0, -28, 108, 36), theme::White(28));

    Object& tag = Picture(cell, Bottom(0, 14, 106, 46), "ui/bar-track").Owner();
    Picture(tag, Left(26, 0, 42, 42), "icons/gem");
    return cell.Add<BookObject>({
        .button = button,
        .imageState = lock,
        .costObject = tag,
        .imageBook = book,
        .imageBackground = background,
        .brightImage = glow,
        .costText = Text(tag, "Cost", Fill(46, 0, 10, 0), theme::White(30)),
        .levelBookText = level,
    });
}

BookManager::Rows BuildBookcase(Object& content) {
    Object& bookcase = Picture(content, Top(0, 1215, 1080, 1110), "shelves/bookcase").Owner();
    BookManager::Rows rows{};
    for (int position = 0; position < kBookRows; ++position) {
        Object& row = bookcase.AddChild("Row", Top(0, 143 + kRowPitch * static_cast<float>(position), 1044, kRowPitch));
        Picture(row, Top(0, 182, 1044, 72), "rooms/shelf");
        BookSystemProperty::Cells cells{};
        for (int index = 0; index < kBooksInRow; ++index) {
            const float x = kCellPitch * (static_cast<float>(index) - (kBooksInRow - 1) / 2.F);
            At(cells, index) = &BuildCell(row, position * kBooksInRow + index, x);
        }
        At(rows, position) = &row.Add<BookSystemProperty>({
            .bookObjects = cells,
            .spritebBackgroundBook = fmt::format("rooms/plaque-{}", position + 1),
            .spriteBook = fmt::format("rooms/book-{}", position + 1),
        });
    }
    return rows;
}

Label& BuildTotal(Object& content, std::string name, float x, const Sprite& icon, std::string caption) {
    Object& card = Raised(content, Top(x, 574, 324, 136), "ui/card");
    Picture(card, Left(68, -4, 88, 88), icon);
    Text(card, "Caption", TopLeft(212, 40, 180, 36), theme::Dark(30), std::move(caption));
    return Text(card, std::move(name), TopLeft(212, 86, 180, 56), theme::Dark(50).In(theme::DeepJade));
}

Label& BuildBonus(Object& panel, std::string name, float x, const Sprite& icon) {
    Object& inset = Picture(panel, Top(x, 496, 316, 92), "ui/inset").Owner();
    Picture(inset, Left(50, 0, 68, 68), icon);
    return Text(inset, std::move(name), Fill(88, 0, 12, 0), theme::Dark(40).In(theme::Ink));
}

Object& BuildVerdict(Object& panel, std::string name, const Sprite& icon, std::string text, float width) {
    Object& well = Picture(panel, Bottom(0, -146, width, 104), "ui/well-box").Owner();
    Picture(well, Left(62, 0, 72, 72), icon);
    Text(well, std::move(name), Fill(106, 0, 24, 0), theme::Pale(36), std::move(text));
    return well;
}

BookDetailPopupButtonState& BuildPurchaseArea(const Popup& popup) {
    Button& buy = Control(popup.panel, "Buy", Bottom(0, -146, 520, 128));
    Image& background = Picture(buy.Owner(), Fill());
    Object& pill = Picture(buy.Owner(), Right(-176, -6, 296, 72), "ui/round", theme::Cream).Owner();
    Picture(pill, Left(38, 0, 58, 58), "icons/gem");
    return popup.panel.Add<BookDetailPopupButtonState>({
        .boughtState = BuildVerdict(popup.panel, "Bought", "icons/tick", "Learned", 320),
        .notUnlockState = BuildVerdict(popup.panel, "Locked", "icons/lock", "Buy the previous book first", 648),
        .buyButton = buy,
        .textBuyButton = Text(pill, "Price", Fill(70, 0, 12, 0), theme::Dark(40)),
        .titleButton = Text(buy.Owner(), "Title", Left(102, -6, 160, 72), theme::White(52), "Buy"),
        .bookDetailPopup = popup.root,
        .backgroundButton = background,
        .listStateSprite = {"ui/button-grey", "ui/button-jade"},
    });
}

BookDetailScreen& BuildBookPopup(const Layers& layers) {
    const Popup popup = Dialog(layers.popups, "Book", {780, 790}, "");
    Rays(popup.panel, Top(0, 262, 440, 440), theme::Gold);
    Image& background = Picture(popup.panel, Top(0, 262, 260, 260));
    auto& screen = popup.root.Add<BookDetailScreen>({
        .backgroundBook = background,
        .iconBook = Picture(background.Owner(), Centre(0, -4, 180, 204)),
        .nameBook = popup.title,
        .descriptionBookAtk = BuildBonus(popup.panel, "Attack", -166, "icons/attack"),
        .descriptionBookDef = BuildBonus(popup.panel, "Defence", 166, "icons/health"),
        .bookDetailPopupButtonState = BuildPurchaseArea(popup),
    });
    CloseButton(popup.panel).onClick.Add([&screen] { screen.OnClosePopup(); });
    return screen;
}

} // namespace

Object& BuildBooksScreen(const Layers& layers) {
    Object& root = Screen(layers.panels, "Books");
    root.blocksPointer = true;
    Object& content = root.AddChild("Content", Centre(0, 0, kScreenSize.x, kScreenSize.y));
    Object& backdrop = Solid(content, Fill(0, 160, 0, 0), theme::Well).Owner();
    backdrop.isOpaque = true;
    // Raised, so that the window shows between the top bar and the totals.
    Picture(content, Top(0, 840, 1080, 1620), "rooms/library");
    Ribbon(content, Top(0, 446, 520, 110), "Library");

    layers.managers.Add<BookManager>({
        .bookSystemProperties = BuildBookcase(content),
        .bookDetailScreen = BuildBookPopup(layers),
        .attackText = BuildTotal(content, "Attack", -344, "icons/attack", "Attack"),
        .healthText = BuildTotal(content, "Defence", 0, "icons/health", "Defence"),
        .lifeSteal = BuildTotal(content, "LifeSteal", 344, "icons/regen", "Life steal"),
    });
    return root;
}

} // namespace scene
