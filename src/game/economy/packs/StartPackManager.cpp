/*
 * Keeps one saved flag per starter pack, matched by position. InitNewStartpack loads the flags and
 * withdraws the packs already bought; it must run before OnChangeState, which indexes into them.
 */
#include "game/economy/packs/StartPackManager.h"

#include "game/data/saves/SaveStore.h"
#include "game/economy/packs/StarterPackItem.h"

namespace game {

void StartPackManager::InitNewStartpack() {
    const auto noneBought = [this] { return ListStartPack{std::vector<bool>(_packs.size())}; };
    _bools = SaveStore::Instance().LoadOrCreate(TypeJsonData::StartPack, noneBought)._startPack;
    // Checked before the loop, which uses one index for both lists.
    SaveStore::Require(_bools.size() == _packs.size(), TypeJsonData::StartPack,
                       fmt::format("it holds {} packs, not {}", _bools.size(), _packs.size()));
    for (std::size_t id = 0; id < _packs.size(); ++id) {
        if (At(_bools, id)) {
            At(_packs, id)->OnSetupProperty();
        }
    }
}

void StartPackManager::OnChangeState(int id) {
    At(_bools, id) = true;
    // The whole list is written each time, so the other packs' flags are kept.
    SaveStore::Instance().SaveDataJsonFileByType(ListStartPack{_bools}, TypeJsonData::StartPack);
}

} // namespace game
