/*
 * Runs a floor puzzle on foot contacts. OnFirstFrame gives the tiles of the grid a
 * ColliderMessage, which remembers whether a foot is on its tile, and OnFrame polls them. A foot
 * on the next path tile moves _index on, and a foot on a tile outside the part walked so far
 * starts the walk again. Path tiles must also be in the grid, because only grid tiles are given a
 * ColliderMessage.
 */
#include "game/minigames/GridVask.h"

#include "engine/data/ContentError.h"
#include "game/core/state/GameState.h"

namespace qel {

namespace {

void Show(const Ref<Transform>& transform, bool shown)
{
    if (transform)
        transform->object().SetActive(shown);
}

void SetFlag(const std::string& name)
{
    // An empty name means that no flag is set.
    if (GameState* state = GameState::instance(); state && !name.empty())
        state->Set(name, Value(true));
}

}

void ColliderMessage::Describe(TypeBuilder<ColliderMessage>& type)
{
    type.Field("_colliderName", &ColliderMessage::_colliderName);
}

bool ColliderMessage::IsFoot(const Collider& other) const
{
    // Part of the name is enough: with the default, "LeftFootCollider" matches too. The case of
    // the letters counts.
    return other.name().find(_colliderName) != std::string::npos;
}

void ColliderMessage::OnTriggerEnter(Collider& other)
{
    if (IsFoot(other))
        _in = true;
}

void ColliderMessage::OnTriggerExit(Collider& other)
{
    if (IsFoot(other))
        _in = false;
}

void GridVask::Describe(TypeBuilder<GridVask>& type)
{
    using T = GridVask;
    type.Field("_gridCollider", &T::_gridCollider)
        .Field("_pathCollider", &T::_pathCollider)
        .Field("_pathEnable", &T::_pathEnable)
        .Field("_pathDisable", &T::_pathDisable)
        .Field("_globalFail", &T::_globalFail)
        .Field("_globalSuccess", &T::_globalSuccess)
        .Field("_successFlagName", &T::_successFlagName)
        .Field("_failFlagName", &T::_failFlagName);
}

void GridVask::Check() const
{
    if (_pathCollider.empty())
        throw ContentError("the floor grid needs a path in _pathCollider");
    for (const Ref<Collider>& tile : _pathCollider)
        if (!tile || std::ranges::find(_gridCollider, tile) == _gridCollider.end())
            throw ContentError("every tile of _pathCollider must also be in _gridCollider");
}

void GridVask::OnFirstFrame()
{
    for (const Ref<Collider>& tile : _gridCollider)
        if (tile)
            _gridColliderMessage.emplace_back(tile->object().AddComponent<ColliderMessage>());
    // Content that the cooker would refuse: with no path there is nothing to walk, and nothing to pass.
    if (_pathCollider.empty()) {
        Log::Error(*this, "The floor grid has no path");
        setEnabled(false);
    }
}

void GridVask::OnFrame()
{
    const auto hasFoot = [](const Ref<Collider>& tile) {
        const auto* message = tile ? tile->GetComponent<ColliderMessage>() : nullptr;
        return message && message->playerContact();
    };

    // The index is in range here: reaching the end of the path calls Pass, which disables the
    // component, and OnFirstFrame disables it for an empty path.
    if (hasFoot(_pathCollider[_index])) {
        // Either list may be shorter than the path, and a tile without an entry then switches
        // nothing.
        if (size_t(_index) < _pathEnable.size())
            Show(_pathEnable[_index], true);
        if (size_t(_index) < _pathDisable.size())
            Show(_pathDisable[_index], false);
        ++_index;
        Log::Info(*this, "Index: {}", _index);
        Show(_globalFail, false);
        if (_index == std::ssize(_pathCollider)) {
            Pass();
            return;
        }
    }

    for (const Ref<ColliderMessage>& message : _gridColliderMessage) {
        if (!message || !message->playerContact())
            continue;
        // Allows the tiles already walked and the next one, which a foot may reach before the
        // index moves on. With _index at 2, tiles 0, 1 and 2 are allowed and tile 3 fails. The end
        // stays within the vector, as a finished path has returned above.
        const auto walked = std::ranges::any_of(
            _pathCollider.begin(), _pathCollider.begin() + _index + 1,
            [&](const Ref<Collider>& tile) { return tile && &tile->object() == &message->object(); });
        if (!walked)
            Fail();
    }
}

void GridVask::Pass()
{
    SetFlag(_successFlagName);
    setEnabled(false);
    Show(_globalSuccess, true);
}

void GridVask::Fail()
{
    // Besides the index, everything in both lists is put back, whether or not its tile was
    // reached.
    _index = 0;
    SetFlag(_failFlagName);
    // Stays shown until the next right step hides it in OnFrame.
    Show(_globalFail, true);
    for (const Ref<Transform>& shown : _pathEnable)
        Show(shown, false);
    for (const Ref<Transform>& hidden : _pathDisable)
        Show(hidden, true);
}

}
