/*
 * Builds a lock from ring templates and lets a held tool solve it. OnCreate makes the casing and
 * rings under a root that is active only between OnProbexStart and OnProbexEnd. In between,
 * OnProbexUpdate turns the tool's distance into a ring choice and its roll into turns, which
 * SetRotateAngle applies to the chosen ring and those tied to it. When all rings are solved and
 * their timelines have run out, _solved is set and the completion timelines start. OnFrame then
 * waits for the casing and sets _gameComplete. _lockSection and _section are parallel lists and
 * share their indices.
 */
#include "game/minigames/LockGamePacMan.h"

#include "engine/data/ContentError.h"
#include "engine/timeline/TimelineAsset.h"
#include "toolkit/highlight/BaseHighlighter.h"

namespace qel {

namespace {

// The time is compared as well because timelines here are played with Hold: a director resting on
// its last frame must count as finished, or the lock could wait on it for good.
bool IsRunning(const Ref<PlayableDirector>& director)
{
    return director && director->isPlaying() && director->time() < director->duration();
}

void PlayHeld(const Ref<PlayableDirector>& director, const TimelinePtr& timeline)
{
    if (director && timeline)
        director->Play(timeline, DirectorWrapMode::Hold);
}

}

void LockGamePacMan::LockSectionAffectorDef::Describe(TypeBuilder<LockSectionAffectorDef>& type)
{
    type.Field("sectionIndex", &LockSectionAffectorDef::sectionIndex);
}

void LockGamePacMan::LockSectionDef::Describe(TypeBuilder<LockSectionDef>& type)
{
    using T = LockSectionDef;
    type.Field("_sectionTemplate", &T::_sectionTemplate)
        .Field("_initialAngle", &T::_initialAngle)
        .Field("_targetAngle", &T::_targetAngle)
        .Field("_enterTargetAngleTimeline", &T::_enterTargetAngleTimeline)
        .Field("_exitTargetAngleTimeline", &T::_exitTargetAngleTimeline)
        .Field("_gameCompleteTimeline", &T::_gameCompleteTimeline)
        .Field("_affector", &T::_affector);
}

void LockGamePacMan::Describe(TypeBuilder<LockGamePacMan>& type)
{
    using T = LockGamePacMan;
    type.Base<KyrelProbexInteraction>()
        .Field("_lockSection", &T::_lockSection)
        .Field("_rootOffset", &T::_rootOffset)
        .Field("_sectionModelDistance", &T::_sectionModelDistance)
        .Field("_sectionSelectDistance", &T::_sectionSelectDistance)
        .Field("_snapRotationAngle", &T::_snapRotationAngle)
        .Field("_snapTargetAngle", &T::_snapTargetAngle)
        .Field("_lockCasingTemplate", &T::_lockCasingTemplate)
        .Field("_lockCasingCompleteAnim", &T::_lockCasingCompleteAnim)
        .Field("_enterTargetAngleSoundEffectName", &T::_enterTargetAngleSoundEffectName)
        .Field("_leaveTargetAngleSoundEffectName", &T::_leaveTargetAngleSoundEffectName)
        .Field("_switchLockSectionSoundEffectName", &T::_switchLockSectionSoundEffectName)
        .Field("_kyrelStartSoundEffectName", &T::_kyrelStartSoundEffectName)
        .Field("_kyrelStopSoundEffectName", &T::_kyrelStopSoundEffectName)
        .Field("_solvePuzzleSoundEffectName", &T::_solvePuzzleSoundEffectName)
        .Field("_rotateLockSoundEffectName", &T::_rotateLockSoundEffectName)
        .Field("_rotateLockSoundAngle", &T::_rotateLockSoundAngle)
        .Field("_lockSectionOffset", &T::_lockSectionOffset);
}

void LockGamePacMan::Check() const
{
    if (_lockSection.empty())
        throw ContentError("the lock needs a ring in _lockSection");
    // Without this animation PlayHeld would start nothing on the casing, and OnFrame would have no
    // run to wait for.
    if (!_lockCasingTemplate)
        throw ContentError("the lock needs a casing template");
    if (!_lockCasingCompleteAnim)
        throw ContentError("the lock needs _lockCasingCompleteAnim, which it waits for as it opens");
    if (_sectionSelectDistance <= 0)
        throw ContentError("_sectionSelectDistance must be more than 0");
    for (const LockSectionDef& ring : _lockSection) {
        // OnCreate skips a ring that has no template, which would shift the later entries of
        // _section against _lockSection. Refusing such content keeps one index good for both
        // lists.
        if (!ring._sectionTemplate)
            throw ContentError("every ring of the lock needs a template");
        for (const LockSectionAffectorDef& affector : ring._affector)
            if (affector.sectionIndex < 0 || affector.sectionIndex >= std::ssize(_lockSection))
                throw ContentError(
                    fmt::format("a ring turns ring {}, which the lock does not have", affector.sectionIndex));
    }
}

void LockGamePacMan::OnCreate()
{
    Object& root = Object::Create("LockSectionRoot");
    root.transform().SetParent(&transform(), Keep::LocalPose);
    root.transform().setLocalPosition(_rootOffset);
    root.SetActive(false);
    _lockSectionRoot = root.transform();

    if (_lockCasingTemplate) {
        Object& casing = Instantiate(_lockCasingTemplate, {.parent = &root.transform()});
        _lockCasingObject = casing.transform();
        // The root is already inactive here, so the search has to include inactive objects to find
        // the director.
        _lockCasingTimeline = casing.GetComponentInChildren<PlayableDirector>(Inactive::Include);
    }

    for (int b = 0; b < std::ssize(_lockSection); ++b) {
        const LockSectionDef& definition = _lockSection[b];
        if (!definition._sectionTemplate)
            continue;
        Object& ring = Instantiate(definition._sectionTemplate, {.parent = &root.transform()});
        LockSection& section = _section.emplace_back();
        section._angle = definition._initialAngle;
        section._object = ring.transform();
        section._director = ring.GetComponentInChildren<PlayableDirector>(Inactive::Include);
        // Each ring sits one step further along the forward axis: with the default 0.05 the third
        // ring, b = 2, is 0.1 beyond the first.
        ring.transform().setLocalPosition(_lockSectionOffset + kForward * (_sectionModelDistance * float(b)));
        ring.transform().setLocalEulerAngles({0, 0, section._angle});
        if (auto* highlighter = ring.GetComponent<BaseHighlighter>())
            highlighter->Initialise();
    }
}

float LockGamePacMan::Distance() const
{
    // The tool and the lock are both in the world: measured against the play area, the distance would stop following
    // the tool as soon as the player had walked.
    const Transform* tool = interactingObjectTansform();
    return tool ? Length(transform().position() - tool->position()) : 0;
}

// Gives the tool's roll in degrees, from 0 up to 360, measured about the level line from tool to
// lock, so that walking round the lock does not by itself count as rolling. Without a tool it is
// 0.
float LockGamePacMan::RollAngle() const
{
    const Transform* tool = interactingObjectTansform();
    if (!tool)
        return 0;
    const Vec3 toLock = Horizontal(transform().position() - tool->position());
    // With the tool straight above or below the lock no level direction is left, so kForward
    // stands in to give LookRotation something to face.
    const Quat facing = LookRotation(Length(toLock) > 0 ? toLock : kForward, kUp);
    return Repeat(EulerAngles(Inverse(facing) * tool->rotation()).z, 360);
}

// Distance and roll at this moment become the zero points for the push and the turn, so the player
// may begin from anywhere.
void LockGamePacMan::OnProbexStart()
{
    _startAngle = RollAngle();
    _startDistance = Distance();
    Log::Info(*this, "Start!");
    if (_lockSectionRoot)
        _lockSectionRoot->object().SetActive(true);
    _kyrelStartSoundEffectName.Play(transform());
}

void LockGamePacMan::OnProbexUpdate()
{
    if (!_gameComplete && !_section.empty()) {
        // A start at 0.60 and a distance now of 0.35, with a step of 0.1, give 2.5, cut to 2: the
        // third ring. Pulling back beyond the start gives a negative number, which the clamp turns
        // into the first ring.
        const float pushed = (_startDistance - Distance()) / _sectionSelectDistance;
        const int selected = std::clamp(int(std::trunc(pushed)), 0, int(_section.size()) - 1);
        if (selected != _selectedSection) {
            Unhighlight();
            // The zero of the roll moves as well, so that roll not yet applied to the old ring
            // does not turn the new one.
            _startAngle = RollAngle();
            _selectedSection = selected;
            _switchLockSectionSoundEffectName.Play(transform());
            Highlight();
        }

        const float delta = RollAngle() - _startAngle;
        _rotateSoundAngleCounter += std::abs(delta);
        if (_rotateSoundAngleCounter > _rotateLockSoundAngle) {
            _rotateLockSoundEffectName.Play(transform());
            _rotateSoundAngleCounter = 0;
        }

        // Smaller rolls are not lost: _startAngle stays put until the threshold is reached, so 1
        // degree and then 1.5 more turn the ring by 2.5. A roll from 359 to 3 gives -356, which
        // leaves the ring at the same place as +4 would.
        if (std::abs(delta) >= _snapRotationAngle) {
            SetRotateAngle(_selectedSection, delta);
            for (const LockSectionAffectorDef& affector : _lockSection[_selectedSection]._affector)
                SetRotateAngle(affector.sectionIndex, delta);
            _startAngle = RollAngle();
        }
    }

    const bool allSolved = std::ranges::all_of(_section, &LockSection::_solved);
    const bool anyRunning = std::ranges::any_of(_section, [](const LockSection& s) { return IsRunning(s._director); });
    // The rings' own timelines must end first, since the same directors are now stopped and reused
    // for the completion. _solved lets this happen only once.
    if (allSolved && !anyRunning && !_solved) {
        _solved = true;
        for (size_t index = 0; index < _section.size(); ++index) {
            if (const Ref<PlayableDirector>& director = _section[index]._director) {
                director->Stop();
                PlayHeld(director, _lockSection[index]._gameCompleteTimeline);
            }
        }
        PlayHeld(_lockCasingTimeline, _lockCasingCompleteAnim);
    }
}

// Adds the turn to one ring, updates its solved state and poses its model. Sound and timeline play
// only when that state changes, not at each turn within the range.
void LockGamePacMan::SetRotateAngle(int sectionIndex, float delta)
{
    if (sectionIndex < 0 || sectionIndex >= std::ssize(_section))
        return;
    LockSection& section = _section[sectionIndex];
    const LockSectionDef& definition = _lockSection[sectionIndex];
    section._angle += delta;

    if (std::abs(DeltaAngle(section._angle, definition._targetAngle)) < _snapTargetAngle) {
        if (!section._solved) {
            section._solved = true;
            PlayHeld(section._director, definition._enterTargetAngleTimeline);
            _enterTargetAngleSoundEffectName.Play(transform());
        }
    } else if (section._solved) {
        section._solved = false;
        PlayHeld(section._director, definition._exitTargetAngleTimeline);
        _leaveTargetAngleSoundEffectName.Play(transform());
    }

    if (section._object) {
        Vec3 angles = section._object->localEulerAngles();
        // A solved ring is shown exactly at its mark while _angle keeps the true value, so it can
        // be turned out again. With a mark of 90 and a range of 10, an angle of 84 is shown as 90;
        // a turn of -5 makes it 79, 11 away, and the ring is released and shown at 79.
        angles.z = section._solved ? definition._targetAngle : section._angle;
        section._object->setLocalEulerAngles(angles);
    }
}

void LockGamePacMan::OnProbexEnd()
{
    Unhighlight();
    // With -1 no ring matches, so the next session selects and highlights its ring afresh, even if
    // it is the same one.
    _selectedSection = -1;
    if (_lockSectionRoot)
        _lockSectionRoot->object().SetActive(false);
    _kyrelStopSoundEffectName.Play(transform());
}

void LockGamePacMan::OnFrame()
{
    KyrelProbexInteraction::OnFrame();
    if (!_solved || _gameComplete)
        return;
    // Without a casing director there is nothing to wait for, and the lock completes on the first
    // frame after it is solved.
    if (_lockCasingTimeline && _lockCasingTimeline->time() < _lockCasingTimeline->duration())
        return;
    CompleteProbexInteraction();
    _gameComplete = true;
    _solvePuzzleSoundEffectName.Play(transform());
}

}
