#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "game/core/Core.h"

namespace game {

/// The banner that announces a level. Its animation both shows and hides it.
class NoticeNewWaveEnemy : public Component {
public:
    struct Links {
        Label& noticeText;
        Animator& animator;
    };
    explicit NoticeNewWaveEnemy(Links links) : _links(links) {}

    void OnNewLevel(std::string_view description) const {
        SetTextNewLevel(description);
        ActiveAnimator();
    }

private:
    void SetTextNewLevel(std::string_view description) const { _links.noticeText.SetText(description); }
    void ActiveAnimator() const { _links.animator.SetTrigger("ShowUp"); }

    Links _links;
};

} // namespace game
