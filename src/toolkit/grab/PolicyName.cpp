/*
 * Keeps an object's policy names free of repeats when they are added through Add, and compares
 * them exactly, case included.
 */
#include "toolkit/grab/PolicyName.h"

namespace qel {

void PolicyName::CreatePolicyComponent(Object& object, std::initializer_list<std::string_view> names)
{
    auto& policy = object.GetOrAddComponent<PolicyName>();
    for (const std::string_view name : names)
        policy.Add(name);
}

bool PolicyName::HasPolicy(std::string_view name) const
{
    return std::ranges::count(_policy, name, &PolicyNameData::name) > 0;
}

bool PolicyName::IsIncluded(std::span<const PolicyNameData> names) const
{
    // One shared name is enough, so an empty span gives false.
    return std::ranges::any_of(names, [&](const PolicyNameData& entry) { return HasPolicy(entry.name); });
}

void PolicyName::Add(std::string_view name)
{
    if (!HasPolicy(name))
        _policy.push_back({std::string(name)});
}

}
