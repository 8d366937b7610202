#pragma once

namespace game {

class PlayerProfile;

/// Sums the bonuses of the items that the hero wears at this moment.
class PlayerDamageManager {
public:
    explicit PlayerDamageManager(const PlayerProfile& profile) : _profile(profile) {}

    /// Includes his own attack.
    float CalculatePhysicDamage() const;
    float CalculateHealthItem() const;

private:
    const PlayerProfile& _profile;
};

} // namespace game
