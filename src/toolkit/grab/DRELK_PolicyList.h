#pragma once

#include "toolkit/grab/PolicyName.h"

namespace qel {

/// Says which objects another component leaves alone. An object matches if it passes every one of the checks.
class DRELK_PolicyList final : public Component {
public:
    enum class Operation { Ignore, Include };
    enum class CheckType { Tag = 1, Script = 2, Layer = 4, PolicyName = 8 };

    static void Describe(TypeBuilder<DRELK_PolicyList>& type);

    /// True if the list shuts the object out. No list shuts nothing out.
    static bool Check(const Object& object, const DRELK_PolicyList* list);
    using Component::Check;

    Operation operation = Operation::Ignore;
    std::vector<CheckType> checkTypes{CheckType::Tag};
    std::vector<std::string> identifiers;  ///< Tags, component types and layers.
    std::vector<PolicyName::PolicyNameData> policyNames;

private:
    bool Passes(const Object& object, CheckType check) const;
};

}
