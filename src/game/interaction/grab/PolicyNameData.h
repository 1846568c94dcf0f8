#pragma once

#include "engine/data/Asset.h"
#include "engine/data/Describe.h"

namespace qel {

/// The policy names that each scene uses, as a reference for designers. The game does not read it.
class PolicyNameData final : public Asset {
public:
    struct Category {
        static void Describe(TypeBuilder<Category>& type)
        {
            type.Field("sceneName", &Category::sceneName).Field("policyName", &Category::policyName);
        }

        std::string sceneName;
        std::vector<std::string> policyName;
    };

    static void Describe(TypeBuilder<PolicyNameData>& type)
    {
        type.Field("policyNameData", &PolicyNameData::policyNameData);
    }

    std::vector<Category> policyNameData;
};

}
