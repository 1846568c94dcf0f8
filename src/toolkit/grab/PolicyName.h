/*
 * A component that holds a list of names, which code fills through Add or CreatePolicyComponent
 * and a policy list queries through IsIncluded.
 */
#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// Names by which a policy list can know an object.
class PolicyName final : public Component {
public:
    struct PolicyNameData {
        static void Describe(TypeBuilder<PolicyNameData>& type) { type.Field("name", &PolicyNameData::name); }

        std::string name;
    };

    static void Describe(TypeBuilder<PolicyName>& type) { type.Field("_policy", &PolicyName::_policy); }

    // Extends the object's existing component if there is one, so repeated calls add up.
    static void CreatePolicyComponent(Object& object, std::initializer_list<std::string_view> names);

    bool HasPolicy(std::string_view name) const;
    bool IsIncluded(std::span<const PolicyNameData> names) const;
    void Add(std::string_view name);

private:
    // Described as a field, so entries that don't come through Add may repeat; lookups work all
    // the same.
    std::vector<PolicyNameData> _policy;
};

}
