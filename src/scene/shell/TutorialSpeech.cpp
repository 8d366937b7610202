#include "scene/shell/TutorialSpeech.h"

#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/input/PointerHandler.h"
#include "engine/widgets/HoleMask.h"
#include "engine/widgets/Label.h"
#include "game/battle/Unit.h"
#include "game/battle/waves/NoticeNewWaveEnemy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace scene {
namespace {

const Rect kWholeScreen{Vec2(0), kScreenSize};

/// What the speech keeps clear of, and what it would rather not cover.
struct SpeechRoom {
    /// The target, its outline, its hand and its card.
    Rect subject;
    /// Open popups, whatever their layer.
    std::vector<Rect> popups;
    /// Controls and captions in sight.
    std::vector<Rect> sights;
    /// The fight, which the player watches all the time, where it is in sight.
    std::vector<Rect> fighters;
};

/// The gap kept round the subject and the popups.
constexpr float kGap = 24;
/// From the side of the screen, on the left or on the right.
constexpr float kEdge = 20;
/// The speech shrinks as far as this where nothing else gives it room.
constexpr std::array<float, 3> kScales{1, 0.9F, 0.8F};
constexpr float kShrinkCost = 4;
constexpr float kFighterCost = 2;
/// Between two heights that cost the same, the nearer to the subject.
constexpr float kDistanceCost = 0.5F;
/// A placement that still fits is kept unless another is better by this much, so that the speech does not wander.
constexpr float kStickiness = 0.3F;
constexpr float kRowHeight = 8;
/// Panels and lists are what the speech lies on, not what it covers.
constexpr float kLargestSight = 0.25F;
/// A button's holder up to this share of the screen belongs to what the speech talks about.
constexpr float kLargestCard = 0.2F;
/// A tab whose backdrop covers this share of the screen hides the battle.
constexpr float kHidingBackdrop = 0.5F;
/// Round a fighter's feet, in pixels, shadow included.
constexpr Rect kFighter{{-110, -260}, {110, 70}};

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

Rect Union(const Rect& first, const Rect& second) {
    if (first.IsEmpty()) {
        return second;
    }
    if (second.IsEmpty()) {
        return first;
    }
    return {{std::min(first.min.x, second.min.x), std::min(first.min.y, second.min.y)},
            {std::max(first.max.x, second.max.x), std::max(first.max.y, second.max.y)}};
}

bool IsWholeScreen(const Rect& rect) {
    return rect.Intersection(kWholeScreen) == kWholeScreen;
}

/// The part of it that is on the screen and not clipped away.
Rect VisiblePart(const Object& object) {
    Rect part = object.ScreenRect().Intersection(kWholeScreen);
    for (const Object* above = object.Parent(); above != nullptr && !part.IsEmpty(); above = above->Parent()) {
        if (above->clipsChildren) {
            part = part.Intersection(above->ScreenRect());
        }
    }
    return part;
}

bool IsSight(const Object& object) {
    const auto* label = object.Get<Label>();
    return object.Get<PointerHandler>() != nullptr || (label != nullptr && !label->Text().empty());
}

/// Controls and captions, at and under the object.
void CollectSights(const Object& object, std::vector<Rect>& sights) {
    // A level's notice is gone in a moment, and the speech would have to move when it goes.
    if (!object.IsInView() || object.Get<game::NoticeNewWaveEnemy>() != nullptr) {
        return;
    }
    if (IsSight(object)) {
        if (const Rect part = VisiblePart(object); Area(part) > 0 && Area(part) < kLargestSight * Area(kWholeScreen)) {
            sights.push_back(part);
        }
    }
    for (const Object* child : object.Children()) {
        CollectSights(*child, sights);
    }
}

void CollectFighters(const Layers& layers, std::vector<Rect>& fighters) {
    const Camera& camera = layers.camera.Require<Camera>();
    for (const Object* unit : layers.units.Children()) {
        if (unit->IsInView() && unit->Get<game::Unit>() != nullptr) {
            const Vec2 feet = camera.WorldToScreen(unit->WorldPosition());
            fighters.push_back(Rect{feet + kFighter.min, feet + kFighter.max});
        }
    }
}

std::vector<const Object*> OpenScreens(const Object& layer) {
    std::vector<const Object*> open;
    for (const Object* screen : layer.Children()) {
        if (screen->isScreen && screen->IsInView() && !screen->ScreenRect().Intersection(kWholeScreen).IsEmpty()) {
            open.push_back(screen);
        }
    }
    return open;
}

bool HasBackdrop(const Object& object, int depth) {
    if (!object.IsInView()) {
        return false;
    }
    if (object.Get<Graphic>() != nullptr &&
        Area(object.ScreenRect().Intersection(kWholeScreen)) >= kHidingBackdrop * Area(kWholeScreen)) {
        return true;
    }
    return depth > 0 && std::ranges::any_of(object.Children(),
                                            [depth](const Object* child) { return HasBackdrop(*child, depth - 1); });
}

void AddPopupParts(const Object& object, Rect& rect) {
    if (!object.IsInView()) {
        return;
    }
    if (IsSight(object) && !IsWholeScreen(object.ScreenRect())) {
        rect = Union(rect, VisiblePart(object));
    }
    for (const Object* child : object.Children()) {
        AddPopupParts(*child, rect);
    }
}

/// The speech's own rectangle, without the bubble's spring: its parts are placed in its rectangle by their anchors.
Rect Reach(const Object& speech) {
    const Vec2 size = speech.Size();
    Rect reach{-size / 2.F, size / 2.F};
    for (const Object* part : speech.Children()) {
        const Anchors& anchors = part->GetAnchors();
        const Vec2 low = anchors.min * size + anchors.offsetMin - size / 2.F;
        const Vec2 high = anchors.max * size + anchors.offsetMax - size / 2.F;
        // Screen y grows downwards.
        reach = Union(reach, Rect{{low.x, -high.y}, {high.x, -low.y}});
    }
    return reach;
}

/// An open popup's panel or band, with the controls and captions that stick out of it.
Rect PopupRect(const Object& popup) {
    Rect rect;
    for (const Object* part : popup.Children()) {
        if (part->IsInView() && !IsWholeScreen(part->ScreenRect())) {
            rect = Union(rect, VisiblePart(*part));
        }
    }
    AddPopupParts(popup, rect);
    return rect;
}

/// The hole carries the outline and the hand.
SpeechRoom MeasureSpeechRoom(const Layers& layers, const Object& target, const Object& hole) {
    SpeechRoom room;
    room.subject = target.ScreenRect();
    // A button on a card talks about the card too.
    if (const Object* card = target.Parent(); card != nullptr && !card->isScreen) {
        if (const Rect held = VisiblePart(*card); Area(held) <= kLargestCard * Area(kWholeScreen)) {
            room.subject = Union(room.subject, held);
        }
    }
    // The hole may still be on its way to the target.
    const Vec2 shift = room.subject.Centre() - hole.ScreenRect().Centre();
    for (const Object* part : hole.Children()) {
        if (part->IsInView()) {
            Rect drawn = part->ScreenRect();
            for (const Object* child : part->Children()) {
                if (child->IsInView()) {
                    drawn = Union(drawn, child->ScreenRect());
                }
            }
            room.subject = Union(room.subject, Rect{drawn.min + shift, drawn.max + shift});
        }
    }

    // The card of a defeat lies on the battlefield itself.
    for (const Object* card : OpenScreens(layers.home)) {
        room.popups.push_back(PopupRect(*card));
    }
    // A popup holds the eye: what lies under its veil is not worth keeping clear.
    const Object* modal = nullptr;
    for (const Object* layer : {&layers.popups, &layers.upperPopups, &layers.reward}) {
        for (const Object* popup : OpenScreens(*layer)) {
            room.popups.push_back(PopupRect(*popup));
            modal = layer;
        }
    }
    if (modal != nullptr) {
        for (const Object* popup : OpenScreens(*modal)) {
            CollectSights(*popup, room.sights);
        }
        return room;
    }
    CollectSights(layers.bars, room.sights);
    CollectSights(layers.panels, room.sights);
    const std::vector<const Object*> tabs = OpenScreens(layers.panels);
    if (std::ranges::none_of(tabs, [](const Object* tab) { return HasBackdrop(*tab, 3); })) {
        CollectSights(layers.home, room.sights);
        CollectFighters(layers, room.fighters);
    }
    return room;
}

struct Placement {
    Vec2 centre;
    float scale = 1;

