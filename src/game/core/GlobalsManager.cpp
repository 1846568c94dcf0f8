/*
 * Finds or makes the one GlobalsManager and sets up what hangs on it. Whoever calls GetInstance
 * first triggers the work: the string database starts, a manager is found or copied from a
 * resource, and Init runs on it. A manager's own OnCreate goes through the same call, so it may
 * adopt itself or learn that it is a duplicate.
 */
#include "game/core/GlobalsManager.h"

#include "engine/data/Assets.h"
#include "engine/data/Template.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Platform.h"
#include "game/core/save/SaveManager.h"
#include "game/debug/QuestOnScreenLog.h"
#include "game/text/StringDatabase.h"

namespace qel {

void GlobalsManager::Describe(TypeBuilder<GlobalsManager>& type)
{
    type.Field("_vrInteractionSettings", &GlobalsManager::_vrInteractionSettings)
        .Field("onScreenLog", &GlobalsManager::onScreenLog);
}

GlobalsManager* GlobalsManager::GetInstance()
{
    if (*creatingInstance)
        return nullptr;
    // A handle that was once set differs from an empty one even when its object is gone, so a
    // destroyed manager is not replaced.
    if (_instance->handle() != Handle())
        return _instance->get();

    StringDatabase::instance().Init();

    GlobalsManager* manager = FindComponent<GlobalsManager>();
    if (manager)
        Log::Info("Found GlobalsManager");
    else
        manager = &CreateFromResource();

    *_instance = manager;
    Scenes::Get().KeepAcrossLoads(manager->object());
    // The instance is stored before this, so a GetInstance call made during Init gets this manager
    // and does not start over.
    manager->Init();
    return manager;
}

GlobalsManager& GlobalsManager::CreateFromResource()
{
    constexpr const char* kResource = "GameGlobalsManager";
    Log::Info("Creating GlobalsManager");
    const TemplatePtr resource = Assets::LoadResource<Template>(kResource);
    if (!resource || !resource->root().GetComponent<GlobalsManager>())
        throw ContentError(kResource, "there is no such resource with a GlobalsManager");

    *creatingInstance = true;
    // The flag makes GetInstance return null to the copy's OnCreate, which would otherwise look
    // for or make another manager.
    const Object& copy = Instantiate(resource);
    *creatingInstance = false;
    Log::Info("GlobalsManager created");
    return *copy.GetComponent<GlobalsManager>();
}

SaveManager* GlobalsManager::FindSaveManager()
{
    const GlobalsManager* manager = GetInstance();
    return manager ? manager->saveManager() : nullptr;
}

void GlobalsManager::MadeJump()
{
    // The first jump in arcade mode turns PENDING to ON; OFF and ON stay as they are.
    if (*_ArcadeMode == eArcadeMode::PENDING)
        *_ArcadeMode = eArcadeMode::ON;
}

void GlobalsManager::OnCreate()
{
    Log::Info(*this, "GlobalsManager creation starts");
    if (const GlobalsManager* first = GetInstance(); first && &first->object() != &object()) {
        Log::Info("Destroying duplicate GlobalsManager");
        object().Destroy();
    }
    Log::Info(*this, "GlobalsManager creation ends");
}

void GlobalsManager::Init()
{
    SetupSaveManager();
    Log::setEnabled(false);
    if (QuestOnScreenLog* screen = GetOnScreenLog())
        screen->Log("Creating GlobalsManager");

    // The language "en" and the country "GB" give "en_GB".
    if (const std::optional<platform::Locale> locale = platform::UserLocale())
        StringDatabase::instance().SetCurrentLanguage(locale->language + '_' + locale->country);
    else
        Log::Error("The locale cannot be read: the environment names no language");
}

void GlobalsManager::SetupSaveManager()
{
    if (_saveManager)
        return;
    _saveManager = GetComponent<SaveManager>();
    if (_saveManager)
        _saveManager->Initialise();
    else
        Log::Error("Save manager component not present on Globals Manager!");
}

}
