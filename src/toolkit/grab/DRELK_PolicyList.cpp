/*
 * Decides whether an object is shut out by a list: every check type needs one hit among the
 * identifiers or policy names, and the operation says whether a match means shut out or let in.
 */
#include "toolkit/grab/DRELK_PolicyList.h"

namespace qel {

void DRELK_PolicyList::Describe(TypeBuilder<DRELK_PolicyList>& type)
{
    using T = DRELK_PolicyList;
    type.Field("operation", &T::operation)
        .Field("checkTypes", &T::checkTypes)
        .Field("identifiers", &T::identifiers)
        .Field("policyNames", &T::policyNames);
}

bool DRELK_PolicyList::Check(const Object& object, const DRELK_PolicyList* list)
{
    if (!list)
        return false;
    // An empty checkTypes counts as a match, so Ignore then shuts out everything and Include
    // nothing. With Tag and Layer both must hit, though different identifiers may satisfy them.
    const bool matches =
        std::ranges::all_of(list->checkTypes, [&](CheckType check) { return list->Passes(object, check); });
    return matches == (list->operation == Operation::Ignore);
}

bool DRELK_PolicyList::Passes(const Object& object, CheckType check) const
{
    if (check == CheckType::PolicyName) {
        const auto* names = object.GetComponent<PolicyName>();
        return names && names->IsIncluded(policyNames);
    }
    return std::ranges::any_of(identifiers, [&](const std::string& identifier) {
        if (check == CheckType::Script)
            return object.GetComponent(identifier) != nullptr;
        return identifier == (check == CheckType::Tag ? std::string_view(object.tag()) : LayerName(object.layer()));
    });
}

}
