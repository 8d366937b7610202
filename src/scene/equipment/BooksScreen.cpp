/*
 * Builds the library: a bookcase of scrolling shelves under three totals, and the popup with a
 * book's details. BuildBooksScreen lays the backdrop, then adds a BookManager whose initialisers
 * build the bookcase, the popup and the totals in that order. BuildCell passes to BookObject the
 * parts it works with, and refreshes the rest through the book's onDrawn event. BuildShelf listens
 * to the same event to keep the shelf's count and scroll position up to date.
 */
#include "scene/equipment/BooksScreen.h"

#include "engine/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "game/equipment/BookDetailScreen.h"
#include "game/equipment/BookManager.h"

#include <algorithm>
#include <cmath>

namespace scene {
namespace {

using namespace kit;

constexpr float kCellPitch = 160;
constexpr float kRowPitch = 232;
// Of a shelf's 1044 this leaves 876 to the books, about five and a half cells, so that a cut one
// hints at more.
constexpr float kBannerWidth = 168;
/// A shelf is longer than the screen. It moves on to keep the book on sale no further right than this place.
constexpr int kPlaceOfBookOnSale = 3;
// By row, in step with the numbered pictures of the shelves. Each name also names the label on the
// banner, and with "Learned" after it the label of the count.
constexpr std::array<const char*, kBookRows> kElements{"Metal", "Wood", "Water", "Fire", "Earth"};

Object& BuildBadge(Object& badges, const Sprite& icon) {
    Object& badge = Picture(badges, Centre(0, 0, 52, 52), "ui/disc", theme::Ink).Owner();
    Picture(badge, Fill(4), "ui/disc", theme::Cream);
    Picture(badge, Fill(7), icon);
    return badge;
}

// The number runs through the whole bookcase and keeps the object names distinct, while the index
// is the place on this shelf and sets the position.
BookObject& BuildCell(Object& shelf, int number, int index) {
    // Cells are placed by their middles: index 0 at 80, index 3 at 560.
    const float x = kCellPitch * (static_cast<float>(index) + 0.5F);
    Button& button = Control(shelf, "Book" + std::to_string(number), TopLeft(x, 118, kCellPitch - 4, 224));
    Object& cell = button.Owner();

    // Later pictures cover earlier ones, so the order from here on is the stacking order:
    // background, glow, book, then the marks on it.
    Image& background = Picture(cell, Top(0, 98, 160, 160));
    Object& glow = Picture(cell, Top(0, 104, 158, 180), "shelves/halo").Owner();
    glow.name = "Glow";
    Picture(glow, Fill(12), "ui/round", Color::Hex(0xFFE273, 0.85F));
    // One full turn of the sine for each round takes the opacity from 0.8 up to 1, down to 0.6 and
    // back to 0.8. It ends where it began, so the loop shows no jump.
    Loop(glow, 1.6F, [&glow](float share) { glow.opacity = 0.8F + 0.2F * std::sin(share * 360 * kRadiansPerDegree); });
    Image& book = Picture(cell, Top(0, 108, 128, 146));
    // A child of the book's picture, so the strap always covers exactly the book, whatever the
    // cell's size.
    Object& lock = Picture(book.Owner(), Fill(), "shelves/strap").Owner();
    lock.name = "Lock";

    Object& badges = cell.AddChild("Badges", Top(-14, 42, 112, 52));
    // Two badges of 52 with 2 between them take 106 of the 112, so a book that gives both attack
    // and health still fits.
    badges.Add<RowLayout>({.spacing = 2, .align = Align::Start});
    Object& attack = BuildBadge(badges, "icons/attack");
    Object& defence = BuildBadge(badges, "icons/health");
    Object& learned = Picture(cell, Top(42, 150, 60, 60), "icons/tick").Owner();
    Object& plate = Picture(cell, Top(0, 199, 132, 44), "shelves/nameplate").Owner();
    Object& tag = Picture(cell, Top(0, 152, 120, 50), "ui/bar-track").Owner();
    Picture(tag, Left(28, 0, 46, 46), "icons/gem");

    auto& object = cell.Add<BookObject>({
        .button = button,
        .imageState = lock,
        .costObject = tag,
        .imageBook = book,
        .imageBackground = background,
        .brightImage = glow,
        .costText = Text(tag, "Cost", Fill(50, 0, 12, 0), theme::White(34)),
        .levelBookText = Text(plate, "Level", Fill(8, 0, 8, 2), theme::Dark(28).In(theme::Ink)),
    });
    // BookObject is not given these three, so they are set here each time the book is drawn. A
    // bonus of zero hides its badge.
    object.onDrawn.Add(kWholeScene, [&attack, &defence, &learned](const BookProperty& property) {
        attack.SetActive(property.Attack > 0);
        defence.SetActive(property.Health > 0);
        learned.SetActive(property.EquipState == BookEquipState::Equipped);
    });
    return object;
}

// Builds one row: the alcove, the scroll view with its books, and the banner at the left with the
// element and the count of learned books. The returned component holds pointers to the cells,
// which the shelf's objects own.
BookSystemProperty& BuildShelf(Object& bookcase, int position) {
    const auto art = [position](std::string_view name) { return fmt::format("{}-{}", name, position + 1); };
    // Rows are placed by their middles, below a rim of 30: row 0 at 146, row 1 at 378.
    const float y = 30 + kRowPitch * (static_cast<float>(position) + 0.5F);
    Object& row = Picture(bookcase, Top(0, y, 1044, kRowPitch), art("shelves/alcove")).Owner();

    ScrollView& scroll = Scroll(row, Fill(kBannerWidth, 0, 0, 0), Axis::Horizontal);
    // No layout measures the cells, which are placed by hand, so the content has to be told its
    // length or the shelf could not scroll to its end.
    scroll.Content().SetWidth(kCellPitch * kBooksInRow);
    Object& banner = Picture(row, TopLeft(kBannerWidth / 2 + 4, 106, 164, 212), art("shelves/banner")).Owner();
    const std::string element = At(kElements, position);
    Text(banner, element, Top(0, 128, 116, 40), theme::White(32), element);
    Label& progress = Text(banner, element + "Learned", Top(0, 162, 100, 34), theme::Light(28).In(theme::Gold));

    BookSystemProperty::Cells cells{};
    for (int index = 0; index < kBooksInRow; ++index) {
        BookObject& book = BuildCell(scroll.Content(), position * kBooksInRow + index, index);
        // Learned books and the one on sale write to the same label, so the last of them to be
        // drawn decides the count. This relies on a shelf's books being drawn from left to right.
        book.onDrawn.Add(kWholeScene, [&scroll, &progress](const BookProperty& property) {
            // A book that cannot be bought yet says nothing about progress, and its Level would
            // overstate the count.
            if (property.EquipState == BookEquipState::NotAble) {
                return;
            }
            const bool isOnSale = property.EquipState == BookEquipState::Able;
            // Level counts from 0 along the shelf. For the book on sale it equals the number
            // learned before it, while a learned book has to add itself: Level 4 on sale and Level
            // 3 learned both give 4.
            progress.SetText(fmt::format("{}/{}", property.Level + (isOnSale ? 0 : 1), kBooksInRow));
            if (isOnSale) {
                // Level 5 on sale gives 160 * (5 - 3) = 320, which brings its cell from 800 to
                // 480, the fourth place in view. Level 1 gives -320, and the maximum then keeps
                // the present offset. It also keeps a shelf that was scrolled further from jumping
                // back.
                const float offset = kCellPitch * static_cast<float>(property.Level - kPlaceOfBookOnSale);
                scroll.ScrollTo(std::max(scroll.Offset(), offset));
            }
        });
        At(cells, index) = &book;
    }
    return row.Add<BookSystemProperty>({
        .bookObjects = cells,
        .spritebBackgroundBook = art("shelves/aura"),
        .spriteBook = art("rooms/book"),
    });
}

BookManager::Rows BuildBookcase(Object& content) {
    Object& bookcase = Picture(content, Top(0, 1167, 1080, 1230), "shelves/bookcase").Owner();
    // Starts as null pointers, and the loop must fill each row before the array goes to the
    // manager.
    BookManager::Rows rows{};
    for (int position = 0; position < kBookRows; ++position) {
        At(rows, position) = &BuildShelf(bookcase, position);
    }
    return rows;
}

// Returns the label of the value, which BookManager keeps. The cards are 324 wide and the caller
// sets them 344 apart, which leaves gaps of 20.
Label& BuildTotal(Object& content, std::string name, float x, const Sprite& icon, std::string caption) {
    Object& card = Raised(content, Top(x, 470, 324, 136), "ui/card");
    Picture(card, Left(68, -4, 88, 88), icon);
    Text(card, "Caption", TopLeft(212, 40, 180, 36), theme::Dark(30), std::move(caption));
    return Text(card, std::move(name), TopLeft(212, 86, 180, 56), theme::Dark(50).In(theme::DeepJade));
}

Label& BuildBonus(Object& panel, std::string name, float x, const Sprite& icon) {
    Object& inset = Picture(panel, Top(x, 496, 316, 92), "ui/inset").Owner();
    Picture(inset, Left(50, 0, 68, 68), icon);
    return Text(inset, std::move(name), Fill(88, 0, 12, 0), theme::Dark(40).In(theme::Ink));
}

// A framed line of text that takes the place of the Buy button when there is nothing to press.
// Both verdicts are centred on the same point as that button, so a change to the offset of -146
// must be made there too.
Object& BuildVerdict(Object& panel, std::string name, const Sprite& icon, std::string text, float width) {
    Object& well = Picture(panel, Bottom(0, -146, width, 104), "ui/well-box").Owner();
    Picture(well, Left(62, 0, 72, 72), icon);
    Text(well, std::move(name), Fill(106, 0, 24, 0), theme::Pale(36), std::move(text));
    return well;
}

BookDetailPopupButtonState& BuildPurchaseArea(const Popup& popup) {
    Button& buy = Control(popup.panel, "Buy", Bottom(0, -146, 520, 128));
    // Made before the price and the title, or it would cover them. The component receives it
    // together with the two button pictures.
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
    // The title is empty here because its label is handed to the screen as the book's name.
    const Popup popup = Dialog(layers.popups, "Book", {780, 790}, "");
    Rays(popup.panel, Top(0, 262, 440, 440), theme::Gold);
    Image& background = Picture(popup.panel, Top(0, 262, 330, 330));
    auto& screen = popup.root.Add<BookDetailScreen>({
        .backgroundBook = background,
        .iconBook = Picture(background.Owner(), Centre(0, 0, 220, 250)),
        .nameBook = popup.title,
        .descriptionBookAtk = BuildBonus(popup.panel, "Attack", -166, "icons/attack"),
        .descriptionBookDef = BuildBonus(popup.panel, "Defence", 166, "icons/health"),
        .bookDetailPopupButtonState = BuildPurchaseArea(popup),
    });
    // Capturing a reference by reference binds to the component itself and not to the local name,
    // so the handler stays valid after this function returns, for as long as the component lives.
    CloseButton(popup.panel).onClick.Add(kWholeScene, [&screen] { screen.OnClosePopup(); });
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
    Picture(content, Top(0, 830, 1080, 1620), "rooms/library");
    Ribbon(content, Top(0, 342, 520, 110), "Library");

    // Braced initialisers run in the order written, so the bookcase is drawn below the totals. It
    // starts at 552, just under the cards, which end at 538.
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