    Rect Body(const Rect& reach) const { return {centre + reach.min * scale, centre + reach.max * scale}; }
};

struct Score {
    float clash = 0;
    float cost = 0;

    bool operator<(const Score& other) const { return clash != other.clash ? clash < other.clash : cost < other.cost; }
};

/// The share of the sight that the body covers.
float Covered(const Rect& body, const Rect& sight) {
    return Area(body.Intersection(sight)) / std::max(Area(sight), 1.F);
}

Score Judge(const SpeechRoom& room, const Rect& body, float scale) {
    Score score;
    score.clash =
        Area(body) - Area(body.Intersection(kWholeScreen)) + Area(body.Intersection(room.subject.Grown(kGap)));
    for (const Rect& popup : room.popups) {
        score.clash += Area(body.Intersection(popup.Grown(kGap)));
    }
    for (const Rect& sight : room.sights) {
        score.cost += Covered(body, sight);
    }
    for (const Rect& fighter : room.fighters) {
        score.cost += kFighterCost * Covered(body, fighter);
    }
    score.cost +=
        (1 - scale) * kShrinkCost + std::abs(body.Centre().y - room.subject.Centre().y) / kScreenSize.y * kDistanceCost;
    return score;
}

class SpeechPlacer : public Component {
public:
    struct Links {
        /// A copy: the scene's own goes when the scene is built.
        Layers layers;
        Object& spotlight;
        const HoleMask& overlay;
        const Object& hole;
    };
    explicit SpeechPlacer(Links links) : _links(std::move(links)) {}

private:
    void OnLateFrame() override {
        Object* speech = ShownSpeech();
        const Object* target = _links.overlay.Target();
        if (speech == nullptr || target == nullptr) {
            _placed = nullptr;
            return;
        }
        GetWorld().SettleLayouts();
        const Rect reach = Reach(*speech);
        const SpeechRoom room = MeasureSpeechRoom(_links.layers, *target, _links.hole);
        Placement best;
        Score bestScore{std::numeric_limits<float>::max(), 0};
        for (const float scale : kScales) {
            for (const float x : {kEdge - reach.min.x * scale, kScreenSize.x - kEdge - reach.max.x * scale}) {
                for (float top = 0; top + reach.Size().y * scale <= kScreenSize.y; top += kRowHeight) {
                    const Placement placement{{x, top - reach.min.y * scale}, scale};
                    if (const Score score = Judge(room, placement.Body(reach), scale); score < bestScore) {
                        best = placement;
                        bestScore = score;
                    }
                }
            }
        }
        if (_placed == speech) {
            const Score kept = Judge(room, _placement.Body(reach), _placement.scale);
            if (kept.clash <= bestScore.clash && kept.cost <= bestScore.cost + kStickiness) {
                best = _placement;
            }
        }
        _placed = speech;
        _placement = best;
        const Vec2 size = speech->Size();
        const Vec2 offset{best.centre.x - kScreenSize.x / 2, kScreenSize.y / 2 - best.centre.y};
        speech->SetAnchors({.offsetMin = offset - size / 2.F, .offsetMax = offset + size / 2.F});
        speech->SetScale(best.scale);
    }

    Object* ShownSpeech() const {
        if (!_links.spotlight.IsInView()) {
            return nullptr;
        }
        for (Object* child : _links.spotlight.Children()) {
            if (child->name == "Speech" && child->IsActive()) {
                return child;
            }
        }
        return nullptr;
    }

    Links _links;
    const Object* _placed = nullptr;
    Placement _placement;
};

} // namespace

void PlaceSpeech(const Layers& layers, Object& spotlight, const HoleMask& overlay, const Object& hole) {
    layers.managers.Add<SpeechPlacer>({layers, spotlight, overlay, hole});
}

} // namespace scene
